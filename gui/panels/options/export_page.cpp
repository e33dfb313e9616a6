// The export page of the options dialog: the twelve external editors, the
// format of the handed-over image and its name in the original folder.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "kit/save_dialog.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options/options_host.h"
#include "gui/panels/options_window.h"
#include "gui/panels/panel_host.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "services/settings_file.h"

using OptionsPages::ToolTip;

// Builds the export page and carries its state between widgets, members and path files. The paths
// live in the line edits, the names in m_sExternalEditorNames and the chosen row in
// m_iExternalEditorIndex; the getters read them straight from there. Slots shared by several rows
// find their row by comparing sender() with the stored widget arrays. Edits end in
// anythingChanged(), either through a connected signal or through a direct call where no signal
// would report them. The page has to be built before the other methods that touch its widgets,
// since they use the pointers without a null test.
QWidget *HDROptionsWindow::buildExportPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_program"), &layout);
  // Read once while building, so the sizes below stay as chosen here: a wide screen gives rows of
  // 32 pixels, others 24.
  const bool wide = OptionsPages::WideScreen();
  const int rowHeight = wide ? 32 : 24;

  auto *group = new QGroupBox(tr("Externe Programme"), page);
  if (wide) group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
  auto *groupLayout = new QHBoxLayout(group);
  groupLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Created without a parent; addLayout() below hands the ownership to the group's layout, and the
  // rows added to the column follow the same way.
  auto *column = new QVBoxLayout();
  if (wide) column->addSpacing(12);
  groupLayout->addLayout(column);
  groupLayout->addSpacing(25);
  layout->addWidget(group);

  auto *formatRow = new QHBoxLayout();
  formatRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addLayout(formatRow);
  auto *formatLabel = new QLabel(tr("Exportformat:"), group);
  formatLabel->setFixedWidth(wide ? 214 : 164);
  formatRow->addWidget(formatLabel);
  m_pExportFormatComboBox = new GUI::CComboBox(group);
  // The item data carries the file extension with its dot, independent of the translated text. The
  // two TIFF depths differ by extension: .tif stands for 8 bit, .tiff for 16 bit.
  m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
  m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
  m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
  // Index 1 is the .jpg entry, so reordering the items changes the default. It is set before the
  // signal is connected and therefore does not count as a change.
  m_pExportFormatComboBox->setCurrentIndex(1);
  m_pExportFormatComboBox->setFixedWidth(wide ? 180 : 130);
  if (wide) m_pExportFormatComboBox->setFixedHeight(32);
  m_pExportFormatComboBox->setToolTip(ToolTip(tr("tooltip Exportformat")));
  formatRow->addWidget(m_pExportFormatComboBox);
  formatRow->addStretch(1);
  m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), group);
  m_pUseOriginalPathCheckBox->setChecked(true);
  m_pUseOriginalPathCheckBox->setToolTip(ToolTip(tr("Tooltip im Originalpfad speichern")));
  formatRow->addWidget(m_pUseOriginalPathCheckBox);
  column->addSpacing(10);

  auto *nameRow = new QHBoxLayout();
  nameRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addLayout(nameRow);
  // Appends a label and its edit field to the name row. The label comes back through the pointer
  // and the edit as the result, because the page keeps both as members. Capturing by reference is
  // sound here since the lambda is called only while this function runs.
  auto nameEdit = [&](QLabel **label, const QString &labelText, const QString &tip) {
    *label = new QLabel(labelText, group);
    (*label)->setFixedWidth(wide ? 110 : 70);
    nameRow->addWidget(*label);
    auto *edit = new GUI::CLineEdit(0, QString(), group);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedSize(wide ? 150 : 110, rowHeight);
    edit->setToolTip(ToolTip(tip));
    nameRow->addWidget(edit);
    nameRow->addSpacing(20);
    return edit;
  };
  m_pExportPrefixLineEdit = nameEdit(&m_pExportPrefixLabel, tr("Datei-Prefix:"), tr("Prefix eingeben"));
  m_pExportSuffixLineEdit = nameEdit(&m_pExportSuffixLabel, tr("Datei-Suffix:"), tr("Suffix eingeben"));
  // Default suffix, set while textChanged is still unconnected, so building the page reports no
  // edit.
  m_pExportSuffixLineEdit->setText(QStringLiteral("HDR"));
  m_pExportFileNameLabel = new QLabel(group);
  // "-> <b>prefix_Dateiname_suffix.ext</b>": formatted on purpose.
  m_pExportFileNameLabel->setTextFormat(Qt::RichText);
  m_pExportFileNameLabel->setFixedWidth(210);
  m_pExportFileNameLabel->setToolTip(ToolTip(tr("Suffix Extend on FileExist")));
  nameRow->addWidget(m_pExportFileNameLabel);
  column->addSpacing(10);

  for (int i = 0; i < kExternalPrograms; ++i) {
    auto *row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    // Starts without text; the caption is the editor's name, which importExternalPaths() sets from
    // m_sExternalEditorNames.
    m_pExternalEditorCheckBoxes[i] = new QCheckBox(group);
    m_pExternalEditorCheckBoxes[i]->setFixedWidth(wide ? 240 : 160);
    m_pExternalEditorCheckBoxes[i]->setChecked(i == 0);
    // clicked is emitted for user clicks but not for setChecked(), so updating the boxes from code
    // does not run the slot again.
    connect(m_pExternalEditorCheckBoxes[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
    row->addWidget(m_pExternalEditorCheckBoxes[i]);
    // Editors 1 to 3 are the host applications' slots and keep their names.
    const bool renamable = i < 1 || i > 3;
    auto *rename = new GUI::CPushButton(group);
    rename->setFixedSize(wide ? QSize(32, 32) : QSize(24, 24));
    rename->setIcon(QIcon::fromTheme(renamable ? QStringLiteral("RenameExternalEditor")
                                               : QStringLiteral("RenameExternalEditorNo")));
    // A disabled button emits no clicked, which is why selectRenameExternalClicked() needs no
    // range test of its own for rows 1 to 3.
    rename->setEnabled(renamable);
    rename->setToolTip(ToolTip(renamable ? tr("tooltip Externe Anwendung umbenennen")
                                         : tr("tooltip Externe Anwendung kann nicht umbenannt werden")));
    connect(rename, &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
    // Stored under the row number: the slot turns the sending button back into a row by searching
    // this array.
    m_pExternalEditorRenameButtons[i] = rename;
    row->addWidget(rename, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pExternalEditorLineEdits[i] = new GUI::CLineEdit(0, QString(), group);
    m_pExternalEditorLineEdits[i]->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExternalEditorLineEdits[i]->setFixedSize(wide ? 466 : 376, rowHeight);
    if (i == 0) m_pExternalEditorLineEdits[i]->setToolTip(ToolTip(tr("EXTERNAL_EDITOR")));
    row->addWidget(m_pExternalEditorLineEdits[i]);
    m_pExternalEditorSelectButtons[i] = new QPushButton(QStringLiteral("..."), group);
    m_pExternalEditorSelectButtons[i]->setFixedSize(64, rowHeight);
    m_pExternalEditorSelectButtons[i]->setToolTip(ToolTip(tr("Programm auswählen")));
    connect(m_pExternalEditorSelectButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    row->addWidget(m_pExternalEditorSelectButtons[i], 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  column->addSpacing(10);

  auto *fileRow = new QHBoxLayout();
  fileRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addLayout(fileRow);
  // Adds one button to the file row and returns it for the member. The two leading spaces in the
  // caption set the text off from the icon.
  auto pathFileButton = [&](const char *icon, const QString &text, const QString &tip) {
    auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QStringLiteral("  ") + text, group);
    button->setCheckable(false);
    button->setFixedSize(wide ? QSize(417, 32) : QSize(328, 24));
    button->setToolTip(ToolTip(tip));
    fileRow->addWidget(button);
    return button;
  };
  m_pExportExternalPathes =
      pathFileButton("EmotionExport", tr("Pfade exportieren"), tr("Tooltip m_pExportExternalPathes"));
  m_pImportExternalPathes =
      pathFileButton("EmotionImport", tr("Pfade importieren"), tr("Tooltip m_pImportExternalPathes"));
  connect(m_pExportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::exportExternalPathesClicked);
  connect(m_pImportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::importExternalPathesClicked);

  // Connected once every widget that the change tracking touches exists.
  connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  // clicked reports user clicks alone, whereas the textChanged connections below also fire when
  // code calls setText() with a different text.
  connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
  connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  // This also covers paths set by the file dialog or by an import, so selectExternalClicked()
  // needs no anythingChanged() call of its own.
  for (GUI::CLineEdit *edit : m_pExternalEditorLineEdits)
    connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  return page;
}

// Makes the boxes act like a radio group. With row 2 current, a click on row 5 moves the index to
// 5 and unchecks row 2. A click on row 2 itself first unchecks it in Qt, and
// setExternalEditorIndex(2) checks it again.
void HDROptionsWindow::selectExternalCheckboxClicked() {
  for (int k = 0; k < kExternalPrograms; ++k)
    if (sender() == m_pExternalEditorCheckBoxes[k]) setExternalEditorIndex(k);
  // A click on the checked box leaves it checked: one editor is always current.
  setExternalEditorIndex(m_iExternalEditorIndex);
  // Needed as a direct call, because setExternalEditorIndex() changes the index and the boxes
  // without reporting it.
  anythingChanged();
}

// Keeps index and boxes in step: after a valid call exactly one box is checked, the one at
// m_iExternalEditorIndex. An index outside the range is ignored and the former choice stays.
void HDROptionsWindow::setExternalEditorIndex(int index) {
  if (index < 0 || index >= kExternalPrograms) return;
  m_iExternalEditorIndex = index;
  for (int k = 0; k < kExternalPrograms; ++k) {
    // Holds back toggled and similar signals of this one box until the end of the loop pass, so
    // listeners do not see the state in between with no box or two boxes checked.
    const QSignalBlocker block(m_pExternalEditorCheckBoxes[k]);
    m_pExternalEditorCheckBoxes[k]->setChecked(k == index);
  }
}

void HDROptionsWindow::selectRenameExternalClicked() {
  int k = 0;
  while (k < kExternalPrograms && sender() != m_pExternalEditorRenameButtons[k]) ++k;
  // The search ran past the last row, so the sender is none of the rename buttons and there is no
  // row to rename.
  if (k == kExternalPrograms) return;
  HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                        m_pExternalEditorCheckBoxes[k]->text(), tr("OK"), tr("Abbrechen"));
  dialog.setStyleSheet(OptionsPages::WideScreen()
                           ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                           : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
  if (dialog.exec() != QDialog::Accepted) return;
  m_sExternalEditorNames[k] = dialog.textValue();
  // A name sits in a plain member without a change signal, unlike a path in its line edit, so the
  // change is reported by hand.
  anythingChanged();
  // Runs after the new name is stored, so a host reading externalProgramName() during the update
  // gets the new one. Without a host this step is skipped.
  if (OptionsHost *host = CurrentOptionsHost()) host->updateExternalProgramActions();
}

void HDROptionsWindow::selectExternalClicked() {
  int k = 0;
  while (k < kExternalPrograms && sender() != m_pExternalEditorSelectButtons[k]) ++k;
  // Called without a button (by the send-to steps): the current editor.
  if (k == kExternalPrograms) k = m_iExternalEditorIndex;
  // Programs here are executable files of any name: no extension filter.
  const QString chosen = QFileDialog::getOpenFileName(this, tr("Programm auswählen"),
                                                      m_pExternalEditorLineEdits[k]->text());
  // Cancelling yields an empty string and leaves the path as it was. A different path goes on to
  // anythingChanged() through textChanged.
  if (!chosen.isEmpty()) m_pExternalEditorLineEdits[k]->setText(QDir::toNativeSeparators(chosen));
}

// Start folder shared by the export and import dialogs. The folder remembered by the panel host
// gives way to presetsPath() as soon as resultsPath() is not empty.
QString HDROptionsWindow::pathFileFolder() const {
  const PanelHost *host = CurrentPanelHost();
  QString folder = host != nullptr ? host->lastDialogPath(QStringLiteral("lastDialogPath")) : QString();
  if (!resultsPath().isEmpty()) folder = presetsPath();
  return folder;
}

void HDROptionsWindow::exportExternalPathesClicked() {
  QString selected = QStringLiteral(".pth (*.pth)");
  const QString file =
      GUI::GetSaveFileName(this, tr("Pfad-Einstellungen speichern"),
                                   pathFileFolder() + QLatin1Char('/') + tr("My Path Export Filename"), selected,
                                   &selected);
  if (file.isEmpty()) return;
  if (!exportExternalPaths(file)) {
    showNotice(tr("Die Pfad-Einstellungen konnten nicht gespeichert werden."));
    return;
  }
  // Reached only after a successful write, so a cancelled or failed export leaves the remembered
  // path alone.
  if (PanelHost *host = CurrentPanelHost()) host->setLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
}

void HDROptionsWindow::importExternalPathesClicked() {
  // One string serves as the filter list and as the preselected filter. What the dialog writes
  // back into it is not read afterwards.
  QString selected = QStringLiteral(".pth (*.pth)");
  const QString file = QFileDialog::getOpenFileName(this, tr("Pfad-Einstellungen importieren"),
                                                    pathFileFolder() + QLatin1Char('/') +
                                                        tr("My Path Export Filename"),
                                                    selected, &selected);
  if (!file.isEmpty()) importExternalPaths(file);
}

// Writes path and name of every row, empty ones included, and passes on whether the write
// succeeded. An empty path is thus a present key, and importing the file later clears that row
// instead of keeping it.
bool HDROptionsWindow::exportExternalPaths(const QString &file) const {
  return SettingsFiles::WriteSettingsFile(file, [this, &file](QSettings &s) {
    // Other keys of a file written over are kept.
    if (SettingsFiles::IsReadableSettingsFile(file)) {
      const QSettings previous(file, QSettings::IniFormat);
      // The old keys are copied first so that the loop below wins: an editor key holding "a" in
      // the old file ends up with the text now in its field, while unrelated keys survive.
      for (const QString &key : previous.allKeys()) s.setValue(key, previous.value(key));
    }
    for (int k = 0; k < kExternalPrograms; ++k) {
      s.setValue(QLatin1String(OptionsPages::kEditorKeys[k]), m_pExternalEditorLineEdits[k]->text());
      s.setValue(QLatin1String(OptionsPages::kEditorNameKeys[k]), m_sExternalEditorNames[k]);
    }
  });
}

// Takes over paths first, then names, then refreshes the captions. A file holding just the path
// key of row 2 replaces that path, empties row 0 and leaves the other paths and the names as they
// are.
void HDROptionsWindow::importExternalPaths(const QString &file) {
  const QSettings s(file, QSettings::IniFormat);
  // The first path is always taken, an absent one as empty; the others only
  // when present. Values that are no text are left out.
  auto text = [&](const char *key, QString *out) {
    const QVariant v = s.value(QLatin1String(key));
    // An INI value with an unquoted comma, such as a,b, is read by QSettings as a string list and
    // is refused here, while a number such as 5 arrives as text and passes. On false *out keeps
    // its former content, so callers use value only after true.
    if (!v.isValid() || v.typeId() != QMetaType::QString) return false;
    *out = v.toString();
    return true;
  };
  QString value;
  m_pExternalEditorLineEdits[0]->setText(text(OptionsPages::kEditorKeys[0], &value) ? value : QString());
  for (int k = 1; k < kExternalPrograms; ++k)
    if (text(OptionsPages::kEditorKeys[k], &value)) m_pExternalEditorLineEdits[k]->setText(value);
  for (int k = 0; k < kExternalPrograms; ++k)
    if (text(OptionsPages::kEditorNameKeys[k], &value)) m_sExternalEditorNames[k] = value;
  // Covers names that were not in the file too, so the captions match m_sExternalEditorNames in
  // full.
  for (int k = 0; k < kExternalPrograms; ++k) m_pExternalEditorCheckBoxes[k]->setText(m_sExternalEditorNames[k]);
  // The setText() calls above may have reported changes while the names were still the old ones.
  // This last call sees the complete state and also covers a file that changes names alone.
  anythingChanged();
}

// Gives an empty string both for an index outside the range and for a path that cannot be run, so
// callers need a single test. The disk is asked on each call, and the result can change without an
// edit on the page.
QString HDROptionsWindow::externalEditorPath(int n) const {
  if (n < 0 || n >= kExternalPrograms) return QString();
  const QString path = m_pExternalEditorLineEdits[n]->text();
  return isUsableExternalProgram(path) ? path : QString();
}

QString HDROptionsWindow::exportPrefix() const { return m_pExportPrefixLineEdit->text(); }

QString HDROptionsWindow::exportSuffix() const { return m_pExportSuffixLineEdit->text(); }

bool HDROptionsWindow::isUsableExternalProgram(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  // isFile() matters because directories can carry the execute permission as well: /usr/bin exists
  // and counts as executable, yet is no program. A relative path is resolved against the current
  // working directory.
  return info.exists() && info.isFile() && info.isExecutable();
}

// Follows the checked row, and is empty when that row's program is unusable; no other row is tried
// in its place.
QString HDROptionsWindow::externalProgramPath() const { return externalEditorPath(m_iExternalEditorIndex); }

// The name comes back whether or not the row has a usable path, so a name alone does not show that
// the program can be started.
QString HDROptionsWindow::externalProgramName(int k) const {
  if (k < 0 || k >= kExternalPrograms) return QString();
  return m_sExternalEditorNames[k];
}
