#pragma once
// Engine-wide parameters of the exposure alignment: search limits, step
// counts, sampling rates and acceptance thresholds. They are written only by
// MP_UI_SetAlignQuality (the number of threshold-bitmap levels has its own
// setter, MP_UI_SetAlignMTBSize) and only read by the alignment stages, which
// may run on several alignment threads at once.

// Quality 0..4 (anything else is taken as 1): writes every parameter below
// and, while logging is on, prints the resulting values.
void MP_UI_SetAlignQuality(int quality);

// ---- Independent of the quality ------------------------------------------
extern int MP_align_skip_on_no_change;        // 1: an unchanged exposure sits out later passes
extern int MP_align_use_self_congruence;      // 1: rotation/zoom measure with their own comparator
extern int MP_align_pass_reduce;              // 1: centre steps shrink by one per pass
extern float MP_def_pic_min_equality;         // least agreement of an accepted result (0.5)
extern float MP_align_minimum_improvement;    // least gain over the start agreement (0.001)
extern float MP_def_pic_percentil_for_equal;  // agreement counting as aligned (0.99)
extern int MP_align_zoom_predict_direction;   // 1: zoom tests four scales to pick a direction
extern int MP_align_scroll_abtastrate;        // shift search samples every (size / rate)-th line (37)
extern float MP_align_zoom_centerspan;        // spread of the zoom centres (1.0)
extern float MP_align_rotate_centerspan;      // spread of the rotation centres (1.0)
extern int MP_align_rotate_singleskip;        // 1: rotation candidates terminate early
extern float MP_align_pass_min_improvement;   // least improvement for another pass (0.002)
extern int MP_align_scroll_stopsteps_x;       // twice the horizontal stall run (never met)

// ---- Set by the quality ---------------------------------------------------
extern float MP_align_scroll_radius;
extern int MP_align_scroll_stopsteps_y;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrate_center;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrate_center;
extern int MP_align_detail_stopsteps;
extern int MP_align_max_passes;
