#pragma once
// Texture overlays: the "Struktur (...)" kernels and "_Mikrostruktur
// addieren" combine the picture with a texture of an engine texture slot.
// Row 0 of every member is "Typ": the member reads slot
// first + (int)(typ x (count - 1) + 0.05) of its family (single precision).
//
//   kernel                           slots      depth  read     file
//   MP_calcPixelStructureTone        140..171   RGB48  R, G, B  an_tone01..32
//   MP_calcPixelStructureDust         61..67    RGB48  G        an_Staub01..07 (512 x 512, 4 x 4 shapes)
//   MP_calcPixelStructureLight       110..139   RGB48  R, G, B  an_light01..30
//   MP_calcPixelStructureDouble      280..291   8-bit  R, G, B  an_double01..12
//   MP_calcPixelStructureFilmframe   300..329   8-bit  R, G, B  an_frame01..30
//   MP_calcPixelStructureProjection  340..345   8-bit  R, G     an_obscura01..06
//   MP_calcPixelStructureVignette    240..260   8-bit  G        an_vignette01..21
//   MP_calcPixelStructureCloth         4..10    8-bit  G        2d_Fabric01..07
//   MP_calcPixelStructureLinen        46..52    8-bit  G        2d_linen01..07
//   MP_calcPixelStructureCrack        11..17    8-bit  G        2d_crack01..07
//   MP_calcPixelStructureStone       200..227   8-bit  G        an_stone01..28
//   MP_calcPixelStructurePaper        18..24    8-bit  R, G, B  2d_paper01..07 (an_paper01..07)
//   MP_calcPixelStructureMetal        25..31    8-bit  R, G, B  2d_metal01..07
//   MP_calcPixelStructureWave        400..403   8-bit  R, B     2d_wave01..04
//   MP_calcPixelStructurePuzzle       33..39    8-bit  R, B     2d_puzzle1..7
//   MP_calcPixelAddMicroStructure   1000..1055  8-bit  G        st_port00..06, st_land, st_tech,
//                                                               st_animal, st_arch, st_flower,
//                                                               st_mount, st_paper (7 slots a run)
// "RGB48" slots hold three 16-bit samples a pixel, "8-bit" slots three bytes
// (the high bytes of an RGB48 picture). The kernels take width and height
// from the slot; only the dust overlay needs at least 512 x 512 texels.
//
// Rows of each kernel (sliders as fractions 0..1; "combo" is the layer
// method and opacity in percent, "geometry" the geometry sets):
// - Tone: 1 "Intensität", 2 "Winkel", 3 "Farbton", 4 "Sättigung",
//   5 "Schatten", 6 "Lichter", 7 "Maskierung" (curve), 8 combo, 9 geometry.
//   Turns its texture into a private buffer of texture size.
// - Light: 1 "Intensität", 2 "Farbton", 3 "Sättigung", 4 "Position",
//   5 "Maskierung", 6 combo, 7 geometry; then the automatic black and white
//   point over the result. Works on a private copy of the record, so the
//   caller's record is left as it was.
// - Double exposure: 1 "Intensität", 2 "Kontrast", 3 "Sättigung",
//   4 "Position", 5 "Maskierung", 6 combo, 7 geometry. Type 0 overlays the
//   picture itself: it writes the picture, scaled to the slot's size, into
//   texture slot 280 (the high bytes), which keeps it until the texture
//   library fills the slot again; later users of slot 280 see the picture.
// - Film frame: 1 "Intensität", 2 combo, 3 geometry.
// - Projection: 1 "Belichtung", 2 "Perspektive", 3 "Spiegelung", 4 combo,
//   5 geometry.
// - Vignette: 1 "Vignette" (0.5 leaves the picture as it is), 2 "Rundung",
//   3 "Position", 4 combo, 5 geometry. Fills MP_PowerLUT.
// - Dust: 1 "Dichte" (1..128 particles), 2 "Größe", 3 "Intensität" (0.5
//   leaves the picture as it is), 4 "Zufall", 5 "Position", 6 combo,
//   7 geometry. Reseeds the engine's shared generator.
// - Cloth, linen, cracks: 1 "Feinheit", 2 "Prägung", 3 "Unschärfe",
//   4 combo, 5 geometry.
// - Stone: 1 "Feinheit", 2 "Prägung", 3 "Unschärfe", 4 "Winkel",
//   5 "Position", 6 combo, 7 geometry; a widened and a turned copy of the
//   texture on the heap.
// - Paper: 1 "Feinheit", 2 "Prägung", 3 "Farbton" (colour), 4 combo,
//   5 geometry.
// - Metal: 1 "Feinheit", 2 "Prägung", 3 "Unschärfe", 4 "Lichtquelle",
//   5 combo, 6 geometry.
// - Waves: 1 "Prägung", 2 "Unschärfe", 3 "Lichtquelle", 4 combo,
//   5 geometry.
// - Puzzle: 1 "Feinheit", 2 "Prägung", 3 "Lichtquelle", 4 combo,
//   5 geometry. Fills MP_PowerLUT.
// - Micro-structure: 1 "Stärke", 2..8 "Grau", "Rot", "Gelb", "Grün",
//   "Cyan", "Blau", "Lila", 9 combo, 10 geometry. "Typ" 7g / 55 selects
//   texture group g (slots 1000 + 7g .. 1006 + 7g); the seven slots must
//   have the size of the first. Adds detail to the HSV value only.
//
// Source and destination may be the same buffer (the members that sample
// the picture at displaced places build their result in the scratch
// buffer). Each kernel returns MP_SUCCESS; MP_ZEROPOINTER for a null
// buffer or record; MP_OUTOFMEMORY when the scratch buffer or a working
// buffer cannot be had, and when "Typ" selects a slot outside the family
// (for the micro-structure: a run of seven reaching beyond slot 1055): the
// destination is then untouched; MP_NOTEXTURE when a slot of the family
// is empty or holds another pixel format: the source is then written into
// the destination and one line naming the slot and its file is logged.
// Control values that are not numbers or lie outside their range are held
// to it (positions to -1..2).

