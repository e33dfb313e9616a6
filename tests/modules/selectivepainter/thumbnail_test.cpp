// The picture icons of the painter's thumbnails: a composite picture is
// reduced by area (a fine pattern becomes its average, never a pick of single
// source pixels), and a texture slot is drawn by its tag, so a tagged colour
// texture's pure magenta shows as the grey 8-pixel checkerboard.

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cstring>
#include <vector>

#include "engine/core/slots.h"
#include "modules/selectivepainter/thumbnail.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

QImage IconImage(const CSePa_Thumbnail &thumbnail, QSize size) {
  return thumbnail.icon().pixmap(size).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 400 x 300 RGB48 picture; `level` gives the 16-bit grey of each pixel.
template <typename Level>
std::vector<quint16> Picture(Level level) {
  std::vector<quint16> pixels(400u * 300u * 3u);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      for (int c = 0; c < 3; ++c) pixels[(static_cast<size_t>(y) * 400 + x) * 3 + c] = level(x, y);
  return pixels;
}

}  // namespace

// The button of 110 x 85 has an icon of 100 x 75: a quarter of the picture in
// each direction, so every icon pixel covers 4 x 4 source pixels, two of them
// white and two black along a striped direction. Their mean is 32767, shown
// as 127; a nearest pick lands on one stripe colour only (0 or 255).
TEST(ThumbnailImageIcon, FineStripesAndCheckersBecomeMidGreyAndFlatLevelsKeepTheirHighByte) {
  ScreenWidthScope screen(1920);
  struct Case {
    const char *name;
    quint16 (*level)(int x, int y);
    int low, high;
  } cases[] = {
      {"one-pixel columns", [](int x, int) -> quint16 { return (x & 1) ? 65535 : 0; }, 120, 135},
      {"one-pixel rows", [](int, int y) -> quint16 { return (y & 1) ? 65535 : 0; }, 120, 135},
      {"one-pixel checkers", [](int x, int y) -> quint16 { return ((x ^ y) & 1) ? 65535 : 0; }, 120, 135},
      {"flat 0x9A40", [](int, int) -> quint16 { return 0x9A40; }, 0x9A, 0x9A},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<quint16> pixels = Picture(c.level);
    CSePa_Thumbnail thumbnail(true);
    thumbnail.SetThumbnailSize(QSize(110, 85));
    SSePa_ThumbnailContent content;
    content.m_Image.Set(pixels.data(), QSize(400, 300));
    thumbnail.SetImage(content);
    ASSERT_EQ(thumbnail.ShownState(), CSePa_Thumbnail::eSTATE_IMAGE);
    const QImage icon = IconImage(thumbnail, QSize(100, 75));
    ASSERT_EQ(icon.size(), QSize(100, 75));
    int lowest = 255, highest = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        const QRgb p = icon.pixel(x, y);
        ASSERT_EQ(qRed(p), qBlue(p));
        lowest = std::min(lowest, qRed(p));
        highest = std::max(highest, qRed(p));
      }
    EXPECT_GE(lowest, c.low);
    EXPECT_LE(highest, c.high);
  }
}

// A colour texture (tag 1) of pure magenta is the transparent colour: its
// icon is the checkerboard of 8-pixel squares, 0x2F at the top left and 0x4F
// beside it. Any other colour of the same texture shows as itself, and a
// lightened texture (tag 2) shows black as (0 + 32767) >> 9 = 63.
TEST(ThumbnailTextureIcon, TheSlotIsDrawnByItsTagWithMagentaAsTheGreyCheckerboard) {
  ScreenWidthScope screen(1920);
  constexpr int kSlot = 1279;
  struct Case {
    const char *name;
    int tag;
    unsigned char r, g, b;
  } cases[] = {
      {"magenta, colour tag", 1, 255, 0, 255},
      {"orange, colour tag", 1, 230, 130, 30},
      {"black, lightened tag", 2, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MP_UI_AllocTexture(kSlot, 32, 32, 3, c.tag);
    auto *texels = static_cast<unsigned char *>(MP_UI_GetTextureData(kSlot));
    ASSERT_NE(texels, nullptr);
    for (int i = 0; i < 32 * 32; ++i) {
      texels[i * 3] = c.r;
      texels[i * 3 + 1] = c.g;
      texels[i * 3 + 2] = c.b;
    }
    CSePa_Thumbnail thumbnail(false);
    thumbnail.SetThumbnailSize(QSize(74, 74));
    SSePa_ThumbnailContent content;
    content.m_iTextureIdx = kSlot;
    thumbnail.SetTexture(content);
    ASSERT_EQ(thumbnail.ShownState(), CSePa_Thumbnail::eSTATE_TEXTURE);
    const QImage icon = IconImage(thumbnail, QSize(64, 64));
    ASSERT_EQ(icon.size(), QSize(64, 64));
    // The square texture fills the square icon; its last row and column may
    // be the letterbox of the fit, so the check stays inside.
    for (int y = 0; y < 62; ++y)
      for (int x = 0; x < 62; ++x) {
        QRgb wanted = qRgb(c.r, c.g, c.b);
        if (c.tag == 1 && c.r == 255 && c.g == 0 && c.b == 255) {
          const int grey = (((x >> 3) ^ (y >> 3)) & 1) ? 0x4F : 0x2F;
          wanted = qRgb(grey, grey, grey);
        } else if (c.tag == 2) {
          wanted = qRgb(63, 63, 63);
        }
        ASSERT_EQ(icon.pixel(x, y), wanted) << x << "," << y;
      }
    MP_UI_ReleaseTexture(kSlot);
  }
}

// A slot emptied after its icon was drawn does not keep the old picture: the
// selector's thumbnail turns plain grey, a mask page's names the slot.
TEST(ThumbnailTextureIcon, AnEmptiedSlotLosesItsPicture) {
  ScreenWidthScope screen(1920);
  constexpr int kSlot = 1278;
  MP_UI_AllocTexture(kSlot, 16, 16, 3, 1);
  std::memset(MP_UI_GetTextureData(kSlot), 200, 16 * 16 * 3);
  CSePa_Thumbnail thumbnail(false);
  thumbnail.SetThumbnailSize(QSize(74, 74));
  SSePa_ThumbnailContent content;
  content.m_iTextureIdx = kSlot;
  thumbnail.SetTexture(content);
  EXPECT_EQ(IconImage(thumbnail, QSize(64, 64)).pixel(30, 30), qRgb(200, 200, 200));
  MP_UI_ReleaseTexture(kSlot);
  thumbnail.SetTexture(content);
  EXPECT_EQ(IconImage(thumbnail, QSize(64, 64)).pixel(30, 30), qRgb(0x58, 0x58, 0x58));
}
