/*
 * Keeps one flag, running_, in step with a desktop property read over D-Bus. The constructor
 * subscribes to changes and to the launcher's arrival, then sends a first question; the reply
 * reaches OnAnswer later. Answers and reported changes both end in Set, which alone alters the
 * flag and emits the signal. The counter changes_ settles which is newer when an answer and a
 * report cross.
 */
#include "ScreenReaderWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace bubble {
namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperty = QStringLiteral("ScreenReaderEnabled");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject* parent) : QObject(parent) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From whichever connection sends it: matching the launcher's name would cost a blocking
    // look-up of its owner.
    bus.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList)));
    auto* launcher =
        new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(launcher, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReaderWatch::Ask);
    // Asked only after subscribing, so that a change made just after the answer is still heard of.
    Ask();
}

void ScreenReaderWatch::Ask() {
    QDBusMessage get =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kStatus << kProperty;
    get.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    // The counter is copied now: if changes_ is 2 here and 3 when the answer comes, the answer is
    // out of date.
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, call, asked = changes_] { OnAnswer(call, asked); });
}

void ScreenReaderWatch::OnAnswer(QDBusPendingCallWatcher* call, int changesWhenAsked) {
    const QDBusPendingReply<QDBusVariant> reply = *call;
    call->deleteLater();
    if (changesWhenAsked != changes_)
        return; // a change reported since the question is newer than the answer
    // No launcher, no screen reader: a screen reader starts the launcher first.
    Set(reply.isValid() && reply.value().variant().toBool());
}

void ScreenReaderWatch::OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList& invalidated) {
    // The subscription does not filter by interface, so changes of others on the same path arrive
    // here too.
    if (interface != kStatus)
        return;
    if (const auto it = changed.find(kProperty); it != changed.end()) {
        ++changes_;
        Set(it->toBool());
    } else if (invalidated.contains(kProperty)) {
        // An invalidated property is named without its new value, so it has to be read.
        Ask();
    }
}

void ScreenReaderWatch::Set(bool running) {
    if (running == running_)
        return;
    running_ = running;
    emit RunningChanged(running);
}

} // namespace bubble
