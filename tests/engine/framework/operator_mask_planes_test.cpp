// The operator-mask plane functions on hand-worked planes: the detail value
// of a flat neighbourhood with its luminance bias and sign, the stretch to
// 0..65532, the inversion and the blur's threshold.

#include "engine/framework/seams/operator_mask_seam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class OperatorMaskPlanesTest : public EngineFixture {};

// trunc(65535 e^x) of a flat neighbourhood at sensitivity s.
int FlatDetail(double s) {
  const double e = ((1.0 - s) * 0.99 + 0.01) * 0.0001, x = 0.8 - 0.799 * std::sqrt(s);
  return static_cast<int>(65535.0 * std::pow(e, x));
}

}  // namespace

TEST_F(OperatorMaskPlanesTest, DetailMapOfFlatPlanesWithBiasAndSign) {
  struct Case {
    float s, bias, sign;
    uint16_t value;
    int want;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 50000, 41},
      {0.8f, 0.0f, 1.0f, 50000, FlatDetail(0.8)},
      {0.0f, 0.5f, 1.0f, 50000, 41 + 17232},           // + trunc(0.5 x 2 x (50000 - 32768))
      {0.0f, 0.5f, 1.0f, 10000, 41},                   // a positive bias lifts only the bright half
      {0.0f, -0.5f, 1.0f, 10000, 41 + 22767},          // + trunc(-0.5 x (2 x 10000 - 65534))
      {0.0f, -0.5f, 1.0f, 50000, 41},                  // a negative bias lifts only the dark half
      {0.0f, 0.0f, -1.0f, 50000, 65535 - 41},          // a negative sign inverts
      {0.0f, 1.0f, 1.0f, 65535, 65535},                // capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "s " << c.s << " bias " << c.bias << " sign " << c.sign << " value "
                                    << c.value);
    std::vector<uint16_t> in(5 * 4, c.value), out(5 * 4, 7);
    MP_calcDetailMap(c.s, c.bias, c.sign, 1, 3, 5, 4, in.data(), out.data(), nullptr);
    for (uint16_t v : out) ASSERT_NEAR(v, c.want, 1);
  }
  // Texture scores above flat: a single bright pixel's neighbourhood.
  std::vector<uint16_t> in(5 * 5, 20000), out(5 * 5, 0);
  in[12] = 60000;
  MP_calcDetailMap(0.8f, 0.0f, 1.0f, 1, 2, 5, 5, in.data(), out.data(), nullptr);
  EXPECT_GT(out[12], FlatDetail(0.8) + 10000);
  EXPECT_EQ(out[0], FlatDetail(0.8));
  // Either plane null: nothing happens.
  MP_calcDetailMap(0.8f, 0.0f, 1.0f, 1, 2, 5, 5, in.data(), nullptr, nullptr);
}

TEST_F(OperatorMaskPlanesTest, StretchInvertAndBlur) {
  std::vector<uint16_t> plane = {100, 200, 300, 150};
  MP_normalizeMaskPlane(plane.data(), 2, 2, nullptr);
  // ((v - 100) x 16383 / 200) x 4: 0, 32764, 65532, 16380.
  EXPECT_EQ(plane, (std::vector<uint16_t>{0, 32764, 65532, 16380}));
  std::vector<uint16_t> flat(6, 777);
  MP_normalizeMaskPlane(flat.data(), 3, 2, nullptr);
  EXPECT_EQ(flat, std::vector<uint16_t>(6, 777));

  MP_invertMaskPlane(plane.data(), 2, 2, 0, nullptr);
  EXPECT_EQ(plane, (std::vector<uint16_t>{0, 32764, 65532, 16380}));
  MP_invertMaskPlane(plane.data(), 2, 2, 1, nullptr);
  EXPECT_EQ(plane, (std::vector<uint16_t>{65535, 32771, 3, 49155}));

  // Below radius 1 nothing is blurred; a radius of 2 spreads a spike.
  std::vector<uint16_t> spike(9 * 9, 0);
  spike[40] = 30000;
  std::vector<uint16_t> kept = spike;
  MP_blurMaskPlane(kept.data(), 9, 9, 0.9f);
  EXPECT_EQ(kept, spike);
  MP_blurMaskPlane(spike.data(), 9, 9, 2.0f);
  EXPECT_LT(spike[40], 30000);
  EXPECT_GT(spike[41], 0);
  EXPECT_GT(spike[31], 0);
}
