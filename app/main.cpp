// Program entry.

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

#include "engine/engine.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Lumivane 10"));
  QTextStream out(stdout);
  const Platform::MemoryInfo mem = Platform::QueryMemory();
  out << "Lumivane 10: " << (mem.totalBytes >> 20) << " MiB memory, " << (mem.availableBytes >> 20)
      << " MiB available\n";
  for (const QString &arg : app.arguments().mid(1)) out << "  " << arg << "\n";
  return 0;
}
