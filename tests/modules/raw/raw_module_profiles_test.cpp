// RAW profiles in a temporary HOME: the file helpers, the validation of a
// profile read from its folder (one table of damaged files), the camera
// profile created on the first opening and its values after a save, user
// profiles with sorting, rename and delete, the full set of 250 numbers,
// and files that failed the checks, which are never written over.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_label.h"
#include "modules/raw/raw_module_profiles.h"
#include "modules/raw/raw_profiles.h"
#include "tests/modules/raw/raw_test_dialogs.h"
#include "tests/modules/raw/raw_test_series.h"

using V = SRawModuleData;
using RawTest::answerNext;
using RawTest::makeSeries;

namespace {

// Until no development runs (the window cannot close while one does).
void waitIdle() {
  // Each pass handles events for up to 20 ms. An empty thread pointer alone is not enough: a
  // result still queued can start the next development, so the queue is emptied once more and the
  // pointer checked again. On a timeout the test is marked as failed, but the function returns and
  // the caller goes on.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < RawTest::kDevelopmentWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (CRawModuleLabel::RunningThread() == nullptr) {
      QCoreApplication::processEvents();
      if (CRawModuleLabel::RunningThread() == nullptr) return;
    }
  }
  ADD_FAILURE() << "a development did not finish";
}

// Writes a profile that would pass the checks, then lets `edit` change single keys. The check
// value comes from the file name and the type from the folder, so a test damages just what it
// names. An empty `edit` leaves a valid file.
QString writeProfile(const QString &folder, const QString &fileName, const std::function<void(QSettings &)> &edit) {
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + fileName;
  SRawModuleData data = SRawModuleData::Neutral();
  data.strName = QStringLiteral("Stored");
  data.strHash = ComputeProfileHash(fileName);
  data.iType = folder == GetUserProfileFolder() ? 1 : 0;
  {
    // The inner block matters: QSettings writes to disk at the latest in its destructor, so the
    // file is complete before the path is returned and callers can compare its bytes.
    QSettings settings(path, QSettings::IniFormat);
    data.Store(settings);
    // Runs after Store, so its keys replace the stored ones.
    edit(settings);
  }
  return path;
}

// Gives each test its own HOME, a window and an exchangeable series. Tests that need the window
// open do their work through run(), the others call the profile functions directly.
class RawProfiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    savedHome = qgetenv("HOME");
    // Set before the window is built, so that nothing it looks up under HOME during construction
    // comes from the real one.
    qputenv("HOME", home.path().toUtf8());
    window = std::make_unique<CRawModule>(nullptr);
    // The lambda reads `series` at the time of the call, so a test can set it after SetUp. The
    // window only gets a raw pointer; the fixture stays the owner.
    window->SetSeriesSource([this] { return series.get(); });
  }
  void TearDown() override {
    // The window goes first, while HOME still points to the temporary folder and the series it was
    // given is alive. The active lists are shared by the whole process and would otherwise carry
    // over into the next test.
    window.reset();
    RawContent::ClearActive();
    qputenv("HOME", savedHome);
  }
  // Opens the window, runs `inside`, closes it (answering the save offer).
  void run(const std::function<void()> &inside, const QString &saveAnswer = QStringLiteral("Nein")) {
    // The timers are set before Show, which does not return until the window is closed. The second
    // timer starts from within the first, which gives the window a turn of the event loop for its
    // first update before `inside` runs.
    QTimer::singleShot(1, [this, inside, saveAnswer] {
      QTimer::singleShot(1, [this, inside, saveAnswer] {
        waitIdle();
        inside();
        // `inside` may have changed values and so started a development; the click below could not
        // close the window while it runs.
        waitIdle();
        // The save offer comes only for changed values.
        RawTest::answerProfileSaveOffer(window.get(), saveAnswer);
        // Ends the Show call below, so run() returns and the caller can check what `inside` stored
        // in its variables.
        window->CloseButton()->click();
      });
    });
    window->Show();
  }
  CRawModuleProfileControls *row() const { return window->ProfileRow(); }

  // Members are destroyed in reverse order: the window before the series it points to, and the
  // folder last.
  QTemporaryDir home;
  QByteArray savedHome;
  std::unique_ptr<CExposureSeries> series;
  std::unique_ptr<CRawModule> window;
};

}  // namespace

