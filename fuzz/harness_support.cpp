#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "engine/engine.h"
#include "fuzz/harness.h"
#include "model/series_loading.h"

#ifdef LMV_FUZZ_WIDGETS
#include <QtWidgets/QApplication>
#endif

namespace Fuzz {

namespace {
QTemporaryDir *s_Home = nullptr;
}

void Start(int *argc, char ***argv, bool widgets) {
  if (s_Home) return;
  s_Home = new QTemporaryDir();
  qputenv("HOME", s_Home->path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(s_Home->path() + QStringLiteral("/scratch"));
  QDir().mkpath(s_Home->path() + QStringLiteral("/textures"));
#ifdef LMV_FUZZ_WIDGETS
  if (widgets) new QApplication(*argc, *argv);
#endif
  if (!QCoreApplication::instance()) new QCoreApplication(*argc, *argv);
  const QByteArray textures = QFile::encodeName(s_Home->path() + QStringLiteral("/textures/"));
  MP_UI_Init(textures.constData(), 2, 1920, 1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetLogOutput(0);
  // The memory a load may plan with is capped, so an input can never make a
  // harness take more than the fuzzer's memory limit.
  SetLoadMemoryStatusOverride(4096.0f, 1024.0f);
}

QString Scratch() { return s_Home->path() + QStringLiteral("/scratch/"); }

bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes) == bytes.size();
}

bool WriteFile(const QString &path, const std::uint8_t *data, std::size_t size) {
  return WriteFile(path, QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
}

}  // namespace Fuzz
