// The movie and the web animation of a series from the main window (the
// movie also from the File menu): the dialogs answered by the test, the
// desktop's opener recorded, the movie read back by its atoms and by
// ffprobe, the page parsed as XML.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QAction>
#include <QtCore/QTranslator>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>

#include "services/global_options.h"
#include "services/helper_services.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/page_not_shown.h"
#include "tests/gui/mainwindow/project_fixture.h"

// Receives what the program hands to the desktop to open.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl &url) { opened.append(url); }
};

namespace {

using MainWindowTest::RunRecordingMessageBoxes;

quint32 be32(const QByteArray &b, qsizetype at) {
  return (static_cast<quint32>(static_cast<quint8>(b[at])) << 24) |
         (static_cast<quint32>(static_cast<quint8>(b[at + 1])) << 16) |
         (static_cast<quint32>(static_cast<quint8>(b[at + 2])) << 8) | static_cast<quint8>(b[at + 3]);
}

QString FFprobe() { return QStandardPaths::findExecutable(QStringLiteral("ffprobe")); }

// Codec, size and counted frames of the movie's video stream, as ffprobe
// reads them ("mjpeg,800,600,8").
QString ProbedStream(const QString &movie) {
  QProcess probe;
  probe.start(FFprobe(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                          QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,width,height,nb_read_frames"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"), movie});
  if (!probe.waitForFinished(60000)) return QStringLiteral("ffprobe did not finish");
  return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

class AnimationExportTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CGlobalOptions::instance()->previewMode.store(false);
    MP_UI_SetPreviewScalingFactor(1.0f);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    SetResultFileDialog(nullptr);
    SetFolderDialog(nullptr);
    SetCropWindowRun(nullptr);
    ProjectFixture::TearDown();
  }
  void answerSaveDialog(const QString &path) {
    SetResultFileDialog([this, path](QWidget *, const QString &caption, const QString &start, const QString &filters,
                                     const QString &) {
      dialogCaption = caption;
      dialogStart = start;
      dialogFilters = filters;
      return path;
    });
  }
  // Leftovers of the frames in the per-user data folder.
  QStringList frameLeftovers() const {
    QDir data(Helper::UserDataFolder());
    return data.entryList({QStringLiteral("video-frames-*"), QStringLiteral("*.jpg")},
                          QDir::AllEntries | QDir::NoDotAndDotDot);
  }
  OpenRecorder recorder;
  QString dialogCaption, dialogStart, dialogFilters;
};

