// The batch window: construction, modes, folders, save formats, leave
// actions and lifetime (see the header for the other files).
#include "modules/batch/batch_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/combo_box.h"
#include "kit/kit_host.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_window_lists.h"
#include "modules/raw/raw_development_window.h"
#include "services/helper_services.h"
#include "services/settings_file.h"

// These statics are shared by all batch windows and outlive them. The constructor replaces
// hoverPopup, and the destructor sets the popup, hover and cut pointers back to null, since they
// would otherwise point at widgets that are gone. It leaves contextMenuOpen, matchMode and
// chosenPresetIndex as they are, so their values carry over to the next window.
QLabel *HDRBatchWindow::hoverPopup = nullptr;
HDRExposureLabel *HDRBatchWindow::hoverLabel = nullptr;
bool HDRBatchWindow::contextMenuOpen = false;
HDRBatchExposureWidget *HDRBatchWindow::cutSource = nullptr;
HDRExposureLabel *HDRBatchWindow::cutLabel = nullptr;
int HDRBatchWindow::matchMode = 0;
int HDRBatchWindow::chosenPresetIndex = 0;

namespace {

// The text is inserted unescaped into rich text, so a translation that contains "<" or "&" is read
// as markup. Being rich text, a long tooltip also wraps instead of running on as one line.
QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Asked anew on each call, but the sizes derived from it are set once while the window is built,
// so an open window keeps them when the screen changes.
bool LargeScreen() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }

// "a / b": a on a normal screen, b from 3840 pixels on.
int BySize(int normal, int large) { return LargeScreen() ? large : normal; }

QLabel *CaptionLabel(const QString &text, int width, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setFixedWidth(width);
  return label;
}

// The row comes back without a parent. The caller has to add it to another layout, which then owns
// it.
QHBoxLayout *LeftRow() {
  auto *row = new QHBoxLayout();
  row->setAlignment(Qt::AlignLeft);
  return row;
}

// A choice box of the window: no mark of the current row; the fixed height
// 32 only on large screens (normal screens keep the kit's own height).
GUI::CComboBox *ChoiceBox(QWidget *parent, int width) {
  auto *box = new GUI::CComboBox(parent, false);
  box->setFixedWidth(width);
  if (LargeScreen()) box->setFixedHeight(32);
  return box;
}

// Both dimensions are fixed, so the field never stretches with its row. setBrowserMode later
// changes only the width of the source field.
GUI::CLineEdit *PathField(QWidget *parent, int width) {
  auto *field = new GUI::CLineEdit(1, QString(), parent);
  field->setFixedSize(width, BySize(24, 32));
  return field;
}

// Each mode stores its own index in the same file, because an index has a meaning only for the
// list it was chosen from. Renaming a key makes readSaveFormatIndex fall back to the default, as
// if nothing had been stored.
constexpr const char *kSaveFormatKeyPP = "saveformat_pp";
constexpr const char *kSaveFormatKeyFusion = "saveformat_fusion";

}  // namespace

