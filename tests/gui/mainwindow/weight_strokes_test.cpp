// Strokes applied to the manual weight maps: which exposure is painted (the
// checked colour, blue before green before red; none without a colour),
// where the dabs land (zoom, preview mode, picture-size divisor, panorama
// copies across the edges), their strengths (brush, stamp counter-painting,
// erase), flat and erase on both maps, the skip rule, one preview rebuild
// after brush and soften and one merge per stroke; and a stroke drawn with
// the mouse on the view.

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "services/global_options.h"
#include "engine/core/settings.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "model/alignment_thread.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

std::atomic<int> s_PreviewRebuilds{0};

void countPreviewRebuilds(CAlignmentThread *thread, bool started) {
  if (started && thread->m_iTask == eAT_UPDATE_WEIGHT_PREVIEW) ++s_PreviewRebuilds;
}

// Passes everything on to the window's own hooks and counts the results.
class CountingMergeHost : public MergeMainWindowHost {
 public:
  explicit CountingMergeHost(MergeMainWindowHost *inner) : m_pInner(inner) {}
  void enableSaveProjectAction() override { m_pInner->enableSaveProjectAction(); }
  int countResult() override {
    ++merges;
    return m_pInner->countResult();
  }
  void clearTimelineHighlights() override { m_pInner->clearTimelineHighlights(); }
  void refreshWindowTitle() override { m_pInner->refreshWindowTitle(); }
  void fitPreviewAfterFirstResult() override { m_pInner->fitPreviewAfterFirstResult(); }
  void refreshCompareDock() override { m_pInner->refreshCompareDock(); }
  void showCriticalMessage(const QString &title, const QString &text) override {
    m_pInner->showCriticalMessage(title, text);
  }
  QString pluginApplicationName() const override { return m_pInner->pluginApplicationName(); }
  void viewSize(int *width, int *height) const override { m_pInner->viewSize(width, height); }
  bool postProcessingDockVisible() const override { return m_pInner->postProcessingDockVisible(); }
  void watchForCancel(bool on) override { m_pInner->watchForCancel(on); }
  void pollCancel() override { m_pInner->pollCancel(); }
  int merges = 0;

 private:
  MergeMainWindowHost *m_pInner;
};

enum ETool { eBrush, eSoften, eFlat, eErase };

// Centre of one circle dab of a whole-number radius: the strength in the
// engine's weight units, truncated.
short dab(float strength) { return static_cast<short>(std::trunc(static_cast<double>(strength) * 32767.0)); }

class WeightStrokesTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    savedPreviewMode = CGlobalOptions::instance()->previewMode.load();
    MP_UI_SetBrushType(0);
    // Four exposures of 6000 x 300 with previews of 1500 x 75 (h = 0.25),
    // the size the merge keeps; red on exposure 1, green on 2, blue on 3.
    savedPreviewSize = MP_UI_GetPreviewSize();
    savedPreviewSizeMode = MP_UI_GetPreviewSizeMode();
    MP_UI_SetPreviewSizeMode(0);
    MP_UI_SetPreviewSize(0.11255f);
    series = AddSeries(4, 6000, 300);
    series->CreateHDR(true);
    ASSERT_EQ(series->WidthPrev, 1500);
    ASSERT_EQ(series->HeightPrev, 75);
    for (int i = 0; i < 4; ++i) window->m_pExposureSeriesDock->groupBox(i)->setWeightColor(i - 1);
    counting = new CountingMergeHost(MergeMainWindow());
    inner = MergeMainWindow();
    SetMergeMainWindowHost(counting);
    SetAlignmentRunObserver(countPreviewRebuilds);
  }
  void TearDown() override {
    SetAlignmentRunObserver(nullptr);
    SetMergeMainWindowHost(inner);
    delete counting;
    MP_UI_SetPaintPanoramaMode(0);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetPreviewSize(savedPreviewSize);
    MP_UI_SetPreviewSizeMode(savedPreviewSizeMode);
    int w = 0, h = 0;
    MP_UI_LimitPictureSize(1000, 1000, &w, &h);
    CGlobalOptions::instance()->previewMode = savedPreviewMode;
    ProjectFixture::TearDown();
  }
  CExposure *exposure(int i) const { return series->Exposures.at(i); }
  static short full(const CExposure *e, int x, int y) { return e->ManualWeightMap[y * e->Width + x]; }
  static short prev(const CExposure *e, int x, int y) { return e->ManualWeightMapPrev[y * e->WidthPrev + x]; }
  void fillMaps(short value) {
    for (CExposure *e : series->Exposures) {
      std::fill(e->ManualWeightMap, e->ManualWeightMap + e->Width * e->Height, value);
      std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + e->WidthPrev * e->HeightPrev, value);
    }
  }
  void choose(const char *colours, ETool tool, bool stamp) {
    const QString c = QString::fromLatin1(colours);
    window->paintColorRedAct->setChecked(c.contains(QLatin1Char('r')));
    window->paintColorGreenAct->setChecked(c.contains(QLatin1Char('g')));
    window->paintColorBlueAct->setChecked(c.contains(QLatin1Char('b')));
    QAction *tools[4] = {window->paintBrushAct, window->paintSoftenAct, window->paintFlatAct, window->paintEraseAct};
    for (int k = 0; k < 4; ++k) tools[k]->setChecked(k == tool);
    window->paintStampAct->setEnabled(stamp);
    window->paintStampAct->setChecked(stamp);
  }
  // A stroke of label points at a zoom (percent).
  void stroke(std::vector<QPoint> points, float size, float opacity, int zoom = 100) {
    window->m_pImagePreview->m_pZoomSlider->setValueSilently(zoom);
    QVarLengthArray<QPoint> list;
    for (const QPoint &p : points) list.append(p);
    counting->merges = 0;
    s_PreviewRebuilds = 0;
    ::testing::internal::CaptureStdout();
    window->weightDrawEnded(list, size, opacity);
    log = ::testing::internal::GetCapturedStdout();
  }

  CExposureSeries *series = nullptr;
  bool savedPreviewMode = true;
  float savedPreviewSize = 1.0f;
  int savedPreviewSizeMode = 0;
  CountingMergeHost *counting = nullptr;
  MergeMainWindowHost *inner = nullptr;
  std::string log;
};

