/*
 * Builds the dock for the exposure series and turns its preset, master-mode and analysis buttons
 * into calls on the series model and the main window. The hidden preset combo box is the one place
 * that holds the current preset: a button sets its index, the index change runs
 * comboBoxIndexChanged, and the buttons' checked states are derived back from that index. The
 * master mode has no variable of its own either; masterMode reads it from the checked buttons. The
 * constructor registers the panel as the model's host only after its widgets exist, and the
 * destructor withdraws it before the boxes are deleted.
 */
#include "gui/panels/exposure_panel.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_group_box.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"

namespace {

// Looks the key up in the HDRExposureDockWidget context, the same one the QT_TRANSLATE_NOOP tables
// below name; with another context the lookup would miss and show the raw key. The tags make Qt
// treat the tooltip as rich text.
QString Tip(const char *key) {
  return QStringLiteral("<H4><p>") + HDRExposureDockWidget::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// Holds literals only: a theme icon name and an untranslated key. GroupButton translates the key
// when it builds the button, so the language installed at that moment counts.
struct SButtonDef {
  const char *icon;
  const char *tooltip;
};

// Preset number of each button by position, where a preset number is a row of kPresetItems: button
// 1 selects 5, "Master dominant". Presets 0, 2, 3 and 4 have no button.
const int kPresetOfButton[5] = {1, 5, 6, 7, 8};
const SButtonDef kPresetButtons[5] = {
    {"HDRPresetEqual", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip weightPresetButton1")},
    {"HDRPresetMaster", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip weightPresetButton2")},
    {"HDRPresetDarks", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip weightPresetButton3")},
    {"HDRPresetMidtones", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip weightPresetButton4")},
    {"HDRPresetLights", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip weightPresetButton5")}};
// The position fixes the mode: entry m belongs to master mode m + 1, and that number is written to
// the settings file, so reordering would change what a stored mode means.
const SButtonDef kMasterButtons[6] = {
    {"MasterMode01", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode1 AdaptivDunkel Button")},
    {"MasterMode02", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode2 AdaptivMittel Button")},
    {"MasterMode03", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode3 AdaptivHell Button")},
    {"MasterMode04", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode4 AnzahlDunkel Button")},
    {"MasterMode05", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode5 AnzahlMittel Button")},
    {"MasterMode06", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip MasterMode6 AnzahlHell Button")}};
// The position is the preset number handed to CalcGlobalHDRWeights and stored in projects.
// Inserting or moving an entry would shift stored presets, kPresetOfButton and the 0..8 range
// checks further down.
const char *const kPresetItems[9] = {QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Master dominant"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Dunkel dominant"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Midtone dominant"),
                                     QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Hell dominant")};

// The file name is appended without a separator, so the folder string has to end with one.
QString MasterModeFile() { return Helper::UserDataFolder() + QStringLiteral("mastermode.ini"); }

// Cuts the elapsed time to whole milliseconds and flushes, so the line appears at once even when
// standard output is buffered.
void PrintTiming(double stamp, const char *what) {
  std::printf(" %d ms - %s\n", static_cast<int>(MP_GetElapsedMs(stamp)), what);
  std::fflush(stdout);
}

// The inner layout of the preset and master groups.
QHBoxLayout *ButtonGroupLayout(QGroupBox *group, bool small) {
  // Constructing the layout with the group installs it as the group's own layout. The dock's
  // constructor relies on this when it casts presetGroup->layout() back to QVBoxLayout to add the
  // combo box below the row.
  auto *outer = new QVBoxLayout(group);
  outer->setContentsMargins(4, small ? 1 : 7, 4, 5);
  outer->addSpacing(4);
  auto *row = new QHBoxLayout();
  outer->addLayout(row);
  return row;
}

// The buttons are checkable but not exclusive, and Qt toggles the clicked one before its slot
// runs. The click slots therefore have to set the checked states of the whole group themselves.
GUI::CPushButton *GroupButton(QWidget *parent, const SButtonDef &def, bool small) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(QIcon::fromTheme(QString::fromLatin1(def.icon)));
  button->setFixedHeight(small ? 32 : 40);
  button->setFlat(true);
  button->setCheckable(true);
  button->setToolTip(Tip(def.tooltip));
  return button;
}

}  // namespace

// Positions outside 0..4 give -1: button 2 yields preset 6, button 5 yields -1.
int WeightPresetOfButton(int button) { return (button >= 0 && button < 5) ? kPresetOfButton[button] : -1; }

// The reverse lookup: preset 7 is found at position 3, while preset 2 is in no position and gives
// -1.
int WeightPresetButtonOf(int preset) {
  for (int b = 0; b < 5; ++b)
    if (kPresetOfButton[b] == preset) return b;
  return -1;
}

// The order of the steps matters: the master buttons must exist before loadMasterMode, the preset
// buttons and the combo box before they are synchronised, and the boxes before the panel is
// registered as host.
HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  m_iBoxesInUse = 0;
  double stamp = MP_GetTimeStamp();
  // Screens narrower than 3840 pixels get the smaller buttons, 32 instead of 40 pixels high. The
  // choice is made once, while the panel is built.
  const bool small = MP_UI_GetScreenWidth() < 3840;
  QVBoxLayout *main = contentLayout();
  main->setSizeConstraint(QLayout::SetFixedSize);
  main->setSpacing(5);
  main->setContentsMargins(9, 11, 7, 11);

  auto *presetGroup = new QGroupBox(tr("HDR WeightPresetsButtons"), contentWidget());
  presetGroup->setToolTip(Tip("tooltip HDRWeightPresetsButtons Groupbox"));
  main->addWidget(presetGroup);
  QHBoxLayout *presetRow = ButtonGroupLayout(presetGroup, small);
  for (int b = 0; b < 5; ++b) {
    m_pWeightPresetButtons[b] = GroupButton(presetGroup, kPresetButtons[b], small);
    presetRow->addWidget(m_pWeightPresetButtons[b]);
    // The five buttons share one slot, which finds the clicked one by comparing sender() with this
    // array.
    connect(m_pWeightPresetButtons[b], &QPushButton::clicked, this, &HDRExposureDockWidget::weightPresetButtonClicked);
  }

  auto *masterGroup = new QGroupBox(tr("Masterbild Auswahlverfahren"), contentWidget());
  masterGroup->setToolTip(Tip("tooltip Masterbild Auswahlverfahren Groupbox"));
  main->addWidget(masterGroup);
  QHBoxLayout *masterRow = ButtonGroupLayout(masterGroup, small);
  for (int m = 0; m < 6; ++m) {
    // A fixed gap before the fourth button sets modes 4 to 6 apart from modes 1 to 3.
    if (m == 3) {
      auto *gap = new QLabel(masterGroup);
      gap->setFixedWidth(small ? 12 : 16);
      masterRow->addWidget(gap);
    }
    m_pMasterModeButtons[m] = GroupButton(masterGroup, kMasterButtons[m], small);
    masterRow->addWidget(m_pMasterModeButtons[m]);
    connect(m_pMasterModeButtons[m], &QPushButton::clicked, this, &HDRExposureDockWidget::masterModeButtonClicked);
  }

  // Has to follow the loop above, because loadMasterMode dereferences all six buttons without a
  // null check.
  loadMasterMode();

  m_pWeightPresetComboBox = new GUI::CComboBox(this, false);
  static_cast<QVBoxLayout *>(presetGroup->layout())->addWidget(m_pWeightPresetComboBox);
  for (const char *item : kPresetItems) m_pWeightPresetComboBox->addItem(QIcon(), tr(item));
  m_pWeightPresetComboBox->setMaxVisibleItems(10);
  {
    // Signals are blocked and the slot is connected only further down, so choosing the initial
    // preset 7 recalculates no weights. weightPresetIndex falls back to the same 7 while there is
    // no combo box.
    const bool blocked = m_pWeightPresetComboBox->blockSignals(true);
    m_pWeightPresetComboBox->setCurrentIndex(7);
    m_pWeightPresetComboBox->blockSignals(blocked);
  }
  SetWeightPresetButtonByComboBoxIndex();
  connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
          &HDRExposureDockWidget::comboBoxIndexChanged);
  // The box stays out of sight but remains in use: its index is what the buttons, the project keys
  // and weightPresetIndex work with.
  m_pWeightPresetComboBox->hide();
  PrintTiming(stamp, "HDRWeightPresets");

  main->addSpacing(8);
  auto *analyseRow = new QHBoxLayout();
  const int side = small ? 32 : 40;
  m_pResetAnalyseButton = new GUI::CPushButton(contentWidget());
  m_pResetAnalyseButton->setIcon(QIcon::fromTheme(QStringLiteral("SmartHDR_Reset")));
  m_pResetAnalyseButton->setFixedSize(side, side);
  m_pResetAnalyseButton->setToolTip(Tip("tooltip Reset Belichtungsreihe analysieren button"));
  connect(m_pResetAnalyseButton, &QPushButton::clicked, this, &HDRExposureDockWidget::resetAnalyseExposureSeries);
  m_pAnalyseButton =
      new GUI::CPushButton(QStringLiteral("  ") + tr("Belichtungsreihe analysieren"), contentWidget());
  m_pAnalyseButton->setIcon(QIcon::fromTheme(QStringLiteral("SmartHDR_Analyze")));
  m_pAnalyseButton->setFixedHeight(side);
  m_pAnalyseButton->setToolTip(Tip("tooltip Belichtungsreihe analysieren button"));
  connect(m_pAnalyseButton, &QPushButton::clicked, this, &HDRExposureDockWidget::analyseExposureSeries);
  analyseRow->addWidget(m_pResetAnalyseButton);
  analyseRow->addWidget(m_pAnalyseButton);
  main->addLayout(analyseRow);

  main->addSpacing(8);
  stamp = MP_GetTimeStamp();
  // The cast gives null for a parent that is not the main window. The boxes then keep only the
  // connections to this panel, and activating or deleting an exposure reaches nobody through them.
  auto *window = qobject_cast<HDRMainWindow *>(parent);
  for (int i = 0; i < kBoxes; ++i) {
    auto *box = new HDRExposureGroupBox(contentWidget());
    main->addWidget(box);
    m_pGroupBoxes[i] = box;
    if (window != nullptr) {
      connect(box, &HDRExposureGroupBox::activateExposure, window, &HDRMainWindow::activateExposure);
      connect(box, &HDRExposureGroupBox::syntheticExposure, window, &HDRMainWindow::syntheticExposure);
      connect(box, &HDRExposureGroupBox::deleteExposure, window, &HDRMainWindow::deleteExposure);
      connect(box, &HDRExposureGroupBox::displayExposureColour, window, &HDRMainWindow::displayExposureColour);
      connect(box, &HDRExposureGroupBox::displayExposureWeightmap, window, &HDRMainWindow::displayExposureWeightmap);
      connect(box, &HDRExposureGroupBox::globalWeightChanged, window, &HDRMainWindow::globalWeightChanged);
      connect(box, &HDRExposureGroupBox::synExposureValueChanged, window, &HDRMainWindow::synExposureValueChanged);
    }
    // Qt runs directly connected slots in the order of connection, so the main window's display
    // handler has finished before the label highlights are cleared here.
    connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(box, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    box->setToolTip(Tip("tooltip Belichtungsreihenbild an/aus"));
  }
  PrintTiming(stamp, "HDRGroupBoxes");

  stamp = MP_GetTimeStamp();
  auto *filler = new QWidget(contentWidget());
  filler->setFixedHeight(200);
  filler->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  main->addWidget(filler);
  PrintTiming(stamp, "spacerItem");

  // Taken at the end of construction, so the time printed by the destructor covers the life of the
  // finished panel without its build time.
  m_dStartTime = MP_GetTimeStamp();
  // Comes last because the model may ask for the master mode or the preset as soon as a host is
  // registered.
  SetExposurePanelHost(this);
}

HDRExposureDockWidget::~HDRExposureDockWidget() {
  // Withdraws the panel only while it is still the registered host; another panel that has taken
  // its place stays registered.
  if (ExposurePanel() == this) SetExposurePanelHost(nullptr);
  for (int i = kBoxes - 1; i >= 0; --i) {
    // Deleting a child widget also removes it from its Qt parent, so the content widget does not
    // delete the box a second time.
    delete m_pGroupBoxes[i];
    m_pGroupBoxes[i] = nullptr;
  }
  std::printf("~HDRExposureDockWidget: %d ms\n", static_cast<int>(MP_GetElapsedMs(m_dStartTime)));
  std::fflush(stdout);
}

void HDRExposureDockWidget::infoText(QString &text) { text = tr("HDRExposureDockWidget"); }

// Scans from mode 6 down, so the highest checked button wins: with 3 and 5 both checked the result
// is 5. With none checked, or before the buttons exist, it is 2.
int HDRExposureDockWidget::masterMode() const {
  for (int m = 6; m >= 1; --m)
    if (m_pMasterModeButtons[m - 1] != nullptr && m_pMasterModeButtons[m - 1]->isChecked()) return m;
  return 2;
}

int HDRExposureDockWidget::weightPresetIndex() const {
  return m_pWeightPresetComboBox != nullptr ? m_pWeightPresetComboBox->currentIndex() : 7;
}

void HDRExposureDockWidget::saveMasterMode() {
  // The value reaches the file at the latest when this local object is destroyed at the end of the
  // method.
  QSettings settings(MasterModeFile(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("MasterMode"), masterMode());
}

// Without a file, button 2 is checked; a file that lacks the key yields 0 and checks none.
// setChecked does not emit clicked, so loading neither runs masterModeButtonClicked nor writes the
// mode back.
void HDRExposureDockWidget::loadMasterMode() {
  int mode = 2;
  if (QFileInfo::exists(MasterModeFile())) {
    QSettings settings(MasterModeFile(), QSettings::IniFormat);
    mode = settings.value(QStringLiteral("MasterMode"), 0).toInt();
  }
  // A mode outside 1..6 checks no button (read as mode 2).
  for (int m = 1; m <= 6; ++m) m_pMasterModeButtons[m - 1]->setChecked(mode == m);
}

void HDRExposureDockWidget::SaveProject(QSettings &settings, const QString &) {
  settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pWeightPresetComboBox->currentIndex());
}

// A missing key, a text that is no number and an index outside 0..8 all end as preset 0, the
// custom one.
void HDRExposureDockWidget::LoadProject(QSettings &settings, const QString &) {
  const int index = settings.value(QStringLiteral("ExposureDock/Preset"), 0).toInt();
  // No preset is applied: the weights come with the series' own keys.
  ResetPresetToIndex(index >= 0 && index <= 8 ? index : 0);
}

// Works in one of three ways: new thumbnails only, an empty panel for a null or empty series, or a
// full rebuild of boxes, title and height. The thumbnail path touches only boxes below both the
// exposure count and kBoxes.
void HDRExposureDockWidget::setExposureSeries(CExposureSeries *series, bool pixmapsOnly) {
  const int count = series != nullptr ? static_cast<int>(series->Exposures.size()) : 0;
  if (pixmapsOnly) {
    for (int i = 0; i < count && i < kBoxes; ++i) m_pGroupBoxes[i]->setExposure(series->Exposures.at(i), true);
    return;
  }
  if (count == 0) {
    for (HDRExposureGroupBox *box : m_pGroupBoxes) box->setExposure(nullptr, false);
    setTitleText(tr("Belichtungsreihe"));
    return;
  }
  m_iBoxesInUse = 0;
  // The first box stands for the height of them all and is measured before its content changes.
  const int h = m_pGroupBoxes[0]->height() - 1;
  bool addOffered = false;
  // The first box after the exposures offers to add a synthetic one, and the rest are cleared.
  // With 4 exposures, boxes 0 to 3 show them, box 4 makes the offer and 5 to 18 are cleared. The
  // last box makes no offer, so 18 exposures leave none.
  for (int i = 0; i < kBoxes; ++i) {
    if (i < count) {
      m_pGroupBoxes[i]->setExposure(series->Exposures.at(i), false);
      ++m_iBoxesInUse;
    } else if (!addOffered && i < kBoxes - 1) {
      m_pGroupBoxes[i]->showAddSynthetic();
      ++m_iBoxesInUse;
      addOffered = true;
    } else {
      addOffered = true;
      m_pGroupBoxes[i]->setExposure(nullptr, false);
    }
  }
  setTitleText(tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count));
  // Gives each box in use its height plus 20 pixels. For boxes 100 pixels high, h is 99, and 4
  // exposures plus the offer give (99 + 21) * 5 = 600.
  contentWidget()->setFixedHeight((h + 21) * m_iBoxesInUse);
}

// The window title counts as highlighted only if it differs from the kept title, so a plain title
// that happens to begin with ">> " is not mistaken for a marked one.
void HDRExposureDockWidget::setTitleText(const QString &text) {
  // A highlighted title keeps its marks around the new text.
  const bool highlighted = windowTitle() != m_sTitle && windowTitle().startsWith(QStringLiteral(">> "));
  // Keeps the text without marks; they are added to the window title only, as in ">>
  // Belichtungsreihe <<".
  m_sTitle = text;
  setWindowTitle(highlighted ? QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<") : m_sTitle);
}

// Clears the flag only on boxes that stand for an exposure of the series and does not ask them to
// redraw. A null series changes nothing.
void HDRExposureDockWidget::ClearAllSelectedExposureDockStates(CExposureSeries *series) {
  const int count = series != nullptr ? static_cast<int>(series->Exposures.size()) : 0;
  for (int i = 0; i < count && i < kBoxes; ++i) m_pGroupBoxes[i]->m_bSelected = false;
}

// Compares addresses only, so the result of sender() can be passed in whatever its type.
int HDRExposureDockWidget::indexOfGroupBox(const QObject *box) const {
  int index = -1;
  for (int i = 0; i < kBoxes; ++i)
    if (m_pGroupBoxes[i] == box) index = i;
  return index;
}

void HDRExposureDockWidget::scrollToTop() { scrollArea()->verticalScrollBar()->setValue(0); }

// The bound is inclusive: with 4 exposures boxes 0 to 4 are reset, which takes in the box offering
// a synthetic exposure. Without a series all 19 are reset.
void HDRExposureDockWidget::resetLabelHighlights() {
  const CExposureSeries *series = g_pExposureSeries;
  const int last = series != nullptr ? static_cast<int>(series->Exposures.size()) : kBoxes - 1;
  for (int i = 0; i < kBoxes && i <= last; ++i) m_pGroupBoxes[i]->setLabelHighlights(false, false);
}

// The colours are refreshed after the reversal, so the merge panel takes them from the new order.
void HDRExposureDockWidget::invertOrder() {
  if (g_pMainWindow == nullptr) return;
  g_pMainWindow->invertExposureOrder();
  refreshPaintColours();
}

// Unlike in invertOrder, the refresh comes before the main window's command, and it also happens
// when there is no main window.
void HDRExposureDockWidget::removeUnused() {
  refreshPaintColours();
  if (g_pMainWindow != nullptr) g_pMainWindow->removeUnusedImages();
}

void HDRExposureDockWidget::removeUnusedClear() { refreshPaintColours(); }

void HDRExposureDockWidget::skipImagesNone() {
  if (g_pMainWindow != nullptr) g_pMainWindow->skipImages(1);
}
void HDRExposureDockWidget::skipImagesSecond() {
  if (g_pMainWindow != nullptr) g_pMainWindow->skipImages(2);
}
void HDRExposureDockWidget::skipImagesThird() {
  if (g_pMainWindow != nullptr) g_pMainWindow->skipImages(3);
}

void HDRExposureDockWidget::resetAnalyseExposureSeries() {
  refreshPaintColours();
  if (g_pMainWindow != nullptr) g_pMainWindow->resetExposureAnalysis();
}

void HDRExposureDockWidget::analyseExposureSeries() {
  if (g_pMainWindow == nullptr) return;
  // The use is counted and the event recorded before the analysis starts, so both stand for the
  // request, whatever the analysis yields.
  if (g_pMainWindow->m_pHDRStatistic != nullptr)
    g_pMainWindow->m_pHDRStatistic->add(QStringLiteral("m_iAnalyseExposureSeries"), 1);
  g_pMainWindow->recordEventCode(QStringLiteral("0325_SmartExposureAnalyse"));
  refreshPaintColours();
  g_pMainWindow->analyseExposureSeriesImages();
}

// Applies a preset: the series computes its weights, the first box's slider announces the change
// to the main window, and then the boxes and buttons are brought up to date. Without exposures it
// returns early, which is why weightPresetButtonClicked synchronises the buttons itself.
void HDRExposureDockWidget::comboBoxIndexChanged(int index) {
  CExposureSeries *series = g_pExposureSeries;
  if (series == nullptr || series->Exposures.isEmpty() || index < 0 || index > 8) return;
  series->CalcGlobalHDRWeights(index);
  CExposure *first = series->Exposures.first();
  HDRExposureGroupBox *box = m_pGroupBoxes[0];
  // The slider must take the new weight before the marker overwrites it. With a weight of 0.8 the
  // slider holds 0.8, GlobalWeight becomes -1, and the slider's value is what replaces it
  // afterwards.
  box->m_pWeightSlider->setValueRel(first->GlobalWeight);
  // The marker tells the main window that this weight came from a preset;
  // it stores the slider's value in its place at once.
  first->GlobalWeight = -1.0f;
  box->sliderWeightValueChanged();
  // Whoever listens, no real weight is left behind as the marker.
  if (first->GlobalWeight < 0.0f) first->GlobalWeight = box->m_pWeightSlider->valueRel();
  // Only the first box has announced a change, so the full update is what shows the series'
  // weights in the other boxes.
  setExposureSeries(series, false);
  SetWeightPresetButtonByComboBoxIndex();
}

void HDRExposureDockWidget::weightPresetButtonClicked() {
  for (int b = 0; b < 5; ++b)
    if (sender() == m_pWeightPresetButtons[b]) {
      // A changed index runs comboBoxIndexChanged before this call returns, so the weights are
      // already applied when the loop ends.
      m_pWeightPresetComboBox->setCurrentIndex(kPresetOfButton[b]);
      break;
    }
  // A click on the preset in force changes no index; its button stays checked.
  SetWeightPresetButtonByComboBoxIndex();
}

// Makes the six buttons exclusive by hand: clicking the checked one has just toggled it off, and
// the loop checks it again. Called without a sender, it unchecks them all, which masterMode reads
// as 2.
void HDRExposureDockWidget::masterModeButtonClicked() {
  for (GUI::CPushButton *button : m_pMasterModeButtons) button->setChecked(button == sender());
  CExposureSeries *series = g_pExposureSeries;
  if (series != nullptr && !series->Exposures.isEmpty()) {
    // The buttons must be set by now, because the series model reads the mode back through
    // masterMode. The HDR image is recalculated after the master has been updated.
    series->UpdateMaster();
    if (g_pMainWindow != nullptr) g_pMainWindow->recalculateHDR(true, false);
    setExposureSeries(series, false);
  }
  saveMasterMode();
}

// Shows a preset without applying it: with signals blocked comboBoxIndexChanged does not run, so
// the weights stay as they are and the buttons have to be synchronised explicitly. An index
// outside 0..8 is ignored.
void HDRExposureDockWidget::ResetPresetToIndex(int index) {
  if (index < 0 || index > 8) return;
  const bool blocked = m_pWeightPresetComboBox->blockSignals(true);
  m_pWeightPresetComboBox->setCurrentIndex(index);
  m_pWeightPresetComboBox->blockSignals(blocked);
  SetWeightPresetButtonByComboBoxIndex();
}

// Hands out fixed values; a caller passes null for those it does not need.
void HDRExposureDockWidget::GetAnalyseExposureValues(float *blurFactor, float *darkLevel, float *brightLevel) {
  if (blurFactor != nullptr) *blurFactor = 0.25f;
  if (darkLevel != nullptr) *darkLevel = 0.02f;
  if (brightLevel != nullptr) *brightLevel = 0.9f;
}

// Presets without a button, and the index -1 of an empty selection, leave all five unchecked.
// setChecked does not emit clicked, so this cannot start another preset change.
void HDRExposureDockWidget::SetWeightPresetButtonByComboBoxIndex() {
  const int index = m_pWeightPresetComboBox->currentIndex();
  for (int b = 0; b < 5; ++b) m_pWeightPresetButtons[b]->setChecked(index == kPresetOfButton[b]);
}
