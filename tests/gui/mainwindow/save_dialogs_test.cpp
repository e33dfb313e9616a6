// The save dialogs beside the main save follow its rule: the type left
// chosen decides format and extension, so the proposed name accepted as it
// stands (no extension) is written in the chosen type; a save that cannot
// be made says why and nothing after it takes it for one that worked; a
// series or a stacked picture aimed at a folder that is gone writes nothing
// and loses nothing.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QMessageBox>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "model/exposure_series.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

class SaveDialogsTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"));
    // The dialogs start in the scratch folder.
    window->setLastDialogPath(scratch(QStringLiteral("start")), QStringLiteral("lastDialogPath"), true);
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
      SImageFileChoice choice;
      choice.files = chosenFiles;
      return choice;
    });
    // Each dialog takes the next answer: the proposed name as it stands
    // (empty answer), or a path of its own; the type is left as preselected
    // unless one is given.
    SetResultFileDialog([this](QWidget *, const QString &caption, const QString &start, const QString &,
                               QString *selected) {
      captions << caption;
      proposals << start;
      preselected << *selected;
      if (answers.isEmpty()) return QString();
      const auto [path, type] = answers.takeFirst();
      if (!type.isEmpty()) *selected = type;
      return path.isEmpty() ? start : path;
    });
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
    ProjectFixture::TearDown();
  }

  // Three grey frames to stack; the menu's questions answered for bias
  // frames, every other question with `again` for "Erneut speichern?" and
  // "Nein" otherwise. Returns the boxes' texts.
  QStringList stack(const std::function<QString(int)> &again) {
    chosenFiles = QStringList{scratch(QStringLiteral("frame0.png")), scratch(QStringLiteral("frame1.png")),
                              scratch(QStringLiteral("frame2.png"))};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TestSupport::WriteGreyPng(chosenFiles[i], 60, 40, 20 + 10 * i));
    QStringList asked;
    int questions = 0;
    RunRecordingModals([&] { window->loadAndStackImagesAct->trigger(); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr) return;
                         asked << box->text();
                         if (box->text() == QStringLiteral("Bildsequenz stapeln"))
                           ClickButton(QStringLiteral("Biasframes"))(box);
                         else if (box->windowTitle() == QStringLiteral("Erneut speichern?"))
                           ClickButton(again(questions++))(box);
                         else
                           ClickButton(QStringLiteral("Nein"))(box);
                       });
    return asked;
  }

  static QSize sixteenBitTiff(const QString &path) {
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (b == nullptr) return QSize();
    const QSize size = FreeImage_GetImageType(b) == FIT_RGB16
                           ? QSize(static_cast<int>(FreeImage_GetWidth(b)), static_cast<int>(FreeImage_GetHeight(b)))
                           : QSize(-1, -1);
    FreeImage_Unload(b);
    return size;
  }

  // Answers one by one each series question of "Belichtungsreihe erzeugen":
  // five exposures, two stops, the gamma method; no external editor.
  QList<MainWindowTest::ModalRecord> createSeries() {
    return RunRecordingModals([&] { window->createExposureSeriesAct->trigger(); },
                              [&](QWidget *dialog) {
                                ClickButton(QStringLiteral("Fünf"))(dialog);
                                ClickButton(QStringLiteral("(-2 .. 0 EV .. +2)"))(dialog);
                                ClickButton(QStringLiteral("Gamma Korrektur"))(dialog);
                                ClickButton(QStringLiteral("Nein"))(dialog);
                                ClickButton(QStringLiteral("Ok"))(dialog);
                              });
  }

  QStringList chosenFiles, captions, proposals, preselected;
  QList<QPair<QString, QString>> answers;
};