TEST(RawProfileNames, FileNamesKeysAndCheckValues) {
  EXPECT_EQ(MakeUserProfileFileName(3), QStringLiteral("UserProfile3.prf"));
  EXPECT_EQ(StripProfileExtension(MakeUserProfileFileName(3)), QStringLiteral("UserProfile3"));
  // A name that consists of the extension alone is kept, as stripping it would leave an empty
  // name.
  EXPECT_EQ(StripProfileExtension(QStringLiteral(".prf")), QStringLiteral(".prf"));
  EXPECT_EQ(StripProfileExtension(QString()), QString());
  EXPECT_EQ(MakeProfileKey(QStringLiteral("Canon EOS 5D - ISO 100")), QStringLiteral("Canon_EOS_5D_-_ISO_100"));
  EXPECT_EQ(AppendProfileExtension(QStringLiteral("x")), QStringLiteral("x.prf"));
  const QString hash = ComputeProfileHash(QStringLiteral("UserProfile0.prf"));
  // The check value is 32 lower-case characters and depends on the file name, which is how a
  // renamed file is noticed.
  EXPECT_EQ(hash.size(), 32);
  EXPECT_EQ(hash, hash.toLower());
  EXPECT_NE(hash, ComputeProfileHash(QStringLiteral("UserProfile1.prf")));
  EXPECT_EQ(CameraProfileName(QString()), QStringLiteral("Unknown"));
  // The limit counts UTF-8 bytes, not characters: 300 letters of one byte each are cut to 200.
  EXPECT_EQ(CameraProfileName(QString(300, QLatin1Char('A'))).toUtf8().size(), 200);
}

