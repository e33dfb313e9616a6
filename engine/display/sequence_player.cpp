/*
 * Draws a cross-faded frame with its weights overlaid, and a film strip of thumbnails, both as
 * ARGB32. For the frame, the entry function checks and scales its arguments into a job that the
 * band function reads; each band writes only its own destination rows, so bands need no order
 * among themselves. The strip is composed in a 16-bit RGB buffer, first grey, then thumbnails,
 * then perforation, and converted at the end.
 */
#include "engine/display/sequence_player.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/display/display_bands.h"
#include "engine/display/display_conversion.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/tone_tables.h"
#include "engine/primitives/resample.h"

namespace {

// Used for both the background and the perforation, so gaps between thumbnails merge with the
// bands.
constexpr unsigned short kStripGrey = 0x2E00;
constexpr int kPerforation = 7;  // rows of perforation at the top and the bottom

// The offset 32768 maps the signed manual value -32768..32767 to table index 0..65535. A strong
// negative correction stops at 0 instead of giving a negative weight.
long long effectiveWeight(const MP_SequenceFrameJob &job, int k, size_t index) {
  const long long w = job.weight[k][index] + 2LL * job.curve[job.manual[k][index] + 32768];
  return std::max(0LL, w);
}

long long toByte(long long v) { return std::clamp(v, 0LL, 255LL); }

struct Buffer {
  unsigned short *data = nullptr;
  // Six bytes per pixel hold three 16-bit channels. A refused size or failed allocation leaves
  // data null, which the caller must test.
  explicit Buffer(int w, int h) {
    size_t bytes = 0;
    if (MP_PixelBytes(w, h, 6, &bytes)) data = static_cast<unsigned short *>(MP_FrameworkAlloc(bytes));
  }
  ~Buffer() { std::free(data); }
  Buffer(const Buffer &) = delete;
  Buffer &operator=(const Buffer &) = delete;
};

}  // namespace

void MP_UI_DrawSequenceFrameBand(TaskFuncParams params) {
  const auto &job = *static_cast<const MP_SequenceFrameJob *>(params.context);
  const long long g = job.g, gi = 256 - g, o = job.o, oi = 256 - job.o;
  for (int v = params.firstRow; v < params.endRow; ++v) {
    // Nearest-sample lookup; the 64-bit product avoids overflow, and because v < dstH the result
    // stays below sourceH.
    const int sy = static_cast<int>(static_cast<long long>(v) * job.sourceH / job.dstH);
    uint32_t *out = job.destination + static_cast<size_t>(v) * static_cast<size_t>(job.dstW);
    for (int j = 0; j < job.dstW; ++j) {
      const int sx = static_cast<int>(static_cast<long long>(j) * job.sourceW / job.dstW);
      const size_t index = static_cast<size_t>(sy) * static_cast<size_t>(job.sourceW) + static_cast<size_t>(sx);
      const unsigned short *a = job.frame[0] + index * 3, *b = job.frame[1] + index * 3;
      // The shift by 16 undoes the factor 256 of the fade and brings 16-bit weights to about
      // 0..256: 65535 without correction gives 255. Positive corrections can push w above 256,
      // which is why the final value is clamped.
      const long long w = (effectiveWeight(job, 1, index) * g + effectiveWeight(job, 0, index) * gi) >> 16;
      const bool transparency = job.mode == 0 || (job.mode == 2 && j < (job.dstW >> 1));
      const bool fullCell = ((j >> 3) & 1) == ((v >> 3) & 1);
      uint32_t word = 0xFF000000u;
      for (int ch = 0; ch < 3; ++ch) {
        const int shift = 16 - 8 * ch;
        const long long c = (g * b[ch] + gi * a[ch]) >> 8;
        long long value;
        if (transparency) {
          // Times 256 lifts the checker byte to the 16-bit scale of c.
          long long k = static_cast<long long>((job.checker >> shift) & 0xFFu) * 256;
          if (!fullCell) k /= 2;
          const long long m = (c * w + k * (256 - w)) >> 8;
          // One shift removes the opacity factor and reduces 16 bits to 8. With c 32768, w 128, k
          // 16384 and o 255, m is 24576 and the result is 96.
          value = (o * m + oi * c) >> 16;
        } else {
          // Weight acts as a gain of 1.5 * w / 256: w 171 gives w2 256 and leaves the pixel
          // unchanged, lower weights darken it and higher ones brighten it.
          const long long w2 = (w * 3) >> 1;
          value = (oi * c + o * ((c * w2) >> 8)) >> 16;
        }
        word |= static_cast<uint32_t>(toByte(value)) << shift;
      }
      out[j] = word;
    }
  }
}

