#pragma once
// The small top-level window of the active progress object: overall progress
// as a bar beside a wait icon, a coloured log of the posted texts (hidden until
// an error or batch processing asks for it), a continue button after an error
// and a stop button in batch processing. It remembers where the user moved it
// until the program ends.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include "services/progress.h"

class QLabel;
class QProgressBar;
class QTextEdit;

// The progress window's buttons; the kit's GUI::CPushButton takes this place
// once it exists.
using ProgressWindowButton = QPushButton;

// Where the main window is: its client area on the screen, without the frame.
// Without an installed source the main window's own geometry is read through
// the kit's host (the screen's while there is no main window).
class MainWindowGeometrySource {
 public:
  virtual ~MainWindowGeometrySource() = default;
  virtual QRect mainWindowGeometry() const = 0;
};
void SetMainWindowGeometrySource(MainWindowGeometrySource *source);

class HDRProgressWindow : public QWidget, public ProgressWindowInterface {
  Q_OBJECT
 public:
  HDRProgressWindow();
  ~HDRProgressWindow() override;

  // Makes every new progress object create one of these windows.
  static void installAsProgressWindow();
  // Forgets the remembered placement, as at program start.
  static void resetPlacementMemory();

  // Fits the window to its visible contents and places it.
  void placeWindow();
  // Error presentation at the end of a run.
  void showErrorPrompt() override;
  // Batch-processing mode; returns the stop button for the caller's cancel slot.
  ProgressWindowButton *enableCancel(bool showLog);

  // ProgressWindowInterface
  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override;
  void setBaseTitle(const QString &title) override;
  void setWindowStyleTemplate(const QString &sheet) override;
  unsigned highestMessageType() const override { return m_uHighestType; }
  QObject *enableStopButton(bool showLog) override { return enableCancel(showLog); }

  // Parts, for the owner and for inspection.
  QTextEdit *log() const { return m_pLog; }
  QProgressBar *bar() const { return m_pBar; }
  QLabel *waitIcon() const { return m_pWaitIcon; }
  ProgressWindowButton *continueButton() const { return m_pContinueButton; }
  ProgressWindowButton *stopButton() const { return m_pStopButton; }
  QString baseTitle() const { return m_sBaseTitle; }

  // Log colour of a message type.
  static QColor colorForType(int type);

 public slots:
  void receiveMessage(SMessage message, f32 overall);
  void updateWindowTitle(QString title);

 protected:
  void moveEvent(QMoveEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void appendLogLine(const QString &text, const QColor &color);

  QTextEdit *m_pLog = nullptr;
  QProgressBar *m_pBar = nullptr;
  QLabel *m_pWaitIcon = nullptr;
  ProgressWindowButton *m_pContinueButton = nullptr;
  ProgressWindowButton *m_pStopButton = nullptr;
  unsigned m_uHighestType = 0;
  QString m_sBaseTitle;
};

// Style sheets of the window's parts, with their placeholders.
namespace ProgressWindowStyle {
QString logSheet();
QString barSheet(bool large);
QString buttonSheet();
// Resolves the style placeholders of a sheet.
QString resolve(const QString &sheet);
}  // namespace ProgressWindowStyle
