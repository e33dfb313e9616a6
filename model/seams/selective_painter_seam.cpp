// Seam: replaced by the selective painter window.
#include "model/seams/selective_painter_seam.h"

#include <atomic>

namespace {
std::atomic<SelectivePainterSeam *> s_Painter{nullptr};
}  // namespace

void SetSelectivePainterSeam(SelectivePainterSeam *painter) { s_Painter = painter; }
SelectivePainterSeam *SelectivePainter() { return s_Painter.load(); }
