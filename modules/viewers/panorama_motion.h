#pragma once
// The motion of the panorama viewer: view angles, turning speeds with
// inertia, zoom easing towards a target and the automatic tour, advanced in
// steps of a given interval. Every step is scaled by interval / 30 ms so the
// motion runs at the same real-time speed at any refresh rate.

#include <QtCore/QSize>

struct PanoramaMotion {
  float yaw = -1.57f;        // radians; decreasing yaw turns the view right
  float pitch = 0.0f;        // radians, -pi/2 .. pi/2; positive looks down
  float yawSpeed = 0.003f;   // radians per 30 ms
  float pitchSpeed = 0.0f;
  float zoom = 1.3f;
  float zoomTarget = 1.0f;   // 0.5 .. 5 after a wheel step
  bool redraw = true;        // forces the next frame
  bool tour = false;
  int tourStep = 0;

  // The start values; the tour step stays.
  void reset();
  // True when nothing moves and no frame is pending: a tick draws nothing.
  bool still() const;
  // One step of `intervalMs` (cut to 100 ms so a slow frame cannot reverse
  // the damping or overshoot the zoom); false when the view is still and
  // nothing was moved.
  bool tick(float intervalMs);
  // A wheel step: the target becomes (delta * 0.004 + 1) times the current
  // zoom, held to 0.5 .. 5; ends the tour.
  void wheel(int delta);
  // A drag of (dx, dy) pixels from the press point sets the speeds; ends the tour.
  void drag(int dx, int dy, bool invertHorizontal, bool invertVertical);
  // Starts the tour (zoom target 1, no free speeds) or ends it.
  void setTour(bool on);
};

// The view size for a screen: about 90 % of the width, half as high, both
// multiples of 32, shrunk in 5 % steps until it fits under the screen height.
QSize PanoramaViewSize(int screenWidth, int screenHeight);

// The refresh interval for a frame time: 1.5 times the frame time plus 1 ms,
// never below 15 ms.
float PanoramaTimerInterval(float frameMs);
