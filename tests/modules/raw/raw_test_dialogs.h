#pragma once
// Answers for the RAW window's modal questions in scripted tests.

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>

#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_profiles.h"

namespace RawTest {

// Answers the next modal box or text query: a button by its text, or a
// text for a query. The title of what was answered goes to `title`.
inline void answerNext(const QString &buttonOrText, QString *title = nullptr) {
  auto attempt = std::make_shared<std::function<void()>>();
  *attempt = [buttonOrText, title, attempt] {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      if (title != nullptr) *title = box->windowTitle();
      for (QAbstractButton *button : box->buttons())
        if (button->text() == buttonOrText) button->click();
      return;
    }
    if (auto *query = qobject_cast<QInputDialog *>(modal)) {
      if (title != nullptr) *title = query->windowTitle();
      query->setTextValue(buttonOrText);
      query->accept();
      return;
    }
    QTimer::singleShot(5, *attempt);
  };
  QTimer::singleShot(1, *attempt);
}

// Closing the window offers to save the selected profile when the working
// values differ from it: answers that offer with `answer`.
inline void answerProfileSaveOffer(CRawModule *window, const QString &answer) {
  const CRawModuleProfileControls *row = window->ProfileRow();
  if (!row->CurrentProfile().Name().isEmpty() && !window->WorkingData().HasEqualValues(row->CurrentProfile().Data()))
    answerNext(answer);
}

}  // namespace RawTest
