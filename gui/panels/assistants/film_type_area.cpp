// The film-type area of the post-processing panel: a film look from the
// film-type list (film_types.h) laid over the result before or after the
// other filters, scaled by an intensity, with its own grain. The area is
// built hidden; the run reads the combo's film type, the two sliders and
// the engine's film-type position.

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/assistants/film_types.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {

constexpr const char *kIntensityGroove = "stop:0 #1f1f1f, stop:1 #dfdfdf";
constexpr const char *kGrainGroove =
    "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 #afafaf, "
    "stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f";
// Grain of 20 % before a film is picked; handleFilmTypIndexChanged replaces this default with the
// chosen film's own grain strength.
constexpr float kGrainStart = 0.2f;


// The finite test comes first because std::clamp lets NaN through. Infinity gives 0 here, not 1,
// while 1.5 gives 1 and -0.2 gives 0.
float fraction01(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// Fills the combo before the sliders exist and connects the signals last, because the index slot
// writes to both sliders and to the reset button.
void HDRPostProcessingDockWidget::InitializeFilmtypes() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *group = new QGroupBox(tr("Filmtyp"), m_pPanel);
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group);
  auto *column = new QVBoxLayout(group);
  column->setContentsMargins(11, 11, 11, 11);
  m_pFilmTypGroupBox = group;

  m_pFilmTypResetButton = new GUI::CPushButton(group);
  m_pFilmTypResetButton->setIcon(QIcon::fromTheme(QStringLiteral("FilmTypeToDefault")));
  m_pFilmTypResetButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Filmtyp ResetButton")));
  m_pFilmTypResetButton->setFixedSize(18, large ? 24 : 20);
  m_pFilmTypResetButton->setCheckable(false);
  m_pFilmTypResetButton->setEnabled(false);
  m_pFilmTypBrowserButton = new GUI::CPushButton(group);
  m_pFilmTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
  m_pFilmTypBrowserButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip FilmType Browser Button")));
  m_pFilmTypBrowserButton->setFixedSize(32, large ? 32 : 26);
  m_pFilmTypBrowserButton->setCheckable(false);
  m_pFilmTypBrowserButton->setFlat(false);

  m_pFilmTypComboBox = new GUI::CComboBox(group);
  m_pFilmTypComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Filmtyp")));
  const FilmTypes::SList list = FilmTypes::Read(FilmTypes::FilePath());
  // Only a parse error sets errorLine; a file that cannot be opened just leaves the names line
  // without names. The texts go through "%s" since names from the file may contain percent signs.
  if (!list.errorLine.isEmpty()) std::printf("%s\n", qPrintable(list.errorLine));
  std::printf("%s\n", qPrintable(list.namesLine));
  // Pushes the lines out at once even when stdout is a buffered pipe or file.
  std::fflush(stdout);
  setFilmTypes(list);
  m_pFilmTypComboBox->setMaxVisibleItems(70);
  m_pFilmTypComboBox->setFixedHeight(large ? 32 : 24);

  m_pFilmTypPreButton = new GUI::CPushButton(group);
  m_pFilmTypPreButton->setIcon(QIcon::fromTheme(QStringLiteral("FilmTypPre")));
  m_pFilmTypPreButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Filmtyp PreButton")));
  m_pFilmTypPostButton = new GUI::CPushButton(group);
  m_pFilmTypPostButton->setIcon(QIcon::fromTheme(QStringLiteral("FilmTypPost")));
  m_pFilmTypPostButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Filmtyp PostButton")));
  for (GUI::CPushButton *button : {m_pFilmTypPreButton, m_pFilmTypPostButton}) {
    button->setFixedSize(18, large ? 24 : 20);
    button->setCheckable(true);
  }
  // The engine holds the position: 0 checks the first button, 1 the second, and another value
  // checks neither.
  m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
  m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() == 1);
  // With this button hidden, the visible one works as a toggle, and the hidden one still mirrors
  // its opposite state.
  m_pFilmTypPostButton->hide();

  auto *row = new QHBoxLayout();
  column->insertLayout(0, row);
  row->addWidget(m_pFilmTypBrowserButton);
  row->addWidget(m_pFilmTypResetButton);
  row->addWidget(m_pFilmTypComboBox);
  row->addWidget(m_pFilmTypPreButton);
  row->addWidget(m_pFilmTypPostButton);

  m_pFilmTypIntensitySlider =
      new HDRSlider(group, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100, 10, 1, false,
                    QString::fromLatin1(kIntensityGroove), false, 1);
  m_pFilmTypIntensitySlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Filmtype Intensity Slider")));
  // The default has to be set before resetToDefault, which takes the value from it; 1.0 is 100 %.
  m_pFilmTypIntensitySlider->setDefaultValueRel(1.0f);
  m_pFilmTypIntensitySlider->resetToDefault();
  m_pFilmTypIntensitySlider->slider()->keyInterval = 400.0;
  m_pFilmTypIntensitySlider->hide();
  column->addWidget(m_pFilmTypIntensitySlider);
  m_pFilmTypGrainingSlider =
      new HDRSlider(group, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
                    QString::fromLatin1(kGrainGroove), false, 1);
  m_pFilmTypGrainingSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Filmtype Graining Slider")));
  m_pFilmTypGrainingSlider->setDefaultValueRel(kGrainStart);
  m_pFilmTypGrainingSlider->resetToDefault();
  m_pFilmTypGrainingSlider->slider()->keyInterval = 400.0;
  m_pFilmTypGrainingSlider->hide();
  column->addWidget(m_pFilmTypGrainingSlider);

  // Connected once filled: loading the list calls no slot.
  connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::filmTypIndexChanged);
  connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
  connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
  connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
  connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
  connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
  connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
  group->hide();
}

