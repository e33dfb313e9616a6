#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "model/asset_images.h"
#include "modules/selectivepainter/mask_container.h"
#include "tests/modules/fake_module_host.h"

namespace {

using D = CSePa_MaskDescription;

template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

void SetAll(TSePa_MaskBuffer &mask, quint16 value) { std::fill_n(mask.Pixels(), mask.ElementCount(), value); }
std::vector<quint16> Values(TSePa_MaskBuffer &mask) {
  return std::vector<quint16>(mask.Pixels(), mask.Pixels() + mask.ElementCount());
}

// Test gradient pictures: even numbers a linear ramp from black (left) to
// white (right), odd ones a radial ramp white in the centre.
QImage FixtureGradient(int gradient) {
  QImage picture(80, 80, QImage::Format_Grayscale8);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      int v = 0;
      if (gradient % 2 == 0) {
        v = x * 255 / 79;
      } else {
        const double r = std::hypot(x - 39.5, y - 39.5) / 56.0;
        v = static_cast<int>(std::lround(255.0 * std::max(0.0, 1.0 - r)));
      }
      picture.setPixel(x, y, qRgb(v, v, v));
    }
  return picture;
}

class SePaMaskOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    masks.tCreateMasks(QSize(40, 30));
    masks.InitOverlays();
    masks.OnSelectMask(selected);
    SSePa_MaskSources sources;
    sources.addGradient = [this](int g, unsigned short *mask, int w, int h, int mode) {
      drawn.push_back({g, mode});
      AddGradientPictureToGrey16(FixtureGradient(g), mask, w, h, mode);
    };
    masks.SetMaskSources(sources);
  }
  TSePa_MaskBuffer &Mask() { return masks.GetMaskBuffer(selected); }

  CSePa_MaskContainer masks;
  const D selected{0, 2};
  // The gradients drawn, as (number, mode).
  std::vector<std::pair<int, int>> drawn;
};

TEST_F(SePaMaskOperations, PasteModesCombineTheClipboard) {
  struct Case {
    int copyMode;
    quint16 expected;
  };
  // Target 30000, clipboard 50000: copy, maximum, minimum, difference;
  // unknown copy modes copy.
  const Case cases[] = {{0, 50000}, {1, 50000}, {2, 30000}, {3, 20000}, {7, 50000}, {-1, 50000}};
  const D source(1, 101);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.copyMode);
    masks.OnSelectMask(source);
    SetAll(masks.GetMaskBuffer(source), 50000);
    ASSERT_TRUE(masks.CopySelectedMask());
    masks.OnSelectMask(selected);
    SetAll(Mask(), 30000);
    Mask().Param().bActive = false;
    ASSERT_TRUE(masks.PasteToSelectedMask(c.copyMode));
    EXPECT_EQ(Values(Mask()), std::vector<quint16>(40 * 30, c.expected));
    EXPECT_TRUE(Mask().Param().bOccupied);
    EXPECT_TRUE(Mask().Param().bActive);
  }
  // The difference of a mask with itself is empty.
  ASSERT_TRUE(masks.CopySelectedMask());
  ASSERT_TRUE(masks.PasteToSelectedMask(3));
  EXPECT_EQ(Values(Mask()), std::vector<quint16>(40 * 30, 0));
}

TEST_F(SePaMaskOperations, RefusedOperationsChangeNothing) {
  SetAll(Mask(), 1234);
  const auto before = Values(Mask());
  // No clipboard yet.
  EXPECT_FALSE(masks.PasteToSelectedMask(0));
  EXPECT_FALSE(masks.PerformOnSelectedMask(3, 10));
  EXPECT_FALSE(masks.PerformOnSelectedMask(-1, 10));
  EXPECT_FALSE(masks.SmoothSelectedMask(3));
  for (int gradient : {0, 89, -5}) {
    SCOPED_TRACE(gradient);
    const std::string log = StdoutOf([&] { EXPECT_FALSE(masks.AddGradientToSelectedMask(gradient)); });
    EXPECT_NE(log.find("AddGradientToSelectedMask() -> Gradient: " + std::to_string(gradient)), std::string::npos);
  }
  EXPECT_TRUE(drawn.empty());
  // No neural-network models and no file dialog are installed.
  const std::string log = StdoutOf([&] {
    EXPECT_FALSE(masks.CreateAIMaskSkyToSelectedMask());
    EXPECT_FALSE(masks.CreateAIMaskDepthmapToSelectedMask());
    EXPECT_FALSE(masks.LoadToSelectedMask());
  });
  EXPECT_NE(log.find("CreateAIMaskSkyToSelectedMask() -> No model is available."), std::string::npos);
  EXPECT_EQ(Values(Mask()), before);
  EXPECT_FALSE(Mask().Param().bOccupied);

  // Without a selection nothing runs at all.
  masks.OnSelectMask(D());
  EXPECT_FALSE(masks.InvertSelectedMask());
  EXPECT_FALSE(masks.ClearSelectedMask());
  EXPECT_FALSE(masks.PerformOnSelectedMask(0, 1));
  EXPECT_FALSE(masks.AddGradientToSelectedMask(88));
  EXPECT_EQ(Values(Mask()), before);
}

