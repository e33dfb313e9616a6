/*
 * Turns RGB48 samples and weight planes into QPixmaps by drawing them into one scratch buffer that
 * all builders share. The exposure methods choose the target size and the full or preview samples,
 * then pass them to the RGB48 functions; the weight map method goes straight to the common drawing
 * helper. That helper holds the display mutex while it grows the buffer, draws, and wraps or
 * copies the result. The border colour is shared state too: image and weight map drawings may
 * measure it from the drawn pixels, while histogram and weight-colour drawings set it back to a
 * fixed grey.
 */
#include "model/exposure_pixmaps.h"

#include <QtCore/QMetaObject>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <functional>

#include "services/global_options.h"
#include "engine/display/diagrams.h"
#include "engine/display/display_conversion.h"
#include "engine/display/weight_display.h"
#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "model/exposure.h"
#include "model/hosts/panel_hosts.h"

namespace {

// The builders draw anything between 1 x 1 and the picture limits.
using DrawFunction = std::function<void(unsigned int *scratch)>;

// False when no application object exists, so callers must test for the application before they
// queue work to its thread.
bool onGuiThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

// The cast fails for a missing application as well as for one without a GUI, so both end in a null
// pixmap.
QPixmap pixmapFromImage(const QImage &image) {
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return QPixmap();
  return QPixmap::fromImage(image);
}

// Draws a width x height picture into the scratch buffer and makes the
// pixmap of it. `after` runs on the drawn picture while the buffer is still
// held (the border colour). The scratch buffer grows when the picture is
// larger than any before.
QPixmap renderThroughScratch(int width, int height, const DrawFunction &draw,
                             const DrawFunction &after = DrawFunction()) {
  if (width <= 0 || height <= 0) return QPixmap();
  QImage copy;
  {
    QMutexLocker lock(&DisplayScratchMutex());
    // Growth and the fetch of the pointer stay in this order under one lock: a pointer taken
    // before the growth could refer to a buffer that has been replaced.
    if (!IExposure::EnsureDisplayBuffer(width, height)) return QPixmap();
    unsigned int *scratch = IExposure::DisplayBuffer();
    draw(scratch);
    if (after) after(scratch);
    // The image borrows the scratch memory without owning it, so it must not be used after the
    // lock is released. Rows are packed at four bytes per pixel: a 300 pixel wide picture has a
    // stride of 1200 bytes, whatever the buffer's capacity.
    const QImage wrapped(reinterpret_cast<const uchar *>(scratch), width, height, width * 4,
                         QImage::Format_ARGB32);
    if (onGuiThread()) return pixmapFromImage(wrapped);
    // Another thread may not keep the buffer while it waits for the GUI
    // thread, which may itself be about to draw a pixmap.
    copy = wrapped.copy();
  }
  // The copy is null when its memory could not be allocated. The lock is already gone here, which
  // the blocking call below depends on.
  if (copy.isNull()) return QPixmap();
  return MakePixmapOnGuiThread(copy);
}

// Changes both values in place. Builders call it before drawing so that the kernel, the row stride
// and the border measurement all use the same final size.
void limitPictureSize(int &width, int &height) {
  int w = width, h = height;
  MP_UI_LimitPictureSize(width, height, &w, &h);
  width = w;
  height = h;
}

bool validSource(const unsigned short *source, int width, int height) {
  return source && width > 0 && height > 0;
}

// Takes the mutex itself because drawings write the same three values while holding it.
void resetBorderColor() {
  QMutexLocker lock(&DisplayScratchMutex());
  IExposure::BorderColor[0] = IExposure::BorderColor[1] = IExposure::BorderColor[2] = 0x2E;
}

// Takes no lock of its own: it must run inside the draw or after step, while the buffer still
// holds this picture, and with exactly the size that was drawn.
void measureBorderColor(int width, int height, const unsigned int *scratch) {
  MP_UI_CalcBorderColor(width, height, reinterpret_cast<const unsigned char *>(scratch), &IExposure::BorderColor[0],
                        &IExposure::BorderColor[1], &IExposure::BorderColor[2]);
}

// Capturing by reference is sound here because the draw step runs before this function returns.
// The size is limited first, so the lambda sees the limited values.
QPixmap drawRGB48(const unsigned short *source, int sourceWidth, int sourceHeight, int width, int height,
                  const DrawFunction &after = DrawFunction()) {
  if (!validSource(source, sourceWidth, sourceHeight)) return QPixmap();
  limitPictureSize(width, height);
  const int gamma = PixmapGammaSwitch() ? 1 : 0;
  return renderThroughScratch(
      width, height,
      [&](unsigned int *scratch) {
        MP_UI_DrawRGB48Scaled(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                              static_cast<float>(sourceWidth), 0.0f, 0.0f, 0.0f, static_cast<float>(sourceWidth),
                              static_cast<float>(sourceHeight), source, scratch, gamma);
      },
      after);
}

// The weight planes of `e` that belong to a picture of width x height: the
// full-size planes for the full size, the preview planes for the preview
// size, none otherwise.
void planesFor(const CExposure *e, int width, int height, const unsigned short **weight, const short **manual) {
  *weight = nullptr;
  *manual = nullptr;
  if (!e) return;
  // Both dimensions must match exactly. With a full size of 4000 x 3000 and a preview of 1000 x
  // 750, a 1000 x 750 source gets the preview planes and an 800 x 600 source gets none. If both
  // sizes are equal, the full-size planes win.
  if (e->Width == width && e->Height == height) {
    *weight = e->WeightMap;
    *manual = e->ManualWeightMap;
  } else if (e->WidthPrev == width && e->HeightPrev == height) {
    *weight = e->WeightMapPrev;
    *manual = e->ManualWeightMapPrev;
  }
}

bool previewMode() { return CGlobalOptions::instance()->previewMode; }

}  // namespace

