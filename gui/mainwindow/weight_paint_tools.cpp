// The weight painter's tools: the paint actions and their tool bar, the
// slots that keep colour, tool, stamp and size choices consistent, the
// translation of the chosen tool into the preview's brush mode and cursor,
// and the panorama switch with which strokes wrap across the left and right
// edges.

#include "gui/mainwindow/weight_paint_tools.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

#include <algorithm>

#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/cursors.h"
#include "kit/screen_scale.h"
#include "modules/raw/raw_development_window.h"

namespace {

// One step of 25 on the brush-size slider's range 1..1000.
constexpr float kBrushSizeStep = 0.025025025f;

QString tooltipText(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Checks `chosen` alone among `group`; a click on the checked one keeps it.
void keepOneChecked(QAction *chosen, std::initializer_list<QAction *> group) {
  if (chosen == nullptr) return;
  if (!chosen->isChecked()) {
    chosen->setChecked(true);
    return;
  }
  for (QAction *a : group)
    if (a != chosen && a != nullptr) a->setChecked(false);
}

}  // namespace

float PaintBrushSizeFactor(float fraction) { return (fraction * 0.99f + 0.01f) * 4.0f; }

float PaintBrushOpacity(float fraction) { return fraction * 1.9f + 0.1f; }

// ---------------------------------------------------------------------------
// Construction

void HDRMainWindow::createPaintActions() {
  const auto make = [this](QAction *&member, const char *name, const char *icon, const QString &text, bool checkable,
                           void (HDRMainWindow::*slot)()) {
    member = makeAction(name, icon, text.isEmpty() ? QString() : tooltipText(text));
    member->setObjectName(QString::fromLatin1(name));
    member->setCheckable(checkable);
    connect(member, &QAction::triggered, this, slot);
  };
  make(paintColorRedAct, "paintColorRedAct", "PaintRed", tr("paintColorRedAct"), true,
       &HDRMainWindow::paintColorSelect);
  make(paintColorGreenAct, "paintColorGreenAct", "PaintGreen", tr("paintColorGreenAct"), true,
       &HDRMainWindow::paintColorSelect);
  make(paintColorBlueAct, "paintColorBlueAct", "PaintBlue", tr("paintColorBlueAct"), true,
       &HDRMainWindow::paintColorSelect);
  make(paintBrushAct, "paintBrushAct", "PaintBrush", tr("paintBrushAct"), true, &HDRMainWindow::paintBrush);
  make(paintSoftenAct, "paintSoftenAct", "PaintSoften", tr("paintSoftenAct"), true, &HDRMainWindow::paintSoften);
  make(paintFlatAct, "paintFlatAct", "PaintFlat", tr("paintFlatAct"), true, &HDRMainWindow::paintFlat);
  make(paintStampAct, "paintStampAct", "PaintStamp", tr("paintStampAct"), true, &HDRMainWindow::paintStamp);
  make(paintEraseAct, "paintEraseAct", "PaintErase", tr("paintEraseAct"), true, &HDRMainWindow::paintErase);
  make(paintSizeMinusAct, "paintSizeMinusAct", "PaintMinus", QString(), false, &HDRMainWindow::paintSizePlusMinus);
  make(paintSizePlusAct, "paintSizePlusAct", "PaintPlus", QString(), false, &HDRMainWindow::paintSizePlusMinus);
  make(paintSizeSmallAct, "paintSizeSmallAct", "PaintSmall", tr("paintSizeSmallAct"), true,
       &HDRMainWindow::paintSizeSelect);
  make(paintSizeSmallMediumAct, "paintSizeSmallMediumAct", "PaintSmallMedium", tr("paintSizeSmallMediumAct"), true,
       &HDRMainWindow::paintSizeSelect);
  make(paintSizeMediumAct, "paintSizeMediumAct", "PaintMedium", tr("paintSizeMediumAct"), true,
       &HDRMainWindow::paintSizeSelect);
  make(paintSizeMediumLargeAct, "paintSizeMediumLargeAct", "PaintMediumLarge", tr("paintSizeMediumLargeAct"), true,
       &HDRMainWindow::paintSizeSelect);
  make(paintSizeLargeAct, "paintSizeLargeAct", "PaintLarge", tr("paintSizeLargeAct"), true,
       &HDRMainWindow::paintSizeSelect);
  make(paintFullDeGhostAct, "paintFullDeGhostAct", "PaintDeGhostFull", tr("paintFullDeGhostAct"), true,
       &HDRMainWindow::paintDeGhostFull);
  make(paintPanoramaAct, "paintPanoramaAct", "PaintPanorama", tr("painter Panorama Mode"), true,
       &HDRMainWindow::paintPanoramaClicked);
  make(paintFullEraseAct, "paintFullEraseAct", "PaintEraseFull", tr("paintFullEraseAct"), true,
       &HDRMainWindow::paintEraseFull);
  paintSizeMediumAct->setChecked(true);
  // Colours and tools wait for exposures that carry a colour
  // (weightColorSelected enables them). The stamp starts enabled and
  // unchecked; the tools switch it from then on.
  for (QAction *a : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct, paintBrushAct, paintSoftenAct,
                     paintFlatAct, paintEraseAct})
    a->setEnabled(false);

