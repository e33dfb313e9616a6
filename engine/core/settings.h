#pragma once
// Engine settings: one process-wide value (or a small group of values) per
// setting, driven by the user interface through MP_UI_Set... and read by the
// kernels, the kernel executor and the user interface through MP_UI_Get....
// There is no settings record and no notification. MP_UI_Init restores every
// default listed here; the values below are also what the engine starts with.
//
// Accessors are plain loads and stores. The few values that a running
// computation's tasks read while another thread may write them (the cancel
// flag, the escape flag and the progress fraction) are atomic.

#include <cstdint>

// ---------------------------------------------------------------------------
// Calculation and quality

int MP_UI_GetLoopstep();  // 1; no setter

void MP_UI_SetKernelExponent(float exponent);  // 4.0
float MP_UI_GetKernelExponent();

void MP_UI_SetUnitKernelMultiplier(float multiplier);  // 0.5
float MP_UI_GetUnitKernelMultiplier();

void MP_UI_SetSampleRate(float rate);  // 0.65
float MP_UI_GetSampleRate();

void MP_UI_SetPreviewSize(float megapixels);  // 1.0; below 0.1 becomes 0.1
float MP_UI_GetPreviewSize();

void MP_UI_SetPreviewSizeMode(int mode);  // 0
int MP_UI_GetPreviewSizeMode();

void MP_UI_SetPreviewScalingFactor(float factor);  // 1.0; clamped to 0..1
float MP_UI_GetPreviewScalingFactor();

// Power-of-two factor by which the last picture given to
// MP_UI_LimitPictureSize was reduced (1).
int MP_UI_GetPictureSizeDivisor();

void MP_UI_SetMaxPixelPerKernelPack(int pixels);  // 8192
int MP_UI_GetMaxPixelPerKernelPack();

void MP_UI_SetHDRBlurMode(int mode);  // 1
int MP_UI_GetHDRBlurMode();

// Stores v as the edge-protection multiplier and 1 - 0.7 * v^0.4 as its
// exponent; returns 0.7 * v^0.4. Defaults: exponent 1.0, multiplier 0.
float MP_UI_SetTMEdgeProtect(float v);
float MP_UI_GetTMEdgeProtectExp();
float MP_UI_GetTMEdgeProtectMul();

// Weights divided by their sum when the sum is positive, else stored as
// given (0.3333, 0.3334, 0.3333). The getter writes each non-null pointer.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float *r, float *g, float *b);
// Stores the three weights as given, without dividing by their sum (the
// estimate of the weights from an image writes its result this way).
void MP_StoreLuminanceWeights(float r, float g, float b);

void MP_UI_SetLuminanceAutoPerPixel(int flags);  // 0
int MP_UI_GetLuminanceAutoPerPixel();

void MP_UI_SetGamma(float gamma);  // 2.2; clamped to 0.01..9.99
float MP_UI_GetGamma();

void MP_UI_SetPanoramaMode(int on);  // 0
int MP_UI_GetPanoramaMode();

void MP_UI_SetPaintPanoramaMode(int on);  // 0
int MP_UI_GetPaintPanoramaMode();

void MP_UI_SetTM3d(int passes);  // 0; negative values become 0
int MP_UI_GetTM3d();

void MP_UI_SetTonemappingMultipleMode(int mode);  // 0
int MP_UI_GetTonemappingMultipleMode();

void MP_UI_SetTMStyleMode(int mode);  // 0
int MP_UI_GetTMStyleMode();

// Tone-mapping style: iterations 4; softness 3.0, softness exponent 1.0,
// then detail, micro detail, brightness, brilliance, shadows, lights,
// normalise shadows, normalise lights, aura and colour, all 0.0. The getter
// writes each non-null pointer.
void MP_UI_SetTMStyleParams(int iterations, float softness, float softnessExponent, float detail,
                            float microDetail, float brightness, float brilliance, float shadows,
                            float lights, float normalizeShadows, float normalizeLights, float aura,
                            float color);
