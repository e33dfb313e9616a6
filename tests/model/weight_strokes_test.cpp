// Weight strokes on the series model: soften with the stamp at a corner in
// panorama mode (copies across the seam, nothing read or written outside the
// maps), erase touching only the target even with the stamp switch on, the
// tools sharing the skip rule's last position, and a target that is not in
// the series changing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/weight_strokes.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

class WeightStrokesModelTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_SetBrushType(0);
    series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < 3; ++i) {
      auto *e = new CExposure();
      e->Width = 64;
      e->Height = 48;
      e->WidthPrev = 16;
      e->HeightPrev = 12;
      ASSERT_TRUE(e->Allocate());
      series->Exposures.append(e);
    }
  }
  void TearDown() override {
    MP_UI_SetPaintPanoramaMode(0);
    series.reset();
    ModelFixture::TearDown();
  }
  // Columns alternating +-2000 in every map, so smoothing shows.
  void stripes() {
    for (CExposure *e : series->Exposures) {
      for (int i = 0; i < 64 * 48; ++i) e->ManualWeightMap[i] = (i % 64) % 2 ? 2000 : -2000;
      for (int i = 0; i < 16 * 12; ++i) e->ManualWeightMapPrev[i] = (i % 16) % 2 ? 2000 : -2000;
    }
  }
  std::vector<short> fullMap(int i) const {
    const CExposure *e = series->Exposures.at(i);
    return std::vector<short>(e->ManualWeightMap, e->ManualWeightMap + 64 * 48);
  }
  std::unique_ptr<CExposureSeries> series;
};

TEST_F(WeightStrokesModelTest, SoftenWithStampAtACornerWrapsAndStaysInside) {
  stripes();
  const std::vector<short> before = fullMap(0);
  MP_UI_SetPaintPanoramaMode(1);
  SWeightStroke stroke;
  stroke.points = {{0.0f, 0.0f}};
  stroke.radius = 20.0f;
  stroke.soften = true;
  stroke.stamp = true;
  ApplyWeightStroke(*series, series->Exposures.at(1), stroke);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::vector<short> after = fullMap(i);
    // Near the corner, and across the seam at the right edge.
    EXPECT_NE(after[2 * 64 + 2], before[2 * 64 + 2]);
    EXPECT_NE(after[2 * 64 + 62], before[2 * 64 + 62]);
    // Far from every copy: unchanged.
    EXPECT_EQ(after[40 * 64 + 32], before[40 * 64 + 32]);
  }
}

TEST_F(WeightStrokesModelTest, EraseChangesOnlyTheTargetAndToolsShareTheLastPosition) {
  SWeightStroke stroke;
  stroke.points = {{30.0f, 20.0f}};
  stroke.radius = 4.0f;
  stroke.previewScale = 0.25f;
  stroke.opacity = 2.0f;
  stroke.erase = true;
  stroke.stamp = true;
  ApplyWeightStroke(*series, series->Exposures.at(0), stroke);
  EXPECT_EQ(series->Exposures.at(0)->ManualWeightMap[20 * 64 + 30], static_cast<short>(-0.06f * 32767.0f));
  EXPECT_LT(series->Exposures.at(0)->ManualWeightMapPrev[5 * 16 + 7], 0);
  for (int i : {1, 2}) {
    const std::vector<short> map = fullMap(i);
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](short v) { return v == 0; })) << i;
  }

  // Brush and flat checked together: the flat pass finds the point already
  // painted by the brush pass and skips it.
  stroke = SWeightStroke();
  stroke.points = {{10.0f, 10.0f}};
  stroke.radius = 3.0f;
  stroke.brush = true;
  stroke.flat = true;
  EXPECT_EQ(ApplyWeightStroke(*series, series->Exposures.at(2), stroke), 1);
  EXPECT_GT(series->Exposures.at(2)->ManualWeightMap[10 * 64 + 10], 0);

  // A target outside the series: nothing.
  CExposure stranger;
  stranger.Width = 64;
  stranger.Height = 48;
  EXPECT_EQ(ApplyWeightStroke(*series, &stranger, stroke), 0);
  EXPECT_EQ(stranger.ManualWeightMap, nullptr);
}

