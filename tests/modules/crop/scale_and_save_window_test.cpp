// The scale-and-save dialog driven through its slots: which presets a crop
// size offers, the free entries, the presets' targets and the minimum sides.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "kit/combo_box.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "modules/crop/scale_and_save_window.h"

namespace {

using V = CScalePresetValues;

// Checks the scale dialog without a crop window, with the test in the role of its owner. The
// fixture and the dialog share one SCropData through a pointer: Open writes the crop size into it
// and has the preset list rebuilt, Choose and Finish call the dialog's slots, and the resulting
// target, factor and flags are read from the same data. The size must be written between Reset,
// which unsets it, and UpdatePresets, which filters the presets by it. A preset's identifier and
// its row in the list are different numbers, and the helpers here translate between them.
bool IsSeparator(const QComboBox *box, int row) {
  return box->itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// The identifiers of the offered items in list order, -1 for a separator.
std::vector<int> Listed(const CScaleAndSaveWindow &window) {
  // Separators keep a place in the result, so an index into it is also the row in the box. RowOf
  // depends on that.
  std::vector<int> ids;
  const QComboBox *box = window.PresetBox();
  for (int row = 0; row < box->count(); ++row)
    ids.push_back(IsSeparator(box, row) ? -1 : static_cast<int>(box->itemData(row).value<V::EScalePreset>()));
  return ids;
}

int RowOf(const CScaleAndSaveWindow &window, int id) {
  const std::vector<int> ids = Listed(window);
  for (size_t row = 0; row < ids.size(); ++row)
    if (ids[row] == id) return static_cast<int>(row);
  // A preset that is not offered gives -1, which the dialog's selection slot ignores. A test that
  // chooses a preset must therefore check the row first or it would silently test nothing.
  return -1;
}

QString Size(int w, int h) { return QStringLiteral("%1x%2").arg(w).arg(h); }

class ScaleAndSaveWindowTest : public ::testing::Test {
 protected:
  // What the crop window does when the crop's pixel size changes.
  void Open(int w, int h) {
    // Reset sets source and target to -1, so it has to come before the new size. UpdatePresets
    // comes last because it compares each preset with that size.
    window.Reset();
    data.sourceWidth = data.targetWidth = w;
    data.sourceHeight = data.targetHeight = h;
    window.UpdatePresets();
  }
  QString Target() const { return Size(data.targetWidth, data.targetHeight); }
  QString Last() const { return Size(data.lastWidth, data.lastHeight); }
  void Choose(int id) { window.OnPresetSelected(RowOf(window, id)); }
  std::string Finish(GUI::CSpinBox *box, int value, void (CScaleAndSaveWindow::*slot)()) {
    // Setting the value is not an entry yet; the slot is what the end of editing triggers. The box
    // may already limit the number to its range here, and only the slot's own output is captured
    // and returned.
    box->setValue(value);
    testing::internal::CaptureStdout();
    (window.*slot)();
    return testing::internal::GetCapturedStdout();
  }

  // The dialog keeps a pointer to this object, so it is declared first and destroyed last.
  SCropData data;
  CScaleAndSaveWindow window{&data, nullptr};
};

TEST_F(ScaleAndSaveWindowTest, ACropOffersOnlyPresetsThatShrinkItAboveTheMinimum) {
  const struct {
    int w, h;
    std::set<int> offered;
  } cases[] = {
      // Every width below 3000 (not 3840: id 21), heights 1440..480 (not
      // 2160: id 29), the six area factors and 5, 2 and 1 million pixels.
      {3000, 2000, [] {
         std::set<int> ids = {0, 1};
         for (int id = 2; id <= 42; ++id) ids.insert(id);
         ids.erase(21);
         ids.erase(29);
         ids.insert({46, 47, 48});
         return ids;
       }()},
      // 1/9 of the area would make the height 27, below 32.
      {100, 80, {0, 1, 37, 38}},
      // 1 % of 8000 is 80 and of 4000 is 40: every width and height and
      // area 1/100 (800 x 400) pass; 50 million pixels would enlarge.
      {8000, 4000, [] {
         std::set<int> ids = {0, 1};
         for (int id = 2; id <= 48; ++id) ids.insert(id);
         ids.erase(43);
         return ids;
       }()},
      {32, 32, {0, 1}},
  };
  // The identifiers are collected as a set because only the choice matters here; the order has its
  // own test. In the last case both sides are already at the minimum of 32, so any reduction is
  // ruled out and just the two free entries remain.
  for (const auto &c : cases) {
    SCOPED_TRACE(Size(c.w, c.h).toStdString());
    Open(c.w, c.h);
    std::set<int> listed;
    const std::vector<int> ids = Listed(window);
    for (size_t row = 0; row < ids.size(); ++row) {
      // Groups are left out when none of their presets fits, so a separator must never stand
      // first, last or next to another one.
      if (ids[row] < 0) {
        EXPECT_GT(row, 0u) << "separator first";
        EXPECT_LT(row + 1, ids.size()) << "separator last";
        if (row + 1 < ids.size()) {
          EXPECT_GE(ids[row + 1], 0) << "two separators at " << row;
        }
        continue;
      }
      listed.insert(ids[row]);
    }
    EXPECT_EQ(listed, c.offered);
    // Rebuilding the list selects row 0, whereas Reset alone leaves -1.
    EXPECT_EQ(data.scalePreset, 0);
    EXPECT_EQ(window.PresetBox()->itemText(0), ScalePresetDisplayText(0));
  }
}

TEST_F(ScaleAndSaveWindowTest, SeparatorsStandBeforeEveryGroupThatOffersAnItem) {
  Open(100, 80);
  EXPECT_EQ(Listed(window), (std::vector<int>{0, 1, -1, 37, 38}));
  Open(3000, 2000);
  const std::vector<int> ids = Listed(window);
  // Separators before the first listed item of each group: areas, Facebook,
  // Flickr, Instagram, LinkedIn, Pinterest, Twitter, Xing, YouTube, monitors
  // (whose 3840 is missing), heights (whose 2160 is missing), pixel counts
  // (of which only 5 million and less).
  std::vector<int> before;
  // The loop starts at row 1 because it looks back one row. A group whose first preset is missing
  // must still get its separator before the next one that is listed.
  for (size_t row = 1; row < ids.size(); ++row)
    if (ids[row - 1] < 0) before.push_back(ids[row]);
  EXPECT_EQ(before, (std::vector<int>{37, 2, 4, 6, 8, 12, 14, 17, 19, 22, 30, 46}));
}

TEST_F(ScaleAndSaveWindowTest, PercentageNoneAndUserOnAThreeByTwoThousandCrop) {
  Open(3000, 2000);
  // 50 becomes the factor 0.5, which gives 1500 x 1000. The entry is also stored as the last one,
  // and the list moves to the user row.
  const std::string log = Finish(window.ScaleBox(), 50, &CScaleAndSaveWindow::OnScaleFinished);
  EXPECT_NE(log.find("CScaleAndSaveWindow::OnScaleFinished(): 50"), std::string::npos) << log;
  EXPECT_EQ(Target(), "1500x1000");
  EXPECT_TRUE(data.scaleUsed);
  EXPECT_FLOAT_EQ(data.scale, 0.5f);
  EXPECT_EQ(Last(), "1500x1000");
  EXPECT_EQ(window.PresetBox()->currentIndex(), 1);
  EXPECT_EQ(window.PresetBox()->currentText(), ScalePresetDisplayText(1));
  EXPECT_EQ(window.WidthBox()->value(), 1500);
  EXPECT_EQ(window.HeightBox()->value(), 1000);

  // The box stands at row 1, so this really changes the index and emits the signal. The target
  // returns to the full size, but the last entry stays stored, and that is what lets the user row
  // bring back 1500 x 1000 further down.
  window.PresetBox()->setCurrentIndex(0);  // through the box's signal
  EXPECT_EQ(Target(), "3000x2000");
  EXPECT_FALSE(data.scaleUsed);
  EXPECT_EQ(data.scale, 1.0f);
  EXPECT_EQ(data.scalePreset, -1);
  EXPECT_EQ(window.ScaleBox()->value(), 100);

  Choose(V::eSP_USER);
  EXPECT_EQ(Target(), "1500x1000");
  EXPECT_TRUE(data.scaleUsed);
  EXPECT_EQ(data.scalePreset, 1);

  // 100 % and the smallest percentage.
  Finish(window.ScaleBox(), 100, &CScaleAndSaveWindow::OnScaleFinished);
  EXPECT_EQ(Target(), "3000x2000");
  EXPECT_FALSE(data.scaleUsed);
  // 1 % would make the crop 30 x 20. The height needs 32 / 2000 = 0.016 and the width only 32 /
  // 3000, so the larger factor wins and gives 48 x 32. The box then shows the factor really used,
  // 1.6 % rounded to 2.
  Finish(window.ScaleBox(), 1, &CScaleAndSaveWindow::OnScaleFinished);
  EXPECT_EQ(Target(), "48x32");
  EXPECT_EQ(window.ScaleBox()->value(), 2);
}

TEST_F(ScaleAndSaveWindowTest, SideEntriesStayBetweenTheMinimumAndTheCrop) {
  // The log column holds the number after the box has limited it but before the factor is raised.
  // A width of 32 is logged as 32 although the target becomes 48, while 40 on the 8000 wide crop
  // is logged as 80, the box's own minimum. A width of 1000 gives 2000 / 3 = 666.7, rounded to
  // 667.
  const struct {
    const char *name;
    int w, h;
    bool width;
    int entered;
    const char *target;
    int percent;
    const char *log;
  } cases[] = {
      {"width 32: the height minimum raises it", 3000, 2000, true, 32, "48x32", 2,
       "CScaleAndSaveWindow::OnWidthFinished(): 32"},
      {"width 1000", 3000, 2000, true, 1000, "1000x667", 33, "CScaleAndSaveWindow::OnWidthFinished(): 1000"},
      {"width of the crop", 3000, 2000, true, 3000, "3000x2000", 100, "OnWidthFinished(): 3000"},
      {"width above the crop", 3000, 2000, true, 999999, "3000x2000", 100, "OnWidthFinished(): 3000"},
      {"width below 1 %", 8000, 4000, true, 40, "80x40", 1, "OnWidthFinished(): 80"},
      {"height 500", 3000, 2000, false, 500, "750x500", 25, "CScaleAndSaveWindow::OnHeightFinished(): 500"},
      {"height 32: the width minimum raises it", 2000, 3000, false, 32, "32x48", 2, "OnHeightFinished(): 32"},
      {"height above the crop", 3000, 2000, false, 5000, "3000x2000", 100, "OnHeightFinished(): 2000"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.w, c.h);
    const std::string log =
        c.width ? Finish(window.WidthBox(), c.entered, &CScaleAndSaveWindow::OnWidthFinished)
                : Finish(window.HeightBox(), c.entered, &CScaleAndSaveWindow::OnHeightFinished);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    EXPECT_EQ(Target(), c.target);
    EXPECT_EQ(Last(), c.target);
    // A target equal to the crop counts as no scaling, even though it came from an entry and the
    // user row is selected.
    EXPECT_EQ(data.scaleUsed, Target() != Size(c.w, c.h));
    EXPECT_EQ(window.ScaleBox()->value(), c.percent);
    EXPECT_EQ(data.scalePreset, 1);
  }
}

TEST_F(ScaleAndSaveWindowTest, PresetsSetTheirSideOrFactor) {
  // Area and pixel presets use the square root of the ratio. Half the area of 100 x 80 is a factor
  // of 0.7071, so 71 x 57; one million of six million pixels is 0.4082, so 1225 x 816. In the last
  // row 640 / 3000 * 100 is 21.3, which gives the height 21.
  const struct {
    int w, h, id;
    const char *target;
  } cases[] = {
      {3000, 2000, 14, "1500x1000"},  // the Twitter key holds 1500
      {3000, 2000, 2, "1200x800"},    {3000, 2000, 30, "2160x1440"}, {3000, 2000, 38, "1500x1000"},
      {3000, 2000, 42, "300x200"},    {3000, 2000, 48, "1225x816"},  {100, 80, 37, "71x57"},
      {100, 80, 38, "50x40"},
      // A width preset keeps its width and takes the height from its own
      // factor, even where the height minimum would raise the factor.
      {3000, 100, 28, "640x21"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " on " << c.w << "x" << c.h);
    Open(c.w, c.h);
    ASSERT_GE(RowOf(window, c.id), 0);
    Choose(c.id);
    EXPECT_EQ(Target(), c.target);
    EXPECT_TRUE(data.scaleUsed);
    // The data stores the row and not the identifier. On the 3000 x 2000 crop preset 2 is in row
    // 10: two free entries, a separator, six areas and another separator come before it.
    EXPECT_EQ(data.scalePreset, RowOf(window, c.id));
    EXPECT_EQ(Last(), "-1x-1");  // only a finished entry is remembered
  }
}

TEST_F(ScaleAndSaveWindowTest, BadRequestsChangeNothing) {
  Open(3000, 2000);
  Choose(2);
  const QString before = Target();
  for (int index : {-1, 1000}) window.OnPresetSelected(index);
  // The area group begins with preset 37, so the row above it is a separator.
  window.OnPresetSelected(RowOf(window, 37) - 1);  // the separator above the areas
  EXPECT_EQ(Target(), before);
  EXPECT_EQ(data.scalePreset, RowOf(window, 2));

  // "User" without a finished entry keeps the target.
  Choose(V::eSP_USER);
  EXPECT_EQ(Target(), before);

  // Without a source size the entries stop and the factor never drops below 1.
  window.Reset();
  EXPECT_EQ(window.ClampScale(0.25f), 1.0f);
  EXPECT_EQ(window.ClampScale(std::numeric_limits<float>::quiet_NaN()), 1.0f);
  Finish(window.WidthBox(), 500, &CScaleAndSaveWindow::OnWidthFinished);
  EXPECT_EQ(Target(), "-1x-1");
  EXPECT_EQ(data.scalePreset, -1);
  window.UpdatePresets();
  // With an unknown size no preset can be shown to shrink the crop, so just the two free entries
  // are offered.
  EXPECT_EQ(Listed(window), (std::vector<int>{0, 1}));
}

TEST_F(ScaleAndSaveWindowTest, ClampScaleRaisesToTheLargerMinimum) {
  // The minimum of a side is the larger of 32 pixels and 1 % of it. For 3000 x 2000 the height
  // decides with 32 / 2000 = 0.016; for 8000 x 4000 the 1 % exceeds 32 / 4000 = 0.008. A 20 x 10
  // crop needs 32 / 10 = 3.2, so the result may exceed 1, and a factor of 2.0 is not lowered.
  const struct {
    int w, h;
    float factor, clamped;
  } cases[] = {
      {3000, 2000, 0.001f, 0.016f}, {3000, 2000, 0.5f, 0.5f},    {3000, 2000, 2.0f, 2.0f},
      {8000, 4000, 0.001f, 0.01f},  {20, 10, 0.5f, 3.2f},        {3000, 2000, -1.0f, 0.016f},
  };
  for (const auto &c : cases) {
    Open(c.w, c.h);
    EXPECT_FLOAT_EQ(window.ClampScale(c.factor), c.clamped) << c.w << "x" << c.h << " " << c.factor;
  }
  Open(8000, 4000);
  EXPECT_EQ(window.MinimumWidth(), 80);
  EXPECT_EQ(window.MinimumHeight(), 40);
}

TEST_F(ScaleAndSaveWindowTest, ResetUnsetsTheScalePartOnly) {
  Open(3000, 2000);
  // The entry first fills the fields, including the last size, so that their return to the unset
  // values means something. The text belongs to the subtitle and shares the same data object, so
  // it must survive.
  Finish(window.ScaleBox(), 50, &CScaleAndSaveWindow::OnScaleFinished);
  data.text = QStringLiteral("Abend");
  testing::internal::CaptureStdout();
  window.Reset();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("CScaleAndSaveWindow::Reset()"), std::string::npos);
  EXPECT_EQ(Target(), "-1x-1");
  EXPECT_EQ(Last(), "-1x-1");
  EXPECT_EQ(Size(data.sourceWidth, data.sourceHeight), "-1x-1");
  EXPECT_FALSE(data.scaleUsed);
  EXPECT_EQ(data.scale, 1.0f);
  EXPECT_EQ(data.scalePreset, -1);
  EXPECT_EQ(data.text, QStringLiteral("Abend"));
}

TEST_F(ScaleAndSaveWindowTest, SaveAcceptsAndBackRejects) {
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  window.show();
  // focusWidget names the child that gets the focus when the dialog becomes active, so the check
  // does not depend on the test's window being active.
  EXPECT_EQ(window.focusWidget(), window.SaveButton());
  window.SaveButton()->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // Accepting has hidden the dialog, so it is shown again before the second button. The expected
  // result differs from the first, so a value left over from the save would be noticed.
  window.show();
  window.BackButton()->click();
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_FALSE(window.isVisible());
}

// The dialog on a 3000 x 2000 crop after 50 %, rendered in each language
// into LMV_RENDER_DIR (or a temporary folder) for a look.
class ScaleAndSaveWindowLook : public ::testing::TestWithParam<const char *> {};

TEST_P(ScaleAndSaveWindowLook, RendersPresetsEntriesAndButtons) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the dialog is constructed, so that the title, the buttons and the preset
  // names are all looked up in this language.
  QCoreApplication::installTranslator(&translator);
  GUI::InitKitResources();
  const GUI::SStyleSettings style;
  GUI::SetCurrentStyle(style);
  {
    SCropData data;
    CScaleAndSaveWindow look(&data, nullptr);
    ASSERT_TRUE(GUI::LoadStyleSheetFrom(&look, GUI::MainStyleSheetPath(), style));
    look.Reset();
    data.sourceWidth = data.targetWidth = 3000;
    data.sourceHeight = data.targetHeight = 2000;
    look.UpdatePresets();
    look.ScaleBox()->setValue(50);
    look.OnScaleFinished();
    const bool german = locale == QLatin1String("de_DE");
    EXPECT_EQ(look.windowTitle(), german ? QStringLiteral("Skalieren und Speichern") : QStringLiteral("Scale and Save"));
    EXPECT_EQ(look.SaveButton()->text(), german ? QStringLiteral("Speichern") : QStringLiteral("Save"));
    EXPECT_NE(look.PresetBox()->itemText(1), QStringLiteral("ScalePresetUser"));
    look.show();
    // Lets the layout and painting finish before the picture is taken.
    QCoreApplication::processEvents();
    const QString path = folder + QStringLiteral("/scale_and_save_%1.png").arg(locale);
    EXPECT_TRUE(look.grab().save(path)) << path.toStdString();
    // The open preset list beside it.
    look.PresetBox()->showPopup();
    QCoreApplication::processEvents();
    const QString listPath = folder + QStringLiteral("/scale_and_save_list_%1.png").arg(locale);
    // The open list is a window of its own and is missing from a picture of the dialog, so it is
    // grabbed through its view's top-level window.
    EXPECT_TRUE(look.PresetBox()->view()->window()->grab().save(listPath)) << listPath.toStdString();
    look.PresetBox()->hidePopup();
  }
  // By now the block has destroyed the dialog. The style and translator are shared by the whole
  // program and must not carry over into the next language or test.
  GUI::ClearCurrentStyle();
  QCoreApplication::removeTranslator(&translator);
}

// Each language runs as a separate test, so a failure names the one concerned and the two write
// differently named pictures.
INSTANTIATE_TEST_SUITE_P(Languages, ScaleAndSaveWindowLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
