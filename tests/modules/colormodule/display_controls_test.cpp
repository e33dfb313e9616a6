/*
 * Checks the display controls in two steps: first the static mapping from colour index to overlay
 * colour, then the live buttons of a window built by the fixture. Clicks must change the public
 * value members and emit SigUpdate with the right flags. The second test is one running sequence,
 * so each expectation depends on the clicks and assignments before it.
 */
#include <QtTest/QTest>

#include "modules/colormodule/display_controls.h"
#include "tests/modules/colormodule/color_module_fixture.h"

namespace ColorModuleTest {
namespace {

using ColorModule::CDisplayControls;

TEST(DisplayControlsColours, EightOverlayColoursAndBlackOrWhiteForThePickableMask) {
  const struct {
    // Indices 8 and -1 lie just outside the eight colours and must fall back to the white of index
    // 0.
    int index;
    QColor colour;
  } table[] = {{0, {255, 255, 255}}, {1, {255, 32, 32}},  {2, {255, 165, 32}}, {3, {224, 224, 32}},
               {4, {32, 192, 32}},   {5, {48, 224, 224}}, {6, {64, 64, 255}},  {7, {192, 32, 192}},
               {8, {255, 255, 255}}, {-1, {255, 255, 255}}};
  for (const auto &c : table) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(CDisplayControls::ModifiedMaskColorOf(c.index), c.colour);
    EXPECT_EQ(CDisplayControls::ModifiedMaskColorOf(c.index).alpha(), 255);
  }
}

class DisplayControls : public ColorModuleWindow {
 protected:
  CDisplayControls *Controls() const { return window->DisplayControls(); }
};

TEST_F(DisplayControls, ButtonsSetTheValuesAndAskOnlyForTheOverlayWhenAColourChanges) {
  QList<uint> flags;
  // Stays connected for the whole test, so flags accumulates until it is cleared.
  QObject::connect(Controls(), &CDisplayControls::SigUpdate, [&](uint f) { flags << f; });
  EXPECT_TRUE(Controls()->m_bRealtimeUpdate);
  EXPECT_EQ(Controls()->PickableMaskColor(), QColor(0, 0, 0));

  QTest::mouseClick(Controls()->MaskColorButton(3), Qt::LeftButton);
  EXPECT_EQ(Controls()->m_iMMColor, 3);
  EXPECT_EQ(Controls()->ModifiedMaskColor(), QColor(224, 224, 32));
  QTest::mouseClick(Controls()->MaskColorButton(3), Qt::LeftButton);  // no change, no request
  EXPECT_EQ(flags, QList<uint>({64u}));

  Controls()->PickableMaskButton()->click();
  EXPECT_EQ(Controls()->m_iPMColor, 1);
  EXPECT_EQ(Controls()->PickableMaskColor(), QColor(255, 255, 255));
  Controls()->RealtimeButton()->click();
  EXPECT_FALSE(Controls()->m_bRealtimeUpdate);
  // One 64 from each mask colour change; the realtime toggle still signals, but with 0.
  EXPECT_EQ(flags, QList<uint>({64u, 64u, 0u}));

  // Values set elsewhere (a loaded project) show on the buttons, silently.
  flags.clear();
  Controls()->m_iMMColor = 6;
  Controls()->m_iPMColor = 0;
  Controls()->m_bRealtimeUpdate = true;
  // Plain member writes do not reach the buttons until this call.
  Controls()->UpdateControls();
  EXPECT_TRUE(Controls()->MaskColorButton(6)->isChecked());
  // Button 3 was checked by the earlier click, so the old selection must be released too.
  EXPECT_FALSE(Controls()->MaskColorButton(3)->isChecked());
  EXPECT_FALSE(Controls()->PickableMaskButton()->isChecked());
  EXPECT_TRUE(Controls()->RealtimeButton()->isChecked());
  EXPECT_TRUE(flags.isEmpty());
  // Any other pickable value is black.
  Controls()->m_iPMColor = 5;
  EXPECT_EQ(Controls()->PickableMaskColor(), QColor(0, 0, 0));
}

}  // namespace
}  // namespace ColorModuleTest