int MP_UI_DrawSequenceFrame(int sourceW, int sourceH, const unsigned short *frameA, const unsigned short *weightA,
                            const short *manualA, const unsigned short *frameB, const unsigned short *weightB,
                            const short *manualB, int dstW, int dstH, uint32_t *destination, float blend,
                            float overlay, int mode, int smooth) {
  if (!frameA || !weightA || !manualA || !frameB || !weightB || !manualB || !destination) return MP_ZEROPOINTER;
  if (sourceW < 1 || sourceH < 1 || dstW < 1 || dstH < 1) return MP_SUCCESS;
  // Without smoothing the fade snaps to one frame, and exactly 0.5 already selects the second.
  const float b = smooth == 1 ? std::clamp(blend, 0.0f, 1.0f) : (blend < 0.5f ? 0.0f : 1.0f);
  MP_SequenceFrameJob job{};
  job.sourceW = sourceW;
  job.sourceH = sourceH;
  job.dstW = dstW;
  job.dstH = dstH;
  job.frame[0] = frameA;
  job.frame[1] = frameB;
  job.weight[0] = weightA;
  job.weight[1] = weightB;
  job.manual[0] = manualA;
  job.manual[1] = manualB;
  job.curve = MP_GetSignedCurveTable();
  job.destination = destination;
  // Reaches 256 at full blend, so either end of the fade shows one frame alone.
  job.g = static_cast<int>(b * 256.0f);
  // Stops at 255, so at full overlay 1/256 of the plain frame remains in the mix.
  job.o = static_cast<int>(std::clamp(overlay, 0.0f, 1.0f) * 255.0f);
  job.mode = mode;
  // Clearing each channel's low bit lets the darker cells halve to a whole byte: 0x41 becomes
  // 0x40, then 0x20.
  job.checker = MP_UI_GetStyleBackgroundColor() & 0xFEFEFEu;
  // The job lives on this stack frame, so all bands must have finished when Run returns.
  DisplayBands::Run(MP_UI_DrawSequenceFrameBand, &job, dstH);
  return MP_SUCCESS;
}

