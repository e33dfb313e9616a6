#pragma once
// The program's application object. Besides the usual duties it keeps the
// program a single instance (a later start hands its command line to the
// running one through SingleInstance::Channel), filters the input of the GUI
// thread while the engine runs a sweep that must not be disturbed (Escape
// becomes the engine's escape flag), turns an exception escaping from event
// delivery into a recovery save, a message and the end of the program, and
// keeps the path of the platform's file-open events.

#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include <memory>

#include "services/single_instance.h"

class QTimer;

class HDRApplication : public QApplication {
  Q_OBJECT

 public:
  // Exit code of the event loop after a fatal error.
  static constexpr int kFatalExitCode = 3;

  HDRApplication(int &argc, char **argv, const QString &key);
  ~HDRApplication() override;

  // True when another instance held the channel at construction.
  bool isAlreadyRunning() const { return m_bAlreadyRunning; }
  // Hands a text to the running instance; false without effect when none
  // was found at construction or it did not take an earlier message in time.
  bool postMessageToRunningInstance(const QString &text);

  // The operating-system line of the fatal-error message, in the language
  // of the translation installed when it is asked for (the application is
  // made before the translation is loaded).
  QString operatingSystem() const;
  // Path of the last file-open event of the platform.
  QString openFileRequest() const { return m_sOpenFileRequest; }

  // Whether the engine runs a sweep during which input is held back.
  static bool engineBusy();

  // The fatal-error text: version, operating-system line, error sentence,
  // the saved-project notice when a recovery project was saved, and the
  // detail line when one is given.
  static QString composeFatalMessage(const QString &operatingSystem, const QString &errorSentence,
                                     bool recoverySaved, const QString &detail);

  bool eventFilter(QObject *object, QEvent *e) override;
  bool notify(QObject *receiver, QEvent *e) override;

 signals:
  void messageAvailable(QString message);

 public slots:
  void checkForMessage();

 protected:
  bool event(QEvent *e) override;

 private:
  // Saves the recovery project, shows the message and ends the event loop.
  void handleFatalError(const QString &errorSentence, const QString &detail);

  QString m_sOpenFileRequest;
  bool m_bAlreadyRunning = false;
  std::unique_ptr<SingleInstance::Channel> m_SharedMemory;
  QString m_sOperatingSystemName;
  bool m_bHandlingFatal = false;
};
