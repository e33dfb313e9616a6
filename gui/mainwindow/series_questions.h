#pragma once
// The question boxes of the series edits (synthetic series, video frames,
// removal of unused exposures): one style sheet with placeholders, the
// answer buttons in the action role, a red button ("Abbrechen" unless told)
// in the reject role.

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <vector>

class HDRMainWindow;

struct SSeriesQuestion {
  QMessageBox::Icon icon = QMessageBox::Question;
  QString text;
  QString informativeText;
  // Source texts of the answer buttons, translated in context "CExposureSeries".
  std::vector<const char *> buttons;
  int greenButton = -1;  // index into buttons, -1: none
  bool answersRejectRole = false;
  // Source text of the red reject button, in the same context.
  const char *cancelButton = "Abbrechen";
  int minButtonWidth = 120;
  int minButtonHeight = 30;
  // Top-left corner; a null point keeps the box's default place.
  QPoint position;
};

// Index of the answer clicked, kQuestionCancelled for the red button, or
// kQuestionClosed when the box was closed another way.
constexpr int kQuestionCancelled = -1;
constexpr int kQuestionClosed = -2;
int AskSeriesQuestion(HDRMainWindow *window, const SSeriesQuestion &question);
