#include "modules/selectivepainter/thumbnail.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>

#include "engine/core/slots.h"
#include "engine/display/display_conversion.h"
#include "engine/display/letterbox_views.h"
#include "engine/primitives/resample.h"
#include "kit/color_image_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace {

constexpr int kMinimumSide = 20;
constexpr int kMinimumIcon = 10;

// The icon builds of every thumbnail share two grow-only scratch buffers; a
// destroyed thumbnail releases them and the next build grows them again.
Helper::CRGB48Buffer &IconRGBBuffer() {
  static auto *buffer = new Helper::CRGB48Buffer();
  return *buffer;
}

Helper::CARGB32Buffer &IconARGBBuffer() {
  static auto *buffer = new Helper::CARGB32Buffer();
  return *buffer;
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

CSePa_Thumbnail::~CSePa_Thumbnail() {
  IconRGBBuffer().Destroy();
  IconARGBBuffer().Destroy();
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
  const QSize source = m_Content.m_Image.size;
  const QSize fitted = Helper::FitSizeToAspect(size, source, 0);
  // A picture far thinner than the icon fits to no pixel; the icon stays.
  if (fitted.width() <= 0 || fitted.height() <= 0) return;
  Helper::CRGB48Buffer &rgb = IconRGBBuffer();
  Helper::CARGB32Buffer &argb = IconARGBBuffer();
  rgb.Create(fitted, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  argb.Create(fitted, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  // Area reduction: a fine pattern becomes its average, not a pick of
  // single source pixels.
  MP_MT_ResampleRGB48(static_cast<float>(fitted.width()), static_cast<float>(fitted.height()),
                      static_cast<float>(fitted.width()), static_cast<float>(source.width()),
                      static_cast<float>(source.height()), 0.0f, 0.0f, static_cast<float>(source.width()),
                      static_cast<float>(source.height()), m_Content.m_Image.pixels, rgb.HandleClearPolicy());
  MP_UI_ConvertRGB48ToARGB(fitted.width(), fitted.height(), rgb.HandleClearPolicy(), argb.HandleClearPolicy());
  const QImage image(reinterpret_cast<const uchar *>(argb.HandleClearPolicy()), fitted.width(), fitted.height(),
                     4 * fitted.width(), QImage::Format_ARGB32);
  setIcon(QIcon(QPixmap::fromImage(image)));
  ++m_iRenderCount;
}

void CSePa_Thumbnail::RenderTextureIcon() {
  const QSize size = iconSize();
  if (size.width() < kMinimumIcon || size.height() < kMinimumIcon || m_Content.m_iTextureIdx < 0) return;
  Helper::CARGB32Buffer &argb = IconARGBBuffer();
  argb.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  // The engine draws the slot by its tag (grey, colour with magenta as the
  // transparent checkerboard, lightened, red-green grey); it reads 8-bit or
  // 16-bit RGB only.
  const int slot = m_Content.m_iTextureIdx;
  const int bytesPerPixel = MP_UI_GetTextureBytesPerPixel(slot);
  QImage picture;
  if ((bytesPerPixel == 3 || bytesPerPixel == 6) &&
      MP_UI_DrawTextureSlot(size.width(), size.height(), argb.HandleClearPolicy(), slot) == 1)
    picture = QImage(reinterpret_cast<const uchar *>(argb.HandleClearPolicy()), size.width(), size.height(),
                     4 * size.width(), QImage::Format_ARGB32)
                  .copy();
  else
    picture = MissingTexturePicture(size);
  bool ok = false;
  const QColor frame = m_Content.m_bSelected ? GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok) : QColor();
  if (ok) SePa_DrawSelectionFrame(&picture, frame);
  setIcon(QIcon(QPixmap::fromImage(picture)));
  ++m_iRenderCount;
}

// The slot holds no picture the engine can draw: a slot whose file exists
// says it is not available, an empty slot of a mask page shows its number,
// and an empty slot of the selector stays plain, so that a texture deleted
// from the slot does not stay on its button.
QImage CSePa_Thumbnail::MissingTexturePicture(const QSize &size) const {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(QColor(0x58, 0x58, 0x58));
  QPainter painter(&picture);
  painter.setPen(QColor(0xA8, 0xA8, 0xA8));
  if (m_Content.m_bHasTextureFile) {
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.width() / 8));
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, tr("nicht verfügbar"));
  } else if (m_bPlaceholderWhenEmpty) {
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::number(m_Content.m_iTextureIdx));
  }
  return picture;
}
