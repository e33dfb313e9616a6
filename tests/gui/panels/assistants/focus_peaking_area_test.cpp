// The focus-peaking area of the post-processing dock: the switch and its
// enabling rule, the threshold the run reads, the resets, the full-size
// focus mask saved or handed to the selective painter, and the project keys.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

#include "engine/core/state.h"
#include "engine/pipeline/finishing_panel.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::RunRecordingModals;

// The shown image is smaller in preview mode (as in the program), so a mask
// built at the wrong size shows; the saver records what it was given.
class FocusDock : public RecordingDock {
 public:
  using RecordingDock::RecordingDock;
  // An empty full picture stands for no result at all: currentImage then answers null and 0 x 0 in
  // either mode.
  std::vector<unsigned short> full, small;
  int fullW = 0, fullH = 0, smallW = 0, smallH = 0;
  struct SSaved {
    int width = 0, height = 0;
    std::vector<unsigned short> mask;
    bool previewOff = false;
  };
  // Holds one entry for each save call, so a test can check the number of saves as well as their
  // content.
  std::vector<SSaved> saved;

  void setPicture(int w, int h) {
    // Integer division by 4: a 64 x 48 picture gets a 16 x 12 preview, so a mask built from the
    // wrong one is recognised by its size.
    fullW = w, fullH = h, smallW = w / 4, smallH = h / 4;
    full = picture(fullW, fullH);
    small = picture(smallW, smallH);
  }
  // A sharp vertical edge in the middle of a flat grey picture.
  static std::vector<unsigned short> picture(int w, int h) {
    // The dark value fills the whole picture first; the loop then brightens the columns from w / 2
    // on. With w = 64 the edge lies between columns 31 and 32.
    std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 8000);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2; x < w; ++x)
        for (int c = 0; c < 3; ++c) image[(static_cast<size_t>(y) * w + x) * 3 + c] = 56000;
    return image;
  }

 protected:
  const unsigned short *currentImage(int &w, int &h) override {
    // Notes the mode at the moment the picture is asked for. Afterwards the dock may have switched
    // back, and the flag alone would no longer tell.
    previewAtImage = preview;
    calls << QStringLiteral("image");
    if (full.empty()) {
      w = h = 0;
      return nullptr;
    }
    w = preview ? smallW : fullW;
    h = preview ? smallH : fullH;
    // The pointer leads into the member vectors and is valid only until setPicture or a clear
    // changes them.
    return preview ? small.data() : full.data();
  }
  void saveFocusPeakingMask(int w, int h, const unsigned short *mask) override {
    calls << QStringLiteral("save mask %1x%2").arg(w).arg(h);
    // Copies the w * h * 3 mask values during the call, so the record does not depend on how long
    // the caller keeps its buffer.
    saved.push_back({w, h, std::vector<unsigned short>(mask, mask + static_cast<size_t>(w) * h * 3), !preview});
  }
};

// The members are destroyed in reverse order, so the dock goes first, while the stack it was given
// and its parent window still exist. Keep dock declared last.
class FocusPeakingArea : public ::testing::Test {
 protected:
  FocusPeakingArea() : m_screen(1920) {
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    // The dock has two owners, the host as Qt parent and the unique_ptr. Deleting it through the
    // pointer first takes it out of the host's children, so the host does not delete it again.
    dock = std::make_unique<FocusDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    // The rerun signal is written into the same list as the overridden calls, which lets the tests
    // check the order between them.
    QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                     [this] { dock->calls << QStringLiteral("rerun"); });
    dock->setPostProcessing(&stack);
    dock->transferAnswer = {1, 2};
  }
  // The hand-over buffer is global and outlives the fixture; setting it to 0 x 0 keeps a mask from
  // reaching the next test.
  ~FocusPeakingArea() override { MP_UI_AllocBitmapBuffer(0, 0, 16); }

  ScreenWidthScope m_screen;
  QTemporaryDir m_folder;
  QMainWindow host;
  CPostProcessing stack;
  std::unique_ptr<FocusDock> dock;
};

