// Starts one X program and measures its start from the X server's side, without polling:
//
//   startup_probe [--key KEYSYM] [--seconds S] -- PROGRAM [ARGS...]
//
//  - mapped_ms: from just before fork/exec to the MapNotify of its top-level window (seen on
//    the root window through SubstructureNotify);
//  - paint_ms: from the same start to the DAMAGE event that completes the window's first full
//    paint (a Damage object on the window, raw rectangles accumulated until every pixel of the
//    window has been drawn at least once);
//  - paint_cpu_ms: the CPU time the program's threads had used by then (/proc/PID/task/*/
//    schedstat, in ns), which the load of other programs on the machine hardly changes;
//  - rss_kib: VmRSS from /proc/PID/status one second after the mapping;
//  - cpu_pct: utime + stime from /proc/PID/stat over S seconds (20 unless given), as percent of
//    one core; with --key, the key (an X keysym in hex, e.g. ffc4 for F7) is pressed in the
//    window through XTEST first;
//  - damage_events: how many DAMAGE events the window sent during those S seconds (a check
//    that the key had its effect).
//
// Prints one line:
//   mapped_ms=... paint_ms=... paint_cpu_ms=... rss_kib=... cpu_pct=... damage_events=...
// Then ends the program (SIGTERM). Exit status 1 on any failure, with a message.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "startup_probe: %s\n", what.c_str());
    std::exit(1);
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, Free>;

// Which pixels of the window have been drawn at least once.
class Coverage {
public:
    Coverage(int width, int height)
        : width_(width), height_(height),
          drawn_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    void Add(const xcb_rectangle_t& r) {
        const int x0 = std::max<int>(r.x, 0), y0 = std::max<int>(r.y, 0);
        const int x1 = std::min<int>(r.x + r.width, width_);
        const int y1 = std::min<int>(r.y + r.height, height_);
        for (int y = y0; y < y1; ++y) {
            unsigned char* row = &drawn_[static_cast<std::size_t>(y) * width_];
            for (int x = x0; x < x1; ++x) {
                missing_ -= row[x] == 0;
                row[x] = 1;
            }
        }
    }
    bool Full() const { return missing_ == 0; }

private:
    int width_, height_;
    std::vector<unsigned char> drawn_;
    long missing_ = static_cast<long>(width_) * height_;
};

long RssKib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    Fail("no VmRSS for the program");
}

// utime + stime in clock ticks (fields 14 and 15; the command name in field 2 may hold blanks).
long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos)
        Fail("cannot read /proc/PID/stat");
    std::istringstream rest(all.substr(close + 2)); // fields from 3 on
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

// CPU time of all the live threads of the process, in ms, to the nanosecond.
double ThreadsCpuMs(pid_t pid) {
    long long ns = 0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long run = 0;
        if (in >> run)
            ns += run;
    }
    return static_cast<double>(ns) / 1e6;
}

