#include "StartupCheck.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStaticPlugin>

#include <algorithm>
#include <cerrno>
#include <cmath>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if (defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)) || defined(Q_OS_FREEBSD) ||                    \
    defined(Q_OS_NETBSD) || defined(Q_OS_OPENBSD)
#define BUBBLE_CHOOSES_PLATFORM 1
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>
#endif

namespace bubble {

// The start-up check's words, in the translation system's context "StartupCheck".
class StartupText {
    Q_DECLARE_TR_FUNCTIONS(StartupCheck)
};

namespace {

const QString kProgram = QStringLiteral("bubble-trace");

QString Line(const QString& message) {
    return kProgram + QStringLiteral(": ") + message + QLatin1Char('\n');
}

// Qt's own choice where neither the session nor the user names a platform: the default its
// build was configured with, xcb wherever Qt was built with it (Debian, Ubuntu, Fedora, ...).
constexpr char kQtDefaultPlatform[] = "xcb";

#ifdef BUBBLE_CHOOSES_PLATFORM

// The interface every platform plugin implements, as its metadata names it.
constexpr char kPlatformIid[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// The platforms a plugin opens, by name in lower case; none for a plugin of another kind.
QStringList PlatformKeys(const QJsonObject& metaData) {
    QStringList keys;
    if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(kPlatformIid))
        return keys;
    const QJsonArray array = metaData.value(QStringLiteral("MetaData"))
                                 .toObject()
                                 .value(QStringLiteral("Keys"))
                                 .toArray();
    for (const QJsonValue& key : array)
        keys << key.toString().toLower();
    return keys;
}

// The folders Qt looks in for platform plugins, in its order: the plugin path itself, then
// "platforms" under each library path (Qt's plugin folder, QT_PLUGIN_PATH, the program's own
// folder, and the plugin path again).
QStringList PluginFolders(const QString& pluginPath) {
    QStringList folders;
    if (!pluginPath.isEmpty())
        folders << pluginPath;
    QStringList libraryPaths = QCoreApplication::libraryPaths();
    if (!pluginPath.isEmpty())
        libraryPaths << pluginPath;
    for (const QString& path : libraryPaths)
        folders << path + QStringLiteral("/platforms");
    folders.removeDuplicates();
    return folders;
}

// Whether a plugin for the platform (named in lower case, as Qt looks it up) is there. Files
// whose names contain the platform's name are read first, so that the usual case reads one
// plugin's metadata, not all of them.
bool HasPlugin(const QString& name, const QString& pluginPath) {
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (PlatformKeys(plugin.metaData()).contains(name))
            return true;
    for (const QString& folder : PluginFolders(pluginPath)) {
        const QDir dir(folder);
        QStringList files = dir.entryList(QDir::Files);
        std::stable_partition(files.begin(), files.end(), [&name](const QString& f) {
            return f.contains(name, Qt::CaseInsensitive);
        });
        for (const QString& file : files)
            if (QLibrary::isLibrary(file) &&
                PlatformKeys(QPluginLoader(dir.filePath(file)).metaData()).contains(name))
                return true;
    }
    return false;
}

// Every platform plugin there is, by name, for the message that names none of them.
QStringList AllPlugins(const QString& pluginPath) {
    QStringList names;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        names << PlatformKeys(plugin.metaData());
    for (const QString& folder : PluginFolders(pluginPath)) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files))
            if (QLibrary::isLibrary(file))
                names << PlatformKeys(QPluginLoader(dir.filePath(file)).metaData());
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// Opens a connection to the X display as Qt's xcb plugin will (libxcb reads DISPLAY when
// display is null, and XAUTHORITY for the cookie). libxcb writes the server's reason for a
// refusal straight to standard error; it is caught here and goes into the message instead.
std::optional<WindowProblem> CheckX(const std::optional<QByteArray>& display) {
    const bool given = display && !display->isEmpty();
    const QByteArray name = given ? *display : qgetenv("DISPLAY");
    WindowProblem p;
    p.source = given ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
    p.what = Escaped(name, '"');
    if (name.isEmpty()) {
        p.kind = WindowProblem::Kind::NoDisplay;
        return p;
    }

    int pipeFds[2] = {-1, -1};
    const int savedError = ::dup(STDERR_FILENO);
    const bool catching = savedError >= 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) == 0;
    if (catching)
        ::dup2(pipeFds[1], STDERR_FILENO);
    int screen = 0;
    xcb_connection_t* c = xcb_connect(name.constData(), &screen);
    const int error = xcb_connection_has_error(c);
    xcb_disconnect(c);
    QByteArray reason;
    if (catching) {
        ::dup2(savedError, STDERR_FILENO);
        ::close(pipeFds[1]);
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, n);
        ::close(pipeFds[0]);
    }
    if (savedError >= 0)
        ::close(savedError);

    switch (error) {
    case 0:
        return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR:
        p.kind = WindowProblem::Kind::XBadName;
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        p.kind = WindowProblem::Kind::XNoScreen;
        p.detail = QString::number(screen);
        break;
    default:
        reason = reason.trimmed();
        p.kind = reason.isEmpty() ? WindowProblem::Kind::XNoServer : WindowProblem::Kind::XRefused;
        p.detail = Escaped(reason, '"');
    }
    return p;
}

