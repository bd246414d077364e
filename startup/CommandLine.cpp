/*
 * Turns the program's arguments into one CommandLine value: either the settings to run with, or a
 * finished text to print and the outcome that says what kind of text it is. ParseCommandLine lets
 * QCommandLineParser split the arguments, then hands the text of --values, --interval and --random
 * to a reader that returns nullopt on success and the message on failure; Error wraps such a
 * message into a result. Nothing here prints or exits, as that is left to the caller. The example
 * folders are worked out from the program's own folder, so an application object must exist before
 * the help text or those folders are asked for.
 */
#include "CommandLine.h"

#include "KeyWords.h"
#include "quoted.h"
#include "run_control.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace bubble {

// The command line's words, in the translation system's context "CommandLine".
class CommandLineText {
    // Gives the class a static tr() with this context name. Translations are looked up by context
    // and source text, so changing either one makes the lookup miss and the English text appear.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

// Both ends are allowed. The messages below also spell out "from 2 to 5" in words, so a change of
// these limits has to go into those texts and their translations too.
constexpr int kMinValue = 2; // random(4)+2 yields 2 to 5
constexpr int kMaxValue = 5;
constexpr std::size_t kShownBytes = 100; // of an argument in a message

const QString kProgram = QStringLiteral("bubble-trace");

// Qt's own options that take a value (QGuiApplication, QApplication and the xcb plugin, Qt 6.4).
const QStringList kQtOptionsWithValues{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("session"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("title"),
                                       QStringLiteral("icon"),
                                       QStringLiteral("display"),
                                       QStringLiteral("name"),
                                       QStringLiteral("visual")};

// Adds the program's name and the line break, so callers pass only the translated message. The
// options in the result keep their defaults and mean nothing with this outcome.
CommandLine Error(const QString& line) {
    CommandLine c;
    c.outcome = CommandLine::Outcome::Error;
    c.text = kProgram + QStringLiteral(": ") + line + QLatin1Char('\n');
    return c;
}

// A whole number written in decimal digits, perhaps with a sign; nullopt for any other text.
// Numbers too long for an int come back as INT_MAX or INT_MIN, which every range rejects.
std::optional<int> WholeNumber(const QString& text) {
    // Static, so the pattern is compiled once, on the first call.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    // The pattern has already let only digits and a sign through, so toInt can fail here only
    // because the number is too large for an int.
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n;
    // 99999999999 becomes INT_MAX and -99999999999 INT_MIN, so the caller reports them as outside
    // its range and not as text that is no number.
    return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                          : std::numeric_limits<int>::max();
}

// --values V1,...,V5, or the line that says what is wrong with it.
std::optional<QString> ReadValues(const QString& text, std::array<int, Random::kValues>& values) {
    // Empty parts are kept, so "5,,4,3,2" has five parts and fails later on its empty second one,
    // while "5,5,4,3,2," has six and fails on the count.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != Random::kValues) {
        // Splitting an empty text still gives one (empty) part, so this test must come before the
        // one for a single value. It is reached by "--values=" or by an empty argument.
        if (text.trimmed().isEmpty())
            return CommandLineText::tr(
                "--values: no values; give five whole numbers from 2 to 5, separated by "
                "commas, such as 5,5,4,3,2");
        if (parts.size() == 1)
            return CommandLineText::tr(
                       "--values: \"%1\" has 1 value; give five whole numbers from 2 to 5, "
                       "separated by commas, such as 5,5,4,3,2")
                .arg(Escaped(text, '"'));
        // Both texts go in through one arg call. With two calls in a row, a "%2" typed by the user
        // would be replaced by the count.
        return CommandLineText::tr(
                   "--values: \"%1\" has %2 values; give five whole numbers from 2 to 5, "
                   "separated by commas, such as 5,5,4,3,2")
            .arg(Escaped(text, '"'), QString::number(parts.size()));
    }
    // Values are stored as they pass, so after an error the array may be partly filled; the caller
    // drops it then.
    for (int i = 0; i < Random::kValues; ++i) {
        const QString part = parts[i].trimmed();
        const std::optional<int> v = WholeNumber(part);
        if (!v)
            return CommandLineText::tr(
                       "--values: \"%1\" is not a whole number; give five whole numbers from 2 to "
                       "5, separated by commas, such as 5,5,4,3,2")
                .arg(Escaped(part, '"'));
        // For "5,5,9,3,2" the first two parts are stored, then 9 > 5 ends the reading with a
        // message that names 9.
        if (*v < kMinValue || *v > kMaxValue)
            return CommandLineText::tr(
                       "--values: %1 is outside %2..%3; give five whole numbers from 2 to 5, "
                       "separated by commas, such as 5,5,4,3,2")
                .arg(Escaped(part, '"'), QString::number(kMinValue), QString::number(kMaxValue));
        values[static_cast<std::size_t>(i)] = *v;
    }
    return std::nullopt;
}

// Checks the text of --interval against the timer's limits, both of which are allowed. The
// interval is written only when the text is accepted, so on an error it keeps the value it came
// with.
std::optional<QString> ReadInterval(const QString& text, int& interval) {
    const QString t = text.trimmed();
    const QString low = QString::number(kMinTimerInterval);
    const QString high = QString::number(kMaxTimerInterval);
    const std::optional<int> v = WholeNumber(t);
    if (!v)
        return CommandLineText::tr(
                   "--interval: \"%1\" is not a whole number; give a whole number of milliseconds "
                   "from %2 to %3")
            .arg(Escaped(t, '"'), low, high);
    // A number too long for an int arrives here as INT_MAX or INT_MIN and gets this message, which
    // shows it as typed.
    if (*v < kMinTimerInterval || *v > kMaxTimerInterval)
        return CommandLineText::tr(
                   "--interval: %1 is outside %2..%3; give a whole number of milliseconds from %2 "
                   "to %3")
            .arg(Escaped(t, '"'), low, high);
    interval = *v;
    return std::nullopt;
}

// --random R1,R2,...: whole numbers separated by commas, each as it stands (no blanks, no '+'),
// as trace-dump reads them; or the line that says what is wrong with it.
std::optional<QString> ReadRandom(const QString& text, std::vector<int>& results) {
    // Without this test an empty text would reach the loop as one empty item and be reported as ""
    // not being a whole number.
    if (text.isEmpty())
        return CommandLineText::tr("--random: no values; give whole numbers separated by commas, "
                                   "such as 3,0,7");
    // The views below point into these bytes, so the array has to live until the function returns.
    // A comma byte is never part of a longer UTF-8 character, so cutting at commas keeps
    // characters whole.
    const QByteArray bytes = text.toUtf8();
    std::string_view s(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // "3,0,7" gives "3", leaves "0,7", gives "0", leaves "7", and ends there as no comma is left.
    // After "3," an empty item remains, which is an error. Results read before an error stay in
    // the vector, and the caller drops them.
    while (true) {
        const std::size_t comma = s.find(',');
        // With no comma left, the position is npos and substr takes the whole rest.
        const std::string_view item = s.substr(0, comma);
        int v = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
        // The first test catches an empty item, a leading blank or '+', and a number too large for
        // an int; the second catches text after the digits, as in "3x". A minus sign is accepted.
        if (ec != std::errc() || end != item.data() + item.size())
            return CommandLineText::tr("--random: \"%1\" is not a whole number; give whole "
                                       "numbers separated by commas, such as 3,0,7")
                .arg(Escaped(QByteArray(item.data(), static_cast<qsizetype>(item.size())), '"'));
        results.push_back(v);
        if (comma == std::string_view::npos)
            return std::nullopt;
        s.remove_prefix(comma + 1);
    }
}

// The programs that come with bubble-trace, and where.
QString ExamplesText() {
    // The names come from a build-time macro that separates them by spaces, so a name cannot
    // itself contain one.
    QStringList lines;
    for (const QString& name :
         QStringLiteral(BUBBLE_EXAMPLES).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        lines << QStringLiteral("  ") + name;
    return CommandLineText::tr("Example programs, in %1:").arg(InstalledExamplesFolder()) +
           QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The option's name without its dashes and without "=value".
QString OptionName(const QString& argument) {
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Without '=' the position is -1, and left(-1) returns the whole text: "--values=5" and
    // "-values" both give "values".
    return name.left(name.indexOf(QLatin1Char('=')));
}

// The argument that gave the parser's unknown option, as it was typed.
QString TypedOption(const QStringList& arguments, const QString& name) {
    // Starts after the program's name and stops at "--", since what follows that is never an
    // option. For the name "foo" it finds "-foo=1" and returns it whole, so the message shows the
    // user's own spelling.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--"))
            break;
        if (a.size() > 1 && a.startsWith(QLatin1Char('-')) && OptionName(a) == name)
            return a;
    }
    // Reached when no argument matches; the name is then shown with two dashes.
    return QStringLiteral("--") + name;
}

// The window's keys, as the window lists them, with what each does.
QString KeysText() {
    QStringList lines;
    // The help sentence is translated in this file's context, but the label in the context
    // "bubble::TForm1", so the two need their translations in different places. An action without
    // a label is listed with its help alone.
    for (const Action* a : ActionsInKeyOrder()) {
        const QString key = KeyName(a->shortcut);
        const ActionText& text = TextOf(*a);
        const QString help = CommandLineText::tr(text.help);
        const QString what =
            text.label ? QStringLiteral("%1: %2").arg(
                             QCoreApplication::translate("bubble::TForm1", text.label), help)
                       : help;
        // The negative width pads the key on the right to 12 columns, which lines up the
        // descriptions; a longer key is not cut and pushes its description to the right.
        lines << QStringLiteral("  %1%2").arg(key, -12).arg(what);
    }
    return CommandLineText::tr("Keys:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}

} // namespace

// The order of the steps decides what wins. Errors in the form of the arguments come first, then
// --help, then --version, and only then are the options' values read: "--help --values 9" prints
// the help, while "--help --values" is an error. Texts are translated while they are built, so a
// translator has to be installed before the call.
CommandLine ParseCommandLine(const QStringList& arguments, Reading reading) {
    QCommandLineParser parser;
    // -values and -interval as well as --values and --interval, like Qt's own -platform; -h and
    // -v stay the short names of --help and --version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLineText::tr(
        "Shows, step by step, how a small Pascal program sorts five numbers by bubble sort."));
    // Declared by hand, as Qt's addHelpOption would also add --help-all. The parser only records
    // that the option was given; the isSet tests below act on it.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Shows this help, with the window's keys."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLineText::tr("Shows the version."));
    const QCommandLineOption values(
        QStringLiteral("values"),
        CommandLineText::tr("Every run draws these five values, in order, instead of random "
                            "ones: whole numbers from 2 to 5, such as 5,5,4,3,2."),
        QStringLiteral("V1,...,V5"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        CommandLineText::tr("Auto's wait between two steps, in milliseconds: %1 to %2 (default "
                            "%3).")
            .arg(kMinTimerInterval)
            .arg(kMaxTimerInterval)
            .arg(kTimerInterval),
        CommandLineText::tr("ms"));
    const QCommandLineOption random(
        QStringLiteral("random"),
        CommandLineText::tr("What random(n) of a program opened from a file returns, call by "
                            "call, such as 3,0,7; a run that calls it more often starts the list "
                            "again."),
        QStringLiteral("R1,R2,..."));
    // isSet and value know only options added here. A new option that takes a value also needs its
    // own missing-value check after parse, and its name in the messages that list the options.
    for (const QCommandLineOption& o : {help, version, values, interval, random})
        parser.addOption(o);
    // This only shapes the help text: the parser accepts any number of positional arguments, so
    // their count is checked further down.
    parser.addPositionalArgument(
        QStringLiteral("FILE.pas"),
        CommandLineText::tr("A Pascal program to open instead of the built-in bubble sort."),
        QStringLiteral("[FILE.pas]"));

    // --help=x and --version=x: QCommandLineParser would answer in its own words.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QStringLiteral("--"); ++i) {
        const QString& a = arguments[i];
        // For "-h=1" the name is "h", which is in the first list, and the message uses that list's
        // last entry: --help takes no value, but was given "1".
        const qsizetype equals = a.indexOf(QLatin1Char('='));
        if (!a.startsWith(QLatin1Char('-')) || equals < 0)
            continue;
        const QString name = OptionName(a);
        for (const QStringList& option :
             {QStringList{QStringLiteral("h"), QStringLiteral("help")},
              QStringList{QStringLiteral("v"), QStringLiteral("version")}})
            if (option.contains(name))
                return Error(CommandLineText::tr("--%1: takes no value, but was given \"%2\"; "
                                                 "write --%1 alone")
                                 .arg(option.last(), Escaped(a.mid(equals + 1), '"')));
    }

    // parse only reports failure, whereas process would print its own message and end the program.
    if (!parser.parse(arguments)) {
        // An option that takes a value came last, without one.
        const QString last = arguments.size() > 1 ? arguments.last() : QString();
        // An option takes the next argument as its value whatever it looks like, so a value can be
        // missing only at the end. With '=' a value was given, perhaps an empty one, and the
        // readers judge it.
        const bool lastIsOption =
            last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='));
        // These three checks stand before the test for unknown options because BeforeQt goes on
        // when there is one: in "-platform xcb --values" the missing value would otherwise not be
        // reported as such.
        if (lastIsOption && OptionName(last) == QStringLiteral("values"))
            return Error(CommandLineText::tr(
                "--values: no values; give five whole numbers from 2 to 5, separated "
                "by commas, such as 5,5,4,3,2"));
        if (lastIsOption && OptionName(last) == QStringLiteral("random"))
            return Error(CommandLineText::tr("--random: no values; give whole numbers separated "
                                             "by commas, such as 3,0,7"));
        if (lastIsOption && OptionName(last) == QStringLiteral("interval"))
            return Error(
                CommandLineText::tr(
                    "--interval: no value; give a whole number of milliseconds from %1 "
                    "to %2")
                    .arg(QString::number(kMinTimerInterval), QString::number(kMaxTimerInterval)));
        const QStringList unknown = parser.unknownOptionNames();
        if (reading == Reading::AfterQt) {
            // Qt takes its options out only with their values: one left last had none.
            if (lastIsOption && kQtOptionsWithValues.contains(OptionName(last)))
                return Error(CommandLineText::tr("Qt's option '%1' has no value; give one after "
                                                 "it, or leave the option out")
                                 .arg(Escaped(last, '\'')));
            // Only the first unknown option is named, even when there are several.
            if (!unknown.isEmpty())
                return Error(CommandLineText::tr(
                                 "unknown option '%1'; the options are --values, --interval, "
                                 "--random, --help and --version")
                                 .arg(Escaped(TypedOption(arguments, unknown.first()), '\'')));
            return Error(parser.errorText());
        }
        // Without a window, unknown options may be Qt's: only errors of the program's own
        // options count, and an unknown option is the one error QCommandLineParser goes on after.
        if (unknown.isEmpty())
            return Error(parser.errorText());
    }

    // Starts with the outcome Run and the default settings; the steps below change only what the
    // arguments ask for.
    CommandLine c;
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Qt's help text begins with its usage line. Only the characters before the first line
        // break are replaced, so the break itself stays.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     CommandLineText::tr("Usage: %1 [options] [FILE.pas]").arg(kProgram));
        c.outcome = CommandLine::Outcome::Help;
        c.text = text + QLatin1Char('\n') +
                 CommandLineText::tr("Qt's own options, such as -platform, -display, -geometry, "
                                     "-style and\n-session, work as in every Qt program.\n") +
                 QLatin1Char('\n') +
                 CommandLineText::tr("The language is the first of LANGUAGE, LC_ALL, LC_MESSAGES "
                                     "and LANG that the\nprogram speaks: LANGUAGE=ru or "
                                     "LANGUAGE=en chooses Russian or English.\n") +
                 QLatin1Char('\n') + KeysText() + QLatin1Char('\n') + ExamplesText() +
                 QLatin1Char('\n') +
                 CommandLineText::tr("Example: the worst case, one step every two seconds:\n"
                                     "  %1 --values 5,5,4,3,2 --interval 2000\n")
                     .arg(kProgram);
        return c;
    }
    // Tested after the help, so --help and --version together print the help.
    if (parser.isSet(version)) {
        c.outcome = CommandLine::Outcome::Version;
        c.text = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(BUBBLE_VERSION));
        return c;
    }
    // Before Qt has taken its options out, "-platform xcb" leaves "xcb" among the positional
    // arguments, where it would pass for a file. In that reading they are therefore neither
    // counted nor stored.
    if (const QStringList files = parser.positionalArguments(); reading == Reading::AfterQt) {
        if (files.size() > 1)
            return Error(CommandLineText::tr("unexpected argument \"%1\"; give one program file, "
                                             "with the options --values, --interval, --random, "
                                             "--help and --version")
                             .arg(Escaped(files[1], '"')));
        if (!files.isEmpty())
            c.options.file = files.first();
    }
    // When an option is repeated, value returns the last one given, and the earlier ones are not
    // checked.
    if (parser.isSet(values)) {
        std::array<int, Random::kValues> v{};
        if (const auto error = ReadValues(parser.value(values), v))
            return Error(*error);
        c.options.values = v;
    }
    // The reader writes straight into the settings, which hold the default interval until then.
    if (parser.isSet(interval))
        if (const auto error = ReadInterval(parser.value(interval), c.options.interval))
            return Error(*error);
    if (parser.isSet(random)) {
        std::vector<int> results;
        if (const auto error = ReadRandom(parser.value(random), results))
            return Error(*error);
        // Never an empty list: ReadRandom succeeds only after it has stored at least one number.
        // Code that starts the list again at its end can rely on that.
        c.options.random = std::move(results);
    }
    return c;
}

