// The parameter page built for an operator: which widgets exist, which are
// shown, their sizes by screen class, and the wanted texture slots.

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include "engine/core/slots.h"
#include "gui/panels/assistants/position_picker.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "tests/gui/panels/assistants/picker_values.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Feeds small operator descriptions to the panel through read() and checks the widgets, found
// either through the lists in SOperatorPage or, where a page has no list for them, by icon name or
// label text. Pages are numbered in reading order, and operatorPage() creates the controls on
// first use, so it comes before a search through a page's children. Visibility checks also need
// the host shown and the right page current. The marks for wanted texture slots live outside the
// panel and outlast a test.
QList<QPushButton *> ButtonsWithIcon(QWidget *root, const QString &icon) {
  QList<QPushButton *> found;
  for (QPushButton *button : root->findChildren<QPushButton *>())
    if (button->icon().name() == icon) found.append(button);
  return found;
}

// Tests for existence, not visibility: a hidden label with exactly this text counts too.
bool HasNoParameterLabel(QWidget *page) {
  for (QLabel *label : page->findChildren<QLabel *>())
    if (label->text() == QStringLiteral("keine Parameter verfügbar")) return true;
  return false;
}

class PageSizeTest : public PanelTest, public ::testing::WithParamInterface<int> {
 protected:
  PageSizeTest() : PanelTest(GetParam()) {}
};

// Sizes follow the tier b: 80 below 2560, 150 below 3840, 250 above.
TEST_P(PageSizeTest, WidgetSizesFollowTheScreenTier) {
  const int width = GetParam();
  // The widths 1920, 2560 and 3840 give 80, 150 and 250. The last two sit right on a limit and so
  // prove that the limit itself belongs to the upper tier.
  const int b = width < 2560 ? 80 : width < 3840 ? 150 : 250;
  const bool large = width >= 3840;
  read(Operator("MP_calcPixelA", "a", "color",
                Slider("s") + QStringLiteral("<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"900\" max=\"901\"/>"
                                             "<position visible=\"1\" version=\"0\" name=\"p\"/>") +
                    ComboAndGeometry()));
  const SOperatorPage &page = panel->operatorPage(0);
  // Integer arithmetic, multiplied before dividing: b = 80 gives 60 + 136 = 196, b = 150 gives 112
  // + 136 = 248 with the half cut off. Dividing 45 by 60 first would give 0.
  EXPECT_EQ(page.comboBoxes[0]->width(), b * 45 / 60 + 136);
  EXPECT_EQ(page.comboBoxes[0]->height(), large ? 32 : 24);
  EXPECT_EQ(page.opacitySpinBoxes[0]->width(), b * 13 / 60 + 55);
  const int e = large ? 22 : 14;
  // The slider gives up exactly the width of its button, so both together take b + 224: at 1920
  // that is 290 + 14 = 304.
  EXPECT_EQ(page.sliders[0]->width(), b - e + 224);
  EXPECT_EQ(page.sliderButtons[0]->size(), QSize(e, large ? 22 : 18));
  EXPECT_EQ(page.sliderButtons[1]->height(), large ? 48 : 40);
  // The icon changes at 2560 but the button height at 3840, so the 2560 run expects the larger
  // icon in a button 40 pixels high.
  EXPECT_EQ(page.sliderButtons[1]->icon().name(), width < 2560 ? QStringLiteral("TextureSelect_050")
                                                                : QStringLiteral("TextureSelect_150"));
  EXPECT_EQ(page.positionPickers[0]->width(), b + 230);
  // b / 8 is cut to whole pixels: 10, 18 and 31 for the three tiers, which makes the edit button
  // 62, 70 and 83 wide.
  EXPECT_EQ(page.geometryEditButtons[0]->size(), QSize(b / 8 + 52, large ? 40 : 32));
  EXPECT_EQ(page.geometryClearButtons[0]->width(), b / 8 + 40);
  const QList<QPushButton *> browsers = ButtonsWithIcon(panel, QStringLiteral("HDRBrowser"));
  // Stops here unless there is exactly one button, since the next line reads the first entry.
  ASSERT_EQ(browsers.size(), 1);
  EXPECT_EQ(browsers[0]->size(), QSize(32, large ? 32 : 26));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, PageSizeTest, ::testing::Values(1920, 2560, 3840));