// Whether a Wayland compositor answers where libwayland-client will connect: the socket passed
// in WAYLAND_SOCKET, or WAYLAND_DISPLAY (wayland-0 when unset) in XDG_RUNTIME_DIR, or
// WAYLAND_DISPLAY itself when it is an absolute path.
std::optional<WindowProblem> CheckWayland() {
    WindowProblem p;
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        const QByteArray fdText = qgetenv("WAYLAND_SOCKET");
        bool ok = false;
        const int fd = fdText.toInt(&ok);
        struct stat st {};
        if (ok && ::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode))
            return std::nullopt;
        p.kind = WindowProblem::Kind::NoCompositor;
        p.source = QStringLiteral("WAYLAND_SOCKET");
        p.what = Escaped(fdText, '"');
        return p;
    }
    const QByteArray name = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                ? qgetenv("WAYLAND_DISPLAY")
                                : QByteArrayLiteral("wayland-0");
    p.source = QStringLiteral("WAYLAND_DISPLAY");
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!runtime.startsWith('/')) {
            p.kind = WindowProblem::Kind::NoRuntimeDir;
            p.what = Escaped(name, '"');
            return p;
        }
        path = runtime + '/' + name;
    }
    p.kind = WindowProblem::Kind::NoCompositor;
    p.what = Escaped(path, '"');
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return p;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return p;
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (answered)
        return std::nullopt;
    return p;
}

#endif // BUBBLE_CHOOSES_PLATFORM

} // namespace

