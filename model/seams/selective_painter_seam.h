#pragma once
// Seam: the selective painter's effect parameter record and the painter
// window that hands it out. The selective painting engine replaces the
// record with its full form and the painter window installs itself here when
// it is constructed (and removes itself when it goes). Until then there is
// no painter and the series finds no planes to carry along.
//
// The record does not own anything it points to; every pointer may be null.

// The record belongs to the selective painting engine and lives with its
// engine seam.
#include "engine/pipeline/seams/module_engines_seam.h"

// What the series reads of the selective painter window.
class SelectivePainterSeam {
 public:
  virtual ~SelectivePainterSeam() = default;
  // CSelectivePainter::GetEffectParams: the painter's record, valid while
  // the painter lives.
  virtual const SSePa_EffectParams *GetEffectParams() = 0;
};

void SetSelectivePainterSeam(SelectivePainterSeam *painter);
// Null while there is no painter window.
SelectivePainterSeam *SelectivePainter();
