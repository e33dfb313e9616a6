/*
 * Shifts a picture with wrap-around by sampling the source at each pixel's position plus a
 * constant offset. The entry point turns two controls into pixel shifts, runs the row worker into
 * the scratch buffer and copies the result to the destination. The detour is needed because each
 * pixel may read far from where it writes, and source and destination may be the same buffer.
 */
#include "engine/filters/nature/offset.h"

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kHorizontalRow = 0;
constexpr int kVerticalRow = 1;
constexpr int kComboRow = 2;
constexpr int kGeometryRow = 3;

// The frame must stay first: &job.frame is passed as the context and OffsetRows casts it back to
// OffsetJob.
struct OffsetJob {
  EffectJobRecord frame;
  float shiftX = 0.0f;  // W * sx, pixels
  float shiftY = 0.0f;  // H * sy
};

// The shift is added to the position that is read, so a negative shift moves the picture right or
// down. The masked form needs a float colour for MP_effectMaskedPixel; the plain form takes
// integer channels and stores them without a float conversion.
template <bool Masked>
void OffsetRows(TaskFuncParams tp) {
  const OffsetJob& job = *static_cast<const OffsetJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float sy = static_cast<float>(y) + job.shiftY;
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3;
    for (int x = 0; x < r.width; ++x) {
      const float sx = static_cast<float>(x) + job.shiftX;
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&]() {
          float c[3];
          MP_getBilinearPixel16Wrap(c, sx, sy, r.width, r.height, r.source);
          return MP_Color3{c[0], c[1], c[2]};
        });
      } else {
        int c1, c2, c3;
        MP_getBilinearPixel16WrapInt(sx, sy, r.width, r.height, r.source, &c1, &c2, &c3);
        r.output[i] = static_cast<uint16_t>(c1);
        r.output[i + 1] = static_cast<uint16_t>(c2);
        r.output[i + 2] = static_cast<uint16_t>(c3);
      }
    }
  }
}

}  // namespace

int MP_calcPixelOffset(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  // Like the scratch request, this comes before any write, so a failure leaves the destination
  // unchanged.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  OffsetJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  // The wrapped samplers fold any finite shift into the picture and read
  // pixel 0 for a non-number.
  job.shiftX = static_cast<float>(width) * ((1.0f - params->p[kHorizontalRow][0]) - 0.5f);
  // With height 80 and a control of 0.75 the shift is (0.25 - 0.5) * 80 = -20: row 50 shows source
  // row 30, and row 10 wraps around to row 70.
  job.shiftY = static_cast<float>(height) * ((1.0f - params->p[kVerticalRow][0]) - 0.5f);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? OffsetRows<true> : OffsetRows<false>, &job.frame, params);
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}