PlatformChoice ChoosePlatform(const QList<QByteArray>& arguments) {
    // Qt 6.4, QGuiApplicationPrivate::createPlatformIntegration: its default, put after xcb when
    // DISPLAY is set and after wayland when WAYLAND_DISPLAY is set (even empty) or
    // XDG_SESSION_TYPE is "wayland"; QT_QPA_PLATFORM, if not empty, instead; the last
    // -platform of the command line over both.
    PlatformChoice choice;
    QByteArray name = kQtDefaultPlatform;
    {
        QList<QByteArray> order;
        const bool defaultIsXcb = name == "xcb";
        if (qEnvironmentVariableIsSet("DISPLAY")) {
            order << "xcb";
            if (defaultIsXcb)
                name.clear();
        }
        const bool defaultIsWayland = !defaultIsXcb && name.startsWith("wayland");
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == "wayland") {
            order.prepend(defaultIsWayland ? name : QByteArrayLiteral("wayland"));
            if (defaultIsWayland)
                name.clear();
        }
        if (!name.isEmpty())
            order << name;
        name = order.join(';');
    }
    choice.listed = QString::fromLocal8Bit(name);
    if (const QByteArray env = qgetenv("QT_QPA_PLATFORM"); !env.isEmpty()) {
        name = env;
        choice.listed = QStringLiteral("QT_QPA_PLATFORM=\"%1\"").arg(Escaped(env, '"'));
    }
    choice.pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");

    // The options Qt reads before it loads a platform, each with its value (a missing last
    // value is dropped); -geometry, -title and -icon only while the platform list starts with
    // xcb. "--x" counts as "-x". What is left goes on to the platform plugin.
    QList<QByteArray> left;
    const qsizetype n = arguments.size();
    for (qsizetype i = 1; i < n; ++i) {
        const QByteArray& a = arguments[i];
        if (!a.startsWith('-')) {
            left << a;
            continue;
        }
        const bool xcbIsDefault = name.startsWith("xcb");
        const QByteArray arg = a.startsWith("--") ? a.mid(1) : a;
        const auto value = [&]() -> std::optional<QByteArray> {
            if (++i < n)
                return arguments[i];
            return std::nullopt;
        };
        if (arg == "-platformpluginpath") {
            if (const auto v = value())
                choice.pluginPath = QString::fromLocal8Bit(*v);
        } else if (arg == "-platform") {
            if (const auto v = value()) {
                name = *v;
                choice.listed = QStringLiteral("-platform \"%1\"").arg(Escaped(*v, '"'));
            }
        } else if (arg == "-platformtheme" || arg == "-qwindowgeometry" || arg == "-qwindowtitle" ||
                   arg == "-qwindowicon" ||
                   (xcbIsDefault && (arg == "-geometry" || arg == "-title" || arg == "-icon"))) {
            value();
        } else {
            left << a;
        }
    }

    // Qt's xcb plugin then reads -display, -name and -visual, each only with a value after it.
    for (qsizetype i = 0; i < left.size(); ++i) {
        const QByteArray& a = left[i];
        const QByteArray arg = a.startsWith("--") ? a.mid(1) : a;
        const bool hasValue = i + 1 < left.size();
        if (arg == "-display" && hasValue)
            choice.xDisplay = left[++i];
        else if ((arg == "-name" || arg == "-visual") && hasValue)
            ++i;
    }

    // "wayland;xcb", "xcb:arguments": names split at ';', arguments after ':', lower case.
    for (const QByteArray& entry : name.split(';')) {
        const QByteArray platform =
            entry.left(entry.indexOf(':') < 0 ? entry.size() : entry.indexOf(':'));
        if (!platform.isEmpty())
            choice.platforms << QString::fromLocal8Bit(platform).toLower();
    }
    return choice;
}

std::optional<WindowProblem> FindWindowProblem(const QList<QByteArray>& arguments) {
#ifdef BUBBLE_CHOOSES_PLATFORM
    const PlatformChoice choice = ChoosePlatform(arguments);
    if (choice.platforms.isEmpty()) {
        WindowProblem p;
        p.kind = WindowProblem::Kind::NoPlatformNamed;
        p.what = choice.listed;
        return p;
    }
    std::optional<WindowProblem> first;
    for (const QString& platform : choice.platforms) {
        std::optional<WindowProblem> problem;
        const bool wayland = platform.startsWith(QStringLiteral("wayland"));
        if (!HasPlugin(platform, choice.pluginPath)) {
            problem = WindowProblem{};
            problem->kind =
                wayland ? WindowProblem::Kind::NoWaylandPlugin : WindowProblem::Kind::NoPlugin;
            problem->what = Escaped(platform.toLocal8Bit(), '"');
        } else if (platform == QStringLiteral("xcb")) {
            problem = CheckX(choice.xDisplay);
        } else if (wayland) {
            problem = CheckWayland();
        }
        if (!problem)
            return std::nullopt;
        if (!first)
            first = problem;
    }
    if (first->kind == WindowProblem::Kind::NoPlugin)
        first->detail = AllPlugins(choice.pluginPath).join(QStringLiteral(", "));
    return first;
#else
    Q_UNUSED(arguments);
    return std::nullopt;
#endif
}

