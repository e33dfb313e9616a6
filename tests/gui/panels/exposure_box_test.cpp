// Exposure thumbnails, the exposure box's guards and hand-over, and the
// weight-paint colours of the exposure panel.

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/state.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_labels.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/panels/exposure_panel_fixture.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace ExposurePanelTest {
namespace {

// Sends press and release straight to the widget, so the effects are there when the call returns
// and the checks can follow without an event loop.
void Press(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// The colours of the first n boxes, in the order of the panel: 0, 1 and 2 are red, green and blue,
// and -1 is a box without a colour.
std::vector<int> Colours(const HDRExposureDockWidget &panel, int n) {
  std::vector<int> c;
  for (int i = 0; i < n; ++i) c.push_back(panel.groupBox(i)->weightColor());
  return c;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ExposureBox : public PanelFixture {};

}  // namespace

TEST(ExposureThumbnail, SizeFollowsTheScreenWidth) {
  struct Case {
    int screen;
    QSize size;
  };
  for (const Case c : {Case{1920, {144, 90}}, Case{2560, {179, 116}}, Case{3840, {229, 153}}}) {
    SCOPED_TRACE(c.screen);
    // The scope must be set before the labels are made, because the size is checked straight after
    // construction and nothing here resizes them.
    ScreenWidthScope scope(c.screen);
    HDRExposureLabel label;
    HDRExposureLabelWeightColor colour;
    EXPECT_EQ(label.size(), c.size);
    // The colour field keeps a width of 24 on every screen and takes the thumbnail's height, so
    // the two line up side by side.
    EXPECT_EQ(colour.size(), QSize(24, c.size.height()));
    // A new label has no border at all; a style sheet appears only once the highlight has been set
    // or cleared.
    EXPECT_TRUE(label.styleSheet().isEmpty());
  }
}

TEST(ExposureThumbnail, PressesToggleKeepOrIgnoreTheHighlight) {
  HDRExposureLabel label;
  QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
  // Starts as true so that the false expected after the press also proves that the receiver was
  // called.
  bool seenBefore = true;
  QObject::connect(&label, &HDRExposureLabel::clicked, [&] { seenBefore = label.m_bHighlighted; });
  Press(&label);
  EXPECT_FALSE(seenBefore);  // receivers see the state before the press
  EXPECT_TRUE(label.m_bHighlighted);
  EXPECT_TRUE(label.styleSheet().contains(QStringLiteral("border-width: 4px")));
  Press(&label);
  EXPECT_FALSE(label.m_bHighlighted);
  EXPECT_TRUE(label.styleSheet().contains(QStringLiteral("border-width: 1px")));
  EXPECT_EQ(clicks.count(), 2);

  // The highlight is off at this point. Plain toggling would switch it on and off again; with
  // m_bKeepHighlight the first press switches it on and the second leaves it, while both still
  // report a click.
  label.m_bKeepHighlight = true;
  Press(&label);
  Press(&label);
  EXPECT_TRUE(label.m_bHighlighted);

  // Stronger than keeping: the press is not even reported, so the count stays at the 4 clicks made
  // so far.
  label.m_bIgnoreClicks = true;
  Press(&label);
  EXPECT_EQ(clicks.count(), 4);
  EXPECT_TRUE(label.m_bHighlighted);

  HDRExposureLabel off;
  // With highlighting disabled neither a press nor a direct setHighlighted has a visible effect,
  // but the click still reaches the receivers.
  off.m_bHighlightEnabled = false;
  QSignalSpy offClicks(&off, &HDRExposureLabel::clicked);
  Press(&off);
  off.setHighlighted(true);
  EXPECT_EQ(offClicks.count(), 1);
  EXPECT_FALSE(off.m_bHighlighted);
  EXPECT_TRUE(off.styleSheet().isEmpty());

  HDRExposureLabel wide;
  wide.m_iBorderWidth = 3;
  wide.setHighlighted(true);
  // The highlighted border is two pixels wider than the width set, 3 + 2 = 5, while a label whose
  // highlight was taken away shows 1 pixel.
  EXPECT_TRUE(wide.styleSheet().contains(QStringLiteral("border-width: 5px")));

  // The colour field shares the thumbnail's signal but not its highlight: a press only reports the
  // click, and what follows is up to the panel.
  HDRExposureLabelWeightColor colour;
  QSignalSpy colourClicks(&colour, &HDRExposureLabel::clicked);
  Press(&colour);
  EXPECT_EQ(colourClicks.count(), 1);
  EXPECT_FALSE(colour.m_bHighlighted);
}

TEST_F(ExposureBox, LastActiveExposureCannotBeSwitchedOffOrDeleted) {
  CExposureSeries *series = PlainSeries(3);
  series->Exposures.at(0)->Active = false;
  series->Exposures.at(1)->Active = false;
  // The flags were changed in the model behind the panel's back, so the series is handed over
  // again to bring the boxes in line.
  panel()->setExposureSeries(series, false);
  HDRExposureGroupBox *only = panel()->groupBox(2);
  QSignalSpy activations(only, &HDRExposureGroupBox::activateExposure);
  // Calls the slot with the value a click on the check box would give. The box has to tick itself
  // again and must not emit, or the series would be left without an active exposure.
  only->activateClicked(false);
  EXPECT_TRUE(only->isChecked());
  EXPECT_EQ(activations.count(), 0);
  EXPECT_TRUE(series->Exposures.at(2)->Active);

  // Deleting it is refused with one "Ok" button; nothing changes.
  QString title;
  QStringList buttons;
  // Has to be set up before the delete, which blocks inside the message box until this callback
  // closes it. An ASSERT in here leaves only the callback, not the test.
  MainWindowTest::AnswerNextModal([&](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    // Only visible buttons are collected, since a message box can own buttons that it does not
    // show.
    for (QAbstractButton *b : box->buttons())
      if (b->isVisible()) buttons << b->text();
    box->close();
  });
  QSignalSpy deletions(only, &HDRExposureGroupBox::deleteExposure);
  only->deleteClicked();
  EXPECT_EQ(title, QStringLiteral("Löschen nicht möglich"));
  EXPECT_EQ(buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(deletions.count(), 0);
  EXPECT_EQ(series->Exposures.size(), 3);

  // An inactive exposure may go.
  HDRExposureGroupBox *inactive = panel()->groupBox(0);
  // Kept only as an address to compare with. After the delete it must not be followed, as the
  // exposure may no longer exist.
  CExposure *gone = series->Exposures.at(0);
  std::vector<CExposure *> deleted;
  QObject::connect(inactive, &HDRExposureGroupBox::deleteExposure, [&](CExposure *e) { deleted.push_back(e); });
  // The same command without a question or a refusal: an inactive exposure does not count as the
  // last one, so removing it leaves the active one in place.
  inactive->deleteClicked();
  EXPECT_EQ(deleted, std::vector<CExposure *>{gone});
  EXPECT_EQ(series->Exposures.size(), 2);
  EXPECT_FALSE(series->Exposures.contains(gone));
}

TEST_F(ExposureBox, SwitchingOffOneOfTwoReportsItAndDisablesTheControls) {
  CExposureSeries *series = PlainSeries(2);
  HDRExposureGroupBox *box = panel()->groupBox(0);
  std::vector<std::pair<CExposure *, bool>> activations;
  QObject::connect(box, &HDRExposureGroupBox::activateExposure,
                   [&](CExposure *e, bool on) { activations.emplace_back(e, on); });
  // setChecked does not emit clicked, so the slot is called by hand to complete what a user's
  // click does. The order matters: the box already shows the new state when the slot runs.
  box->setChecked(false);
  box->activateClicked(false);
  // Exactly one report, with the exposure and its new state. The other exposure is still active,
  // so unlike with the last one the change is allowed.
  EXPECT_EQ(activations, (std::vector<std::pair<CExposure *, bool>>{{series->Exposures.at(0), false}}));
  EXPECT_FALSE(series->Exposures.at(0)->Active);
  EXPECT_FALSE(box->m_pDeleteButton->isEnabled());
  EXPECT_FALSE(box->m_pWeightSlider->isEnabled());
  EXPECT_FALSE(box->m_pExposureValueSlider->isEnabled());
}

TEST_F(ExposureBox, AddEntryAddsASyntheticExposureMadeFromTheMaster) {
  CExposureSeries *series = SceneSeries(3, 48, 32);
  HDRExposureGroupBox *entry = panel()->groupBox(3);
  // The box after the last exposure is the entry for adding one. With exposures 0 to 2 that is box
  // 3.
  ASSERT_TRUE(entry->isAddSyntheticEntry());
  entry->m_pSyntheticCheckBox->click();
  ASSERT_EQ(series->Exposures.size(), 4);
  EXPECT_TRUE(series->Exposures.at(3)->Synthetic);
  // The new exposure takes over the box that was clicked, and the adding entry moves on to box 4,
  // so another one can be added straight away.
  EXPECT_EQ(panel()->groupBox(3)->exposure(), series->Exposures.at(3));
  EXPECT_TRUE(panel()->groupBox(4)->isAddSyntheticEntry());
}

TEST_F(ExposureBox, WeightSliderOfAnEmptyBoxEmitsNothing) {
  PlainSeries(2);
  HDRExposureGroupBox *empty = panel()->groupBox(5);
  ASSERT_EQ(empty->exposure(), nullptr);
  QSignalSpy weights(empty, &HDRExposureGroupBox::globalWeightChanged);
  QSignalSpy values(empty, &HDRExposureGroupBox::synExposureValueChanged);
  // The slots are called directly, as a slider signal would do it. With no exposure behind the box
  // there is nothing a receiver could change, so both must stay silent.
  empty->sliderWeightValueChanged();
  empty->sliderSynExposureValueChanged();
  EXPECT_EQ(weights.count(), 0);
  EXPECT_EQ(values.count(), 0);
}

TEST_F(ExposureBox, MaskHandOverSumsTheWeightPlanesAndKeepsPreviewMode) {
  // 8 x 4 gives 32 pixels, small enough for i * 2000 to stay within 16 bits: the largest value is
  // 31 * 2000 = 62000.
  CExposureSeries *series = PlainSeries(2, 8, 4);
  CExposure *e = series->Exposures.at(0);
  const int n = e->Width * e->Height;
  for (int i = 0; i < n; ++i) {
    e->WeightMap[i] = static_cast<unsigned short>(i * 2000);
    // The painted weights are signed and chosen to reach both ends: pixel 1 gives 2000 - 9000,
    // which is cut to 0, pixel 30 gives 60000 + 20000, cut to 65535, and pixel 2 gives 24000
    // uncut.
    e->ManualWeightMap[i] = static_cast<short>(i % 2 == 0 ? 20000 : -9000);
  }
  // Full size has to come first, because it is checked against the planes filled above. The merge
  // that follows replaces the weight map, so the preview pass compares with whatever the map holds
  // by then.
  for (bool preview : {false, true}) {
    SCOPED_TRACE(preview);
    CGlobalOptions::instance()->previewMode = preview;
    // The hand-over opens the selective painter as a modal window; it is closed at once.
    MainWindowTest::RunRecordingModals([&] { panel()->groupBox(0)->selectivePainterOpenTransferMask(); });
    // The hand-over may change the mode while it works but has to put back the one it found.
    EXPECT_EQ(CGlobalOptions::instance()->previewMode.load(), preview);
    ASSERT_NE(MP_BitmapBuffer.buffer, nullptr);
    ASSERT_EQ(MP_BitmapBuffer.bitsPerPixel, 16);
    // Out of preview mode the merge runs again at full size, which makes the
    // weight maps anew; the painted weights stay.
    const auto *mask = reinterpret_cast<const unsigned short *>(MP_BitmapBuffer.buffer);
    for (int i = 0; i < n; ++i) {
      const int weight = preview ? e->WeightMap[i] : i * 2000;
      EXPECT_EQ(mask[i], std::clamp(weight + (i % 2 == 0 ? 20000 : -9000), 0, 65535)) << i;
    }
  }
  MainWindowTest::RunRecordingModals([&] { panel()->groupBox(1)->selectivePainterOpenTransferImage(); });
  // 48 bits are three channels of 16, so n pixels take n * 6 bytes. The plain memcmp also shows
  // that the image is handed over without padding between the rows.
  ASSERT_EQ(MP_BitmapBuffer.bitsPerPixel, 48);
  EXPECT_EQ(std::memcmp(MP_BitmapBuffer.buffer, series->Exposures.at(1)->Image, size_t(n) * 6), 0);
}

TEST_F(ExposureBox, HandOverWithoutAnEngineBufferDoesNothing) {
  CExposureSeries *series = PlainSeries(2, 8, 4);
  CExposure *e = series->Exposures.at(0);
  // Only the two numbers are falsified; the exposure's buffers are still those of 8 x 4 pixels.
  // The real size has to come back before anything else walks over them.
  const int width = e->Width, height = e->Height;
  // A size no hand-over buffer can hold: nothing is copied out of the image.
  e->Width = e->Height = 1 << 20;
  // 1048576 x 1048576 is 2 to the power of 40 pixels, a product that no longer fits into 32 bits,
  // where it would wrap to 0.
  panel()->groupBox(0)->selectivePainterOpenTransferImage();
  EXPECT_EQ(MP_BitmapBuffer.buffer, nullptr);
  panel()->groupBox(0)->selectivePainterOpenTransferMask();
  EXPECT_EQ(MP_BitmapBuffer.buffer, nullptr);
  e->Width = width;
  e->Height = height;
  // A hand-over that is refused must not leave the program out of preview mode.
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
}

TEST_F(ExposureBox, ColourClicksCycleRedGreenBlueAndBlueMoves) {
  PlainSeries(5);
  QSignalSpy selected(panel(), &HDRExposureDockWidget::weightColorSelected);
  // Each click on a box without a colour takes the next free one, in the order red, green, blue.
  for (int i = 0; i < 3; ++i) Press(panel()->groupBox(i)->m_pWeightColorLabel);
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>{0, 1, 2, -1, -1}));
  // All three colours are taken, so blue moves from box 2 to box 3 while red and green stay where
  // they are.
  Press(panel()->groupBox(3)->m_pWeightColorLabel);
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>{0, 1, -1, 2, -1}));
  // A click on a box that has a colour takes it away. Blue is free again after this and goes to
  // box 4 with the next click.
  Press(panel()->groupBox(3)->m_pWeightColorLabel);
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>{0, 1, -1, -1, -1}));
  Press(panel()->groupBox(4)->m_pWeightColorLabel);
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>{0, 1, -1, -1, 2}));
  // A coloured field loses only its own colour.
  Press(panel()->groupBox(0)->m_pWeightColorLabel);
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>{-1, 1, -1, -1, 2}));
  // Every click reports once, whether it gives, moves or removes a colour: 3 + 1 + 1 + 1 + 1 = 7.
  EXPECT_EQ(selected.count(), 7);
  EXPECT_EQ(panel()->getExposureByWeightColor(1), window->m_pCurrentSeries->Exposures.at(1));
  // Red was given up with the last click, so no exposure carries it and the lookup has to return
  // null.
  EXPECT_EQ(panel()->getExposureByWeightColor(0), nullptr);
  EXPECT_TRUE(panel()->groupBox(4)->m_pWeightColorLabel->styleSheet().contains(QStringLiteral("rgb(0, 0, 255)")));
  panel()->resetWeightColors();
  EXPECT_EQ(Colours(*panel(), 5), (std::vector<int>(5, -1)));
  EXPECT_EQ(panel()->getExposureByWeightColor(2), nullptr);
}

