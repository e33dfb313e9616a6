#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "kit/exceptions.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/paint_param_table.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_exceptions.h"

namespace {

using D = CSePa_MaskDescription;

template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

bool Contains(const std::string &log, const char *text) { return log.find(text) != std::string::npos; }

// A 60 x 40 picture: a dark left half and a bright right half; masks of the
// same size, standard mask 2 selected.
class SePaPainterTest : public ::testing::Test {
 protected:
  static constexpr int W = 60, H = 40;

  void SetUp() override {
    current.resize(W * H * 3);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        std::fill_n(&current[(y * W + x) * 3], 3, static_cast<unsigned short>(x < W / 2 ? 8000 : 50000));
    series = current;
    masks.tCreateMasks(QSize(W, H));
    masks.InitOverlays();
    images.tCreateImages(QSize(W, H));
    brushes.InitBrushSizeLimits(W, H);
    SSePa_PainterContext context;
    context.masks = &masks;
    context.images = &images;
    context.brushes = &brushes;
    context.currentImage = [this] { return SSePa_PainterImage{current.data(), W, H}; };
    context.seriesImage = [this] { return SSePa_PainterImage{series.data(), seriesWidth, H}; };
    painter.SetContext(context);
    masks.OnSelectMask(selected);
  }

  TSePa_MaskBuffer &Mask() { return masks.GetMaskBuffer(selected); }
  std::vector<quint16> Values() { return std::vector<quint16>(Mask().Pixels(), Mask().Pixels() + W * H); }
  // One stroke through the positions; the trace it leaves.
  std::string Stroke(const std::vector<QPoint> &positions) {
    return StdoutOf([&] {
      painter.BeginDrawBlock();
      for (const QPoint &p : positions) {
        painter.UpdateBrush(p, p);
        painter.Draw();
      }
      painter.EndDrawBlock();
    });
  }

