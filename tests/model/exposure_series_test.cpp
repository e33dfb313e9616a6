// The series model: adding with its limits and messages, the unchecked add,
// the master choice, synthetic exposures, weight strategies, the merge-state
// snapshot, the load reserve and the current-series pointer.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QSettings>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/settings.h"
#include "engine/pipeline/current_series.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

// An exposure made by hand (no file) with small buffers of one grey value.
CExposure *handMade(float luminance, int size = 16, unsigned short grey = 0) {
  // The luminance is set by hand and not measured, so it need not agree with the grey in the
  // buffers. The caller owns the exposure until a series takes it into its list.
  auto *e = new CExposure();
  e->Width = e->WidthPrev = size;
  e->Height = e->HeightPrev = size;
  e->AvgLuminance = luminance;
  // The default size with grey 0 skips Allocate, which is enough for tests that look at luminance
  // and order alone. Tests that read or write pixels pass a grey or another size.
  if (grey || size != 16) {
    EXPECT_TRUE(e->Allocate());
    for (int k = 0; k < size * size * 3; ++k) e->Image[k] = e->ImagePrev[k] = grey;
  }
  return e;
}

// A value of the master re-exposed from 0.5 to the value n: the power
// ((1.5 - n) / 1)^1.3 of its fraction, truncated.
int reExposed(int value, float n) {
  // At n = 0.5 the exponent is 1 and the picture stays as it is; a larger n brightens, a smaller
  // one darkens. For 20000 and n = 0.7 the exponent is 0.8^1.3 = 0.748, and 0.305^0.748 = 0.411 of
  // the range is about 27000.
  const double k = std::pow(1.5 - static_cast<double>(n), 1.3);
  return static_cast<int>(std::pow(value / 65535.0, k) * 65535.0);
}

SLoadEntry entry(const QString &path, int width, int height) {
  return SLoadEntry{path, MakeGreyBitmap(width, height, 100), -1.0f};
}

class SeriesTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  }
  // The global options are one shared instance. A test that turns the preview mode off would
  // otherwise change the tests that run after it.
  void TearDown() override {
    CGlobalOptions::instance()->previewMode = true;
    CGlobalOptions::instance()->realtimeMode = true;
    ModelFixture::TearDown();
  }
};

// The result of AddExposure tells whether the series is full, not whether the image was taken: the
// accepted first image returns false just like the refused ones. That is why the list and the
// messages are checked as well.
TEST_F(SeriesTest, AddExposureLimitsAndMessages) {
  CExposureSeries series;
  EXPECT_EQ(series.Width, -1);

  // Too small as the first image.
  EXPECT_FALSE(series.AddExposure(entry("/s/small.tif", 499, 800)));
  // A refused first image must not leave its size behind, or the 500 x 500 image that follows
  // would be turned away as a different size.
  EXPECT_TRUE(series.Exposures.isEmpty());
  EXPECT_EQ(series.Width, -1);

  // 500 x 500 is accepted and sets the size.
  EXPECT_FALSE(series.AddExposure(entry("/s/first.tif", 500, 500)));
  ASSERT_EQ(series.Exposures.size(), 1);
  EXPECT_EQ(series.Width, 500);
  EXPECT_EQ(series.Height, 500);
  EXPECT_EQ(series.WidthPrev, series.Exposures[0]->WidthPrev);

  // Another size is refused.
  EXPECT_FALSE(series.AddExposure(entry("C:\\s\\other.tif", 500, 501)));
  EXPECT_EQ(series.Exposures.size(), 1);

  // No bitmap.
  EXPECT_FALSE(series.AddExposure(SLoadEntry{"/s/gone.tif", nullptr, -1.0f}));

  // An unreadable pixel type is refused as unreadable, not as out of memory.
  EXPECT_FALSE(series.AddExposure(SLoadEntry{"/s/deep.tif", FreeImage_AllocateT(FIT_DOUBLE, 500, 500), -1.0f}));
  EXPECT_EQ(series.Exposures.size(), 1);

  // The accepted image posts nothing. The names are cut to their last part for both kinds of
  // separator, so C:\\s\\other.tif is reported as other.tif.
  EXPECT_EQ(messages(), (QStringList{
                            "1|2|small.tif: Die geladene Bilddatei hat eine zu geringe Auflösung.",
                            "1|2|other.tif: Die geladene Bilddatei hat nicht die passene Auflösung.",
                            "1|2|gone.tif: Datei konnte nicht geladen werden.",
                            "1|2|deep.tif: Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (64 Bit je Pixel).",
                        }));
}