void MP_UI_GetTMStyleParams(int *iterations, float *softness, float *softnessExponent,
                            float *detail, float *microDetail, float *brightness,
                            float *brilliance, float *shadows, float *lights,
                            float *normalizeShadows, float *normalizeLights, float *aura,
                            float *color);

void MP_UI_SetFilmTypPrePost(int post);  // 1
int MP_UI_GetFilmTypPrePost();

void MP_UI_SetMaskExtraPass(int on);  // 0
int MP_UI_GetMaskExtraPass();

// ---------------------------------------------------------------------------
// Exposure alignment and HDR merge

// 2 and 6 stay, every other value becomes 4 (4); traced when logging is on.
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize();

void MP_UI_SetAlignIterative(int on);  // 0
int MP_UI_GetAlignIterative();

void MP_UI_SetHDROptimizeExponent(float exponent);  // 1.7
float MP_UI_GetHDROptimizeExponent();

void MP_UI_SetHDRCurveSmoothing(float smoothing);  // 1.0; clamped to 0..31
float MP_UI_GetHDRCurveSmoothing();

void MP_UI_SetHDRWeightType(int type);  // 0; read directly: MP_hdr_weight_type

void MP_UI_SetHDRWeightFloor(float floor);  // 0.0; clamped to 0..1
float MP_UI_GetHDRWeightFloor();

void MP_UI_SetFocusStackMode(int on);        // 0; read directly: MP_focus_stack_mode
void MP_UI_SetFocusStackNormalize(int rule);  // 1; read directly: MP_focus_stack_normalize

void MP_UI_SetDeGhostLocal(int on);  // 1
int MP_UI_GetDeGhostLocal();

// 0; read directly: MP_deghost_local_method. Traced when logging is on.
void MP_UI_SetDeGhostLocalMethod(int method);

void MP_UI_SetFusionPostPass(int on);  // 0
int MP_UI_GetFusionPostPass();

void MP_UI_SetFloatSource(int on);  // 0
int MP_UI_GetFloatSource();

void MP_UI_SetShowHeatmap(int on);  // 0
int MP_UI_GetShowHeatmap();

// ---------------------------------------------------------------------------
// Run state

void MP_UI_SetLogOutput(int on);  // 1: engine traces and timing lines are printed
int MP_UI_GetLogOutput();

void MP_UI_SetCalcRunning(int on);  // 0
int MP_UI_GetCalcRunning();

void MP_UI_SetAbort(int on);  // 0: the engine cancel flag
int MP_UI_GetAbort();

void MP_UI_SetEscapePressed(int on);  // 0
int MP_UI_GetEscapePressed();

void MP_UI_SetBatchMode(int on);  // 0
int MP_UI_GetBatchMode();

void MP_UI_SetInteractiveRun(int on);  // 0
int MP_UI_GetInteractiveRun();

void MP_UI_SetRealtimePreviewRun(int on);  // 0
int MP_UI_GetRealtimePreviewRun();

void MP_UI_SetRealtimePreviewTime(float ms);  // 0; read directly: MP_realtime_preview_time

void MP_UI_SetDeGhostOptimizeRunning(int on);  // 0
int MP_UI_GetDeGhostOptimizeRunning();

void MP_UI_SetThumbnailRun(int kind);  // 0 none, 1 browser previews, 2 gallery
int MP_UI_GetThumbnailRun();

void MP_UI_SetThumbnailProgress(float fraction);  // 0
float MP_UI_GetThumbnailProgress();

void MP_UI_SetThumbnailTime(float ms);  // 0
float MP_UI_GetThumbnailTime();

void MP_UI_SetMessageProcessing(int on);  // 0
int MP_UI_GetMessageProcessing();

void MP_UI_SetExposureEditMode(int on);  // 0
int MP_UI_GetExposureEditMode();

void MP_UI_SetModuleWindowOpen(int on);  // 0
int MP_UI_GetModuleWindowOpen();

void MP_UI_SetSuppressFocusPeaking(int on);  // 0
int MP_UI_GetSuppressFocusPeaking();

