#pragma once
// The texture overlay family for tests: each member's slots, first file,
// rows and buffers, and small test-made textures standing in for the
// texture library files (8-bit and RGB48, a full 512 x 512 dust sheet).

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/nature/structure_overlay.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace StructureTest {

struct Member {
  const char* name;
  FilterTest::Kernel kernel;
  int first, count;
  int half, last;     // the slots "Typ" 0.5 and 1 choose (-1: beyond the family)
  const char* file;   // the file of the first slot
  int bytesPerPixel;  // of the family's slots
  int comboRow, geometryRow, curveRow;
  bool scratch;  // takes the scratch buffer
  int run;       // slots one call reads
};

inline const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"MP_calcPixelStructureTone", MP_calcPixelStructureTone, 140, 32, 155, 171, "an_tone01.dat", 6, 8, 9, 7, false, 1},
      {"MP_calcPixelStructureDust", MP_calcPixelStructureDust, 61, 7, 64, 67, "an_Staub01.dat", 6, 6, 7, -1, true, 1},
      {"MP_calcPixelStructureLight", MP_calcPixelStructureLight, 110, 30, 124, 139, "an_light01.dat", 6, 6, 7, 5, false,
       1},
      {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble, 280, 12, 285, 291, "an_double01.dat", 3, 6, 7, 5,
       false, 1},
      {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, 300, 30, 314, 329, "an_frame01.dat", 3, 2, 3,
       -1, false, 1},
      {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, 340, 6, 342, 345, "an_obscura01.dat", 3, 4,
       5, -1, true, 1},
      {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, 240, 21, 250, 260, "an_vignette01.dat", 3, 4, 5,
       -1, true, 1},
      {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth, 4, 7, 7, 10, "2d_Fabric01.dat", 3, 4, 5, -1, true, 1},
      {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen, 46, 7, 49, 52, "2d_linen01.dat", 3, 4, 5, -1, true, 1},
      {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack, 11, 7, 14, 17, "2d_crack01.dat", 3, 4, 5, -1, true, 1},
      {"MP_calcPixelStructureStone", MP_calcPixelStructureStone, 200, 28, 213, 227, "an_stone01.dat", 3, 6, 7, -1, true,
       1},
      {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper, 18, 7, 21, 24, "2d_paper01.dat", 3, 4, 5, -1, true, 1},
      {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal, 25, 7, 28, 31, "2d_metal01.dat", 3, 5, 6, -1, true, 1},
      {"MP_calcPixelStructureWave", MP_calcPixelStructureWave, 400, 4, 401, 403, "2d_wave01.dat", 3, 4, 5, -1, true, 1},
      {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle, 33, 7, 36, 39, "2d_puzzle1.dat", 3, 4, 5, -1, true,
       1},
      {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure, 1000, 56, 1027, -1, "st_port00.dat", 3, 9, 10,
       -1, true, 7},
  };
  return members;
}

inline const Member& Find(FilterTest::Kernel kernel) {
  for (const Member& m : Members())
    if (m.kernel == kernel) return m;
  return Members()[0];
}

// A dust sheet of 512 x 512 RGB48 texels: every 128 x 128 cell holds a dark
// square (green 0 at its centre, rising towards its edge) of side 64 in
// its middle; everything else is clear (65535).
inline void PutDustSheet(int slot) {
  TextureTest::Put16(slot, 512, 512, [](int x, int y, int) {
    const int cx = x % 128 - 64, cy = y % 128 - 64;
    const int d = cx * cx > cy * cy ? (cx < 0 ? -cx : cx) : (cy < 0 ? -cy : cy);
    return static_cast<uint16_t>(d < 32 ? d * 2000 : 65535);
  });
}

