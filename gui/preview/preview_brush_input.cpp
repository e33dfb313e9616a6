// Mouse input of the preview label: the pixmap position and colour under the
// pointer for the status bar, wheel notches for zooming, the points of a
// weight-painting stroke, and the loupe while a colour is picked. Also the
// preview's switch between painting and dragging.

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/display/preview_stamps.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_host.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/geometry_helpers.h"
#include "model/exposure_series.h"

namespace {

// The loupe shows 7 x 7 pixels, each as a cell of 15 x 15.
constexpr int kLoupeCells = 7;
constexpr int kLoupeSide = 105;

}  // namespace

// ---------------------------------------------------------------------------
// Painting on and off

void HDRImagePreview::setBrushMode(bool on, const QCursor &cursor, float sizeFactor, float opacity, int red,
                                   int green, int blue) {
  m_pScrollArea->setPainting(on);
  if (on) m_pScrollArea->setCursor(cursor);
  else m_pScrollArea->setRestingCursor();
  m_pPreviewLabel->setPainting(on);
  m_pPreviewLabel->setBrushSizeFactor(on ? sizeFactor : 1.0f);
  m_pPreviewLabel->setBrushOpacity(on ? opacity : 1.0f);
  if (on) m_pPreviewLabel->setBrushColour(red, green, blue);
  else m_pPreviewLabel->setBrushColour(0, 0, 0);
  m_pPreviewLabel->stroke().clear();
  m_pPreviewLabel->repaint();
}

void _QPreviewLabel::setPainting(bool on) {
  m_bPainting = on;
  // The loupe belongs to picking, never to painting.
  if (on && m_pMagnifier != nullptr) m_pMagnifier->hide();
}

// ---------------------------------------------------------------------------
// Positions

float _QPreviewLabel::brushSize() const {
  const PreviewHost *window = CurrentPreviewHost();
  if (window == nullptr || window->currentSeries() == nullptr) return 0.0f;
  const CExposureSeries *series = window->currentSeries();
  const float m = static_cast<float>(std::max(series->Width, series->Height));
  return m * 0.1f * 0.5f * m_fBrushSizeFactor;
}

QPoint _QPreviewLabel::pixmapPosition(const QPointF &labelPosition) const {
  const QPixmap shown = pixmap();
  if (shown.isNull() || width() <= 0) return QPoint(0, 0);
  const double k = static_cast<double>(shown.width()) / static_cast<double>(width());
  return QPoint(static_cast<int>(labelPosition.x() * k), static_cast<int>(labelPosition.y() * k));
}

bool _QPreviewLabel::pipetteActive() {
  return QGuiApplication::overrideCursor() != nullptr && g_PositionPickerMode == 4;
}

// ---------------------------------------------------------------------------
// Mouse

void _QPreviewLabel::mousePressEvent(QMouseEvent *event) {
  if (m_bPainting && (event->buttons() & Qt::LeftButton) != 0) {
    m_Stroke.append(event->position().toPoint());
    repaint();
  }
  // The scroll area below handles dragging and the image swap.
  QLabel::mousePressEvent(event);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event) {
  const QPixmap shown = pixmap();
  const QPoint p = pixmapPosition(event->position());
  const bool onPixmap = Helper::IsPointInSize(p, shown.size());
  if (onPixmap) {
    const QImage pixel = shown.copy(p.x(), p.y(), 1, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    emit moveSignal(p, pixel.isNull() ? QRgb(0) : pixel.pixel(0, 0));
  }
  if (m_bPainting) {
    if ((event->buttons() & Qt::LeftButton) != 0) m_Stroke.append(event->position().toPoint());
    // The brush follows the pointer: one paint for all the moves that came
    // in before the next pass of the event loop, not one per move.
    update();
  } else if (onPixmap && pipetteActive()) {
    updateMagnifier(p, event->globalPosition().toPoint());
  } else if (m_pMagnifier != nullptr) {
    m_pMagnifier->hide();
  }
  QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (m_bPainting) {
    // Any button's release ends the stroke.
    if (!m_Stroke.isEmpty()) {
      const QVarLengthArray<QPoint> points = m_Stroke;
      emit drawEnded(points, brushSize(), m_fBrushOpacity);
    }
    m_Stroke.clear();
    repaint();
  }
  QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event) {
  // The wheel never scrolls the view: it zooms, except while a stroke is drawn.
  event->accept();
  if (m_bPainting && (event->buttons() & Qt::LeftButton) != 0) return;
  if (pixmap().isNull()) return;
  emit wheelZoom(event->angleDelta().y(), pixmapPosition(event->position()));
}

void _QPreviewLabel::enterEvent(QEnterEvent *event) {
  m_bInside = true;
  if (!m_bPainting && m_pMagnifier != nullptr) m_pMagnifier->setVisible(pipetteActive());
  QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event) {
  m_bInside = false;
  emit leaveSignal();
  if (!m_bPainting && m_pMagnifier != nullptr) m_pMagnifier->hide();
  QLabel::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Loupe

void _QPreviewLabel::updateMagnifier(QPoint p, const QPoint &globalPointer) {
  if (m_pMagnifier == nullptr) return;
  const QPixmap shown = pixmap();
  // A picture smaller than the loupe's block has no block to show; the loupe
  // keeps its picture and still moves.
  if (shown.width() >= kLoupeCells && shown.height() >= kLoupeCells) {
    const int half = kLoupeCells / 2;
    p.setX(std::clamp(p.x(), half, shown.width() - half - 1));
    p.setY(std::clamp(p.y(), half, shown.height() - half - 1));
    auto *block = static_cast<uint32_t *>(MP_AllocArray(kLoupeCells * kLoupeCells, sizeof(uint32_t)));
    auto *picture = static_cast<uint32_t *>(MP_AllocArray(kLoupeSide * kLoupeSide, sizeof(uint32_t)));
    if (block != nullptr && picture != nullptr) {
      const QImage source = shown.copy(p.x() - half, p.y() - half, kLoupeCells, kLoupeCells)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < kLoupeCells; ++y)
        for (int x = 0; x < kLoupeCells; ++x)
          block[y * kLoupeCells + x] = x < source.width() && y < source.height() ? source.pixel(x, y) : 0xFF000000u;
      MP_UI_DrawPixelLoupe(kLoupeSide, kLoupeSide, kLoupeCells, kLoupeCells, block, picture);
      const QImage loupe(reinterpret_cast<const uchar *>(picture), kLoupeSide, kLoupeSide, kLoupeSide * 4,
                         QImage::Format_ARGB32);
      m_pMagnifier->setPixmap(QPixmap::fromImage(loupe.copy()));
    }
    std::free(block);
    std::free(picture);
  }
  m_pMagnifier->move(globalPointer + QPoint(10, 10));
  m_pMagnifier->show();
}
