/*
 * Drives the colour module window through its slots and controls: opening and closing,
 * calculating, picking colours, managing layers, the sliders and the keyboard shortcuts. Working
 * images exist only while the window is open, so tests that need a result run inside ShowAndRun
 * and mostly copy what they see into locals, to be checked after the window has closed. Layer
 * records can also be edited while it is closed; OnUpdate(0) then brings labels and buttons up to
 * date.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include "kit/exceptions.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "modules/colormodule/base_controls.h"
#include "modules/colormodule/display_controls.h"
#include "modules/colormodule/histogram_view.h"
#include "modules/colormodule/image_view.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/modules/colormodule/color_module_fixture.h"

namespace ColorModuleTest {
namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// CalcImage returns true for a skipped calculation too, so this log line, matched word for word,
// is what tells a skip from a real calculation.
const QString kSkipped = QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.");

TEST_F(ColorModuleWindow, ItIsAFixedWindowModalDialogAtNinetyPercentOfTheScreen) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Color Adjust Window"));
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(IProject::IsRegistered(window.get()));
  EXPECT_FALSE(window->AbortShortcut()->isEnabled());
  EXPECT_EQ(window->AbortShortcut()->key(), QKeySequence(Qt::Key_Escape));
  EXPECT_EQ(window->PageControls()->CloseButton()->text().trimmed(), QStringLiteral("Schließen"));
  EXPECT_EQ(ColorModule::PanelWidth(), 380 + 80);
}

TEST_F(ColorModuleWindow, WithoutAnImageTheErrorBoxShowsAndNothingOpens) {
  // With a width of 0 the fixture's source provider returns null, which is how a missing image
  // reaches Show.
  width = height = 0;
  bool result = true;
  const auto records = RunRecordingModals([&] { result = window->Show(); });
  EXPECT_FALSE(result);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.first().title, QStringLiteral("Critical Error"));
  EXPECT_EQ(records.first().text, QStringLiteral("A system error has occurred: Invalid parameter detected"));
  EXPECT_EQ(window->ResultImage().Data(), nullptr);
}

// Opening calculates once. The request inside repeats the same data and is skipped, yet reports
// success. Closing frees the images, so after reopening the same data must be calculated again; a
// skip there would leave the new images without a result.
TEST_F(ColorModuleWindow, ShowingCalculatesOnceAndEqualRequestsAreSkipped) {
  bool calculated = false;
  QString log;
  EXPECT_TRUE(ShowAndRun([&] {
    calculated = window->LastResultValid();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window->CalcImage(window->GetCalcData(-1, false)));
    log = QString::fromStdString(testing::internal::GetCapturedStdout());
  }));
  EXPECT_TRUE(calculated);
  EXPECT_TRUE(log.contains(kSkipped));
  // Closed, the window keeps no image memory; reopened, it calculates afresh.
  EXPECT_EQ(window->ResultImage().Data(), nullptr);
  EXPECT_EQ(window->MaskImage().Data(), nullptr);
  testing::internal::CaptureStdout();
  ShowAndRun({});
  log = QString::fromStdString(testing::internal::GetCapturedStdout());
  EXPECT_FALSE(log.contains(kSkipped));
  EXPECT_TRUE(log.contains(QStringLiteral("CColorModule::tCreateImages()")));
}

// The first argument of GetCalcData limits the layers by index: 0 takes none, 2 takes slots 0 and
// 1, so the active layer 2 is left out. Slots keep the list positions; an inactive layer leaves a
// gap and later layers do not move up.
TEST_F(ColorModuleWindow, LayerSlotsFollowTheListAndTheIndexLimit) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(List()->AddLayer());
  Layer(0)->Data().m_bActive = true;
  Layer(2)->Data().m_bActive = true;
  Layer(2)->Data().m_fDstHue = 0.5f;
  const SColorModuleData all = window->GetExternalCalcData();
  EXPECT_EQ(all.kind, eEXTERNAL);
  EXPECT_EQ(all.source, nullptr);
  EXPECT_EQ(all.active[0], 1);
  EXPECT_EQ(all.active[1], 0);  // the inactive layer keeps its slot empty
  EXPECT_EQ(all.active[2], 1);
  EXPECT_EQ(all.dstHue[2], 0.5f);
  const SColorModuleData none = window->GetCalcData(0, false);
  for (int i = 0; i < MP_CM_LAYERS; ++i) EXPECT_EQ(none.active[i], 0);
  const SColorModuleData first = window->GetCalcData(2, true);
  EXPECT_EQ(first.kind, eMASK);
  EXPECT_EQ(first.active[0], 1);
  EXPECT_EQ(first.active[2], 0);
  // Closed, there are no working images to calculate into.
  EXPECT_EQ(first.destination, nullptr);
  EXPECT_FALSE(window->CalcImage(window->GetCalcData(-1, false)));
}

TEST_F(ColorModuleWindow, ASourceOfAnotherSizeIsAnImageMetricError) {
  bool threw = false;
  ShowAndRun([&] {
    // The working images were made 48 pixels wide when the window opened; a source that now
    // reports 24 no longer fits them.
    width = kW / 2;
    // Caught inside the callback, since an exception must not pass through Qt's event loop.
    try {
      window->GetCalcData(-1, false);
    } catch (const Helper::CExceptionInvalidImageMetric &) {
      threw = true;
    }
    width = kW;
  });
  EXPECT_TRUE(threw);
}

// A stripe is 48 / 4 = 12 columns wide, so column 2 lies in the red one and column 14 in the green
// one, both read in row 16.
TEST_F(ColorModuleWindow, ALayerChangesTheResultImageWhereItsColourIs) {
  quint16 red[3] = {}, green[3] = {};
  ShowAndRun([&] {
    List()->OnAddLayer();
    ColorModule::CColorLayer *layer = Layer(0);
    layer->OnPickSrcColor(true);
    List()->OnSetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
    // Destination: green hue.
    layer->Data().m_fDstHue = 1.0f / 3.0f;
    // Writing to the record starts nothing by itself; Send passes the change on. The result is
    // read straight afterwards, so the calculation has to be finished when Send returns.
    layer->Send(115);
    const quint16 *r = window->ResultImage().Data();
    for (int c = 0; c < 3; ++c) {
      // Copied while the window is open, because closing frees the result image.
      red[c] = r[(16 * kW + 2) * 3 + c];
      green[c] = r[(16 * kW + 14) * 3 + c];
    }
  });
  EXPECT_LT(red[0], 4096);  // red turned green
  EXPECT_GT(red[1], 60000);
  EXPECT_EQ(green[1], 65535);  // green untouched
  EXPECT_EQ(green[0], 0);
}

// The first source pick does more than a later one: it activates the layer, clears both first-set
// flags and gives the destination the new source colour. Hue 0.02 gives the range 0.97 .. 0.07;
// full saturation gives 0.8 .. 1.0 with the centre 0.9, which the destination takes over.
TEST_F(ColorModuleWindow, AFirstSourcePickActivatesTheLayerAndSetsItsDestination) {
  List()->OnAddLayer();
  ColorModule::CColorLayer *layer = Layer(0);
  EXPECT_TRUE(layer->IsOpened());
  EXPECT_FALSE(layer->ResetButton()->isEnabled());
  layer->OnPickSrcColor(true);
  EXPECT_TRUE(window->IsPicking());
  EXPECT_TRUE(window->AbortShortcut()->isEnabled());
  List()->OnSetSrcColor(QColor::fromHsvF(0.02f, 1.0f, 1.0f), QPointF(0.2, 0.4));
  const SColorLayerData &d = layer->Data();
  EXPECT_FALSE(window->IsPicking());
  EXPECT_FALSE(window->AbortShortcut()->isEnabled());
  EXPECT_TRUE(d.m_bActive);
  EXPECT_FALSE(d.m_bSrcFirstSet);
  EXPECT_FALSE(d.m_bDstFirstSet);
  EXPECT_NEAR(d.m_fSrcHueMin, 0.97f, 1e-3f);
  EXPECT_NEAR(d.m_fSrcHueMax, 0.07f, 1e-3f);
  EXPECT_NEAR(d.m_fSrcHue, 0.02f, 1e-3f);
  EXPECT_NEAR(d.m_fDstSat, 0.9f, 1e-3f);  // the recentred saturation, not 1
  EXPECT_NEAR(d.m_fDstHue, d.m_fSrcHue, 1e-6f);
  EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(0.2, 0.4));
  // A second pick changes only the source; the double-click values keep the first colour.
  layer->OnPickSrcColor(true);
  List()->OnSetSrcColor(QColor::fromHsvF(0.5f, 0.5f, 0.5f), QPointF(0.6, 0.4));
  EXPECT_NEAR(d.m_fSrcHue, 0.5f, 1e-3f);
  EXPECT_NEAR(d.m_fSrcHueReset, 0.02f, 1e-3f);
  EXPECT_NEAR(d.m_fDstHue, 0.02f, 1e-3f);
}

// A pick locks the layer list and the page controls, so neither can be used until it ends.
TEST_F(ColorModuleWindow, EscapeEndsAPickWithoutClosingAndThePanesFollowTheLock) {
  bool listDisabled = false, closeDisabled = false, stillOpen = false, listBack = false, closeBack = false;
  ShowAndRun([&] {
    List()->OnAddLayer();
    Layer(0)->OnPickSrcColor(true);
    listDisabled = !List()->isEnabled();
    closeDisabled = !window->PageControls()->isEnabled();
    // A dialog runs reject for Escape; during a pick it must not close the window.
    window->reject();
    stillOpen = window->isVisible();
    window->AbortShortcut()->activated();
    listBack = List()->isEnabled();
    closeBack = window->PageControls()->isEnabled();
  });
  EXPECT_TRUE(listDisabled);
  EXPECT_TRUE(closeDisabled);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(listBack);
  EXPECT_TRUE(closeBack);
  EXPECT_FALSE(Layer(0)->IsPickingSource());
}

// Show returns true when the user closed the window and false when the program did so through
// CloseControlled, so a caller can tell the two apart.
TEST_F(ColorModuleWindow, ControlledCloseIsNotTheUsersClose) {
  EXPECT_FALSE(ShowAndRun([&] { window->CloseControlled(); }));
  EXPECT_TRUE(ShowAndRun([&] { window->PageControls()->CloseButton()->click(); }));
}

TEST_F(ColorModuleWindow, UpdateFlagsReachTheImageViewAndTheHistogram) {
  bool histogram = false, display = false;
  ShowAndRun([&] {
    histogram = !window->HistogramControls()->Image()->HistogramImage().isNull();
    display = !window->ImageControls()->View()->DisplayImage().isNull();
  });
  EXPECT_TRUE(histogram);
  EXPECT_TRUE(display);
}

// Paste and reset treat the active flag differently: a paste overwrites it with the copied one,
// while a reset restores the colour settings and keeps both the flag and the picked position. Both
// ask first, hence the click on Ja.
TEST_F(ColorModuleWindow, CopyPasteResetAndMovesActOnTheRightLayers) {
  for (int i = 0; i < 3; ++i) List()->OnAddLayer();
  Layer(0)->Data().m_bActive = true;
  Layer(0)->Data().m_fDstHue = 0.4f;
  EXPECT_FALSE(List()->IsClipboardFilled());
  Layer(0)->OnCopy();
  RunRecordingModals([&] { Layer(2)->OnPaste(); }, ClickButton(QStringLiteral("Ja")));
  EXPECT_TRUE(Layer(2)->Data().m_bActive);  // the paste copies the active flag
  EXPECT_EQ(Layer(2)->Data().m_fDstHue, 0.4f);

  Layer(2)->Data().m_pntSrcImagePosRel = QPointF(0.5, 0.5);
  const auto records = RunRecordingModals([&] { Layer(2)->OnReset(); }, ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.first().title, QStringLiteral("Farbeinstellungen zurücksetzen"));
  EXPECT_EQ(records.first().buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
  EXPECT_TRUE(Layer(2)->Data().EqualSettings(SColorLayerData()));
  EXPECT_TRUE(Layer(2)->Data().m_bActive);
  EXPECT_EQ(Layer(2)->Data().m_pntSrcImagePosRel, QPointF(0.5, 0.5));

  // The pointer is kept because a move reorders the layer objects and does not copy their records,
  // so the same object must turn up at its new index.
  ColorModule::CColorLayer *first = Layer(0);
  List()->OnMoveLayerUp(0);  // nothing above the first
  EXPECT_EQ(Layer(0), first);
  List()->OnMoveLayerDown(0);
  EXPECT_EQ(Layer(1), first);
  window->OnUpdate(0);
  // Labels count from 1 and group names from 0, so the layer at index 1 shows "2." but belongs to
  // the group Layer1.
  EXPECT_EQ(first->NumberLabel()->text(), QStringLiteral("2."));
  EXPECT_EQ(first->GroupName(), QStringLiteral("Layer1"));
  List()->OnMoveLayerDown(2);  // nothing below the last
  EXPECT_EQ(Layer(1), first);

  // Removing asks first; removing the open layer leaves none open.
  Layer(2)->Open();
  RunRecordingModals([&] { List()->OnSCDeleteLayer(); }, ClickButton(QStringLiteral("Ja")));
  EXPECT_EQ(List()->LayerCount(), 2);
  EXPECT_EQ(List()->OpenLayer(), nullptr);
  EXPECT_TRUE(List()->IsClipboardFilled());
}

TEST_F(ColorModuleWindow, TheListHoldsAtMostTenLayers) {
  for (int i = 0; i < 12; ++i) List()->OnSCNewLayer();
  EXPECT_EQ(List()->LayerCount(), 10);
  window->OnUpdate(0);
  EXPECT_FALSE(List()->AddButton()->isEnabled());
  EXPECT_TRUE(List()->SaveButton()->isEnabled());
  // Only one layer is open: the last one added.
  EXPECT_EQ(List()->OpenLayer(), Layer(9));
  List()->OnSCOpenLayer(12);  // outside the list: nothing
  // Asking for the layer that is already open closes it, so the command works as a switch.
  List()->OnSCOpenLayer(9);
  EXPECT_EQ(List()->OpenLayer(), nullptr);
}

TEST_F(ColorModuleWindow, ClearReturnsToANewProject) {
  List()->OnAddLayer();
  Layer(0)->OnCopy();
  window->DisplayControls()->m_bRealtimeUpdate = false;
  window->DisplayControls()->m_iMMColor = 5;
  // Clear covers more than the layers: it also empties the clipboard and returns the display
  // settings to their defaults.
  window->Clear();
  EXPECT_EQ(List()->LayerCount(), 0);
  EXPECT_FALSE(List()->IsClipboardFilled());
  EXPECT_TRUE(window->DisplayControls()->m_bRealtimeUpdate);
  EXPECT_EQ(window->DisplayControls()->m_iMMColor, 0);
}

// ---------------------------------------------------------------------------
// Base controls

TEST_F(ColorModuleWindow, SourceSlidersStopAtTenPercentAndEachFinishIsOneSignal) {
  // The first argument chooses the kind: 0 for source sliders, 1 for destination sliders. With 2
  // there is no hue slider, so HueSlider() can be null.
  ColorModule::CColorBaseControls source(0, nullptr), destination(1, nullptr), none(2, nullptr);
  EXPECT_EQ(none.HueSlider(), nullptr);
  source.SatSlider()->SetValue(0);
  source.ValSlider()->SetValue(3);
  destination.SatSlider()->SetValue(0);
  // The source slider stops at 10 percent to match the lower limit of 0.1 for source saturation in
  // the record; the destination may go down to 0.
  EXPECT_EQ(source.SatSlider()->Value(), 10);
  EXPECT_EQ(source.ValSlider()->Value(), 10);
  EXPECT_EQ(destination.SatSlider()->Value(), 0);
  int hue = 0, sat = 0, val = 0;
  QObject::connect(&source, &ColorModule::CColorBaseControls::SigHueFinished, [&] { ++hue; });
  QObject::connect(&source, &ColorModule::CColorBaseControls::SigSatFinished, [&] { ++sat; });
  QObject::connect(&source, &ColorModule::CColorBaseControls::SigValFinished, [&] { ++val; });
  emit source.HueSlider()->SigControlFinished();
  emit source.SatSlider()->SigControlFinished();
  EXPECT_EQ(hue, 1);
  EXPECT_EQ(sat, 1);
  EXPECT_EQ(val, 0);
}

// UpdateControls fits the record into the slider ranges without failing on values at or beyond the
// ends: hue 1 would be 360 degrees, the same colour as 0, and shows as 359.
TEST_F(ColorModuleWindow, SliderPositionsFollowTheRecord) {
  List()->OnAddLayer();
  ColorModule::CColorLayer *layer = Layer(0);
  layer->Data().m_bActive = true;
  layer->Data().m_fSrcHue = 1.0f;
  layer->Data().m_fSrcSat = 0.05f;
  layer->UpdateControls();
  EXPECT_EQ(layer->SourceControls()->HueSlider()->Value(), 359);  // a hue of 1 at 359 degrees
  EXPECT_EQ(layer->SourceControls()->SatSlider()->Value(), 10);   // below 0.1 at the minimum
  // The saturation slider keeps the range within 0.1 .. 1: width 0.4 stops at 0.8.
  layer->Data() = SColorLayerData();
  layer->Data().m_fSrcSatMin = 0.5f;
  layer->Data().m_fSrcSatMax = 0.9f;
  layer->Data().m_fSrcSat = 0.7f;
  // Asks for a centre of 1.0. Half the width, 0.2, must fit above it, so the centre stops at 1.0 -
  // 0.2 = 0.8 and the upper bound lands on 1.0.
  layer->SourceControls()->SatSlider()->SetValue(100, true);
  layer->OnSrcSat();
  EXPECT_NEAR(layer->Data().m_fSrcSat, 0.8f, 1e-5f);
  EXPECT_NEAR(layer->Data().m_fSrcSatMax, 1.0f, 1e-5f);
}

// The tooltip still names the stored colour, for a new layer a red with 255 in it. Picking a
// source stays possible because the first source pick is what activates a layer; picking a
// destination has to wait for that.
TEST_F(ColorModuleWindow, InactiveLayersShowBlackFieldsWithTheirColoursInTheTooltips) {
  List()->OnAddLayer();
  window->OnUpdate(0);
  ColorModule::CColorLayer *layer = Layer(0);
  EXPECT_FALSE(layer->SourceField()->isEnabled());
  EXPECT_TRUE(layer->SourceField()->toolTip().contains(QStringLiteral("255")));
  EXPECT_FALSE(layer->PickDestinationButton()->isEnabled());
  EXPECT_TRUE(layer->PickSourceButton()->isEnabled());
}

// ---------------------------------------------------------------------------
// Keyboard

TEST_F(ColorModuleWindow, TheGroupsCommandsAreRegisteredFromTheConfiguration) {
  // Seven keys are set: the two zoom commands go to the image controls, the other five to the
  // layer list. The test selects no group on the settings, so InitShortcuts has to find
  // ColorModule itself.
  const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("ColorModule"));
    file.setValue(QStringLiteral("zoomIn"), QStringLiteral("Ctrl+Shift+I"));
    file.setValue(QStringLiteral("zoom1To1"), QStringLiteral("Ctrl+1"));
    file.setValue(QStringLiteral("openLayer1"), QStringLiteral("Alt+1"));
    file.setValue(QStringLiteral("openLayer10"), QStringLiteral("Alt+0"));
    file.setValue(QStringLiteral("newLayer"), QStringLiteral("Ctrl+N"));
    file.setValue(QStringLiteral("pickSourceColor"), QStringLiteral("S"));
    file.setValue(QStringLiteral("invertSelection"), QStringLiteral("I"));
  }
  ShortcutSettings settings(path);
  window->InitShortcuts(&settings);
  const auto onList = List()->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
  EXPECT_EQ(onList.size(), 5);
  EXPECT_EQ(window->ImageControls()->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly).size(), 2);
  auto byKey = [&](const QKeySequence &key) -> QShortcut * {
    for (QShortcut *s : onList)
      if (s->key() == key) return s;
    return nullptr;
  };
  ASSERT_NE(byKey(QKeySequence(QStringLiteral("Ctrl+N"))), nullptr);
  emit byKey(QKeySequence(QStringLiteral("Ctrl+N")))->activated();
  EXPECT_EQ(List()->LayerCount(), 1);
  // The new layer is already open, so openLayer1 closes it. The number in the key's name counts
  // from 1 and means index 0 here.
  emit byKey(QKeySequence(QStringLiteral("Alt+1")))->activated();
  EXPECT_FALSE(Layer(0)->IsOpened());
  emit byKey(QKeySequence(QStringLiteral("S")))->activated();  // no open layer: nothing
  EXPECT_FALSE(Layer(0)->IsPickingSource());
  emit byKey(QKeySequence(QStringLiteral("Alt+1")))->activated();
  emit byKey(QKeySequence(QStringLiteral("I")))->activated();  // needs an active layer
  EXPECT_FALSE(Layer(0)->Data().m_bInverted);
  emit byKey(QKeySequence(QStringLiteral("S")))->activated();
  EXPECT_TRUE(Layer(0)->IsPickingSource());
  window->OnAbort();
  EXPECT_FALSE(Layer(0)->IsPickingSource());
  window->InitShortcuts(nullptr);  // nothing without a configuration
}

}  // namespace
}  // namespace ColorModuleTest
