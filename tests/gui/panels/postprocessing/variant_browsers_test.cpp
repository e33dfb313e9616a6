// The variants browsers of the post-processing dock with a scripted browser
// and a real merge panel: what each variant shows, what the pick applies,
// what is restored afterwards, and which profile files are read.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

// Runs the browser slots of the real dock through a subclass that answers its virtual hooks from
// plain fields, so no image view and no modal browser is needed. The fixture joins this dock to a
// real merge panel and a stack. A test fills the combo boxes, sets the answer, runs a slot, then
// compares the noted calls, captions and pixels with the selection in both panels. The merge
// pointer has to be set before a slot loads a profile, because the scripted loader dereferences
// it.
class ScriptedDock : public HDRPostProcessingDockWidget {
 public:
  using HDRPostProcessingDockWidget::HDRPostProcessingDockWidget;
  HDROperatorDockWidget *merge = nullptr;
  bool preview = true;
  QStringList calls;  // view, previews, merge and preview-mode steps in order
  QStringList loaded;
  // One pixel whose channels differ in high and low byte, so a test can tell which half an
  // eight-bit variant keeps: 0x1234 gives 0x12, 0xABCD gives 0xAB and 0x00FF gives 0x00.
  std::vector<unsigned short> image{0x1234, 0xABCD, 0x00FF};
  // The size reported for the image is independent of the vector's length, so a test can announce
  // a huge picture without allocating it.
  int width = 1, height = 1;
  // What the scripted browser returns: an index counted from zero picks that variant, -1 means no
  // pick, and -2 means the browser was closed.
  int answer = -1;
  int browserRuns = 0;
  QStringList captions;
  // Starts at a value that no test expects, so a slot that never reached the browser is noticed.
  int reference = -2;
  std::vector<std::vector<unsigned char>> shown;  // first three bytes of each variant, empty when null
  // Sampled inside the browser call, because the slot may switch preview mode back before the test
  // can look.
  bool previewDuringRun = false;

 protected:
  HDROperatorDockWidget *mergePanel() const override { return merge; }
  bool previewModeOn() const override { return preview; }
  void togglePreviewMode() override {
    preview = !preview;
    calls << QStringLiteral("toggle");
  }
  void saveViewState() override { calls << QStringLiteral("save view"); }
  void restoreViewState() override { calls << QStringLiteral("restore view"); }
  // Leaves no entry in the call list; only the restart of the previews is logged.
  void stopPresetPreviews() override {}
  void restartPresetPreviews() override { calls << QStringLiteral("restart previews"); }
  const unsigned short *currentImage(int &w, int &h) override {
    w = width;
    h = height;
    return image.data();
  }
  void recalculateMerge() override { calls << QStringLiteral("merge"); }
  void prepareSeries() override {}
  // Reads no file, so the folder need not exist. The path is noted and the operator that is
  // already current is returned.
  int loadFusionProfile(const QString &path) override {
    loaded << path;
    return merge->getCurrentOperatorIndex();
  }
  QString fusionProfileFolder() const override { return QStringLiteral("/data/profiles"); }
  int runVariantBrowser(const SVariantBrowserRun &run) override {
    ++browserRuns;
    calls << QStringLiteral("browser");
    previewDuringRun = preview;
    captions = run.captions;
    reference = run.reference;
    // Emptied first, so after two runs only the variants of the last one remain.
    shown.clear();
    // The three bytes are copied, so the test does not depend on the run's buffers after the call.
    // A null buffer becomes an empty vector.
    for (const unsigned char *rgb : run.images)
      shown.push_back(rgb ? std::vector<unsigned char>(rgb, rgb + 3) : std::vector<unsigned char>());
    return answer;
  }
};

