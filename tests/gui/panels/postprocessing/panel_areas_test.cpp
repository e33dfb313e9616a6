// The launcher and plug-in export areas, the magnifier, the point of
// interest and the panel's services, with the main window's services
// recorded.

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/core/settings.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

// Works the panel's buttons, sliders and service methods and compares three results: the state
// read back through the engine's MP_UI_ functions, the host requests recorded in `calls`, and the
// entries in `codes`. A case calls attach() when it needs a stack; without one the same actions
// change the engine but must record no rerun. The lists are compared whole, so the order of the
// requests counts and an extra one fails the case. Engine switches outlive a dock, which is why
// several cases put them back at their end.
constexpr const char *kRerun = "updateCurrentPostProcessing MF";

// The -1 defaults match no value expected here, so a field the engine left unwritten fails its
// comparison instead of passing by chance.
struct SPointOfInterest {
  int on = -1;
  float x = -1.0f, y = -1.0f, size = -1.0f;
};

// Reads the engine's copy rather than the widgets, so a comparison proves that the panel handed
// its state over.
SPointOfInterest enginePoint() {
  SPointOfInterest p;
  MP_UI_GetPositionPicker(&p.on, &p.x, &p.y, &p.size);
  return p;
}

// An RGB48 image whose every channel of pixel i is `base` + i (high byte
// (base + i) >> 8).
std::vector<unsigned short> ramp(int width, int height, unsigned short base) {
  // The cast applies to `width` first, so the whole product is computed in size_t.
  std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
  // i / 3 is the pixel number, which gives the three channels of a pixel one value. Each pixel
  // raises the high byte by one: with base 0x1000, pixel 2 holds 0x1200. The cast back to 16 bits
  // lets the ramp wrap after 256 pixels.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>(base + (i / 3) * 256);
  return image;
}

class LauncherAreas : public RecordingDockTest {};

TEST_F(LauncherAreas, BuildingSwitchesColourModuleAndSelectivePainterOnAndLeavesTheStencil) {
  EXPECT_EQ(MP_UI_GetColorModuleActive(), 1);
  EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
  EXPECT_FALSE(dock->m_pSelectivePainterOptimizerButton->isChecked());
  EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
  EXPECT_TRUE(dock->m_pColorModuleActiveButton->isChecked());
  // Both switches go off before a second dock is built: the colour module must come back on and
  // the stencil must stay off, which separates setting a switch from leaving it alone.
  MP_UI_SetStencilActive(0);
  MP_UI_SetColorModuleActive(0);
  {
    ::testing::internal::CaptureStdout();
    // The constructor's console output is captured and dropped to keep it out of the test log.
    RecordingDock another(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 1);
  }
  // Puts back the stencil switch turned off above.
  MP_UI_SetStencilActive(1);
}

