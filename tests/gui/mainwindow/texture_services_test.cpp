// The main window's texture and asset services as its windows call them:
// a picture made a user texture through the three questions, every way out
// of them, a failed write that keeps the old file; the library loaded once
// from the data folder's textures and the user slots; the image and curve
// dialogs with their start folders; pictures and gradients into masks; the
// texture database saved and loaded behind its progress window.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/asset_images.h"
#include "model/user_textures.h"
#include "modules/measure/measure_controls.h"
#include "modules/measure/measure_image.h"
#include "modules/measure/measure_module.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_sources.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/texture_selector.h"
#include "services/progress.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/model/asset_picture_files.h"
#include "tests/model/user_texture_fixture.h"
#include "tests/services/support/progress_seen_window.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

class TextureServices : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    clearTextures();
    picture = scratch(QStringLiteral("photo.tif"));
    ASSERT_TRUE(AssetPictureTest::WriteRgbTiff16(picture, 60, 30, [](int x, int y, std::uint16_t rgb[3]) {
      rgb[0] = static_cast<std::uint16_t>(x * 1000);
      rgb[1] = static_cast<std::uint16_t>(y * 2000);
      rgb[2] = 30000;
    }));
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    clearTextures();
    ProjectFixture::TearDown();
  }
  // No texture file and no texture in memory from an earlier test.
  void clearTextures() {
    QDir(UserTextureFolder(window->dataFolderPath())).removeRecursively();
    MP_UI_ReleaseAllTextures();
  }
  QString userFile(int slot) const { return UserTextureFilePath(window->dataFolderPath(), slot); }
  // Makes a texture answering the boxes in turn; the texts of the boxes seen.
  int make(const QString &path, int slot, const QStringList &answers, QStringList *seen = nullptr) {
    QStringList boxes;
    int result = 0;
    RunRecordingModals([&] { result = window->loadTextureWithEdgeMatching(path, slot); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr || !box->isVisible()) return;
                         boxes << box->text();
                         if (boxes.size() <= answers.size()) ClickButton(answers[boxes.size() - 1])(dialog);
                       });
    if (seen != nullptr) *seen = boxes;
    return result;
  }
  QString picture;
};

TEST_F(TextureServices, EveryMethodMakesAFullSizeUserTextureAndLoadsItsSlot) {
  const struct {
    const char *method;
    const char *brightness;
  } cases[] = {{"StencilCopy", "nicht angleichen"},
               {"Radial", "nicht angleichen"},
               {"Symmetrie", "nicht angleichen"},
               {"Kein Kantenangleich", "Helligkeit angleichen"}};
  int slot = 805;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.method);
    QStringList seen;
    const bool stencil = QLatin1String(c.method) == QLatin1String("StencilCopy");
    const QStringList answers = stencil ? QStringList{c.method, "grobe Strukturen", c.brightness}
                                        : QStringList{c.method, c.brightness};
    EXPECT_EQ(make(picture, slot, answers, &seen), 0);
    EXPECT_EQ(seen, stencil ? (QStringList{"Automatischer Kantenangleich", "Strukturgröße", "Helligkeitsangleich"})
                            : (QStringList{"Automatischer Kantenangleich", "Helligkeitsangleich"}));
    EXPECT_EQ(QFileInfo(userFile(slot)).size(), kUserTextureFileBytes);
    EXPECT_EQ(MP_UI_GetTextureWidth(slot), 1024);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 3);
    ++slot;
  }
  // Without matching or brightness the picture is only stretched: its left
  // column is black in red, its bottom row bright in green.
  std::vector<std::uint16_t> plain;
  ASSERT_EQ(make(picture, 810, {"Kein Kantenangleich", "nicht angleichen"}), 0);
  ASSERT_TRUE(ReadUserTextureFile(window->dataFolderPath(), 810, &plain));
  EXPECT_LT(plain[0], 1000);
  EXPECT_EQ(plain[2], 30000);
  EXPECT_GT(plain[(1023 * 1024) * 3 + 1], 55000);
}

