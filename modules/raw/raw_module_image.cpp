#include "modules/raw/raw_module_image.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>

#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"
#include "modules/raw/raw_module.h"

namespace {

constexpr float kZoomStep = 1.25f;
constexpr float kZoomMin = 1.0f;
constexpr float kZoomMax = 8.0f;

// The 8-bit picture of an RGB48 buffer.
QImage toImage(const std::vector<unsigned short> &rgb48, int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    uchar *line = image.scanLine(y);
    const unsigned short *source = rgb48.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width * 3; ++x) line[x] = static_cast<uchar>(source[x] >> 8);
  }
  return image;
}

}  // namespace

CRawModuleImage::CRawModuleImage(QWidget *parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setMinimumSize(200, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setStyleSheet(QStringLiteral("QLabel { background: #1e1e1e; }"));
}

void CRawModuleImage::UpdatePreview(bool develop, const SRawModuleData &values, CExposureSeries *series) {
  if (develop && series != nullptr) {
    CExposure *exposure = series->MasterExposure;
    if (exposure == nullptr && !series->Exposures.isEmpty()) exposure = series->Exposures.front();
    if (exposure != nullptr && exposure->ImagePrev != nullptr && exposure->WidthPrev > 0 &&
        exposure->HeightPrev > 0) {
      const int w = exposure->WidthPrev;
      const int h = exposure->HeightPrev;
      std::vector<unsigned short> source(exposure->ImagePrev, exposure->ImagePrev + static_cast<size_t>(w) * h * 3);
      std::vector<unsigned short> developed(source.size());
      CRawModule *window = CRawModule::Instance();
      // The development runs on this thread: the busy phase keeps input away.
      const bool busy = window != nullptr && window->BeginBusy(nullptr);
      const bool done =
          series->CalcRAWAdjustOnBuffer(values, w, h, source.data(), developed.data(), -1, 0.0f, 1.0f);
      if (busy) window->EndBusy();
      if (done) {
        m_Developed = toImage(developed, w, h);
        ++m_iDevelopCount;
      }
    }
  }
  Redraw();
}

void CRawModuleImage::Reset() {
  m_fZoom = kZoomMin;
  Redraw();
}

void CRawModuleImage::ClearImages() {
  m_Developed = QImage();
  setPixmap(QPixmap());
}

void CRawModuleImage::OnZoomIn() {
  m_fZoom = std::min(kZoomMax, m_fZoom * kZoomStep);
  Redraw();
}

void CRawModuleImage::OnZoomOut() {
  m_fZoom = std::max(kZoomMin, m_fZoom / kZoomStep);
  Redraw();
}

void CRawModuleImage::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  Redraw();
}

void CRawModuleImage::Redraw() {
  if (m_Developed.isNull()) {
    setPixmap(QPixmap());
    return;
  }
  // Fit the picture, then enlarge it about its centre.
  const QSize area = size();
  QImage fitted = m_Developed.scaled(area * m_fZoom, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (fitted.width() > area.width() || fitted.height() > area.height()) {
    const QRect centre((fitted.width() - area.width()) / 2, (fitted.height() - area.height()) / 2, area.width(),
                       area.height());
    fitted = fitted.copy(centre.intersected(fitted.rect()));
  }
  setPixmap(QPixmap::fromImage(fitted));
}
