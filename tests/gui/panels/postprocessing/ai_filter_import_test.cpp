// "AI Denoise" end to end: a tiny network file pair written here (a
// description and its weights) is loaded through the network import into
// the slot of "FX/Denoise.ai", the filter is run by its kernel name, and the
// result is compared with the one computed by hand from the known weights.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "gui/panels/postprocessing/network_models.h"
#include "tests/engine/filters/detail/denoise_test_support.h"
#include "tests/engine/filters/detail/neural_test_support.h"

namespace {

constexpr int kSlot = 37;

class AIFilterImportTest : public DenoiseTest::Fixture {
 protected:
  void SetUp() override {
    DenoiseTest::Fixture::SetUp();
    folder = m_temporary.path() + QStringLiteral("/ai/FX");
    QDir().mkpath(folder);
    MP_UI_ReleaseAIBuffer(kSlot);
  }
  void TearDown() override {
    MP_UI_ReleaseAIBuffer(kSlot);
    DenoiseTest::Fixture::TearDown();
  }
  // Writes Denoise.ai (1 x 1 RGB in, hidden layers of 2, RGB out) and
  // Denoise.dat: a 1 x 1 leading block, then the four matrices.
  QString writePair(const NeuralTest::Tiny& net) const {
    const QString ai = folder + QStringLiteral("/Denoise.ai");
    QFile description(ai);
    EXPECT_TRUE(description.open(QIODevice::WriteOnly));
    description.write("sx=1\nsy=1\nsourcechannel=3\ndx=1\ndy=1\ndestchannel=3\ns1=3\ns2=2\ns3=2\ns4=2\nse=3\n"
                      "imagewidth=1\nimageheight=1\n");
    QByteArray bytes(12, char(0));
    for (const auto& layer : net.layers) {
      bytes.append(reinterpret_cast<const char*>(layer.data()), static_cast<int>(layer.size() * sizeof(float)));
    }
    QFile weights(folder + QStringLiteral("/Denoise.dat"));
    EXPECT_TRUE(weights.open(QIODevice::WriteOnly));
    weights.write(bytes);
    return ai;
  }

  QTemporaryDir m_temporary;
  QString folder;
};

}  // namespace

TEST_F(AIFilterImportTest, ImportedDenoiseNetworkGivesTheOutputOfItsWeights) {
  ASSERT_STREQ(MP_AIModelFile(kSlot), "FX/Denoise.ai");
  const NeuralTest::Tiny net = NeuralTest::MakeTiny(0.7f);
  NetworkModels::importToSlot(writePair(net), kSlot);
  ASSERT_EQ(MP_UI_IsAIBufferLoaded(kSlot), 1);

  // Pixels whose mean of R, G, B lies on the curve points 0.4 and 0.6, where
  // the damped default curve of "AI Denoise" is 1: the network result there
  // is trunc(o x 65535).
  const int w = 4, h = 3;
  std::vector<uint16_t> src;
  for (int i = 0; i < w * h; ++i) {
    const int mean = i % 2 ? 39321 : 26214;
    const int spread = 1500 * (i % 5) + 300;
    src.insert(src.end(), {static_cast<uint16_t>(mean - spread), static_cast<uint16_t>(mean),
                           static_cast<uint16_t>(mean + spread)});
  }
  // "Intensität" 0.25: k = 0.25^0.5 = 0.5.
  MP_Params r = record(0.25f, 1, 2);
  int result = 0;
  const std::vector<uint16_t> out = run("MP_calcPixelAIDenoise", w, h, src, r, false, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  for (int i = 0; i < w * h; ++i) {
    const std::vector<uint16_t> n = NeuralTest::Pixel(net, &src[3 * static_cast<size_t>(i)]);
    for (int c = 0; c < 3; ++c) {
      const double s = src[3 * static_cast<size_t>(i) + c];
      EXPECT_NEAR(out[3 * static_cast<size_t>(i) + c], 0.5 * n[c] + 0.5 * s, 1.5) << "pixel " << i << " channel " << c;
    }
  }
}
