// The texture chooser: the grid chosen for a number of textures and a
// screen, the thumbnails of filled and empty slots, the frame of the current
// slot, and what the modal run returns.

#include <gtest/gtest.h>

#include <cstring>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSlider>

#include "engine/core/slots.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/viewers/texture_chooser.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

constexpr int kFirstSlot = 1000;

TEST(TextureChooserLayout, TheFirstCandidateWithRoomWinsOnAFullHdScreen) {
  // 1920 x 1080 gives 1344 x 756 to the grid.
  const CTextureSelector::Layouts layouts = CTextureSelector::ComputeLayouts(1344, 756);
  struct Case {
    int count;
    int index, columns, rows, thumb;
  };
  const Case cases[] = {
      {1, 0, 3, 1, 438},  {2, 0, 3, 1, 438},  {3, 0, 3, 1, 438},  {4, 1, 4, 1, 326},
      {29, 11, 6, 5, 141}, {30, 11, 6, 5, 141}, {31, 12, 8, 4, 158}, {32, 12, 8, 4, 158},
      {50, 16, 10, 5, 124}, {60, 16, 10, 5, 124},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " textures");
    const int index = CTextureSelector::ChooseLayout(layouts, c.count);
    EXPECT_EQ(index, c.index);
    const STextureSelectorLayout &l = layouts[static_cast<size_t>(index)];
    EXPECT_EQ(l.iColumns, c.columns);
    EXPECT_EQ(l.iRows, c.rows);
    EXPECT_EQ(l.iThumbSize, c.thumb);
    EXPECT_EQ(l.iSpacing, 5);
  }
  EXPECT_EQ(layouts[16].iThumbSize + 2 * layouts[16].iSpacing, 134);  // the button edge
}

TEST(TextureChooserLayout, CandidatesWithoutRoomAreZeroedAndNeverChosenByCapacity) {
  // 42 / 4 - 10 = 0: only 3 x 1 fits (42 / 3 - 10 = 4).
  const CTextureSelector::Layouts layouts = CTextureSelector::ComputeLayouts(42, 400);
  EXPECT_EQ(layouts[0].iColumns, 3);
  EXPECT_EQ(layouts[0].iThumbSize, 4);
  EXPECT_EQ(layouts[1].iColumns, 0);
  EXPECT_EQ(layouts[16].iColumns, 0);
  EXPECT_EQ(layouts[16].iThumbSize, 0);
  EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, 3), 0);
  EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, 4), 16);  // zeroed: the dialog shows no button
  const CTextureSelector::Layouts none = CTextureSelector::ComputeLayouts(0, 0);
  for (const STextureSelectorLayout &l : none) EXPECT_EQ(l.iColumns * l.iRows * l.iThumbSize, 0);
}

class TextureChooser : public ::testing::Test {
 protected:
  TextureChooser() : screen(1920) {}
  ~TextureChooser() override {
    for (int slot : filled) MP_UI_ReleaseTexture(slot);
  }

  // Slots with a small flat texture each.
  void Fill(int first, int count) {
    for (int slot = first; slot < first + count; ++slot) {
      MP_UI_AllocTexture(slot, 8, 8, 6, 2);
      std::memset(MP_UI_GetTextureData(slot), 0x40 + (slot % 64), 8 * 8 * 6);
      filled.push_back(slot);
    }
  }

  // Shows the dialog for the range as SelectTexture would, without running it.
  void Show(int minimum, int maximum, int value) {
    ASSERT_TRUE(chooser.Prepare(minimum, maximum, value));
    chooser.show();
    QApplication::processEvents();
  }

  int Visible() const {
    int n = 0;
    for (int r = 0; r < CTextureSelector::kRows; ++r)
      for (int c = 0; c < CTextureSelector::kColumns; ++c) n += chooser.button(r, c)->isVisible() ? 1 : 0;
    return n;
  }

  ScreenWidthScope screen;
  CTextureSelector chooser{nullptr};
  std::vector<int> filled;
};

