#pragma once
// Esc during a merge on the GUI thread: while the watch is on, an event
// filter on the application takes every Esc press and raises the engine
// cancel flag, and drops all other input (a click must not start other work
// in the middle of the merge). poll() lets input pressed meanwhile arrive.
// A flag the watch raised that no merge check took is cleared when the
// watch ends, so the next run does not start cancelled. A top-level window
// with the property kTakesInput set (the progress window of a save that can
// be stopped) still gets its input, so that its stop button works.

#include <QtCore/QObject>

class QEvent;

class CMergeCancelWatch : public QObject {
 public:
  static constexpr const char *kTakesInput = "lumivaneTakesInputWhileCancelWatch";

  // Watches nest: only the outermost on/off counts. Calls off the GUI
  // thread do nothing.
  void setWatching(bool on);
  bool watching() const { return m_iDepth > 0; }
  // Delivers pending events, input included, while watching.
  void poll();
  // Whether an Esc raised the cancel flag during the current watch.
  bool escapePressed() const { return m_bRaised; }

 protected:
  bool eventFilter(QObject *object, QEvent *event) override;

 private:
  int m_iDepth = 0;
  bool m_bRaised = false;
  bool m_bPolling = false;
};
