/*
 * Sums the bilinear samples of a texture and its relief map for a run of pixels in one row.
 * MP_SPTextureSampleSums tries the eight-pixel path first and falls back to the plain loop when
 * that path declines. For each sample, the precomputed column and row terms are divided by a
 * perspective depth, then shifted by the picture's luminance and the texture offset, which gives a
 * texel position that is wrapped and fetched. The two paths must stay in step: a change to the
 * arithmetic or its order in one has to be made in the other, or their sums drift apart.
 */
#include "engine/selectivepainter/texture_samples.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

#include "engine/primitives/bilinear_taps.h"

namespace {

constexpr int kLanes = 8;

// Asked once and remembered. The functions marked with the avx2 target may run only after this has
// returned true, since other processors lack their instructions.
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// ---- eight pixels at a time -------------------------------------------------------------------

// wrapCoord of eight coordinates: far ones brought near with fmod (rare: a
// lane at a time), then raised by whole periods while negative.
__attribute__((target("avx2"))) __m256 Wrap8(__m256 v, int n) {
  const float fn = static_cast<float>(n);
  const __m256 period = _mm256_set1_ps(fn);
  const __m256 magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v);
  // The limit bounds the loop below to about ten rounds. With n = 256, -2560 is raised ten times
  // to 0, while -2561 goes through fmod to -1 and then to 255.
  const int far = _mm256_movemask_ps(_mm256_cmp_ps(magnitude, _mm256_set1_ps(10.0f * fn), _CMP_GT_OQ));
  if (far) {
    alignas(32) float lanes[kLanes];
    _mm256_store_ps(lanes, v);
    for (int i = 0; i < kLanes; ++i)
      if (far & (1 << i)) lanes[i] = std::fmod(lanes[i], fn);
    v = _mm256_load_ps(lanes);
  }
  const __m256 zero = _mm256_setzero_ps();
  // Finished lanes keep their value while others are still raised. Each addition rounds, so adding
  // a computed multiple at once could give other bits than single steps.
  for (__m256 negative = _mm256_cmp_ps(v, zero, _CMP_LT_OQ); _mm256_movemask_ps(negative);
       negative = _mm256_cmp_ps(v, zero, _CMP_LT_OQ))
    v = _mm256_blendv_ps(v, _mm256_add_ps(v, period), negative);
  return v;
}

// The integer part of a wrapped coordinate, brought below n as wrappedTaps does.
__attribute__((target("avx2"))) __m256i Whole8(__m256 v, int n) {
  const __m256i size = _mm256_set1_epi32(n), last = _mm256_set1_epi32(n - 1);
  __m256i i = _mm256_cvttps_epi32(v);
  // Wrap8 leaves positive coordinates up to ten periods high, and a tiny negative one can round up
  // to exactly n. Here 700 with n = 256 comes down to 188, and 256 becomes 0.
  for (__m256i over = _mm256_cmpgt_epi32(i, last); !_mm256_testz_si256(over, over);
       over = _mm256_cmpgt_epi32(i, last))
    i = _mm256_sub_epi32(i, _mm256_and_si256(over, size));
  return i;
}

// Element offset of texel (col, row): (row * w + col) * 3.
__attribute__((target("avx2"))) __m256i Offset8(__m256i row, __m256i col, int w) {
  return _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(row, _mm256_set1_epi32(w)), col),
                            _mm256_set1_epi32(3));
}

// The four corners are byte offsets into the image; wx and wy are weights of 0..16383, in 16384ths
// of a texel.
struct Taps8 {
  __m256i topLeft, topRight, bottomLeft, bottomRight, wx, wy;
};

