// The generated textures in the kernels that read them: each family's first
// texture written by the generator, loaded into its slot the way the texture
// library does it (with the 24-bit storage the table asks for), and the
// kernel run on a test picture must succeed and visibly change it.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/brush_stamp.h"
#include "engine/filters/artistic/bubbles.h"
#include "engine/filters/artistic/chalk_drawing.h"
#include "engine/filters/artistic/cubify.h"
#include "engine/filters/artistic/mosaic.h"
#include "engine/filters/artistic/overlays.h"
#include "engine/filters/nature/firework.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/moon.h"
#include "engine/filters/nature/reflection_glow_fog.h"
#include "engine/filters/nature/spot_light.h"
#include "engine/filters/nature/weather.h"
#include "engine/filters/smoothcontrast/bokeh.h"
#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/colour_scheme.h"
#include "model/texture_library.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/nature/structure_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tools/textures/texture_generator.h"

namespace {

using FilterTest::Picture;

// Runs kernels on a small synthetic picture with generated textures in their slots. A test first
// calls Load for each slot a kernel needs, then fills a parameter record and passes both to
// Expect, which requires success and a measurable change against TestPicture. The loaded slots
// live outside the fixture object, so textures are released after use or at the latest in
// TearDown.
constexpr int kW = 160, kH = 120;

// A soft diagonal ramp with a few bright points (for the lens blur).
Picture TestPicture() {
  Picture p(size_t(kW) * kH * 3);
  // The largest ramp value is 9000 + 159 * 150 + 119 * 100 + 2 * 2000 = 48750, so the cast to 16
  // bits never wraps and the points set to 65535 below stand out from the ramp everywhere.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c)
        p[(size_t(y) * kW + x) * 3 + c] = static_cast<uint16_t>(9000 + x * 150 + y * 100 + c * 2000);
  // The points run from (20, 20) to (130, 95), all inside the 160 x 120 picture; a smaller picture
  // would need other steps.
  for (int k = 0; k < 6; ++k)
    for (int c = 0; c < 3; ++c) p[(size_t(20 + k * 15) * kW + 20 + k * 22) * 3 + c] = 65535;
  return p;
}

// Mean absolute change over all samples, as a fraction of full scale.
double Change(const Picture &a, const Picture &b) {
  // Both pictures must have the same size, as the loop takes its bound from the first one alone.
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(double(a[i]) - double(b[i]));
  return sum / double(a.size()) / 65535.0;
}

class TexturesInOperators : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The first two folders are never created, so the lookup has to fall through to the third,
    // where Load writes its files.
    folders = {dir.path() + QStringLiteral("/none/"), dir.path() + QStringLiteral("/none2/"),
               dir.path() + QStringLiteral("/")};
  }
  void TearDown() override {
    // Slots filled by Load would otherwise still hold their textures when the next test starts;
    // this happens before the base fixture is taken down.
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    EngineFixture::TearDown();
  }
  // Writes the generated texture of `slot` and loads it as the library does.
  void Load(int slot) {
    for (const STextureRow &row : SystemTextureTable()) {
      // The table is searched by slot number, and the first matching row decides the file name,
      // size, tag and storage.
      if (row.slot != slot) continue;
      QString error;
      ASSERT_TRUE(TexGen::GenerateTexture(row, dir.path(), &error)) << qPrintable(error);
      MP_UI_SetTextureNeeded(slot, 1);
      ASSERT_EQ(LoadTextureFile(folders, row.fileName, row.slot, row.width, row.height, 6, row.tag, row.convertTo24Bit),
                eTEXLOAD_LOADED);
      return;
    }
    // Reached only when no row has this slot, because a match returns above. A fatal failure ends
    // Load alone; the calling test carries on with its next step.
    FAIL() << "no row for slot " << slot;
  }
  void Expect(const char *name, FilterTest::Kernel kernel, const MP_Params &record) {
    SCOPED_TRACE(name);
    const Picture source = TestPicture();
    // A start value that shows up in the failure message if the run never sets the result.
    int result = -99;
    const Picture out = FilterTest::RunKernel(kernel, kW, kH, source, record, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    // 0.002 of full scale is a mean change of about 131 levels out of 65535 per sample, so a few
    // stray rounding differences do not count as an effect.
    EXPECT_GT(Change(source, out), 0.002);
    // For looking at: the result as a PNG in $LMV_RENDER_DIR when set.
    const QByteArray folder = qgetenv("LMV_RENDER_DIR");
    // The checks above do not stop the function, so the picture of a failing kernel is written
    // too.
    if (!folder.isEmpty()) {
      QImage picture(kW, kH, QImage::Format_RGB32);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const uint16_t *p = out.data() + (size_t(y) * kW + x) * 3;
          // The shift keeps the high byte of each sample: 65535 becomes 255 and the ramp's maximum
          // of 48750 becomes 190.
          picture.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
      QDir().mkpath(QString::fromLocal8Bit(folder));
      picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("operator_%1.png").arg(QString::fromUtf8(name))));
    }
  }
  QTemporaryDir dir;
  QStringList folders;
};

TEST_F(TexturesInOperators, TextureOverlays) {
  for (const StructureTest::Member &m : StructureTest::Members()) {
    // A member owns m.run consecutive slots starting at m.first, and all of them are loaded before
    // its kernel runs.
    for (int s = m.first; s < m.first + m.run; ++s) Load(s);
    MP_Params p = StructureTest::Record(m);
    // Changes the record in place, so it has to follow the assignment from Record.
    StructureTest::SetStrong(m, p);
    Expect(m.name, m.kernel, p);
  }
}

