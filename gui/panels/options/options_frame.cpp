// The options dialog's frame: construction, the tab widget and its four
// buttons, change tracking, help texts and the dialog's life cycle.
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <atomic>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/kit_host.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options/options_host.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/kit_log.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/hosts/panel_hosts.h"
#include "services/progress.h"

// Puts the five pages into one dialog and controls how settings take effect. The constructor
// builds the pages, publishes the window to the rest of the program, sets the defaults, loads the
// options file over them and applies the result. After that, widget signals meet in
// anythingChanged(), which updates dependent widgets and enables Apply; OK applies and closes,
// while Cancel reloads the file and restores the luminance mode. showEvent() and done() form a
// pair that saves and restores the info dock's text and the kept mode. Tab numbers 0 to 4 carry
// meaning in several methods, so the page order has to stay in step.
HDROptionsWindow *g_pOptionsWindow = nullptr;

// What the model and the progress reporting read of this window. The progress
// choice is mirrored into an atomic because progress calls come from worker
// threads, which must not touch the combo box.
struct HDROptionsWindow::Links : public OptionsWindowHost, public ProgressDisplaySetting {
  // The window owns this object through m_pLinks, so the plain pointer back stays valid for its
  // lifetime.
  explicit Links(HDROptionsWindow *window) : w(window) {}
  // Reads the widget itself, as the other getters do except progressBarIndex(); those belong on
  // the GUI thread.
  bool luminanceAuto() const override { return w->m_pLuminanceAutoCheckBox->isChecked(); }
  void applyLuminanceWeights() override { w->applyLuminanceWeights(); }
  bool multithreadCompression() const override { return w->m_pMultithreadCompressionCheckBox->isChecked(); }
  bool gammaView() const override { return w->m_pGammaViewCheckBox->isChecked(); }
  // The sliders need not add up to 1: positions of 0.8, 0.4 and 0.4 give 0.5, 0.25 and 0.25.
  bool luminanceSliderWeights(float *r, float *g, float *b) const override {
    OptionsPages::NormalisedWeights(w->m_pLuminanceRSlider->valueRel(), w->m_pLuminanceGSlider->valueRel(),
                                    w->m_pLuminanceBSlider->valueRel(), r, g, b);
    return true;
  }
  int progressBarIndex() const override { return progressIndex.load(); }

  HDROptionsWindow *w;
  // Holds this value until setProgressBarIndexSilently() copies the combo box's index into it.
  std::atomic<int> progressIndex{ePROGRESS_ALWAYS};
};

namespace OptionsPages {

QString ToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

bool WideScreen() { return MP_UI_GetScreenWidth() >= 3840; }

int SliderWidth() {
  const int width = MP_UI_GetScreenWidth();
  // The integer division gives final widths of 276, 300 and 333 pixels for the three screen
  // classes.
  const int w = width < 2560 ? 80 : (width < 3840 ? 150 : 250);
  return 250 + w / 3;
}

void NormalisedWeights(float r, float g, float b, float *outR, float *outG, float *outB) {
  const float sum = r + g + b;
  // Written as a negation so that a NaN sum, for which each comparison is false, also ends in
  // equal thirds.
  if (!(sum > 0.0f)) {
    // A set that sums to nothing would make every luminance 0.
    r = g = b = 1.0f / 3.0f;
  } else {
    r /= sum;
    g /= sum;
    b /= sum;
  }
  if (outR) *outR = r;
  if (outG) *outG = g;
  if (outB) *outB = b;
}

}  // namespace OptionsPages

using OptionsPages::ToolTip;

