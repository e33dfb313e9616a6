#pragma once
// The benchmark window: on the left the animated 768 x 768 view of the test
// picture with a small speedometer, on the right the result text (the rate
// of every phase, the marks and the stars) under a text-size choice and
// above the exit button. Every show starts a new run ticking on a 1 ms timer
// of the GUI thread; closing the window ends it (see benchmark_run.h for
// the tick, benchmark_score.h for the figures).

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <functional>
#include <memory>

#include "kit/dock_dialog_base.h"
#include "modules/viewers/benchmark_run.h"

class QPushButton;
class QShowEvent;
class QTextBrowser;
class QTimer;
struct MP_Params;
namespace GUI {
class CComboBox;
}

// The view of the run's frames with the speedometer in its top-left corner.
// Every paint moves the needle 7.5 % of the way to the angle of the last
// frame time.
class benchmarkQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit benchmarkQLabel(QWidget *parent);

  // The frame time of the last tick; 0 (a tick that computed nothing)
  // leaves the needle heading where it was.
  void setFrameMs(float ms) { m_fFrameMs = ms; }
  float frameMs() const { return m_fFrameMs; }
  float targetAngle() const { return m_fTargetAngle; }
  float needleAngle() const { return m_fNeedleAngle; }
  void resetNeedle();

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  float m_fFrameMs = 1000.0f;
  QImage m_TachoImage;
  float m_fTargetAngle = -120.0f;
  float m_fNeedleAngle = -120.0f;
};

class HDRBenchmarkWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  // The run's two pictures come from the allocator (see CBenchmarkRun).
  explicit HDRBenchmarkWindow(QWidget *parent, CBenchmarkRun::Allocator allocate = nullptr);
  ~HDRBenchmarkWindow() override;

  // The run's elapsed time in ms; the performance counter since the start
  // of the run unless another clock is given (null restores it).
  void setClock(std::function<double()> clock) { m_Clock = std::move(clock); }

  // The run with its two pictures, taken when first asked for: the window is
  // built at every start but shown only when the user starts a benchmark.
  const CBenchmarkRun &run() const;
  QString reportHtml() const { return m_sReportHtml; }
  double elapsedMs() const { return m_dElapsedMs; }
  bool finished() const { return m_bFinished; }
  bool running() const { return m_pTimer != nullptr; }
  benchmarkQLabel *benchmarkLabel() const { return m_pBenchmarkLabel; }
  GUI::CComboBox *textSizeComboBox() const { return m_pTextSizeComboBox; }
  QTextBrowser *resultBrowser() const { return m_pResultBrowser; }
  QPushButton *exitButton() const { return m_pExitButton; }

  // Rebuilds the result text; the first time it holds the marks it also
  // sends the finish codes.
  void updateReport();

 public slots:
  void textSizeComboBoxChanged(int);
  // Sends "0582_BenchmarkCancelled" while the run has no final report,
  // resets the needle and closes the window.
  void exitClicked();
  void done(int r) override;
  // Writes the eight values into the first geometry set of the row.
  void SetGeometryToParams(MP_Params *params, qint32 row, float v0, float v1, float v2, float v3, float v4, float v5,
                           float v6, float v7);
  // One tick of the run.
  void calcView();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  double clockMs() const;
  CBenchmarkRun &runState() const;

  benchmarkQLabel *m_pBenchmarkLabel = nullptr;
  GUI::CComboBox *m_pTextSizeComboBox = nullptr;
  QTextBrowser *m_pResultBrowser = nullptr;
  QPushButton *m_pExitButton = nullptr;
  QString m_sReportHtml;

  CBenchmarkRun::Allocator m_Allocate = nullptr;
  mutable std::unique_ptr<CBenchmarkRun> m_pRun;
  QImage m_SourceImage;
  double m_dStartStamp = 0.0;
  double m_dElapsedMs = 0.0;
  QTimer *m_pTimer = nullptr;
  float m_fTimerIntervalMs = 1.0f;
  bool m_bFinished = false;
  std::function<double()> m_Clock;
};
