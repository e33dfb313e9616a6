/*
 * Maps a thread's task id to calls of the alignment engine, with the thread's fields as both
 * arguments and result storage. RunEngineAlignmentTask picks the search; three small wrappers pass
 * the fields on, so that the single tasks and the combined runs call the engine with the same
 * arguments. The stages of a combined run execute one after another on the same buffers,
 * agreements and rectangle, which are not reset in between.
 */
#include "model/alignment_engine_tasks.h"

#include "engine/align/detail_align.h"
#include "engine/align/global_align.h"
#include "model/alignment_thread.h"

namespace {

// The second and third accuracy arguments of the global stages: the
// rotation and zoom searches are handed 0.1 and the detail factor.
constexpr float kGlobalSecondArgument = 0.1f;

int scroll(CAlignmentThread &t) {
  return AlignScroll(t.m_iPoolGroup, t.m_pBuffer, t.m_pSource, t.m_pTarget, t.m_iWidth, t.m_iHeight, t.m_fQuality,
                     t.m_fRadius, &t.m_fMatchBefore, &t.m_fMatchAfter, &t.m_iLeft, &t.m_iTop, &t.m_iRight,
                     &t.m_iBottom, t.m_pReferenceBitmap);
}

// The pass is a parameter, not read from m_iPass, because a combined run also asks for the pass
// after it without changing the field.
int rotate(CAlignmentThread &t, int pass) {
  return AlignRotate(pass, t.m_iPoolGroup, t.m_pBuffer, t.m_pSource, t.m_pTarget, t.m_iWidth, t.m_iHeight,
                     t.m_iInterpolation, t.m_fQuality, kGlobalSecondArgument, t.m_fDetailFactor, &t.m_fMatchBefore,
                     &t.m_fMatchAfter, &t.m_iLeft, &t.m_iTop, &t.m_iRight, &t.m_iBottom, t.m_pReferenceBitmap);
}

int zoom(CAlignmentThread &t) {
  return AlignZoom(t.m_iPass, t.m_iPoolGroup, t.m_pBuffer, t.m_pSource, t.m_pTarget, t.m_iWidth, t.m_iHeight,
                   t.m_iInterpolation, t.m_fQuality, kGlobalSecondArgument, t.m_fDetailFactor, &t.m_fMatchBefore,
                   &t.m_fMatchAfter, &t.m_iLeft, &t.m_iTop, &t.m_iRight, &t.m_iBottom, t.m_pReferenceBitmap);
}

}  // namespace

// Keep this list equal to the cases of RunEngineAlignmentTask: an id accepted only here would run
// as a no-op and leave m_iResult as it was.
bool IsEngineAlignmentTask(int task) {
  switch (task) {
    case eAT_ALIGN_SCROLL:
    case eAT_ALIGN_DETAIL:
    case eAT_ALIGN_MIKRO:
    case eAT_ALIGN_ROTATE:
    case eAT_ALIGN_ZOOM:
    case eAT_ALIGN_ROTATE_SCROLL_ZOOM:
    case eAT_ALIGN_SCROLL_ROTATE_ZOOM:
      return true;
    default:
      return false;
  }
}

void RunEngineAlignmentTask(CAlignmentThread &t) {
  switch (t.m_iTask) {
    case eAT_ALIGN_SCROLL:
      t.m_iResult = scroll(t);
      break;
    case eAT_ALIGN_ROTATE:
      t.m_iResult = rotate(t, t.m_iPass);
      break;
    case eAT_ALIGN_ZOOM:
      t.m_iResult = zoom(t);
      break;
    case eAT_ALIGN_DETAIL:
      // Gets no rectangle, unlike the global stages, so m_iLeft to m_iBottom keep the caller's
      // values.
      t.m_iResult = AlignDetail(t.m_iPoolGroup, t.m_pBuffer, t.m_pSource, t.m_pTarget, t.m_iWidth, t.m_iHeight,
                                t.m_iInterpolation, t.m_fQuality, t.m_fRadius, t.m_iBlockSize, t.m_fDetailFactor,
                                &t.m_fMatchBefore, &t.m_fMatchAfter, t.m_pReferenceBitmap);
      break;
    case eAT_ALIGN_MIKRO:
      t.m_iResult = AlignMikro(t.m_iPoolGroup, t.m_pBuffer, t.m_pSource, t.m_pTarget, t.m_iWidth, t.m_iHeight,
                               t.m_iInterpolation, &t.m_fMatchBefore, &t.m_fMatchAfter, t.m_pReferenceBitmap);
      break;
    case eAT_ALIGN_ROTATE_SCROLL_ZOOM:
      // The first search is repeated one pass further only when it changed something.
      if (rotate(t, t.m_iPass) != MP_ALIGN_NOIMPROVEMENT) rotate(t, t.m_iPass + 1);
      // The codes of the rotations and of this shift are dropped; m_iResult reports the closing
      // zoom alone. With m_iPass 1, rotation runs pass 1, perhaps 2, and zoom runs pass 1.
      scroll(t);
      t.m_iResult = zoom(t);
      break;
    case eAT_ALIGN_SCROLL_ROTATE_ZOOM:
      // The shift has no pass number, so its repeat uses the same settings.
      if (scroll(t) != MP_ALIGN_NOIMPROVEMENT) scroll(t);
      rotate(t, t.m_iPass);
      t.m_iResult = zoom(t);
      break;
    default:
      break;
  }
}
