#pragma once
// A hide capsule holds several alternative controls in one place of a layout
// and shows at most one of them, keeping the place's size while none is shown
// so that the layout around it does not jump. Only the shown control is
// enabled. Page 0 is an empty placeholder; control i is page i + 1.

#include <QtCore/QList>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include "kit/slider.h"

namespace GUI {

template <typename T>
class CHideCapsuleBase : public QStackedWidget {
 public:
  explicit CHideCapsuleBase(QWidget *parent) : QStackedWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }

  virtual void SetEnabled(int index, bool enabled) = 0;
  virtual bool IsEnabled(int index) = 0;

  // The control's index; -1 for a null control. A control already held keeps
  // its index and adds no page.
  int AddObject(T *control) {
    if (control == nullptr) return -1;
    const int known = m_Controls.indexOf(control);
    if (known >= 0) return known;
    const QSizePolicy policy = control->sizePolicy();
    const QSize minSize = control->minimumSize();
    const QSize maxSize = control->maximumSize();
    if (count() == 0) {
      setSizePolicy(policy);
      setMinimumSize(minSize);
      setMaximumSize(maxSize);
      auto *placeholder = new QWidget(this);
      placeholder->setAttribute(Qt::WA_NoSystemBackground);
      placeholder->setAttribute(Qt::WA_TranslucentBackground);
      placeholder->setSizePolicy(policy);
      placeholder->setMinimumSize(minSize);
      placeholder->setMaximumSize(maxSize);
      placeholder->setVisible(true);
      addWidget(placeholder);
    }
    m_Controls.append(control);
    control->setVisible(true);
    addWidget(control);
    return static_cast<int>(m_Controls.size()) - 1;
  }

  // Shows and enables control n and disables the others; an index outside
  // the list shows the placeholder.
  void Show(int n) {
    const int controls = static_cast<int>(m_Controls.size());
    for (int i = 0; i < controls; ++i)
      if ((i == n) != IsEnabled(i)) SetEnabled(i, i == n);
    const int page = n >= 0 && n < controls ? n + 1 : 0;
    if (page != currentIndex() && page < count()) setCurrentIndex(page);
  }

  int ObjectCount() const { return static_cast<int>(m_Controls.size()); }
  T *Object(int index) const { return index >= 0 && index < ObjectCount() ? m_Controls.at(index) : nullptr; }

 protected:
  QList<T *> m_Controls;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
  Q_OBJECT

 public:
  explicit CSliderHideCapsule(QWidget *parent) : CHideCapsuleBase<CSlider>(parent) {}
  void SetEnabled(int index, bool enabled) override;
  bool IsEnabled(int index) override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
  Q_OBJECT

 public:
  explicit CPushButtonHideCapsule(QWidget *parent) : CHideCapsuleBase<QPushButton>(parent) {}
  void SetEnabled(int index, bool enabled) override;
  bool IsEnabled(int index) override;
};

}  // namespace GUI
