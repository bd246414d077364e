/*
 * Turns the program's arguments into a CommandLine: either options to run with, or an outcome
 * (help, version or error) and the text that goes with it. ParseCommandLine first drops the
 * options that belong to Qt, lets QCommandLineParser split up the rest, then checks the values
 * through ReadValues and ReadInterval; the first problem found ends the work. The readers return
 * nullopt for success and a message for failure. RandomFor and DisplayProblem are asked
 * afterwards, with the options that came out.
 */
#include "CommandLine.h"

#include "Look.h"
#include "run_control.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace bubble {
namespace {

// The messages and the help spell out "from 2 to 5" by hand, so a change to these limits must be
// made there too.
constexpr int kMinValue = 2; // random(4)+2 yields 2 to 5
constexpr int kMaxValue = 5;

// This and the other QString constants are built during static initialization, so ParseCommandLine
// must not be called from another source file's static initializer, which may run earlier.
const QString kProgram = QStringLiteral("bubble-trace");

// The size is passed because a string_view need not end in a null character.
QString FromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

CommandLine Error(const QString& line) {
    CommandLine c;
    c.outcome = CommandLine::Outcome::Error;
    c.text = kProgram + QStringLiteral(": ") + line + QLatin1Char('\n');
    return c;
}

// A whole number written in decimal digits, perhaps with a sign; nullopt for any other text.
// Numbers too long for an int come back as INT_MAX or INT_MIN, which every range rejects.
std::optional<int> WholeNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n;
    // The pattern has already matched, so toInt can only have failed on size: "-99999999999" gives
    // INT_MIN and "99999999999" INT_MAX.
    return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                          : std::numeric_limits<int>::max();
}

QString Quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

const QString kValuesRange =
    QStringLiteral("give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2");
const QString kIntervalRange = QStringLiteral("give a whole number of milliseconds from %1 to %2")
                                   .arg(kMinTimerInterval)
                                   .arg(kMaxTimerInterval);
const QString kAllOptions =
    QStringLiteral("the options are --values, --interval, --help and --version");

// --values V1,...,V5, or the line that says what is wrong with it.
std::optional<QString> ReadValues(const QString& text, std::array<int, Random::kValues>& values) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != Random::kValues) {
        // Splitting an empty text still gives one empty part, so without this test the message
        // would speak of 1 value.
        if (text.trimmed().isEmpty())
            return QStringLiteral("--values: no values; ") + kValuesRange;
        const qsizetype count = parts.size();
        return QStringLiteral("--values: %1 has %2 %3; %4")
            .arg(Quoted(text))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("value") : QStringLiteral("values"), kValuesRange);
    }
    for (int i = 0; i < Random::kValues; ++i) {
        const QString& part = parts[i];
        const std::optional<int> v = WholeNumber(part);
        if (!v)
            return QStringLiteral("--values: %1 is not a whole number; %2")
                .arg(Quoted(part.trimmed()), kValuesRange);
        // The message shows the text as typed, because for a number too long for an int v holds
        // only the INT_MAX or INT_MIN put in its place.
        if (*v < kMinValue || *v > kMaxValue)
            return QStringLiteral("--values: %1 is outside %2..%3; %4")
                .arg(part.trimmed())
                .arg(kMinValue)
                .arg(kMaxValue)
                .arg(kValuesRange);
        // Places before a bad part are already filled when an error is returned, so the caller
        // must use the array only after nullopt.
        values[static_cast<std::size_t>(i)] = *v;
    }
    return std::nullopt;
}

// Sets interval only on success; after an error it keeps the number it had.
std::optional<QString> ReadInterval(const QString& text, int& interval) {
    const std::optional<int> v = WholeNumber(text);
    if (!v)
        return QStringLiteral("--interval: %1 is not a whole number; %2")
            .arg(Quoted(text.trimmed()), kIntervalRange);
    if (*v < kMinTimerInterval || *v > kMaxTimerInterval)
        return QStringLiteral("--interval: %1 is outside %2..%3; %4")
            .arg(text.trimmed())
            .arg(kMinTimerInterval)
            .arg(kMaxTimerInterval)
            .arg(kIntervalRange);
    interval = *v;
    return std::nullopt;
}

// Qt's own options, read by the application object from the same command line. Each may be
// written with one dash or two; those that take a value take the next argument, or "=value".
constexpr std::array<const char*, 13> kQtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "name",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::array<const char*, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The arguments without Qt's own options, which are left to the application object.
QStringList WithoutQtOptions(const QStringList& arguments, bool& displayGiven) {
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // The first argument is the program's name, which the parser expects to find and skips.
        if (i == 0 || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("--")) {
            ours << a;
            continue;
        }
        // Only the bare name is compared: "--platform=offscreen" and "-platform" both become
        // "platform". The argument itself stays whole, so one of ours keeps its "=value".
        QString name = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0)
            name.truncate(equals);
        const auto is = [&name](const char* option) { return name == QLatin1String(option); };
        if (std::any_of(kQtFlags.begin(), kQtFlags.end(), is))
            continue;
        if (std::any_of(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), is)) {
            // Only these two say where to draw; an option such as -style leaves the flag as it
            // was.
            displayGiven = displayGiven || is("platform") || is("display");
            // In "-platform offscreen" the value is a separate argument and would otherwise be
            // taken for a stray one of ours. If the option comes last, i passes the end and the
            // loop stops.
            if (equals < 0)
                ++i; // its value
            continue;
        }
        ours << a;
    }
    return ours;
}

