/*
 * Runs the active effects over one region of a picture, in a fixed order. The entry point takes
 * the engine lock, clears the thread's list of skipped steps, makes a copy of the record safe and
 * gives it to a Stack that lives for that one call. Run gets its buffers first, copies the region
 * from source to destination, then lets each step change the destination in turn. The steps share
 * two maps from image to mask pixels and one scratch plane, whose tag tells what it holds. A step
 * that fails for want of memory or a texture adds a line to the list, which also decides the
 * result.
 */
#include "engine/selectivepainter/effect_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/primitives/blur.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/local_effects.h"
#include "engine/selectivepainter/overlay_masks.h"
#include "engine/selectivepainter/relief_maps.h"

namespace {

// Outlives the call that fills it, so MP_SPSkippedSteps can read it afterwards. Each thread has
// its own list, so a call on another thread does not change it.
thread_local std::string t_skipped;

// Names the present content of the scratch plane. kDetails, kDetailsNeg and kBeauty stand for
// planes built with the same radius and passes, yet stay apart: the destination changes between
// those effects, so a plane built for one must not serve the next.
enum class ScratchTag { kEmpty, kBlurred, kRelief, kSharpen, kDetails, kDetailsNeg, kBeauty };

// Half-open rectangle in image pixels: x1 and y1 lie one past the last pixel, so x0 == x1 means an
// empty region.
struct Region {
  int x0, y0, x1, y1;
};

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The NaN test has to come first, because std::min(v, 1.0f) would hand a NaN back. A negative
// strength passes unchanged; Runs rejects it later as not above 0.
float SafeStrength(float v) { return std::isnan(v) ? 0.0f : std::min(v, 1.0f); }

// Values from project files reach the engine unchecked: the copy the stack
// works on is made safe here.
void Sanitize(SSePa_EffectParams &p) {
  for (float &s : p.StandardStrength) s = SafeStrength(s);
  for (float &s : p.ColorFilterStrength) s = SafeStrength(s);
  for (float &s : p.CompositeStrength) s = SafeStrength(s);
  for (float &s : p.TextureStrength) s = SafeStrength(s);
  for (int &q : p.TextureQuality)
    if (q < 0 || q > 4) q = 0;
  // The loop below uses one length for the whole group, so an array added here must have
  // kCompositeSlots entries.
  float *compositeFloats[] = {p.CompositeZoom,       p.CompositeScrollH,    p.CompositeScrollV,
                              p.CompositeLuminance,  p.CompositeContrast,   p.CompositeSaturation,
                              p.CompositeTemperature, p.CompositeAspect};
  for (float *group : compositeFloats)
    for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i) group[i] = Finite(group[i]);
  float *textureFloats[] = {p.TextureScale,        p.TextureScaleH,        p.TextureScaleV,   p.TexturePerspectiveH,
                            p.TexturePerspectiveV, p.TextureOffsetH,       p.TextureOffsetV,  p.TextureLuminance,
                            p.TextureContrast,     p.TextureGammaR,        p.TextureGammaG,   p.TextureGammaB,
                            p.TextureColorSource,  p.TextureSpecularity,   p.TextureImageStructure,
                            p.TextureDistortH,     p.TextureDistortV};
  for (float *group : textureFloats)
    for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i) group[i] = Finite(group[i]);
}

// Only an active value of exactly 1 counts as on. A NaN strength fails the comparison, so the test
// gives the same answer on a raw record as on a sanitized one.
bool Runs(const unsigned short *mask, int active, float strength) { return mask && active == 1 && strength > 0.0f; }

bool TextureIndexValid(int index) { return index >= 0 && index < MP_TEXTURE_SLOTS; }

// The index test stands first so that the getters are not asked about a slot outside the table. A
// picture with other than 3 bytes a pixel counts as no texture.
bool TextureFilled(int index) {
  return TextureIndexValid(index) && MP_UI_GetTextureData(index) && MP_UI_GetTextureWidth(index) > 0 &&
         MP_UI_GetTextureHeight(index) > 0 && MP_UI_GetTextureBytesPerPixel(index) == 3;
}

