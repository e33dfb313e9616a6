#pragma once
// A group box with a clickable header (arrow and bold headline) that folds
// the section: the registered collapsing widgets are hidden, the collapsing
// layouts lose their margins and the bottom margin shrinks. The section
// stores nothing; its users keep the open state.

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtWidgets/QGroupBox>

class QLabel;
class QLayout;
class QVBoxLayout;

// The clickable header line; clicked() for every mouse button.
class HDRCollapsibleHeader : public QWidget {
  Q_OBJECT

 public:
  explicit HDRCollapsibleHeader(QWidget *parent) : QWidget(parent) {}

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
};

class HDRCollapsible : public QGroupBox {
  Q_OBJECT

 public:
  explicit HDRCollapsible(QWidget *parent);
  ~HDRCollapsible() override;

  void SetTitle(const QString &title);
  void MoveToolTipToHeader();
  bool IsOpened() const { return m_bOpen; }
  void SetOpened(bool open);
  void SetChanged(bool changed);
  void SetCollapsible(bool collapsible);
  bool IsCollapsible() const { return m_bCollapsible; }
  void AddWidget(QWidget *widget, bool addToLayout, bool collapsing);
  void AddCollapsingWidget(QWidget *widget);
  void AddLayout(QLayout *layout, bool collapsing);
  void AddSpacer(int height, bool addToLayout, bool collapsing);

  // Parts, for inspection.
  QVBoxLayout *MainLayout() const { return m_pMainLayout; }
  HDRCollapsibleHeader *Header() const { return m_pHeader; }
  QLabel *Headline() const { return m_pHeadline; }
  QLabel *Arrow() const { return m_pArrow; }

 signals:
  void collapse();

 public slots:
  void collapseClicked();

 private:
  void UpdateArrow();
  void ApplyHeadlineStyle();

  QVBoxLayout *m_pMainLayout = nullptr;
  HDRCollapsibleHeader *m_pHeader = nullptr;
  QLabel *m_pHeadline = nullptr;
  QLabel *m_pArrow = nullptr;
  bool m_bOpen = true;
  bool m_bChanged = false;
  bool m_bCollapsible = true;
  bool m_bRememberedOpen = true;
  QList<QWidget *> m_CollapsingWidgets;
  QList<QLayout *> m_CollapsingLayouts;
  QList<QMargins> m_LayoutMargins;
};
