/*
 * Builds the compare dialog and carries settings changes from the controls to the picture. The
 * handlers store the new value in the top controls first and, where a redraw is needed, emit
 * SigUpdate with eSRU flags; OnUpdate passes these to the view and then brings the widgets in line
 * with the stored values. Show copies the caller's record, runs the dialog modally and drops the
 * pictures and borrowed pointers afterwards, while showEvent does the first layout and rendering.
 */
#include "modules/compare/sr_compare_window.h"

#include <algorithm>
#include <cmath>

#include <QtCore/QCoreApplication>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/theme_icons.h"
#include "modules/compare/compare_view.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

// The icons live in a resource of this static library.
static void InitCompareWindowResources() { Q_INIT_RESOURCE(compare_window); }

namespace {

constexpr float kScreenShare = 0.85f;
// The strength box holds nine entries with the data kMinStrength + i, so entry 0 means 2 and entry
// 8 means 10; changing either limit needs a matching change to that list.
constexpr int kMinStrength = 2;
constexpr int kMaxStrength = 10;
const char kEmptyCaption[] = "___EMPTY___";

// The tags make Qt treat the tooltip as rich text. The text goes in unescaped, so markup inside a
// translation takes effect.
QString Tooltip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// One spacer at each end centres a row; a single one at the front pushes the row to the right. The
// layout owns the item.
void Spacer(QHBoxLayout *layout) {
  layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Separates the divider modes 0 and 1 from the side-by-side modes 2 and 3; crossing between the
// groups needs a new layout of the image.
bool IsSplitMode(int mode) { return mode == 0 || mode == 1; }

// The button starts without a parent and gets one when a row installed on a widget takes it
// through addWidget.
GUI::CPushButton *IconButton(const char *icon, int width, int height, const QString &tip) {
  auto *button = new GUI::CPushButton(nullptr);
  button->setFixedSize(ScaleToScreen(width), ScaleToScreen(height));
  button->setCheckable(true);
  button->setChecked(false);
  button->setEnabled(true);
  button->setIcon(GUI::ThemeIcon(icon));
  button->setToolTip(Tooltip(tip));
  return button;
}

}  // namespace

// ---- top controls -----------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  auto *row = new QHBoxLayout(this);
  Spacer(row);

