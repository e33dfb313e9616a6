#pragma once
// Answers the modal box or dialog a test runs: a handler that acts on the
// first modal widget that appears, and the click on a message box button.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

namespace KitTest {

// Calls `act` with the first modal widget that appears (polling, at most 5 s)
// and records whether one appeared.
class ModalHandler {
 public:
  explicit ModalHandler(std::function<void(QWidget *)> act) : m_act(std::move(act)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->isVisible()) {
        m_timer.stop();
        m_seen = true;
        m_sheet = modal->styleSheet();
        m_act(modal);
      } else if (++m_ticks > 1000) {
        m_timer.stop();
      }
    });
    m_timer.start();
  }
  bool seen() const { return m_seen; }
  QString sheet() const { return m_sheet; }

 private:
  std::function<void(QWidget *)> m_act;
  QTimer m_timer;
  int m_ticks = 0;
  bool m_seen = false;
  QString m_sheet;
};

// Clicks the button of a message box whose text is `text`.
inline std::function<void(QWidget *)> Click(const QString &text) {
  return [text](QWidget *w) {
    for (QPushButton *b : w->findChildren<QPushButton *>())
      if (b->text() == text) {
        b->click();
        return;
      }
    ADD_FAILURE() << "no button " << text.toStdString();
  };
}

}  // namespace KitTest