TEST_F(LauncherAreas, OnOffButtonsSetTheirEngineSwitchAndRerunOnlyWithAStack) {
  const struct {
    const char *what;
    GUI::CPushButton *button;
    int (*engine)();
  } switches[] = {
      {"stencil", dock->m_pStencilActiveButton, MP_UI_GetStencilActive},
      {"selective painter", dock->m_pSelectivePainterActiveButton, MP_UI_GetSelectivePainterActive},
      {"colour module", dock->m_pColorModuleActiveButton, MP_UI_GetColorModuleActive},
  };
  for (bool withStack : {false, true}) {
    if (withStack) attach();
    for (const auto &s : switches) {
      SCOPED_TRACE(std::string(s.what) + (withStack ? " with a stack" : " without a stack"));
      // The buttons start switched on, so the first click gives 0 and the second 1. Each switch
      // thus ends as it began, ready for the pass with a stack.
      for (int expected : {0, 1}) {
        dock->calls.clear();
        s.button->click();
        EXPECT_EQ(s.engine(), expected);
        EXPECT_EQ(dock->calls, withStack ? QStringList{kRerun} : QStringList());
      }
    }
  }
  // These switches add no entry to `codes`, with or without a stack.
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(LauncherAreas, OptimizeInEitherDirectionSwitchesTheSelectivePainterOn) {
  attach();
  // The first round checks the optimizer button and the second unchecks it; both must turn the
  // painter on.
  for (bool optimize : {true, false}) {
    SCOPED_TRACE(optimize);
    // Switched off first, since the painter would otherwise be on already and the checks below
    // would prove nothing.
    dock->m_pSelectivePainterActiveButton->click();  // off
    ASSERT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    // Drops the rerun caused by the painter's own click, so that the single rerun expected below
    // belongs to the optimizer button.
    dock->calls.clear();
    dock->m_pSelectivePainterOptimizerButton->click();
    EXPECT_EQ(dock->m_pSelectivePainterOptimizerButton->isChecked(), optimize);
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(dock->calls, QStringList{kRerun});
  }
}

TEST_F(LauncherAreas, ExportButtonsAreHiddenSendToTheHostOrCancelWithoutAQuestion) {
  // isHidden() asks for the button's own state; isVisible() would be false for every button here
  // because the dock has not been shown.
  for (GUI::CPushButton *button :
       {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton, dock->m_pExportCancelButton})
    EXPECT_TRUE(button->isHidden());
  dock->m_pExportLRButton->click();
  dock->m_pExportPSButton->click();
  dock->m_pExportPSEButton->click();
  EXPECT_EQ(dock->calls, (QStringList{"send to host", "send to host", "send to host"}));
  dock->calls.clear();
  // The flag has to start at 1, or finding 0 after the cancel click would say nothing.
  ASSERT_EQ(MP_UI_GetAskForSave(), 1);
  dock->m_pExportCancelButton->click();
  EXPECT_EQ(MP_UI_GetAskForSave(), 0);
  EXPECT_EQ(dock->calls, QStringList{"exit"});
  MP_UI_SetAskForSave(1);
}

// The parameters are the screen width, the magnifier's size and the focus-peaking preview's size.
class MagnifierSize : public RecordingDockTest, public ::testing::WithParamInterface<std::tuple<int, QSize, QSize>> {
 protected:
  // GetParam() can be used this early because googletest sets the parameter before it creates the
  // fixture.
  MagnifierSize() : RecordingDockTest(std::get<0>(GetParam())) {}
};

TEST_P(MagnifierSize, PicturesFollowTheScreenWidth) {
  const auto [width, magnifier, focusPeaking] = GetParam();
  EXPECT_EQ(HDRPostProcessingDockWidget::radarPictureSize(), magnifier);
  EXPECT_EQ(dock->panel()->m_pRadarLabel->size(), magnifier);
  EXPECT_EQ(HDRPostProcessingDockWidget::focusPeakingPreviewSize(), focusPeaking);
  // At 600 x 400 the images are larger than every magnifier in the table, the largest being 480 x
  // 360.
  dock->merged = ramp(600, 400, 0);
  dock->result = ramp(600, 400, 128);
  dock->mergedW = dock->resultW = 600;
  dock->mergedH = dock->resultH = 400;
  // The pair (-1, -1) redraws the picture without moving the position.
  dock->updateRadar(-1.0f, -1.0f);
  EXPECT_EQ(dock->panel()->m_pRadarLabel->pixmap().size(), magnifier);
  dock->updateFocusPeakingPreview();
  EXPECT_EQ(dock->m_pFocusPeakingPreviewLabel->pixmap().size(), focusPeaking);
  EXPECT_FALSE(dock->m_pFocusPeakingPreviewLabel->isHidden());
}

// The magnifier is three quarters as high as it is wide, rounded down (310 gives 232), and the
// preview half as high as wide (310 gives 155).
INSTANTIATE_TEST_SUITE_P(ScreenWidths, MagnifierSize,
                         ::testing::Values(std::make_tuple(1920, QSize(310, 232), QSize(310, 155)),
                                           std::make_tuple(2560, QSize(380, 285), QSize(380, 190)),
                                           std::make_tuple(3840, QSize(480, 360), QSize(480, 240))));

class Magnifier : public RecordingDockTest {
 protected:
  // The two bases put 0x10 between the high bytes of merged and finished image at the same pixel,
  // so a test can tell which one was drawn. Sizes are passed separately to allow images that do
  // not match.
  void images(int mergedW, int mergedH, int resultW, int resultH) {
    dock->merged = ramp(mergedW, mergedH, 0x1000);
    dock->result = ramp(resultW, resultH, 0x2000);
    dock->mergedW = mergedW;
    dock->mergedH = mergedH;
    dock->resultW = resultW;
    dock->resultH = resultH;
  }
  HDRPostProcessingPanel *radar() { return dock->panel(); }
};

TEST_F(Magnifier, PositionsAreTakenScaledByTheDivisorAndAlwaysRecorded) {
  // Each axis is judged on its own: x is taken from 0 upwards, while y of 0 or -1 keeps the old
  // value. A taken value is multiplied by the divisor and limited to 1, so with divisor 2 a
  // position of 0.4 becomes 0.8 and 0.7 becomes 1.0 instead of 1.4.
  const struct {
    const char *what;
    int divisor;
    float x, y;
    float actualX, actualY;  // from (0.5, 0.5)
  } cases[] = {
      {"left edge", 1, 0.0f, 0.5f, 0.0f, 0.5f},
      {"y of 0 is not taken", 1, 0.5f, 0.0f, 0.5f, 0.5f},
      {"the redraw pair", 1, -1.0f, -1.0f, 0.5f, 0.5f},
      {"halved picture", 2, 0.4f, 0.3f, 0.8f, 0.6f},
      {"halved picture, right and bottom clamp", 2, 0.7f, 0.7f, 1.0f, 1.0f},
  };
  int width = 0, height = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A width of 40000 brings the engine to divisor 2, and 1000 x 1000 leaves it at 1.
    MP_UI_LimitPictureSize(c.divisor == 2 ? 40000 : 1000, 1000, &width, &height);
    ASSERT_EQ(MP_UI_GetPictureSizeDivisor(), c.divisor);
    // Starts each row from (0.5, 0.5) again, which the rows with an untaken value rely on.
    dock->resetRadarState();
    dock->updateRadar(c.x, c.y);
    EXPECT_FLOAT_EQ(radar()->radarActualX(), c.actualX);
    EXPECT_FLOAT_EQ(radar()->radarActualY(), c.actualY);
    // The last position is the raw input, neither scaled nor limited, and holds even the -1 of the
    // redraw pair.
    EXPECT_FLOAT_EQ(radar()->radarLastX(), c.x);
    EXPECT_FLOAT_EQ(radar()->radarLastY(), c.y);
  }
  // Returns the engine to divisor 1, as the other magnifier cases expect unscaled positions.
  MP_UI_LimitPictureSize(1000, 1000, &width, &height);
}

