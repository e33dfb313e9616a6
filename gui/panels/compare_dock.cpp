/*
 * Runs a dockable window that shows a split comparison view with a row of buttons above it and
 * luminance controls below. The slots store the new setting in a member or in the view's split and
 * then call Redraw(), which hands the settings to the threshold bar and the view and enables the
 * buttons that apply. Redraw() does nothing while the update lock is held, so changes made under
 * the lock show up at the next drawing after its release. Reset() on the split and reset() on the
 * dock change settings without drawing.
 */
#include "gui/panels/compare_dock.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <iostream>

#include "engine/core/state.h"
#include "gui/panels/compare_view.h"
#include "gui/panels/luminance_label.h"
#include "gui/panels/viewer_dock_host.h"
#include "kit/dock_dialog_base.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace {

// The tags make Qt treat the tip as rich text, which wraps long lines instead of showing one wide
// line.
QString WrapToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The index is the button's id in the orientation group. SetOrientationIcons() appends "Flipped"
// to these names, so the icon theme needs two icons for each entry.
const char *const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
const char *const kSelectionIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                        "CompareLuminanceSelect3"};

// Room the title bar's buttons take from the title.
constexpr int kFloatingTitleReserve = 28;
// Subtracted from the dock's width in UpdateTitle(): a docked width of 400 leaves 318 for the
// text, a floating one 372.
constexpr int kDockedTitleReserve = 82;

}  // namespace

