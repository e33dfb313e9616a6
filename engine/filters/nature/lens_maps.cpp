/*
 * Four distortions that compute, for each destination pixel, the source point to read. Three of
 * them are small functors that turn (x, y) into a source point; the entry builds one from the
 * control rows and hands it to MP_runMapKernel. The chromatic one needs a separate point per
 * channel, so it runs its own row worker into a scratch picture and copies the result out at the
 * end. The airbag map also reads the shared MP_PowerLUT, which its table pre-pass fills for the
 * exponent and zoom of the current call.
 */
#include "engine/filters/nature/lens_maps.h"

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/filters/nature/geometry_map.h"

namespace {

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
float ShortSide(int width, int height) { return static_cast<float>(width < height ? width : height); }

// The scale about the picture centre is F * f, where F depends on the distance from (px, py) with
// d added under the root. d / rho is at most 1 and falls outwards; rho / d is at least 1 and
// grows. With sigma = 1, d = 0.5 and f = 1.4, the scale is 1.4 at (px, py); at Lx = 0.5, Gy = 0,
// rho is 0.707 and the scale 0.99. d must not be 0.
struct LensMap {
  float W, H, px, py, tx, ty, d, f, sigma;
  void operator()(int x, int y, float* sx, float* sy) const {
    const float Gy = (static_cast<float>(y) * (1.0f / H) - py) * ty;
    const float G = Gy * Gy + d * d;
    const float Lx = ((1.0f / W) * static_cast<float>(x) - px) * tx;
    const float rho = std::sqrt(Lx * Lx + G);
    const float F = sigma == 0.0f ? 1.0f : (sigma > 0.0f ? d / rho : rho / d);
    *sx = (static_cast<float>(x) - W * 0.5f) * (F * f) + W * 0.5f;
    *sy = (static_cast<float>(y) - H * 0.5f) * (F * f) + H * 0.5f;
  }
};

// ---- Chromatische Verschiebung: one source point per channel ----

struct ChromaticJob {
  // Must stay the first member: the job is passed on as &job.frame and cast back to ChromaticJob
  // in the row worker.
  EffectJobRecord frame;
  float px = 0.5f, py = 0.5f, K = 0.0f;
  float k[3] = {0.0f, 0.0f, 0.0f};
};

// The channel's 14-bit bilinear value at its own source point, or 0 off the picture.
inline int ChannelSample(const ChromaticJob& job, int x, int y, int ch) {
  const EffectJobRecord& r = job.frame;
  const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
  const float M = ShortSide(r.width, r.height);
  const float Ly = (static_cast<float>(y) * (1.0f / H) - job.py) * (H / M);
  const float Lx = (W / M) * ((1.0f / W) * static_cast<float>(x) - job.px);
  const float L = Lx * Lx + Ly * Ly;
  // A larger k[ch] brings f nearer to 1, so that channel moves less. With K = 8 and L = 0.25, k =
  // 0 gives I = 2 and f = 0.970, k = 0.25 gives I = 2.25 and f = 0.976; the difference is the
  // colour fringe.
  const float I = (job.k[ch] + 10.0f) - job.K;
  const float f = I / std::sqrt(I * I + L);
  const float sx = (static_cast<float>(x) - W * 0.5f) * f + W * 0.5f;
  const float sy = (static_cast<float>(y) - H * 0.5f) * f + H * 0.5f;
  if (!MP_mapInside(sx, sy, r.width, r.height)) return 0;
  unsigned short c[3];
  // The sampler delivers three channels, but the other two belong to different source points, so
  // only c[ch] is used.
  MP_getBilinearPixel16Short(sx, sy, r.width, r.height, r.source, &c[0], &c[1], &c[2]);
  return c[ch];
}

template <bool Masked>
void ChromaticRows(TaskFuncParams tp) {
  const ChromaticJob& job = *static_cast<const ChromaticJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&]() {
          return MP_Color3{ChannelSample(job, x, y, 0) * MP_INV65535F, ChannelSample(job, x, y, 1) * MP_INV65535F,
                           ChannelSample(job, x, y, 2) * MP_INV65535F};
        });
      } else {
        for (int ch = 0; ch < 3; ++ch) r.output[i + ch] = static_cast<uint16_t>(ChannelSample(job, x, y, ch));
      }
    }
  }
}

// ---- Airbag ----

struct AirbagMap {
  // The source radius is the table value, rho^exponent * invZ. With exponent 1.5, invZ 1 and rho
  // 0.25 that is 0.125, so F is about 0.5 and the bulge shows its content at twice the size. The
  // 0.0001 keeps the division finite at the centre.
  float W, H, px, py;
  float exponent, invZ;  // of the radial table
  void operator()(int x, int y, float* sx, float* sy) const {
    const float ex = (1.0f / W) * (static_cast<float>(x) - W * px);
    const float ey = (1.0f / H) * (static_cast<float>(y) - H * py);
    const float rho = std::sqrt(ex * ex + ey * ey);
    const float F = MP_PowerLUT[MP_tableIndex16(rho * 32767.0f)] / (rho + 0.0001f);
    *sx = (F * ex) * W + W * px;
    *sy = (F * ey) * H + H * py;
  }
};

