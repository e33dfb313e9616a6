#pragma once

#include "engine/core/settings.h"

// Sets the engine's process-wide MTB size for the length of a scope and puts
// the saved size back when it goes. With `onlyWhenDifferent` neither call is
// made when the engine already holds that size (and so no log line is written).
class MTBSizeGuard {
 public:
  explicit MTBSizeGuard(int size, bool onlyWhenDifferent = false)
      : m_iSaved(MP_UI_GetAlignMTBSize()), m_bOnlyWhenDifferent(onlyWhenDifferent) {
    if (!m_bOnlyWhenDifferent || m_iSaved != size) MP_UI_SetAlignMTBSize(size);
  }
  ~MTBSizeGuard() {
    if (!m_bOnlyWhenDifferent || MP_UI_GetAlignMTBSize() != m_iSaved) MP_UI_SetAlignMTBSize(m_iSaved);
  }
  MTBSizeGuard(const MTBSizeGuard &) = delete;
  MTBSizeGuard &operator=(const MTBSizeGuard &) = delete;

 private:
  int m_iSaved;
  bool m_bOnlyWhenDifferent;
};