// The dock's icons live in this library's own resource file.
static void InitCompareDockResources() { Q_INIT_RESOURCE(compare_dock); }

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {
  // Has to run before the first icon is looked up below, since the icons come from this resource.
  InitCompareDockResources();
  GUI::InitIconTheme();
  // Kept apart from the window title, which UpdateTitle() keeps replacing with longer or shorter
  // forms.
  m_sTitle = tr("Compare Window");
  setWindowTitle(m_sTitle);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setContentsMargins(0, 0, 0, 0);
  applyDockSize(false);

  auto *content = new QWidget(this);
  auto *column = new QVBoxLayout(content);
  setWidget(content);
  const int side = ScaleToScreen(26);
  const auto makeButton = [&](bool checkable) {
    auto *button = new GUI::CPushButton(content);
    button->setFixedSize(side, side);
    button->setCheckable(checkable);
    button->setChecked(false);
    return button;
  };

  auto *buttons = new QHBoxLayout();
  // This stretch and its twin after the flip button keep the row centred.
  buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  m_pOrientationGroup = new QButtonGroup(this);
  m_pOrientationGroup->setExclusive(true);
  const QString orientationTips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                                      tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
  for (int id = 0; id < 4; ++id) {
    m_pOrientationButtons[id] = makeButton(true);
    m_pOrientationButtons[id]->setToolTip(WrapToolTip(orientationTips[id]));
    m_pOrientationGroup->addButton(m_pOrientationButtons[id], id);
    buttons->addWidget(m_pOrientationButtons[id]);
  }
  // idPressed() comes from a press, not from setChecked(), so reset() can check the first button
  // without running the slot. It also comes when the checked button is pressed again, which then
  // moves the split back to the middle.
  connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
  buttons->addSpacing(10);
  m_pFlipButton = makeButton(true);
  m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip")));
  m_pFlipButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Buffer Flip")));
  connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
  buttons->addWidget(m_pFlipButton);
  buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  column->addLayout(buttons);

  m_pView = new CCompareLabel(content);
  connect(m_pView, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
  column->addWidget(m_pView);

  auto *luminance = new QHBoxLayout();
  luminance->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  m_pLuminanceButton = makeButton(true);
  m_pLuminanceButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff")));
  m_pLuminanceButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Toggle")));
  connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
  luminance->addWidget(m_pLuminanceButton);
  m_pLuminanceModeButton = makeButton(false);
  m_pLuminanceModeButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Mode")));
  connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
  luminance->addWidget(m_pLuminanceModeButton);
  m_pThresholds = new CLuminanceLabel(content);
  m_pThresholds->setFixedHeight(side - 1);
  m_pThresholds->setMinimumWidth(side);
  m_pThresholds->setMaximumWidth(20 * side);
  m_pThresholds->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Thresholds")));
  connect(m_pThresholds, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
  luminance->addWidget(m_pThresholds, 1);
  luminance->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  column->addLayout(luminance);

  // Sets the start values and the icons that were left out above. It draws nothing; the first
  // picture comes with showEvent().
  reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

// The result tells whether the dock is visible, not whether it was drawn: under the update lock it
// still returns true although Redraw() returned early.
bool CCompareDockWidget::Refresh() {
  if (!isVisible()) return false;
  Redraw();
  return true;
}

void CCompareDockWidget::SetUpdateLocked(bool locked, bool refresh) {
  // The lock is a plain flag and doesn't count. Locking twice has the effect of locking once, and
  // a single unlock releases it.
  if (locked == m_bUpdateLocked) return;
  m_bUpdateLocked = locked;
  std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (locked ? 1 : 0) << std::endl;
  if (!locked && refresh && isVisible()) Redraw();
}

void CCompareDockWidget::reset() {
  m_pView->Split().Reset();
  m_pThresholds->ResetHandles();
  m_pOrientationButtons[0]->setChecked(true);
  {
    // toggled() also fires for setChecked(), so without the block each change would run its slot
    // and redraw a half-reset dock. The members those slots would set are therefore assigned by
    // hand below.
    const QSignalBlocker flip(m_pFlipButton), luminance(m_pLuminanceButton);
    m_pFlipButton->setChecked(false);
    m_pLuminanceButton->setChecked(false);
  }
  m_bFlip = false;
  m_bLuminance = false;
  m_bGrey = false;
  m_iLuminanceSelection = 0;
  // The lock stays as it is: the main window resets the dock while it holds
  // the lock and releases it itself afterwards.
  SetOrientationIcons();
  m_pLuminanceModeButton->setIcon(QIcon::fromTheme(QString::fromLatin1(kSelectionIcons[0])));
}

// Docked, the window is a fixed square. Floating, that square is the smallest size, and the
// maximum has to be lifted explicitly or the earlier fixed size would still hold.
void CCompareDockWidget::applyDockSize(bool adjust) {
  const int side = HDRDockWidget::dockWidthFor(MP_UI_GetScreenWidth());
  if (isFloating()) {
    setMinimumSize(side, side);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust) adjustSize();
  } else {
    setFixedSize(side, side);
  }
}

void CCompareDockWidget::Redraw() {
  if (m_bUpdateLocked || m_pView == nullptr) return;
  const int mode = LuminanceMode();
  UpdateTitle();
  m_pThresholds->Render(mode);
  m_pView->Render(mode, m_bFlip, m_bGrey, m_pThresholds);
  // Without a frame in the split there is nothing to orient or flip, so those buttons are
  // disabled.
  const bool framed = m_pView->Split().HasFrame();
  for (GUI::CPushButton *button : m_pOrientationButtons) button->setEnabled(framed);
  m_pFlipButton->setEnabled(framed);
  m_pLuminanceModeButton->setEnabled(m_bLuminance);
  m_pThresholds->setEnabled(m_bLuminance);
  // Paints at once instead of queueing the paint as update() would.
  repaint();
}

void CCompareDockWidget::UpdateTitle() {
  const ViewerDockHost *host = CurrentViewerDockHost();
  const QString mode = host != nullptr && host->postProcessingDockVisible()
                           ? tr("HDR Compare Window Post Processing")
                           : tr("HDR Compare Window Exposure Series");
  // Clamped so that a dock narrower than the reserve yields 0 and falls through to the plain
  // title.
  const int available = std::max(0, width() - (isFloating() ? kFloatingTitleReserve : kDockedTitleReserve));
  const QFontMetrics metrics(font());
  const QString full = m_sTitle + QStringLiteral(" (") + mode + QStringLiteral(")");
  // Tries the longest form first. With 318 available, a full title of 350 is passed over and a
  // mode text of 300 is shown alone; if that is too wide as well, the plain title is used without
  // a check.
  if (metrics.horizontalAdvance(full) <= available)
    setWindowTitle(full);
  else if (metrics.horizontalAdvance(mode) <= available)
    setWindowTitle(mode);
  else
    setWindowTitle(m_sTitle);
}

void CCompareDockWidget::SetOrientationIcons() {
  for (int id = 0; id < 4; ++id) {
    QString name = QString::fromLatin1(kOrientationIcons[id]);
    if (m_bFlip) name += QStringLiteral("Flipped");
    m_pOrientationButtons[id]->setIcon(QIcon::fromTheme(name));
  }
}

void CCompareDockWidget::OnUpdate() { Redraw(); }

void CCompareDockWidget::OnOrientationChanged(int id) {
  if (id >= 0 && id < 4) {
    // Relies on the orientation values following eVertical without gaps in the order of the
    // buttons. An id outside 0 to 3 changes nothing but still redraws.
    m_pView->Split().orientation = SCompareSplit::eVertical + id;
    m_pView->Split().position.Set(0.5f);
  }
  Redraw();
}

void CCompareDockWidget::OnFlipSide(bool on) {
  m_bFlip = on;
  // Reads m_bFlip, so the member has to be set first.
  SetOrientationIcons();
  Redraw();
}

void CCompareDockWidget::OnGreyEnable(bool on) {
  m_bGrey = on;
  Redraw();
}

void CCompareDockWidget::OnLuminanceEnable(bool on) {
  m_bLuminance = on;
  Redraw();
}

void CCompareDockWidget::OnLuminanceMode() {
  // Steps 0, 1, 2 and back to 0, which keeps it a valid index into kSelectionIcons.
  m_iLuminanceSelection = (m_iLuminanceSelection + 1) % 3;
  m_pLuminanceModeButton->setIcon(QIcon::fromTheme(QString::fromLatin1(kSelectionIcons[m_iLuminanceSelection])));
  Redraw();
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event) {
  // The width decides which title fits, so a resize needs the full redraw and not just a repaint.
  Redraw();
  QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent *event) {
  emit SigClosed();
  QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event) {
  // Applied again on showing, because the dock may meanwhile float or the screen width may differ
  // from when it was built.
  applyDockSize(false);
  Redraw();
  QDockWidget::showEvent(event);
}