__attribute__((target("avx2"))) Taps8 WrappedTaps8(__m256 x, __m256 y, int w, int h) {
  const __m256 infinity = _mm256_set1_ps(INFINITY), sign = _mm256_set1_ps(-0.0f);
  // The perspective division can yield infinity or NaN. If either coordinate of a lane is not
  // finite, both become 0 and the lane reads texel (0, 0), which also keeps such values out of the
  // wrapping and integer conversion.
  const __m256 finite = _mm256_and_ps(_mm256_cmp_ps(_mm256_andnot_ps(sign, x), infinity, _CMP_LT_OQ),
                                      _mm256_cmp_ps(_mm256_andnot_ps(sign, y), infinity, _CMP_LT_OQ));
  x = Wrap8(_mm256_and_ps(x, finite), w);
  y = Wrap8(_mm256_and_ps(y, finite), h);
  // Coordinates are non-negative by now, so truncation rounds down. The fraction may be taken
  // before Whole8, because removing whole periods does not change it.
  const __m256 fx = _mm256_sub_ps(x, _mm256_cvtepi32_ps(_mm256_cvttps_epi32(x)));
  const __m256 fy = _mm256_sub_ps(y, _mm256_cvtepi32_ps(_mm256_cvttps_epi32(y)));
  const __m256i left = Whole8(x, w), top = Whole8(y, h);
  const __m256i one = _mm256_set1_epi32(1);
  __m256i right = _mm256_add_epi32(left, one), bottom = _mm256_add_epi32(top, one);
  // The neighbour of the last column is column 0: where right equals w the mask clears the lane. A
  // texture one texel wide thus uses the same column twice.
  right = _mm256_andnot_si256(_mm256_cmpeq_epi32(right, _mm256_set1_epi32(w)), right);
  bottom = _mm256_andnot_si256(_mm256_cmpeq_epi32(bottom, _mm256_set1_epi32(h)), bottom);
  const __m256 scale = _mm256_set1_ps(16384.0f);
  return {Offset8(top, left, w),
          Offset8(top, right, w),
          Offset8(bottom, left, w),
          Offset8(bottom, right, w),
          _mm256_cvttps_epi32(_mm256_mul_ps(fx, scale)),
          _mm256_cvttps_epi32(_mm256_mul_ps(fy, scale))};
}

// The four neighbours of one image, three channels in the low bytes of
// each lane.
struct Texels8 {
  __m256i topLeft, topRight, bottomLeft, bottomRight;
};

// Each lane loads four bytes from a three-byte texel, so the last texel reads one byte past the
// image; hence the `padded` condition. Channel8 later drops the extra byte.
__attribute__((target("avx2"))) Texels8 Gather8(const unsigned char *image, const Taps8 &t) {
  const auto *base = reinterpret_cast<const int *>(image);
  return {_mm256_i32gather_epi32(base, t.topLeft, 1), _mm256_i32gather_epi32(base, t.topRight, 1),
          _mm256_i32gather_epi32(base, t.bottomLeft, 1), _mm256_i32gather_epi32(base, t.bottomRight, 1)};
}

template <int c>
__attribute__((target("avx2"))) __m256i Channel8(__m256i texels) {
  return _mm256_and_si256(_mm256_srli_epi32(texels, 8 * c), _mm256_set1_epi32(0xff));
}

// The per-channel value of MP_getBilinearPixel8WrapBytes for eight lanes.
template <int c>
__attribute__((target("avx2"))) __m256i Value8(const Texels8 &p, const Taps8 &t) {
  // Results are 256 times the channel value. With 100 above 200 and wy = 8192, down is 819200 >> 6
  // = 12800 and l is 25600 + 12800 = 38400, which is 150 x 256. The last sum is at most 65280 x
  // 16384, so it fits 32 bits.
  const __m256i tl = Channel8<c>(p.topLeft), tr = Channel8<c>(p.topRight);
  const __m256i bl = Channel8<c>(p.bottomLeft), br = Channel8<c>(p.bottomRight);
  const __m256i down = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(bl, tl), t.wy), 6);
  const __m256i downRight = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(br, tr), t.wy), 6);
  const __m256i l = _mm256_add_epi32(_mm256_slli_epi32(tl, 8), down);
  const __m256i r = _mm256_add_epi32(_mm256_slli_epi32(tr, 8), downRight);
  const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(16384), t.wx);
  return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(l, rest), _mm256_mullo_epi32(r, t.wx)), 14);
}