TEST_F(TextureServices, EveryWayOutWritesNothing) {
  ASSERT_TRUE(QDir().mkpath(UserTextureFolder(window->dataFolderPath())));
  const struct {
    const char *name;
    QString path;
    int slot;
    QStringList answers;
    int result;
    int boxes;
  } cases[] = {
      {"slot 799", picture, 799, {}, -10, 0},
      {"slot 864", picture, 864, {}, -10, 0},
      {"cancel at the method", picture, 820, {"Abbrechen"}, -11, 1},
      {"cancel at the brightness", picture, 820, {"Radial", "Abbrechen"}, -11, 2},
      {"cancel at the structure size", picture, 820, {"StencilCopy", "Abbrechen"}, -11, 2},
      {"not a picture", scratch(QStringLiteral("nothing.tif")), 820, {"Radial", "nicht angleichen"}, -1, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QStringList seen;
    EXPECT_EQ(make(c.path, c.slot, c.answers, &seen), c.result);
    EXPECT_EQ(seen.size(), c.boxes);
    EXPECT_TRUE(QDir(UserTextureFolder(window->dataFolderPath())).entryList(QDir::Files).isEmpty())
        << QDir(UserTextureFolder(window->dataFolderPath())).entryList(QDir::Files).join(" ").toStdString();
  }
  // No path and the dialog cancelled.
  SetImageFileDialog([](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
    return SImageFileChoice();
  });
  EXPECT_EQ(window->loadTextureWithEdgeMatching(QString(), 820), MP_NOPATH);
}

TEST_F(TextureServices, ATextureThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  // The data folder on a disk that is then filled; without the rights to
  // mount one, a folder without write permission.
  TestSupport::FullDisk disk(8192);
  const QString data = window->m_sDataFolder;
  if (disk.mounted()) window->m_sDataFolder = disk.folder() + QStringLiteral("/");
  ASSERT_EQ(make(picture, 800, {"Kein Kantenangleich", "nicht angleichen"}), 0);
  const QString folder = UserTextureFolder(window->dataFolderPath());
  QFile old(userFile(800));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();
  bool blocked = true;
  if (disk.mounted()) {
    disk.fill();
  } else {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("probe"));
    blocked = !probe.open(QIODevice::WriteOnly);
    probe.remove();
  }
  QStringList seen;
  const int result = blocked ? make(picture, 800, {"Symmetrie", "nicht angleichen", "OK"}, &seen) : -1;
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const bool loaded = MP_UI_GetTextureBytesPerPixel(800) == 3;
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const bool kept = old.readAll() == before;
  old.close();
  if (disk.mounted()) disk.release();
  window->m_sDataFolder = data;
  if (!blocked) GTEST_SKIP() << "neither a full disk nor a closed folder to be had here";
  EXPECT_EQ(result, -1);
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[2].contains(QStringLiteral("sp_000.dat"))) << seen[2].toStdString();
  EXPECT_TRUE(kept);
  EXPECT_TRUE(loaded);
}

TEST_F(TextureServices, AFailedWriteFromThePaintersTexturePageIsReportedOnce) {
  // The page's texture load through the main window's own services, into a
  // data folder whose "textures" is a file, so no texture can be written.
  const QString data = window->m_sDataFolder;
  ASSERT_TRUE(QDir().mkpath(scratch(QStringLiteral("blocked"))));
  QFile plug(scratch(QStringLiteral("blocked/textures")));
  ASSERT_TRUE(plug.open(QIODevice::WriteOnly));
  plug.close();
  window->m_sDataFolder = scratch(QStringLiteral("blocked/"));
  SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
    SImageFileChoice choice;
    choice.files << picture;
    return choice;
  });
  QStringList seen;
  {
    CSePa_Selector page(nullptr);
    RunRecordingModals([&] { page.OnTextureLoad(3); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr || !box->isVisible()) return;
                         seen << box->text();
                         const QStringList answers = {"Kein Kantenangleich", "nicht angleichen", "OK"};
                         if (seen.size() <= answers.size()) ClickButton(answers[seen.size() - 1])(dialog);
                       });
  }
  window->m_sDataFolder = data;
  ASSERT_EQ(seen.size(), 3) << seen.join(" | ").toStdString();
  EXPECT_TRUE(seen[2].contains(QStringLiteral("sp_003.dat"))) << seen[2].toStdString();
}