// Looks only at --values; the list from --random plays no part in this generator.
Random RandomFor(const Options& options) {
    return options.values ? Random::Values(*options.values) : Random::FromDevice();
}

// The lengths are passed along in both directions, so a zero byte inside the text does not end it
// early.
QString Escaped(const QByteArray& text, char quote) {
    const std::string shown =
        Quoted(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
               kShownBytes, quote);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString Escaped(const QString& text, char quote) {
    return Escaped(text.toUtf8(), quote);
}

QStringList ExampleFolders() {
    // Qt knows this folder only once an application object exists; without one it warns and
    // returns an empty path.
    const QDir bin(QCoreApplication::applicationDirPath());
    // For a program in /usr/bin the first entry becomes /usr/share/bubble-trace/examples.
    // cleanPath works on the text alone, so neither folder has to exist. The installed folder must
    // stay first, as InstalledExamplesFolder takes it by position.
    return {QDir::cleanPath(bin.filePath(QStringLiteral("../share/bubble-trace/examples"))),
            QDir::cleanPath(bin.filePath(QStringLiteral("../examples")))};
}

QString ExamplesFolder() {
    for (const QString& folder : ExampleFolders())
        if (QFileInfo(folder).isDir())
            return folder;
    return {};
}

QString InstalledExamplesFolder() {
    // Installed, the folder beside the program; in the build, where an installation puts them.
    const QString installed = ExampleFolders().first();
    // The fallback is a path fixed at build time and is not checked, so the help may name a folder
    // that does not exist yet. ExamplesFolder, by contrast, returns only a folder it has found.
    return QFileInfo(installed).isDir() ? installed : QStringLiteral(BUBBLE_EXAMPLES_DIR);
}

QString WriteFailedText(CommandLine::Outcome outcome, int error) {
    // strerror gives its text in the locale's encoding and may reuse its buffer, so it is
    // converted into a QString at once. The caller has to save errno right after the failed write,
    // before another call changes it.
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    // Any outcome other than Version gets the sentence about the help.
    const QString line =
        outcome == CommandLine::Outcome::Version
            ? CommandLineText::tr("cannot write the version to standard output: %1").arg(reason)
            : CommandLineText::tr("cannot write the help to standard output: %1").arg(reason);
    return kProgram + QStringLiteral(": ") + line + QLatin1Char('\n');
}

} // namespace bubble