__attribute__((target("avx2"))) void Sums8(const MP_SPTextureSampler &s, const unsigned short *relief,
                                           size_t column, MP_WrapBytesSum *sums) {
  const __m256 lb =
      _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(relief))));
  const __m256 shiftU = _mm256_mul_ps(lb, _mm256_set1_ps(s.dx));
  const __m256 shiftV = _mm256_mul_ps(lb, _mm256_set1_ps(s.dy));
  const __m256 one = _mm256_set1_ps(1.0f), nudge = _mm256_set1_ps(0.001f);
  const __m256 ox = _mm256_set1_ps(s.ox), oy = _mm256_set1_ps(s.oy);
  __m256i a1 = _mm256_setzero_si256(), a2 = a1, a3 = a1, b1 = a1, b3 = a1;
  const MP_SPSamplePattern &pat = s.pattern;
  for (int l = -pat.radius; l <= pat.radius; ++l) {
    // halfWidths is indexed from the pattern's own first row, but the row terms are centred on
    // index 2: with radius 1, l = -1 reads halfWidths[0] and rowDepth[1].
    const int half = pat.halfWidths[l + pat.radius];
    const __m256 pr = _mm256_set1_ps(s.rowDepth[l + 2]), placeV = _mm256_set1_ps(s.rowPlace[l + 2]);
    for (int o = -half; o <= half; ++o) {
      // Neighbouring columns of one offset lie side by side, so one load covers eight pixels. With
      // 640 columns, o = -1 and column 10 start at 640 + 10 = 650.
      const size_t k = static_cast<size_t>(o + 2) * s.columnCount + column;
      const __m256 pc = _mm256_loadu_ps(s.columnDepth + k);
      // The nudge keeps the divisor off zero when the depths add up to exactly 1; with both at 0,
      // d is about 0.999. The subtractions follow the plain loop's order.
      const __m256 d = _mm256_div_ps(one, _mm256_add_ps(_mm256_sub_ps(_mm256_sub_ps(one, pc), pr), nudge));
      const __m256 place = _mm256_loadu_ps(s.columnPlace + k);
      const __m256 u = _mm256_sub_ps(_mm256_sub_ps(_mm256_mul_ps(place, d), shiftU), ox);
      const __m256 v = _mm256_sub_ps(_mm256_sub_ps(_mm256_mul_ps(placeV, d), shiftV), oy);
      const Taps8 taps = WrappedTaps8(u, v, s.tw, s.th);
      const Texels8 first = Gather8(s.texture, taps), second = Gather8(s.uv, taps);
      a1 = _mm256_add_epi32(a1, Value8<0>(first, taps));
      a2 = _mm256_add_epi32(a2, Value8<1>(first, taps));
      a3 = _mm256_add_epi32(a3, Value8<2>(first, taps));
      // The relief map's middle byte is not summed; only its two gradients are needed.
      b1 = _mm256_add_epi32(b1, Value8<0>(second, taps));
      b3 = _mm256_add_epi32(b3, Value8<2>(second, taps));
    }
  }
  alignas(32) int lanes[5][kLanes];
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[0]), a1);
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[1]), a2);
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[2]), a3);
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[3]), b1);
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[4]), b3);
  // Turns five registers, each holding one channel of eight pixels, into eight sums of five
  // channels.
  for (int i = 0; i < kLanes; ++i) sums[i] = {lanes[0][i], lanes[1][i], lanes[2][i], lanes[3][i], lanes[4][i]};
}

}  // namespace

void MP_SPTextureSampleSumsPlain(const MP_SPTextureSampler &s, const unsigned short *relief, size_t column,
                                 int count, MP_WrapBytesSum *sums) {
  for (int i = 0; i < count; ++i) {
    const float lb = static_cast<float>(relief[i]);
    const float shiftU = lb * s.dx, shiftV = lb * s.dy;
    // Starts from zero for each pixel because the fetch adds to it; the finished sum then replaces
    // whatever sums[i] held.
    MP_WrapBytesSum sum{};
    const MP_SPSamplePattern &pat = s.pattern;
    for (int l = -pat.radius; l <= pat.radius; ++l) {
      const int half = pat.halfWidths[l + pat.radius];
      const float pr = s.rowDepth[l + 2], placeV = s.rowPlace[l + 2];
      for (int o = -half; o <= half; ++o) {
        const size_t k = static_cast<size_t>(o + 2) * s.columnCount + column + static_cast<size_t>(i);
        const float pc = s.columnDepth[k];
        const float d = 1.0f / (1.0f - pc - pr + 0.001f);
        const float u = s.columnPlace[k] * d - shiftU - s.ox;
        const float v = placeV * d - shiftV - s.oy;
        MP_getBilinearPixel8WrapBytes(u, v, s.tw, s.th, s.texture, s.uv, &sum);
      }
    }
    sums[i] = sum;
  }
}

bool MP_SPTextureSampleSumsWide(const MP_SPTextureSampler &s, const unsigned short *relief, size_t column,
                                int count, MP_WrapBytesSum *sums) {
  // Declines before anything is written, so the caller can still run the plain loop. A size of 0
  // must not get through: Whole8 would subtract 0 without end.
  if (!s.padded || !HasAvx2() || s.tw < 1 || s.th < 1) return false;
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) Sums8(s, relief + i, column + static_cast<size_t>(i), sums + i);
  // The plain loop finishes the remainder: of 19 pixels, 16 go through Sums8 and 3 come here. A
  // run shorter than eight is done entirely here and still returns true.
  MP_SPTextureSampleSumsPlain(s, relief + i, column + static_cast<size_t>(i), count - i, sums + i);
  return true;
}

// The sampler's rowPlace and rowDepth must already belong to the row being painted, since only the
// column advances within a call.
void MP_SPTextureSampleSums(const MP_SPTextureSampler &s, const unsigned short *relief, size_t column, int count,
                            MP_WrapBytesSum *sums) {
  if (!MP_SPTextureSampleSumsWide(s, relief, column, count, sums))
    MP_SPTextureSampleSumsPlain(s, relief, column, count, sums);
}
