// Where the file dialogs start: on a fresh home in the user's pictures
// folder, never in the program's own or the file system's top folder; once a
// folder was used, in that one.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

#include "services/helper_services.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/mainwindow/result_dialogs.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

// Swaps the project, result and image file dialogs for functions that note the start path in
// `starts` and return an empty choice, so that no dialog waits for a user. The test then triggers
// window actions and compares the noted paths with the folder it expects.
class DialogStart : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"));
    // A fresh home may lack this folder; mkpath also succeeds when it is already there.
    QDir().mkpath(pictures);
    SetProjectFileDialog([this](QWidget *, bool, const QString &, const QString &start, const QString &) {
      starts << start;
      return QString();
    });
    SetResultFileDialog([this](QWidget *, const QString &, const QString &start, const QString &, const QString &) {
      starts << start;
      return QString();
    });
    SetImageFileDialog([this](QWidget *, const QString &, const QString &start, const QString &, const QString &,
                              bool) {
      starts << start;
      return SImageFileChoice();
    });
  }
  void TearDown() override {
    // Both functions capture `this`, so they are taken out before the fixture is gone.
    SetResultFileDialog(nullptr);
    SetImageFileDialog(nullptr);
    ProjectFixture::TearDown();
  }
  // The folder part of a start path ("<folder>/<proposed name>" for saving).
  static QString folderOf(const QString &start, bool withName) {
    // Cuts at the last slash: "/pics/result.tif" gives "/pics". A start path for opening is
    // already a folder and comes back unchanged.
    return withName ? start.left(start.lastIndexOf(QLatin1Char('/'))) : start;
  }
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QStringList starts;
};

}  // namespace

TEST_F(DialogStart, FirstDialogsOfAFreshHomeStartInThePicturesFolderThenInTheUsedOne) {
  struct Row {
    const char *name;
    std::function<void()> open;
    bool withName;
  };
  const Row opening[] = {
      {"open project", [&] { window->openProject(QString()); }, false},
      {"open series", [&] { window->loadExposureLatitude(QStringList(), false); }, false},
      {"open single image", [&] { window->loadImage(QString(), false); }, false},
  };
  const Row saving[] = {
      {"save project", [&] { window->saveProjectAs(); }, true},
      {"save result", [&] { window->saveResultImage(QString(), false); }, true},
      {"open series", [&] { window->loadExposureLatitude(QStringList(), false); }, false},
  };
  auto check = [&](const Row &row, const QString &folder) {
    SCOPED_TRACE(row.name);
    starts.clear();
    const auto boxes = MainWindowTest::RunRecordingModals(row.open);
    // A message box on the way to the dialog counts as a failure and is reported with its title
    // and text.
    for (const auto &box : boxes) ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
    // Also guards `starts[0]` below. A failed ASSERT leaves only this lambda, so the remaining
    // rows still run.
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(folderOf(starts[0], row.withName), folder);
  };
  for (const Row &row : opening) check(row, pictures);
  AddSeries(3, 64, 48);
  for (const Row &row : saving) check(row, pictures);

  // A folder used once is where the next dialog starts.
  const QString used = scratch(QStringLiteral("shots"));
  QDir().mkpath(used);
  // The path names a file that is never created; the dialogs are expected to start in its folder.
  window->setLastDialogPath(used + QStringLiteral("/a.jpg"), QStringLiteral("lastDialogPath"), true);
  for (const Row &row : saving) check(row, used);
}
