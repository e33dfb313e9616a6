/*
 * Converts the text to the local 8-bit encoding and writes it by byte count.
 */
#include "kit/kit_log.h"

#include <cstdio>

namespace GUI {
void LogLine(const QString &text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
}  // namespace GUI
