#pragma once
// The thread that paces the result previews of the batch window's series
// list: it only asks for one preview after the other (calculatePreview with
// the list index); the window computes each one on the GUI thread when the
// request arrives, so the window stays responsive between two series.

#include <QtCore/QThread>

#include <atomic>

class HDRBatchPreviewsThread : public QThread {
  Q_OBJECT

 public:
  explicit HDRBatchPreviewsThread(int count) : count(count) {}

  // The list size when the pass started.
  const int count;
  // Set by the window to end the pass early; read before every request.
  std::atomic<bool> stopRequested{false};

 signals:
  void calculatePreview(quint32 index);

 protected:
  void run() override;
};
