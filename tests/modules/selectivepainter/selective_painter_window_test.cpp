/*
 * Tests the selective painter dialog from construction to project storage. Most tests use a shared
 * fixture that supplies the window, the picture size and the masks, open the window through its
 * modal Show call, and act or take readings from a callback that runs while the dialog is up.
 * Checks on return values, kept masks and released buffers follow after Show has returned. The
 * fixture's size members feed the window as well as the expected values, so a test that changes
 * them has to put them back before it compares pixels.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include "engine/selectivepainter/effect_params.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "model/selective_painter_effects.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/main_controls.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/page_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/painter_radar.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;
using MainWindowTest::RunRecordingModals;

// The %1 is filled with the specific message through arg(), so the tests compare the complete box
// text.
const QString kBoxText = QStringLiteral("A system error has occurred: %1");

// A painted standard mask 1: the left half at full strength.
void PaintLeftHalf(CSePa_MaskContainer *masks, QSize size) {
  // Pixels are indexed as y * width + x, so the size passed in must be the size the masks were
  // created with; a different width would shear the pattern, and a larger one would write past the
  // buffer.
  TSePa_MaskBuffer &mask = masks->GetMaskBuffer(D(D::eSTANDARD, 1));
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) mask.Pixels()[y * size.width() + x] = x < size.width() / 2 ? 65535 : 0;
  // The pixels are written directly and not through a brush stroke, so the two state flags are set
  // by hand as well.
  mask.Param().bOccupied = true;
  mask.Param().bActive = true;
}

// Equal minimum and maximum sizes are what make the window fixed. Each side is 90 percent of the
// screen, cut to a whole number by the cast, so a width of 1366 gives 1229.
TEST_F(PainterWindow, ItIsOneFixedWindowModalDialogThatTheSeriesReads) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Selective Painter Window"));
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(IProject::IsRegistered(window.get()));
  EXPECT_EQ(SelectivePainterEffects(), window.get());
  const QRect screenRect = window->screen()->geometry();
  EXPECT_EQ(window->minimumSize(), QSize(static_cast<int>(screenRect.width() * 0.9),
                                         static_cast<int>(screenRect.height() * 0.9)));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->PageControls()->CloseButton()->text(), QStringLiteral("Schließen"));
  // Destroying the window must also withdraw it as the effects provider, otherwise
  // SelectivePainterEffects would hand out a dangling pointer. The fixture's window is null from
  // here on.
  window.reset();
  EXPECT_EQ(SelectivePainterEffects(), nullptr);
}

TEST(PainterWindowSizes, PanelAndRadarFollowTheScreenWidth) {
  // Radar heights are three quarters of the width in integer arithmetic: 417 * 3 / 4 gives 312 and
  // 350 * 3 / 4 gives 262. The last row works out to 512 by 384.
  const struct {
    int screen, panel, radarW, radarH;
  } cases[] = {{2560, 450, 417, 312}, {1920, 380, 350, 262}, {3840, 550, 550 - 25 - 13, (550 - 25 - 13) * 3 / 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.screen);
    // Declared before the window so that the screen width is already in force while the window is
    // built, and stays so until the window is destroyed, since locals go in reverse order.
    ScreenWidthScope scope(c.screen);
    CSelectivePainter window(nullptr);
    EXPECT_EQ(SePa_PanelWidth(), c.panel);
    EXPECT_EQ(window.MainControls()->Radar()->size(), QSize(c.radarW, c.radarH));
    EXPECT_EQ(window.MainControls()->width(), c.panel);
  }
}

TEST_F(PainterWindow, TypeFlagsOfferTypesWithAnEnabledSubtype) {
  // The flag is not simply 1 shifted by the type: types 4 and 5 have bits 2 and 16, while type 3
  // has 32. Callers have to go through TypeFlag.
  const int bits[] = {1, 4, 8, 32, 2, 16};
  for (int type = 0; type < 6; ++type) EXPECT_EQ(CSelectivePainter::TypeFlag(type), bits[type]);
  EXPECT_EQ(CSelectivePainter::TypeFlag(6), 0);
  // 3D and colourize have no enabled subtype.
  EXPECT_TRUE(CSelectivePainter::IsTypeOffered(-1, D::eSTANDARD));
  EXPECT_FALSE(CSelectivePainter::IsTypeOffered(-1, D::e3D));
  EXPECT_FALSE(CSelectivePainter::IsTypeOffered(-1, D::eCOLORIZE));
  // Flags of 2 contain just the bit of type 4, so the standard type is not offered although it has
  // enabled subtypes.
  EXPECT_FALSE(CSelectivePainter::IsTypeOffered(2, D::eSTANDARD));
  EXPECT_TRUE(CSelectivePainter::isValidMaskType({0, 14}));
  EXPECT_FALSE(CSelectivePainter::isValidMaskType({-1, -1}));
}

// The value 32 is the flag of type 3 alone. As no offered type remains, Show reports the error in
// a message box and returns before the dialog appears.
TEST_F(PainterWindow, AnOpeningWithoutATypeShowsTheBoxAndReturnsFalse) {
  bool result = true;
  // Gathered with |= because the callback sees the message box too, and a later dialog must not
  // erase an earlier match.
  bool opened = false;
  const auto records = RunRecordingModals([&] { result = window->Show(32); },
                                          [&](QWidget *dialog) { opened |= dialog == window.get(); });
  EXPECT_FALSE(result);
  EXPECT_FALSE(opened);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.first().title, QStringLiteral("Critical Error"));
  EXPECT_EQ(records.first().text, kBoxText.arg(QStringLiteral("Invalid parameter detected")));
}

TEST_F(PainterWindow, AFailedOpeningKeepsEveryMaskImageAndBrush) {
  // Masks painted in an earlier opening.
  bool result = false;
  ShowAndRun(-1, [&] { PaintLeftHalf(Masks(), QSize(width, height)); }, &result);
  ASSERT_TRUE(result);
  CSePa_PaintParam *brush = window->PaintControls()->GetPaintParam(D(D::eSTANDARD, 1));
  brush->SetBrushSizeRel(0.25f);
  TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(D(D::eSTANDARD, 1));
  // A copy by value, because the buffer itself lives on and comparing it with itself would prove
  // nothing.
  const std::vector<unsigned short> before(mask.Pixels(), mask.Pixels() + width * height);

  // The first row makes the series four pixels wider than the current image, the second gives the
  // current image a width of zero. A null text means that just the box title is checked.
  const struct {
    const char *name;
    int series;
    int currentWidth;
    const char *text;
  } failures[] = {{"series of another size", width + 4, width, "Invalid image metric detected"},
                  {"no current image", width, 0, nullptr}};
  for (const auto &f : failures) {
    SCOPED_TRACE(f.name);
    seriesWidthOverride = f.series;
    const int keep = width;
    width = f.currentWidth;
    QList<MainWindowTest::ModalRecord> records;
    records = RunRecordingModals([&] { result = window->Show(-1); });
    // The real size returns before any check, since the comparisons below read width * height
    // pixels. The table rows were computed before the loop, so they are not affected by the
    // temporary width.
    width = keep;
    seriesWidthOverride = -1;
    EXPECT_FALSE(result);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().title, QStringLiteral("Critical Error"));
    if (f.text != nullptr) {
      EXPECT_EQ(records.first().text, kBoxText.arg(QLatin1String(f.text)));
    }
    // Looked up again after the failed opening, so the check covers what the container holds now
    // and not an older reference.
    TSePa_MaskBuffer &kept = Masks()->GetMaskBuffer(D(D::eSTANDARD, 1));
    ASSERT_TRUE(kept.HoldsData());
    EXPECT_TRUE(kept.Param().bOccupied);
    EXPECT_EQ(std::vector<unsigned short>(kept.Pixels(), kept.Pixels() + width * height), before);
    EXPECT_FLOAT_EQ(window->PaintControls()->GetPaintParam(D(D::eSTANDARD, 1))->current.m_fBrushSizeRel, 0.25f);
    // Only the opening's own buffers are gone.
    EXPECT_FALSE(Masks()->IsInitialised());
    EXPECT_TRUE(window->Canvas()->DisplayImage().isNull());
  }
}

TEST_F(PainterWindow, OneOfferedTypeOpensOnItAndAnInvalidHandOverOpensNothing) {
  bool result = false;
  // Both start at values that the checks reject, so the test fails if the callback never runs.
  int firstType = -2, types = -1;
  D selected;
  ShowAndRun(4, [&] {
    firstType = window->MaskControls()->FirstAvailableType();
    types = window->MaskControls()->AvailableTypeCount();
    selected = Masks()->Selected();
  }, &result);
  EXPECT_TRUE(result);
  EXPECT_EQ(types, 1);
  EXPECT_EQ(firstType, D::eCOMPOSITE);
  EXPECT_EQ(selected.m_eType, D::eCOMPOSITE);

  bool opened = false;
  // The flags 15 are 1 + 2 + 4 + 8 and offer types 0, 1, 2 and 4. With an invalid mask handed
  // over, Show prepares the masks and returns true without opening a dialog or a box.
  const auto records = RunRecordingModals([&] { result = window->Show(15, D(-1, -1)); },
                                          [&](QWidget *dialog) { opened |= dialog == window.get(); });
  EXPECT_TRUE(result);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(records.isEmpty());
  // The masks are ready for the hand-over, the opening's buffers released.
  EXPECT_EQ(Masks()->Size(), QSize(width, height));
  EXPECT_FALSE(Masks()->IsInitialised());
  EXPECT_FALSE(window->Images()->IsAvailable());
}

TEST_F(PainterWindow, AValidHandOverOpensOnThatMask) {
  bool result = false;
  D selected;
  MainWindowTest::RunRecordingModals([&] { result = window->Show(15, D(D::eTEXTURE, 203)); },
                                     [&](QWidget *dialog) {
                                       if (dialog != window.get()) return;
                                       // Read while the dialog is up, before OnClose ends it.
                                       selected = Masks()->Selected();
                                       window->OnClose();
                                     });
  EXPECT_TRUE(result);
  EXPECT_EQ(selected.m_eType, D::eTEXTURE);
  EXPECT_EQ(selected.m_iSubType, 203);
}

// Masks painted before the window opens (a project just opened) show their
// effect at once: selecting the mask computes the painter's picture.
TEST_F(PainterWindow, OpeningOnAPaintedMaskShowsItsEffectAtOnce) {
  // Creates the masks before Show, so the opening has to take over existing pixels of the same
  // size and not start with empty ones.
  Masks()->tCreateMasks(QSize(width, height));
  const D darken(D::eSTANDARD, MP_SP_DARKEN);
  TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(darken);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) mask.Pixels()[static_cast<size_t>(y) * width + x] = x < width / 2 ? 65535 : 0;
  mask.Param().bOccupied = true;
  mask.Param().bActive = true;
  // Smart mode is switched off so that the expected value further down follows from a simple
  // formula.
  Masks()->GetTypeParam(darken).bSTD_SmartMode = false;  // the plain darkening
  bool result = false;
  std::vector<unsigned short> shown;
  MainWindowTest::RunRecordingModals([&] { result = window->Show(15, darken); },
                                     [&](QWidget *dialog) {
                                       if (dialog != window.get()) return;
                                       const Helper::CRGB48Buffer &image = window->Painter()->ResultImage();
                                       // The picture is copied while the dialog is open, so the
                                       // checks do not depend on how long the painter keeps its
                                       // buffer. Without data the copy stays empty and the size
                                       // check stops the test.
                                       if (image.Data() != nullptr)
                                         shown.assign(image.Data(), image.Data() + current.size());
                                       window->OnClose();
                                     });
  EXPECT_TRUE(result);
  ASSERT_EQ(shown.size(), current.size());
  // Field pixel (9000, 40000, 8000): darkened on the left, as it was on the right.
  const size_t left = (static_cast<size_t>(height - 5) * width + 5) * 3 + 1;
  // Three values are stored per pixel, and + 1 selects the green one, 40000. Both samples lie in
  // the same row, five columns in from the left and right edges.
  const size_t right = (static_cast<size_t>(height - 5) * width + width - 5) * 3 + 1;
  // Full mask strength yields the fourth power of the scaled value: s is about 0.6098, its fourth
  // power about 0.1382, which is close to 9059 of 65535.
  const double s = 0.999 * 40000 / 65535.0;
  EXPECT_NEAR(shown[left], s * s * s * s * 65535.0, 1.0);
  // Compared exactly, because a pixel outside the mask has to pass through without rounding.
  EXPECT_EQ(shown[right], 40000);
}

TEST_F(PainterWindow, HowTheDialogEndsDecidesTheResult) {
  const struct {
    const char *name;
    // Each row ends the dialog in its own way. Leaving by the button or by Escape counts as
    // success, while CloseControlled makes Show return false.
    std::function<void(CSelectivePainter *)> end;
    bool result;
  } cases[] = {{"close button", [](CSelectivePainter *w) { w->PageControls()->CloseButton()->click(); }, true},
               {"Escape", [](CSelectivePainter *w) { w->reject(); }, true},
               {"closed by the program", [](CSelectivePainter *w) { w->CloseControlled(); }, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as the opposite of the expected value, so a result that was never written cannot
    // pass.
    bool result = !c.result;
    MainWindowTest::RunRecordingModals([&] { result = window->Show(-1); },
                                       [&](QWidget *dialog) {
                                         if (dialog == window.get() && dialog->isVisible()) c.end(window.get());
                                       });
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(PainterWindow, EscapeClosesOnlyFromTheCanvasWithoutAPick) {
  bool result = false;
  bool stayedOnWheel = false, stayedInPick = false;
  ShowAndRun(-1, [&] {
    CSePa_CentralControls *central = window->CentralControls();
    central->OnOpenColorWheel(1, QColor(255, 0, 0));
    // While the colour wheel replaces the canvas, reject leaves the window open; the same holds
    // below during a perspective pick. OnCloseCentralControls has to run after each one to bring
    // the canvas back.
    window->reject();
    stayedOnWheel = window->isVisible();
    central->OnCloseCentralControls();
    central->OnPickPerspective(2);
    window->reject();
    stayedInPick = window->isVisible();
    central->OnCloseCentralControls();
  }, &result);
  EXPECT_TRUE(stayedOnWheel);
  EXPECT_TRUE(stayedInPick);
  EXPECT_TRUE(result);
}

TEST_F(PainterWindow, UpdatesReachEveryPanelInImageModeOnly) {
  bool result = false;
  bool radarBuilt = false, enabledOnCanvas = false, disabledOnWheel = true;
  ShowAndRun(-1, [&] {
    window->OnUpdate(2);
    // Must be read inside the callback, because closing the window empties the radar picture
    // again.
    radarBuilt = !window->MainControls()->Radar()->pixmap().isNull();
    enabledOnCanvas = window->MainControls()->isEnabled() && window->PageControls()->isEnabled() &&
                      window->MaskControls()->isEnabled();
    window->CentralControls()->OnOpenColorWheel(0, QColor(0, 0, 255));
    // Despite its name this holds true when at least one panel is still enabled, hence the OR, the
    // initial true and the EXPECT_FALSE after the dialog has closed.
    disabledOnWheel = window->MainControls()->isEnabled() || window->PageControls()->isEnabled() ||
                      window->MaskControls()->isEnabled();
    window->CentralControls()->OnCloseCentralControls();
  }, &result);
  EXPECT_TRUE(radarBuilt);
  EXPECT_TRUE(enabledOnCanvas);
  EXPECT_FALSE(disabledOnWheel);
  // Closed, the window keeps no display buffers.
  EXPECT_TRUE(window->MainControls()->Radar()->pixmap().isNull());
  EXPECT_TRUE(window->Canvas()->DisplayImage().isNull());
}

TEST_F(PainterWindow, GeometryChangesKeepMasksAlignedAndTheRecordCurrent) {
  bool result = false;
  ShowAndRun(-1, [&] { PaintLeftHalf(Masks(), QSize(width, height)); }, &result);
  const D standard(D::eSTANDARD, 1);
  // Mirrored, the painted half is on the right.
  window->PerformMirror();
  TSePa_MaskBuffer &mirrored = Masks()->GetMaskBuffer(standard);
  EXPECT_EQ(mirrored.Pixels()[0], 0);
  EXPECT_EQ(mirrored.Pixels()[width - 1], 65535);
  // The second mirror undoes the first. The flip then swaps top and bottom, which leaves a painted
  // left half where it was.
  window->PerformMirror();
  window->PerformFlip();
  EXPECT_EQ(Masks()->GetMaskBuffer(standard).Pixels()[0], 65535);
  // Cropped to the right three quarters: the first quarter column is painted.
  window->PerformCrop(width / 4, 10, width, height);
  // Fetched anew after the crop, as the buffer has a new size. The crop arguments are left, top,
  // right and bottom with the last two exclusive, so the size becomes width - width / 4 by height
  // - 10.
  TSePa_MaskBuffer &cropped = Masks()->GetMaskBuffer(standard);
  ASSERT_EQ(cropped.Size(), QSize(width - width / 4, height - 10));
  EXPECT_EQ(cropped.Pixels()[0], 65535);
  // With a width of 64, for example, the crop starts at column 16, the painted columns 16 to 31
  // move to 0 to 15, and column 16 is the first clear one.
  EXPECT_EQ(cropped.Pixels()[width / 4], 0);
  EXPECT_EQ(window->Images()->Size(), cropped.Size());
  const SSePa_EffectParams *record = window->GetEffectParams();
  EXPECT_EQ(record->MaskWidth, cropped.Size().width());
  // The record points at the mask's own pixels and holds no copy, so it has to be refreshed
  // whenever a geometry change replaces the buffers.
  EXPECT_EQ(record->StandardMask[1], cropped.Pixels());
  EXPECT_EQ(record->Reference, nullptr);
  window->PerformRotateRight();
  // A quarter turn swaps the sides: the cropped height, height - 10, becomes the new width.
  EXPECT_EQ(Masks()->Size(), QSize(height - 10, width - width / 4));
  EXPECT_EQ(window->GetEffectParams()->MaskWidth, height - 10);
  // An empty crop is refused with the box and clears the window.
  const auto records = RunRecordingModals([&] { window->PerformCrop(5, 5, 5, 9); });
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.first().title, QStringLiteral("Critical Error"));
}

TEST_F(PainterWindow, ClearRestoresTheDisplayDefaults) {
  CSePa_MaskDisplayControls *display = window->MaskDisplayControls();
  // The display values are moved away from their defaults first, so that Clear has something to
  // reset.
  display->OnMaskColorChanged(6);
  display->OnOpacityOverwriteMax();
  bool result = false;
  ShowAndRun(-1, [&] { PaintLeftHalf(Masks(), QSize(width, height)); }, &result);
  window->Clear();
  EXPECT_EQ(display->MaskColorIndex(), 3);
  EXPECT_TRUE(display->ColorButton(3)->isChecked());
  EXPECT_FLOAT_EQ(display->MaskOpacity(), 0.5f);
  EXPECT_FALSE(display->IsOverwriteOn());
  // Closing the dialog keeps the masks for the next opening; Clear drops them altogether.
  EXPECT_FALSE(Masks()->IsCreated());
  EXPECT_FALSE(window->Images()->IsCreated());
}

TEST_F(PainterWindow, BrushesAndDisplayValuesTravelWithTheProject) {
  bool result = false;
  ShowAndRun(-1, {}, &result);
  window->PaintControls()->GetPaintParam(D(D::eCOMPOSITE, 102))->SetBrushSizeRel(0.3f);
  window->MaskDisplayControls()->OnMaskColorChanged(5);
  // This file stands for the project's own settings. The painter writes its values to a separate
  // ini file in a SelectivePainter folder below the directory passed in.
  QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
  window->SaveProject(project, dir.path());
  const QString file = CSelectivePainter::SettingsFile(dir.filePath(QStringLiteral("SelectivePainter")));
  EXPECT_EQ(file, dir.filePath(QStringLiteral("SelectivePainter/SelectivePainter.ini")));
  {
    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("VersionMajor")).toInt(), 2);
    EXPECT_EQ(stored.value(QStringLiteral("VersionMinor")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("MaskDisplayControls/m_iMaskColor")).toInt(), 5);
    // Subtype 102 appears as 02 in the group name.
    EXPECT_TRUE(stored.childGroups().contains(QStringLiteral("PaintParam_Composite_02")));
  }
  // Resets the live values, so that the colour index 5 and the brush size 0.3 seen after loading
  // can come from the stored files alone.
  window->Clear();
  EXPECT_EQ(window->MaskDisplayControls()->MaskColorIndex(), 3);
  window->LoadProject(project, dir.path());
  EXPECT_EQ(window->MaskDisplayControls()->MaskColorIndex(), 5);
  EXPECT_EQ(window->MaskDisplayControls()->MaskColor(), QColor(48, 224, 224));
  EXPECT_TRUE(window->MaskDisplayControls()->ColorButton(5)->isChecked());
  EXPECT_FLOAT_EQ(window->PaintControls()->GetPaintParam(D(D::eCOMPOSITE, 102))->current.m_fBrushSizeRel, 0.3f);
  // A project without painter files leaves everything at its defaults.
  QTemporaryDir other;
  // The same project settings are passed with an empty directory, which shows that the painter's
  // values depend on the directory. Loading must also replace the index 5 still set from the
  // previous load.
  window->LoadProject(project, other.path());
  EXPECT_EQ(window->MaskDisplayControls()->MaskColorIndex(), 3);
}

}  // namespace
}  // namespace SePaWindowTest
