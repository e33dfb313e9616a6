#include "modules/selectivepainter/thumbnail.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>

#include "engine/core/slots.h"
#include "kit/color_image_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace {

constexpr int kMinimumSide = 20;
constexpr int kMinimumIcon = 10;

// 8-bit RGB of an RGB48 picture, sampled at the target's pixel centres.
QImage SampledImage(const quint16 *pixels, QSize from, QSize to) {
  QImage image(to, QImage::Format_RGB888);
  for (int y = 0; y < to.height(); ++y) {
    const int sy = std::min(from.height() - 1, static_cast<int>((y + 0.5) * from.height() / to.height()));
    uchar *line = image.scanLine(y);
    for (int x = 0; x < to.width(); ++x) {
      const int sx = std::min(from.width() - 1, static_cast<int>((x + 0.5) * from.width() / to.width()));
      const quint16 *p = pixels + (static_cast<size_t>(sy) * from.width() + sx) * 3;
      for (int c = 0; c < 3; ++c) line[x * 3 + c] = static_cast<uchar>(p[c] >> 8);
    }
  }
  return image;
}

// The engine's texture slot as a picture; null when the slot holds none in
// a layout we know (8-bit grey, RGB or RGBA, 16-bit RGB).
QImage TextureImage(int slot) {
  const auto *data = static_cast<const uchar *>(MP_UI_GetTextureData(slot));
  const int w = MP_UI_GetTextureWidth(slot), h = MP_UI_GetTextureHeight(slot);
  const int bpp = MP_UI_GetTextureBytesPerPixel(slot);
  if (data == nullptr || w < 1 || h < 1) return QImage();
  const qsizetype stride = static_cast<qsizetype>(w) * bpp;
  switch (bpp) {
    case 1: return QImage(data, w, h, stride, QImage::Format_Grayscale8).copy();
    case 3: return QImage(data, w, h, stride, QImage::Format_RGB888).copy();
    case 4: return QImage(data, w, h, stride, QImage::Format_RGBA8888).convertToFormat(QImage::Format_RGB888);
    case 6: return QImage(data, w, h, stride, QImage::Format_RGBX64).convertToFormat(QImage::Format_RGB888);
    default: return QImage();
  }
}

}  // namespace

void SePa_DrawSelectionFrame(QImage *image, const QColor &colour) {
  const bool veryLarge = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  const int coloured = veryLarge ? 4 : 2, total = veryLarge ? 6 : 3;
  const int w = image->width(), h = image->height();
  QPainter painter(image);
  for (int k = 0; k < total; ++k) {
    painter.setPen(QPen(k < coloured ? colour : QColor(0x2E, 0x2E, 0x2E), 1));
    painter.drawRect(QRect(QPoint(k, k), QPoint(w - 2 - k, h - 2 - k)));
  }
}

CSePa_Thumbnail::CSePa_Thumbnail(bool placeholderWhenEmpty, QWidget *parent)
    : GUI::COpacityPushButton(parent), m_bPlaceholderWhenEmpty(placeholderWhenEmpty) {
  SetThumbnailSize(QSize(kMinimumSide, kMinimumSide));
}

void CSePa_Thumbnail::SetThumbnailSize(const QSize &wanted) {
  if (wanted.width() <= 0 || wanted.height() <= 0) return;
  const QSize size = wanted.expandedTo(QSize(kMinimumSide, kMinimumSide));
  if (size == this->size() && minimumSize() == size && maximumSize() == size) return;
  setFixedSize(size);
  setIconSize(size - QSize(10, 10));
  m_iShownState = eSTATE_NONE;
  UpdateImage();
}

void CSePa_Thumbnail::Clear() {
  m_Content = SSePa_ThumbnailContent();
  m_iWantedState = m_bPlaceholderWhenEmpty ? eSTATE_PLACEHOLDER : eSTATE_EMPTY;
  UpdateImage();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailContent &content) {
  if (!content.m_Image.IsValid()) {
    Clear();
    return;
  }
  m_Content = content;
  m_iWantedState = eSTATE_IMAGE;
  m_iShownState = eSTATE_NONE;
  UpdateImage();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailContent &content) {
  if (content.m_iTextureIdx < 0) {
    Clear();
    return;
  }
  m_Content = content;
  m_iWantedState = eSTATE_TEXTURE;
  m_iShownState = eSTATE_NONE;
  UpdateImage();
}

void CSePa_Thumbnail::UpdateImage() {
  if (m_iWantedState == m_iShownState) return;
  switch (m_iWantedState) {
    case eSTATE_EMPTY:
      if (!icon().isNull()) setIcon(QIcon());
      break;
    case eSTATE_PLACEHOLDER: RenderPlaceholderIcon(); break;
    case eSTATE_IMAGE: RenderImageIcon(); break;
    case eSTATE_TEXTURE: RenderTextureIcon(); break;
    default: break;
  }
  m_iShownState = m_iWantedState;
}

void CSePa_Thumbnail::RenderPlaceholderIcon() {
  const QSize size = iconSize();
  if (size.width() < kMinimumIcon || size.height() < kMinimumIcon) return;
  QImage image(size, QImage::Format_ARGB32);
  if (!GUI::PaintCheckerboard(image, 8, QColor(0x585858), QColor(0xA8A8A8))) return;
  setIcon(QIcon(QPixmap::fromImage(image)));
  ++m_iRenderCount;
}

void CSePa_Thumbnail::RenderImageIcon() {
  const QSize size = iconSize();
  if (size.width() < kMinimumIcon || size.height() < kMinimumIcon || !m_Content.m_Image.IsValid()) return;
  const QSize fitted = Helper::FitSizeToAspect(size, m_Content.m_Image.size, 0);
  if (fitted.width() <= 0 || fitted.height() <= 0) return;
  setIcon(QIcon(QPixmap::fromImage(SampledImage(m_Content.m_Image.pixels, m_Content.m_Image.size, fitted))));
  ++m_iRenderCount;
}

void CSePa_Thumbnail::RenderTextureIcon() {
  const QSize size = iconSize();
  if (size.width() < kMinimumIcon || size.height() < kMinimumIcon || m_Content.m_iTextureIdx < 0) return;
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor(0x58, 0x58, 0x58));
  QPainter painter(&picture);
  const QImage texture = m_Content.m_iTextureIdx < MP_TEXTURE_SLOTS ? TextureImage(m_Content.m_iTextureIdx) : QImage();
  if (!texture.isNull()) {
    painter.drawImage(QRect(QPoint(0, 0), size), texture);
  } else if (m_Content.m_bHasTextureFile) {
    // The slot's file exists but could not be loaded.
    painter.setPen(QColor(0xA8, 0xA8, 0xA8));
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.width() / 8));
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, tr("nicht verfügbar"));
  } else if (m_bPlaceholderWhenEmpty) {
    // A slot without a picture says which slot it is.
    painter.setPen(QColor(0xA8, 0xA8, 0xA8));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::number(m_Content.m_iTextureIdx));
  }
  painter.end();
  bool ok = false;
  const QColor frame = m_Content.m_bSelected ? GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok) : QColor();
  if (ok) SePa_DrawSelectionFrame(&picture, frame);
  setIcon(QIcon(QPixmap::fromImage(picture)));
  ++m_iRenderCount;
}
