// The variants browser: its view size, grid and frame pacing, marking,
// compressing and resetting variants under the mouse, the ways it ends and
// its keyboard actions.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>

#include <vector>

#include "engine/core/state.h"
#include "kit/style_sheets.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

// These three rules are static and need no dialog. The view is twice as wide as high: a 1920 pixel
// screen gives 0.9 * 1920 = 1728 by 864.
TEST(AlgorithmBrowserRules, ViewSizeGridAndFrameInterval) {
  EXPECT_EQ(HDRAlgorithmBrowser::viewSizeFor(QSize(1920, 1080)), QSize(1728, 864));
  EXPECT_EQ(HDRAlgorithmBrowser::viewSizeFor(QSize(3840, 2160)), QSize(3456, 1728));
  // A wide, low screen: the factor drops until the view is lower than the screen.
  const QSize wide = HDRAlgorithmBrowser::viewSizeFor(QSize(2000, 500));
  EXPECT_LT(wide.height(), 500);
  // 0.9 of 2000 would give 1800 x 900, far too high for 500 lines. The width shrinks to 999, and
  // half of that, rounded down, is 499.
  EXPECT_EQ(wide, QSize(999, 499));

  // The edges of the grid steps matter here: 171 variants fill 19 x 9 exactly, so 172 need a 20th
  // column, which then lasts up to 180. No variants still give 1 x 1, so the grid never has a zero
  // side to divide by.
  const struct {
    int visible;
    bool landscape;
    QSize grid;
  } grids[] = {
      {0, true, {1, 1}},    {1, true, {1, 1}},    {7, true, {4, 2}},    {9, true, {4, 3}},
      {163, true, {19, 9}}, {171, true, {19, 9}}, {172, true, {20, 9}}, {180, true, {20, 9}},
      {512, true, {32, 16}}, {481, false, {42, 13}}, {3, false, {3, 1}}, {5, false, {4, 2}},
  };
  for (const auto &g : grids) {
    SCOPED_TRACE(testing::Message() << g.visible << (g.landscape ? " landscape" : " portrait"));
    EXPECT_EQ(HDRAlgorithmBrowser::gridFor(g.visible, g.landscape), g.grid);
  }

  // The interval is a step above the measured time with some headroom: 16 ms already moves on to
  // 33.33 although 16.66 is longer, and 65 ms skips 66.66 for 100. The timer value is the interval
  // cut to whole milliseconds.
  const struct {
    double measured;
    double interval;
    int timer;
  } intervals[] = {{5, 16.66, 16}, {16, 33.33, 33}, {30, 33.33, 33}, {48.9, 50.0, 50}, {64, 66.66, 66}, {65, 100.0, 100}};
  for (const auto &i : intervals) {
    SCOPED_TRACE(i.measured);
    EXPECT_DOUBLE_EQ(HDRAlgorithmBrowser::frameIntervalFor(i.measured), i.interval);
    EXPECT_EQ(static_cast<int>(HDRAlgorithmBrowser::frameIntervalFor(i.measured)), i.timer);
  }
}

// A browser with n landscape variants of one grey each (entry i: 20 * i),
// shown without a modal loop so the test draws the frames itself.
class AlgorithmBrowserTest : public ::testing::Test {
 protected:
  AlgorithmBrowserTest() : m_screen(1920) { GUI::InitKitResources(); }