TEST_F(TextureServices, TheLibraryLoadsTheAlwaysRowsAndTheUserSlotsAndLogsItsMemory) {
  const QString textures = window->dataFolderPath() + QStringLiteral("textures/");
  ASSERT_TRUE(QDir().mkpath(textures));
  ASSERT_TRUE(AssetPictureTest::WriteFlatTiff16(textures + QStringLiteral("gr_grain05.tif"), 8, 8, 256, 512, 768));
  ASSERT_EQ(
      WriteUserTextureFile(window->dataFolderPath(), 805, std::vector<std::uint16_t>(1024 * 1024 * 3, 0x4142).data()),
      eUTX_OK);
  MP_UI_SetLogOutput(1);
  ::testing::internal::CaptureStdout();
  window->m_bSystemTexturesLoaded = false;
  window->loadSystemTextures();
  const std::string log = ::testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);
  EXPECT_TRUE(window->m_bSystemTexturesLoaded);
  EXPECT_NE(log.find(" ms - LoadAllTextures - Texture Memory: "), std::string::npos) << log;
  EXPECT_NE(log.find("gr_grain01.dat"), std::string::npos) << log;
  EXPECT_EQ(MP_UI_GetTextureWidth(904), 64);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(904), 6);
  EXPECT_EQ(static_cast<const unsigned short *>(MP_UI_GetTextureData(904))[2], 768);
  EXPECT_EQ(MP_UI_GetTextureData(900), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(805), 1024);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(805), 3);
  EXPECT_EQ(static_cast<const unsigned char *>(MP_UI_GetTextureData(805))[0], 0x41);
  EXPECT_EQ(MP_UI_GetTextureData(806), nullptr);
  // A single user slot; slots outside the set are left alone.
  MP_UI_ReleaseTexture(805);
  window->loadUserTexture(805);
  EXPECT_EQ(MP_UI_GetTextureHeight(805), 1024);
  for (int slot : {799, 864}) {
    window->loadUserTexture(slot);
    EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 0) << slot;
  }
}

TEST_F(TextureServices, ImageDialogsStartInTheRememberedTheOptionOrTheHandOverFolder) {
  QString start, caption, filter;
  QString answer = picture;
  SetImageFileDialog([&](QWidget *, const QString &c, const QString &s, const QString &f, const QString &, bool) {
    caption = c;
    start = s;
    filter = f;
    SImageFileChoice choice;
    if (!answer.isEmpty()) choice.files << answer;
    return choice;
  });
  window->setLastDialogPath(dir.path() + QStringLiteral("/x"), QStringLiteral("lastDialogPath"), true);
  EXPECT_EQ(window->selectImageFileToLoad(), picture);
  EXPECT_EQ(start, dir.path());
  EXPECT_EQ(caption, QStringLiteral("Bild einladen"));
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), QFileInfo(picture).path());

  // The single-images option wins and a choice leaves the remembered folder alone.
  QTemporaryDir option;
  window->m_pOptionsWindow->m_pPathLineEdits[2]->setText(option.path());
  window->setLastDialogPath(dir.path() + QStringLiteral("/x"), QStringLiteral("lastDialogPath"), true);
  EXPECT_EQ(window->selectImageFileToLoad(), picture);
  EXPECT_EQ(start, option.path());
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), dir.path());
  // A given folder without the remembered path is used as it is.
  EXPECT_EQ(window->selectImageFileToLoadFrom(QStringLiteral("/tmp"), false), picture);
  EXPECT_EQ(start, QStringLiteral("/tmp"));
  // A host program's hand-over folder wins over everything.
  window->m_sPluginSourcePath = QStringLiteral("/srv/host");
  window->selectImageFileToLoad();
  EXPECT_EQ(start, QStringLiteral("/srv/host"));
  window->m_sPluginSourcePath.clear();
  window->m_pOptionsWindow->m_pPathLineEdits[2]->clear();

  // Curve files: their own filter and captions, the data folder when nothing is remembered.
  window->setLastDialogPath(QString(), QStringLiteral("lastDialogPath"), false);
  answer = scratch(QStringLiteral("curve.ini"));
  EXPECT_EQ(window->selectCurveFileToLoad(), answer);
  EXPECT_EQ(caption, QStringLiteral("Kurvendatei einladen"));
  EXPECT_EQ(filter, QStringLiteral("Kuvendatei (*.ini)"));
  EXPECT_EQ(start, window->dataFolderPath());
  QString saveStart, saveCaption;
  SetResultFileDialog([&](QWidget *, const QString &c, const QString &s, const QString &, const QString &) {
    saveCaption = c;
    saveStart = s;
    return QString();
  });
  EXPECT_EQ(window->selectCurveFileToSave(), QString());
  EXPECT_EQ(saveCaption, QStringLiteral("Kurvendatei speichern"));
  EXPECT_EQ(saveStart, dir.path() + QStringLiteral("/My Curve"));
}

