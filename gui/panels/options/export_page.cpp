// The export page of the options dialog: the twelve external editors, the
// format of the handed-over image and its name in the original folder.
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "gui/kit/combo_box.h"
#include "gui/kit/line_edit.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"

using OptionsPages::ToolTip;

QWidget *HDROptionsWindow::buildExportPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_program"), &layout);
  const bool wide = OptionsPages::WideScreen();
  const int rowHeight = wide ? 32 : 24;

  auto *group = new QGroupBox(tr("Externe Programme"), page);
  if (wide) group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
  auto *groupLayout = new QHBoxLayout(group);
  groupLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
  m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), 0);
  m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), 1);
  m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), 2);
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
  m_pExportSuffixLineEdit->setText(QStringLiteral("HDR"));
  m_pExportFileNameLabel = new QLabel(group);
  m_pExportFileNameLabel->setFixedWidth(210);
  m_pExportFileNameLabel->setToolTip(ToolTip(tr("Suffix Extend on FileExist")));
  nameRow->addWidget(m_pExportFileNameLabel);
  column->addSpacing(10);

  for (int i = 0; i < kExternalPrograms; ++i) {
    auto *row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    m_pExternalEditorCheckBoxes[i] = new QCheckBox(group);
    m_pExternalEditorCheckBoxes[i]->setFixedWidth(wide ? 240 : 160);
    m_pExternalEditorCheckBoxes[i]->setChecked(i == 0);
    connect(m_pExternalEditorCheckBoxes[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
    row->addWidget(m_pExternalEditorCheckBoxes[i]);
    m_pExternalEditorLineEdits[i] = new GUI::CLineEdit(0, QString(), group);
    m_pExternalEditorLineEdits[i]->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExternalEditorLineEdits[i]->setFixedSize(wide ? 466 : 376, rowHeight);
    if (i == 0) m_pExternalEditorLineEdits[i]->setToolTip(ToolTip(tr("EXTERNAL_EDITOR")));
    row->addWidget(m_pExternalEditorLineEdits[i]);
  }

  // Connected once every widget that the change tracking touches exists.
  connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
  connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  for (GUI::CLineEdit *edit : m_pExternalEditorLineEdits)
    connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
  return page;
}

void HDROptionsWindow::selectExternalCheckboxClicked() {
  for (int k = 0; k < kExternalPrograms; ++k)
    if (sender() == m_pExternalEditorCheckBoxes[k]) setExternalEditorIndex(k);
  // A click on the checked box leaves it checked: one editor is always current.
  setExternalEditorIndex(m_iExternalEditorIndex);
  anythingChanged();
}

void HDROptionsWindow::setExternalEditorIndex(int index) {
  if (index < 0 || index >= kExternalPrograms) return;
  m_iExternalEditorIndex = index;
  for (int k = 0; k < kExternalPrograms; ++k) {
    const QSignalBlocker block(m_pExternalEditorCheckBoxes[k]);
    m_pExternalEditorCheckBoxes[k]->setChecked(k == index);
  }
}

bool HDROptionsWindow::isUsableExternalProgram(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && info.isFile() && info.isExecutable();
}

QString HDROptionsWindow::externalProgramPath() const {
  const QString path = m_pExternalEditorLineEdits[m_iExternalEditorIndex]->text();
  return isUsableExternalProgram(path) ? path : QString();
}

bool HDROptionsWindow::startExternalProgram(const QString &filePath) const {
  const QString program = externalProgramPath();
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, QStringList{filePath});
}

QString HDROptionsWindow::externalProgramName(int k) const {
  if (k < 0 || k >= kExternalPrograms) return QString();
  return m_sExternalEditorNames[k];
}
