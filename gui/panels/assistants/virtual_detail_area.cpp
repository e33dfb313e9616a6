// The virtual detail area of the post-processing panel: synthetic fine
// structure chosen by material (eight categories that can be combined), a
// strength, seven tone weights and a protect mask; a preset combo of 24
// presets in five families sets all of it at once. The run reads the
// widgets (finishing_panel_link.cpp); the area's project keys live here too.

#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/state.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/assistants/area_keys.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

namespace {

// The title does double duty: tr() turns it into the icon text and the heading of the button's
// tooltip. QT_TRANSLATE_NOOP merely marks the string for extraction, so its context has to stay
// the dock's class name or tr() finds no translation.
struct SCategory {
  const char *title;
  const char *icon;
};

// Category n = index + 1; bit n - 1 of the category mask.
const SCategory kCategories[8] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type01 Portrait"), "VD_mat01_Portrait"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type02 Landscape"), "VD_mat02_landscape"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type03 Technic"), "VD_mat03_technic"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type04 Animal"), "VD_mat04_animal"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type05 Architecture"), "VD_mat05_architecture"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type06 Flower"), "VD_mat06_flower"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type07 Mountain"), "VD_mat07_mountain"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type08 Dokument"), "VD_mat08_document"},
};

// The two rows of category buttons, by category number.
const int kFirstRow[4] = {2, 6, 7, 4};
// Together the two rows hold the numbers 1 to 8 once each. A number listed twice would move its
// button to the later place and leave another button in no layout.
const int kSecondRow[4] = {5, 3, 1, 8};

// The index is the preset number that the combo stores as item data. Entry 0 stands for the user's
// own setting and has no entry in kPresets, so text n belongs to kPresets[n - 1].
const char *const kPresetTexts[25] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Benutzer"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Gering"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Stark"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Berge"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Blumen"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Tropisch"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Gering"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Stark"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - vorwiegend Beton"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - vorwiegend Holz"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Gering"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Stark"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Haustiere"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Wildtiere"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Gering"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Stark"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Gering"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Stark"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - vergilbtes Papier"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - altes Dokument"),
};

// A separator row follows each of these presets.
bool separatorAfter(int preset) { return preset == 0 || preset == 6 || preset == 11 || preset == 16 || preset == 19; }

// One preset's settings for the category buttons and the sliders. A protect mask is not part of
// it, so choosing a preset leaves the protect combo on its row.
struct SPreset {
  // More than one bit may be set: preset 6 has cat(2) | cat(6) = 2 | 32 = 34.
  int categories;  // mask, bit n - 1 for category n
  // Relative slider values, handed to setValueRel() by position. The order has to match kSliders
  // and the slider arrays in the methods below, since nothing but the index ties a value to its
  // slider.
  float values[8];  // strength, grey, red, yellow, green, cyan, blue, purple
};

// Turns a category number into its mask bit: cat(1) is 1, cat(5) is 16, cat(8) is 128. Numbers
// start at 1; cat(0) would shift by -1, which is undefined.
constexpr int cat(int n) { return 1 << (n - 1); }

