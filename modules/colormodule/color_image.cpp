#include "modules/colormodule/color_image.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

#include "gui/kit/kit_log.h"
#include "gui/kit/color_image_helpers.h"
#include "gui/kit/exceptions.h"
#include "modules/colormodule/color_layer.h"

namespace ColorModule {

namespace {
int s_InitCount = 0;
constexpr float kInnerFraction = 0.2f;
}  // namespace

CColorImage::CColorImage(CColorLayer *layer, int side, QWidget *parent)
    : QWidget(parent), m_pLayer(layer), m_iSide(side) {
  if (side <= 0) throw Helper::CExceptionInvalidParameter();
  setFixedSize(side, side);
}

CColorImage::~CColorImage() { Uninit(); }

int CColorImage::InitCount() { return s_InitCount; }

void CColorImage::Init() {
  if (m_bInit) return;
  m_bInit = true;
  ++s_InitCount;
  m_Wheel = QImage(m_iSide, m_iSide, QImage::Format_ARGB32_Premultiplied);
  GUI::PaintColorWheel(m_Wheel, 1.0f, static_cast<float>(m_iSide) * 0.5f * kInnerFraction, {1.0f, 0.0f}, 1.0f,
                       true, false);
  m_bGreyReady = false;
  UpdateImage();
}

void CColorImage::Uninit() {
  if (!m_bInit) return;
  m_bInit = false;
  s_InitCount = std::max(0, s_InitCount - 1);
  GUI::LogLine(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: %1").arg(s_InitCount));
  m_Wheel = QImage();
  m_Image = QImage();
  m_Grey = QImage();
}

QPointF CColorImage::PointOf(float hue, float sat) const {
  const float c = static_cast<float>(m_iSide) * 0.5f;
  const float outer = c - 1.0f;
  const float inner = c * kInnerFraction;
  const float r = inner + (outer - inner) * std::clamp(sat, 0.0f, 1.0f);
  // The wheel puts hue h at the angle 270 - 360 h of atan2(y - cy, cx - x).
  const double theta = (270.0 - 360.0 * static_cast<double>(hue)) * M_PI / 180.0;
  return {c - r * std::cos(theta), c + r * std::sin(theta)};
}

bool CColorImage::UpdateImage() {
  if (!m_bInit || m_Wheel.isNull() || m_pLayer == nullptr) return false;
  const SColorLayerData &d = m_pLayer->Data();
  QImage image = m_Wheel.copy();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The selected range: from the lower to the upper hue bound (upwards,
  // through red when the lower bound is the larger), between the saturation bounds.
  float span = d.m_fSrcHueMax - d.m_fSrcHueMin;
  if (span < 0.0f) span += 1.0f;
  const int steps = std::max(2, static_cast<int>(span * 120.0f));
  QPainterPath path;
  for (int i = 0; i <= steps; ++i) {
    const float h = d.m_fSrcHueMin + span * static_cast<float>(i) / static_cast<float>(steps);
    const QPointF q = PointOf(h - std::floor(h), d.m_fSrcSatMax);
    if (i == 0) path.moveTo(q);
    else path.lineTo(q);
  }
  for (int i = steps; i >= 0; --i) {
    const float h = d.m_fSrcHueMin + span * static_cast<float>(i) / static_cast<float>(steps);
    path.lineTo(PointOf(h - std::floor(h), d.m_fSrcSatMin));
  }
  path.closeSubpath();
  p.setPen(QPen(QColor(31, 31, 31), 3));
  p.drawPath(path);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawPath(path);
  // The destination colour as a small ring.
  const QPointF dst = PointOf(d.m_fDstHue, d.m_fDstSat);
  p.setPen(QPen(QColor(31, 31, 31), 3));
  p.drawEllipse(dst, 5.0, 5.0);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawEllipse(dst, 5.0, 5.0);
  p.end();
  const bool changed = image != m_Image;
  m_Image = image;
  if (changed) m_bGreyReady = false;
  return changed;
}

void CColorImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (!m_bInit || m_Image.isNull() || m_pLayer == nullptr) return;
  if (m_pLayer->Data().m_bActive) {
    p.drawImage(0, 0, m_Image);
    return;
  }
  if (!m_bGreyReady) {
    m_Grey = m_Image.convertToFormat(QImage::Format_ARGB32);
    GUI::ConvertImageToGrey(m_Grey);
    m_bGreyReady = true;
  }
  p.drawImage(0, 0, m_Grey);
}

}  // namespace ColorModule