TEST_F(FocusPeakingArea, TheSwitchEnablesTheActionsShowsTheThresholdAndReruns) {
  // The state is read through the interface the run uses, so the widgets and what the run sees are
  // checked against each other.
  IFinishingPanel *panel = dock.get();
  const std::initializer_list<QWidget *> actions = {dock->m_pFocusPeakingResetButton,
                                                    dock->m_pFocusPeakingTransferMaskButton,
                                                    dock->m_pFocusPeakingSaveMaskButton};
  EXPECT_EQ(dock->m_pFocusPeakingValueSlider->value(), 25);
  EXPECT_FALSE(panel->focusPeakingOn());
  for (QWidget *w : actions) EXPECT_FALSE(w->isEnabled());
  // The host window is never shown, so isVisible would be false for every child. isHidden reports
  // whether the widget itself was hidden, which is what the enabling rule decides.
  EXPECT_TRUE(dock->m_pFocusPeakingValueSlider->isHidden());
  EXPECT_TRUE(dock->m_pFocusPeakingPreviewLabel->isHidden());

  dock->calls.clear();
  dock->m_pFocusPeakingButton->click();
  EXPECT_TRUE(panel->focusPeakingOn());
  EXPECT_FLOAT_EQ(panel->focusPeakingSensitivity(), 0.25f);
  for (QWidget *w : actions) EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(dock->m_pFocusPeakingValueSlider->isHidden());
  EXPECT_FALSE(dock->m_pFocusPeakingPreviewLabel->isHidden());
  // The previews have to stop before the rerun and start again after it; the list comparison also
  // rules out a second rerun.
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "rerun", "restart previews"}));

  // The threshold: moved, read by the run, rerun.
  dock->calls.clear();
  // The silent setter does not announce the new value, so the signal of a user's move is emitted
  // by hand in the next line.
  dock->m_pFocusPeakingValueSlider->setValueSilently(60);
  emit dock->m_pFocusPeakingValueSlider->valueUpdated();
  EXPECT_FLOAT_EQ(panel->focusPeakingSensitivity(), 0.6f);
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "rerun", "restart previews"}));

  // The reset button: off, 25, one rerun.
  dock->calls.clear();
  dock->m_pFocusPeakingResetButton->click();
  EXPECT_FALSE(panel->focusPeakingOn());
  EXPECT_EQ(dock->m_pFocusPeakingValueSlider->value(), 25);
  EXPECT_FLOAT_EQ(panel->focusPeakingSensitivity(), 0.25f);
  for (QWidget *w : actions) EXPECT_FALSE(w->isEnabled());
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "rerun", "restart previews"}));

  // The new-project reset: the same state, no rerun.
  dock->m_pFocusPeakingButton->click();
  // Moves the threshold away from 25 so that the reset has something to put back. The calls are
  // cleared afterwards because the click above has already caused a rerun.
  dock->m_pFocusPeakingValueSlider->setValueRel(0.9f);
  dock->calls.clear();
  dock->resetFocusPeaking();
  EXPECT_FALSE(dock->m_pFocusPeakingButton->isChecked());
  EXPECT_EQ(dock->m_pFocusPeakingValueSlider->value(), 25);
  EXPECT_TRUE(dock->m_pFocusPeakingValueSlider->isHidden());
  EXPECT_TRUE(dock->calls.isEmpty());
}

TEST_F(FocusPeakingArea, TheSavedMaskIsBuiltAtFullSizeAndPreviewModeComesBack) {
  dock->setPicture(64, 48);
  dock->m_pFocusPeakingButton->click();
  // Starts each pass in the other mode. The saved size must be the same in both, and the mode must
  // be the one the pass began with.
  for (bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "preview mode" : "full size");
    dock->preview = preview;
    dock->saved.clear();
    dock->calls.clear();
    dock->m_pFocusPeakingSaveMaskButton->click();
    ASSERT_EQ(dock->saved.size(), 1u);
    EXPECT_EQ(dock->saved[0].width, 64);
    EXPECT_EQ(dock->saved[0].height, 48);
    // Preview was off while the picture was fetched, although the next line expects the old mode
    // to be back afterwards.
    EXPECT_FALSE(dock->previewAtImage);
    EXPECT_EQ(dock->preview, preview);
    // A grey mask: the three channels agree; the edge is marked, the flat parts are not.
    const std::vector<unsigned short> &mask = dock->saved[0].mask;
    for (size_t p = 0; p < mask.size(); p += 3) {
      ASSERT_EQ(mask[p], mask[p + 1]);
      ASSERT_EQ(mask[p], mask[p + 2]);
    }
    // Row 20 of the 64 wide mask begins at pixel 1280. Column 32 is the first bright one, at the
    // edge; column 5 lies deep in the flat dark half.
    const size_t row = 20 * 64;
    EXPECT_GT(mask[(row + 32) * 3], mask[(row + 5) * 3]);
    // Only preview mode needs the two toggles. The save comes before the second one, so the mask
    // is handed over while the dock is still at full size.
    const QStringList expected =
        preview ? QStringList{"stop previews", "toggle preview", "image", "save mask 64x48", "toggle preview",
                              "restart previews"}
                : QStringList{"stop previews", "image", "save mask 64x48", "restart previews"};
    EXPECT_EQ(dock->calls, expected);
  }
}

