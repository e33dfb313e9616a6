#pragma once
// What the processing run of the operator stack (CPostProcessing::Process)
// asks of the windows around the engine: the main window, the
// post-processing panel, the options window, the stencil painter and the
// usage statistics. The engine library holds no widgets and no services, so
// the application registers one host object here (the main window does it
// while it exists); without a host every question gets the answer of a
// program without those windows (nothing to tell, nothing to redraw, the
// engine's own luminance weights, no stencil copies, no statistics).
//
// Runs happen on the GUI thread and on the batch window's processing
// thread, always one at a time (the engine run lock). A host that touches
// widgets from a batch run must hand the work over to the GUI thread.

#include <QtCore/QString>

class CExposureSeries;

// The stencil painter's copy list: up to 500 copies, each a feathered circle
// from a source centre to a destination centre (fractions of the image
// width and height) with a radius (a fraction of the shorter side).
struct PP_StencilCopies {
  static constexpr int kMaxCopies = 500;
  int count = 0;
  const float *destX = nullptr;
  const float *destY = nullptr;
  const float *srcX = nullptr;
  const float *srcY = nullptr;
  const float *radius = nullptr;
};

class IPostProcessingRunHost {
 public:
  virtual ~IPostProcessingRunHost() = default;

  // A main run starts computing a result: the main window fits the preview
  // after the first result, enables its result action, counts the result
  // (from the third on it clears the timeline highlights) and refreshes its
  // title.
  virtual void mainRunStarting() {}

  // The options window's "luminance/auto" box.
  virtual bool luminanceAuto() const { return false; }
  // Pushes the options window's weight sliders into the engine.
  virtual void applyLuminanceWeights() {}

  // The post-processing panel's position picker: whether there is one, and
  // the redraw of its preview.
  virtual bool hasPositionPicker() const { return false; }
  virtual void updatePositionPickerPreview() {}

  // The selective painter's order switch (icon "SP_optimize"): on = the
  // selective painter runs before the optimizer.
  virtual bool selectivePainterBeforeOptimizer() const { return false; }

  // The stencil painter's copy list; the arrays stay valid until the next
  // call. Empty without a stencil painter.
  virtual PP_StencilCopies stencilCopies() const { return {}; }

  // Progress text of a main run: the operator's display name as an
  // information text under the step, with the step's progress. The default
  // reports the progress alone through the engine's progress entry.
  virtual void postProgressText(int step, const QString &text, float progress);

  // The depth map of a series: its buffer (null when it has none) and size.
  virtual const unsigned short *seriesDepthMap(CExposureSeries *series, int *width,
                                               int *height) const;
};

// The registered host (a default host when none is registered).
IPostProcessingRunHost *PP_RunHost();
// Registers a host (null restores the default); returns the previous one
// (null when it was the default).
IPostProcessingRunHost *PP_SetRunHost(IPostProcessingRunHost *host);

// The usage statistics of a run: (counter key, amount). The application
// registers a sink that counts in the main window's statistics store while
// that store exists; without a sink nothing is counted.
using PP_StatisticSink = void (*)(const char *key, int amount);
PP_StatisticSink PP_SetStatisticSink(PP_StatisticSink sink);
// Hands the counter to the registered sink, if any.
void PP_AddStatistic(const char *key, int amount);