TEST_F(TextureServices, PicturesAndGradientsReachMasksThroughTheWindow) {
  std::vector<unsigned short> rgb(10 * 10 * 3, 7);
  int w = 0, h = 0;
  EXPECT_EQ(window->loadImageToRGB48(picture, 10, 10, rgb.data(), &w, &h, true), MP_SUCCESS);
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(window->loadImageToRGB48(QString(), 10, 10, nullptr, &w, &h, true), MP_ZEROPOINTER);
  std::vector<unsigned short> mask(10 * 10, 7);
  EXPECT_EQ(window->loadImageToGrey16(picture, 10, 10, mask.data()), MP_SUCCESS);
  EXPECT_NE(mask[0], 7);
  int sw = -1, sh = -1;
  window->readImageSize(picture, &sw, &sh);
  EXPECT_EQ(sw, 60);
  EXPECT_EQ(sh, 30);
  // Gradient numbers outside 1..88 change nothing.
  std::vector<unsigned short> full(20 * 20, 500);
  for (int number : {0, 89}) window->addGradientToGrey16(number, full.data(), 20, 20, 0);
  EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](unsigned short v) { return v == 500; }));
}

TEST_F(TextureServices, ShippedGradientPicturesDrawIntoMasksByTheirMode) {
  // Gradient 3: white at the right; gradient 7: white at the left.
  ASSERT_EQ(SePa_ThemeGradientPicture(3).size(), QSize(80, 80));
  std::vector<unsigned short> mask(60 * 20, 0);
  const auto at = [&mask](int x) { return mask[10 * 60 + x]; };
  window->addGradientToGrey16(3, mask.data(), 60, 20, eGRADIENT_REPLACE);
  EXPECT_LT(at(2), 8000);
  EXPECT_GT(at(57), 57000);
  for (int x = 1; x < 60; ++x) EXPECT_GE(at(x), at(x - 1)) << x;
  // The minimum with the mirrored ramp leaves a ridge in the middle.
  window->addGradientToGrey16(7, mask.data(), 60, 20, eGRADIENT_MINIMUM);
  EXPECT_LT(at(2), 8000);
  EXPECT_LT(at(57), 8000);
  EXPECT_GT(at(30), 26000);
}

