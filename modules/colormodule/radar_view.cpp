#include "modules/colormodule/radar_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "gui/kit/collapsible.h"
#include "gui/kit/geometry_helpers.h"
#include "gui/kit/painting_helpers.h"
#include "gui/kit/screen_scale.h"
#include "gui/kit/theme_icons.h"
#include "modules/colormodule/color_module.h"
#include "modules/colormodule/image_view.h"

namespace ColorModule {

namespace {
constexpr int kSliderSteps = 1000;
// Below this many pixels the frame of the visible part becomes an X mark.
constexpr double kSmallestFrame = 5.0;
}  // namespace

CRadarImage::CRadarImage(QWidget *parent) : QWidget(parent) {}

void CRadarImage::SetThumbnail(const QImage &image) {
  m_Thumbnail = image;
  update();
}

void CRadarImage::SetArea(const QRectF &area) {
  m_Area = area;
  update();
}

QRectF CRadarImage::ThumbnailRect() const {
  if (m_Thumbnail.isNull() || width() <= 0 || height() <= 0) return {};
  const QSizeF fitted = Helper::FitSizeToAspectF(QSizeF(size()), QSizeF(m_Thumbnail.size()), 0);
  return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height()};
}

void CRadarImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), QColor(46, 46, 46));
  const QRectF r = ThumbnailRect();
  if (r.isEmpty()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(r, m_Thumbnail);
  if (m_Area.isEmpty()) return;
  const QRectF frame(r.x() + m_Area.x() * r.width(), r.y() + m_Area.y() * r.height(), m_Area.width() * r.width(),
                     m_Area.height() * r.height());
  if (frame.width() < kSmallestFrame && frame.height() < kSmallestFrame) {
    GUI::DrawDiagonalCrossWithShadow(p, frame.center(), 8.0f, 1);
    return;
  }
  p.setPen(QPen(QColor(0, 0, 0), 3));
  p.drawRect(frame);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawRect(frame);
}

void CRadarImage::CentreAt(QPointF pos) {
  const QRectF r = ThumbnailRect();
  if (r.isEmpty()) return;
  emit SigSetZoomCenter(QPointF(std::clamp((pos.x() - r.x()) / r.width(), 0.0, 1.0),
                                std::clamp((pos.y() - r.y()) / r.height(), 0.0, 1.0)));
}

void CRadarImage::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) CentreAt(event->position());
  QWidget::mousePressEvent(event);
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event) {
  if ((event->buttons() & Qt::LeftButton) != 0) CentreAt(event->position());
  QWidget::mouseMoveEvent(event);
}

void CRadarImage::wheelEvent(QWheelEvent *event) {
  emit SigWheel(event->angleDelta().y());
  event->accept();
}

CRadarControls::CRadarControls(CColorModule *window) : CControlBase(window, false, window) {
  setFixedWidth(PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Color Adjust Window Radar Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Radar")));
  layout->addWidget(m_pSection);

  auto *content = new QWidget(this);
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 6, 0, 0);
  m_pImage = new CRadarImage(content);
  const int w = PanelWidth() - ScaleToScreen(40);
  m_pImage->setFixedSize(w, w * 2 / 3);
  column->addWidget(m_pImage, 0, Qt::AlignHCenter);
  auto *row = new QHBoxLayout();
  m_pSlider = new QSlider(Qt::Horizontal, content);
  m_pSlider->setRange(0, kSliderSteps);
  m_pSlider->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Zoom")));
  m_pOneToOne = new GUI::CPushButton(QStringLiteral("1:1"), content);
  m_pOneToOne->setCheckable(true);
  m_pOneToOne->setFixedHeight(ScaleToScreen(26));
  m_pOneToOne->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Zoom 1:1")));
  row->addWidget(m_pSlider, 1);
  row->addWidget(m_pOneToOne);
  column->addLayout(row);
  m_pSection->AddWidget(content, true, true);
  m_pSection->SetOpened(false);

  connect(m_pImage, &CRadarImage::SigSetZoomCenter, this, &CRadarControls::SigSetZoomCenter);
  connect(m_pImage, &CRadarImage::SigWheel, this, &CRadarControls::SigWheel);
  connect(m_pSlider, &QSlider::valueChanged, this,
          [this](int v) { emit SigSetZoomSlider(static_cast<float>(v) / kSliderSteps); });
  connect(m_pOneToOne, &QPushButton::clicked, this, [this] { emit SigZoom1To1(); });
}

void CRadarControls::Init() { RebuildThumbnail(); }

void CRadarControls::CleanUp() {
  m_pImage->SetThumbnail(QImage());
  m_pImage->SetArea(QRectF());
}

void CRadarControls::Reset() { m_pSection->SetOpened(false); }

void CRadarControls::RebuildThumbnail() {
  int w = 0, h = 0;
  const quint16 *source = Owner() != nullptr ? Owner()->SourceImage(w, h) : nullptr;
  if (source == nullptr || w <= 0 || h <= 0) return;
  // Every n-th pixel is enough for a thumbnail of the widget's size.
  const int step = std::max(1, std::max(w / std::max(1, m_pImage->width()), h / std::max(1, m_pImage->height())));
  const int tw = std::max(1, w / step), th = std::max(1, h / step);
  QImage thumb(tw, th, QImage::Format_RGB32);
  for (int y = 0; y < th; ++y) {
    auto *line = reinterpret_cast<QRgb *>(thumb.scanLine(y));
    const quint16 *row = source + static_cast<size_t>(y) * step * w * 3;
    for (int x = 0; x < tw; ++x) {
      const quint16 *px = row + static_cast<size_t>(x) * step * 3;
      line[x] = qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8);
    }
  }
  m_pImage->SetThumbnail(thumb);
}

void CRadarControls::RefreshZoomControls() {
  if (Owner() == nullptr || Owner()->ImageControls() == nullptr) return;
  const CImage *view = Owner()->ImageControls()->View();
  const QSignalBlocker block(m_pSlider);
  m_pSlider->setValue(static_cast<int>(std::lround(view->SliderFromZoom() * kSliderSteps)));
  const float oneToOne = view->ZoomForScale(1.0f);
  GUI::SetChecked(m_pOneToOne, oneToOne > 0.0f && std::fabs(view->Zoom() - oneToOne) <= 1.1920929e-6f, true);
}

void CRadarControls::OnSetZoomArea(QRectF area) { m_pImage->SetArea(area); }

}  // namespace ColorModule
