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
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if (defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)) || defined(Q_OS_FREEBSD) ||                    \
    defined(Q_OS_NETBSD) || defined(Q_OS_OPENBSD)
#define BUBBLE_CHOOSES_PLATFORM 1
#include <poll.h>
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

// The file of the plugin for the platform (named in lower case, as Qt looks it up): empty for
// one built into the program, nullopt when there is none. Files whose names contain the
// platform's name are read first, so that the usual case reads one plugin's metadata, not all
// of them.
std::optional<QString> PluginFile(const QString& name, const QString& pluginPath) {
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (PlatformKeys(plugin.metaData()).contains(name))
            return QString();
    for (const QString& folder : PluginFolders(pluginPath)) {
        const QDir dir(folder);
        QStringList files = dir.entryList(QDir::Files);
        std::stable_partition(files.begin(), files.end(), [&name](const QString& f) {
            return f.contains(name, Qt::CaseInsensitive);
        });
        for (const QString& file : files)
            if (QLibrary::isLibrary(file) &&
                PlatformKeys(QPluginLoader(dir.filePath(file)).metaData()).contains(name))
                return dir.filePath(file);
    }
    return std::nullopt;
}

// Why the plugin's library does not load (a library it needs is missing, say), or nullopt when
// it loads. It stays loaded: Qt loads it again, from memory.
std::optional<QString> LoadProblem(const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    QLibrary library(file);
    if (library.load())
        return std::nullopt;
    return library.errorString();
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

// The file libXau reads the cookie from, as it chooses it: XAUTHORITY, even empty, else
// ~/.Xauthority. It must be a regular file of a sane size: libXau reads /dev/zero forever, and a
// FIFO until something writes to it.
constexpr qint64 kMaxCookieFileBytes = 1 << 20;
std::optional<WindowProblem> CheckCookieFile() {
    QByteArray file;
    if (qEnvironmentVariableIsSet("XAUTHORITY"))
        file = qgetenv("XAUTHORITY");
    else if (const QByteArray home = qgetenv("HOME"); !home.isEmpty())
        file = home + "/.Xauthority";
    struct stat st {};
    if (file.isEmpty() || ::stat(file.constData(), &st) != 0)
        return std::nullopt; // no cookie: the server says whether it needs one
    if (S_ISREG(st.st_mode) && st.st_size <= kMaxCookieFileBytes)
        return std::nullopt;
    WindowProblem p;
    p.kind = WindowProblem::Kind::XBadCookieFile;
    p.what = Escaped(file, '"');
    p.source = qEnvironmentVariableIsSet("XAUTHORITY") ? QStringLiteral("XAUTHORITY")
                                                       : QStringLiteral("HOME");
    return p;
}

// One connection attempt, made on a thread of its own so that a display that takes the
// connection and never answers cannot hold the program: libxcb has no time limit. The thread
// that gives up on it leaves the attempt to close its connection when it ends, if it ever does.
struct XAttempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    xcb_connection_t* connection = nullptr;
    int error = 0;
    int screen = 0;
};

// The connection, or nullptr when the deadline passed first.
std::shared_ptr<XAttempt> ConnectX(const QByteArray& name,
                                   std::chrono::steady_clock::time_point deadline) {
    auto attempt = std::make_shared<XAttempt>();
    std::thread([attempt, name] {
        int screen = 0;
        xcb_connection_t* c = xcb_connect(name.constData(), &screen);
        const int error = xcb_connection_has_error(c);
        const std::lock_guard lock(attempt->mutex);
        if (attempt->abandoned) {
            xcb_disconnect(c);
            return;
        }
        attempt->connection = c;
        attempt->error = error;
        attempt->screen = screen;
        attempt->done = true;
        attempt->finished.notify_all();
    }).detach();
    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_until(lock, deadline, [&] { return attempt->done; })) {
        attempt->abandoned = true;
        return nullptr;
    }
    return attempt;
}