int MP_UI_DrawSequenceStrip(int sourceW, int sourceH, int stripW, int stripH, int frameCount,
                            const unsigned short *const *frames, uint32_t *destination, int blend) {
  if (!destination || (frameCount > 0 && !frames)) return MP_ZEROPOINTER;
  for (int i = 0; i < frameCount; ++i)
    if (!frames[i]) return MP_ZEROPOINTER;
  if (stripW < 1 || stripH < 1 || sourceW < 1 || sourceH < 1) return MP_SUCCESS;
  // Thumbnail width at the source's aspect ratio: height 60 and a 6000 x 4000 source give 90. The
  // cap at stripW + 1 bounds the buffers for very wide sources and still makes fit 0.
  const int tw = std::max(
      1, static_cast<int>(std::min<long long>(static_cast<long long>(stripH) * sourceW / sourceH, stripW + 1LL)));
  Buffer strip(stripW, stripH), current(tw, stripH), next(tw, stripH);
  if (!strip.data || !current.data || !next.data) return MP_OUTOFMEMORY;
  const size_t stripSamples = static_cast<size_t>(stripW) * static_cast<size_t>(stripH) * 3;
  std::fill(strip.data, strip.data + stripSamples, kStripGrey);

  const int fit = stripW / tw;
  const int count = std::max(1, fit);
  // Spreads the thumbnails so that the last ends at the right edge: stripW 400 and tw 90 give fit
  // 4, divisor 3 and offsets 0, 103, 206, 310. For a fit of 0 or 1, fit - 1 could not serve as a
  // divisor.
  const int divisor = fit < 3 ? 1 : fit - 1;
  auto scale = [&](int frame, unsigned short *thumb) {
    MP_MT_ResampleRGB48(static_cast<float>(tw), static_cast<float>(stripH), static_cast<float>(tw),
                        static_cast<float>(sourceW), static_cast<float>(sourceH), 0.0f, 0.0f,
                        static_cast<float>(sourceW), static_cast<float>(sourceH), frames[frame], thumb);
  };
  for (int t = 0; t < count && frameCount > 0; ++t) {
    const int offset =
        static_cast<int>(static_cast<float>(t) / static_cast<float>(divisor) * static_cast<float>(stripW - tw));
    if (blend == 0) {
      scale(std::min(frameCount - 1, static_cast<int>(static_cast<long long>(offset) * frameCount / stripW)),
            current.data);
    } else {
      // With 10 frames and offset 103 of 400, p is 2.3175, so frame 3 gets 81/256 and frame 2 the
      // rest. A single frame is mixed with itself through the index limits below.
      const float p = static_cast<float>(std::max(1, frameCount - 1)) * static_cast<float>(offset) /
                      static_cast<float>(stripW);
      const int whole = static_cast<int>(p);
      const unsigned a = static_cast<unsigned>((p - static_cast<float>(whole)) * 256.0f);
      scale(std::min(whole, frameCount - 1), current.data);
      scale(std::min(whole + 1, frameCount - 1), next.data);
      const size_t samples = static_cast<size_t>(tw) * static_cast<size_t>(stripH) * 3;
      for (size_t i = 0; i < samples; ++i)
        current.data[i] = static_cast<unsigned short>((a * next.data[i] + (256u - a) * current.data[i]) >> 8);
    }
    // Clips to the strip, which matters when tw is stripW + 1 and the last column has to be
    // dropped.
    const int first = std::max(0, offset), end = std::min(stripW, offset + tw);
    for (int r = 0; r < stripH && first < end; ++r)
      std::copy(current.data + (static_cast<size_t>(r) * tw + (first - offset)) * 3,
                current.data + (static_cast<size_t>(r) * tw + (end - offset)) * 3,
                strip.data + (static_cast<size_t>(r) * stripW + first) * 3);
  }

  // Perforation: grey bands with windows in their middle rows every 8 columns.
  for (int r = 0; r < stripH; ++r) {
    // Counting from the nearer edge mirrors the bands: at height 60 they cover rows 0..6 and
    // 53..59. Below height 14 they cover every row.
    const int fromEdge = std::min(r, stripH - 1 - r);
    if (fromEdge >= kPerforation) continue;
    const bool windowRow = fromEdge >= 3 && fromEdge <= 5;
    unsigned short *row = strip.data + static_cast<size_t>(r) * stripW * 3;
    for (int c = 0; c < stripW; ++c) {
      const int phase = c % 8;
      // Skipped pixels keep what was composed before, so the thumbnails show through; this pass
      // must therefore follow them.
      if (windowRow && phase >= 2 && phase <= 5) continue;
      row[c * 3] = row[c * 3 + 1] = row[c * 3 + 2] = kStripGrey;
    }
  }
  // The destination is first written here, so the error returns above leave it untouched.
  MP_UI_ConvertRGB48ToARGB(stripW, stripH, strip.data, destination);
  return MP_SUCCESS;
}
