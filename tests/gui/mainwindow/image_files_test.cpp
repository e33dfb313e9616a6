// The main window's image file access: loading by content and by name with
// the RAW preview luminance, the remembered dialog filters, the drags it
// accepts and the diagnostic JPEG snapshot.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "services/helper_services.h"
#include "engine/core/state.h"
#include "model/alignment_thread.h"
#include "model/image_io.h"
#include "model/loading_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using ProjectTest::ProjectFixture;

class ImageFilesTest : public ProjectFixture {
 protected:
  void TearDown() override {
    SetLoadingOptionsProvider(nullptr);
    ProjectFixture::TearDown();
  }
  // Loads through the window; the format FreeImage reports for the bitmap's
  // file by content is checked by the caller.
  FIBITMAP *load(const QString &path, float *luminance) { return window->LoadImageToFiBitmap(path, luminance); }
  void cameraDisplayMatch(bool on) {
    SetLoadingOptionsProvider([on] {
      LoadingOptions options;
      options.RAWjpgprvlumCheckBox = on;
      return options;
    });
  }
};

TEST_F(ImageFilesTest, ContentWinsOverTheNameAndTheNameServesWhenContentSaysNothing) {
  // JPEG content named ".tif", with a non-ASCII folder.
  const QString disguised = scratch(QStringLiteral("Bilder ü/wirklich jpeg.tif"));
  QDir().mkpath(QFileInfo(disguised).path());
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(disguised, 40, 30, 6));
  ASSERT_EQ(HDRMainWindow::freeImageGetFileType(disguised), FIF_JPEG);
  ASSERT_EQ(HDRMainWindow::freeImageGetFileTypeFromName(disguised), FIF_TIFF);
  float luminance = 5.0f;
  FIBITMAP *bitmap = load(disguised, &luminance);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(luminance, -1.0f);
  // Loaded as stored: the orientation is applied by the caller, once.
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 40u);
  EXPECT_EQ(exifOrientation(bitmap), 6);
  FIBITMAP *upright = HDRMainWindow::freeImageLoad(FIF_JPEG, disguised, JPEG_ACCURATE);
  upright = applyExifOrientation(upright, true);
  EXPECT_EQ(FreeImage_GetWidth(upright), 30u);
  EXPECT_EQ(applyExifOrientation(upright, true), upright);
  FreeImage_Unload(upright);
  FreeImage_Unload(bitmap);

  // A wireless bitmap has no signature: it is known only by its extension.
  const QString byName = scratch(QStringLiteral("ohne kennung.wbmp"));
  FIBITMAP *mono = FreeImage_Allocate(16, 8, 1);
  ASSERT_TRUE(HDRMainWindow::freeImageSave(FIF_WBMP, mono, byName, 0));
  FreeImage_Unload(mono);
  ASSERT_EQ(HDRMainWindow::freeImageGetFileType(byName), -1);
  bitmap = load(byName, nullptr);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
  FreeImage_Unload(bitmap);
}

TEST_F(ImageFilesTest, UnreadableFilesGiveNoBitmapAndNoLuminance) {
  const QString text = scratch(QStringLiteral("notiz.txt"));
  const QString corrupt = scratch(QStringLiteral("kaputt.png"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    QFile g(corrupt);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("\x89PNG\r\n\x1a\n garbage after the signature");
  }
  for (const QString &path : {text, corrupt, scratch(QStringLiteral("fehlt.jpg")), scratch(QString())}) {
    SCOPED_TRACE(path.toStdString());
    float luminance = 3.0f;
    EXPECT_EQ(load(path, &luminance), nullptr);
    EXPECT_EQ(luminance, -1.0f);
  }
}

TEST_F(ImageFilesTest, RawPreviewLuminanceFollowsTheCameraDisplayMatch) {
  TestSupport::SeriesRequest request;
  request.width = 96;
  request.height = 64;
  request.count = 3;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  const QString path = scratch(QStringLiteral("aufnahme.dng"));
  ASSERT_TRUE(TestSupport::WriteBayerDng(rendered.exposures[1], path, 1.0 / 60.0));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    cameraDisplayMatch(on);
    float luminance = 7.0f;
    FIBITMAP *bitmap = load(path, &luminance);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    if (on) {
      EXPECT_GT(luminance, 0.0f);
      EXPECT_LE(luminance, 1.0f);
    } else {
      EXPECT_EQ(luminance, -1.0f);
    }
    FreeImage_Unload(bitmap);
    // Without a pointer nothing is measured.
    bitmap = load(path, nullptr);
    ASSERT_NE(bitmap, nullptr);
    FreeImage_Unload(bitmap);
  }
}

