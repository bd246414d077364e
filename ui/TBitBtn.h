#pragma once
// The window's buttons: a picture and a caption side by side.

#include <QFont>
#include <QPushButton>

namespace bubble {

// A push button that shows its picture left of its caption (right of it in a right-to-left
// layout), the two centred together as one block in the button's contents, with exactly
// kPictureGap pixels of background between the picture's last column and the caption's first
// inked column. The style draws the bevel and the focus frame and the caption's text; the
// placement is our own, so it is the same under every style. A button without a picture or
// without a caption is drawn as the style draws any push button.
class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kPictureGap = 4;

    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption's inked columns in device pixels, counted from where its text starts.
    struct Ink {
        int first = 0;
        int last = -1;
    };
    Ink CaptionInk(const QString& text, int flags, qreal dpr) const;

    // The last measurement: a caption is measured again only when something that moves its
    // ink has changed.
    mutable QString inkText_;
    mutable QFont inkFont_;
    mutable int inkFlags_ = 0;
    mutable Qt::LayoutDirection inkDirection_ = Qt::LeftToRight;
    mutable qreal inkDpr_ = 0;
    mutable Ink ink_;
};

} // namespace bubble
