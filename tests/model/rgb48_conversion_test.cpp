// ConvertBitmapToRGB48 on 2 x 2 bitmaps of every accepted type, against
// values computed by hand from the conversion rules.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/core/settings.h"
#include "model/rgb48_conversion.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

using Pixels = std::array<unsigned short, 12>;  // 2 x 2 RGB48, top row first

// Expected normalised float sample.
unsigned short norm(float v, float lo, float hi, float add) {
  // Maps v from lo..hi onto 0..1, applies the exponent 1 / (gamma + add) and scales to 16 bits: v
  // == lo gives 0 and v == hi gives 65535 whatever the gamma. Needs hi > lo and v >= lo, because a
  // negative base with a fractional exponent makes std::pow return NaN, which the clamp lets
  // through.
  float t = std::pow((v - lo) / (hi - lo), 1.0f / (MP_UI_GetGamma() + add)) * 65535.0f;
  // Clamped before the cast, since converting an out-of-range float to unsigned short is
  // undefined. The cast itself truncates, it does not round.
  t = std::clamp(t, 0.0f, 65535.0f);
  return static_cast<unsigned short>(t);
}

// x counts elements of T, not pixels, so callers with interleaved channels pass x * 3 or x * 4. y
// is a FreeImage row, where 0 is the bottom one.
template <typename T>
T *pixel(FIBITMAP *b, int x, int y) {
  return reinterpret_cast<T *>(FreeImage_GetScanLine(b, y)) + x;
}

struct Case {
  const char *name;
  // Allocates a new bitmap on each call; whoever calls it has to unload it.
  std::function<FIBITMAP *()> make;
  bool parallel;
  // Decides the float source flag expected after the conversion and whether samples may be off by
  // one.
  bool isFloat;
  std::function<Pixels()> expected;  // evaluated after the engine is up (gamma)
};

// FreeImage row 1 is the top row: it becomes destination row 0.
FIBITMAP *bitmap8(int bpp) {
  FIBITMAP *b = FreeImage_Allocate(2, 2, bpp);
  const int step = bpp / 8;
  BYTE *top = FreeImage_GetScanLine(b, 1);
  BYTE *bottom = FreeImage_GetScanLine(b, 0);
  const BYTE colours[4][3] = {{255, 0, 1}, {2, 128, 3}, {4, 5, 255}, {10, 20, 30}};  // R, G, B: TL, TR, BL, BR
  for (int x = 0; x < 2; ++x) {
    for (int row = 0; row < 2; ++row) {
      BYTE *p = (row == 0 ? top : bottom) + x * step;
      const BYTE *c = colours[row * 2 + x];
      // The FI_RGBA_* constants are byte offsets that follow the platform's channel order, so the
      // same colour table works where pixels are stored as BGR.
      p[FI_RGBA_RED] = c[0];
      p[FI_RGBA_GREEN] = c[1];
      p[FI_RGBA_BLUE] = c[2];
      // No trace of 77 appears in expected8(), which the 24-bit and 32-bit cases share, so an
      // alpha leaking into the output would fail the comparison.
      if (step == 4) p[FI_RGBA_ALPHA] = 77;
    }
  }
  return b;
}

// An 8-bit value moves to the high byte and the low byte stays zero: 255 becomes 65280, not 65535.
Pixels expected8() { return {255 << 8, 0, 1 << 8, 2 << 8, 128 << 8, 3 << 8, 4 << 8, 5 << 8, 255 << 8, 10 << 8, 20 << 8, 30 << 8}; }

FIBITMAP *palette8() {
  FIBITMAP *b = FreeImage_Allocate(2, 2, 8);
  RGBQUAD *pal = FreeImage_GetPalette(b);
  // Every entry starts black, so index 0 yields 0, 0, 0 and each of the entries 1 to 3 contributes
  // a single channel.
  for (int i = 0; i < 256; ++i) pal[i] = RGBQUAD{0, 0, 0, 0};
  pal[1].rgbRed = 255;
  pal[2].rgbGreen = 255;
  pal[3].rgbBlue = 200;
  *FreeImage_GetScanLine(b, 1) = 1;          // top left
  FreeImage_GetScanLine(b, 1)[1] = 2;        // top right
  *FreeImage_GetScanLine(b, 0) = 3;          // bottom left
  FreeImage_GetScanLine(b, 0)[1] = 0;        // bottom right
  return b;
}

FIBITMAP *uint16() {
  // Covers both ends of the range. The samples are expected unscaled, copied to all three
  // channels: 1000 becomes 1000, 1000, 1000.
  FIBITMAP *b = FreeImage_AllocateT(FIT_UINT16, 2, 2);
  *pixel<unsigned short>(b, 0, 1) = 1;
  *pixel<unsigned short>(b, 1, 1) = 1000;
  *pixel<unsigned short>(b, 0, 0) = 40000;
  *pixel<unsigned short>(b, 1, 0) = 65535;
  return b;
}