// Needs mask sizes above 0, as it divides by them. Example: brush scale 0.1 gives r = 70; with
// BrushX 30 on a mask 1000 wide the span is -40..100, cut to 0..100, which on an image 4000 wide
// becomes columns 0..400. A brush wholly outside the mask has both ends cut to the same border, so
// the region is empty.
Region RegionOfWork(const SSePa_EffectParams &p) {
  const int W = static_cast<int>(p.Width), H = static_cast<int>(p.Height);
  if (p.BrushX < 0 || p.BrushY < 0) return {0, 0, W, H};
  const float scaled = Finite(p.BrushScale) * 707.0f;
  // Clamped before the cast because converting a float beyond the integer's range is undefined; a
  // negative scale ends as half side 0, an empty region.
  const int64_t r = static_cast<int64_t>(std::clamp(scaled, 0.0f, 1e9f));
  const int64_t mw = p.MaskWidth, mh = p.MaskHeight;
  const auto cut = [](int64_t v, int64_t hi) { return std::clamp<int64_t>(v, 0, hi); };
  const int64_t x0 = cut(p.BrushX - r, mw), x1 = cut(p.BrushX + r, mw);
  const int64_t y0 = cut(p.BrushY - r, mh), y1 = cut(p.BrushY + r, mh);
  const auto toImage = [](int64_t v, int64_t maskSize, int imageSize) {
    // A position equal to maskSize gives the factor 1 and lands on the image border, so a region
    // that reaches the mask's edge also reaches the picture's. The clamp catches float rounding.
    const float f = static_cast<float>(v) / static_cast<float>(maskSize) * static_cast<float>(imageSize);
    return std::clamp(static_cast<int>(f), 0, imageSize);
  };
  return {toImage(x0, mw, W), toImage(y0, mh, H), toImage(x1, mw, W), toImage(y1, mh, H)};
}

// Grows the rectangle by what a filter reads around it, cut at the image borders.
Region Widen(const Region &r, int margin, int width, int height) {
  return {std::max(0, r.x0 - margin), std::max(0, r.y0 - margin), std::min(width, r.x1 + margin),
          std::min(height, r.y1 + margin)};
}

// Copies the rectangle r of an image (width pixels of `channels` values a
// row) into a packed buffer of the rectangle's size, or back.
void PackRect(const unsigned short *image, int width, const Region &r, int channels, unsigned short *packed) {
  const size_t values = static_cast<size_t>(r.x1 - r.x0) * channels;
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(packed + static_cast<size_t>(y - r.y0) * values,
                image + (static_cast<size_t>(y) * width + r.x0) * channels, values * sizeof(unsigned short));
}

void UnpackRect(const unsigned short *packed, int width, const Region &r, int channels, unsigned short *image) {
  const size_t values = static_cast<size_t>(r.x1 - r.x0) * channels;
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(image + (static_cast<size_t>(y) * width + r.x0) * channels,
                packed + static_cast<size_t>(y - r.y0) * values, values * sizeof(unsigned short));
}

// The blurs of the stack's planes. A region that is not the whole image is
// blurred as a rectangle of its own: the rectangle reaches as far beyond the
// region as the blur does, so the region's pixels come out as from a blur of
// the whole plane, without the cost of one.
bool BlurGrey16(unsigned short *plane, int width, int height, const Region &r, int radius, int passes) {
  // The whole image needs no packing and is blurred in place, which saves the temporary buffer.
  if (r.x0 == 0 && r.y0 == 0 && r.x1 == width && r.y1 == height)
    return MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, width, height, plane, plane, 2, 2) == MP_SUCCESS;
  const int rw = r.x1 - r.x0, rh = r.y1 - r.y0;
  // Works on a packed copy, since the blur call takes a buffer of exactly rw x rh pixels. When the
  // allocation or the blur fails, the plane keeps its old values and the caller gets false.
  auto *part = static_cast<unsigned short *>(MP_FrameworkAllocArray(static_cast<uint64_t>(rw) * rh, 2));
  if (!part) return false;
  PackRect(plane, width, r, 1, part);
  const bool done = MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, rw, rh, part, part, 2, 2) == MP_SUCCESS;
  if (done) UnpackRect(part, width, r, 1, plane);
  std::free(part);
  return done;
}