// Engine progress fraction: the setter clamps to 0..1 and only ever raises
// the stored value; it returns the value before the call. Reset sets 0 and
// returns 0.
float MP_UI_SetProgress(float fraction);
float MP_UI_GetProgress();
float MP_UI_ResetProgress();

int MP_UI_GetProgressBarUpdateDelayTime();  // 250 ms; no setter

// ---------------------------------------------------------------------------
// Post-processing stages

void MP_UI_SetStencilActive(int on);  // 1
int MP_UI_GetStencilActive();

void MP_UI_SetSelectivePainterActive(int on);  // 0
int MP_UI_GetSelectivePainterActive();

void MP_UI_SetColorModuleActive(int on);  // 0
int MP_UI_GetColorModuleActive();

void MP_UI_SetGrainAnalog(int on);  // 0
int MP_UI_GetGrainAnalog();

// ---------------------------------------------------------------------------
// Project and files

void MP_UI_SetCompressionLevel(int level);  // 1; clamped to 0..5
int MP_UI_GetCompressionLevel();

void MP_UI_SetProjectCompression(int on);  // 1
int MP_UI_GetProjectCompression();

void MP_UI_SetParallelFileIO(int on);  // 1
int MP_UI_GetParallelFileIO();

void MP_UI_SetUndoSave(int on);  // 1
int MP_UI_GetUndoSave();

void MP_UI_SetHistoryRecording(int on);  // 1
int MP_UI_GetHistoryRecording();

void MP_UI_SetAskForSave(int on);  // 1
int MP_UI_GetAskForSave();

void MP_UI_SetRawDevelopOnLoad(int on);  // 1
int MP_UI_GetRawDevelopOnLoad();

// ---------------------------------------------------------------------------
// Display and style (colours are 0xRRGGBB)

void MP_UI_SetDisplayQuality(int smooth);  // 0
int MP_UI_GetDisplayQuality();

void MP_UI_SetShowLimits(int on);  // 0; read directly: MP_show_limits

void MP_UI_SetRadiusDisplay(int on);  // 0
int MP_UI_GetRadiusDisplay();

void MP_UI_SetRadiusDisplayValue(float radius);  // 1.0
float MP_UI_GetRadiusDisplayValue();

void MP_UI_SetPickerMarkerSize(int pixels);  // 4
int MP_UI_GetPickerMarkerSize();

// On 0; x, y 0.5; size 0.1. x, y and size are clamped to 0..1. The getter
// writes each non-null pointer.
void MP_UI_SetPositionPicker(int on, float x, float y, float size);
void MP_UI_GetPositionPicker(int *on, float *x, float *y, float *size);

void MP_UI_SetBrushType(int type);  // 0; read directly: MP_brush_type

void MP_UI_SetStyleBackgroundColor(unsigned int color);  // 0x2E2E2E
unsigned int MP_UI_GetStyleBackgroundColor();
void MP_UI_SetStyleTextColor(unsigned int color);  // 0xFFFFFF; read directly
void MP_UI_SetStyleShade(float shade);             // 0.0; read directly
void MP_UI_SetStyleMainColorDark(unsigned int color);  // 0x2E2E2E
unsigned int MP_UI_GetStyleMainColorDark();
void MP_UI_SetStyleMainColor(unsigned int color);  // 0x5E5E5E
unsigned int MP_UI_GetStyleMainColor();
void MP_UI_SetStyleGreyColor(unsigned int color);   // 0x8F8F8F
void MP_UI_SetStyleGreyColor2(unsigned int color);  // 0x9F9F9F; read directly
void MP_UI_SetStyleGreyColor3(unsigned int color);  // 0x3F3F3F; read directly

// Per channel: (3 * background + 7 * 0xFF8528) / 10.
unsigned int MP_UI_GetStyleBlendColor();
// From the grey colour: type 0 halves each channel, 2 takes 150 % and 3
// 300 % (at most 255); any other type returns the grey unchanged.
unsigned int MP_UI_GetStyleGreyShade(int type);
// Per channel min(255, ((background + 60) * 50 / 100) * percent / 100),
// percent clamped to 0..1000.
unsigned int MP_UI_GetStyleShadeColor(int percent);