  struct SModeButton {
    int id;
    const char *icon;
    const char *tip;
  };
  // Listed in screen order, not by id: 1, 0, then after a gap 3, 2. The id is the mode number that
  // idPressed delivers. QT_TR_NOOP only marks the literals for translation; tr looks them up in
  // the loop.
  const SModeButton modes[] = {
      {1, "SRCompare_DisplayType_1", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode1")},
      {0, "SRCompare_DisplayType_0", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode0")},
      {3, "SRCompare_DisplayType_3", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode3")},
      {2, "SRCompare_DisplayType_2", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode2")},
  };
  m_pDisplayModeGroup = new QButtonGroup(this);
  m_pDisplayModeGroup->setExclusive(true);
  for (int i = 0; i < 4; ++i) {
    if (i == 2) row->addSpacing(ScaleToScreen(10));
    GUI::CPushButton *button = IconButton(modes[i].icon, 50, 34, tr(modes[i].tip));
    m_pDisplayModeGroup->addButton(button, modes[i].id);
    row->addWidget(button);
  }
  row->addSpacing(ScaleToScreen(50));
  row->addSpacing(ScaleToScreen(10));

  m_pRadarButton = IconButton("SRCompare_Radar", 34, 34, tr("tooltip Super Resolution Compare Window Radar"));
  row->addWidget(m_pRadarButton);
  row->addSpacing(ScaleToScreen(10));
  m_pZoomButton = IconButton("SRCompare_Zoom", 34, 34, tr("tooltip Super Resolution Compare Window Zoom"));
  row->addWidget(m_pZoomButton);

  m_pZoomStrength = new GUI::CComboBox(this, false);
  m_pZoomStrength->setToolTip(Tooltip(tr("tooltip Super Resolution Compare Window Zoom Strength")));
  m_pZoomStrength->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pZoomStrength->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  m_pZoomStrength->setEnabled(false);
  m_pZoomStrength->SetWidenOnShow(true);
  static const char *const kStrengths[] = {
      QT_TR_NOOP("Zoom Strength 0"), QT_TR_NOOP("Zoom Strength 1"), QT_TR_NOOP("Zoom Strength 2"),
      QT_TR_NOOP("Zoom Strength 3"), QT_TR_NOOP("Zoom Strength 4"), QT_TR_NOOP("Zoom Strength 5"),
      QT_TR_NOOP("Zoom Strength 6"), QT_TR_NOOP("Zoom Strength 7"), QT_TR_NOOP("Zoom Strength 8"),
  };
  // The strength travels as item data, so lookups do not depend on an entry's position: the
  // default 4 sits at index 2.
  for (int i = 0; i < 9; ++i) m_pZoomStrength->addItem(tr(kStrengths[i]), QVariant(kMinStrength + i));
  row->addWidget(m_pZoomStrength);

  m_pZoomModeGroup = new QButtonGroup(this);
  m_pZoomModeGroup->setExclusive(true);
  GUI::CPushButton *centred =
      IconButton("SRCompare_ZoomMode1", 22, 22, tr("tooltip Super Resolution Compare Window Zoom Mode0"));
  GUI::CPushButton *beside =
      IconButton("SRCompare_ZoomMode2", 22, 22, tr("tooltip Super Resolution Compare Window Zoom Mode1"));
  m_pZoomModeGroup->addButton(centred, 0);
  m_pZoomModeGroup->addButton(beside, 1);
  row->addWidget(centred);
  row->addWidget(beside);
  Spacer(row);

  // idPressed follows a press or click, never setChecked, while toggled fires for both; hence the
  // blocked signals in UpdateControls. The box is connected only after it is filled, because the
  // first addItem makes entry 0 current and would call OnZoomStrength.
  connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
  connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
  connect(m_pRadarButton, &QAbstractButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
  connect(m_pZoomButton, &QAbstractButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
  connect(m_pZoomStrength, &QComboBox::currentIndexChanged, this, &CSuRe_TopControls::OnZoomStrength);
  ResetSettings();
  GUI::SetComboBoxIndex(m_pZoomStrength, FindComboBoxIndexByData(m_pZoomStrength, m_iZoomStrength), true);
}

// Writes the fields only and emits nothing; the widgets follow at the next UpdateControls, which
// showEvent calls at the latest when the window opens again.
void CSuRe_TopControls::ResetSettings() {
  m_iDisplayMode = 1;
  m_iSampling = 0;
  m_iZoomMode = 0;
  m_bRadar = true;
  m_bZoom = false;
  m_iZoomStrength = 4;
}

QAbstractButton *CSuRe_TopControls::displayModeButton(int mode) const { return m_pDisplayModeGroup->button(mode); }
QAbstractButton *CSuRe_TopControls::zoomModeButton(int mode) const { return m_pZoomModeGroup->button(mode); }

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode) {
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(iDisplayMode));
  if (iDisplayMode < 0 || iDisplayMode > 3) return;
  // Compared before the new mode is stored. Going from 1 to 0 stays within the divider modes and
  // only renders again; going from 1 to 3 also adds eSRU_FIT.
  const bool refit = IsSplitMode(m_iDisplayMode) != IsSplitMode(iDisplayMode);
  m_iDisplayMode = iDisplayMode;
  emit SigDisplayModeChanged();
  emit SigUpdate(refit ? (eSRU_COMPARE | eSRU_FIT) : eSRU_COMPARE);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState) {
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(bState ? 1 : 0));
  m_bRadar = bState;
  emit SigUpdate(eSRU_COMPARE);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState) {
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(bState ? 1 : 0));
  m_bZoom = bState;
  // Switching on resets the loupe's placement and renders it. Switching off has nothing to render,
  // so eSRU_REPAINT is needed to get the view painted without it.
  emit SigUpdate(bState ? (eSRU_LOUPE | eSRU_LOUPE_RESET) : eSRU_REPAINT);
}

// Stores the mode without emitting SigUpdate, so this slot does not move a loupe that is already
// drawn.
void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode) {
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(iZoomMode));
  if (iZoomMode == 0 || iZoomMode == 1) m_iZoomMode = iZoomMode;
}

void CSuRe_TopControls::OnZoomStrength(int iIdx) {
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomStrength() -> %1").arg(iIdx));
  bool ok = false;
  int v = m_pZoomStrength->itemData(iIdx).toInt(&ok);
  // With no current entry the index is -1, itemData is invalid and toInt fails; the 0 set here is
  // then clamped to strength 2.
  if (!ok) v = 0;
  m_iZoomStrength = std::clamp(v, kMinStrength, kMaxStrength);
  GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomStrength() -> Strength: %1").arg(m_iZoomStrength));
  // The window creates the view after the top controls, so View() is null while they are being
  // constructed.
  if (m_pWindow->View() != nullptr && m_pWindow->View()->LoupeShown()) emit SigUpdate(eSRU_LOUPE | eSRU_REPAINT);
}