// Opens a connection to the X display as Qt's xcb plugin will (libxcb reads DISPLAY when
// display is null, and XAUTHORITY for the cookie), and keeps it open in check.xConnection. A
// connection that fails with no reason is tried once more a moment later: an X server that
// had no other client resets when its last one leaves, and takes no one in the meantime.
// libxcb writes the server's reason for a refusal straight to standard error; it is caught
// here and goes into the message instead.
std::optional<WindowProblem> CheckX(const std::optional<QByteArray>& display, WindowCheck& check) {
    const bool given = display && !display->isEmpty();
    const QByteArray name = given ? *display : qgetenv("DISPLAY");
    WindowProblem p;
    p.source = given ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
    p.what = Escaped(name, '"');
    if (name.isEmpty()) {
        p.kind = WindowProblem::Kind::NoDisplay;
        return p;
    }
    if (auto cookie = CheckCookieFile())
        return cookie;

    int pipeFds[2] = {-1, -1};
    const int savedError = ::dup(STDERR_FILENO);
    const bool catching = savedError >= 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) == 0;
    if (catching)
        ::dup2(pipeFds[1], STDERR_FILENO);
    QByteArray reason;
    const auto takeReason = [&] {
        if (!catching)
            return;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, n);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
    std::shared_ptr<XAttempt> attempt;
    for (int tries = 0; tries < 2; ++tries) {
        if (tries > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        attempt = ConnectX(name, deadline);
        takeReason();
        const bool noReason = attempt && reason.trimmed().isEmpty() && attempt->error != 0 &&
                              attempt->error != XCB_CONN_CLOSED_PARSE_ERR &&
                              attempt->error != XCB_CONN_CLOSED_INVALID_SCREEN;
        if (!noReason)
            break;
        xcb_disconnect(attempt->connection);
        attempt->connection = nullptr;
    }
    if (catching) {
        ::dup2(savedError, STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }
    if (savedError >= 0)
        ::close(savedError);

    if (!attempt) {
        p.kind = WindowProblem::Kind::XSilent;
        p.detail = QString::number(kAnswerSeconds);
        return p;
    }
    xcb_connection_t* c = attempt->connection;
    const int error = attempt->error;
    if (error == 0) {
        check.xConnection = std::shared_ptr<void>(
            c, [](void* held) { xcb_disconnect(static_cast<xcb_connection_t*>(held)); });
        return std::nullopt;
    }
    if (c)
        xcb_disconnect(c);
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        p.kind = WindowProblem::Kind::XBadName;
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        p.kind = WindowProblem::Kind::XNoScreen;
        p.detail = QString::number(attempt->screen);
        break;
    default:
        reason = reason.trimmed();
        p.kind = reason.isEmpty() ? WindowProblem::Kind::XNoServer : WindowProblem::Kind::XRefused;
        p.detail = Escaped(reason, '"');
    }
    return p;
}

// A non-blocking socket connected to the address before the deadline, or -1. A listening
// socket whose backlog is full is tried again until then.
int ConnectBefore(const sockaddr_un& address, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (true) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        const int error = errno;
        if (error == EINPROGRESS) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            pollfd pfd{fd, POLLOUT, 0};
            int soError = 0;
            socklen_t size = sizeof soError;
            if (left > 0 && ::poll(&pfd, 1, static_cast<int>(left)) == 1 &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &size) == 0 && soError == 0)
                return fd;
            ::close(fd);
            return -1;
        }
        ::close(fd);
        if (error != EAGAIN || steady_clock::now() + milliseconds(20) >= deadline)
            return -1;
        std::this_thread::sleep_for(milliseconds(20));
    }
}

