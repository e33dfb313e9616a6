/*
 * Shows a modal message box built from a question description and returns which answer was
 * clicked. Buttons are created in the order of the description, so a position in the local list
 * equals the index the caller gets back.
 */
#include "gui/mainwindow/series_questions.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

#include "gui/mainwindow/main_window.h"
#include "kit/dialogs.h"

int AskSeriesQuestion(HDRMainWindow *window, const SSeriesQuestion &question) {
  QMessageBox box(window);
  box.setIcon(question.icon);
  box.setText(question.text);
  box.setInformativeText(question.informativeText);
  std::vector<QPushButton *> answers;
  // With answers in the action role the red button is the only reject button, so Qt makes it the
  // escape button and Esc counts as cancelled.
  const QMessageBox::ButtonRole role = question.answersRejectRole ? QMessageBox::RejectRole : QMessageBox::ActionRole;
  for (const char *text : question.buttons)
    answers.push_back(box.addButton(QCoreApplication::translate("CExposureSeries", text), role));
  QPushButton *cancel =
      box.addButton(QCoreApplication::translate("CExposureSeries", question.cancelButton), QMessageBox::RejectRole);
  // An index outside the list, such as the default -1, leaves every answer unhighlighted.
  if (question.greenButton >= 0 && question.greenButton < static_cast<int>(answers.size()))
    window->setGreenButtonStyle(answers[static_cast<size_t>(question.greenButton)]);
  window->setRedButtonStyle(cancel);
  box.setStyleSheet(
      window->replaceStylePlaceholders(GUI::StyledBoxSheet(question.minButtonWidth, question.minButtonHeight)));
  if (!question.position.isNull()) box.move(question.position);
  box.exec();
  QAbstractButton *clicked = box.clickedButton();
  if (clicked == cancel) return kQuestionCancelled;
  for (size_t i = 0; i < answers.size(); ++i)
    if (clicked == answers[i]) return static_cast<int>(i);
  return kQuestionClosed;
}
