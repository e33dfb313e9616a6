#pragma once
// A main window with a small series of its own, a progress window that
// records what reaches it, clean per-user undo and history folders, and a
// scratch folder for project files.

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

#include "services/progress.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

class CExposureSeries;
class HDRMainWindow;
class QTranslator;

namespace ProjectTest {

struct Posted {
  int key;
  QString text;
  int type;
};

// Progress window that records the messages reaching it and never waits for
// the user after an error.
class RecordingProgressWindow : public QObject, public ProgressWindowInterface {
  Q_OBJECT
 public:
  static inline std::vector<Posted> *sink = nullptr;
  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override { return nullptr; }
  void setBaseTitle(const QString &) override {}
  void setWindowStyleTemplate(const QString &) override {}
  unsigned highestMessageType() const override { return 0; }
  void showErrorPrompt() override {}
 public slots:
  void show() {}
  void update() {}
  void receiveMessage(SMessage message, f32) {
    if (sink && !message.text.isEmpty()) sink->push_back({message.key, message.text, message.type});
  }
  void updateWindowTitle(QString) {}
};

class ProjectFixture : public MainWindowTest::MainWindowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void ClearUserFolders();

  // A series of `count` exposures of width x height (the master in the
  // middle) with a merged result at full and preview size, made the
  // window's current series; the window is set up as after a merge.
  CExposureSeries *AddSeries(int count = 3, int width = 500, int height = 500);
  // Error texts (type 2) posted so far.
  QStringList errors() const;
  QString scratch(const QString &name) const { return dir.path() + QStringLiteral("/") + name; }
  // The next project file dialog answers `path` (empty: cancelled).
  void AnswerFileDialog(const QString &path);
  int fileDialogs = 0;

  std::vector<Posted> posted;
  QTemporaryDir dir;
};

// Clicks the button with that text in the next modal box; records its text.
void ClickInNextBox(const QString &button, QString *text = nullptr);

// Installs the English texts of the build (windows built afterwards speak
// them); false when they are missing.
bool InstallEnglish(QTranslator &translator);
// The loading options dialog, which keeps its settings, is no longer shown
// on load for the windows of later tests.
void QuietLoadingOptions(HDRMainWindow *window);

}  // namespace ProjectTest