QRecursiveMutex &DisplayScratchMutex() {
  // Being a function-local static, the mutex is constructed on first use, and C++ makes that
  // construction thread-safe.
  static QRecursiveMutex mutex;
  return mutex;
}

bool PixmapGammaSwitch() { return OptionsGammaView() && MP_UI_GetExposureEditMode() != 0; }

QPixmap MakePixmapOnGuiThread(const QImage &image) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!qobject_cast<QGuiApplication *>(app)) return QPixmap();
  // This test has to precede the queued call: a blocking queued call to the caller's own thread
  // would deadlock.
  if (onGuiThread()) return QPixmap::fromImage(image);
  QPixmap result;
  // The lambda may refer to locals because the caller waits until it has run. The GUI thread must
  // be processing events, and the caller must not hold the scratch mutex, since the GUI thread
  // could be waiting for it.
  QMetaObject::invokeMethod(
      app, [&result, &image] { result = QPixmap::fromImage(image); }, Qt::BlockingQueuedConnection);
  return result;
}

QPixmap CreatePixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight, int width,
                              int height) {
  return drawRGB48(source, sourceWidth, sourceHeight, width, height);
}

void CreatePixmapFromRGB48(QPixmap &pixmap, const unsigned short *source, int sourceWidth, int sourceHeight,
                           int width, int height) {
  // A failed build also overwrites the caller's pixmap, with a null one.
  pixmap = CreatePixmapFromRGB48(source, sourceWidth, sourceHeight, width, height);
}

QPixmap CreateWeightColorPixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight,
                                         int width, int height, float blend, CExposure *e1, CExposure *e2,
                                         CExposure *e3) {
  if (!validSource(source, sourceWidth, sourceHeight)) return QPixmap();
  limitPictureSize(width, height);
  const int gamma = PixmapGammaSwitch() ? 1 : 0;
  const unsigned short *weights[3];
  const short *manuals[3];
  CExposure *exposures[3] = {e1, e2, e3};
  // Planes are looked up by the source size, not the target size, because the kernel receives them
  // alongside the source samples and a single source width and height.
  for (int k = 0; k < 3; ++k) planesFor(exposures[k], sourceWidth, sourceHeight, &weights[k], &manuals[k]);
  return renderThroughScratch(width, height, [&](unsigned int *scratch) {
    MP_UI_DrawWeightColor(width, height, width, sourceWidth, sourceHeight, 0.0f, 0.0f,
                          static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), source, blend,
                          weights[0], weights[1], weights[2], manuals[0], manuals[1], manuals[2], scratch, gamma);
  });
}

QPixmap CreateHistogramPixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight, int width,
                                       int height, int showLuminance, int showRed, int showGreen, int showBlue,
                                       int cumulative) {
  if (!validSource(source, sourceWidth, sourceHeight)) return QPixmap();
  // Each direction is cut separately, so the picture is never larger than the source but may
  // change its proportions: a box of 800 x 200 on a 400 x 300 source becomes 400 x 200.
  width = std::min(width, sourceWidth);
  height = std::min(height, sourceHeight);
  limitPictureSize(width, height);
  QPixmap pixmap = renderThroughScratch(width, height, [&](unsigned int *scratch) {
    MP_UI_DrawHistogram(source, scratch, width, sourceWidth, sourceHeight, width, height, showLuminance, showRed,
                        showGreen, showBlue, cumulative, 1);
  });
  // Reached even when the drawing gave a null pixmap; an invalid source returns earlier and leaves
  // the border colour untouched.
  resetBorderColor();
  return pixmap;
}

void CreatePixmapFromRGB48Scaled(QPixmap &pixmap, const unsigned short *source, int sourceWidth, int sourceHeight,
                                 int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                                 int cumulative) {
  pixmap = CreateHistogramPixmapFromRGB48(source, sourceWidth, sourceHeight, width, height, showLuminance, showRed,
                                          showGreen, showBlue, cumulative);
}

// ---------------------------------------------------------------------------
// The builders of one image. The mode size is the preview size while the
// preview mode is on, else the full size. Small pictures (below 500 pixels in
// a direction) are always drawn from the preview.