TEST_F(SePaMaskOperations, WholeMaskOperations) {
  // Invert an empty mask: all white and occupied; clear: unoccupied.
  ASSERT_TRUE(masks.InvertSelectedMask());
  EXPECT_EQ(Values(Mask()), std::vector<quint16>(40 * 30, 65535));
  EXPECT_TRUE(Mask().Param().bOccupied);
  ASSERT_TRUE(masks.ClearSelectedMask());
  EXPECT_EQ(Values(Mask()), std::vector<quint16>(40 * 30, 0));
  EXPECT_FALSE(Mask().Param().bOccupied);

  // Gamma 1.5 of 1500 per mille.
  SetAll(Mask(), 32768);
  const std::string log = StdoutOf([&] { ASSERT_TRUE(masks.PerformOnSelectedMask(2, 1500)); });
  EXPECT_NE(log.find("Operation: 2   Strength: 1500"), std::string::npos);
  EXPECT_NE(log.find("fGamma: 1.5"), std::string::npos);
  const double expected = std::pow((32768.0 - 64.0) / 65535.0, 1.5) * 65535.0;
  EXPECT_NEAR(Mask().Pixels()[0], expected, 1.0);

  // Erosion lowers a bright spot, dilation spreads it.
  SetAll(Mask(), 0);
  Mask().Pixels()[15 * 40 + 20] = 65535;
  ASSERT_TRUE(masks.PerformOnSelectedMask(1, 1));
  EXPECT_GT(Mask().Pixels()[15 * 40 + 21], 0);
  ASSERT_TRUE(masks.PerformOnSelectedMask(0, 3));
  EXPECT_LT(Mask().Pixels()[15 * 40 + 20], 65535);
}

TEST_F(SePaMaskOperations, GradientsAndOutsideContentFillTheWholeMask) {
  ASSERT_TRUE(masks.AddGradientToSelectedMask(88));
  TSePa_MaskBuffer &mask = Mask();
  EXPECT_TRUE(mask.Param().bOccupied);
  EXPECT_TRUE(mask.Param().bActive);
  // Linear ramp: dark at the left, bright at the right, rising along rows.
  EXPECT_LT(mask.Pixels()[0], 5000);
  EXPECT_GT(mask.Pixels()[39], 60000);
  for (int x = 1; x < 40; ++x) EXPECT_GE(mask.Pixels()[10 * 40 + x], mask.Pixels()[10 * 40 + x - 1]);
  // Radial over it: the brighter of the two stays, so the centre brightens
  // and the bright right side is kept.
  const auto ramp = Values(mask);
  ASSERT_TRUE(masks.AddGradientToSelectedMask(3));
  EXPECT_GT(mask.Pixels()[15 * 40 + 20], 60000);
  EXPECT_LT(mask.Pixels()[0], 5000);
  EXPECT_EQ(mask.Pixels()[15 * 40 + 39], ramp[15 * 40 + 39]);
  for (size_t i = 0; i < ramp.size(); ++i) ASSERT_GE(mask.Pixels()[i], ramp[i]) << i;
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{88, eGRADIENT_MAXIMUM}, {3, eGRADIENT_MAXIMUM}}));

  // A sky source that fails leaves the mask; one that works fills it.
  SSePa_MaskSources sources = masks.MaskSources();
  sources.aiSkyMask = [](int w, int h, unsigned short *m) {
    std::fill_n(m, static_cast<size_t>(w) * h, 7);
    return MP_OUTOFMEMORY;
  };
  sources.aiDepthMap = [](int w, int h, unsigned short *m) {
    std::fill_n(m, static_cast<size_t>(w) * h, 4242);
    return MP_SUCCESS;
  };
  QString chosen;
  sources.selectImageFile = [&] { return chosen; };
  sources.loadImage = [](const QString &path, int w, int h, unsigned short *m) {
    return LoadAssetImageToGrey16(path, w, h, m);
  };
  masks.SetMaskSources(sources);
  const auto before = Values(mask);
  const std::string log = StdoutOf([&] { EXPECT_FALSE(masks.CreateAIMaskSkyToSelectedMask()); });
  EXPECT_NE(log.find("Resolution: 40/30    Result: MP_OUTOFMEMORY"), std::string::npos);
  EXPECT_EQ(Values(mask), before);
  EXPECT_TRUE(masks.CreateAIMaskDepthmapToSelectedMask());
  EXPECT_EQ(Values(mask), std::vector<quint16>(40 * 30, 4242));

  // A cancelled file dialog: false and no trace; an unreadable file: false,
  // the mask kept.
  EXPECT_EQ(StdoutOf([&] { EXPECT_FALSE(masks.LoadToSelectedMask()); }), "");
  QString refused = "x";
  EXPECT_FALSE(masks.LoadToSelectedMask(&refused));
  EXPECT_EQ(refused, QString());
  chosen = "/nonexistent/mask.png";
  const std::string loadLog = StdoutOf([&] { EXPECT_FALSE(masks.LoadToSelectedMask(&refused)); });
  EXPECT_EQ(refused, chosen);
  EXPECT_NE(loadLog.find("LoadToSelectedMask() -> Resolution: 40/30    Result: MP_OUTOFMEMORY"), std::string::npos);
  EXPECT_EQ(Values(mask), std::vector<quint16>(40 * 30, 4242));
}

}  // namespace

