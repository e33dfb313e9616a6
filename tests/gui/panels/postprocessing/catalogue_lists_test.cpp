// The catalogue lists: filling, lookup by kernel hash, header counters and
// heights, the search, type, panorama and importance filters, the tooltips
// and the layer-state captions of the applied list, and the texture button.

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>

#include "engine/core/slots.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "kit/collapsible.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "modules/viewers/texture_chooser.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// The filters hide entries and never take them out, so visibleOnly is what tells a filtered list
// from a full one. Texts come in row order, which lets the tests check sorting and filtering with
// one comparison.
QStringList Texts(const QListWidget *list, bool visibleOnly = false) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    if (!visibleOnly || !list->item(i)->isHidden()) texts.append(list->item(i)->text());
  return texts;
}

// Constructing the item with the list as parent appends it and gives the list ownership; the
// returned pointer is only for use while the entry is there. The entry goes into the list widget
// alone, not into a CPostProcessing.
QListWidgetItem *AddStackEntry(HDRPostProcessingPanel *panel, const QString &kernel, bool checked) {
  auto *entry = new QListWidgetItem(kernel, panel->m_pStackList);
  // The lookups go by this hash under Qt::UserRole, the same role the catalogue entries use, not
  // by the shown text.
  entry->setData(Qt::UserRole, static_cast<uint>(CPostProcessing::kernelHash(kernel)));
  entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
  entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return entry;
}

class ListsTest : public PanelTest {
 protected:
  // Importance classes of the kernels used: MaskRemove, DeNoiseBanding and
  // ColorTemperature 1; ColorFilter and TMmeanexp 2; unknown names 3.
  void readCatalogue() {
    // The reading order fixes the catalogue indexes that other tests rely on: TMmeanexp 0,
    // MaskRemove 1, SoftContrastX 2, ColorFilter 3, ColorTemperature 4, DeNoiseBanding 5,
    // TMunknown 6. New operators belong at the end, or the numbers in the lookup test shift.
    read(Operator("MP_calcPixelTMmeanexp", "Zweig", "tonemapping", ComboAndGeometry()) +
         Operator("MP_calcPixelMaskRemove", "Maske weg", "mask", ComboAndGeometry(), "pano=\"1\"") +
         Operator("MP_calcPixelSoftContrastX", "Weicher Kontrast", "exposure", ComboAndGeometry(), "pano=\"1\"") +
         Operator("MP_calcPixelColorFilter", "farbfilter", "color", ComboAndGeometry()) +
         Operator("MP_calcPixelColorTemperature", "Farbtemperatur", "color", ComboAndGeometry(), "pano=\"1\"") +
         Operator("MP_calcPixelDeNoiseBanding", "Kontrast Maske", "mask", ComboAndGeometry(), "pano=\"1\"") +
         Operator("MP_calcPixelTMunknown", "alpha", "tonemapping", ComboAndGeometry()));
    // The add-on brings one type not seen before, geometry, and one that is already there, color.
    // So "Beta" has to open a group at the end while "Aaa" has to join the existing color group.
    read(Operator("MP_calcPixelAddonGeo", "Beta", "geometry", ComboAndGeometry()) +
             Operator("MP_calcPixelAddonColor", "Aaa", "color", ComboAndGeometry()),
         true);
    // The lists must be filled before the two filter calls, which set the hidden state of entries
    // that exist by then.
    panel->AddEffectsToListWidgets();
    panel->updateFilterTMList();
    panel->resetCategoryFilter();
  }
  // setText emits textChanged but not textEdited, and no filter call follows it in the tests, so
  // the filter has to react to a text set by the program too.
  void search(const QString &text) { panel->m_pSearchLineEdit->setText(text); }
};