// Replaces the combo rows and the value table together, because each film row carries its table
// index as user data. Row and index differ once a separator is present: with film, separator,
// film, combo row 2 holds index 1. No slot runs, so the sliders and the current post-processing
// are left as they are.
void HDRPostProcessingDockWidget::setFilmTypes(const FilmTypes::SList &list) {
  // Once the combo is connected, clear() and the first added item would change the current index
  // and start filmTypIndexChanged with a half-filled list.
  const QSignalBlocker block(m_pFilmTypComboBox);
  m_pFilmTypComboBox->clear();
  m_FilmTypes.clear();
  if (list.films.isEmpty()) {
    // Nothing to choose from: only the row that applies no film.
    m_pFilmTypComboBox->addItem(tr("kein Fotofilm"), 0);
    // Gives index 0 a neutral record, so that the single row has a matching table entry.
    m_FilmTypes.append(SFilmTypeValues());
  } else {
    for (const FilmTypes::SRow &row : list.rows) {
      if (row.film < 0)
        m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
      else
        m_pFilmTypComboBox->addItem(FilmTypes::DisplayName(row.name), row.film);
    }
    m_FilmTypes = list.films;
  }
  // A separator may stand before film 0, so its row is searched by user data. If it is not found,
  // max turns -1 into row 0.
  m_pFilmTypComboBox->setCurrentIndex(std::max(0, filmTypeRow(0)));
}

// Returns the table index of the chosen row, not the row itself. No combo, no selection, a
// separator or an index beyond the table all give 0, the film type that applies no film.
int HDRPostProcessingDockWidget::filmTypeIndex() const {
  if (m_pFilmTypComboBox == nullptr || m_pFilmTypComboBox->currentIndex() < 0) return 0;
  bool ok = false;
  const int film = m_pFilmTypComboBox->currentData(Qt::UserRole).toInt(&ok);
  return ok && film >= 0 && film < m_FilmTypes.size() ? film : 0;
}

