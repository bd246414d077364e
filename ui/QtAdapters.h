#pragma once
// The run control's platform interfaces on Qt: Timer1 on a QTimer, the listing labels, the
// system clipboard, and the error report as a message box.

#include "Controls.h"
#include "interfaces.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace bubble {

class QtTimer final : public Timer {
public:
    // The timer keeps the QTimer's object name and owner; its interval becomes the given one,
    // in milliseconds.
    explicit QtTimer(QTimer& timer, int interval = kTimerInterval);
    bool Enable() override;
    void Disable() override { timer_.stop(); }
    bool Enabled() const override { return timer_.isActive(); }
    int Interval() const override { return interval_; }
    void Lengthen(int ms) override;

private:
    QTimer& timer_;
    int interval_;
};

// The listing lines' captions, read from their labels as they show now.
class QtListing final : public ListingLabels {
public:
    explicit QtListing(const Controls& controls) : controls_(controls) {}
    int Lines() const override { return static_cast<int>(controls_.lines.size()); }
    std::string Caption(int line) const override;

private:
    const Controls& controls_;
};

class QtClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override;
    void SetTable(std::string_view text, std::string_view html) override;
};

// Shows the message in a message box once the current event has been handled, as the
// application's default error report does.
class MessageBoxReport final : public ErrorReport {
public:
    explicit MessageBoxReport(QWidget* window) : window_(window) {}
    void Report(std::string_view message) override;

private:
    QPointer<QWidget> window_;
};

} // namespace bubble