TEST_F(RawProfiles, DamagedFilesAreRefusedAndLeftAsTheyAre) {
  struct Case {
    const char *what;
    bool user;  // placed in the user folder
    QString fileName;
    std::function<void(QSettings &)> edit;
    const char *log;
  };
  // Each case breaks one header field and leaves the others valid, so the expected log text shows
  // which check refused the file. A missing version reads as 0 and is refused like a stored 0.
  const Case cases[] = {
      {"a user profile in the camera folder", false, QStringLiteral("Moved.prf"),
       [](QSettings &s) { s.setValue("Header/iType", 1); }, "iType isn't valid: 1 - Expected: 0"},
      {"a renamed file", true, QStringLiteral("UserProfile7.prf"),
       [](QSettings &s) { s.setValue("Header/strHash", ComputeProfileHash(QStringLiteral("UserProfile2.prf"))); },
       "strHash isn't valid: "},
      {"version 0 with a right check value", true, QStringLiteral("UserProfile3.prf"),
       [](QSettings &s) { s.setValue("Header/iVersionMajor", 0); }, "iVersionMajor isn't valid: 0"},
      {"no version at all", true, QStringLiteral("UserProfile4.prf"),
       [](QSettings &s) { s.remove("Header/iVersionMajor"); }, "iVersionMajor isn't valid: 0"},
      {"an empty name", true, QStringLiteral("UserProfile5.prf"), [](QSettings &s) { s.setValue("Header/strName", ""); },
       "strName isn't valid: \n"},
      {"written with another constant", true, QStringLiteral("UserProfile6.prf"),
       [](QSettings &s) { s.setValue("Header/strHash", QStringLiteral("0123456789abcdef0123456789abcdef")); },
       "strHash isn't valid: 0123456789abcdef0123456789abcdef"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = c.user ? GetUserProfileFolder() : GetCameraProfileFolder();
    const QString path = writeProfile(folder, c.fileName, c.edit);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept to show that a refused file is neither repaired nor rewritten by loading.
    const QByteArray before = file.readAll();
    file.close();
    testing::internal::CaptureStdout();
    // The type expected follows the folder: 1 for users, 0 for cameras. The first case stores 1 in
    // the camera folder and fails on that alone.
    const QList<CRawModuleProfile> found = LoadProfileFolder(folder, c.user ? 1 : 0, window->DefaultData());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(found.isEmpty());
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    EXPECT_NE(log.find("Profile isn't valid: " + c.fileName.toStdString()), std::string::npos);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    // Removed so that the next case finds only its own file in the folder.
    QFile::remove(path);
  }
  // A file that is no INI text at all gives the empty header and is refused.
  QDir().mkpath(GetUserProfileFolder());
  QFile garbage(GetUserProfileFolder() + QStringLiteral("/UserProfile9.prf"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // The length is given because the first byte is zero: without it QByteArray would stop there and
  // the file would be empty.
  garbage.write(QByteArray("\x00\x01\xff\xfe[[[=\n\x7f", 10));
  garbage.close();
  EXPECT_TRUE(LoadProfileFolder(GetUserProfileFolder(), 1, window->DefaultData()).isEmpty());
  EXPECT_EQ(garbage.size(), 10);

  // Editing the display name inside the file keeps it valid; values are
  // limited to 0..1 on reading.
  writeProfile(GetUserProfileFolder(), QStringLiteral("UserProfile1.prf"), [](QSettings &s) {
    s.setValue("Header/strName", QStringLiteral("Renamed by hand"));
    // Above the range on purpose: 7.5 has to come back as 1.0.
    s.setValue("Param/eEXPOSE_EV", 7.5f);
  });
  RawContent::AddActiveFloatValue(V::eEXPOSE_EV);  // read only while active
  const QList<CRawModuleProfile> valid = LoadProfileFolder(GetUserProfileFolder(), 1, window->DefaultData());
  // The garbage file still lies in the same folder, so a count of one also shows that a bad file
  // does not keep a good one from loading.
  ASSERT_EQ(valid.size(), 1);
  // Name() follows the file name without its extension, while the display name comes from the
  // header. Only the first is tied to the check value.
  EXPECT_EQ(valid[0].Name(), QStringLiteral("UserProfile1"));
  EXPECT_EQ(valid[0].Data().strName, QStringLiteral("Renamed by hand"));
  EXPECT_FLOAT_EQ(valid[0].Data().Value(V::eEXPOSE_EV), 1.0f);
}

TEST_F(RawProfiles, TheCameraProfileIsCreatedAndKeepsItsSavedValues) {
  series = makeSeries(600, 500);
  // The synthetic master carries no camera text: "Unknown".
  SRawModuleData openedWith;
  QString label, selected;
  run([&] {
    // Copied while the window is open, because the check after run() is about the values it opened
    // with.
    openedWith = window->WorkingData();
    label = row()->ListLabel()->text();
    selected = row()->ListBox()->currentText();
    EXPECT_FALSE(row()->AutoButton()->isEnabled());  // the automatic one is selected
    EXPECT_FALSE(row()->SaveButton()->isEnabled());
  });
  const QString file = GetCameraProfileFolder() + QStringLiteral("/Unknown.prf");
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(selected, QStringLiteral("Unknown"));
  EXPECT_EQ(label, QStringLiteral("Profile (1):"));
  EXPECT_TRUE(openedWith.HasEqualValues(window->DefaultData()));

  // A changed value, saved at closing: the next opening shows it.
  run(
      [&] {
        // Writing into the record is followed by OnUpdate before the buttons are checked, as they
        // are brought in line with the values there.
        window->WorkingData().SetValue(V::eEXPOSE_EV, 0.7f);
        window->OnUpdate(4);
        EXPECT_TRUE(row()->SaveButton()->isEnabled());
        EXPECT_TRUE(row()->ResetToProfileButton()->isEnabled());
      },
      QStringLiteral("Ja"));
  float reopened = 0.0f;
  run([&] { reopened = window->WorkingData().Value(V::eEXPOSE_EV); });
  // A small tolerance, since the value has been through a file.
  EXPECT_NEAR(reopened, 0.7f, 1e-6f);

  // Declined at closing: the stored value stays.
  run([&] { window->WorkingData().SetValue(V::eEXPOSE_EV, 0.2f); }, QStringLiteral("Nein"));
  // A further opening is needed to see what was stored: 0.7 from the second opening, not the
  // declined 0.2.
  run([&] { reopened = window->WorkingData().Value(V::eEXPOSE_EV); });
  EXPECT_NEAR(reopened, 0.7f, 1e-6f);
}

TEST_F(RawProfiles, TheCameraTextBecomesAFileNameInsideTheFolder) {
  series = makeSeries(600, 500);
  series->MasterExposure->Make = QStringLiteral("ACME");
  // The slash, two dots and slash between "Cam" and "9" are four characters, each replaced by one
  // underscore, which gives "Cam____9".
  series->MasterExposure->Model = QStringLiteral("Cam/../9");
  series->MasterExposure->ISO = 200;
  QString selected;
  run([&] { selected = row()->ListBox()->currentText(); });
  // Slashes and dots become "_": the file stays in the camera folder.
  const QStringList files = QDir(GetCameraProfileFolder()).entryList(QDir::Files);
  EXPECT_EQ(files, QStringList{QStringLiteral("ACME Cam____9 - ISO 200.prf")});
  EXPECT_EQ(selected, QStringLiteral("ACME Cam____9 - ISO 200"));
  // Looks one level up as well: the camera folder is the only entry there, so nothing was written
  // beside it.
  EXPECT_EQ(QDir(GetFamilyFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("Camera Profiles")}));
}

TEST_F(RawProfiles, AnInvalidCameraFileIsKeptAsideNotOverwritten) {
  series = makeSeries(600, 500);
  const QString path = writeProfile(GetCameraProfileFolder(), QStringLiteral("Unknown.prf"), [](QSettings &s) {
    s.setValue("Header/strHash", QStringLiteral("0123456789abcdef0123456789abcdef"));
  });
  QFile original(path);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();
  testing::internal::CaptureStdout();
  // Nothing is done inside: opening the window is enough to move the refused file aside and create
  // a new profile.
  run([] {});
  const std::string log = testing::internal::GetCapturedStdout();
  QFile aside(path + QStringLiteral(".invalid"));
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), before);
  EXPECT_NE(log.find("was kept as"), std::string::npos);
  // The new camera profile is valid.
  EXPECT_EQ(LoadProfileFolder(GetCameraProfileFolder(), 0, window->DefaultData()).size(), 1);
}