class VariantBrowsers : public ::testing::Test {
 protected:
  VariantBrowsers() : m_screen(1920) {
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    merge = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR"), &host, Qt::WindowFlags());
    dock = std::make_unique<ScriptedDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock->merge = merge.get();
    dock->setPostProcessing(&stack);
    // Installed after both panels are built, so the list starts without codes from their
    // construction.
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
  }
  // The recorder captures this fixture and must be gone before its members are destroyed.
  ~VariantBrowsers() override { SetEventCodeRecorder({}); }
  // Fills the merge panel's list the way the dock expects it: the placeholder at 0, a separator at
  // 1 and the names from 2 on. The dock then takes over the list.
  void profiles(const QStringList &names) {
    GUI::CComboBox *combo = merge->m_pFusionProfileComboBox;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(QStringLiteral("Profil auswählen"));
    combo->insertSeparator(1);
    combo->addItems(names);
    dock->updateFusionProfileList();
  }
  // Runs a browser slot with its standard output captured.
  std::string run(void (HDRPostProcessingDockWidget::*slot)()) {
    ::testing::internal::CaptureStdout();
    (dock.get()->*slot)();
    return ::testing::internal::GetCapturedStdout();
  }

  // The declaration order matters: members are destroyed in reverse, so the dock goes before the
  // merge panel and the stack it points to, and both panels go before the host window.
  ScreenWidthScope m_screen;
  QMainWindow host;
  CPostProcessing stack;
  std::unique_ptr<HDROperatorDockWidget> merge;
  std::unique_ptr<ScriptedDock> dock;
  QStringList codes;
};

