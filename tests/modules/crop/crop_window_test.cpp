// The crop window run modally against a fake main window that holds a
// 300 x 200 current image of a 3000 x 2000 series: what Show hands back in
// both modes, the status line, scale-and-save against plain acceptance, the
// control bars and the keys it swallows.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "model/crop_data.h"
#include "modules/crop/crop_bottom_controls.h"
#include "modules/crop/crop_label.h"
#include "modules/crop/crop_subtitle_controls.h"
#include "modules/crop/crop_top_controls.h"
#include "modules/crop/crop_window.h"
#include "modules/crop/scale_and_save_window.h"
#include "tests/modules/fake_module_host.h"

namespace {

// Drives the real crop window and its bars through their modal loops and reads the outcome from
// the returned result, the live data and the widgets. Run queues a callback, calls the blocking
// Show, and the callback works on the open window from inside that call; the dialog opened from
// there needs its own callback queued first. The fixture's window, host and image are shared by
// the calls of one test, so a second Run sees what the first left behind. The top bar tests skip
// Show and set the permitted range by hand. The last part renders a painted picture once per
// language and checks the translated texts.
class CropWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three 16-bit samples per pixel, so 300 * 200 * 3 = 180000 values. The host gets a bare
    // pointer to them, so the vector must not be resized after this function while the host still
    // points there.
    image.resize(static_cast<size_t>(kW) * kH * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>((i * 97) % 65536);
    host.current = image.data();
    host.currentWidth = kW;
    host.currentHeight = kH;
    host.seriesWidth = 3000;
    host.seriesHeight = 2000;
  }
  // Shows the window in the mode, runs `inside` once it is up and rejects it
  // unless `inside` ended it.
  SCropResult Run(int mode, const std::function<void()> &inside) {
    // The callback has to be queued before Show, because Show returns only when the window has
    // ended. It then runs inside Show's event loop, which is also why the references captured here
    // are still valid when it fires.
    QTimer::singleShot(0, &window, [&] {
      inside();
      // A callback that already accepted or closed the window leaves it hidden, and a reject then
      // could replace its outcome. Without this line a callback that only looks at the window
      // would leave Show waiting forever.
      if (window.isVisible()) window.OnReject();
    });
    return window.Show(mode);
  }
  // This is the live selection, not a copy. Changing its rectangles directly has to be followed by
  // window.Update, as CropToTheRightHalf does, for the data and bars to follow.
  CCropSelection &selection() { return window.Label()->Selection(); }
  // Moves the crop's left edge to the middle of the view.
  void CropToTheRightHalf() {
    CCropSelection &s = selection();
    // Only the left edge moves, so the relative crop becomes left 0.5 and right 1.0 whatever size
    // the view gave the picture.
    s.rectCrop.SetLeft((s.rectImage.Left() + s.rectImage.Right()) / 2);
    window.Update(eCROP_UPDATE_REFRESH_BARS);
  }

  // 300 x 200 gives the ratio 1.5, the same as the 3000 x 2000 series. A test that must tell the
  // two sources apart has to change one of them.
  static constexpr int kW = 300, kH = 200;
  std::vector<unsigned short> image;
  // Members are built in this order and destroyed in reverse, so the host and the pixels exist
  // before the window is constructed and outlive it.
  FakeModuleHost host;
  CCropWindow window{nullptr};
};

}  // namespace

TEST_F(CropWindowTest, ShownWithAnImageItListsEveryPresetAndStartsFromTheImagesRatio) {
  // The capture must start before Run, since the logged lines are written while the window is
  // being shown, and it must be ended by GetCapturedStdout before another capture can begin.
  testing::internal::CaptureStdout();
  int items = 0;
  bool rendered = false;
  QString status;
  const SCropResult result = Run(0, [&] {
    // The values are copied while the window is open, because the picture is already gone from the
    // label when Show returns.
    items = window.TopControls()->AspectBox()->count();
    rendered = !window.Label()->pixmap().isNull() && !selection().rectImage.IsEmpty();
    status = window.StatusLabel()->text();
    window.OnAccept();
  });
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("CCropWindow::Show(): 72 Aspect presets found."), std::string::npos);
  EXPECT_NE(log.find("CCropTopControls::SetUpAspectRatios(): 80 Item(s) available."), std::string::npos);
  // The box has more rows than there are presets because separators take rows too; row 3 is one of
  // them.
  EXPECT_EQ(items, 80);
  EXPECT_TRUE(rendered);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Crop Window Title"));
  // The image's own ratio, whole: the full series size, two blanks around "Pixel".
  EXPECT_EQ(status, QStringLiteral("3000 x 2000  Pixel  (6 Megapixel)"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.data.bCropUsed, 0);
  EXPECT_EQ(result.data.aspectRatio.eRatio, CAspectRatio::eIMAGE);
  EXPECT_FLOAT_EQ(result.data.aspect, 1.5f);
  // Hidden again, the view gives up its picture.
  EXPECT_TRUE(window.Label()->pixmap().isNull());
}