// Whether the compositor at the socket answers a first request before the deadline: the
// display's sync (wl_display, object 1, request 0, a new callback as object 2), which every
// compositor answers with the callback's done event.
bool CompositorAnswers(int fd, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
    if (::send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return false;
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    pollfd pfd{fd, POLLIN, 0};
    if (left <= 0 || ::poll(&pfd, 1, static_cast<int>(left)) != 1)
        return false;
    std::uint32_t header[2] = {0, 0};
    return ::recv(fd, header, sizeof header, MSG_DONTWAIT) == static_cast<ssize_t>(sizeof header);
}

// Whether a Wayland compositor answers where libwayland-client will connect: the socket passed
// in WAYLAND_SOCKET (only that it is one: a request of the check's own would confuse the
// connection Qt goes on with), or WAYLAND_DISPLAY (wayland-0 when unset) in XDG_RUNTIME_DIR,
// or WAYLAND_DISPLAY itself when it is an absolute path.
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
    const int fd = ConnectBefore(address, deadline);
    if (fd < 0)
        return p;
    const bool answered = CompositorAnswers(fd, deadline);
    ::close(fd);
    if (answered)
        return std::nullopt;
    p.kind = WindowProblem::Kind::CompositorSilent;
    p.detail = QString::number(kAnswerSeconds);
    return p;
}

// A platform entry's argument ("fb=/dev/fb1" of "linuxfb:fb=/dev/fb1:size=800x600"), or empty.
QByteArray EntryArgument(const QByteArray& entry, const QByteArray& key) {
    const QList<QByteArray> parts = entry.split(':');
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].startsWith(key + '='))
            return parts[i].mid(key.size() + 1);
    return {};
}

