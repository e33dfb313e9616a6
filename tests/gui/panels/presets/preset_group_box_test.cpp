#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QInputDialog>

#include <functional>

#include "engine/pipeline/post_processing.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/presets_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

QByteArray FavouritesText() {
  QFile file(HDRPresetGroupBox::favouritesFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFavourites(const QByteArray &text) {
  QFile file(HDRPresetGroupBox::favouritesFilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

using PresetBoxTest = PresetsDockTest;

TEST_F(PresetBoxTest, FavouritesAreOnePathPerLineWithOneComparisonRule) {
  EXPECT_FALSE(HDRPresetGroupBox::isFavourite(QStringLiteral("/p/pp_v2_a.ini")));  // no file: empty

  HDRPresetGroupBox::setFavourite(true, QStringLiteral("/p/pp_v2_a.ini"));
  HDRPresetGroupBox::setFavourite(true, QStringLiteral("/p/pp_v2_b.ini"));
  HDRPresetGroupBox::setFavourite(true, QStringLiteral("/p/pp_v2_a.ini"));
  EXPECT_EQ(FavouritesText(), QByteArray("/p/pp_v2_a.ini\n/p/pp_v2_b.ini\n"));

  // An entry in another letter case names another file: it does not make
  // the preset a favourite, adding the real path lists it, and removing the
  // real path takes away exactly that line, so box and filter agree.
  WriteFavourites("/p/PP_V2_C.ini\n");
  EXPECT_FALSE(HDRPresetGroupBox::isFavourite(QStringLiteral("/p/pp_v2_c.ini")));
  HDRPresetGroupBox::setFavourite(true, QStringLiteral("/p/pp_v2_c.ini"));
  EXPECT_TRUE(HDRPresetGroupBox::isFavourite(QStringLiteral("/p/pp_v2_c.ini")));
  HDRPresetGroupBox::setFavourite(false, QStringLiteral("/p/pp_v2_c.ini"));
  EXPECT_FALSE(HDRPresetGroupBox::isFavourite(QStringLiteral("/p/pp_v2_c.ini")));
  EXPECT_EQ(FavouritesText(), QByteArray("/p/PP_V2_C.ini\n"));
}

TEST_F(PresetBoxTest, FavouriteButtonWritesTheFileAndTellsTheDock) {
  WritePreset(system("pp_v2_1.ini"), "one", "natural");
  build();
  HDRPresetGroupBox *box = dock->m_PresetBoxes.first();
  QSignalSpy spy(box, &HDRPresetGroupBox::favouritePresetClicked);
  box->m_pFavouriteButton->click();
  EXPECT_EQ(FavouritesText(), system("pp_v2_1.ini").toUtf8() + "\n");
  box->m_pFavouriteButton->click();
  EXPECT_EQ(FavouritesText(), QByteArray());
  EXPECT_EQ(spy.size(), 2);
}

TEST(PresetBoxPaths, OnlyTheFileNameMakesAUserPreset) {
  struct SCase {
    const char *path;
    bool user;
  };
  for (const SCase &c : {SCase{"/home/x/Lumivane 10/pp_vu_000001.ini", true},
                         SCase{"/opt/my_vu_install/settings/pp_v2_a.ini", false},
                         SCase{"/home/x/pp_VU_000001.ini", false}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(HDRPresetGroupBox::isUserPresetPath(QString::fromUtf8(c.path)), c.user);
  }
}

TEST_F(PresetBoxTest, ButtonsFollowEditableAndUserPresets) {
  WritePreset(system("pp_v2_1.ini"), "system", "natural");
  WritePreset(user("pp_vu_000001.ini"), "mine", "user");
  build();
  auto shown = [](const HDRPresetGroupBox *box) {
    int count = 0;
    for (const GUI::CPushButton *b : {box->m_pFavouriteButton, box->m_pRenameButton, box->m_pToDefaultButton,
                                      box->m_pSaveButton, box->m_pSearchTagButton, box->m_pCopyButton,
                                      box->m_pDeleteButton})
      if (b != nullptr && !b->isHidden()) ++count;
    return count;
  };
  EXPECT_EQ(shown(dock->m_PresetBoxes.at(0)), 3);
  EXPECT_EQ(dock->m_PresetBoxes.at(0)->m_pSaveButton, nullptr);
  EXPECT_EQ(shown(dock->m_PresetBoxes.at(1)), 7);
  EXPECT_TRUE(dock->m_PresetBoxes.at(1)->m_bUserPreset);
  EXPECT_FALSE(dock->m_PresetBoxes.at(1)->m_pToDefaultButton->isEnabled());

  // An editable box of a preset that is no user preset keeps its extra
  // buttons hidden.
  HDRPresetGroupBox addon(nullptr, true);
  WritePreset(system("pp_va_1.ini"), "addon", "glow");
  addon.setPresetFile(system("pp_va_1.ini"));
  EXPECT_EQ(shown(&addon), 3);
  EXPECT_EQ(addon.title(), QStringLiteral("glow addon"));
}

TEST_F(PresetBoxTest, AMissingFileIsAnEmptyStackNotAFailure) {
  HDRPresetGroupBox box(nullptr, false);
  box.setPresetFile(system("pp_v2_gone.ini"));
  EXPECT_FALSE(box.m_bLoadFailed);
  EXPECT_TRUE(box.m_pPostProcessing->m_vOperators.isEmpty());
}


// A rename, a search tag or a save whose preset file cannot be written: the
// photographer reads the dock's message for a file it could not write, with
// the system's reason below it, and the box keeps its name, tags and
// (changed, still unsaved) stack. The write
// fails because the preset's file name is taken by a folder, or, where the
// user may not write there, because the preset folder is read-only.
TEST_F(PresetBoxTest, AFailedWriteSaysSoAndKeepsNameTagsAndStack) {
  enum class Fault { FolderInTheWay, ReadOnlyFolder };
  const QString path = user("pp_vu_000001.ini");
  const QString folder = HDRPresetsDockWidget::userPresetFolder();
  const QFileDevice::Permissions open = QFile::permissions(folder);
  for (const Fault fault : {Fault::FolderInTheWay, Fault::ReadOnlyFolder}) {
    for (const char *action : {"rename", "tag", "save"}) {
      SCOPED_TRACE(std::string(fault == Fault::FolderInTheWay ? "folder in the way, " : "read-only folder, ") + action);
      removeUserFiles();
      QDir(path).removeRecursively();
      WritePreset(path, "mine", "user", "Berge");
      HDRPresetGroupBox box(nullptr, true);
      box.setPresetFile(path);
      ASSERT_EQ(box.m_pPostProcessing->m_vOperators.size(), 1);
      const QString title = box.title();
      // The stack changed in the box and not saved yet.
      box.m_pPostProcessing->m_vOperators.clear();
      box.setToDefaultEnabled(true);
      QByteArray before;
      if (fault == Fault::FolderInTheWay) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
        WritePreset(path + QStringLiteral("/kept.ini"), "kept", "user");
      } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before = file.readAll();
        file.close();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder + QStringLiteral("probe.ini"));
        if (probe.open(QIODevice::WriteOnly)) {  // not so for root
          probe.close();
          probe.remove();
          QFile::setPermissions(folder, open);
          continue;
        }
      }
      QSignalSpy tagged(&box, &HDRPresetGroupBox::searchTagChanged);
      const std::function<void()> click = std::string(action) == "rename" ? std::function<void()>([&] { box.renameClicked(); })
                                          : std::string(action) == "tag"  ? std::function<void()>([&] { box.tagClicked(); })
                                                                          : std::function<void()>([&] { box.saveClicked(); });
      const auto shown = MainWindowTest::RunRecordingModals(click, [](QWidget *dialog) {
        if (auto *query = qobject_cast<QInputDialog *>(dialog)) {
          query->setTextValue(QStringLiteral("Neu"));
          query->accept();
        }
      });
      QFile::setPermissions(folder, open);
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_EQ(shown.last().title, QStringLiteral("Fehler"));
      // The system's reason on the line below the file.
      EXPECT_EQ(shown.last().text.toStdString(),
                QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n%2")
                    .arg(path, fault == Fault::FolderInTheWay ? QStringLiteral("Is a directory")
                                                              : QStringLiteral("Permission denied"))
                    .toStdString());
      EXPECT_EQ(box.m_pPostProcessing->getDisplayName(), QStringLiteral("mine"));
      EXPECT_EQ(box.title(), title);
      EXPECT_EQ(box.m_pPostProcessing->m_sSearchTag, QStringLiteral("Berge"));
      EXPECT_EQ(box.m_pPostProcessing->translatedSearchTag(), QStringLiteral("Berge"));
      EXPECT_EQ(tagged.count(), 0);
      EXPECT_TRUE(box.m_pPostProcessing->m_vOperators.isEmpty()) << "the changed stack stays in the box";
      EXPECT_TRUE(box.m_pToDefaultButton->isEnabled()) << "and is still offered for saving or resetting";
      if (fault == Fault::FolderInTheWay) {
        EXPECT_TRUE(QFileInfo(path + QStringLiteral("/kept.ini")).isFile());
      } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << "the preset file is as it was";
      }
    }
  }
  QDir(path).removeRecursively();
}

}  // namespace
