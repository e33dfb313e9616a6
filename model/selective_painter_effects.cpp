/*
 * Holds the installed painter in an atomic pointer without owning it; null until one is set.
 */
#include "model/selective_painter_effects.h"

#include <atomic>

namespace {
std::atomic<ISelectivePainterEffects *> s_Painter{nullptr};
}  // namespace

void SetSelectivePainterEffects(ISelectivePainterEffects *painter) { s_Painter = painter; }
ISelectivePainterEffects *SelectivePainterEffects() { return s_Painter.load(); }