  // Hands over the pixels before the count, so slots accept pictures while the count is still
  // lower. The buffers are a member and outlive this call; a second fill replaces them. The grey
  // 20 * i fits a byte up to entry 12 (240).
  void fill(int count, int width = 64, int height = 48) {
    images.assign(static_cast<size_t>(count), std::vector<unsigned char>());
    QStringList captions;
    for (int i = 0; i < count; ++i) {
      images[static_cast<size_t>(i)].assign(static_cast<size_t>(width * height * 3),
                                            static_cast<unsigned char>(20 * i));
      browser.setEntry(i, width, height, images[static_cast<size_t>(i)].data());
      captions << QStringLiteral("Variante %1").arg(i);
    }
    browser.setEntryCount(count);
    browser.setEntryNames(captions);
  }
  // Frames until the animations have settled.
  void frames(int n = 80) {
    // Stands in for the frame timer: animation advances by calls, not by elapsed time, which makes
    // the results repeatable.
    for (int i = 0; i < n; ++i) browser.calcView();
  }
  // The mouse over the middle of the variant at grid position o.
  void hover(int o) {
    // Takes a grid position, which equals the variant's index only while nothing has been
    // compressed away, and assumes zoom 1 with the view centred. Lay the grid out with frames()
    // first. In a 4 x 3 grid position 5 is column 1, row 1: 1.5 / 4 of the width and 1.5 / 3 of
    // the height.
    const QSize g = browser.grid();
    const QSize v = browser.viewSize();
    const QPoint p(static_cast<int>((o % g.width() + 0.5) / g.width() * v.width()),
                   static_cast<int>((o / g.width() + 0.5) / g.height() * v.height()));
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(browser.view()->viewport()->mapToGlobal(p)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(browser.view()->viewport(), &move);
    // The variant under the mouse is read after a frame has been computed with the new mouse
    // position.
    browser.calcView();
  }
  // A position outside the viewport leaves no variant under the mouse, so hoveredIndex() becomes
  // -1.
  void leave() {
    QMouseEvent move(QEvent::MouseMove, QPointF(-50, -50), QPointF(-50, -50), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(browser.view()->viewport(), &move);
    browser.calcView();
  }

  // Declared before the browser, so the screen width is set when the browser is constructed and is
  // released only after its destruction.
  ScreenWidthScope m_screen;
  HDRAlgorithmBrowser browser{nullptr};
  std::vector<std::vector<unsigned char>> images;
};

TEST_F(AlgorithmBrowserTest, EntryCountIsHeldTo512AndSlotsBeyondItAreNotCounted) {
  fill(3);
  browser.setEntryCount(600);
  EXPECT_EQ(browser.entryCount(), 512);
  // Slots are counted whether or not they hold a picture: only three were filled here.
  EXPECT_EQ(browser.visibleEntryCount(), 512);
  EXPECT_FLOAT_EQ(browser.presence(511), 100.0f);
  browser.setEntryCount(3);
  EXPECT_EQ(browser.visibleEntryCount(), 3);
  // Slots past the count keep a presence of 0.5 instead of 0, yet do not count as visible.
  EXPECT_FLOAT_EQ(browser.presence(3), 0.5f);
  browser.setEntryCount(-4);
  EXPECT_EQ(browser.entryCount(), 0);
  EXPECT_EQ(browser.visibleEntryCount(), 0);
  // Indices outside the slots are ignored.
  unsigned char pixel[3] = {1, 2, 3};
  // The last slot is 511, so 512 is the first index past the end.
  browser.setEntry(512, 1, 1, pixel);
  browser.setEntry(-1, 1, 1, pixel);
  browser.calcView();  // nothing to draw, no crash
  EXPECT_EQ(browser.grid(), QSize(1, 1));
}

TEST_F(AlgorithmBrowserTest, MarkedVariantsVanishOnCompressAndComeBackOnReset) {
  fill(9);
  browser.setSelectedIndex(2);
  browser.show();
  frames();
  EXPECT_EQ(browser.grid(), QSize(4, 3));
  EXPECT_FALSE(browser.compressButton()->isEnabled());

  hover(2);
  ASSERT_EQ(browser.hoveredIndex(), 2);
  browser.shortcutDelete();
  hover(5);
  browser.shortcutDelete();
  browser.calcView();
  EXPECT_TRUE(browser.compressButton()->isEnabled());
  EXPECT_LT(browser.presence(2), 100.0f);
  // A marked variant fades but keeps at least a quarter of its presence, so it stays in the grid
  // and can be unmarked until compress is pressed.
  EXPECT_GE(browser.presence(2), 25.0f);
  // Marking a marked variant again restores it.
  hover(5);
  browser.shortcutDelete();
  // No frame runs between the key and this check: unmarking restores the full presence at once.
  EXPECT_FLOAT_EQ(browser.presence(5), 100.0f);
  hover(5);
  // Marked once more, so that compress takes two variants, 2 and 5, and leaves 9 - 2 = 7, which
  // fit 4 x 2.
  browser.shortcutDelete();

  browser.compressButton()->click();
  EXPECT_EQ(browser.selectedIndex(), 0);  // the selected variant went: the first full one
  frames(60);
  EXPECT_EQ(browser.visibleEntryCount(), 7);
  EXPECT_EQ(browser.grid(), QSize(4, 2));
  EXPECT_FALSE(browser.compressButton()->isEnabled());

  browser.resetButton()->click();
  browser.calcView();
  EXPECT_EQ(browser.visibleEntryCount(), 9);
  EXPECT_EQ(browser.grid(), QSize(4, 3));
  EXPECT_DOUBLE_EQ(browser.targetZoom(), 1.0);
}

TEST_F(AlgorithmBrowserTest, TheLastFullVariantCannotBeMarkedAndNothingHappensWithoutAVariantUnderTheMouse) {
  fill(2);
  browser.show();
  frames();
  hover(0);
  browser.shortcutDelete();
  hover(1);
  // Variant 0 is already marked, so marking this one too would let compress empty the grid.
  browser.shortcutDelete();  // refused: the only full variant left
  EXPECT_FLOAT_EQ(browser.presence(1), 100.0f);
  EXPECT_LT(browser.presence(0), 100.0f);

  leave();
  EXPECT_EQ(browser.hoveredIndex(), -1);
  browser.shortcutDelete();
  browser.doubleClick();
  browser.shortcutSelect();
  // Select and double click end the dialog only with a variant to return; here it stays open
  // without a result.
  EXPECT_EQ(browser.resultIndex(), -1);
  EXPECT_TRUE(browser.isVisible());
  // A click without moving selects the variant under the mouse.
  hover(1);
  browser.mouseReferenceReleased(0, 0);
  EXPECT_EQ(browser.selectedIndex(), 1);
}

// The same browser is run again for each case, so an earlier result must not leak into the next
// run.
TEST_F(AlgorithmBrowserTest, ClosingGivesMinusOneAResetMinusTwoAndADoubleClickTheVariant) {
  fill(4);
  const struct {
    const char *name;
    std::function<void()> act;
    int result;
  } cases[] = {
      {"Browser schließen", [&] { browser.exitButton()->click(); }, -1},
      {"Escape", [&] { browser.reject(); }, -1},
      {"title bar", [&] { browser.close(); }, -1},
      {"project reset", [&] { browser.cancelByReset(); }, -2},
      {"double click on the third", [&] {
         frames();
         hover(2);
         browser.doubleClick();
       }, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A value no case expects, so a run that never returned a result shows up.
    int result = 99;
    // run() comes back only when the dialog has ended, so the ending action has to come from the
    // second callback, while the dialog is open.
    RunRecordingModals([&] { result = browser.run(); }, [&](QWidget *dialog) {
      if (dialog == &browser) c.act();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(browser.isVisible());
    // The frame timer went with the dialog.
    EXPECT_TRUE(browser.findChildren<QTimer *>().isEmpty());
  }
}

TEST_F(AlgorithmBrowserTest, ZoomAndPanStayInsideTheirBounds) {
  // Variants larger than their cells: zooming in shows them up to pixel for pixel.
  fill(9, 640, 480);
  browser.show();
  frames();
  for (int i = 0; i < 10; ++i) browser.shortcutZoomIn();
  const double most = browser.targetZoom();
  const QSize cell(browser.viewSize().width() / 4, browser.viewSize().height() / 3);
  // The tighter side of the cell decides. In a 1728 x 864 view the cells are 432 x 288, the ratios
  // 0.675 and 0.6, and the limit 1 / 0.6 / 0.95, about 1.754.
  EXPECT_NEAR(most, 1.0 / std::min(cell.width() / 640.0, cell.height() / 480.0) / 0.95, 1e-9);
  browser.wheelZoom(100000);
  EXPECT_DOUBLE_EQ(browser.targetZoom(), most);
  for (int i = 0; i < 10; ++i) browser.shortcutMoveLeft();
  // Moving left raises the centre, up to the middle of the last column: 1 - 0.125 = 0.875. Up does
  // the same for the rows, and a long drag right and down ends at the middle of the first cell.
  EXPECT_DOUBLE_EQ(browser.targetCentre().x(), 1.0 - 0.5 / 4);
  for (int i = 0; i < 10; ++i) browser.shortcutMoveUp();
  EXPECT_DOUBLE_EQ(browser.targetCentre().y(), 1.0 - 0.5 / 3);
  browser.cursorDrag(100000, 100000);
  EXPECT_DOUBLE_EQ(browser.targetCentre().x(), 0.5 / 4);
  EXPECT_DOUBLE_EQ(browser.targetCentre().y(), 0.5 / 3);
  browser.shortcutToCenter();
  EXPECT_EQ(browser.targetCentre(), QPointF(0.5, 0.5));
  // Centring keeps the zoom; only toStart takes it back to 1.
  EXPECT_DOUBLE_EQ(browser.targetZoom(), most);
  browser.shortcutToStart();
  EXPECT_DOUBLE_EQ(browser.targetZoom(), 1.0);
  browser.wheelZoom(-100000);
  EXPECT_DOUBLE_EQ(browser.targetZoom(), 1.0);
}

TEST_F(AlgorithmBrowserTest, TheTwelveActionsComeFromTheBrowsersGroup) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
  {
    // The inner block closes the file, and so writes it out, before the settings read it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[HDRAlgorithmBrowser]\nzoomIn=+\nzoomOut=-\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\n"
               "moveUp=Qt::Key_Up\nmoveDown=Qt::Key_Down\ntoStart=Home\ntoCenter=C\nselect=Return\ndelete=Del\n"
               "compress=K\n\n[Other]\nreset=R\n");
  }
  ShortcutSettings settings(path);
  browser.setupShortcuts(nullptr);  // nothing without a configuration
  EXPECT_TRUE(browser.findChildren<QShortcut *>().isEmpty());
  browser.setupShortcuts(&settings);
  // "reset" has no key in the browser's group: eleven shortcuts.
  const QList<QShortcut *> shortcuts = browser.findChildren<QShortcut *>();
  EXPECT_EQ(shortcuts.size(), 11);
  fill(3);
  browser.show();
  frames();
  hover(1);
  // Emitting the signal directly needs neither keyboard focus nor an active window.
  for (QShortcut *shortcut : shortcuts)
    if (shortcut->key() == QKeySequence(Qt::Key_Delete)) emit shortcut->activated();
  EXPECT_LT(browser.presence(1), 100.0f);
}

// The browser with nine variants of a synthetic sky, one marked, rendered in
// each language into LMV_RENDER_DIR (or a temporary folder) for a look.
class AlgorithmBrowserLook : public AlgorithmBrowserTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(AlgorithmBrowserLook, RendersTheGridWithCaptionsAndButtons) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the browser is constructed, so that its texts are looked up in this language.
  QCoreApplication::installTranslator(&translator);
  {
    // The inner block destroys this browser before the translator is removed.
    HDRAlgorithmBrowser look(nullptr);
    const int w = 320, h = 213;
    std::vector<std::vector<unsigned char>> pictures(9);
    QStringList captions;
    for (int i = 0; i < 9; ++i) {
      std::vector<unsigned char> &rgb = pictures[static_cast<size_t>(i)];
      rgb.resize(static_cast<size_t>(w * h * 3));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          unsigned char *p = &rgb[static_cast<size_t>((y * w + x) * 3)];
          // A sawtooth horizon: row 142 less 0 to 39 pixels, with i + 1 times as many teeth per
          // width, so the nine pictures can be told apart.
          const bool ground = y > h * 2 / 3 - (x * (i + 1) % 40);
          p[0] = static_cast<unsigned char>(ground ? 40 + 10 * i : 90 + y / 3);
          p[1] = static_cast<unsigned char>(ground ? 90 + 8 * i : 140 + y / 4);
          p[2] = static_cast<unsigned char>(ground ? 40 : 230 - 10 * i);
        }
      look.setEntry(i, w, h, rgb.data());
      captions << QStringLiteral("Natürlich Variante %1").arg(i + 1);
    }
    look.setEntryCount(9);
    look.setEntryNames(captions);
    look.setSelectedIndex(4);
    EXPECT_EQ(look.windowTitle(), locale == QLatin1String("de_DE") ? QStringLiteral("Varianten-Browser")
                                                                     : QStringLiteral("Variants browser"));
    look.show();
    for (int i = 0; i < 80; ++i) look.calcView();
    // The middle of column 1, row 0 in the 4 x 3 grid of nine: the second variant, which is then
    // marked.
    const QPoint p(look.viewSize().width() / 8 * 3, look.viewSize().height() / 6);
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(look.view()->viewport(), &move);
    look.calcView();
    look.shortcutDelete();
    for (int i = 0; i < 5; ++i) look.calcView();
    QCoreApplication::processEvents();
    const QString path = folder + QStringLiteral("/algorithm_browser_%1.png").arg(locale);
    EXPECT_TRUE(look.grab().save(path)) << path.toStdString();
  }
  QCoreApplication::removeTranslator(&translator);
}

// The names also select the translation file and name the saved picture, so both .qm files must
// lie in the translations folder beside the program's own.
INSTANTIATE_TEST_SUITE_P(Languages, AlgorithmBrowserLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
