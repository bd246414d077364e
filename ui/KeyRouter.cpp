#include "KeyRouter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace bubble {

KeyRouter::KeyRouter(QWidget& window) : QObject(&window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void KeyRouter::Follow(QWidget* focused) {
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = focused && focused->window() == &window_ ? focused : nullptr;
    if (watched_)
        watched_->installEventFilter(this);
}

bool KeyRouter::IsWindowShortcut(const QKeyEvent& key) const {
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  static_cast<Qt::Key>(key.key()));
    for (const QAction* a : window_.actions())
        if (!a->shortcut().isEmpty() && a->shortcut()[0] == pressed)
            return true;
    return false;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsWindowShortcut(*key))
        return QObject::eventFilter(watched, event);

    if (key->modifiers() & Qt::GroupSwitchModifier) {
        // AltGr is held: no key of ours fires. X reports the key with AltGr as a possible
        // match of the plain key, so claim it for the control, and then drop it.
        if (type == QEvent::ShortcutOverride)
            key->accept();
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        // Leave the key to the window's shortcuts, even where the control would claim it.
        key->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bubble
