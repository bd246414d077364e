#pragma once
// The few things the run control needs of the platform, as small interfaces, so that it can
// be driven without a window.

#include <string>
#include <string_view>

namespace bubble {

// Timer1: after Enable, one tick follows one interval (1000 ms unless --interval sets another)
// later, on the event thread.
class Timer {
public:
    virtual ~Timer() = default;
    // Starts a wait of one interval. An already enabled timer keeps its wait and answers true.
    // Answers false when the system refuses a timer; the timer then stays disabled.
    virtual bool Enable() = 0;
    // Cancels a pending tick.
    virtual void Disable() = 0;
    virtual bool Enabled() const = 0;
    // The wait that Enable starts, in milliseconds.
    virtual int Interval() const = 0;
    // An enabled timer starts its wait again, this once lasting ms milliseconds from now; the
    // next Enable waits one interval again. A disabled timer stays disabled.
    virtual void Lengthen(int ms) = 0;
};

inline constexpr int kTimerInterval = 1000; // milliseconds, the default
inline constexpr int kMinTimerInterval = 100;
inline constexpr int kMaxTimerInterval = 10000;

// The application's error report (a message box in the window).
class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    virtual void Report(std::string_view message) = 0;
};

inline constexpr std::string_view kNoTimerMessage = "Not enough timers available";

// The window's listing lines as they show now: how many there are, and the caption of line k
// (counted from 1), UTF-8.
class ListingLabels {
public:
    virtual ~ListingLabels() = default;
    virtual int Lines() const = 0;
    virtual std::string Caption(int line) const = 0;
};

// The system clipboard, as plain text (UTF-8).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    // A table: as tab-separated text and as HTML, for whichever the pasting program takes.
    virtual void SetTable(std::string_view text, std::string_view html) {
        static_cast<void>(html);
        SetText(text);
    }
};

} // namespace bubble
