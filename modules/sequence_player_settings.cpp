/*
 * Derives the player's speed range from the number of images and turns a relative position into
 * two neighbouring images and their blend.
 */
#include "modules/sequence_player_settings.h"

#include <algorithm>
#include <cmath>

namespace {
float Bounded(float v, float low, float high) { return std::min(std::max(v, low), high); }
}  // namespace

bool SSequencePlayerSettings::IsDefault() const {
  return ePlayMode == ePM_PINGPONG && bImageBlend && std::fabs(fSpeed - fSpeedDefault) <= (fSpeedMax - fSpeedMin) * 0.01f &&
         std::fabs(fWeightBlendRel - 0.75f) <= 0.01f;
}

float SSequencePlayerSettings::SpeedToRel(float speed) const {
  const float range = fSpeedMax - fSpeedMin;
  // Written as a negation so that a NaN range also gives 0.
  if (!(range > 0.0f)) return 0.0f;
  const float rel = (Bounded(speed, fSpeedMin, fSpeedMax) - fSpeedMin) / range;
  return std::isnan(rel) ? 0.0f : Bounded(rel, 0.0f, 1.0f);
}

void SSequencePlayerSettings::AdaptToImageCount(int count) {
  if (count < 2) {
    *this = SSequencePlayerSettings();
    return;
  }
  // For 10 images r is 4, giving a range of 0.8 to 20 and a default of 4.
  const float r = static_cast<float>(count) / 2.5f;
  fSpeedMin = Bounded(r * 0.2f, 0.2f, 1.0f);
  fSpeedMax = Bounded(r * 5.0f, 5.0f, 500.0f);
  fSpeedDefault = Bounded(r, fSpeedMin, fSpeedMax);
  // A speed from an older project (or none) below 0.2 takes the default.
  if (!(fSpeed >= 0.2f)) fSpeed = fSpeedDefault;
  fSpeed = Bounded(fSpeed, fSpeedMin, fSpeedMax);
}

SSequencePlayerFrame SSequencePlayerFrame::ForImageCount(int count) {
  SSequencePlayerFrame frame;
  if (count < 2) return frame;
  frame.fPosRelPerMs = 0.001f / static_cast<float>(count);
  frame.uiSteps = 255u * static_cast<unsigned>(count - 1) + 1u;
  return frame;
}

void SSequencePlayerFrame::SetPositionRel(float p, int count) {
  if (count < 2 || uiSteps == 0) return;
  if (std::isnan(p)) p = 0.0f;
  // With 3 images there are 511 steps. Position 0.5 gives step 255, so images 1 and 2 with blend
  // 0.
  const float scaled = static_cast<float>(uiSteps) * Bounded(p, 0.0f, 1.0f);
  const unsigned step = std::min(static_cast<unsigned>(scaled), uiSteps);
  const unsigned interval = step / 255u;
  const unsigned last = static_cast<unsigned>(count - 1);
  uiImageA = std::min(interval, last);
  uiImageB = std::min(interval + 1u, last);
  if (uiImageA < uiImageB) {
    fBlend = static_cast<float>(step - 255u * interval) / 256.0f;
  } else {
    // At position 1 both indices meet at the last image; the final pair with full blend keeps A
    // below B.
    uiImageA = last - 1u;
    uiImageB = last;
    fBlend = 1.0f;
  }
}