// The names mix upper and lower case on purpose. A plain character comparison would put "Zweig"
// before "alpha", because capitals have the smaller codes, and "Farbtemperatur" before
// "farbfilter".
TEST_F(ListsTest, ListsAreFilledByTypeGroupSortedIgnoringCase) {
  readCatalogue();
  EXPECT_EQ(Texts(panel->m_pTonemappingList), QStringList({"alpha", "Zweig"}));
  // Groups in order of first appearance; a type first met in an add-on after them.
  EXPECT_EQ(Texts(panel->m_pPostProcessList),
            QStringList({"Kontrast Maske", "Maske weg", "Weicher Kontrast", "Aaa", "farbfilter", "Farbtemperatur", "Beta"}));
  // An entry without a list would be in the catalogue but in neither widget; the add-on's two
  // entries are covered here as well.
  for (QListWidgetItem *item : panel->m_catalogueItems) EXPECT_NE(item->listWidget(), nullptr);
}

// The three names are equal when case is ignored, so the sort must be stable. The kernels are read
// as B, A, C: breaking ties by kernel would give A, B, C, and breaking them by letter case would
// move the lower-case "name" to one end.
TEST_F(ListsTest, EqualNamesKeepReadingOrder) {
  read(Operator("MP_calcPixelB", "Name", "color", ComboAndGeometry()) + Operator("MP_calcPixelA", "name", "color", ComboAndGeometry()) +
       Operator("MP_calcPixelC", "Name", "color", ComboAndGeometry()));
  panel->AddEffectsToListWidgets();
  QStringList kernels;
  // The texts can't tell the three entries apart, so each row is traced back to its operator
  // through the stored hash.
  for (int i = 0; i < panel->m_pPostProcessList->count(); ++i)
    kernels.append(panel->m_catalogueOperators.at(panel->findOperatorIndex(panel->m_pPostProcessList->item(i)->data(Qt::UserRole).toUInt())).Kernel);
  EXPECT_EQ(kernels, QStringList({"MP_calcPixelB", "MP_calcPixelA", "MP_calcPixelC"}));
}

TEST_F(ListsTest, LookupByHashFindsTheFirstItemOrNothing) {
  readCatalogue();
  EXPECT_EQ(panel->findOperatorIndex(CPostProcessing::kernelHash("MP_calcPixelColorFilter")), 3);
  EXPECT_EQ(panel->findOperatorIndex(CPostProcessing::kernelHash("MP_calcPixelNowhere")), -1);
  // Two items of one hash: the earlier one.
  panel->m_catalogueItems[5]->setData(Qt::UserRole, panel->m_catalogueItems[3]->data(Qt::UserRole));
  // Entry 5 now carries the hash of entry 3, so a search that kept the last match would answer 5.
  EXPECT_EQ(panel->findOperatorIndex(CPostProcessing::kernelHash("MP_calcPixelColorFilter")), 3);
  AddStackEntry(panel, "MP_calcPixelTMmeanexp", true);
  AddStackEntry(panel, "MP_calcPixelNowhere", true);
  // Rows of the applied list are turned into catalogue indexes: row 0 holds a known kernel, row 1
  // an unknown one, and row 2 is past the end. The last two both give -1, so callers can't tell a
  // missing row from an unknown kernel.
  EXPECT_EQ(panel->findStackOperatorIndex(0), 0);
  EXPECT_EQ(panel->findStackOperatorIndex(1), -1);
  EXPECT_EQ(panel->findStackOperatorIndex(2), -1);
}

class HeaderTest : public PanelTest, public ::testing::WithParamInterface<std::tuple<int, int, int, int>> {
 protected:
  // The screen width has to reach the base constructor, because the panel's row heights depend on
  // it and the test body runs too late to change it.
  HeaderTest() : PanelTest(std::get<0>(GetParam())) {}
};