// Only the current image is turned to 200 x 300 and the series stays 3000 x 2000, so the expected
// 0.667 proves that the ratio is taken from the current image. The sample count is the same both
// ways round, so the one buffer serves both shapes. The second Run also shows that the stored
// choice is the image entry and not the number 1.5.
TEST_F(CropWindowTest, TheImagesOwnRatioFollowsTheNextImage) {
  const SCropResult landscape = Run(0, [&] { window.OnAccept(); });
  ASSERT_EQ(landscape.data.aspectRatio.eRatio, CAspectRatio::eIMAGE);
  EXPECT_FLOAT_EQ(landscape.data.aspect, 1.5f);
  host.currentWidth = 200;
  host.currentHeight = 300;
  const SCropResult portrait = Run(0, [&] { window.OnAccept(); });
  EXPECT_EQ(portrait.data.aspectRatio.eRatio, CAspectRatio::eIMAGE);
  EXPECT_FLOAT_EQ(portrait.data.aspect, 200.0f / 300.0f);
}

// 200 * 20 is 4000 pixels, or 0.004 million. Rounded to fewer decimals it would read as zero,
// which is the case the longer format is for.
TEST_F(CropWindowTest, StatusLineFallsBackToMoreDecimalsForATinyCrop) {
  host.seriesWidth = 200;
  host.seriesHeight = 20;
  QString status;
  Run(0, [&] {
    window.SetAspect(CAspectRatio::eFREE);
    status = window.StatusLabel()->text();
  });
  EXPECT_EQ(status, QStringLiteral("200 x 20  Pixel  (0.004 Megapixel)"));
  // A new crop size sets the scale-and-save source and target to it.
  EXPECT_EQ(window.Data().sourceWidth, 200);
  // Source and target start out equal, meaning no scaling, until the scale-and-save dialog sets a
  // smaller target.
  EXPECT_EQ(window.Data().targetHeight, 20);
}

TEST_F(CropWindowTest, WithoutAnImageNothingIsDrawnAndTheStatusKeepsItsText) {
  host.current = nullptr;
  host.seriesWidth = host.seriesHeight = 0;
  // The flags start at the opposite of what is expected, so the test also fails when the callback
  // never ran.
  bool drawn = true, comboEnabled = true;
  int items = 0;
  QString status;
  Run(0, [&] {
    drawn = !window.Label()->pixmap().isNull();
    comboEnabled = window.TopControls()->AspectBox()->isEnabled();
    items = window.TopControls()->AspectBox()->count();
    status = window.StatusLabel()->text();
  });
  EXPECT_FALSE(drawn);
  EXPECT_FALSE(comboEnabled);
  EXPECT_EQ(items, 1);
  // This is the text the label holds before any status is written. With no image the window must
  // leave it alone instead of showing a size of 0 x 0.
  EXPECT_EQ(status, QStringLiteral("___EMPTY___"));
}

TEST_F(CropWindowTest, AnImageTooSmallForCroppingLeavesOnlyTheFreeRatio) {
  // The smallest width that can be cropped is Unit() * 24 + 8. The buffer covers widths up to 300
  // at this height, so side + 1 fits as long as Unit() is at most 12: 12 * 24 + 8 = 296.
  const int side = window.Unit() * 24 + 7;  // one pixel short
  host.currentWidth = side;
  host.currentHeight = kH;
  bool comboEnabled = true, resetEnabled = true;
  int items = 0;
  Run(0, [&] {
    comboEnabled = window.TopControls()->AspectBox()->isEnabled();
    resetEnabled = window.TopControls()->AspectResetButton()->isEnabled();
    items = window.TopControls()->AspectBox()->count();
  });
  EXPECT_FALSE(comboEnabled);
  EXPECT_FALSE(resetEnabled);
  EXPECT_EQ(items, 1);
  // The flag records that the list was cut short. Without it the next opening could not tell that
  // the presets still have to be added.
  EXPECT_FALSE(window.TopControls()->IsListComplete());
  // A large enough image completes the list at the next opening.
  host.currentWidth = side + 1;
  Run(0, [&] { items = window.TopControls()->AspectBox()->count(); });
  EXPECT_EQ(items, 80);
}

