#pragma once
// Routes the window's keys: its actions' shortcuts come before the focused control, and none
// of them fires while AltGr is held.
//
// Only the focused control is offered a shortcut first (Qt asks it with a ShortcutOverride
// event), and a text control such as Memo1 would claim Ctrl+C for its own selection. So the
// router watches exactly one object, the window's focused control, and follows the focus.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace bubble {

class KeyRouter final : public QObject {
public:
    // The shortcuts are those of the window's actions (QWidget::actions()).
    explicit KeyRouter(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowShortcut(const QKeyEvent& key) const;
    void Follow(QWidget* focused);

    QWidget& window_;
    QPointer<QWidget> watched_;
};

} // namespace bubble