TEST_F(VariantBrowsers, ProfileBrowserShowsEachProfileAndReappliesTheFormerChoiceWithoutAPick) {
  profiles({"A", "B"});
  EXPECT_EQ(dock->m_pFusionProfileComboBox->count(), 4);
  EXPECT_TRUE(dock->m_pFusionProfileGroup->isVisibleTo(dock->panel()));
  {
    // Blocked, so choosing B loads nothing by itself and the noted paths come from the browser run
    // alone.
    const QSignalBlocker block(dock->m_pFusionProfileComboBox);
    dock->m_pFusionProfileComboBox->setCurrentIndex(3);  // B
  }
  // With preview mode off, the slot has to switch it on for the run and off again, which makes the
  // two toggles counted below.
  dock->preview = false;
  const std::string out = run(&HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
  EXPECT_NE(out.find("HDR-Alg.Amount: 2 - selected: 3"), std::string::npos) << out;
  EXPECT_EQ(dock->captions, (QStringList{"A", "B"}));
  // The browser counts profiles only: combo index 3 less the placeholder and the separator is 1.
  EXPECT_EQ(dock->reference, 1);
  EXPECT_TRUE(dock->previewDuringRun);
  // Without a pick the former choice is applied again; preview mode and view come back.
  EXPECT_EQ(dock->m_pFusionProfileComboBox->currentIndex(), 3);
  EXPECT_EQ(merge->m_pFusionProfileComboBox->currentIndex(), 3);
  EXPECT_FALSE(dock->preview);
  EXPECT_EQ(dock->calls.first(), QStringLiteral("save view"));
  EXPECT_TRUE(dock->calls.contains(QStringLiteral("restore view")));
  EXPECT_EQ(dock->calls.count(QStringLiteral("toggle")), 2);
  // A and B are loaded for their variants; the second B is the former choice being applied again.
  EXPECT_EQ(dock->loaded, (QStringList{"/data/profiles/A.pfp", "/data/profiles/B.pfp", "/data/profiles/B.pfp"}));
  EXPECT_EQ(codes.first(), QStringLiteral("0310_FusionProfileBrowser"));
  EXPECT_TRUE(codes.contains(QStringLiteral("0311_FusionProfileChanged")));
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
}

TEST_F(VariantBrowsers, WithoutProfilesABoxSaysSoAndNothingChanges) {
  profiles({});
  EXPECT_FALSE(dock->m_pFusionProfileGroup->isVisibleTo(dock->panel()));
  const QList<MainWindowTest::ModalRecord> boxes =
      MainWindowTest::RunRecordingModals([&] { dock->fusionProfileBrowserButtonClicked(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Keine Profile vorhanden"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Es sind keine Profile für die Anzeige vorhanden."));
  EXPECT_EQ(boxes[0].buttons, (QStringList{"Ok"}));
  EXPECT_EQ(boxes[0].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  // The slot leaves before the view is saved, preview mode is toggled or an event code is sent.
  EXPECT_EQ(dock->browserRuns, 0);
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
}

// A crafted profile name never reaches a file outside the profiles folder.
TEST_F(VariantBrowsers, AProfileNameThatLeavesTheFolderIsNotRead) {
  profiles({"../x", "A"});
  run(&HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
  // The refused name still has its caption, so browser indices keep matching the list.
  EXPECT_EQ(dock->captions, (QStringList{"../x", "A"}));
  for (const QString &path : dock->loaded) EXPECT_EQ(path, QStringLiteral("/data/profiles/A.pfp"));
  // The loop above would also pass on an empty list; this shows that A was really loaded.
  EXPECT_FALSE(dock->loaded.isEmpty());
  for (const char *name : {"../x", "..", ".", "a/b", "a\\b", ""})
    EXPECT_TRUE(HDRPostProcessingDockWidget::fusionProfilePath(QStringLiteral("/data/profiles"), QLatin1String(name)).isEmpty())
        << name;
}

TEST_F(VariantBrowsers, AClosedBrowserRestoresNothing) {
  profiles({"A", "B"});
  dock->preview = false;
  dock->answer = -2;
  run(&HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
  EXPECT_TRUE(dock->preview);  // left as the run set it
  // Nothing is logged after the browser: no view restored, no toggle, no restarted previews.
  EXPECT_EQ(dock->calls.last(), QStringLiteral("browser"));
}

TEST_F(VariantBrowsers, PickingTheFirstMergeOperatorSelectsItInBothPanels) {
  ASSERT_GE(merge->getOperatorCount(), 2);
  // Starting on operator 1 makes the pick of 0 a real change, and shows that index 0 counts as a
  // pick.
  merge->selectOperator(1);
  dock->updateHDRAlgorithmLists();
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->count(), merge->getOperatorCount());
  dock->answer = 0;
  // Cleared just before the run, so flags raised by the preparation cannot pass for its result.
  stack.m_bModified = stack.m_bForceUpdate = false;
  const std::string out = run(&HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked);
  // The printed selection is the one from before the pick.
  EXPECT_NE(out.find("HDR-Alg.Amount: " + std::to_string(merge->getOperatorCount()) + " - selected: 1"),
            std::string::npos);
  EXPECT_EQ(dock->reference, 1);
  EXPECT_EQ(dock->captions.size(), merge->getOperatorCount());
  EXPECT_EQ(dock->captions[0], merge->getOperatorName(0));
  EXPECT_EQ(merge->getCurrentOperatorIndex(), 0);
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentIndex(), 0);
  EXPECT_TRUE(stack.m_bModified);
  EXPECT_TRUE(stack.m_bForceUpdate);
}

TEST_F(VariantBrowsers, VariantsAreEightBitHighBytesAtMost512AndAMissingBufferIsNull) {
  {
    const QSignalBlocker block(dock->m_pHDRFusionMetricComboBox);
    dock->m_pHDRFusionMetricComboBox->clear();
    for (int i = 0; i < 600; ++i) dock->m_pHDRFusionMetricComboBox->addItem(QString::number(i));
    dock->m_pHDRFusionMetricComboBox->setCurrentIndex(5);
  }
  dock->answer = 7;
  run(&HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked);
  ASSERT_EQ(dock->shown.size(), 512u);
  EXPECT_EQ(dock->shown[0], (std::vector<unsigned char>{0x12, 0xAB, 0x00}));
  EXPECT_EQ(dock->reference, 5);
  EXPECT_EQ(dock->m_pHDRFusionMetricComboBox->currentIndex(), 7);

  // A buffer that cannot be had leaves a null variant; the run goes on.
  dock->width = dock->height = 1 << 30;
  {
    const QSignalBlocker block(dock->m_pHDRFusionMetricComboBox);
    dock->m_pHDRFusionMetricComboBox->clear();
    dock->m_pHDRFusionMetricComboBox->addItems({"a", "b"});
  }
  run(&HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked);
  ASSERT_EQ(dock->shown.size(), 2u);
  EXPECT_TRUE(dock->shown[0].empty());
  EXPECT_EQ(dock->browserRuns, 2);
}

}  // namespace
