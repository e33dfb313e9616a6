// The area tool bar of the post-processing panel: one checkable button per
// area, an all-on and an all-off button, their checked states kept per user
// in "pptoolbar.ini". An area shows only while its button is checked and
// visible; the mode decides which buttons are visible.

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "services/helper_services.h"

namespace {

// The buttons in the order they are read and written.
struct SToolbarEntry {
  // Serves three purposes: key in the ini file, object name of the button and target of
  // toolbarIndex. Renaming it drops the state users have stored under the old key and breaks the
  // lookup by short name.
  const char *key;
  int row;  // 1..3
  const char *icon;
  const char *tooltip;
  // Used when the ini file has no value for the key, and again as the set of buttons that the
  // all-on button checks.
  bool byDefault;
};

// The position in this table is also the index into m_pToolbarButtons. kToolbarButtons must equal
// the number of rows; a larger value would leave entries with a null key at the end. Reordering
// rows does not disturb stored states, as these are saved by key.
const SToolbarEntry kToolbar[HDRPostProcessingDockWidget::kToolbarButtons] = {
    {"m_pToolbarRadarButton", 1, "PPToolbar_Lupe", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Radar"), true},
    {"m_pToolbarPOIButton", 1, "PointOfInterest", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar PointOfInterest"), true},
    {"m_pToolbarSupersamplingButton", 1, "PPToolbar_SuperSampling", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar SuperSampling"), false},
    {"m_pToolbarHDRProfileButton", 1, "PPToolbar_HDRProfile", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar HDRProfile"), true},
    {"m_pToolbarHDRAlgorithmButton", 1, "PPToolbar_HDRAlgorithmus", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar HDRAlgorithm"), true},
    {"m_pToolbarSRButton", 1, "PPToolbar_SuperResolution", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar SuperResolution"), false},
    {"m_pToolbarExpertInfoButton", 3, "PPToolbar_ExpertInfo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar ExpertInfo"), true},
    {"m_pToolbarSCAButton", 1, "PPToolbar_SCA", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar SCA"), true},
    {"m_pToolbarDenoiseButton", 1, "PPToolbar_Denoise", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Denoise"), false},
    {"m_pToolbarTonemappingButton", 3, "PPToolbar_TonemappingList", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Tonemappinglist"), true},
    {"m_pToolbarGreyConversionButton", 1, "PPToolbar_BlackWhite", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar GreyConversion"), false},
    {"m_pToolbarFilmtypesButton", 1, "PPToolbar_Filmtype", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Filmtypes"), false},
    {"m_pToolbarMultipleTonemappingButton", 1, "TMmu", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar MultipleTonemapping"), false},
    {"m_pToolbarStructureButton", 2, "Stru", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Structure"), false},
    {"m_pToolbarDocumentsButton", 2, "PPToolbar_Document", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Documents"), false},
    {"m_pToolbarEmotionsButton", 2, "PPToolbar_Emotion", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Emotion"), false},
    {"m_pToolbarWeatherButton", 2, "PPToolbar_Weather", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Weather"), false},
    {"m_pToolbarUnderwaterButton", 2, "PPToolbar_Underwater", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Underwater"), false},
    {"m_pToolbarSharpenButton", 2, "PPToolbar_Sharpen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Sharpen"), false},
    {"m_pToolbarHSLBlendButton", 2, "PPToolbar_XColor", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar XColor"), false},
    {"m_pToolbarOptimizerButton", 2, "PPToolbar_Optimize", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Optimizer"), true},
    {"m_pToolbarColortonesButton", 2, "PPToolbar_Colortones", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar ColorTones"), false},
    {"m_pToolbarVirtualDetailButton", 2, "PPToolbar_VirtualDetail", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar VirtualDetail"), true},
    {"m_pToolbarGrainButton", 2, "PPToolbar_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar Grain"), true},
    {"m_pToolbarSelectivePainterButton", 2, "SP_open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar SelectivePainter"), true},
    {"m_pToolbarColorModuleButton", 2, "CM_open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar ColorModule"), true},
    {"m_pToolbarLUTButton", 2, "PPToolbar_LUT", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar LUT"), false},
    {"m_pToolbarNeuralNetworkButton", 2, "PPToolbar_KI", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar NeuralNetwork"), false},
    {"m_pToolbarStencilPainterButton", 2, "PPToolbar_Sensorfehler", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar StencilPainter"), true},
    {"m_pToolbarFocusPeakingButton", 2, "FocusPeaking", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar FocusPeaking"), true},
    {"m_pToolbarMeasureModuleButton", 2, "MM_Open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar MeasureModule"), false},
    {"m_pToolbarWebAnimButton", 2, "AnimWeb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar WebAnim"), false},
    {"m_pToolbarVRMLButton", 2, "PPToolbar_VRML", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar VRML"), false},
    {"m_pToolbarEffectListButton", 3, "PPToolbar_EffectList", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar EffectList"), true},
    {"m_pToolbarChoosenEffectsButton", 3, "PPToolbar_ChoosenEffects", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar ChoosenEffects"), true},
    {"m_pToolbarEffectParamsButton", 3, "PPToolbar_Parameter", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip PPToolbar EffectParams"), true},
};

// The buttons of each row in their row order, by key.
const char *const kRow1[] = {"Radar", "POI", "Supersampling", "HDRProfile", "HDRAlgorithm", "SR", "SCA", "Denoise",
                             "GreyConversion", "Filmtypes", "MultipleTonemapping"};
// Short names that keyOf expands. Each must have a row in kToolbar, otherwise toolbarButton
// returns null and the layout has nothing to add. A button left out of all three rows would exist
// without a place in any layout.
const char *const kRow2[] = {"Structure", "Documents", "Emotions", "Weather", "Underwater", "Sharpen", "HSLBlend",
                             "Optimizer", "Colortones", "VirtualDetail", "Grain", "SelectivePainter", "ColorModule",
                             "LUT", "NeuralNetwork", "StencilPainter", "FocusPeaking", "MeasureModule", "WebAnim",
                             "VRML"};
// Row order is independent of table order: ExpertInfo is the seventh table entry but opens this
// row.
const char *const kRow3[] = {"ExpertInfo", "Tonemapping", "EffectList", "ChoosenEffects", "EffectParams"};

// Turns "Radar" into "m_pToolbarRadarButton", the form used in the table and in the ini file.
QString keyOf(const char *shortName) {
  return QStringLiteral("m_pToolbar") + QLatin1String(shortName) + QStringLiteral("Button");
}

}  // namespace

// The file name is appended without a separator, so the folder has to come with its trailing
// slash.
QString HDRPostProcessingDockWidget::toolbarFilePath() {
  return Helper::UserDataFolder() + QStringLiteral("pptoolbar.ini");
}

// Linear, case-sensitive search for the full key, not the short name; -1 when nothing matches.
int HDRPostProcessingDockWidget::toolbarIndex(const QString &key) {
  for (int i = 0; i < kToolbarButtons; ++i)
    if (key == QLatin1String(kToolbar[i].key)) return i;
  return -1;
}

// Null for a name without a table entry. The buttons themselves are created in
// InitializeToolbarArea, so a lookup makes sense only after that.
GUI::CPushButton *HDRPostProcessingDockWidget::toolbarButton(const char *shortName) const {
  const int index = toolbarIndex(keyOf(shortName));
  return index >= 0 ? m_pToolbarButtons[index] : nullptr;
}

// An index out of range gives an empty string, which equals no key built by keyOf; toolbarAreas
// relies on that to return no areas.
QString HDRPostProcessingDockWidget::toolbarKey(int index) {
  return index >= 0 && index < kToolbarButtons ? QString::fromLatin1(kToolbar[index].key) : QString();
}

// Out of range counts as off by default, so no separate check is needed by the caller.
bool HDRPostProcessingDockWidget::toolbarDefault(int index) {
  return index >= 0 && index < kToolbarButtons && kToolbar[index].byDefault;
}

// Creates the buttons first and the rows afterwards, because the rows fetch their buttons by name
// from m_pToolbarButtons. No stored state is read here; that is left to ApplyToolbarState.
void HDRPostProcessingDockWidget::InitializeToolbarArea() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  for (int i = 0; i < kToolbarButtons; ++i) {
    auto *button = new GUI::CPushButton(m_pPanel);
    button->setObjectName(QString::fromLatin1(kToolbar[i].key));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(kToolbar[i].icon)));
    button->setToolTip(PPOperators::tooltipFrame(tr(kToolbar[i].tooltip)));
    button->setFixedHeight(large ? 40 : 32);
    button->setCheckable(true);
    button->setFlat(true);
    // Only a starting value: ApplyToolbarState replaces it with the stored or default state.
    button->setChecked(true);
    // Hidden explicitly, so isHidden() is true until other code shows the button.
    // ApplyToolbarState keeps an area closed as long as its button is hidden, even if it is
    // checked.
    button->hide();
    // clicked is emitted for user clicks but not by setChecked. With toggled, every setChecked
    // while loading the states would write the file and apply it again.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::ToolbarButtonClicked);
    m_pToolbarButtons[i] = button;
  }
  // The two command buttons are not part of m_pToolbarButtons, so they have no stored state and no
  // area. They are also not hidden here.
  const auto command = [&](const char *icon, const char *tooltip) {
    auto *button = new GUI::CPushButton(m_pPanel);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(PPOperators::tooltipFrame(tr(tooltip)));
    button->setCheckable(false);
    button->setFlat(true);
    button->setFixedSize(large ? 32 : 24, large ? 32 : 24);
    return button;
  };
  m_pToolbarAllOnButton = command("PaintPlus", QT_TR_NOOP("tooltip PPToolbar AllOn"));
  m_pToolbarAllOffButton = command("PaintMinus", QT_TR_NOOP("tooltip PPToolbar AllOff"));
  connect(m_pToolbarAllOnButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked);
  connect(m_pToolbarAllOffButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked);

  // All-on sits at the left end and all-off at the right end, pushed apart by the stretch. Hidden
  // buttons take no space in a row, so the visible ones close up.
  auto *row1 = new QHBoxLayout();
  row1->setSpacing(0);
  row1->addWidget(m_pToolbarAllOnButton);
  for (const char *name : kRow1) row1->addWidget(toolbarButton(name));
  row1->addStretch(1);
  row1->addWidget(m_pToolbarAllOffButton);
  auto *row2 = new QHBoxLayout();
  row2->setSpacing(0);
  for (const char *name : kRow2) row2->addWidget(toolbarButton(name));
  row2->addStretch(1);
  auto *row3 = new QHBoxLayout();
  row3->setSpacing(0);
  for (const char *name : kRow3) row3->addWidget(toolbarButton(name));
  row3->addStretch(1);
  // Adding the rows to the header layout also hands over their ownership.
  for (QHBoxLayout *row : {row1, row2, row3}) m_pPanel->headerLayout()->addLayout(row);
}

// Maps a button to the widgets it shows or hides. Buttons not named here, such as Supersampling or
// Denoise, give an empty list and control nothing through this path. A returned list may still
// hold a null pointer when its group has not been created, so callers must check each entry.
QList<QWidget *> HDRPostProcessingDockWidget::toolbarAreas(int index) const {
  const QString key = toolbarKey(index);
  const auto is = [&key](const char *name) { return key == keyOf(name); };
  if (is("Radar")) return {m_pPanel->m_pRadarSection};
  if (is("POI")) return {m_pPOIGroupBox};
  if (is("HDRProfile")) return {m_pFusionProfileGroup};
  if (is("HDRAlgorithm")) return {m_pHDRAlgorithmGroup};
  if (is("ExpertInfo")) return {m_pExpertInfoGroup};
  if (is("SCA")) return {m_pSCAGroup};
  if (is("Tonemapping")) return {m_pPanel->m_pTonemappingSection};
  if (is("EffectList")) return {m_pPanel->m_pPostProcessSection};
  if (is("ChoosenEffects")) return {m_pPanel->m_pStackGroup};
  if (is("EffectParams")) return {m_pPanel->m_pParameterPages};
  if (is("Optimizer")) return {m_pOptimizerGroup};
  if (is("VirtualDetail")) return {m_pVirtualDetailGroupBox};
  if (is("Grain")) return {m_pGrainEngineGroupBox};
  if (is("SelectivePainter")) return {m_pSelectivePainterGroup};
  if (is("ColorModule")) return {m_pColorModuleGroup};
  if (is("StencilPainter")) return {m_pStencilGroup};
  if (is("FocusPeaking")) return {m_pFocusPeakingGroupBox};
  return {};
}

// The flag counts as well as real visibility, so areas can be opened while isVisible() still
// answers false.
bool HDRPostProcessingDockWidget::panelOnScreen() const { return m_bShowing || isVisible(); }

// Loads the checked states from the ini file and then sets the visibility of every mapped area.
// Unsaved changes of the buttons are lost, since the file wins. The fusion-profile frame
// additionally needs at least three combo entries: with two it stays hidden although its button is
// checked.
void HDRPostProcessingDockWidget::ApplyToolbarState() {
  // Before InitializeToolbarArea there are no buttons to set; the first one stands for all, as
  // they are created together.
  if (m_pToolbarButtons[0] == nullptr) return;
  {
    const QSettings settings(toolbarFilePath(), QSettings::IniFormat);
    for (int i = 0; i < kToolbarButtons; ++i) {
      const QString key = toolbarKey(i);
      // A stored value beats the default: Supersampling is off by default, but a stored true
      // checks it. The default applies only while the key is absent.
      m_pToolbarButtons[i]->setChecked(settings.contains(key) ? settings.value(key).toBool() : toolbarDefault(i));
    }
  }
  const bool onScreen = panelOnScreen();
  // A list that does not exist yet is treated like an empty one.
  const bool applied = m_pPanel->m_pStackList != nullptr && m_pPanel->m_pStackList->count() > 0;
  for (int i = 0; i < kToolbarButtons; ++i) {
    const QList<QWidget *> areas = toolbarAreas(i);
    // Leaves the loop before any visibility is touched, for buttons without a mapped area.
    if (areas.isEmpty()) continue;
    GUI::CPushButton *button = m_pToolbarButtons[i];
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // a parent is not shown yet, and would keep the areas closed during showing.
    bool show = onScreen && button->isChecked() && !button->isHidden();
    // The parameter pages need at least one applied operator; with an empty list they stay hidden
    // whatever the button says.
    if (toolbarKey(i) == keyOf("EffectParams")) show = show && applied;
    // The fusion-profile frame needs a profile to show.
    if (toolbarKey(i) == keyOf("HDRProfile"))
      show = show && m_pFusionProfileComboBox != nullptr && m_pFusionProfileComboBox->count() > 2;
    for (QWidget *area : areas)
      if (area != nullptr) area->setVisible(show);
  }
}

// Saves first and applies second. ApplyToolbarState resets every button from the file, so in the
// reverse order the user's click would be undone.
void HDRPostProcessingDockWidget::ToolbarButtonClicked() {
  {
    // Creates the user folder including missing parents, as it may not exist at the first click.
    QDir().mkpath(QFileInfo(toolbarFilePath()).absolutePath());
    QSettings settings(toolbarFilePath(), QSettings::IniFormat);
    // Writes all buttons, not just the clicked one. After the first click every key exists, so a
    // later change of byDefault no longer reaches that user except through the all-on button.
    for (int i = 0; i < kToolbarButtons; ++i) settings.setValue(toolbarKey(i), m_pToolbarButtons[i]->isChecked());
    // The block ends right after this, so the file is written and closed before ApplyToolbarState
    // opens it again.
    settings.sync();
  }
  ApplyToolbarState();
}

// With true this restores the default selection instead of checking everything: Radar goes on,
// while Supersampling goes off even if the user had switched it on. With false all buttons go off.
// It changes the check marks alone; the caller has to save and apply them.
void HDRPostProcessingDockWidget::ToolbarSetButtonToState(bool state) {
  for (int i = 0; i < kToolbarButtons; ++i)
    m_pToolbarButtons[i]->setChecked(toolbarDefault(i) && state);
}

// Calls the click slot directly, because setChecked emits no clicked signal and the new states
// would otherwise be neither stored nor applied.
void HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked() {
  ToolbarSetButtonToState(true);
  ToolbarButtonClicked();
}

// Stores false for every key, so the areas stay closed after a restart as well; the defaults do
// not come back by themselves.
void HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked() {
  ToolbarSetButtonToState(false);
  ToolbarButtonClicked();
}