// Builds the widgets in their batch form. The host may be null: the preset box then stays empty
// and the methods below skip whatever needs it. Choice boxes are filled before they are connected,
// because adding the first entry moves the current index from -1 to 0 and would call the handler
// of a window that is only half built.
HDRBatchWindow::HDRBatchWindow(QWidget *parent, BatchHost *host) : HDRInfoDialog(parent), m_pHost(host) {
  m_strTextFilter.clear();
  setWindowIcon(QIcon::fromTheme(QStringLiteral("batch"), QIcon()));
  setWindowTitle(tr("Stapelverarbeitung"));
  setMouseTracking(true);

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // Position 0 puts the whole column ahead of anything the base dialog has already placed in its
  // main layout.
  mainLayout()->insertLayout(0, column);
  // This only sets capacity aside; it is not a limit on the number of rows.
  m_SeriesWidgets.reserve(4096);

  const int fieldHeight = BySize(24, 32);

  // Source and output, side by side.
  auto *topRow = new QHBoxLayout();
  column->addLayout(topRow);

  auto *sourceBox = new QGroupBox(tr("Quelldaten"), this);
  auto *sourceRows = new QVBoxLayout(sourceBox);
  sourceRows->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(tr("Quellordner:"), 100, this));
    m_pSourcePathLineEdit = PathField(this, 200);
    row->addWidget(m_pSourcePathLineEdit);
    m_pSourcePathButton = new QPushButton(QStringLiteral("..."), this);
    m_pSourcePathButton->setFixedSize(64, fieldHeight);
    m_pSourcePathButton->setToolTip(Tip(tr("Tooltip Quellpfad auswählen")));
    row->addWidget(m_pSourcePathButton);
    sourceRows->addLayout(row);
    // textChanged also fires when code sets the text, which is how a folder picked in the dialog
    // reaches pathChanged. editingFinished comes only from the user, on Return or when the field
    // loses focus, so sourceEditingFinished does not run after a setText.
    connect(m_pSourcePathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourcePathLineEdit, &QLineEdit::editingFinished, this, &HDRBatchWindow::sourceEditingFinished);
    connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
  }
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(tr("Zuordnung:"), 100, this));
    m_pMatchModeComboBox = ChoiceBox(this, 200);
    m_pMatchModeComboBox->setMaxVisibleItems(52);
    m_pMatchModeComboBox->setToolTip(Tip(tr("Zuordnungsverfahren wählen")));
    FillMatchModeList(m_pMatchModeComboBox);
    row->addWidget(m_pMatchModeComboBox);
    sourceRows->addLayout(row);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
  }
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(QStringLiteral(" "), 100, this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(Tip(tr("Checkbox rekursiv")));
    row->addWidget(m_pRecursiveCheckBox);
    sourceRows->addLayout(row);
    // clicked, unlike toggled, is not emitted by setChecked, so code can set the box without
    // running the handler. The panorama and optimizer boxes below are connected in the same way.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
  }
  topRow->addWidget(sourceBox);

  m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
  auto *outputRows = new QVBoxLayout(m_pOutputGroupBox);
  outputRows->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(tr("Zielordner:"), 100, this));
    m_pTargetPathLineEdit = PathField(this, 200);
    row->addWidget(m_pTargetPathLineEdit);
    m_pTargetPathButton = new QPushButton(QStringLiteral("..."), this);
    m_pTargetPathButton->setFixedSize(64, fieldHeight);
    m_pTargetPathButton->setToolTip(Tip(tr("Tooltip Ausgabepfad auswählen")));
    row->addWidget(m_pTargetPathButton);
    outputRows->addLayout(row);
    connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
  }
  {
    QHBoxLayout *row = LeftRow();
    m_pFormatLabel = CaptionLabel(tr("Zielformat:"), 100, this);
    row->addWidget(m_pFormatLabel);
    m_pFormatComboBox = ChoiceBox(this, 200);
    m_pFormatComboBox->setToolTip(Tip(tr("Speicherformat wählen")));
    row->addWidget(m_pFormatComboBox);
    outputRows->addLayout(row);
    // Filled before it is connected: filling stores nothing.
    fillFormatList();
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);
  }
  topRow->addWidget(m_pOutputGroupBox);

  // File filter.
  m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
  auto *filterRows = new QVBoxLayout(m_pFilterGroupBox);
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(tr("Dateityp:"), 100, this));
    m_pExtensionComboBox = ChoiceBox(this, 200);
    // ChoiceBox fixes the height only on large screens. This box shares its row with the text
    // filter field and is therefore given that field's height, 24 or 32, on both screen classes.
    m_pExtensionComboBox->setFixedHeight(fieldHeight);
    m_pExtensionComboBox->setToolTip(Tip(tr("tooltip Dateiextension Filter wählen")));
    FillExtensionList(m_pExtensionComboBox);
    row->addWidget(m_pExtensionComboBox);
    row->addWidget(CaptionLabel(QString(), 97, this));
    row->addWidget(CaptionLabel(tr("Textfilter:"), 100, this));
    m_pTextFilterLineEdit = PathField(this, 200);
    m_pTextFilterLineEdit->setToolTip(Tip(tr("tooltip Textfilter eingeben")));
    // With this policy the field shows no edit menu of its own; Qt leaves a right click to the
    // parent widget.
    m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    row->addWidget(m_pTextFilterLineEdit);
    filterRows->addLayout(row);
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    connect(m_pTextFilterLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
  }
  {
    QHBoxLayout *row = LeftRow();
    row->addWidget(CaptionLabel(tr("Bildgroesse:"), 100, this));
    m_pSizeFilterComboBox = ChoiceBox(this, 320);
    m_pSizeFilterComboBox->setFixedHeight(fieldHeight);
    m_pSizeFilterComboBox->setMaxVisibleItems(50);
    m_pSizeFilterComboBox->setToolTip(Tip(tr("tooltip Größenfilter wählen")));
    FillSizeFilterList(m_pSizeFilterComboBox);
    row->addWidget(m_pSizeFilterComboBox);
    filterRows->addLayout(row);
    connect(m_pSizeFilterComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::sizeSelected);
  }
  column->addWidget(m_pFilterGroupBox);
  m_strTextFilter = m_pTextFilterLineEdit->text();

  // Processing.
  m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
  auto *processingRows = new QVBoxLayout(m_pProcessingGroupBox);
  {
    auto *row = new QHBoxLayout();
    QHBoxLayout *prepareRow = LeftRow();
    prepareRow->addWidget(CaptionLabel(tr("HDR Vorbereitung:"), 100, this));
    m_pPrepareButton = new QPushButton(QIcon::fromTheme(QStringLiteral("rawdevelopmentSmall"), QIcon()), QString(), this);
    m_pPrepareButton->setFixedSize(64, fieldHeight);
    m_pPrepareButton->setToolTip(Tip(tr("Tooltip HDR Vorbereiten")));
    prepareRow->addWidget(m_pPrepareButton);
    row->addLayout(prepareRow);
    row->addSpacing(10);
    connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);

    QHBoxLayout *hdrRow = LeftRow();
    QLabel *hdrLabel = CaptionLabel(tr("HDR Voreinstellung:"), 100, this);
    hdrLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hdrRow->addWidget(hdrLabel);
    m_pHDRPresetComboBox = ChoiceBox(this, 250);
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    m_pHDRPresetComboBox->setToolTip(Tip(tr("Batch HDR Preset")));
    // The dock lists the custom setting first; the batch offers only the presets.
    if (m_pHost != nullptr) {
      // Starting at 1 shifts the rows by one: with the host entries {custom, A, B}, the box holds
      // A at 0 and B at 1, so row i stands for host entry i + 1. Code that passes an index between
      // the two has to allow for this. A list with fewer than two entries leaves the box empty,
      // with current index -1.
      const QStringList entries = m_pHost->hdrPresetEntries();
      for (int i = 1; i < entries.size(); ++i) m_pHDRPresetComboBox->addItem(entries.at(i));
    }
    hdrRow->addWidget(m_pHDRPresetComboBox);
    row->addLayout(hdrRow);
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);

    QHBoxLayout *ppRow = LeftRow();
    m_pPPPresetLabel = CaptionLabel(tr("PP Voreinstellung:"), 55, this);
    m_pPPPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ppRow->addWidget(m_pPPPresetLabel);
    // Nothing is added to this box here, so it is connected while still empty. Adding its first
    // entry later moves the index from -1 to 0 and calls presetSelected, unless the box's signals
    // are blocked during the fill.
    m_pPPPresetComboBox = ChoiceBox(this, 225);
    m_pPPPresetComboBox->setMaxVisibleItems(15);
    m_pPPPresetComboBox->setToolTip(Tip(tr("Batch PostProcessing Preset")));
    ppRow->addWidget(m_pPPPresetComboBox);
    row->addLayout(ppRow);
    connect(m_pPPPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    processingRows->addLayout(row);
  }
  {
    auto *row = new QHBoxLayout();
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(Tip(tr("tooltip 360 Grad Panorama mode")));
    row->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(Tip(tr("tooltip automatische Bildoptimierung")));
    row->addWidget(m_pOptimizerCheckBox);
    processingRows->addLayout(row);
    processingRows->addSpacing(6);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
  }
  column->addWidget(m_pProcessingGroupBox);

  // The series list.
  m_strSeriesTitle = tr("Belichtungsreihen");
  m_pSeriesGroupBox = new QGroupBox(m_strSeriesTitle, this);
  m_pSeriesGroupBox->setToolTip(Tip(tr("Batch Belichtungsreihenbereich")));
  auto *seriesRows = new QVBoxLayout(m_pSeriesGroupBox);
  {
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignHCenter);
    row->setSpacing(40);
    auto listButton = [&](const QString &text, const QString &tip, int w, int h) {
      auto *button = new QPushButton(text, this);
      button->setFixedSize(w, h);
      button->setToolTip(Tip(tip));
      row->addWidget(button);
      return button;
    };
    const int w = BySize(200, 250), h = BySize(18, 26);
    m_pAllActiveButton = listButton(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"), w, h);
    m_pAllInactiveButton = listButton(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"), w, h);
    m_pOnePicSeriesButton = listButton(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"), w, h);
    m_pLoadSelectedButton = listButton(tr("Button selektierte einladen"), tr("Selektierte Bilder einladen"),
                                       BySize(250, 300), BySize(24, 32));
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pLoadSelectedButton, &QPushButton::clicked, this, &HDRBatchWindow::loadSelectedClicked);
    seriesRows->addLayout(row);
  }
  m_pSeriesScrollArea = new QScrollArea(this);
  m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
  m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pSeriesScrollArea->setMinimumWidth(802);
  // Only a starting value; adjustSeriesAreaHeight replaces it once setBrowserMode runs.
  m_pSeriesScrollArea->setFixedHeight(405);
  // Created without a parent because setWidget below hands the container to the scroll area, which
  // then deletes it. The layout has to be in place before that call, or the container would not
  // show up properly.
  m_pSeriesContainer = new QWidget();
  m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
  m_pSeriesLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The scroll area does not resize its widget by itself. This constraint keeps the container at
  // its layout's size hint, so it grows and shrinks as rows are added and removed; without it new
  // rows would be squeezed into the old size.
  m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
  // Rows are stacked from the bottom up: the row at layout index 0 is the lowest, and a row
  // appended last appears at the top of the list.
  m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
  m_pSeriesScrollArea->setWidget(m_pSeriesContainer);
  seriesRows->addWidget(m_pSeriesScrollArea);
  column->addWidget(m_pSeriesGroupBox);

  column->addSpacing(4);
  m_pStatusLabel = new QLabel(this);
  // Its texts carry file names and the reasons files were skipped; a long
  // one wraps instead of widening the window.
  m_pStatusLabel->setTextFormat(Qt::PlainText);
  m_pStatusLabel->setWordWrap(true);
  column->addWidget(m_pStatusLabel);
  m_pProgressBar = new QProgressBar(this);
  m_pProgressBar->setTextVisible(true);
  m_pProgressBar->setRange(0, 100);
  m_pProgressBar->setValue(0);
  m_pProgressBar->setEnabled(false);
  m_pProgressBar->setFixedHeight(fieldHeight);
  column->addWidget(m_pProgressBar);

  // Buttons.
  {
    auto *row = new QHBoxLayout();
    m_pDefaultButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()), QString(), this);
    m_pDefaultButton->SetTag(0);
    m_pDefaultButton->setFixedSize(BySize(34, 42), BySize(34, 42));
    m_pDefaultButton->setToolTip(Tip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    const int w = BySize(76, 116), h = BySize(34, 42);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(w, h);
    m_pCancelButton->setToolTip(Tip(tr("Stapelverarbeitung Abbrechen")));
    GUI::SetRedButtonStyle(m_pCancelButton);
    row->addWidget(m_pCancelButton);
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setFixedSize(w, h);
    m_pStartButton->setToolTip(Tip(tr("Stapelverarbeitung starten")));
    GUI::SetGreenButtonStyle(m_pStartButton);
    row->addWidget(m_pStartButton);
    m_pBrowserCloseButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pBrowserCloseButton->setFixedSize(w, h);
    m_pBrowserCloseButton->setToolTip(Tip(tr("Browser beenden")));
    m_pBrowserCloseButton->hide();
    row->addWidget(m_pBrowserCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // Push buttons in a dialog are auto-default from the start, so pressing Return in a text field
    // could otherwise reset, cancel or start the batch. The cast is needed because all elements of
    // the braced list must have the same type.
    for (QPushButton *button : {static_cast<QPushButton *>(m_pDefaultButton), m_pCancelButton, m_pStartButton,
                                m_pBrowserCloseButton})
      button->setAutoDefault(false);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pBrowserCloseButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    column->addLayout(row);
  }

  // The connection is made only if the RAW development window already exists at this point. Qt
  // drops it by itself when either window is destroyed.
  if (g_pRAWDevelopmentWindow != nullptr)
    connect(g_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this, &HDRBatchWindow::rawDevelopmentClosed);

  // One hover preview for every series widget; a second window takes over
  // the first one's.
  delete hoverPopup;
  // Without a parent the popup is a top-level window, so it can lie over and reach beyond the
  // batch window. It also means that Qt does not delete it along with the dialog, hence the
  // explicit delete in the destructor.
  hoverPopup = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  hoverPopup->setFixedSize(300, 300);
  hoverPopup->hide();

  createInfoPanel();
}

