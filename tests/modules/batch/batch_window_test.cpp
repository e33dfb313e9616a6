// The batch window as built: its choice lists and their item data, the HDR
// presets taken from the operator dock, the sizes by screen class, the
// target formats remembered per mode, the three modes, the series area's
// height, the folder dialogs and the leave actions.

#include "modules/batch/batch_window.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <memory>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/batch/batch_window_lists.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/batch/fake_batch_host.h"
#include "tests/support/modal_recorder.h"

namespace {

// An entry without item data, such as a separator, comes back as -1, so one list comparison checks
// the codes, their order and the places of the separators together.
QList<int> ItemData(const QComboBox *box) {
  QList<int> data;
  for (int i = 0; i < box->count(); ++i) {
    const QVariant v = box->itemData(i);
    data.append(v.isValid() ? v.toInt() : -1);
  }
  return data;
}

// The same walk for boxes whose data is text; an entry without data gives an empty string here,
// not a marker of its own.
QStringList ItemData2(const QComboBox *box) {
  QStringList data;
  for (int i = 0; i < box->count(); ++i) data.append(box->itemData(i).toString());
  return data;
}

// The tests share state that outlives a window: the format file on disk and the engine's mode
// values. SetUp and TearDown therefore bring the file and the batch mode back to a known start; a
// test that relies on another engine value sets it itself.
class BatchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::InitKitResources();
    // A choice left by an earlier run would replace the default formats that several tests expect.
    // The result is ignored, because the file is usually absent.
    QFile::remove(HDRBatchWindow::saveFormatFilePath());
    QDir().mkpath(Helper::UserDataFolder());
  }
  void TearDown() override {
    // The window goes first, so that the file is deleted only when no window is left that could
    // write it again.
    window.reset();
    QFile::remove(HDRBatchWindow::saveFormatFilePath());
    MP_UI_SetBatchMode(0);
  }

  // The new window is built before the assignment destroys the previous one, so two exist for a
  // moment. A pointer returned earlier dangles after the next call; tests that need the old window
  // gone first call window.reset() themselves.
  HDRBatchWindow *Make() {
    window = std::make_unique<HDRBatchWindow>(&host.mainWindow, &host);
    return window.get();
  }

  // Call it before Make, because the constructor already fills the format list. The file is closed
  // and flushed when the local QFile goes out of scope. A failing ASSERT leaves only this helper,
  // and the calling test runs on.
  static void WriteFormatFile(const QString &content) {
    QFile file(HDRBatchWindow::saveFormatFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
  }

  // Declared before the window and therefore destroyed after it: the window is given pointers to
  // this host and to its main window.
  FakeBatchHost host;
  std::unique_ptr<HDRBatchWindow> window;
};

