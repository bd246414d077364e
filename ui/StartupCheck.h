#pragma once
// What is decided before the window is built, so that the program answers in one line of its own
// instead of Qt aborting or leaving things behind:
//
// - whether a window can be opened at all: the platforms Qt will try, chosen as Qt 6.4 chooses
//   them (-platform, QT_QPA_PLATFORM, Qt's default), each checked the way Qt will open it
//   (its plugin, and for xcb a connection to the X display, for Wayland the compositor's
//   socket). Only on Linux and the BSDs, where such a choice exists;
// - whether the scale Qt settled on (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI,
//   the desktop's DPI) leaves a usable window;
// - that, without a session bus, libdbus starts none (no dbus-launch, no file in HOME);
// - that the standard streams are open, so that no connection takes their place.
//
// Every message is produced here or in CommandLine.cpp, while an application object exists.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace bubble {

// The platforms Qt will try, in order, with what it reads for them from the command line and
// the environment. arguments: argv as main receives it, the program's name first.
struct PlatformChoice {
    QStringList platforms; // plugin names in lower case, without their ":arguments"
    QString listed;        // where the list came from, as the user wrote it: for messages
    QString pluginPath;    // -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH; may be empty
    std::optional<QByteArray> xDisplay; // -display, which xcb reads instead of DISPLAY
};
PlatformChoice ChoosePlatform(const QList<QByteArray>& arguments);

// Why no window can be opened: the first platform's reason (Qt tries them in order, so the
// first is the one the user or the session asked for).
struct WindowProblem {
    enum class Kind {
        NoPlatformNamed, // the platform list is empty
        NoPlugin,        // no plugin of that name; detail: the names there are
        NoWaylandPlugin, // the platform is Wayland and Qt's Wayland plugin is missing
        NoDisplay,       // xcb without DISPLAY or -display
        XBadName,        // libxcb cannot read the display name
        XNoServer,       // no X server answers at the display
        XRefused,        // the X server refused the connection; detail: its reason
        XNoScreen,       // the display has no such screen
        NoRuntimeDir,    // Wayland without XDG_RUNTIME_DIR
        NoCompositor,    // no Wayland compositor answers at the socket
    };
    Kind kind = Kind::NoDisplay;
    QString what;   // the platform, the display or the socket, as given
    QString detail; // see Kind
    QString source; // where `what` came from: "DISPLAY", "-display", "WAYLAND_DISPLAY", ...
};

// Whether one of the chosen platforms can open a window; nullopt if one can, and always on
// systems other than Linux and the BSDs. Needs the application object (for Qt's plugin paths).
std::optional<WindowProblem> FindWindowProblem(const QList<QByteArray>& arguments);

// The message for a problem: one line, with its line break.
QString WindowProblemText(const WindowProblem& problem);

// The line (with its line break) when a window of windowSize device-independent pixels at the
// scale factor factor is no usable window on a screen whose geometry, in device-independent
// pixels, is screen: a factor that is not a positive number, or a window more than four times
// as wide or as high as the screen. Empty otherwise. It names the scale variables that are set.
// (At such factors Qt's screen geometry can reach the ends of int: its size is not asked for.)
QString ScaleProblemText(double factor, const QRect& screen, const QSize& windowSize);

// Without a session bus (DBUS_SESSION_BUS_ADDRESS unset or empty, and no user bus socket at
// $XDG_RUNTIME_DIR/bus), libdbus would start one with dbus-launch (which writes
// ~/.dbus/session-bus/ and outlives the program) when Qt's accessibility asks for the bus. This
// gives libdbus an address that fails at once instead. Call it before the application object.
void KeepDBusFromStartingABus();

// Standard input, output and error that were closed at start are opened on /dev/null, so that
// no connection the program opens later takes their numbers. Says whether standard output was
// closed: what is written there has gone nowhere.
struct StandardStreams {
    bool outputClosed = false;
};
StandardStreams ReserveStandardStreams();

} // namespace bubble