// Unlike the grey version it blurs from one buffer into another. A partial region writes only the
// pixels of r in the destination, which has the layout of the full image.
bool BlurRGB48(const unsigned short *source, unsigned short *destination, int width, int height, const Region &r,
               int radius, int passes) {
  if (r.x0 == 0 && r.y0 == 0 && r.x1 == width && r.y1 == height)
    return MP_MT_BlurRGB48Buffer(radius, passes, width, height, const_cast<unsigned short *>(source), destination, 6,
                                 6) == MP_SUCCESS;
  const int rw = r.x1 - r.x0, rh = r.y1 - r.y0;
  const uint64_t values = static_cast<uint64_t>(rw) * rh;
  auto *in = static_cast<unsigned short *>(MP_FrameworkAllocArray(values, 6));
  auto *out = static_cast<unsigned short *>(MP_FrameworkAllocArray(values, 6));
  bool done = false;
  if (in && out) {
    PackRect(source, width, r, 3, in);
    done = MP_MT_BlurRGB48Buffer(radius, passes, rw, rh, in, out, 6, 6) == MP_SUCCESS;
    if (done) UnpackRect(out, width, r, 3, destination);
  }
  // Reached on each path of the partial case, also when just one of the two allocations succeeded;
  // std::free accepts null.
  std::free(in);
  std::free(out);
  return done;
}

// Gives each image column or row the mask column or row it lies on. Image size 4 on mask size 2
// gives 0, 0, 1, 1 (i = 3: 2 x 3 / 4 = 1.5, cut to 1). maskSize must be at least 1, or the clamp's
// upper bound falls below its lower one.
void FillMap(int *map, int imageSize, int maskSize) {
  for (int i = 0; i < imageSize; ++i) {
    const float v = static_cast<float>(maskSize) * static_cast<float>(i) / static_cast<float>(imageSize);
    map[i] = std::clamp(static_cast<int>(v), 0, maskSize - 1);
  }
}

// State of one run. It owns the two maps and the scratch plane and frees them in the destructor,
// so Run may return early at any point.
class Stack {
 public:
  Stack(SSePa_EffectParams &p, int flags) : p_(p), flags_(flags), log_(MP_UI_GetLogOutput() != 0) {}
  ~Stack() {
    std::free(columns_);
    std::free(rows_);
    std::free(scratch_);
  }

  int Run();

 private:
  bool NeedsScratch() const;
  bool AnyPainted() const;
  void Log(double start, const char *step) const {
    if (log_) std::printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(start), step);
  }
  // Joins the lines with a newline between them, none at the end.
  void Skip(const std::string &line) {
    if (!t_skipped.empty()) t_skipped += '\n';
    t_skipped += line;
  }
  // Bit 1 of the flags gates all standard effects, so a cleared bit makes RunStandard a no-op and
  // keeps NeedsScratch from asking for their planes.
  bool Standard(int effect) const {
    return (flags_ & 1) && Runs(p_.StandardMask[effect], p_.StandardActive[effect], p_.StandardStrength[effect]);
  }
  void RunStandard(int effect);
  bool EnsureLuminance(ScratchTag tag, int margin, int radius, int passes);
  void Composites();
  void Textures();
  void ColorFilters();

  // Refers to the caller's sanitized copy, which has to outlive this object.
  SSePa_EffectParams &p_;
  const int flags_;
  const bool log_;
  Region region_{};
  // Mask column for each image column; rows_ does the same for rows. Both stay unfilled when the
  // record gives the masks no size, and no step runs then.
  int *columns_ = nullptr;
  int *rows_ = nullptr;
  // Room for W x H pixels of 6 bytes, enough for the blurred RGB picture; a luminance plane uses
  // the first third. Null when no step needs it.
  unsigned short *scratch_ = nullptr;
  ScratchTag tag_ = ScratchTag::kEmpty;
};

bool Stack::AnyPainted() const { return MP_SPAnyPainted(&p_); }

// Has to name each step that reads or fills scratch_, because the plane is allocated on this
// answer alone. An effect that gains a plane must be added here, or EnsureLuminance would work on
// a null pointer.
bool Stack::NeedsScratch() const {
  for (int effect : {MP_SP_BLUR, MP_SP_SHARPEN, MP_SP_DETAILS_UP, MP_SP_DETAILS_DOWN, MP_SP_BEAUTY})
    if (Standard(effect)) return true;
  if (flags_ & 8)
    for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i)
      if (Runs(p_.TextureMask[i], p_.TextureActive[i], p_.TextureStrength[i])) return true;
  return false;
}

