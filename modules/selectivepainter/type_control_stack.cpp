/*
 * Keeps one page per mask type behind an empty first page and lets the shown page alone determine
 * the height. SetCurrentType() only stores the type; ShowTypePage() then switches the page. Each
 * page recomputes its background when shown or resized, because its colours depend on where it
 * lies within the reference box.
 */
#include "modules/selectivepainter/type_control_stack.h"

#include <QtWidgets/QVBoxLayout>

#include "kit/color_image_helpers.h"
#include "kit/style_sheets.h"
#include "modules/module_host.h"

namespace {
const QString kTypeControl = QStringLiteral("TypeControl");
}

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QWidget *parent, QWidget *reference)
    : QWidget(parent), m_pReference(reference) {
  setObjectName(kTypeControl);
  // Ignored height keeps a new page from stretching the stack until ShowTypePage() selects it.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  auto *layout = new QVBoxLayout(this);
  if (reference == nullptr) layout->setContentsMargins(0, 0, 0, 0);
}

void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground() {
  if (m_pReference == nullptr) return;
  m_pReference->adjustSize();
  const int total = m_pReference->height();
  if (total < 1) return;
  // mapTo() needs the reference to be an ancestor of the page. addWidget() moves the page into the
  // stack, so the stack itself must lie inside the reference box.
  const int top = mapTo(m_pReference, QPoint(0, 0)).y();
  bool okTop = false, okBottom = false;
  const QColor first = GUI::StyleColor(QStringLiteral("STYLE_BOXCOLOR+1"), &okTop);
  const QColor last = GUI::StyleColor(QStringLiteral("STYLE_BOXCOLOR"), &okBottom);
  if (!okTop || !okBottom) return;
  // Painted only inside the program's window.
  if (CurrentModuleHost() == nullptr) return;
  // The colours are taken at the page's top and bottom edge. A page at 100 with height 50 in a box
  // of 400 runs from 0.25 to 0.375 of the gradient.
  const QColor c1 = Helper::InterpolateColor(first, last, static_cast<float>(top) / total).darker(115);
  const QColor c2 = Helper::InterpolateColor(first, last, static_cast<float>(top + height()) / total).darker(115);
  setStyleSheet(QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                               "#ColorStart, stop: 1 #ColorEnd); }")
                    .replace(QStringLiteral("ColorStart"), GUI::ScaledColorHex(c1.red(), c1.green(), c1.blue(), 1.0f))
                    .replace(QStringLiteral("ColorEnd"), GUI::ScaledColorHex(c2.red(), c2.green(), c2.blue(), 1.0f)));
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent *event) {
  UpdateBackground();
  QWidget::showEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent *event) {
  UpdateBackground();
  QWidget::resizeEvent(event);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget *parent) : QStackedWidget(parent) {
  addWidget(new CNestedTypeControl(nullptr, nullptr));
}

CSePa_TypeControlStack::CNestedTypeControl *CSePa_TypeControlStack::AddTypePage(QWidget *reference) {
  auto *page = new CNestedTypeControl(reference, reference);
  addWidget(page);
  return page;
}

void CSePa_TypeControlStack::ShowTypePage(bool show) {
  // Type 3 is page 4. With no type set, -1 gives page 0, the empty one.
  const int target = show ? m_iCurrentType + 1 : 0;
  if (target == currentIndex() || target < 0 || target >= count()) return;
  setCurrentIndex(target);
  // A stacked widget sizes itself by all its pages, so the hidden ones must have their height
  // ignored.
  for (int i = 0; i < count(); ++i)
    widget(i)->setSizePolicy(QSizePolicy::Expanding, i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
  adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent *event) {
  // Type 3 is the 3D page; the other types send no signal.
  if (m_iCurrentType == 3) emit SigEnter();
  QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent *event) {
  if (m_iCurrentType == 3) emit SigLeave();
  QStackedWidget::leaveEvent(event);
}
