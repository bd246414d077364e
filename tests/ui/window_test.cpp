// The window on the offscreen platform: layout, opening state, a complete run by clicks,
// focus, scrolling, the timer and the error report.

#include "Pictures.h"
#include "TBitBtn.h"
#include "fixture.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace bubble;
using namespace bubble::test;

namespace {

QRect InWindow(const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

constexpr int kAutoSize = -1; // an automatically sized label: only its place is fixed

// Where a button's picture and caption show, read from its rendered pixels at one device pixel
// per pixel. Ink is a pixel clearly unlike the button's face on the same row, the face being
// read in a column just inside the bevel that nothing is drawn on; antialiased edges count once
// they carry a tenth of the text's darkness. The picture is the first unbroken run of inked
// columns, the caption everything after it.
struct ButtonInk {
    int width = 0;         // the button's
    int first = -1;        // the first inked column
    int pictureLast = -1;  // the last column of the first run
    int captionFirst = -1; // the first inked column after it
    int last = -1;         // the last inked column
    int darkest = 255;     // the darkest inked pixel's grey
    int firstDark = -1;    // the first column darker than any face: the disc's body

    int PictureWidth() const { return pictureLast - first + 1; }
    int Gap() const { return captionFirst - pictureLast - 1; }
    // Left margin minus right margin.
    int OffCentre() const { return first - (width - 1 - last); }
    QString Describe() const {
        return QStringLiteral("ink %1..%2, first run to %3, then from %4, width %5")
            .arg(first)
            .arg(last)
            .arg(pictureLast)
            .arg(captionFirst)
            .arg(width);
    }
};

ButtonInk InkOf(QWidget& button) {
    const QImage img = button.grab().toImage();
    constexpr int kFace = 4; // inside the bevel of the styles we draw with
    constexpr int kClearly = 24;
    ButtonInk ink;
    ink.width = img.width();
    for (int x = kFace + 1; x < img.width() - kFace - 1; ++x) {
        bool inked = false;
        for (int y = 3; y < img.height() - 3; ++y) {
            const QColor face = img.pixelColor(kFace, y), c = img.pixelColor(x, y);
            const int differ = std::max({qAbs(c.red() - face.red()), qAbs(c.green() - face.green()),
                                         qAbs(c.blue() - face.blue())});
            if (differ > kClearly) {
                inked = true;
                ink.darkest = std::min(ink.darkest, qGray(c.rgb()));
                if (ink.firstDark < 0 && qGray(c.rgb()) < 160)
                    ink.firstDark = x;
            }
        }
        if (!inked)
            continue;
        if (ink.first < 0)
            ink.first = x;
        else if (ink.captionFirst < 0 && x > ink.last + 1)
            ink.captionFirst = x;
        if (ink.captionFirst < 0)
            ink.pictureLast = x;
        ink.last = x;
    }
    return ink;
}

// A 24-pixel picture, 4 pixels of face, the caption; the block centred to within a pixel.
// What is wrong with the block, or empty: the test reports it at its own line.
QString BlockProblem(const ButtonInk& ink) {
    if (ink.captionFirst < 0)
        return QStringLiteral("no caption beside the picture: ") + ink.Describe();
    if (ink.PictureWidth() != 24)
        return QStringLiteral("the picture is %1 pixels wide: ").arg(ink.PictureWidth()) +
               ink.Describe();
    if (ink.Gap() != TBitBtn::kPictureGap)
        return QStringLiteral("%1 pixels between picture and caption: ").arg(ink.Gap()) +
               ink.Describe();
    if (qAbs(ink.OffCentre()) > 1)
        return QStringLiteral("off centre by %1: ").arg(ink.OffCentre()) + ink.Describe();
    return {};
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShownForm(); }
    void cleanup() { form.reset(); }

    void window() {
        QCOMPARE(form->size(), QSize(802, 597));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Сортировка массива простыми обменами, сортировка пузырьком"));
        const Qt::WindowFlags f = form->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(form->font().family(), FontFamily());
        QVERIFY(!form->windowIcon().isNull());
    }

    void controls_data() {
        QTest::addColumn<QRect>("place"); // in window coordinates
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background"); // invalid: not opaque
        const QColor black(0, 0, 0), green(30, 119, 0), maroon(128, 0, 0), silver(192, 192, 192);
        const QColor white(255, 255, 255), info = ToQColor(clInfoBk), face = ToQColor(clBtnFace);
        const QColor none;
        auto row = [](const char* name, QRect r, int px, bool bold, QColor text, QColor bg) {
            QTest::newRow(name) << r << px << bold << text << bg;
        };
        row("Panel1", {0, 0, 350, 544}, 11, false, black, white);
        row("ScrollBox1", {1, 1, 348, 542}, 11, false, black, none);
        // The listing's client area starts inside the scroll box's 2-pixel border at (3, 3).
        const int tops[] = {-3,  25,  53,  81,  109, 137, 165, 193, 221, 250, 278, 306, 334,
                            362, 390, 418, 446, 475, 503, 531, 559, 587, 615, 643, 671, 700};
        for (int k = 1; k <= 26; ++k) {
            const QByteArray name = "code" + QByteArray::number(k);
            QTest::newRow(name.constData()) << QRect(10, 3 + tops[k - 1], 320, 33) << 21 << true
                                            << (k >= 13 && k <= 23 ? green : black) << white;
        }
        row("Panel2", {350, 0, 452, 544}, 11, false, black, face);
        row("Panel3", {356, 11, 439, 143}, 11, false, black, face);
        const int cellLefts[] = {6, 92, 179, 265, 352}, indexLefts[] = {32, 120, 208, 296, 376};
        for (int i = 1; i <= 5; ++i) {
            const QByteArray m = "m" + QByteArray::number(i), l = "Label" + QByteArray::number(i);
            QTest::newRow(m.constData())
                << QRect(356 + cellLefts[i - 1], 41, 81, 81) << 64 << false << maroon << info;
            QTest::newRow(l.constData())
                << QRect(356 + indexLefts[i - 1], 128, 25, 23) << 19 << false << silver << none;
        }
        row("Label6", {362, 12, kAutoSize, kAutoSize}, 19, false, silver, none);
        row("Panel4", {356, 157, 89, 117}, 11, false, black, face);
        row("Label7", {368, 159, kAutoSize, kAutoSize}, 19, false, silver, none);
        row("xx", {360, 188, 81, 81}, 64, false, maroon, info);
        row("Panel5", {351, 315, 450, 228}, 11, false, black, face);
        row("Label8", {355, 317, 444, 23}, 19, false, silver, none);
        row("Memo1", {352, 341, 448, 201}, 27, true, black, none);
        row("Panel7", {447, 157, 89, 117}, 11, false, black, face);
        row("Label10", {451, 159, kAutoSize, kAutoSize}, 19, false, silver, none);
        row("lTemp", {451, 188, 81, 81}, 64, false, maroon, info);
        row("Panel8", {538, 157, 89, 117}, 11, false, black, face);
        row("Label18", {542, 159, kAutoSize, kAutoSize}, 19, false, silver, none);
        row("lIsSwap", {542, 188, 81, 81}, 64, false, maroon, info);
        row("Panel6", {0, 544, 802, 53}, 11, false, black, face);
        row("bbNext", {90, 550, 75, 43}, 11, false, black, none);
        row("bbStart", {9, 550, 81, 43}, 11, false, black, none);
        row("bbStop", {165, 550, 75, 43}, 11, false, black, none);
        row("bbAuto", {258, 550, 81, 43}, 11, false, black, none);
        row("bbPauseAuto", {338, 550, 81, 43}, 11, false, black, none);
    }

    void controls() {
        QFETCH(QRect, place);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const QWidget* w = Child<QWidget>(*form, QTest::currentDataTag());
        const QRect got = InWindow(*w);
        if (place.width() == kAutoSize) {
            QCOMPARE(got.topLeft(), place.topLeft());
            QVERIFY2(got.height() >= 20 && got.height() <= 26, "a 19-pixel heading's height");
        } else {
            QCOMPARE(got, place);
        }
        QCOMPARE(w->font().family(), FontFamily());
        QCOMPARE(w->font().pixelSize(), pixelSize);
        QCOMPARE(w->font().bold(), bold);
        const QPalette::ColorRole textRole =
            qobject_cast<const QPlainTextEdit*>(w) ? QPalette::Text : QPalette::WindowText;
        if (qobject_cast<const QLabel*>(w))
            QCOMPARE(w->palette().color(textRole), text);
        if (background.isValid()) {
            QVERIFY(w->autoFillBackground());
            QCOMPARE(w->palette().color(QPalette::Window), background);
        }
    }

    // Later siblings lie over earlier ones, so each listing line shows a band of its own height.
    void listingBands_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("band");
        for (int k = 1; k <= 26; ++k) {
            int band = 28;
            if (k == 5 || k == 16 || k == 25)
                band = 33;
            else if (k == 9 || k == 26)
                band = 29;
            else if (k == 17)
                band = 24;
            else if (k == 6)
                band = 23;
            else if (k == 1)
                band = 25;
            QTest::newRow(QByteArray::number(k).constData()) << k << band;
        }
    }
    void listingBands() {
        QFETCH(int, line);
        QFETCH(int, band);
        const QWidget* listing = form->codem[1]->parentWidget();
        int rows = 0;
        for (int y = 0; y < listing->height(); ++y)
            rows += listing->childAt(100, y) == form->codem[static_cast<std::size_t>(line)];
        QCOMPARE(rows, band);
    }