TEST_F(Magnifier, ThePictureSplitsMergedAndFinishedAndStaysWithoutBothImagesOfOneSize) {
  images(1000, 800, 1000, 800);
  dock->updateRadar(0.5f, 0.5f);
  const QImage picture = radar()->m_pRadarLabel->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(310, 232));
  // Window of 310 x 232 centred on (500, 400): column c is image column 345 + c.
  const auto expected = [](unsigned short base, int x, int y) {
    // Recomputes the high byte that ramp() wrote for an image 1000 pixels wide. For (355, 294) the
    // pixel number is 294355, which is 211 modulo 256; adding 0x10 for the merged image gives 227.
    return static_cast<int>(((base + (y * 1000 + x) * 256) >> 8) & 0xFF);
  };
  // Picture row 10 is image row 294, because the window starts at 400 - 116 = 284. Column 10 lies
  // left of the middle at 155 and shows the merged image; column 200 lies right of it and shows
  // the result.
  EXPECT_EQ(qRed(picture.pixel(10, 10)), expected(0x1000, 355, 294));
  EXPECT_EQ(qRed(picture.pixel(200, 10)), expected(0x2000, 545, 294));
  // The cache key identifies the pixmap's content, so an equal key later means that the label was
  // not redrawn.
  const qint64 shown = radar()->m_pRadarLabel->pixmap().cacheKey();
  const struct {
    const char *what;
    int mergedW, resultW;
    bool dropMerged, dropResult;
  } unchanged[] = {
      {"sizes differ", 1000, 999, false, false},
      {"no merged image", 1000, 1000, true, false},
      {"no result", 1000, 1000, false, true},
  };
  for (const auto &u : unchanged) {
    SCOPED_TRACE(u.what);
    images(u.mergedW, 800, u.resultW, 800);
    if (u.dropMerged) dock->merged.clear();
    if (u.dropResult) dock->result.clear();
    // A different position from the one shown, so that a redraw would have a new picture to set.
    dock->updateRadar(0.2f, 0.3f);
    EXPECT_EQ(radar()->m_pRadarLabel->pixmap().cacheKey(), shown);
    EXPECT_FLOAT_EQ(radar()->radarActualX(), 0.2f);  // the position still moves
  }
  dock->clearRadar();
  const QImage empty = radar()->m_pRadarLabel->pixmap().toImage();
  // The cleared picture is dark grey in its corner but not at column 155, the middle of its 310
  // columns.
  EXPECT_EQ(empty.pixel(0, 0), 0xFF2E2E2Eu);
  EXPECT_NE(empty.pixel(155, 0), 0xFF2E2E2Eu);
}