TEST_F(FocusPeakingArea, WithoutAnImageNothingIsSavedOrHandedOverAndTheUserIsTold) {
  dock->m_pFocusPeakingButton->click();
  // setPicture was not called, so there is no picture. Starting in preview mode makes the way back
  // visible in the failure case too.
  dock->preview = true;
  for (GUI::CPushButton *action : {dock->m_pFocusPeakingSaveMaskButton, dock->m_pFocusPeakingTransferMaskButton}) {
    dock->calls.clear();
    const auto modals = RunRecordingModals([&] { action->click(); });
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(modals[0].text, QStringLiteral("Es ist kein Ergebnisbild vorhanden."));
    EXPECT_TRUE(dock->saved.empty());
    EXPECT_TRUE(dock->windows.isEmpty());
    EXPECT_TRUE(dock->preview);
    // Two toggles mean off and on again: the early exit without a picture must not leave the dock
    // in full-size mode.
    EXPECT_EQ(dock->calls.filter(QStringLiteral("toggle preview")).size(), 2);
  }
}

// The painter gets the mask at the size it was built (full size), whether
// preview mode was on or not; an earlier hand-over picture is not re-sent.
TEST_F(FocusPeakingArea, TheTransferHandsTheFullSizeMaskToThePainter) {
  // The preview of this picture is 20 x 15, so the 80 x 60 expected below can only come from the
  // full-size one.
  dock->setPicture(80, 60);
  dock->m_pFocusPeakingButton->click();
  for (bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "preview mode" : "full size");
    dock->preview = preview;
    dock->windows.clear();
    dock->m_pFocusPeakingTransferMaskButton->click();
    // Must stop the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(dock->windows.size(), 2) << dock->windows.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(dock->windows[0].startsWith(QStringLiteral("transfer 2 80x60 ")));
    EXPECT_TRUE(dock->windows[0].endsWith(QStringLiteral("start 15 direct 1")));
    EXPECT_EQ(MP_BitmapBuffer.width, 80);
    EXPECT_EQ(MP_BitmapBuffer.height, 60);
    EXPECT_EQ(MP_BitmapBuffer.bitsPerPixel, 16);
    EXPECT_EQ(dock->preview, preview);
    // The buffer has one 16-bit value per pixel, unlike the saved mask with its three channels, so
    // the index has no factor 3: row 30, column 40 is element 2440, right at the edge.
    const auto *grey = reinterpret_cast<const unsigned short *>(MP_BitmapBuffer.buffer);
    EXPECT_GT(grey[30 * 80 + 40], grey[30 * 80 + 4]);
  }
  // The picture gone: the old hand-over buffer stays unused.
  dock->full.clear();
  // The buffer still holds the mask of the last pass. An empty window list therefore shows that it
  // was not sent a second time.
  dock->windows.clear();
  RunRecordingModals([&] { dock->m_pFocusPeakingTransferMaskButton->click(); });
  EXPECT_TRUE(dock->windows.isEmpty());
}

TEST_F(FocusPeakingArea, TheSwitchAndThresholdRoundTripAndDamagedValuesAreHeld) {
  dock->m_pFocusPeakingButton->click();
  dock->m_pFocusPeakingValueSlider->setValueRel(0.4f);
  const QString path = m_folder.filePath(QStringLiteral("fp.ini"));
  {
    // The block closes the QSettings object, and its destructor writes the file before the next
    // one reads it.
    QSettings file(path, QSettings::IniFormat);
    dock->SaveProject(file, m_folder.path());
  }
  ::testing::internal::CaptureStdout();
  // A new dock starts switched off and at 25, so a checked button and the value 40 can only come
  // from the file.
  auto fresh = std::make_unique<FocusDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  {
    QSettings file(path, QSettings::IniFormat);
    fresh->LoadProject(file, m_folder.path());
  }
  EXPECT_TRUE(fresh->m_pFocusPeakingButton->isChecked());
  EXPECT_TRUE(fresh->isFocusPeakingChecked());
  EXPECT_EQ(fresh->m_pFocusPeakingValueSlider->value(), 40);
  EXPECT_FLOAT_EQ(fresh->focusPeakingValue(), 0.4f);
  EXPECT_TRUE(fresh->m_pFocusPeakingSaveMaskButton->isEnabled());
  {
    QSettings file(path, QSettings::IniFormat);
    // A number that is not finite must not reach the slider. It keeps its current 40 and does not
    // fall back to the start value 25.
    file.setValue(QStringLiteral("PostProcessingDock/m_pFocusPeakingValueSlider"), QStringLiteral("nan"));
    // A valid key next to the damaged one: it must still be applied, so one bad value does not
    // stop the rest from loading.
    file.setValue(QStringLiteral("PostProcessingDock/m_pFocusPeakingButton"), false);
    file.sync();
    fresh->LoadProject(file, m_folder.path());
  }
  EXPECT_FALSE(fresh->isFocusPeakingChecked());
  EXPECT_EQ(fresh->m_pFocusPeakingValueSlider->value(), 40);
  EXPECT_TRUE(fresh->m_pFocusPeakingPreviewLabel->isHidden());
}

}  // namespace
