// Camera names of a series and the score with which the batch window sorts a
// new image into a series.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/settings.h"
#include "model/exposure_series.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

CExposure *camera(const QString &make, const QString &model, int iso, bool master) {
  auto *e = new CExposure();
  e->Make = make;
  e->Model = model;
  e->ISO = iso;
  e->Master = master;
  return e;
}

TEST(SeriesCameraTest, CameraTexts) {
  struct Case {
    const char *make, *model;
    int iso;
    const char *withIso, *withoutIso;
  } cases[] = {
      {"NIKON CORPORATION", "NIKON D700", 200, "Nikon D700 - ISO 200", "Nikon D700"},
      {"Canon", "EOS 5D", 100, "Canon EOS 5D - ISO 100", "Canon EOS 5D"},
      {"  Canon Inc.  ", " Canon EOS R5 ", 0, "Canon EOS R5", "Canon EOS R5"},
      {"OLYMPUS IMAGING CORP.", "E-M1", -1, "Olympus E-M1", "Olympus E-M1"},
      {"Acme Optics Works Incorporated", "Model 1234567890123456789012345", 50,
       "Acme Optics Works In Model 1234567890123456789 - ISO 50", "Acme Optics Works In Model 1234567890123456789"},
      {"", "X", 100, " - ISO 100", ""},
      {"SONY", "", 400, "Sony  - ISO 400", "Sony "},
  };
  for (const Case &c : cases) {
    CExposureSeries series(CExposureSeries::eBATCH_SERIES);
    series.Exposures.append(camera("Other", "Other", 1, false));
    series.Exposures.append(camera(c.make, c.model, c.iso, true));
    EXPECT_EQ(series.GetCameraText(true), c.withIso) << c.make << " / " << c.model;
    EXPECT_EQ(series.GetCameraText(false), c.withoutIso) << c.make << " / " << c.model;
  }
}

TEST(SeriesCameraTest, CameraNames) {
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  EXPECT_EQ(series.GetCameraText(true), "");
  EXPECT_EQ(series.GetCameraName(true), "Unknown");
  series.Exposures.append(camera("Canon", "EOS 5D", 100, false));
  EXPECT_EQ(series.GetCameraName(false), "Unknown");  // no master

  series.Exposures.first()->Model = "EOS 5D Mk.II/ä";
  series.Exposures.first()->Master = true;
  EXPECT_EQ(series.GetCameraName(false), "Canon EOS 5D Mk.II/ä - ISO 100");
  EXPECT_EQ(series.GetCameraName(true), "Canon EOS 5D Mk_II__ - ISO 100");
}

// Every exposure of the similarity tests shows a diagonal ramp, or its
// mirror image, in a 64 x 48 preview of a 128 x 96 image.
class SimilarityTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
    series->Width = 128;
    series->Height = 96;
  }
  void TearDown() override {
    series.reset();
    CExposureSeries::SetSimilarityAllocator(nullptr);
    ModelFixture::TearDown();
  }

  static CExposure *image(const QString &name, int captureTime, bool mirrored = false) {
    auto *e = new CExposure();
    e->Width = 128;
    e->Height = 96;
    e->WidthPrev = 64;
    e->HeightPrev = 48;
    EXPECT_TRUE(e->Allocate());
    e->FileName = name;
    e->CaptureTime = captureTime;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const int column = mirrored ? 63 - x : x;
        const auto v = static_cast<unsigned short>((column * 48 + y * 64) * 10);
        for (int k = 0; k < 3; ++k) e->ImagePrev[(y * 64 + x) * 3 + k] = v;
      }
    return e;
  }

  void addMembers(const QList<int> &captureTimes) {
    int i = 0;
    for (int t : captureTimes) series->Exposures.append(image(QString("img%1.jpg").arg(i++), t));
  }

  float score(CExposure *candidate) {
    std::unique_ptr<CExposure> owned(candidate);
    return series->GetSimilarity(candidate);
  }

  std::unique_ptr<CExposureSeries> series;
};

TEST_F(SimilarityTest, SizeAndExtensionMustMatch) {
  addMembers({-1, -1, -1, -1, -1});
  EXPECT_NEAR(score(image("new.jpg", -1)), 1.0f, 1e-6);  // no capture time: h = 1
  EXPECT_EQ(score(image("new.JPG", -1)), 0.0f);
  EXPECT_EQ(score(image("new.tif", -1)), 0.0f);
  CExposure *wider = image("new.jpg", -1);
  wider->Width = 130;
  EXPECT_EQ(score(wider), 0.0f);
  EXPECT_LT(score(image("new.jpg", -1, true)), 0.9f);  // another picture
  EXPECT_EQ(series->GetSimilarity(nullptr), 0.0f);
}

TEST_F(SimilarityTest, TimeFactor) {
  struct Case {
    QList<int> series;
    int candidate;
    double h;
  } cases[] = {
      {{1000, 1100, 1200}, 1100, 1.0},
      {{1000, 1100, 1200}, 1800, 0.5},   // 600 s after the last image
      {{1000, 1100, 1200}, 400, 0.5},    // 600 s before the first
      {{1000, 1100, 1200}, 2400, 0.0},   // twenty minutes or more away
      {{1000, -1, 1200}, 1300, 11.0 / 12.0},
      // Fewer than three images have a time range too (they counted as
      // taken at any time, so frames years apart made one series).
      {{1000, 1200}, 9000, 0.0},
      {{1000}, 1300, 0.75},
      // A time against a series without any: one or two undated frames
      // take it freely, three or more never.
      {{-1, -1}, 1000, 1.0},
      {{-1, -1, -1}, 1000, 0.0},
      {{-1, -1, -1, -1, -1}, 1000, 0.0},
      {{-1, -1, -1, 5000}, 1000, 0.0},   // one dated member gives the range
      {{1000, 1100, 1200}, -1, 1.0},
  };
  for (const Case &c : cases) {
    for (CExposure *e : series->Exposures) delete e;
    series->Exposures.clear();
    addMembers(c.series);
    EXPECT_NEAR(score(image("new.jpg", c.candidate)), std::sqrt(c.h), 1e-5) << c.candidate;
  }
}

TEST_F(SimilarityTest, MTBSizeIsRestored) {
  addMembers({-1, -1, -1});
  MP_UI_SetAlignMTBSize(6);
  EXPECT_GT(score(image("new.jpg", -1)), 0.0f);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
  MP_UI_SetAlignMTBSize(2);
  CExposureSeries::SetSimilarityAllocator([](size_t) -> void * { return nullptr; });
  EXPECT_EQ(score(image("new.jpg", -1)), 0.0f);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
  MP_UI_SetAlignMTBSize(4);
}

TEST_F(SimilarityTest, WorkingBitmapFailureGivesZero) {
  addMembers({-1, -1, -1});
  static int calls = 0;
  calls = 0;
  // The third bitmap fails: the two obtained ones are released again (ASan).
  CExposureSeries::SetSimilarityAllocator([](size_t bytes) -> void * {
    return ++calls == 3 ? nullptr : std::malloc(bytes);
  });
  EXPECT_EQ(score(image("new.jpg", -1)), 0.0f);
  EXPECT_EQ(calls, 3);
}

}  // namespace