// Whether the device opens for reading and writing, as the platforms that draw on it open it;
// the reason when it does not. Only character devices: anything else could hold the open.
std::optional<QString> DeviceProblem(const QByteArray& device) {
    struct stat st {};
    if (::stat(device.constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISCHR(st.st_mode))
        return StartupText::tr("not a device");
    const int fd = ::open(device.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return std::nullopt;
}

// The platforms that draw without a window system need a device of their own: linuxfb the
// framebuffer (fb=..., else /dev/fb0), or a DRM device where QT_QPA_FB_DRM asks for one;
// eglfs, minimalegl and vkkhrdisplay a DRM device (/dev/dri/card0). Checked that it opens, as
// far as the program can tell without drawing: what opens may still fail Qt.
std::optional<WindowProblem> CheckDevice(const QString& platform, const QByteArray& entry) {
    QByteArray device;
    if (platform == QStringLiteral("linuxfb")) {
        const bool drm = qEnvironmentVariableIntValue("QT_QPA_FB_DRM") != 0;
        device = drm ? QByteArrayLiteral("/dev/dri/card0") : EntryArgument(entry, "fb");
        if (device.isEmpty())
            device = "/dev/fb0";
    } else if (platform == QStringLiteral("eglfs") || platform == QStringLiteral("minimalegl") ||
               platform == QStringLiteral("vkkhrdisplay")) {
        device = "/dev/dri/card0";
    } else {
        return std::nullopt;
    }
    const std::optional<QString> reason = DeviceProblem(device);
    if (!reason)
        return std::nullopt;
    WindowProblem p;
    p.kind = WindowProblem::Kind::NoDevice;
    p.what = Escaped(platform.toLocal8Bit(), '"');
    p.detail = Escaped(device, '"');
    p.source = *reason;
    return p;
}

// The line VNC asks for: it serves the window to anyone who reaches its port, without a
// password (Qt's vnc plugin listens on every interface, port 5900 unless "vnc:port=N").
QString VncNotice(const QByteArray& entry) {
    QByteArray port = EntryArgument(entry, "port");
    if (port.isEmpty())
        port = "5900";
    return Line(StartupText::tr("the window is served by VNC on port %1 of every network "
                                "interface, without a password: anyone who reaches the port can "
                                "see and use it")
                    .arg(Escaped(port, '"')));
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
                choice.platformArgument = i;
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
        if (!platform.isEmpty()) {
            choice.platforms << QString::fromLocal8Bit(platform).toLower();
            choice.entries << entry;
        }
    }
    return choice;
}

WindowCheck CheckWindow(const QList<QByteArray>& arguments) {
    WindowCheck check;
#ifdef BUBBLE_CHOOSES_PLATFORM
    const PlatformChoice choice = ChoosePlatform(arguments);
    if (choice.platforms.isEmpty()) {
        WindowProblem p;
        p.kind = WindowProblem::Kind::NoPlatformNamed;
        p.what = choice.listed;
        check.problem = p;
        return check;
    }
    std::optional<WindowProblem> first;
    for (qsizetype i = 0; i < choice.platforms.size(); ++i) {
        const QString& platform = choice.platforms[i];
        const QByteArray& entry = choice.entries[i];
        std::optional<WindowProblem> problem;
        const bool wayland = platform.startsWith(QStringLiteral("wayland"));
        const std::optional<QString> file = PluginFile(platform, choice.pluginPath);
        if (!file) {
            problem = WindowProblem{};
            problem->kind =
                wayland ? WindowProblem::Kind::NoWaylandPlugin : WindowProblem::Kind::NoPlugin;
            problem->what = Escaped(platform.toLocal8Bit(), '"');
        } else if (platform == QStringLiteral("xcb")) {
            problem = CheckX(choice.xDisplay, check);
        } else if (wayland) {
            problem = CheckWayland();
        } else {
            problem = CheckDevice(platform, entry);
        }
        if (!problem) {
            if (const std::optional<QString> reason = LoadProblem(*file)) {
                problem = WindowProblem{};
                problem->kind = WindowProblem::Kind::PluginDoesNotLoad;
                problem->what = Escaped(platform.toLocal8Bit(), '"');
                problem->detail = Escaped(reason->toUtf8(), '"');
                check.xConnection.reset();
            }
        }
        if (!problem) {
            // Qt would try the ones before this again, and a silent one would hold it.
            if (first) {
                check.platform = entry;
                check.platformArgument = choice.platformArgument;
                if (!check.platformArgument)
                    qputenv("QT_QPA_PLATFORM", entry);
            }
            if (platform == QStringLiteral("vnc"))
                check.notice = VncNotice(entry);
            return check;
        }
        if (!first)
            first = problem;
    }
    if (first->kind == WindowProblem::Kind::NoPlugin)
        first->detail = AllPlugins(choice.pluginPath).join(QStringLiteral(", "));
    check.problem = first;
#else
    Q_UNUSED(arguments);
#endif
    return check;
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
    case K::XSilent:
        return Line(
            StartupText::tr("cannot open a window: the X server at display \"%1\" (%2) took the "
                            "connection but did not answer within %3 seconds; correct %2, or start "
                            "the program in a desktop session")
                .arg(p.what, p.source, p.detail));
    case K::XBadCookieFile:
        return Line(
            StartupText::tr("cannot open a window: the X cookie file \"%1\" (%2) is not a regular "
                            "file of at most 1 MiB; set XAUTHORITY to the file with the X server's "
                            "cookie")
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
    case K::CompositorSilent:
        return Line(
            StartupText::tr("cannot open a window: the Wayland compositor at \"%1\" took the "
                            "connection but did not answer within %2 seconds; check %3 and "
                            "XDG_RUNTIME_DIR, or set DISPLAY and QT_QPA_PLATFORM=xcb")
                .arg(p.what, p.detail, p.source));
    case K::PluginDoesNotLoad:
        return Line(StartupText::tr("cannot open a window: Qt's platform plugin \"%1\" does not "
                                    "load (\"%2\"); install what it needs, or choose another "
                                    "platform with -platform or QT_QPA_PLATFORM")
                        .arg(p.what, p.detail));
    case K::NoDevice:
        return Line(StartupText::tr("cannot open a window: Qt's platform \"%1\" draws without a "
                                    "window system, on the device \"%2\", which cannot be opened "
                                    "(%3); start the program in a desktop session, or choose "
                                    "another platform with -platform or QT_QPA_PLATFORM")
                        .arg(p.what, p.detail, p.source));
    }
    return {};
}

QString ScaleProblemText(double factor, const QRect& screen, const QSize& windowSize) {
    constexpr qint64 kMaxTimesScreen = 4;
    constexpr double kMinFactor = 0.5;
    const bool positive = factor > 0 && std::isfinite(factor);
    const qint64 width = qint64(screen.right()) - screen.left() + 1;
    const qint64 height = qint64(screen.bottom()) - screen.top() + 1;
    const bool fits = width > 0 && height > 0 && windowSize.width() <= kMaxTimesScreen * width &&
                      windowSize.height() <= kMaxTimesScreen * height;
    const bool tooSmall = positive && factor < kMinFactor;
    if (positive && fits && !tooSmall)
        return {};

    QStringList set;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name))
            set << QStringLiteral("%1=\"%2\"")
                       .arg(QLatin1String(name), Escaped(qgetenv(name), '"'));
    const QString shown = QString::number(factor);
    if (set.isEmpty()) {
        const QString line =
            !positive
                ? StartupText::tr("cannot open a window: Qt's scale factor is %1, which is not a "
                                  "positive number; check the desktop's scale setting (Xft.dpi)")
            : tooSmall
                ? StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be less "
                                  "than half its size; check the desktop's scale setting (Xft.dpi)")
                : StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be more "
                                  "than four times as large as the screen; check the desktop's "
                                  "scale setting (Xft.dpi)");
        return Line(line.arg(shown));
    }
    const QString line =
        !positive ? StartupText::tr("cannot open a window: Qt's scale factor is %1, which is not a "
                                    "positive number; correct or unset %2")
        : tooSmall
            ? StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be less than "
                              "half its size; correct or unset %2")
            : StartupText::tr("cannot open a window: at Qt's scale factor %1 it would be more than "
                              "four times as large as the screen; correct or unset %2");
    return Line(line.arg(shown, set.join(QStringLiteral(", "))));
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