TEST_F(AnimationExportTest, AMovieOfThreeExposuresHasEightFramesAndIsOpened) {
  AddSeries(3, 160, 120);
  answerSaveDialog(scratch(QStringLiteral("clip")));
  const auto boxes = RunRecordingMessageBoxes([&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(dialogCaption, QStringLiteral("Video speichern"));
  // The dialog shows the type the movie is written as.
  EXPECT_EQ(dialogFilters, QStringLiteral("Quicktime (*.mov)"));
  const QString program = QRegularExpression::escape(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"));
  EXPECT_TRUE(QRegularExpression(QLatin1Char('/') + program + QStringLiteral("_\\d{8}_\\d{6}$")).match(dialogStart).hasMatch())
      << dialogStart.toStdString();
  const QString movie = scratch(QStringLiteral("clip.mov"));
  QFile file(movie);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray b = file.readAll();
  ASSERT_GT(b.size(), 36);
  const quint32 n = 8;
  const quint32 t = be32(b, 28) - 8;  // the "mdat" atom holds the frames
  EXPECT_EQ(b.mid(32, 4), QByteArray("mdat"));
  EXPECT_EQ(static_cast<quint64>(b.size()), 36 + t + 4 * n + 680);
  EXPECT_EQ(b.mid(36, 2), QByteArray("\xFF\xD8"));  // a JPEG starts the data
  EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(movie)});
  EXPECT_TRUE(frameLeftovers().isEmpty()) << frameLeftovers().join(QLatin1Char(' ')).toStdString();

  if (FFprobe().isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  EXPECT_EQ(ProbedStream(movie), QStringLiteral("mjpeg,800,600,8"));
}

TEST_F(AnimationExportTest, TheMovieNameKeepsItsOwnEndingAndAFailedMovieIsReportedNotOpened) {
  AddSeries(2, 120, 80);
  answerSaveDialog(scratch(QStringLiteral("clip.MOV")));
  window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QStringLiteral("Ana"), QString());
  EXPECT_TRUE(QFileInfo::exists(scratch(QStringLiteral("clip.MOV"))));
  EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("clip.MOV.mov"))));
  ASSERT_EQ(recorder.opened.size(), 1);

  answerSaveDialog(scratch(QStringLiteral("no such folder/clip")));
  auto boxes = RunRecordingMessageBoxes([&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_EQ(recorder.opened.size(), 1);
  EXPECT_TRUE(frameLeftovers().isEmpty());

  // A cancelled dialog does nothing.
  answerSaveDialog(QString());
  boxes = RunRecordingMessageBoxes([&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(recorder.opened.size(), 1);
}

// A name typed with another movie type's extension is written as the
// movie's type in its place, and the photographer is told the name written;
// a name replacing a file of that name asks first.
TEST_F(AnimationExportTest, AnotherMovieTypeTypedIsReplacedByTheMoviesAndSaid) {
  AddSeries(2, 120, 80);
  const struct {
    const char *typed, *written, *told;
  } rows[] = {
      {"clip.avi", "clip.mov", "Gespeichert als clip.mov: der im Dialog gewählte Dateityp."},
      {"film.mp4", "film.mov", "Gespeichert als film.mov: der im Dialog gewählte Dateityp."},
      {"take.2024", "take.2024.mov", "Gespeichert als take.2024.mov: der im Dialog gewählte Dateityp."},
      {"plain", "plain.mov", "Gespeichert als plain.mov: der im Dialog gewählte Dateityp."},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.typed);
    window->m_pImagePreview->showStatusMessage(QString());
    answerSaveDialog(scratch(QString::fromUtf8(row.typed)));
    const auto boxes = RunRecordingMessageBoxes([&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(scratch(QString::fromUtf8(row.written))));
    const QString doubled = QString::fromUtf8(row.typed) + QStringLiteral(".mov");
    if (doubled != QString::fromUtf8(row.written)) {
      EXPECT_FALSE(QFileInfo::exists(scratch(doubled)));
    }
    EXPECT_EQ(window->m_pImagePreview->statusMessage(), QString::fromUtf8(row.told));
  }
  EXPECT_EQ(recorder.opened.size(), 4);

  // "clip.mov" exists now: typing "clip.avi" asks before it is replaced, and
  // a "no" writes nothing.
  const QDateTime before = QFileInfo(scratch(QStringLiteral("clip.mov"))).lastModified();
  answerSaveDialog(scratch(QStringLiteral("clip.avi")));
  MainWindowTest::AnswerNextModal([](QWidget *box) {
    auto *message = qobject_cast<QMessageBox *>(box);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().endsWith(QStringLiteral("clip.mov existiert bereits. Ersetzen?")))
        << message->text().toStdString();
    for (QAbstractButton *button : message->buttons())
      if (message->buttonRole(button) == QMessageBox::NoRole) button->click();
  });
  window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
  EXPECT_EQ(QFileInfo(scratch(QStringLiteral("clip.mov"))).lastModified(), before);
  EXPECT_EQ(recorder.opened.size(), 4);
  EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("clip.avi"))));
}