// The painter's mask commands as the program wires them: a picture loaded
// into the selected mask is the window's grey load of it (behind its
// progress window), a gradient is the window's shipped picture added by
// maximum.
TEST_F(TextureServices, ThePaintersMaskCommandsUseTheWindowsPictureServices) {
  CSePa_MaskContainer *masks = window->m_pSelectivePainter->Masks();
  masks->tCreateMasks(QSize(60, 30));
  masks->InitOverlays();
  const CSePa_MaskDescription selected{0, 2};
  masks->OnSelectMask(selected);
  TSePa_MaskBuffer &mask = masks->GetMaskBuffer(selected);
  const auto values = [&mask] { return std::vector<unsigned short>(mask.Pixels(), mask.Pixels() + 60 * 30); };

  // A file that is no picture: the mask stays and the photographer is told.
  const QString broken = scratch(QStringLiteral("broken.png"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  QString answer = broken;
  QString caption;
  SetImageFileDialog([&](QWidget *, const QString &c, const QString &, const QString &, const QString &, bool) {
    caption = c;
    SImageFileChoice choice;
    choice.files << answer;
    return choice;
  });
  std::fill_n(mask.Pixels(), 60 * 30, 1234);
  const auto told = RunRecordingModals([&] { window->m_pSelectivePainter->MaskControls()->OnLoad(); });
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0].title, QStringLiteral("Maske laden"));
  EXPECT_EQ(told[0].text, QStringLiteral("Das Bild \"broken.png\" konnte nicht geladen werden."));
  EXPECT_EQ(values(), std::vector<unsigned short>(60 * 30, 1234));
  EXPECT_FALSE(mask.Param().bOccupied);

  answer = picture;
  SProgressSeen seen;
  ProgressSeenWindow::seen = &seen;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  ASSERT_TRUE(masks->LoadToSelectedMask());
  QCoreApplication::processEvents();
  SetProgressWindowFactory(nullptr);
  ProgressSeenWindow::seen = nullptr;
  EXPECT_EQ(caption, QStringLiteral("Bild einladen"));
  EXPECT_TRUE(seen.titles.contains(QStringLiteral("Bild einladen"))) << seen.titles.join(QLatin1Char('|')).toStdString();
  std::vector<unsigned short> expected(60 * 30, 0);
  ASSERT_EQ(window->loadImageToGrey16(picture, 60, 30, expected.data()), MP_SUCCESS);
  EXPECT_EQ(values(), expected);
  EXPECT_TRUE(mask.Param().bOccupied);

  // Gradient 1 (white at the top) over an empty mask: every column falls
  // from the top row to the bottom row, white reaching 65280 at most.
  std::fill_n(mask.Pixels(), 60 * 30, 0);
  ASSERT_TRUE(masks->RunCommand(CSePa_MaskContainer::eCmdGradient, 1));
  const std::vector<unsigned short> topWhite = values();
  for (int x = 0; x < 60; ++x) {
    SCOPED_TRACE(x);
    EXPECT_GT(topWhite[x], 60000);
    EXPECT_LE(topWhite[x], 65280);
    EXPECT_LT(topWhite[29 * 60 + x], 8000);
    for (int y = 1; y < 30; ++y) EXPECT_LE(topWhite[y * 60 + x], topWhite[(y - 1) * 60 + x]);
  }
  // Gradient 3 (white at the right) over it keeps the brighter of the two,
  // exactly as the window's service draws it by maximum.
  expected = topWhite;
  window->addGradientToGrey16(3, expected.data(), 60, 30, eGRADIENT_MAXIMUM);
  ASSERT_TRUE(masks->RunCommand(CSePa_MaskContainer::eCmdGradient, 3));
  EXPECT_EQ(values(), expected);
  EXPECT_GT(values()[29 * 60 + 59], 57000);
  EXPECT_EQ(values()[0], topWhite[0]);
  ASSERT_TRUE(masks->RunCommand(CSePa_MaskContainer::eCmdUndo));
  EXPECT_EQ(values(), topWhite);
}

