// The super-resolution compare window: its size and flags, the update flags
// the controls send, the captions, the pictures the view renders (high
// bytes, no display gamma; missing images keep the previous picture), the
// mouse (drag, radar, double click, loupe), the modal run with its results
// and freed memory, the settings kept between openings and the shortcut.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "modules/compare/compare_view.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// The pictures keep the high byte of a 16-bit sample: 0x2000 >> 8 = 0x20 and 0xC000 >> 8 = 0xC0,
// with the alpha byte at 0xFF. Both are greys, so the order of the colour channels cannot affect a
// comparison.
constexpr quint32 kOriginalWord = 0xFF202020u;   // 0x2000 in every channel
constexpr quint32 kProcessedWord = 0xFFC0C0C0u;  // 0xC000

// Both images are filled with one flat value, so a single pixel tells which image was drawn at a
// place, whatever the scroll position or magnification.
class CompareWindowTest : public ::testing::Test {
 protected:
  CompareWindowTest() : screen(1920) {
    original.assign(static_cast<size_t>(kW) * kH * 3, 0x2000);
    processed.assign(static_cast<size_t>(kW) * kH * 3, 0xC000);
    window = std::make_unique<CSRCompareWindow>(nullptr);
  }

  // The record points into the fixture's vectors and copies no pixels, so it is usable while the
  // fixture lives. The captions stay unset, which lets the caption test compare them with a record
  // that names its own.
  SSRCompareShow Record() const {
    SSRCompareShow r;
    r.title = u"Vergleich";
    r.image1 = original.data();
    r.width1 = kW;
    r.height1 = kH;
    r.image2 = processed.data();
    r.width2 = kW;
    r.height2 = kH;
    return r;
  }

  // The view as the window lays it out on a 1920 x 1080 screen, without
  // running the dialog: 1612 x 912, image area 1600 x 900.
  CSuRe_Image *Laid(const SSRCompareShow &record) {
    // The display mode is not a parameter here: it comes from the window's controls, so a test
    // that needs another mode sets m_iDisplayMode before this call. The record and the size have
    // to be in place before Update, because the layout is computed from both.
    window->SetParams(record);
    CSuRe_Image *view = window->View();
    view->resize(1612, 912);
    view->Reset();
    view->Update(eSRU_FIT | eSRU_INITIAL_CENTER | eSRU_BACKGROUND | eSRU_COMPARE | eSRU_RADAR);
    return view;
  }

  // Runs Show while `during` acts on the open window.
  CSRCompareWindow::EShowResult Run(const std::function<void()> &during) {
    bool ran = false;
    // Show blocks in its own event loop, so the zero timer is queued first and fires once that
    // loop runs.
    QTimer::singleShot(0, [&] {
      ran = true;
      during();
      // When the action has not closed the window itself, this ends the modal loop; without it
      // Show would not return and the test would hang.
      if (window->isVisible()) window->reject();
    });
    const CSRCompareWindow::EShowResult result = window->Show(Record());
    // Without this check, a Show that returned early would skip all expectations inside the action
    // and still look like a pass.
    EXPECT_TRUE(ran);
    return result;
  }

  // The event is delivered synchronously to the widget, without the real pointer. A move reports
  // no pressed buttons even between press and release, so the view has to know from its own drag
  // mode that a drag is running.
  static void Mouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    const bool move = type == QEvent::MouseMove;
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), move ? Qt::NoButton : button,
                  type == QEvent::MouseButtonRelease || move ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // Larger than the 1600 x 900 image area in both directions, so the view is zoomable and can be
  // dragged both ways. The 4:3 shape gives the same 300 x 225 radar as the geometry tests.
  static constexpr int kW = 2000, kH = 1500;
  ScreenWidthScope screen;
  std::vector<unsigned short> original, processed;
  // Declared last and therefore destroyed first, while the pixel vectors that its record may point
  // to still exist.
  std::unique_ptr<CSRCompareWindow> window;
};

