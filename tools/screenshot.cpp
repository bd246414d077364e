// screenshot [--file FILE.pas] OUT.png [EVENTS] [V1 V2 V3 V4 V5]
//
// Draws the window, after the given events, into a PNG: for the README and for looking at
// the window without a desktop (it works on the offscreen platform). EVENTS are the letters of
// trace-dump (events.h): S Start, N Next, X Stop, A Auto, P Pause, T one tick, 5 to 8 the keys
// F5 to F8, B Backspace. The values are what random(4)+2 yields, 5 4 3 2 2 unless given.
// --file opens that program first, as the window's own Open does.

#include "Look.h"
#include "Translations.h"
#include "Unit1.h"
#include "events.h"

#include <QApplication>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bubble::InstallTranslations(app); // the language of LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    bubble::ApplyApplicationLook();
    QString file;
    if (argc >= 3 && std::string_view(argv[1]) == "--file") {
        file = QString::fromLocal8Bit(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 && argc != 3 && argc != 8) {
        std::fprintf(stderr,
                     "usage: screenshot [--file FILE.pas] OUT.png [EVENTS] [V1 V2 V3 V4 V5]\n");
        return 2;
    }
    std::array<int, 5> values{5, 4, 3, 2, 2};
    if (argc == 8)
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::atoi(argv[3 + i]);
    bubble::TForm1 form(bubble::Random::Values(values));
    if (QString why; !file.isEmpty() && !form.Open(file, why)) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(why));
        return 1;
    }
    form.show();
    const QString events = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (QChar e : events) {
        const bubble::EventLetter* event = bubble::FindEventLetter(e.toLatin1());
        if (!event) {
            std::fprintf(stderr, "screenshot: unknown event\n");
            return 2;
        }
        form.Deliver(*event);
    }
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