// The painter's composite section as the program wires it: the picture is
// chosen in the window's image dialog (which remembers its folder) and loaded
// by the window's RGB48 service, stretched to the slot, behind its progress
// window; a file that is no picture leaves slot and record and is told.
TEST_F(TextureServices, ThePaintersCompositePictureComesThroughTheWindowsPictureServices) {
  CSelectivePainter *painter = window->m_pSelectivePainter;
  painter->Masks()->tCreateMasks(QSize(80, 40));
  painter->Masks()->InitOverlays();
  painter->Images()->tCreateImages(QSize(80, 40));
  const CSePa_MaskDescription composite{CSePa_MaskDescription::eCOMPOSITE, 100};
  painter->Masks()->OnSelectMask(composite);
  ASSERT_EQ(painter->Masks()->Selected(), composite);
  TSePa_ImageBuffer &slot = painter->Images()->GetImageBuffer(composite.SlotIndex());
  ASSERT_EQ(slot.Size(), QSize(80, 40));
  const SSePa_MaskTypeParam &record = painter->Masks()->GetTypeParam(composite);

  QString answer = picture;
  QString caption;
  SetImageFileDialog([&](QWidget *, const QString &c, const QString &, const QString &, const QString &, bool) {
    caption = c;
    SImageFileChoice choice;
    choice.files << answer;
    return choice;
  });
  window->setLastDialogPath(QString(), QStringLiteral("lastDialogPath"), false);
  SProgressSeen seen;
  ProgressSeenWindow::seen = &seen;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  ASSERT_TRUE(painter->MaskControls()->LoadImage(QString(), true));
  QCoreApplication::processEvents();
  SetProgressWindowFactory(nullptr);
  ProgressSeenWindow::seen = nullptr;
  EXPECT_EQ(caption, QStringLiteral("Bild einladen"));
  EXPECT_TRUE(seen.titles.contains(QStringLiteral("Bild einladen"))) << seen.titles.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), QFileInfo(picture).absolutePath());
  std::vector<unsigned short> expected(80 * 40 * 3, 0);
  ASSERT_EQ(window->loadImageToRGB48(picture, 80, 40, expected.data(), nullptr, nullptr, false), MP_SUCCESS);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), slot.Pixels()));
  EXPECT_TRUE(slot.IsOccupied());
  EXPECT_EQ(record.strCOM_ImagePath, picture);
  EXPECT_EQ(record.iCOM_OriginalWidth, 60);
  EXPECT_EQ(record.iCOM_OriginalHeight, 30);

  const QString broken = scratch(QStringLiteral("broken.jpg"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  answer = broken;
  bool loaded = true;
  const auto told = RunRecordingModals([&] { loaded = painter->MaskControls()->LoadImage(QString(), false); });
  EXPECT_FALSE(loaded);
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0].title, QStringLiteral("Composingbild laden"));
  EXPECT_EQ(told[0].text, QStringLiteral("Das Bild \"broken.jpg\" konnte nicht geladen werden."));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), slot.Pixels()));
  EXPECT_EQ(record.strCOM_ImagePath, picture);
  EXPECT_EQ(record.iCOM_OriginalWidth, 60);
}

// The measure module's reference images come through the window's picture
// services: the one the user picks behind the progress window, the
// profile's stored file without one.
TEST_F(TextureServices, TheMeasureModulesReferenceImagesLoadThroughTheWindow) {
  CMeasureModule measure(window.get());
  measure.TopControls()->OnProfileSelected(1);
  MeasureModule::CImage *view = measure.ImageControls()->View();
  SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
    SImageFileChoice choice;
    choice.files << picture;
    return choice;
  });
  SProgressSeen seen;
  ProgressSeenWindow::seen = &seen;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  ASSERT_TRUE(view->LoadReferenceImage());
  QCoreApplication::processEvents();
  EXPECT_TRUE(seen.titles.contains(QStringLiteral("Bild einladen"))) << seen.titles.join(QLatin1Char('|')).toStdString();
  seen = SProgressSeen();
  const QString stored = measure.ProfileFolder(1) + QStringLiteral("/ReferenceImage.jpg");
  ASSERT_TRUE(view->LoadReferenceImageOfProfile(stored));
  QCoreApplication::processEvents();
  EXPECT_EQ(seen.windows, 0);
  SetProgressWindowFactory(nullptr);
  ProgressSeenWindow::seen = nullptr;
  // The stored reference has the picked picture's size.
  const Helper::SImageRef reference = view->ReferenceImage();
  ASSERT_TRUE(reference.IsValid());
  EXPECT_EQ(reference.size, QSize(60, 30));
  // A file that is no picture: the window's size read leaves the size unknown.
  const QString broken = scratch(QStringLiteral("broken.png"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  EXPECT_FALSE(view->LoadReferenceImageOfProfile(broken));
}

TEST_F(TextureServices, SavingAndLoadingTheDatabaseShowTheirProgressWindows) {
  SProgressSeen seen;
  ProgressSeenWindow::seen = &seen;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  const std::vector<std::uint16_t> texture(1024 * 1024 * 3, 0x4142);
  for (int slot : {800, 831, 863}) ASSERT_EQ(WriteUserTextureFile(window->dataFolderPath(), slot, texture.data()), eUTX_OK);
  struct Case {
    const char *title;
    int step;
    int entries;
    std::function<int()> run;
  };
  const QString path = scratch(QStringLiteral("set.tdb"));
  const Case cases[] = {
      {"Texturdatenbank speichern", 29, 64, [&] { return window->saveTextureDatabase(path); }},
      {"Texturdatenbank einladen", 30, 64, [&] { return window->loadTextureDatabaseFile(path); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.title);
    seen = SProgressSeen();
    ASSERT_EQ(c.run(), eUTX_OK);
    QCoreApplication::processEvents();
    // One window, shown at once, titled for the operation.
    EXPECT_EQ(seen.windows, 1);
    EXPECT_GE(seen.shows, 1);
    EXPECT_TRUE(seen.titles.contains(QString::fromUtf8(c.title))) << seen.titles.join(QLatin1Char('|')).toStdString();
    // From 0 through every entry to 1, on the operation's step only.
    std::vector<float> values;
    for (const auto &[key, value] : seen.values) {
      EXPECT_EQ(key, c.step);
      values.push_back(value);
    }
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 0.0f);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    for (int k = 1; k <= c.entries; ++k)
      EXPECT_NE(std::find(values.begin(), values.end(), static_cast<float>(k) / c.entries), values.end()) << k;
  }
  EXPECT_EQ(UserTextureTest::PresentFiles(window->dataFolderPath()),
            QStringList({QStringLiteral("sp_000.dat"), QStringLiteral("sp_031.dat"), QStringLiteral("sp_063.dat")}));
  SetProgressWindowFactory(nullptr);
  ProgressSeenWindow::seen = nullptr;
}

}  // namespace