TEST_F(ExposureBox, AutomaticColoursCentreOnTheMaster) {
  struct Case {
    const char *name;
    int master;  // -1: none
    std::vector<bool> active;
    std::vector<int> colours;
  };
  // Green goes to the centre, red to the active exposure before it and blue to the one after.
  // Neighbours are counted among the active ones: with 0, 3 and 4 active and no master, 3 is the
  // centre and 0 gets red. With 1 and 3 active around an inactive master, the earlier one becomes
  // the centre and red stays unused.
  const std::vector<Case> cases = {
      {"master 2 of 5 active", 2, {true, true, true, true, true}, {-1, 0, 1, 2, -1}},
      {"master inactive, 1 and 3 active", 2, {false, true, false, true, false}, {-1, 1, -1, 2, -1}},
      {"only the master active", 2, {false, false, true, false, false}, {-1, -1, 1, -1, -1}},
      {"master first", 0, {true, true, true, true, true}, {1, 2, -1, -1, -1}},
      {"no master: the middle", -1, {true, true, true, true, true}, {-1, 0, 1, 2, -1}},
      {"no master, middle inactive", -1, {true, false, false, true, true}, {0, -1, -1, 1, 2}},
      {"nothing active", 2, {false, false, false, false, false}, {-1, -1, -1, -1, -1}},
  };
  CExposureSeries *series = PlainSeries(5);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 5; ++i) {
      series->Exposures.at(i)->Master = i == c.master;
      series->Exposures.at(i)->Active = c.active[i];
    }
    // A leftover red on the last box in every round shows that the assignment clears old colours
    // first; without that, red could appear twice.
    panel()->groupBox(4)->setWeightColor(0);
    panel()->autoAssignWeightColors();
    EXPECT_EQ(Colours(*panel(), 5), c.colours);
  }
}

}  // namespace ExposurePanelTest

