// The window in the user's language, chosen as the program chooses it: from LANG (and
// LANGUAGE, LC_ALL, LC_MESSAGES). CTest runs it under ru_RU.UTF-8 and under en_US.UTF-8.
// Russian: the window's own texts are Russian already, so the window is pixel for pixel the one
// that loads no catalog, while what is said and described is Russian. English: every text is
// English, and each caption still fits its control, measured from the pixels.

#include "Accessibility.h"
#include "Translations.h"
#include "events.h"
#include "fixture.h"

#include <QAccessible>
#include <QPainter>
#include <QProcess>
#include <QTranslator>

using namespace bubble;
using namespace bubble::test;

namespace {

// The columns of the image that hold ink: pixels clearly unlike its top-left pixel.
std::pair<int, int> InkColumns(const QImage& image) {
    const QColor background = image.pixelColor(0, 0);
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) >
                96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

// How wide the label's text is when nothing clips it: drawn alone, in its font and colours.
int UnclippedInkWidth(QLabel& label) {
    QImage image(label.fontMetrics().horizontalAdvance(label.text()) + 40,
                 label.fontMetrics().height() + 20, QImage::Format_RGB32);
    image.fill(label.grab().toImage().pixelColor(0, 0));
    QPainter p(&image);
    p.setFont(label.font());
    p.setPen(label.palette().color(QPalette::WindowText));
    p.drawText(QPoint(20, 10 + label.fontMetrics().ascent()), label.text());
    p.end();
    const auto [first, last] = InkColumns(image);
    return last - first + 1;
}

// Where the caption's ink would leave its control or its control its panel; empty if nowhere.
QString CaptionProblem(QLabel& label) {
    const auto [first, last] = InkColumns(label.grab().toImage());
    if (first < 0)
        return label.objectName() + QStringLiteral(" shows no ink");
    if (last - first + 1 != UnclippedInkWidth(label))
        return label.objectName() + QStringLiteral(" clips \"%1\"").arg(label.text());
    const QWidget* panel = label.parentWidget();
    if (!panel->contentsRect().contains(label.geometry()))
        return label.objectName() + QStringLiteral(" leaves its panel");
    return {};
}

QString Language() {
    return QLocale::system().uiLanguages().value(0).left(2);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        language_ = InstallTranslations(*qApp, QLocale::system(), {QStringLiteral(BUBBLE_QM_DIR)});
        QCOMPARE(language_, Language());
    }

    void windowTexts() {
        const auto form = ShownForm();
        const bool ru = language_ == QLatin1String("ru");
        QCOMPARE(form->windowTitle(),
                 ru ? QStringLiteral("Сортировка массива простыми обменами, сортировка пузырьком")
                    : QStringLiteral("Sorting an array by simple exchanges, bubble sort"));
        QCOMPARE(Child<QLabel>(*form, "Label6")->text(),
                 ru ? QStringLiteral("Массив M:") : QStringLiteral("Array M:"));
        QCOMPARE(Child<QLabel>(*form, "Label8")->text(),
                 ru ? QStringLiteral("Экран:") : QStringLiteral("Screen:"));
        for (const char* caption : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"})
            QCOMPARE(Child<QPushButton>(*form, caption)->text(),
                     QString::fromLatin1(caption + 2)
                         .replace(QLatin1String("PauseAuto"), QLatin1String("Pause")));
        QCOMPARE(Child<QLabel>(*form, "Label9")->text(),
                 QStringLiteral("F5 Start  F6 Stop  F7 Auto  F8 Next  Backspace Back"));

        // A whole run ends with the end message on the screen.
        form->bbStartClick();
        while (!Shows(*form, Pattern::Idle))
            form->bbNextClick();
        QVERIFY(ScreenText(*form).endsWith(ru ? QStringLiteral("Программа закончена...\n")
                                              : QStringLiteral("Program finished...\n")));
        form->bbStartClick();
        form->bbNextClick();
        form->bbNextClick(); // m 1 just written
        QCOMPARE(form->mm[1]->accessibleDescription(),
                 ru ? QStringLiteral("5, записано") : QStringLiteral("5, written"));
        QCOMPARE(Child<QPushButton>(*form, "bbStart")->accessibleDescription(),
                 ru ? QStringLiteral("Клавиша F5") : QStringLiteral("Key F5"));
    }

    // The program itself answers in the language of its environment, before any window.
    void helpsFirstLine() {
        QProcess p;
        p.start(QStringLiteral(BUBBLE_TRACE_EXE), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QString first = QString::fromUtf8(p.readAllStandardOutput()).section('\n', 0, 0);
        QCOMPARE(first, language_ == QLatin1String("ru")
                            ? QStringLiteral("Использование: bubble-trace [параметры] [ФАЙЛ.pas]")
                            : QStringLiteral("Usage: bubble-trace [options] [FILE.pas]"));
    }

    // The Russian window is the window of the texts in the code, pixel for pixel; the English
    // one shows each caption whole, inside its control.
    void pixels() {
        const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        for (QTranslator* t : translators)
            QCoreApplication::removeTranslator(t);
        auto plain = ShownForm();
        plain->bbStartClick();
        const QImage untranslated = plain->grab().toImage();
        plain.reset();
        for (QTranslator* t : translators)
            QCoreApplication::installTranslator(t);

        auto form = ShownForm();
        form->bbStartClick();
        if (language_ == QLatin1String("ru")) {
            QCOMPARE(form->grab().toImage(), untranslated);
            return;
        }
        while (!Shows(*form, Pattern::Idle))
            form->bbNextClick(); // the end message on the screen
        for (const char* name : {"Label6", "Label7", "Label10", "Label18", "Label8", "Label9"}) {
            const QString problem = CaptionProblem(*Child<QLabel>(*form, name));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // The measure itself sees a clipped caption.
        QLabel narrow(QStringLiteral("Screen:"), Child<QWidget>(*form, "Panel5"));
        narrow.setFont(Child<QLabel>(*form, "Label8")->font());
        narrow.setGeometry(4, 2, 30, 23);
        narrow.show();
        QVERIFY(!CaptionProblem(narrow).isEmpty());

        // The end message stands on one line of the screen, whole.
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        const QString message = QStringLiteral("Program finished...");
        QVERIFY(memo->fontMetrics().horizontalAdvance(message) < memo->viewport()->width());
    }

private:
    QString language_;
};

BUBBLE_UI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