// (screen width, entries, checked, list height)
TEST_P(HeaderTest, StackHeaderCountsAndHeight) {
  const auto [width, entries, checked, height] = GetParam();
  // The first entries up to the number checked get the tick, so the header's first number differs
  // from its second in the 5/3 cases.
  for (int i = 0; i < entries; ++i) AddStackEntry(panel, QStringLiteral("MP_calcPixel%1").arg(i), i < checked);
  // Calls counted before this point don't matter here, so the test compares against the count
  // taken now instead of a fixed number.
  const int setups = panel->setupCalls;
  panel->updateListHeader();
  EXPECT_EQ(panel->m_pStackGroup->title(), QStringLiteral("gewählte Filter (%1/%2)").arg(checked).arg(entries));
  EXPECT_EQ(panel->m_pStackList->height(), height);
  EXPECT_EQ(panel->setupCalls, setups + 1);
  EXPECT_EQ(panel->toolbarCalls, 1);
}

// The heights fit rows of 18, 23 and 28 pixels at the three widths, with one row more than there
// are entries, plus 1: 6 * 18 + 1 = 109, 6 * 23 + 1 = 139, 6 * 28 + 1 = 169, and 19 for an empty
// list. Forty entries would need 41 * 18 + 1 = 739, so the last case shows the limit of 539.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderTest,
                         ::testing::Values(std::make_tuple(1920, 5, 3, 109), std::make_tuple(2560, 5, 3, 139),
                                           std::make_tuple(3840, 5, 3, 169), std::make_tuple(1920, 0, 0, 19),
                                           std::make_tuple(1920, 40, 40, 539)));

// Entries 12 to 19 are hidden by hand, without a filter, so the header must count from the hidden
// state of the entries: 20 - 8 = 12 shown. The other list was given nothing and must read 0/0.
TEST_F(ListsTest, CatalogueHeadersCountShownEntries) {
  for (int i = 0; i < 20; ++i)
    read(Operator(QStringLiteral("MP_calcPixelTM%1").arg(i), QStringLiteral("t%1").arg(i), "tonemapping", ComboAndGeometry()));
  panel->AddEffectsToListWidgets();
  for (int i = 12; i < 20; ++i) panel->m_pTonemappingList->item(i)->setHidden(true);
  panel->updateListHeader();
  EXPECT_EQ(panel->m_pTonemappingSection->Headline()->text(), QStringLiteral("Tonemapping (12/20)"));
  EXPECT_EQ(panel->m_pPostProcessSection->Headline()->text(), QStringLiteral("Post-Processing Filter (0/0)"));
}

TEST_F(ListsTest, SearchMatchesAnywhereIgnoringCaseWithinTheTypeFilter) {
  readCatalogue();
  // The lower-case text has to match at the start of "Kontrast Maske" and at the end of "Weicher
  // Kontrast".
  search(QStringLiteral("kontrast"));
  EXPECT_EQ(Texts(panel->m_pPostProcessList, true), QStringList({"Kontrast Maske", "Weicher Kontrast"}));
  // An unchecked type hides its operators whatever the search.
  panel->m_pTypeButtons[eOP_MASK]->click();
  EXPECT_EQ(Texts(panel->m_pPostProcessList, true), QStringList({"Weicher Kontrast"}));
  search(QString());
  // Clearing the search lifts the text condition only; the mask type is still unchecked, so its
  // operators stay hidden.
  EXPECT_FALSE(Texts(panel->m_pPostProcessList, true).contains(QStringLiteral("Maske weg")));
  panel->m_pTypeButtons[eOP_MASK]->click();
  EXPECT_EQ(Texts(panel->m_pPostProcessList, true).size(), 7);
  EXPECT_EQ(panel->m_pPostProcessSection->Headline()->text(), QStringLiteral("Post-Processing Filter (7/7)"));
}

