/*
 * Holds the tuning values of the alignment as plain globals and switches them together between
 * five quality levels. MP_UI_SetAlignQuality assigns every global defined here, first those that
 * are equal at all levels, then those taken from one row of a table, and prints a selection while
 * logging is on. The globals carry no lock, so the quality must not change while an alignment
 * reads them.
 */
#include "engine/align/align_settings.h"

#include <climits>
#include <cstdio>

#include "engine/core/settings.h"

// The initial values are those of quality 1, which engine start-up sets.
int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
// AlignCommon::Accept refuses a move whose end agreement lies below this, however large its gain.
float MP_def_pic_min_equality = 0.5f;
// Accept wants more than this gain: from 0.9, an end of 0.9005 is refused and 0.902 passes.
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
int MP_align_scroll_abtastrate = 37;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_centerspan = 1.0f;
int MP_align_rotate_singleskip = 1;
float MP_align_pass_min_improvement = 0.002f;
int MP_align_scroll_stopsteps_x = INT_MAX;

// From here on the values depend on the quality; they repeat row 1 of kQuality and have to be
// changed together with it.
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_stopsteps_y = 30;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrate_center = 100;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_abtastrate_center = 100;
int MP_align_detail_stopsteps = 30;
int MP_align_max_passes = 5;

namespace {

// One column per quality level 0..4.
struct QualityColumn {
  // The rows of kQuality fill these fields by position. Swapping two neighbours of one type, such
  // as zoomRate and zoomRateCenter, would still compile and silently exchange their values.
  float scrollRadius;
  int scrollStopstepsY;
  float zoomPercent;
  int zoomSteps;
  int zoomCentersteps;
  int zoomRate;
  int zoomRateCenter;
  float rotateMaxangle;
  int rotateAnglesteps;
  int rotateCentersteps;
  int rotateRate;
  int rotateRateCenter;
  int detailStopsteps;
  int maxPasses;
};

// Indexed by quality. Not every value grows with each level: the four rates stay at 100 for levels
// 1 to 3, and maxPasses is 7 at both 3 and 4, while zoomSteps jumps from 40 to 360 and
// rotateAnglesteps from 14 to 325 at the last.
constexpr QualityColumn kQuality[5] = {
    {0.06f, 20, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80, 20, 4},
    {0.1f, 30, 0.1f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100, 30, 5},
    {0.16f, 40, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100, 60, 6},
    {0.24f, 50, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100, 90, 7},
    {0.3f, 70, 0.2f, 360, 7, 200, 200, 8.0f, 325, 7, 200, 200, 120, 7},
};

const char *const kSeparator = "----------------------------------------- \r\n";

}  // namespace

void MP_UI_SetAlignQuality(int quality) {
  // Out of range means the default, not the nearest level: 5 gives 1, not 4. This also keeps the
  // table index below valid.
  if (quality < 0 || quality > 4) quality = 1;

  // Written again on each call although no level changes them, so a value altered elsewhere
  // returns to its default.
  MP_align_skip_on_no_change = 1;
  MP_align_use_self_congruence = 0;
  MP_align_pass_reduce = 0;
  MP_def_pic_min_equality = 0.5f;
  MP_align_minimum_improvement = 0.001f;
  MP_def_pic_percentil_for_equal = 0.99f;
  MP_align_zoom_predict_direction = 0;
  MP_align_scroll_abtastrate = 37;
  MP_align_zoom_centerspan = 1.0f;
  MP_align_rotate_centerspan = 1.0f;
  MP_align_rotate_singleskip = 1;
  MP_align_pass_min_improvement = 0.002f;
  MP_align_scroll_stopsteps_x = INT_MAX;

  const QualityColumn &q = kQuality[quality];
  MP_align_scroll_radius = q.scrollRadius;
  MP_align_scroll_stopsteps_y = q.scrollStopstepsY;
  MP_align_zoom_percent = q.zoomPercent;
  MP_align_zoom_steps = q.zoomSteps;
  MP_align_zoom_centersteps = q.zoomCentersteps;
  MP_align_zoom_abtastrate = q.zoomRate;
  MP_align_zoom_abtastrate_center = q.zoomRateCenter;
  MP_align_rotate_maxangle = q.rotateMaxangle;
  MP_align_rotate_anglesteps = q.rotateAnglesteps;
  MP_align_rotate_centersteps = q.rotateCentersteps;
  MP_align_rotate_abtastrate = q.rotateRate;
  MP_align_rotate_abtastrate_center = q.rotateRateCenter;
  MP_align_detail_stopsteps = q.detailStopsteps;
  MP_align_max_passes = q.maxPasses;

  // All values are in place by now; without logging only the printout is skipped.
  if (!MP_UI_GetLogOutput()) return;
  std::printf("%s", kSeparator);
  std::printf("Align Quality: %d\r\n", quality);
  std::printf("%s", kSeparator);
  // The one printed value that this function does not set.
  std::printf("MP_align_mtb_size              : %d\r\n", MP_align_mtb_size);
  std::printf("MP_align_skip_on_no_change     : %d\r\n", MP_align_skip_on_no_change);
  std::printf("MP_align_use_self_congruence   : %d\r\n", MP_align_use_self_congruence);
  std::printf("MP_align_pass_reduce           : %d\r\n", MP_align_pass_reduce);
  std::printf("\r\n");
  std::printf("MP_def_pic_min_equality        : %f\r\n", MP_def_pic_min_equality);
  std::printf("MP_align_minimum_improvement   : %f\r\n", MP_align_minimum_improvement);
  std::printf("MP_def_pic_percentil_for_equal : %f\r\n", MP_def_pic_percentil_for_equal);
  std::printf("\r\n");
  std::printf("MP_align_zoom_predict_direction: %d\r\n", MP_align_zoom_predict_direction);
  std::printf("\r\n");
  std::printf("MP_align_scroll_radius         : %f\r\n", MP_align_scroll_radius);
  std::printf("MP_align_scroll_abtastrate     : %d\r\n", MP_align_scroll_abtastrate);
  std::printf("\r\n");
  std::printf("MP_align_zoom_percent          : %f\r\n", MP_align_zoom_percent);
  std::printf("MP_align_zoom_steps            : %d\r\n", MP_align_zoom_steps);
  std::printf("MP_align_zoom_centersteps      : %d\r\n", MP_align_zoom_centersteps);
  std::printf("MP_align_zoom_abtastrate       : %d\r\n", MP_align_zoom_abtastrate);
  std::printf("MP_align_zoom_centerspan       : %f\r\n", MP_align_zoom_centerspan);
  std::printf("\r\n");
  std::printf("MP_align_rotate_maxangle       : %f\r\n", MP_align_rotate_maxangle);
  std::printf("MP_align_rotate_anglesteps     : %d\r\n", MP_align_rotate_anglesteps);
  std::printf("MP_align_rotate_centersteps    : %d\r\n", MP_align_rotate_centersteps);
  std::printf("MP_align_rotate_abtastrate     : %d\r\n", MP_align_rotate_abtastrate);
  std::printf("MP_align_rotate_centerspan     : %f\r\n", MP_align_rotate_centerspan);
  std::printf("MP_align_rotate_singleskip     : %d\r\n", MP_align_rotate_singleskip);
  std::printf("%s", kSeparator);
  // Pushes the block out at once even where standard output is buffered, as it is when redirected
  // to a file.
  std::fflush(stdout);
}