class PagesTest : public PanelTest {};

TEST_F(PagesTest, HiddenComboKeepsItsWidgetsAndSlotWithoutBrowser) {
  read(Operator("MP_calcPixelA", "a", "mask", Slider("s") + ComboAndGeometry(QStringLiteral("0"))));
  const SOperatorPage &page = panel->operatorPage(0);
  ASSERT_EQ(page.comboBoxes.size(), 1);
  EXPECT_TRUE(page.comboBoxes[0]->isHidden());
  EXPECT_EQ(page.comboBoxes[0]->count(), 0);
  EXPECT_TRUE(page.opacitySpinBoxes[0]->isHidden());
  EXPECT_TRUE(ButtonsWithIcon(panel, QStringLiteral("HDRBrowser")).isEmpty());
  // The slider has slot 0 and the combo slot 1. Hiding the combo leaves its slot in the template.
  EXPECT_EQ(panel->templateSlots(0)[1].eType, eCOMBO);
  // A hidden geometry element has no buttons, only null entries.
  ASSERT_EQ(page.geometryEditButtons.size(), 1);
  EXPECT_EQ(page.geometryEditButtons[0], nullptr);
  EXPECT_EQ(page.geometryPasteButtons[0], nullptr);
  EXPECT_FALSE(page.geometryPickers[0]->isEnabled());
  // A shown combo is filled with the blend modes, "Blendmode Normal" first.
  read(Operator("MP_calcPixelB", "b", "color", ComboAndGeometry()));
  // A second read() adds to the catalogue, so this operator is page 1 and the one above stays page
  // 0.
  const GUI::CComboBox *combo = panel->operatorPage(1).comboBoxes[0];
  ASSERT_GT(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Blendmode Normal"));
  EXPECT_EQ(combo->itemData(0).toInt(), 0);
  // As many visible rows as entries, so the open list need not scroll.
  EXPECT_EQ(combo->maxVisibleItems(), combo->count());
}

TEST_F(PagesTest, GeometryPickerStaysHiddenBehindItsFiveButtons) {
  read(Operator("MP_calcPixelA", "a", "color", ComboAndGeometry()));
  host.show();
  // isVisible() is true only if every ancestor is shown as well, so the host must be shown and
  // this page be the current one before the buttons are checked.
  panel->m_pParameterPages->setCurrentIndex(0);
  const SOperatorPage &page = panel->operatorPage(0);
  EXPECT_FALSE(page.geometryPickers[0]->isVisible());
  EXPECT_TRUE(page.geometryPickers[0]->isEnabled());
  // The copy button carries the icon named "GeometryPaste" and the paste
  // button the one named "GeometryCopy".
  const struct {
    GUI::CPushButton *button;
    const char *icon;
    // The expected start state; paste is the one button of the five that begins disabled.
    bool enabled;
  } buttons[] = {{page.geometryEditButtons[0], "GeometryEdit", true},
                 {page.geometryCopyButtons[0], "GeometryPaste", true},
                 {page.geometryPasteButtons[0], "GeometryCopy", false},
                 {page.geometryPresetButtons[0], "GeometryPreset", true},
                 {page.geometryClearButtons[0], "GeometryDelete", true}};
  for (const auto &entry : buttons) {
    SCOPED_TRACE(entry.icon);
    ASSERT_NE(entry.button, nullptr);
    EXPECT_TRUE(entry.button->isVisible());
    EXPECT_EQ(entry.button->icon().name(), QLatin1String(entry.icon));
    EXPECT_EQ(entry.button->isEnabled(), entry.enabled);
  }
  for (int i = 0; i < HDRPositionPicker::kValues; ++i) ASSERT_EQ(PickerPoints(page.geometryPickers[0])[i], 0.0f);
}

TEST_F(PagesTest, TextureSlidersMarkTheirSlotsAndNeverShow) {
  // Marks left by another test would break the checks around the range below, so all slots are
  // cleared first, the last one included.
  for (int slot = 0; slot <= PPOperators::kTextureSlotLast; ++slot) MP_UI_SetTextureNeeded(slot, 0);
  read(Operator("MP_calcPixelA", "a", "artwork",
                QStringLiteral("<slider visible=\"0\" version=\"0\" hastexture=\"1\" min=\"900\" max=\"917\" default=\"0\"/>"
                               "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"1270\" max=\"2000000000\"/>") +
                    ComboAndGeometry()));
  host.show();
  const SOperatorPage &page = panel->operatorPage(0);
  // Looks at five slots below the range and three above it, so a range that is off by one at
  // either end fails. The slider that marks these slots is itself hidden, which must not matter.
  for (int slot = 895; slot <= 920; ++slot)
    EXPECT_EQ(MP_UI_GetTextureNeeded(slot) != 0, slot >= 900 && slot <= 917) << slot;
  // A range beyond the engine's slots is cut at the last slot.
  EXPECT_NE(MP_UI_GetTextureNeeded(PPOperators::kTextureSlotLast), 0);
  EXPECT_FALSE(page.sliders[0]->isVisible());
  EXPECT_FALSE(page.sliders[1]->isVisible());
  EXPECT_FALSE(page.sliderButtons[0]->isVisible());
  // For a texture slider, visible="1" shows the button alone; the slider beside it stays hidden,
  // as checked above.
  EXPECT_TRUE(page.sliderButtons[1]->isVisible());
  EXPECT_EQ(page.sliderButtons[1]->toolTip(),
            QStringLiteral("<H4><p>Tooltip SliderButton Texture Select</p></H4><p></p>"));
  // The checks in this body are EXPECTs, which do not leave the function, so this clearing is
  // reached even when one of them fails.
  for (int slot = 0; slot <= PPOperators::kTextureSlotLast; ++slot) MP_UI_SetTextureNeeded(slot, 0);
}

// A slider suppresses the label even when it is hidden, while hidden combo and geometry rows do
// not. The hidden slider therefore gives a page with neither label nor visible control, which the
// end of the test looks at.
TEST_F(PagesTest, NoParameterLabelOnlyWithoutAnyControl) {
  const struct {
    const char *kernel;
    QString controls;
    bool label;
  } cases[] = {
      {"MP_calcPixelHiddenRows", ComboAndGeometry(QStringLiteral("0")), true},
      {"MP_calcPixelHiddenRowsAndSlider", Slider("s") + ComboAndGeometry(QStringLiteral("0")), false},
      {"MP_calcPixelOnlyHiddenSlider", Slider("s", "visible=\"0\" version=\"0\""), false},
      {"MP_calcPixelNothing", QString(), true},
      {"MP_calcPixelShownCombo", QStringLiteral("<combo visible=\"1\" version=\"0\"/>"), false},
  };
  QString body;
  // All cases go into one document, so the page index equals the index in the table.
  for (const auto &c : cases) body += Operator(QLatin1String(c.kernel), QStringLiteral("n"), QStringLiteral("mask"), c.controls);
  read(body);
  host.show();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].kernel);
    panel->operatorPage(i);  // its controls are made on first use
    QWidget *page = panel->m_pParameterPages->widget(i);
    EXPECT_EQ(HasNoParameterLabel(page), cases[i].label);
  }
  // The page whose only slider is hidden shows no control at all.
  panel->m_pParameterPages->setCurrentIndex(2);
  // The page was made current first; on any other page the children would be invisible anyway and
  // the loop would prove nothing.
  for (QWidget *child : panel->m_pParameterPages->widget(2)->findChildren<QWidget *>())
    EXPECT_FALSE(child->isVisible()) << child->metaObject()->className();
}

}  // namespace