TEST_F(WeightStrokesTest, DabsLandWhereTheTableSays) {
  struct Case {
    const char *name;
    const char *colours;
    ETool tool;
    bool stamp;
    bool previewMode;
    bool panorama;
    std::vector<QPoint> points;
    float opacity;
    short fill;
    int target;           // exposure painted, -1 none
    QPoint fullProbe;     // full-size map pixel of the dab's centre
    short targetValue;    // the target's value there
    short othersValue;    // every other exposure's value there
    QPoint previewProbe;  // preview map pixel checked for flat and erase, (-1, -1) none
    int rebuilds;         // preview maps rebuilt from the full ones (every tool's)
  };
  const float s = 20.0f;  // brush size: radius 10 full, 2.5 preview
  // Most cases in preview mode, whose merge is quick: preview (100, 40) is
  // full (400, 160).
  const Case cases[] = {
      {"no colour", "", eBrush, false, true, false, {QPoint(100, 40)}, 1.0f, 0, -1, QPoint(400, 160), 0, 0,
       QPoint(-1, -1), 0},
      {"skip rule", "r", eBrush, false, false, false, {QPoint(10, 10), QPoint(11, 10), QPoint(12, 10)}, 1.0f, 0, 1,
       QPoint(10, 10), dab(0.05f), 0, QPoint(-1, -1), 1},
      {"preview mode brush", "r", eBrush, false, true, false, {QPoint(100, 40)}, 1.0f, 0, 1, QPoint(400, 160),
       dab(0.05f), 0, QPoint(-1, -1), 1},
      {"preview mode flat", "r", eFlat, false, true, false, {QPoint(100, 40)}, 1.0f, 5000, 1, QPoint(400, 160), 0,
       5000, QPoint(100, 40), 1},
      {"preview mode erase", "r", eErase, false, true, false, {QPoint(100, 40)}, 2.0f, 0, 1, QPoint(400, 160),
       dab(-0.06f), 0, QPoint(100, 40), 1},
      {"stamp", "r", eBrush, true, true, false, {QPoint(100, 40)}, 1.0f, 0, 1, QPoint(400, 160), dab(0.05f),
       dab(-0.05f / 3.0f), QPoint(-1, -1), 4},
      {"flat with stamp", "g", eFlat, true, true, false, {QPoint(100, 40)}, 1.0f, 5000, 2, QPoint(400, 160), 0, 0,
       QPoint(100, 40), 4},
      {"blue wins", "rgb", eBrush, false, true, false, {QPoint(100, 40)}, 1.0f, 0, 3, QPoint(400, 160), dab(0.05f), 0,
       QPoint(-1, -1), 1},
      {"green over red", "rg", eBrush, false, true, false, {QPoint(100, 40)}, 1.0f, 0, 2, QPoint(400, 160),
       dab(0.05f), 0, QPoint(-1, -1), 1},
      {"panorama brush", "r", eBrush, false, true, true, {QPoint(1, 40)}, 1.0f, 0, 1, QPoint(4, 160), dab(0.05f), 0,
       QPoint(-1, -1), 1},
      // Preview (1, 40) is full (4, 160); the copies one width to the right
      // reach the last columns of both maps.
      {"panorama flat", "r", eFlat, false, true, true, {QPoint(1, 40)}, 1.0f, 5000, 1, QPoint(5998, 160), 0, 5000,
       QPoint(1499, 40), 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fillMaps(c.fill);
    choose(c.colours, c.tool, c.stamp);
    CGlobalOptions::instance()->previewMode = c.previewMode;
    MP_UI_SetPreviewScalingFactor(0.25f);
    MP_UI_SetPaintPanoramaMode(c.panorama ? 1 : 0);
    stroke(c.points, s, c.opacity);
    EXPECT_NE(log.find("Size: 20 - Opacity: "), std::string::npos);
    EXPECT_EQ(counting->merges, c.target < 0 ? 0 : 1);
    EXPECT_EQ(s_PreviewRebuilds.load(), c.rebuilds);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const CExposure *e = exposure(i);
      const short expected = c.target < 0 ? c.fill : (i == c.target ? c.targetValue : c.othersValue);
      EXPECT_EQ(full(e, c.fullProbe.x(), c.fullProbe.y()), expected);
      // Far from the stroke nothing changes.
      EXPECT_EQ(full(e, 3000, 100), c.fill);
      if (c.previewProbe.x() >= 0) {
        const bool painted = i == c.target || (c.stamp && c.tool == eFlat);
        EXPECT_EQ(prev(e, c.previewProbe.x(), c.previewProbe.y()) != c.fill, painted);
        EXPECT_EQ(prev(e, 750, 25), c.fill);
      }
    }
  }
}

TEST_F(WeightStrokesTest, SkippedPointsAddNoDabsAndPanoramaCopiesWrapAcrossTheEdges) {
  // Three preview points 1 pixel apart paint one dab at full (40, 40): a
  // pixel 4 columns right of it holds no more than a single dab gives.
  MP_UI_SetPreviewScalingFactor(0.25f);
  fillMaps(0);
  choose("r", eBrush, false);
  stroke({QPoint(10, 10), QPoint(11, 10), QPoint(12, 10)}, 20.0f, 1.0f);
  const short single = full(exposure(1), 44, 40);
  EXPECT_GT(single, 0);
  EXPECT_NE(log.find("Paint 3 Brushes to MWeight, 2 skipped"), std::string::npos);
  fillMaps(0);
  stroke({QPoint(10, 10)}, 20.0f, 1.0f);
  EXPECT_EQ(full(exposure(1), 44, 40), single);

  // At zoom 400, label (5, 160) is preview (1.25, 40), a dab at full x = 5
  // on the 6000-wide map: its copy at 6005 reaches the last columns, the one
  // at -5995 nothing; without panorama the edge stays.
  for (int panorama : {0, 1}) {
    SCOPED_TRACE(panorama);
    MP_UI_SetPaintPanoramaMode(panorama);
    fillMaps(0);
    stroke({QPoint(5, 160)}, 20.0f, 1.0f, 400);
    EXPECT_EQ(full(exposure(1), 5, 160), dab(0.05f));
    EXPECT_EQ(full(exposure(1), 5996, 160) > 0, panorama == 1);
    EXPECT_EQ(full(exposure(1), 5990, 160), 0);
    EXPECT_EQ(full(exposure(1), 20, 160), 0);
  }
}

