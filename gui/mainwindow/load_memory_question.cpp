/*
 * Asks the user how to go on when a series needs more physical memory than there is, and connects
 * the series model with the main window. InstallSeriesLoadingHooks() registers callbacks that hold
 * the window; the question callback leads to RunLoadMemoryQuestion(), which builds the box, runs
 * it modally and turns the pressed button into an answer code. The hooks must be taken out again,
 * by a call with null, before the window is destroyed.
 */
#include "gui/mainwindow/load_memory_question.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "kit/dialogs.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"

namespace {

QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

bool wideScreen() { return MP_UI_GetScreenWidth() >= 3840; }

}  // namespace

QString LoadMemoryQuestionStyleSheet(bool wide) {
  return wide ? GUI::StyledBoxSheet(270, 30) : GUI::StyledBoxSheet(200, 20);
}

int RunLoadMemoryQuestion(QWidget *window) {
  const bool wide = wideScreen();
  QMessageBox box(window);
  box.setIcon(QMessageBox::Warning);
  box.setText(seriesText("Warnung"));
  box.setInformativeText(seriesText("Nicht genug physikalischer Speicher vorhanden"));
  QPushButton *shrink = box.addButton(seriesText("Bilder verkleinern?"), QMessageBox::ActionRole);
  QPushButton *thin = box.addButton(seriesText("Reduzieren (empfohlen)"), QMessageBox::ActionRole);
  QPushButton *anyway = box.addButton(seriesText("Trotzdem laden?"), QMessageBox::ActionRole);
  // Escape and the window's close button answer "Trotzdem laden?"; without
  // an escape button the box could not be closed at all.
  box.setEscapeButton(anyway);
  box.setStyleSheet(GUI::ResolveStyle(LoadMemoryQuestionStyleSheet(wide)));
  if (window != nullptr) {
    const QRect frame = window->frameGeometry();
    // Offsets from the centre of the window's frame: a centre at (1000, 700) puts the narrow box
    // at (685, 520) and the wide one at (595, 520).
    box.move(frame.center().x() - (wide ? 405 : 315), frame.center().y() - 180);
  }
  box.exec();
  const QAbstractButton *clicked = box.clickedButton();
  if (clicked == shrink) return eLOAD_SHRINK;
  if (clicked == thin) return eLOAD_THIN_OUT;
  return eLOAD_ANYWAY;
}

void InstallSeriesLoadingHooks(HDRMainWindow *window) {
  if (window == nullptr) {
    SetFilterPluginModeQuery(nullptr);
    SetEventCodeRecorder(nullptr);
    SetSeriesStatisticStore(nullptr);
    SetLoadMemoryQuestion(nullptr);
    return;
  }
  SetFilterPluginModeQuery([window] { return window->isFilterPluginMode(); });
  SetEventCodeRecorder([window](const QString &code) { window->recordEventCode(code); });
  // The pointer is handed over as it is now, so the statistic store must exist before this call
  // and the hook must go before the store is deleted.
  SetSeriesStatisticStore(window->m_pHDRStatistic);
  SetLoadMemoryQuestion([window] { return RunLoadMemoryQuestion(window); });
}