  // The RAW development dialog keeps its deghost panorama switch in step
  // with this window's panorama action.
  RawDevelopmentLinks &links = rawDevelopmentLinks();
  const QPointer<HDRMainWindow> self(this);
  links.setPaintPanoramaActionByMode = [self] {
    if (self != nullptr) self->SetPaintPanoramaActionByMode();
  };
  links.setPaintPanoramaAction = [self](bool on) {
    if (self != nullptr) self->setPaintPanoramaAction(on);
    else MP_UI_SetPaintPanoramaMode(on ? 1 : 0);
  };
}

void HDRMainWindow::createPaintToolBar() {
  toolBarPaint = new QToolBar(tr("Zeichenutensilien"), this);
  toolBarPaint->setObjectName(QStringLiteral("toolBarPaint"));
  toolBarPaint->setOrientation(Qt::Horizontal);
  toolBarPaint->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const int icon = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 46 : 38;
  toolBarPaint->setIconSize(QSize(icon, icon));
  toolBarPaint->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  toolBarPaint->toggleViewAction()->setEnabled(true);
  auto *spacer = new QWidget(toolBarPaint);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  toolBarPaint->addWidget(spacer);
  toolBarPaint->addActions({paintColorRedAct, paintColorGreenAct, paintColorBlueAct});
  toolBarPaint->addSeparator();
  toolBarPaint->addActions(
      {paintBrushAct, paintSoftenAct, paintFlatAct, paintStampAct, paintEraseAct, paintSizeMinusAct, paintSizePlusAct});
  toolBarPaint->addSeparator();
  toolBarPaint->addAction(paintPanoramaAct);
  toolBarPaint->addSeparator();
  toolBarPaint->addActions({paintFullDeGhostAct, paintFullEraseAct});
  toolBarPaint->addSeparator();
  toolBarPaint->hide();
  connect(toolBarPaint, &QToolBar::visibilityChanged, this, qOverload<>(&HDRMainWindow::editWeightMaps));
}

// ---------------------------------------------------------------------------
// Brush mode and cursor

void HDRMainWindow::updatePaintCursor(bool on) {
  if (m_pImagePreview == nullptr) return;
  const bool brush = paintBrushAct != nullptr && paintBrushAct->isChecked();
  const bool soften = paintSoftenAct != nullptr && paintSoftenAct->isChecked();
  const bool flat = paintFlatAct != nullptr && paintFlatAct->isChecked();
  const bool erase = paintEraseAct != nullptr && paintEraseAct->isChecked();
  if (!on || !(brush || soften || flat || erase)) {
    m_pImagePreview->setBrushMode(false, QCursor(Qt::ArrowCursor), 1.0f, 1.0f, 0, 0, 0);
    return;
  }
  const bool stamp = paintStampAct != nullptr && paintStampAct->isChecked();
  const QCursor &cursor = brush    ? (stamp ? g_CursorPaintStamp : g_CursorPaint)
                          : soften ? (stamp ? g_CursorSmoothStamp : g_CursorSmooth)
                          : flat   ? (stamp ? g_CursorClearStamp : g_CursorClear)
                                   : g_CursorDeGhost;
  const auto colour = [](QAction *a) { return a != nullptr && a->isChecked() ? 255 : 0; };
  m_pImagePreview->setBrushMode(true, cursor, PaintBrushSizeFactor(m_pImagePreview->getBrushSizeValue()),
                                PaintBrushOpacity(m_pImagePreview->getBrushOpacityValue()),
                                colour(paintColorRedAct), colour(paintColorGreenAct), colour(paintColorBlueAct));
}