TEST(CompareWindowSize, IsFivePartsInSixOfTheScreen) {
  // Both sides come out at 0.85 of the screen: 1920 x 0.85 = 1632 and 1080 x 0.85 = 918. The last
  // row shows that fractions are cut and not rounded: 768 x 0.85 = 652.8 gives 652.
  const struct {
    QRect screen;
    QSize size;
  } rows[] = {{QRect(0, 0, 1920, 1080), QSize(1632, 918)},
              {QRect(0, 0, 2560, 1440), QSize(2176, 1224)},
              {QRect(0, 0, 3840, 2160), QSize(3264, 1836)},
              {QRect(0, 0, 1366, 768), QSize(1161, 652)}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.screen.width());
    EXPECT_EQ(CSRCompareWindow::FixedSizeFor(row.screen), row.size);
  }
}

TEST_F(CompareWindowTest, IsAFixedWindowModalDialogWithoutADiscardButton) {
  const Qt::WindowFlags flags = window->windowFlags();
  for (Qt::WindowType flag : {Qt::Dialog, Qt::MSWindowsFixedSizeDialogHint, Qt::WindowTitleHint,
                              Qt::CustomizeWindowHint, Qt::WindowCloseButtonHint})
    EXPECT_TRUE(flags.testFlag(flag)) << flag;
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  const QSize fixed = CSRCompareWindow::FixedSizeFor(Helper::ScreenGeometry());
  EXPECT_EQ(window->minimumSize(), fixed);
  EXPECT_EQ(window->maximumSize(), fixed);
  // isHidden reads the explicit hide state. isVisible would be false for both buttons here,
  // because the dialog has not been shown.
  EXPECT_TRUE(window->PageControls()->discardButton()->isHidden());
  EXPECT_FALSE(window->PageControls()->acceptButton()->isHidden());
  // Nine strengths 2..10.
  GUI::CComboBox *box = window->Controls()->zoomStrengthBox();
  ASSERT_EQ(box->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(box->itemData(i).toInt(), i + 2);
  // A missing title gives the fixed text.
  window->SetParams(SSRCompareShow());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Compare view"));
  window->SetParams(Record());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vergleich"));
}

TEST_F(CompareWindowTest, ControlsSendTheUpdateFlagsOfTheirChange) {
  CSuRe_TopControls *c = window->Controls();
  QSignalSpy updates(c, &CSuRe_TopControls::SigUpdate);
  QSignalSpy modes(c, &CSuRe_TopControls::SigDisplayModeChanged);
  // Start mode 1; within the split or side-by-side pair 0x10, across 0x12.
  const struct {
    int to;
    quint32 flags;
  } steps[] = {{0, 0x10}, {1, 0x10}, {3, 0x12}, {2, 0x10}, {0, 0x12}, {2, 0x12}};
  // The rows form a chain: the expected flags depend on the mode the previous row left behind. 1
  // to 0 stays inside the split pair and gives 0x10, while 1 to 3 crosses to side by side and adds
  // 0x02. Reordering rows changes the expected values.
  for (const auto &step : steps) {
    SCOPED_TRACE(step.to);
    updates.clear();
    c->displayModeButton(step.to)->click();
    EXPECT_EQ(c->m_iDisplayMode, step.to);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), step.flags);
  }
  EXPECT_EQ(modes.size(), 6);

  updates.clear();
  // In Qt setChecked emits toggled but not clicked, so these updates arrive only while the
  // controls react to the toggle. The radar line also relies on the radar starting switched on,
  // since setting an unchanged state emits nothing.
  c->zoomButton()->setChecked(true);
  c->zoomButton()->setChecked(false);
  c->radarButton()->setChecked(false);
  ASSERT_EQ(updates.size(), 3);
  EXPECT_EQ(updates[0][0].toUInt(), 0xC0u);  // loupe on
  EXPECT_EQ(updates[1][0].toUInt(), 0x01u);  // loupe off
  EXPECT_EQ(updates[2][0].toUInt(), 0x10u);  // radar
  EXPECT_FALSE(c->m_bRadar);
}