// Builds the luminance plane of the destination over the region widened by
// margin and blurs it, unless the scratch plane already holds that content.
bool Stack::EnsureLuminance(ScratchTag tag, int margin, int radius, int passes) {
  // A matching tag wins even if the destination has changed since the plane was built. This is
  // what lets the texture masks share one relief.
  if (tag_ == tag) return true;
  const int W = static_cast<int>(p_.Width), H = static_cast<int>(p_.Height);
  double start = MP_GetTimeStamp();
  // Only the relief's planes have timing lines of their own; the other
  // planes count towards their effect's line.
  const bool relief = tag == ScratchTag::kRelief;
  MP_CalcSPLuminanceMap(&p_, scratch_, region_.x0, region_.y0, region_.x1, region_.y1, margin);
  if (relief) Log(start, "MP_CalcSPLuminanceMap");
  // The old content is gone by now, so the tag is cleared before the blur can fail. A failed blur
  // then leaves an empty plane rather than one with a wrong name, and a later step builds its own.
  tag_ = ScratchTag::kEmpty;
  if (radius > 0) {
    start = MP_GetTimeStamp();
    if (!BlurGrey16(scratch_, W, H, Widen(region_, margin, W, H), radius, passes)) return false;
    if (relief) Log(start, "MP_MT_BlurUnsignedShortBufferKernelSize");
  }
  tag_ = tag;
  return true;
}

void Stack::RunStandard(int effect) {
  if (!Standard(effect)) return;
  const int W = static_cast<int>(p_.Width), H = static_cast<int>(p_.Height);
  const int longer = std::max(W, H);
  // Two percent of the longer side, at least 3: a side of 4000 gives 80, a side of 100 would give
  // 2 and is raised to 3. The same number serves as margin, so the blur finds filled pixels around
  // the region.
  const int detailRadius = std::max(3, static_cast<int>(0.02f * static_cast<float>(longer)));
  const double start = MP_GetTimeStamp();
  bool ready = true;
  switch (effect) {
    case MP_SP_BLUR:
      // Blurs the source, not the destination, since only the region itself has been copied and
      // the blur reads up to longer / 10 pixels beyond it. It runs as the first effect, so the
      // source is still unchanged even when both are one buffer.
      if (tag_ != ScratchTag::kBlurred) {
        tag_ = ScratchTag::kEmpty;
        ready = BlurRGB48(p_.Source, scratch_, W, H, Widen(region_, longer / 10, W, H), longer / 10, 2);
        if (ready) tag_ = ScratchTag::kBlurred;
      }
      break;
    // The kernel compares each pixel with its eight neighbours, hence a margin of 1 and no blur.
    case MP_SP_SHARPEN: ready = EnsureLuminance(ScratchTag::kSharpen, 1, 0, 0); break;
    case MP_SP_DETAILS_UP: ready = EnsureLuminance(ScratchTag::kDetails, detailRadius, detailRadius, 3); break;
    case MP_SP_DETAILS_DOWN: ready = EnsureLuminance(ScratchTag::kDetailsNeg, detailRadius, detailRadius, 3); break;
    case MP_SP_BEAUTY: ready = EnsureLuminance(ScratchTag::kBeauty, detailRadius, detailRadius, 3); break;
    default: break;
  }
  // Only this effect is dropped; the destination keeps what the earlier steps left.
  if (!ready) {
    Skip(std::string(MP_SPStandardEffectName(effect)) + " - no memory for its plane");
    return;
  }
  MP_CalcSPStandardEffect(&p_, effect, region_.x0, region_.y0, region_.x1, region_.y1, columns_, rows_, scratch_,
                          p_.StandardSmartMode[effect]);
  Log(start, MP_SPStandardEffectName(effect));
}

void Stack::Composites() {
  for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i) {
    if (!Runs(p_.CompositeMask[i], p_.CompositeActive[i], p_.CompositeStrength[i]) || !p_.CompositeImage[i])
      continue;
    double start = MP_GetTimeStamp();
    MP_CalcSPCompositeTable(&p_, i);
    Log(start, "Composite create table");
    start = MP_GetTimeStamp();
    MP_CalcSPCompositeMask(&p_, i, region_.x0, region_.y0, region_.x1, region_.y1, columns_, rows_);
    if (log_)
      std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                  MP_GetElapsedMs(start), i, p_.CompositeActive[i], p_.CompositeZoom[i], p_.CompositeScrollH[i],
                  p_.CompositeScrollV[i]);
  }
}