// The open commands keep the filter the dialog ended with, also when it was
// cancelled, and the next one starts with it; the video dialog has its own.
TEST_F(ImageFilesTest, DialogFiltersAreKeptAlsoWhenTheDialogIsCancelled) {
  EXPECT_EQ(window->lastFileFilter(), QString());
  EXPECT_EQ(window->lastVideoFileFilter(), QString());
  const QStringList filters = window->m_sImageFilter.split(QStringLiteral(";;"));
  ASSERT_GE(filters.size(), 3);
  const QString chosen = filters[2];
  QString preselected;
  bool multiple = false;
  MainWindowTest::AnswerNextModal([&](QWidget *modal) {
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    ASSERT_NE(dialog, nullptr);
    preselected = dialog->selectedNameFilter();
    dialog->selectNameFilter(chosen);
    dialog->reject();
  });
  window->loadImage(QString(), false);  // "Einzelbild laden"
  EXPECT_EQ(preselected, filters[0]);
  EXPECT_EQ(window->lastFileFilter(), chosen);
  EXPECT_EQ(window->lastVideoFileFilter(), QString());
  // The series dialog opens with it.
  MainWindowTest::AnswerNextModal([&](QWidget *modal) {
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    ASSERT_NE(dialog, nullptr);
    preselected = dialog->selectedNameFilter();
    multiple = dialog->fileMode() == QFileDialog::ExistingFiles;
    dialog->reject();
  });
  window->loadExposureLatitude(QStringList(), false);
  EXPECT_EQ(preselected, chosen);
  EXPECT_TRUE(multiple);
  // The video dialog keeps its own file.
  window->setLastVideoFileFilter(QStringLiteral("Video (*.mp4)"));
  const QSettings video(Helper::UserDataFolder() + QStringLiteral("lastvideofilefilter.ini"), QSettings::IniFormat);
  EXPECT_EQ(video.value(QStringLiteral("FileFilter")).toString(), QStringLiteral("Video (*.mp4)"));
  EXPECT_EQ(window->lastFileFilter(), chosen);
}

TEST_F(ImageFilesTest, OnlyDragsOfLocalFilesAreAccepted) {
  struct Case {
    const char *name;
    QList<QUrl> urls;
    bool text;
    bool accepted;
  };
  const QUrl local = QUrl::fromLocalFile(scratch(QStringLiteral("a.jpg")));
  const Case cases[] = {
      {"plain text", {}, true, false},
      {"local files", {local, QUrl::fromLocalFile(scratch(QStringLiteral("b.tif")))}, false, true},
      {"web address", {QUrl(QStringLiteral("https://example.org/a.jpg"))}, false, false},
      {"local and remote", {local, QUrl(QStringLiteral("ftp://example.org/b.jpg"))}, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QMimeData data;
    if (c.text) data.setText(QStringLiteral("Hallo"));
    if (!c.urls.isEmpty()) data.setUrls(c.urls);
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(window.get(), &event);
    EXPECT_EQ(event.isAccepted(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(event.dropAction(), Qt::CopyAction);
    }
  }
}

// The alignment worker's snapshot task (34) runs the window's writer, which
// the window installs: quality 90, only ".jpg" in any letter case.
TEST_F(ImageFilesTest, JpegSnapshotIsWrittenTopRowFirstAndOnlyAsJpg) {
  ASSERT_NE(GetAlignmentTaskHook(eAT_WRITE_JPEG), nullptr);
  const int w = 16, h = 8;
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 0);
  for (int x = 0; x < w; ++x) image[static_cast<size_t>(x) * 3] = 0xFFFF;  // top row red
  const QString png = scratch(QStringLiteral("snap.png"));
  const QString jpg = scratch(QStringLiteral("snap.JPG"));
  // A filter's scratch memory stays while the task writes on a worker.
  ASSERT_NE(MP_UI_GetScratchBuffer(1000), nullptr);
  CAlignmentThreadGroup group;
  for (const QString &path : {png, jpg}) {
    CAlignmentThread *task = group.AddTask(eAT_WRITE_JPEG);
    task->m_pSource = image.data();
    task->m_iWidth = w;
    task->m_iHeight = h;
    task->m_sImagePath = path;
  }
  group.RunAll();
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 1000u);
  EXPECT_FALSE(QFile::exists(png));
  ASSERT_EQ(HDRMainWindow::freeImageGetFileType(jpg), FIF_JPEG);
  FIBITMAP *bitmap = HDRMainWindow::freeImageLoad(FIF_JPEG, jpg, 0);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
  RGBQUAD top, bottom;
  FreeImage_GetPixelColor(bitmap, 8, h - 1, &top);
  FreeImage_GetPixelColor(bitmap, 8, 0, &bottom);
  EXPECT_GT(top.rgbRed, 150);
  EXPECT_LT(bottom.rgbRed, 100);
  FreeImage_Unload(bitmap);

  // On the GUI thread the writer releases it first.
  HDRMainWindow::saveRgb48AsJpeg(jpg, image.data(), 90, w, h);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 0u);
}

}  // namespace
