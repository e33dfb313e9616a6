/*
 * Lets the user pick two presets, previews both and their concatenation, and saves that as a new
 * user preset. Showing the window fills the two combos from the presets dock and reserves a result
 * path; each selection then writes two temporary preset files and a combined one, which the three
 * tiles load. Confirming names and saves the result and passes its path to the dock. The result
 * path and the confirmed flag are shared by these steps, and closing uses them to decide whether
 * the combined file is deleted.
 */
#include "gui/panels/presets/preset_combine_window.h"

#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"

namespace {

// A free function has no translation context, so the window class's tr() is called by name. The
// callers mark their texts with QT_TR_NOOP, so the translation tools find them.
QString Tip(const char *text) {
  return QStringLiteral("<H4><p>") + HDRPresetCombineWindow::tr(text) + QStringLiteral("</p></H4><p></p>");
}

// Whether a series with a preview image is there to render previews of.
bool HasPreviewSource() {
  const CExposureSeries *series = g_pExposureSeries;
  return series != nullptr && series->ImagePrev != nullptr && series->WidthPrev > 0 && series->HeightPrev > 0;
}

}  // namespace

// Builds the widgets and leaves the combos empty until showEvent fills them. The presets dock may
// be null; the methods that use it test for that.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock) {
  // Called ahead of the group boxes created further down.
  HDRPresetGroupBox::InitIcons();
  setObjectName(QStringLiteral("preset_combine_window"));
  setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
  setWindowTitle(tr("Voreinstellungen kombinieren"));
  const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  mainLayout()->addLayout(column);

  auto *page = new QWidget();
  page->setObjectName(QStringLiteral("combine_addition"));
  page->setStyleSheet(GUI::ResolveStyle(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
  auto *pageLayout = new QVBoxLayout(page);
  pageLayout->setSizeConstraint(QLayout::SetFixedSize);

  // The slot connected here uses tiles and a confirm button that do not exist yet. The combos must
  // therefore stay empty during construction, so that no index change runs it.
  auto makeCombo = [&](const char *tip) {
    auto *combo = new GUI::CComboBox(page);
    combo->setToolTip(Tip(tip));
    combo->setMaxVisibleItems(15);
    combo->setFixedHeight(veryLarge ? 32 : 24);
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
    return combo;
  };
  auto makeBox = [&](const char *tip) {
    auto *box = new HDRPresetGroupBox(page, true);
    box->setToolTip(Tip(tip));
    box->m_pPreviewLabel->m_bHighlightEnabled = false;
    return box;
  };
  m_pPresetAComboBox = makeCombo(QT_TR_NOOP("PostProcessing Preset A"));
  m_pPresetBComboBox = makeCombo(QT_TR_NOOP("PostProcessing Preset B"));
  m_pPresetABox = makeBox(QT_TR_NOOP("tooltip Preset Groupbox A"));
  m_pPresetBBox = makeBox(QT_TR_NOOP("tooltip Preset Groupbox B"));
  m_pResultBox = makeBox(QT_TR_NOOP("tooltip Preset Groupbox Result"));
  m_pResultBox->m_pPreviewLabel->setFixedSize(504, 320);
  for (HDRPresetGroupBox *box : {m_pPresetABox, m_pPresetBBox, m_pResultBox}) box->hideAllButtons();

  auto *firstRow = new QHBoxLayout();
  auto addSide = [&](GUI::CComboBox *combo, HDRPresetGroupBox *box) {
    auto *side = new QVBoxLayout();
    auto *comboRow = new QHBoxLayout();
    comboRow->addWidget(combo);
    side->addLayout(comboRow);
    side->addWidget(box);
    firstRow->addLayout(side);
  };
  addSide(m_pPresetAComboBox, m_pPresetABox);
  firstRow->addSpacing(10);
  auto *plus = new QLabel(page);
  plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
  plus->setAlignment(Qt::AlignCenter);
  plus->setScaledContents(false);
  firstRow->addWidget(plus);
  firstRow->addSpacing(10);
  addSide(m_pPresetBComboBox, m_pPresetBBox);
  pageLayout->addLayout(firstRow);
  auto *secondRow = new QHBoxLayout();
  secondRow->setAlignment(Qt::AlignCenter);
  secondRow->addWidget(m_pResultBox);
  pageLayout->addLayout(secondRow);

  m_pTabWidget = new QTabWidget(this);
  m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
  m_pTabWidget->addTab(page, tr("Addieren"));
  // Connected after the page was added, as adding the first page already emits currentChanged.
  connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
  column->addWidget(m_pTabWidget);

  auto *buttons = new QHBoxLayout();
  // An empty widget with the stretch takes the spare width and pushes both buttons to the right.
  buttons->addWidget(new QWidget(this), 1);
  m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
  m_pConfirmButton->setToolTip(Tip(QT_TR_NOOP("Kombinieren ausführen")));
  m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
  m_pCancelButton->setToolTip(Tip(QT_TR_NOOP("Kombinieren abbrechen")));
  GUI::SetGreenButtonStyle(m_pConfirmButton);
  GUI::SetRedButtonStyle(m_pCancelButton);
  for (QPushButton *button : {m_pConfirmButton, m_pCancelButton}) {
    button->setFixedSize(veryLarge ? QSize(136, 40) : QSize(76, 34));
    buttons->addWidget(button);
  }
  connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
  connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
  m_pConfirmButton->setFocus();
  column->addLayout(buttons);

  createInfoPanel();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// Writing and removing both take their paths from here. The names are fixed, so two windows open
// at once would share the files, and the folder string has to end with a separator.
QString HDRPresetCombineWindow::temporaryPresetPath(bool presetB) {
  return HDRPresetsDockWidget::userPresetFolder() +
         (presetB ? QStringLiteral("_tempB.ini") : QStringLiteral("_tempA.ini"));
}

void HDRPresetCombineWindow::showEvent(QShowEvent *event) {
  // Read before tabChanged replaces the dock's text; done() puts it back.
  m_strSavedInfoText = g_pInfoDockWidget != nullptr ? g_pInfoDockWidget->m_strInfoText : QString();
  // setCurrentIndex emits nothing when the page is already current, so that case calls the slot
  // directly. The info text is refreshed either way.
  if (m_pTabWidget->currentIndex() != 0)
    m_pTabWidget->setCurrentIndex(0);
  else
    tabChanged(0);
  // A new path for each showing. It has to be set before presetSelected runs below, which disables
  // confirming while the path is empty.
  m_strResultFilePath = HDRPresetsDockWidget::createNewPresetFilePath();
  m_bConfirmed = false;

  // Every preset that loaded, by its place in the dock's list. Without a
  // picture to preview there is nothing to compare: no preset is chosen.
  const bool previews = HasPreviewSource();
  for (GUI::CComboBox *combo : {m_pPresetAComboBox, m_pPresetBComboBox}) {
    // Clearing and filling would otherwise run presetSelected, with its file writing, on index
    // changes along the way. One call after unblocking replaces them.
    combo->blockSignals(true);
    combo->clear();
  }
  int current = 0;
  if (m_pPresetsDock != nullptr) {
    for (int i = 0; i < m_pPresetsDock->m_PresetBoxes.size(); ++i) {
      const HDRPresetGroupBox *box = m_pPresetsDock->m_PresetBoxes.at(i);
      if (box->m_bLoadFailed) continue;
      // The count before adding is the row this box is about to get. The dock index goes into the
      // item data, because skipped boxes shift the rows: if box 1 failed to load, boxes 0 and 2
      // become rows 0 and 1.
      if (box->isHighlighted()) current = m_pPresetAComboBox->count();
      for (GUI::CComboBox *combo : {m_pPresetAComboBox, m_pPresetBComboBox}) combo->addItem(QIcon(), box->title(), i);
    }
  }
  // A starts on the highlighted preset, or on the first row if none is highlighted; B starts on
  // the first. An index of -1 leaves the combo without a choice.
  m_pPresetAComboBox->setCurrentIndex(previews && m_pPresetAComboBox->count() > 0 ? current : -1);
  m_pPresetBComboBox->setCurrentIndex(previews && m_pPresetBComboBox->count() > 0 ? 0 : -1);
  for (GUI::CComboBox *combo : {m_pPresetAComboBox, m_pPresetBComboBox}) combo->blockSignals(false);
  // The argument is ignored; the slot reads both combos itself and either fills or clears the
  // tiles.
  presetSelected(-1);

  m_pPresetAComboBox->setFixedWidth(m_pPresetABox->width());
  m_pPresetBComboBox->setFixedWidth(m_pPresetBBox->width());
  HDRInfoDialog::showEvent(event);
}

// The dock's text is set first because its html() is read for the window's own browser afterwards.
// Without a dock the translated text is shown as it is.
void HDRPresetCombineWindow::tabChanged(int index) {
  if (index == 0 && g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(tr("HDRPresetCombineWindow Addition"));
  if (infoBrowser() == nullptr) return;
  infoBrowser()->setHtml(g_pInfoDockWidget != nullptr ? g_pInfoDockWidget->html() : tr("HDRPresetCombineWindow Addition"));
}

// Finds the dock's box through the item data, not the combo row. The range test covers a dock list
// that has become shorter since the combos were filled; null means nothing usable is chosen.
HDRPresetGroupBox *HDRPresetCombineWindow::chosenBox(const GUI::CComboBox *combo) const {
  if (m_pPresetsDock == nullptr || combo->currentIndex() < 0) return nullptr;
  bool ok = false;
  const int index = combo->currentData().toInt(&ok);
  if (!ok || index < 0 || index >= m_pPresetsDock->m_PresetBoxes.size()) return nullptr;
  return m_pPresetsDock->m_PresetBoxes.at(index);
}

// Empties stack, title and picture of the three tiles, so no earlier combination stays on show
// while a choice is missing.
void HDRPresetCombineWindow::clearTiles() {
  for (HDRPresetGroupBox *box : {m_pPresetABox, m_pPresetBBox, m_pResultBox}) {
    box->m_pPostProcessing->m_vOperators.clear();
    box->setTitle(QString());
    box->clearPreview();
  }
}

// Rebuilds the three tiles for the current pair. It runs on each change in either combo and once
// from showEvent.
void HDRPresetCombineWindow::presetSelected(int) {
  // The combined file of the previous pair is removed first, so none is left behind if this call
  // ends early.
  if (!m_strResultFilePath.isEmpty()) QFile::remove(m_strResultFilePath);
  HDRPresetGroupBox *a = chosenBox(m_pPresetAComboBox);
  HDRPresetGroupBox *b = chosenBox(m_pPresetBComboBox);
  // The same preset may be chosen on both sides; its operators then appear twice in the result.
  m_pConfirmButton->setEnabled(a != nullptr && b != nullptr && !m_strResultFilePath.isEmpty());
  if (!m_pConfirmButton->isEnabled()) {
    clearTiles();
    return;
  }
  const bool previews = HasPreviewSource();
  const auto showTile = [previews](HDRPresetGroupBox *tile, const QString &path) {
    tile->setPresetFile(path);
    tile->hideAllButtons();
    if (previews) tile->renderPreview();
  };

  // Copies of the two stacks as they are in memory, unsaved changes included.
  const QString pathA = temporaryPresetPath(false);
  const QString pathB = temporaryPresetPath(true);
  // Both files must be written before the tiles load them and before AppendPreset reads them
  // below.
  a->m_pPostProcessing->SavePresetAs(pathA, false);
  b->m_pPostProcessing->SavePresetAs(pathB, false);
  showTile(m_pPresetABox, pathA);
  showTile(m_pPresetBBox, pathB);

  // A's operators, then B's; one that both hold is there twice.
  {
    // Used just to write the combined file and gone at the end of the block; the result tile then
    // loads its own stack from that file. Presets "Deep" and "Soft" give the display name "Deep +
    // Soft".
    const auto combined = std::make_unique<CPostProcessing>();
    combined->AppendPreset(pathA);
    combined->AppendPreset(pathB);
    combined->setDisplayName(a->m_pPostProcessing->getDisplayName() + QStringLiteral(" + ") +
                             b->m_pPostProcessing->getDisplayName());
    combined->setCategory(QStringLiteral("user"));
    combined->SavePresetAs(m_strResultFilePath, false);
  }
  showTile(m_pResultBox, m_strResultFilePath);
}

void HDRPresetCombineWindow::confirmClicked() {
  if (!m_pConfirmButton->isEnabled()) return;
  // The stack loaded into the result tile is what gets saved, under the new name.
  CPostProcessing *result = m_pResultBox->m_pPostProcessing;
  const QString name = GUI::TextQuery(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                                      result->getDisplayName(), tr("OK"), tr("Abbrechen"));
  // A null string is taken as cancelled: the window stays open and nothing has been changed yet.
  if (name.isNull()) return;
  result->setDisplayName(name);
  // SavePreset takes no path, so the target is set on the stack beforehand.
  result->setFilePath(m_strResultFilePath);
  const SPresetResult written = result->SavePreset(false);
  // After a failed write the window stays open for another try. The confirmed flag is still false,
  // so closing removes whatever lies at the path.
  if (!written) {
    HDRPresetsDockWidget::showFileWriteError(this, m_strResultFilePath, written.sError);
    return;
  }
  // Must be set before accept(), which leads into done(): there an unconfirmed result file is
  // deleted, and the dock would be given a path without a file.
  m_bConfirmed = true;
  const QString path = m_strResultFilePath;
  accept();
  HDRPresetsDockWidget::recordUsage("m_iPresetCreated", nullptr);
  if (m_pPresetsDock != nullptr) m_pPresetsDock->createNewPresetFromFilePath(path);
}

// Relies on QDialog turning a close request into reject(), so that cancelling also goes through
// done() and its cleanup.
void HDRPresetCombineWindow::cancelClicked() { close(); }

// Common end of confirming and cancelling: restores the info text, removes both temporary files
// and keeps the combined file only when it was confirmed. The base class comes last, after this
// cleanup.
void HDRPresetCombineWindow::done(int r) {
  if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(m_strSavedInfoText);
  QFile::remove(temporaryPresetPath(false));
  QFile::remove(temporaryPresetPath(true));
  if (!m_bConfirmed && !m_strResultFilePath.isEmpty()) QFile::remove(m_strResultFilePath);
  // The tiles no longer name files of their own.
  for (HDRPresetGroupBox *box : {m_pPresetABox, m_pPresetBBox, m_pResultBox}) box->m_pPostProcessing->setFilePath(QString());
  HDRInfoDialog::done(r);
}
