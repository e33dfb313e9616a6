// Automatic deghosting of a series and the proposed name of the result.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "tests/model/merge_test_support.h"
#include "tests/support/synthetic_series.h"

using namespace MergeSupport;

namespace {

// Records the softening tasks and then runs them.
struct Softening {
  unsigned short *plane;
  int width, height;
  float radius, passes;
};
std::mutex s_Mutex;
std::vector<Softening> s_Softening;
AlignmentTaskHook s_RealBlur = nullptr;  // null: record only
void recordSoftening(CAlignmentThread &t) {
  {
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Softening.push_back({t.m_pPlane, t.m_iWidth, t.m_iHeight, t.m_pParams->p[0][0], t.m_pParams->p[1][0]});
  }
  if (s_RealBlur) s_RealBlur(t);
}

class SeriesDeGhostTest : public MergeFixture {
 protected:
  static constexpr int W = 128, H = 96;
  static constexpr int ObjLeft = 72, ObjTop = 24, ObjSize = 32;

  void SetUp() override {
    MergeFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    s_Softening.clear();
    LoadingOptions o = ModelTest::AllStepsOff();
    o.DeGhostLocalCheckBox = true;
    o.DeGhostLocalComboBox = 0;
    scope = std::make_unique<LoadingOptionsScope>(o);
  }
  void TearDown() override {
    scope.reset();
    SetAlignmentTaskHook(eAT_BLUR_GHOST_PLANE, nullptr);
    SetAlignmentTaskHook(eAT_DEGHOST, nullptr);
    MP_UI_SetDeGhostLocal(1);
    MP_UI_SetDeGhostLocalMethod(0);
    MergeFixture::TearDown();
  }

  // Four grainy exposures half a stop apart; an object that is in no other
  // shot sits in exposures 0 and 3. Exposure 1 is the master, 3 synthetic.
  void fill(CExposureSeries &series) {
    TestSupport::SyntheticScene scene(W, H, 11);
    scene.setGrain(0.6);
    SetSize(series, W, H);
    for (int k = 0; k < 4; ++k) {
      TestSupport::ExposureSetup setup;
      setup.ev = -4.0 + k * 0.5;
      TestSupport::SyntheticExposure e = TestSupport::RenderExposure(scene, setup, 16);
      if (k == 0 || k == 3) TestSupport::PaintMovingObject(e, ObjLeft, ObjTop, ObjSize, 3.0, 5);
      series.Exposures << ExposureFrom(e.rgb48, W, H);
    }
    series.SetMaster(series.Exposures[1]);
    series.Exposures[3]->Synthetic = true;
  }

  static bool untouched(const CExposure *e) {
    const auto zero = [](short v) { return v == 0; };
    return std::all_of(e->ManualWeightMap, e->ManualWeightMap + W * H, zero) &&
           std::all_of(e->ManualWeightMapPrev, e->ManualWeightMapPrev + W * H, zero);
  }

  std::unique_ptr<LoadingOptionsScope> scope;
};

TEST_F(SeriesDeGhostTest, PaintsOnlyRealExposuresOtherThanTheReferenceAndSoftensThem) {
  CExposureSeries series;
  fill(series);
  // Real softening behind a recorder.
  series.DeGhost(0.9f, 0.5f, 0.0f, 0);  // installs the real tasks
  s_RealBlur = GetAlignmentTaskHook(eAT_BLUR_GHOST_PLANE);
  ASSERT_NE(s_RealBlur, nullptr);
  series.ClearManualWeights();
  SetAlignmentTaskHook(eAT_BLUR_GHOST_PLANE, recordSoftening);
  MP_UI_SetAlignMTBSize(2);

  const float a = 0.5f;
  series.DeGhost(a, 0.5f, 0.0f, 0);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2) << "the bitmap size is put back";
  EXPECT_EQ(MP_UI_GetDeGhostLocal(), 1);

  CExposure *moving = series.Exposures[0];
  EXPECT_TRUE(untouched(series.Exposures[1])) << "the reference";
  EXPECT_TRUE(untouched(series.Exposures[3])) << "a synthetic exposure";
  // The moving object is painted out of exposure 0.
  double inside = 0;
  for (int y = ObjTop; y < ObjTop + ObjSize; ++y)
    for (int x = ObjLeft; x < ObjLeft + ObjSize; ++x) inside += moving->ManualWeightMap[y * W + x];
  EXPECT_LT(inside / (ObjSize * ObjSize), -1000.0) << inside / (ObjSize * ObjSize);
  // Far from it (the corner, 82 pixels from the nearest ghost block's
  // centre: past the brush's 66 and within the softening's reach) almost
  // nothing.
  EXPECT_GT(moving->ManualWeightMap[(H - 1) * W], -100);
  EXPECT_LT(moving->ManualWeightMap[(H - 1) * W], 1);