TEST_F(CompareWindowTest, ZoomStrengthComesFromTheItemAndUnknownZoomModesAreIgnored) {
  CSuRe_TopControls *c = window->Controls();
  GUI::CComboBox *box = c->zoomStrengthBox();
  // Index 5 would normally carry strength 7. Its row comes after one that sets 5, so the expected
  // 2 is a real fallback and not the previous strength kept.
  box->setItemData(5, QStringLiteral("not a number"));
  const struct {
    int index, strength;
  } rows[] = {{0, 2}, {8, 10}, {3, 5}, {5, 2}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.index);
    box->setCurrentIndex(row.index);
    EXPECT_EQ(c->m_iZoomStrength, row.strength);
  }
  // Mode 1 differs from the default 0, so the loop can tell an ignored value from one that resets
  // the mode.
  c->OnZoomModeChanged(1);
  EXPECT_EQ(c->m_iZoomMode, 1);
  for (int unknown : {-1, 2, 99}) {
    c->OnZoomModeChanged(unknown);
    EXPECT_EQ(c->m_iZoomMode, 1) << unknown;
  }
  // A display mode outside 0..3 changes nothing.
  QSignalSpy updates(c, &CSuRe_TopControls::SigUpdate);
  c->OnDisplayModeChanged(4);
  EXPECT_EQ(c->m_iDisplayMode, 1);
  EXPECT_TRUE(updates.isEmpty());
}

TEST_F(CompareWindowTest, CaptionsStandOverTheSideTheyName) {
  CSuRe_InfoAera *info = window->Captions();
  window->SetParams(Record());
  info->OnSetInfo();
  const QString original = info->leftLabel()->text();  // mode 1: the original on the left
  const QString processed = info->rightLabel()->text();
  EXPECT_NE(original, processed);
  // No OnSetInfo call follows: the click alone has to reach the captions through the controls'
  // signals.
  window->Controls()->displayModeButton(0)->click();
  EXPECT_EQ(info->leftLabel()->text(), processed);
  EXPECT_EQ(info->rightLabel()->text(), original);
  // The record's captions win.
  SSRCompareShow named = Record();
  named.originalCaption = u"Vorher";
  named.processedCaption = u"Nachher";
  // The controls are still in mode 0 from the click above, so the processed caption belongs on the
  // left.
  window->SetParams(named);
  info->OnSetInfo();
  EXPECT_EQ(info->leftLabel()->text(), QStringLiteral("Nachher"));
  EXPECT_EQ(info->rightLabel()->text(), QStringLiteral("Vorher"));
  // Written straight into the field, because OnDisplayModeChanged would refuse 9. A mode that
  // names no side gives the placeholder on both labels.
  window->Controls()->m_iDisplayMode = 9;
  info->OnSetInfo();
  EXPECT_EQ(info->leftLabel()->text(), QStringLiteral("___EMPTY___"));
  EXPECT_EQ(info->rightLabel()->text(), QStringLiteral("___EMPTY___"));
}

TEST_F(CompareWindowTest, ViewShowsBothImagesAtTheirHighBytesWithoutTheDisplayGamma) {
  // A gamma of 2.2 would shift both greys, so the exact words expected below show that the view
  // ignores it.
  MP_UI_SetGamma(2.2f);
  const struct {
    int mode;
    quint32 left, right;
  } rows[] = {{0, kProcessedWord, kOriginalWord},
              {1, kOriginalWord, kProcessedWord},
              {2, kProcessedWord, kOriginalWord},
              {3, kOriginalWord, kProcessedWord}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.mode);
    window->Controls()->m_iDisplayMode = row.mode;
    CSuRe_Image *view = Laid(Record());
    const QImage &picture = view->comparePicture();
    ASSERT_EQ(picture.size(), QSize(1600, 900));
    // Columns 10 and 1590 lie near the two ends of the 1600 wide picture, well clear of the
    // divider in the middle, so they show the left and right image in split and side-by-side modes
    // alike.
    EXPECT_EQ(picture.pixel(10, 450), row.left);
    EXPECT_EQ(picture.pixel(1590, 450), row.right);
    EXPECT_EQ(view->radarPicture().size(), view->geometry().radarRect().size());
    // The radar shows the processed image in all four modes. Pixel (5, 5) lies outside the visible
    // part: split shows 1600 of 2000 columns, so that part starts 10 percent in, at radar column
    // 30, and side by side it starts further in.
    EXPECT_EQ(view->radarPicture().pixel(5, 5), kProcessedWord);
    EXPECT_EQ(view->checkerPicture().size(), QSize(1600, 900));
    EXPECT_TRUE(view->Zoomable());
  }
}

