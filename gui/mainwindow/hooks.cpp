// Commands and services of the main window that other parts of the program
// fill in: project files, undo, input and output, add-ons. Until their owners
// land them they are the least forms below: commands do nothing.

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QToolBar>

#include "app/services/hdr_statistic.h"
#include "app/ui/about_window.h"
#include "app/ui/raw_development_window.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "app/services/progress.h"
#include "gui/panels/dock_standins.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"


// ---- family programs, add-ons ----
void HDRMainWindow::removeUnusedAddonFiles() {}
void HDRMainWindow::loadAddons() {}
void HDRMainWindow::createAddonMenuActions() {}

// ---- weight painter: the actions and the tool bar without painting ----
void HDRMainWindow::createPaintActions() {
  const auto make = [this](QAction *&member, const char *name, const char *icon, const char *text) {
    member = makeAction(name, icon, tr(text));
    member->setCheckable(true);
  };
  make(paintColorRedAct, "paintColorRedAct", "PaintRed", QT_TR_NOOP("paintColorRedAct"));
  make(paintColorGreenAct, "paintColorGreenAct", "PaintGreen", QT_TR_NOOP("paintColorGreenAct"));
  make(paintColorBlueAct, "paintColorBlueAct", "PaintBlue", QT_TR_NOOP("paintColorBlueAct"));
  make(paintBrushAct, "paintBrushAct", "PaintBrush", QT_TR_NOOP("paintBrushAct"));
  make(paintStampAct, "paintStampAct", "PaintStamp", QT_TR_NOOP("paintStampAct"));
  make(paintSoftenAct, "paintSoftenAct", "PaintSoften", QT_TR_NOOP("paintSoftenAct"));
  make(paintFlatAct, "paintFlatAct", "PaintFlat", QT_TR_NOOP("paintFlatAct"));
  make(paintEraseAct, "paintEraseAct", "PaintErase", QT_TR_NOOP("paintEraseAct"));
  make(paintFullEraseAct, "paintFullEraseAct", "PaintEraseFull", QT_TR_NOOP("paintFullEraseAct"));
  make(paintFullDeGhostAct, "paintFullDeGhostAct", "PaintDeGhostFull", QT_TR_NOOP("paintFullDeGhostAct"));
  // One colour at a time.
  auto *colours = new QActionGroup(this);
  for (QAction *a : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct}) {
    colours->addAction(a);
    a->setEnabled(false);
  }
  for (QAction *a : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct}) a->setEnabled(false);
  connect(paintBrushAct, &QAction::triggered, this, &HDRMainWindow::paintBrush);
  connect(paintSoftenAct, &QAction::triggered, this, &HDRMainWindow::paintSoften);
  connect(paintFlatAct, &QAction::triggered, this, &HDRMainWindow::paintFlat);
  connect(paintEraseAct, &QAction::triggered, this, &HDRMainWindow::paintErase);
  connect(paintFullEraseAct, &QAction::triggered, this, &HDRMainWindow::paintEraseFull);
  connect(paintFullDeGhostAct, &QAction::triggered, this, &HDRMainWindow::paintDeGhostFull);
}
void HDRMainWindow::createPaintToolBar() {
  toolBarPaint = new QToolBar(tr("Zeichenutensilien"), this);
  toolBarPaint->setObjectName(QStringLiteral("toolBarPaint"));
  toolBarPaint->addActions({paintColorRedAct, paintColorGreenAct, paintColorBlueAct});
  toolBarPaint->addSeparator();
  toolBarPaint->addActions({paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct});
  toolBarPaint->addSeparator();
  toolBarPaint->addActions({paintFullEraseAct, paintFullDeGhostAct});
  toolBarPaint->hide();
  connect(toolBarPaint, &QToolBar::visibilityChanged, this, qOverload<>(&HDRMainWindow::editWeightMaps));
}
// A checked tool unchecks the others; the stamp modifies brush, soften and flat.
static void selectPaintTool(QAction *chosen, QAction *const tools[4], QAction *stamp) {
  if (chosen == nullptr || !chosen->isChecked()) return;
  for (int i = 0; i < 4; ++i)
    if (tools[i] != chosen && tools[i] != nullptr) tools[i]->setChecked(false);
  if (stamp != nullptr) stamp->setEnabled(chosen != tools[3]);
}
void HDRMainWindow::paintBrush() {
  QAction *const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
  selectPaintTool(paintBrushAct, tools, paintStampAct);
  updatePaintCursor(paintBrushAct != nullptr && paintBrushAct->isChecked());
}
void HDRMainWindow::paintSoften() {
  QAction *const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
  selectPaintTool(paintSoftenAct, tools, paintStampAct);
  updatePaintCursor(paintSoftenAct != nullptr && paintSoftenAct->isChecked());
}
void HDRMainWindow::paintFlat() {
  QAction *const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
  selectPaintTool(paintFlatAct, tools, paintStampAct);
  updatePaintCursor(paintFlatAct != nullptr && paintFlatAct->isChecked());
}
void HDRMainWindow::paintErase() {
  QAction *const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
  selectPaintTool(paintEraseAct, tools, paintStampAct);
  updatePaintCursor(paintEraseAct != nullptr && paintEraseAct->isChecked());
}
void HDRMainWindow::updatePaintCursor(bool on) {
  if (m_pImagePreview != nullptr) m_pImagePreview->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
}
void HDRMainWindow::SetPaintPanoramaActionByMode() {}


// ---- input, output and pipeline control ----
void HDRMainWindow::printResultImage() {}
void HDRMainWindow::clipboardResultImage() {}
void HDRMainWindow::brushOpacitySliderUpdated() {}
void HDRMainWindow::brushSliderUpdated() {}

// ---- add-ons ----
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
void HDRMainWindow::menuAddonClicked() {}
