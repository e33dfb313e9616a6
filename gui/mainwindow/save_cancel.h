#pragma once
// Stopping the full-size recompute before a save. While a CSaveCancel
// lives, Esc anywhere and the stop button it puts into the progress window
// raise the engine cancel flag; other input is held back as during a merge
// (merge_cancel_watch.h), but the progress window itself still takes clicks.
// Long runs on the GUI thread let the input arrive through PollSaveCancel
// (the tone-mapping run calls it between operators; the merge polls its own
// watch).

class HDRProgressThread;
class CMergeCancelWatch;

class CSaveCancel {
 public:
  explicit CSaveCancel(HDRProgressThread &progress);
  ~CSaveCancel();
  CSaveCancel(const CSaveCancel &) = delete;
  CSaveCancel &operator=(const CSaveCancel &) = delete;

  // Whether Esc or the stop button asked to stop since construction.
  bool requested() const;

 private:
  CMergeCancelWatch *m_pWatch;
  CMergeCancelWatch *m_pOuterWatch = nullptr;
  bool m_bStopClicked = false;
};

// Delivers pending input while a save's recompute can be stopped; nothing
// otherwise.
void PollSaveCancel();