TEST_F(CompareWindowTest, MissingOrEmptyImagesKeepThePreviousPictureWithoutACrash) {
  CSuRe_Image *view = Laid(Record());
  const qint64 before = view->comparePicture().cacheKey();
  ASSERT_FALSE(view->comparePicture().isNull());
  const std::function<void(SSRCompareShow &)> breaks[] = {
      [](SSRCompareShow &r) { r.image1 = nullptr; },
      [](SSRCompareShow &r) { r.image2 = nullptr; },
      [](SSRCompareShow &r) { r.width1 = 0; },
      [](SSRCompareShow &r) { r.height1 = -3; },
  };
  for (const auto &broken : breaks) {
    SSRCompareShow r = Record();
    broken(r);
    window->SetParams(r);
    // No fit or centre flag is passed, so this asks for a redraw of the compare picture on the
    // existing layout, with one input broken at a time.
    view->Update(eSRU_COMPARE | eSRU_REPAINT);
    EXPECT_EQ(view->comparePicture().cacheKey(), before);
    EXPECT_EQ(view->comparePicture().pixel(10, 450), kOriginalWord);
  }
  // Opened with an empty processed image nothing is laid out or drawn.
  window->View()->ReleaseImages();
  SSRCompareShow empty = Record();
  empty.width2 = 0;
  empty.height2 = 0;
  view = Laid(empty);
  EXPECT_TRUE(view->comparePicture().isNull());
  EXPECT_TRUE(view->radarPicture().isNull());
  EXPECT_FALSE(view->Zoomable());
  // A full press, move and release must pass harmlessly when there is no picture to drag.
  Mouse(view, QEvent::MouseButtonPress, QPoint(800, 450));
  Mouse(view, QEvent::MouseMove, QPoint(700, 450));
  Mouse(view, QEvent::MouseButtonRelease, QPoint(700, 450));
  EXPECT_TRUE(view->comparePicture().isNull());
}

TEST_F(CompareWindowTest, DraggingTheImageAndTheRadarMoveTheCentreAndADoubleClickRecentres) {
  window->Controls()->m_iDisplayMode = 0;
  CSuRe_Image *view = Laid(Record());
  // A reference, not a copy, so the checks below read the state after the latest mouse event.
  const CCompareGeometry &g = view->geometry();
  // The image follows the mouse one screen pixel per pixel.
  Mouse(view, QEvent::MouseButtonPress, QPoint(800, 450));
  EXPECT_EQ(g.dragMode(), CCompareGeometry::eDRAG_IMAGE);
  Mouse(view, QEvent::MouseMove, QPoint(700, 400));
  Mouse(view, QEvent::MouseButtonRelease, QPoint(700, 400));
  EXPECT_EQ(g.dragMode(), CCompareGeometry::eDRAG_NONE);
  // The image moves 100 pixels left and 50 up with the mouse, so the centre moves the other way
  // over the image: 0.5 + 100 / 2000 = 0.55 and 0.5 + 50 / 1500 = 0.533.
  EXPECT_NEAR(g.centreX(), 0.5 + 100.0 / kW, 1e-6);
  EXPECT_NEAR(g.centreY(), 0.5 + 50.0 / kH, 1e-6);

  // A press on the radar picture jumps there and drags there.
  const QRect radar = g.radarRect();
  Mouse(view, QEvent::MouseButtonPress, radar.topLeft() + QPoint(radar.width() / 4, radar.height() / 4));
  EXPECT_EQ(g.dragMode(), CCompareGeometry::eDRAG_RADAR);
  // One radar pixel stands for 1 / 300 of the image width, about 0.0033, so the tolerance of 0.01
  // allows for about three radar pixels.
  EXPECT_NEAR(g.centreX(), 0.25, 0.01);
  Mouse(view, QEvent::MouseMove, radar.topLeft() + QPoint(radar.width() / 2, radar.height() / 4));
  EXPECT_NEAR(g.centreX(), 0.5, 0.01);
  Mouse(view, QEvent::MouseButtonRelease, radar.center());

  // The radar frame's border and a double click inside the frame do nothing.
  const double cx = g.centreX();
  // The frame reaches 6 pixels beyond the radar picture, so a point 2 pixels in is on the border:
  // it must start neither a radar drag nor an image drag of what lies beneath.
  Mouse(view, QEvent::MouseButtonPress, g.radarFrame().topLeft() + QPoint(2, 2));
  EXPECT_EQ(g.dragMode(), CCompareGeometry::eDRAG_NONE);
  Mouse(view, QEvent::MouseButtonRelease, g.radarFrame().topLeft() + QPoint(2, 2));
  Mouse(view, QEvent::MouseButtonDblClick, radar.center());
  EXPECT_DOUBLE_EQ(g.centreX(), cx);
  // Anywhere else on the image it recentres.
  Mouse(view, QEvent::MouseButtonDblClick, QPoint(300, 300));
  EXPECT_DOUBLE_EQ(g.centreX(), 0.5);
  EXPECT_DOUBLE_EQ(g.centreY(), 0.5);
}

