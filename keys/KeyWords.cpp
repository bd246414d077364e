/*
 * Looks up an action's words by its name, orders the actions for key lists and spells a shortcut
 * code as text. A shortcut holds its virtual key in the low byte and the Ctrl and Shift flags
 * above it, and both the ordering and the spelling take it apart that way. No state is kept
 * between calls.
 */
#include "KeyWords.h"

#include <algorithm>
#include <tuple>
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
    // qFatal ends the program, so there is no value to return after it.
    qFatal("no words for the action %.*s", int(action.name.size()), action.name.data());
}

std::vector<const Action*> ActionsInKeyOrder() {
    std::vector<const Action*> actions;
    for (const Action& a : kActions)
        actions.push_back(&a);
    auto rank = [](const Action* a) {
        const int vk = a->shortcut & 0xFF;
        // Home before End, as the first step before the newest.
        const int code = vk == kHomeKey  ? (a->shortcut & ~0xFF) | kEndKey
                         : vk == kEndKey ? a->shortcut + 1
                                         : a->shortcut;
        // The first member puts function keys ahead of the rest. The last one separates equal keys
        // by their flags, so F8 comes before Shift+F8.
        return std::tuple(IsFunctionKey(vk) ? 0 : 1, IsFunctionKey(vk) ? vk : code, a->shortcut);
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
    else if (vk == kPauseKey)
        key = QStringLiteral("Pause");
    else if (vk == kHomeKey)
        key = QStringLiteral("Home");
    else if (vk == kEndKey)
        key = QStringLiteral("End");
    else
        key = QChar(vk); // a letter's code is its capital
    if (shortcut & kShiftFlag)
        key = QStringLiteral("Shift+") + key;
    return shortcut & kCtrlFlag ? QStringLiteral("Ctrl+") + key : key;
}

} // namespace bubble
