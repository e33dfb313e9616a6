#pragma once
// Seam: the result slots and the finishing stages that the processing run
// calls, until the result-slot and finishing-stage work lands and this file
// goes. The stage names and arguments are theirs:
//   CPostProcessing::readFilmSettings, OptimizerDeNoise, ProcessFilmtype,
//   Optimizer, VirtualDetail (fullWidth, fullHeight, preview flag, image,
//   width, height), the grain stages, SelectivePainter and ColorModule
//   (stack, image, width, height), focus peaking and the SCA view.
// Here they are plain stand-ins that leave the image alone; virtual detail
// only moves its progress step 44 from 0 to 1 in a main run, as the real
// stage does when no material is chosen.
//
// The result slots: two process-wide RGB48 buffers, slot 0 the main result,
// slot 1 the preset-preview image.

class CPostProcessing;

// The buffer of a slot (null when it has none) and its size.
unsigned short *PPSeam_SlotImage(bool presetPreview, int *width, int *height);
// Puts a copy of a width x height RGB48 image into the slot (null or an
// empty size empties it); false when the copy cannot be allocated.
bool PPSeam_SetSlotImage(bool presetPreview, const unsigned short *image, int width, int height);
// Empties both slots.
void PPSeam_ReleaseSlots();

// The finishing stages, one entry each; tests may replace the table to see
// which stages a run calls and in which order.
struct PPSeam_FinishingStages {
  void (*readFilmSettings)(CPostProcessing &stack);
  void (*optimizerDeNoise)(CPostProcessing &stack, int fullWidth, int fullHeight, bool preview,
                           unsigned short *image, int width, int height);
  void (*processFilmtype)(CPostProcessing &stack, int fullWidth, int fullHeight, bool preview,
                          unsigned short *image, int width, int height);
  void (*optimizer)(CPostProcessing &stack, int fullWidth, int fullHeight, bool preview,
                    unsigned short *image, int width, int height);
  void (*virtualDetail)(CPostProcessing &stack, int fullWidth, int fullHeight, bool preview,
                        unsigned short *image, int width, int height);
  void (*grain)(CPostProcessing &stack, int fullWidth, int fullHeight, unsigned short *image,
                int width, int height);
  void (*selectivePainter)(CPostProcessing &stack, unsigned short *image, int width, int height);
  void (*colorModule)(CPostProcessing &stack, unsigned short *image, int width, int height);
  void (*focusPeaking)(CPostProcessing &stack, unsigned short *image, int width, int height);
  void (*scaView)(CPostProcessing &stack, unsigned short *image, int width, int height);
};

// The table in use, and its replacement (null restores the stand-ins);
// returns the previous table.
const PPSeam_FinishingStages &PPSeam_Stages();
PPSeam_FinishingStages PPSeam_SetStages(const PPSeam_FinishingStages *stages);
// The stand-in table.
PPSeam_FinishingStages PPSeam_DefaultStages();
