// The glass pane on the CPU: a flat relief brightens by a known factor,
// no refraction reproduces the picture, and an empty texture slot.

#include "engine/filters/nature/glass_pane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// Every test starts from the kernel's default record and overwrites just the fields it examines.
// GoogleTest builds a new fixture object per test, so those edits don't carry over.
class GlassPane : public GeometryTest::Fixture {
 protected:
  MP_Params params = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelGlasStruct"));
};

TEST_F(GlassPane, FlatReliefBrightensByTheShadeOfTheLight) {
  const int w = 20, h = 14;
  const Picture source = TestPictures::Uniform(w, h, 10000, 30000, 40000);
  struct Case {
    float refraction, lightX, lightY;
  } cases[] = {{0.5f, 0.9f, 0.1f}, {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 1.0f}, {0.3f, 0.7f, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("B " + std::to_string(c.refraction) + " light " + std::to_string(c.lightX));
    params.p[1][0] = c.refraction;
    params.p[2][0] = c.lightX;
    params.p[2][1] = c.lightY;
    // The light position is taken relative to the centre 0.5, with a fixed height of 1. The
    // inverse length is then the cosine between the light and an upright surface normal.
    const double lx = c.lightX - 0.5, ly = c.lightY - 0.5;
    // Light at the centre with refraction 1 gives (1 - 0.5) * 1 + 1 = 1.5, the largest gain here.
    // It takes 40000 to 60000, so no case reaches the clamp at 65535.
    const double gain = (1.0 / std::sqrt(lx * lx + ly * ly + 1.0) - 0.5) * c.refraction * c.refraction + 1.0;
    const Picture out = RunKernel(MP_calcPixelGlasStruct, w, h, source, params);
    for (size_t i = 0; i < out.size(); ++i)
      ASSERT_NEAR(out[i], std::min(65535.0, source[i] * gain), 3.0) << "sample " << i;
  }
}

TEST_F(GlassPane, NoRefractionReproducesThePictureThroughTheConversion) {
  GeometryTest::LoadFlatGlassTexture(0);
  const int w = 17, h = 11;
  const Picture source = TestPictures::Noise(w, h, 3);
  // Refraction enters the gain squared, so 0 makes the factor exactly 1 and only the conversion
  // can alter a sample. That is why the comparison below allows no tolerance.
  params.p[1][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelGlasStruct, w, h, source, params);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(source[i])) << i;
}

TEST_F(GlassPane, EmptySlotWritesTheSourceAndNamesTheSlotAndItsFile) {
  MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
  const int w = 9, h = 5;
  const Picture source = TestPictures::Noise(w, h, 4);
  for (bool inPlace : {false, true}) {
    int result = 0;
    testing::internal::CaptureStderr();
    const Picture out = RunKernel(MP_calcPixelGlasStruct, w, h, source, params, inPlace, &result);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NOTEXTURE);
    // The comparison is with the raw source, not its converted values, so the fallback must bypass
    // the conversion in both buffer arrangements.
    EXPECT_EQ(out, source);
    EXPECT_NE(log.find("slot 2 (2d_structure.dat)"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line";
  }
  // A texture of the wrong pixel format counts as missing.
  MP_UI_AllocTexture(MP_GLASS_TEXTURE_SLOT, 4, 4, 3, 1);
  int result = 0;
  // Capturing keeps the expected message out of the test output; its text is dropped, as only the
  // result code matters here.
  testing::internal::CaptureStderr();
  RunKernel(MP_calcPixelGlasStruct, w, h, source, params, false, &result);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
}

}  // namespace
