// sentences V1 V2 V3 V4 V5
//
// Prints what a screen reader is told of every step of a whole run (Start, then Next until the
// buttons are idle again), one step a line: the time a screen reader needs to say it, as the
// program estimates it for Auto's pace (milliseconds), a tab, the whole utterance as a screen
// reader says it (its word for a notification first), a tab, and the sentence. In the language
// of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the program chooses it. For bench/speech.sh and
// for reading the sentences of a language.

#include "Sentences.h"
#include "Speech.h"
#include "Translations.h"
#include "trace.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bubble::InstallTranslations(app);
    std::array<int, bubble::kCells> values{};
    if (argc != 6) {
        std::fprintf(stderr, "usage: sentences V1 V2 V3 V4 V5\n");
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
    t.Begin();
    for (bool more = true; more;) {
        const QString said = bubble::Sentences::Step(t.LastStep(), t.GetShape());
        const QString spoken = bubble::Sentences::Spoken(said);
        std::printf("%d\t%s\t%s\n", bubble::SpeechMs(static_cast<std::size_t>(spoken.size())),
                    spoken.toUtf8().constData(), said.toUtf8().constData());
        more = t.Running();
        if (more)
            t.DoStep();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
