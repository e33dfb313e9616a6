/*
 * Lays out the colour wheel page and links the disc label to the rest of the painter. The colour
 * id and colour given to SetColor() are kept here: the label reads the colour back to place its
 * mark, and the id is returned together with the picked colour. Size changes of the page set the
 * label's side, which in turn makes the label redraw its discs.
 */
#include "modules/selectivepainter/color_wheel.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>

#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/color_wheel_label.h"
#include "modules/selectivepainter/painter_widgets.h"

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // This spacer and its twin below the disc share the spare height, which keeps the disc
  // vertically centred above the button row.
  layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  m_pLabel = new CSePa_ColorWheelLabel(this);
  row->addWidget(m_pLabel, 0, Qt::AlignHCenter);
  layout->addLayout(row);
  layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
  connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
  CreateButtons(layout);
}

CSePa_ColorWheel::~CSePa_ColorWheel() {
  // The label keeps a pointer to this page, so it is deleted here, while the page's members still
  // exist, and not later by the QWidget destructor.
  delete m_pLabel;
  m_pLabel = nullptr;
}

void CSePa_ColorWheel::CreateButtons(QVBoxLayout *layout) {
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  m_pGrating = new GUI::CPushButton(this);
  m_pGrating->setCheckable(true);
  m_pGrating->setChecked(false);
  m_pGrating->setFixedSize(ScaleToScreen(34), ScaleToScreen(34));
  m_pGrating->setIcon(SePa_Icon("SP_3D_ColorCircle", "\u25CE"));
  m_pGrating->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Color Wheel Grating")));
  row->addWidget(m_pGrating, 0, Qt::AlignLeft);
  m_pClose = new QPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  m_pClose->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Close Color Wheel")));
  row->addWidget(m_pClose, 0, Qt::AlignRight);
  layout->addLayout(row);
  connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
  connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

void CSePa_ColorWheel::SetColor(int colorId, const QColor &color) {
  m_iColorId = colorId;
  // The colour must be stored before the label is called, since SetCurrentColorPos() fetches it
  // through CurrentColor().
  m_CurrentColor = color;
  m_pLabel->SetCurrentColorPos();
  m_pLabel->update();
}

void CSePa_ColorWheel::FitLabel() {
  // The label takes three quarters of the shorter side, cut to whole pixels: a page of 800 by 601
  // gives 450.75 and so 450. A result of 0 leaves the former size in place.
  const int side = static_cast<int>(qRound(static_cast<double>(std::min(width(), height()))) * 0.75);
  if (side > 0) m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating() {
  const int index = m_pGrating->isChecked() ? 1 : 0;
  if (index == m_pLabel->ImageIndex()) return;
  m_pLabel->SetImageIndex(index);
  try {
    // Discs of the right size are kept, so this usually only places the mark anew on the disc now
    // chosen. It throws while the label has no area, and then there is no disc to show yet.
    m_pLabel->CreateImage();
  } catch (const std::exception &) {
  }
  m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(const QColor &color) {
  emit SigColorSelect(m_iColorId, color);
  emit SigClose();
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent *event) {
  FitLabel();
  QWidget::resizeEvent(event);
}

void CSePa_ColorWheel::showEvent(QShowEvent *event) {
  FitLabel();
  QWidget::showEvent(event);
}
