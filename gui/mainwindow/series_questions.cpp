#include "gui/mainwindow/series_questions.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

#include "gui/mainwindow/main_window.h"

QString SeriesQuestionSheet(int minButtonWidth, int minButtonHeight) {
  return QStringLiteral(
             "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
             "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
             "0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, "
             "x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
             "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
             "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
             "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }")
      .arg(minButtonWidth)
      .arg(minButtonHeight);
}

int AskSeriesQuestion(HDRMainWindow *window, const SSeriesQuestion &question) {
  QMessageBox box(window);
  box.setIcon(question.icon);
  box.setText(question.text);
  box.setInformativeText(question.informativeText);
  std::vector<QPushButton *> answers;
  const QMessageBox::ButtonRole role = question.answersRejectRole ? QMessageBox::RejectRole : QMessageBox::ActionRole;
  for (const char *text : question.buttons)
    answers.push_back(box.addButton(QCoreApplication::translate("CExposureSeries", text), role));
  QPushButton *cancel =
      box.addButton(QCoreApplication::translate("CExposureSeries", question.cancelButton), QMessageBox::RejectRole);
  if (question.greenButton >= 0 && question.greenButton < static_cast<int>(answers.size()))
    window->setGreenButtonStyle(answers[static_cast<size_t>(question.greenButton)]);
  window->setRedButtonStyle(cancel);
  box.setStyleSheet(
      window->replaceStylePlaceholders(SeriesQuestionSheet(question.minButtonWidth, question.minButtonHeight)));
  if (!question.position.isNull()) box.move(question.position);
  box.exec();
  QAbstractButton *clicked = box.clickedButton();
  if (clicked == cancel) return kQuestionCancelled;
  for (size_t i = 0; i < answers.size(); ++i)
    if (clicked == answers[i]) return static_cast<int>(i);
  return kQuestionClosed;
}