HDRBatchWindow::~HDRBatchWindow() {
  // No thread may run on once the members it reads are gone: the run reads
  // the stop flag, the load threads report their bitmaps, the previews
  // thread emits requests to this window.
  stopProcessThread();
  stopListing();
  stopLoadThreads();
  stopPreviews();
  if (hoverPopup != nullptr) {
    delete hoverPopup;
    hoverPopup = nullptr;
  }
  hoverLabel = nullptr;
  cutSource = nullptr;
  cutLabel = nullptr;
}

// ---- modes ----

QString HDRBatchWindow::folderPrompt() const {
  // setBrowserMode compares the status text with this result to recognise a prompt on show, so the
  // label must be given exactly this string, with nothing added, for the prompt to follow the
  // mode.
  return m_bBrowserMode != 0 ? tr("Bitte gültigen Quellordner wählen...")
                             : tr("Bitte gültigen Quell & Zielordner wählen...");
}

// Any value other than 0 means browser. Call this before the window is shown, also for mode 0: the
// constructor hides only the browser's close button, and the button that loads selected images
// disappears from the batch form here.
void HDRBatchWindow::setBrowserMode(int mode) {
  // Fetched before the mode changes. Afterwards folderPrompt would return the new mode's text, the
  // comparison below would miss the old prompt, and it would stay on show.
  const QString prompt = folderPrompt();
  m_bBrowserMode = mode;
  // A prompt on show follows the mode.
  if (m_pStatusLabel->text() == prompt) m_pStatusLabel->setText(folderPrompt());
  const bool browser = mode != 0;
  setWindowTitle(browser ? tr("Belichtungsreihen-Browser") : tr("Stapelverarbeitung"));
  // In browser mode the output box beside the source box is hidden, and the path field takes up
  // the width that this frees.
  m_pSourcePathLineEdit->setFixedWidth(browser ? 627 : 200);
  m_pProcessingGroupBox->setVisible(!browser);
  m_pOutputGroupBox->setVisible(!browser);
  m_pAllActiveButton->setVisible(!browser);
  m_pAllInactiveButton->setVisible(!browser);
  m_pOnePicSeriesButton->setVisible(!browser);
  m_pLoadSelectedButton->setVisible(browser);
  m_pStatusLabel->setVisible(true);
  m_pDefaultButton->setVisible(!browser);
  m_pCancelButton->setVisible(!browser);
  m_pStartButton->setVisible(!browser);
  m_pBrowserCloseButton->setVisible(browser);
  // Comes after m_bBrowserMode has been set, because the height is worked out from it.
  adjustSeriesAreaHeight();
}