TEST_F(CropWindowTest, AChangedCropComesBackAndIsKeptWhateverTheEnd) {
  SUnitRectF first;
  // The callback does not end the window, so Run rejects it. The status is then 1, yet the crop
  // must already be in the window's data.
  const SCropResult rejected = Run(0, [&] {
    CropToTheRightHalf();
    first = selection().GetRelativeCrop();
  });
  EXPECT_EQ(rejected.status, 1);
  EXPECT_EQ(window.Data().bCropUsed, 1);
  EXPECT_NEAR(first.topLeft.x.value, 0.5f, 0.01f);
  // Compared exactly, because the data must hold the very value the selection reported. The crop
  // brought back at the next opening gets a tolerance of 0.01 instead, as it has passed through
  // the view's coordinates again.
  EXPECT_EQ(window.Data().left.value, first.topLeft.x.value);

  SUnitRectF again;
  const SCropResult accepted = Run(0, [&] {
    again = selection().GetRelativeCrop();
    window.OnAccept();
  });
  EXPECT_NEAR(again.topLeft.x.value, first.topLeft.x.value, 0.01f);
  EXPECT_EQ(accepted.status, 0);
  EXPECT_EQ(accepted.data.bCropUsed, 1);
  EXPECT_NEAR(accepted.data.left.value, 0.5f, 0.01f);

  // After a reset with data the window starts from the whole image again.
  window.Reset(true, false);
  // Nothing is cropped in this callback, so any crop in the result could only be a leftover from
  // the two openings before. A right edge of exactly 1.0 is the full width.
  const SCropResult fresh = Run(0, [&] { window.OnAccept(); });
  EXPECT_EQ(fresh.data.bCropUsed, 0);
  EXPECT_EQ(fresh.data.right.value, 1.0f);
}

TEST_F(CropWindowTest, TheAspectResetDropsACropBroughtBackFromAnEarlierOpening) {
  Run(0, [&] { CropToTheRightHalf(); });
  // If the first opening had kept no crop, the checks below would pass without the reset doing
  // anything, so the test stops here in that case.
  ASSERT_EQ(window.Data().bCropUsed, 1);
  const SCropResult result = Run(0, [&] {
    // The slot is called after the window has restored the earlier crop. The result must therefore
    // show the full range from 0.0 to 1.0 and the used flag cleared, not merely a changed ratio.
    window.TopControls()->OnAspectReset();
    window.OnAccept();
  });
  EXPECT_EQ(result.data.bCropUsed, 0);
  EXPECT_EQ(result.data.left.value, 0.0f);
  EXPECT_EQ(result.data.right.value, 1.0f);
}

TEST_F(CropWindowTest, TheSeriesModeHandsBackNeitherSubtitleNorScaling) {
  bool subtitleShown = true, scaleShown = true, applyEnabledAtStart = true, applyEnabledAfterCrop = false;
  const SCropResult result = Run(1, [&] {
    subtitleShown = window.SubtitleControls()->isVisible() || window.Separator()->isVisible();
    scaleShown = window.BottomControls()->ScaleAndSaveButton()->isVisible();
    // The accept buttons are numbered like the modes, so button 1 belongs to the series mode. It
    // stays disabled until there is a crop to apply, which is why it is read once before and once
    // after the crop changes.
    applyEnabledAtStart = window.BottomControls()->AcceptButton(1)->isEnabled();
    CropToTheRightHalf();
    applyEnabledAfterCrop = window.BottomControls()->AcceptButton(1)->isEnabled();
    // These fields are written straight into the data, since the series mode hides the controls
    // for them. They give the window something to strip: with the defaults left in place the
    // checks on the result would prove nothing.
    window.Data().text = QStringLiteral("Abend");
    window.Data().subtitleSize = 2;
    window.Data().scaleUsed = true;
    window.Data().targetWidth = 1500;
    // Even an acceptance that keeps the scale fields hands none back here.
    QTimer::singleShot(0, window.ScaleAndSaveWindow(), &CScaleAndSaveWindow::OnSave);
    window.OnScaleAndSave();
  });
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Crop Window Exposure Series Title"));
  EXPECT_FALSE(subtitleShown);
  EXPECT_FALSE(scaleShown);
  EXPECT_FALSE(applyEnabledAtStart);
  EXPECT_TRUE(applyEnabledAfterCrop);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.data.bCropUsed, 1);
  EXPECT_TRUE(result.data.text.isEmpty());
  EXPECT_EQ(result.data.subtitleSize, SCropData().subtitleSize);
  EXPECT_FALSE(result.data.scaleUsed);
  // -1 is the unset value of the target, so the 1500 written above was dropped as well as the
  // flag.
  EXPECT_EQ(result.data.targetWidth, -1);
}

