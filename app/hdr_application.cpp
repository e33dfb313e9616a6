#include "app/hdr_application.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QFileOpenEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>

#include <exception>
#include <new>
#include <typeinfo>

#include "services/helper_services.h"
#include "services/startup_services.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "lmv_version.h"

HDRApplication::HDRApplication(int &argc, char **argv, const QString &key) : QApplication(argc, argv) {
  installEventFilter(this);

  m_SharedMemory = std::make_unique<SingleInstance::Channel>(key);
  switch (m_SharedMemory->open()) {
    case SingleInstance::Channel::Role::Running:
      m_bAlreadyRunning = true;
      break;
    case SingleInstance::Channel::Role::Failed:
      // The program runs on its own: a later start opens a window of its own.
      qDebug() << "Unable to create single instance.";
      m_bAlreadyRunning = false;
      break;
    case SingleInstance::Channel::Role::First: {
      m_bAlreadyRunning = false;
      auto *timer = new QTimer(this);
      connect(timer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
      timer->start(100);
      break;
    }
  }

  // Off Windows there is no version code; the platform names itself.
  m_sOperatingSystemName = Startup::WindowsVersionName(-1);
  if (m_sOperatingSystemName.isEmpty()) m_sOperatingSystemName = Startup::OperatingSystemName();
}

HDRApplication::~HDRApplication() {
  m_SharedMemory.reset();
}

QString HDRApplication::operatingSystem() const {
  return tr("Betriebssystem") + QStringLiteral(": ") + m_sOperatingSystemName;
}

bool HDRApplication::postMessageToRunningInstance(const QString &text) {
  if (!m_bAlreadyRunning || !m_SharedMemory) return false;
  return m_SharedMemory->post(text);
}

void HDRApplication::checkForMessage() {
  if (!m_SharedMemory) return;
  if (std::optional<QString> message = m_SharedMemory->take()) emit messageAvailable(*message);
}

bool HDRApplication::event(QEvent *e) {
  if (e->type() == QEvent::FileOpen) {
    m_sOpenFileRequest = static_cast<QFileOpenEvent *>(e)->file();
    return true;
  }
  return QApplication::event(e);
}

bool HDRApplication::engineBusy() { return Helper::EngineBusy(); }

bool HDRApplication::eventFilter(QObject *object, QEvent *e) {
  if (!engineBusy()) return false;
  switch (e->type()) {
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
      return false;
    case QEvent::KeyPress:
    {
      // The real-time sweep tells the user to stop it with the space bar.
      const int key = static_cast<QKeyEvent *>(e)->key();
      if (key == Qt::Key_Escape || (key == Qt::Key_Space && MP_UI_GetRealtimePreviewRun() == 1)) {
        MP_UI_SetEscapePressed(1);
        return true;
      }
      return false;
    }
    default:
      return true;
  }
}

QString HDRApplication::composeFatalMessage(const QString &operatingSystem, const QString &errorSentence,
                                            bool recoverySaved, const QString &detail) {
  QString text = tr("Client Version") + QStringLiteral(": ") + QStringLiteral(LMV_VERSION_CAPTION) +
                 QStringLiteral(" (64-Bit)");
  text += QStringLiteral("\r\n") + operatingSystem + QStringLiteral("\r\n\r\n");
  text += errorSentence + QStringLiteral("\r\n\r\n");
  if (recoverySaved)
    text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
               "Programmstart automatisch geladen.") +
            QStringLiteral("\r\n\r\n");
  text += detail;
  return text;
}

void HDRApplication::handleFatalError(const QString &errorSentence, const QString &detail) {
  if (m_bHandlingFatal) {
    // A second failure while the first is being reported ends the loop only.
    QCoreApplication::exit(kFatalExitCode);
    return;
  }
  m_bHandlingFatal = true;
  QMessageBox box;
  bool saved = false;
  if (g_pMainWindow) {
    try {
      saved = g_pMainWindow->saveRecoveryProject(g_pMainWindow->dataFolderPath() + QStringLiteral("Recover") +
                                                 QStringLiteral(".lmvProject"));
    } catch (...) {
      saved = false;
    }
  }
  // The detail names objects and the system's words: shown as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(composeFatalMessage(operatingSystem(), errorSentence, saved, detail));
  box.exec();
  QCoreApplication::exit(kFatalExitCode);
  m_bHandlingFatal = false;
}

bool HDRApplication::notify(QObject *receiver, QEvent *e) {
  try {
    return QApplication::notify(receiver, e);
  } catch (const std::bad_alloc &error) {
    const QString detail = QString::asprintf("Error %s sending event %s to object %s (%s)", error.what(),
                                             typeid(*e).name(),
                                             receiver ? receiver->objectName().toLocal8Bit().constData() : "",
                                             receiver ? typeid(*receiver).name() : "");
    handleFatalError(tr("Ein schwerwiegender Speicherfehler ist aufgetreten"), detail);
  } catch (...) {
    handleFatalError(tr("Ein schwerwiegender Fehler ist aufgetreten"), QString());
  }
  return false;
}
