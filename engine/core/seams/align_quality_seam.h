#pragma once
// Seam for the alignment settings until the alignment subsystem lands and
// replaces this file: engine start-up sets quality level 1.

// Quality level 0..4; any other value is taken as 1.
void MP_UI_SetAlignQuality(int quality);
// The level last set (least form; the alignment keeps its own parameters).
extern int MP_align_quality;