TEST_F(SeriesTest, AddExposureAtTheEndOfTheList) {
  CExposureSeries series;
  // The size must be 500 here, because the checked add below compares the new image with the size
  // of the series.
  for (int i = 0; i < 18; ++i) series.AddExposureUnchecked(handMade(0.1f * i, 500));
  // The 19th fills the series.
  EXPECT_TRUE(series.AddExposure(entry("/s/last.tif", 500, 500)));
  EXPECT_EQ(series.Exposures.size(), 19);
  // A 20th is warned about and not created; its bitmap is released.
  posted.clear();
  // The live exposures are counted so that an exposure created and then dropped from the list, but
  // not freed, would show up.
  const int before = IExposure::InstanceCount();
  EXPECT_TRUE(series.AddExposure(entry("/s/more.tif", 500, 500)));
  EXPECT_EQ(series.Exposures.size(), 19);
  EXPECT_EQ(IExposure::InstanceCount(), before);
  EXPECT_EQ(messages(), QStringList{"0|1|Die maximale Anzahl ladbarer Bilddateien ist erreicht."});
}

TEST_F(SeriesTest, UncheckedAddTakesThirtyThreeSortedByLuminance) {
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  for (int i = 0; i < 33; ++i) {
    // 7 and 33 share no factor, so i * 7 mod 33 takes each value from 0 to 32 once in mixed order
    // (0, 7, 14, 21, 28, 2, ...). The adds therefore land at the front, in the middle and at the
    // end, and the order is checked after each one.
    const float lum = static_cast<float>((i * 7) % 33) / 33.0f;
    EXPECT_TRUE(series.AddExposureUnchecked(handMade(lum)));
    for (qsizetype k = 1; k < series.Exposures.size(); ++k)
      ASSERT_LE(series.Exposures[k - 1]->AvgLuminance, series.Exposures[k]->AvgLuminance);
  }
  // A refused exposure stays with the caller, so the test has to free it itself.
  std::unique_ptr<CExposure> extra(handMade(0.5f));
  EXPECT_FALSE(series.AddExposureUnchecked(extra.get()));
  EXPECT_EQ(series.Exposures.size(), 33);
  EXPECT_EQ(series.Width, 16);

  // Capture and compare never leave the 19 slots; such a series always merges again.
  series.StoreMergeState();
  EXPECT_TRUE(series.HasMergeStateChanged(false));
}

TEST_F(SeriesTest, UpdateMasterByMode) {
  // The index counts in the list sorted by luminance. Modes 1 to 3 go by luminance: 2 takes the
  // exposure nearest the base, 1 and 3 its darker and brighter neighbours. Modes 4 to 6 go by
  // position: places 1, 2 and 3 of five, but 0 and 1 for modes 4 and 6 with two exposures. With a
  // single exposure the choice stays at 0.
  const struct {
    std::vector<float> lums;
    int mode;
    int index;
  } cases[] = {
      {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 1, 1}, {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 2, 2},
      {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 3, 3}, {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 4, 1},
      {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 5, 2}, {{0.05f, 0.2f, 0.4f, 0.6f, 0.95f}, 6, 3},
      {{0.3f, 0.7f}, 4, 0},                      {{0.3f, 0.7f}, 6, 1},
      {{0.5f}, 1, 0},                            {{0.5f}, 6, 0},
      // Nothing within 0.07..0.9: base 0.25, nearest is 0.05 (0.2 away) before 0.95.
      {{0.01f, 0.05f, 0.95f}, 2, 1},
      {{0.3f, 0.2f, 0.6f}, 2, 1},  // candidates sorted by luminance: 0.2, 0.3, 0.6; base 0.32 -> 0.3
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " n " << c.lums.size());
    CExposureSeries series;
    // Appended directly and not through an add, so the list keeps the order of the row and
    // UpdateMaster has to cope with an unsorted one.
    for (float l : c.lums) series.Exposures.append(handMade(l));
    panels.mode = c.mode;
    series.UpdateMaster();
    ASSERT_NE(series.MasterExposure, nullptr);
    std::vector<float> sorted = c.lums;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_FLOAT_EQ(series.MasterExposure->AvgLuminance, sorted[c.index]);
    // Besides the pointer, exactly one exposure may carry the flag; an old master that kept it
    // would make the sum 2.
    int flags = 0;
    for (CExposure *e : series.Exposures) flags += e->Master;
    EXPECT_EQ(flags, 1);
  }
}