// The reverse of filmTypeIndex: from table index to combo row, or -1 when no row carries that
// film.
int HDRPostProcessingDockWidget::filmTypeRow(int film) const {
  if (m_pFilmTypComboBox == nullptr) return -1;
  for (int row = 0; row < m_pFilmTypComboBox->count(); ++row) {
    bool ok = false;
    // A separator has no user data and converts to 0, so without the ok test it would pass for
    // film 0. The comparison stands first because toInt has to run before ok is read.
    if (m_pFilmTypComboBox->itemData(row, Qt::UserRole).toInt(&ok) == film && ok) return row;
  }
  return -1;
}

// Counts the selectable looks, leaving out film 0, separators and rows with an empty text. Film 0,
// a separator, a named film 1 and an unnamed film 2 count as 1.
int HDRPostProcessingDockWidget::namedFilmTypeCount() const {
  int count = 0;
  if (m_pFilmTypComboBox == nullptr) return 0;
  for (int row = 0; row < m_pFilmTypComboBox->count(); ++row) {
    bool ok = false;
    const int film = m_pFilmTypComboBox->itemData(row, Qt::UserRole).toInt(&ok);
    if (ok && film > 0 && !m_pFilmTypComboBox->itemText(row).isEmpty()) ++count;
  }
  return count;
}

// ---- Slots ----

void HDRPostProcessingDockWidget::filmTypResetButtonClicked() {
  // Only moves the selection; the index signal then starts filmTypIndexChanged, which updates the
  // sliders and asks for the run. If the row is already current, Qt emits nothing and nothing is
  // recomputed.
  const int row = std::max(0, filmTypeRow(0));
  m_pFilmTypComboBox->setCurrentIndex(row);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged() {
  ::recordEventCode(QStringLiteral("0411_FotofilmChanged"));
  // Must come before the request, since the run reads the two sliders that this call sets to the
  // new film's values.
  handleFilmTypIndexChanged();
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// Carries a new selection over to the controls, the presets and the current post-processing, but
// asks for no recomputation; that is left to the caller.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged() {
  const int film = filmTypeIndex();
  m_pFilmTypResetButton->setEnabled(film != 0);
  {
    // The blockers keep both sliders from reaching filmTypeSliderChanged, which would request runs
    // while the new film is only partly set up.
    const QSignalBlocker block(m_pFilmTypIntensitySlider);
    m_pFilmTypIntensitySlider->setValueRel(1.0f);
  }
  {
    // The film's grain strength becomes both the slider's default and its value, so a later reset
    // of the slider returns to this film's grain and not to kGrainStart.
    const QSignalBlocker block(m_pFilmTypGrainingSlider);
    // Rounded: a grain strength of 0.7 is 70 %, not 69 %.
    m_pFilmTypGrainingSlider->setDefaultValueRelRounded(fraction01(m_FilmTypes.value(film).grainstrength));
    m_pFilmTypGrainingSlider->resetToDefault();
  }
  // Either receiver may be null and is then skipped. Both get the table index, not the combo row.
  if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->applyFilmTypeToPresets(film);
  if (m_pCurrentPostProcessing != nullptr) m_pCurrentPostProcessing->setFilmType(film);
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { filmTypeSliderChanged(); }
void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { filmTypeSliderChanged(); }

// Nothing is stored here, because the run takes intensity and grain from the sliders themselves.
void HDRPostProcessingDockWidget::filmTypeSliderChanged() {
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

void HDRPostProcessingDockWidget::filmTypPreButtonClicked() {
  // Qt has toggled the clicked button before this runs, so giving the other one the opposite state
  // leaves exactly one checked. Clicking the checked button therefore switches to the other
  // position.
  m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
  SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked() {
  m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
  SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost() {
  // Only the first button is read, so both click slots bring the pair into step before calling
  // this.
  MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
  // Without a film the position changes nothing in the picture: it is stored for later, and the
  // recomputation is spared.
  if (filmTypeIndex() <= 0) return;
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}