TEST_F(RawProfiles, UserProfilesSortedRenamedAndDeleted) {
  series = makeSeries(600, 500);
  QStringList names;
  QString renamedName, after;
  float workingAfterRename = 0.0f;
  int countAfterDelete = -1;
  run([&] {
    for (const QString &name : {QStringLiteral("zebra"), QStringLiteral("Apple"), QStringLiteral("mango")}) {
      // The answer is arranged before the call that asks for it, because that call waits in its
      // dialog. The files are numbered in the order of adding: zebra 0, Apple 1, mango 2.
      answerNext(name);
      row()->AddUserProfile(false);
    }
    // Five entries for four profiles: the separator counts as an entry with an empty text, but not
    // in the label.
    for (int i = 0; i < row()->ListBox()->count(); ++i) names << row()->ListBox()->itemText(i);
    EXPECT_EQ(row()->ListLabel()->text(), QStringLiteral("Profile (4):"));
    // The last added one is selected; a working change, then a rename keeps it.
    EXPECT_EQ(row()->ListBox()->currentText(), QStringLiteral("mango"));
    // Not saved, so a rename that reloaded the profile from its file would lose it.
    window->WorkingData().SetValue(V::eEXPOSE_EV, 0.8f);
    answerNext(QStringLiteral("mango (tuned)"));
    row()->RenameProfile(row()->ListBox()->currentIndex());
    renamedName = row()->ListBox()->currentText();
    workingAfterRename = window->WorkingData().Value(V::eEXPOSE_EV);
    // Delete "Apple" (not the current one).
    answerNext(QStringLiteral("Ja"));
    // The index is the place in the sorted list, not the file number: place 0 is Apple, whose file
    // is UserProfile1.prf. Two user profiles and the camera profile remain.
    row()->DeleteProfile(0);
    countAfterDelete = static_cast<int>(row()->Profiles().size());
    after = row()->ListBox()->currentText();
  });
  // Users first, sorted without regard to case, a separator, then the camera.
  EXPECT_EQ(names, (QStringList{QStringLiteral("Apple"), QStringLiteral("mango"), QStringLiteral("zebra"), QString(),
                                QStringLiteral("Unknown")}));
  EXPECT_EQ(renamedName, QStringLiteral("mango (tuned)"));
  EXPECT_NEAR(workingAfterRename, 0.8f, 1e-6f);
  EXPECT_EQ(countAfterDelete, 3);
  EXPECT_EQ(after, QStringLiteral("mango (tuned)"));
  // The renamed profile keeps its file name and check value.
  QSettings renamed(GetUserProfileFolder() + QStringLiteral("/UserProfile2.prf"), QSettings::IniFormat);
  EXPECT_EQ(renamed.value("Header/strName").toString(), QStringLiteral("mango (tuned)"));
  EXPECT_EQ(renamed.value("Header/strHash").toString(), ComputeProfileHash(QStringLiteral("UserProfile2.prf")));
  EXPECT_FALSE(QFile::exists(GetUserProfileFolder() + QStringLiteral("/UserProfile1.prf")));
}