TEST_F(SeriesTest, SyntheticExposuresNeverBecomeMasterAndFollowTheMaster) {
  CExposureSeries series;
  CExposure *dark = handMade(0.1f, 8, 1000);
  CExposure *mid = handMade(0.4f, 8, 20000);
  CExposure *synthetic = handMade(0.45f, 8, 5);
  synthetic->Synthetic = true;
  synthetic->ExposureValue = 0.7f;
  series.Exposures << dark << synthetic << mid;
  // Filling the list directly bypasses the adds that set the size, so it is set by hand to match
  // the buffers.
  series.Width = series.WidthPrev = series.Height = series.HeightPrev = 8;
  panels.mode = 3;  // would pick the brighter neighbour
  // By luminance the brighter neighbour of 0.4 is the synthetic 0.45. It must be passed over,
  // which leaves mid as the master.
  series.UpdateMaster();
  EXPECT_EQ(series.MasterExposure, mid);
  EXPECT_FALSE(synthetic->Master);
  // Re-exposed from the new master (old value 0.5, new value 0.7).
  EXPECT_EQ(synthetic->ImagePrev[0], reExposed(20000, 0.7f));
  EXPECT_FLOAT_EQ(synthetic->ExposureValue, 0.7f);
  EXPECT_TRUE(synthetic->SyntheticPreview);

  series.SetMaster(dark);
  EXPECT_TRUE(dark->Master);
  EXPECT_FALSE(mid->Master);
  // The pixels are derived again from the new master and not from the earlier synthetic result, so
  // the stored 0.7 is applied once to 1000.
  EXPECT_EQ(synthetic->ImagePrev[0], reExposed(1000, 0.7f));

  // Toggling the master does nothing; a synthetic exposure without a file
  // cannot go back and is removed.
  EXPECT_FALSE(series.SyntheticExposure(dark, -1.0f, true, false));
  EXPECT_EQ(series.Exposures.size(), 3);
  EXPECT_FALSE(dark->Synthetic);
  EXPECT_FALSE(series.SyntheticExposure(synthetic, -1.0f, true, false));
  EXPECT_EQ(series.Exposures.size(), 2);
  EXPECT_FALSE(series.Exposures.contains(synthetic));
  EXPECT_EQ(series.MasterExposure, mid);  // the removal chose the master again (mode 3)

  // A new synthetic exposure of the master, at the front or the end.
  EXPECT_FALSE(series.SyntheticExposure(nullptr, 0.0f, false, false));
  ASSERT_EQ(series.Exposures.size(), 3);
  EXPECT_TRUE(series.Exposures.front()->Synthetic);
  // 0 is a real exposure value, unlike -1, which asks for the neutral 0.5. The exponent is 1.5^1.3
  // = 1.694, so 20000 darkens to about 8776.
  EXPECT_EQ(series.Exposures.front()->ImagePrev[0], reExposed(20000, 0.0f));
  EXPECT_EQ(series.LoadReserveCount, 0);
  EXPECT_EQ(series.LoadReserve, nullptr);
}