TEST_F(CompareWindowTest, LoupeFollowsTheMouseAndHidesOverTheRadarAndOnLeave) {
  CSuRe_Image *view = Laid(Record());
  CSuRe_TopControls *c = window->Controls();
  Mouse(view, QEvent::MouseMove, QPoint(700, 400));
  EXPECT_FALSE(view->LoupeShown());  // the loupe is off
  c->zoomButton()->setChecked(true);
  Mouse(view, QEvent::MouseMove, QPoint(700, 400));
  ASSERT_TRUE(view->LoupeShown());
  // Strength 4 shows 136 x 77 source pixels: 306 / 4 = 76.5 is taken up to 77 whole rows, and 77 x
  // 4 = 308.
  EXPECT_EQ(view->loupePicture().size(), QSize(544, 308));
  // Mode 1: the original left of the loupe's divider, the processed right.
  EXPECT_EQ(view->loupePicture().pixel(5, 150), kOriginalWord);
  EXPECT_EQ(view->loupePicture().pixel(540, 150), kProcessedWord);
  EXPECT_EQ(view->geometry().loupeFrame().topLeft(), QPoint(700 - 278, 400 - 159));  // centred

  // While dragging the loupe is not placed.
  Mouse(view, QEvent::MouseButtonPress, QPoint(700, 400));
  Mouse(view, QEvent::MouseMove, QPoint(650, 400));
  Mouse(view, QEvent::MouseButtonRelease, QPoint(650, 400));
  EXPECT_TRUE(view->LoupeShown());

  Mouse(view, QEvent::MouseMove, view->geometry().radarRect().center());
  EXPECT_FALSE(view->LoupeShown());
  Mouse(view, QEvent::MouseMove, QPoint(700, 400));
  EXPECT_TRUE(view->LoupeShown());
  // The leave event is sent directly because the synthetic moves never put the real pointer over
  // the widget.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_FALSE(view->LoupeShown());

  // A new strength applies at once while the loupe shows.
  Mouse(view, QEvent::MouseMove, QPoint(700, 400));
  c->zoomStrengthBox()->setCurrentIndex(0);  // 2x
  // No mouse event follows the change, so the new strength itself has to place and draw the loupe
  // again. At 2 the window is 272 x 153 source pixels, an exact 544 x 306.
  EXPECT_EQ(view->loupePicture().size(), QSize(544, 306));
}

TEST_F(CompareWindowTest, ShowReportsHowItEndedAndFreesEveryPicture) {
  EXPECT_EQ(Run([&] { window->PageControls()->acceptButton()->click(); }), GUI::CDialog::eACCEPTED);
  EXPECT_EQ(window->View()->BufferBytes(), 0u);
  EXPECT_TRUE(window->View()->comparePicture().isNull());
  EXPECT_TRUE(window->View()->checkerPicture().isNull());

  quint64 whileOpen = 0;
  EXPECT_EQ(Run([&] {
              // Read before Escape ends the dialog. A nonzero value here gives the later zero its
              // meaning: memory was held and then freed.
              whileOpen = window->View()->BufferBytes();
              QTest::keyClick(window.get(), Qt::Key_Escape);
            }),
            GUI::CDialog::eREJECTED);
  EXPECT_GT(whileOpen, 0u);
  EXPECT_EQ(window->View()->BufferBytes(), 0u);
  EXPECT_EQ(Run([&] { window->close(); }), GUI::CDialog::eREJECTED);
  // A controlled close has its own result, while Escape and close() both count as rejected.
  EXPECT_EQ(Run([&] { window->CloseControlled(); }), GUI::CDialog::eCONTROLLED_CLOSED);
  // The caller's pixels are not kept after the call.
  EXPECT_EQ(window->Record().image1, nullptr);
  EXPECT_EQ(window->Record().image2, nullptr);
}

