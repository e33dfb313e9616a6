// A video's frames as an exposure series, on a 100-frame clip made with
// ffmpeg's own test pattern: the converter's exact arguments (through a
// recording stand-in on the search path that hands on to ffmpeg), the frame
// folder beside the video, thinning and the last-first order, the 19-image
// cap, the warning accepted once per run and a missing converter.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QMessageBox>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "model/exposure_series.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

// Runs the import from video to exposure series with a real ffmpeg, while the file dialog and the
// message boxes are answered by the test. SetUp looks up the converter and hooks the dialog; a
// test then makes a clip, which goes through the converter's full path, and may swap the search
// path for a folder holding a recording script. run starts the import and collects the boxes,
// after which the recorded arguments, the frame folder and the loaded names are compared. The
// search path, the dialog hook and the warning flag are global to the process, so TearDown puts
// them back.
class VideoFramesTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    MP_UI_SetRawDevelopOnLoad(0);
    // Looked up before a test changes PATH, since the script and makeClip both need the real
    // program. It is empty when ffmpeg is not installed, which the tests that convert assert
    // first.
    realConverter = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    oldPath = qgetenv("PATH");
    SetImageFileDialog([this](QWidget *, const QString &caption, const QString &, const QString &filter,
                              const QString &, bool) {
      dialogCaptions << caption;
      dialogFilters << filter;
      SImageFileChoice choice;
      // An empty nextVideo leaves the choice without files, as if no file had been picked.
      if (!nextVideo.isEmpty()) choice.files = QStringList{nextVideo};
      choice.selectedFilter = QStringLiteral("Quicktime (*.mov)");
      return choice;
    });
    HDRMainWindow::s_bVideoWarning = true;
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is.
    SetImageFileDialog(nullptr);
    qputenv("PATH", oldPath);
    HDRMainWindow::s_bVideoWarning = true;
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }
  // A 100-frame 500 x 500 clip of ffmpeg's test pattern.
  QString makeClip(const QString &name) {
    const QString path = scratch(name);
    QProcess ffmpeg;
    ffmpeg.start(realConverter, {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=500x500:rate=25",
                                 "-frames:v", "100", "-pix_fmt", "yuv420p", path});
    EXPECT_TRUE(ffmpeg.waitForFinished(60000));
    EXPECT_EQ(ffmpeg.exitCode(), 0);
    return path;
  }
  // Puts a converter on the search path that writes its arguments, one a
  // line, and hands them on to ffmpeg.
  void installRecordingConverter() {
    const QString bin = scratch(QStringLiteral("bin"));
    QDir().mkpath(bin);
    arguments = scratch(QStringLiteral("converter-args.txt"));
    QFile file(bin + QStringLiteral("/ffmpeg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The arguments are written before -loglevel is put in front, so the record shows just what
    // the window passed. ffmpeg is called by its full path because its bare name would now find
    // this script again, and exec makes its exit code the script's own. Each run overwrites the
    // record of the one before.
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1\"\nexec \"%2\" -loglevel error \"$@\"\n")
                   .arg(arguments, realConverter)
                   .toUtf8());
    // Closed before use: the text has to reach the disk, and Linux refuses to run a file that is
    // still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    // Replaces the search path instead of extending it, so no other ffmpeg can be found.
    qputenv("PATH", QFile::encodeName(bin));
  }
  QStringList recordedArguments() const {
    QFile file(arguments);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The last line ends in a newline, which would otherwise give an empty argument at the end.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // Runs the import, answering the boxes in turn; gives each box's text.
  QStringList run(const QStringList &answers) {
    QStringList seen;
    RunRecordingModals([&] { window->loadVideoExposureLatitudeFromAction(); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr || !box->isVisible()) return;
                         seen << box->text();
                         if (seen.size() <= answers.size()) ClickButton(answers[seen.size() - 1])(dialog);
                       });
    return seen;
  }
  QStringList loadedNames() const {
    QStringList names;
    if (window->m_pCurrentSeries != nullptr)
      for (const CExposure *e : window->m_pCurrentSeries->Exposures)
        if (!e->Synthetic) names << e->GetFilePath();
    names.sort();
    return names;
  }
  static QStringList frameNames(const QString &folder, int from, int to, int step, const QString &extension) {
    QStringList names;
    // Both ends are included: 1 to 91 in steps of 10 gives ten names, from frame_00001 to
    // frame_00091. The zero padding makes the order of the text the order of the numbers.
    for (int i = from; i <= to; i += step) names << folder + QString::asprintf("frame_%05d", i) + extension;
    names.sort();
    return names;
  }

  QString realConverter, arguments, nextVideo;
  QByteArray oldPath;
  QStringList dialogCaptions, dialogFilters;
};

}  // namespace