namespace {

// The private runtime folder, for the signal handler: a fixed buffer, as only async-signal-safe
// calls may touch it there.
char gRuntimeFolder[4096] = {};

void RemoveRuntimeFolderAndDie(int signal) {
#if defined(Q_OS_UNIX)
    if (gRuntimeFolder[0] != '\0')
        ::rmdir(gRuntimeFolder); // Qt puts nothing in it; a folder that is not empty stays
    std::signal(signal, SIG_DFL);
    ::raise(signal);
#else
    Q_UNUSED(signal);
#endif
}

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's own conditions for a runtime folder it uses without a word.
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (given.startsWith('/') && ::stat(given.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700)
        return;
    QByteArray pattern;
    for (QByteArray temp : {qgetenv("TMPDIR"), QByteArrayLiteral("/tmp")}) {
        if (!temp.startsWith('/'))
            continue;
        pattern = temp + "/bubble-trace-runtime-XXXXXX";
        if (static_cast<std::size_t>(pattern.size()) < sizeof gRuntimeFolder &&
            ::mkdtemp(pattern.data()) != nullptr) // mode 0700
            break;
        pattern.clear();
    }
    if (pattern.isEmpty())
        return;
    std::memcpy(gRuntimeFolder, pattern.constData(), static_cast<std::size_t>(pattern.size()) + 1);
    // A compositor named relative to the folder that was given (sudo passes on the user's) is
    // still found there: libwayland takes an absolute WAYLAND_DISPLAY as it is.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (given.startsWith('/') && !wayland.isEmpty() && !wayland.startsWith('/'))
        qputenv("WAYLAND_DISPLAY", given + '/' + wayland);
    qputenv("XDG_RUNTIME_DIR", pattern);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        std::signal(s, RemoveRuntimeFolderAndDie);
#endif
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (gRuntimeFolder[0] == '\0')
        return;
    QDir(QString::fromLocal8Bit(gRuntimeFolder)).removeRecursively();
    gRuntimeFolder[0] = '\0';
#endif
}

} // namespace bubble
