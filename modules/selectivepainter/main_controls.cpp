/*
 * Builds the panel with the collapsible radar view, the 1:1 button and the zoom slider, and keeps
 * it in step with the window's canvas. User actions run from the widgets to the canvas, and
 * Update() brings the canvas state back to the widgets. Init() and Release() frame a session: the
 * first restores the section's open state from the module host, the second stores it there.
 */
#include "modules/selectivepainter/main_controls.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/collapsible.h"
#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "modules/module_host.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/painter_radar.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"

namespace {
// Init() reads and Release() writes under this key, so a change here loses the remembered state.
const QString kRadarKey = QStringLiteral("SelectivePainter/Radar");
}

int CSePa_MainControls::PanelInnerWidth() { return SePa_PanelWidth() - ScaleToScreen(20) - ScaleToScreen(10); }

int CSePa_MainControls::ZoomSliderWidth() {
  // Leaves room for twice the width of the 1:1 button, which is 26 before scaling, besides the
  // margin of 20.
  return SePa_PanelWidth() - ScaleToScreen(20) - 2 * ScaleToScreen(26);
}

CSePa_MainControls::CSePa_MainControls(CSelectivePainter *window) : CSePa_ControlBase(window) {
  setFixedWidth(SePa_PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Selective Painter Window Radar Collapsible Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Radar Collapsible")));
  layout->addWidget(m_pSection);

  m_pSection->AddSpacer(6, true, true);
  auto *radarRow = new QHBoxLayout();
  radarRow->setContentsMargins(0, 0, 0, 0);
  m_pRadar = new CSePa_Radar(window);
  const int w = PanelInnerWidth();
  // Keeps the radar at 4:3 in whole pixels: a width of 240 gives a height of 180, and 250 gives
  // 187.
  m_pRadar->setFixedSize(w, w * 3 / 4);
  radarRow->addWidget(m_pRadar, 4);
  m_pSection->AddLayout(radarRow, true);
  // Adding the row only places the radar; it is registered separately as a widget that collapses
  // with the section. The button and slider below are handled the same way.
  m_pSection->AddCollapsingWidget(m_pRadar);
  m_pSection->AddSpacer(6, true, true);

  auto *zoomRow = new QHBoxLayout();
  zoomRow->setContentsMargins(0, 0, 0, 0);
  zoomRow->addSpacing(2);
  m_pOneToOne = new GUI::CPushButton(this);
  m_pOneToOne->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pOneToOne->setIcon(SePa_Icon("SP_1zu1", "1:1"));
  m_pOneToOne->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
  zoomRow->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
  m_pZoom = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
  m_pZoom->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
  m_pZoom->setFixedWidth(ZoomSliderWidth());
  m_pZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  m_pZoom->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Zoom")));
  m_pZoom->SetDefaultValue(0);
  m_pZoom->SetTracking(true);
  zoomRow->addWidget(m_pZoom, 1, Qt::AlignRight);
  zoomRow->addSpacing(2);
  m_pSection->AddLayout(zoomRow, true);
  m_pSection->AddCollapsingWidget(m_pOneToOne);
  m_pSection->AddCollapsingWidget(m_pZoom);

  connect(m_pOneToOne, &QPushButton::pressed, this, [this] {
    // Without a canvas the press does nothing.
    if (CSePa_Image *canvas = Window()->Canvas()) canvas->OnZoom1To1();
  });
  connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::Init() {
  // Removes the picture of an earlier session until Update() makes a new one.
  m_pRadar->setPixmap(QPixmap());
  m_pRadar->Reset();
  const ModuleHost *host = CurrentModuleHost();
  // With no module host to ask, the section starts open.
  const bool open = host != nullptr ? host->collapsibleState(kRadarKey) : true;
  m_pSection->SetOpened(open);
}

void CSePa_MainControls::Release() {
  if (ModuleHost *host = CurrentModuleHost()) host->setCollapsibleState(kRadarKey, m_pSection->IsOpened());
  m_pRadar->setPixmap(QPixmap());
}

void CSePa_MainControls::OnZoom() {
  // Passes the slider's relative position, not a zoom factor; the canvas turns the one into the
  // other.
  if (CSePa_Image *canvas = Window()->Canvas()) canvas->SetZoomPosition(m_pZoom->ValueRel());
}

void CSePa_MainControls::Update(quint32 flags) {
  // The picture is resampled only when bit 0x02 is set, so 0x03 rebuilds it and 0x05 does not. The
  // repaint and the control states below follow on each call, which keeps frequent updates cheap.
  if ((flags & 0x02u) != 0) UpdateRadarImage();
  m_pRadar->update();
  CSePa_Image *canvas = Window()->Canvas();
  m_pZoom->SetValueRel(canvas->ZoomPosition(), true);
  // The button is greyed out when the canvas already stands at the 1:1 factor. The factors are
  // floats, hence the helper in place of a plain comparison.
  m_pOneToOne->setEnabled(!Helper::IsEqual(canvas->Zoom(), canvas->ZoomFactorForScale(1.0f)));
  setEnabled(Window()->IsImageMode() && Window()->Painter()->BlockState() != 3);
}

// Scales the current image down to the radar's area and shows it as a pixmap. Each early return
// leaves the picture shown so far in place.
void CSePa_MainControls::UpdateRadarImage() {
  const SSePa_PainterImage image = Window()->CurrentImage();
  const QRect contents = m_pRadar->ContentsRect();
  if (!image.IsValid() || contents.isEmpty()) return;
  const QSize fitted = Helper::FitSizeToAspect(contents.size(), QSize(image.width, image.height), 0);
  // A very long, narrow image can shrink to a side of 0, which would leave nothing to resample.
  if (fitted.width() < 1 || fitted.height() < 1) return;
  // Three values per pixel: 300 x 200 takes 180000. The cast comes first, so the product is
  // computed in size_t and not in int.
  std::vector<unsigned short> rgb(static_cast<size_t>(fitted.width()) * fitted.height() * 3);
  // The source area is the whole image, from 0, 0 to its full width and height.
  MP_MT_ResampleRGB48(static_cast<float>(fitted.width()), static_cast<float>(fitted.height()),
                      static_cast<float>(fitted.width()), static_cast<float>(image.width),
                      static_cast<float>(image.height), 0.0f, 0.0f, static_cast<float>(image.width),
                      static_cast<float>(image.height), image.pixels, rgb.data());
  QImage argb(fitted, QImage::Format_ARGB32);
  if (argb.isNull()) return;
  // Can write the image's memory in one run, because ARGB32 takes 4 bytes per pixel and its rows
  // therefore have no padding.
  MP_UI_ConvertRGB48ToARGB(fitted.width(), fitted.height(), rgb.data(), reinterpret_cast<uint32_t *>(argb.bits()));
  // The pixmap holds its own pixels, so the local buffers may go when the method ends.
  m_pRadar->setPixmap(QPixmap::fromImage(argb));
}
