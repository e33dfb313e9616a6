/*
 * Switches the central stack between canvas, texture page and colour wheel, and runs the
 * perspective pick that takes place on the canvas. The page index and the pick mode together are
 * the state: opening a page or starting a pick arms Escape and asks for painting to stop, and
 * closing or finishing disarms it again. A finished pick is written straight into the selected
 * mask's type record and the painter then recalculates.
 */
#include "modules/selectivepainter/central_controls.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/kit_log.h"
#include "modules/selectivepainter/color_wheel.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/texture_selector.h"

namespace {

// The slider position of a perspective's default 0 in -1..1.
float DefaultPerspectiveRel() {
  // This works out as (0 + 1) / (1 + 1) = 0.5, the middle of the slider.
  const float minimum = -1.0f, maximum = 1.0f, value = 0.0f;
  if (maximum - minimum <= 0.0f) return 0.0f;
  return std::clamp((value - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

}  // namespace

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *window)
    : GUI::CLocalSectionFrame(window), m_pWindow(window) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto *layout = new QVBoxLayout(this);
  m_pStack = new QStackedWidget(this);
  layout->addWidget(m_pStack);

  auto *imagePage = new QWidget(m_pStack);
  imagePage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto *imageLayout = new QVBoxLayout(imagePage);
  imageLayout->setContentsMargins(0, 0, 0, 0);
  m_pImage = new CSePa_Image(window);
  m_pImage->setParent(imagePage);
  imageLayout->addWidget(m_pImage);
  // The pages must be added in the order of EPage, because the enum values are used directly as
  // stack indices.
  m_pStack->addWidget(imagePage);

  m_pSelector = new CSePa_Selector(m_pStack);
  m_pStack->addWidget(m_pSelector);
  connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

  m_pColorWheel = new CSePa_ColorWheel(m_pStack);
  m_pStack->addWidget(m_pColorWheel);
  connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

  m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // The shortcut reacts whichever child of the window has the focus, so it is enabled only while
  // there is a page or a pick to leave.
  m_pEscape->setContext(Qt::WindowShortcut);
  m_pEscape->setEnabled(false);
  connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
  m_iPickMode = 0;
}

int CSePa_CentralControls::CurrentPage() const { return m_pStack->currentIndex(); }

float CSePa_CentralControls::PerspectiveToRel(float position) { return SePa_PerspectiveFromPick(position); }

// Resets the state directly instead of going through OnCloseCentralControls(), so no SigUpdate is
// sent while an opening is being prepared.
void CSePa_CentralControls::Init() {
  m_pEscape->setEnabled(false);
  m_pStack->setCurrentIndex(ePAGE_IMAGE);
  m_pImage->ReleaseDisplay();
  m_pImage->ResetView();
  m_iPickMode = 0;
}

void CSePa_CentralControls::OnOpenSelector(int textureId) {
  m_pSelector->SetSelectedTexture(textureId);
  m_pSelector->UpdateThumbnails();
  m_pEscape->setEnabled(true);
  // The page changes before the signals go out, so a directly connected slot that asks
  // IsImageMode() already gets false.
  m_pStack->setCurrentIndex(ePAGE_SELECTOR);
  emit SigStopPainting();
  emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector() {
  GUI::LogLine(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
  m_pSelector->StopOverlayButtons();
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor color) {
  m_pColorWheel->SetColor(colorId, color);
  m_pEscape->setEnabled(true);
  m_pStack->setCurrentIndex(ePAGE_COLOR_WHEEL);
  emit SigStopPainting();
  emit SigUpdate(0);
}

// Shared end for Escape and for the close signals of both pages. An active pick is dropped here
// without touching the mask's record.
void CSePa_CentralControls::OnCloseCentralControls() {
  m_pEscape->setEnabled(false);
  m_pStack->setCurrentIndex(ePAGE_IMAGE);
  if (m_iPickMode != 0) m_iPickMode = 0;
  emit SigUpdate(0);
}

void CSePa_CentralControls::OnPickPerspective(int mode) {
  // Repeating the active mode does nothing, so painting is not stopped and the zoom is not reset a
  // second time. Mode 0 cancels a pick through the else branch below.
  if (mode == m_iPickMode) return;
  m_iPickMode = mode;
  if (mode == 1 || mode == 2) {
    m_pEscape->setEnabled(true);
    emit SigStopPainting();
    emit SigZoomMin();
  } else {
    m_pEscape->setEnabled(false);
  }
}

void CSePa_CentralControls::OnSetPerspective(float position) {
  if (m_iPickMode == 1 || m_iPickMode == 2) {
    CSePa_MaskContainer *masks = m_pWindow->Masks();
    // The record is held by reference, so the assignments below change the selected mask itself.
    SSePa_MaskTypeParam &record = masks->GetTypeParam(masks->Selected());
    const float picked = PerspectiveToRel(position);
    // A pick sets one axis and puts the other back to the middle: mode 1 at position 0.5 gives
    // horizontal 0.875 and vertical 0.5.
    record.fTXT_PerspectiveHRel = m_iPickMode == 1 ? picked : DefaultPerspectiveRel();
    record.fTXT_PerspectiveVRel = m_iPickMode == 2 ? picked : DefaultPerspectiveRel();
    m_pWindow->Painter()->CalcResult();
  }
  if (m_iPickMode != 0) {
    m_iPickMode = 0;
    m_pEscape->setEnabled(false);
  }
}