namespace {

// The standard sources are the main window's services through its host;
// without a host nothing is chosen, loaded or drawn.
TEST(SePaMaskSources, TheStandardSourcesAskTheModuleHost) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(8, 4));
  masks.InitOverlays();
  const D selected{0, 2};
  masks.OnSelectMask(selected);
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(selected);
  std::fill_n(mask.Pixels(), mask.ElementCount(), 77);
  EXPECT_TRUE(masks.AddGradientToSelectedMask(5));
  EXPECT_FALSE(masks.LoadToSelectedMask());
  EXPECT_EQ(Values(mask), std::vector<quint16>(32, 77));

  FakeModuleHost host;
  const QString path = QDir::temp().filePath("sepa_mask_source.png");
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(picture.save(path));
  host.chosenImageFile = path;
  EXPECT_TRUE(masks.AddGradientToSelectedMask(5));
  EXPECT_EQ(host.gradients, (std::vector<std::pair<int, int>>{{5, eGRADIENT_MAXIMUM}}));
  ASSERT_TRUE(masks.LoadToSelectedMask());
  EXPECT_EQ(host.greyLoads, 1);
  // Pure red (8 bits: 255 becomes 65280): a third of the channel sum.
  EXPECT_EQ(Values(mask), std::vector<quint16>(32, 65280 / 3));
  QFile::remove(path);
}

TEST_F(SePaMaskOperations, EveryChangingCommandCanBeUndone) {
  using C = CSePa_MaskContainer;
  SSePa_MaskSources sources = masks.MaskSources();
  sources.aiDepthMap = [](int w, int h, unsigned short *m) {
    std::fill_n(m, static_cast<size_t>(w) * h, 4242);
    return MP_SUCCESS;
  };
  masks.SetMaskSources(sources);
  // A clipboard of another mask for the paste.
  const D other(1, 100);
  masks.OnSelectMask(other);
  SetAll(masks.GetMaskBuffer(other), 60000);
  masks.CopySelectedMask();
  masks.OnSelectMask(selected);

  struct Case {
    C::ECommand command;
    int argument;
  };
  const Case cases[] = {{C::eCmdErode, 2},   {C::eCmdDilate, 2},    {C::eCmdGamma, 2000}, {C::eCmdInvert, 0},
                        {C::eCmdClear, 0},   {C::eCmdSmooth, 1},    {C::eCmdGradient, 88}, {C::eCmdPaste, 1},
                        {C::eCmdAIDepth, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    // A spot in the middle: every command changes it.
    SetAll(Mask(), 20000);
    for (int y = 10; y < 20; ++y)
      for (int x = 15; x < 25; ++x) Mask().Pixels()[y * 40 + x] = 50000;
    const auto before = Values(Mask());
    int changes = 0;
    QObject::connect(&masks, &C::SigMaskChanged, [&] { ++changes; });
    ASSERT_TRUE(masks.RunCommand(c.command, c.argument));
    EXPECT_EQ(changes, 1);
    const auto after = Values(Mask());
    EXPECT_NE(after, before);
    ASSERT_TRUE(masks.RunCommand(C::eCmdUndo));
    EXPECT_EQ(Values(Mask()), before);
    ASSERT_TRUE(masks.RunCommand(C::eCmdRedo));
    EXPECT_EQ(Values(Mask()), after);
    EXPECT_EQ(changes, 3);
    masks.disconnect(&masks, &C::SigMaskChanged, nullptr, nullptr);
  }

  // A refused command changes nothing and signals nothing (the state it
  // recorded first stays on the undo list); copy changes nothing either.
  masks.ClearUndoRedo(2);
  int changes = 0;
  QObject::connect(&masks, &C::SigMaskChanged, [&] { ++changes; });
  const auto before = Values(Mask());
  EXPECT_FALSE(masks.RunCommand(C::eCmdGradient, 0));
  EXPECT_FALSE(masks.RunCommand(C::eCmdCopy));
  EXPECT_EQ(Values(Mask()), before);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(masks.UndoCount(), 1);
  masks.ClearUndoRedo(2);
  EXPECT_FALSE(masks.RunCommand(C::eCmdUndo));
  masks.OnSelectMask(D());
  EXPECT_FALSE(masks.RunCommand(C::eCmdInvert));
  EXPECT_EQ(masks.UndoCount(), 0);
}

}  // namespace