TEST_F(SeriesTest, RemovalRules) {
  CExposureSeries series;
  CExposure *a = handMade(0.2f);
  CExposure *b = handMade(0.5f);
  CExposure *c = handMade(0.8f);
  series.Exposures << a << b << c;
  series.UpdateMaster();
  ASSERT_EQ(series.MasterExposure, b);

  series.RemoveExposure(b, true, false);  // protected master
  EXPECT_EQ(series.Exposures.size(), 3);
  // The exposure is held by a smart pointer, so a series that deleted an exposure it does not list
  // would free it twice.
  std::unique_ptr<CExposure> stranger(handMade(0.3f));
  series.RemoveExposure(stranger.get(), true, true);  // not listed
  EXPECT_EQ(series.Exposures.size(), 3);

  series.RemoveExposureWithoutMerge(b, true, false);  // protected without update
  EXPECT_EQ(series.Exposures.size(), 3);
  // The second argument says whether the series deletes the exposure. With false it is just taken
  // out of the list, so the test frees it below; the third argument allows the master to be
  // removed.
  series.RemoveExposureWithoutMerge(c, false, false);
  EXPECT_EQ(series.Exposures.size(), 2);
  delete c;

  series.RemoveExposure(b, true, true);  // master removed: a new one is chosen
  ASSERT_EQ(series.Exposures.size(), 1);
  EXPECT_EQ(series.MasterExposure, a);
  series.RemoveExposureWithoutMerge(a, true, true);
  EXPECT_TRUE(series.Exposures.isEmpty());
  // With the last exposure gone the pointer must be cleared, or it would refer to deleted memory.
  EXPECT_EQ(series.MasterExposure, nullptr);
}

TEST_F(SeriesTest, WeightStrategies) {
  CExposureSeries series;
  series.Width = series.WidthPrev = series.Height = series.HeightPrev = 8;
  // AvgLuminance is 0 for all three, so the differences between the weights below have to come
  // from the pixels. SetMaster then fixes the middle one, whatever UpdateMaster chose.
  series.Exposures << handMade(0, 8, 6000) << handMade(0, 8, 30000) << handMade(0, 8, 60000);
  series.UpdateMaster();
  series.SetMaster(series.Exposures[1]);

  series.WeightsMasterDominant();
  // Both neighbours are expected to weigh the same, although their greys are 24000 and 30000 away
  // from the master, so the weight does not follow the distance in grey.
  EXPECT_NEAR(series.Exposures[0]->GlobalWeight, 0.561309f, 1e-5f);
  EXPECT_FLOAT_EQ(series.Exposures[1]->GlobalWeight, 1.0f);
  EXPECT_NEAR(series.Exposures[2]->GlobalWeight, 0.561309f, 1e-5f);

  MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  series.WeightsBrightDominant();
  // The darkest gets the lowest weight, 0.1^0.75 = 0.177828, and the brightest 1.
  EXPECT_NEAR(series.Exposures[0]->GlobalWeight, 0.177828f, 1e-5f);
  EXPECT_NEAR(series.Exposures[2]->GlobalWeight, 1.0f, 1e-6f);
  EXPECT_GT(series.Exposures[1]->GlobalWeight, 0.177828f);

  series.WeightsDarkDominant();
  EXPECT_FLOAT_EQ(series.Exposures[0]->GlobalWeight, 1.0f);
  EXPECT_LT(series.Exposures[2]->GlobalWeight, series.Exposures[1]->GlobalWeight);

  series.WeightsEqual();
  for (CExposure *e : series.Exposures) EXPECT_FLOAT_EQ(e->GlobalWeight, 0.5f);

  // The weight preset of the exposure panel chooses the strategy.
  panels.preset = 8;
  // The weights are all 0.5 at this point, so 0.177828 for the darkest shows that preset 8 ran the
  // bright-dominant strategy.
  series.ApplyWeightPreset();
  EXPECT_NEAR(series.Exposures[0]->GlobalWeight, 0.177828f, 1e-5f);

  // Equal luminance everywhere.
  for (CExposure *e : series.Exposures)
    for (int k = 0; k < 8 * 8 * 3; ++k) e->ImagePrev[k] = 30000;
  // Equal pictures leave no luminance range to scale by; the result must be the lowest weight for
  // all and not NaN from a division by zero.
  series.WeightsBrightDominant();
  for (CExposure *e : series.Exposures) EXPECT_NEAR(e->GlobalWeight, 0.177828f, 1e-5f);

  CExposureSeries empty;
  // With no exposures there is neither a range nor a master, and both strategies have to return
  // without touching anything.
  empty.WeightsBrightDominant();
  empty.WeightsMasterDominant();
}