TEST_F(WeightStrokesModelTest, PreviewMapsAfterBrushAndSoftenEqualAFullRebuild) {
  // Only the preview pixels that read the stroke's rectangle are rebuilt; the
  // maps must still be what a rebuild of the whole map gives, for a stroke in
  // the middle, one past the edges, and panorama copies across the seam.
  struct Case {
    const char *what;
    std::vector<SWeightPoint> points;
    bool panorama;
  };
  const Case cases[] = {
      {"middle", {{20.0f, 20.0f}, {26.0f, 23.0f}, {31.0f, 25.0f}}, false},
      {"past the edges", {{-3.0f, 45.0f}, {62.0f, 50.0f}}, false},
      {"panorama seam", {{1.0f, 10.0f}, {5.0f, 12.0f}}, true},
  };
  for (const Case &c : cases)
    for (bool soften : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (soften ? ", soften" : ", brush"));
      MP_UI_SetPaintPanoramaMode(c.panorama ? 1 : 0);
      for (CExposure *e : series->Exposures) {
        for (int i = 0; i < 64 * 48; ++i) e->ManualWeightMap[i] = static_cast<short>((i * 7919) % 9001 - 4500);
        e->UpdateWeightPreview();
      }
      SWeightStroke stroke;
      stroke.points = c.points;
      stroke.previewScale = 0.25f;
      stroke.radius = 5.0f;
      stroke.brush = !soften;
      stroke.soften = soften;
      stroke.stamp = true;
      const std::vector<short> untouched(series->Exposures.at(0)->ManualWeightMapPrev,
                                         series->Exposures.at(0)->ManualWeightMapPrev + 16 * 12);
      ApplyWeightStroke(*series, series->Exposures.at(1), stroke);
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CExposure *e = series->Exposures.at(i);
        const std::vector<short> kept(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 16 * 12);
        e->UpdateWeightPreview();
        EXPECT_EQ(kept, std::vector<short>(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 16 * 12));
        if (i == 0) { EXPECT_NE(kept, untouched); }
      }
    }
}

TEST_F(WeightStrokesModelTest, PreviewMapsFollowTheFullMapsThroughAMixOfStrokes) {
  // Flat and erase strokes once wrote dabs of their own into the preview
  // maps; a later stroke that rebuilt only its rectangle left them standing
  // beside a full map that said otherwise. After every stroke of a mix, in
  // and out of preview mode and across the panorama seam, each preview map
  // must be what a rebuild of the whole map gives.
  struct Step {
    const char *what;
    std::vector<SWeightPoint> points;
    bool brush, soften, flat, erase, stamp, previewMode, panorama;
  };
  const Step steps[] = {
      {"brush", {{12.0f, 10.0f}, {20.0f, 14.0f}}, true, false, false, false, true, false, false},
      {"flat across the brush", {{16.0f, 12.0f}, {40.0f, 30.0f}}, false, false, true, false, true, false, false},
      {"brush elsewhere", {{50.0f, 40.0f}}, true, false, false, false, true, false, false},
      {"erase in preview positions", {{2.0f, 2.0f}, {6.0f, 5.0f}}, false, false, false, true, false, true, false},
      {"soften over the erase", {{10.0f, 10.0f}}, false, true, false, false, true, false, false},
      {"flat at the seam", {{1.0f, 30.0f}}, false, false, true, false, true, false, true},
      {"erase at the seam", {{63.0f, 20.0f}}, false, false, false, true, false, false, true},
      {"brush far away", {{40.0f, 8.0f}}, true, false, false, false, true, false, false},
  };
  for (CExposure *e : series->Exposures) {
    for (int i = 0; i < 64 * 48; ++i) e->ManualWeightMap[i] = static_cast<short>((i * 7919) % 9001 - 4500);
    e->UpdateWeightPreview();
  }
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    MP_UI_SetPaintPanoramaMode(step.panorama ? 1 : 0);
    SWeightStroke stroke;
    stroke.points = step.points;
    stroke.previewScale = 0.25f;
    stroke.previewMode = step.previewMode;
    stroke.radius = 6.0f;
    stroke.opacity = 1.0f;
    stroke.brush = step.brush;
    stroke.soften = step.soften;
    stroke.flat = step.flat;
    stroke.erase = step.erase;
    stroke.stamp = step.stamp;
    const std::vector<short> fullBefore = fullMap(1);
    ApplyWeightStroke(*series, series->Exposures.at(1), stroke);
    EXPECT_NE(fullMap(1), fullBefore);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      CExposure *e = series->Exposures.at(i);
      const std::vector<short> kept(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 16 * 12);
      e->UpdateWeightPreview();
      EXPECT_EQ(kept, std::vector<short>(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 16 * 12));
    }
  }
}

}  // namespace