// The curve picker's save and load buttons ask through the window's curve
// dialogs: they start in the folder the last dialog used, and the file
// chosen there is written and read back.
TEST_F(TextureServices, CurveButtonsUseTheWindowsCurveDialogsAndTheLastFolder) {
  HDRPositionPicker picker(ePickerSpline, QStringLiteral("Kurve"), window->m_pPostProcessingDockWidget, 0);
  picker.setCurvePreset(0, 2);
  window->setLastDialogPath(dir.path() + QStringLiteral("/x"), QStringLiteral("lastDialogPath"), true);
  const QString file = scratch(QStringLiteral("saved curve.ini"));
  QString saveStart, saveCaption;
  SetResultFileDialog([&](QWidget *, const QString &c, const QString &s, const QString &, const QString &) {
    saveCaption = c;
    saveStart = s;
    return file;
  });
  picker.m_pCurveButtons[4]->click();
  EXPECT_EQ(saveCaption, QStringLiteral("Kurvendatei speichern"));
  EXPECT_EQ(saveStart, dir.path() + QStringLiteral("/My Curve"));
  ASSERT_TRUE(QFileInfo::exists(file));
  float x = 0.0f, y = 0.0f;
  picker.getPosition(&x, &y, 1);
  EXPECT_FLOAT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("y2")).toFloat(), y);

  // Another curve, then the saved one loaded back through the open dialog.
  picker.setCurvePreset(0, 3);
  QString loadStart, loadCaption;
  SetImageFileDialog([&](QWidget *, const QString &c, const QString &s, const QString &, const QString &, bool) {
    loadCaption = c;
    loadStart = s;
    SImageFileChoice choice;
    choice.files << file;
    return choice;
  });
  picker.m_pCurveButtons[5]->click();
  EXPECT_EQ(loadCaption, QStringLiteral("Kurvendatei einladen"));
  EXPECT_EQ(loadStart, dir.path());
  float loadedX = 0.0f, loadedY = 0.0f;
  picker.getPosition(&loadedX, &loadedY, 1);
  EXPECT_FLOAT_EQ(loadedX, x);
  EXPECT_FLOAT_EQ(loadedY, y);
  EXPECT_EQ(picker.m_pCurveComboBox->currentIndex(), 0);

  // A cancelled dialog writes nothing.
  QFile::remove(file);
  SetResultFileDialog([](QWidget *, const QString &, const QString &, const QString &, const QString &) {
    return QString();
  });
  picker.m_pCurveButtons[4]->click();
  EXPECT_FALSE(QFileInfo::exists(file));
}
