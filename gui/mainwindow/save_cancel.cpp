#include "gui/mainwindow/save_cancel.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "engine/core/settings.h"
#include "gui/mainwindow/merge_cancel_watch.h"
#include "services/progress.h"

namespace {
// The watch of the save whose recompute runs now.
CMergeCancelWatch *s_ActiveWatch = nullptr;
}  // namespace

CSaveCancel::CSaveCancel(HDRProgressThread &progress) : m_pWatch(new CMergeCancelWatch) {
  if (ProgressWindowInterface *window = progress.window()) {
    if (auto *shown = qobject_cast<QWidget *>(window->windowObject()))
      shown->setProperty(CMergeCancelWatch::kTakesInput, true);
    if (auto *stop = qobject_cast<QAbstractButton *>(window->enableStopButton(false)))
      QObject::connect(stop, &QAbstractButton::clicked, m_pWatch, [this] {
        m_bStopClicked = true;
        MP_UI_SetAbort(1);
      });
  }
  m_pWatch->setWatching(true);
  m_pOuterWatch = s_ActiveWatch;
  s_ActiveWatch = m_pWatch;
}

CSaveCancel::~CSaveCancel() {
  s_ActiveWatch = m_pOuterWatch;
  const bool raisedByStop = m_bStopClicked;
  m_pWatch->setWatching(false);
  delete m_pWatch;
  // A stop clicked after the last check: the recompute ended, nothing is
  // left to cancel, and the next run must not start cancelled.
  if (raisedByStop) MP_UI_SetAbort(0);
}

bool CSaveCancel::requested() const { return m_bStopClicked || m_pWatch->escapePressed(); }

void PollSaveCancel() {
  if (s_ActiveWatch != nullptr) s_ActiveWatch->poll();
}
