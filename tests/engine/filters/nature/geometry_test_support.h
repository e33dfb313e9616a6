#pragma once
// What the tests of the geometry operators share: every operator with its
// combo and geometry rows and its control defaults, a fixture with the
// engine started, a record at the defaults and a flat relief texture in the
// glass pane's slot, and picture helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/nature/affine_maps.h"
#include "engine/filters/nature/glass_pane.h"
#include "engine/filters/nature/lens_maps.h"
#include "engine/filters/nature/mirror_dissolve.h"
#include "engine/filters/nature/offset.h"
#include "engine/filters/nature/rotation.h"
#include "engine/filters/nature/wave_distort.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace GeometryTest {

using FilterTest::Picture;

struct Operator {
  const char* name;  // the kernel's name
  FilterTest::Kernel kernel;
  int comboRow, geometryRow;
  // Control defaults: sliders (row, value), positions (row, x, y).
  std::vector<std::pair<int, float>> sliders;
  std::vector<std::pair<int, std::pair<float, float>>> positions;
  int curveRow = -1;  // a curve, flat at 1
};

inline const std::vector<Operator>& Operators() {
  static const std::vector<Operator> ops = {
      {"MP_calcPixelOffset", MP_calcPixelOffset, 2, 3, {{0, 0.5f}, {1, 0.5f}}, {}},
      {"MP_calcPixelTrapez", MP_calcPixelTrapez, 4, 5, {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}}, {}},
      {"MP_calcPixelAddFrame", MP_calcPixelAddFrame, 2, 3, {{0, 0.9f}}, {{1, {0.5f, 0.5f}}}},
      {"MP_calcPixelStretch", MP_calcPixelStretch, 4, 5, {{0, 0.5f}, {1, 0.5f}, {2, 0.0f}}, {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelScissor", MP_calcPixelScissor, 4, 5, {{0, 0.5f}, {1, 0.5f}, {2, 0.0f}}, {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelPerspective", MP_calcPixelPerspective, 4, 5, {{0, 0.5f}, {1, 0.5f}, {2, 0.0f}},
       {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelHorMirror", MP_calcPixelHorMirror, 2, 3, {{0, 0.0f}}, {{1, {0.5f, 0.5f}}}},
      {"MP_calcPixelVerMirror", MP_calcPixelVerMirror, 2, 3, {{0, 1.0f}}, {{1, {0.5f, 0.5f}}}},
      {"MP_calcPixelDissolve", MP_calcPixelDissolve, 3, 4, {{0, 0.505f}, {1, 0.5f}, {2, 0.25f}}, {}},
      {"MP_calcPixelHorizon", MP_calcPixelHorizon, 3, 4, {{0, 0.5f}, {1, 0.0f}}, {{2, {0.5f, 0.5f}}}},
      {"MP_calcPixelRotate", MP_calcPixelRotate, 4, 5, {{0, 0.5f}, {1, 0.5f}, {2, 0.0f}}, {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelTwirl", MP_calcPixelTwirl, 4, 5, {{0, 0.5f}, {1, 0.55f}, {2, 0.0f}}, {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection, 2, 3, {{0, 0.5f}}, {{1, {0.5f, 0.5f}}}},
      {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove, 5, 6,
       {{0, 0.3f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}}, {{4, {0.5f, 0.5f}}}},
      {"MP_calcPixelAirbag", MP_calcPixelAirbag, 3, 4, {{0, 0.25f}, {1, 0.0f}}, {{2, {0.5f, 0.5f}}}},
      {"MP_calcPixelMagnet", MP_calcPixelMagnet, 4, 5, {{0, 0.25f}, {1, 0.5f}, {2, 0.0f}}, {{3, {0.5f, 0.5f}}}},
      {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct, 3, 4, {{0, 0.2f}, {1, 0.5f}}, {{2, {0.9f, 0.1f}}}},
      {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort, 6, 7,
       {{0, 0.3f}, {1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.0f}}, {}, 5},
  };
  return ops;
}

inline const Operator& Find(const std::string& name) {
  for (const Operator& op : Operators())
    if (name == op.name) return op;
  ADD_FAILURE() << "no operator " << name;
  return Operators().front();
}

// A record at the operator's defaults: method 0, opacity 100 %, no geometry.
inline MP_Params Defaults(const Operator& op) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  for (const auto& s : op.sliders) p.p[s.first][0] = s.second;
  for (const auto& s : op.positions) {
    p.p[s.first][0] = s.second.first;
    p.p[s.first][1] = s.second.second;
  }
  if (op.curveRow >= 0) FilterTest::SetFlatCurve(p, op.curveRow, 1.0f);
  FilterTest::SetLayer(p, op.comboRow, 0, 100.0f);
  return p;
}

// Pixel (x, y) of an RGB48 picture.
inline const uint16_t* At(const Picture& pic, int w, int x, int y) {
  return &pic[(static_cast<size_t>(y) * w + x) * 3];
}

// A picture whose every pixel is distinct: red by column, green by row,
// blue mixed.
inline Picture Coordinates(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(1000 + x * 211);
      px[1] = static_cast<uint16_t>(2000 + y * 307);
      px[2] = static_cast<uint16_t>((x * 7919 + y * 104729) & 0xFFFF);
    }
  return pic;
}

// Slot 2 filled with a flat relief texture (every channel `value`).
inline void LoadFlatGlassTexture(uint16_t value, int size = 16) {
  MP_UI_AllocTexture(MP_GLASS_TEXTURE_SLOT, size, size, 6, 1);
  auto* data = static_cast<uint16_t*>(MP_UI_GetTextureData(MP_GLASS_TEXTURE_SLOT));
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < size * size * 3; ++i) data[i] = value;
}

class Fixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadFlatGlassTexture(32768);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
    EngineFixture::TearDown();
  }
};

}  // namespace GeometryTest
