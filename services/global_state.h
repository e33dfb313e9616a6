#pragma once
// Application-wide routing of the user's mouse, key and drop input to one
// receiver (the position picker's pipette and position modes). While a
// receiver is installed, every mouse press, release and double click, key
// press and release and drop of the application is shown to it first; it
// swallows them until it reports that it has finished, and the event on which
// it finishes reaches its target as usual. Mouse moves, wheel events and all
// other events pass untouched.

#include <QtCore/QObject>

class QEvent;

class IGlobalStateReceiver {
 public:
  // Called once when the receiver is installed.
  virtual void OnGlobalStateBegin() = 0;
  // Called once when the receiver has reported that it has finished.
  virtual void OnGlobalStateEnd() = 0;
  // false: the receiver takes the event (it never reaches its target) and
  // stays installed; true: the receiver has finished.
  virtual bool eventFilter(QObject *watched, QEvent *event) = 0;

 protected:
  // Receivers are never deleted through this interface.
  ~IGlobalStateReceiver() = default;
};

class CGlobalState : public QObject {
  Q_OBJECT

 public:
  // Makes receiver the single receiver of routed input. An instance already
  // installed is replaced without an end call to its receiver. The receiver
  // is not owned; it must stay alive until it has finished or until the next
  // Install or Release.
  static void Install(IGlobalStateReceiver *receiver);

  // Destroys the current instance, if any, without an end call.
  static void Release();

  bool eventFilter(QObject *watched, QEvent *event) override;

  // Whether an event of this type is shown to the receiver.
  static bool isRoutedType(int type);

 private:
  CGlobalState() = default;
  static void dispose(CGlobalState *state);

  IGlobalStateReceiver *receiver = nullptr;
  int m_iDispatchDepth = 0;  // > 0 while the receiver is being called
};

// The current instance; null when none exists.
extern CGlobalState *g_GlobalState;