    void openingState() {
        auto* scroll = Child<QScrollArea>(*form, "ScrollBox1");
        QCOMPARE(scroll->viewport()->size(), QSize(327, 538));
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        // Lines 1 to 19 whole, and the top 7 pixels of line 20.
        const QWidget* listing = form->codem[1]->parentWidget();
        std::array<int, 27> shown{};
        for (int y = 0; y < scroll->viewport()->height(); ++y)
            if (auto* line = qobject_cast<QLabel*>(listing->childAt(100, y)))
                ++shown[static_cast<std::size_t>(line->objectName().mid(4).toInt())];
        const std::array<int, 27> expected{0,  25, 28, 28, 28, 33, 23, 28, 28, 29, 28, 28, 28, 28,
                                           28, 28, 33, 24, 28, 28, 7,  0,  0,  0,  0,  0,  0};
        QCOMPARE(shown, expected);
        for (int k = 1; k <= 26; ++k)
            QCOMPARE(form->codem[static_cast<std::size_t>(k)]->palette().color(QPalette::Window),
                     QColor(Qt::white));
        for (const char* box : {"m1", "m2", "m3", "m4", "m5", "xx", "lTemp", "lIsSwap"}) {
            const auto* l = Child<QLabel>(*form, box);
            QCOMPARE(l->text(), QStringLiteral("?!"));
            QCOMPARE(l->palette().color(QPalette::Window), ToQColor(clInfoBk));
        }
        QCOMPARE(ScreenText(*form), QString());
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form, "Memo1"));
        QVERIFY(Shows(*form, Pattern::Idle));
        for (const char* b : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
            const auto* button = Child<QPushButton>(*form, b);
            QCOMPARE(!button->icon().isNull(), button->isEnabled());
        }
        const auto* Label9 = Child<QLabel>(*form, "Label9");
        QVERIFY(Label9->text() ==
                QStringLiteral("F5 Start  F6 Stop  F7 Auto  F8 Next  Backspace Back"));
        QCOMPARE(Label9->x() + Label9->width(), 615 + 180); // anchored to the right
        QVERIFY(Label9->x() > Child<QWidget>(*form, "bbPauseAuto")->geometry().right());
        QVERIFY(Label9->width() >= Label9->sizeHint().width()); // not clipped
        QCOMPARE(Child<QPushButton>(*form, "bbStart")->toolTip(), QStringLiteral("Start (F5)"));
        QCOMPARE(Child<QPushButton>(*form, "bbNext")->toolTip(), QStringLiteral("Next (F8)"));
        QCOMPARE(Child<QPushButton>(*form, "bbPauseAuto")->toolTip(),
                 QStringLiteral("Pause (Pause)"));
        // The references are bound to the window's own labels.
        QCOMPARE(form->mm[3], Child<QLabel>(*form, "m3"));
        QCOMPARE(form->codem[26]->text(), QStringLiteral("end."));
        QCOMPARE(form->codem[8]->text(), QStringLiteral("  for x := 1 to 5 do "));
    }

    // Picture and caption stand together as one centred block, 4 pixels of face between the
    // picture and the caption's ink, on every enabled button.
    void buttonPictureAndCaption_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("bbStart") << false;
        QTest::newRow("bbAuto") << false;
        QTest::newRow("bbNext") << true;
        QTest::newRow("bbStop") << true;
        QTest::newRow("bbPauseAuto") << true;
    }
    void buttonPictureAndCaption() {
        QFETCH(bool, started);
        if (started)
            form->bbStartClick();
        auto* button = Child<QPushButton>(*form, QTest::currentDataTag());
        QVERIFY(button->isEnabled());
        const QString problem = BlockProblem(InkOf(*button));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A disabled button shows its caption alone, greyed and centred.
    void disabledButtonShowsItsCaptionAlone_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("bbNext") << false;
        QTest::newRow("bbStop") << false;
        QTest::newRow("bbPauseAuto") << false;
        QTest::newRow("bbStart") << true;
        QTest::newRow("bbAuto") << true;
    }
    void disabledButtonShowsItsCaptionAlone() {
        QFETCH(bool, started);
        if (started)
            form->bbStartClick();
        auto* button = Child<QPushButton>(*form, QTest::currentDataTag());
        QVERIFY(!button->isEnabled());
        const ButtonInk ink = InkOf(*button);
        QVERIFY(ink.first >= 0);
        // No picture beside it: the ink is no wider than the caption itself.
        QVERIFY2(ink.last - ink.first < button->fontMetrics().horizontalAdvance(button->text()) + 2,
                 qPrintable(ink.Describe()));
        QVERIFY2(ink.darkest > 128, "a greyed caption");
        QVERIFY2(qAbs(ink.OffCentre()) <= 1, qPrintable(ink.Describe()));
    }

    // The layout is the button's own, not the style's: it holds under another style too, for
    // captions whose first letter starts left of its origin (j) or with a faint stem (N), and
    // a pressed button moves the whole block by the style's shift.
    void pictureGapUnderAnyStyle_data() {
        QTest::addColumn<QString>("style"); // empty: the program's own
        QTest::addColumn<QString>("caption");
        for (const QString& style : {QString(), QStringLiteral("Windows")})
            for (const QString& caption :
                 {QStringLiteral("Start"), QStringLiteral("Next"), QStringLiteral("just")}) {
                const QString name =
                    (style.isEmpty() ? QStringLiteral("own") : style) + ' ' + caption;
                QTest::newRow(qPrintable(name)) << style << caption;
            }
    }
    void pictureGapUnderAnyStyle() {
        QFETCH(QString, style);
        QFETCH(QString, caption);
        std::unique_ptr<QStyle> other; // outlives the button, which does not own it
        if (!style.isEmpty()) {
            other.reset(QStyleFactory::create(style));
            if (!other)
                QSKIP("this Qt has no such style");
        }
        TBitBtn button(caption);
        if (other)
            button.setStyle(other.get());
        button.setFont(WindowFont(11, false));
        button.resize(81, 43);
        button.setIconSize({24, 24});
        button.setIcon(ButtonIcon(Picture::Start));
        const ButtonInk up = InkOf(button);
        const QString problem = BlockProblem(up);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Pressed, the face may darken until the picture's light rim hardly shows; the disc's
        // body and the caption move by the shift.
        button.setDown(true);
        const ButtonInk down = InkOf(button);
        const int shift = button.style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal);
        QCOMPARE(down.firstDark, up.firstDark + shift);
        QCOMPARE(down.captionFirst, up.captionFirst + shift);
        QCOMPARE(down.last, up.last + shift);
    }

    void completeRunByClicks() {
        auto* start = Child<QPushButton>(*form, "bbStart");
        auto* next = Child<QPushButton>(*form, "bbNext");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(Shows(*form, Pattern::Manual));
        QCOMPARE(form->codem[7]->palette().color(QPalette::Window), QColor(Qt::yellow));
        int clicks = 1;
        while (!start->isEnabled() && clicks < 200) {
            if (clicks == 27) { // step 10 of the first pass: cells 1 and 2 compared
                const QColor lightOrange(255, 194, 128);
                QCOMPARE(form->mm[1]->palette().color(QPalette::Window), lightOrange);
                QCOMPARE(form->mm[2]->palette().color(QPalette::Window), lightOrange);
                QCOMPARE(form->codem[16]->palette().color(QPalette::Window), QColor(Qt::yellow));
            }
            QTest::mouseClick(next, Qt::LeftButton);
            ++clicks;
        }
        QCOMPARE(clicks, 116);
        QCOMPARE(ScreenText(*form),
                 QStringLiteral("    5    4    3    2    2\n\n    2    2    3    "
                                "4    5\nПрограмма закончена...\n"));
        QVERIFY(Shows(*form, Pattern::Idle));
        for (int k = 1; k <= 26; ++k)
            QCOMPARE(form->codem[static_cast<std::size_t>(k)]->palette().color(QPalette::Window),
                     QColor(Qt::white));
        QCOMPARE(form->mm[1]->text(), QStringLiteral("?!"));
    }

    // The screen shows the traced program's output after every step, whether the text grew
    // at its end (a write, a new line, the end message) or changed elsewhere.
    void screenShowsTheOutputAfterEveryStep() {
        for (int run = 0; run < 2; ++run) {
            form->bbStartClick();
            QCOMPARE(ScreenText(*form), QString()); // step 0 clears what the last run left
            int steps = 1;
            while (!Shows(*form, Pattern::Idle) && steps < 200) {
                form->bbNextClick();
                ++steps;
                QString expected = QString::fromStdString(form->State().GetView().Memo1().Text());
                expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                QCOMPARE(ScreenText(*form), expected);
                // One block a line, as the memo's own line breaks make them.
                QCOMPARE(Child<QPlainTextEdit>(*form, "Memo1")->document()->blockCount(),
                         expected.count(QLatin1Char('\n')) + 1);
            }
            QVERIFY(ScreenText(*form).endsWith(QStringLiteral("Программа закончена...\n")));
        }
    }

    void tabOrderSkipsDisabledButtons() {
        auto* memo = Child<QWidget>(*form, "Memo1");
        QStringList idle, manual;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            idle << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(idle, (QStringList{"bbStart", "bbAuto", "Memo1"}));
        form->bbStartClick();
        memo->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            manual << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(manual, (QStringList{"bbNext", "bbStop", "bbPauseAuto", "Memo1"}));
    }

    void listingScrollsBy8AndPageAndNeverFollowsTheHighlight() {
        auto* bar = Child<QScrollArea>(*form, "ScrollBox1")->verticalScrollBar();
        QCOMPARE(bar->singleStep(), 8);
        QCOMPARE(bar->pageStep(), 538);
        QCOMPARE(bar->maximum(), 733 - 538);
        // Run to the second output loop: line 24 and 25 are highlighted below the view.
        form->bbStartClick();
        while (form->State().NextStep() != step::kSortedNext)
            form->bbNextClick();
        QCOMPARE(form->codem[25]->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(bar->value(), 0);
    }

    void timerRunsOneStepPerInterval() {
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!timer->isActive());
        form->bbAutoClick();
        QVERIFY(timer->isActive());
        QCOMPARE(form->State().NextStep(), step::kFillLoop);
        QSignalSpy ticks(timer, &QTimer::timeout);
        QVERIFY(ticks.wait(3000));
        QCOMPARE(form->State().NextStep(), step::kDraw); // step 1 ran on the tick
        QCOMPARE(form->codem[8]->palette().color(QPalette::Window), QColor(Qt::yellow));
        form->bbStopClick();
        QVERIFY(!timer->isActive());
        QVERIFY(!ticks.wait(1500)); // no tick after Stop
    }

    // --interval: the timer waits the given time, and keeps every rule it has.
    void timerTakesTheGivenInterval() {
        TForm1 slow(Scripted({5, 4, 3, 2, 2}), 2500);
        auto* timer = slow.findChild<QTimer*>(QStringLiteral("Timer1"));
        QCOMPARE(timer->interval(), 2500);
        slow.bbAutoClick();
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() > 1000);
        slow.bbPauseAutoClick();
        QVERIFY(!timer->isActive());
    }

    void enablingAnEnabledTimerKeepsItsWait() {
        QTimer t;
        QtTimer timer(t);
        QElapsedTimer clock;
        QVERIFY(timer.Enable());
        clock.start();
        QTest::qWait(400);
        if (clock.elapsed() > 900)
            QSKIP("the machine was too busy to tell a kept wait from a new one");
        QVERIFY(timer.Enable());
        QVERIFY2(t.remainingTime() <= 700, "the wait must not restart");
        timer.Disable();
        QVERIFY(!timer.Enabled());
    }

    // With a screen reader running, Auto's first wait lasts as long as saying its step takes
    // ("notification Line 7. Screen cleared.", well over the interval); without one, it is the
    // interval.
    void autoWaitsForSpeechOnlyWithAScreenReader() {
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        form->bbAutoClick();
        QVERIFY(timer->remainingTime() <= 1050);
        form->bbStopClick();
        form->SetScreenReaderRunning(true);
        form->bbAutoClick();
        QVERIFY2(timer->remainingTime() > 3000,
                 qPrintable(QString::number(timer->remainingTime())));
        form->Timer1Timer(); // the next step is paced the same way
        QVERIFY(timer->remainingTime() > 2000);
        form->bbPauseAutoClick(); // manual: no timer to lengthen
        QVERIFY(!timer->isActive());
        form->SetScreenReaderRunning(false);
        form->bbPauseAutoClick();
        QVERIFY(timer->remainingTime() <= 1050);
    }

    // A lengthened wait lasts its own length once; the next wait is the interval again, and a
    // disabled timer is not started by it.
    void lengthenedWaitLastsOnce() {
        QTimer t;
        QtTimer timer(t, 1000);
        timer.Lengthen(3000);
        QVERIFY(!timer.Enabled());
        QVERIFY(timer.Enable());
        timer.Lengthen(3000);
        QVERIFY(t.remainingTime() > 2000);
        QCOMPARE(timer.Interval(), 1000);
        timer.Disable();
        QVERIFY(timer.Enable());
        // The interval again, give or take a coarse timer's 5 %.
        QVERIFY2(t.remainingTime() <= 1050, qPrintable(QString::number(t.remainingTime())));
        timer.Disable();
    }

    void errorReportShowsAMessageBox() {
        MessageBoxReport report(form.get());
        QString shown;
        QTimer::singleShot(200, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        report.Report(kNoTimerMessage);
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("Not enough timers available"), 3000);
    }

    void centredOnTheWholeDesktop_data() {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("one screen")
            << QRect(0, 0, 1920, 1080) << QSize(802, 597) << QPoint(559, 242);
        QTest::newRow("odd sizes")
            << QRect(0, 0, 1921, 1081) << QSize(803, 598) << QPoint(559, 241);
        QTest::newRow("screen left of primary")
            << QRect(-1280, 0, 3200, 1080) << QSize(802, 597) << QPoint(-81, 242);
        QTest::newRow("desktop smaller than window")
            << QRect(0, 0, 640, 480) << QSize(802, 597) << QPoint(0, 0);
    }
    void centredOnTheWholeDesktop() {
        QFETCH(QRect, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredTopLeft(desktop, window), topLeft);
    }

private:
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(WindowTest)
#include "window_test.moc"