  // Softening: full size first, then preview, only for painted exposures, with
  // radius max(W, H) (0.5 - 0.48 a) 0.48 - 1 and two passes.
  ASSERT_FALSE(s_Softening.empty());
  const float radius = static_cast<float>(W) * (0.5f - 0.48f * a) * 0.48f - 1.0f;
  const size_t half = s_Softening.size() / 2;
  ASSERT_EQ(s_Softening.size(), half * 2);
  for (size_t i = 0; i < s_Softening.size(); ++i) {
    const Softening &s = s_Softening[i];
    EXPECT_NEAR(s.radius, radius, 1e-4f);
    EXPECT_FLOAT_EQ(s.passes, 2.0f);
    bool known = false;
    for (CExposure *e : {series.Exposures[0], series.Exposures[2]}) {
      const auto plane = reinterpret_cast<unsigned short *>(i < half ? e->ManualWeightMap : e->ManualWeightMapPrev);
      known |= s.plane == plane;
    }
    EXPECT_TRUE(known) << i;
  }
  // Softening works on the signed strokes: it changes the map but never
  // turns a negative offset into a positive one.
  const std::vector<short> soft(moving->ManualWeightMap, moving->ManualWeightMap + W * H);
  EXPECT_TRUE(std::all_of(soft.begin(), soft.end(), [](short v) { return v <= 0; }));
  series.ClearManualWeights();
  s_RealBlur = nullptr;
  series.DeGhost(a, 0.5f, 0.0f, 0);
  const std::vector<short> hard(moving->ManualWeightMap, moving->ManualWeightMap + W * H);
  EXPECT_TRUE(std::all_of(hard.begin(), hard.end(), [](short v) { return v <= 0; }));
  EXPECT_NE(soft, hard);
  s_RealBlur = nullptr;
}

TEST_F(SeriesDeGhostTest, EmptySeriesAndNoMemoryForTheReference) {
  CExposureSeries empty;
  const size_t before = posted.size();
  empty.DeGhost(0.5f, 0.5f, 0.0f, 0);
  EXPECT_EQ(posted.size(), before);

  // A preview size without memory: the title, the first message, progress 1.
  CExposureSeries series;
  fill(series);
  series.WidthPrev = 1 << 21;
  series.HeightPrev = 1 << 20;
  series.DeGhost(0.5f, 0.5f, 0.0f, 0);
  for (CExposure *e : series.Exposures) EXPECT_TRUE(untouched(e));
  EXPECT_TRUE(messages().contains("8|0|Ermittle Geisterbilder"));
  EXPECT_FALSE(messages().contains("8|0|Glätte Geisterbildbereiche"));
}

// ---------------------------------------------------------------------------
// Result name

class ResultNameTest : public MergeFixture {
 protected:
  static QString name(const QStringList &files, bool appendHDR, const QString &host = QString(),
                      MainWindowStandIn *window = nullptr) {
    CExposureSeries series;
    for (const QString &f : files) {
      auto *e = new CExposure();
      e->FileName = f;
      series.Exposures << e;
    }
    if (window) window->host = host;
    return series.GetResultFileName(30, appendHDR);
  }
};