TEST_F(AnimationExportTest, WithoutASeriesBothExportsRefuse) {
  int dialogs = 0;
  SetResultFileDialog([&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
    ++dialogs;
    return scratch(QStringLiteral("clip"));
  });
  SetFolderDialog([&](QWidget *, const QString &, const QString &) {
    ++dialogs;
    return scratch(QString());
  });
  for (const auto &call : std::initializer_list<std::function<void()>>{
           [&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); },
           [&] { window->exportWebAnimation(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); }}) {
    const auto boxes = RunRecordingMessageBoxes(call);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Für diesen Export wird eine Belichtungsreihe mit einem Ergebnisbild benötigt."));
  }
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST_F(AnimationExportTest, AWebAnimationOfTwoExposuresHasSevenFramesAndAPageThatParses) {
  AddSeries(2, 120, 80);
  QString folderCaption;
  SetFolderDialog([&](QWidget *, const QString &caption, const QString &) {
    folderCaption = caption;
    return scratch(QStringLiteral("web"));
  });
  QDir().mkpath(scratch(QStringLiteral("web")));
  // A target size chosen without crop or subtitle is not applied.
  SetCropWindowRun([](SCropResult &result, int mode) {
    EXPECT_EQ(mode, 0);
    result.status = 0;
    result.data.scaleUsed = true;
    result.data.targetWidth = 60;
    result.data.targetHeight = 40;
  });
  window->exportWebAnimation(0, 1, 80, 0, 0, 0, 0, 0, QString(), QStringLiteral("Dünen <script>"));
  EXPECT_EQ(folderCaption, QStringLiteral("Speicherpfad auswählen"));
  const QStringList made = QDir(scratch(QStringLiteral("web"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_EQ(made.size(), 1);
  const QString program = QRegularExpression::escape(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"));
  EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + program + QStringLiteral("_html_\\d{8}_\\d{6}$")).match(made[0]).hasMatch())
      << made[0].toStdString();
  const QString folder = scratch(QStringLiteral("web/")) + made[0];
  QStringList expectedFrames;
  for (int i = 0; i < 7; ++i) expectedFrames << QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
  EXPECT_EQ(QDir(folder + QStringLiteral("/ImageSequence")).entryList(QDir::Files, QDir::Name), expectedFrames);
  FIBITMAP *frame =
      FreeImage_Load(FIF_JPEG, QFile::encodeName(folder + QStringLiteral("/ImageSequence/0006.jpg")).constData(), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(frame), 120u);
  EXPECT_EQ(FreeImage_GetHeight(frame), 80u);
  FreeImage_Unload(frame);

  QFile page(folder + QStringLiteral("/Web.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray text = page.readAll();
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral("    AnimationArr[0][1] = 7;")));
  EXPECT_TRUE(lines.contains(QStringLiteral("var DelayMs = 1000;")));
  EXPECT_TRUE(text.contains("Dünen &lt;script&gt;"));
  QXmlStreamReader xml(text);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " line " << xml.lineNumber();
  EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/Web.html"))});

  // The crop window closed without accepting: nothing more is written.
  SetCropWindowRun([](SCropResult &result, int) { result.status = 1; });
  window->exportWebAnimation(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
  EXPECT_EQ(QDir(scratch(QStringLiteral("web"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
  EXPECT_EQ(recorder.opened.size(), 1);
}

// Without a program for movies or a browser (the desktop opens nothing), the
// movie and the page that were written say on screen where they are and why
// they did not open.
TEST_F(AnimationExportTest, WithoutAProgramTheMovieAndThePageSayWhyTheyDidNotOpen) {
  AddSeries(2, 120, 80);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  SetFolderDialog([&](QWidget *, const QString &, const QString &) { return scratch(QStringLiteral("web")); });
  SetCropWindowRun([](SCropResult &result, int) { result.status = 0; });
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "en_GB" : "de_DE");
    QTranslator translator;
    ASSERT_TRUE(!english || ProjectTest::InstallEnglish(translator));
    const QString name = english ? QStringLiteral("clip_en") : QStringLiteral("clip_de");
    answerSaveDialog(scratch(name));
    const auto movieBoxes =
        RunRecordingMessageBoxes([&] { window->exportVideo(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
    ASSERT_EQ(movieBoxes.size(), 1);
    MainWindowTest::ExpectFileNotOpened(movieBoxes[0], scratch(name + QStringLiteral(".mov")), english);

    QDir(scratch(QStringLiteral("web"))).removeRecursively();
    QDir().mkpath(scratch(QStringLiteral("web")));
    const auto pageBoxes =
        RunRecordingMessageBoxes([&] { window->exportWebAnimation(0, 1, 80, 0, 0, 0, 0, 0, QString(), QString()); });
    const QStringList made = QDir(scratch(QStringLiteral("web"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QString page = scratch(QStringLiteral("web/")) + made[0] + QStringLiteral("/Web.html");
    ASSERT_EQ(pageBoxes.size(), 1);
    MainWindowTest::ExpectPageNotShown(pageBoxes[0], page, english);
    EXPECT_TRUE(QFile::exists(page));
    QCoreApplication::removeTranslator(&translator);
  }
  EXPECT_TRUE(recorder.opened.isEmpty());
}

// The web-animation area's movie button runs the movie export with the
// area's title, author and quality: the movie is written with one frame per
// exposure and five of the result, and opened. With LMV_RENDER_DIR set the
// area is saved as a picture there.
TEST_F(AnimationExportTest, TheMovieButtonOfTheWebAnimationAreaWritesTheMovie) {
  AddSeries(3, 160, 120);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  ASSERT_NE(dock->m_pWebAnimVideoButton, nullptr);
  EXPECT_EQ(dock->m_pWebAnimVideoButton->text(), QStringLiteral("Als Video speichern"));
  EXPECT_EQ(dock->m_pWebAnimVideoButton->parentWidget(), dock->m_pWebAnimGroup);
  dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Dünen"));
  dock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Ana"));
  const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    QWidget *area = dock->m_pWebAnimGroup;
    area->layout()->activate();
    area->resize(area->sizeHint());
    EXPECT_TRUE(area->grab().save(folder + QStringLiteral("/web_animation_area.png")));
  }
  answerSaveDialog(scratch(QStringLiteral("dunes")));
  const auto boxes = RunRecordingMessageBoxes([&] { dock->m_pWebAnimVideoButton->click(); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(dialogCaption, QStringLiteral("Video speichern"));
  const QString movie = scratch(QStringLiteral("dunes.mov"));
  ASSERT_TRUE(QFileInfo::exists(movie));
  EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(movie)});
  EXPECT_TRUE(frameLeftovers().isEmpty());

  if (FFprobe().isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  EXPECT_EQ(ProbedStream(movie), QStringLiteral("mjpeg,800,600,8"));
}

// The File menu's movie entry waits for a result and runs the panel's movie
// export: the movie is written and opened. A movie that cannot be written,
// or frames that find no folder, are reported with the place that failed;
// a cancelled dialog writes nothing and asks nothing. With LMV_RENDER_DIR set
// the File menu is saved as a picture there.
TEST_F(AnimationExportTest, TheFileMenuEntrySavesTheMovieAndSaysWhereItFailed) {
  QAction *entry = window->saveVideoAct;
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(window->fileMenu->actions().contains(entry));
  EXPECT_EQ(entry->text(), QStringLiteral("Als Video speichern..."));
  EXPECT_FALSE(entry->isEnabled());
  AddSeries(3, 160, 120);
  ASSERT_TRUE(entry->isEnabled());
  window->show();
  const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    window->fileMenu->popup(window->mapToGlobal(QPoint(0, 24)));
    QTest::qWait(50);
    EXPECT_TRUE(window->fileMenu->grab().save(folder + QStringLiteral("/file_menu_with_result.png")));
    window->fileMenu->hide();
  }
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Dünen"));
  dock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Ana"));

  answerSaveDialog(scratch(QStringLiteral("dunes")));
  auto boxes = RunRecordingMessageBoxes([&] { entry->trigger(); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(dialogCaption, QStringLiteral("Video speichern"));
  // The dialog shows the type the movie is written as.
  EXPECT_EQ(dialogFilters, QStringLiteral("Quicktime (*.mov)"));
  const QString movie = scratch(QStringLiteral("dunes.mov"));
  ASSERT_TRUE(QFileInfo::exists(movie));
  EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(movie)});
  EXPECT_TRUE(frameLeftovers().isEmpty());
  const bool probed = !FFprobe().isEmpty();
  if (probed) {
    EXPECT_EQ(ProbedStream(movie), QStringLiteral("mjpeg,800,600,8"));
  }

  // A folder that does not exist: the message names the movie.
  const QString missing = scratch(QStringLiteral("no such folder/clip"));
  answerSaveDialog(missing);
  boxes = RunRecordingMessageBoxes([&] { entry->trigger(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(missing + QStringLiteral(".mov"))))
      << boxes[0].text.toStdString();
  EXPECT_EQ(recorder.opened.size(), 1);
  EXPECT_TRUE(frameLeftovers().isEmpty());

  // No folder for the frames (a file stands where the data folder belongs):
  // the message names the data folder, no movie is written.
  const QString data = Helper::UserDataFolder();
  const QString away = data.chopped(1) + QStringLiteral(".away");
  ASSERT_TRUE(QDir().rename(data.chopped(1), away));
  {
    QFile blocker(data.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  answerSaveDialog(scratch(QStringLiteral("blocked")));
  boxes = RunRecordingMessageBoxes([&] { entry->trigger(); });
  QFile::remove(data.chopped(1));
  ASSERT_TRUE(QDir().rename(away, data.chopped(1)));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Im Ordner %1 konnte kein Ordner für die Bilder des Videos "
                                                      "angelegt werden: ")
                                           .arg(QDir::toNativeSeparators(data))))
      << boxes[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("blocked.mov"))));
  EXPECT_EQ(recorder.opened.size(), 1);

  // Cancelled: nothing written, nothing asked, nothing opened.
  answerSaveDialog(QString());
  boxes = RunRecordingMessageBoxes([&] { entry->trigger(); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.mov")}, QDir::Files),
            QStringList{QStringLiteral("dunes.mov")});
  window->hide();
  if (!probed) GTEST_SKIP() << "ffprobe is not installed";
}

}  // namespace

#include "animation_export_test.moc"
