// The structure assistant of the post-processing panel: a scene type (none
// or one of ten), four strengths of the type's region classes and a
// smoothing, remembered per type. Every change goes into the stack of every
// preset box and into the current stack, and the result is recomputed; while
// the show button is on, the run skips the optimizer steps. The values are
// carried in the stacks for the structure step of the run.

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace {

// Keeps the structure assistant's buttons, sliders and stacks in step. The checked type button is
// the only record of the current type: setStructureType() sets it along with captions, grooves and
// colours, and structureType() reads it back. A click on a type saves the old strengths in
// m_fStructureRecover, loads those of the new type and then pushes the whole state to the stacks
// and requests a run; slider moves end in the same push. InitializeStructureDetection() has to
// come first, since most methods use the widgets without a null test.
constexpr int kTypes = HDRPostProcessingDockWidget::kStructureTypes;

// One region class of a type. Caption and groove dress the slider, while the colour goes through
// m_iStructureColors into the stacks, so the two colours are independent: the first class of type
// 1 has the groove 7fdf7f but the colour 0x1FDF1F. The groove text has no leading #, which
// setStructureType() adds.
struct SStructureClass {
  const char *caption;
  const char *groove;  // the groove's light end; none for type 0
  int colour;          // 0xRRGGBB
};

// With fourthShown false only the fourth slider is hidden; its strength and colour are still
// handed to the stacks. The icon may be null only for type 0, whose button shows a text instead.
struct SStructureType {
  const char *icon;
  const char *tooltip;
  SStructureClass classes[4];
  bool fourthShown;
};

// Marks the texts for translation in the dock's own context, because the table stands outside the
// class. The literals stay untranslated here and go through tr() where they are used.
#define LMV_STRUCT(text) QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", text)

// The row position is the type number, which also indexes the buttons and the remembered strengths
// and is written into the stacks. Moving a row therefore changes what a stored number means, and
// an added row also needs a place in the two button rows, which count types 0 to 10.
const SStructureType kTypeTable[kTypes] = {
    {nullptr, LMV_STRUCT("tooltip Struktur Typ keiner"),
     {{LMV_STRUCT("leer"), nullptr, 0xFFFFFF}, {LMV_STRUCT("leer"), nullptr, 0xFFFFFF},
      {LMV_STRUCT("leer"), nullptr, 0xFFFFFF}, {LMV_STRUCT("leer"), nullptr, 0xFFFFFF}},
     false},
    {"StrukturTyp_01_Wiese", LMV_STRUCT("tooltip Struktur Typ Landschaft"),
     {{LMV_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {LMV_STRUCT("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {LMV_STRUCT("Wolken/Nebel"), "dfdfdf", 0xDFDFDF}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_02_Altstadt", LMV_STRUCT("tooltip Struktur Typ Altstadt"),
     {{LMV_STRUCT("Himmel"), "7f7fdf", 0x1F1FDF}, {LMV_STRUCT("Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {LMV_STRUCT("Beton/Wolken"), "dfdfdf", 0xDFDFDF}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_03_Strand", LMV_STRUCT("tooltip Struktur Typ Strand"),
     {{LMV_STRUCT("Sand"), "dfbf7f", 0xDFBF1F}, {LMV_STRUCT("Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {LMV_STRUCT("Wolken/Gischt"), "dfdfdf", 0xDFDFDF}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_04_Blume", LMV_STRUCT("tooltip Struktur Typ Blumen"),
     {{LMV_STRUCT("Himmel"), "7f7fdf", 0x1F1FDF}, {LMV_STRUCT("Blüten"), "df7f7f", 0xDF1F1F},
      {LMV_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_05_Wald", LMV_STRUCT("tooltip Struktur Typ Wald"),
     {{LMV_STRUCT("grünes Laub"), "7fdf7f", 0x1FDF1F}, {LMV_STRUCT("Herbstlaub"), "df9f7f", 0xDF5F1F},
      {LMV_STRUCT("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_06_Wuste", LMV_STRUCT("tooltip Struktur Typ Wüste"),
     {{LMV_STRUCT("Sand/Steine"), "dfaf7f", 0xDF8F1F}, {LMV_STRUCT("organisch"), "7fdf7f", 0x1FDF1F},
      {LMV_STRUCT("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_07_Schneeberg", LMV_STRUCT("tooltip Struktur Typ Schneeberge"),
     {{LMV_STRUCT("Schnee/Wolken"), "dfdfdf", 0xDFDFDF}, {LMV_STRUCT("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {LMV_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {LMV_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     true},
    {"StrukturTyp_08_Sharpness", LMV_STRUCT("tooltip Struktur Typ Schärfe"),
     {{LMV_STRUCT("hohe Schärfe"), "df7f7f", 0xDF1F1F}, {LMV_STRUCT("mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {LMV_STRUCT("geringe Schärfe"), "7f7fdf", 0x1F1FDF}, {LMV_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     false},
    {"StrukturTyp_09_Luminanz", LMV_STRUCT("tooltip Struktur Typ Helligkeit"),
     {{LMV_STRUCT("Lichter"), "dfdf7f", 0xDFDF7F}, {LMV_STRUCT("Mitteltöne"), "bfbfbf", 0xBFBFBF},
      {LMV_STRUCT("Schatten"), "7f7fdf", 0x1F1F7F}, {LMV_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     false},
    // "gringe Farbe" is the caption as the program has always shown it.
    {"StrukturTyp_10_Saturation", LMV_STRUCT("tooltip Struktur Typ Farbe"),
     {{LMV_STRUCT("kräftige Farbe"), "df7f7f", 0xDF1F1F}, {LMV_STRUCT("normale Farbe"), "afaf5f", 0xDFDF7F},
      {LMV_STRUCT("gringe Farbe"), "afafaf", 0xAFAFAF}, {LMV_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     false},
};

#undef LMV_STRUCT

// Dark and light stops alternate with growing gaps, from 0.05 at the left to 0.18 at the right, so
// the stripes run from fine to broad.
constexpr const char *kSmoothGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
    "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";

// A relative value, a quarter of the range, used both as the slider's default and as its first
// setting.
constexpr float kSmoothStart = 0.25f;


}  // namespace

void HDRPostProcessingDockWidget::InitializeStructureDetection() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *group = new QGroupBox(tr("Struktur-Assistent"), m_pPanel);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip Struktur-Assistent")));
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group);
  m_pStructureGroup = group;
  auto *column = new QVBoxLayout(group);

  // Entering the button in m_pStructureTypButtons is what makes it known to the click slot and to
  // structureType().
  const auto typeButton = [&](int type) {
    auto *button = new GUI::CPushButton(group);
    if (type == 0) {
      button->setText(tr("-"));
      button->setFixedSize(20, large ? 28 : 22);
    } else {
      button->setIcon(QIcon::fromTheme(QString::fromLatin1(kTypeTable[type].icon)));
      button->setFixedHeight(large ? 32 : 22);
    }
    button->setToolTip(PPOperators::tooltipFrame(tr(kTypeTable[type].tooltip)));
    // The buttons are checkable but not in an exclusive group, so a click leaves the old type
    // checked too, or unchecks the current one. The click slot relies on this and restores the
    // single checked button through setStructureType().
    button->setCheckable(true);
    button->setChecked(type == 0);
    // clicked() is not emitted by setChecked(), so setStructureType() can change the buttons
    // without entering the slot again.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureTypButtons[type] = button;
    return button;
  };
  // Starts disabled, as no type is chosen yet; setStructureType() enables it. The caller connects
  // it, since the two buttons made here have different slots.
  const auto valueButton = [&](const char *tooltip) {
    auto *button = new GUI::CPushButton(group);
    button->setIcon(QIcon::fromTheme(QStringLiteral("StrukturSetValue")));
    button->setToolTip(PPOperators::tooltipFrame(tr(tooltip)));
    button->setFixedSize(20, large ? 24 : 18);
    button->setEnabled(false);
    return button;
  };

  auto *firstRow = new QHBoxLayout();
  firstRow->setAlignment(Qt::AlignVCenter);
  for (int type = 0; type <= 5; ++type) firstRow->addWidget(typeButton(type));
  m_pStructureShowButton = new GUI::CPushButton(group);
  m_pStructureShowButton->setIcon(QIcon::fromTheme(QStringLiteral("StructureShowDetection")));
  m_pStructureShowButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Struktur anzeigen")));
  m_pStructureShowButton->setFixedSize(20, large ? 28 : 22);
  m_pStructureShowButton->setCheckable(true);
  m_pStructureShowButton->setEnabled(false);
  // Shares the slot of the type buttons, which tells the show button apart by its sender.
  connect(m_pStructureShowButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::structureTypButtonClicked);
  firstRow->addWidget(m_pStructureShowButton);
  column->addLayout(firstRow);

  auto *secondRow = new QHBoxLayout();
  secondRow->setAlignment(Qt::AlignBottom);
  m_pStructureZeroButton = valueButton(QT_TR_NOOP("tooltip Struktur Typ Zero"));
  connect(m_pStructureZeroButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
  secondRow->addWidget(m_pStructureZeroButton);
  for (int type = 6; type <= 10; ++type) secondRow->addWidget(typeButton(type));
  m_pStructureFullButton = valueButton(QT_TR_NOOP("tooltip Struktur Typ Full"));
  connect(m_pStructureFullButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);
  secondRow->addWidget(m_pStructureFullButton);
  column->addLayout(secondRow);

  const auto separator = [&] {
    auto *line = new QWidget(group);
    line->setFixedHeight(2);
    line->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    line->hide();
    column->addWidget(line);
    return line;
  };
  m_pStructureSeparators[0] = separator();
  // The loop variable is a reference to the pointer, so the new slider lands in the member array
  // and not in a copy.
  for (HDRSlider *&slider : m_pStructureSliders) {
    slider = new HDRSlider(group, QStringLiteral(" "), tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100, 10, 1,
                           false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    slider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Struktur Slider")));
    slider->slider()->keyInterval = 400.0;
    // Set before the signal is connected, so filling the panel cannot start a run. The smoothing
    // slider follows the same order.
    slider->setValueRel(1.0f);
    slider->hide();
    column->addWidget(slider);
    connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
  }
  m_pStructureSeparators[1] = separator();
  m_pStructureSmoothSlider = new HDRSlider(group, tr("Glättung"), tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100,
                                           10, 1, false, QString::fromLatin1(kSmoothGroove), false, 1);
  m_pStructureSmoothSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Struktur Glättung Slider")));
  m_pStructureSmoothSlider->slider()->keyInterval = 400.0;
  m_pStructureSmoothSlider->setDefaultValueRel(kSmoothStart);
  m_pStructureSmoothSlider->setValueRel(kSmoothStart);
  m_pStructureSmoothSlider->hide();
  column->addWidget(m_pStructureSmoothSlider);
  connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::structureSliderChanged);

  // Comes after the last widget is made, because it uses the show, zero and full buttons, the
  // separators and the sliders without testing them.
  setStructureType(0);
  group->hide();
}

// Makes one type current in the panel only: slider values and stacks stay untouched, so the caller
// loads the strengths and pushes the result. A number outside the table leaves no button checked,
// which structureType() reports as 0, and keeps captions and colours as they were.
void HDRPostProcessingDockWidget::setStructureType(int type) {
  for (GUI::CPushButton *button : m_pStructureTypButtons)
    if (button != nullptr) button->setChecked(false);
  if (type < 0 || type >= kTypes || m_pStructureTypButtons[type] == nullptr) return;
  const SStructureType &entry = kTypeTable[type];
  const bool chosen = type > 0;
  // Without a type there is nothing to show, and a disabled button left checked would still be
  // passed on as switched on.
  if (!chosen) m_pStructureShowButton->setChecked(false);
  for (GUI::CPushButton *button : {m_pStructureShowButton, m_pStructureZeroButton, m_pStructureFullButton})
    button->setEnabled(chosen);
  m_pStructureTypButtons[type]->setChecked(true);
  for (QWidget *line : m_pStructureSeparators) line->setVisible(chosen);
  for (int i = 0; i < 4; ++i) {
    HDRSlider *slider = m_pStructureSliders[i];
    // Type 8 shows three sliders and hides the fourth, type 1 shows four, and type 0 hides them
    // all.
    slider->setVisible(chosen && (i < 3 || entry.fourthShown));
    slider->setName(tr(entry.classes[i].caption));
    // Type 0 leaves each groove as it was.
    if (entry.classes[i].groove != nullptr)
      slider->setGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(entry.classes[i].groove));
    // Set for hidden sliders too, and read when the settings are stored, so a type change has to
    // come before the push.
    m_iStructureColors[i] = entry.classes[i].colour;
  }
  m_pStructureSmoothSlider->setVisible(chosen);
}

// Searches downwards, so the highest checked button wins: in the middle of a click from type 3 to
// type 7 both are checked and the answer is 7. Button 0 is not tested, so 0 also means that no
// button is checked.
int HDRPostProcessingDockWidget::structureType() const {
  for (int type = kTypes - 1; type > 0; --type)
    if (m_pStructureTypButtons[type] != nullptr && m_pStructureTypButtons[type]->isChecked()) return type;
  return 0;
}

// Takes relative values, the smoothing first. Signals are blocked because each change could
// otherwise reach structureSliderChanged(), which would remember and push a half-loaded set. The
// caller has to push afterwards.
void HDRPostProcessingDockWidget::setStructureSliders(float smoothing, float value1, float value2, float value3,
                                                      float value4) {
  const float values[4] = {value1, value2, value3, value4};
  for (int i = 0; i < 4; ++i) {
    const QSignalBlocker block(m_pStructureSliders[i]);
    m_pStructureSliders[i]->setValueRel(values[i]);
  }
  const QSignalBlocker block(m_pStructureSmoothSlider);
  m_pStructureSmoothSlider->setValueRel(smoothing);
}

void HDRPostProcessingDockWidget::storeStructureSettings(CPostProcessing *stack) const {
  // The smoothing slider is the last widget made, so once it exists the others read below exist
  // too.
  if (stack == nullptr || m_pStructureSmoothSlider == nullptr) return;
  stack->setStructureSettings(structureType(), m_pStructureSmoothSlider->valueRel(),
                              m_pStructureSliders[0]->valueRel(), m_pStructureSliders[1]->valueRel(),
                              m_pStructureSliders[2]->valueRel(), m_pStructureSliders[3]->valueRel(),
                              m_pStructureShowButton->isChecked(), m_iStructureColors[0], m_iStructureColors[1],
                              m_iStructureColors[2], m_iStructureColors[3]);
}

// Hands the same values to the preset boxes, if that dock exists, and to the current stack; a null
// current stack is caught in storeStructureSettings().
void HDRPostProcessingDockWidget::applyStructureSettings() {
  if (g_pPresetsDockWidget != nullptr)
    g_pPresetsDockWidget->applyStructureToPresets(
        structureType(), m_pStructureSmoothSlider->valueRel(), m_pStructureSliders[0]->valueRel(),
        m_pStructureSliders[1]->valueRel(), m_pStructureSliders[2]->valueRel(), m_pStructureSliders[3]->valueRel(),
        m_pStructureShowButton->isChecked(), m_iStructureColors[0], m_iStructureColors[1], m_iStructureColors[2],
        m_iStructureColors[3]);
  storeStructureSettings(m_pCurrentPostProcessing);
}

// The stacks are filled before the run is requested, so the run finds the new values. The
// previews, if included, are stopped before the request and restarted after it.
void HDRPostProcessingDockWidget::pushStructureSettings(bool aroundPreviews) {
  applyStructureSettings();
  if (aroundPreviews) stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  if (aroundPreviews) restartPresetPreviews();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::structureTypButtonClicked() {
  QObject *sender = this->sender();
  int clicked = -1;
  for (int type = 0; type < kTypes; ++type)
    if (sender == m_pStructureTypButtons[type]) clicked = type;
  if (sender != m_pStructureShowButton) {
    // Neither a type button nor the show button, for instance a direct call without a sender.
    if (clicked < 0) return;
    // The type left: the highest checked button other than the one clicked;
    // when the click unchecked the only checked one, the highest left (0).
    int previous = -1;
    // The clicked button has already toggled. Going from type 3 to type 7, both are checked here
    // and previous becomes 3.
    for (int type = 0; type < kTypes; ++type)
      if (type != clicked && m_pStructureTypButtons[type]->isChecked()) previous = type;
    // A second click on type 3 leaves nothing checked, so previous becomes 0 and the sliders are
    // saved under type 0. A click on type 0 while it is current saves and reloads the same entry,
    // which changes nothing.
    if (previous < 0) previous = structureType();
    // Has to happen before the sliders are loaded below, which overwrites the strengths of the
    // type being left.
    for (int i = 0; i < 4; ++i) m_fStructureRecover[previous][i] = m_pStructureSliders[i]->valueRel();
    const float *memory = m_fStructureRecover[clicked];
    // Only the four strengths are kept per type; the smoothing carries over from one type to the
    // next.
    setStructureSliders(m_pStructureSmoothSlider->valueRel(), memory[0], memory[1], memory[2], memory[3]);
    // Checks the clicked button again if the click had unchecked it, so a type cannot be switched
    // off by clicking it twice; only type 0 does that.
    setStructureType(clicked);
  }
  // While the detection is shown the previews are left alone.
  pushStructureSettings(!m_pStructureShowButton->isChecked());
}

// Does nothing when the strengths are already zero, which saves a run. The fourth slider counts
// even while it is hidden.
void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked() {
  if (std::all_of(std::begin(m_pStructureSliders), std::end(m_pStructureSliders),
                  [](const HDRSlider *slider) { return slider->valueRel() == 0.0f; }))
    return;
  // The blocked signals keep m_fStructureRecover as it was, so a second click on the same type
  // brings back its remembered strengths. Leaving for another type saves the zeros instead.
  setStructureSliders(m_pStructureSmoothSlider->valueRel(), 0.0f, 0.0f, 0.0f, 0.0f);
  pushStructureSettings(true);
}

// The counterpart for full strength, with the same early return and the same effect on the
// remembered strengths.
void HDRPostProcessingDockWidget::structureTypToFullButtonClicked() {
  if (std::all_of(std::begin(m_pStructureSliders), std::end(m_pStructureSliders),
                  [](const HDRSlider *slider) { return slider->valueRel() >= 1.0f; }))
    return;
  setStructureSliders(m_pStructureSmoothSlider->valueRel(), 1.0f, 1.0f, 1.0f, 1.0f);
  pushStructureSettings(true);
}

// Also serves the smoothing slider, in which case the strengths are simply saved again. Saving on
// each move keeps the current type's memory up to date without waiting for a type change.
void HDRPostProcessingDockWidget::structureSliderChanged() {
  const int type = structureType();
  for (int i = 0; i < 4; ++i) m_fStructureRecover[type][i] = m_pStructureSliders[i]->valueRel();
  pushStructureSettings(true);
}
