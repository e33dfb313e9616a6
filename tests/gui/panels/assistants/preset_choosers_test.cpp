// The gradient and grain-default choosers: the index of the clicked
// picture, -1 after every show until a click, closing without a choice, and
// the button sizes by screen class.

#include "gui/panels/assistants/preset_choosers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

TEST(GradientChooser, ClickedButtonGivesItsIndexAndEveryShowStartsWithoutAChoice) {
  ScreenWidthScope screen(1920);
  HDRGradientWindow window(nullptr);
  EXPECT_EQ(window.m_iSelection, -1);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a Gradient Preset"));

  struct Case {
    int button;
    int selection;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{87, 87}}) {
    SCOPED_TRACE(c.button);
    window.show();
    EXPECT_EQ(window.m_iSelection, -1);
    window.m_pGradientButtons[c.button]->click();
    EXPECT_EQ(window.m_iSelection, c.selection);
    EXPECT_FALSE(window.isVisible());
  }

  // A later show without a click: "Schließen", and the window's own close, leave -1.
  window.show();
  window.m_pCloseButton->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.m_iSelection, -1);
  window.show();
  window.m_pGradientButtons[5]->click();
  window.show();
  window.close();
  EXPECT_EQ(window.m_iSelection, -1);

  // The choosing slot reached other than through a picture keeps the
  // selection and still closes.
  window.show();
  window.m_pGradientButtons[3]->click();
  QMetaObject::invokeMethod(&window, "gradientButtonClicked", Qt::DirectConnection);
  EXPECT_EQ(window.m_iSelection, 3);
  window.show();
  QMetaObject::invokeMethod(&window, "gradientButtonClicked", Qt::DirectConnection);
  EXPECT_EQ(window.m_iSelection, -1);
  EXPECT_FALSE(window.isVisible());
}

TEST(GradientChooser, ModalRunEndsRejectedWithTheChoiceInTheSelection) {
  ScreenWidthScope screen(1920);
  HDRGradientWindow window(nullptr);
  QTimer::singleShot(0, &window, [&window] { window.m_pGradientButtons[42]->click(); });
  EXPECT_EQ(window.exec(), QDialog::Rejected);
  EXPECT_EQ(window.m_iSelection, 42);
  // Escape ends a run without a choice.
  QTimer::singleShot(0, &window, [&window] { window.reject(); });
  window.exec();
  EXPECT_EQ(window.m_iSelection, -1);
}

TEST(GradientChooser, EveryButtonShowsItsShippedGradientPicture) {
  GUI::InitKitResources();
  GUI::InitIconTheme();
  ScreenWidthScope screen(1920);
  HDRGradientWindow window(nullptr);
  for (int n = 0; n < 88; ++n) {
    SCOPED_TRACE(n);
    const QIcon icon = window.m_pGradientButtons[n]->icon();
    ASSERT_TRUE(icon.availableSizes().contains(QSize(80, 80)));
    const QImage picture = icon.pixmap(80, 80).toImage();
    // Opaque grey from (nearly) black to (nearly) white.
    int low = 255, high = 0;
    for (int y = 0; y < 80; y += 3)
      for (int x = 0; x < 80; x += 3) {
        const QRgb p = picture.pixel(x, y);
        EXPECT_EQ(qAlpha(p), 255);
        low = std::min(low, qGreen(p));
        high = std::max(high, qGreen(p));
      }
    EXPECT_LE(low, 30);
    EXPECT_GE(high, 225);
  }
}

TEST(PresetChoosers, ButtonSizesFollowTheScreenClassWhereTheyShould) {
  struct Case {
    int screenWidth;
    int gradientSide;
  };
  for (const Case c : {Case{1920, 72}, Case{3839, 72}, Case{3840, 92}}) {
    SCOPED_TRACE(c.screenWidth);
    ScreenWidthScope screen(c.screenWidth);
    HDRGradientWindow gradients(nullptr);
    for (GUI::CPushButton *button : gradients.m_pGradientButtons) {
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->size(), QSize(c.gradientSide, c.gradientSide));
      EXPECT_EQ(button->minimumSize(), button->maximumSize());
    }
    EXPECT_EQ(gradients.m_pCloseButton->size(), QSize(106, 34));
    HDRGrainDefaultWindow grain(nullptr);
    for (GUI::CPushButton *button : grain.m_pStyleButtons) {
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->size(), QSize(504, 384));
    }
  }
}

// Each style shows its picture at the button's size: the plain one smooth,
// the grainy one with a noisy sky.
TEST(GrainDefaultChooser, EachStyleShowsItsPictureFillingTheButton) {
  ScreenWidthScope screen(1920);
  GUI::InitIconTheme();
  HDRGrainDefaultWindow window(nullptr);
  double spread[2] = {0.0, 0.0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    GUI::CPushButton *button = window.m_pStyleButtons[i];
    EXPECT_EQ(button->iconSize(), QSize(480, 360));
    const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
    ASSERT_EQ(picture.size(), QSize(480, 360));
    // Neighbouring pixels of the sky differ only with grain.
    for (int x = 20; x < 200; ++x) spread[i] += std::abs(qGray(picture.pixel(x, 40)) - qGray(picture.pixel(x + 1, 40)));
  }
  EXPECT_LT(spread[0], 60.0);
  EXPECT_GT(spread[1], 4 * 180.0);
}

TEST(GrainDefaultChooser, SecondStyleGivesOneAndClosingWithoutAClickLeavesMinusOne) {
  ScreenWidthScope screen(1920);
  HDRGrainDefaultWindow window(nullptr);
  EXPECT_EQ(window.m_iSelection, -1);
  window.show();
  window.m_pStyleButtons[1]->click();
  EXPECT_EQ(window.m_iSelection, 1);
  EXPECT_FALSE(window.isVisible());
  window.show();
  EXPECT_EQ(window.m_iSelection, -1);
  window.m_pStyleButtons[0]->click();
  EXPECT_EQ(window.m_iSelection, 0);
  window.show();
  window.reject();
  EXPECT_EQ(window.m_iSelection, -1);
  window.show();
  QMetaObject::invokeMethod(&window, "graindefaultButtonClicked", Qt::DirectConnection);
  EXPECT_EQ(window.m_iSelection, -1);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