// Gives the list what the main window's height leaves after the other controls. For example, with
// an extent of 1400 on a screen 2560 wide, steps is 2, giving 1400 - 509 - 100 = 791 in batch mode
// and 1400 - 399 - 100 = 901 in the browser. With neither a host window nor a parent the extent is
// 0 and the lower bound applies.
void HDRBatchWindow::adjustSeriesAreaHeight() {
  const QWidget *main = m_pHost != nullptr ? m_pHost->window() : nullptr;
  if (main == nullptr) main = parentWidget();
  // The main window's bottom minus its top edge (QRect's bottom is inclusive).
  const int extent = main != nullptr ? main->geometry().bottom() - main->geometry().top() : 0;
  const int screen = MP_UI_GetScreenWidth();
  const int steps = (screen >= 1920 ? 1 : 0) + (screen >= 2560 ? 1 : 0) + (screen >= 3840 ? 1 : 0);
  int height = m_bBrowserMode != 0 ? std::max(265, extent - 399 - 50 * steps)
                                   : std::max(120, extent - 509 - 50 * steps);
  // Deducted after the lower bound was applied, so on these screens the smallest heights are 165
  // in the browser and 20 in batch mode.
  if (screen >= 3840) height -= 100;
  m_pSeriesScrollArea->setFixedHeight(height);
}