TEST_F(VideoFramesTest, EveryTenthPngFrameOpensLastFirstThroughTheExactArguments) {
  ASSERT_FALSE(realConverter.isEmpty()) << "ffmpeg is part of the build dependencies";
  nextVideo = makeClip(QStringLiteral("clip.mp4"));
  installRecordingConverter();
  const QStringList boxes = run({"Akzeptieren", "ohne Bildvorbereitung", "PNG", "Jedes 10-te Bild"});
  ASSERT_EQ(boxes, (QStringList{"Video in Bildsequenz umwandeln", "Bildvorbereitung anzeigen", "Bildformat wählen",
                                "Bildsequenz aus Video direkt einladen?"}));
  ASSERT_EQ(dialogCaptions, QStringList{"Video in Bildsequenz umwandeln"});
  EXPECT_TRUE(dialogFilters[0].contains(QStringLiteral("Quicktime (*.mov)")));

  // The folder's name is the video's with its dots turned into underscores, then the format:
  // clip.mp4 gives clip_mp4_png.
  const QString folder = scratch(QStringLiteral("clip_mp4_png/"));
  EXPECT_EQ(recordedArguments(), (QStringList{"-i", nextVideo, "-q:v", "2", folder + "frame_%05d.png"}));
  // All the frames stay on disk; thinning decides which of them are opened.
  EXPECT_EQ(QDir(folder).entryList({"*.png"}, QDir::Files).size(), 100);
  // Positions 0, 10, ..., 90 of the listing: frames 1, 11, ..., 91.
  EXPECT_EQ(loadedNames(), frameNames(folder, 1, 91, 10, ".png"));
  ASSERT_NE(window->m_pCurrentSeries, nullptr);

  // Accepted once, the warning stays away for the rest of the run.
  window->saveProjectAct->setEnabled(false);
  // One box and no warning before it, since accepting in the first run cleared the flag.
  EXPECT_EQ(run({"Abbrechen"}), QStringList{"Bildvorbereitung anzeigen"});
  EXPECT_FALSE(HDRMainWindow::s_bVideoWarning);
}

TEST_F(VideoFramesTest, EveryJpgFrameOfADottedNameKeepsTheLastNineteen) {
  ASSERT_FALSE(realConverter.isEmpty());
  nextVideo = makeClip(QStringLiteral("a.b.mov"));
  installRecordingConverter();
  const QStringList boxes = run({"Akzeptieren", "ohne Bildvorbereitung", "JPG", "Jedes Bild", "Ok"});
  ASSERT_EQ(boxes.size(), 5);
  EXPECT_EQ(boxes[4], QStringLiteral("Es können maximal 19 Bilder geladen werden."));
  const QString folder = scratch(QStringLiteral("a_b_mov_jpg/"));
  EXPECT_EQ(recordedArguments().last(), folder + "frame_%05d.jpg");
  // The cap keeps the end of the clip: 100 - 19 + 1 = 82 is the first frame loaded.
  EXPECT_EQ(loadedNames(), frameNames(folder, 82, 100, 1, ".jpg"));
}

TEST_F(VideoFramesTest, WithoutAConverterTheImportSaysSoAndStops) {
  const QString empty = scratch(QStringLiteral("nothing-here"));
  QDir().mkpath(empty);
  qputenv("PATH", QFile::encodeName(empty));
  // No clip is made for this path, as the import has to stop before it asks for a file.
  nextVideo = scratch(QStringLiteral("clip.mp4"));
  const QStringList boxes = run({"Akzeptieren", "Ok"});
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_TRUE(boxes[1].contains(QStringLiteral("ffmpeg"))) << boxes[1].toStdString();
  // The converter is looked for after the warning but before the file dialog, so the dialog hook
  // was never called.
  EXPECT_TRUE(dialogCaptions.isEmpty());
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);

  // "Abbrechen" at the warning ends the import before anything else.
  HDRMainWindow::s_bVideoWarning = true;
  EXPECT_EQ(run({"Abbrechen"}).size(), 1);
  // Declining leaves the flag set, so the next import warns again.
  EXPECT_TRUE(HDRMainWindow::s_bVideoWarning);
}