// Presets 1..24.
const SPreset kPresets[24] = {
    {cat(2), {0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0.0f, 0.0f, 0.25f}},
    {cat(2), {0.5f, 0.4f, 0.4f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f}},
    {cat(2), {0.5f, 0.6f, 0.75f, 0.8f, 0.75f, 0.0f, 0.0f, 0.75f}},
    {cat(7), {0.6f, 0.5f, 0.5f, 0.4f, 0.35f, 0.25f, 0.25f, 0.5f}},
    {cat(6), {0.5f, 0.25f, 0.55f, 0.45f, 0.25f, 0.0f, 0.0f, 0.55f}},
    {cat(2) | cat(6), {0.45f, 0.2f, 0.4f, 0.6f, 0.6f, 0.1f, 0.1f, 0.25f}},
    {cat(5), {0.5f, 0.25f, 0.25f, 0.25f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {cat(5), {0.5f, 0.5f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f}},
    {cat(5), {0.5f, 0.7f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.3f}},
    {cat(5), {0.5f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {cat(5), {0.5f, 0.2f, 0.6f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {cat(1), {0.5f, 0.1f, 0.3f, 0.2f, 0.0f, 0.0f, 0.0f, 0.15f}},
    {cat(1), {0.5f, 0.15f, 0.5f, 0.4f, 0.0f, 0.0f, 0.0f, 0.2f}},
    {cat(1), {0.5f, 0.25f, 0.65f, 0.5f, 0.0f, 0.0f, 0.0f, 0.3f}},
    {cat(4), {0.5f, 0.25f, 0.5f, 0.4f, 0.35f, 0.0f, 0.0f, 0.1f}},
    {cat(4), {0.5f, 0.5f, 0.65f, 0.5f, 0.05f, 0.1f, 0.1f, 0.15f}},
    {cat(3), {0.5f, 0.3f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.15f}},
    {cat(3), {0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.3f}},
    {cat(3), {0.5f, 0.65f, 0.3f, 0.3f, 0.3f, 0.55f, 0.55f, 0.45f}},
    {cat(8), {0.5f, 0.4f, 0.1f, 0.05f, 0.05f, 0.05f, 0.1f, 0.15f}},
    {cat(8), {0.5f, 0.6f, 0.25f, 0.1f, 0.1f, 0.1f, 0.2f, 0.25f}},
    {cat(8), {0.5f, 0.75f, 0.4f, 0.2f, 0.2f, 0.2f, 0.3f, 0.35f}},
    {cat(8), {0.5f, 0.65f, 0.15f, 0.9f, 0.0f, 0.1f, 0.1f, 0.15f}},
    {cat(8), {0.5f, 0.85f, 0.75f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f}},
};

// The fixed properties of one slider. Building the area uses the texts, the range and the groove;
// saving and loading use the key.
struct SDetailSlider {
  const char *title;
  // Upper end of the slider's range, in the percent unit the slider shows; the lower end is 0 for
  // the whole table.
  int maximum;
  // Gradient stops for the slider's groove, from dark to light in the tone that the slider
  // weights.
  const char *groove;
  const char *tooltip;
  // Project key of the slider's value. Saving and loading both take it from here, so changing it
  // cuts off the value in projects already written.
  const char *key;
};

// Entry 0 is the strength and entries 1 to 7 are the tone weights. InitializeVirtualDetailArea()
// relies on this split when it places entry 0 above the protect mask and the rest below it.
const SDetailSlider kSliders[8] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Stärke"), 200, "stop:0 #0f0f0f, stop:1.0 #efefef",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Strength Slider"),
     "m_pVirtualDetailStrengthSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Grau"), 100, "stop:0 #4f4f4f, stop:1.0 #afafaf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Grey Slider"),
     "m_pVirtualDetailGreySlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Rot"), 100, "stop:0 #4f2f2f, stop:1.0 #bf7f7f",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Red Slider"),
     "m_pVirtualDetailRedSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Gelb"), 100, "stop:0 #4f4f2f, stop:1.0 #bfbf7f",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Yellow Slider"),
     "m_pVirtualDetailYellowSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Grün"), 100, "stop:0 #2f4f2f, stop:1.0 #7fbf7f",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Green Slider"),
     "m_pVirtualDetailGreenSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Cyan"), 100, "stop:0 #2f4f4f, stop:1.0 #7fbfbf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Cyan Slider"),
     "m_pVirtualDetailCyanSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blau"), 100, "stop:0 #2f2f4f, stop:1.0 #7f7fbf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Blue Slider"),
     "m_pVirtualDetailBlueSlider"},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Violett"), 100, "stop:0 #4f2f4f, stop:1.0 #bf7fbf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Purple Slider"),
     "m_pVirtualDetailPurpleSlider"},
};

// True from a screen width of 3840 upwards; picks the larger of the two sizes for buttons, combos
// and fonts.
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }


}  // namespace

// ---- Building ----