// Any value other than 0 hides the post-processing controls. The mode also decides which format
// list and which settings key the save format methods below use.
void HDRBatchWindow::setHDR32Mode(int mode) {
  m_bHDR32Mode = mode;
  const bool post = mode == 0;
  m_pPPPresetLabel->setVisible(post);
  m_pPPPresetComboBox->setVisible(post);
  m_pPanoramaCheckBox->setVisible(post);
  m_pOptimizerCheckBox->setVisible(post);
  updateModeControls();
}

void HDRBatchWindow::updateModeControls() {
  // The format row stays visible in both HDR modes; in the browser it is unseen because its group
  // box is hidden. The processing box follows the browser mode here as well, so setHDR32Mode and
  // setBrowserMode can be called in either order.
  m_pFormatLabel->setVisible(true);
  m_pFormatComboBox->setVisible(true);
  m_pProcessingGroupBox->setVisible(m_bBrowserMode == 0);
}

// Only remembers the path. The source field is left alone, so pathChanged does not run from here.
void HDRBatchWindow::setDroppedFolder(const QString &path) { m_strPendingSourcePath = path; }

// ---- folders ----

namespace {

// The folder dialog of a field: starts at the field's text, else at the
// options' folder, else at the last dialog folder; a chosen folder is put
// into the field through an empty text so that choosing the same folder
// again still reaches the field's change signal.
void ChooseFolder(QWidget *parent, BatchHost *host, QLineEdit *field, const QString &optionsFolder,
                  const QString &title) {
  // One key serves both fields, so a folder chosen as the source is where the target dialog opens
  // when the target field and its options folder are empty.
  static const QString kKey = QStringLiteral("lastDialogPath");
  QString start = field->text();
  if (start.isEmpty()) start = !optionsFolder.isEmpty() ? optionsFolder : (host ? host->lastDialogPath(kKey) : QString());
  const QString folder = QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
  // An empty result means the dialog was cancelled; the field and the remembered folder stay as
  // they were.
  if (folder.isEmpty()) return;
  // Remembered only when no options folder is set, because only then does the start folder above
  // fall back to it.
  if (optionsFolder.isEmpty() && host != nullptr) host->setLastDialogPath(folder, kKey);
  // If the field held text, this emits textChanged with an empty string first, so pathChanged runs
  // twice for one choice and has to cope with an empty path.
  field->setText(QString());
  field->setText(folder);
}

}  // namespace