void Stack::Textures() {
  const int W = static_cast<int>(p_.Width), H = static_cast<int>(p_.Height);
  const int longer = std::max(W, H);
  for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i) {
    if (!Runs(p_.TextureMask[i], p_.TextureActive[i], p_.TextureStrength[i])) continue;
    const int index = p_.TextureIndex[i];
    const std::string step = "Texturemask: " + std::to_string(i) + " - Index:" + std::to_string(index);
    if (!TextureIndexValid(index)) {
      Skip(step + " - no texture");
      continue;
    }
    if (!TextureFilled(index)) {
      Skip(step + " - the texture slot is empty");
      continue;
    }
    // Built by the first texture that gets this far and kept for the later ones, since textures
    // change the destination but must all see the same relief. If building it fails, the tag stays
    // empty and the next texture tries again.
    if (tag_ != ScratchTag::kRelief) {
      const int L = static_cast<int>(0.02f * static_cast<float>(longer));
      // One row and column more than the blur reaches, so that the gradient
      // at the region's edge sees fully blurred neighbours.
      if (!EnsureLuminance(ScratchTag::kRelief, L + 1, L, 2)) {
        Skip(step + " - no memory for the relief");
        continue;
      }
      // Below 1 only when the picture is smaller than its mask: 500 against 1000 gives 0.5 to the
      // power 0.9, about 0.54. A picture at least as large as the mask gets 1.
      const float ratio = static_cast<float>(longer) /
                          static_cast<float>(std::max<int64_t>(std::max<int64_t>(p_.MaskWidth, p_.MaskHeight), 1));
      const float scale = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
      const double start = MP_GetTimeStamp();
      MP_CalcGradientFromLuminanceMap(&p_, scratch_, region_.x0, region_.y0, region_.x1, region_.y1, 1, scale);
      Log(start, "MP_CalcGradientFromLuminanceMap");
    }
    double start = MP_GetTimeStamp();
    MP_CalcSPPhongTable(&p_, i);
    Log(start, "Phongtable");
    start = MP_GetTimeStamp();
    // Borrowed: the map is used for this slot's call and not freed here.
    const unsigned char *uv = MP_CalcSPUVMap(&p_, i);
    Log(start, "Create UV-Map");
    if (!uv) {
      Skip(step + " - no memory for the UV map");
      continue;
    }
    start = MP_GetTimeStamp();
    const int rc = MP_CalcSPTextureMask(&p_, i, region_.x0, region_.y0, region_.x1, region_.y1, W, H, columns_,
                                        rows_, scratch_, uv);
    if (rc == MP_OUTOFMEMORY) Skip(step + " - no memory for the perspective profiles");
    else if (rc != MP_SUCCESS) Skip(step + " - not applied");
    if (log_)
      std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_GetElapsedMs(start), i,
                  index, p_.TextureScale[i], p_.TextureSpecularity[i]);
  }
}

void Stack::ColorFilters() {
  for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i) {
    if (!Runs(p_.ColorFilterMask[i], p_.ColorFilterActive[i], p_.ColorFilterStrength[i])) continue;
    const MP_SPColorFilterLayer layer = MP_SPColorFilterLayerOf(i);
    const double start = MP_GetTimeStamp();
    MP_CalcSPEffects_ColorFilter(&p_, i, region_.x0, region_.y0, region_.x1, region_.y1, columns_, rows_, layer.hue,
                                 layer.width);
    if (log_) std::printf("%6.2f ms - MP_CalcSPEffects_ColorFilter, Layer: %i \r\n", MP_GetElapsedMs(start), i);
  }
}

