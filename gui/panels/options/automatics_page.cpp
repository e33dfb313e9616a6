// The automatics page of the options dialog: what other components do on
// their own (first view, resets, confirmations, undo points, saving, batch).
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"

using OptionsPages::ToolTip;

// Builds the page group by group with two local helpers: group() opens a box, and check() adds
// check boxes to the box opened last. The order of the calls is therefore the order on screen. The
// widgets get their default states here, and the change signals are connected at the very end.
QWidget *HDROptionsWindow::buildAutomaticsPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_automatics"), &layout);
  const bool wide = OptionsPages::WideScreen();

  QVBoxLayout *column = nullptr;
  QGroupBox *current = nullptr;
  bool firstInGroup = true;
  // Redirects current and column to the new box, which later check() calls then use. It has to run
  // before the first check(), since both pointers start as null.
  auto group = [&](const QString &title) {
    current = new QGroupBox(title, page);
    current->setFixedWidth(wide ? 877 : 689);
    column = new QVBoxLayout(current);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (wide) {
      current->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
      column->addSpacing(12);
    }
    layout->addWidget(current);
    // A new group starts without a gap above its first check box.
    firstInGroup = true;
    return current;
  };
  QList<QCheckBox *> boxes;
  // Puts a gap of 12 before each box except the first of a group, and records the box in the list
  // that is connected at the end. A check box created without this helper would have to be
  // connected separately.
  auto check = [&](const QString &text, bool checked, const QString &tip) {
    if (!firstInGroup) column->addSpacing(12);
    firstInGroup = false;
    auto *box = new QCheckBox(text, current);
    box->setChecked(checked);
    box->setToolTip(ToolTip(tip));
    column->addWidget(box);
    boxes.append(box);
    return box;
  };

  group(tr("Primäre Anzeige"));
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  auto *firstLabel = new QLabel(tr("Erste Bildanzeige:"), current);
  firstLabel->setFixedWidth(150);
  row->addWidget(firstLabel);
  m_pAutoFirstImageComboBox = new GUI::CComboBox(current);
  m_pAutoFirstImageComboBox->setObjectName(QStringLiteral("m_pAutoFirstImageComboBox"));
  m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
  // The entries carry no item data, so the position alone tells them apart: 0 is the HDR image, 1
  // the tonemapping view, which is the default.
  m_pAutoFirstImageComboBox->setCurrentIndex(1);
  m_pAutoFirstImageComboBox->setMinimumWidth(wide ? 280 : 200);
  if (wide) m_pAutoFirstImageComboBox->setFixedHeight(32);
  m_pAutoFirstImageComboBox->setToolTip(ToolTip(tr("Tooltip AutoFirstImage ComboBox")));
  row->addWidget(m_pAutoFirstImageComboBox);
  row->addStretch(1);

  group(tr("HDR-Algorithmen"));
  m_pResetHDRAlgorithmCheckBox = check(tr("HDR-Algorithmen zurücksetzen"), true, tr("tooltip HDR-Algorithmen"));

  group(tr("Post-Processing Automatik Groupbox"));
  m_pResetPPOptimizerCheckBox = check(tr("Optimierungs-Assistent aktivieren bei Programmstart"), false,
                                      tr("tooltip Optimierungs-Assistent aktivieren bei Programmstart"));
  m_pResetGrainEngineCheckBox = check(tr("Körnungs-Engine auf Standardwerte zurücksetzen"), true,
                                      tr("tooltip Körnungs-Engine zurücksetzen"));
  m_pResetVirtualDetailCheckBox = check(tr("VirtualDetail auf Standardwerte zurücksetzen"), true,
                                        tr("tooltip VirtualDetail zurücksetzen"));

  group(tr("Sicherheitsabfragen"));
  m_pAutoSafeBoxCheckBox =
      check(tr("Sicherheitsabfragen immer anzeigen"), true, tr("Tooltip Sicherheitsabfragen CheckBox"));
  m_pAutoInfoBoxCheckBox =
      check(tr("Informationsdialoge immer anzeigen"), true, tr("Tooltip Informationsdialoge CheckBox"));

  group(tr("automatische Undo-Punkte"));
  m_pAutoUndoRAWCheckBox = check(tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), false,
                                 tr("Tooltip AutoUndoRAW CheckBox"));
  // Hidden but still created, so code that reads or sets this option has a valid pointer. check()
  // has already cleared firstInGroup for it, and layout spacing does not vanish along with a
  // hidden widget, so the flag is set again below.
  m_pAutoUndoRAWCheckBox->hide();
  firstInGroup = true;  // no gap above the first visible box
  m_pAutoUndoHDRpaintCheckBox =
      check(tr("automatischen Undo-Punkt vor dem HDR-Painter"), false, tr("Tooltip AutoUndoHDRpaint CheckBox"));
  m_pAutoUndoStencilCheckBox = check(tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"), false,
                                     tr("Tooltip AutoUndoStencil CheckBox"));
  m_pAutoUndoSelectivePaintCheckBox = check(tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"), false,
                                            tr("Tooltip AutoUndoSelectivePaint CheckBox"));
  m_pAutoUndoColorModuleCheckBox = check(tr("automatischen Undo-Punkt vor dem Farbmodul"), false,
                                         tr("Tooltip AutoUndoColorModule CheckBox"));

  group(tr("Bildvorbereitung"));
  m_pAutoRawDevOnImportCheckBox =
      check(tr("Bildvorbereitung bei Import anzeigen"), true, tr("Tooltip BildvorbereitungImport CheckBox"));
  m_pAutoRawDevOnImportCheckBox->setObjectName(QStringLiteral("m_pAutoRawDevOnImportCheckBox"));

  group(tr("Bildspeicherung"))->setVisible(true);
  m_pAutoSaveImagePreviewModeCheckBox = check(tr("Beim Speichern PreviewMode Frage stellen"), true,
                                              tr("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"));
  m_pAutoSaveImageCropWindowCheckBox = check(tr("Beim Speichern CropWindow anzeigen"), true,
                                             tr("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"));

  group(tr("Point of Interest"));
  m_pAutoPOIFullsizeCheckBox = check(tr("bei Aktivierung automatisch volle Auflösung aktivieren"), false,
                                     tr("Tooltip AutoPOIFullsize CheckBox"));

  group(tr("Bilddatenbrowser / Stapelverarbeitung"));
  m_pBatchAutoLoadCheckBox =
      check(tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"), false,
            tr("Tooltip BatchAutoLoad CheckBox"));
  m_pBatchRecsursiveCheckBox =
      check(tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"), false,
            tr("Tooltip BatchRecursive CheckBox"));

  // The returned box is kept because the whole group is hidden at the end of the method; its check
  // boxes hold their states all the same.
  QGroupBox *video = group(tr("Video Einstellungen"));
  m_pVideoSettingsResetCheckBox = check(tr("Video-Einstellungen mit neuem Video zurücksetzen"), true,
                                        tr("Tooltip VideoSettingsReset CheckBox"));
  m_pVideoTimelineReducedCheckBox =
      check(tr("Video Timline reduced"), false, tr("Tooltip TimelineReduced CheckBox"));

  // Connected after the defaults are set, so building the page does not report a change. The
  // signal is toggled, which also fires when code changes a state, so loading stored settings into
  // these boxes reaches anythingChanged unless signals are blocked. The hidden boxes are in the
  // list too.
  for (QCheckBox *box : boxes) connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
  connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  // Hiding the group box hides its children with it, so the two video check boxes need no hide()
  // of their own.
  video->hide();
  return page;
}
