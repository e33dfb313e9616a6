#pragma once
// A progress window for tests that notes what a run showed it: the windows
// made and shown, the titles and the progress values by step, each value
// with the run's overall share that came with it and the number of the
// window (the run, counted from 0) it reached. Install it with
// SetProgressWindowFactory and point `seen` at the record.

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <utility>
#include <vector>

#include "services/progress.h"

struct SProgressSeen {
  int windows = 0;
  int shows = 0;
  QStringList titles;
  std::vector<std::pair<int, float>> values;
  std::vector<float> overall;
  std::vector<int> runs;
};

class ProgressSeenWindow : public QObject, public ProgressWindowInterface {
  Q_OBJECT
 public:
  static inline SProgressSeen *seen = nullptr;
  ProgressSeenWindow();
  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override { return nullptr; }
  void setBaseTitle(const QString &) override {}
  void setWindowStyleTemplate(const QString &) override {}
  unsigned highestMessageType() const override { return 0; }
  void showErrorPrompt() override {}
 public slots:
  void show();
  void update() {}
  void receiveMessage(SMessage message, f32);
  void updateWindowTitle(QString title);

 private:
  int m_iRun = 0;
};
