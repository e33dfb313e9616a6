#pragma once
// The number of threads a kernel splits its work by.

#include "engine/core/state.h"

// The engine thread count, at least 1 (also before MP_UI_Init has set it).
inline int MP_WorkThreadCount() {
  const int n = MP_UI_GetThreadCount();
  return n > 0 ? n : 1;
}