TEST_F(CropWindowTest, ScaleAndSaveAcceptanceKeepsTheTargetAPlainOneNeverScales) {
  // Through the scale-and-save dialog: the target the dialog set is applied.
  const SCropResult scaled = Run(0, [&] {
    EXPECT_TRUE(window.BottomControls()->ScaleAndSaveButton()->isVisible());
    // This second callback is queued on the dialog before OnScaleAndSave, which blocks until the
    // dialog ends. Queued after that call it would never get to run, and the test would hang.
    QTimer::singleShot(0, window.ScaleAndSaveWindow(), [&] {
      CScaleAndSaveWindow *dialog = window.ScaleAndSaveWindow();
      dialog->WidthBox()->setValue(1500);
      // Setting the box alone does not change the target. The finished slot does: 1500 of 3000 is
      // a factor of 0.5, so the height becomes 1000.
      dialog->OnWidthFinished();
      dialog->OnSave();
    });
    // When the dialog was saved, this call accepts the crop window too, so Show returns status 0
    // without a separate OnAccept.
    window.OnScaleAndSave();
  });
  EXPECT_EQ(scaled.status, 0);
  EXPECT_TRUE(scaled.data.scaleUsed);
  EXPECT_EQ(scaled.data.sourceWidth, 3000);
  EXPECT_EQ(scaled.data.targetWidth, 1500);
  EXPECT_EQ(scaled.data.targetHeight, 1000);
  // Left at the defaults: the writer needs the target only.
  EXPECT_EQ(scaled.data.scalePreset, -1);
  // The dialog had stored 1500 here as the last finished entry. The result goes back with the
  // field unset, since it only serves the dialog's own user entry.
  EXPECT_EQ(scaled.data.lastWidth, -1);

  // A cancelled scale dialog, then the plain button: no scaling, but the
  // settings chosen are remembered for the next opening.
  const SCropResult plain = Run(0, [&] {
    QTimer::singleShot(0, window.ScaleAndSaveWindow(), [&] {
      CScaleAndSaveWindow *dialog = window.ScaleAndSaveWindow();
      dialog->WidthBox()->setValue(600);
      dialog->OnWidthFinished();
      dialog->OnBack();
    });
    window.OnScaleAndSave();
    EXPECT_TRUE(window.isVisible());  // still in the crop window
    window.OnAccept();
  });
  EXPECT_EQ(plain.status, 0);
  EXPECT_FALSE(plain.data.scaleUsed);
  // Two copies are involved. The committed data keeps the 600 for the next opening, while the
  // working data has its scale flag cleared so that the plain acceptance writes the crop unscaled.
  EXPECT_EQ(window.CommittedData().targetWidth, 600);
  EXPECT_FALSE(window.Data().scaleUsed);

  bool scaleBack = false;
  int targetBack = 0;
  // Opening copies the committed settings back into the working data, so the flag that was false
  // after the plain acceptance is true again here.
  Run(0, [&] {
    scaleBack = window.Data().scaleUsed;
    targetBack = window.Data().targetWidth;
  });
  EXPECT_TRUE(scaleBack);
  EXPECT_EQ(targetBack, 600);
}

