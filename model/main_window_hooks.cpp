/*
 * Holds replaceable callbacks and a statistic pointer in one mutex-guarded record. Setters go
 * through store() and readers through copyOf(), so a callback runs on the reader's thread after
 * the lock is released. Readers have a fallback while their hook is unset.
 */
#include "model/main_window_hooks.h"

#include <atomic>
#include <mutex>

namespace {

struct Hooks {
  std::function<bool()> pluginMode;
  std::function<void(const QString &)> eventRecorder;
  HDRStatistic *statistic = nullptr;
  std::function<int()> memoryQuestion;
};

std::mutex &hooksMutex() {
  static std::mutex mutex;
  return mutex;
}

// -1 means no answer is given; a value from 0 up is returned without asking.
std::atomic<int> s_GivenAnswer{-1};

Hooks &hooks() {
  static Hooks h;
  return h;
}

// Returns by value, so a callback replaced by another thread while it runs stays alive in the
// caller's copy.
template <typename T>
T copyOf(T Hooks::*member) {
  std::lock_guard<std::mutex> lock(hooksMutex());
  return hooks().*member;
}

template <typename T>
void store(T Hooks::*member, T value) {
  std::lock_guard<std::mutex> lock(hooksMutex());
  hooks().*member = std::move(value);
}

}  // namespace

bool isFilterPluginMode() {
  const auto query = copyOf(&Hooks::pluginMode);
  return query ? query() : false;
}

void SetFilterPluginModeQuery(std::function<bool()> query) { store(&Hooks::pluginMode, std::move(query)); }

void recordEventCode(const QString &code) {
  const auto recorder = copyOf(&Hooks::eventRecorder);
  if (recorder) recorder(code);
}

void SetEventCodeRecorder(std::function<void(const QString &)> recorder) {
  store(&Hooks::eventRecorder, std::move(recorder));
}

HDRStatistic *SeriesStatisticStore() { return copyOf(&Hooks::statistic); }

void SetSeriesStatisticStore(HDRStatistic *store_) { store(&Hooks::statistic, store_); }

int AskLoadMemoryQuestion() {
  const int given = s_GivenAnswer.load();
  if (given >= 0) return given;
  const auto question = copyOf(&Hooks::memoryQuestion);
  if (!question) return eLOAD_ANYWAY;
  const int answer = question();
  // An unexpected result, such as -1, counts as eLOAD_ANYWAY.
  return answer == eLOAD_SHRINK || answer == eLOAD_THIN_OUT ? answer : eLOAD_ANYWAY;
}

void SetLoadMemoryQuestion(std::function<int()> question) { store(&Hooks::memoryQuestion, std::move(question)); }

GivenLoadMemoryAnswer::GivenLoadMemoryAnswer(int answer) {
  s_GivenAnswer = answer == eLOAD_SHRINK || answer == eLOAD_THIN_OUT ? answer : eLOAD_ANYWAY;
}

// Resets to -1, not to an earlier answer, so these objects do not nest as LoadingOptionsScope
// does.
GivenLoadMemoryAnswer::~GivenLoadMemoryAnswer() { s_GivenAnswer = -1; }
