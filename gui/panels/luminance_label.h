#pragma once
// The threshold bar of the compare dock: a luminance graph with a low and a
// high threshold handle the user drags, double-clicks back to its default,
// or hovers. The thresholds keep a gap of at least 0.05. GUI thread only.

#include <cstdint>

#include "kit/bounded_values.h"
#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class CLuminanceLabel;

struct SLuminanceHandle {
  CLuminanceLabel *owner = nullptr;
  SBoundedFloat value;
  bool hover = false;
  bool drag = false;
  int dragOffset = 0;  // handle x minus pointer x at the start of a drag
};

class CLuminanceLabel : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // 1/22 and 21/22 in single precision.
  static constexpr float kDefaultLow = 1.0f / 22.0f;
  static constexpr float kDefaultHigh = 21.0f / 22.0f;
  static constexpr float kMinimumGap = 0.05f;
  static constexpr int kHoverPixels = 8;

  explicit CLuminanceLabel(QWidget *parent);
  ~CLuminanceLabel() override;

  float Low() const { return m_Handles[0].value.value; }
  float High() const { return m_Handles[1].value.value; }
  // Low: takes v (clamped to 0..1) and lifts the high threshold to at
  // least v + 0.05 (at most 1). High: takes v and lowers the low threshold
  // to at most v - 0.05 (at least 0).
  void SetLow(float v);
  void SetHigh(float v);
  // Both thresholds back at their defaults, no hover, no drag.
  void ResetHandles();
  const SLuminanceHandle &Handle(int index) const { return m_Handles[index]; }
  // Where a threshold stands on a bar of the given width.
  static int HandleX(float value, int width);

  // Renders the graph with luminance mode 0..3; a failed rendering keeps
  // the old picture (false).
  bool Render(int mode);
  bool HasPicture() const { return m_bHasPicture; }

 signals:
  void SigUpdate();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void SetHandle(int index, float v);
  void UpdateHover(int x);

  Helper::CGrowingBuffer<uint32_t> m_Buffer;
  SLuminanceHandle m_Handles[2];
  bool m_bHasPicture = false;
};