TEST_F(Magnifier, TheLockKeyActsOnlyOverThePreviewOfAShownPanelAndUnlockingJumps) {
  images(400, 300, 400, 300);
  host.show();
  // The host is shown too, since a dock inside a hidden window does not count as visible.
  dock->show();
  dock->updateRadar(0.3f, 0.3f);
  dock->mouseOver = false;
  dock->OnRadarLock();
  EXPECT_FALSE(radar()->radarLocked());
  dock->mouseOver = true;
  dock->hide();
  dock->OnRadarLock();
  EXPECT_FALSE(radar()->radarLocked());
  dock->show();
  dock->OnRadarLock();
  EXPECT_TRUE(radar()->radarLocked());
  // While locked, the shown position stays at 0.3 and only the last position takes the new pair.
  // Unlocking then jumps to that pair.
  dock->updateRadar(0.8f, 0.7f);
  EXPECT_FLOAT_EQ(radar()->radarActualX(), 0.3f);
  EXPECT_FLOAT_EQ(radar()->radarLastX(), 0.8f);
  dock->OnRadarLock();
  EXPECT_FALSE(radar()->radarLocked());
  EXPECT_FLOAT_EQ(radar()->radarActualX(), 0.8f);
  EXPECT_FLOAT_EQ(radar()->radarActualY(), 0.7f);
}

TEST_F(Magnifier, TwoClicksReturnToTheFirstLayout) {
  images(400, 300, 400, 300);
  host.show();
  dock->show();
  QTest::mouseClick(radar()->m_pRadarLabel, Qt::LeftButton);
  EXPECT_EQ(radar()->radarMode(), 1);
  QTest::mouseClick(radar()->m_pRadarLabel, Qt::LeftButton);
  EXPECT_EQ(radar()->radarMode(), 0);
}

TEST_F(Magnifier, TheCompareWindowGetsTheMergedImageFirstAndTheResultSecond) {
  images(40, 30, 40, 30);
  radar()->m_pRadarWindowButton->click();
  dock->merged.clear();
  dock->result.clear();
  // The sizes are kept apart from the image data and must be zeroed along with it.
  dock->mergedW = dock->mergedH = dock->resultW = dock->resultH = 0;
  radar()->m_pRadarWindowButton->click();
  // Asserted, because the lines below index both entries.
  ASSERT_EQ(dock->compares.size(), 2u);
  const auto &shown = dock->compares[0];
  EXPECT_EQ(shown.title, QStringLiteral("Vergleichsansicht"));
  EXPECT_EQ(shown.firstW, 40);
  EXPECT_EQ(shown.secondH, 30);
  EXPECT_FLOAT_EQ(shown.x, 0.5f);
  EXPECT_FLOAT_EQ(shown.y, 0.5f);
  // Only the addresses are compared; the images behind them have been emptied by now.
  EXPECT_NE(shown.first, shown.second);
  // Without images the window gets null images of 0 x 0.
  EXPECT_EQ(dock->compares[1].first, nullptr);
  EXPECT_EQ(dock->compares[1].second, nullptr);
  EXPECT_EQ(dock->compares[1].firstW, 0);
  EXPECT_EQ(codes, (QStringList{"0210_RadarCompareWindow", "0210_RadarCompareWindow"}));
}