// m_pLinks is created before the body runs because setting the progress choice writes into it.
HDROptionsWindow::HDROptionsWindow(QWidget *parent) : HDRInfoDialog(parent), m_pLinks(std::make_unique<Links>(this)) {
  setWindowIcon(QIcon::fromTheme(QStringLiteral("properties"), QIcon()));
  setWindowTitle(tr("Einstellungen"));
  auto *layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  mainLayout()->addLayout(layout);

  // A braced list is evaluated from left to right, so the pages are built in tab order. They have
  // no parent yet; addTab() takes them over. defaultClicked(), tabChanged() and pageHelpText()
  // depend on these positions.
  QWidget *pages[] = {buildProgramPage(), buildExportPage(), buildCalculationPage(), buildFileFormatPage(),
                      buildAutomaticsPage()};
  m_pTabWidget = new QTabWidget(this);
  layout->addWidget(m_pTabWidget);
  const QString titles[] = {tr("Programm"), tr("Export"), tr("Berechnung"), tr("Speicherformate"),
                            tr("Automatiken")};
  for (int i = 0; i < 5; ++i) m_pTabWidget->addTab(pages[i], titles[i] + QStringLiteral("  "));
  m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
  if (OptionsPages::WideScreen()) m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
  // Connected after the tabs are added, because adding the first one already emits currentChanged.
  connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

  const bool wide = OptionsPages::WideScreen();
  auto *buttons = new QHBoxLayout();
  layout->addLayout(buttons);
  m_pDefaultButton = new GUI::CPushButton(this);
  m_pDefaultButton->SetTag(0);
  m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
  m_pDefaultButton->setFixedSize(wide ? QSize(42, 42) : QSize(34, 34));
  m_pDefaultButton->setToolTip(ToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
  connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
  buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
  auto addButton = [&](const QString &text, const QString &tip) {
    auto *button = new QPushButton(text, this);
    // At least the standard size; a longer translation widens the button.
    button->setMinimumWidth(wide ? 126 : 76);
    button->setFixedHeight(wide ? 42 : 34);
    button->setToolTip(ToolTip(tip));
    buttons->addWidget(button);
    return button;
  };
  m_pOkButton = addButton(tr("OK"), tr("Einstellungen Bestätigen"));
  connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
  m_pCancelButton = addButton(tr("Abbrechen"), tr("Einstellungen Abbrechen"));
  connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
  m_pApplyButton = addButton(tr("Übernehmen"), tr("Einstellungen Übernehmen"));
  connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
  GUI::SetRedButtonStyle(m_pCancelButton);
  GUI::SetGreenButtonStyle(m_pApplyButton);

  // The narrower groups take the width of the folder group.
  const int width = m_pPathGroupBox->sizeHint().width();
  for (QGroupBox *group : m_FixedWidthGroups) group->setFixedWidth(width);

  g_pOptionsWindow = this;
  InstallKitHost();
  // The getters behind these hosts use widgets of the pages, so they are published only once the
  // pages exist.
  SetOptionsWindowHost(m_pLinks.get());
  SetProgressDisplaySetting(m_pLinks.get());

  // The defaults come before the file, so that a setting the file lacks still has a defined value.
  setDefaultOptions(true, false, false, false, false);
  setDefaultOptions(false, true, false, false, false);
  setDefaultOptions(false, false, true, false, false);
  setDefaultOptions(false, false, false, true, false);
  setDefaultOptions(false, false, false, false, true);
  // On a first start the defaults are written out, so the load below finds a complete file.
  if (!QFileInfo::exists(optionsFilePath())) applyClicked();
  loadOptions();
  // Needed after loading because values such as gamma and quality reach the engine only here. It
  // also rewrites the file, which adds missing keys and replaces rejected values.
  applyClicked();

  m_pOkButton->setFocus();
  createInfoPanel();
}

HDROptionsWindow::~HDROptionsWindow() {
  // The body runs before m_pLinks is destroyed, so the hosts are withdrawn while the object they
  // point to still exists.
  SetOptionsWindowHost(nullptr);
  SetProgressDisplaySetting(nullptr);
  // The pointer is cleared only if it still means this window, so that a newer one stays
  // registered.
  if (g_pOptionsWindow == this) g_pOptionsWindow = nullptr;
}

QWidget *HDROptionsWindow::makePage(const QString &objectName, QVBoxLayout **layout) {
  auto *page = new QWidget();
  auto *pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(1, 1, 1, 1);
  // Ties the page to the size its layout asks for, so it does not stretch with the tab widget.
  pageLayout->setSizeConstraint(QLayout::SetFixedSize);
  page->setObjectName(objectName);
  *layout = pageLayout;
  return page;
}

void HDROptionsWindow::showNotice(const QString &text) {
  HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  // exec() returns only when the box is closed, so the calling method waits at this point.
  box.exec();
}

void HDROptionsWindow::setProgressBarIndexSilently(int index) {
  {
    const QSignalBlocker block(m_pProgressBarComboBox);
    m_pProgressBarComboBox->setCurrentIndex(index);
  }
  // The index is read back from the box and not taken from the parameter, so the mirror holds what
  // the box accepted. The blocked signal cannot do this update.
  m_pLinks->progressIndex = m_pProgressBarComboBox->currentIndex();
}

// ------------------------------------------------------------ change tracking

QString HDROptionsWindow::cleanedNamePart(const QString &text) {
  static const QString allowed =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
  QString result = text;
  // Replaces characters one for one and so keeps the length: "a/b.c" becomes "a_b_c". Path
  // separators and dots cannot get into a file name this way.
  for (QChar &c : result)
    if (!allowed.contains(c)) c = QLatin1Char('_');
  return result;
}

// Prefix "A", suffix "HDR" and format 1 show A_Dateiname_HDR.jpg. Empty parts drop their
// underscore too, and the typed text is escaped because the label interprets markup.
QString HDROptionsWindow::exportFileNameLabel(const QString &prefix, const QString &suffix, int formatIndex) {
  QString label = QStringLiteral("-> <b>");
  if (!prefix.isEmpty()) label += prefix.toHtmlEscaped() + QStringLiteral("_");
  label += tr("Dateiname").toHtmlEscaped();
  if (!suffix.isEmpty()) label += QStringLiteral("_") + suffix.toHtmlEscaped();
  // The order has to match the items of the export format box; an index outside it shows no
  // extension.
  static const char *const kExtensions[] = {".tif", ".jpg", ".tiff"};
  if (formatIndex >= 0 && formatIndex < 3) label += QLatin1String(kExtensions[formatIndex]);
  return label + QStringLiteral("</b>");
}

void HDROptionsWindow::anythingChanged() {
  // sender() is null on a plain call outside a slot and is the Apply button when applyClicked()
  // runs from a click. The notices below therefore depend on which widget really sent the signal.
  QObject *origin = sender();
  if (origin != nullptr && origin == m_pLanguageComboBox) showNotice(tr("Messagebox Erfordert einen Neustart des Programms."));
  if (origin != nullptr && origin == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
    showNotice(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

  const bool original = m_pUseOriginalPathCheckBox->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(m_pExportPrefixLabel), static_cast<QWidget *>(m_pExportPrefixLineEdit),
                     static_cast<QWidget *>(m_pExportSuffixLabel), static_cast<QWidget *>(m_pExportSuffixLineEdit),
                     static_cast<QWidget *>(m_pExportFileNameLabel)})
    w->setVisible(original);
  for (QLineEdit *edit : {static_cast<QLineEdit *>(m_pExportPrefixLineEdit),
                          static_cast<QLineEdit *>(m_pExportSuffixLineEdit)}) {
    const QString cleaned = cleanedNamePart(edit->text());
    if (cleaned != edit->text()) {
      // Without the blocker, setText() would lead back into this method. The text is set only if
      // it differs, because setText() also moves the cursor to the end.
      const QSignalBlocker block(edit);
      edit->setText(cleaned);
    }
  }
  // Comes after the cleaning, whose blocked signals would not refresh the label.
  m_pExportFileNameLabel->setText(exportFileNameLabel(m_pExportPrefixLineEdit->text(), m_pExportSuffixLineEdit->text(),
                                                      m_pExportFormatComboBox->currentIndex()));
  for (int k = 0; k < kExternalPrograms; ++k) m_pExternalEditorCheckBoxes[k]->setText(m_sExternalEditorNames[k]);

  // The program must never hand its results to itself.
  QString ownPath = QCoreApplication::applicationFilePath();
  ownPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bool cleared = false;
  for (GUI::CLineEdit *edit : m_pExternalEditorLineEdits) {
    QString path = edit->text();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty own path has to be excluded, because contains() is true for an empty text and would
    // clear all editors. Searching inside the text also finds the program when quotes or arguments
    // surround its path.
    if (!ownPath.isEmpty() && !path.isEmpty() && path.contains(ownPath, Qt::CaseInsensitive)) {
      const QSignalBlocker block(edit);
      edit->clear();
      cleared = true;
    }
  }
  // Shown after the loop, so several cleared fields give one notice.
  if (cleared) showNotice(tr("Unzulässiger Export exe Pfad gefunden"));

  m_pFFwebpQualitySlider->setEnabled(!m_pFFwebpLosslessCheckBox->isChecked());
  // Happens on each call whoever the caller is, so code that wants the button off has to disable
  // it afterwards.
  m_pApplyButton->setEnabled(true);
}

// ------------------------------------------------------------ buttons

void HDROptionsWindow::confirmClicked() {
  // Applying comes first, so the external program actions are updated from the new settings.
  applyClicked();
  if (OptionsHost *host = CurrentOptionsHost()) host->updateExternalProgramActions();
  close();
}

void HDROptionsWindow::cancelClicked() {
  loadOptions();
  if (m_bLuminanceModeKept) {
    // Has to follow loadOptions(), which sets the mode from the file. The mode kept at opening or
    // at the last Apply wins, and the engine flags are put back as the exact number read then.
    setLuminanceAutoMode(m_KeptLuminanceMode.automatic, m_KeptLuminanceMode.perPixel);
    MP_UI_SetLuminanceAutoPerPixel(m_KeptLuminanceMode.flags);
    emit luminanceModeSet();
  }
  if (OptionsHost *host = CurrentOptionsHost()) host->updateExternalProgramActions();
  close();
}

void HDROptionsWindow::defaultClicked() {
  QWidget *current = m_pTabWidget->currentWidget();
  bool flags[5] = {};
  // Only the page on display gets its flag. The defaults then wait for Apply or OK.
  for (int i = 0; i < 5; ++i) flags[i] = m_pTabWidget->widget(i) == current;
  setDefaultOptions(flags[0], flags[1], flags[2], flags[3], flags[4]);
}

void HDROptionsWindow::setDefaultOptionsAndApply(bool program, bool exportPage, bool calculation, bool fileFormats,
                                                 bool automatics) {
  setDefaultOptions(program, exportPage, calculation, fileFormats, automatics);
  // Applies the whole dialog, so pending changes on pages that were not reset are stored as well.
  applyClicked();
}

// ------------------------------------------------------------ help texts and life cycle

QString HDROptionsWindow::pageHelpText(int tab) {
  switch (tab) {
    // The program and export tabs share one text.
    case 0:
    case 1:
      return tr("HDROptionsWindow Programm") + tr("HDROptionsWindow ToolTips") + tr("HDROptionsWindow GammaConversion") +
             tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo") + tr("HDROptionsWindow Previewsize");
    case 2: return tr("HDROptionsWindow Berechnung");
    case 3: return tr("HDROptionsWindow Fileformat");
    case 4: return tr("HDROptionsWindow Automatics");
    default: return QString();
  }
}

void HDROptionsWindow::tabChanged(int index) {
  // The dock is updated first, because its finished HTML is copied into the dialog's own browser
  // below.
  if (index >= 0 && index <= 4 && g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(pageHelpText(index));
  if (infoBrowser() == nullptr) return;
  if (g_pInfoDockWidget != nullptr)
    infoBrowser()->setHtml(g_pInfoDockWidget->html());
  else
    infoBrowser()->setHtml(pageHelpText(index));
}

void HDROptionsWindow::keepLuminanceMode() {
  // Keeps the two boxes and the engine's flag value, since the flags may hold more than the boxes
  // show.
  m_KeptLuminanceMode = {m_pLuminanceAutoCheckBox->isChecked(), m_pLuminanceAutoPerPixelCheckBox->isChecked(),
                         MP_UI_GetLuminanceAutoPerPixel()};
  m_bLuminanceModeKept = true;
}

void HDROptionsWindow::showEvent(QShowEvent *event) {
  m_bApplied = false;
  keepLuminanceMode();
  // Saved before the tab is selected, because tabChanged() overwrites the dock's text.
  if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->m_strSavedInfoText = g_pInfoDockWidget->m_strInfoText;
  // Selecting the tab that is already current emits no signal, so the help text is then set by a
  // direct call.
  if (m_pTabWidget->currentIndex() != 0)
    m_pTabWidget->setCurrentIndex(0);
  else
    tabChanged(0);
  m_pApplyButton->setEnabled(false);
  HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int result) {
  // Ends the kept mode with the dialog. cancelClicked() therefore has to restore it before it
  // calls close().
  m_bLuminanceModeKept = false;
  if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(g_pInfoDockWidget->m_strSavedInfoText);
  HDRInfoDialog::done(result);
}