namespace ExposurePanelTest {
namespace {

// Reads back the number the user sees. "±0.0 EV" becomes 0.0 once the unit and the sign pair are
// cut off; 99 stands for a missing label or unreadable text and lies far outside any tolerance
// used here.
double ShownEV(const HDRExposureGroupBox *box) {
  const auto *label = box->findChild<QLabel *>(QStringLiteral("m_pExposureInfoLabel"));
  if (label == nullptr) return 99.0;
  QString text = label->text().section(QStringLiteral(" EV"), 0, 0);
  text.replace(QChar(0x00b1), QString());
  bool ok = false;
  const double ev = text.toDouble(&ok);
  return ok ? ev : 99.0;
}

TEST_F(ExposureBox, EachBoxShowsItsFramesExposureAgainstTheMaster) {
  // A bracket of -2 .. +2 EV, the master in the middle.
  CExposureSeries *series = SceneSeries(5, 160, 120);
  // The values shown are relative to the master, so with another master every expected number
  // would be shifted.
  ASSERT_EQ(series->MasterExposure, series->Exposures.at(2));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Box 0 should read about -2 and box 4 about +2. The tolerance leaves room for values measured
    // from the pictures, yet is too small to take one step of the bracket for the next.
    EXPECT_NEAR(ShownEV(panel()->groupBox(i)), i - 2.0, 0.25);
  }
  const auto *label = panel()->groupBox(2)->findChild<QLabel *>(QStringLiteral("m_pExposureInfoLabel"));
  ASSERT_NE(label, nullptr);
  // The exact text is needed here, because ShownEV drops the plus-minus sign that marks the
  // master's zero.
  EXPECT_EQ(label->text(), QStringLiteral("\u00b10.0 EV"));
}

TEST_F(ExposureBox, LongFrameNamesKeepTheEndThatTellsThemApart) {
  CExposureSeries *series = SceneSeries(3, 96, 64);
  const QString longName = QStringLiteral("Automatic exposure 2026-12-15 07-12-44 sample_03_+0.0EV -2.0 EV.tiff");
  series->Exposures.at(0)->FileName = longName;
  series->Exposures.at(1)->FileName = QStringLiteral("short.tif");
  // The names were changed after the boxes had been filled, so the series is set once more to
  // build the titles again.
  panel()->setExposureSeries(series, false);
  const HDRExposureGroupBox *box = panel()->groupBox(0);
  // The shortening has to take its characters from the middle. Frames of one series often share a
  // long beginning, and the exposure value that tells them apart stands at the end.
  EXPECT_TRUE(box->title().endsWith(QStringLiteral(" EV.tiff"))) << box->title().toStdString();
  EXPECT_TRUE(box->title().startsWith(QStringLiteral("Automatic"))) << box->title().toStdString();
  // Measured in pixels with the box's own font, as a character count says little about the width;
  // 40 pixels of the maximum have to stay free.
  EXPECT_LT(box->fontMetrics().horizontalAdvance(box->title()), box->maximumWidth() - 40);
  EXPECT_EQ(panel()->groupBox(1)->title(), QStringLiteral("short.tif"));
}

TEST_F(ExposureBox, AutomaticMasterOfAFiveFrameBracketFollowsTheMiddleLuminanceRule) {
  // Mode 2 (the default): the frame nearest to 0.7 lo + 0.3 hi of the mean
  // luminances in 0.07 .. 0.9.
  CExposureSeries *series = SceneSeries(5, 160, 120);
  // Works out the expected frame from the measured luminances independently of UpdateMaster, so
  // the test follows the rule and not a fixed position.
  std::vector<float> lum;
  for (CExposure *e : series->Exposures) lum.push_back(e->AvgLuminance);
  // Both start outside the range on the wrong side. If no luminance lies within 0.07 .. 0.9, hi
  // stays below lo and the base falls back to 0.25.
  float lo = 2.0f, hi = -1.0f;
  for (float l : lum)
    if (l >= 0.07f && l <= 0.9f) lo = std::min(lo, l), hi = std::max(hi, l);
  const float base = hi >= lo ? 0.7f * lo + 0.3f * hi : 0.25f;
  int expected = 0;
  // The strict comparison keeps the earlier frame when two are equally near.
  for (int i = 1; i < 5; ++i)
    if (std::fabs(lum[i] - base) < std::fabs(lum[expected] - base)) expected = i;
  series->UpdateMaster();
  std::string trace;
  for (float l : lum) trace += " " + std::to_string(l);
  EXPECT_EQ(series->MasterExposure, series->Exposures.at(expected)) << trace << " base " << base;
  // On this bracket (mean luminances 0.53 .. 0.88, all in range) the base
  // 0.7 lo + 0.3 hi lies nearest the -1 EV frame: the rule picks it, not the
  // middle one.
  EXPECT_EQ(expected, 1) << trace << " base " << base;
}

}  // namespace
}  // namespace ExposurePanelTest