TEST_F(RawProfiles, NumbersTakenByInvalidFilesAreSkippedAndTheFullSetRefusesMore) {
  series = makeSeries(600, 500);
  // Number 0 holds another program's file: a new profile takes number 1.
  const QString foreign = writeProfile(GetUserProfileFolder(), QStringLiteral("UserProfile0.prf"), [](QSettings &s) {
    s.setValue("Header/strHash", QStringLiteral("ffffffffffffffffffffffffffffffff"));
  });
  QString next;
  testing::internal::CaptureStdout();
  run([&] {
    next = row()->NextFreeUserFileName();
    answerNext(QStringLiteral("Mine"));
    row()->AddUserProfile(true);
  });
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(next, QStringLiteral("UserProfile1.prf"));
  EXPECT_NE(log.find("Number kept for a file that isn't valid: UserProfile0.prf"), std::string::npos);
  QSettings kept(foreign, QSettings::IniFormat);
  // The foreign check value is still there, so number 0 was not reused for "Mine".
  EXPECT_EQ(kept.value("Header/strHash").toString(), QStringLiteral("ffffffffffffffffffffffffffffffff"));
  EXPECT_TRUE(QFile::exists(GetUserProfileFolder() + QStringLiteral("/UserProfile1.prf")));

  // All 250 numbers taken by valid profiles: the information box, nothing written.
  for (int n = 0; n < kRawUserProfileCount; ++n)
    writeProfile(GetUserProfileFolder(), MakeUserProfileFileName(n), [](QSettings &) {});
  // The loop also went over numbers 0 and 1 and gave number 0 its right check value, so every
  // number now belongs to a valid profile.
  const int filesBefore = static_cast<int>(QDir(GetUserProfileFolder()).entryList(QDir::Files).size());
  QString title;
  run([&] {
    // An empty name means that no number is free.
    EXPECT_TRUE(row()->NextFreeUserFileName().isEmpty());
    answerNext(QStringLiteral("Ok"), &title);
    row()->AddUserProfile(false);
  });
  EXPECT_EQ(title, QStringLiteral("Information"));
  EXPECT_EQ(static_cast<int>(QDir(GetUserProfileFolder()).entryList(QDir::Files).size()), filesBefore);
}

TEST_F(RawProfiles, AnUnwritableFolderKeepsTheWorkingValues) {
  series = makeSeries(600, 500);
  // The camera folder's place is taken by a plain file: nothing can be
  // written there, whoever runs the program.
  QDir().mkpath(GetFamilyFolder());
  // A folder cannot be created where a file of the same name exists, so this does not depend on
  // access rights, which an administrator account could pass.
  QFile blocker(GetCameraProfileFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString title;
  float working = 0.0f;
  // Starts as true, so the check below fails if the save was never tried.
  bool saved = true;
  run([&] {
    window->WorkingData().SetValue(V::eEXPOSE_EV, 0.9f);
    answerNext(QStringLiteral("Ok"), &title);
    saved = row()->SaveCurrentProfile();
    // Read before closing, right after the failed save, to show that the failure did not put the
    // old values back.
    working = window->WorkingData().Value(V::eEXPOSE_EV);
  });
  EXPECT_FALSE(saved);
  EXPECT_EQ(title, QStringLiteral("Profil speichern"));
  EXPECT_NEAR(working, 0.9f, 1e-6f);
}
