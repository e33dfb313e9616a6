#pragma once
// What the series model asks of the main window while it loads: whether the
// program runs as a filter plug-in of a host editor, the usage event-code
// hook, the usage statistics store and the memory question before a large
// load. The main window lives in the widget layer; it installs these hooks
// when it is constructed and removes them (null) when it goes. Without a
// main window the defaults below stand: no plug-in mode, codes discarded, no
// statistics, and the memory question answered "Trotzdem laden?".
//
// The hooks are called on the thread that runs the load (the GUI thread, or
// the batch processing's thread, which never asks the question).

#include <QtCore/QString>

#include <functional>

class HDRStatistic;

// HDRMainWindow::isFilterPluginMode: true when the plug-in mode text is "FILTER".
bool isFilterPluginMode();
void SetFilterPluginModeQuery(std::function<bool()> query);

// HDRMainWindow::recordEventCode: hands a usage event code to the main window.
void recordEventCode(const QString &code);
void SetEventCodeRecorder(std::function<void(const QString &)> recorder);

// The main window's usage statistics store; null while there is none.
HDRStatistic *SeriesStatisticStore();
void SetSeriesStatisticStore(HDRStatistic *store);

// Answers of the memory question, in the order of its buttons.
enum ELoadMemoryAnswer {
  eLOAD_SHRINK = 0,      // "Bilder verkleinern?"
  eLOAD_THIN_OUT = 1,    // "Reduzieren (empfohlen)"
  eLOAD_ANYWAY = 2,      // "Trotzdem laden?" or the box closed
};
// Asks the user (a modal box of the main window); eLOAD_ANYWAY without one.
int AskLoadMemoryQuestion();
void SetLoadMemoryQuestion(std::function<int()> question);

// While it lives, the memory question is not asked again: the answer the
// photographer gave before the load began (an automatic series is weighed
// and asked about before its exposures are made) stands for it. Objects may
// not nest.
class GivenLoadMemoryAnswer {
 public:
  explicit GivenLoadMemoryAnswer(int answer);
  ~GivenLoadMemoryAnswer();
  GivenLoadMemoryAnswer(const GivenLoadMemoryAnswer &) = delete;
  GivenLoadMemoryAnswer &operator=(const GivenLoadMemoryAnswer &) = delete;
};