TEST_F(CropWindowTest, TheCropWindowIsDisabledWhileScaleAndSaveRunsAndCloseAllEndsBoth) {
  // While the scale-and-save dialog runs the crop window takes no input, the
  // dialog does; afterwards the crop window is enabled again.
  bool cropEnabledInside = true, scaleEnabledInside = false, cropEnabledAfter = false;
  Run(0, [&] {
    QTimer::singleShot(0, window.ScaleAndSaveWindow(), [&] {
      cropEnabledInside = window.isEnabled();
      scaleEnabledInside = window.ScaleAndSaveWindow()->isEnabled();
      window.ScaleAndSaveWindow()->OnBack();
    });
    window.OnScaleAndSave();
    // Read after OnScaleAndSave has returned but before Run ends the window, the only moment that
    // shows the enabling is restored by the dialog's end and not by the next opening.
    cropEnabledAfter = window.isEnabled();
  });
  EXPECT_FALSE(cropEnabledInside);
  EXPECT_TRUE(scaleEnabledInside);
  EXPECT_TRUE(cropEnabledAfter);

  // A project reset while both are open closes the scale-and-save dialog,
  // then the crop window: nothing is accepted and no scaling is kept.
  bool scaleOpenWhenClosing = false;
  const SCropResult closed = Run(0, [&] {
    QTimer::singleShot(0, window.ScaleAndSaveWindow(), [&] {
      scaleOpenWhenClosing = window.ScaleAndSaveWindow()->isVisible();
      // CloseAll runs inside the innermost of two nested event loops. The dialog has to end first
      // so that OnScaleAndSave can return; only then can the crop window's own loop finish and
      // Show hand back a status other than 0.
      window.CloseAll();
    });
    window.OnScaleAndSave();
  });
  EXPECT_TRUE(scaleOpenWhenClosing);
  EXPECT_NE(closed.status, 0);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.ScaleAndSaveWindow()->isVisible());
  // The window was disabled when the closing began, so this checks that the enabling is also
  // undone on this path. Left disabled, it would take no input at its next opening.
  EXPECT_TRUE(window.isEnabled());

  // With neither shown it does nothing.
  window.CloseAll();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CropWindowTest, ReturnAndEnterAreSwallowedWhileTheWindowIsOpen) {
  int returns = -1;
  bool open = false;
  Run(0, [&] {
    GUI::CLineEdit *field = window.SubtitleControls()->TextField();
    // The spy listens on the field itself, so a count of 0 means the key never arrived there. It
    // lives inside the callback and is read before that ends.
    QSignalSpy spy(field, &QLineEdit::returnPressed);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    // An ordinary key proves that the filter picks out Return and Enter and does not block the
    // keyboard as a whole. Without a modifier it types a small "a", which the subtitle bar passes
    // on to the data.
    QTest::keyClick(field, Qt::Key_A);
    returns = static_cast<int>(spy.count());
    open = window.isVisible();
  });
  EXPECT_EQ(returns, 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(window.Data().text, QStringLiteral("a"));
  // Closed, the window no longer filters the application's keys.
  QLineEdit other;
  QSignalSpy spy(&other, &QLineEdit::returnPressed);
  QTest::keyClick(&other, Qt::Key_Return);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(CropWindowTest, SetAspectGivesARatioOnlyOutsideTheFreePreset) {
  window.SetAspect(CAspectRatio::eFREE);
  window.SetAspect(16.0f, 9.0f);
  // -1 stands for no fixed ratio. The 16 and 9 given while the free preset was active must not
  // overwrite it.
  EXPECT_EQ(window.Data().aspect, -1.0f);
  window.SetAspect(CAspectRatio::eUSER);
  window.SetAspect(16.0f, 9.0f);
  EXPECT_FLOAT_EQ(window.Data().aspect, 16.0f / 9.0f);
  window.SetAspect(0.5f, 5000.0f);  // each side clamped to [1, 999.99]
  EXPECT_FLOAT_EQ(window.Data().aspectRatio.fValueA, 1.0f);
  EXPECT_FLOAT_EQ(window.Data().aspectRatio.fValueB, 999.99f);
  // An identifier outside the presets changes nothing.
  window.SetAspect(static_cast<CAspectRatio::ERatios>(72));
  EXPECT_EQ(window.Data().aspectRatio.eRatio, CAspectRatio::eUSER);
  EXPECT_FLOAT_EQ(window.Data().aspectRatio.fValueB, 999.99f);
}

TEST_F(CropWindowTest, CropSettingsStayOutOfProjectsAndTheWindowIsAParticipant) {
  // A registered participant has an index of 0 or more, so the project code reaches the window.
  // The rest of the test shows that saving and loading then do nothing to its crop settings.
  EXPECT_GE(IProject::IndexOf(&window), 0);
  QTemporaryDir dir;
  // Declared after the folder, the settings object is destroyed first and can still write its file
  // before the folder is removed.
  QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
  window.Data().text = QStringLiteral("Abend");
  window.SaveProject(project, dir.path());
  EXPECT_TRUE(project.allKeys().isEmpty());
  // The key is planted so that loading has a value it could wrongly take over; with an empty file
  // the last check would pass either way.
  project.setValue(QStringLiteral("CropWindow/text"), QStringLiteral("Morgen"));
  window.LoadProject(project, dir.path());
  EXPECT_EQ(window.Data().text, QStringLiteral("Abend"));
}

// The top bar against a view whose minimum-size crops allow ratios from 0.2 to 2.5.
class CropTopControlsTest : public CropWindowTest {
 protected:
  // The window stays hidden in these tests, so the steps Show would do are done by hand. The base
  // part comes first because it supplies the image, and the selection is enabled before the list
  // is filled. The range is set last so that filling the list cannot replace it.
  void SetUp() override {
    CropWindowTest::SetUp();
    selection().bEnabled = true;
    window.TopControls()->SetUpAspectRatios();
    selection().fMinAspect = 0.2f;
    selection().fMaxAspect = 2.5f;
  }
  CCropTopControls &bar() { return *window.TopControls(); }
  // Types a side; the window's next render would measure the range again
  // after the view restarts, which a hidden window does not do.
  void type(QDoubleSpinBox *box, double value) {
    // The spin box emits its change signal only for a value different from the current one, so a
    // test has to type a new number for the handler to run. The range must be in place before
    // that, since the handler reads it at once.
    selection().fMinAspect = 0.2f;
    selection().fMaxAspect = 2.5f;
    box->setValue(value);
  }
};

TEST_F(CropTopControlsTest, ATypedSideKeepsTheRatioInsideWhatTheImageAllows) {
  window.SetAspect(static_cast<CAspectRatio::ERatios>(10));  // a fixed preset
  ASSERT_TRUE(bar().ValueBoxA()->isEnabled());
  {
    // The signals are blocked so that 9 becomes only a starting value. Otherwise this line would
    // already switch the data to the user-defined ratio, and the checks below could not show that
    // typing the first side does it.
    const QSignalBlocker blocker(bar().ValueBoxB());
    bar().ValueBoxB()->setValue(9.0);
  }
  QSignalSpy selections(bar().AspectBox(), &QComboBox::currentIndexChanged);
  type(bar().ValueBoxA(), 16.0);  // B within [6.4, 80]: stays
  EXPECT_DOUBLE_EQ(bar().ValueBoxB()->value(), 9.0);
  EXPECT_FLOAT_EQ(window.Data().aspect, 16.0f / 9.0f);
  // The choice shows the user-defined entry without selecting it, and the
  // data names that entry too.
  EXPECT_EQ(bar().AspectBox()->currentIndex(), 2);
  EXPECT_EQ(selections.count(), 0);
  EXPECT_EQ(window.Data().aspectRatio.eRatio, CAspectRatio::eUSER);
  // The limits of B are the typed A divided by the largest and smallest ratio: 40 / 2.5 = 16 and
  // 40 / 0.2 = 200. The 9 lies below 16 and is raised to it, giving 40 / 16 = 2.5. For a typed B
  // the limits of A are products instead: 100 * 0.2 = 20 and 100 * 2.5 = 250.
  type(bar().ValueBoxA(), 40.0);  // B within [16, 200]: raised to 16
  EXPECT_DOUBLE_EQ(bar().ValueBoxB()->value(), 16.0);
  EXPECT_FLOAT_EQ(window.Data().aspect, 2.5f);
  type(bar().ValueBoxB(), 100.0);  // A within [20, 250]: stays
  EXPECT_DOUBLE_EQ(bar().ValueBoxA()->value(), 40.0);
  EXPECT_FLOAT_EQ(window.Data().aspectRatio.fValueA, 40.0f);
  EXPECT_FLOAT_EQ(window.Data().aspectRatio.fValueB, 100.0f);
}

TEST_F(CropTopControlsTest, ATypedSideIsIgnoredWithoutAPermittedRange) {
  window.SetAspect(static_cast<CAspectRatio::ERatios>(10));
  const CAspectRatio before = window.Data().aspectRatio;
  // A maximum of 0 means that no range has been measured. The box is set directly in the next
  // step, because the type helper would put the usable range back.
  selection().fMaxAspect = 0.0f;
  bar().ValueBoxA()->setValue(33.0);
  EXPECT_EQ(window.Data().aspectRatio.fValueA, before.fValueA);
  EXPECT_EQ(window.Data().aspectRatio.eRatio, before.eRatio);
}

TEST_F(CropTopControlsTest, FreeAndImageRatiosShowNoSides) {
  // Neither choice takes a typed ratio: the free one has none and the other follows the picture.
  // The side boxes must therefore be disabled and show dashes instead of an old number.
  for (CAspectRatio::ERatios ratio : {CAspectRatio::eFREE, CAspectRatio::eIMAGE}) {
    SCOPED_TRACE(static_cast<int>(ratio));
    window.SetAspect(ratio);
    EXPECT_FALSE(bar().ValueBoxA()->isEnabled());
    EXPECT_FALSE(bar().ValueSeparator()->isEnabled());
    EXPECT_EQ(bar().ValueBoxB()->text(), QStringLiteral("----"));
  }
}

TEST_F(CropTopControlsTest, InvalidAspectRowsAreIgnored) {
  window.SetAspect(static_cast<CAspectRatio::ERatios>(10));
  // Valid rows run from 0 to 79, so 80 is the first one past the end, and -1 is what a combo box
  // reports when nothing is chosen. Each must leave preset 10 in place.
  for (int row : {-1, 3, 80}) {  // none, a separator, past the end
    SCOPED_TRACE(row);
    bar().OnAspectSelected(row);
    EXPECT_EQ(window.Data().aspectRatio.eRatio, 10);
  }
}

TEST_F(CropTopControlsTest, HelpLineButtonsSetTheirKindAndPosition) {
  struct Case {
    int id;
    int type;
    float ratio;
  };
  // Kind 1 appears with two positions, so a button is identified by kind and position together.
  // The spiral stands in the middle of the list so that the flip button is seen going on and then
  // off again. The positions are compared exactly, so the table has to hold the same floats as the
  // bar.
  const Case cases[] = {{2, 1, 0.33333334f}, {3, 2, 0.38196602f}, {1, 1, 0.38196602f}, {0, 0, -1.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    bar().HelperButton(c.id)->click();
    EXPECT_EQ(window.Data().helperType, c.type);
    EXPECT_EQ(window.Data().helperRatio, c.ratio);
    // Mirroring applies to the spiral only.
    EXPECT_EQ(bar().FlipXButton()->isEnabled(), c.type == 2);
  }
  // A ratio no button stands for leaves the buttons as they are.
  bar().HelperButton(2)->click();
  SCropData odd = window.Data();
  odd.helperType = 1;
  odd.helperRatio = 0.4f;
  // No button has kind 1 at 0.4. Showing such data must not uncheck button 2 or pick the nearest
  // one.
  bar().SetFromData(odd);
  EXPECT_TRUE(bar().HelperButton(2)->isChecked());
}

TEST_F(CropTopControlsTest, BarSizesOnANormalScreen) {
  for (int id = 0; id < 4; ++id) EXPECT_EQ(bar().HelperButton(id)->size(), QSize(35, 26));
  CCropBottomControls &bottom = *window.BottomControls();
  EXPECT_EQ(bottom.ResetButton()->size(), QSize(190, 34));
  EXPECT_EQ(bottom.AcceptButton(0)->size(), QSize(190, 34));
  EXPECT_EQ(bottom.CancelButton(1)->size(), QSize(190, 34));
  auto *row = qobject_cast<QBoxLayout *>(bottom.layout());
  ASSERT_NE(row, nullptr);
  // The spacer is found by its place directly behind the scale-and-save button, so moving either
  // of them in the row breaks this check. Its 95 is half the 190 of a button.
  const int after = row->indexOf(bottom.ScaleAndSaveButton()) + 1;
  ASSERT_NE(row->itemAt(after)->spacerItem(), nullptr);
  EXPECT_EQ(row->itemAt(after)->spacerItem()->sizeHint().width(), 95);
  EXPECT_EQ(bottom.AcceptButton(2), nullptr);
}

TEST_F(CropWindowTest, SubtitleBarWritesTheDataAndShowsItBack) {
  CCropSubtitleControls &bar = *window.SubtitleControls();
  // The clicks go to a window that was never shown, so the bar must write each change into the
  // data at once and not only on acceptance.
  bar.SizeButton(2)->click();
  bar.TopButton()->click();
  bar.BackgroundButton()->click();
  bar.TextField()->setText(QStringLiteral("Abend"));
  EXPECT_EQ(window.Data().subtitleSize, 2);
  EXPECT_EQ(window.Data().subtitlePosition, 0);
  EXPECT_TRUE(window.Data().textBackground);
  EXPECT_EQ(window.Data().text, QStringLiteral("Abend"));
  bar.OnSizeChanged(5);  // not a size
  EXPECT_EQ(window.Data().subtitleSize, 2);

  // Here the data changes first and the controls have to follow it. The defaults are the middle
  // size 1, the bottom position and no background, each different from what was clicked above.
  window.Reset(true, false);
  EXPECT_TRUE(bar.TextField()->text().isEmpty());
  EXPECT_TRUE(bar.BottomButton()->isChecked());
  EXPECT_TRUE(bar.SizeButton(1)->isChecked());
  EXPECT_FALSE(bar.BackgroundButton()->isChecked());
  EXPECT_EQ(window.Data().subtitlePosition, 1);
}

namespace {

// A picture with something to frame: a sky gradient over green hills and a sun.
std::vector<unsigned short> Landscape(int w, int h) {
  std::vector<unsigned short> rgb(static_cast<size_t>(w) * h * 3);
  // Pixels are stored row by row with red, green and blue next to each other, and y grows
  // downwards.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The two waves add at most 0.12 * h, so the skyline of an 800 high picture lies between 400
      // and 592. The sun's centre is at 240 with a radius of 72 for a width of 1200, which keeps
      // it clear of the hills.
      const double hill = 0.62 * h + 0.08 * h * std::sin(x * 6.0 / w) + 0.04 * h * std::sin(x * 17.0 / w);
      const double sun = std::hypot(x - 0.7 * w, y - 0.3 * h);
      double r, g, b;
      // The ground is tested first, so it would cover the sun if they met. All channel values stay
      // between 0 and 1 here, so multiplying by 65535 cannot overflow the 16-bit samples.
      if (y > hill) {
        r = 0.15, g = 0.45 - 0.2 * (y - hill) / h, b = 0.12;
      } else if (sun < 0.06 * w) {
        r = 1.0, g = 0.9, b = 0.5;
      } else {
        r = 0.35 + 0.5 * y / h, g = 0.55 + 0.3 * y / h, b = 0.95;
      }
      unsigned short *p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(r * 65535), p[1] = static_cast<unsigned short>(g * 65535);
      p[2] = static_cast<unsigned short>(b * 65535);
    }
  }
  return rgb;
}

}  // namespace

// The window with a cropped picture, the golden spiral and a subtitle,
// rendered in each language into LMV_RENDER_DIR (or a temporary folder).
class CropWindowLook : public ::testing::TestWithParam<const char *> {};

TEST_P(CropWindowLook, RendersViewBarsAndStatusInTheLanguage) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  // The temporary folder vanishes with the test, so the pictures can only be looked at when the
  // variable names a folder.
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // The translator has to be installed before the window is constructed and shown, so that its
  // texts are looked up in the language and not left as raw keys.
  QCoreApplication::installTranslator(&translator);
  GUI::InitKitResources();
  GUI::InitIconTheme();
  const GUI::SStyleSettings style;
  GUI::SetCurrentStyle(style);
  {
    std::vector<unsigned short> picture = Landscape(1200, 800);
    FakeModuleHost host;
    host.current = picture.data();
    host.currentWidth = 1200;
    host.currentHeight = 800;
    host.seriesWidth = 6000;
    host.seriesHeight = 4000;
    CCropWindow look(nullptr);
    ASSERT_TRUE(GUI::LoadStyleSheetFrom(&look, GUI::MainStyleSheetPath(), style));
    const bool german = locale == QLatin1String("de_DE");
    QString status;
    QTimer::singleShot(0, &look, [&] {
      look.TopControls()->HelperButton(CCropTopControls::eHELPER_SPIRAL)->click();
      look.TopControls()->CenterMarkingButton()->click();
      look.SubtitleControls()->TextField()->setText(QStringLiteral("Lumivane 10"));
      look.SubtitleControls()->BackgroundButton()->click();
      CCropSelection &s = look.Label()->Selection();
      // The margins are view pixels and differ on each side, so a swapped or mirrored edge would
      // show in the picture. The rectangle stays inside the image.
      s.rectCrop.Set(s.rectImage.Left() + 40, s.rectImage.Top() + 20, s.rectImage.Right() - 90,
                     s.rectImage.Bottom() - 30);
      look.Update(eCROP_UPDATE_REFRESH_BARS);
      // Pending layout and paint work is finished first, so that the status text and the grabbed
      // picture both show the new crop.
      QCoreApplication::processEvents();
      status = look.StatusLabel()->text();
      const QString path = folder + QStringLiteral("/crop_window_%1.png").arg(locale);
      EXPECT_TRUE(look.grab().save(path)) << path.toStdString();
      look.OnReject();
    });
    look.Show(0);
    EXPECT_EQ(look.windowTitle(), german ? QStringLiteral("Zuschneiden") : QStringLiteral("Crop"));
    EXPECT_EQ(look.BottomControls()->AcceptButton(0)->text(), german ? QStringLiteral("Speichern") : QStringLiteral("Save"));
    // The search is case sensitive, so the capital letter in the German word and the plural in the
    // English one tell the two translations apart.
    EXPECT_TRUE(status.contains(german ? QStringLiteral("Megapixel") : QStringLiteral("megapixels")))
        << status.toStdString();
    // A key without a translation is shown as it stands, so finding the raw key here would mean
    // that the entry is absent from the language file.
    EXPECT_NE(look.TopControls()->AspectBox()->itemText(1), QStringLiteral("ItemDesc_Aspect_Free_AB_Fixed"));
  }
  // The inner block has already destroyed the window, so nothing uses the style or translator any
  // more. Both must go, because other tests in this program expect untranslated keys such as "Crop
  // Window Title".
  GUI::ClearCurrentStyle();
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, CropWindowLook, ::testing::Values("de_DE", "en_GB"));