TEST_F(ListsTest, AllAndNoneSetTheTypeButtonsButNotPanorama) {
  readCatalogue();
  // Four post-processing operators were read with pano="1". Neither add-on operator was, so "Aaa"
  // and "Beta" go along with "farbfilter".
  panel->m_pPanoramaButton->click();
  EXPECT_EQ(Texts(panel->m_pPostProcessList, true),
            QStringList({"Kontrast Maske", "Maske weg", "Weicher Kontrast", "Farbtemperatur"}));
  panel->m_pNoTypesButton->click();
  for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) EXPECT_FALSE(panel->m_pTypeButtons[code]->isChecked());
  EXPECT_TRUE(panel->m_pPanoramaButton->isChecked());
  // An entry must pass both the type and the panorama condition; with no type checked, a
  // panorama-capable operator is hidden too.
  EXPECT_TRUE(Texts(panel->m_pPostProcessList, true).isEmpty());
  panel->m_pAllTypesButton->click();
  for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) EXPECT_TRUE(panel->m_pTypeButtons[code]->isChecked());
  EXPECT_TRUE(panel->m_pPanoramaButton->isChecked());
  // All brings the types back but not the full list: the panorama button is still down and holds
  // it at four of seven.
  EXPECT_EQ(Texts(panel->m_pPostProcessList, true).size(), 4);
}

TEST_F(ListsTest, ImportanceButtonsAreExclusive) {
  readCatalogue();
  // The button number is the importance class to show, and 0 lifts the filter. The cases run one
  // after another on the same panel, so each click starts from the state the case before it left;
  // the repeated 1 only means something right after the first.
  const struct {
    int button;
    QStringList shown;
  } cases[] = {
      {2, {"farbfilter"}},
      {1, {"Kontrast Maske", "Maske weg", "Farbtemperatur"}},
      {1, {"Kontrast Maske", "Maske weg", "Farbtemperatur"}},  // the checked one stays checked
      {3, {"Weicher Kontrast", "Aaa", "Beta"}},
      {0, {"Kontrast Maske", "Maske weg", "Weicher Kontrast", "Aaa", "farbfilter", "Farbtemperatur", "Beta"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.button);
    panel->m_pImportanceButtons[c.button]->click();
    // Checking all four buttons catches one that stays down after another was pressed, as well as
    // one that comes up when clicked twice.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->m_pImportanceButtons[i]->isChecked(), i == c.button);
    EXPECT_EQ(Texts(panel->m_pPostProcessList, true), c.shown);
  }
}

class ToneMappingHeightTest : public PanelTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The pair holds the screen width and the smallest list height expected at that width.
  ToneMappingHeightTest() : PanelTest(GetParam().first) {}
};

TEST_P(ToneMappingHeightTest, ListNeverShrinksBelowItsMinimum) {
  const int minimum = GetParam().second;
  // Recovers the size step from the minimum: 70 gives 0, 90 gives 1 and 110 gives 2. The row
  // height used further down is 18 + 5 * n, so 18, 23 or 28.
  const int n = (minimum - 70) / 20;
  // Kernels with a digit appended are unknown names and fall into class 3. The last two rounds
  // both use the plain MP_calcPixelTMmeanexp, and the second of them adds no operator: "t10" is
  // there, "t11" is not, and 11 entries remain from 12 reads.
  for (int i = 0; i < 12; ++i)
    read(Operator(i < 10 ? QStringLiteral("MP_calcPixelTMmeanexp%1").arg(i) : QStringLiteral("MP_calcPixelTMmeanexp"),
                  QStringLiteral("t%1").arg(i), "tonemapping", ComboAndGeometry()));
  panel->AddEffectsToListWidgets();
  // Only the class-2 kernel remains with button 2: the minimum holds.
  panel->m_pTMImportanceButtons[2]->click();
  EXPECT_EQ(Texts(panel->m_pTonemappingList, true), QStringList({"t10"}));
  EXPECT_EQ(panel->m_pTonemappingList->height(), minimum);
  // No kernel here is of class 1, so this is the empty list; it must keep the minimum height as
  // well.
  panel->m_pTMImportanceButtons[1]->click();
  EXPECT_TRUE(Texts(panel->m_pTonemappingList, true).isEmpty());
  EXPECT_EQ(panel->m_pTonemappingList->height(), minimum);
  panel->m_pTMImportanceButtons[0]->click();
  // Eleven rows need 18 * 11 - 2 = 196, 23 * 11 - 2 = 251 or 28 * 11 - 2 = 306 pixels, all above
  // the minimum. A single row comes to at most 26, which is why the minimum applied above.
  EXPECT_EQ(panel->m_pTonemappingList->height(), std::max(minimum, (18 + 5 * n) * 11 - 2));
  EXPECT_EQ(panel->m_pTonemappingSection->Headline()->text(), QStringLiteral("Tonemapping (11/11)"));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, ToneMappingHeightTest,
                         ::testing::Values(std::make_pair(1920, 70), std::make_pair(2560, 90), std::make_pair(3840, 110)));

