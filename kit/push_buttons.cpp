/*
 * Implements push buttons that refresh their own look, a check box that reports each change once,
 * and a group that keeps checkable buttons exclusive by id. CPushButton stores icons, text prefix
 * and style flag, and event() applies them whenever the button is shown or its enabled state
 * changes. CCheckBox compares its state with the last one recorded, so clicks and programmatic
 * changes share one rule for SigValueChanged(). CButtonGroup listens to clicked, which Qt does not
 * emit for setChecked(), and corrects the other buttons with their signals blocked, so its own
 * changes do not come back to it.
 */
#include "kit/push_buttons.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QToolTip>

#include "kit/kit_log.h"
#include "kit/style_sheets.h"

namespace GUI {

void SetChecked(QAbstractButton *button, bool checked, bool blockSignals) {
  if (button == nullptr) return;
  button->blockSignals(blockSignals);
  button->setChecked(checked);
  button->blockSignals(false);
}

CPushButton::CPushButton(QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(parent), m_bWheelWhileDisabled(wheelWhileDisabled) {
  Init();
}

CPushButton::CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(text, parent), m_bWheelWhileDisabled(wheelWhileDisabled) {
  Init();
}

CPushButton::CPushButton(const QIcon &icon, const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(icon, text, parent), m_bWheelWhileDisabled(wheelWhileDisabled) {
  Init();
}

void CPushButton::Init() {
  setDefault(false);
  setAutoDefault(false);
  // Makes Qt deliver the HoverEnter and HoverLeave events that event() turns into SigEnter() and
  // SigLeave().
  setAttribute(Qt::WA_Hover);
}

// Only stores the icons; UpdateIcon() puts one on the button at the next show or enabled change.
// The tag is reset as well, so SetTag() has to follow this call.
void CPushButton::SetIcons(const QIcon &enabled, const QIcon &disabled) {
  m_EnabledIcon = enabled;
  m_DisabledIcon = disabled;
  m_iTag = INT_MIN;
}

// Asks isCheckable() at each renewal, so a button made checkable after ApplyGreenStyle() changes
// to the toggle style at its next show or enabled change.
void CPushButton::RenewGreenStyle() {
  if (isCheckable())
    SetToggleButtonStyle(this);
  else
    SetGreenButtonStyle(this);
}

void CPushButton::ApplyGreenStyle() {
  RenewGreenStyle();
  m_bGreenStyle = true;
}

// Replaces the whole style sheet of the button, and clears it when on is false. The mark colour is
// read here, so a later SetMarkColor() shows only after another SetMarked(true).
void CPushButton::SetMarked(bool on) {
  QString sheet;
  if (on)
    sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }")
                .replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

// Runs at every show, so it must not add the blanks twice: "Open" and " Open" both become "
// Open", which is then left alone by the prefix test.
void CPushButton::AdjustText() {
  if (!m_bAdjustText || text().isEmpty() || icon().isNull()) return;
  if (text().startsWith(m_sTextPrefix)) return;
  LogLine(QStringLiteral("GUI::CPushButton::AdjustText -> Leading spaces added."));
  setText(m_sTextPrefix + text().trimmed());
}

void CPushButton::UpdateIcon() {
  if (m_EnabledIcon.isNull()) return;
  // Without a disabled icon the enabled one stays in use for both states.
  setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_EnabledIcon);
}

bool CPushButton::event(QEvent *event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
      // The icon has to be set before AdjustText(), which does nothing on a button without an
      // icon.
      UpdateIcon();
      AdjustText();
      if (m_bGreenStyle) RenewGreenStyle();
      break;
    case QEvent::Wheel:
      if (!m_bWheelWhileDisabled || isEnabled()) return QPushButton::event(event);
      // QAbstractButton::event() swallows wheel events of a disabled button, so the handler is
      // called directly.
      wheelEvent(static_cast<QWheelEvent *>(event));
      return true;
    case QEvent::ToolTip:
      if (m_bTooltipsEnabled) return QPushButton::event(event);
      QToolTip::hideText();
      // Accepting the event keeps Qt from offering the tooltip request to the parent widget.
      event->accept();
      return true;
    case QEvent::HoverEnter:
      if (isEnabled()) emit SigEnter();
      break;
    case QEvent::HoverLeave:
      if (isEnabled()) emit SigLeave();
      break;
    default:
      break;
  }
  return QPushButton::event(event);
}

COpacityPushButton::COpacityPushButton(QWidget *parent) : COpacityBase<CPushButton>(parent, false) {}

// Draws the complete button through the style with one painter, so the opacity covers frame, icon
// and text alike.
void COpacityPushButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  QStyleOptionButton option;
  initStyleOption(&option);
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget *parent) : CPushButton(parent, false) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event) {
  // Menu number -1 means no menu is assigned.
  if (isEnabled() && m_iMenuId != -1 && (isChecked() || !m_bOnlyWhenChecked))
    emit SigContextMenu(m_iMenuId, event->globalPos());
  // The default handler ignores the event, so the parent widget gets it too, even after the
  // signal.
  QWidget::contextMenuEvent(event);
}