TEST_F(TexturesInOperators, LightsScenesPaintingAndSprites) {
  struct Case {
    const char *name;
    FilterTest::Kernel kernel;
    std::vector<int> textureSlots;
    int firstSlider, lastSlider;  // rows set to 0.5 (row 0 is the type and stays 0 where it is one)
    std::vector<int> positionRows;
    std::vector<int> colourRows;  // colour in columns 2..4, set to white
    // A curveRow of -1 means that no curve is set; layerRow has no such value and must always name
    // a row.
    int curveRow, layerRow;
  };
  // The first entry, for example, loads slot 600, sets rows 1 to 5 to 0.5, puts the position in
  // row 6 at (0.5, 0.5), a flat curve in row 7 and the layer in row 8. Row numbers must match the
  // layout the kernel reads, and an empty list skips its step.
  const Case cases[] = {
      {"Struktur (Glow)", MP_calcPixelStructureGlow, {600}, 1, 5, {6}, {}, 7, 8},
      {"Lichtrahmen", MP_calcPixelLightBorder, {630}, 1, 6, {}, {}, 7, 8},
      {"Belichtungsfehler", MP_calcPixelFaultExposure, {680}, 1, 6, {}, {}, 7, 8},
      {"Struktur (Laser)", MP_calcPixelStructureLaser, {930}, 1, 6, {}, {}, 7, 8},
      {"Lichtfenster", MP_calcPixelLightWindow, {790}, 1, 4, {}, {}, 5, 6},
      {"Struktur (Feuerwerk)", MP_calcPixelStructureFirework, {720}, 1, 6, {7}, {}, -1, 8},
      {"Struktur (Spot)", MP_calcPixelStructureSpot, {740}, 1, 4, {5}, {6}, -1, 7},
      {"Nebel", MP_calcPixelTiltFog, {520}, 1, 3, {}, {5}, -1, 6},
      {"Schnee", MP_calcPixelSnow, {32}, 0, 2, {}, {}, -1, 3},
      {"Mond", MP_calcPixelMoon, {1}, 0, 4, {5}, {}, -1, 6},
      {"Analoges_Korn", MP_calcPixelAnalogGrain, {900}, 1, 3, {}, {}, 4, 6},
      {"Pinselstriche", MP_calcPixelPaintbrush, {440}, 1, 5, {6}, {}, -1, 7},
      {"Pinselstriche (Aquarell)", MP_calcPixelAquaPaintbrush, {770}, 1, 6, {}, {}, -1, 7},
      {"Kreidezeichnung", MP_calcPixelChalkPaint, {510}, 1, 4, {}, {5}, -1, 6},
      {"Würfel", MP_calcPixelCubify, {3}, 0, 2, {}, {}, 3, 4},
      {"Luftblasen", MP_calcPixelAirBubbles, {40, 41, 42, 43, 44, 45}, 0, 3, {4}, {}, -1, 5},
      {"Seifenblasen", MP_calcPixelSoapBubbles, {40, 41, 42, 43, 44, 45}, 0, 3, {4}, {}, -1, 5},
      {"Foto Themen-Mosaik", MP_calcPixelThemeMosaik, {540}, 1, 2, {}, {}, -1, 3},
      {"Farbschema", MP_calcPixelColorHarmonic, {950}, 1, 6, {}, {}, -1, 7},
      {"Flaggen", MP_calcPixelFlags, {360}, 1, 1, {}, {}, -1, 2},
      {"Motive (Fußball)", MP_calcPixelMotiv, {420}, 1, 1, {}, {}, -1, 2},
      {"Motive (Halloween)", MP_calcPixelHWMotiv, {480}, 1, 1, {}, {}, -1, 2},
      {"Bokeh", MP_calcPixelBokehBlur, {68}, 1, 5, {}, {}, -1, 6},
      {"Licht-Bokeh", MP_calcPixelBokehLight, {660}, 1, 5, {}, {}, -1, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (int s : c.textureSlots) Load(s);
    MP_Params p;
    // Rows that a case does not mention stay 0, such as row 0 where the sliders start at 1. The
    // helpers and assignments below build on this cleared record, so clearing has to come first.
    std::memset(&p, 0, sizeof p);
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    // The general value goes in first; the special values for single kernels further down
    // overwrite it, as with row 0 of the snow and bubble cases.
    for (int row = c.firstSlider; row <= c.lastSlider; ++row) p.p[row][0] = 0.5f;
    for (int row : c.positionRows) p.p[row][0] = p.p[row][1] = 0.5f;
    for (int row : c.colourRows) p.p[row][2] = p.p[row][3] = p.p[row][4] = 1.0f;
    if (c.curveRow >= 0) FilterTest::SetFlatCurve(p, c.curveRow, 1.0f);
    // Few flakes and bubbles, so the small picture is not simply white.
    if (c.kernel == MP_calcPixelSnow || c.kernel == MP_calcPixelAirBubbles || c.kernel == MP_calcPixelSoapBubbles)
      p.p[0][0] = 0.01f;
    if (c.kernel == MP_calcPixelTiltFog) {  // the fog line across the middle
      // Two points, (0, 0.5) and (1, 0.5), in the four columns of row 4. The table's entry for
      // this kernel covers rows 1 to 3, 5 and 6, so without this line both points would stay at
      // (0, 0).
      p.p[4][0] = 0.0f, p.p[4][1] = 0.5f, p.p[4][2] = 1.0f, p.p[4][3] = 0.5f;
    }
    FilterTest::SetLayer(p, c.layerRow, 0, 100.0f);
    Expect(c.name, c.kernel, p);
    // Frees the slots before the next case; the two bubble cases share slots 40 to 45, and the
    // second one loads them afresh.
    for (int s : c.textureSlots) MP_UI_ReleaseTexture(s);
  }
}

}  // namespace
