// The program page of the options dialog: folders, gamma, language, GPU use,
// tooltips, status bar, progress display, project compression, undo storage
// and preview size; with its slots and the folder accessors.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/spin_boxes.h"
#include "services/global_options.h"
#include "services/helper_services.h"

using OptionsPages::ToolTip;

namespace {

// A group box with the page's presentation: 20-pixel title font on wide screens.
QGroupBox *Group(const QString &title, QWidget *page) {
  // The 20-pixel rule is set only on wide screens; elsewhere the box keeps the application's
  // normal font. The selector confines the rule to group boxes, and the page as parent takes
  // ownership.
  auto *group = new QGroupBox(title, page);
  if (OptionsPages::WideScreen()) group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
  return group;
}

// A vertical group layout with margins 12, 4, 12, 4 (and 12 pixels on top on wide screens).
QVBoxLayout *GroupColumn(QGroupBox *group) {
  // Passing the group to the constructor installs the column as that group's layout. A widget
  // accepts one layout only, so call this once per group; a group with several rows keeps the
  // returned column and calls Row() on it again, as the undo group does.
  auto *column = new QVBoxLayout(group);
  column->setContentsMargins(12, 4, 12, 4);
  if (OptionsPages::WideScreen()) column->addSpacing(12);
  return column;
}

// Appends an empty row to a column and returns it for filling. The left alignment keeps the items
// packed together instead of spread over the group's width, and addLayout() hands the row to the
// column, so callers never delete it.
QHBoxLayout *Row(QVBoxLayout *column) {
  auto *row = new QHBoxLayout();
  row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addLayout(row);
  return row;
}

// The fixed width lines up the controls of different groups: most rows start with a 160-pixel
// label. With an empty text the label is a plain spacer, as in the second undo row, where it
// indents the controls to match the row above.
QLabel *FixedLabel(const QString &text, int width, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setFixedWidth(width);
  return label;
}

}  // namespace

