#include "services/progress.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/thread_start.h"

std::atomic<HDRProgressThread *> g_ProgressThread{nullptr};

namespace {

// Guards the hand-over of the active object, so that a report from another
// thread never reaches an object that is being destroyed.
QMutex &activeMutex() {
  static QMutex mutex;
  return mutex;
}

std::atomic<ProgressDisplaySetting *> s_DisplaySetting{nullptr};
std::atomic<ProgressWindowFactory> s_WindowFactory{nullptr};

qint64 nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Time of the last repaint request, process-wide; it starts long in the past
// so that the first message of a process repaints.
std::atomic<qint64> s_LastRepaintMs{std::numeric_limits<qint64>::min() / 2};

void registerTypesOnce() {
  static const bool registered = [] {
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    return true;
  }();
  (void)registered;
}

constexpr int kStepWeightCount = 51;

}  // namespace

float ProgressStepWeight(int key) {
  static const float weights[kStepWeightCount] = {
      1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,     // 0..9
      1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,     // 10..19
      1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,     // 20..29
      1.0f, 1.0f, 0.5f, 1.5f, 4.0f, 0.25f, 0.25f, 1.0f, 1.0f, 0.1f,   // 30..39
      1.0f, 0.1f, 0.001f, 0.01f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f,  // 40..49
      1.0f,                                                           // 50
  };
  // Compared unsigned: a negative key lands beyond the table as well.
  const unsigned index = static_cast<unsigned>(key);
  return index < static_cast<unsigned>(kStepWeightCount) ? weights[index] : 1.0f;
}

void SetProgressDisplaySetting(ProgressDisplaySetting *setting) { s_DisplaySetting = setting; }

int ProgressDisplayIndex() {
  const ProgressDisplaySetting *setting = s_DisplaySetting.load();
  if (!setting) return ePROGRESS_ALWAYS;
  const int index = setting->progressBarIndex();
  // An empty or unknown choice keeps the default.
  return (index >= ePROGRESS_OFF && index <= ePROGRESS_ALWAYS) ? index : ePROGRESS_ALWAYS;
}

bool ProgressDisplayOn() { return ProgressDisplayIndex() != ePROGRESS_OFF; }

void SetProgressWindowFactory(ProgressWindowFactory factory) { s_WindowFactory = factory; }

// ---------------------------------------------------------------------------

