#include "engine/core/params.h"

#include <gtest/gtest.h>

#include <cstring>

// The record travels to the device as raw bytes: a value written through a
// field must appear at the byte offset the device reads it from.
TEST(ParamsRecord, FieldsLandAtTheirDeviceOffsets) {
  MP_Params rec;
  std::memset(&rec, 0, sizeof rec);
  rec.p[10][255] = 1.5f;
  rec.p[3][7] = -2.0f;
  rec.lx_max = 501;
  rec.lx[0] = 7;
  rec.y_offset = 1234;

  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&rec);
  float f = 0;
  std::memcpy(&f, bytes + 11748, 4);
  EXPECT_EQ(f, 1.5f);
  std::memcpy(&f, bytes + 488 + 1024 * 3 + 4 * 7, 4);
  EXPECT_EQ(f, -2.0f);
  short s = 0;
  std::memcpy(&s, bytes + 13754, 2);
  EXPECT_EQ(s, 501);
  std::memcpy(&s, bytes + 11752, 2);
  EXPECT_EQ(s, 7);
  int i = 0;
  std::memcpy(&i, bytes + 344, 4);
  EXPECT_EQ(i, 1234);
  EXPECT_EQ(sizeof(MP_Params), 13776u);
}