// Creates the page and its groups from top to bottom; the order of the addWidget() calls on the
// page layout is the order on screen. Most controls get their start value before their change
// signal is connected, so that building the page doesn't reach anythingChanged(). Keep that order
// when adding a control. The widgets belong to their group boxes through Qt's parent links, and
// the members are plain pointers to them.
QWidget *HDROptionsWindow::buildProgramPage() {
  QVBoxLayout *layout = nullptr;
  // makePage() hands back the page's layout through the second argument; the groups below are
  // added to it, so it has to be set before any of them is built.
  QWidget *page = makePage(QStringLiteral("properties_program"), &layout);
  m_pProgramPage = page;
  const bool wide = OptionsPages::WideScreen();
  const int rowHeight = wide ? 32 : 24;

  // Standard folders.
  m_pPathGroupBox = Group(tr("Standardpfade"), page);
  // This group is laid out by hand rather than with GroupColumn(), because its rows sit in a
  // column inside a horizontal layout that leaves 25 pixels free on the right. The 12-pixel gap
  // for wide screens is therefore repeated here.
  auto *pathLayout = new QHBoxLayout(m_pPathGroupBox);
  pathLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto *pathColumn = new QVBoxLayout();
  if (wide) pathColumn->addSpacing(12);
  pathLayout->addLayout(pathColumn);
  pathLayout->addSpacing(25);
  // The position in these two arrays is the folder's index everywhere else: the line edit, the
  // "..." button and pathOption() use the same number, so index 2 is "Einzelbilder" in all of
  // them. Reordering one array alone would pair a folder with the wrong tooltip. If kPathOptions
  // exceeds the number of entries, the surplus rows get empty texts.
  const QString labels[kPathOptions] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                        tr("Ergebnisbilder"), tr("Voreinstellungen")};
  const QString tips[kPathOptions] = {tr("PATH_ORVALO"), tr("PATH_SERIES"), tr("PATH_SINGLE"), tr("PATH_RESULTS"),
                                      tr("PATH_PRESETS")};
  for (int i = 0; i < kPathOptions; ++i) {
    auto *row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    pathColumn->addLayout(row);
    row->addWidget(FixedLabel(labels[i], wide ? 240 : 160, m_pPathGroupBox));
    m_pPathLineEdits[i] = new GUI::CLineEdit(0, QString(), m_pPathGroupBox);
    // With NoContextMenu the line edit leaves the right click to its parent widget instead of
    // opening its standard edit menu.
    m_pPathLineEdits[i]->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPathLineEdits[i]->setFixedSize(wide ? 500 : 400, rowHeight);
    m_pPathLineEdits[i]->setToolTip(ToolTip(tips[i]));
    // textChanged is also emitted when code calls setText(), so a folder chosen with the button is
    // reported through this connection and selectPathClicked() needs no call of its own.
    connect(m_pPathLineEdits[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pPathLineEdits[i]);
    m_pPathSelectButtons[i] = new QPushButton(QStringLiteral("..."), m_pPathGroupBox);
    m_pPathSelectButtons[i]->setFixedSize(64, rowHeight);
    m_pPathSelectButtons[i]->setToolTip(ToolTip(tr("Pfad auswählen")));
    // All rows share this slot, which finds its row by comparing sender() with the stored buttons.
    connect(m_pPathSelectButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    row->addWidget(m_pPathSelectButtons[i], 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  layout->addWidget(m_pPathGroupBox);

  // HDR gamma.
  QGroupBox *gammaGroup = Group(tr("Gamma Optionen"), page);
  // This variable is reused: each later section points it at its own new row, so statements that
  // use it must stay inside their section.
  QHBoxLayout *row = Row(GroupColumn(gammaGroup));
  row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 160, gammaGroup));
  m_pGammaSpinBox = new GUI::CDoubleSpinBox(gammaGroup);
  // The limits, the single decimal and the step of 0.1 belong together: each step lands on a value
  // that the box can show, from 0.1 to 9.9.
  m_pGammaSpinBox->setRange(0.1, 9.9);
  m_pGammaSpinBox->setDecimals(1);
  m_pGammaSpinBox->setSingleStep(0.1);
  m_pGammaSpinBox->setValue(2.2);
  m_pGammaSpinBox->setAccelerated(true);
  m_pGammaSpinBox->setAlignment(Qt::AlignCenter);
  m_pGammaSpinBox->setFixedSize(65, rowHeight);
  m_pGammaSpinBox->setToolTip(ToolTip(tr("Tooltip HDR Gamma Wert")));
  connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pGammaSpinBox);
  row->addSpacing(110);
  auto *floatOnly = new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), gammaGroup);
  floatOnly->hide();
  row->addWidget(floatOnly);
  m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), gammaGroup);
  m_pGammaViewCheckBox->setToolTip(ToolTip(tr("Tooltip HDR Gamma View")));
  connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pGammaViewCheckBox);
  layout->addWidget(gammaGroup);

  // Language.
  QGroupBox *languageGroup = Group(tr("Sprache"), page);
  row = Row(GroupColumn(languageGroup));
  row->addWidget(FixedLabel(tr("Anzeigesprache"), 160, languageGroup));
  m_pLanguageComboBox = new GUI::CComboBox(languageGroup);
  m_pLanguageComboBox->setFixedWidth(150);
  if (wide) m_pLanguageComboBox->setFixedHeight(32);
  row->addWidget(m_pLanguageComboBox);
  row->addSpacing(10);
  row->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms."), languageGroup));
  // Needs the combo box to exist already, and makes the change connection itself once the entries
  // and the selection are in place.
  fillLanguageComboBox();
  layout->addWidget(languageGroup);
  m_FixedWidthGroups.append(languageGroup);

  // GPU.
  m_pOpenCLGroupBox = Group(tr("GPU Beschleunigung"), page);
  row = Row(GroupColumn(m_pOpenCLGroupBox));
  m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pOpenCLGroupBox);
  m_pOpenCLCheckBox->setToolTip(ToolTip(tr("OpenCL aktivieren/deaktivieren")));
  connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pOpenCLCheckBox);
  layout->addWidget(m_pOpenCLGroupBox);
  m_FixedWidthGroups.append(m_pOpenCLGroupBox);
  // OpenCL is offered only when the calculation mode is 0. In any other mode the check box is
  // disabled, the title gets a note and the whole group is hidden, while the widgets still exist,
  // so code that reads the check box needs no null test.
  const bool openCL = MP_UI_GetCalcForceMode() == 0;
  m_pOpenCLCheckBox->setEnabled(openCL);
  if (!openCL) {
    m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                                QStringLiteral(")"));
    m_pOpenCLGroupBox->hide();
  }

  // Tooltips and status bar: one row each, directly in the group.
  auto singleCheck = [&](const QString &title, const QString &text, const QString &tip) {
    QGroupBox *group = Group(title, page);
    auto *groupRow = new QHBoxLayout(group);
    groupRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *box = new QCheckBox(text, group);
    box->setChecked(true);
    box->setToolTip(ToolTip(tip));
    connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    groupRow->addWidget(box);
    layout->addWidget(group);
    return box;
  };
  m_pToolTipsCheckBox =
      singleCheck(tr("Groupbox ToolTips"), tr("ToolTips Aktivieren"), tr("ToolTips aktivieren/deaktivieren"));
  m_pStatusbarCheckBox = singleCheck(tr("Groupbox StatusBar"), tr("Statusleiste anzeigen"),
                                     tr("Statusbar anzeigen/nicht anzeigen"));

  // Progress display.
  QGroupBox *progressGroup = Group(tr("Fortschrittsanzeige"), page);
  row = Row(GroupColumn(progressGroup));
  row->addWidget(FixedLabel(tr("Fortschrittsbalken:"), 160, progressGroup));
  m_pProgressBarComboBox = new GUI::CComboBox(progressGroup);
  // The order of the entries defines the index passed to setProgressBarIndexSilently(): 0 is
  // never, 1 after half a second, 2 after one second and 3 always.
  m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                    tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
  m_pProgressBarComboBox->setFixedWidth(250);
  if (wide) m_pProgressBarComboBox->setFixedHeight(32);
  m_pProgressBarComboBox->setToolTip(ToolTip(tr("tooltip ProgressBar ComboBox")));
  // Starts with entry 3, "always". It has to follow addItems(), since the entry must exist, and
  // precede the connection below, so that it can't end in anythingChanged().
  setProgressBarIndexSilently(3);
  // A choice by the user goes through the same setter as the start value and is reported only
  // afterwards, so anythingChanged() runs with the new index already set.
  connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    setProgressBarIndexSilently(index);
    anythingChanged();
  });
  row->addWidget(m_pProgressBarComboBox);
  layout->addWidget(progressGroup);

  // Project files.
  QGroupBox *projectGroup = Group(tr("Projekte"), page);
  row = Row(GroupColumn(projectGroup));
  row->addWidget(FixedLabel(tr("Kompression"), 160, projectGroup));
  m_pCompressionSlider = new HDRSlider(projectGroup, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                                       1, true, QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
                                       false, 1);
  m_pCompressionSlider->setSpinBoxVisible(false);
  m_pCompressionSlider->setDefaultValue(2);
  m_pCompressionSlider->setFixedWidth(OptionsPages::SliderWidth());
  m_pCompressionSlider->setToolTip(ToolTip(tr("Tooltip Projektkompression")));
  // Connected after the default of 2 is set. CompressionLevelChanged() also passes the level on
  // through MP_UI_SetCompressionLevel(), which building the page shouldn't trigger from here.
  connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
  row->addWidget(m_pCompressionSlider);
  row->addWidget(FixedLabel(QString(), 40, projectGroup));
  m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), projectGroup);
  m_pMultithreadCompressionCheckBox->setChecked(true);
  m_pMultithreadCompressionCheckBox->setToolTip(ToolTip(tr("Tooltip MultithreadCompressionCheckBox")));
  // clicked is emitted for user actions only, unlike toggled: calling setChecked() from code
  // changes this box without reaching anythingChanged(). The undo box below works the same way.
  connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pMultithreadCompressionCheckBox);
  row->addSpacing(110);
  layout->addWidget(projectGroup);

  // Undo.
  QGroupBox *undoGroup = Group(tr("Undo"), page);
  QVBoxLayout *undoColumn = GroupColumn(undoGroup);
  row = Row(undoColumn);
  row->addWidget(FixedLabel(tr("Undo-Speicherung"), 160, undoGroup));
  m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), undoGroup);
  m_pUndoSaveCheckBox->setChecked(true);
  m_pUndoSaveCheckBox->setToolTip(ToolTip(tr("Tooltip Undo in Projekten speichern")));
  connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
  row->addWidget(m_pUndoSaveCheckBox);
  row->addSpacing(110);
  row = Row(undoColumn);
  row->addWidget(FixedLabel(QString(), 160, undoGroup));
  row->addWidget(FixedLabel(tr("maximale Undo-Stufen"), wide ? 180 : 140, undoGroup));
  m_pUndoMaxAmount = new GUI::CComboBox(undoGroup);
  // The entries must stay in step with undoMaxAmountForIndex(), which turns the index into a
  // number without reading the text. The start index 5 is "beliebig" and gives
  // kUnlimitedUndoLevels.
  m_pUndoMaxAmount->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                              QStringLiteral("50"), tr("beliebig")});
  m_pUndoMaxAmount->setCurrentIndex(5);
  m_pUndoMaxAmount->setFixedWidth(wide ? 140 : 100);
  if (wide) m_pUndoMaxAmount->setFixedHeight(32);
  m_pUndoMaxAmount->setToolTip(ToolTip(tr("tooltip m_pUndoMaxAmount")));
  connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pUndoMaxAmount);
  row->addWidget(FixedLabel(QString(), 20, undoGroup));
  auto *safetyLabel = new QLabel(tr("minimal freier Speicherplatz"), undoGroup);
  safetyLabel->setMinimumWidth(wide ? 227 : 147);
  row->addWidget(safetyLabel);
  m_pUndoSafetyMemSpinBox = new GUI::CDoubleSpinBox(undoGroup);
  m_pUndoSafetyMemSpinBox->setDecimals(0);
  m_pUndoSafetyMemSpinBox->setSingleStep(1.0);
  m_pUndoSafetyMemSpinBox->setSuffix(QStringLiteral(" GB"));
  m_pUndoSafetyMemSpinBox->setAccelerated(true);
  m_pUndoSafetyMemSpinBox->setAlignment(Qt::AlignCenter);
  m_pUndoSafetyMemSpinBox->setFixedSize(75, rowHeight);
  m_pUndoSafetyMemSpinBox->setToolTip(ToolTip(tr("Tooltip UndoSafetySpeicherplatz")));
  // Sets range and value from the size of the disk. It runs before the connection, so the computed
  // default isn't taken for a change by the user.
  applyUndoSafetyDefault();
  connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pUndoSafetyMemSpinBox);
  layout->addWidget(undoGroup);

  // Preview size.
  QGroupBox *previewGroup = Group(tr("Groupbox Previewgröße"), page);
  row = Row(GroupColumn(previewGroup));
  row->addWidget(FixedLabel(tr("Previewgröße"), 160, previewGroup));
  // Creates one of the two checkable mode buttons. The lambda captures the row variable by
  // reference and adds to whatever row it points to at the time of the call, here the preview row.
  // The buttons form no exclusive group; previewSizeClicked() keeps them apart, so both can be
  // off.
  auto modeButton = [&](const QString &text, const QString &tip) {
    auto *button = new QPushButton(text, previewGroup);
    button->setCheckable(true);
    button->setFixedSize(wide ? 150 : 120, wide ? 26 : 18);
    button->setToolTip(ToolTip(tip));
    connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    row->addWidget(button);
    return button;
  };
  m_pPreviewSizeFullButton = modeButton(tr("1:1 Pixel"), tr("Tooltip 1:1 Pixel"));
  m_pPreviewSizeFastButton = modeButton(tr("schnell"), tr("Tooltip Schnell"));
  row->addSpacing(30);
  row->addWidget(new QLabel(QString(), previewGroup));
  m_pPreviewSizeSpinBox = new GUI::CDoubleSpinBox(previewGroup);
  m_pPreviewSizeSpinBox->setRange(0.3, 8.3);
  m_pPreviewSizeSpinBox->setDecimals(2);
  m_pPreviewSizeSpinBox->setSingleStep(0.1);
  m_pPreviewSizeSpinBox->setValue(1.0);
  m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
  m_pPreviewSizeSpinBox->setAccelerated(true);
  m_pPreviewSizeSpinBox->setAlignment(Qt::AlignCenter);
  m_pPreviewSizeSpinBox->setFixedSize(150, rowHeight);
  m_pPreviewSizeSpinBox->setToolTip(ToolTip(tr("Tooltip HDR Preview Size")));
  connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
  row->addWidget(m_pPreviewSizeSpinBox);
  layout->addWidget(previewGroup);
  return page;
}

