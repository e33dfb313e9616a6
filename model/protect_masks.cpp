// Protect masks by preset number (see protect_masks.h) and
// CExposureSeries::CreateMaskByType.
#include "model/protect_masks.h"

#include <QtCore/QtGlobal>

#include <cstring>

#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/mask_kernels.h"
#include "engine/framework/mask_planes.h"
#include "model/exposure_series.h"

namespace {

// The number is a key, not an index: the entries run from 0 to 108 and go on at 115, so the entry
// at index 109 has the number 115. Look one up with ProtectMaskPreset instead of indexing the
// table. QT_TRANSLATE_NOOP only marks a text for the translators and leaves the literal as it is,
// so a caller has to translate it in the context HDRPostProcessingDockWidget. An entry here only
// describes a preset; what it computes is decided in presetRuns by the same number.
const SProtectMaskPreset kPresets[] = {
    {0, "SharpenProtectMaskNone", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: None")},
    {1, "SharpenProtectMaskSkin1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne leicht schützen")},
    {2, "SharpenProtectMaskSkin2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne schützen")},
    {3, "SharpenProtectMaskSkin3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne intensiv schützen")},
    {4, "SharpenProtectMaskSky1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel leicht schützen")},
    {5, "SharpenProtectMaskSky2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel schützen")},
    {6, "SharpenProtectMaskSky3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel intensiv schützen")},
    {7, "SharpenProtectMaskSoft1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche leicht schützen")},
    {8, "SharpenProtectMaskSoft2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche schützen")},
    {9, "SharpenProtectMaskSoft3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche stark schützen")},
    {10, "SharpenProtectMaskDetail1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details leicht schützen")},
    {11, "SharpenProtectMaskDetail2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details schützen")},
    {12, "SharpenProtectMaskDetail3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details stark schützen")},
    {13, "SharpenProtectMaskShadow", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten schützen")},
    {14, "SharpenProtectMaskMidtones", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Mitteltöne schützen")},
    {15, "SharpenProtectMaskLight", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Lichter schützen")},
    {16, "SharpenProtectMaskShadowLight",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten + Lichter schützen")},
    {17, "SharpenProtectMaskOrganic1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün leicht schützen")},
    {18, "SharpenProtectMaskOrganic2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün schützen")},
    {19, "SharpenProtectMaskOrganic3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün intensiv schützen")},
    {20, "SharpenProtectMaskAllowSkin1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur Hauttöne zulassen")},
    {21, "SharpenProtectMaskAllowSky1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur blauen Himmel zulassen")},
    {22, "SharpenProtectMaskAllowOrganic1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur organisches Grün zulassen")},
    {23, "SharpenProtectMaskSaturation1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben leicht schützen")},
    {24, "SharpenProtectMaskSaturation2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben schützen")},
    {25, "SharpenProtectMaskSaturation3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben intensiv schützen")},
    {26, "SharpenProtectMaskGrey1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne leicht schützen")},
    {27, "SharpenProtectMaskGrey2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne schützen")},
    {28, "SharpenProtectMaskGrey3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne intensiv schützen")},
    {29, "SharpenProtectMaskCenter1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum leicht schützen")},
    {30, "SharpenProtectMaskCenter2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum schützen")},
    {31, "SharpenProtectMaskCenter3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum intensiv schützen")},
    {32, "SharpenProtectMaskBorder1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche leicht schützen")},
    {33, "SharpenProtectMaskBorder2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche schützen")},
    {34, "SharpenProtectMaskBorder3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche intensiv schützen")},
    {35, "SharpenProtectMaskTop1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand leicht schützen")},
    {36, "SharpenProtectMaskTop2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand schützen")},
    {37, "SharpenProtectMaskTop3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand intensiv schützen")},
    {38, "SharpenProtectMaskBottom1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand leicht schützen")},
    {39, "SharpenProtectMaskBottom2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand schützen")},
    {40, "SharpenProtectMaskBottom3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand intensiv schützen")},
    {41, "SharpenProtectMaskLeft1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand leicht schützen")},
    {42, "SharpenProtectMaskLeft2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand schützen")},
    {43, "SharpenProtectMaskLeft3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand intensiv schützen")},
    {44, "SharpenProtectMaskRight1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand leicht schützen")},
    {45, "SharpenProtectMaskRight2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand schützen")},
    {46, "SharpenProtectMaskRight3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand intensiv schützen")},
    {47, "SharpenProtectMaskSoftSkin1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne leicht schützen")},
    {48, "SharpenProtectMaskSoftSkin2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne schützen")},
    {49, "SharpenProtectMaskSoftSkin3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne stark schützen")},
    {50, "SharpenProtectMaskSoftOrganic1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün leicht schützen")},
    {51, "SharpenProtectMaskSoftOrganic2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün schützen")},
    {52, "SharpenProtectMaskSoftOrganic3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün stark schützen")},
    {53, "SharpenProtectMaskSoftCenter1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum leicht schützen")},
    {54, "SharpenProtectMaskSoftCenter2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum schützen")},
    {55, "SharpenProtectMaskSoftCenter3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum stark schützen")},
    {56, "SharpenProtectMaskSoftBorder1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche leicht schützen")},
    {57, "SharpenProtectMaskSoftBorder2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche schützen")},
    {58, "SharpenProtectMaskSoftBorder3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche stark schützen")},
    {59, "SharpenProtectMaskSoftSky1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau leicht schützen")},
    {60, "SharpenProtectMaskSoftSky2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau schützen")},
    {61, "SharpenProtectMaskSoftSky3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau stark schützen")},
    {62, "SharpenProtectMaskSoftShadow1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten leicht schützen")},
    {63, "SharpenProtectMaskSoftShadow2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten schützen")},
    {64, "SharpenProtectMaskSoftShadow3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten stark schützen")},
    {65, "SharpenProtectMaskSoftLight1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter leicht schützen")},
    {66, "SharpenProtectMaskSoftLight2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter schützen")},
    {67, "SharpenProtectMaskSoftLight3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter stark schützen")},
    {68, "SharpenProtectMaskSkinSky1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau leicht schützen")},
    {69, "SharpenProtectMaskSkinSky2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau schützen")},
    {70, "SharpenProtectMaskSkinSky3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau stark schützen")},
    {71, "SharpenProtectMaskSkinOrganic1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün leicht schützen")},
    {72, "SharpenProtectMaskSkinOrganic2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün schützen")},
    {73, "SharpenProtectMaskSkinOrganic3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün stark schützen")},
    {74, "SharpenProtectMaskSkinCenter1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum leicht schützen")},
    {75, "SharpenProtectMaskSkinCenter2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum schützen")},
    {76, "SharpenProtectMaskSkinCenter3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum stark schützen")},
    {77, "SharpenProtectMaskSkinBorder1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche leicht schützen")},
    {78, "SharpenProtectMaskSkinBorder2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche schützen")},
    {79, "SharpenProtectMaskSkinBorder3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche stark schützen")},
    {80, "SharpenProtectMaskSkinShadow1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten leicht schützen")},
    {81, "SharpenProtectMaskSkinShadow2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten schützen")},
    {82, "SharpenProtectMaskSkinShadow3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten stark schützen")},
    {83, "SharpenProtectMaskSkinLight1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter leicht schützen")},
    {84, "SharpenProtectMaskSkinLight2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter schützen")},
    {85, "SharpenProtectMaskSkinLight3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter stark schützen")},
    {86, "SharpenProtectMaskSkyOrganic1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün leicht schützen")},
    {87, "SharpenProtectMaskSkyOrganic2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün schützen")},
    {88, "SharpenProtectMaskSkyOrganic3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün stark schützen")},
    {89, "SharpenProtectMaskSkyShadow1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten leicht schützen")},
    {90, "SharpenProtectMaskSkyShadow2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten schützen")},
    {91, "SharpenProtectMaskSkyShadow3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten stark schützen")},
    {92, "SharpenProtectMaskSkyLight1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter leicht schützen")},
    {93, "SharpenProtectMaskSkyLight2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter schützen")},
    {94, "SharpenProtectMaskSkyLight3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter stark schützen")},
    {95, "SharpenProtectMaskSkyDetail1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details leicht schützen")},
    {96, "SharpenProtectMaskSkyDetail2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details schützen")},
    {97, "SharpenProtectMaskSkyDetail3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details stark schützen")},
    {98, "SharpenProtectMaskSkyTop1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben leicht schützen")},
    {99, "SharpenProtectMaskSkyTop2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben schützen")},
    {100, "SharpenProtectMaskSkyTop3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben stark schützen")},
    {101, "SharpenProtectMaskSoft0",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche minimal schützen")},
    {102, "SharpenProtectMaskSoft4",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche intensiv schützen")},
    {103, "SharpenProtectMaskSoft_25",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 25% Glatte B. minimal")},
    {104, "SharpenProtectMaskSoft_50",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 50% Glatte B. minimal")},
    {105, "SharpenProtectMaskSoft_75",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 75% Glatte B. minimal")},
    {106, "SharpenProtectMaskSoftDetail1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details leicht schützen")},
    {107, "SharpenProtectMaskSoftDetail2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details schützen")},
    {108, "SharpenProtectMaskSoftDetail3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details stark schützen")},
    {115, "SharpenProtectMaskDeepShadow",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Tiefe Schatten schützen")},
    {116, "SharpenProtectMaskHighLight",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Spitzlichter schützen")},
    {117, "SharpenProtectMaskAllowDeepShadow",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Tiefe Schatten zulassen")},
    {118, "SharpenProtectMaskAllowShadow",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten zulassen")},
    {119, "SharpenProtectMaskAllowMidtones",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Mitteltöne zulassen")},
    {120, "SharpenProtectMaskAllowLight", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Lichter zulassen")},
    {121, "SharpenProtectMaskAllowHighLight",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Spitzlichter zulassen")},
};

// Returned by reference, so that SetProtectMaskKernelHook and CreateMaskByType work on the same
// object. While it is empty, the kernels are called directly.
ProtectMaskKernelHook &kernelHook() {
  static ProtectMaskKernelHook hook;
  return hook;
}

// The values are indexes into kKernels: a kernel added, removed or moved here needs the same
// change at the same place there, or a preset would silently run another kernel. It also needs a
// case in fillRows, which lays out its parameter rows.
enum Kernel {
  kSkin,
  kSky,
  kGrass,
  kDetail,
  kPresetDetail,
  kSaturation,
  kGradation,
  kGradient,
  kVignette,
  kExpVignette,
  kPresetExpVignette,
};

// A kernel with the name it is announced by; CreateMaskByType hands both to the hook, while a
// direct call uses the function alone.
struct KernelEntry {
  const char *name;
  ProtectMaskKernel func;
};

// In the order of the Kernel enum, since CreateMaskByType picks the entry by
// kKernels[runs[i].kernel].
const KernelEntry kKernels[] = {
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPresetMaskDetail", MP_calcPresetMaskDetail},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskExpVignette", MP_calcPixelMaskExpVignette},
    {"MP_calcPresetMaskExpVignette", MP_calcPresetMaskExpVignette},
};

// One kernel run of a preset. `strength` is row 0 (the softening for the
// gradation kernel); curve and line are six (x, y) points and a segment.
struct MaskRun {
  Kernel kernel;
  // Its sense depends on the kernel: a strength for skin, sky or grass, a radius for the
  // vignettes, the extent for the gradient. A larger value does not always protect more, see
  // kSmoothDetail and kBorderRadius.
  float strength;
  // Does not by itself tell protecting from allowing: the protecting presets run kSkin without it
  // but kSky and kGrass with it, and the presets that admit only such colours use the opposite
  // value.
  bool invert;
  float coverage;  // preset kernels only
  // Six y values for kGradation and null for the other kernels. It points into the constant tables
  // below, so a run can be copied freely and owns nothing.
  const float *curve;
  // Four floats for kGradient, null for the other kernels; fillRows reads it without a check.
  const float *line;
};

// Luminance curves of the gradation kernel (y at x = 0, 0.2 .. 1).
const float kCurve13[6] = {0, 0.3f, 0.7f, 0.9f, 1, 1};
// Low in the middle and high at both ends, so the midtones are held back. In all these curves a
// low y withholds the effect at that luminance and a high y lets it through.
const float kCurve14[6] = {1, 0.5f, 0.1f, 0.1f, 0.5f, 1};
// The mirror image of kCurve13: the same values read from the right, which moves the protection
// from the shadows to the lights. kCurve116 mirrors kCurve115 in the same way.
const float kCurve15[6] = {1, 1, 0.9f, 0.7f, 0.3f, 0};
const float kCurve16[6] = {0, 0.4f, 0.95f, 0.95f, 0.4f, 0};
const float kCurve115[6] = {0, 0.8f, 0.95f, 1, 1, 1};
const float kCurve116[6] = {1, 1, 1, 0.95f, 0.8f, 0};
// From here to kCurve121 the curves admit a tonal range instead of protecting it. Each is 1 minus
// its protecting counterpart: 117 belongs to 115, 118 to 13, 119 to 14, 120 to 15 and 121 to 116.
// For example 0.8 at x = 0.2 in kCurve115 becomes 0.2 here. The gradation runs never set invert,
// so a change to one curve of a pair has to be carried over to the other by hand.
const float kCurve117[6] = {1, 0.2f, 0.05f, 0, 0, 0};
const float kCurve118[6] = {1, 0.7f, 0.3f, 0.1f, 0, 0};
const float kCurve119[6] = {0, 0.5f, 0.9f, 0.9f, 0.5f, 0};
const float kCurve120[6] = {0, 0, 0.1f, 0.3f, 0.7f, 1};
const float kCurve121[6] = {0, 0, 0, 0.05f, 0.2f, 1};
// For the combined presets, one row per level from light to strong. The middle row equals
// kCurve13; the y at x = 0.2 falls from 0.35 over 0.3 to 0.25, so a higher level holds back more
// of the dark tones.
const float kShadowCurves[3][6] = {{0, 0.35f, 0.75f, 0.95f, 1, 1}, {0, 0.3f, 0.7f, 0.9f, 1, 1},
                                   {0, 0.25f, 0.6f, 0.85f, 1, 1}};
// Each row is the same row of kShadowCurves read backwards, and the middle one equals kCurve15.
const float kLightCurves[3][6] = {{1, 1, 0.95f, 0.75f, 0.35f, 0}, {1, 1, 0.9f, 0.7f, 0.3f, 0},
                                  {1, 1, 0.85f, 0.6f, 0.25f, 0}};

// Lines of the gradient kernel: top, bottom, left, right.
const float kLineTop[4] = {0.2f, 0, 0.8f, 0};
// Two points as x, y, x, y in fractions of the picture, with y = 0 at the top. Each segment covers
// its edge from 0.2 to 0.8; the left and right ones have the coordinates swapped.
const float kLineBottom[4] = {0.2f, 1, 0.8f, 1};
const float kLineLeft[4] = {0, 0.2f, 0, 0.8f};
const float kLineRight[4] = {1, 0.2f, 1, 0.8f};

// This and the tables after it hold one value for each of the three levels of a preset group,
// indexed 0 to 2. Single and combined presets share them: a new value here changes presets 1 to 3
// as well as 47 to 49 and 68 to 85.
const float kSkinStrength[3] = {0.3f, 0.68f, 0.95f};
const float kSkyStrength[3] = {0.5f, 0.8f, 1.0f};
const float kGrassStrength[3] = {0.7f, 0.85f, 1.0f};
// Grows with the level, because the centre presets run the vignette inverted and a larger radius
// then protects a larger middle.
const float kCentreRadius[3] = {0.43f, 0.55f, 0.78f};
// Falls with the level, the other way round from kCentreRadius: the border presets run the
// vignette without invert, and a smaller radius leaves more of the rim protected. Presets 112 to
// 114 use it too, with the kExpVignette kernel.
const float kBorderRadius[3] = {0.7f, 0.5f, 0.35f};
const float kGradientExtent[3] = {0.3f, 0.65f, 1.0f};
// A lower value protects smooth areas more. Presets 101 and 102 extend the scale at both ends with
// 1.0 and 0.4, so the order from minimal to most intense is 1.0, 0.97, 0.9, 0.75, 0.4.
const float kSmoothDetail[3] = {0.97f, 0.9f, 0.75f};
// Used with invert set, so here, unlike in kSmoothDetail, a higher value protects more.
const float kDetailProtect[3] = {0.1f, 0.5f, 0.8f};

// The defaults let a caller name only what its kernel reads. The order of the arguments differs
// from that of the fields, where coverage stands before curve and line, so the aggregate below has
// to reorder them.
MaskRun run(Kernel k, float strength, bool invert, const float *curve = nullptr, const float *line = nullptr,
            float coverage = 1.0f) {
  return MaskRun{k, strength, invert, coverage, curve, line};
}

// The runs of a preset (at most two); 0 for a number without an entry.
int presetRuns(int preset, float soften, MaskRun out[2]) {
  // Both ends are included. The returns below use the comma operator: the assignment fills out[0]
  // first, then the value after the comma is returned as the number of runs.
  auto in = [preset](int first, int last) { return preset >= first && preset <= last; };
  // Single-kernel presets.
  if (in(1, 3)) return out[0] = run(kSkin, kSkinStrength[preset - 1], false), 1;
  // The same kernel as presets 1 to 3 with invert turned round, so that only skin tones are let
  // through. Presets 21 and 22 do the same for sky and grass, where protecting sets invert and
  // admitting clears it.
  if (preset == 20) return out[0] = run(kSkin, 0.5f, true), 1;
  if (in(4, 6)) return out[0] = run(kSky, kSkyStrength[preset - 4], true), 1;
  if (preset == 21) return out[0] = run(kSky, 0.75f, false), 1;
  if (in(17, 19)) return out[0] = run(kGrass, kGrassStrength[preset - 17], true), 1;
  if (preset == 22) return out[0] = run(kGrass, 0.7f, false), 1;
  if (in(7, 9)) return out[0] = run(kDetail, kSmoothDetail[preset - 7], false), 1;
  if (preset == 101) return out[0] = run(kDetail, 1.0f, false), 1;
  if (preset == 102) return out[0] = run(kDetail, 0.4f, false), 1;
  if (in(10, 12)) return out[0] = run(kDetail, kDetailProtect[preset - 10], true), 1;
  // These keep the strength 1.0 of preset 101 and vary only the coverage, which takes the preset
  // variant of the detail kernel with its extra row. Preset 104, for example, runs with the
  // coverage 0.5.
  if (in(103, 105)) {
    static const float coverage[3] = {0.25f, 0.5f, 0.75f};
    return out[0] = run(kPresetDetail, 1.0f, false, nullptr, nullptr, coverage[preset - 103]), 1;
  }
  // Colours and greys share one kernel. Protecting colours inverts it and raises the value with
  // the level; protecting greys, in the next branch, leaves it uninverted and lowers the value
  // from 0.95 to 0.25.
  if (in(23, 25)) {
    static const float s[3] = {0.4f, 0.75f, 0.95f};
    return out[0] = run(kSaturation, s[preset - 23], true), 1;
  }
  if (in(26, 28)) {
    static const float s[3] = {0.95f, 0.6f, 0.25f};
    return out[0] = run(kSaturation, s[preset - 26], false), 1;
  }
  if (in(13, 16) || in(115, 121)) {
    static const float *const curves[] = {kCurve13,  kCurve14,  kCurve15,  kCurve16,  kCurve115, kCurve116,
                                          kCurve117, kCurve118, kCurve119, kCurve120, kCurve121};
    // Joins the two number ranges into one index: 13 to 16 give 0 to 3, and 115 to 121 give 4 to
    // 10. Preset 118, for example, gives 118 - 115 + 4 = 7, which is kCurve118. The list above has
    // to stay in this order.
    const int i = preset <= 16 ? preset - 13 : preset - 115 + 4;
    // The caller's softening takes the place of the strength, because fillRows writes strength to
    // row 0 and this kernel expects the softening there.
    return out[0] = run(kGradation, soften, false, curves[i]), 1;
  }
  if (in(29, 31)) return out[0] = run(kVignette, kCentreRadius[preset - 29], true), 1;
  if (in(32, 34)) return out[0] = run(kVignette, kBorderRadius[preset - 32], false), 1;
  // The numbers 109 to 114 have runs but no entry in kPresets: CreateMaskByType carries them out,
  // while ProtectMaskPreset returns null for them. Preset 110 gives the radius 0.55 with the
  // coverage 0.875.
  if (in(109, 111)) {
    static const float radius[3] = {0.35f, 0.55f, 0.75f};
    static const float coverage[3] = {0.75f, 0.875f, 1.0f};
    return out[0] = run(kPresetExpVignette, radius[preset - 109], true, nullptr, nullptr, coverage[preset - 109]),
           1;
  }
  if (in(112, 114)) return out[0] = run(kExpVignette, kBorderRadius[preset - 112], false), 1;
  if (in(35, 46)) {
    static const float *const lines[4] = {kLineTop, kLineBottom, kLineLeft, kLineRight};
    // Four edges of three levels each. Preset 43 gives 43 - 35 = 8, so group 8 / 3 = 2 is
    // kLineLeft and the level 8 % 3 = 2 gives the extent 1.0.
    const int group = (preset - 35) / 3;
    return out[0] = run(kGradient, kGradientExtent[(preset - 35) % 3], true, nullptr, lines[group]), 1;
  }

  // Two-kernel presets: a first mask without display, then the second one.
  // Their groups of three start at 47, 50 .. 98; g is the place in the group.
  const int g = (preset - 47) % 3;
  // These three are built before the preset's range is known, so g has to be a valid index for
  // every number that gets here. It is, because all numbers from 1 to 46 have returned above and
  // CreateMaskByType turns away those below 1; a smaller number would make g negative and read
  // outside the tables.
  const MaskRun smooth = run(kDetail, kSmoothDetail[g], false);
  const MaskRun skin = run(kSkin, kSkinStrength[g], false);
  const MaskRun sky = run(kSky, kSkyStrength[g], true);
  // Fills out in the order in which CreateMaskByType runs the kernels, and returns the count for
  // the caller to pass on. The order matters, since only the second run may show the mask.
  auto two = [&out](const MaskRun &first, const MaskRun &second) {
    out[0] = first;
    out[1] = second;
    return 2;
  };
  // Preset 48, for example, has g = (48 - 47) % 3 = 1 and runs the detail kernel at 0.9, then the
  // skin kernel at 0.68.
  if (in(47, 49)) return two(smooth, run(kSkin, kSkinStrength[g], false));
  if (in(50, 52)) return two(smooth, run(kGrass, kGrassStrength[g], true));
  if (in(53, 55)) return two(smooth, run(kVignette, kCentreRadius[g], true));
  if (in(56, 58)) return two(smooth, run(kVignette, kBorderRadius[g], false));
  if (in(59, 61)) return two(smooth, run(kSky, kSkyStrength[g], true));
  if (in(62, 64)) return two(smooth, run(kGradation, soften, false, kShadowCurves[g]));
  if (in(65, 67)) return two(smooth, run(kGradation, soften, false, kLightCurves[g]));
  // This group does not fit the steps of three from 47: (106 - 47) % 3 is 2, not 0. It therefore
  // counts its level from 106 instead of using g.
  if (in(106, 108)) {
    // Like kSmoothDetail except at the first level, which has 1.0 in place of 0.97. Preset 106
    // thus runs the detail kernel twice, first at 1.0, then inverted at 0.1.
    static const float first[3] = {1.0f, 0.9f, 0.75f};
    return two(run(kDetail, first[preset - 106], false), run(kDetail, kDetailProtect[preset - 106], true));
  }
  if (in(68, 70)) return two(skin, run(kSky, kSkyStrength[g], true));
  if (in(71, 73)) return two(skin, run(kGrass, kGrassStrength[g], true));
  if (in(74, 76)) return two(skin, run(kVignette, kCentreRadius[g], true));
  if (in(77, 79)) return two(skin, run(kVignette, kBorderRadius[g], false));
  if (in(80, 82)) return two(skin, run(kGradation, soften, false, kShadowCurves[g]));
  if (in(83, 85)) return two(skin, run(kGradation, soften, false, kLightCurves[g]));
  if (in(86, 88)) return two(sky, run(kGrass, kGrassStrength[g], true));
  if (in(89, 91)) return two(sky, run(kGradation, soften, false, kShadowCurves[g]));
  if (in(92, 94)) return two(sky, run(kGradation, soften, false, kLightCurves[g]));
  if (in(95, 97)) return two(sky, run(kDetail, kDetailProtect[g], true));
  // Only the top edge is offered together with the sky. Preset 99 has g = 52 % 3 = 1: the sky at
  // 0.8, then the gradient with the extent 0.65.
  if (in(98, 100)) return two(sky, run(kGradient, kGradientExtent[g], true, nullptr, kLineTop));
  // Reached by numbers above 121; the caller then runs no kernel.
  return 0;
}

// Layer row (method 0, opacity 100) and an all-zero geometry row after it.
void setLayerAndGeometry(MP_Params &rec, int layerRow) {
  // These two rows close the block of every kernel, but at a different place for each, since they
  // follow its own rows. The second row is cleared explicitly because the record is used again for
  // a second run, whose geometry row may lie where the first run had its layer row: after a detail
  // run row 5 holds the opacity 100, and a skin or grass run needs zeros there.
  rec.p[layerRow][0] = 0.0f;
  rec.p[layerRow][1] = 100.0f;
  std::memset(rec.p[layerRow + 1], 0, sizeof rec.p[layerRow + 1]);
}

// Writes the rows of one run; show is the run's show value (0 or 1).
void fillRows(MP_Params &rec, const MaskRun &r, float soften, float show) {
  // The record holds floats only, so the flag is passed on as 1 or 0.
  const float invert = r.invert ? 1.0f : 0.0f;
  // Each kernel has its own row layout, and a value in the wrong row would be taken for another
  // parameter. The invert flag, for example, goes to row 1 for kGradient and kVignette, to row 3
  // for the detail and saturation kernels and to row 2 for the others; show always takes the row
  // after it. The gradient and vignette layouts have no row for the softening, so it has no effect
  // on those runs.
  switch (r.kernel) {
    case kSkin:
    case kGrass:
      rec.p[0][0] = r.strength;
      rec.p[1][0] = soften;
      rec.p[2][0] = invert;
      rec.p[3][0] = show;
      setLayerAndGeometry(rec, 4);
      break;
    // The layout of skin and grass with one more row of two fixed values, which moves the layer
    // row from 4 to 5.
    case kSky:
      rec.p[0][0] = r.strength;
      rec.p[1][0] = soften;
      rec.p[2][0] = invert;
      rec.p[3][0] = show;
      rec.p[4][0] = 0.0f;
      rec.p[4][1] = 1.0f;
      setLayerAndGeometry(rec, 5);
      break;
    case kDetail:
    case kPresetDetail:
    case kSaturation:
      rec.p[0][0] = r.strength;
      rec.p[1][0] = soften;
      // A fixed row between the softening and the flags; it puts invert and show one row later
      // than in the skin layout.
      rec.p[2][0] = 0.5f;
      rec.p[3][0] = invert;
      rec.p[4][0] = show;
      // The preset variant reads its coverage from row 5, where the plain kernels have their layer
      // row, so layer and geometry move on to rows 6 and 7.
      if (r.kernel == kPresetDetail) {
        rec.p[5][0] = r.coverage;
        setLayerAndGeometry(rec, 6);
      } else {
        setLayerAndGeometry(rec, 5);
      }
      break;
    case kGradation:
      // presetRuns has put the softening into strength, so row 0 carries it and the soften
      // argument is not read in this case.
      rec.p[0][0] = r.strength;
      rec.p[1][0] = 0.5f;
      rec.p[2][0] = invert;
      rec.p[3][0] = show;
      // Needs the six values of the run's curve, which each kGradation run in presetRuns supplies.
      MP_SetCurveRow(rec, 4, r.curve);
      setLayerAndGeometry(rec, 5);
      break;
    case kGradient:
      rec.p[0][0] = r.strength;
      rec.p[1][0] = invert;
      rec.p[2][0] = show;
      // The two end points of the segment share one row, as x, y, x, y.
      for (int i = 0; i < 4; ++i) rec.p[3][i] = r.line[i];
      setLayerAndGeometry(rec, 4);
      break;
    case kVignette:
      rec.p[0][0] = r.strength;
      rec.p[1][0] = invert;
      rec.p[2][0] = show;
      rec.p[3][0] = 0.5f;
      rec.p[3][1] = 0.5f;
      setLayerAndGeometry(rec, 4);
      break;
    case kExpVignette:
    case kPresetExpVignette:
      rec.p[0][0] = r.strength;
      // A fixed row that kVignette does not have: invert, show and the pair of 0.5 all lie one row
      // later than there.
      rec.p[1][0] = 1.0f;
      rec.p[2][0] = invert;
      rec.p[3][0] = show;
      rec.p[4][0] = 0.5f;
      rec.p[4][1] = 0.5f;
      if (r.kernel == kPresetExpVignette) {
        rec.p[5][0] = r.coverage;
        setLayerAndGeometry(rec, 6);
      } else {
        setLayerAndGeometry(rec, 5);
      }
      break;
  }
}

}  // namespace

// Returns the constant table itself, which stays valid for the whole run and must not be freed.
// The count may be left out by passing null; the entries are in the order of the table, with a gap
// in their numbers.
const SProtectMaskPreset *ProtectMaskPresets(int *count) {
  if (count) *count = static_cast<int>(sizeof kPresets / sizeof kPresets[0]);
  return kPresets;
}

// Searches by number, since number and index part after 108. Null for a number without an entry,
// which includes 109 to 114 although CreateMaskByType can run them.
const SProtectMaskPreset *ProtectMaskPreset(int number) {
  for (const SProtectMaskPreset &p : kPresets)
    if (p.number == number) return &p;
  return nullptr;
}

// Takes effect from the next kernel run on and replaces an earlier hook; passing an empty hook
// brings back the direct calls.
void SetProtectMaskKernelHook(ProtectMaskKernelHook hook) { kernelHook() = std::move(hook); }

// Builds the mask of a preset by running its one or two kernels over the image with one shared
// parameter record. Nothing is returned, and a bad argument or missing buffer ends it quietly.
// Preset 60 with show set, for example, runs the detail kernel at 0.9 with show 0, then the
// inverted sky kernel at 0.8 with show 1. seriesWidth and seriesHeight are the full size, used
// only for the scale factor.
void CExposureSeries::CreateMaskByType(unsigned short *image, int width, int height, int seriesWidth,
                                       int seriesHeight, int show, int preset, float soften) {
  // Preset 0 stands for no mask: the image and the buffers stay as they are.
  if (preset < 1) return;
  if (!image || width <= 0 || height <= 0) return;
  // Has to come before the buffers are fetched, since they are requested for this picture's size.
  MP_UI_AllocBuffers(width, height, 1);
  unsigned short *kept = MP_UI_GetBufferRGB48();
  // The two grey buffers are not passed on from here; they are only checked, so that no kernel
  // starts without them.
  if (!kept || !MP_UI_GetGrey16Buffer1() || !MP_UI_GetGrey16Buffer2()) return;
  // Keeps the picture as it was before the first kernel, which is handed the image itself and may
  // write to it.
  MP_MT_CopyRGB48(image, kept, width, height);

  MP_Params rec;
  // Rows that a run does not write are thus zero at the first run. The record is not cleared again
  // between the runs; fillRows writes the second run's rows over those of the first.
  std::memset(&rec, 0, sizeof rec);
  // Relates the size of the given image to the full size, so that a reduced preview and the full
  // picture can be treated alike.
  rec.previewscalingfactor = MP_CalcScaleFactor(seriesWidth, seriesHeight, width, height);
  MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
  rec.kernel_exponent = MP_UI_GetKernelExponent();
  rec.loopstep = MP_UI_GetLoopstep();

  MaskRun runs[2];
  // Zero for a number without runs, such as 122: the picture has then been copied aside, but the
  // image is left unchanged.
  const int count = presetRuns(preset, soften, runs);
  for (int i = 0; i < count; ++i) {
    // Only the last kernel of a preset paints the mask into the image.
    const float runShow = (i == count - 1 && show) ? 1.0f : 0.0f;
    // The caller's softening goes to both runs of a combined preset, while the strengths differ
    // from run to run.
    fillRows(rec, runs[i], soften, runShow);
    const KernelEntry &k = kKernels[runs[i].kernel];
    // A hook replaces the direct call altogether: it receives the kernel's name and function
    // together with the image and record, and the kernel runs only if the hook calls it.
    if (kernelHook())
      kernelHook()(k.name, k.func, width, height, image, &rec);
    else
      k.func(width, height, image, image, 6, 6, &rec);
  }
}
