#pragma once
// Decision and allocation lines of the widget kit go to standard output, one
// line each, in the form "Class::Method() -> text".

#include <QtCore/QString>

namespace GUI {
// Writes the text and a line end to standard output and flushes it, so the
// line is visible even when the program ends abnormally right afterwards.
void LogLine(const QString &text);
}  // namespace GUI