// The window's keys, as the window lists them, with what each does.
QString KeysText() {
    QStringList lines;
    for (const Action* a : ActionsInKeyOrder()) {
        const QString key = ShortcutToKeySequence(a->shortcut).toString(QKeySequence::PortableText);
        const QString what = a->label.empty()
                                 ? FromView(a->help)
                                 : FromView(a->label) + QStringLiteral(": ") + FromView(a->help);
        // The negative width pads on the right: "F8" is followed by ten spaces. A key text longer
        // than 12 characters is not cut.
        lines << QStringLiteral("  %1%2").arg(key, -12).arg(what);
    }
    return QStringLiteral("Keys:\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows, step by step, how a small Pascal program sorts five numbers by "
                       "bubble sort."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help, with the window's keys."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    const QCommandLineOption values(
        QStringLiteral("values"),
        QStringLiteral("Every run draws these five values, in order, instead of random ones: "
                       "whole numbers from 2 to 5, such as 5,5,4,3,2."),
        QStringLiteral("V1,...,V5"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        QStringLiteral("Auto's wait between two steps, in milliseconds: %1 to %2 (default %3).")
            .arg(kMinTimerInterval)
            .arg(kMaxTimerInterval)
            .arg(kTimerInterval),
        QStringLiteral("ms"));
    for (const QCommandLineOption& o : {help, version, values, interval})
        parser.addOption(o);

    bool displayGiven = false;
    const QStringList ours = WithoutQtOptions(arguments, displayGiven);
    // parse() only reports failure, whereas process() would print a message and end the program
    // itself. Here the caller gets the text and decides.
    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Names come without their dashes. Letters after a single dash are read as separate
            // short options, so "-foo" is reported as '-f'.
            const QString& name = unknown.first();
            return Error(QStringLiteral("unknown option '%1%2'; %3")
                             .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                  name, kAllOptions));
        }
        // The only other failure: an option that takes a value came last, without one.
        const QString last = ours.isEmpty() ? QString() : ours.last();
        if (last == QStringLiteral("--values"))
            return Error(QStringLiteral("--values: no values; ") + kValuesRange);
        if (last == QStringLiteral("--interval"))
            return Error(QStringLiteral("--interval: no value; ") + kIntervalRange);
        return Error(parser.errorText());
    }

    CommandLine c;
    c.options.displayGiven = displayGiven;
    // Help comes before the checks on values, so "--help --values 9" still shows it; an unknown
    // option beside --help has already been answered with an error.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Replaces only Qt's first line, the usage; the description and the option list after it
        // stay.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(kProgram));
        c.outcome = CommandLine::Outcome::Help;
        c.text = text +
                 QStringLiteral("\nQt's own options, such as -platform, -display, -style and "
                                "-session,\nwork as in every Qt program.\n\n") +
                 KeysText() +
                 QStringLiteral("\nExample: the worst case, one step every two seconds:\n"
                                "  %1 --values 5,5,4,3,2 --interval 2000\n")
                     .arg(kProgram);
        return c;
    }
    if (parser.isSet(version)) {
        c.outcome = CommandLine::Outcome::Version;
        // BUBBLE_VERSION must expand to a string literal, since QStringLiteral works on nothing
        // else.
        c.text = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(BUBBLE_VERSION));
        return c;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return Error(
            QStringLiteral("unexpected argument %1; %2").arg(Quoted(extra.first()), kAllOptions));
    // If the option is repeated, value() gives the last one. The local array keeps half-read
    // values out of the options.
    if (parser.isSet(values)) {
        std::array<int, Random::kValues> v{};
        if (const auto error = ReadValues(parser.value(values), v))
            return Error(*error);
        c.options.values = v;
    }
    if (parser.isSet(interval))
        if (const auto error = ReadInterval(parser.value(interval), c.options.interval))
            return Error(*error);
    return c;
}

Random RandomFor(const Options& options) {
    return options.values ? Random::Values(*options.values) : Random::FromDevice();
}

// Returns an empty string when no problem is found, otherwise a complete message with the
// program's name and a line end. It looks only at whether a display is named, not at whether it
// can be opened.
QString DisplayProblem(const Options& options) {
    if (options.displayGiven)
        return {};
    // One variable with a value is enough; one that is set but empty counts as not set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return {};
    return kProgram + QStringLiteral(": cannot open a window: no display (neither DISPLAY nor "
                                     "WAYLAND_DISPLAY is set, nor QT_QPA_PLATFORM)\n");
}

} // namespace bubble
