#pragma once
// What is decided before the window is built, so that the program answers in one line of its own
// instead of Qt aborting or leaving things behind:
//
// - whether a window can be opened at all: the platforms Qt will try, chosen as Qt 6.4 chooses
//   them (-platform, QT_QPA_PLATFORM, Qt's default), each checked the way Qt will open it
//   (its plugin, and for xcb a connection to the X display, for Wayland the compositor's first
//   answer, for the platforms that draw without a window system their device), each part that
//   talks to something outside within a few seconds. Only on Linux and the BSDs, where such a
//   choice exists;
// - whether the scale Qt settled on (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI,
//   the desktop's DPI) leaves a usable window;
// - that Qt finds a private runtime folder where XDG_RUNTIME_DIR names none;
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

#include <memory>
#include <optional>

namespace bubble {

// The platforms Qt will try, in order, with what it reads for them from the command line and
// the environment. arguments: argv as main receives it, the program's name first.
struct PlatformChoice {
    QStringList platforms;     // plugin names in lower case, without their ":arguments"
    QList<QByteArray> entries; // the same, as written, with their ":arguments"
    // The index in arguments of the value of the -platform that chose the list, if one did.
    std::optional<qsizetype> platformArgument;
    QString listed;     // where the list came from, as the user wrote it: for messages
    QString pluginPath; // -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH; may be empty
    std::optional<QByteArray> xDisplay; // -display, which xcb reads instead of DISPLAY
};
PlatformChoice ChoosePlatform(const QList<QByteArray>& arguments);

// Why no window can be opened: the first platform's reason (Qt tries them in order, so the
// first is the one the user or the session asked for).
struct WindowProblem {
    enum class Kind {
        NoPlatformNamed,   // the platform list is empty
        NoPlugin,          // no plugin of that name; detail: the names there are
        NoWaylandPlugin,   // the platform is Wayland and Qt's Wayland plugin is missing
        NoDisplay,         // xcb without DISPLAY or -display
        XBadName,          // libxcb cannot read the display name
        XNoServer,         // no X server answers at the display
        XSilent,           // something takes the connection but does not answer in time
        XBadCookieFile,    // the cookie file is not a regular file of a sane size; what: the file
        XRefused,          // the X server refused the connection; detail: its reason
        XNoScreen,         // the display has no such screen
        NoRuntimeDir,      // Wayland without XDG_RUNTIME_DIR
        NoCompositor,      // no Wayland compositor takes a connection at the socket
        CompositorSilent,  // the compositor's socket takes the connection but does not answer
        PluginDoesNotLoad, // the plugin is there but does not load; detail: the loader's reason
        NoDevice,          // a platform without a window system and no device for it;
                           // detail: the device, source: why it cannot be opened
    };
    Kind kind = Kind::NoDisplay;
    QString what;   // the platform, the display or the socket, as given
    QString detail; // see Kind
    QString source; // where `what` came from: "DISPLAY", "-display", "WAYLAND_DISPLAY", ...
};

// How long the check waits for anything outside (an X server, a compositor) to answer.
inline constexpr int kAnswerSeconds = 5;

// Whether one of the chosen platforms can open a window, and what Qt is to be told.
struct WindowCheck {
    // Why no window can be opened; none if one can, and always none on systems other than
    // Linux and the BSDs.
    std::optional<WindowProblem> problem;
    // The check's own connection to the X server, open until the last copy is gone: keep it
    // until the QApplication has connected, so that a server that no other client holds does
    // not reset in between (when its last client leaves) and refuse Qt.
    std::shared_ptr<void> xConnection;
    // Where a platform before the one that works failed its check (a silent compositor before
    // a working X display): the platform Qt is to open instead of trying the others in order.
    // Set in QT_QPA_PLATFORM, or as the value at platformArgument, which the caller puts in
    // the arguments it gives the QApplication.
    QByteArray platform;
    std::optional<qsizetype> platformArgument;
    // A line (with its line break) that the chosen platform asks to be said: VNC's open port.
    QString notice;
};

// Checks the platforms Qt will try, in order, and leaves the first that can open a window.
// Needs the application object (for Qt's plugin paths); call it without a QGuiApplication.
WindowCheck CheckWindow(const QList<QByteArray>& arguments);

// The message for a problem: one line, with its line break.
QString WindowProblemText(const WindowProblem& problem);

// The line (with its line break) when a window of windowSize device-independent pixels at the
// scale factor factor is no usable window on a screen whose geometry, in device-independent
// pixels, is screen: a factor that is not a positive number, one that makes the window less than
// half its size (its text would be under 6 pixels, and Fusion's scroll bars divide by zero at
// the smallest factors), or a window more than four times as wide or as high as the screen.
// Empty otherwise. It names the scale variables that are set.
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

// Where XDG_RUNTIME_DIR is unset, empty or relative, Qt would warn on standard error and make
// itself a folder in the temporary folder (or in the current one); where it names a folder that
// is not the user's own with mode 0700 (sudo passes on the user's), Qt would warn too. This
// makes a private one (mode 0700, in $TMPDIR or /tmp), names it in XDG_RUNTIME_DIR for Qt
// (and a relative WAYLAND_DISPLAY by its full path in the folder that was given), and removes it
// when destroyed, or when the program is ended by SIGTERM, SIGINT or SIGHUP. Otherwise it does
// nothing. Create it after the start-up check and before the QApplication.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;
};

} // namespace bubble