void HDRBatchWindow::selectSource() {
  ChooseFolder(this, m_pHost, m_pSourcePathLineEdit, m_pHost ? m_pHost->seriesFolder() : QString(),
               tr("Quellpfad auswählen"));
}

void HDRBatchWindow::selectTarget() {
  ChooseFolder(this, m_pHost, m_pTargetPathLineEdit, m_pHost ? m_pHost->resultsFolder() : QString(),
               tr("Zielpfad auswählen"));
}

// ---- the RAW development window and the processing switches ----

void HDRBatchWindow::prepare() {
  // Read before the RAW development window is shown, so that rawDevelopmentClosed can put back the
  // text as it was before. Each call overwrites the previous backup.
  m_strInfoTextBackup = m_pHost != nullptr ? m_pHost->savedInfoText() : QString();
  if (g_pRAWDevelopmentWindow != nullptr) g_pRAWDevelopmentWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed() {
  // The RAW development window can close while this window is hidden. The backup may then be stale
  // or still empty, and writing it back would replace the current info text.
  if (!isVisible()) return;
  if (m_pHost != nullptr) m_pHost->setSavedInfoText(m_strInfoTextBackup);
  GUI::IKitHost *kit = GUI::KitHost();
  if (kit == nullptr) return;
  kit->HideInfoDock();
  const bool on = kit->InfoSwitchOn();
  // Brings this window's info button into line with the shared switch. setChecked does not emit
  // clicked, so the browser is shown or hidden explicitly, and the window is then resized to its
  // changed content.
  if (infoButton() != nullptr && infoButton()->isChecked() != on) {
    infoButton()->setChecked(on);
    if (infoBrowser() != nullptr) infoBrowser()->setVisible(on);
    adjustSize();
  }
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

// Acts on the host's optimizers as a whole; DoLeaveBatchWindowActions has their earlier states
// restored. Without a host the box toggles but nothing else happens.
void HDRBatchWindow::optimizerModeClicked() {
  if (m_pHost == nullptr) return;
  if (m_pOptimizerCheckBox->isChecked())
    m_pHost->setAllOptimizersOn();
  else
    m_pHost->setAllOptimizersOff();
}

// ---- save formats ----

QString HDRBatchWindow::saveFormatFilePath() { return Helper::UserDataFolder() + QStringLiteral("batchsaveformat.ini"); }

// The entries depend on m_bHDR32Mode at the time of the call, so a changed mode shows in the box
// only after another fill. The row number is what gets stored, which means that reordering a
// format list changes the meaning of indices already saved.
void HDRBatchWindow::fillFormatList() {
  m_pFormatComboBox->blockSignals(true);
  m_pFormatComboBox->clear();
  for (const SBatchSaveFormat &format : BatchSaveFormats(m_bHDR32Mode != 0))
    m_pFormatComboBox->addItem(tr(format.text), QString::fromLatin1(format.extension));
  m_pFormatComboBox->blockSignals(false);
  // Signals are on again here. Once the box is connected, a refill starts at row 0, so a stored
  // index of 2 emits a change and the handler writes the same 2 back. A stored 0 changes nothing
  // and emits nothing.
  m_pFormatComboBox->setCurrentIndex(readSaveFormatIndex());
}

int HDRBatchWindow::readSaveFormatIndex() const {
  const bool hdr32 = m_bHDR32Mode != 0;
  // Returned without a range check, so the normal list needs at least two entries and the 32-bit
  // list at least one.
  const int fallback = hdr32 ? 0 : 1;
  const QString path = saveFormatFilePath();
  if (!SettingsFiles::IsReadableSettingsFile(path)) return fallback;
  const QSettings settings(path, QSettings::IniFormat);
  const QLatin1String key(hdr32 ? kSaveFormatKeyFusion : kSaveFormatKeyPP);
  if (!settings.contains(key)) return fallback;
  // toInt returns 0 for text that is not a number, and 0 is a valid row. Only the flag tells such
  // a value from a real 0.
  bool ok = false;
  const int index = settings.value(key).toInt(&ok);
  // A hand-edited value outside the list would leave the box without a
  // format and the results without an extension.
  if (!ok || index < 0 || index >= static_cast<int>(BatchSaveFormats(hdr32).size())) return fallback;
  return index;
}

void HDRBatchWindow::writeSaveFormatIndex(int index) {
  const QString path = saveFormatFilePath();
  const QLatin1String key(m_bHDR32Mode != 0 ? kSaveFormatKeyFusion : kSaveFormatKeyPP);
  // Keep the other mode's key (and anything else the file holds).
  QList<QPair<QString, QVariant>> kept;
  // The old entries are copied out first, and the reading QSettings is gone by the end of this
  // block, before the file is written. If the file cannot be read, nothing is kept and the other
  // mode returns to its default.
  if (SettingsFiles::IsReadableSettingsFile(path)) {
    const QSettings old(path, QSettings::IniFormat);
    for (const QString &k : old.allKeys())
      if (k != key) kept.append({k, old.value(k)});
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  const bool written = SettingsFiles::WriteSettingsFile(path, [&](QSettings &settings) {
    for (const auto &entry : kept) settings.setValue(entry.first, entry.second);
    settings.setValue(key, index);
  });
  // A failed write is only logged: the box keeps the choice while the window lives, but the next
  // fill reads whatever the file still holds.
  if (!written) std::cout << "HDRBatchWindow::writeSaveFormatIndex(): " << path.toStdString() << " not written" << std::endl;
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index) {
  std::cout << "index: " << index << std::endl;
  // The index is -1 when the box has no current entry. Storing it would discard the last good
  // choice, since readSaveFormatIndex rejects negative values.
  if (index >= 0) writeSaveFormatIndex(index);
}

// ---- closing ----

void HDRBatchWindow::cancelClicked() { close(); }

void HDRBatchWindow::DoLeaveBatchWindowActions() {
  // Makes the restore run once per batch session. reject and closeEvent both come here, and
  // QDialog's own closeEvent calls reject on a visible dialog, so one close can arrive twice; the
  // second call finds the mode already 0, set in the last line. It also keeps saved values from
  // being written back when batch mode was never entered.
  if (MP_UI_GetBatchMode() == 0) return;
  if (MP_UI_GetLogOutput() != 0) {
    std::cout << std::string(62, '-') << std::endl;
    std::cout << "HDRBatchWindow::DoLeaveBatchWindowActions()" << std::endl;
  }
  // Restored only after the test above, so the message depends on the log setting of the batch
  // session and not on the one that was in force before it.
  MP_UI_SetLogOutput(m_iSavedLogOutput);
  MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
  if (m_pHost != nullptr) m_pHost->setStructureType(m_iSavedStructureType);
  MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
  if (m_pHost != nullptr) m_pHost->restoreOptimizerStates();
  MP_UI_SetBatchMode(0);
}

// Escape reaches a dialog through reject without a close event, so the clean-up has to be here as
// well as in closeEvent. stopListing can therefore be called several times in a row, and again by
// the destructor, and must cope with no listing running.
void HDRBatchWindow::reject() {
  stopListing();
  DoLeaveBatchWindowActions();
  HDRInfoDialog::reject();
}

void HDRBatchWindow::closeEvent(QCloseEvent *event) {
  // A listing of a deep tree ends with the window ("Abbrechen" closes it).
  stopListing();
  DoLeaveBatchWindowActions();
  HDRInfoDialog::closeEvent(event);
}
