/*
 * Builds the options dialog as a single page of standard widgets and answers questions about the
 * settings from them. The widgets themselves hold the values: the accessors read them at each
 * call, so an edit counts at once. The constructor publishes the window in g_pOptionsWindow and
 * the destructor withdraws it, so users of the pointer must expect null. The program functions
 * build on each other: a path is checked first, then returned, then started.
 */
#include "gui/panels/options_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

// Points to the window constructed last, and is null before the first one and after that one is
// destroyed. It doesn't own the window.
HDROptionsWindow *g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget *parent) : HDRInfoDialog(parent) {
  g_pOptionsWindow = this;
  setObjectName(QStringLiteral("options_window"));
  auto *page = new QWidget(this);
  auto *layout = new QVBoxLayout(page);
  mainLayout()->addWidget(page);

  // Appends a check box to the page's vertical layout, not to the form created further down. The
  // boxes made before the form appear above it, and those made after it, such as the Jpeg and Webp
  // ones, appear below all form rows.
  auto addCheck = [&](const QString &text, bool checked) {
    auto *box = new QCheckBox(text, page);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
  };
  m_pAutoSafeBoxCheckBox = addCheck(tr("Sicherheitsabfragen immer anzeigen"), true);
  m_pAutoInfoBoxCheckBox = addCheck(tr("Informationsdialoge immer anzeigen"), true);
  m_pToolTipsCheckBox = addCheck(tr("ToolTips Aktivieren"), true);
  m_pResetHDRAlgorithmCheckBox = addCheck(tr("HDR-Algorithmen zurücksetzen"), false);
  m_pResetGrainEngineCheckBox = addCheck(tr("Körnungs-Engine auf Standardwerte zurücksetzen"), false);
  m_pResetVirtualDetailCheckBox = addCheck(tr("VirtualDetail auf Standardwerte zurücksetzen"), false);
  m_phdrsingleCreateSeriesCheckBox = addCheck(tr("Automatische Belichtungsreihe erzeugen"), false);
  // The object name makes the box reachable by name, with findChild() or a style sheet selector,
  // so renaming it affects such lookups.
  m_phdrsingleCreateSeriesCheckBox->setObjectName(QStringLiteral("m_phdrsingleCreateSeriesCheckBox"));
  m_pAutoRawDevOnImportCheckBox = addCheck(tr("Bildvorbereitung bei Import anzeigen"), false);
  m_pAutoRawDevOnImportCheckBox->setObjectName(QStringLiteral("m_pAutoRawDevOnImportCheckBox"));

  auto *form = new QFormLayout();
  layout->addLayout(form);
  m_pUndoMaxAmount = new QComboBox(page);
  m_pUndoMaxAmount->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                              QStringLiteral("50"), tr("beliebig")});
  // Entry 2 is "10"; undoMaxAmountForIndex() must follow the order of these entries.
  m_pUndoMaxAmount->setCurrentIndex(2);
  form->addRow(tr("Undo Stufen"), m_pUndoMaxAmount);
  m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(page);
  m_pUndoSafetyMemSpinBox->setRange(0.0, 1000.0);
  m_pUndoSafetyMemSpinBox->setValue(2.0);
  form->addRow(tr("minimal freier Speicherplatz"), m_pUndoSafetyMemSpinBox);
  m_pProgressBarComboBox = new QComboBox(page);
  m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                    tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
  m_pProgressBarComboBox->setCurrentIndex(1);
  form->addRow(tr("Fortschrittsanzeige"), m_pProgressBarComboBox);
  m_phdrsingleCreateSeriesComboBox = new QComboBox(page);
  m_phdrsingleCreateSeriesComboBox->setObjectName(QStringLiteral("m_phdrsingleCreateSeriesComboBox"));
  // Entry i spans i + 1 EV to either side in steps of 1 EV, which makes 2 * i + 3 images: index 2
  // runs from -3 to 3 EV with 7 images.
  m_phdrsingleCreateSeriesComboBox->addItems(
      {tr("AutoSeries: -1 EV .. 1 EV, 3 Bilder"), tr("AutoSeries: -2 EV .. 2 EV, 5 Bilder"),
       tr("AutoSeries: -3 EV .. 3 EV, 7 Bilder"), tr("AutoSeries: -4 EV .. 4 EV, 9 Bilder"),
       tr("AutoSeries: -5 EV .. 5 EV, 11 Bilder"), tr("AutoSeries: -6 EV .. 6 EV, 13 Bilder")});
  form->addRow(QString(), m_phdrsingleCreateSeriesComboBox);
  m_pAutoFirstImageComboBox = new QComboBox(page);
  m_pAutoFirstImageComboBox->setObjectName(QStringLiteral("m_pAutoFirstImageComboBox"));
  m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
  form->addRow(tr("Erste Bildanzeige:"), m_pAutoFirstImageComboBox);
  // The rows are labelled from 1 but indexed from 0, so "Ordner 1" is pathOption(0).
  for (int i = 0; i < kPathOptions; ++i) {
    m_pPathLineEdits[i] = new QLineEdit(page);
    form->addRow(tr("Ordner %1").arg(i + 1), m_pPathLineEdits[i]);
  }
  // Filled in the same loop as the name and path fields, so that the combo box index is also the
  // index into both arrays; externalProgramPath() relies on this. The entry shown as "3" has index
  // 2.
  m_pExternalProgramComboBox = new QComboBox(page);
  for (int i = 0; i < kExternalPrograms; ++i) {
    m_pExternalNameLineEdits[i] = new QLineEdit(page);
    m_pExternalPathLineEdits[i] = new QLineEdit(page);
    auto *row = new QHBoxLayout();
    row->addWidget(m_pExternalNameLineEdits[i]);
    row->addWidget(m_pExternalPathLineEdits[i]);
    form->addRow(tr("Programm %1").arg(i + 1), row);
    m_pExternalProgramComboBox->addItem(QString::number(i + 1));
  }
  form->addRow(tr("Ausgewähltes Programm"), m_pExternalProgramComboBox);
  m_pResultPrefixLineEdit = new QLineEdit(page);
  m_pResultSuffixLineEdit = new QLineEdit(page);
  form->addRow(tr("Präfix"), m_pResultPrefixLineEdit);
  form->addRow(tr("Suffix"), m_pResultSuffixLineEdit);

  // The range is set before the value because a slider clamps its value to the limits, and its
  // default maximum is 99.
  auto addSlider = [&](const QString &label, int minimum, int maximum, int value) {
    auto *slider = new QSlider(Qt::Horizontal, page);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    form->addRow(label, slider);
    return slider;
  };
  auto addCombo = [&](const QString &label, const QStringList &items, int index) {
    auto *combo = new QComboBox(page);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    form->addRow(label, combo);
    return combo;
  };
  m_pFFjpgQualitySlider = addSlider(tr("Jpeg Qualität"), 10, 100, 95);
  m_pFFjpgOptimizeCheckBox = addCheck(tr("Optimiertes Jpeg"), false);
  m_pFFjpgProgressiveCheckBox = addCheck(tr("Progressive Jpeg speichern"), false);
  // The last argument is the index of the start entry: 3 selects LZW here, and 2 selects the
  // normal level for Png below.
  m_pFFtifCompressionComboBox = addCombo(
      tr("Tif Kompression"), {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 3);
  m_pFFpngCompressionComboBox =
      addCombo(tr("Png Kompression"),
               {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"),
                tr("png compress maximal")},
               2);
  m_pFFpngInterlaceCheckBox = addCheck(tr("Interlaced"), false);
  m_pFFwebpQualitySlider = addSlider(tr("Webp Qualität"), 1, 100, 75);
  m_pFFwebpLosslessCheckBox = addCheck(tr("Verlustfreies Webp"), false);
  m_pAutoSaveImagePreviewModeCheckBox = addCheck(tr("Beim Speichern PreviewMode Frage stellen"), false);
  m_pAutoSaveImageCropWindowCheckBox = addCheck(tr("Beim Speichern CropWindow anzeigen"), false);
}

