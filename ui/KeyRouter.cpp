#include "KeyRouter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace bubble {

KeyRouter::KeyRouter(QWidget& window) : QObject(&window), window_(window) {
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

QAction* KeyRouter::ActionOf(const QKeyEvent& key) const {
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  static_cast<Qt::Key>(key.key()));
    for (QAction* a : window_.actions())
        if (!a->shortcut().isEmpty() && a->shortcut()[0] == pressed)
            return a;
    return nullptr;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = ActionOf(*key);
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
        action->trigger();
    return true;
}

} // namespace bubble