FIBITMAP *rgb16(bool alpha) {
  FIBITMAP *b = FreeImage_AllocateT(alpha ? FIT_RGBA16 : FIT_RGB16, 2, 2);
  const int step = alpha ? 4 : 3;
  unsigned short v = 100;
  // Row 1 first, so the running value grows in the same order as the samples of the output.
  for (int row : {1, 0})
    for (int x = 0; x < 2; ++x) {
      unsigned short *p = pixel<unsigned short>(b, x * step, row);
      // v is raised before it is stored: the first sample is 1211 and the twelfth 100 + 12 * 1111
      // = 13432, well inside 16 bits. Alpha does not advance v, so both layouts carry the same
      // colours.
      for (int c = 0; c < 3; ++c) p[c] = v += 1111;
      if (alpha) p[3] = 7;
    }
  return b;
}

Pixels expected16() {
  Pixels out{};
  unsigned short v = 100;
  // Has to repeat the start value and step of rgb16(), as nothing links the two.
  for (auto &o : out) o = v += 1111;
  return out;
}

FIBITMAP *floatGrey(float tl, float tr, float bl, float br) {
  FIBITMAP *b = FreeImage_AllocateT(FIT_FLOAT, 2, 2);
  *pixel<float>(b, 0, 1) = tl;
  *pixel<float>(b, 1, 1) = tr;
  *pixel<float>(b, 0, 0) = bl;
  *pixel<float>(b, 1, 0) = br;
  return b;
}

Pixels greyPixels(unsigned short a, unsigned short b, unsigned short c, unsigned short d) {
  return {a, a, a, b, b, b, c, c, c, d, d, d};
}

// Samples 0, 10, 20, ... 110 (R, G, B of TL, TR, BL, BR); `stride` 4 adds an
// alpha of 1000 that must not widen the range.
FIBITMAP *floatRGB(FREE_IMAGE_TYPE type, float scale) {
  FIBITMAP *b = FreeImage_AllocateT(type, 2, 2);
  const int stride = type == FIT_RGBAF ? 4 : 3;
  int k = 0;
  for (int row : {1, 0})
    for (int x = 0; x < 2; ++x) {
      float *p = pixel<float>(b, x * stride, row);
      // k runs on across pixels and rows, so the largest colour sample is 11 * scale: 110 for a
      // scale of 10, 0.55 for 0.05.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<float>(k++) * scale;
      if (stride == 4) p[3] = 1000.0f;
    }
  return b;
}

Pixels expectedFloatRGB(float scale) {
  const float hi = 11.0f * scale;
  // For hi = 110 this is ln(ln 110 + 1), about 1.74. At hi = 1 the formula gives 0, so the two
  // branches meet there; below 1 it would turn negative and, for small enough hi, undefined.
  const float add = hi <= 1.0f ? 0.0f : std::log(std::log(hi) + 1.0f);
  Pixels out{};
  for (int k = 0; k < 12; ++k) out[k] = norm(k * scale, 0.0f, hi, add);
  return out;
}

class ConversionTest : public ModelFixture {};

