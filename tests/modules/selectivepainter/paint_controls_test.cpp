/*
 * Drives the paint controls through their public slots, buttons, sliders and shortcuts, and checks
 * what reaches the painter, the mask slot's brush record and the brush files. The fixture hands
 * the controls a real painter and mask container and replaces the dialogs with lambdas that read
 * and write fixture members, so a test steers a dialog by setting a member before the call. Tests
 * usually select a mask first, then refresh the controls, then pick a tool, because the selected
 * mask decides which brush record the sliders show and the tool decides which controls are
 * enabled.
 */
#include <gtest/gtest.h>

#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <stdexcept>
#include <string>

#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter.h"
#include "modules/viewers/shortcut_settings.h"

namespace {

using D = CSePa_MaskDescription;

// Paint controls over masks of 60 x 40 with a painter, dialogs answered by
// the test.
class SePaPaintControls : public ::testing::Test {
 protected:
  // The masks and their overlays exist before the controls receive the pointer, and the dialogs
  // are replaced before Init, so no test can open a real dialog.
  void SetUp() override {
    masks.tCreateMasks(QSize(60, 40));
    masks.InitOverlays();
    controls = std::make_unique<CSePa_PaintControls>(nullptr, &painter, &masks);
    SSePa_PaintControlsDialogs dialogs;
    dialogs.startFolder = [this] { return dir.path(); };
    // The lambdas capture the fixture and read its members when called, not when installed. A test
    // can therefore change the answer between two clicks without calling SetDialogs again.
    dialogs.saveFile = [this](const QString &proposed, const QString &filter, const QString &) {
      proposedSave = proposed;
      saveFilter = filter;
      return answer;
    };
    dialogs.openFile = [this](const QString &, const QString &, const QString &) { return answer; };
    dialogs.confirm = [this](const QString &, const QString &, const QString &, const QString &) {
      ++questions;
      return confirm;
    };
    dialogs.rememberFolder = [this](const QString &file) { remembered = file; };
    dialogs.showError = [this](const std::exception &e) { errors.push_back(e.what()); };
    controls->SetDialogs(dialogs);
    controls->Init(6000, 4000);
  }

  QTemporaryDir dir;
  CSePa_MaskContainer masks;
  CSePa_Painter painter;
  // Members are destroyed in reverse order, so keep this below the masks and the painter: the
  // controls hold raw pointers to both and must go first.
  std::unique_ptr<CSePa_PaintControls> controls;
  QString answer, proposedSave, saveFilter, remembered;
  bool confirm = true;
  int questions = 0;
  // Collects the error texts in place of a message box; a test checks the size before it reads an
  // element.
  std::vector<std::string> errors;
};

TEST_F(SePaPaintControls, ToolButtonsSetThePaintersTool) {
  QSignalSpy updates(controls.get(), &CSePa_PaintControls::SigUpdate);
  // The three arrays are read in parallel. Id 6 gives mode 8, not 7, so the mode is not simply id
  // + 1, and both the unknown id 9 and -1 end in mode 0. The update flag is 4 for ids 0 to 4, 8
  // for id 5 and 0 for the rest.
  const int modes[] = {1, 2, 3, 4, 5, 6, 8, 0, 0};
  const quint32 flags[] = {4, 4, 4, 4, 4, 8, 0, 0, 0};
  const int ids[] = {0, 1, 2, 3, 4, 5, 6, 9, -1};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(ids[i]);
    // Puts the painter into a state that no row expects, so a call to OnEdit that left the painter
    // alone would show up.
    painter.SetActive(7, 3);
    controls->OnEdit(ids[i]);
    EXPECT_EQ(painter.Mode(), modes[i]);
    EXPECT_EQ(painter.DataId(), -1);
    EXPECT_EQ(controls->IsEscapeEnabled(), modes[i] != 0);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), flags[i]);
  }

  // A click on a tool button checks it; stopping unchecks it and switches
  // the painter off.
  masks.OnSelectMask(D(0, 1));
  controls->UpdateControlVisibility();
  // Qt ignores click() on a disabled button, so the checks below would fail for the wrong reason
  // if the button were not enabled here.
  ASSERT_TRUE(controls->ToolButton(6)->isEnabled());
  controls->ToolButton(6)->click();
  EXPECT_EQ(painter.Mode(), 8);
  EXPECT_TRUE(controls->ToolButton(6)->isChecked());
  controls->OnStopPainting();
  EXPECT_FALSE(controls->ToolButton(6)->isChecked());
  EXPECT_EQ(painter.Mode(), 0);
  EXPECT_FALSE(controls->IsEscapeEnabled());
  controls->OnRestoreEditFocus();  // nothing checked: nothing happens

  // Without a selected mask the tools cannot be chosen.
  masks.OnSelectMask(D());
  controls->UpdateControlVisibility();
  EXPECT_FALSE(controls->ToolButton(0)->isEnabled());
}