TEST_F(ListsTest, EnteredItemShowsItsOperatorTooltip) {
  readCatalogue();
  // Row 0 is "Kontrast Maske", whose kernel is MP_calcPixelDeNoiseBanding; the tooltip expected
  // below names that kernel.
  QListWidgetItem *item = panel->m_pPostProcessList->item(0);
  // The signal is emitted directly, which spares the test a shown window and real mouse movement.
  emit panel->m_pPostProcessList->itemEntered(item);
  EXPECT_EQ(panel->m_pPostProcessList->toolTip(), QStringLiteral("<H4><p>tooltip MP_calcPixelDeNoiseBanding</p></H4><p></p>"));
  // An entry whose kernel is not in the catalogue leaves the tooltip alone.
  QListWidgetItem *stranger = AddStackEntry(panel, "MP_calcPixelNowhere", true);
  // The marker text makes a cleared tooltip show up as a failure just like an overwritten one.
  panel->m_pStackList->setToolTip(QStringLiteral("before"));
  emit panel->m_pStackList->itemEntered(stranger);
  EXPECT_EQ(panel->m_pStackList->toolTip(), QStringLiteral("before"));
}

TEST_F(ListsTest, LayerStateCaptions) {
  // The first operator has a slider followed by the combo and geometry parts, so its slots are 0
  // for the slider, 1 for the layer method and 2 for the geometry. The second has the slider alone
  // and therefore nothing to blend with.
  read(Operator("MP_calcPixelA", "a", "color", Slider("s") + ComboAndGeometry()) + Operator("MP_calcPixelB", "b", "color", Slider("s")));
  CPostProcessing stack;
  SPostProcessingOperator op = panel->m_catalogueOperators[0];
  op.pfValues = panel->templateSlots(0);
  op.pfValues[1].fValues[0] = 38.0f;  // layer method
  op.pfValues[2].fValues[0] = 1.0f;   // one additive geometry set
  stack.m_vOperators.append(op);
  // Taking the template values again keeps the two changes above with the first operator, so the
  // second one stands for an untouched layer.
  op.pfValues = panel->templateSlots(0);
  stack.m_vOperators.append(op);
  SPostProcessingOperator noBlend = panel->m_catalogueOperators[1];
  noBlend.pfValues = panel->templateSlots(1);
  stack.m_vOperators.append(noBlend);
  panel->setPostProcessing(&stack);
  // The rows must match the stack's operators in number and order. Rows 0 and 1 share a kernel yet
  // expect different captions, so the state has to come from the operator at the same position and
  // can't be looked up by hash.
  AddStackEntry(panel, "MP_calcPixelA", true);
  AddStackEntry(panel, "MP_calcPixelA", true);
  AddStackEntry(panel, "MP_calcPixelB", true);
  // The spy starts after the entries are set up. Changing an item's icon or tooltip normally makes
  // the list emit itemChanged, which also reports a toggled check mark, so the refresh must keep
  // the signal from getting out.
  QSignalSpy changes(panel->m_pStackList, &QListWidget::itemChanged);
  panel->refreshLayerEffectCaptions();
  EXPECT_EQ(changes.count(), 0);
  const struct {
    const char *icon;
    const char *state;
    const char *kernel;
  } expected[] = {{"Layer_03_lighten+selective", "aktiv", "MP_calcPixelA"},
                  {"Layer_00_normal", "normal", "MP_calcPixelA"},
                  {"Layer_xx_impossible", "nicht verfügbar", "MP_calcPixelB"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QListWidgetItem *entry = panel->m_pStackList->item(i);
    EXPECT_EQ(entry->icon().name(), QLatin1String(expected[i].icon));
    // The state is decoded as UTF-8 because "nicht verfügbar" has an umlaut; icon and kernel names
    // are plain ASCII.
    EXPECT_EQ(entry->toolTip(), QStringLiteral("<H4><p>Layer Effekt: %1<br/><br/>tooltip %2</p></H4><p></p>")
                                    .arg(QString::fromUtf8(expected[i].state), QLatin1String(expected[i].kernel)));
  }
  // An entry whose kernel is not in the catalogue gets no operator tooltip.
  QListWidgetItem *stranger = AddStackEntry(panel, "MP_calcPixelNowhere", true);
  panel->GetLayerEffectText(stranger, 0);
  EXPECT_EQ(stranger->toolTip(), QStringLiteral("<H4><p>Layer Effekt: normal<br/><br/></p></H4><p></p>"));
  // A code without an icon keeps the icon it had.
  panel->GetLayerEffectText(panel->m_pStackList->item(0), 5);
  EXPECT_EQ(panel->m_pStackList->item(0)->icon().name(), QStringLiteral("Layer_03_lighten+selective"));
}

TEST_F(ListsTest, TextureButtonSetsTheSliderOfTheCurrentOperator) {
  const QString texture = QStringLiteral("<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"900\" max=\"917\"/>");
  // The first operator has a plain slider in front of the textured one, so index 1 is used for
  // both the slider and its button. This shows that the two lists are counted alike.
  read(Operator("MP_calcPixelA", "a", "artwork", Slider("plain") + texture) + Operator("MP_calcPixelB", "b", "artwork", texture));
  HDRSlider *slider = panel->operatorPage(0).sliders[1];
  QSignalSpy updates(slider, &HDRSlider::valueUpdated);
  QSignalSpy moves(slider, &QAbstractSlider::valueChanged);
  GUI::CPushButton *button = panel->operatorPage(0).sliderButtons[1];

  // Not the current operator's page: nothing happens.
  AddStackEntry(panel, "MP_calcPixelB", true);
  panel->m_pStackList->setCurrentRow(0);
  // The answer is a valid slot, so the chooser staying closed can only come from the check of the
  // current operator.
  panel->chooserAnswer = 905;
  button->click();
  EXPECT_EQ(panel->chooserCalls, 0);

  AddStackEntry(panel, "MP_calcPixelA", true);
  panel->m_pStackList->setCurrentRow(1);
  panel->chooserAnswer = -1;
  button->click();
  EXPECT_EQ(panel->chooserCalls, 1);
  // An answer of -1 means no choice: the chooser did open, but the slider stays at its lower bound
  // of 900 and reports nothing.
  EXPECT_EQ(slider->value(), 900);
  EXPECT_EQ(updates.count(), 0);

  panel->chooserAnswer = 905;
  button->click();
  EXPECT_EQ(slider->value(), 905);
  EXPECT_EQ(updates.count(), 1);

  // An entry whose kernel is not in the catalogue: nothing.
  AddStackEntry(panel, "MP_calcPixelNowhere", true);
  panel->m_pStackList->setCurrentRow(2);
  button->click();
  // Two calls come from the two clicks made while row 1 was current; the click on the unknown
  // entry must not add a third.
  EXPECT_EQ(panel->chooserCalls, 2);
  EXPECT_EQ(updates.count(), 1);
}

// The panel's own chooser: the one the post-processing host holds, opened with
// the slider's slot range and value; its answer is set silently and then
// reported, also when the dialog was closed without a choice.
class ChooserHost : public PostProcessingHost {
 public:
  // The host registers itself for the time it lives, so it has to exist before the button is
  // clicked. The chooser is built by its member initializer, before this body runs, and is
  // therefore there as soon as the host can be reached.
  ChooserHost() { SetPostProcessingHost(this); }
  ~ChooserHost() override { SetPostProcessingHost(nullptr); }
  // The comma expression sets both sizes to 0 before it returns null.
  const unsigned short *seriesImage(int &w, int &h) const override { return w = h = 0, nullptr; }
  const unsigned short *postProcessingResult(int &w, int &h) const override { return w = h = 0, nullptr; }
  void showCompareWindow(const SSRCompareShow &) override {}
  void centrePreview(float, float) override {}
  CStencilPainter *stencilPainter() const override { return nullptr; }
  CTextureSelector *textureSelector() const override { return chooser.get(); }
  bool postProcessingModeOn() const override { return true; }
  bool hasCollapsibleState(const QString &) const override { return false; }
  bool collapsibleState(const QString &) const override { return true; }
  void setCollapsibleState(const QString &, bool) override {}
  // Created without a parent widget, so this pointer is the sole owner; textureSelector hands out
  // a plain pointer to it.
  std::unique_ptr<CTextureSelector> chooser = std::make_unique<CTextureSelector>(nullptr);
};

TEST_F(ListsTest, TextureButtonOpensTheChooserWithTheSlotRangeAndValue) {
  // The slots are not part of the panel or the fixture, so the test gives back the same range at
  // its end.
  for (int slot = 900; slot <= 917; ++slot) MP_UI_AllocTexture(slot, 4, 4, 6, 2);
  const QString texture = QStringLiteral("<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"900\" max=\"917\"/>");
  read(Operator("MP_calcPixelA", "a", "artwork", texture));
  HDRSlider *slider = panel->operatorPage(0).sliders[0];
  // Set before the spy exists and without a report, so the counts below start at zero and 902 is a
  // value the chooser must take over from the slider.
  slider->setValueSilently(902);
  QSignalSpy updates(slider, &HDRSlider::valueUpdated);
  GUI::CPushButton *button = panel->operatorPage(0).sliderButtons[0];
  AddStackEntry(panel, "MP_calcPixelA", true);
  panel->m_pStackList->setCurrentRow(0);
  panel->realChooser = true;
  ChooserHost host;
  CTextureSelector *chooser = host.chooser.get();

  // Stays -1 if the callback never runs or stops at its first check, which the comparison with 6
  // then reports.
  int shownCount = -1;
  // Queued before the click because the click doesn't return while the dialog is open; the timer
  // fires in the dialog's own event loop. Capturing locals by reference works since they outlive
  // that loop.
  QTimer::singleShot(0, chooser, [&] {
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->layoutIndex(), 7);  // 18 textures: 6 x 3
    EXPECT_EQ(chooser->selected(), 902);
    shownCount = 0;
    for (int c = 0; c < 6; ++c) shownCount += chooser->button(2, c)->isEnabled() ? 1 : 0;
    // Row 1, column 1 in rows of six is position 1 * 6 + 1 = 7 counted from zero, so slot 900 + 7
    // = 907.
    chooser->button(1, 1)->click();  // the eighth slot
  });
  button->click();
  EXPECT_EQ(shownCount, 6);  // the third row holds slots 912..917
  EXPECT_EQ(slider->value(), 907);
  EXPECT_EQ(updates.count(), 1);

  // Closed without a choice: the value stays and the operator is recomputed.
  QTimer::singleShot(0, chooser, [&] { chooser->reject(); });
  button->click();
  EXPECT_EQ(slider->value(), 907);
  // The value is the same as before, so this second report can't come from a change of the slider.
  EXPECT_EQ(updates.count(), 2);
  for (int slot = 900; slot <= 917; ++slot) MP_UI_ReleaseTexture(slot);
}

}  // namespace