// Entry i of the radial table belongs to the normalised radius i / 32767.
void FillAirbagTable(TaskFuncParams tp) {
  const AirbagMap& map = static_cast<const MapJob<AirbagMap>*>(tp.context)->map;
  // The job's rows are table entries here, so the range is cut to the table's bounds before
  // writing.
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = tp.firstRow < 0 ? 0 : tp.firstRow; i < end; ++i)
    MP_PowerLUT[i] = std::pow((static_cast<float>(i) * 2.0f) * (1.0f / 65535.0f), map.exponent) * map.invZ;
}
void AirbagTable(EffectJobRecord* record, MP_Params* params) {
  MP_effectRunTablePrePass(FillAirbagTable, record, params);
}

// ---- Magnet ----

struct MagnetMap {
  float cx, cy, R, k, invZ;
  void operator()(int x, int y, float* sx, float* sy) const {
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    const float dx = cx - X, dy = cy - Y;
    const float D2 = dy * dy + dx * dx;
    float xs = X, ys = Y;
    // A circle of radius 0 (or not a number) displaces nothing.
    if (R > 0.0f && R * R >= D2) {
      const float D = std::sqrt(D2);
      // u is 1 at the centre and on the rim and 0 halfway between, so the displacement fades out
      // at both ends without a seam. The eighth power keeps it nearly constant in between: at D =
      // R / 4, u is 0.5^8 = 0.004.
      float u = std::fabs(((1.0f / R) * D - 0.5f) * 2.0f);
      u = u * u;
      u = u * u;
      u = u * u;
      const float amount = (R * k) * (1.0f - u);
      // At the exact centre dx and dy are 0, and 1 / D would turn the product into NaN.
      if (D > 0.0f) {
        xs = X + amount * dx * (1.0f / D);
        ys = Y + amount * dy * (1.0f / D);
      } else {
        xs = X + amount * dx;
        ys = Y + amount * dy;
      }
    }
    *sx = (xs - cx) * invZ + cx;
    *sy = (ys - cy) * invZ + cy;
  }
};

}  // namespace

int MP_calcPixelLensCorrection(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float p0 = params->p[0][0];
  const float q = p0 - 0.5f;
  // For controls from 0 to 1, k works out as 9.5 * (2|q|)^(1/8), so d runs from 10 at p0 = 0.5
  // down to 0.5 at either end and never reaches 0.
  const float c = std::pow(2.0f * std::fabs(q), 0.5f);
  const float t = ((c * Sign(q)) * 0.5f + 0.5f) - 0.5f;
  const float k = std::pow(2.0f * std::fabs(t), 0.25f) * 9.5f;
  // Offsets part of the size change caused by F: at p0 = 1, h is 1 / 1.4, and f becomes 1.4
  // against an F below 1. At p0 = 0.5, h and F are both 1 and the picture is unchanged.
  const float h = 1.0f / (std::pow(2.0f * std::fabs(q), 4.0f) * 0.4f + 1.0f);
  const float M = ShortSide(width, height);
  LensMap map{static_cast<float>(width), static_cast<float>(height), params->p[1][0], params->p[1][1],
              static_cast<float>(width) / M, static_cast<float>(height) / M, 10.0f - k,
              p0 > 0.5f ? 1.0f / h : h, Sign(q)};
  return MP_runMapKernel(width, height, source, destination, params, 2, 3, map);
}

int MP_calcPixelChromaticMove(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  // Both the scratch picture and the tables are obtained before a pixel is written, which is what
  // leaves the destination untouched on failure.
  if (MP_prepareGeometryTables(width, height, 6, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  ChromaticJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, 5, 6);
  job.K = std::pow(params->p[0][0] + 0.001f, 0.125f) * 8.0f;
  for (int ch = 0; ch < 3; ++ch) job.k[ch] = params->p[1 + ch][0] * 0.25f / (job.K * 0.125f);
  job.px = params->p[4][0];
  job.py = params->p[4][1];
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? ChromaticRows<true> : ChromaticRows<false>, &job.frame, params);
  // The workers read the source and write only the scratch picture; copying last is what allows
  // source and destination to be the same buffer.
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}

int MP_calcPixelAirbag(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  AirbagMap map{static_cast<float>(width), static_cast<float>(height), params->p[2][0], params->p[2][1],
                params->p[0][0] * 0.5f + 1.0f, 1.0f / (params->p[1][0] + 1.0f)};
  return MP_runMapKernel(width, height, source, destination, params, 3, 4, map, AirbagTable);
}

int MP_calcPixelMagnet(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  // k lies between -0.05 and 0.05, so a pixel moves by at most a twentieth of the radius before
  // the zoom: 10 pixels for R = 200.
  MagnetMap map{static_cast<float>(width) * params->p[3][0], static_cast<float>(height) * params->p[3][1],
                ShortSide(width, height) * params->p[1][0], (params->p[0][0] * 2.0f - 1.0f) * 0.05f,
                1.0f / (params->p[2][0] + 1.0f)};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map);
}