// "Stapeln": the proposed name has no extension. Accepted with the type
// preselected ("TIFF 16-Bit" when nothing was saved before) it is written
// as a 16-bit TIFF; it used to fail with "Dateiformat wird nicht
// unterstützt" and then be asked about "einem weiteren Format".
TEST_F(SaveDialogsTest, TheStackedPictureAcceptedAsProposedIsWrittenInTheChosenType) {
  answers = {{QString(), QString()}};
  const QStringList asked = stack([](int) { return QStringLiteral("Nein"); });
  ASSERT_EQ(proposals.size(), 1);
  EXPECT_EQ(preselected.value(0), QStringLiteral("TIFF 16-Bit (*.tiff)"));
  const QString written = proposals[0] + QStringLiteral(".tiff");
  EXPECT_EQ(sixteenBitTiff(written), QSize(60, 40));
  EXPECT_TRUE(asked.contains(QStringLiteral("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?")))
      << asked.join(QLatin1Char('|')).toStdString();
  // The next stacking preselects the type saved.
  QSettings memory(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
  EXPECT_EQ(memory.value(QStringLiteral("lastSavedStackFormat")).toInt(), 2);
}

// A folder taken away while the frames were stacked: the photographer is
// told that it is gone and that nothing was saved, the question after it
// offers to try again (not "another format"), and the stacked picture is
// still there for the second try.
TEST_F(SaveDialogsTest, AStackedPictureForAVanishedFolderIsSavedOnTheSecondTry) {
  const QString gone = scratch(QStringLiteral("gone"));
  const QString kept = scratch(QStringLiteral("kept"));
  ASSERT_TRUE(QDir().mkpath(kept));
  answers = {{gone + QStringLiteral("/stack"), QStringLiteral("PNG 16-Bit (*.png)")},
             {kept + QStringLiteral("/stack"), QStringLiteral("PNG 16-Bit (*.png)")}};
  const QStringList asked = stack([](int n) { return n == 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"); });
  const QString refusal = QStringLiteral("Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.")
                              .arg(QDir::toNativeSeparators(gone));
  ASSERT_TRUE(asked.contains(refusal)) << asked.join(QLatin1Char('|')).toStdString();
  const qsizetype retry =
      asked.indexOf(QStringLiteral("Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?"));
  EXPECT_GT(retry, asked.indexOf(refusal));
  EXPECT_FALSE(QFileInfo::exists(gone));
  EXPECT_EQ(proposals.size(), 2);
  FIBITMAP *b = FreeImage_Load(FIF_PNG, QFile::encodeName(kept + QStringLiteral("/stack.png")).constData(), 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
  EXPECT_EQ(reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, 0))->green, 30 * 256);
  FreeImage_Unload(b);
}

// "Belichtungsreihe erzeugen": the proposed name accepted with "TIFF
// 16-Bit" writes five 16-bit TIFFs "<name>_01.tiff" ... (it wrote nothing
// and said nothing: "<name>_01." has no format), all of the result's size
// (the preview's in preview mode). The gamma series runs from dark to
// bright.
TEST_F(SaveDialogsTest, TheCreatedSeriesAcceptedAsProposedIsWrittenInTheChosenType) {
  AddSeries(3, 64, 48);
  answers = {{QString(), QString()}};
  createSeries();
  ASSERT_EQ(proposals.size(), 1);
  EXPECT_EQ(preselected.value(0), QStringLiteral("TIFF 16-Bit (*.tiff)"));
  double previous = -1.0;
  const QSize size = sixteenBitTiff(proposals[0] + QStringLiteral("_01.tiff"));
  ASSERT_TRUE(size == QSize(64, 48) || size == QSize(16, 12)) << size.width() << " x " << size.height();
  for (int i = 1; i <= 5; ++i) {
    const QString name = proposals[0] + QStringLiteral("_%1.tiff").arg(i, 2, 10, QLatin1Char('0'));
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(sixteenBitTiff(name), size);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(name).constData(), 0);
    const double green =
        reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, size.height() / 2))[size.width() / 2].green;
    FreeImage_Unload(b);
    EXPECT_GT(green, previous);
    previous = green;
  }
  // Nothing else beside them: no staging folder is left.
  EXPECT_EQ(QDir(QFileInfo(proposals[0]).absolutePath())
                .entryList(QStringList{QStringLiteral(".lumivane-*")}, QDir::AllEntries | QDir::Hidden)
                .size(),
            0);
}

// A series aimed at a folder that is gone: one message says so before
// anything is computed, no file and no folder appear, and the program's
// series is untouched.
TEST_F(SaveDialogsTest, ASeriesForAVanishedFolderWritesNothingAndSaysWhy) {
  CExposureSeries *series = AddSeries(3, 64, 48);
  const QString gone = scratch(QStringLiteral("gone"));
  answers = {{gone + QStringLiteral("/series"), QStringLiteral("Jpeg 8-Bit (*.jpg)")}};
  const QList<MainWindowTest::ModalRecord> boxes = createSeries();
  QStringList texts;
  for (const auto &box : boxes) texts << box.text;
  EXPECT_TRUE(texts.contains(QStringLiteral("Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.")
                                 .arg(QDir::toNativeSeparators(gone))))
      << texts.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?")));
  EXPECT_FALSE(QFileInfo::exists(gone));
  EXPECT_EQ(window->m_pCurrentSeries, series);
  EXPECT_EQ(series->Exposures.size(), 3);
}

}  // namespace
