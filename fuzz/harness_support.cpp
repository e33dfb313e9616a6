#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

#include "engine/engine.h"
#include "fuzz/harness.h"
#include "model/series_loading.h"

#ifdef LMV_FUZZ_WIDGETS
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#endif

namespace Fuzz {

namespace {
QTemporaryDir *s_Home = nullptr;

#ifdef LMV_FUZZ_WIDGETS
// A reader that opens a modal box would stop the fuzzer: whatever box opens
// is answered as the tests answer it, with its refusing button (or closed),
// as soon as its own event loop runs.
void answerModalBoxes() {
  auto *timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      QAbstractButton *refusal = box->escapeButton();
      const QList<QAbstractButton *> buttons = box->buttons();
      for (QAbstractButton *button : buttons) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (refusal == nullptr && (role == QMessageBox::RejectRole || role == QMessageBox::NoRole)) refusal = button;
      }
      if (refusal == nullptr && !buttons.isEmpty()) refusal = buttons.last();
      if (refusal != nullptr) refusal->click();
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
      dialog->reject();
    }
    if (modal->isVisible()) modal->close();
  });
  timer->start();
}
#endif
}  // namespace

void Start(int *argc, char ***argv, bool widgets) {
  if (s_Home) return;
  s_Home = new QTemporaryDir();
  // The fuzzer ends with exit(); the home goes with it.
  std::atexit([] {
    delete s_Home;
    s_Home = nullptr;
  });
  qputenv("HOME", s_Home->path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(s_Home->path() + QStringLiteral("/scratch"));
  QDir().mkpath(s_Home->path() + QStringLiteral("/textures"));
#ifdef LMV_FUZZ_WIDGETS
  if (widgets) {
    new QApplication(*argc, *argv);
    answerModalBoxes();
  }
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
