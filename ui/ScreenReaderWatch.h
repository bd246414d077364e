#pragma once
// Whether a screen reader runs, as the desktop says it: the ScreenReaderEnabled property of
// the org.a11y.Status interface of org.a11y.Bus (object /org/a11y/bus) on the session bus.
// The desktop sets it when it starts its screen reader (GNOME: the setting
// org.gnome.desktop.a11y.applications screen-reader-enabled, which the accessibility bus
// launcher mirrors), and clears it when it stops it.
//
// It reads the property once, asynchronously, and then follows its changes (PropertiesChanged),
// and reads it again when the accessibility bus launcher appears. It starts nothing: without a
// session bus (DBUS_SESSION_BUS_ADDRESS unset: D-Bus would otherwise launch one of its own) it
// does not connect at all, and it never asks D-Bus to start the launcher. Until an answer
// arrives, and wherever none can, no screen reader runs.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace bubble {

class ScreenReaderWatch final : public QObject {
    Q_OBJECT

public:
    explicit ScreenReaderWatch(QObject* parent = nullptr);

    bool Running() const { return running_; }

signals:
    // Running() changed.
    void RunningChanged(bool running);

private slots:
    void OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);

private:
    void Ask();
    void OnAnswer(QDBusPendingCallWatcher* call, int changesWhenAsked);
    void Set(bool running);

    bool running_ = false;
    int changes_ = 0; // changes reported so far
};

} // namespace bubble
