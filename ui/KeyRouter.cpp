#include "KeyRouter.h"

#include "Look.h"
#include "actions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace bubble {

KeyRouter::KeyRouter(QWidget& window, std::function<void(const Action&)> run)
    : QObject(&window), window_(window), run_(std::move(run)) {
    window_.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void KeyRouter::Follow(QWidget* focused) {
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = focused && focused != &window_ && focused->window() == &window_ ? focused : nullptr;
    if (watched_)
        watched_->installEventFilter(this);
}

const Action* KeyRouter::ActionOf(const QKeyEvent& key) {
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  static_cast<Qt::Key>(key.key()));
    for (const Action& a : kActions)
        if (ShortcutToKeySequence(a.shortcut)[0] == pressed)
            return &a;
    return nullptr;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (typing_ && typing_(*key, type == QEvent::KeyPress)) {
        key->accept();
        return true;
    }
    const Action* action = ActionOf(*key);
    if (!action)
        return QObject::eventFilter(watched, event);

    if (type == QEvent::ShortcutOverride) {
        // Not a shortcut: the key is delivered as a key press, which the bridge passes on.
        key->accept();
        return true;
    }
    // The press, after the bridge has seen it. With AltGr held it is dropped: X reports such a
    // key as the plain key with AltGr, and no key of ours fires then.
    if (!(key->modifiers() & Qt::GroupSwitchModifier))
        run_(*action);
    return true;
}

} // namespace bubble
