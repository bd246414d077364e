#pragma once
// Routes the window's keys: each arrives as a key press, like any other key, and the window
// acts on it before the focused control does; none of them acts while AltGr is held.
//
// The keys are the shortcuts of the window's actions, but they are not left to Qt's shortcuts:
// Qt tries a shortcut before it delivers the key press, and a key taken as a shortcut never
// reaches the accessibility bridge, which hands key presses to screen readers (Orca echoes a
// key and cuts its speech short at each press it sees). So the router claims each of these
// keys from the shortcuts when Qt asks the focused control (a ShortcutOverride event), and
// triggers the key's action when the press itself arrives, before the control sees it: a text
// control such as Memo1 would otherwise take Ctrl+C for its own selection, and Backspace.
//
// It watches the window's focused control, following the focus, and the window itself, which
// gets the keys while no control has the focus.

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace bubble {

struct Action;

class KeyRouter final : public QObject {
public:
    // The keys are the shortcuts of the window's actions (kActions); run carries one out.
    KeyRouter(QWidget& window, std::function<void(const Action&)> run);
    // Typing comes first: it is asked about every key (press: the press itself, or else Qt's
    // question whether the key is a shortcut) and answers whether it takes the key, which then
    // reaches neither the actions nor the focused control.
    void SetTyping(std::function<bool(const QKeyEvent& key, bool press)> typing) {
        typing_ = std::move(typing);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's action whose shortcut this key is, AltGr aside; nullptr when none.
    static const Action* ActionOf(const QKeyEvent& key);
    void Follow(QWidget* focused);

    QWidget& window_;
    std::function<void(const Action&)> run_;
    std::function<bool(const QKeyEvent&, bool)> typing_;
    QPointer<QWidget> watched_; // the focused control, when it is not the window
};

} // namespace bubble