// A small patterned texture of the member's depth in `slot` (and the six
// slots after it for the micro-structure).
inline void Fill(const Member& m, int slot) {
  if (m.kernel == MP_calcPixelStructureDust) {
    PutDustSheet(slot);
    return;
  }
  for (int s = slot; s < slot + m.run; ++s) {
    if (m.bytesPerPixel == 6)
      TextureTest::Put16(s, 8, 8, [s](int x, int y, int c) {
        return static_cast<uint16_t>(((x * 7 + y * 13 + c * 5 + s) % 16) * 4096);
      });
    else
      TextureTest::Put(s, 8, 8, [s](int x, int y, int c) {
        return static_cast<uint8_t>(((x * 5 + y * 11 + c * 3 + s) % 16) * 16);
      });
  }
}

inline void FillFirst(const Member& m) { Fill(m, m.first); }

inline void ReleaseAll() {
  for (const Member& m : Members())
    for (int s = m.first; s < m.first + m.count; ++s) MP_UI_ReleaseTexture(s);
}

// The record with "Typ" 0, every other control 0, the mask curve at 1,
// method 0 at 100 % and no geometry.
inline MP_Params Record(const Member& m) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  if (m.curveRow >= 0) FilterTest::SetFlatCurve(p, m.curveRow, 1.0f);
  FilterTest::SetLayer(p, m.comboRow, 0, 100.0f);
  return p;
}

// Settings under which each member visibly changes a picture.
inline void SetStrong(const Member& m, MP_Params& p) {
  auto set = [&](int row, float v) { p.p[row][0] = v; };
  auto position = [&](int row, float x, float y) {
    p.p[row][0] = x;
    p.p[row][1] = y;
  };
  const FilterTest::Kernel k = m.kernel;
  if (k == MP_calcPixelStructureTone) {
    set(1, 1.0f), set(2, 0.6f), set(3, 0.3f), set(4, 0.7f), set(5, 0.2f), set(6, 0.2f);
  } else if (k == MP_calcPixelStructureLight) {
    set(1, 1.0f), set(2, 0.3f), set(3, 0.7f), position(4, 0.5f, 0.5f);
  } else if (k == MP_calcPixelStructureDouble) {
    set(1, 1.0f), set(2, 0.7f), set(3, 0.6f), position(4, 0.4f, 0.6f);
  } else if (k == MP_calcPixelStructureFilmframe) {
    set(1, 1.0f);
  } else if (k == MP_calcPixelStructureProjection) {
    set(1, 0.5f), set(2, 0.7f), set(3, 1.0f);
  } else if (k == MP_calcPixelStructureVignette) {
    set(1, 0.75f), set(2, 0.5f), position(3, 0.5f, 0.5f);
  } else if (k == MP_calcPixelStructureDust) {
    set(1, 1.0f), set(2, 0.5f), set(3, 1.0f), set(4, 0.3f), position(5, 0.5f, 0.5f);
  } else if (k == MP_calcPixelStructureCloth || k == MP_calcPixelStructureLinen || k == MP_calcPixelStructureCrack) {
    set(1, 0.1f), set(2, 0.5f), set(3, 0.25f);
  } else if (k == MP_calcPixelStructureStone) {
    set(1, 0.25f), set(2, 0.5f), set(3, 0.25f), set(4, 0.3f), position(5, 0.5f, 0.5f);
  } else if (k == MP_calcPixelStructurePaper) {
    set(1, 0.1f), set(2, 0.5f);
    p.p[3][2] = 1.0f, p.p[3][3] = 0.5f, p.p[3][4] = 0.2f;
  } else if (k == MP_calcPixelStructureMetal) {
    set(1, 0.1f), set(2, 0.5f), set(3, 0.25f), position(4, 0.75f, 0.25f);
  } else if (k == MP_calcPixelStructureWave) {
    set(1, 0.5f), set(2, 0.5f), position(3, 0.75f, 0.25f);
  } else if (k == MP_calcPixelStructurePuzzle) {
    set(1, 0.0f), set(2, 0.5f), position(3, 0.9f, 0.1f);
  } else if (k == MP_calcPixelAddMicroStructure) {
    for (int row = 1; row <= 8; ++row) set(row, 1.0f);
  }
}

}  // namespace StructureTest
