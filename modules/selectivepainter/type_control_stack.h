#pragma once
// The stack of the mask panel's per-type pages: page 0 is empty, page t + 1
// belongs to mask type t. Only the shown page takes height; every page
// continues the vertical gradient of the panel's "Mask control" box behind
// it. Entering and leaving the 3D page is announced.

#include <QtWidgets/QStackedWidget>

class CSePa_TypeControlStack : public QStackedWidget {
  Q_OBJECT

 public:
  // One page; its background continues the reference box's gradient.
  class CNestedTypeControl : public QWidget {
   public:
    CNestedTypeControl(QWidget *parent, QWidget *reference);
    void UpdateBackground();
    QWidget *Reference() const { return m_pReference; }

   protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

   private:
    QWidget *m_pReference;
  };

  explicit CSePa_TypeControlStack(QWidget *parent);

  // Adds the page of the next type (0..5 in order) over the reference box.
  CNestedTypeControl *AddTypePage(QWidget *reference);
  void SetCurrentType(int type) { m_iCurrentType = type; }
  int CurrentType() const { return m_iCurrentType; }
  // The current type's page, or the empty page.
  void ShowTypePage(bool show);

 signals:
  void SigEnter();
  void SigLeave();

 protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  int m_iCurrentType = -1;
};
