#include "KeyWords.h"

#include <algorithm>
#include <utility>

namespace bubble {
namespace {

bool IsFunctionKey(int vk) {
    return vk >= 0x70 && vk <= 0x7B; // F1..F12
}

} // namespace

const ActionText& TextOf(const Action& action) {
    for (const ActionText& t : kActionTexts)
        if (action.name == t.action)
            return t;
    qFatal("no words for the action %.*s", int(action.name.size()), action.name.data());
}

std::vector<const Action*> ActionsInKeyOrder() {
    std::vector<const Action*> actions;
    for (const Action& a : kActions)
        actions.push_back(&a);
    auto rank = [](const Action* a) {
        return std::pair(IsFunctionKey(a->shortcut & 0xFF) ? 0 : 1, a->shortcut);
    };
    std::stable_sort(actions.begin(), actions.end(),
                     [&](const Action* a, const Action* b) { return rank(a) < rank(b); });
    return actions;
}

QString KeyName(int shortcut) {
    const int vk = shortcut & 0xFF;
    QString key;
    if (IsFunctionKey(vk))
        key = QStringLiteral("F%1").arg(vk - 0x70 + 1);
    else if (vk == kBackspace)
        key = QStringLiteral("Backspace");
    else
        key = QChar(vk); // a letter's code is its capital
    return shortcut & kCtrlFlag ? QStringLiteral("Ctrl+") + key : key;
}

} // namespace bubble