int Stack::Run() {
  const double start = MP_GetTimeStamp();
  // Counts active flags alone, whatever the mask, strength or call flags say; it serves only the
  // closing log line.
  int active = 0;
  for (int v : p_.StandardActive) active += v == 1;
  for (int v : p_.ColorFilterActive) active += v == 1;
  for (int v : p_.CompositeActive) active += v == 1;
  for (int v : p_.TextureActive) active += v == 1;

  const int W = static_cast<int>(p_.Width), H = static_cast<int>(p_.Height);
  size_t bytes = 0;
  // A picture size that cannot be handled ends the call with MP_SUCCESS and an untouched
  // destination. The test comes before W and H size any buffer.
  if (p_.Width > 0x7fffffffu || p_.Height > 0x7fffffffu || !MP_PixelBytes(W, H, 6, &bytes)) return MP_SUCCESS;
  const bool masks = p_.MaskWidth > 0 && p_.MaskHeight > 0 && p_.MaskHeight <= 0x7fffffffu;

  // All work buffers are obtained before the first write to the destination, so that
  // MP_OUTOFMEMORY means nothing was written.
  columns_ = static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(W), sizeof(int)));
  rows_ = static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(H), sizeof(int)));
  if (!columns_ || !rows_) return MP_OUTOFMEMORY;
  // Without mask sizes the brush cannot be mapped, so the whole source is copied through.
  region_ = masks ? RegionOfWork(p_) : Region{0, 0, W, H};
  const bool whole = region_.x0 == 0 && region_.y0 == 0 && region_.x1 == W && region_.y1 == H;
  if (masks && flags_ != 0 && NeedsScratch()) {
    scratch_ = static_cast<unsigned short *>(MP_FrameworkAllocArray(static_cast<uint64_t>(W) * H, 6));
    if (!scratch_) return MP_OUTOFMEMORY;
    // A partial region builds its planes only around the region; the rest of
    // the plane must still hold defined values for the whole-plane blurs.
    if (!whole) std::memset(scratch_, 0, static_cast<size_t>(W) * H * 6);
  }
  if (masks) {
    FillMap(columns_, W, p_.MaskWidth);
    FillMap(rows_, H, static_cast<int>(p_.MaskHeight));
  } else if (flags_ != 0 && AnyPainted()) {
    Skip("every mask - the record gives the masks no size");
  }

  // Skipped when both are one buffer: there is nothing to copy, and memcpy must not be given
  // overlapping ranges.
  if (p_.Source != p_.Destination && region_.x1 > region_.x0) {
    const size_t rowBytes = static_cast<size_t>(region_.x1 - region_.x0) * 6;
    for (int y = region_.y0; y < region_.y1; ++y) {
      const size_t at = (static_cast<size_t>(y) * W + region_.x0) * 3;
      std::memcpy(p_.Destination + at, p_.Source + at, rowBytes);
    }
  }
  // An empty region, such as a brush outside the mask, runs no effect and is not reported as
  // skipped.
  if (masks && region_.x1 > region_.x0 && region_.y1 > region_.y0) {
    // The order is part of the result, as each step reads what the one before wrote. It also
    // governs the scratch plane: the textures replace the blurred picture, and the detail effects
    // replace the relief, so each must be done with it by then.
    RunStandard(MP_SP_BLUR);
    RunStandard(MP_SP_EFFECTBLEND);
    if (flags_ & 4) Composites();
    if (flags_ & 8) Textures();
    if (flags_ & 2) ColorFilters();
    for (int effect : {MP_SP_ORIGINALBLEND, MP_SP_REDEYES, MP_SP_BEAUTY, MP_SP_DARKEN, MP_SP_BRIGHTEN,
                       MP_SP_DETAILS_UP, MP_SP_DETAILS_DOWN, MP_SP_COLORSHIFT, MP_SP_SATURATION_UP,
                       MP_SP_SATURATION_DOWN, MP_SP_CONTRAST_UP, MP_SP_CONTRAST_DOWN, MP_SP_SHARPEN})
      RunStandard(effect);
  }
  if (log_) std::printf("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", MP_GetElapsedMs(start), active);
  return t_skipped.empty() ? MP_SUCCESS : MP_SP_STEPSKIPPED;
}

}  // namespace

int MP_UI_CalcSPEffects(SSePa_EffectParams *params, int flags) {
  MP_EngineRunLock lock;
  // Cleared before the pointer check, so a call refused with MP_ZEROPOINTER does not leave the
  // lines of an earlier one.
  t_skipped.clear();
  if (!params || !params->Reference || !params->Source || !params->Destination) return MP_ZEROPOINTER;
  // Copies the record's values but not the pictures and masks it points to: sanitizing leaves the
  // caller's numbers alone, while the effects write into the caller's destination.
  SSePa_EffectParams safe = *params;
  Sanitize(safe);
  Stack stack(safe, flags);
  return stack.Run();
}

// The pointer goes stale when the same thread calls MP_UI_CalcSPEffects again or ends; copy the
// text to keep it.
const char *MP_SPSkippedSteps() { return t_skipped.c_str(); }

bool MP_SPAnyPainted(const SSePa_EffectParams *params) {
  if (!params) return false;
  const SSePa_EffectParams &p = *params;
  for (int i = 0; i < SSePa_EffectParams::kStandardSlots; ++i)
    if (Runs(p.StandardMask[i], p.StandardActive[i], p.StandardStrength[i])) return true;
  for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i)
    if (Runs(p.ColorFilterMask[i], p.ColorFilterActive[i], p.ColorFilterStrength[i])) return true;
  for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i)
    if (Runs(p.CompositeMask[i], p.CompositeActive[i], p.CompositeStrength[i])) return true;
  for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i)
    if (Runs(p.TextureMask[i], p.TextureActive[i], p.TextureStrength[i])) return true;
  return false;
}