// A translation without "%1" still names the lock key, after its text.
TEST_F(Magnifier, TheToolTipNamesTheLockKey) {
  dock->setRadarToolTip(QStringLiteral("Ctrl+M"));
  EXPECT_EQ(radar()->m_pRadarSection->Headline()->toolTip(),
            PPOperators::tooltipFrame(QStringLiteral("tooltip Radar groupBox (Ctrl+M)")));
  // The tool tip sits on the headline alone. On the section, Qt would also show it over children
  // that have none of their own.
  EXPECT_TRUE(radar()->m_pRadarSection->toolTip().isEmpty());
}

class PointOfInterest : public RecordingDockTest {
 protected:
  // Sets the position before raising the update signal, so that the panel reads the new values
  // when it reacts.
  void movePicker(float x, float y) {
    dock->m_pPOIPositionPicker->setPosition(x, y, 0);
    dock->m_pPOIPositionPicker->emitValueUpdated();
  }
};

TEST_F(PointOfInterest, StartsOffInTheMiddleAtTheDefaultSize) {
  const SPointOfInterest p = enginePoint();
  EXPECT_EQ(p.on, 0);
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  // One slider step is 1/190, about 0.0053, so the tolerance allows the default to be rounded to a
  // neighbouring step.
  EXPECT_NEAR(dock->m_pPOISizeSlider->defaultValueRel(), 0.475f, 0.006f);
  // The slider runs from 10 to 200 and the engine takes 0 to 1: a value of 100 becomes 90 / 190,
  // about 0.474.
  EXPECT_FLOAT_EQ(p.size, (dock->m_pPOISizeSlider->value() - 10) / 190.0f);
  EXPECT_FALSE(dock->m_pPOIButton->isChecked());
  EXPECT_TRUE(dock->m_pPOIOnSaveRemoveButton->isChecked());
  EXPECT_FALSE(dock->m_pPOIResetButton->isEnabled());
  EXPECT_TRUE(dock->m_pPOIPositionPicker->isHidden());
  EXPECT_TRUE(dock->m_pPOISizeSlider->isHidden());
}