QPixmap IExposure::CreatePixmap(int width, int height) {
  const bool preview = previewMode();
  const int modeWidth = preview ? WidthPrev : Width;
  const int modeHeight = preview ? HeightPrev : Height;
  // Runs before the size test below, which must judge the fitted size rather than the requested
  // box.
  const bool bounded = FitSizeIntoBounds(width, height, modeWidth, modeHeight);
  // One short side is enough: a target of 1200 x 400 is drawn from the preview samples even in
  // full-size mode. The source pointer and its dimensions must switch together, or the kernel
  // would read rows of the wrong length.
  const bool small = width < 500 || height < 500;
  const unsigned short *source = small ? ImagePrev : (preview ? ImagePrev : Image);
  const int sourceWidth = small ? WidthPrev : modeWidth;
  const int sourceHeight = small ? HeightPrev : modeHeight;
  DrawFunction after;
  if (!bounded) {
    // The border of the picture at its natural size frames the image preview.
    int drawnWidth = width, drawnHeight = height;
    // Works on copies because the drawing function limits the size again from the same input; both
    // arrive at the same numbers, so the measurement covers exactly the drawn pixels.
    limitPictureSize(drawnWidth, drawnHeight);
    after = [drawnWidth, drawnHeight](unsigned int *scratch) { measureBorderColor(drawnWidth, drawnHeight, scratch); };
  }
  return drawRGB48(source, sourceWidth, sourceHeight, width, height, after);
}

QPixmap IExposure::CreateWeightColorPixmap(int width, int height, float blend, CExposure *e1, CExposure *e2,
                                           CExposure *e3) {
  const bool preview = previewMode();
  const int modeWidth = preview ? WidthPrev : Width;
  const int modeHeight = preview ? HeightPrev : Height;
  FitSizeIntoBounds(width, height, modeWidth, modeHeight);
  const bool small = width < 500 || height < 500;
  const unsigned short *source = small ? ImagePrev : (preview ? ImagePrev : Image);
  const int sourceWidth = small ? WidthPrev : modeWidth;
  const int sourceHeight = small ? HeightPrev : modeHeight;
  // For a small target the source is the preview, so the three exposures contribute their preview
  // planes, provided those have this exposure's preview size.
  QPixmap pixmap =
      CreateWeightColorPixmapFromRGB48(source, sourceWidth, sourceHeight, width, height, blend, e1, e2, e3);
  resetBorderColor();
  return pixmap;
}

QPixmap IExposure::CreateHistogramPixmap(int width, int height, int showLuminance, int showRed, int showGreen,
                                         int showBlue, int cumulative) {
  const bool preview = previewMode();
  const int modeWidth = preview ? WidthPrev : Width;
  const int modeHeight = preview ? HeightPrev : Height;
  // Only a pair of negative values asks for the mode size. Other boxes are not fitted to the
  // proportions, just cut to the source later.
  if (width < 0 && height < 0) {
    width = modeWidth;
    height = modeHeight;
  }
  // The choice of source also affects the final cut: with a 4000 x 3000 image and a 1000 x 750
  // preview, a 1200 x 600 box keeps its size, while 1200 x 400 switches to the preview and is cut
  // to 1000 x 400, before the picture limits apply.
  const bool small = width < 500 || height < 500;
  const unsigned short *source = small ? ImagePrev : (preview ? ImagePrev : Image);
  const int sourceWidth = small ? WidthPrev : modeWidth;
  const int sourceHeight = small ? HeightPrev : modeHeight;
  return CreateHistogramPixmapFromRGB48(source, sourceWidth, sourceHeight, width, height, showLuminance, showRed,
                                        showGreen, showBlue, cumulative);
}

QPixmap CExposure::CreateWeightmapPixmap(int width, int height) {
  const bool preview = previewMode();
  const int modeWidth = preview ? WidthPrev : Width;
  const int modeHeight = preview ? HeightPrev : Height;
  // The planes follow the preview mode alone; the 500 pixel rule of the other builders does not
  // apply here. Both the computed and the manual plane must exist, otherwise the result is a null
  // pixmap.
  const unsigned short *weight = preview ? WeightMapPrev : WeightMap;
  const short *manual = preview ? ManualWeightMapPrev : ManualWeightMap;
  if (!weight || !manual || modeWidth <= 0 || modeHeight <= 0) return QPixmap();
  const bool bounded = FitSizeIntoBounds(width, height, modeWidth, modeHeight);
  limitPictureSize(width, height);
  return renderThroughScratch(width, height, [&](unsigned int *scratch) {
    MP_UI_DrawWeightmap(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                        static_cast<float>(modeWidth), 0.0f, 0.0f, 0.0f, static_cast<float>(modeWidth),
                        static_cast<float>(modeHeight), weight, manual, scratch);
    // Must follow the drawing, whose pixels it reads, and still runs under the scratch lock. The
    // size was limited above, so it matches the drawn picture.
    if (!bounded) measureBorderColor(width, height, scratch);
  });
}