TEST_F(CompareWindowTest, SettingsLastBetweenOpeningsExceptTheLoupeAndResetToTheDefaults) {
  CSuRe_TopControls *c = window->Controls();
  Run([&] {
    c->displayModeButton(3)->click();
    c->zoomButton()->click();
    c->zoomStrengthBox()->setCurrentIndex(6);
    c->zoomModeButton(1)->click();
    // Set on the field without touching the button, so the later check covers the stored value
    // itself.
    c->m_bRadar = false;
    EXPECT_TRUE(c->m_bZoom);
  });
  // Both start values are the opposite of a passing result, so the checks after the run fail if
  // the action never executes.
  bool zoomAtStart = true;
  int modeAtStart = -1;
  Run([&] {
    zoomAtStart = c->m_bZoom || c->zoomButton()->isChecked();
    modeAtStart = c->m_iDisplayMode;
    EXPECT_TRUE(c->displayModeButton(3)->isChecked());
    EXPECT_FALSE(c->zoomStrengthBox()->isEnabled());
    EXPECT_EQ(c->zoomStrengthBox()->currentIndex(), 6);
  });
  EXPECT_FALSE(zoomAtStart);
  EXPECT_EQ(modeAtStart, 3);
  // Index 6 of the strength box carries 6 + 2 = 8.
  EXPECT_EQ(c->m_iZoomStrength, 8);
  EXPECT_EQ(c->m_iZoomMode, 1);
  EXPECT_FALSE(c->m_bRadar);

  // All settings except the sampling were moved off their defaults or checked after a change
  // above, so resetView has to restore them and not merely leave them alone.
  window->resetView();
  EXPECT_EQ(c->m_iDisplayMode, 1);
  EXPECT_TRUE(c->m_bRadar);
  EXPECT_FALSE(c->m_bZoom);
  EXPECT_EQ(c->m_iZoomStrength, 4);
  EXPECT_EQ(c->m_iZoomMode, 0);
  EXPECT_EQ(c->m_iSampling, 0);
}

TEST_F(CompareWindowTest, TheConfiguredToggleZoomKeyClicksTheZoomButton) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The same key stands in two groups with different values, so a lookup in the wrong group would
  // yield Y and fail the key check.
  file.write("[SRCompareWindow]\ntoggleZoom=Z\n[Other]\ntoggleZoom=Y\n");
  file.close();

  window->createShortcuts(nullptr);  // nothing lent: nothing taken
  EXPECT_EQ(window->Controls()->zoomShortcut(), nullptr);
  {
    // The settings object lives only in this block, so the shortcut used below must not depend on
    // it afterwards. The group is expected to be still open after the call.
    ShortcutSettings settings(path);
    window->createShortcuts(&settings);
    EXPECT_EQ(settings.group(), QStringLiteral("SRCompareWindow"));
  }
  QShortcut *shortcut = window->Controls()->zoomShortcut();
  ASSERT_NE(shortcut, nullptr);
  EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_Z));
  Run([&] {
    // Qt delivers a shortcut only in an active window, so the key press has to wait for
    // activation. A failed ASSERT leaves just this action, and Run still closes the dialog.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Z);
    EXPECT_TRUE(window->Controls()->m_bZoom);
  });

  // A file without the group gives no shortcut.
  QFile::remove(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Other]\ntoggleZoom=Y\n");
  file.close();
  ShortcutSettings without(path);
  // The shortcut made from the first file still exists here, so a null result means the call drops
  // the earlier one and does not keep the old key.
  window->createShortcuts(&without);
  EXPECT_EQ(window->Controls()->zoomShortcut(), nullptr);
}

}  // namespace