// Pushes the stored settings into the widgets. Signals of the radar and loupe buttons are blocked
// because setChecked would emit toggled, whose handler emits SigUpdate and so leads back here
// through OnUpdate.
void CSuRe_TopControls::UpdateControls() {
  for (QAbstractButton *button : m_pDisplayModeGroup->buttons())
    GUI::SetChecked(button, m_pDisplayModeGroup->id(button) == m_iDisplayMode, true);

  m_pRadarButton->blockSignals(true);
  // Zoomable comes from the view's layout, so the view has to be updated before this runs. The
  // check mark still shows the wish in m_bRadar while the button is disabled.
  m_pRadarButton->setEnabled(m_pWindow->View() != nullptr && m_pWindow->View()->Zoomable());
  m_pRadarButton->setChecked(m_bRadar);
  m_pRadarButton->blockSignals(false);

  m_pZoomButton->blockSignals(true);
  m_pZoomButton->setEnabled(true);
  m_pZoomButton->setChecked(m_bZoom);
  m_pZoomButton->setVisible(true);
  m_pZoomButton->blockSignals(false);

  m_pZoomStrength->setEnabled(m_bZoom);
  // Not blocked: a real change reaches OnZoomStrength.
  const int index = FindComboBoxIndexByData(m_pZoomStrength, m_iZoomStrength);
  // When the loupe is shown, a change here runs OnUpdate and this method once more; the nested
  // pass finds the index already set, which ends the recursion.
  if (index >= 0) GUI::SetComboBoxIndex(m_pZoomStrength, index, false);
  // Qt ignores setFocus on a disabled widget, so the box takes the keyboard only while the loupe
  // is on.
  if (!m_pZoomStrength->hasFocus()) m_pZoomStrength->setFocus();

  for (QAbstractButton *button : m_pZoomModeGroup->buttons()) {
    button->blockSignals(true);
    button->setEnabled(m_bZoom);
    // In an exclusive group Qt refuses to uncheck the checked button, but checking another one
    // releases it, so the loop ends right in either order.
    button->setChecked(m_pZoomModeGroup->id(button) == m_iZoomMode);
    button->setVisible(true);
    button->blockSignals(false);
  }
}

void CSuRe_TopControls::SetupShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // A repeated call replaces the earlier shortcut; deleting it also removes its connection, so one
  // key press cannot click the button twice.
  delete m_pZoomShortcut;
  m_pZoomShortcut = settings->createShortcut(this, QStringLiteral("toggleZoom"), ShortcutSettings::eAS_WRITTEN);
  // The key goes through click, so it takes the same path as the mouse: toggled, OnZoomEnabled,
  // SigUpdate.
  if (m_pZoomShortcut != nullptr) connect(m_pZoomShortcut, &QShortcut::activated, m_pZoomButton, &QAbstractButton::click);
}

// ---- captions -----------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *window) : QWidget(window), m_pWindow(window) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  auto *row = new QHBoxLayout(this);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(20);
  for (QLabel **label : {&m_pLeft, &m_pRight}) {
    *label = new QLabel(QString::fromLatin1(kEmptyCaption), this);
    (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    (*label)->setFont(font);
    row->addWidget(*label);
  }
}

void CSuRe_InfoAera::OnSetInfo() {
  const SSRCompareShow &record = m_pWindow->Record();
  // QString::fromUtf16 copies the zero-terminated text, so the labels stay valid after Show has
  // dropped the caller's pointers. A null caption falls back to a translated default.
  const QString processed = record.processedCaption != nullptr
                                ? QString::fromUtf16(record.processedCaption)
                                : tr("Compare Window Processed Image FAMILY_HDR");
  const QString original = record.originalCaption != nullptr ? QString::fromUtf16(record.originalCaption)
                                                             : tr("Compare Window Original Image FAMILY_HDR");
  // Even modes have the processed image on the left, odd modes the original. The mode must already
  // be stored when SigDisplayModeChanged arrives.
  switch (m_pWindow->Controls()->m_iDisplayMode) {
    case 0:
    case 2:
      m_pLeft->setText(processed);
      m_pRight->setText(original);
      break;
    case 1:
    case 3:
      m_pLeft->setText(original);
      m_pRight->setText(processed);
      break;
    default:
      m_pLeft->setText(QString::fromLatin1(kEmptyCaption));
      m_pRight->setText(QString::fromLatin1(kEmptyCaption));
  }
}

// The captions are set here because each Show can bring a new record without any change of mode.
// The zero bottom margin keeps the text close to the view below.
void CSuRe_InfoAera::showEvent(QShowEvent *event) {
  QMargins margins = layout()->contentsMargins();
  margins.setBottom(0);
  layout()->setContentsMargins(margins);
  OnSetInfo();
  QWidget::showEvent(event);
}