TEST_F(WeightStrokesTest, WithADivisorTheDabLiesUnderTheDrawnBrush) {
  // The series is the source reduced by 2: a point drawn at label (100, 40)
  // at zoom 100 is map pixel (100, 40), and the dab has the side of the brush
  // the view draws there.
  int w = 0, h = 0;
  MP_UI_LimitPictureSize(12000 * 4, 400, &w, &h);
  ASSERT_GE(MP_UI_GetPictureSizeDivisor(), 2);
  const int divisor = MP_UI_GetPictureSizeDivisor();
  CGlobalOptions::instance()->previewMode = false;
  HDRImagePreview *preview = window->m_pImagePreview;
  preview->setImage(QPixmap(6000, 200));
  preview->m_pZoomSlider->setValueSilently(100);
  preview->resizeLabel(false);
  preview->setBrushMode(true, QCursor(), 1.0f, 1.0f, 255, 0, 0);
  const float drawnSide = preview->m_pPreviewLabel->brushDiameter();
  const float size = preview->m_pPreviewLabel->brushSize();
  ASSERT_FLOAT_EQ(size, 300.0f);
  EXPECT_FLOAT_EQ(drawnSide, size / static_cast<float>(divisor));

  fillMaps(0);
  choose("r", eBrush, false);
  stroke({QPoint(100, 40)}, size, 1.0f);
  const CExposure *e = exposure(1);
  const int radius = static_cast<int>(drawnSide / 2.0f);
  EXPECT_GT(full(e, 100, 40), 0);
  EXPECT_GT(full(e, 100 + radius - 1, 40), 0);
  EXPECT_EQ(full(e, 100 + radius + 2, 40), 0);
  // Where a position multiplied by the divisor would have put it.
  EXPECT_EQ(full(e, 100 * divisor, 40 * divisor), 0);
}

TEST_F(WeightStrokesTest, AStrokeDrawnWithTheMouseChangesOnlyTheTargetAndMergesOnce) {
  CGlobalOptions::instance()->previewMode = true;
  window->show();
  window->editWeightMapsAct->trigger();
  ASSERT_TRUE(window->paintColorRedAct->isEnabled());
  // The red exposure, the brush with the stamp, a small brush.
  window->m_pExposureSeriesDock->resetWeightColors();
  for (int i = 0; i < 4; ++i) window->m_pExposureSeriesDock->groupBox(i)->setWeightColor(i - 1);
  window->weightColorSelected(false);
  if (!window->paintColorRedAct->isChecked()) window->paintColorRedAct->trigger();
  window->paintBrushAct->trigger();
  window->paintStampAct->trigger();
  ASSERT_TRUE(window->paintStampAct->isChecked());
  window->m_pImagePreview->m_pBrushSlider->setValueRel(0.0f);
  window->brushSliderUpdated();
  MP_UI_SetPreviewScalingFactor(0.25f);
  _QPreviewLabel *label = window->m_pImagePreview->m_pPreviewLabel;
  ASSERT_TRUE(label->painting());
  window->m_pImagePreview->m_pZoomSlider->setValueSilently(100);
  window->m_pImagePreview->resizeLabel(false);
  fillMaps(0);

  const auto send = [label](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), label->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
  };
  counting->merges = 0;
  s_PreviewRebuilds = 0;
  ::testing::internal::CaptureStdout();
  send(QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
  for (int x = 21; x <= 60; ++x) send(QEvent::MouseMove, QPoint(x, 20), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(60, 20), Qt::LeftButton, Qt::NoButton);
  ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(counting->merges, 1);
  // One preview rebuild per changed exposure: the target and the three others.
  EXPECT_EQ(s_PreviewRebuilds.load(), 4);
  // Preview (40, 20) is full (160, 80): painted on the target, counter-painted
  // on the others, in both maps.
  EXPECT_GT(full(exposure(1), 160, 80), 0);
  EXPECT_GT(prev(exposure(1), 40, 20), 0);
  for (int i : {0, 2, 3}) {
    EXPECT_LT(full(exposure(i), 160, 80), 0) << i;
    EXPECT_LT(prev(exposure(i), 40, 20), 0) << i;
  }
  window->hide();
}

}  // namespace
