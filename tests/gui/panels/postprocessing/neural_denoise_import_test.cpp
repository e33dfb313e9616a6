// The neural denoise end to end: a tiny network file pair written here (a
// description and its weights), loaded through the network import into the
// slot of "Denoise/Denoise_025_q2.ai", run by the quality-2 kernel and
// compared with the output computed from the known weights; a damaged
// description leaves the slot empty and the kernel reports the network as
// unavailable.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/detail/neural_denoise.h"
#include "gui/panels/postprocessing/network_models.h"
#include "tests/engine/filters/detail/denoise_test_support.h"
#include "tests/engine/filters/detail/neural_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Samples;

constexpr int kSlot = 7;  // "Denoise/Denoise_025_q2.ai"

class NeuralDenoiseImportTest : public DenoiseTest::Fixture {
 protected:
  void SetUp() override {
    DenoiseTest::Fixture::SetUp();
    folder = m_temporary.path() + QStringLiteral("/ai/Denoise");
    QDir().mkpath(folder);
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
  }
  void TearDown() override {
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
    DenoiseTest::Fixture::TearDown();
  }
  // Writes Denoise_025_q2.ai with the given first layer size and its
  // Denoise_025_q2.dat: a 1 x 1 leading block, then the four matrices.
  QString writePair(const NeuralTest::Tiny& net, int s1) const {
    const QString ai = folder + QStringLiteral("/Denoise_025_q2.ai");
    QFile description(ai);
    EXPECT_TRUE(description.open(QIODevice::WriteOnly));
    description.write(QStringLiteral("sx=1\nsy=1\nsourcechannel=3\ndx=1\ndy=1\ndestchannel=3\ns1=%1\ns2=2\ns3=2\n"
                                     "s4=2\nse=3\nimagewidth=1\nimageheight=1\n")
                          .arg(s1)
                          .toUtf8());
    QByteArray bytes(12, char(0));
    for (const auto& layer : net.layers) {
      bytes.append(reinterpret_cast<const char*>(layer.data()), static_cast<int>(layer.size() * sizeof(float)));
    }
    QFile weights(folder + QStringLiteral("/Denoise_025_q2.dat"));
    EXPECT_TRUE(weights.open(QIODevice::WriteOnly));
    weights.write(bytes);
    return ai;
  }

  QTemporaryDir m_temporary;
  QString folder;
};

TEST_F(NeuralDenoiseImportTest, ImportedTinyNetworkGivesTheOutputOfItsWeights) {
  const NeuralTest::Tiny net = NeuralTest::MakeTiny(0.9f);
  NetworkModels::importToSlot(writePair(net, 3), kSlot);
  ASSERT_EQ(MP_UI_IsAIBufferLoaded(kSlot), 1);
  // Quality 2 at s = 0.5: level 025 (slot 7) below, level 050 above with g = 0.
  const Samples src = TestPictures::Noise(8, 6, 4);
  MP_Params r = record(0.5f, 1, 2);
  int result = 0;
  const Samples out = run("MP_calcPixelDeNoiseAIQ2", 8, 6, src, r, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const auto expected = NeuralTest::Pixel(net, At(src, 8, x, y));
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(At(out, 8, x, y)[c], expected[c], 1.0) << x << "," << y;
    }
  }
}

TEST_F(NeuralDenoiseImportTest, DamagedDescriptionLeavesTheSlotEmptyAndTheNetworkUnavailable) {
  NetworkModels::importToSlot(writePair(NeuralTest::MakeTiny(0.9f), 0), kSlot);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(kSlot), 0);
  const Samples src = TestPictures::Noise(8, 6, 4);
  int result = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("MP_calcPixelDeNoiseAIQ2", 8, 6, src, record(0.5f, 1, 2), false, &result), src);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NONETWORK);
  EXPECT_NE(log.find("slot 7 (Denoise/Denoise_025_q2.ai)"), std::string::npos) << log;
}

}  // namespace
