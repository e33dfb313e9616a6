// Stand-in for the stencil painter's matching tables (see the header).
#include "engine/core/seams/stencil_seam.h"

#include <cmath>

uint32_t g_StencilChromaTable[MP_STENCIL_CHROMA_CELLS];

int g_StencilRingSamples = 5;
float g_StencilInnerRing = 0.75f;
float g_StencilOuterRing = 1.0f;
float g_StencilSpokeDensity = 0.25f;

void MP_StencilInitChromaTable() {
  for (int i = 0; i < 32; ++i) {
    for (int j = 0; j < 32; ++j) {
      for (int k = 0; k < 32; ++k) {
        const float a = i / 32.0f, b = j / 32.0f, c = k / 32.0f;
        // The 0.001 keeps the division defined for the all-zero cell, which packs to 0. It also
        // keeps channels below 255: i = 31 with j = k = 0 gives 255 * 0.96875 / 0.96975 = 254.7,
        // stored as 254.
        const float e = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
        const uint32_t r = static_cast<uint32_t>(255.0f * a * e);
        const uint32_t g = static_cast<uint32_t>(255.0f * b * e);
        const uint32_t bl = static_cast<uint32_t>(255.0f * c * e);
        g_StencilChromaTable[i * 1024 + j * 32 + k] = r << 16 | g << 8 | bl;
      }
    }
  }
}
