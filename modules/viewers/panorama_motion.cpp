/*
 * Moves a panorama camera by inertia, eased zoom or an automatic tour. Wheel and drag only set
 * targets and speeds and end the tour; tick then advances the pose by the elapsed time. Once still
 * holds, tick returns false and changes nothing.
 */
#include "modules/viewers/panorama_motion.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.1415927f;
constexpr float kLongestStepMs = 100.0f;
constexpr float kShortestIntervalMs = 15.0f;
}  // namespace

void PanoramaMotion::reset() {
  redraw = true;
  yaw = -1.57f;
  pitch = 0.0f;
  yawSpeed = 0.003f;
  pitchSpeed = 0.0f;
  zoom = 1.3f;
  zoomTarget = 1.0f;
  tour = false;
}

bool PanoramaMotion::still() const {
  // A set redraw flag keeps tick returning true, since tick never clears it.
  return std::fabs(zoom - zoomTarget) < 0.01f && std::fabs(yawSpeed) < 0.0001f && std::fabs(pitchSpeed) < 0.0001f &&
         !redraw && !tour;
}

bool PanoramaMotion::tick(float intervalMs) {
  if (still()) return false;
  // Speeds are per 30 ms; the cap keeps a long stall from jumping the view and the decay factor
  // positive.
  const float e = std::clamp(intervalMs, 0.0f, kLongestStepMs);
  yaw += e * yawSpeed / 30.0f;
  pitch += e * pitchSpeed / 30.0f;
  if (pitch <= -kHalfPi) {
    pitch = -kHalfPi;
    pitchSpeed = 0.0f;
  }
  if (pitch >= kHalfPi) {
    pitch = kHalfPi;
    pitchSpeed = 0.0f;
  }
  if (tour) {
    tourStep += 2;
    const float t = static_cast<float>(tourStep);
    // The tour overwrites the angles integrated above.
    yaw = std::cos(t * 1.3f * 0.000179f * e / 30.0f) * kPi * 0.7721f + std::sin(t * 1.3f * 0.000473f * e / 30.0f) * kPi;
    pitch = std::cos(t * 1.2f * 0.0037f * e / 30.0f) * 0.12f + std::sin(t * 1.2f * 0.0017f * e / 30.0f) * 0.12f;
  } else {
    const float decay = 1.0f - e * 0.05f / 30.0f;
    yawSpeed *= decay;
    pitchSpeed *= decay;
  }
  zoom += (zoomTarget - zoom) * 0.1f * e / 30.0f;
  return true;
}

void PanoramaMotion::wheel(int delta) {
  // Scales the current zoom, not the target: delta 120 at zoom 1 targets 1.48.
  zoomTarget = std::clamp((static_cast<float>(delta) * 0.004f + 1.0f) * zoom, 0.5f, 5.0f);
  tour = false;
}

void PanoramaMotion::drag(int dx, int dy, bool invertHorizontal, bool invertVertical) {
  // At zoom 4 the same drag turns half as fast.
  const float s = std::sqrt(zoom);
  yawSpeed = static_cast<float>(dx) / (invertHorizontal ? -15000.0f : 15000.0f) / s;
  pitchSpeed = static_cast<float>(dy) / (invertVertical ? 7500.0f : -7500.0f) / s;
  tour = false;
}

void PanoramaMotion::setTour(bool on) {
  tour = on;
  if (!on) return;
  zoomTarget = 1.0f;
  yawSpeed = 0.0f;
  pitchSpeed = 0.0f;
}

QSize PanoramaViewSize(int screenWidth, int screenHeight) {
  const float sw = static_cast<float>(screenWidth);
  float f = 0.9f;
  int w = 0, h = 0;
  for (;;) {
    // Width 2000 and height 1000 give 1792 x 896, both multiples of 32.
    const int full = static_cast<int>(sw * f);
    w = full / 32 * 32;
    h = static_cast<int>(static_cast<float>(full) * 0.5f) / 32 * 32;
    f -= 0.05f;
    if (h < screenHeight || f <= 0.05f) break;
  }
  return QSize(w, h);
}

float PanoramaTimerInterval(float frameMs) { return std::max(kShortestIntervalMs, frameMs * 1.5f + 1.0f); }