TEST_F(SeriesTest, MergeStateDetectsEveryMergeInput) {
  // One change per merge input, applied right after a snapshot. The parameter change is tiny and
  // sits at the far end of a row, so the comparison must be exact and cover the whole table. The
  // swap alters no value of an exposure, so the order counts too. takeLast hands over ownership,
  // hence the delete.
  const std::function<void(CExposureSeries &)> changes[] = {
      [](CExposureSeries &s) { s.Exposures[1]->GlobalWeight = 0.6f; },
      [](CExposureSeries &s) { s.Exposures[0]->Active = false; },
      [](CExposureSeries &s) { s.Exposures[2]->ExposureValue = 0.25f; },
      [](CExposureSeries &s) { s.MergeKernel = "MP_calcPixelHDRlinear"; },
      [](CExposureSeries &s) { s.MergeParameters[10][255] = 1e-6f; },
      [](CExposureSeries &s) { s.Exposures.swapItemsAt(0, 1); },
      [](CExposureSeries &s) { delete s.Exposures.takeLast(); },
      [](CExposureSeries &s) { s.Exposures.append(handMade(0.9f)); },
  };
  for (size_t k = 0; k < std::size(changes); ++k) {
    SCOPED_TRACE(k);
    CExposureSeries series;
    series.Exposures << handMade(0.1f) << handMade(0.4f) << handMade(0.7f);
    series.MergeKernel = "MP_calcPixelHDRaverage";
    series.StoreMergeState();
    // Passing false leaves the snapshot alone, so the second question is answered against the same
    // stored state.
    EXPECT_FALSE(series.HasMergeStateChanged(false));
    changes[k](series);
    EXPECT_TRUE(series.HasMergeStateChanged(false));
  }
  CExposureSeries series;
  series.Exposures << handMade(0.1f);
  series.StoreMergeState();
  // Passing true still compares with the snapshot first, hence false here, and then resets it, so
  // the next question answers true although nothing changed.
  EXPECT_FALSE(series.HasMergeStateChanged(true));
  EXPECT_TRUE(series.HasMergeStateChanged(false));  // reset asks for a new merge

  // NaN never equals itself.
  series.MergeParameters[3][3] = std::numeric_limits<float>::quiet_NaN();
  series.StoreMergeState();
  EXPECT_TRUE(series.HasMergeStateChanged(false));
}

TEST_F(SeriesTest, LoadReserveIsHeldUntilTheLastRelease) {
  CExposureSeries series;
  // A release without an acquire stays at 0; a negative count would make the next acquire look
  // like a release.
  EXPECT_EQ(series.ReleaseLoadReserve(), 0);
  EXPECT_EQ(series.LoadReserveCount, 0);
  series.AcquireLoadReserve();
  void *block = series.LoadReserve;
  ASSERT_NE(block, nullptr);
  series.AcquireLoadReserve();
  EXPECT_EQ(series.LoadReserve, block);
  EXPECT_EQ(series.ReleaseLoadReserve(), 1);
  EXPECT_NE(series.LoadReserve, nullptr);
  EXPECT_EQ(series.ReleaseLoadReserve(), 0);
  EXPECT_EQ(series.LoadReserve, nullptr);
  EXPECT_EQ(series.ReleaseLoadReserve(), 0);
}

TEST_F(SeriesTest, CurrentSeriesPointerSurvivesTemporaryAndReplacedSeries) {
  ASSERT_EQ(g_pExposureSeries, nullptr);
  auto a = std::make_unique<CExposureSeries>();
  EXPECT_EQ(g_pExposureSeries, a.get());
  EXPECT_TRUE(IProject::IsRegistered(a.get()));
  {
    // The newer series becomes current while it lives. Its destruction must bring back a and not
    // simply clear the pointer.
    CExposureSeries b;
    EXPECT_EQ(g_pExposureSeries, &b);
    EXPECT_EQ(PP_CurrentSeries(), &b);
  }
  EXPECT_EQ(g_pExposureSeries, a.get());
  EXPECT_EQ(PP_CurrentSeries(), a.get());
  {
    CExposureSeries batch(CExposureSeries::eBATCH_SERIES);
    EXPECT_EQ(g_pExposureSeries, a.get());
    EXPECT_FALSE(IProject::IsRegistered(&batch));
  }
  EXPECT_EQ(g_pExposureSeries, a.get());
  // Opening a project: the new series exists before the old one goes.
  auto opened = std::make_unique<CExposureSeries>();
  // The old series is no longer the current one when it goes, so its destruction must leave the
  // pointer on the opened one.
  a.reset();
  EXPECT_EQ(g_pExposureSeries, opened.get());
  opened.reset();
  EXPECT_EQ(g_pExposureSeries, nullptr);
  EXPECT_EQ(PP_CurrentSeries(), nullptr);
}

