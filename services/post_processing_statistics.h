#pragma once
// Counts the usage statistics of the operator stack's processing run (the
// longest run, "m_iHighestPPCalcTime") in the main window's statistics store.
//
// The main window installs it with the address of its store pointer; from
// then on every run counts in the store the pointer holds, and nothing while
// the pointer is null. Null uninstalls it. Runs may count from the batch
// thread; HDRStatistic::add is safe for that.

class HDRStatistic;

void InstallPostProcessingStatistics(HDRStatistic *const *store);