// Fills the language list with the locales for which a translation file is found. The names run
// parallel to supportedLocales(), so both must keep the same order; the loop ends at the shorter
// of the two. Each entry carries its locale code as item data, because skipped locales shift the
// positions: if the locale at index 1 is missing, the one at index 2 becomes entry 1.
void HDROptionsWindow::fillLanguageComboBox() {
  static const char *const kNames[] = {QT_TR_NOOP("Deutsch"),  QT_TR_NOOP("English GB"), QT_TR_NOOP("English US"),
                                       QT_TR_NOOP("French"),   QT_TR_NOOP("Italian"),    QT_TR_NOOP("Espanol"),
                                       QT_TR_NOOP("Japanese"), QT_TR_NOOP("Russian")};
  const QStringList &locales = CGlobalOptions::supportedLocales();
  for (int i = 0; i < locales.size() && i < 8; ++i)
    if (CGlobalOptions::probeTranslationFile(locales[i])) m_pLanguageComboBox->addItem(tr(kNames[i]), locales[i]);
  // With no translation found the list still gets one entry, so that there is something to select.
  if (m_pLanguageComboBox->count() == 0) m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
  // The first entry added to an empty combo box becomes current and emits a change, and so may
  // this selection. The connection therefore comes last.
  selectCurrentLanguage();
  connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

// Selects the entry whose item data equals the stored locale. Without options, or when the locale
// isn't in the list, the current entry stays, which after filling is the first one.
void HDROptionsWindow::selectCurrentLanguage() {
  const QString locale = g_Options != nullptr ? g_Options->locale : QString();
  for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
    if (m_pLanguageComboBox->itemData(i).toString() == locale) {
      m_pLanguageComboBox->setCurrentIndex(i);
      return;
    }
  }
}

