#pragma once
// Progress reporting for long operations.
//
// The starter of an operation creates one HDRProgressThread on the GUI thread
// (usually as a local object). While it lives it is the active progress object
// and everything called inside the operation reports through the free
// functions below, from whichever thread runs the work, without holding a
// reference to it. The object owns a progress window, shown only when the
// operation lasts longer than the show delay; the window lives in the widget
// layer and is reached through ProgressWindowInterface, so this file needs no
// widgets.

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <atomic>

// Overall progress travels as this type name through queued signals.
typedef float f32;

// One posted message. An empty text makes a pure progress message; a negative
// progress carries no progress.
struct SMessage {
  int key = 0;
  QString text;
  int type = 0;  // 0 information, 1 warning, 2 error (any higher type counts as an error too)
  float progress = -1.0f;
};
Q_DECLARE_METATYPE(SMessage)

// Weight of a step key in the overall progress (keys outside 0..50 weigh 1).
float ProgressStepWeight(int key);

// Index of the options' progress-bar choice.
enum EProgressDisplay {
  ePROGRESS_OFF = 0,          // "ProgressBar Nie"
  ePROGRESS_AFTER_HALF = 1,   // "ProgressBar nach 1/2 Sekunden"
  ePROGRESS_AFTER_ONE = 2,    // "ProgressBar nach 1 Sekunden"
  ePROGRESS_ALWAYS = 3,       // "ProgressBar Immer" (default)
};

// Where the progress-bar choice comes from: the options window's
// m_pProgressBarComboBox. The options window installs itself once it exists;
// before that the display is on and the creator's delay stands.
class ProgressDisplaySetting {
 public:
  virtual ~ProgressDisplaySetting() = default;
  // Current index of the combo box (EProgressDisplay); read afresh at every call.
  virtual int progressBarIndex() const = 0;
};
void SetProgressDisplaySetting(ProgressDisplaySetting *setting);
// The current choice (ePROGRESS_ALWAYS while no setting is installed).
int ProgressDisplayIndex();
bool ProgressDisplayOn();

// The progress window as the progress object sees it. The widget layer
// implements it (HDRProgressWindow) and installs a factory at start-up.
// windowObject() must offer the slots show(), update(),
// receiveMessage(SMessage,f32) and updateWindowTitle(QString);
// continueButtonObject() must offer the signal clicked().
class ProgressWindowInterface {
 public:
  virtual ~ProgressWindowInterface() = default;
  virtual QObject *windowObject() = 0;
  virtual QObject *continueButtonObject() = 0;
  // Stores the base title and shows it as the window title.
  virtual void setBaseTitle(const QString &title) = 0;
  // Sets the window's own style sheet; the text still holds the style placeholders.
  virtual void setWindowStyleTemplate(const QString &sheet) = 0;
  // Highest message type received so far.
  virtual unsigned highestMessageType() const = 0;
  // The continue button, the log and the error line; called at most once per run.
  virtual void showErrorPrompt() = 0;
  // Batch processing: shows the stop button (and with showLog the message
  // log) and returns the button, which offers the signal clicked(); null
  // for a window without one.
  virtual QObject *enableStopButton(bool showLog) {
    (void)showLog;
    return nullptr;
  }
};
using ProgressWindowFactory = ProgressWindowInterface *(*)();
void SetProgressWindowFactory(ProgressWindowFactory factory);

class HDRProgressThread;

// Registers a step of the active object; a locked object ignores further steps.
void ProgressBeginStep(int key, bool lock = false);
// Sets the suffix of the window title.
void ProgressSetTitle(const QString &title);
// Posts one message to a registered step; messages to other keys are dropped.
void ProgressPost(int key, const QString &text, int type, float progress);
void ProgressText(int key, const QString &text, int type = 0);
void ProgressValue(int key, float progress);

// Keeps the warnings and errors posted on this thread while it lives, shown
// or not (no window, display off, a step not opened), so that the caller
// can say afterwards why one file was left out. Objects of one thread nest:
// the inner one keeps the texts while it lives.
class ProgressTextCapture {
 public:
  ProgressTextCapture();
  ~ProgressTextCapture();
  ProgressTextCapture(const ProgressTextCapture &) = delete;
  ProgressTextCapture &operator=(const ProgressTextCapture &) = delete;
  // The last text of the highest type that names `fileName` ("name: ...");
  // empty when none did.
  QString aboutFile(const QString &fileName) const;
  // Called by ProgressPost.
  static void note(const QString &text, int type);

 private:
  struct SText {
    QString text;
    int type = 0;
  };
  QList<SText> m_Texts;
  ProgressTextCapture *m_pOuter;
};
// Ends the run of the active object: wakes the show-delay thread and, after an
// error, waits until the user pressed continue.
void ProgressFinish(HDRProgressThread *object);
void ProgressFinishActive();

// Receiver of the engine's progress entry (ProgressUpdate): posts the fraction
// to the step while the display is on and the key is not negative. The engine
// itself raises its own progress fraction before it calls this.
void ProgressEngineSink(int key, float fraction);
// Registers ProgressEngineSink with the engine (done by the first progress object too).
void InstallProgressEngineSink();

// The active progress object, null when none.
extern std::atomic<HDRProgressThread *> g_ProgressThread;

struct SProgressStep {
  int key = 0;
  float progress = 0.0f;
};

class HDRProgressThread : public QThread {
  Q_OBJECT
 public:
  HDRProgressThread(int expectedSteps, int showDelayMs);
  ~HDRProgressThread() override;

  // The entry of the key, null when it is not registered or this object is not active.
  SProgressStep *findStep(int key);
  // Appends an entry with progress 0 when the key is not yet registered.
  void addStep(int key);

  bool isActive() const { return m_bActive; }
  int showDelayMs() const { return m_iShowDelayMs; }
  ProgressWindowInterface *window() const { return m_pWindow; }

 signals:
  void showWindow();
  void repaintWindow();
  void sendMessage(SMessage message, f32 overall);
  void updateWindowTitle(QString title);

 public slots:
  void continueClicked();

 protected:
  void run() override;

 private:
  friend void ProgressBeginStep(int key, bool lock);
  friend void ProgressPost(int key, const QString &text, int type, float progress);
  friend void ProgressFinish(HDRProgressThread *object);
  float overallLocked() const;

  QList<SProgressStep> m_Steps;
  int m_iExpectedSteps = 0;
  bool m_bLocked = false;
  mutable QMutex m_Mutex;
  bool m_bFinished = false;
  bool m_bWaitingForContinue = false;
  int m_iShowDelayMs = 0;
  QWaitCondition m_Condition;
  ProgressWindowInterface *m_pWindow = nullptr;
  bool m_bActive = false;
  bool m_bErrorPromptShown = false;
};

// A progress run of one step, shown at once, with the step at 0 from the
// start and at 1 when the run ends, however it ends. The title is a text of
// the translation context "ProgressWindowTitle" (marked where it is written
// with QT_TRANSLATE_NOOP).
class ProgressStepRun {
 public:
  ProgressStepRun(int step, const char *title);
  ~ProgressStepRun();
  ProgressStepRun(const ProgressStepRun &) = delete;
  ProgressStepRun &operator=(const ProgressStepRun &) = delete;
  int step() const { return m_iStep; }

 private:
  HDRProgressThread m_Thread;
  int m_iStep;
};
