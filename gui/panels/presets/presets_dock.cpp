/*
 * Builds the dock's control column and one box per preset file, and places the shown boxes in a
 * grid again whenever the dock is resized. The constructor makes the controls and the empty grid
 * first, then the boxes in the order system, add-ons, user, and sets up the tag list and filters
 * once all boxes exist. createPresetGroupBox appends to m_PresetBoxes, whose order is also the
 * grid order; relayoutPresetBoxes combines that list with each box's m_bVisible flag. The system
 * folder and the add-on callbacks are static state read during construction, so they must be set
 * before the dock is created.
 */
#include "gui/panels/presets/presets_dock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "services/helper_services.h"

// Null until the constructor has made all boxes and again after the destructor, so code using it
// has to check it first.
HDRPresetsDockWidget *g_pPresetsDockWidget = nullptr;

namespace {

// Empty means that no folder was set and the one beside the program applies.
QString g_systemFolder;

// Extra width by screen class. It feeds the button width (step / 2 + 126) and the dock width (282
// + step): a 1920 pixel screen gives 80, so 166 and 362; a 3840 pixel screen gives 250, so 251 and
// 532.
int SizeStep(int screenWidth) {
  if (screenWidth < 2560) return 80;
  if (screenWidth < 3840) return 150;
  return 250;
}

// The text is a translation key looked up in the dock's context; without a translation the key
// itself is shown. The tags make Qt treat the tooltip as rich text, which wraps long lines.
QString Tip(const char *text) {
  return QStringLiteral("<H4><p>") + HDRPresetsDockWidget::tr(text) + QStringLiteral("</p></H4><p></p>");
}

// One start-up log line: " <ms> ms - <text>".
void LogStep(double stamp, const QString &text) {
  // The text brings its own " ms - " after the number, so 12 ms and " ms - Connect" give " 12 ms -
  // Connect".
  const QByteArray line = QByteArray(" ") + QByteArray::number(static_cast<int>(MP_GetElapsedMs(stamp))) +
                          text.toLocal8Bit() + QByteArray("\n");
  // Written as raw bytes, so a percent sign in an add-on name is not taken as a format. The flush
  // puts the line out even if the next start-up step ends the program.
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  std::fflush(stdout);
}

// The row has no parent yet; the caller's addLayout takes ownership of it. A negative spacing
// keeps the style's default distance.
QHBoxLayout *Row(int spacing = 2) {
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  if (spacing >= 0) row->setSpacing(spacing);
  return row;
}

}  // namespace

QString HDRPresetsDockWidget::systemPresetFolder() {
  if (!g_systemFolder.isEmpty()) return g_systemFolder;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/");
}

// File names are appended without a separator, so the folder has to end with a slash. An empty
// string brings back the default folder.
void HDRPresetsDockWidget::setSystemPresetFolder(const QString &folder) { g_systemFolder = folder; }

QString HDRPresetsDockWidget::userPresetFolder() {
  return Helper::UserDataFolder();
}

// Joined without a separator, which relies on the user folder ending with one.
QString HDRPresetsDockWidget::addonPresetFolder() {
  return userPresetFolder() + QStringLiteral("Addons/") + QStringLiteral("settings/");
}

// Returned by reference so that the program can fill in the callbacks. The constructor asks them
// once; an add-on registered later gets no boxes from it.
SPresetAddonSource &HDRPresetsDockWidget::addonSource() {
  static SPresetAddonSource source;
  return source;
}

// The default never returns. A replacement that does return lets the constructor go on without
// system presets, so the code after the call has to cope with an empty box list.
std::function<void(int)> &HDRPresetsDockWidget::exitHandler() {
  static std::function<void(int)> handler = [](int code) { std::exit(code); };
  return handler;
}