QString WindowProblemText(const WindowProblem& p) {
    using K = WindowProblem::Kind;
    switch (p.kind) {
    case K::NoPlatformNamed:
        return Line(
            StartupText::tr("cannot open a window: %1 names no platform; name one, such as xcb or "
                            "wayland")
                .arg(p.what));
    case K::NoPlugin:
        return Line(StartupText::tr(
                        "cannot open a window: Qt has no platform plugin \"%1\"; give one of %2 "
                        "with -platform or QT_QPA_PLATFORM")
                        .arg(p.what, p.detail));
    case K::NoWaylandPlugin:
        return Line(
            StartupText::tr("cannot open a window: Qt's Wayland platform plugin \"%1\" is not "
                            "installed; install it (on Debian and Ubuntu: qt6-wayland), or let the "
                            "desktop start Xwayland and set DISPLAY")
                .arg(p.what));
    case K::NoDisplay:
        return Line(StartupText::tr(
            "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); start it in a desktop session, or set DISPLAY"));
    case K::XBadName:
        return Line(
            StartupText::tr("cannot open a window: \"%1\" (%2) is not an X display name; give one "
                            "such as :0")
                .arg(p.what, p.source));
    case K::XNoServer:
        return Line(
            StartupText::tr("cannot open a window: no X server answers at display \"%1\" (%2); "
                            "correct %2, or start the program in a desktop session")
                .arg(p.what, p.source));
    case K::XRefused:
        return Line(
            StartupText::tr("cannot open a window: the X server at display \"%1\" refused the "
                            "connection (\"%2\"); set XAUTHORITY to the file with its cookie (sudo "
                            "does not pass it on)")
                .arg(p.what, p.detail));
    case K::XNoScreen:
        return Line(
            StartupText::tr("cannot open a window: the X display \"%1\" (%2) has no screen %3; "
                            "correct %2")
                .arg(p.what, p.source, p.detail));
    case K::NoRuntimeDir:
        return Line(
            StartupText::tr("cannot open a window: XDG_RUNTIME_DIR is not set, so the Wayland "
                            "compositor \"%1\" cannot be found; start it in the desktop session")
                .arg(p.what));
    case K::NoCompositor:
        return Line(
            StartupText::tr("cannot open a window: no Wayland compositor answers at \"%1\"; check "
                            "%2 and XDG_RUNTIME_DIR")
                .arg(p.what, p.source));
    }
    return {};
}

QString ScaleProblemText(double factor, const QRect& screen, const QSize& windowSize) {
    constexpr qint64 kMaxTimesScreen = 4;
    const bool positive = factor > 0 && std::isfinite(factor);
    const qint64 width = qint64(screen.right()) - screen.left() + 1;
    const qint64 height = qint64(screen.bottom()) - screen.top() + 1;
    const bool fits = width > 0 && height > 0 && windowSize.width() <= kMaxTimesScreen * width &&
                      windowSize.height() <= kMaxTimesScreen * height;
    if (positive && fits)
        return {};

    QStringList set;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name))
            set << QStringLiteral("%1=\"%2\"")
                       .arg(QLatin1String(name), Escaped(qgetenv(name), '"'));
    const QString shown = QString::number(factor);
    if (set.isEmpty())
        return Line(
            positive
                ? StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be more "
                                  "than four times as large as the screen; check the desktop's "
                                  "scale setting (Xft.dpi)")
                      .arg(shown)
                : StartupText::tr("cannot open a window: Qt's scale factor is %1, which is not a "
                                  "positive number; check the desktop's scale setting (Xft.dpi)")
                      .arg(shown));
    const QString variables = set.join(QStringLiteral(", "));
    return Line(
        positive
            ? StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be more than "
                              "four times as large as the screen; correct or unset %2")
                  .arg(shown, variables)
            : StartupText::tr("cannot open a window: Qt's scale factor is %1, which is not a "
                              "positive number; correct or unset %2")
                  .arg(shown, variables));
}

void KeepDBusFromStartingABus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // libdbus's own second choice, the user bus, is used when it is there.
    if (const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
        struct stat st {};
        const QByteArray bus = runtime + "/bus";
        if (::stat(bus.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid())
            return;
    }
    // Otherwise it would autolaunch; an address of a kind libdbus does not know fails at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

StandardStreams ReserveStandardStreams() {
    StandardStreams streams;
#if defined(Q_OS_UNIX)
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            streams.outputClosed = true;
        // It gets the lowest free number, this one, as the ones below it are open.
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
#endif
    return streams;
}

} // namespace bubble