TEST_F(SePaPaintControls, EverySlotKeepsItsOwnBrush) {
  // The sliders show the slot's defaults: the size fraction 0.14151515 on the 10..1000 scale is 10
  // + 990 x 0.14151515 = 150.1, shown as 150.
  masks.OnSelectMask(D(0, 12));  // red eyes
  controls->UpdateControls();
  EXPECT_EQ(controls->SizeSlider()->Value(), 150);
  EXPECT_EQ(controls->OpacitySlider()->Value(), 75);
  EXPECT_EQ(controls->EdgeDetectSlider()->Value(), 0);
  controls->OpacitySlider()->SetValue(40);
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fOpacityRel, 0.4f);
  // The tool has to be chosen before the click, since the brush-mode buttons are enabled for a
  // brush and disabled for the pick, and a disabled button ignores clicks.
  controls->OnEdit(0);  // a brush: the brush-mode buttons
  controls->BrushModeButton(1)->click();
  EXPECT_TRUE(controls->SelectedPaintParam()->current.m_bRayCastEnabled);
  controls->OnEdit(5);  // the pick: the pick-mode buttons
  controls->PickModeButton(2)->click();
  // Buttons count from 0 and pick modes from 1, so button 2 stores mode 3.
  EXPECT_EQ(controls->SelectedPaintParam()->current.m_iPickMode, 3);

  masks.OnSelectMask(D(0, 13));  // beauty
  controls->UpdateControls();
  EXPECT_EQ(controls->SizeSlider()->Value(), 750);
  EXPECT_EQ(controls->SoftnessSlider()->Value(), 100);
  EXPECT_EQ(controls->EdgeDetectSlider()->Value(), 65);
  // The ray cast and pick mode set for red eyes must not leak into this slot: its buttons show the
  // defaults.
  EXPECT_TRUE(controls->BrushModeButton(0)->isChecked());
  EXPECT_TRUE(controls->PickModeButton(0)->isChecked());

  // Going back to the first slot brings back what was set there, which shows that the values live
  // in the slot's record and not in the widgets.
  masks.OnSelectMask(D(0, 12));
  controls->UpdateControls();
  EXPECT_EQ(controls->OpacitySlider()->Value(), 40);
  EXPECT_TRUE(controls->BrushModeButton(1)->isChecked());
  EXPECT_TRUE(controls->PickModeButton(2)->isChecked());

  // Composite masks: a full-size opaque brush.
  masks.OnSelectMask(D(1, 104));
  controls->UpdateControls();
  EXPECT_EQ(controls->SizeSlider()->Value(), 1000);
  EXPECT_EQ(controls->OpacitySlider()->Value(), 100);

  // No valid mask: the fallback, reset every time.
  masks.OnSelectMask(D());
  controls->SoftnessSlider()->SetValue(10);
  // The lookup itself resets the fallback, so the 10 set on the slider is gone and the default 0.5
  // is read.
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fSoftnessRel, 0.5f);
}

TEST_F(SePaPaintControls, ToolsShowTheirControls) {
  masks.OnSelectMask(D(0, 1));
  struct Case {
    int tool;
    bool size, tolerance, opacity, edge, softness, brushMode, pickMode;
  };
  const Case cases[] = {
      {0, true, false, true, true, true, true, false},    // brush
      {5, false, true, false, false, false, false, true},  // pick
      {6, false, false, true, false, false, false, false}, // fill
      {-1, false, false, false, false, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tool);
    controls->OnEdit(c.tool);
    // isVisibleTo asks whether the slider would be visible once the controls are shown, so the
    // check works although this test never shows the window.
    EXPECT_EQ(controls->SizeSlider()->isVisibleTo(controls.get()) && controls->SizeSlider()->IsEnabled(), c.size);
    EXPECT_EQ(controls->ToleranceSlider()->IsEnabled(), c.tolerance);
    EXPECT_EQ(controls->OpacitySlider()->IsEnabled(), c.opacity);
    EXPECT_EQ(controls->EdgeDetectSlider()->IsEnabled(), c.edge);
    EXPECT_EQ(controls->SoftnessSlider()->IsEnabled(), c.softness);
    EXPECT_EQ(controls->BrushModeButton(0)->isEnabled(), c.brushMode);
    EXPECT_EQ(controls->PickModeButton(1)->isEnabled(), c.pickMode);
  }
}