// Derives the limits of the free-space setting from the disk that holds the user data folder: at
// most its whole size, by default a tenth of it. A total of 476.8 gives the range 1 to 476 and the
// value 47.
void HDROptionsWindow::applyUndoSafetyDefault() {
  // The negative start value means "size unknown": if the query leaves it untouched, the fallback
  // branch below is taken.
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskFreeSpace(QFile::encodeName(Helper::UserDataFolder()).constData(), &total, &free);
  if (total > 0.0) {
    const double size = std::floor(total);
    // The range must be set before the value, because the spin box clamps to it. A total of 7.5
    // gives the range 1 to 7 and a computed value of 0, which the box raises to 1. std::max keeps
    // the upper limit from falling below 1 on a disk smaller than that.
    m_pUndoSafetyMemSpinBox->setRange(1.0, std::max(1.0, size));
    m_pUndoSafetyMemSpinBox->setValue(std::floor(total / 10.0));
  } else {
    // With both limits at 1 the box is pinned to 1.
    m_pUndoSafetyMemSpinBox->setRange(1.0, 1.0);
  }
}

// ------------------------------------------------------------ slots

void HDROptionsWindow::selectPathClicked() {
  int row = 0;
  for (int i = 0; i < kPathOptions; ++i)
    if (sender() == m_pPathSelectButtons[i]) row = i;
  const QString chosen = QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdits[row]->text(),
                                                           QFileDialog::ShowDirsOnly);
  // A cancelled dialog returns an empty string; the old path is then kept.
  if (!chosen.isEmpty()) m_pPathLineEdits[row]->setText(chosen);
}