TEST_F(PointOfInterest, ResetIsOfferedOnceAValueLeavesItsDefaultByMoreThanAThousandth) {
  // A single size step is already about 0.0053 of the range and so passes the threshold of a
  // thousandth, whereas 0.5005 is only 0.0005 away.
  const struct {
    const char *what;
    float x, y;
    int sizeSteps;  // slider steps away from the default
    bool enabled;
  } cases[] = {
      {"defaults", 0.5f, 0.5f, 0, false},
      {"x by half a thousandth", 0.5005f, 0.5f, 0, false},
      {"x by two thousandths", 0.502f, 0.5f, 0, true},
      {"y by two thousandths", 0.5f, 0.498f, 0, true},
      {"size one step", 0.5f, 0.5f, 1, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Size and position are both set in every row, so no row inherits a change from the one
    // before.
    dock->m_pPOISizeSlider->setValue(dock->m_pPOISizeSlider->defaultValue() + c.sizeSteps);
    movePicker(c.x, c.y);
    EXPECT_EQ(dock->m_pPOIResetButton->isEnabled(), c.enabled);
  }
}

TEST_F(PointOfInterest, SwitchingOnHandsTheStateToTheEngineRerunsAndCentresThePreview) {
  attach();
  dock->m_pPOIButton->click();
  SPointOfInterest p = enginePoint();
  EXPECT_EQ(p.on, 1);
  // The rerun has to be requested before the preview is centred.
  EXPECT_EQ(dock->calls, (QStringList{kRerun, "centre 0.5 0.5"}));
  EXPECT_EQ(codes, QStringList{"0408_PointOfInterest"});
  EXPECT_FALSE(dock->m_pPOIPositionPicker->isHidden());
  EXPECT_FALSE(dock->m_pPOISizeSlider->isHidden());

  dock->calls.clear();
  movePicker(0.25f, 0.75f);
  p = enginePoint();
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_FLOAT_EQ(p.y, 0.75f);
  EXPECT_EQ(dock->calls, (QStringList{kRerun, "centre 0.25 0.75"}));

  dock->calls.clear();
  dock->m_pPOISizeSlider->slider()->setValue(200);  // as the user moves it
  // 200 is the slider's upper end: (200 - 10) / 190 = 1.
  EXPECT_FLOAT_EQ(enginePoint().size, 1.0f);
  // Changing the size reruns the stack but does not centre the preview again.
  EXPECT_EQ(dock->calls, QStringList{kRerun});

  // Resetting reruns once because the switch was on; the state is the start state.
  dock->calls.clear();
  // Unchecked beforehand so that the reset has to restore it.
  dock->m_pPOIOnSaveRemoveButton->setChecked(false);
  dock->m_pPOIResetButton->click();
  p = enginePoint();
  EXPECT_EQ(p.on, 0);
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_TRUE(dock->m_pPOIOnSaveRemoveButton->isChecked());
  EXPECT_FALSE(dock->m_pPOIResetButton->isEnabled());
  EXPECT_EQ(dock->calls, QStringList{kRerun});
  // Off already: nothing to recompute.
  movePicker(0.1f, 0.1f);
  // The move to (0.1, 0.1) enabled the reset button, without which click() would do nothing.
  // Clearing here leaves only what the reset itself requests.
  dock->calls.clear();
  dock->m_pPOIResetButton->click();
  EXPECT_TRUE(dock->calls.isEmpty());
}

TEST_F(PointOfInterest, WithTheFullSizeOptionInPreviewModeSwitchingOnLeavesPreviewMode) {
  attach();
  dock->leavePreviewOption = true;
  dock->preview = true;
  dock->m_pPOIButton->click();
  // Leaving preview mode takes the place of the rerun; the list must not hold both.
  EXPECT_EQ(dock->calls, (QStringList{"toggle preview", "centre 0.5 0.5"}));
  EXPECT_FALSE(dock->preview);
  // Not in preview mode: the stack reruns as usual.
  dock->m_pPOIButton->click();
  // The click before this one switched the point off, so its request is dropped and only switching
  // on again is compared.
  dock->calls.clear();
  dock->m_pPOIButton->click();
  EXPECT_EQ(dock->calls, (QStringList{kRerun, "centre 0.5 0.5"}));
}

TEST_F(PointOfInterest, WithoutAStackNothingIsRecomputed) {
  dock->m_pPOIButton->click();
  movePicker(0.3f, 0.3f);
  dock->m_pPOIResetButton->click();
  // Centring does not depend on a stack. The reset adds neither a rerun nor a centring.
  EXPECT_EQ(dock->calls, (QStringList{"centre 0.5 0.5", "centre 0.3 0.3"}));
  EXPECT_EQ(enginePoint().on, 0);
}

class PanelServices : public RecordingDockTest {};

TEST_F(PanelServices, RerunsOnlyWithAStackAndTheFlagsAsked) {
  dock->requestPostProcessingUpdate(true, true);
  EXPECT_TRUE(dock->calls.isEmpty());
  attach();
  dock->requestPostProcessingUpdate(true, false);
  dock->requestPostProcessingUpdate(false, true);
  dock->requestPostProcessingUpdate(true, true);
  // The first argument is recorded as M and the second as F.
  EXPECT_EQ(dock->calls, (QStringList{"updateCurrentPostProcessing M", "updateCurrentPostProcessing F", kRerun}));
}

TEST_F(PanelServices, SwitchingThePointOfInterestForSavingRerunsOnlyWhenAsked) {
  attach();
  // The argument decides only about the rerun; the engine's switch changes either way.
  dock->switchPointOfInterestOn(false);
  EXPECT_EQ(enginePoint().on, 1);
  dock->switchPointOfInterestOff(false);
  EXPECT_EQ(enginePoint().on, 0);
  EXPECT_TRUE(dock->calls.isEmpty());
  dock->switchPointOfInterestOn(true);
  dock->switchPointOfInterestOff(true);
  EXPECT_EQ(dock->calls, (QStringList{kRerun, kRerun}));
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(PanelServices, ResetsSelectNoProfileAndCheckTheColourModuleSilently) {
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("P"));
  {
    // Blocks the combo box's signals so that the panel does not react to the choice made here.
    const QSignalBlocker block(dock->m_pFusionProfileComboBox);
    dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  dock->ResetFusionProfileChoice();
  EXPECT_EQ(dock->m_pFusionProfileComboBox->currentIndex(), 0);

  dock->m_pColorModuleActiveButton->click();
  ASSERT_EQ(MP_UI_GetColorModuleActive(), 0);
  int clicks = 0;
  // Counts toggles to show that the reset checks the button without emitting the signal.
  QObject::connect(dock->m_pColorModuleActiveButton, &QAbstractButton::toggled, [&clicks] { ++clicks; });
  dock->ResetColorModuleSwitch();
  EXPECT_TRUE(dock->m_pColorModuleActiveButton->isChecked());
  EXPECT_EQ(clicks, 0);
  // Only the button was reset: it shows on while the engine is still off, which is why the next
  // line switches the engine on directly.
  EXPECT_EQ(MP_UI_GetColorModuleActive(), 0);
  MP_UI_SetColorModuleActive(1);
}

TEST_F(PanelServices, TheOptimizerAdjustAnswerIgnoresDenoise) {
  EXPECT_FALSE(dock->isOptimizerDenoiseChecked());
  EXPECT_FALSE(dock->isOptimizerAdjustChecked());
  // Step 0 is denoise and stays checked through the loop below, while steps 1 to 4 are tried one
  // at a time.
  dock->m_OptimizerSteps[0].button->setChecked(true);
  EXPECT_TRUE(dock->isOptimizerDenoiseChecked());
  EXPECT_FALSE(dock->isOptimizerAdjustChecked());
  for (int step = 1; step < 5; ++step) {
    SCOPED_TRACE(step);
    dock->m_OptimizerSteps[step].button->setChecked(true);
    EXPECT_TRUE(dock->isOptimizerAdjustChecked());
    dock->m_OptimizerSteps[step].button->setChecked(false);
  }
}

TEST_F(PanelServices, TheFocusPeakingPreviewHidesWithoutAResult) {
  dock->result = ramp(64, 48, 0);
  dock->resultW = 64;
  dock->resultH = 48;
  dock->updateFocusPeakingPreview();
  EXPECT_FALSE(dock->m_pFocusPeakingPreviewLabel->isHidden());
  // Only the data goes; width and height stay at 64 x 48, so the missing image alone must hide the
  // preview.
  dock->result.clear();
  dock->updateFocusPeakingPreview();
  EXPECT_TRUE(dock->m_pFocusPeakingPreviewLabel->isHidden());
  EXPECT_TRUE(dock->m_pFocusPeakingPreviewLabel->pixmap().isNull());
}

// The batch thread reads the focus-peaking switch and threshold while the
// panel is idle: its answers are the panel's last state.
TEST_F(PanelServices, FocusPeakingAnswersFromAWorkerThread) {
  dock->m_pFocusPeakingButton->setChecked(true);
  dock->m_pFocusPeakingValueSlider->slider()->setValue(dock->m_pFocusPeakingValueSlider->maximum());
  std::atomic<bool> on{false};
  // Starts at -1, which is no valid answer, so the check fails if the worker never stores one.
  std::atomic<float> value{-1.0f};
  std::thread worker([&] {
    on = dock->isFocusPeakingChecked();
    value = dock->focusPeakingValue();
  });
  // Joining blocks the GUI thread without running its event loop, so an answer that had to wait
  // for that thread would hang the test. It also ensures that both values are stored before they
  // are read.
  worker.join();
  EXPECT_TRUE(on.load());
  EXPECT_FLOAT_EQ(value.load(), 1.0f);
  dock->m_pFocusPeakingButton->setChecked(false);
  // A second thread shows that the answer follows a later change and is not fixed by the first
  // query.
  std::thread again([&] { on = dock->isFocusPeakingChecked(); });
  again.join();
  EXPECT_FALSE(on.load());
}

}  // namespace
