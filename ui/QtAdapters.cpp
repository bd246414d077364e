/*
 * Implements the run control's timer, listing, clipboard and error report on Qt objects. Timer,
 * listing and clipboard calls act at once, while an error report is queued for the event loop.
 * Text arrives as UTF-8 and becomes a QString at this border.
 */
#include "QtAdapters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>

namespace bubble {

QtTimer::QtTimer(QTimer& timer, int interval) : timer_(timer), interval_(interval) {
    timer_.setInterval(interval);
    timer_.setSingleShot(false); // the tick handler disables it before each step
}

bool QtTimer::Enable() {
    if (!timer_.isActive())
        timer_.start(interval_); // only a disabled timer starts a new wait
    return timer_.isActive();
}

// Restarts the wait with ms, which also becomes the QTimer's own interval. interval_ is untouched,
// so the next Enable after a stop goes back to the normal length.
void QtTimer::Lengthen(int ms) {
    if (timer_.isActive())
        timer_.start(ms);
}

std::string QtListing::Caption(int line) const {
    return controls_.lines[static_cast<std::size_t>(line - 1)].label->text().toStdString();
}

void QtClipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtClipboard::SetTable(std::string_view text, std::string_view html) {
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    data->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

namespace {

// The run control's messages, in the window's language.
QString Translated(std::string_view message) {
    static const char* const kKnown[] = {
        QT_TRANSLATE_NOOP("bubble::MessageBoxReport", "Not enough timers available"),
    };
    // Only an exact match is translated; any other message is shown as it came.
    for (const char* known : kKnown)
        if (message == known)
            return QCoreApplication::translate("bubble::MessageBoxReport", known);
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

} // namespace

void MessageBoxReport::Report(std::string_view message) {
    const QString text = Translated(message);
    // The text is captured as a QString because the caller's view may be gone when the box opens.
    // The window is held by a QPointer, so if it is destroyed meanwhile the box simply has no
    // parent.
    QMetaObject::invokeMethod(
        qApp,
        [window = window_, text] {
            QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                            QMessageBox::Ok, window);
            box.setObjectName("ErrorReport");
            box.exec();
        },
        Qt::QueuedConnection);
}

} // namespace bubble