  std::vector<unsigned short> current, series;
  int seriesWidth = W;
  CSePa_MaskContainer masks;
  CSePa_ImageContainer images;
  CSePa_PaintParamTable brushes;
  CSePa_Painter painter;
  const D selected{0, 2};
};

TEST(SePaPainterDabs, SpacingIsAQuarterOfTheBrushWithin1To5) {
  const int cases[][2] = {{0, 1}, {3, 1}, {4, 1}, {8, 2}, {19, 4}, {20, 5}, {700, 5}, {1414, 5}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(CSePa_Painter::DabSpacing(c[0]), c[1]);
  }
}

TEST_F(SePaPainterTest, StrokesPaintTheSelectedMaskAndRecomputeTheRightArea) {
  painter.Init(15);
  painter.SetActive(1, -1);
  // Brush radius Interpolate(2, 14, 0.495) = 8 at this image size: dabs at
  // least 2 pixels apart.
  ASSERT_EQ(brushes.GetPaintParam(selected)->GetBrushValues().iSize, 8);
  ASSERT_FALSE(Mask().Param().bActive);

  // On an inactive mask: one dab, the whole image, the mask now active.
  std::string log = Stroke({{45, 20}});
  EXPECT_EQ(painter.DabCount(), 1);
  EXPECT_TRUE(Contains(log, "Mask needs to be enabled."));
  EXPECT_TRUE(Contains(log, "Brush area only: No"));
  EXPECT_TRUE(Mask().Param().bActive);
  EXPECT_TRUE(Mask().Param().bOccupied);
  EXPECT_GT(Mask().Pixels()[20 * W + 45], 0);
  EXPECT_EQ(Mask().Pixels()[0], 0);
  EXPECT_EQ(painter.BlockState(), 0);

  // One dab on the active mask: only the brush area.
  log = Stroke({{45, 20}});
  EXPECT_TRUE(Contains(log, "Brush area only: Yes"));
  EXPECT_TRUE(Contains(log, "Calculation: MP_SUCCESS"));
  // Moving less than the spacing adds no dab; a further move does.
  log = Stroke({{45, 20}, {46, 20}, {47, 20}});
  EXPECT_EQ(painter.DabCount(), 2);
  EXPECT_TRUE(Contains(log, "Brush area only: No"));
  EXPECT_TRUE(Contains(log, "2 Brush(es) has/have been committed."));

  // The stroke can be undone as a whole.
  ASSERT_TRUE(masks.UndoRedo(0));
  log = Stroke({});
  EXPECT_FALSE(Contains(log, "Brush area only"));

  // Subtract lowers what was painted; outside the image nothing is painted.
  const auto before = Values();
  painter.SetActive(3, -1);
  Stroke({{45, 20}});
  EXPECT_LT(Mask().Pixels()[20 * W + 45], before[20 * W + 45]);
  const auto afterSubtract = Values();
  Stroke({{-3, 5}, {W, 5}, {5, H}});
  EXPECT_EQ(painter.DabCount(), 0);
  EXPECT_EQ(Values(), afterSubtract);

  // Without a selected mask nothing is painted either.
  masks.OnSelectMask(D());
  painter.SetActive(1, -1);
  Stroke({{10, 10}});
  EXPECT_EQ(painter.DabCount(), 0);
}

TEST_F(SePaPainterTest, FillAndPickChangeTheSelectedMask) {
  painter.Init(15);
  painter.SetActive(8, -1);
  std::string log = StdoutOf([&] {
    painter.BeginFillBlock();
    painter.Fill(QPoint(W + 4, 3));
    painter.EndFillBlock();
  });
  EXPECT_TRUE(Contains(log, "CSePa_Painter::Fill() -> Position isn't within image."));
  EXPECT_EQ(Values(), std::vector<quint16>(W * H, 0));
  EXPECT_FALSE(Mask().Param().bActive);
  painter.BeginFillBlock();
  painter.Fill(QPoint(3, 3));
  EXPECT_TRUE(painter.EndFillBlock());
  EXPECT_TRUE(Mask().Param().bActive);
  EXPECT_TRUE(Mask().Param().bOccupied);
  EXPECT_GT(Mask().Pixels()[(H - 1) * W + W - 1], 0);  // an empty mask fills all over

  // A luminance pick in the bright half marks the bright half only.
  masks.OnSelectMask(D(0, 3));
  brushes.GetPaintParam(D(0, 3))->current.m_iPickMode = 2;
  painter.SetActive(6, -1);
  painter.BeginPickBlock();
  painter.Pick(QPoint(50, 20), false);
  EXPECT_TRUE(painter.EndPickBlock());
  TSePa_MaskBuffer &picked = masks.GetMaskBuffer(D(0, 3));
  EXPECT_EQ(picked.Pixels()[20 * W + 50], 65535);
  EXPECT_LT(picked.Pixels()[20 * W + 5], 65535);
  EXPECT_TRUE(picked.Param().bActive);
  // The preview goes into the pick mask, never into the selected mask.
  const std::vector<quint16> committed(picked.Pixels(), picked.Pixels() + W * H);
  painter.Pick(QPoint(5, 20), true);
  EXPECT_EQ(std::vector<quint16>(picked.Pixels(), picked.Pixels() + W * H), committed);
  EXPECT_EQ(masks.GetPickMask().Pixels()[20 * W + 5], 65535);
  // The proposal shows over the picture; moving off the picture takes it away.
  EXPECT_TRUE(masks.GetPickMask().IsOccupied());
  EXPECT_GT(qAlpha(masks.GetPickOverlayImage().pixel(5, 20)), 0);
  painter.Pick(QPoint(W + 4, 20), true);
  EXPECT_FALSE(masks.GetPickMask().IsOccupied());
  EXPECT_EQ(masks.GetPickMask().Pixels()[20 * W + 5], 0);
  EXPECT_EQ(qAlpha(masks.GetPickOverlayImage().pixel(5, 20)), 0);
  // Ends outside their own tool and block do nothing.
  EXPECT_FALSE(painter.EndPickBlock());
  EXPECT_FALSE(painter.EndFillBlock());
  EXPECT_FALSE(painter.EndDrawBlock());
}

TEST_F(SePaPainterTest, EffectBlockFollowsTheMasksAndTheDisplayOrder) {
  painter.Init(15);
  // Composite slot 3 shown first, texture slot 5 second.
  SSePa_PainterContext context;
  context.masks = &masks;
  context.images = &images;
  context.brushes = &brushes;
  context.currentImage = [this] { return SSePa_PainterImage{current.data(), W, H}; };
  context.seriesImage = [this] { return SSePa_PainterImage{series.data(), W, H}; };
  context.subTypeIndex = [](int type, int position) {
    if (type == D::eCOMPOSITE) return position == 0 ? 3 : (position == 3 ? 0 : position);
    if (type == D::eTEXTURE) return position == 1 ? 5 : (position == 5 ? 1 : position);
    return position;
  };
  painter.SetContext(context);
  TSePa_MaskBuffer &composite = masks.GetMaskBuffer(D(1, 103));
  composite.Param().bActive = true;
  composite.Param().fIntensityRel = 0.25f;
  TSePa_MaskBuffer &texture = masks.GetMaskBuffer(D(2, 205));
  texture.Param().bActive = true;
  Mask().Param().bActive = true;
  masks.GetTypeParam(D(0, 4)).bSTD_SmartMode = false;
  // Type settings reach the engine in effect units.
  composite.Param().iLayerFX = 7;
  SSePa_MaskTypeParam &compositeType = masks.GetTypeParam(D(1, 103));
  compositeType.fCOM_ZoomRel = 1.0f;
  compositeType.fCOM_LuminanceRel = 0.5f;
  compositeType.fCOM_ScrollHRel = 0.25f;
  compositeType.bCOM_Tiling = true;
  compositeType.iCOM_OriginalWidth = 640;
  compositeType.fCOM_BalanceRedRel = 0.8f;
  SSePa_MaskTypeParam &textureType = masks.GetTypeParam(D(2, 205));
  textureType.iTXT_TextureIdx = 801;
  textureType.iTXT_TextureQuality = 3;
  textureType.fTXT_ScaleRel = 1.0f;
  textureType.fTXT_SpecularityRel = 0.0f;
  textureType.fTXT_PerspectiveHRel = 0.75f;
  textureType.fTXT_GammaRRel = std::numeric_limits<float>::quiet_NaN();

  painter.PrepareData(false);
  const SSePa_EffectParams &e = painter.EffectParams();
  EXPECT_FLOAT_EQ(e.CompositeZoom[0], 1.5f);
  EXPECT_FLOAT_EQ(e.CompositeLuminance[0], 1.0f);
  EXPECT_FLOAT_EQ(e.CompositeScrollH[0], -0.5f);
  EXPECT_EQ(e.CompositeTiling[0], 1);
  EXPECT_EQ(e.CompositeOriginalWidth[0], 640);
  EXPECT_EQ(e.CompositeLayerEffect[0], 7);
  EXPECT_FLOAT_EQ(e.CompositeReserved[0][0], 0.8f);  // carried, never read
  EXPECT_EQ(e.TextureIndex[1], 801);
  EXPECT_EQ(e.TextureQuality[1], 3);
  EXPECT_FLOAT_EQ(e.TextureScale[1], 20.0f);
  EXPECT_FLOAT_EQ(e.TextureSpecularity[1], 1.0f);
  EXPECT_FLOAT_EQ(e.TexturePerspectiveH[1], 0.5f);
  EXPECT_FLOAT_EQ(e.TextureGammaR[1], 0.0f);  // a damaged value counts as the slider's start
  EXPECT_EQ(e.TextureIndex[0], -1);
  EXPECT_EQ(e.Reference, nullptr);
  EXPECT_EQ(e.Source, nullptr);
  EXPECT_EQ(e.Destination, nullptr);
  EXPECT_EQ(e.BrushX, -1);
  EXPECT_EQ(e.MaskWidth, W);
  EXPECT_EQ(e.MaskHeight, static_cast<uint32_t>(H));
  EXPECT_EQ(e.CompositeMask[0], composite.Pixels());
  EXPECT_EQ(e.CompositeActive[0], 1);
  EXPECT_FLOAT_EQ(e.CompositeStrength[0], 0.25f);
  EXPECT_EQ(e.CompositeImage[0], images.GetCheckerboardImage().Pixels());  // slot 3 holds no image
  EXPECT_EQ(e.CompositeMask[3], nullptr);
  EXPECT_EQ(e.CompositeImage[3], nullptr);
  EXPECT_EQ(e.TextureMask[1], texture.Pixels());
  EXPECT_EQ(e.TextureActive[5], 0);
  EXPECT_EQ(e.StandardMask[2], Mask().Pixels());
  EXPECT_EQ(e.StandardMask[0], nullptr);
  EXPECT_EQ(e.StandardSmartMode[4], 0);
  EXPECT_EQ(e.StandardSmartMode[0], 1);

  // An occupied composite image is used instead of the checkerboard.
  images.GetImageBuffer(3).Param().bOccupied = true;
  painter.PrepareData(true);
  EXPECT_EQ(e.CompositeImage[0], images.GetImageBuffer(3).Pixels());
  EXPECT_EQ(e.Source, current.data());
  EXPECT_EQ(e.Reference, series.data());
  EXPECT_EQ(e.Width, static_cast<uint32_t>(W));
}

TEST_F(SePaPainterTest, ResultComesFromTheEffectEngine) {
  painter.Init(15);
  // The result starts as a copy of the current image; a recompute takes the
  // current image through the engine again.
  EXPECT_EQ(std::vector<unsigned short>(painter.ResultImage().Data(), painter.ResultImage().Data() + W * H * 3),
            current);
  std::fill(current.begin(), current.end(), 1234);
  const std::string log = StdoutOf([&] { painter.CalcResult(); });
  EXPECT_TRUE(Contains(log, "CSePa_Painter::PrepareData() -> Prepared for internal use."));
  EXPECT_TRUE(Contains(log, "Calculation: MP_SUCCESS"));
  EXPECT_FALSE(Contains(log, "Brush area only"));  // no draw tool
  EXPECT_EQ(std::vector<unsigned short>(painter.ResultImage().Data(), painter.ResultImage().Data() + W * H * 3),
            current);

  // A mask command recomputes the preview.
  std::fill(current.begin(), current.end(), 4321);
  Mask().Pixels()[0] = 1;
  EXPECT_TRUE(Contains(StdoutOf([&] { ASSERT_TRUE(masks.RunCommand(CSePa_MaskContainer::eCmdInvert)); }),
                       "Calculation: MP_SUCCESS"));
  EXPECT_EQ(painter.ResultImage().Data()[0], 4321);

  painter.ReleaseData();
  EXPECT_EQ(painter.ResultImage().Data(), nullptr);
  EXPECT_TRUE(Contains(StdoutOf([&] { painter.CalcResult(); }), "Calculation: MP_ZEROPOINTER"));
}

TEST_F(SePaPainterTest, InitNeedsOverlaysAndImagesOfOneSize) {
  seriesWidth = W - 1;
  EXPECT_THROW(painter.Init(15), Helper::CExceptionInvalidImageMetric);
  seriesWidth = W;
  painter.Init(15);
  masks.ReleaseOverlays();
  CSePa_MaskContainer fresh;
  SSePa_PainterContext context;
  context.masks = &fresh;
  painter.SetContext(context);
  EXPECT_THROW(painter.Init(15), CSePa_ExceptionMasksNotAvailable);
}

}  // namespace