HDRProgressThread::HDRProgressThread(int expectedSteps, int showDelayMs)
    : QThread(nullptr), m_iExpectedSteps(expectedSteps), m_iShowDelayMs(showDelayMs) {
  const int display = ProgressDisplayIndex();
  if (display == ePROGRESS_OFF) return;
  {
    QMutexLocker active(&activeMutex());
    // Another operation already reports: this one stays inert and the active
    // object keeps receiving everything.
    if (g_ProgressThread.load()) return;
    g_ProgressThread = this;
    m_bActive = true;
  }
  if (display == ePROGRESS_AFTER_HALF) m_iShowDelayMs = 500;
  if (display == ePROGRESS_AFTER_ONE) m_iShowDelayMs = 1000;
  m_iShowDelayMs = std::max(0, m_iShowDelayMs);

  registerTypesOnce();
  InstallProgressEngineSink();

  if (ProgressWindowFactory factory = s_WindowFactory.load()) m_pWindow = factory();
  if (m_pWindow) {
    m_pWindow->setBaseTitle(tr("Fortschritt"));
    m_pWindow->setWindowStyleTemplate(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }"));
    QObject *window = m_pWindow->windowObject();
    connect(this, SIGNAL(showWindow()), window, SLOT(show()), Qt::QueuedConnection);
    connect(this, SIGNAL(repaintWindow()), window, SLOT(update()), Qt::QueuedConnection);
    connect(this, SIGNAL(sendMessage(SMessage, f32)), window, SLOT(receiveMessage(SMessage, f32)),
            Qt::QueuedConnection);
    connect(this, SIGNAL(updateWindowTitle(QString)), window, SLOT(updateWindowTitle(QString)),
            Qt::QueuedConnection);
    if (QObject *button = m_pWindow->continueButtonObject())
      connect(button, SIGNAL(clicked()), this, SLOT(continueClicked()), Qt::QueuedConnection);
  }

  if (m_iShowDelayMs == 0) {
    emit showWindow();
    emit repaintWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // Without a thread for the show delay the window shows at once; an error
  // prompt at the end waits on the GUI thread all the same.
  if (!MP_StartQThread(*this) && m_iShowDelayMs > 0) {
    emit showWindow();
    emit repaintWindow();
  }
}

HDRProgressThread::~HDRProgressThread() {
  if (!m_bActive) return;  // inert: touches neither the active object nor the window
  // The show-delay thread must end before this object goes, even when the
  // display was switched off during the run.
  ProgressFinish(this);
  {
    QMutexLocker lock(&m_Mutex);
    m_bFinished = true;
    m_bWaitingForContinue = false;
    m_Condition.wakeAll();
  }
  wait();
  {
    QMutexLocker active(&activeMutex());
    g_ProgressThread = nullptr;
  }
  QElapsedTimer timer;
  timer.start();
  delete m_pWindow;
  m_pWindow = nullptr;
  const double ms = timer.nsecsElapsed() / 1.0e6;
  if (MP_UI_GetLogOutput()) {
    std::printf("ProgressBar->hide():%.4f ms\n", ms);
    std::fflush(stdout);
  }
}

SProgressStep *HDRProgressThread::findStep(int key) {
  if (!m_bActive) return nullptr;
  for (SProgressStep &step : m_Steps)
    if (step.key == key) return &step;
  return nullptr;
}

void HDRProgressThread::addStep(int key) {
  if (!findStep(key)) m_Steps.append(SProgressStep{key, 0.0f});
}

float HDRProgressThread::overallLocked() const {
  double sumW = 0.0;
  double sumWP = 0.0;
  for (const SProgressStep &step : m_Steps) {
    const double w = ProgressStepWeight(step.key);
    sumW += w;
    sumWP += w * step.progress;
  }
  // Steps announced but not opened yet count as not begun.
  if (m_iExpectedSteps > m_Steps.size()) sumW += static_cast<double>(m_iExpectedSteps - m_Steps.size());
  const double overall = sumWP / std::max(0.001, sumW);
  return static_cast<float>(std::clamp(overall, 0.0, 1.0));
}

void HDRProgressThread::continueClicked() {
  QMutexLocker lock(&m_Mutex);
  m_bWaitingForContinue = false;
  m_Condition.wakeAll();
}

void HDRProgressThread::run() {
  if (!ProgressDisplayOn() || !g_ProgressThread.load()) return;
  {
    QMutexLocker lock(&m_Mutex);
    if (m_bFinished && !m_bWaitingForContinue) return;
    QDeadlineTimer deadline(m_iShowDelayMs);
    while (!m_bFinished && !deadline.hasExpired()) m_Condition.wait(&m_Mutex, deadline);
    // Faster than the delay and no error to show: the window never appears.
    if (m_bFinished && !m_bWaitingForContinue) return;
  }
  emit showWindow();
  QMutexLocker lock(&m_Mutex);
  while (!m_bFinished) m_Condition.wait(&m_Mutex, 250);
  while (m_bWaitingForContinue) m_Condition.wait(&m_Mutex, 250);
}

// ---------------------------------------------------------------------------

void ProgressBeginStep(int key, bool lock) {
  if (!ProgressDisplayOn()) return;
  QMutexLocker active(&activeMutex());
  HDRProgressThread *object = g_ProgressThread.load();
  if (!object) return;
  QMutexLocker guard(&object->m_Mutex);
  if (object->m_bLocked) return;  // nothing unlocks a locked object
  object->addStep(key);
  object->m_bLocked = lock;
}

void ProgressSetTitle(const QString &title) {
  if (!ProgressDisplayOn()) return;
  QMutexLocker active(&activeMutex());
  HDRProgressThread *object = g_ProgressThread.load();
  if (!object) return;
  emit object->updateWindowTitle(title);
  emit object->repaintWindow();
}

void ProgressPost(int key, const QString &text, int type, float progress) {
  ProgressTextCapture::note(text, type);
  if (!ProgressDisplayOn()) return;
  {
    QMutexLocker active(&activeMutex());
    HDRProgressThread *object = g_ProgressThread.load();
    if (!object) return;
    float overall = 0.0f;
    {
      QMutexLocker guard(&object->m_Mutex);
      SProgressStep *step = object->findStep(key);
      if (!step) return;  // not an opened step: dropped without trace
      if (progress >= 0.0f && progress >= step->progress) step->progress = progress;
      overall = object->overallLocked();
    }
    SMessage message;
    message.key = key;
    message.text = text;
    message.type = type;
    message.progress = progress;
    emit object->sendMessage(message, overall);

    const qint64 now = nowMs();
    if (now - s_LastRepaintMs.load() >= MP_UI_GetProgressBarUpdateDelayTime()) {
      s_LastRepaintMs = now;
      emit object->repaintWindow();
    }
  }
  // Lets the window repaint when the poster is the GUI thread.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressText(int key, const QString &text, int type) { ProgressPost(key, text, type, -1.0f); }

namespace {
thread_local ProgressTextCapture *t_Capture = nullptr;
}  // namespace

ProgressTextCapture::ProgressTextCapture() : m_pOuter(t_Capture) { t_Capture = this; }

ProgressTextCapture::~ProgressTextCapture() { t_Capture = m_pOuter; }

void ProgressTextCapture::note(const QString &text, int type) {
  if (t_Capture == nullptr || text.isEmpty() || type < 1) return;
  t_Capture->m_Texts.append({text, type});
}

QString ProgressTextCapture::aboutFile(const QString &fileName) const {
  const QString start = fileName + QStringLiteral(": ");
  QString found;
  int foundType = 0;
  for (const SText &posted : m_Texts)
    if (posted.type >= foundType && posted.text.startsWith(start) && posted.text.size() > start.size()) {
      found = posted.text;
      foundType = posted.type;
    }
  return found;
}

void ProgressValue(int key, float progress) { ProgressPost(key, QString(), 0, progress); }

void ProgressFinish(HDRProgressThread *object) {
  if (!object || !ProgressDisplayOn()) return;
  if (g_ProgressThread.load() != object) return;  // only the active object has a run to end

  ProgressWindowInterface *window = object->m_pWindow;
  // Messages posted just before the end may still be queued for the window;
  // deliver them first so that an error among them is not missed.
  if (window && window->windowObject()->thread() == QThread::currentThread())
    QCoreApplication::sendPostedEvents(window->windowObject(), QEvent::MetaCall);

  bool promptNow = false;
  {
    QMutexLocker guard(&object->m_Mutex);
    object->m_bFinished = true;
    if (window && !object->m_bErrorPromptShown && window->highestMessageType() >= 2) {
      object->m_bErrorPromptShown = true;
      object->m_bWaitingForContinue = true;
      promptNow = true;
    }
  }
  if (promptNow) window->showErrorPrompt();
  bool waiting = false;
  {
    QMutexLocker guard(&object->m_Mutex);
    object->m_Condition.wakeAll();
    waiting = object->m_bWaitingForContinue;
  }
  if (waiting) {
    // Keeps the window responsive until the user pressed continue; the
    // thread ends once the flag is cleared.
    for (;;) {
      {
        QMutexLocker guard(&object->m_Mutex);
        // A show-delay thread that could not be started never runs: the
        // flag alone tells when the user pressed continue.
        if (!object->m_bWaitingForContinue && !object->isRunning()) break;
        if (object->m_bWaitingForContinue) object->m_Condition.wait(&object->m_Mutex, 50);
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
  }
  object->wait();
}

void ProgressFinishActive() {
  if (HDRProgressThread *object = g_ProgressThread.load()) ProgressFinish(object);
}

void ProgressEngineSink(int key, float fraction) {
  if (key < 0 || !ProgressDisplayOn()) return;
  ProgressValue(key, fraction);
}

void InstallProgressEngineSink() {
  static const bool installed = [] {
    MP_SetProgressSink(&ProgressEngineSink);
    return true;
  }();
  (void)installed;
}

ProgressStepRun::ProgressStepRun(int step, const char *title) : m_Thread(1, 0), m_iStep(step) {
  ProgressBeginStep(step);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
  ProgressValue(step, 0.0f);
}

ProgressStepRun::~ProgressStepRun() {
  ProgressValue(m_iStep, 1.0f);
  ProgressFinish(&m_Thread);
}