HDROptionsWindow::~HDROptionsWindow() {
  // Clears the pointer only if it still refers to this window. If a second window has been created
  // in the meantime, destroying the first leaves the second one registered.
  if (g_pOptionsWindow == this) g_pOptionsWindow = nullptr;
}

// Records the request: the counter grows with each call, while the mask holds the pages of the
// latest call only. Page n sets bit n - 1, so pages 1 and 3 give 1 + 4 = 5.
void HDROptionsWindow::resetPagesAndApply(bool page1, bool page2, bool page3, bool page4, bool page5) {
  ++resetPagesCalls;
  lastResetPages = (page1 ? 1u : 0u) | (page2 ? 2u : 0u) | (page3 ? 4u : 0u) | (page4 ? 8u : 0u) | (page5 ? 16u : 0u);
}

void HDROptionsWindow::showEvent(QShowEvent *event) {
  // Cleared each time the dialog is shown, so a value left from an earlier showing doesn't carry
  // over.
  applied = false;
  HDRInfoDialog::showEvent(event);
}

QString HDROptionsWindow::pathOption(int index) const {
  if (index < 0 || index >= kPathOptions) return QString();
  const QString text = m_pPathLineEdits[index]->text();
  if (text.isEmpty()) return text;
  // A text that names no existing folder is replaced by the current working directory, whereas an
  // empty field stays empty, so callers can tell "not set" from "not found".
  return QFileInfo(text).isDir() ? text : QDir::currentPath();
}