TEST_F(ConversionTest, EveryAcceptedTypeConvertsToItsRGB48Values) {
  const float add100 = std::log(std::log(100.0f) + 1.0f);
  // Pins the hand-computed value, so that a slip in the formula above does not silently shift the
  // expected samples.
  EXPECT_NEAR(add100, 1.723689f, 1e-5f);
  const Case cases[] = {
      {"24-bit parallel", [] { return bitmap8(24); }, true, false, expected8},
      {"24-bit serial", [] { return bitmap8(24); }, false, false, expected8},
      {"32-bit parallel", [] { return bitmap8(32); }, true, false, expected8},
      {"32-bit serial", [] { return bitmap8(32); }, false, false, expected8},
      {"palette", palette8, true, false,
       [] { return Pixels{65280, 0, 0, 0, 65280, 0, 0, 0, 200 << 8, 0, 0, 0}; }},
      {"uint16", uint16, true, false, [] { return greyPixels(1, 1000, 40000, 65535); }},
      {"rgb16 parallel", [] { return rgb16(false); }, true, false, expected16},
      {"rgb16 serial", [] { return rgb16(false); }, false, false, expected16},
      {"rgba16", [] { return rgb16(true); }, false, false, expected16},
      {"float 0..100", [] { return floatGrey(0.0f, 25.0f, 50.0f, 100.0f); }, false, true,
       [add100] {
         return greyPixels(0, norm(25, 0, 100, add100), norm(50, 0, 100, add100), 65535);
       }},
      {"float 0..0.5", [] { return floatGrey(0.0f, 0.1f, 0.25f, 0.5f); }, false, true,
       [] { return greyPixels(0, norm(0.1f, 0, 0.5f, 0), norm(0.25f, 0, 0.5f, 0), 65535); }},
      {"float uniform", [] { return floatGrey(3.0f, 3.0f, 3.0f, 3.0f); }, false, true,
       [] { return greyPixels(0, 0, 0, 0); }},
      {"float negative", [] { return floatGrey(-5.0f, 0.25f, 0.5f, -1.0f); }, false, true,
       [] { return greyPixels(0, norm(0.25f, 0, 0.5f, 0), 65535, 0); }},
      {"rgbf parallel", [] { return floatRGB(FIT_RGBF, 10.0f); }, true, true, [] { return expectedFloatRGB(10.0f); }},
      {"rgbf parallel small range", [] { return floatRGB(FIT_RGBF, 0.05f); }, true, true,
       [] { return expectedFloatRGB(0.05f); }},
      {"rgbaf", [] { return floatRGB(FIT_RGBAF, 10.0f); }, false, true, [] { return expectedFloatRGB(10.0f); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FIBITMAP *bitmap = c.make();
    ASSERT_NE(bitmap, nullptr);
    // Set to the opposite of what is expected after the call, so the check below passes only if
    // the conversion wrote the flag itself.
    MP_UI_SetFloatSource(c.isFloat ? 0 : 1);
    Pixels out;
    // A marker value, so that samples left unwritten do not pass as black.
    out.fill(0xABCD);
    EXPECT_TRUE(ConvertBitmapToRGB48(bitmap, out.data(), c.parallel));
    const Pixels want = c.expected();
    // Float paths may round the last unit differently.
    const int tolerance = c.isFloat ? 1 : 0;
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(out[k], want[k], tolerance) << "sample " << k;
    EXPECT_EQ(MP_UI_GetFloatSource(), c.isFloat ? 1 : 0);
    FreeImage_Unload(bitmap);
  }
}

// The same bitmap type as the parallel rgbf cases, which are scaled by their largest sample. Here
// the serial path is expected to take 1.0 as white, whatever the other samples are.
TEST_F(ConversionTest, SerialFloatRGBIsGammaEncodedAndClippedNotNormalised) {
  FIBITMAP *b = FreeImage_AllocateT(FIT_RGBF, 2, 2);
  const float samples[12] = {0.0f, 0.5f, 1.0f, 2.0f, -0.5f, 0.25f, 100.0f, 0.01f, 0.9f, 0.0f, 0.0f, 0.0f};
  int k = 0;
  for (int row : {1, 0})
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 3; ++c) pixel<float>(b, x * 3, row)[c] = samples[k++];
  Pixels out{};
  ASSERT_TRUE(ConvertBitmapToRGB48(b, out.data(), false));
  for (int i = 0; i < 12; ++i) {
    const float v = samples[i];
    // Zero and negative samples skip std::pow, and the upper limit is applied before the cast:
    // 100.0 ends at 65535.
    const unsigned short want =
        v <= 0.0f ? 0 : static_cast<unsigned short>(std::min(65535.0f, std::pow(v, 1.0f / MP_UI_GetGamma()) * 65535.0f));
    EXPECT_NEAR(out[i], want, 1) << i;
  }
  EXPECT_EQ(out[3], 65535);  // 2.0 is clipped
  FreeImage_Unload(b);
}

// The conversion changes its input: a caller that still needs the negative samples has to copy the
// bitmap first. Positive samples keep their original, unscaled value.
TEST_F(ConversionTest, NegativeFloatSamplesAreZeroInTheBitmapAfterwards) {
  FIBITMAP *b = floatGrey(-5.0f, 0.25f, 0.5f, -1.0f);
  Pixels out{};
  ASSERT_TRUE(ConvertBitmapToRGB48(b, out.data(), false));
  EXPECT_EQ(*pixel<float>(b, 0, 1), 0.0f);
  EXPECT_EQ(*pixel<float>(b, 1, 0), 0.0f);
  EXPECT_EQ(*pixel<float>(b, 1, 1), 0.25f);
  FreeImage_Unload(b);
}

TEST_F(ConversionTest, UnsupportedTypesWriteNothingAndLeaveTheEngineStateAlone) {
  // With automatic weights on, a closing step that ran by mistake would replace the uneven weights
  // set below.
  panels.autoLuminance = true;
  for (FREE_IMAGE_TYPE type : {FIT_DOUBLE, FIT_INT16, FIT_UINT32, FIT_INT32, FIT_COMPLEX}) {
    SCOPED_TRACE(static_cast<int>(type));
    FIBITMAP *b = FreeImage_AllocateT(type, 2, 2);
    ASSERT_NE(b, nullptr);
    MP_UI_SetLuminanceWeights(0.2f, 0.3f, 0.5f);
    MP_UI_SetFloatSource(1);
    Pixels out;
    out.fill(0xABCD);
    EXPECT_FALSE(RGB48ConversionTakes(b));
    EXPECT_FALSE(ConvertBitmapToRGB48(b, out.data(), true));
    for (unsigned short v : out) EXPECT_EQ(v, 0xABCD);
    float r, g, bl;
    MP_UI_GetLuminanceWeights(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(g, 0.3f);
    EXPECT_FLOAT_EQ(bl, 0.5f);
    EXPECT_EQ(MP_UI_GetFloatSource(), 1);
    FreeImage_Unload(b);
  }
  EXPECT_EQ(panels.applyCalls, 0);
  Pixels out{};
  EXPECT_FALSE(ConvertBitmapToRGB48(nullptr, out.data(), false));
  // A bitmap read without its pixels.
  QTemporaryDir dir;
  // FreeImage takes a char path, so the QString is converted to the system's file name encoding.
  // The array has to outlive the calls that use its constData().
  const QByteArray file = QFile::encodeName(dir.filePath("tiny.png"));
  FIBITMAP *tiny = bitmap8(24);
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, tiny, file.constData(), 0));
  FreeImage_Unload(tiny);
  FIBITMAP *headerOnly = FreeImage_Load(FIF_PNG, file.constData(), FIF_LOAD_NOPIXELS);
  ASSERT_NE(headerOnly, nullptr);
  // Guards the premise: if the plugin had loaded the pixels after all, the refusal below would
  // test nothing.
  ASSERT_FALSE(FreeImage_HasPixels(headerOnly));
  EXPECT_FALSE(ConvertBitmapToRGB48(headerOnly, out.data(), false));
  // Its type is one the conversion takes: the failure is not the type's.
  EXPECT_TRUE(RGB48ConversionTakes(headerOnly));
  EXPECT_FALSE(RGB48ConversionTakes(nullptr));
  FreeImage_Unload(headerOnly);
  for (FREE_IMAGE_TYPE type : {FIT_UINT16, FIT_RGB16, FIT_RGBA16, FIT_FLOAT, FIT_RGBF, FIT_RGBAF}) {
    FIBITMAP *b = FreeImage_AllocateT(type, 2, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(RGB48ConversionTakes(b)) << static_cast<int>(type);
    FreeImage_Unload(b);
  }
}

TEST_F(ConversionTest, ClosingStepSetsLuminanceWeightsOnTheGuiThreadOnly) {
  FIBITMAP *b = bitmap8(24);
  Pixels out{};
  // Automatic weights off: the options' sliders are pushed.
  ASSERT_TRUE(ConvertBitmapToRGB48(b, out.data(), true));
  EXPECT_EQ(panels.applyCalls, 1);

  // Automatic weights on: estimated from the image (the stand-in stores thirds).
  panels.autoLuminance = true;
  // Uneven weights, so that the thirds expected below can only come from the second conversion.
  MP_UI_SetLuminanceWeights(0.2f, 0.3f, 0.5f);
  ASSERT_TRUE(ConvertBitmapToRGB48(b, out.data(), true));
  float r, g, bl;
  MP_UI_GetLuminanceWeights(&r, &g, &bl);
  EXPECT_NEAR(r, 1.0f / 3.0f, 1e-4f);
  // Still 1 from the first conversion: the automatic branch does not push the sliders as well.
  EXPECT_EQ(panels.applyCalls, 1);

  // A loader thread converts but leaves the process-wide state alone.
  MP_UI_SetLuminanceWeights(0.2f, 0.3f, 0.5f);
  // A 24-bit conversion on the GUI thread sets this to 0, so a 1 that survives shows the thread
  // left it alone. Likewise, with automatic weights off, a closing step would raise applyCalls to
  // 2.
  MP_UI_SetFloatSource(1);
  panels.autoLuminance = false;
  Pixels threaded{};
  bool ok = false;
  // Joined at once: the lambda writes to locals by reference, and they may be read only after the
  // thread has ended.
  std::thread([&] { ok = ConvertBitmapToRGB48(b, threaded.data(), false); }).join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(threaded, expected8());
  EXPECT_EQ(MP_UI_GetFloatSource(), 1);
  MP_UI_GetLuminanceWeights(&r, &g, &bl);
  EXPECT_FLOAT_EQ(r, 0.2f);
  EXPECT_EQ(panels.applyCalls, 1);
  FreeImage_Unload(b);
}

}  // namespace