QStringList HDRPresetsDockWidget::listPresetFiles(const QString &folder, const QString &pattern) {
  QStringList files = QDir(folder).entryList(QStringList{pattern}, QDir::Files);
  // QDir sorts without regard to case by default, so the list is sorted again by character code:
  // "pp_v2_B.ini" comes before "pp_v2_a.ini". This order becomes the order of the boxes.
  std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
  return files;
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  HDRPresetGroupBox::InitIcons();
  m_CategoryButtons.reserve(256);
  // The timer repeats, so one start leads to a series of createOnePreview calls until something
  // stops it.
  m_PreviewTimer.setSingleShot(false);

  // The content takes exactly its layout's size hint and does not stretch with the dock. That is
  // why relayoutPresetBoxes sets the size of the preset area by hand.
  contentLayout()->setSizeConstraint(QLayout::SetFixedSize);
  contentLayout()->setContentsMargins(5, 11, 5, 11);
  // The outer area shows no scroll bars; scrolling through the presets is left to the inner area
  // created below.
  scrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea()->setStyleSheet(GUI::ResolveStyle(
      QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
  setMinimumHeight(300);

  m_pControlsWidget = createControls();
  contentLayout()->addWidget(m_pControlsWidget, 0);

  m_pPresetScrollArea = new QScrollArea(this);
  contentLayout()->addWidget(m_pPresetScrollArea, 0);
  m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto *grid = new QWidget();
  m_pPresetGridLayout = new QGridLayout(grid);
  m_pPresetGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Lets the grid widget grow and shrink with its boxes, which gives the scroll area its range.
  m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
  m_pPresetGridLayout->setSpacing(5);
  // The widget needs its layout before it is handed over, otherwise the scroll area would not show
  // it.
  m_pPresetScrollArea->setWidget(grid);

  // System presets.
  double stamp = MP_GetTimeStamp();
  const QString systemFolder = systemPresetFolder();
  // The pattern becomes "pp_v2_*.ini", which does not match the user presets named "pp_vu_*.ini".
  const QStringList systemFiles = listPresetFiles(systemFolder, QStringLiteral("pp_v%1_*.ini").arg(2));
  LogStep(stamp, QStringLiteral(" ms - System getPresetsFromFolder"));
  if (systemFiles.isEmpty()) {
    GUI::Critical(nullptr, tr("Critical error"), tr("No post-processing presets found! Please reinstall..."),
                  tr("OK"), true);
    exitHandler()(-1);
  }
  stamp = MP_GetTimeStamp();
  // System boxes are created as not editable; those of add-ons and of the user are editable.
  for (const QString &file : systemFiles) createPresetGroupBox(systemFolder + file, false);
  LogStep(stamp, QStringLiteral(" ms - System CreatePresetGroupBoxes"));

  // Add-on presets: a path reached through two add-ons gives one box.
  QStringList addonPaths;
  const SPresetAddonSource &addons = addonSource();
  for (int slot = 0; slot < 128; ++slot) {
    // Each callback may be unset. Without isAddonLoaded every slot is skipped.
    if (!addons.isAddonLoaded || !addons.isAddonLoaded(slot)) continue;
    const QString prefix = addons.addonPresetPrefix ? addons.addonPresetPrefix(slot) : QString();
    // An empty prefix would turn the pattern into "*.ini" and credit this add-on with every preset
    // in the shared folder.
    if (prefix.isEmpty()) continue;
    const QString folder = addonPresetFolder();
    const QStringList files = listPresetFiles(folder, prefix + QStringLiteral("*.ini"));
    stamp = MP_GetTimeStamp();
    for (const QString &file : files) {
      const QString path = folder + file;
      // Prefixes can overlap: "pp_a" and "pp_ab" both match "pp_ab_1.ini", and the slot with the
      // lower number creates the box.
      if (addonPaths.contains(path)) continue;
      createPresetGroupBox(path, true);
      addonPaths.append(path);
    }
    const QString name = addons.addonName ? addons.addonName(slot) : QString();
    LogStep(stamp, QStringLiteral(" ms - Addon ") + name + QStringLiteral(" CreatePresetGroupBoxes"));
  }

  // User presets.
  stamp = MP_GetTimeStamp();
  const QString userFolder = userPresetFolder();
  const QStringList userFiles = listPresetFiles(userFolder, QStringLiteral("pp_vu_*.ini"));
  LogStep(stamp, QStringLiteral(" ms - User getPresetsFromFolder"));
  stamp = MP_GetTimeStamp();
  for (const QString &file : userFiles) createPresetGroupBox(userFolder + file, true);
  LogStep(stamp, QStringLiteral(" ms - User CreatePresetGroupBoxes"));

  // The main window's recomputation slots, where it has them.
  stamp = MP_GetTimeStamp();
  if (parent != nullptr) {
    const QMetaObject *meta = parent->metaObject();
    // The look-up by name lets any parent class be used, and a parent without the slot is passed
    // over instead of causing a connect warning. The signature has to be in Qt's normalized form,
    // without spaces, or it is not found. The two overloads are checked separately.
    if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0)
      connect(this, SIGNAL(updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *)), parent,
              SLOT(updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *)));
    if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)") >= 0)
      connect(this, SIGNAL(updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *, bool)), parent,
              SLOT(updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *, bool)));
  }
  connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
  LogStep(stamp, QStringLiteral(" ms - Connect"));

  stamp = MP_GetTimeStamp();
  FillFilterTagComboBoxFromPresets();
  LogStep(stamp, QStringLiteral(" ms - FillFilterTagComboBoxFromPresets"));

  // Set before the remaining steps, so that code they reach through the pointer finds a dock with
  // all its boxes.
  g_pPresetsDockWidget = this;

  stamp = MP_GetTimeStamp();
  for (HDRPresetGroupBox *box : m_PresetBoxes) box->setHighlighted(false);
  LogStep(stamp, QStringLiteral(" ms - resetLabelHighlights"));

  stamp = MP_GetTimeStamp();
  EnableFilterButtons();
  LogStep(stamp, QStringLiteral(" ms - EnableFilterButtons"));

  stamp = MP_GetTimeStamp();
  setAllVisibleStates();
  LogStep(stamp, QStringLiteral(" ms - ActivateFirstPresetInCategory"));
}