TEST_F(TextureChooser, SixtyTexturesOfferTheFirstFiftyAndFrameTheCurrentOne) {
  Fill(kFirstSlot, 60);
  Show(kFirstSlot, kFirstSlot + 59, kFirstSlot + 3);
  ASSERT_EQ(chooser.layoutIndex(), 16);
  const int t = chooser.layout().iThumbSize;
  ASSERT_GT(t, 8);
  EXPECT_EQ(Visible(), 50);
  for (int r = 0; r < CTextureSelector::kRows; ++r)
    for (int c = 0; c < CTextureSelector::kColumns; ++c) {
      GUI::CPushButton *b = chooser.button(r, c);
      EXPECT_TRUE(b->isEnabled());
      EXPECT_EQ(b->size(), QSize(t + 10, t + 10));
      EXPECT_EQ(b->iconSize(), QSize(t, t));
      EXPECT_FALSE(b->icon().isNull());
    }
  // The current slot carries the selection frame (two lines of the select
  // colour, one of the shadow); its neighbour does not. Without a colour
  // scheme the select colour is red.
  bool ok = false;
  const uint scheme = GUI::ResolveStyle(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
  const QRgb select = 0xFF000000u | (ok ? scheme : 0xFF0000u);
  const QImage current = chooser.button(0, 3)->icon().pixmap(QSize(t, t)).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage other = chooser.button(0, 4)->icon().pixmap(QSize(t, t)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(current.size(), QSize(t, t));
  EXPECT_EQ(current.pixel(0, t / 2), select);
  EXPECT_EQ(current.pixel(1, t / 2), select);
  EXPECT_EQ(current.pixel(2, t / 2), 0xFF2E2E2Eu);
  EXPECT_EQ(current.pixel(t / 2, t - 2), select);
  EXPECT_NE(other.pixel(0, t / 2), select);
  // The last button offered is slot +49: pressing it chooses it.
  chooser.button(4, 9)->click();
  EXPECT_EQ(chooser.selected(), kFirstSlot + 49);
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

TEST_F(TextureChooser, FewTexturesGetThreeButtonsAndAnEmptySlotStaysDisabled) {
  Fill(kFirstSlot, 1);
  Show(kFirstSlot, kFirstSlot + 1, kFirstSlot);  // the second slot holds nothing
  EXPECT_EQ(chooser.layoutIndex(), 0);
  EXPECT_EQ(Visible(), 3);
  EXPECT_TRUE(chooser.button(0, 0)->isEnabled());
  EXPECT_FALSE(chooser.button(0, 1)->isEnabled());
  EXPECT_TRUE(chooser.button(0, 1)->icon().isNull());
  EXPECT_FALSE(chooser.button(0, 2)->isEnabled());
  EXPECT_FALSE(chooser.button(0, 3)->isVisible());
  EXPECT_FALSE(chooser.button(1, 0)->isVisible());
  // A second showing with fewer buttons hides the rest again.
  chooser.hide();
  Fill(kFirstSlot + 1, 49);
  Show(kFirstSlot, kFirstSlot + 49, kFirstSlot);
  EXPECT_EQ(Visible(), 50);
  chooser.hide();
  Show(kFirstSlot, kFirstSlot + 2, kFirstSlot);
  EXPECT_EQ(Visible(), 3);
  EXPECT_TRUE(chooser.button(0, 2)->isEnabled());
}

TEST_F(TextureChooser, TheRunReturnsThePressedSlotOrTheOldValueAndRefusesBadRanges) {
  Fill(kFirstSlot, 5);
  QSlider slider;
  slider.setRange(kFirstSlot, kFirstSlot + 4);
  slider.setValue(kFirstSlot + 2);
  struct Case {
    const char *what;
    int row, column;  // pressed; -1: closed without a choice
    int result;
  };
  const Case cases[] = {
      {"another", 0, 4, kFirstSlot + 4},
      {"the current one", 0, 2, kFirstSlot + 2},
      {"closed", -1, -1, kFirstSlot + 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QTimer::singleShot(0, &chooser, [&] {
      ASSERT_TRUE(chooser.isVisible());
      if (c.row < 0)
        chooser.reject();
      else
        chooser.button(c.row, c.column)->click();
    });
    EXPECT_EQ(chooser.SelectTexture(&slider), c.result);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(slider.value(), kFirstSlot + 2);  // the chooser commits nothing
  }

  // No dialog for a negative or empty range or value: the value comes back.
  struct Bad {
    int minimum, maximum, value;
  };
  const Bad bad[] = {{-1, 4, 2}, {0, -1, 0}, {5, 4, 5}, {kFirstSlot, kFirstSlot + 4, -1}};
  bool shown = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, &chooser, [&] {
    if (chooser.isVisible()) {
      shown = true;
      chooser.reject();
    }
  });
  guard.start(0);
  for (const Bad &b : bad) EXPECT_EQ(chooser.SelectTexture(b.minimum, b.maximum, b.value), b.value);
  EXPECT_FALSE(shown);
  EXPECT_EQ(chooser.SelectTexture(nullptr), -1);
}

}  // namespace
