// "Copy result to source": the image shown goes into the real exposures of
// a series (real, synthetic, dark and flat exposures side by side), the
// finishing tools are reset in their order and the merge runs again, with
// the main window's services recorded.

#include <QtWidgets/QCheckBox>

#include <cmath>
#include <memory>

#include "engine/core/settings.h"
#include "gui/panels/main_window_docks.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

constexpr int kW = 8, kH = 6, kWPrev = 4, kHPrev = 3;

// An exposure of the series' size with every sample `grey`.
CExposure *exposure(unsigned short grey) {
  auto *e = new CExposure();
  e->Width = kW;
  e->Height = kH;
  e->WidthPrev = kWPrev;
  e->HeightPrev = kHPrev;
  EXPECT_TRUE(e->Allocate());
  std::fill(e->Image, e->Image + kW * kH * 3, grey);
  std::fill(e->ImagePrev, e->ImagePrev + kWPrev * kHPrev * 3, grey);
  return e;
}

// A value of the master re-exposed from 0.5 to n: the power ((1.5 - n) / 1)^1.3
// of its fraction.
int reExposed(int value, float n) {
  const double k = std::pow(1.5 - static_cast<double>(n), 1.3);
  return static_cast<int>(std::pow(value / 65535.0, k) * 65535.0);
}

class CopyToSource : public RecordingDockTest {
 protected:
  void SetUp() override {
    m_previewBefore = CGlobalOptions::instance()->previewMode.load();
    // The model re-exposes at the size the preview switch names: full size
    // while the copy runs.
    CGlobalOptions::instance()->previewMode = false;
    series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
    series->Width = kW;
    series->Height = kH;
    series->WidthPrev = kWPrev;
    series->HeightPrev = kHPrev;
    // Darkest first: a dark frame, two real exposures around the master, two
    // synthetic ones, a flat frame.
    dark = exposure(100);
    dark->Dark = true;
    flat = exposure(60000);
    flat->Flat = true;
    for (unsigned short grey : {5000, 20000, 40000}) real << exposure(grey);
    series->MasterExposure = real.at(1);
    real.at(1)->Master = true;
    for (float value : {0.3f, 0.7f}) {
      CExposure *e = exposure(1);
      e->Synthetic = true;
      e->ExposureValue = value;
      synthetic << e;
    }
    series->Exposures << dark << real.at(0) << synthetic.at(0) << real.at(1) << synthetic.at(1) << real.at(2)
                      << flat;
    dock->series = series.get();
    // The result: constant over each 2 x 2 block, so the preview (half
    // size) holds the block's value whatever the resampling.
    dock->current.resize(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) dock->current[(y * kW + x) * 3 + c] = block(x / 2, y / 2, c);
    dock->currentW = kW;
    dock->currentH = kH;
  }
  void TearDown() override { CGlobalOptions::instance()->previewMode = m_previewBefore; }

  static unsigned short block(int bx, int by, int c) { return static_cast<unsigned short>(8000 + bx * 9000 + by * 3000 + c * 700); }

  bool holdsResult(const CExposure *e) const {
    for (int i = 0; i < kW * kH * 3; ++i)
      if (e->Image[i] != dock->current[i]) return false;
    for (int y = 0; y < kHPrev; ++y)
      for (int x = 0; x < kWPrev; ++x)
        for (int c = 0; c < 3; ++c)
          if (e->ImagePrev[(y * kWPrev + x) * 3 + c] != block(x, y, c)) return false;
    return true;
  }
  static bool uniform(const CExposure *e, unsigned short grey) {
    for (int i = 0; i < kW * kH * 3; ++i)
      if (e->Image[i] != grey) return false;
    for (int i = 0; i < kWPrev * kHPrev * 3; ++i)
      if (e->ImagePrev[i] != grey) return false;
    return true;
  }

  std::unique_ptr<CExposureSeries> series;
  CExposure *dark = nullptr, *flat = nullptr;
  QList<CExposure *> real, synthetic;
  bool m_previewBefore = true;
};

TEST_F(CopyToSource, RealExposuresTakeTheResultAndSyntheticOnesFollowTheMasterInactive) {
  attach();
  dock->copyToOriginalClicked();
  EXPECT_EQ(codes, QStringList{QStringLiteral("0117_CopyResultToSource")});
  for (int i = 0; i < real.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(holdsResult(real.at(i)));
    EXPECT_TRUE(real.at(i)->Active);
  }
  // Made again from the master, which now holds the result.
  for (CExposure *e : synthetic) {
    SCOPED_TRACE(e->ExposureValue);
    EXPECT_FALSE(e->Active);
    EXPECT_TRUE(e->Synthetic);
    for (int i : {0, 17, kW * kH * 3 - 1}) EXPECT_NEAR(e->Image[i], reExposed(dock->current[i], e->ExposureValue), 1);
  }
  EXPECT_TRUE(uniform(dark, 100));
  EXPECT_TRUE(uniform(flat, 60000));
}

