/*
 * Hands the finishing stages the panel they read, and turns its combo indices and button states
 * into plain numbers. A lookup prefers the pointer pinned on the calling thread and falls back to
 * the atomic process-wide one. Neither pointer is owned here, so whoever sets one must keep the
 * panel alive while it is in use.
 */
#include "engine/pipeline/finishing_panel.h"

#include <atomic>

namespace {

std::atomic<IFinishingPanel *> g_panel{nullptr};
// The panel pinned on this thread by the innermost PP_FinishingPanelScope.
thread_local IFinishingPanel *t_pinned = nullptr;

struct SOptimizerType {
  const char *text;
  int style;
};

// The position in the table is the combo index, and the style is a separate number: index 1 has
// style 10. Moving a row changes what an index means.
const SOptimizerType kOptimizerTypes[] = {
    {"Optimierungstyp: natürlich", 0},
    {"Optimierungstyp: natürlich kühl", 10},
    {"Optimierungstyp: natürlich warm", 11},
    {"Optimierungstyp: weich", 3},
    {"Optimierungstyp: fein", 2},
    {"Optimierungstyp: brillant", 1},
    {"Optimierungstyp: intensiv", 4},
    {"Optimierungstyp: gedeckte Farben", 5},
    {"Optimierungstyp: Farbenfroh", 8},
    {"Optimierungstyp: High Key", 6},
    {"Optimierungstyp: Low Key", 7},
    {"Optimierungstyp: Low Key Farbenfroh", 9},
};
constexpr int kOptimizerTypeCount = static_cast<int>(sizeof kOptimizerTypes / sizeof kOptimizerTypes[0]);

}  // namespace

IFinishingPanel *PP_SetFinishingPanel(IFinishingPanel *panel) { return g_panel.exchange(panel); }

IFinishingPanel *PP_FinishingPanel() { return t_pinned != nullptr ? t_pinned : g_panel.load(); }

// Pinning null inside another scope uncovers the registered panel again. The saved pointer belongs
// to this thread, so scopes must end on the thread that opened them, innermost first.
PP_FinishingPanelScope::PP_FinishingPanelScope(IFinishingPanel *panel) : m_pPrevious(t_pinned) { t_pinned = panel; }
PP_FinishingPanelScope::~PP_FinishingPanelScope() { t_pinned = m_pPrevious; }

int PP_OptimizerTypeCount() { return kOptimizerTypeCount; }

const char *PP_OptimizerTypeText(int typeIndex) {
  if (typeIndex < 0 || typeIndex >= kOptimizerTypeCount) return "";
  return kOptimizerTypes[typeIndex].text;
}

int PP_OptimizerStyle(int typeIndex) {
  if (typeIndex < 0 || typeIndex >= kOptimizerTypeCount) return 0;
  return kOptimizerTypes[typeIndex].style;
}

int PP_GrainSpace(const SGrainSettings &settings) {
  if (settings.spaceButtons[2]) return 2;
  if (settings.spaceButtons[1]) return 1;
  return 0;
}

int PP_AnalogGrainForm(const SGrainSettings &settings) {
  int form = 0;
  // The loop runs on after a hit, so a later button overwrites an earlier one: buttons 2 and 5
  // together give 12.
  for (int i = 0; i < 6; ++i)
    if (settings.analogFormButtons[i]) form = 3 * i;
  return form;
}

int PP_AnalogGrainRangeMode(const SGrainSettings &settings) {
  int mode = 0;
  for (int i = 0; i < 3; ++i)
    if (settings.analogRangeButtons[i]) mode = i + 1;
  return mode;
}
