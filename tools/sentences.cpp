// sentences V1 V2 V3 V4 V5
// sentences --file FILE.pas [--random R1,R2,...]
//
// Prints what a screen reader is told of every step of a whole run (Start, then Next until the
// buttons are idle again), one step a line: the time a screen reader needs to say it, as the
// program estimates it for Auto's pace (milliseconds), a tab, the whole utterance as a screen
// reader says it (its word for a notification first), a tab, and the sentence. In the language
// of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the program chooses it. For bench/speech.sh and
// for reading the sentences of a language.
//
// With --file, the run is of a program read from a file; a program that reads takes standard
// input as its input. --random gives what its calls of random(n) return, in order (as
// trace-dump takes them); without it they are drawn from a fixed seed, so runs repeat.

#include "Sentences.h"
#include "Speech.h"
#include "Translations.h"
#include "code.h"
#include "program.h"
#include "trace.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Print(const bubble::TracedProgram& t) {
    const QString said = bubble::Sentences::Step(t.LastStep(), t.GetShape(), t.State());
    const QString spoken = bubble::Sentences::Spoken(said);
    std::printf("%d\t%s\t%s\n", bubble::SpeechMs(static_cast<std::size_t>(spoken.size())),
                spoken.toUtf8().constData(), said.toUtf8().constData());
}

void Run(bubble::TracedProgram& t) {
    t.Begin();
    for (bool more = true; more;) {
        Print(t);
        more = t.Running();
        if (more)
            t.DoStep();
    }
}

bool ReadAll(std::FILE* f, std::string& out) {
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    return !std::ferror(f);
}

int File(int argc, char** argv) {
    const char* file = nullptr;
    std::vector<int> script;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--random" && i + 1 < argc) {
            for (const QString& v : QString::fromUtf8(argv[++i]).split(QLatin1Char(','))) {
                bool ok = false;
                script.push_back(v.toInt(&ok));
                if (!ok) {
                    std::fprintf(stderr, "sentences: --random takes whole numbers\n");
                    return 2;
                }
            }
        } else if (!file) {
            file = argv[i];
        } else {
            std::fprintf(stderr, "sentences: too many arguments\n");
            return 2;
        }
    }
    std::string source;
    std::FILE* f = file ? std::fopen(file, "rb") : nullptr;
    if (!f || !ReadAll(f, source)) {
        std::fprintf(stderr, "sentences: cannot read %s\n", file ? file : "a program file");
        return 2;
    }
    std::fclose(f);
    bubble::pascal::Compiled compiled = bubble::pascal::Compile(source);
    if (!compiled.code) {
        std::fprintf(stderr, "sentences: %s:%d:%d: the program cannot run\n", file,
                     compiled.error.line, compiled.error.column);
        return 2;
    }
    bubble::Random random =
        script.empty() ? bubble::Random::Seeded(23) : bubble::Random::Script(std::move(script));
    bubble::pascal::Program program(compiled.code, std::move(random));
    if (compiled.code->reads) {
        std::string input;
        ReadAll(stdin, input);
        program.AddInput(input);
    }
    program.CloseInput();
    Run(program);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bubble::InstallTranslations(app);
    if (argc >= 2 && std::string_view(argv[1]) == "--file")
        return File(argc, argv);
    std::array<int, bubble::kCells> values{};
    if (argc != 6) {
        std::fprintf(stderr, "usage: sentences V1 V2 V3 V4 V5, or sentences --file FILE.pas "
                             "[--random R1,...]\n");
        return 2;
    }
    for (int i = 0; i < bubble::Random::kValues; ++i) {
        const int v = std::atoi(argv[i + 1]);
        if (v < 2 || v > 5) {
            std::fprintf(stderr, "sentences: each value is 2, 3, 4 or 5\n");
            return 2;
        }
        values[static_cast<std::size_t>(i)] = v;
    }
    bubble::Trace t(bubble::Random::Values(values), bubble::Sentences::EndMessage().toStdString());
    Run(t);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