// ---------------------------------------------------------------------------
// Video and animation

void MP_UI_SetAnimCount(float count);  // 0
float MP_UI_GetAnimCount();

void MP_UI_SetVideoFrameNr(int frame);  // 0; negative values become 0
int MP_UI_GetVideoFrameNr();

float MP_UI_GetVideoFrameRate();     // 30.0; no setter
float MP_UI_GetVideoPosInSeconds();  // frame / max(frame rate, 0.001)

void MP_UI_SetVideoDuration(float seconds);  // 0
float MP_UI_GetVideoDuration();

// ---------------------------------------------------------------------------
// Random numbers and small functions

// The shared generator: state = state * 214013 + 2531011 (32-bit), result
// (state >> 16) & 0x7FFF.
void MP_SetRandomSeed(uint32_t seed);
int MP_Random();
// Advances the state once and keeps only the 15-bit result as new state.
void MP_StepRandomSeed();
// The same generator on one of 1024 independent streams (0..1023); streams
// outside that range are ignored by the setter and give 0.
#define MP_RANDOM_STREAMS 1024
void MP_SetRandomSeedN(int stream, uint32_t seed);
int MP_RandomN(int stream);
// The current states, read without stepping (kernels that run a local copy
// of a stream); a stream outside the range gives 0.
uint32_t MP_GetRandomSeed();
uint32_t MP_GetRandomSeedN(int stream);

// max(width2, height2) / max(width1, height1).
float MP_CalcScaleFactor(int width1, int height1, int width2, int height2);
float MP_Log2(float x);
float MP_LogBase(float x, float base);

// Presets 1 (equal), 2 (0.2125, 0.7154, 0.0721) and 3 (0.299, 0.587,
// 0.114); any other preset writes nothing. Null pointers are skipped.
void MP_UI_GetLuminancePreset(int preset, float *r, float *g, float *b);

// Halves width and height until both are at most 32767 and their product
// at most 536,870,911. When a side is at least 500 the divisor restarts at
// 1 and doubles with every halving; otherwise it keeps its earlier value.
void MP_UI_LimitPictureSize(int width, int height, int *outWidth, int *outHeight);

// Fills MP_ZoomTable with the interpolation weights of the given type
// (1 linear .. 6; any other type gives 0 everywhere).
void MP_UI_CalcZoomTable(int type);
// 256 interpolation weights in 14-bit fixed point (16384 = 1.0).
#define MP_ZOOMTABLE_SIZE 256
extern int MP_ZoomTable[MP_ZOOMTABLE_SIZE];

// ---------------------------------------------------------------------------
// Settings without a getter, read directly by the parts that use them.

extern int MP_align_mtb_size;           // MP_UI_SetAlignMTBSize (also has a getter)
extern int MP_hdr_weight_type;          // MP_UI_SetHDRWeightType
extern int MP_focus_stack_mode;         // MP_UI_SetFocusStackMode
extern int MP_focus_stack_normalize;    // MP_UI_SetFocusStackNormalize
extern int MP_deghost_local_method;     // MP_UI_SetDeGhostLocalMethod
extern float MP_realtime_preview_time;  // MP_UI_SetRealtimePreviewTime
extern int MP_show_limits;              // MP_UI_SetShowLimits
extern int MP_brush_type;               // MP_UI_SetBrushType
extern unsigned int MP_style_text_color;   // MP_UI_SetStyleTextColor
extern float MP_style_shade;               // MP_UI_SetStyleShade
extern unsigned int MP_style_grey_color;   // MP_UI_SetStyleGreyColor
extern unsigned int MP_style_grey_color2;  // MP_UI_SetStyleGreyColor2
extern unsigned int MP_style_grey_color3;  // MP_UI_SetStyleGreyColor3

// Restores every setting above to its default; MP_UI_Init calls it.
void MP_InitSettings();
