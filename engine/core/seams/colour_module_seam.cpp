// Seam: the colour module replaces this file with its own.
#include "engine/core/seams/colour_module_seam.h"

#include <cmath>
#include <utility>

unsigned short MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];

namespace {
// The colour module's HSV: V = max, S = chroma / V, hue in turns from the
// sorting form (grey has S = 0 and H = 0).
void CellHSV(float r, float g, float b, float &h, float &s, float &v) {
  float k = 0.0f;
  if (g < b) {
    std::swap(g, b);
    k = -1.0f;
  }
  if (r < g) {
    std::swap(r, g);
    k = -1.0f / 3.0f - k;
  }
  const float chroma = r - std::fmin(g, b);
  h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
  s = chroma / (r + 1e-20f);
  v = r;
}

// trunc(x * 65535); the top cell's 127 * 0.007874016 lies a hair above 1.
unsigned short ToWord(float x) {
  const float w = x * 65535.0f;
  return static_cast<unsigned short>(w >= 65535.0f ? 65535.0f : (w > 0.0f ? w : 0.0f));
}
}  // namespace

void MP_CM_InitHSVTable() {
  const float step = 0.007874016f;
  unsigned short *out = MP_CM_HSVTable;
  for (int r = 0; r < 128; ++r) {
    for (int g = 0; g < 128; ++g) {
      for (int b = 0; b < 128; ++b) {
        float h, s, v;
        CellHSV(r * step, g * step, b * step, h, s, v);
        *out++ = ToWord(h);
        *out++ = ToWord(s);
        *out++ = ToWord(v);
      }
    }
  }
}