// Checks the file system at every call. isFile() is needed besides isExecutable(), because folders
// can carry the execute permission as well.
bool HDROptionsWindow::isUsableExternalProgram(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && info.isFile() && info.isExecutable();
}

// Returns an empty string for all failures alike: nothing selected (index -1), an empty field, or
// a path that isn't an executable file.
QString HDROptionsWindow::externalProgramPath() const {
  const int index = m_pExternalProgramComboBox->currentIndex();
  if (index < 0 || index >= kExternalPrograms) return QString();
  const QString path = m_pExternalPathLineEdits[index]->text();
  return isUsableExternalProgram(path) ? path : QString();
}

// Returns false without a usable program or if the start fails. The program runs on its own and
// isn't waited for, so true says nothing about whether it opened the file. The file path is passed
// as one list element and stays a single argument even with spaces in it.
bool HDROptionsWindow::startExternalProgram(const QString &filePath) const {
  const QString program = externalProgramPath();
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, QStringList{filePath});
}

// k counts from 0; outside the range the name is empty.
QString HDROptionsWindow::externalProgramName(int k) const {
  if (k < 0 || k >= kExternalPrograms) return QString();
  return m_pExternalNameLineEdits[k]->text();
}

QString HDROptionsWindow::resultNamePrefix() const { return m_pResultPrefixLineEdit->text(); }
QString HDROptionsWindow::resultNameSuffix() const { return m_pResultSuffixLineEdit->text(); }

// The cases mirror the entries of the undo combo box. The last one, "beliebig", is returned as a
// large finite number, so callers always get a positive count. Index 0 and the -1 of an empty
// selection both give 1.
int HDROptionsWindow::undoMaxAmountForIndex(int index) {
  switch (index) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    case 4: return 50;
    case 5: return 134217727;
    default: return 1;
  }
}

int HDROptionsWindow::undoMaxAmount() const { return undoMaxAmountForIndex(m_pUndoMaxAmount->currentIndex()); }

double HDROptionsWindow::undoMinimumFreeGb() const { return m_pUndoSafetyMemSpinBox->value(); }
