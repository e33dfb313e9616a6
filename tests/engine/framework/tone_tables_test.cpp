#include "tests/engine/primitives/primitives_test_base.h"

#include <cmath>

namespace {

class ToneTablesTest : public PrimitivesTest {};

TEST_F(ToneTablesTest, SignedCurveTableAtHandValues) {
  struct Case {
    float strength;
    int index;
    int expected;
  };
  const Case cases[] = {
      {0.25f, 32768, 0}, {0.25f, 0, -16383}, {0.25f, 49152, 9741},  // s = 0.5: |v|^0.75 * 0.5
      {0.75f, 49152, 24575}, {0.75f, 0, -32767}, {0.75f, 32768, 0},  // s = 1.5: clamp(v * 1.5)
      {0.75f, 65535, 32767}, {0.0f, 12345, 0},
  };
  for (const Case &c : cases) {
    MP_calcSignedCurveTable(c.strength);
    EXPECT_EQ(MP_GetSignedCurveTable()[c.index], c.expected) << c.strength << " @" << c.index;
  }
  // Odd symmetry around the middle entry.
  MP_calcSignedCurveTable(0.3f);
  const short *t = MP_GetSignedCurveTable();
  for (int d : {1, 100, 16384, 32767}) EXPECT_EQ(t[32768 + d], -t[32768 - d]) << d;
}

TEST_F(ToneTablesTest, DampTableIsRefilledOnlyWhenItsInputsChange) {
  MP_calcTMDampTable(1.0f, 0.5f);
  float *table = const_cast<float *>(MP_GetTMDampTable());
  EXPECT_FLOAT_EQ(table[0], 1.0f);
  EXPECT_FLOAT_EQ(table[65535], 0.5f);
  EXPECT_NEAR(table[32768], 1.0f - 0.5f * 32768.0f / 65535.0f, 1e-6f);

  // A repeated call with the same inputs starts no job: a marked entry stays.
  table[100] = -7.0f;
  MP_calcTMDampTable(1.0f, 0.5f);
  EXPECT_EQ(table[100], -7.0f);
  // A new exponent refills.
  MP_calcTMDampTable(2.0f, 0.5f);
  EXPECT_NEAR(table[100], 1.0f - std::pow(100.0f / 65535.0f, 2.0f) * 0.5f, 1e-6f);
  EXPECT_NEAR(table[65535], 0.5f, 1e-6f);

  // Strength 0.0005 computes nothing, now and when asked again.
  table[100] = -7.0f;
  MP_calcTMDampTable(3.0f, 0.0005f);
  EXPECT_EQ(table[100], -7.0f);
  MP_calcTMDampTable(3.0f, 0.0005f);
  EXPECT_EQ(table[100], -7.0f);
  MP_calcTMDampTable(3.0f, 0.25f);
  EXPECT_NEAR(table[65535], 0.75f, 1e-6f);
}

TEST_F(ToneTablesTest, PowerTableRunsFromExponent1001To2) {
  MP_calcTMPowerTable(0.0f);
  float *table = const_cast<float *>(MP_GetTMPowerTable());
  EXPECT_NEAR(table[32768], std::pow(32768.0f / 65535.0f, 1.001f), 1e-6f);
  EXPECT_FLOAT_EQ(table[0], 0.0f);
  EXPECT_FLOAT_EQ(table[65535], 1.0f);
  table[5] = -1.0f;
  MP_calcTMPowerTable(0.0f);
  EXPECT_EQ(table[5], -1.0f);
  MP_calcTMPowerTable(1.0f);
  EXPECT_NEAR(table[32768], std::pow(32768.0f / 65535.0f, 2.0f), 1e-6f);
  EXPECT_GE(table[5], 0.0f);
}

TEST_F(ToneTablesTest, ACancelledFillIsRedoneByTheNextRunWithTheSameInputs) {
  // Tables filled for other inputs, then a run cancelled before its fill:
  // the next run with the cancelled run's inputs must find them filled.
  MP_calcTMDampTable(1.0f, 0.5f);
  MP_calcTMPowerTable(0.0f);
  MP_UI_SetAbort(1);
  MP_calcTMDampTable(2.0f, 0.25f);
  MP_calcTMPowerTable(1.0f);
  MP_UI_SetAbort(0);
  // What the cancel left: the old contents.
  EXPECT_FLOAT_EQ(MP_GetTMDampTable()[65535], 0.5f);
  EXPECT_NEAR(MP_GetTMPowerTable()[32768], std::pow(32768.0f / 65535.0f, 1.001f), 1e-6f);

  MP_calcTMDampTable(2.0f, 0.25f);
  MP_calcTMPowerTable(1.0f);
  const float *damp = MP_GetTMDampTable();
  const float *power = MP_GetTMPowerTable();
  for (int i : {0, 100, 32768, 65535}) {
    SCOPED_TRACE(i);
    const float x = static_cast<float>(i) / 65535.0f;
    EXPECT_NEAR(damp[i], 1.0f - x * x * 0.25f, 1e-6f);
    EXPECT_NEAR(power[i], x * x, 1e-6f);
  }
}

}  // namespace