#include <cstdint>

#include "engine/filters/nature/effect_frame.h"

struct MP_Params;

#define MP_STRUCTURE_DOUBLE_SELF_SLOT 280

int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// ---- the machinery the texture overlays share ----

// One slot family: the kernel, its slots, their pixel format and the files
// that fill them ("file" a printf pattern given the file number, counted
// from `fileBase`; null for the micro-structure's named groups).
struct MP_StructureFamily {
  const char* kernel;
  int firstSlot;
  int count;
  int bytesPerPixel;  // 3: 8-bit RGB, 6: RGB48
  const char* file;
  int fileBase;
  int slotsPerRun;  // slots one call reads from the chosen one on (1; micro-structure 7)
};

extern const MP_StructureFamily kStructureTone, kStructureDust, kStructureLight, kStructureDouble,
    kStructureFilmframe, kStructureProjection, kStructureVignette, kStructureCloth, kStructureLinen,
    kStructureCrack, kStructureStone, kStructurePaper, kStructureMetal, kStructureWave, kStructurePuzzle,
    kStructureMicro;

// The index within the family that "Typ" (row 0, a non-number reads 0)
// selects: (int)(typ x (count - 1) + 0.05); -1 when the run of slotsPerRun
// slots from it does not lie within the family.
int MP_structureIndex(const MP_StructureFamily& family, const MP_Params* params);

// The texels of slot firstSlot + index with its size; null when the slot is
// empty or holds another pixel format, after one line on stderr naming the
// kernel, the slot and its file.
const void* MP_structureTexture(const MP_StructureFamily& family, int index, int* tw, int* th);

// The job record of every texture overlay (one per call, on the entry's
// stack). frame.source / frame.output: the picture read and the picture
// written (destination or scratch buffer).
struct StructureJob {
  EffectJobRecord frame;
  const uint8_t* tex8 = nullptr;    // an 8-bit texture
  const uint16_t* tex16 = nullptr;  // an RGB48 texture (or a working copy)
  const uint8_t* group[7] = {};     // the micro-structure's seven textures
  int tw = 0, th = 0;
  // Run values; each member names what it keeps in them.
  float a = 0.0f, b = 0.0f, c = 0.0f, e = 1.0f, h = 0.0f, k = 0.0f, m = 1.0f, o = 0.0f, s = 0.0f, l = 0.0f;
  float kx = 0.0f, ky = 0.0f, ox = 0.0f, oy = 0.0f, px = 0.5f, py = 0.5f, lx = 0.0f, ly = 0.0f;
  float hueShift = 0.0f, satOffset = 0.0f;
  float tint[3] = {1.0f, 1.0f, 1.0f};
  float amount[7] = {};
  bool flip = false;
};

// The row worker of a member: per pixel of its rows, Member::effect<Masked>
// (job, params, x, y, source samples) -> colour; the masked worker finishes
// it by layer method, opacity and geometry, the plain worker stores it
// (or calls Member::plainPixel when the member stores its own samples).
template <typename Member, bool Masked>
void MP_structureRows(TaskFuncParams tp);

// Reads the combo row, prepares the geometry row, chooses the worker and
// runs the passes (progress after passes 0, 4, 8, ...). MP_OUTOFMEMORY when
// the geometry tables cannot be had.
int MP_structureRun(StructureJob& job, MP_Params* params, int comboRow, int geometryRow, TaskFunc plain,
                    TaskFunc masked);

// ---- inline part ----
#include "engine/framework/pixel_finish.h"

template <typename Member, bool Masked>
void MP_structureRows(TaskFuncParams tp) {
  const StructureJob& job = *static_cast<const StructureJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      const uint16_t* in = r.source + i;
      if constexpr (Masked) {
        MP_effectMaskedPixel(in, r.output + i, x, y, r, tp.params,
                             [&]() { return Member::template effect<true>(job, tp.params, x, y, in); });
      } else if constexpr (requires { Member::plainPixel(job, tp.params, x, y, in, r.output + i); }) {
        Member::plainPixel(job, tp.params, x, y, in, r.output + i);
      } else {
        MP_writePixel16(r.output + i, Member::template effect<false>(job, tp.params, x, y, in));
      }
    }
  }
}