TEST_F(SePaPaintControls, BrushFilesThroughTheButtons) {
  masks.OnSelectMask(D(0, 2));
  controls->UpdateControls();
  // Written straight into the record, so saving has to take its values from there and not from the
  // sliders, which were refreshed before.
  controls->SelectedPaintParam()->current.m_fSoftnessRel = 0.125f;

  // Cancelled dialogs change nothing.
  controls->OnSave();
  EXPECT_EQ(proposedSave, dir.path() + "/Meine Pinsel Einstellungen");
  EXPECT_EQ(saveFilter, "*.spb");
  answer = dir.filePath("mine.spb");
  controls->OnSave();
  ASSERT_TRUE(QFile::exists(answer));
  EXPECT_EQ(questions, 0);  // saving asks nothing

  masks.OnSelectMask(D(0, 4));
  confirm = false;
  controls->OnLoad();
  EXPECT_EQ(questions, 1);
  // The declined question leaves slot 4 at its default 0.5, although the file already holds 0.125.
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fSoftnessRel, 0.5f);
  confirm = true;
  controls->OnLoad();
  EXPECT_EQ(remembered, answer);
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fSoftnessRel, 0.125f);
  // The slider holds whole numbers, so 0.125 is shown as 13 while the record keeps the exact
  // fraction.
  EXPECT_EQ(controls->SoftnessSlider()->Value(), 13);

  // A file that cannot be read: the error box, the brush kept.
  answer = dir.filePath("none.spb");
  controls->OnLoad();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Failure during IO process detected");
  // Saving below a plain file fails the same way.
  answer = dir.filePath("mine.spb/inside.spb");
  controls->OnSave();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fSoftnessRel, 0.125f);
}

TEST_F(SePaPaintControls, RenderedStrip) {
  masks.OnSelectMask(D(0, 12));
  controls->resize(1400, 80);
  controls->OnEdit(0);
  controls->UpdateControls();
  controls->show();
  // Lets the pending show and layout events run, so that the grab sees the strip in its final
  // layout.
  QApplication::processEvents();
  const QImage picture = controls->grab().toImage();
  // The only check on the picture is its width; grab() returns device pixels, so it presumes a
  // device pixel ratio of 1. The image files are written on request, for a look by eye.
  EXPECT_EQ(picture.width(), 1400);
  if (qEnvironmentVariableIsSet("LMV_SAVE_RENDERINGS")) picture.save("/tmp/sepa_paint_controls.png");
  controls->ToolButton(5)->click();
  QApplication::processEvents();
  if (qEnvironmentVariableIsSet("LMV_SAVE_RENDERINGS")) controls->grab().save("/tmp/sepa_paint_controls_pick.png");
}

}  // namespace

namespace {

TEST_F(SePaPaintControls, ShortcutsReachTheControlsShownNow) {
  const QString path = dir.filePath("shortcuts.ini");
  {
    // The inner block matters: QSettings writes its changes to disk at the latest when it is
    // destroyed, and the file has to be complete before the shortcut settings read it.
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup("SelectivePainter");
    file.setValue("paintModeFill", "F");
    file.setValue("paintModeAdd", "1");
    file.setValue("brushModeRaycast", "Shift+G");
    file.setValue("brushSizePlusA", "]");
    file.setValue("brushOpacityMinus", "Shift+O");
    // brushSizeMinusA has no key: no shortcut.
  }
  ShortcutSettings settings(path);
  settings.setGroup("SelectivePainter");
  controls->SetShortcuts(&settings);
  controls->SetShortcuts(nullptr);  // nothing happens
  QMap<QString, QShortcut *> byKey;
  for (QShortcut *s : controls->findChildren<QShortcut *>())
    if (!s->key().isEmpty() && s->key() != QKeySequence(Qt::Key_Escape)) byKey[s->key().toString()] = s;
  // Guards the lookups below: operator[] on a QMap inserts a null pointer for a missing key, and
  // emitting through it would crash.
  ASSERT_EQ(byKey.size(), 5);

  masks.OnSelectMask(D(0, 1));
  controls->UpdateControls();
  // Emitting the signal directly needs neither keyboard focus nor a visible window.
  emit byKey["F"]->activated();
  EXPECT_EQ(painter.Mode(), 8);
  emit byKey["1"]->activated();
  EXPECT_EQ(painter.Mode(), 1);

  // With a brush the first slider capsule shows the size.
  const int size = controls->SizeSlider()->Value();
  // The checks compare with the value read before, so they do not depend on the step width.
  emit byKey["]"]->activated();
  EXPECT_GT(controls->SizeSlider()->Value(), size);
  EXPECT_FLOAT_EQ(controls->SelectedPaintParam()->current.m_fBrushSizeRel, controls->SizeSlider()->ValueRel());
  emit byKey["Shift+G"]->activated();
  EXPECT_TRUE(controls->SelectedPaintParam()->current.m_bRayCastEnabled);
  const int opacity = controls->OpacitySlider()->Value();
  emit byKey["Shift+O"]->activated();
  EXPECT_LT(controls->OpacitySlider()->Value(), opacity);

  // With the pick tool the same key steps the tolerance.
  controls->OnEdit(5);
  const int tolerance = controls->ToleranceSlider()->Value();
  // The key belongs to the first slider capsule and not to the size slider, so the tool in use
  // decides what it steps.
  emit byKey["]"]->activated();
  EXPECT_GT(controls->ToleranceSlider()->Value(), tolerance);
  // Without a tool the capsules show nothing: the shortcut only leaves a trace.
  controls->OnEdit(-1);
  ::testing::internal::CaptureStdout();
  emit byKey["Shift+G"]->activated();
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Index out of range!"), std::string::npos);
}

}  // namespace
