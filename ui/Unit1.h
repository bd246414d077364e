#pragma once
// The program's one window, Form1 of class TForm1.
//
// It lays out the listing, the array cells, the variable boxes, the screen and the five
// buttons; it turns clicks, keys and ticks of Timer1 into calls of the run control, and then
// shows the display model through its one render entry point, Render(). It holds no trace
// logic of its own.

#include "QtAdapters.h"
#include "run_control.h"
#include "trace.h"

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;

namespace bubble {

// A panel: its own background and a raised one-pixel bevel.
class TPanel : public QWidget {
public:
    TPanel(const QString& name, QWidget* parent, const QRect& place, TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Where a window of this size stands when centred on the desktop (all monitors together),
// never left of or above the desktop.
QPoint CentredTopLeft(const QRect& desktop, const QSize& window);

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 802;
    static constexpr int kClientHeight = 597;

    explicit TForm1(Trace::Random random = Trace::SystemRandom(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Centres the window on the desktop; called once before it is first shown.
    void CentreOnDesktop();

    // References to the cells m1..m5 and the listing lines code1..code26, indexed from 1.
    std::array<QLabel*, kCells + 1> mm{};
    std::array<QLabel*, kListingLines + 1> codem{};

    bool Auto() const { return trace_.Auto; }
    const Trace& State() const { return trace_; }

public slots:
    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();

    void aStartExecute();
    void aNextExecute();
    void AStopExecute();
    void aAutoExecute();
    void ACopyCodeExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateActions();
    void FormCreate();
    void Render();
    void Run(void (RunControl::*command)());
    bool IsOurShortcut(const QKeyEvent& key) const;

    Trace trace_;
    QTimer* Timer1 = nullptr;
    QtTimer timer_;
    MessageBoxReport report_;
    RunControl control_;

    QScrollArea* ScrollBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* xx = nullptr;
    QLabel* lTemp = nullptr;
    QLabel* lIsSwap = nullptr;
    QPushButton* bbStart = nullptr;
    QPushButton* bbNext = nullptr;
    QPushButton* bbStop = nullptr;
    QPushButton* bbAuto = nullptr;
    QPushButton* bbPauseAuto = nullptr;
    std::array<QPushButton*, kButtons> buttons_{}; // in the order they are created
    std::array<QAction*, kActions.size()> actions_{};
    std::string shownScreen_;
};

} // namespace bubble
