#pragma once
// What the series reads of the selective painter window: the effect record
// of its masks, prepared for the post-processing run and the RAW module.
// The window installs itself when it is built and removes itself when it
// goes; without a window there are no painter masks to carry along.
//
// The record does not own anything it points to; every pointer may be null.

#include <memory>

#include "engine/selectivepainter/effect_params.h"

class ISelectivePainterEffects {
 public:
  virtual ~ISelectivePainterEffects() = default;
  // The window's record, valid while the window lives; GUI thread only,
  // since the window rebuilds it with every change of its masks.
  virtual const SSePa_EffectParams *GetEffectParams() = 0;
  // A copy of the record as the window last prepared it, taken under the
  // window's lock: what a run on another thread reads. False when there is
  // nothing to copy.
  virtual bool CopyEffectParams(SSePa_EffectParams *params) = 0;
  // The copy a processing run reads: like CopyEffectParams, but every mask
  // plane it points to is a copy made when the window prepared the record,
  // kept alive by *hold, so the run never reads a plane the user is painting.
  // Without copies of its own a painter hands out its record.
  virtual bool SnapshotEffectParams(SSePa_EffectParams *params, std::shared_ptr<const void> *hold) {
    (void)hold;
    return CopyEffectParams(params);
  }
};

void SetSelectivePainterEffects(ISelectivePainterEffects *painter);
// Null while there is no painter window.
ISelectivePainterEffects *SelectivePainterEffects();