TEST_F(ResultNameTest, NamesFromTheExposures) {
  struct Case {
    QStringList files;
    bool appendHDR;
    const char *host;
    const char *expected;
  } cases[] = {
      {{"IMG_0002.CR2", "IMG_0001.CR2", "IMG_0003.CR2"}, false, "", "IMG_0001_2_3"},
      {{"IMG_0002.CR2", "IMG_0001.CR2", "IMG_0003.CR2"}, false, "Lightroom", "IMG_0003_2_1"},
      {{"IMG_0001.jpg"}, true, "", "IMG_0001_HDR"},
      {{"IMG_0001.jpg"}, false, "", "IMG_0001"},
      {{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0.tif"}, true, "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},  // 27 + "_HDR" > 30
      {{"Holiday_Beach_Sunset_0001.tif", "Holiday_Beach_Sunset_0002.tif", "Holiday_Beach_Sunset_0003.tif",
        "Holiday_Beach_Sunset_0004.tif", "Holiday_Beach_Sunset_0005.tif", "Holiday_Beach_Sunset_0006.tif",
        "Holiday_Beach_Sunset_0007.tif", "Holiday_Beach_Sunset_0008.tif"},
       false, "", "Holiday_Beach_Sunset_0001_2___8"},
      {{"a.b.c", "noextension"}, false, "", "a.b_noextension"},
      {{"IMG_2.tif", "img_1.tif"}, false, "", "img_1_IMG_2"},  // case-insensitive order, exact prefix
  };
  for (const Case &c : cases)
    EXPECT_EQ(name(c.files, c.appendHDR, QString::fromLatin1(c.host), &mainWindow), QString::fromLatin1(c.expected))
        << c.files.join(",").toStdString() << " " << c.host;
}

TEST_F(ResultNameTest, UnusableAndHostileNames) {
  // Synthetic exposures and automatic exposures give no name.
  CExposureSeries series;
  auto *synthetic = new CExposure();
  synthetic->FileName = "IMG_0009.tif";
  synthetic->Synthetic = true;
  auto *automatic = new CExposure();
  automatic->FileName = "x Automatic exposure 1.tif";
  series.Exposures << synthetic << automatic;
  EXPECT_EQ(series.GetResultFileName(30, true), QString());
  CExposureSeries empty;
  EXPECT_EQ(empty.GetResultFileName(30, false), QString());

  // A name read from a project never steers where the result goes.
  const struct {
    const char *file;
    const char *expected;
  } hostile[] = {
      {"../../etc/passwd.tif", "etcpasswd"},
      {"/home/user/shot.tif", "homeusershot"},
      {"..\\..\\x.tif", "x"},
      {"...hidden.tif", "hidden"},
      {"a\nb\tc.tif", "abc"},
  };
  for (const auto &h : hostile) {
    const QString result = name({QString::fromUtf8(h.file)}, false);
    EXPECT_EQ(result, QString::fromLatin1(h.expected)) << h.file;
    EXPECT_FALSE(result.contains('/') || result.contains('\\') || result.contains("..") || result.startsWith('.'));
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// A walker crossing a bracket

namespace {

// Five frames of one scene at -2 .. +2 EV; a patterned object (the walker)
// stands at a different place in every frame, each place further than its
// own width from the last. The master is the middle frame. Full size is
// W x H, the preview half of it.
class WalkerDeGhostTest : public MergeFixture {
 protected:
  static constexpr int W = 1600, H = 1000, Frames = 5, Master = 2;
  static constexpr int Size = 120, Top = 440, Step = 260, First = 120;

  void SetUp() override {
    MergeFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    scope = std::make_unique<LoadingOptionsScope>(ModelTest::AllStepsOff());
    savedPreviewSize = MP_UI_GetPreviewSize();
  }
  void TearDown() override {
    scope.reset();
    MP_UI_SetPreviewSize(savedPreviewSize);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MergeFixture::TearDown();
  }

  static int left(int frame) { return First + frame * Step; }

  // The bracket, with the walker in every frame or in none.
  void fill(CExposureSeries &series, bool walker, const char *kernel) {
    TestSupport::SyntheticScene scene(W, H, 23);
    scene.setGrain(0.3);
    scene.setRamp(-2.5, 0.0);
    SetSize(series, W, H);
    for (int k = 0; k < Frames; ++k) {
      TestSupport::ExposureSetup setup;
      setup.ev = k - Master;
      TestSupport::SyntheticExposure e = TestSupport::RenderExposure(scene, setup, 16);
      if (walker) TestSupport::PaintMovingObject(e, left(k), Top, Size, 0.6, 9);
      series.Exposures << ExposureFrom(e.rgb48, W, H);
    }
    series.SetMaster(series.Exposures[Master]);
    series.MergeKernel = QString::fromLatin1(kernel);
    // Previews at about half size, as the loading makes them.
    MP_UI_SetPreviewSize(static_cast<float>(W / 2) * static_cast<float>(H / 2) / 1.0e6f);
    series.UpdatePreviewSizes();
    ASSERT_NEAR(series.WidthPrev, W / 2, 2);
    MP_UI_SetPreviewScalingFactor(static_cast<float>(series.WidthPrev) / W);
  }

  // How strongly the walker of one frame shows in a result: the result's
  // difference from the clean result inside that frame's walker box,
  // projected onto the walker's own pattern there (its pixels in that frame),
  // both without their mean over the box. 1 is the walker at the strength it
  // has in its frame; the scene behind it and an even change of brightness
  // around the box do not count, being no part of the walker's pattern.
  static double strength(const unsigned short *result, const unsigned short *clean, const CExposureSeries &ghosted,
                         bool preview, int frame) {
    const int width = preview ? ghosted.WidthPrev : ghosted.Width;
    const unsigned short *with = preview ? ghosted.Exposures[frame]->ImagePrev : ghosted.Exposures[frame]->Image;
    const double s = static_cast<double>(width) / W;
    // The inner part of the box, away from the resampled edges.
    const int x0 = static_cast<int>((left(frame) + 4) * s), x1 = static_cast<int>((left(frame) + Size - 4) * s);
    const int y0 = static_cast<int>((Top + 4) * s), y1 = static_cast<int>((Top + Size - 4) * s);
    std::vector<double> d, p;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t o = (static_cast<size_t>(y) * width + x) * 3 + 1;
        d.push_back(static_cast<double>(result[o]) - clean[o]);
        p.push_back(static_cast<double>(with[o]));
      }
    double md = 0, mp = 0;
    for (size_t i = 0; i < d.size(); ++i) md += d[i] / d.size(), mp += p[i] / p.size();
    double dot = 0, norm = 0;
    for (size_t i = 0; i < d.size(); ++i) {
      dot += (d[i] - md) * (p[i] - mp);
      norm += (p[i] - mp) * (p[i] - mp);
    }
    return norm > 0 ? dot / norm : 0.0;
  }

  // With LMV_RENDER_DIR set, a result is written there as an 8-bit PNG.
  static void writePicture(const unsigned short *rgb, int width, int height, const std::string &name) {
    const char *folder = std::getenv("LMV_RENDER_DIR");
    if (folder == nullptr || *folder == 0) return;
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    if (bitmap == nullptr) return;
    for (int y = 0; y < height; ++y) {
      BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
      for (int x = 0; x < width; ++x) {
        const unsigned short *px = rgb + (static_cast<size_t>(y) * width + x) * 3;
        line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(px[0] >> 8);
        line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(px[1] >> 8);
        line[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(px[2] >> 8);
      }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, (std::string(folder) + "/" + name + ".png").c_str(), 0));
    FreeImage_Unload(bitmap);
  }

  // The manual weight at the centre of a frame's walker box, full size.
  static int manual(const CExposureSeries &series, int k, int frame) {
    return series.Exposures[k]->ManualWeightMap[static_cast<size_t>(Top + Size / 2) * W + left(frame) + Size / 2];
  }

  std::unique_ptr<LoadingOptionsScope> scope;
  float savedPreviewSize = 0;
};

TEST_F(WalkerDeGhostTest, NoCopyOfTheWalkerSurvivesOutsideTheMaster) {
  for (const char *kernel : {"MP_calcPixelHDRaverage", "MP_calcPixelHDRlumentropy"}) {
    // A full-size merge makes the preview result first, then the full one.
    CGlobalOptions::instance()->previewMode = false;
    CExposureSeries clean, ghosted, deghosted;
    fill(clean, false, kernel);
    fill(ghosted, true, kernel);
    fill(deghosted, true, kernel);
    const LoadingOptions o = CurrentLoadingOptions();
    deghosted.DeGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, 0);
    for (CExposureSeries *s : {&clean, &ghosted, &deghosted}) ASSERT_TRUE(s->CreateHDR(true));
    for (const bool preview : {true, false}) {
      SCOPED_TRACE(testing::Message() << kernel << (preview ? " preview" : " full size"));
      const unsigned short *c = preview ? clean.ImagePrev : clean.Image;
      const unsigned short *g = preview ? ghosted.ImagePrev : ghosted.Image;
      const unsigned short *d = preview ? deghosted.ImagePrev : deghosted.Image;
      ASSERT_TRUE(c && g && d);
      const std::string tag = std::string(kernel) + (preview ? "_preview" : "_full");
      const int width = preview ? deghosted.WidthPrev : W, height = preview ? deghosted.HeightPrev : H;
      writePicture(g, width, height, "walker_ghosted_" + tag);
      writePicture(d, width, height, "walker_deghosted_" + tag);
      // The master's walker is the one that stays: at more than four fifths
      // of its strength with the average, at about half with the local
      // entropy, which weighs the walker's flat jacket low in every frame
      // (0.50 to 0.52 at both sizes).
      const double full = strength(d, c, ghosted, preview, Master);
      EXPECT_GT(full, std::string(kernel) == "MP_calcPixelHDRaverage" ? 0.75 : 0.45);
      for (int k = 0; k < Frames; ++k) {
        std::string weights;
        for (int j = 0; j < Frames; ++j) weights += " " + std::to_string(manual(deghosted, j, k));
        const double before = strength(g, c, ghosted, preview, k);
        const double after = strength(d, c, ghosted, preview, k);
        SCOPED_TRACE(testing::Message() << "frame " << k << " walker: without deghosting " << before << ", with "
                                        << after << ", master's " << full << "; manual weights there" << weights);
        if (k == Master) continue;
        // The average operator weighs every frame alike, so without
        // deghosting each copy shows at about a fifth of its strength.
        if (std::string(kernel) == "MP_calcPixelHDRaverage") {
          EXPECT_GT(before, 0.1) << "no copy to take out";
        }
        EXPECT_LT(std::fabs(after), 0.05 * full);
      }
    }
  }
}

}  // namespace