// The timer stops before the boxes go, since its slot works on them. Deleting a box also takes it
// out of its parent widget, so Qt does not delete it a second time. The shared buffers are
// released only after the last box is gone.
HDRPresetsDockWidget::~HDRPresetsDockWidget() {
  const double stamp = MP_GetTimeStamp();
  m_PreviewTimer.stop();
  for (int i = m_PresetBoxes.size() - 1; i >= 0; --i) delete m_PresetBoxes.at(i);
  m_PresetBoxes.clear();
  CPostProcessing::ReleaseBuffers();
  // Another dock may have registered itself since; its pointer must stay.
  if (g_pPresetsDockWidget == this) g_pPresetsDockWidget = nullptr;
  std::printf("~HDRPresetsDockWidget: %d ms\n", static_cast<int>(MP_GetElapsedMs(stamp)));
  std::fflush(stdout);
}

QWidget *HDRPresetsDockWidget::createControls() {
  const int s = MP_UI_GetScreenWidth();
  const bool veryLarge = s >= 3840;
  // Width of one category button. The rows below are derived from it: on a 1920 pixel screen w is
  // 166 and a pair takes 166 + 2 + 166 = 334.
  const int w = SizeStep(s) / 2 + 126;
  const int rowHeight = veryLarge ? 32 : 24;

  auto *controls = new QWidget(this);
  auto *layout = new QVBoxLayout(controls);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(createStyleModeGroup(controls));

  // Left before right, row by row: the order of these calls is the order of m_CategoryButtons, and
  // the first button created starts out checked.
  auto addPair = [&](const char *a, const char *keyA, const char *b, const char *keyB, int height) {
    QHBoxLayout *row = Row();
    row->addWidget(createPresetCategory(controls, tr(a), QLatin1String(keyA), height));
    row->addWidget(createPresetCategory(controls, tr(b), QLatin1String(keyB), height));
    layout->addLayout(row);
  };
  const int spacing = veryLarge ? 4 : 2;
  addPair("Alle", "", "Benutzer", "user", veryLarge ? 28 : 24);
  layout->addSpacing(spacing);
  addPair("Natürlich", "natural", "Surreal", "surreal", -1);
  addPair("Landschaft", "landscape", "Architektur", "architecture", -1);
  addPair("Monochrom", "monochrome", "Künstlerisch", "artistic", -1);
  addPair("Farbtreue", "retinex", "Leuchten", "glow", -1);
  addPair("Grunge", "grunge", "Mikrodetail", "micro", -1);
  layout->addSpacing(spacing);
  {
    QHBoxLayout *row = Row();
    _QPushButton *favourites = createPresetCategory(controls, tr("Favouriten"), QStringLiteral("favourites"), -1);
    // Must directly follow the creation, while the favourites button is still the last in the
    // list.
    m_iFavouritesButtonIndex = m_CategoryButtons.size() - 1;
    // As wide as a pair with its gap, 2 * 166 + 2 = 334. Both sizes replace those set by
    // createPresetCategory.
    favourites->setFixedWidth(2 * w + 2);
    favourites->setFixedHeight(rowHeight);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite")));
    row->addWidget(favourites);
    layout->addLayout(row);
  }
  layout->addSpacing(spacing);

  auto toolButton = [&](const char *icon, const char *tip, int width) {
    auto *button = new GUI::CPushButton(controls);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(Tip(tip));
    button->setFixedSize(width, rowHeight);
    return button;
  };
  {
    QHBoxLayout *row = Row();
    row->setAlignment(Qt::AlignLeft);
    // The three buttons fill the same width as a pair: 149 + 2 + 32 + 2 + 149 = 334 for w = 166.
    m_pGalleryButton = toolButton("Gallery", "tooltip Galerie erstellen", w - 17);
    m_pPresetBrowserButton = toolButton("HDRBrowser", "tooltip PresetBrowser erstellen", 32);
    m_pCombineButton = toolButton("PresetCombiner", "tooltip Votreinstellungen kombinieren", w - 17);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pPresetBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    row->addWidget(m_pGalleryButton);
    row->addWidget(m_pPresetBrowserButton);
    row->addWidget(m_pCombineButton);
    layout->addLayout(row);
  }
  {
    QHBoxLayout *row = Row();
    row->setAlignment(Qt::AlignLeft);
    m_pImportButton = new QPushButton(tr("Preset Import"), controls);
    m_pExportButton = new QPushButton(tr("Preset Export"), controls);
    m_pImportButton->setToolTip(Tip("Tooltip Preset Import"));
    m_pExportButton->setToolTip(Tip("Tooltip Preset Export"));
    for (QPushButton *button : {m_pImportButton, m_pExportButton}) {
      button->setFixedSize(w - 17, rowHeight);
      row->addWidget(button);
    }
    connect(m_pImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    layout->addLayout(row);
  }
  {
    QHBoxLayout *row = Row(-1);
    // Created with the dock as parent; adding the row to the layout moves this field and the combo
    // box under the controls widget.
    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pSearchLineEdit->setToolTip(Tip("Tooltip PP Preset Suchfilter"));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(w, rowHeight);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    m_pSearchTagComboBox = new GUI::CComboBox(this, false);
    m_pSearchTagComboBox->setToolTip(Tip("Tooltip PP Preset SearchTag Combobox"));
    m_pSearchTagComboBox->setMaxVisibleItems(20);
    m_pSearchTagComboBox->setFixedSize(w + 1, rowHeight);
    connect(m_pSearchTagComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    row->addWidget(m_pSearchLineEdit);
    row->addWidget(m_pSearchTagComboBox);
    layout->addLayout(row);
  }
  return controls;
}

// Creates a filter button and appends it and its title to two lists that must stay in step, index
// by index. A positive height gains 10 pixels on screens from 3840 pixels, so 28 becomes 38; any
// other height selects the standard 20 or 30.
_QPushButton *HDRPresetsDockWidget::createPresetCategory(QWidget *parent, const QString &title, const QString &key,
                                                         int height) {
  const int s = MP_UI_GetScreenWidth();
  auto *button = new _QPushButton(parent, title, key);
  button->setFixedWidth(SizeStep(s) / 2 + 126);
  button->setCheckable(true);
  button->setChecked(m_CategoryButtons.isEmpty());
  if (MP_UI_GetLogOutput()) {
    const QByteArray line = QByteArray(" Create Preset Category: ") + title.toLocal8Bit() + QByteArray("\n");
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  }
  if (height > 0)
    button->setFixedHeight(height + (s >= 3840 ? 10 : 0));
  else
    button->setFixedHeight(s >= 3840 ? 30 : 20);
  connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
  m_CategoryTitles.append(title);
  m_CategoryButtons.append(button);
  return button;
}

// Only creates, connects and registers the box. It enters the grid, and is shown, at the next
// relayoutPresetBoxes.
HDRPresetGroupBox *HDRPresetsDockWidget::createPresetGroupBox(const QString &path, bool editable) {
  auto *box = new HDRPresetGroupBox(m_pPresetScrollArea, editable);
  box->setToolTip(Tip("tooltip Preset Groupbox"));
  // Loaded before the connections are made, so signals sent while reading the file do not reach
  // the dock. Otherwise the tag list could be refilled for each file.
  box->setPresetFile(path);
  // Direct connections run in the order they were made: labelClicked handles the box first, then
  // resetLabelHighlights runs.
  connect(box, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
          &HDRPresetsDockWidget::labelClicked);
  connect(box, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
          &HDRPresetsDockWidget::resetLabelHighlights);
  connect(box, &HDRPresetGroupBox::searchTagChanged, this, &HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets);
  connect(box, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
  connect(box, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
  connect(box, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
  connect(box, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
  connect(box, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
  // All boxes take the size of the first one, because the column count is worked out from that box
  // alone.
  if (!m_PresetBoxes.isEmpty()) box->setFixedSize(m_PresetBoxes.first()->size());
  m_PresetBoxes.append(box);
  return box;
}

// Clears the grid and fills it with the boxes marked visible, in list order and without gaps. It
// shows boxes but hides none; whoever clears m_bVisible has to hide the box as well. The early
// return also covers resizes during construction, when the grid and the controls may not exist
// yet.
void HDRPresetsDockWidget::relayoutPresetBoxes() {
  if (m_PresetBoxes.isEmpty()) return;
  for (HDRPresetGroupBox *box : m_PresetBoxes) m_pPresetGridLayout->removeWidget(box);
  int row = 0;
  if (isFloating()) {
    QList<HDRPresetGroupBox *> shown;
    for (HDRPresetGroupBox *box : m_PresetBoxes)
      if (box->m_bVisible) shown.append(box);
    // At least one column, which also keeps the divisions below from dividing by zero in a narrow
    // dock. With a width of 1000 and boxes of 300, 1000 / 308 gives 3 columns, and the box at
    // index 4 lands in row 1, column 1.
    const int columns = std::max(1, width() / (m_PresetBoxes.first()->width() + 8));
    for (int i = 0; i < shown.size(); ++i) {
      m_pPresetGridLayout->addWidget(shown.at(i), i / columns, i % columns);
      shown.at(i)->show();
    }
  } else {
    for (HDRPresetGroupBox *box : m_PresetBoxes) {
      if (!box->m_bVisible) continue;
      m_pPresetGridLayout->addWidget(box, row++, 0);
      box->show();
    }
  }
  if (width() - 12 > 0) m_pPresetScrollArea->setFixedWidth(width() - 12);
  // What the controls and the frame leave over: a dock 900 high with controls of 400 leaves 470
  // when floating and 445 when docked. If nothing is left, the area keeps its previous height.
  const int height = this->height() - m_pControlsWidget->height() - (isFloating() ? 30 : 55);
  if (height > 0) m_pPresetScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::scrollToEnd() {
  m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
  m_pPresetScrollArea->horizontalScrollBar()->setValue(m_pPresetScrollArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::showEvent(QShowEvent *event) {
  if (isVisible()) {
    const int width = 282 + SizeStep(MP_UI_GetScreenWidth());
    if (isFloating()) {
      setMinimumWidth(width);
      // Qt's largest widget size. It lifts the limit that setFixedWidth left behind while the dock
      // was docked; without it a floating dock could not be widened to get more columns.
      setMaximumWidth(16777215);
    } else {
      setFixedWidth(width);
    }
    contentWidget()->adjustSize();
  }
  HDRDockWidget::showEvent(event);
}

// The column count and the size of the preset area depend on the dock's size, so each resize
// places the boxes anew.
void HDRPresetsDockWidget::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  relayoutPresetBoxes();
}

void HDRPresetsDockWidget::infoText(QString &text) {
  // Put together at each call, so the text follows the translation installed at that moment.
  m_strInfoText = tr("HDRPresetsDockWidget") + tr("HDRPresetsDockWidget PresetCombiner") +
                  tr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
  text = m_strInfoText;
}

void HDRPresetsDockWidget::combineButtonClicked() {
  // Counted before the signal, since directly connected slots run to their end inside the emit.
  recordUsage("m_iPresetCombinerOpened", "0405_PresetCombiner");
  emit combineClicked();
}
