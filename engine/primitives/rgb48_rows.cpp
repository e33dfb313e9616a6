#include "engine/primitives/rgb48_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_ROWS_SSSE3 1
#endif

namespace {

#ifdef MP_ROWS_SSSE3
// Sixteen pixels at a time: six loads of eight samples, their high bytes
// packed into three registers b0 b1 b2 (48 bytes in the source order red,
// green, blue), and output byte j taken from packed byte j - j % 3 + 2 - j % 3,
// so red and blue trade places. A pixel may straddle two registers, so each
// output register gathers from its neighbours as well; kPick[k][r] picks
// for output register k from packed register r (0x80: nothing).
struct Picks {
  alignas(16) signed char pick[3][3][16];
};

constexpr Picks makePicks() {
  Picks p{};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 3; ++r)
      for (int i = 0; i < 16; ++i) {
        const int j = 16 * k + i;
        const int from = j - j % 3 + 2 - j % 3;
        p.pick[k][r][i] = from / 16 == r ? static_cast<signed char>(from - 16 * r) : static_cast<signed char>(0x80);
      }
  return p;
}

constexpr Picks kPick = makePicks();

__attribute__((target("ssse3"))) void rowSsse3(const unsigned short *source, unsigned char *target, int width) {
  const auto *pick = reinterpret_cast<const __m128i *>(&kPick.pick[0][0][0]);
  int x = 0;
  for (; x + 16 <= width; x += 16, source += 48, target += 48) {
    __m128i packed[3];
    for (int r = 0; r < 3; ++r) {
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 16 * r));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 16 * r + 8));
      packed[r] = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
    }
    const __m128i out0 = _mm_or_si128(_mm_shuffle_epi8(packed[0], pick[0]), _mm_shuffle_epi8(packed[1], pick[1]));
    const __m128i out1 = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(packed[0], pick[3]),
                                                   _mm_shuffle_epi8(packed[1], pick[4])),
                                      _mm_shuffle_epi8(packed[2], pick[5]));
    const __m128i out2 = _mm_or_si128(_mm_shuffle_epi8(packed[1], pick[7]), _mm_shuffle_epi8(packed[2], pick[8]));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(target), out0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 16), out1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 32), out2);
  }
  MP_RGB48RowToBGR8Plain(source, target, width - x);
}

bool hasSsse3() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}
#endif

}  // namespace

void MP_RGB48RowToBGR8Plain(const unsigned short *source, unsigned char *target, int width) {
  for (int x = 0; x < width; ++x, source += 3, target += 3) {
    target[0] = static_cast<unsigned char>(source[2] >> 8);
    target[1] = static_cast<unsigned char>(source[1] >> 8);
    target[2] = static_cast<unsigned char>(source[0] >> 8);
  }
}

void MP_RGB48RowToBGR8(const unsigned short *source, unsigned char *target, int width) {
#ifdef MP_ROWS_SSSE3
  if (hasSsse3()) {
    rowSsse3(source, target, width);
    return;
  }
#endif
  MP_RGB48RowToBGR8Plain(source, target, width);
}
