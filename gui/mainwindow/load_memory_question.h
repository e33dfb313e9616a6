#pragma once
// The question a series load asks when its images will not fit into the
// physical memory ("Bilder verkleinern?", "Reduzieren (empfohlen)",
// "Trotzdem laden?"), and the hooks through which the series model reaches
// the main window while it loads (plug-in mode, event codes, statistics
// store, this question).

class HDRMainWindow;
class QString;
class QWidget;

// The box's style sheet before its placeholders are resolved; `wide` for
// screens at least 3840 pixels wide.
QString LoadMemoryQuestionStyleSheet(bool wide);
// Runs the box modally, placed by the frame of `window` (may be null), and
// returns the answer (ELoadMemoryAnswer; closing the box counts as
// "Trotzdem laden?").
int RunLoadMemoryQuestion(QWidget *window);
// Installs the main window's hooks for the series model; null removes them.
void InstallSeriesLoadingHooks(HDRMainWindow *window);
