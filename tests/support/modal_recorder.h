#pragma once
// Runs a call that may open modal dialogs and records every one of them: its
// title, its text (message boxes), the style sheet and the window itself. An
// optional answer acts on each dialog (clicks a button, sets a flag); whatever
// is still open afterwards is closed, so the call can go on.

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

namespace MainWindowTest {

struct ModalRecord {
  QWidget *dialog = nullptr;
  QString title;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  QString styleSheet;
  QStringList buttons;
};

// With boxesOnly, only message boxes are recorded and answered: a progress
// window, modal as well, that a slow machine shows during the call is left
// to close itself.
inline QList<ModalRecord> RunRecordingModals(const std::function<void()> &call,
                                             const std::function<void(QWidget *)> &answer = {},
                                             bool boxesOnly = false) {
  QList<ModalRecord> records;
  QTimer timer;
  timer.setInterval(5);
  // A dialog answered while it was still being shown may stay open; it is
  // answered again but recorded once. A guarded pointer: the next dialog, built
  // once this one is gone, may sit at the same address and is a new one.
  QPointer<QWidget> current;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      current = nullptr;
      return;
    }
    if (boxesOnly && qobject_cast<QMessageBox *>(modal) == nullptr) return;
    if (modal == current) {
      if (answer) answer(modal);
      if (modal->isVisible()) modal->close();
      return;
    }
    current = modal;
    ModalRecord record;
    record.dialog = modal;
    record.title = modal->windowTitle();
    record.styleSheet = modal->styleSheet();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      record.text = box->text();
      record.textFormat = box->textFormat();
      for (QAbstractButton *button : box->buttons()) record.buttons << button->text();
    }
    records.append(record);
    if (answer) answer(modal);
    if (modal->isVisible()) modal->close();
  });
  timer.start();
  call();
  timer.stop();
  return records;
}

// The message boxes a call opens, answered and recorded as above.
inline QList<ModalRecord> RunRecordingMessageBoxes(const std::function<void()> &call,
                                                   const std::function<void(QWidget *)> &answer = {}) {
  return RunRecordingModals(call, answer, true);
}

// An answer that clicks the message-box button with the given text.
inline std::function<void(QWidget *)> ClickButton(const QString &text) {
  return [text](QWidget *dialog) {
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
      for (QAbstractButton *button : box->buttons())
        if (button->text() == text) button->click();
  };
}

}  // namespace MainWindowTest