// ---- page controls ---------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow *window) : QWidget(window) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  auto *row = new QHBoxLayout(this);
  Spacer(row);
  // Scaled first, multiplied second, then truncated: a scaled value of 77 gives 192.5 and a width
  // of 192.
  const int width = static_cast<int>(ScaleToScreen(76) * 2.5);
  const int height = ScaleToScreen(34);
  m_pDiscard = new QPushButton(tr("Compare Window Discard"), this);
  m_pDiscard->setFixedSize(width, height);
  m_pDiscard->setToolTip(Tooltip(tr("tooltip Compare Window Discard")));
  // Push buttons in a QDialog are auto-default, so without this the Enter key could trigger one of
  // them.
  m_pDiscard->setAutoDefault(false);
  m_pDiscard->hide();  // the user leaves by accepting or closing the window
  row->addWidget(m_pDiscard);
  m_pAccept = new QPushButton(tr("Compare Window Accept"), this);
  m_pAccept->setFixedSize(width, height);
  m_pAccept->setToolTip(Tooltip(tr("tooltip Compare Window Accept")));
  m_pAccept->setAutoDefault(false);
  row->addWidget(m_pAccept);
  connect(m_pDiscard, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
  connect(m_pAccept, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
}

// ---- window -------------------------------------------------------------------------

QSize CSRCompareWindow::FixedSizeFor(const QRect &screen) {
  // For a 1366 x 768 screen the products are about 1161.1 and 652.8, so the window becomes 1161 x
  // 652.
  return QSize(static_cast<int>(static_cast<float>(screen.width()) * kScreenShare),
               static_cast<int>(static_cast<float>(screen.height()) * kScreenShare));
}

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent) {
  // Has to come before the top controls are built, since their buttons load icons from this
  // resource.
  InitCompareWindowResources();
  m_FixedSize = FixedSizeFor(Helper::ScreenGeometry());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Without a usable screen geometry the size is left open instead of being fixed at zero.
  if (m_FixedSize.width() > 0 && m_FixedSize.height() > 0) setFixedSize(m_FixedSize);

  auto *column = new QVBoxLayout(this);
  // The parts reach each other through the window's pointers, which are filled one by one here; a
  // constructor can rely only on parts created before it.
  m_pTopControls = new CSuRe_TopControls(this);
  connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
  m_pInfoArea = new CSuRe_InfoAera(this);
  connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
  m_pImage = new CSuRe_Image(this);
  m_pPageControls = new CSuRe_PageControls(this);
  column->addWidget(m_pTopControls, 0);
  column->addWidget(m_pInfoArea, 0);
  column->addWidget(m_pImage, 0);
  column->addWidget(m_pPageControls, 0);
  m_Record = SSRCompareShow();
}

void CSRCompareWindow::SetParams(const SSRCompareShow &record) {
  setWindowTitle(record.title != nullptr ? QString::fromUtf16(record.title) : QStringLiteral("Compare view"));
  // Copies the pointers, not the texts or pixels, so the caller must keep those alive until Show
  // returns.
  m_Record = record;
}

CSRCompareWindow::EShowResult CSRCompareWindow::Show(const SSRCompareShow &record) {
  SetParams(record);
  // The other settings survive from the previous run. Both resets come before the dialog opens
  // because showEvent lays out and renders from this state.
  m_pTopControls->m_bZoom = false;
  m_pImage->Reset();
  GUI::LogLine(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                   .arg(record.width1)
                   .arg(record.height1)
                   .arg(record.width2)
                   .arg(record.height2));
  const EShowResult result = GUI::CDialog::Show();
  // Reached only after the modal run has ended, however the user closed the window.
  m_pImage->ReleaseImages();
  // The texts and pixels belong to the caller and end with this call.
  m_Record.title = m_Record.originalCaption = m_Record.processedCaption = nullptr;
  // Only the pointers are cleared; the sizes in the record keep their last values.
  m_Record.image1 = m_Record.image2 = nullptr;
  return result;
}

void CSRCompareWindow::resetView() { m_pTopControls->ResetSettings(); }

void CSRCompareWindow::createShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group must be selected first, because the shortcut is looked up by its bare name in the
  // current group.
  settings->setGroup(shortcutGroup());
  m_pTopControls->SetupShortcuts(settings);
}

void CSRCompareWindow::OnAccept() {
  GUI::LogLine(QStringLiteral("CSRCompareWindow::OnAccept()"));
  accept();
}

void CSRCompareWindow::OnDiscard() {
  GUI::LogLine(QStringLiteral("CSRCompareWindow::OnDiscard()"));
  reject();
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) {
  // The view goes first, since the controls then read its new layout to enable the radar button.
  m_pImage->Update(uiUpdateFlags);
  m_pTopControls->UpdateControls();
}

void CSRCompareWindow::showEvent(QShowEvent *event) {
  // The layout is forced now because the fit below needs the view's final size, which Qt would
  // otherwise settle later. No loupe flag is passed, as Show has just switched the loupe off.
  adjustSize();
  if (layout() != nullptr) layout()->activate();
  m_pImage->Update(eSRU_FIT | eSRU_INITIAL_CENTER | eSRU_BACKGROUND | eSRU_COMPARE | eSRU_RADAR);
  m_pTopControls->UpdateControls();
  QDialog::showEvent(event);
}