// Passes the level on at once, before the change is reported. Subtracting the minimum makes the
// lowest slider position level 0 whatever range the slider has.
void HDROptionsWindow::CompressionLevelChanged() {
  MP_UI_SetCompressionLevel(m_pCompressionSlider->value() - m_pCompressionSlider->minimum());
  anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged() {
  MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
  anythingChanged();
}

// Clicking a button releases the other one, so at most one stays pressed. Clicking a pressed
// button releases it too, which leaves both off: mode 0, the only one in which the megapixel value
// can be edited. The mode is read after the buttons are settled.
void HDROptionsWindow::previewSizeClicked() {
  if (sender() == m_pPreviewSizeFullButton) m_pPreviewSizeFastButton->setChecked(false);
  if (sender() == m_pPreviewSizeFastButton) m_pPreviewSizeFullButton->setChecked(false);
  m_pPreviewSizeSpinBox->setEnabled(previewSizeMode() == 0);
  anythingChanged();
}

// Derives the mode from the buttons, with no copy that could go stale: 2 is fast, 1 is 1:1 pixel,
// 0 is the size in the spin box. Should code have checked both, fast wins.
int HDROptionsWindow::previewSizeMode() const {
  if (m_pPreviewSizeFastButton->isChecked()) return 2;
  if (m_pPreviewSizeFullButton->isChecked()) return 1;
  return 0;
}

// ------------------------------------------------------------ accessors

QString HDROptionsWindow::pathOption(int index) const {
  if (index < 0 || index >= kPathOptions) return QString();
  const QString text = m_pPathLineEdits[index]->text();
  if (text.isEmpty()) return text;
  return QFileInfo(text).isDir() ? text : QDir::currentPath();
}

// Maps the entry's position to the number of undo levels, for instance 3 to 20. Index 0 takes the
// default branch, as does -1, which a combo box reports when nothing is selected, so the result is
// never below 1.
int HDROptionsWindow::undoMaxAmountForIndex(int index) {
  switch (index) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    case 4: return 50;
    case 5: return kUnlimitedUndoLevels;
    default: return 1;
  }
}

int HDROptionsWindow::undoMaxAmount() const { return undoMaxAmountForIndex(m_pUndoMaxAmount->currentIndex()); }

double HDROptionsWindow::undoMinimumFreeGb() const { return m_pUndoSafetyMemSpinBox->value(); }