TEST_F(CopyToSource, AnImageOfAnotherSizeOrNoSeriesCopiesNothingAndTheRestRuns) {
  const struct {
    const char *what;
    int width, height;
    bool withSeries;
    bool withImage;
  } cases[] = {
      {"narrower image", kW - 2, kH, true, true},
      {"lower image", kW, kH - 1, true, true},
      {"no image", kW, kH, true, false},
      {"no series", kW, kH, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    dock->calls.clear();
    dock->currentW = c.width;
    dock->currentH = c.height;
    std::vector<unsigned short> kept = dock->current;
    if (!c.withImage) dock->current.clear();
    dock->series = c.withSeries ? series.get() : nullptr;
    dock->copyToOriginalClicked();
    EXPECT_TRUE(uniform(real.at(0), 5000));
    EXPECT_TRUE(uniform(real.at(1), 20000));
    EXPECT_TRUE(dock->calls.contains(QStringLiteral("merge finishing")));
    EXPECT_TRUE(dock->calls.contains(QStringLiteral("recalculateHDR")));
    dock->current = kept;
  }
}

TEST_F(CopyToSource, AnExposureOfAnotherSizeThanTheSeriesIsLeftAlone) {
  // Its buffers are not of the result's size: a copy would run past them.
  real.at(2)->Width = kW / 2;
  dock->copyToOriginalClicked();
  EXPECT_TRUE(holdsResult(real.at(0)));
  EXPECT_TRUE(holdsResult(real.at(1)));
  real.at(2)->Width = kW;
  EXPECT_TRUE(uniform(real.at(2), 40000));
}

TEST_F(CopyToSource, RunsInItsOrderAndPutsPreviewAndRealtimeBack) {
  attach();
  dock->preview = true;
  dock->realtime = true;
  for (auto &step : dock->m_OptimizerSteps) step.button->setChecked(false);
  dock->m_OptimizerSteps[2].button->setChecked(true);
  dock->virtualDetailCategoryButton(4)->setChecked(true);
  dock->m_pGrainAnalogButton->setChecked(true);
  dock->m_pGrainFraktalButton->setChecked(false);
  dock->m_pStencilActiveButton->setChecked(true);
  dock->m_pSelectivePainterActiveButton->setChecked(true);
  dock->m_pColorModuleActiveButton->setChecked(false);
  merge->m_pBWCheckBox->setChecked(true);
  merge->m_pSigmoidSlider->setValueRel(0.9f);

  dock->copyToOriginalClicked();
  const QStringList expected = {
      QStringLiteral("setUndo"),
      QStringLiteral("save view"),
      QStringLiteral("stop previews"),
      // Full size for the copy, real-time off while the series changes.
      QStringLiteral("toggle preview"),
      QStringLiteral("toggle realtime"),
      // The finishing tools: merge panel, applied operators, optimizer,
      // virtual detail (no rerun of its own), the modules whose stage is
      // on, analog grain.
      QStringLiteral("merge finishing"),
      QStringLiteral("updateCurrentPostProcessing M"),
      QStringLiteral("updateCurrentPostProcessing MF"),
      QStringLiteral("clear selective"),
      QStringLiteral("clear stencil"),
      QStringLiteral("updateCurrentPostProcessing MF"),
      QStringLiteral("recalculateHDR"),
      QStringLiteral("merge profile 0"),
      QStringLiteral("toggle realtime"),
      // Preview mode back on recomputes by itself.
      QStringLiteral("toggle preview"),
      QStringLiteral("restore view"),
      QStringLiteral("restart previews"),
  };
  EXPECT_EQ(dock->calls, expected);
  // The copy was made from the full-size result with real-time mode off.
  EXPECT_FALSE(dock->previewAtImage);
  EXPECT_FALSE(dock->realtimeAtImage);
  EXPECT_TRUE(holdsResult(real.at(0)));
  EXPECT_TRUE(dock->preview);
  EXPECT_TRUE(dock->realtime);
  EXPECT_FALSE(dock->m_pGrainAnalogButton->isChecked());
  EXPECT_FALSE(dock->m_pGrainFraktalButton->isChecked());
  EXPECT_FALSE(dock->isVirtualDetailActive());
  for (const auto &step : dock->m_OptimizerSteps) EXPECT_FALSE(step.button->isChecked());
  // The modules keep their stages.
  EXPECT_TRUE(dock->m_pStencilActiveButton->isChecked());
  EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
  EXPECT_FALSE(dock->m_pColorModuleActiveButton->isChecked());
  EXPECT_FALSE(merge->m_pBWCheckBox->isChecked());
  EXPECT_FLOAT_EQ(merge->m_pSigmoidSlider->valueRel(), merge->m_pSigmoidSlider->defaultValueRel());
}

TEST_F(CopyToSource, WithPreviewUnchangedTheStackAloneIsRerun) {
  attach();
  dock->copyToOriginalClicked();
  ASSERT_GE(dock->calls.size(), 3);
  EXPECT_EQ(dock->calls.mid(dock->calls.size() - 3),
            (QStringList{QStringLiteral("updateCurrentPostProcessing M"), QStringLiteral("restore view"),
                         QStringLiteral("restart previews")}));
  EXPECT_FALSE(dock->calls.contains(QStringLiteral("toggle preview")));
  EXPECT_FALSE(dock->calls.contains(QStringLiteral("toggle realtime")));
}

}  // namespace