TEST_F(SeriesTest, AccessorsClampAndFollowThePreviewMode) {
  CExposureSeries series;
  EXPECT_EQ(series.GetExposureBuffer(0), nullptr);
  EXPECT_TRUE(series.GetExposureFileName(3).isEmpty());
  series.Exposures << handMade(0.1f, 8, 1) << handMade(0.2f, 8, 2);
  series.Exposures[0]->FileName = "a.tif";
  series.Exposures[1]->FileName = "b.tif";
  // The read accessors clamp the index to the list: -4 becomes 0 and 9 becomes 1. SwapExposures
  // below does not clamp, so index 7 there is ignored.
  EXPECT_EQ(series.GetExposureFileName(-4), "a.tif");
  EXPECT_EQ(series.GetExposureFileName(9), "b.tif");
  EXPECT_EQ(series.GetExposureBuffer(5), series.Exposures[1]->ImagePrev);
  EXPECT_EQ(series.GetManualWeightMap(-1), series.Exposures[0]->ManualWeightMapPrev);
  CGlobalOptions::instance()->previewMode = false;
  EXPECT_EQ(series.GetExposureBuffer(5), series.Exposures[1]->Image);
  EXPECT_EQ(series.GetWeightMap(0), series.Exposures[0]->WeightMap);
  series.DropFullImage();  // only in preview mode
  EXPECT_EQ(series.CountActiveExposures(), 2);
  series.Exposures[0]->Active = false;
  EXPECT_EQ(series.CountActiveExposures(), 1);
  series.SwapExposures(0, 1);
  EXPECT_EQ(series.GetExposureFileName(0), "b.tif");
  series.SwapExposures(0, 7);  // invalid: nothing
  EXPECT_EQ(series.GetExposureFileName(0), "b.tif");

  // One mark goes into a full map and one into a preview map, with opposite signs, so clearing
  // just one kind of map would be noticed.
  series.Exposures[0]->ManualWeightMap[3] = 9;
  series.Exposures[1]->ManualWeightMapPrev[4] = -9;
  series.ClearManualWeights();
  EXPECT_EQ(series.Exposures[0]->ManualWeightMap[3], 0);
  EXPECT_EQ(series.Exposures[1]->ManualWeightMapPrev[4], 0);
}

TEST_F(SeriesTest, LuminanceWeightsFromTheMasterOrTheOptions) {
  CExposureSeries series;
  series.Exposures << handMade(0.1f, 8, 100);
  series.Width = series.Height = 8;
  // UpdateMaster has not run yet, so no exposure carries the flag and the weights come from the
  // panel, which counts the call.
  series.CreateLuminanceRGBFromMaster();  // no master flag: the sliders
  EXPECT_EQ(panels.applyCalls, 1);
  series.UpdateMaster();
  panels.autoLuminance = true;
  // The uneven weights are there to be replaced: a grey master has equal channels and yields 1/3
  // each. The panel count staying at 1 shows that the options were not applied again.
  MP_UI_SetLuminanceWeights(0.2f, 0.3f, 0.5f);
  series.CreateLuminanceRGBFromMaster();
  float r = 0;
  MP_UI_GetLuminanceWeights(&r, nullptr, nullptr);
  EXPECT_NEAR(r, 1.0f / 3.0f, 1e-4f);
  EXPECT_EQ(panels.applyCalls, 1);
}

}  // namespace

