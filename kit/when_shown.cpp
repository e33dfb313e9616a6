#include "kit/when_shown.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace {

// Watches its parent widget for the next show, then hands the function to
// the event loop (the window is mapped by then) and goes.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QWidget *widget, std::function<void()> run) : QObject(widget), m_Run(std::move(run)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(m_Run));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> m_Run;
};

}  // namespace

namespace GUI {

void RunWhenShown(QWidget *widget, std::function<void()> run) {
  if (widget == nullptr || !run) return;
  if (widget->isVisible()) {
    QTimer::singleShot(0, widget, std::move(run));
    return;
  }
  new ShowWatcher(widget, std::move(run));
}

}  // namespace GUI