// ---------------------------------------------------------------------------
// Colours, tools, stamp and sizes

void HDRMainWindow::paintColorSelect() {
  auto *chosen = qobject_cast<QAction *>(sender());
  if (chosen == paintColorRedAct || chosen == paintColorGreenAct || chosen == paintColorBlueAct)
    keepOneChecked(chosen, {paintColorRedAct, paintColorGreenAct, paintColorBlueAct});
  updatePaintCursor(true);
}

namespace {

// A tool switched: checked, it is the only tool and the stamp may modify
// it; unchecked, painting ends and the stamp goes with it.
bool selectTool(QAction *tool, std::initializer_list<QAction *> tools, QAction *stamp, bool stampAllowed) {
  if (tool == nullptr) return false;
  const bool on = tool->isChecked();
  if (on)
    for (QAction *a : tools)
      if (a != tool && a != nullptr) a->setChecked(false);
  if (stamp != nullptr) {
    if (!on || !stampAllowed) stamp->setChecked(false);
    stamp->setEnabled(on && stampAllowed);
  }
  return on;
}

}  // namespace

void HDRMainWindow::paintBrush() {
  updatePaintCursor(
      selectTool(paintBrushAct, {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}, paintStampAct, true));
}

void HDRMainWindow::paintSoften() {
  updatePaintCursor(
      selectTool(paintSoftenAct, {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}, paintStampAct, true));
}

void HDRMainWindow::paintFlat() {
  updatePaintCursor(
      selectTool(paintFlatAct, {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}, paintStampAct, true));
}

void HDRMainWindow::paintErase() {
  updatePaintCursor(
      selectTool(paintEraseAct, {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}, paintStampAct, false));
}

void HDRMainWindow::paintStamp() { updatePaintCursor(true); }

void HDRMainWindow::brushOpacitySliderUpdated() { updatePaintCursor(true); }

void HDRMainWindow::brushSliderUpdated() { updatePaintCursor(true); }

void HDRMainWindow::paintSizeSelect() {
  auto *chosen = qobject_cast<QAction *>(sender());
  const std::initializer_list<QAction *> sizes = {paintSizeSmallAct, paintSizeSmallMediumAct, paintSizeMediumAct,
                                                  paintSizeMediumLargeAct, paintSizeLargeAct};
  if (std::find(sizes.begin(), sizes.end(), chosen) != sizes.end()) keepOneChecked(chosen, sizes);
  updatePaintCursor(true);
}

void HDRMainWindow::paintSizePlusMinus() {
  HDRSlider *slider = m_pImagePreview != nullptr ? m_pImagePreview->m_pBrushSlider : nullptr;
  if (slider != nullptr) {
    const float fraction = slider->valueRel();
    if (sender() == paintSizeMinusAct) slider->setValueRel(std::max(0.0f, fraction - kBrushSizeStep));
    else if (sender() == paintSizePlusAct) slider->setValueRel(std::min(1.0f, fraction + kBrushSizeStep));
  }
  updatePaintCursor(true);
}

void HDRMainWindow::weightDrawQuit() {
  for (QAction *a : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct})
    if (a != nullptr) a->setChecked(false);
  if (paintStampAct != nullptr) paintStampAct->setEnabled(false);
  updatePaintCursor(false);
}

// ---------------------------------------------------------------------------
// Panorama wrap

void HDRMainWindow::paintPanoramaClicked() {
  const bool on = paintPanoramaAct != nullptr && paintPanoramaAct->isChecked();
  MP_UI_SetPaintPanoramaMode(on ? 1 : 0);
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->setDeGhostPanoramaChecked(on);
  if (m_pCurrentSeries != nullptr) operatorUpdatedForced();
}

void HDRMainWindow::SetPaintPanoramaActionByMode() {
  if (paintPanoramaAct == nullptr) return;
  const bool before = paintPanoramaAct->isChecked();
  paintPanoramaAct->setChecked(MP_UI_GetPaintPanoramaMode() != 0);
  if (m_pCurrentSeries != nullptr && paintPanoramaAct->isChecked() != before) operatorUpdatedForced();
}

void HDRMainWindow::setPaintPanoramaAction(bool on) {
  if (paintPanoramaAct != nullptr) paintPanoramaAct->setChecked(on);
  MP_UI_SetPaintPanoramaMode(paintPanoramaAct != nullptr && paintPanoramaAct->isChecked() ? 1 : 0);
}