TEST_F(BatchWindowTest, ChoiceListsCarryTheirItemDataBesideSeparators) {
  HDRBatchWindow *w = Make();
  // Match modes: 22 entries, separators at 2 and 12 without data.
  QList<int> match{0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
  // Nine codes at indexes 13 to 21, which with the 13 entries above make 22.
  for (int n = 11; n <= 19; ++n) match << n;
  EXPECT_EQ(ItemData(w->m_pMatchModeComboBox), match);
  // The separators shift index against code: from index 3 to 11 the index is the code plus one,
  // from 13 on the code plus two. Index 11 thus holds code 10 and index 21 holds code 19.
  EXPECT_EQ(w->m_pMatchModeComboBox->itemText(11), QStringLiteral("10-Bilder Gruppierung"));
  EXPECT_EQ(w->m_pMatchModeComboBox->itemText(21), QStringLiteral("19-Bilder Gruppierung"));
  EXPECT_EQ(w->m_pMatchModeComboBox->itemText(10), QStringLiteral("9-Bilder Gruppierung"));

  // The comparison includes the order, so the same six codes in another sequence would fail.
  EXPECT_EQ(ItemData(w->m_pExtensionComboBox), (QList<int>{63, 8, 1, 2, 16, 4}));

  // Image sizes: 35 choices and 6 separators, the last code 59.
  QList<int> sizes{1, -1, 11, 12, 13, 14, 15, 16, -1, 21, 22, 23, 24, 25, 26, -1, 31, 32, -1, 33, 34, -1};
  for (int c = 41; c <= 49; ++c) sizes << c;
  sizes << -1;
  for (int c = 51; c <= 59; ++c) sizes << c;
  EXPECT_EQ(ItemData(w->m_pSizeFilterComboBox), sizes);
  // Separators count as entries: 22 from the first line, nine codes from 41, one separator and
  // nine codes from 51 give 41.
  EXPECT_EQ(w->m_pSizeFilterComboBox->count(), 41);

  // Every choice box starts at its first entry; the post-processing presets
  // wait for the first showing.
  EXPECT_EQ(w->m_pMatchModeComboBox->currentIndex(), 0);
  EXPECT_EQ(w->m_pExtensionComboBox->currentIndex(), 0);
  EXPECT_EQ(w->m_pSizeFilterComboBox->currentIndex(), 0);
  EXPECT_EQ(w->m_pPPPresetComboBox->count(), 0);
}

TEST_F(BatchWindowTest, HdrPresetsAreTheOperatorDocksPresetsWithoutTheCustomEntry) {
  // An empty dock and a dock with nothing but the custom entry must both give an empty list. The
  // last case holds two names that differ only in case, and both have to survive in dock order.
  const struct {
    QStringList dock;
    QStringList batch;
  } cases[] = {
      {{}, {}},
      {{QStringLiteral("Benutzerdefiniert")}, {}},
      {{QStringLiteral("Benutzerdefiniert"), QStringLiteral("Natur"), QStringLiteral("Architektur"),
        QStringLiteral("natur")},
       {QStringLiteral("Natur"), QStringLiteral("Architektur"), QStringLiteral("natur")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.dock.join(QLatin1Char(',')).toStdString());
    // The presets must be in the host before Make, since the box is read straight after
    // construction with no further call to fill it.
    host.hdrPresets = c.dock;
    HDRBatchWindow *w = Make();
    QStringList texts;
    for (int i = 0; i < w->m_pHDRPresetComboBox->count(); ++i) {
      texts << w->m_pHDRPresetComboBox->itemText(i);
      // The preset entries carry text only, so a preset can be told from the box by its text or
      // position, not by item data.
      EXPECT_FALSE(w->m_pHDRPresetComboBox->itemData(i).isValid());
    }
    EXPECT_EQ(texts, c.batch);
  }
}

TEST_F(BatchWindowTest, SizesFollowTheScreenClassFrom3840Pixels) {
  // The two rows lie one pixel apart, on either side of the step: at 3839 a field is 24 high, at
  // 3840 it is 32.
  const struct {
    int screen;
    int field, listW, listH, loadW, loadH, def, bottomW, bottomH;
  } rows[] = {{3839, 24, 200, 18, 250, 24, 34, 76, 34}, {3840, 32, 250, 26, 300, 32, 42, 116, 42}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.screen);
    // The screen width has to be in force before the window is built, because the sizes are
    // checked without any later call that could adjust them.
    ScreenWidthScope screen(r.screen);
    HDRBatchWindow *w = Make();
    // The braced list needs one element type, so pointers to different widget classes are cast to
    // their common base.
    for (QWidget *field : {static_cast<QWidget *>(w->m_pSourcePathLineEdit), static_cast<QWidget *>(w->m_pTargetPathLineEdit),
                           static_cast<QWidget *>(w->m_pTextFilterLineEdit), static_cast<QWidget *>(w->m_pProgressBar),
                           static_cast<QWidget *>(w->m_pExtensionComboBox), static_cast<QWidget *>(w->m_pSizeFilterComboBox)}) {
      // Equal minimum and maximum fix the height, whatever a layout would later want to give the
      // field.
      EXPECT_EQ(field->minimumHeight(), r.field);
      EXPECT_EQ(field->maximumHeight(), r.field);
    }
    EXPECT_EQ(w->m_pSourcePathButton->size(), QSize(64, r.field));
    EXPECT_EQ(w->m_pTargetPathButton->size(), QSize(64, r.field));
    EXPECT_EQ(w->m_pPrepareButton->size(), QSize(64, r.field));
    for (QPushButton *b : {w->m_pAllActiveButton, w->m_pAllInactiveButton, w->m_pOnePicSeriesButton})
      EXPECT_EQ(b->size(), QSize(r.listW, r.listH));
    EXPECT_EQ(w->m_pLoadSelectedButton->size(), QSize(r.loadW, r.loadH));
    EXPECT_EQ(w->m_pDefaultButton->size(), QSize(r.def, r.def));
    for (QPushButton *b : {w->m_pCancelButton, w->m_pStartButton, w->m_pBrowserCloseButton})
      EXPECT_EQ(b->size(), QSize(r.bottomW, r.bottomH));
    // The choice boxes with a height only on large screens.
    for (QComboBox *box : {static_cast<QComboBox *>(w->m_pMatchModeComboBox), static_cast<QComboBox *>(w->m_pFormatComboBox),
                           static_cast<QComboBox *>(w->m_pHDRPresetComboBox), static_cast<QComboBox *>(w->m_pPPPresetComboBox)}) {
      // Below 3840 nothing is asserted for these four boxes, and above it only the upper limit is.
      if (r.screen >= 3840) {
        EXPECT_EQ(box->maximumHeight(), 32);
      }
    }
    EXPECT_EQ(w->m_pMatchModeComboBox->width(), 200);
    EXPECT_EQ(w->m_pSizeFilterComboBox->width(), 320);
    EXPECT_EQ(w->m_pHDRPresetComboBox->width(), 250);
    EXPECT_EQ(w->m_pPPPresetComboBox->width(), 225);
    // Ends the window while this row's screen width still applies, before the next row sets
    // another.
    window.reset();
  }
}

TEST_F(BatchWindowTest, AfterConstructionOnlyTheBrowserCloseButtonIsHiddenAndTheProgressBarDisabled) {
  HDRBatchWindow *w = Make();
  const QList<QWidget *> controls{
      w->m_pFilterGroupBox,     w->m_pProcessingGroupBox, w->m_pOutputGroupBox,     w->m_pRecursiveCheckBox,
      w->m_pSourcePathLineEdit, w->m_pSourcePathButton,   w->m_pPrepareButton,      w->m_pMatchModeComboBox,
      w->m_pFormatLabel,        w->m_pFormatComboBox,     w->m_pExtensionComboBox,  w->m_pTextFilterLineEdit,
      w->m_pSizeFilterComboBox, w->m_pTargetPathLineEdit, w->m_pTargetPathButton,   w->m_pHDRPresetComboBox,
      w->m_pPPPresetLabel,      w->m_pPPPresetComboBox,   w->m_pPanoramaCheckBox,   w->m_pOptimizerCheckBox,
      w->m_pAllActiveButton,    w->m_pAllInactiveButton,  w->m_pOnePicSeriesButton, w->m_pLoadSelectedButton,
      w->m_pSeriesGroupBox,     w->m_pSeriesScrollArea,   w->m_pSeriesContainer,    w->m_pStatusLabel,
      w->m_pProgressBar,        w->m_pDefaultButton,      w->m_pCancelButton,       w->m_pStartButton,
      w->m_pBrowserCloseButton};
  // The index is traced because the widgets have no object names; a failure is found by counting
  // through the list above.
  for (int i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(controls[i], nullptr);
    // isHidden reports the widget's own hidden state. isVisible would be false for every control
    // here, as the window is never shown.
    EXPECT_EQ(controls[i]->isHidden(), controls[i] == w->m_pBrowserCloseButton);
    // A widget also counts as disabled when a parent is, so this shows as well that no enclosing
    // box is disabled.
    EXPECT_EQ(controls[i]->isEnabled(), controls[i] != w->m_pProgressBar);
    EXPECT_TRUE(controls[i]->objectName().isEmpty());
  }
  EXPECT_FALSE(w->m_pProgressBar->isEnabled());
  EXPECT_TRUE(w->m_pStartButton->isEnabled());
  EXPECT_TRUE(w->m_pStartButton->text().isEmpty());
  EXPECT_FALSE(w->m_pRecursiveCheckBox->isChecked());
  EXPECT_FALSE(w->m_pPanoramaCheckBox->isChecked());
  EXPECT_FALSE(w->m_pOptimizerCheckBox->isChecked());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Stapelverarbeitung"));
  EXPECT_EQ(w->m_pSeriesGroupBox->title(), QStringLiteral("Belichtungsreihen"));
  EXPECT_EQ(w->m_pSourcePathButton->toolTip(),
            QStringLiteral("<H4><p>Tooltip Quellpfad auswählen</p></H4><p></p>"));
  // The series list runs bottom to top: the widget added last shows first.
  EXPECT_EQ(w->m_pSeriesLayout->direction(), QBoxLayout::BottomToTop);
  EXPECT_EQ(w->m_pSeriesScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Filling the format list during construction stores nothing.
  EXPECT_FALSE(QFile::exists(HDRBatchWindow::saveFormatFilePath()));
  // The hover preview: a hidden top-level 300 x 300 label.
  ASSERT_NE(HDRBatchWindow::hoverPopup, nullptr);
  EXPECT_EQ(HDRBatchWindow::hoverPopup->size(), QSize(300, 300));
  EXPECT_TRUE(HDRBatchWindow::hoverPopup->isHidden());
  // Without a parent the label is not deleted by Qt's object tree. The check after window.reset()
  // shows that the shared pointer is cleared together with the window.
  EXPECT_EQ(HDRBatchWindow::hoverPopup->parentWidget(), nullptr);
  EXPECT_TRUE(HDRBatchWindow::hoverPopup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  window.reset();
  EXPECT_EQ(HDRBatchWindow::hoverPopup, nullptr);
}

TEST_F(BatchWindowTest, EachModeRemembersItsOwnTargetFormat) {
  HDRBatchWindow *w = Make();
  // First openings: JPEG for the batch, Radiance for the 32-bit HDR batch.
  w->setHDR32Mode(0);
  w->fillFormatList();
  ASSERT_EQ(w->m_pFormatComboBox->count(), 10);
  EXPECT_EQ(ItemData2(w->m_pFormatComboBox),
            (QStringList{".tif", ".jpg", ".webp", ".tiff", ".png", ".jp2", ".hdr", ".exr", ".tif32", ".pfm"}));
  EXPECT_EQ(w->m_pFormatComboBox->currentData().toString(), QStringLiteral(".jpg"));
  // Changing the index is enough to store it, under the key of the current mode; no save call
  // follows.
  w->m_pFormatComboBox->setCurrentIndex(4);  // PNG 16-Bit

  w->setHDR32Mode(1);
  w->fillFormatList();
  ASSERT_EQ(w->m_pFormatComboBox->count(), 4);
  EXPECT_EQ(ItemData2(w->m_pFormatComboBox), (QStringList{".hdr", ".exr", ".tif32", ".pfm"}));
  EXPECT_EQ(w->m_pFormatComboBox->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
  w->m_pFormatComboBox->setCurrentIndex(1);  // Open EXR

  {
    const QSettings stored(HDRBatchWindow::saveFormatFilePath(), QSettings::IniFormat);
    // What is stored is the position in the mode's own list: 4 of the ten entries is .png, 1 of
    // the four is .exr. Reordering a list would therefore change the meaning of files already
    // written. The 4 also shows that refilling the box for the other mode did not overwrite this
    // key.
    EXPECT_EQ(stored.value(QStringLiteral("saveformat_pp")).toInt(), 4);
    EXPECT_EQ(stored.value(QStringLiteral("saveformat_fusion")).toInt(), 1);
  }
  w->setHDR32Mode(0);
  w->fillFormatList();
  EXPECT_EQ(w->m_pFormatComboBox->currentData().toString(), QStringLiteral(".png"));
  w->setHDR32Mode(1);
  w->fillFormatList();
  EXPECT_EQ(w->m_pFormatComboBox->currentData().toString(), QStringLiteral(".exr"));
  // A new window (a new program run) finds both again.
  HDRBatchWindow *again = Make();
  // The constructor has already filled the list in batch mode, so neither setHDR32Mode nor
  // fillFormatList is needed. The earlier pointer w is no longer valid here.
  EXPECT_EQ(again->m_pFormatComboBox->currentData().toString(), QStringLiteral(".png"));
}

TEST_F(BatchWindowTest, AStoredFormatOutsideTheListFallsBackToTheModesDefault) {
  // Valid positions are 0 to 9 and 0 to 3, so the first row holds the last good values and the
  // second the first bad ones. Text, an empty value and a number too large even for 64 bits all
  // fail to convert. Qt then yields 0, yet the batch must give 1, so a failed conversion may not
  // pass as index 0. The defaults are 1 (.jpg) and 0 (.hdr).
  const struct {
    const char *content;
    int batch, hdr32;
  } cases[] = {
      {"[General]\nsaveformat_pp=9\nsaveformat_fusion=3\n", 9, 3},
      {"[General]\nsaveformat_pp=10\nsaveformat_fusion=4\n", 1, 0},
      {"[General]\nsaveformat_pp=-1\nsaveformat_fusion=-7\n", 1, 0},
      {"[General]\nsaveformat_pp=png\nsaveformat_fusion=\n", 1, 0},
      {"[General]\nsaveformat_pp=99999999999999999999\n", 1, 0},
      {"[General]\nother=2\n", 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.content);
    // Written before Make, so that the constructor's own filling meets the odd value too.
    WriteFormatFile(QString::fromLatin1(c.content));
    HDRBatchWindow *w = Make();
    w->setHDR32Mode(0);
    EXPECT_EQ(w->readSaveFormatIndex(), c.batch);
    w->fillFormatList();
    EXPECT_EQ(w->m_pFormatComboBox->currentIndex(), c.batch);
    // An index beyond the list would leave no current entry and thus an empty extension; the
    // fallback has to end on a real one.
    EXPECT_FALSE(w->m_pFormatComboBox->currentData().toString().isEmpty());
    w->setHDR32Mode(1);
    // The same file is read again, now through the other mode's key, so each row tests both keys
    // independently.
    EXPECT_EQ(w->readSaveFormatIndex(), c.hdr32);
    w->fillFormatList();
    EXPECT_EQ(w->m_pFormatComboBox->currentIndex(), c.hdr32);
  }
  // A file that is no settings file at all (a folder of that name).
  QFile::remove(HDRBatchWindow::saveFormatFilePath());
  // The ordinary file had to be removed first, as no folder can be created where a file of that
  // name exists.
  ASSERT_TRUE(QDir().mkpath(HDRBatchWindow::saveFormatFilePath()));
  HDRBatchWindow *w = Make();
  EXPECT_EQ(w->readSaveFormatIndex(), 1);
  w->m_pFormatComboBox->setCurrentIndex(3);  // cannot be stored; nothing breaks
  EXPECT_EQ(w->readSaveFormatIndex(), 1);
  window.reset();
  // TearDown's QFile::remove does not delete a folder. Left in place, it would keep later tests
  // from storing a format.
  QDir().rmdir(HDRBatchWindow::saveFormatFilePath());
}

TEST_F(BatchWindowTest, StoringOneModesFormatKeepsTheOthersAndAnEmptiedBoxStoresNothing) {
  WriteFormatFile(QStringLiteral("[General]\nsaveformat_fusion=2\n"));
  HDRBatchWindow *w = Make();
  // With no batch key in the file the box starts at the default 1, so going to 0 is a real change
  // and emits the signal that stores it.
  w->m_pFormatComboBox->setCurrentIndex(0);
  // Emptying the box moves the index to -1 and signals that as well. Storing it would replace the
  // user's 0 with a value that only leads back to the default.
  w->m_pFormatComboBox->clear();  // index -1
  const QSettings stored(HDRBatchWindow::saveFormatFilePath(), QSettings::IniFormat);
  EXPECT_EQ(stored.value(QStringLiteral("saveformat_pp")).toInt(), 0);
  EXPECT_EQ(stored.value(QStringLiteral("saveformat_fusion")).toInt(), 2);
}

TEST_F(BatchWindowTest, TheThreeModesShowTheirControls) {
  const struct {
    int browser, hdr32;
    const char *title;
    int sourceWidth;
  } modes[] = {{0, 0, "Stapelverarbeitung", 200}, {0, 1, "Stapelverarbeitung", 200}, {1, 0, "Belichtungsreihen-Browser", 627}};
  HDRBatchWindow *w = Make();
  // Each mode after every other, as the main window's actions come.
  for (const auto &before : modes) {
    // Three modes after three give nine changes, including a mode set again over itself. The same
    // window serves for all of them, so a control that one mode forgets to restore shows up in a
    // later round.
    for (const auto &m : modes) {
      SCOPED_TRACE(testing::Message() << "browser " << m.browser << " hdr32 " << m.hdr32 << " after browser "
                                      << before.browser << " hdr32 " << before.hdr32);
      w->setBrowserMode(before.browser);
      w->setHDR32Mode(before.hdr32);
      w->setBrowserMode(m.browser);
      w->setHDR32Mode(m.hdr32);
      // The post-processing controls depend on the HDR setting alone. In browser mode that is 0,
      // so they are not hidden themselves, even though the processing box is.
      const bool browser = m.browser != 0, post = m.hdr32 == 0;
      EXPECT_EQ(w->windowTitle(), QString::fromUtf8(m.title));
      EXPECT_EQ(w->m_pSourcePathLineEdit->width(), m.sourceWidth);
      EXPECT_EQ(w->m_pProcessingGroupBox->isHidden(), browser);
      EXPECT_EQ(w->m_pOutputGroupBox->isHidden(), browser);
      for (QPushButton *b : {w->m_pAllActiveButton, w->m_pAllInactiveButton, w->m_pOnePicSeriesButton, w->m_pCancelButton,
                             w->m_pStartButton, static_cast<QPushButton *>(w->m_pDefaultButton)})
        EXPECT_EQ(b->isHidden(), browser);
      EXPECT_EQ(w->m_pLoadSelectedButton->isHidden(), !browser);
      EXPECT_EQ(w->m_pBrowserCloseButton->isHidden(), !browser);
      EXPECT_FALSE(w->m_pStatusLabel->isHidden());
      EXPECT_FALSE(w->m_pFormatLabel->isHidden());
      EXPECT_FALSE(w->m_pFormatComboBox->isHidden());
      for (QWidget *pp : {static_cast<QWidget *>(w->m_pPPPresetLabel), static_cast<QWidget *>(w->m_pPPPresetComboBox),
                          static_cast<QWidget *>(w->m_pPanoramaCheckBox), static_cast<QWidget *>(w->m_pOptimizerCheckBox)})
        EXPECT_EQ(pp->isHidden(), !post);
      EXPECT_EQ(w->m_bBrowserMode, m.browser);
      EXPECT_EQ(w->m_bHDR32Mode, m.hdr32);
    }
  }
}

TEST_F(BatchWindowTest, TheSeriesAreaFollowsTheMainWindowsHeight) {
  // For 1920 by 1000 in batch mode: 999 - 509 - 50 = 440. At 3840 by 500, 499 - 509 - 150 is
  // negative, so the minimum 120 applies, and only then are the large screens' 100 taken off,
  // leaving 20. Clamping last would give 120. Browser mode subtracts 110 less and has the minimum
  // 265.
  const struct {
    int screen, mainHeight, browser, area;
  } rows[] = {
      // D = height - 1; s = thresholds 1920, 2560, 3840 reached.
      {1280, 1000, 0, 999 - 509},         {1280, 1000, 1, 999 - 399},
      {1920, 1000, 0, 999 - 509 - 50},    {2560, 1400, 1, 1399 - 399 - 100},
      {3839, 1400, 0, 1399 - 509 - 100},  {3840, 2000, 0, 1999 - 509 - 150 - 100},
      {3840, 2000, 1, 1999 - 399 - 150 - 100},
      // The minimums, then the large screens' reduction.
      {1920, 500, 0, 120},                {1920, 500, 1, 265},
      {3840, 500, 0, 20},                 {3840, 500, 1, 165},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(testing::Message() << r.screen << " x " << r.mainHeight << " browser " << r.browser);
    ScreenWidthScope screen(r.screen);
    // The window's top at 20 must not enter the result: D is the height 1000 less 1, not the
    // bottom edge at 1019.
    host.mainWindow.setGeometry(10, 20, 800, r.mainHeight);
    HDRBatchWindow *w = Make();
    w->setBrowserMode(r.browser);
    EXPECT_EQ(w->m_pSeriesScrollArea->minimumHeight(), r.area);
    EXPECT_EQ(w->m_pSeriesScrollArea->maximumHeight(), r.area);
    window.reset();
  }
}

TEST_F(BatchWindowTest, LeavingRestoresTheEngineStateOncePerShowing) {
  HDRBatchWindow *w = Make();
  // A window that was never shown restores nothing.
  MP_UI_SetPanoramaMode(1);
  w->reject();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(host.optimizerRestores, 0);
  EXPECT_TRUE(host.structureCalls.isEmpty());

  // What a showing saved, and switched for the batch.
  w->m_iSavedLogOutput = 0;
  // The saved fields are filled by hand, which stands in for a real showing. The engine and host
  // values set below differ from them, for example structure 0 against 7, so that the restoring
  // becomes visible.
  w->m_iSavedPanoramaMode = 1;
  w->m_iSavedStructureType = 7;
  w->m_iSavedTonemappingMultipleMode = 1;
  MP_UI_SetBatchMode(1);
  MP_UI_SetPanoramaMode(0);
  MP_UI_SetTonemappingMultipleMode(0);
  host.structure = 0;

  w->close();
  EXPECT_EQ(MP_UI_GetBatchMode(), 0);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(MP_UI_GetLogOutput(), 0);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
  EXPECT_EQ(host.structure, 7);
  EXPECT_EQ(host.optimizerRestores, 1);

  // Closing and rejecting again change nothing more.
  MP_UI_SetPanoramaMode(0);
  MP_UI_SetTonemappingMultipleMode(0);
  host.structure = 3;
  w->close();
  w->reject();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  EXPECT_EQ(host.structure, 3);
  EXPECT_EQ(host.optimizerRestores, 1);
  // Over the whole test the host was asked exactly once to set a structure, by the first close.
  EXPECT_EQ(host.structureCalls, QList<int>{7});
}

TEST_F(BatchWindowTest, TheProcessingCheckBoxesSwitchPanoramaAndTheOptimizerSteps) {
  HDRBatchWindow *w = Make();
  // The engine's value outlives the windows, so the start is set here and not assumed.
  MP_UI_SetPanoramaMode(0);
  // click acts like the user and emits clicked, which setChecked would not. The box starts
  // unchecked, so the first click switches on.
  w->m_pPanoramaCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  w->m_pPanoramaCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  w->m_pOptimizerCheckBox->click();
  EXPECT_EQ(host.optimizersOn, 1);
  w->m_pOptimizerCheckBox->click();
  EXPECT_EQ(host.optimizersOn, 0);
}

// The folder dialogs: where they start, what they remember, and that the
// same folder chosen again still reaches the field's change signal.
TEST_F(BatchWindowTest, FolderDialogsStartAtTheOptionsFolderOrTheLastOne) {
  // Three different folders, so that each path seen later tells which source it came from.
  QTemporaryDir options, last, chosen;
  // With a series folder in the options the dialog starts there and the last dialog folder stays
  // as it was. Without one it starts at the last folder, which then becomes the chosen one.
  const struct {
    QString seriesOption;
    QString startExpected;
    bool remembers;
  } cases[] = {{options.path(), options.path(), false}, {QString(), last.path(), true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.seriesOption.toStdString());
    host.seriesPath = c.seriesOption;
    // Set anew for each case, because a remembering case overwrites it.
    host.lastDialog = last.path();
    HDRBatchWindow *w = Make();
    int changes = 0;
    // Only arrivals of the chosen path are counted, so any text the field passes through on the
    // way does not disturb the count.
    QObject::connect(w->m_pSourcePathLineEdit, &QLineEdit::textChanged, [&](const QString &text) {
      if (text == chosen.path()) ++changes;
    });
    QString started;
    auto choose = [&](QWidget *dialog) {
      auto *files = qobject_cast<QFileDialog *>(dialog);
      if (files == nullptr) return;
      // Read before the directory is changed below, otherwise the start folder would be lost.
      started = QDir(files->directory()).absolutePath();
      files->setDirectory(chosen.path());
      files->selectFile(chosen.path());
      // accept is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(files, "accept");
    };
    const QList<MainWindowTest::ModalRecord> dialogs = MainWindowTest::RunRecordingModals([&] { w->selectSource(); }, choose);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Quellpfad auswählen"));
    EXPECT_EQ(started, QDir(c.startExpected).absolutePath());
    EXPECT_EQ(w->m_pSourcePathLineEdit->text(), chosen.path());
    EXPECT_EQ(host.lastDialog, c.remembers ? chosen.path() : last.path());
    // Again, now starting at the field's folder.
    MainWindowTest::RunRecordingModals([&] { w->selectSource(); }, choose);
    // Once the field holds a folder, that one wins over both the options folder and the last one.
    EXPECT_EQ(started, QDir(chosen.path()).absolutePath());
    // QLineEdit emits textChanged only when the text differs. Two arrivals of the same path
    // therefore mean that the field held another text in between.
    EXPECT_EQ(changes, 2);
    // A cancelled dialog changes nothing.
    MainWindowTest::RunRecordingModals([&] { w->selectTarget(); });
    EXPECT_TRUE(w->m_pTargetPathLineEdit->text().isEmpty());
  }
}

}  // namespace
