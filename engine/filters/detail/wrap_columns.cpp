/*
 * Builds the lookup table that brings columns beyond either picture edge back inside, so that a
 * panorama tap costs one array read.
 */
#include "engine/filters/detail/wrap_columns.h"

#include "engine/framework/framework_alloc.h"

bool MP_BuildWrapColumns(int width, int reach, MP_WrapColumns* columns) {
  *columns = MP_WrapColumns{};
  if (width < 1 || reach < 0) return false;
  const int64_t count = static_cast<int64_t>(width) + 2 * static_cast<int64_t>(reach);
  auto* table = static_cast<int*>(MP_FrameworkAllocArray(static_cast<uint64_t>(count), sizeof(int)));
  if (!table) return false;
  for (int64_t i = 0; i < count; ++i) {
    // A C++ remainder keeps the dividend's sign: -3 % 10 is -3 and needs the width added to become
    // 7.
    int64_t c = (i - reach) % width;
    table[i] = static_cast<int>(c < 0 ? c + width : c);
  }
  columns->table = table;
  columns->reach = reach;
  return true;
}
