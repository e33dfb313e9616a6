/*
 * Builds a foldable section from a header line and a vertical main layout, and keeps lists of what
 * folding affects. A press on the header travels through clicked() and collapseClicked() to
 * SetOpened(), which shows or hides the registered widgets, sets the margins, redraws the arrow
 * and emits collapse(). SetCollapsible() can lock the section open and later bring back the state
 * it had before. Registering a widget or layout does not itself fold it; the next effective
 * SetOpened() does.
 */
#include "kit/collapsible.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace {
const char kCollapsibleHeadline[] =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
const char kFixedHeadline[] =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";
constexpr int kMargin = 11;
constexpr int kFoldedBottom = 2;
}  // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent *event) {
  QWidget::mousePressEvent(event);
  emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget *parent) : QGroupBox(parent) {
  // Runs before UpdateArrow() below, which looks up the arrow pictures by theme name.
  GUI::InitIconTheme();
  m_CollapsingWidgets.reserve(256);
  m_CollapsingLayouts.reserve(256);
  m_LayoutMargins.reserve(256);

  m_pMainLayout = new QVBoxLayout(this);
  m_pMainLayout->setAlignment(Qt::AlignTop);
  m_pMainLayout->setSpacing(0);
  m_pMainLayout->setContentsMargins(kMargin, 2, kMargin, kMargin);

  auto *headerLayout = new QHBoxLayout();
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->setSpacing(0);
  headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pHeader = new HDRCollapsibleHeader(this);
  // The layout must belong to the header before the labels are added: addWidget() then makes them
  // children of the header, so a press on the arrow or headline, which a plain label ignores,
  // reaches mousePressEvent() above.
  m_pHeader->setLayout(headerLayout);
  m_pMainLayout->addWidget(m_pHeader);
  connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

  m_pArrow = new QLabel(this);
  m_pArrow->setObjectName(QStringLiteral("CollapsibleArrow"));
  m_pArrow->setFixedSize(22, 22);
  m_pArrow->setAlignment(Qt::AlignCenter);
  headerLayout->addWidget(m_pArrow);
  UpdateArrow();

  m_pHeadline = new QLabel(this);
  m_pHeadline->setObjectName(QStringLiteral("CollapsibleHeadline"));
  const GUI::EScreenClass screen = GUI::CurrentScreenClass();
  const int e = screen == GUI::eSC_VERY_LARGE ? 250 : (screen == GUI::eSC_LARGE ? 150 : 80);
  // Integer arithmetic gives 272 pixels for 80, 335 for 150 and 425 for 250.
  m_pHeadline->setFixedWidth(e * 9 / 10 + 200);
  m_pHeadline->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  headerLayout->addWidget(m_pHeadline);
  ApplyHeadlineStyle();
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::SetTitle(const QString &title) { m_pHeadline->setText(title); }

// Copies the tip before clearing it, so that the group box no longer shows it over its whole area.
// A second call without a new tip would copy the empty one and clear the headline's.
void HDRCollapsible::MoveToolTipToHeader() {
  m_pHeadline->setToolTip(toolTip());
  setToolTip(QString());
}

void HDRCollapsible::UpdateArrow() {
  QString name = m_bOpen ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
  if (m_bChanged) name += QStringLiteral("_Changed");
  m_pArrow->setPixmap(QIcon::fromTheme(name).pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::ApplyHeadlineStyle() {
  m_pHeadline->setStyleSheet(
      GUI::ResolveStyle(QString::fromLatin1(m_bCollapsible ? kCollapsibleHeadline : kFixedHeadline)));
}

// Does nothing while the section is locked by SetCollapsible(false). Otherwise it applies the
// state even if it is already set, and emits collapse() for opening as well as folding, so
// listeners must ask IsOpened().
void HDRCollapsible::SetOpened(bool open) {
  if (!m_bCollapsible) return;
  for (QWidget *widget : m_CollapsingWidgets) widget->setVisible(open);
  // Layouts cannot be hidden like widgets, so their margins go to zero; m_LayoutMargins holds the
  // originals under the same index.
  for (qsizetype i = 0; i < m_CollapsingLayouts.size(); ++i)
    m_CollapsingLayouts[i]->setContentsMargins(open ? m_LayoutMargins[i] : QMargins(0, 0, 0, 0));
  m_bOpen = open;
  UpdateArrow();
  m_pMainLayout->setContentsMargins(kMargin, 2, kMargin, open ? kMargin : kFoldedBottom);
  emit collapse();
}

void HDRCollapsible::collapseClicked() {
  if (m_bCollapsible) SetOpened(!m_bOpen);
}

void HDRCollapsible::SetChanged(bool changed) {
  if (changed == m_bChanged) return;
  m_bChanged = changed;
  UpdateArrow();
}

void HDRCollapsible::SetCollapsible(bool collapsible) {
  if (collapsible == m_bCollapsible) return;
  if (collapsible) {
    // The flag must be set before SetOpened(), which returns at once while it is false.
    m_bCollapsible = true;
    SetOpened(m_bRememberedOpen);
  } else {
    // The state is saved before opening overwrites it, and the flag drops last so that SetOpened()
    // still works. A folded section locked here is opened, and unlocking it folds it again.
    m_bRememberedOpen = m_bOpen;
    SetOpened(true);
    m_bCollapsible = false;
  }
  m_pArrow->setVisible(m_bCollapsible);
  ApplyHeadlineStyle();
}

void HDRCollapsible::AddWidget(QWidget *widget, bool addToLayout, bool collapsing) {
  if (widget == nullptr) return;
  if (addToLayout) m_pMainLayout->addWidget(widget);
  if (collapsing) m_CollapsingWidgets.append(widget);
}

void HDRCollapsible::AddCollapsingWidget(QWidget *widget) {
  if (widget != nullptr) m_CollapsingWidgets.append(widget);
}

void HDRCollapsible::AddLayout(QLayout *layout, bool collapsing) {
  if (layout == nullptr) return;
  m_pMainLayout->addLayout(layout);
  if (collapsing) {
    m_CollapsingLayouts.append(layout);
    // The margins are captured now, so changes made to the layout's margins later are overwritten
    // at the next folding or opening.
    m_LayoutMargins.append(layout->contentsMargins());
  }
}

void HDRCollapsible::AddSpacer(int height, bool addToLayout, bool collapsing) {
  auto *spacer = new QWidget(this);
  spacer->setFixedHeight(height);
  spacer->setStyleSheet(GUI::ResolveStyle(QStringLiteral("background: transparent;")));
  AddWidget(spacer, addToLayout, collapsing);
}
