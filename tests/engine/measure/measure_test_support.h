#pragma once
// Small fixtures of the measuring tests: RGB48 pictures and an engine that
// can be restarted with another thread count.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <QtCore/QByteArray>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace measuretest {

using Rgb48 = std::vector<unsigned short>;

using TestPictures::Uniform;

// Every pixel from f(x, y, channel).
inline Rgb48 Make(int w, int h, const std::function<unsigned short(int, int, int)> &f) {
  Rgb48 p(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) p[(static_cast<size_t>(y) * w + x) * 3 + c] = f(x, y, c);
  return p;
}

// Deterministic pseudo-random picture.
inline Rgb48 Noise(int w, int h, uint32_t seed) {
  Rgb48 p(static_cast<size_t>(w) * h * 3);
  uint32_t s = seed;
  for (auto &v : p) {
    s = s * 1664525u + 1013904223u;
    v = static_cast<unsigned short>(s >> 16);
  }
  return p;
}

}  // namespace measuretest

// A started engine; restart(T) restarts it with T threads.
class MeasureTest : public EngineFixture {
 protected:
  void restart(int threads) {
    MP_UI_Exit();
    const QByteArray folder = (texturesDir.path() + "/").toUtf8();
    MP_UI_Init(folder.constData(), threads, 1920, 1080);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  }
  void TearDown() override {
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
};