namespace {

TEST_F(SeriesTest, PreviewSizesFollowTheBudgetAndPreviewsFollowTheImages) {
  CExposureSeries series;
  EXPECT_FALSE(series.AddExposure(entry("/s/a.tif", 600, 500)));
  EXPECT_FALSE(series.AddExposure(entry("/s/b.tif", 600, 500)));
  ASSERT_EQ(series.Exposures.size(), 2);
  // Room for a single pixel (three samples of two bytes), so the series has an output preview that
  // must grow with the new size.
  series.ImagePrev = static_cast<unsigned short *>(std::malloc(6));
  MP_UI_SetPreviewSize(0.1f);
  series.UpdatePreviewSizes();
  // The size 0.1 means 100000 pixels. An image of 600 x 500 has the ratio 1.2, so the largest
  // preview that fits is about 346 x 288 = 99648 pixels.
  EXPECT_LE(series.WidthPrev * series.HeightPrev, 100000);
  EXPECT_NEAR(static_cast<double>(series.WidthPrev) / series.HeightPrev, 1.2, 0.01);
  for (CExposure *e : series.Exposures) {
    EXPECT_EQ(e->WidthPrev, series.WidthPrev);
    EXPECT_EQ(e->HeightPrev, series.HeightPrev);
    // Looks at the last pixel, so a preview filled just in part would fail.
    EXPECT_EQ(e->ImagePrev[(e->WidthPrev * e->HeightPrev - 1) * 3], ModelTest::NormalisedGrey(100 << 8, 0.25f));
    EXPECT_NE(e->ManualWeightMapPrev, nullptr);
  }
  ASSERT_NE(series.ImagePrev, nullptr);
  series.ImagePrev[series.WidthPrev * series.HeightPrev * 3 - 1] = 1;  // holds the new size

  CExposure *a = series.Exposures[0];
  for (int k = 0; k < a->Width * a->Height * 3; ++k) a->Image[k] = 4321;
  series.RebuildExposurePreviews();
  EXPECT_EQ(a->ImagePrev[0], 4321);
  EXPECT_EQ(a->ImagePrev[a->WidthPrev * a->HeightPrev * 3 - 1], 4321);
  // The second image was not changed, so its rebuilt preview has the same value as before: the
  // normalisation is not applied a second time.
  EXPECT_EQ(series.Exposures[1]->ImagePrev[0], ModelTest::NormalisedGrey(100 << 8, 0.25f));
}

TEST_F(SeriesTest, ToggledExposureBecomesSyntheticAndARealTimeMergeIsTested) {
  CExposureSeries series;
  series.Width = series.WidthPrev = series.Height = series.HeightPrev = 8;
  CExposure *dark = handMade(0.1f, 8, 500);
  CExposure *mid = handMade(0.4f, 8, 20000);
  series.Exposures << dark << mid;
  panels.mode = 6;  // by count, the brighter one
  series.UpdateMaster();
  ASSERT_EQ(series.MasterExposure, mid);
  series.StoreMergeState();
  EXPECT_FALSE(series.SyntheticExposure(dark, -1.0f, true, true));
  EXPECT_TRUE(dark->Synthetic);
  EXPECT_FLOAT_EQ(dark->ExposureValue, 0.5f);
  // At the value 0.5 the exponent is 1, so the toggled exposure takes over the master's grey 20000
  // unchanged in place of its own 500.
  EXPECT_EQ(dark->ImagePrev[0], 20000);
  // The real-time merge ran its state test, which resets the snapshot.
  EXPECT_TRUE(series.HasMergeStateChanged(false));

  // Without a master there is nothing to re-expose from: the exposure stays as it is.
  CExposureSeries lonely;
  CExposure *only = handMade(0.3f, 8, 7);
  lonely.Exposures << only;
  // UpdateMaster was not called for this series, so it has no master although it holds an
  // exposure. Adding a new synthetic exposure is refused for the same reason.
  EXPECT_FALSE(lonely.SyntheticExposure(only, -1.0f, true, false));
  EXPECT_FALSE(only->Synthetic);
  EXPECT_EQ(lonely.Exposures.size(), 1);
  EXPECT_FALSE(lonely.SyntheticExposure(nullptr, 0.75f, true, false));
  EXPECT_EQ(lonely.Exposures.size(), 1);
}

}  // namespace