void HDRPostProcessingDockWidget::InitializeVirtualDetailArea() {
  // Read once while building, so the sizes chosen below stay as they are if the dock later moves
  // to another screen.
  const bool large = largeScreen();
  auto *group = new QGroupBox(tr("Virtual Detail"), m_pPanel);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip VirtualDetail Area")));
  // Minimum and maximum get the same value, which pins the group's width whatever its contents ask
  // for.
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  auto *column = new QVBoxLayout(group);
  m_pPanel->mainLayout()->addWidget(group);
  // This pointer also tells whether the area exists: updating the controls, resetting and loading
  // return at once while it is null.
  m_pVirtualDetailGroupBox = group;

  // 1 - 2: reset and preset combo.
  auto *topRow = new QHBoxLayout();
  m_pVirtualDetailResetButton = new GUI::CPushButton(group);
  AreaKeys::setThemeIcon(m_pVirtualDetailResetButton, "ResetVirtualDetail", "POIReset");
  m_pVirtualDetailResetButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip VirtualDetail Reset")));
  m_pVirtualDetailResetButton->setCheckable(false);
  m_pVirtualDetailResetButton->setFlat(true);
  m_pVirtualDetailResetButton->setFixedSize(large ? QSize(18, 22) : QSize(18, 18));
  topRow->addWidget(m_pVirtualDetailResetButton);
  connect(m_pVirtualDetailResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::virtualDetailResetButtonClicked);
  m_pVirtualDetailComboBox = new GUI::CComboBox(group);
  m_pVirtualDetailComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip VirtualDetail ComboBox")));
  // Runs from 0 to 24 inclusive, one more than kPresets has entries, because row 0 is the user's
  // own setting.
  for (int preset = 0; preset <= 24; ++preset) {
    // The preset number goes in as item data because separators take up rows of their own. Preset
    // 1 sits in row 2 and preset 7 in row 9, so a row index can't be used as a preset number.
    m_pVirtualDetailComboBox->addItem(tr(kPresetTexts[preset]), preset);
    // Inserting at count() appends the separator right behind the preset just added.
    if (separatorAfter(preset)) m_pVirtualDetailComboBox->insertSeparator(m_pVirtualDetailComboBox->count());
  }
  // 25 presets and 5 separators make 30 rows, which stays below this limit.
  m_pVirtualDetailComboBox->setMaxVisibleItems(40);
  m_pVirtualDetailComboBox->setStyleSheet(large ? QStringLiteral("font: 16px;") : QStringLiteral("font: 13px;"));
  m_pVirtualDetailComboBox->setFixedHeight(large ? 32 : 24);
  m_pVirtualDetailComboBox->setCurrentIndex(0);
  topRow->addWidget(m_pVirtualDetailComboBox);
  column->addLayout(topRow);
  // Connected after the filling and the first setCurrentIndex(), so building the list runs no
  // slot. This signal also fires for changes made by code, which is why other methods block it
  // when they set the row.
  connect(m_pVirtualDetailComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::virtualDetailComboBoxChanged);

  // 3 - 4: the category buttons in two rows.
  GUI::CPushButton **buttons[8] = {&m_pVirtualDetailCat1Button, &m_pVirtualDetailCat2Button,
                                   &m_pVirtualDetailCat3Button, &m_pVirtualDetailCat4Button,
                                   &m_pVirtualDetailCat5Button, &m_pVirtualDetailCat6Button,
                                   &m_pVirtualDetailCat7Button, &m_pVirtualDetailCat8Button};
  // buttons[i] holds the address of a member, so the loop can store each new button in its own
  // field. Index i is category i + 1, the same shift as in kCategories.
  for (int i = 0; i < 8; ++i) {
    auto *b = new GUI::CPushButton(group);
    AreaKeys::setThemeIcon(b, kCategories[i].icon, nullptr, tr(kCategories[i].title));
    b->setToolTip(QStringLiteral("<H4><p>") + tr(kCategories[i].title) + QStringLiteral("<br/><br/>") +
                  tr("Tooltip VD Material Button") + QStringLiteral("</p></H4><p></p>"));
    b->setCheckable(true);
    b->setChecked(false);
    b->setFlat(true);
    b->setFixedHeight(large ? 40 : 32);
    // clicked() comes from the user's action and not from setChecked(). Presets, resets and
    // loading can therefore set the buttons without running this slot, which would put the preset
    // combo back to row 0.
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::virtualDetailCatButtonClicked);
    *buttons[i] = b;
  }
  // The rows list category numbers, hence the - 1: the first entry, 2, takes buttons[1], which is
  // m_pVirtualDetailCat2Button.
  for (const int *order : {kFirstRow, kSecondRow}) {
    auto *row = new QHBoxLayout();
    for (int k = 0; k < 4; ++k) row->addWidget(*buttons[order[k] - 1]);
    column->addLayout(row);
  }

  // Same order as kSliders and SPreset::values. The loop creates the sliders in one go, but they
  // enter the layout later, in two places.
  HDRSlider **sliders[8] = {&m_pVirtualDetailStrengthSlider, &m_pVirtualDetailGreySlider,
                            &m_pVirtualDetailRedSlider,      &m_pVirtualDetailYellowSlider,
                            &m_pVirtualDetailGreenSlider,    &m_pVirtualDetailCyanSlider,
                            &m_pVirtualDetailBlueSlider,     &m_pVirtualDetailPurpleSlider};
  for (int i = 0; i < 8; ++i) {
    const SDetailSlider &d = kSliders[i];
    auto *s = new HDRSlider(group, tr(d.title), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                            d.maximum, 10, 1, false, QString::fromLatin1(d.groove), false, 1);
    s->setToolTip(PPOperators::tooltipFrame(tr(d.tooltip)));
    s->setValueRel(0.5f);
    // The default is what resetToDefault() goes back to, so it is set along with the start value.
    // virtualDetailValues() uses the same 0.5 where a slider is null.
    s->setDefaultValueRel(0.5f);
    s->slider()->keyInterval = 400.0;
    // Connected after the start value is set, so that setting it can't reach the slot while later
    // widgets of the area are still missing.
    connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::virtualDetailSliderChanged);
    *sliders[i] = s;
  }

  // 5 - 8: strength and protect mask.
  column->addWidget(m_pVirtualDetailStrengthSlider);
  const auto heading = [&](const QString &text) {
    auto *label = new _QLabel(text, group);
    label->setStyleSheet(QStringLiteral("font: 16px; font-weight: bold;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
  };
  // The gap is a widget and not layout spacing so that updateVirtualDetailControls() can hide it
  // together with the controls around it; otherwise an inactive area would keep empty gaps.
  const auto spacer = [&] {
    auto *label = new QLabel(group);
    label->setFixedHeight(16);
    return label;
  };
  m_pVirtualDetailProtectSpacer = spacer();
  column->addWidget(m_pVirtualDetailProtectSpacer);
  m_pVirtualDetailProtectLabel = heading(tr("VD: Bereiche schützen"));
  column->addWidget(m_pVirtualDetailProtectLabel);
  m_pVirtualDetailProtectComboBox = new GUI::CComboBox(group);
  m_pVirtualDetailProtectComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip VirtualDetailProtect Combobox")));
  FillProtectMaskComboBox(m_pVirtualDetailProtectComboBox);
  // Filling the list and choosing row 0 both happen before the connect below, so neither asks for
  // a new run.
  m_pVirtualDetailProtectComboBox->setCurrentIndex(0);
  m_pVirtualDetailProtectComboBox->setFixedHeight(large ? 32 : 26);
  column->addWidget(m_pVirtualDetailProtectComboBox);
  connect(m_pVirtualDetailProtectComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::virtualDetailProtectComboBoxChanged);

  // 9 - 11: tone weights.
  m_pVirtualDetailColorSpacer = spacer();
  column->addWidget(m_pVirtualDetailColorSpacer);
  m_pVirtualDetailColorLabel = heading(tr("VD: Farbtone maskieren"));
  column->addWidget(m_pVirtualDetailColorLabel);
  // Starts at 1 because sliders[0], the strength, is already in the column above the protect mask.
  for (int i = 1; i < 8; ++i) column->addWidget(*sliders[i]);

  // Needs the buttons, combos and sliders created above, as it uses them without null checks. With
  // no category checked it also hides the strength, protect and tone controls, so the area starts
  // collapsed.
  resetVirtualDetail();
}

// ---- State ----

GUI::CPushButton *HDRPostProcessingDockWidget::virtualDetailCategoryButton(int n) const {
  // Maps a category number to its button and gives null outside 1 to 8. The loops that set buttons
  // stay within that range and use the result unchecked, so they need the area to be built.
  switch (n) {
    case 1: return m_pVirtualDetailCat1Button;
    case 2: return m_pVirtualDetailCat2Button;
    case 3: return m_pVirtualDetailCat3Button;
    case 4: return m_pVirtualDetailCat4Button;
    case 5: return m_pVirtualDetailCat5Button;
    case 6: return m_pVirtualDetailCat6Button;
    case 7: return m_pVirtualDetailCat7Button;
    case 8: return m_pVirtualDetailCat8Button;
    default: return nullptr;
  }
}

// Collects the checked buttons into the encoding that SPreset::categories uses: categories 2 and 6
// checked give 2 | 32 = 34. A null button counts as unchecked.
int HDRPostProcessingDockWidget::virtualDetailCategoryMask() const {
  int mask = 0;
  for (int n = 1; n <= 8; ++n) {
    const GUI::CPushButton *b = virtualDetailCategoryButton(n);
    if (b != nullptr && b->isChecked()) mask |= 1 << (n - 1);
  }
  return mask;
}

// The category buttons alone decide. A strength of 0 with a category checked still counts as
// active, and slider values without a category do not.
bool HDRPostProcessingDockWidget::isVirtualDetailActive() const { return virtualDetailCategoryMask() != 0; }

// Writes the relative slider values through the given pointers. A caller may pass null for a value
// it does not want, and a null slider yields 0.5.
void HDRPostProcessingDockWidget::virtualDetailValues(float *strength, float *grey, float *red, float *yellow,
                                                      float *green, float *cyan, float *blue, float *purple) const {
  const HDRSlider *sliders[8] = {m_pVirtualDetailStrengthSlider, m_pVirtualDetailGreySlider,
                                 m_pVirtualDetailRedSlider,      m_pVirtualDetailYellowSlider,
                                 m_pVirtualDetailGreenSlider,    m_pVirtualDetailCyanSlider,
                                 m_pVirtualDetailBlueSlider,     m_pVirtualDetailPurpleSlider};
  float *outputs[8] = {strength, grey, red, yellow, green, cyan, blue, purple};
  for (int i = 0; i < 8; ++i)
    if (outputs[i] != nullptr) *outputs[i] = sliders[i] != nullptr ? sliders[i]->valueRel() : 0.5f;
}

// Fits the area to the category buttons: without a checked category the reset button is disabled
// and the controls below the buttons disappear. Hiding doesn't change a value, so checking a
// category again brings back the earlier settings. The preset combo and the category buttons stay
// visible, as they are the way back in.
void HDRPostProcessingDockWidget::updateVirtualDetailControls() {
  if (m_pVirtualDetailGroupBox == nullptr) return;
  const bool active = isVirtualDetailActive();
  m_pVirtualDetailResetButton->setEnabled(active);
  // The element type is spelled out because the list mixes sliders, labels and a combo, from which
  // the compiler could not deduce a common one.
  for (QWidget *w : std::initializer_list<QWidget *>{
           m_pVirtualDetailStrengthSlider, m_pVirtualDetailProtectSpacer, m_pVirtualDetailProtectLabel,
           m_pVirtualDetailProtectComboBox, m_pVirtualDetailColorSpacer, m_pVirtualDetailColorLabel,
           m_pVirtualDetailGreySlider, m_pVirtualDetailRedSlider, m_pVirtualDetailYellowSlider,
           m_pVirtualDetailGreenSlider, m_pVirtualDetailCyanSlider, m_pVirtualDetailBlueSlider,
           m_pVirtualDetailPurpleSlider})
    w->setVisible(active);
}

// Puts the widgets back to their defaults without asking for a run or touching the previews; that
// is left to the caller. Building the area uses it too, where no run is wanted.
void HDRPostProcessingDockWidget::resetVirtualDetail() {
  if (m_pVirtualDetailGroupBox == nullptr) return;
  for (QComboBox *combo : {static_cast<QComboBox *>(m_pVirtualDetailComboBox),
                           static_cast<QComboBox *>(m_pVirtualDetailProtectComboBox)}) {
    // Without the block, a changed row would run the combo's slot and request a run while the
    // buttons and sliders still hold their old values.
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(0);
  }
  for (int n = 1; n <= 8; ++n) virtualDetailCategoryButton(n)->setChecked(false);
  for (HDRSlider *s : {m_pVirtualDetailStrengthSlider, m_pVirtualDetailGreySlider, m_pVirtualDetailRedSlider,
                       m_pVirtualDetailYellowSlider, m_pVirtualDetailGreenSlider, m_pVirtualDetailCyanSlider,
                       m_pVirtualDetailBlueSlider, m_pVirtualDetailPurpleSlider})
    s->resetToDefault();
  // Has to come after the buttons are cleared, because it derives the visibility from them.
  updateVirtualDetailControls();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::virtualDetailComboBoxChanged(int index) {
  // The widgets change and the run is requested between stopping and restarting the previews; the
  // reset slot keeps the same order.
  stopPresetPreviews();
  // Row 0 and the -1 of an empty selection give preset 0. So does a separator row, whose missing
  // item data converts to 0.
  const int preset = index > 0 ? m_pVirtualDetailComboBox->itemData(index, Qt::UserRole).toInt() : 0;
  // Preset 0 skips this block: switching to the user's own setting keeps the buttons and sliders
  // as they are.
  if (preset >= 1 && preset <= 24) {
    const SPreset &p = kPresets[preset - 1];
    // Sets the buttons both ways, so categories left over from an earlier choice go off. For
    // preset 6, with mask 34, the test succeeds at n = 2 (bit value 2) and n = 6 (bit value 32)
    // and the other six are unchecked.
    for (int n = 1; n <= 8; ++n) virtualDetailCategoryButton(n)->setChecked((p.categories & (1 << (n - 1))) != 0);
    HDRSlider *sliders[8] = {m_pVirtualDetailStrengthSlider, m_pVirtualDetailGreySlider,
                             m_pVirtualDetailRedSlider,      m_pVirtualDetailYellowSlider,
                             m_pVirtualDetailGreenSlider,    m_pVirtualDetailCyanSlider,
                             m_pVirtualDetailBlueSlider,     m_pVirtualDetailPurpleSlider};
    for (int i = 0; i < 8; ++i) sliders[i]->setValueRel(p.values[i]);
  }
  // Runs once the buttons are set; earlier it would judge the visibility by the previous
  // categories.
  updateVirtualDetailControls();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// The row number is ignored, which lets virtualDetailCatButtonClicked() call this slot with a
// dummy 0 for the shared steps of refreshing the controls and requesting a run.
void HDRPostProcessingDockWidget::virtualDetailProtectComboBoxChanged(int) {
  stopPresetPreviews();
  updateVirtualDetailControls();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// A change by hand means that the settings no longer match the chosen preset, so the combo returns
// to row 0 before the run is requested. Unchecking the last category also lands here and collapses
// the area through updateVirtualDetailControls().
void HDRPostProcessingDockWidget::virtualDetailCatButtonClicked() {
  {
    // Blocked because the row change would otherwise run virtualDetailComboBoxChanged() and
    // request a run of its own before the one below. The braces end the block before the next
    // call.
    const QSignalBlocker block(m_pVirtualDetailComboBox);
    m_pVirtualDetailComboBox->setCurrentIndex(0);
  }
  virtualDetailProtectComboBoxChanged(0);
}

// Moving a slider departs from the preset just as a category click does, so it takes the same
// path.
void HDRPostProcessingDockWidget::virtualDetailSliderChanged() { virtualDetailCatButtonClicked(); }

void HDRPostProcessingDockWidget::virtualDetailResetButtonClicked() {
  stopPresetPreviews();
  // Both combos are reset with their signals blocked, so their slots add no requests to the one
  // that follows.
  resetVirtualDetail();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// ---- Project keys ----

void HDRPostProcessingDockWidget::saveVirtualDetailKeys(QSettings &settings) const {
  AreaKeys::CWriter keys(settings);
  keys.index("m_pVirtualDetailComboBox", m_pVirtualDetailComboBox);
  keys.checked("m_pVirtualDetailResetButton", m_pVirtualDetailResetButton);
  // The position gives the category: cats[n - 1] belongs to category n. The same names stand in
  // loadVirtualDetailKeys(), and a change here has to be made there too.
  const char *cats[8] = {"m_pVirtualDetailCat1Button", "m_pVirtualDetailCat2Button", "m_pVirtualDetailCat3Button",
                         "m_pVirtualDetailCat4Button", "m_pVirtualDetailCat5Button", "m_pVirtualDetailCat6Button",
                         "m_pVirtualDetailCat7Button", "m_pVirtualDetailCat8Button"};
  for (int n = 1; n <= 8; ++n) keys.checked(cats[n - 1], virtualDetailCategoryButton(n));
  keys.index("m_pVirtualDetailProtectComboBox", m_pVirtualDetailProtectComboBox);
  const HDRSlider *sliders[8] = {m_pVirtualDetailStrengthSlider, m_pVirtualDetailGreySlider,
                                 m_pVirtualDetailRedSlider,      m_pVirtualDetailYellowSlider,
                                 m_pVirtualDetailGreenSlider,    m_pVirtualDetailCyanSlider,
                                 m_pVirtualDetailBlueSlider,     m_pVirtualDetailPurpleSlider};
  // The array above has to keep the order of kSliders, or values would be stored under the key of
  // another slider.
  for (int i = 0; i < 8; ++i) keys.fraction(kSliders[i].key, sliders[i]);
}

// Restores the widgets from the project and refreshes the visibility, but requests no run itself.
void HDRPostProcessingDockWidget::loadVirtualDetailKeys(QSettings &settings) {
  if (m_pVirtualDetailGroupBox == nullptr) return;
  const AreaKeys::CReader keys(settings);
  // Read before the buttons and sliders: should the row change apply a preset, the saved
  // categories and values read below still have the last word.
  keys.index("m_pVirtualDetailComboBox", m_pVirtualDetailComboBox);
  // A separator row is no preset: the user's own setting shows instead.
  if (!m_pVirtualDetailComboBox->currentData(Qt::UserRole).isValid()) {
    // Blocked so that this correction doesn't run the combo's slot and request a run in the middle
    // of loading.
    const QSignalBlocker block(m_pVirtualDetailComboBox);
    m_pVirtualDetailComboBox->setCurrentIndex(0);
  }
  const char *cats[8] = {"m_pVirtualDetailCat1Button", "m_pVirtualDetailCat2Button", "m_pVirtualDetailCat3Button",
                         "m_pVirtualDetailCat4Button", "m_pVirtualDetailCat5Button", "m_pVirtualDetailCat6Button",
                         "m_pVirtualDetailCat7Button", "m_pVirtualDetailCat8Button"};
  for (int n = 1; n <= 8; ++n) keys.checked(cats[n - 1], virtualDetailCategoryButton(n));
  keys.protectRow("m_pVirtualDetailProtectComboBox", m_pVirtualDetailProtectComboBox);
  HDRSlider *sliders[8] = {m_pVirtualDetailStrengthSlider, m_pVirtualDetailGreySlider,
                           m_pVirtualDetailRedSlider,      m_pVirtualDetailYellowSlider,
                           m_pVirtualDetailGreenSlider,    m_pVirtualDetailCyanSlider,
                           m_pVirtualDetailBlueSlider,     m_pVirtualDetailPurpleSlider};
  // Pairs keys and sliders by index as saving does, so both arrays need the same order.
  for (int i = 0; i < 8; ++i) keys.fraction(kSliders[i].key, sliders[i]);
  // Comes last because the loaded category buttons decide which controls are shown.
  updateVirtualDetailControls();
}
