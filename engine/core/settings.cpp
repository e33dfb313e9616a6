/*
 * Holds the engine's process-wide settings and run state behind plain setter and getter functions,
 * together with the random generators and the zoom table. Values live in the record s, in a group
 * of globals with external linkage, or in three atomics for abort, escape and progress.
 * MP_InitSettings brings all three groups back to their defaults but leaves the random states and
 * the zoom table alone. Some setters clamp or normalise what they store, while others take the
 * value as given. Apart from the atomics nothing here is synchronised.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

// Every setting with its default. Grouped in one record so that
// MP_InitSettings restores all of them in one assignment.
struct Settings {
  // calculation and quality
  int loopstep = 1;
  float kernelExponent = 4.0f;
  float unitKernelMultiplier = 0.5f;
  float sampleRate = 0.65f;
  float previewSize = 1.0f;
  int previewSizeMode = 0;
  float previewScalingFactor = 1.0f;
  // Written by MP_UI_LimitPictureSize and not by a setter: the power of two by which it reduced
  // the last picture that counts.
  int pictureSizeDivisor = 1;
  int maxPixelPerKernelPack = 8192;
  int hdrBlurMode = 1;
  // This pair is derived from one value in MP_UI_SetTMEdgeProtect; the defaults are what it stores
  // for 0.
  float tmEdgeProtectExp = 1.0f;
  float tmEdgeProtectMul = 0.0f;
  // The middle weight is a little larger so that the defaults sum to exactly 1 in decimal.
  float lumR = 0.3333f, lumG = 0.3334f, lumB = 0.3333f;
  int luminanceAutoPerPixel = 0;
  float gamma = 2.2f;
  int panoramaMode = 0;
  int paintPanoramaMode = 0;
  int tm3d = 0;
  int tonemappingMultipleMode = 0;
  int tmStyleMode = 0;
  int tmStyleIterations = 4;
  // Positional: the order is that of the parameters of MP_UI_SetTMStyleParams after iterations,
  // from softness at index 0 to color at index 11. Setter and getter both rely on it.
  float tmStyle[12] = {3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int filmTypPrePost = 1;
  int maskExtraPass = 0;
  // alignment and merge
  int alignIterative = 0;
  float hdrOptimizeExponent = 1.7f;
  float hdrCurveSmoothing = 1.0f;
  float hdrWeightFloor = 0.0f;
  int deGhostLocal = 1;
  int fusionPostPass = 0;
  int floatSource = 0;
  int showHeatmap = 0;
  // run state
  int logOutput = 1;
  int calcRunning = 0;
  int batchMode = 0;
  int interactiveRun = 0;
  int realtimePreviewRun = 0;
  int deGhostOptimizeRunning = 0;
  int thumbnailRun = 0;
  float thumbnailProgress = 0.0f;
  float thumbnailTime = 0.0f;
  int messageProcessing = 0;
  int exposureEditMode = 0;
  int moduleWindowOpen = 0;
  int suppressFocusPeaking = 0;
  int progressBarUpdateDelay = 250;
  // post-processing stages
  int stencilActive = 1;
  int selectivePainterActive = 0;
  int colorModuleActive = 0;
  int grainAnalog = 0;
  // project and files
  int compressionLevel = 1;
  int projectCompression = 1;
  int parallelFileIO = 1;
  int undoSave = 1;
  int historyRecording = 1;
  int askForSave = 1;
  int rawDevelopOnLoad = 1;
  // display and style
  int displayQuality = 0;
  int radiusDisplay = 0;
  float radiusDisplayValue = 1.0f;
  int pickerMarkerSize = 4;
  int positionPickerOn = 0;
  float positionPickerX = 0.5f, positionPickerY = 0.5f, positionPickerSize = 0.1f;
  // Colours are 0xRRGGBB; the functions that mix them read bits 0..23 only.
  unsigned int styleBackground = 0x2E2E2E;
  unsigned int styleMainColorDark = 0x2E2E2E;
  unsigned int styleMainColor = 0x5E5E5E;
  // video and animation
  float animCount = 0.0f;
  int videoFrameNr = 0;
  float videoFrameRate = 30.0f;
  float videoDuration = 0.0f;
};

// Plain storage without locks, so a setter must not run while another thread reads the same value.
// Values that need this belong with the atomics below.
Settings s;

// Values that tasks read while another thread may set them.
std::atomic<int> g_abort{0};
std::atomic<int> g_escape{0};
// Only rises between resets; MP_UI_SetProgress ignores smaller values.
std::atomic<float> g_progress{0.0f};

uint32_t g_randomState = 0;
// One independent state per stream, so draws from one stream do not disturb the sequence of
// another. The states are not locked, so a stream should be used by one thread at a time.
uint32_t g_randomStates[MP_RANDOM_STREAMS] = {};

// NaN fails both comparisons and comes back unchanged, so setters that use this function do not
// filter it out.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

constexpr double kPi = 3.14159265358979323846;

// Linear congruential step; unsigned overflow wraps modulo 2^32 by definition, so a seed gives the
// same sequence on every platform.
uint32_t NextState(uint32_t state) { return state * 214013u + 2531011u; }

unsigned int Channel(unsigned int color, int shift) { return (color >> shift) & 0xFFu; }

}  // namespace

int MP_ZoomTable[MP_ZOOMTABLE_SIZE];

// These globals are not part of the record s, so the assignment in MP_InitSettings does not reach
// them. A new one needs its default both here and there.
int MP_align_mtb_size = 4;
int MP_hdr_weight_type = 0;
int MP_focus_stack_mode = 0;
int MP_focus_stack_normalize = 1;
int MP_deghost_local_method = 0;
float MP_realtime_preview_time = 0.0f;
int MP_show_limits = 0;
int MP_brush_type = 0;
unsigned int MP_style_text_color = 0xFFFFFF;
float MP_style_shade = 0.0f;
unsigned int MP_style_grey_color = 0x8F8F8F;
unsigned int MP_style_grey_color2 = 0x9F9F9F;
unsigned int MP_style_grey_color3 = 0x3F3F3F;

void MP_InitSettings() {
  // Replaces the whole record first, which also turns logging back on. The alignment setter below
  // therefore prints its trace line even if logging was off before.
  s = Settings{};
  MP_UI_SetAlignMTBSize(4);
  MP_hdr_weight_type = 0;
  MP_focus_stack_mode = 0;
  MP_focus_stack_normalize = 1;
  MP_deghost_local_method = 0;
  MP_realtime_preview_time = 0.0f;
  MP_show_limits = 0;
  MP_brush_type = 0;
  MP_style_text_color = 0xFFFFFF;
  MP_style_shade = 0.0f;
  MP_style_grey_color = 0x8F8F8F;
  MP_style_grey_color2 = 0x9F9F9F;
  MP_style_grey_color3 = 0x3F3F3F;
  g_abort = 0;
  g_escape = 0;
  g_progress = 0.0f;
}

// ---------------------------------------------------------------------------
// Calculation and quality

int MP_UI_GetLoopstep() { return s.loopstep; }

void MP_UI_SetKernelExponent(float v) { s.kernelExponent = v; }
float MP_UI_GetKernelExponent() { return s.kernelExponent; }

void MP_UI_SetUnitKernelMultiplier(float v) { s.unitKernelMultiplier = v; }
float MP_UI_GetUnitKernelMultiplier() { return s.unitKernelMultiplier; }

void MP_UI_SetSampleRate(float v) { s.sampleRate = v; }
float MP_UI_GetSampleRate() { return s.sampleRate; }

// Raises small values to 0.1, so zero and negative sizes are never stored; there is no upper
// limit.
void MP_UI_SetPreviewSize(float v) { s.previewSize = v < 0.1f ? 0.1f : v; }
float MP_UI_GetPreviewSize() { return s.previewSize; }

void MP_UI_SetPreviewSizeMode(int v) { s.previewSizeMode = v; }
int MP_UI_GetPreviewSizeMode() { return s.previewSizeMode; }

void MP_UI_SetPreviewScalingFactor(float v) { s.previewScalingFactor = Clamp(v, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor() { return s.previewScalingFactor; }

int MP_UI_GetPictureSizeDivisor() { return s.pictureSizeDivisor; }

void MP_UI_SetMaxPixelPerKernelPack(int v) { s.maxPixelPerKernelPack = v; }
int MP_UI_GetMaxPixelPerKernelPack() { return s.maxPixelPerKernelPack; }

void MP_UI_SetHDRBlurMode(int v) { s.hdrBlurMode = v; }
int MP_UI_GetHDRBlurMode() { return s.hdrBlurMode; }

// Returns the strength e and not the stored exponent, which is 1 - e: v = 1 returns 0.7 and stores
// 0.3. v must not be negative, since pow with the exponent 0.4 then gives NaN.
float MP_UI_SetTMEdgeProtect(float v) {
  s.tmEdgeProtectMul = v;
  const float e = 0.7f * std::pow(v, 0.4f);
  s.tmEdgeProtectExp = 1.0f - e;
  return e;
}
float MP_UI_GetTMEdgeProtectExp() { return s.tmEdgeProtectExp; }
float MP_UI_GetTMEdgeProtectMul() { return s.tmEdgeProtectMul; }

// Scales the weights to a sum of 1, so 1, 2, 1 is stored as 0.25, 0.5, 0.25. If the sum is not
// positive there is nothing sensible to divide by, and the values are stored as given.
void MP_UI_SetLuminanceWeights(float r, float g, float b) {
  const float sum = r + g + b;
  if (sum > 0.0f) {
    r /= sum;
    g /= sum;
    b /= sum;
  }
  s.lumR = r;
  s.lumG = g;
  s.lumB = b;
}
// Stores the weights exactly as passed, without the scaling of MP_UI_SetLuminanceWeights: 1, 1, 1
// stays 1, 1, 1.
void MP_StoreLuminanceWeights(float r, float g, float b) {
  s.lumR = r;
  s.lumG = g;
  s.lumB = b;
}
void MP_UI_GetLuminanceWeights(float *r, float *g, float *b) {
  if (r) *r = s.lumR;
  if (g) *g = s.lumG;
  if (b) *b = s.lumB;
}

void MP_UI_SetLuminanceAutoPerPixel(int v) { s.luminanceAutoPerPixel = v; }
int MP_UI_GetLuminanceAutoPerPixel() { return s.luminanceAutoPerPixel; }

// The lower limit keeps a gamma of zero or below out of the record.
void MP_UI_SetGamma(float v) { s.gamma = Clamp(v, 0.01f, 9.99f); }
float MP_UI_GetGamma() { return s.gamma; }

void MP_UI_SetPanoramaMode(int v) { s.panoramaMode = v; }
int MP_UI_GetPanoramaMode() { return s.panoramaMode; }

void MP_UI_SetPaintPanoramaMode(int v) { s.paintPanoramaMode = v; }
int MP_UI_GetPaintPanoramaMode() { return s.paintPanoramaMode; }

void MP_UI_SetTM3d(int v) { s.tm3d = v < 0 ? 0 : v; }
int MP_UI_GetTM3d() { return s.tm3d; }

void MP_UI_SetTonemappingMultipleMode(int v) { s.tonemappingMultipleMode = v; }
int MP_UI_GetTonemappingMultipleMode() { return s.tonemappingMultipleMode; }

void MP_UI_SetTMStyleMode(int v) { s.tmStyleMode = v; }
int MP_UI_GetTMStyleMode() { return s.tmStyleMode; }

void MP_UI_SetTMStyleParams(int iterations, float softness, float softnessExponent, float detail,
                            float microDetail, float brightness, float brilliance, float shadows,
                            float lights, float normalizeShadows, float normalizeLights, float aura,
                            float color) {
  s.tmStyleIterations = iterations;
  // Must list the values in the same order as the pointer array in MP_UI_GetTMStyleParams. A swap
  // in only one of them would hand back values under the wrong names.
  const float values[12] = {softness, softnessExponent, detail,           microDetail,
                            brightness, brilliance,    shadows,          lights,
                            normalizeShadows, normalizeLights, aura, color};
  std::copy(values, values + 12, s.tmStyle);
}
void MP_UI_GetTMStyleParams(int *iterations, float *softness, float *softnessExponent,
                            float *detail, float *microDetail, float *brightness,
                            float *brilliance, float *shadows, float *lights,
                            float *normalizeShadows, float *normalizeLights, float *aura,
                            float *color) {
  if (iterations) *iterations = s.tmStyleIterations;
  float *out[12] = {softness, softnessExponent, detail,           microDetail,
                    brightness, brilliance,    shadows,          lights,
                    normalizeShadows, normalizeLights, aura, color};
  // Null pointers are skipped, so a caller can fetch just the parameters it needs.
  for (int i = 0; i < 12; ++i)
    if (out[i]) *out[i] = s.tmStyle[i];
}

void MP_UI_SetFilmTypPrePost(int v) { s.filmTypPrePost = v; }
int MP_UI_GetFilmTypPrePost() { return s.filmTypPrePost; }

void MP_UI_SetMaskExtraPass(int v) { s.maskExtraPass = v; }
int MP_UI_GetMaskExtraPass() { return s.maskExtraPass; }

// ---------------------------------------------------------------------------
// Exposure alignment and HDR merge

void MP_UI_SetAlignMTBSize(int v) {
  // Only 2 and 6 are taken over; any other value, such as 0 or 3, becomes 4. The trace prints the
  // stored size and not the requested one.
  MP_align_mtb_size = (v == 2 || v == 6) ? v : 4;
  if (s.logOutput) std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}
int MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }

void MP_UI_SetAlignIterative(int v) { s.alignIterative = v; }
int MP_UI_GetAlignIterative() { return s.alignIterative; }

void MP_UI_SetHDROptimizeExponent(float v) { s.hdrOptimizeExponent = v; }
float MP_UI_GetHDROptimizeExponent() { return s.hdrOptimizeExponent; }

void MP_UI_SetHDRCurveSmoothing(float v) { s.hdrCurveSmoothing = Clamp(v, 0.0f, 31.0f); }
float MP_UI_GetHDRCurveSmoothing() { return s.hdrCurveSmoothing; }

void MP_UI_SetHDRWeightType(int v) { MP_hdr_weight_type = v; }

void MP_UI_SetHDRWeightFloor(float v) { s.hdrWeightFloor = Clamp(v, 0.0f, 1.0f); }
float MP_UI_GetHDRWeightFloor() { return s.hdrWeightFloor; }

void MP_UI_SetFocusStackMode(int v) { MP_focus_stack_mode = v; }
void MP_UI_SetFocusStackNormalize(int v) { MP_focus_stack_normalize = v; }

void MP_UI_SetDeGhostLocal(int v) { s.deGhostLocal = v; }
int MP_UI_GetDeGhostLocal() { return s.deGhostLocal; }

void MP_UI_SetDeGhostLocalMethod(int v) {
  MP_deghost_local_method = v;
  if (s.logOutput) std::printf("DeGhostLocalMethod: %d\n", v);
}

void MP_UI_SetFusionPostPass(int v) { s.fusionPostPass = v; }
int MP_UI_GetFusionPostPass() { return s.fusionPostPass; }

void MP_UI_SetFloatSource(int v) { s.floatSource = v; }
int MP_UI_GetFloatSource() { return s.floatSource; }

void MP_UI_SetShowHeatmap(int v) { s.showHeatmap = v; }
int MP_UI_GetShowHeatmap() { return s.showHeatmap; }

// ---------------------------------------------------------------------------
// Run state

void MP_UI_SetLogOutput(int v) { s.logOutput = v; }
int MP_UI_GetLogOutput() { return s.logOutput; }

void MP_UI_SetCalcRunning(int v) { s.calcRunning = v; }
int MP_UI_GetCalcRunning() { return s.calcRunning; }

// Relaxed order is enough for a flag that stands alone. A thread that sees the new value must not
// conclude that other data written before it is visible as well.
void MP_UI_SetAbort(int v) { g_abort.store(v, std::memory_order_relaxed); }
int MP_UI_GetAbort() { return g_abort.load(std::memory_order_relaxed); }

void MP_UI_SetEscapePressed(int v) { g_escape.store(v, std::memory_order_relaxed); }
int MP_UI_GetEscapePressed() { return g_escape.load(std::memory_order_relaxed); }

void MP_UI_SetBatchMode(int v) { s.batchMode = v; }
int MP_UI_GetBatchMode() { return s.batchMode; }

void MP_UI_SetInteractiveRun(int v) { s.interactiveRun = v; }
int MP_UI_GetInteractiveRun() { return s.interactiveRun; }

void MP_UI_SetRealtimePreviewRun(int v) { s.realtimePreviewRun = v; }
int MP_UI_GetRealtimePreviewRun() { return s.realtimePreviewRun; }

void MP_UI_SetRealtimePreviewTime(float v) { MP_realtime_preview_time = v; }

void MP_UI_SetDeGhostOptimizeRunning(int v) { s.deGhostOptimizeRunning = v; }
int MP_UI_GetDeGhostOptimizeRunning() { return s.deGhostOptimizeRunning; }

void MP_UI_SetThumbnailRun(int v) { s.thumbnailRun = v; }
int MP_UI_GetThumbnailRun() { return s.thumbnailRun; }

void MP_UI_SetThumbnailProgress(float v) { s.thumbnailProgress = v; }
float MP_UI_GetThumbnailProgress() { return s.thumbnailProgress; }

void MP_UI_SetThumbnailTime(float v) { s.thumbnailTime = v; }
float MP_UI_GetThumbnailTime() { return s.thumbnailTime; }

void MP_UI_SetMessageProcessing(int v) { s.messageProcessing = v; }
int MP_UI_GetMessageProcessing() { return s.messageProcessing; }

void MP_UI_SetExposureEditMode(int v) { s.exposureEditMode = v; }
int MP_UI_GetExposureEditMode() { return s.exposureEditMode; }

void MP_UI_SetModuleWindowOpen(int v) { s.moduleWindowOpen = v; }
int MP_UI_GetModuleWindowOpen() { return s.moduleWindowOpen; }

void MP_UI_SetSuppressFocusPeaking(int v) { s.suppressFocusPeaking = v; }
int MP_UI_GetSuppressFocusPeaking() { return s.suppressFocusPeaking; }

// Raises the shared progress to x if x is larger and never lowers it, so tasks may report out of
// order.
float MP_UI_SetProgress(float x) {
  // NaN counts as 0: it neither raises nor poisons the fraction.
  x = (x > 0.0f) ? (x < 1.0f ? x : 1.0f) : 0.0f;
  float before = g_progress.load(std::memory_order_relaxed);
  // A failed exchange reloads before, so the test runs again on the current value. If one thread
  // stores 0.6 while another tries to raise 0.4 to 0.5, the second sees 0.6 and leaves without
  // writing. The weak form may also fail for no reason, which the loop absorbs.
  while (x > before && !g_progress.compare_exchange_weak(before, x, std::memory_order_relaxed)) {
  }
  // After a raise this is the value that was replaced; otherwise it is the current progress, which
  // was already at least x.
  return before;
}
float MP_UI_GetProgress() { return Clamp(g_progress.load(std::memory_order_relaxed), 0.0f, 1.0f); }
// Needed before a new run: without it the fractions of that run would be ignored until they exceed
// the old progress.
float MP_UI_ResetProgress() {
  g_progress.store(0.0f, std::memory_order_relaxed);
  return 0.0f;
}

int MP_UI_GetProgressBarUpdateDelayTime() { return s.progressBarUpdateDelay; }

// ---------------------------------------------------------------------------
// Post-processing stages

void MP_UI_SetStencilActive(int v) { s.stencilActive = v; }
int MP_UI_GetStencilActive() { return s.stencilActive; }

void MP_UI_SetSelectivePainterActive(int v) { s.selectivePainterActive = v; }
int MP_UI_GetSelectivePainterActive() { return s.selectivePainterActive; }

void MP_UI_SetColorModuleActive(int v) { s.colorModuleActive = v; }
int MP_UI_GetColorModuleActive() { return s.colorModuleActive; }

void MP_UI_SetGrainAnalog(int v) { s.grainAnalog = v; }
int MP_UI_GetGrainAnalog() { return s.grainAnalog; }

// ---------------------------------------------------------------------------
// Project and files

void MP_UI_SetCompressionLevel(int v) { s.compressionLevel = std::clamp(v, 0, 5); }
int MP_UI_GetCompressionLevel() { return s.compressionLevel; }

void MP_UI_SetProjectCompression(int v) { s.projectCompression = v; }
int MP_UI_GetProjectCompression() { return s.projectCompression; }

void MP_UI_SetParallelFileIO(int v) { s.parallelFileIO = v; }
int MP_UI_GetParallelFileIO() { return s.parallelFileIO; }

void MP_UI_SetUndoSave(int v) { s.undoSave = v; }
int MP_UI_GetUndoSave() { return s.undoSave; }

void MP_UI_SetHistoryRecording(int v) { s.historyRecording = v; }
int MP_UI_GetHistoryRecording() { return s.historyRecording; }

void MP_UI_SetAskForSave(int v) { s.askForSave = v; }
int MP_UI_GetAskForSave() { return s.askForSave; }

void MP_UI_SetRawDevelopOnLoad(int v) { s.rawDevelopOnLoad = v; }
int MP_UI_GetRawDevelopOnLoad() { return s.rawDevelopOnLoad; }

// ---------------------------------------------------------------------------
// Display and style

void MP_UI_SetDisplayQuality(int v) { s.displayQuality = v; }
int MP_UI_GetDisplayQuality() { return s.displayQuality; }

void MP_UI_SetShowLimits(int v) { MP_show_limits = v; }

void MP_UI_SetRadiusDisplay(int v) { s.radiusDisplay = v; }
int MP_UI_GetRadiusDisplay() { return s.radiusDisplay; }

void MP_UI_SetRadiusDisplayValue(float v) { s.radiusDisplayValue = v; }
float MP_UI_GetRadiusDisplayValue() { return s.radiusDisplayValue; }

void MP_UI_SetPickerMarkerSize(int v) { s.pickerMarkerSize = v; }
int MP_UI_GetPickerMarkerSize() { return s.pickerMarkerSize; }

// Position and size are fractions limited to 0..1; the on value is stored unchecked.
void MP_UI_SetPositionPicker(int on, float x, float y, float size) {
  s.positionPickerOn = on;
  s.positionPickerX = Clamp(x, 0.0f, 1.0f);
  s.positionPickerY = Clamp(y, 0.0f, 1.0f);
  s.positionPickerSize = Clamp(size, 0.0f, 1.0f);
}
void MP_UI_GetPositionPicker(int *on, float *x, float *y, float *size) {
  if (on) *on = s.positionPickerOn;
  if (x) *x = s.positionPickerX;
  if (y) *y = s.positionPickerY;
  if (size) *size = s.positionPickerSize;
}

void MP_UI_SetBrushType(int v) { MP_brush_type = v; }

void MP_UI_SetStyleBackgroundColor(unsigned int c) { s.styleBackground = c; }
unsigned int MP_UI_GetStyleBackgroundColor() { return s.styleBackground; }
void MP_UI_SetStyleTextColor(unsigned int c) { MP_style_text_color = c; }
void MP_UI_SetStyleShade(float v) { MP_style_shade = v; }
void MP_UI_SetStyleMainColorDark(unsigned int c) { s.styleMainColorDark = c; }
unsigned int MP_UI_GetStyleMainColorDark() { return s.styleMainColorDark; }
void MP_UI_SetStyleMainColor(unsigned int c) { s.styleMainColor = c; }
unsigned int MP_UI_GetStyleMainColor() { return s.styleMainColor; }
void MP_UI_SetStyleGreyColor(unsigned int c) { MP_style_grey_color = c; }
void MP_UI_SetStyleGreyColor2(unsigned int c) { MP_style_grey_color2 = c; }
void MP_UI_SetStyleGreyColor3(unsigned int c) { MP_style_grey_color3 = c; }

// Mixes three parts of the background with seven parts of a fixed colour, truncating in each
// channel. The default background 0x2E2E2E gives red (3 * 46 + 7 * 255) / 10 = 192, green 106 and
// blue 41, that is 0xC06A29.
unsigned int MP_UI_GetStyleBlendColor() {
  const unsigned int fixed = 0xFF8528;
  unsigned int out = 0;
  for (int shift : {16, 8, 0}) {
    const unsigned int c = (3 * Channel(s.styleBackground, shift) + 7 * Channel(fixed, shift)) / 10;
    out |= c << shift;
  }
  return out;
}

// Type 0 halves the grey, type 2 takes 150 percent and type 3 takes 300 percent; any other type
// returns it unchanged. For the default channel 0x8F = 143 the results are 71, 214 and 255.
unsigned int MP_UI_GetStyleGreyShade(int type) {
  const unsigned int grey = MP_style_grey_color;
  if (type != 0 && type != 2 && type != 3) return grey;
  unsigned int out = 0;
  for (int shift : {16, 8, 0}) {
    const unsigned int c = Channel(grey, shift);
    unsigned int v = 0;
    if (type == 0) v = c / 2;
    // Capped at 255 because a larger value would run into the neighbouring channel when it is
    // shifted into place.
    if (type == 2) v = std::min(255u, c * 150 / 100);
    if (type == 3) v = std::min(255u, c * 300 / 100);
    out |= v << shift;
  }
  return out;
}

unsigned int MP_UI_GetStyleShadeColor(int percent) {
  // Negative percentages count as 0, which keeps the conversion to unsigned from producing a huge
  // factor.
  const unsigned int p = static_cast<unsigned int>(std::clamp(percent, 0, 1000));
  unsigned int out = 0;
  for (int shift : {16, 8, 0}) {
    // Half of the background channel raised by 60, taken as 100 percent. For the default channel
    // 46 it is 53, so 100 percent gives 0x353535, and 1000 percent gives 530, capped to 255.
    const unsigned int half = (Channel(s.styleBackground, shift) + 60) * 50 / 100;
    out |= std::min(255u, half * p / 100) << shift;
  }
  return out;
}

// ---------------------------------------------------------------------------
// Video and animation

void MP_UI_SetAnimCount(float v) { s.animCount = v; }
float MP_UI_GetAnimCount() { return s.animCount; }

// Negative frame numbers become 0, so the position in seconds cannot be negative.
void MP_UI_SetVideoFrameNr(int v) { s.videoFrameNr = v < 0 ? 0 : v; }
int MP_UI_GetVideoFrameNr() { return s.videoFrameNr; }

float MP_UI_GetVideoFrameRate() { return s.videoFrameRate; }
float MP_UI_GetVideoPosInSeconds() {
  // The lower limit on the rate rules out a division by zero; frame 90 at the default rate of 30
  // is at 3 seconds.
  return static_cast<float>(s.videoFrameNr) / std::max(s.videoFrameRate, 0.001f);
}

void MP_UI_SetVideoDuration(float v) { s.videoDuration = v; }
float MP_UI_GetVideoDuration() { return s.videoDuration; }

// ---------------------------------------------------------------------------
// Random numbers and small functions

void MP_SetRandomSeed(uint32_t seed) { g_randomState = seed; }

// Advances the state first and then returns its bits 16..30, a number in 0..32767. Seed 0 moves
// the state to 2531011, and the first draw is 38.
int MP_Random() {
  g_randomState = NextState(g_randomState);
  return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

// Makes the next draw the new state, so the state afterwards is in 0..32767. The step is as
// repeatable as the seed it started from.
void MP_StepRandomSeed() { g_randomState = static_cast<uint32_t>(MP_Random()); }

void MP_SetRandomSeedN(int stream, uint32_t seed) {
  // An index outside the table is ignored without a report.
  if (stream < 0 || stream >= MP_RANDOM_STREAMS) return;
  g_randomStates[stream] = seed;
}

int MP_RandomN(int stream) {
  // The 0 returned for an invalid stream is also a possible draw, so a caller cannot recognise the
  // error from the result.
  if (stream < 0 || stream >= MP_RANDOM_STREAMS) return 0;
  // Taken by reference so that the advanced state is stored; a copy would return the same number
  // on every call.
  uint32_t &state = g_randomStates[stream];
  state = NextState(state);
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

// Returns the current state and not the seed once set. Passing it to MP_SetRandomSeed later
// resumes the sequence at this point.
uint32_t MP_GetRandomSeed() { return g_randomState; }

uint32_t MP_GetRandomSeedN(int stream) {
  if (stream < 0 || stream >= MP_RANDOM_STREAMS) return 0;
  return g_randomStates[stream];
}

// Ratio of the longer sides, whichever they are: from 4000 x 3000 to 1000 x 1500 it is 1500 / 4000
// = 0.375. The first size needs a longer side above 0 because it is the divisor.
float MP_CalcScaleFactor(int width1, int height1, int width2, int height2) {
  return static_cast<float>(std::max(width2, height2)) /
         static_cast<float>(std::max(width1, height1));
}

float MP_Log2(float x) { return std::log(x) / std::log(2.0f); }

// x and base must be positive and base must not be 1, whose logarithm of 0 would be the divisor.
float MP_LogBase(float x, float base) { return std::log(x) / std::log(base); }

void MP_UI_GetLuminancePreset(int preset, float *r, float *g, float *b) {
  float v[3];
  switch (preset) {
    case 1: v[0] = 0.3333f; v[1] = 0.3333f; v[2] = 0.3333f; break;
    case 2: v[0] = 0.2125f; v[1] = 0.7154f; v[2] = 0.0721f; break;
    case 3: v[0] = 0.299f; v[1] = 0.587f; v[2] = 0.114f; break;
    // An unknown preset leaves the outputs untouched, so the caller should set them beforehand.
    default: return;
  }
  if (r) *r = v[0];
  if (g) *g = v[1];
  if (b) *b = v[2];
}

// Halves both sides until each is at most 32767 and the area is at most 536870911 pixels. For
// 30000 x 20000 the area is 600 million, so one halving gives 15000 x 10000 and a divisor of 2.
// Odd sides lose their half pixel.
void MP_UI_LimitPictureSize(int width, int height, int *outWidth, int *outHeight) {
  // A picture below 500 on both sides leaves the recorded divisor alone, so the value of the last
  // larger picture survives.
  const bool counts = width >= 500 || height >= 500;
  if (counts) s.pictureSizeDivisor = 1;
  // The area is computed in double because the product of two int sides can overflow.
  while (width > 32767 || height > 32767 ||
         static_cast<double>(width) * static_cast<double>(height) > 536870911.0) {
    width /= 2;
    height /= 2;
    if (counts) s.pictureSizeDivisor *= 2;
  }
  if (outWidth) *outWidth = width;
  if (outHeight) *outHeight = height;
}

// Fills the table with one of six curves from 0..1 to 0..1, stored as integers where 16384 stands
// for 1. An unknown type fills it with zeros.
void MP_UI_CalcZoomTable(int type) {
  for (int i = 0; i < MP_ZOOMTABLE_SIZE; ++i) {
    const double a = i / 255.0;
    const double b = a - 0.5;
    // Splits the input into its distance from the middle, scaled to 0..1, and its side. The root
    // curves work on the distance and put the sign back, so they are symmetric around 0.5 and take
    // no root of a negative number.
    const double m = 2.0 * std::fabs(b);
    const double sigma = b > 0 ? 1.0 : (b < 0 ? -1.0 : 0.0);
    double v = 0.0;
    switch (type) {
      case 1: v = a; break;
      // The square root makes the curve steep in the middle and flat towards the ends. Index 51
      // gives a = 0.2, m = 0.6 and v = (1 - 0.7746) / 2 = 0.1127, stored as 1846.
      case 2: v = (sigma * std::sqrt(m) + 1.0) / 2.0; break;
      case 3: v = (sigma * std::pow(m, 0.333) + 1.0) / 2.0; break;
      // A sine over -90..90 degrees, steepest in the middle and level at both ends; types 5 and 6
      // feed it the root curves instead of the straight input.
      case 4: v = (std::sin(kPi * b) + 1.0) / 2.0; break;
      case 5: v = (std::sin(sigma * std::sqrt(m) * kPi / 2.0) + 1.0) / 2.0; break;
      case 6: v = (std::sin(sigma * std::pow(m, 0.333) * kPi / 2.0) + 1.0) / 2.0; break;
      default: v = 0.0; break;
    }
    // Holds the entries within 0..16384 even if rounding, or an index above 255, takes the curve
    // past its ends.
    v = std::clamp(v, 0.0, 1.0);
    MP_ZoomTable[i] = static_cast<int>(v * 16384.0);
  }
  if (s.logOutput) std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