// ---------------------------------------------------------------------------

CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent) { Init(); }

CCheckBox::CCheckBox(const QString &text, QWidget *parent) : QCheckBox(parent) {
  Init();
  setText(text);
}

void CCheckBox::Init() {
  setChecked(false);
  connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
  RefreshStyle();
}

// With signals blocked, toggled cannot reach Toggled(), which would report even a silent change.
// The new state is recorded in either case: after a silent switch to on, the next click to off is
// still reported.
void CCheckBox::SetChecked(bool checked, bool silent) {
  blockSignals(true);
  setChecked(checked);
  blockSignals(false);
  if (checked != m_bLastState) {
    m_bLastState = checked;
    if (!silent) emit SigValueChanged();
  }
  RefreshStyle();
}

void CCheckBox::Toggled(bool) {
  RefreshStyle();
  if (isChecked() != m_bLastState) {
    // Recorded before the signal, so a receiver that sets the same state again causes no second
    // report.
    m_bLastState = isChecked();
    emit SigValueChanged();
  }
}

// Appends the mark rules after the base style. The setters for base style, colour and reference do
// not call this, so their effect shows at the next state change or SetChecked().
void CCheckBox::RefreshStyle() {
  QString style = m_sBaseStyle;
  if (m_bMarkOffReference && isChecked() != m_bReferenceState)
    style += QStringLiteral(
                 "QCheckBox::indicator:checked { background: COLOR_TAG; }"
                 "QCheckBox::indicator:unchecked { background: COLOR_TAG; }")
                 .replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
  if (style != styleSheet()) setStyleSheet(style);
}

// ---------------------------------------------------------------------------

CButtonGroup::CButtonGroup(bool allowNone, QObject *parent) : QObject(parent), m_bAllowNone(allowNone) {}

// Negative ids are refused because -1 stands for no button checked. A destroyed button leaves a
// null entry that still counts and keeps its id taken.
void CButtonGroup::AddButton(QAbstractButton *button, int id) {
  if (button == nullptr || id < 0) return;
  for (const SEntry &entry : m_Entries)
    if (entry.button == button || entry.id == id) return;
  m_Entries.append({button, id});
  connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

// An id that no entry has, such as -1, unchecks all buttons.
void CButtonGroup::CheckOnly(int id) {
  for (const SEntry &entry : m_Entries)
    if (entry.button != nullptr) SetChecked(entry.button, entry.id == id, true);
}

// Does not look at allow-none: -1 clears the group in either mode. The signal is sent even when
// the id was already current.
void CButtonGroup::SetCurrent(int id, bool silent) {
  CheckOnly(id);
  if (!silent) emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled) {
  for (const SEntry &entry : m_Entries)
    if (entry.button != nullptr) entry.button->setEnabled(enabled);
}

void CButtonGroup::OnButtonClicked() {
  // sender() is null when the slot is called directly, and the call then does nothing.
  auto *button = qobject_cast<QAbstractButton *>(sender());
  if (button == nullptr) return;
  const SEntry *found = nullptr;
  for (const SEntry &entry : m_Entries)
    if (entry.button == button) found = &entry;
  if (found == nullptr) return;

  // Qt switches a checkable button before it emits clicked, so this is the new state. Clicking the
  // checked button 2 gives -1: without allow-none it is checked again and nothing is emitted, with
  // it SigButtonPressed(-1) follows.
  const int id = button->isChecked() ? found->id : -1;
  LogLine(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
  if (id == -1 && !m_bAllowNone) {
    LogLine(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
    SetChecked(button, true, true);
    return;
  }
  CheckOnly(id);
  emit SigButtonPressed(id);
}

}  // namespace GUI
