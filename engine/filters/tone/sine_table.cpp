/*
 * Fills one band of the shared sine table, cutting the bounds to 0..65536 so no job writes outside
 * it.
 */
#include "engine/filters/tone/sine_table.h"

#include <cmath>

#include "engine/filters/tone/tone_frame.h"

void MP_fillSineLUT(TaskFuncParams task) {
  const int first = task.firstRow < 0 ? 0 : task.firstRow;
  const int end = task.endRow > 65536 ? 65536 : task.endRow;
  for (int i = first; i < end; ++i)
    MP_LUTFloat1[i] = std::sin(static_cast<float>(i) * (1.0f / 65535.0f) * 2.0f * 3.1415927f);
}