class Probe {
public:
    Probe() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            Fail("cannot connect to the X server (DISPLAY)");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
            c_, xcb_damage_query_version(c_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        if (!version)
            Fail("DAMAGE does not answer");

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~Probe() { xcb_disconnect(c_); }

    void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    // Waits for X events until the deadline, handling each; false on timeout.
    template <class Done> bool Until(Clock::time_point deadline, Done done) {
        while (!done()) {
            xcb_generic_event_t* e = xcb_poll_for_event(c_);
            if (!e) {
                if (xcb_connection_has_error(c_))
                    Fail("lost the X server");
                const auto left = deadline - Clock::now();
                if (left <= Clock::duration::zero())
                    return false;
                pollfd p[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {pidfd, POLLIN, 0}};
                poll(p, pidfd >= 0 ? 2 : 1,
                     static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
                if (p[1].revents & POLLIN)
                    Fail("the program ended");
                continue;
            }
            Handle(e);
            std::free(e);
        }
        return true;
    }

    void Handle(xcb_generic_event_t* e) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level from its creation, so no paint after the mapping can
            // come before the Damage object.
            auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (ev->parent == root_ && !ev->override_redirect) {
                const xcb_damage_damage_t d = xcb_generate_id(c_);
                xcb_damage_create(c_, d, ev->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c_);
                watched_.insert(ev->window);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (window_ == XCB_NONE && ev->event == root_ && !ev->override_redirect &&
                watched_.count(ev->window)) {
                mappedAt = Clock::now();
                window_ = ev->window;
                Reply<xcb_get_geometry_reply_t> g(
                    xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window_), nullptr));
                if (!g)
                    Fail("the mapped window went away");
                coverage_ = std::make_unique<Coverage>(g->width, g->height);
                for (const auto& [drawable, r] : early_)
                    if (drawable == window_)
                        coverage_->Add(r);
                if (coverage_->Full())
                    MarkPainted(mappedAt);
            }
        } else if (type == damageEvent_) {
            auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (window_ == XCB_NONE) {
                early_.emplace_back(ev->drawable, ev->area);
                return;
            }
            if (ev->drawable != window_)
                return;
            ++damageEvents;
            if (!coverage_->Full()) {
                coverage_->Add(ev->area);
                if (coverage_->Full())
                    MarkPainted(Clock::now());
            }
        }
    }

    void MarkPainted(Clock::time_point at) {
        paintedAt = at;
        paintCpuMs = ThreadsCpuMs(pid);
    }

    bool Mapped() const { return window_ != XCB_NONE; }
    bool Painted() const { return Mapped() && coverage_->Full(); }

    // Gives the window the keyboard focus and presses and releases the key through XTEST.
    void PressKey(uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr));
        if (!map)
            Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        const int per = map->keysyms_per_keycode;
        xcb_keycode_t code = 0;
        for (int k = 0; k < count && !code; ++k)
            for (int i = 0; i < per; ++i)
                if (syms[k * per + i] == keysym)
                    code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
        if (!code)
            Fail("no key sends that keysym");
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Sync();
    }

    pid_t pid = 0;  // the program's
    int pidfd = -1; // readable once the program has ended
    Clock::time_point mappedAt{}, paintedAt{};
    double paintCpuMs = 0;
    long damageEvents = 0;

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    std::set<xcb_window_t> watched_;
    xcb_window_t window_ = XCB_NONE;
    std::vector<std::pair<xcb_window_t, xcb_rectangle_t>> early_; // before the mapping
    std::unique_ptr<Coverage> coverage_;
};

pid_t child = 0;

void EndChild() {
    if (child > 0) {
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        child = 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    uint32_t key = 0;
    double seconds = 20;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--key" && i + 1 < argc)
            key = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 16));
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::strtod(argv[++i], nullptr);
        else if (a == "--") {
            ++i;
            break;
        } else
            Fail("usage: startup_probe [--key KEYSYM] [--seconds S] -- PROGRAM [ARGS...]");
    }
    if (i >= argc)
        Fail("no program given");

    Probe probe;
    std::atexit(EndChild);
    const Clock::time_point start = Clock::now();
    child = fork();
    if (child < 0)
        Fail("fork failed");
    if (child == 0) {
        execvp(argv[i], argv + i);
        std::fprintf(stderr, "startup_probe: cannot run %s\n", argv[i]);
        _exit(127);
    }
    probe.pid = child;
    probe.pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));

    if (!probe.Until(start + std::chrono::seconds(30), [&] { return probe.Mapped(); }))
        Fail("the program mapped no window within 30 s");
    if (!probe.Until(start + std::chrono::seconds(30), [&] { return probe.Painted(); }))
        Fail("the window was not painted whole within 30 s");
    probe.Until(probe.mappedAt + std::chrono::seconds(1), [] { return false; });
    const long rss = RssKib(child);

    if (key)
        probe.PressKey(key);
    probe.damageEvents = 0;
    const long long before = CpuTicks(child);
    const Clock::time_point from = Clock::now();
    probe.Until(
        from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)),
        [] { return false; });
    const long long after = CpuTicks(child);
    const double elapsed = std::chrono::duration<double>(Clock::now() - from).count();
    const double cpu = 100.0 * static_cast<double>(after - before) /
                       static_cast<double>(sysconf(_SC_CLK_TCK)) / elapsed;

    std::printf("mapped_ms=%.1f paint_ms=%.1f paint_cpu_ms=%.1f rss_kib=%ld cpu_pct=%.2f "
                "damage_events=%ld\n",
                Ms(probe.mappedAt - start), Ms(probe.paintedAt - start), probe.paintCpuMs, rss, cpu,
                probe.damageEvents);
    return 0;
}
