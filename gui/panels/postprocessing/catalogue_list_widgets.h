#pragma once
// The two catalogue lists of the post-processing panel. The tone-mapping list
// offers "hinzufügen" on an entry; the post-processing list adds the category
// filter entries, whose icons show the state of the panel's (hidden) category
// buttons at the moment the menu opens. The lists only report what was
// chosen; the panel adds operators and filters.

#include <QtWidgets/QListWidget>

class HDRPostProcessingPanel;
class QAction;
class QMenu;

class HDRTonemappingListWidget : public QListWidget {
  Q_OBJECT

 public:
  explicit HDRTonemappingListWidget(QWidget *parent);
  ~HDRTonemappingListWidget() override;

  // The entry under the cursor at the last context-menu request; null when
  // the request hit no entry.
  QListWidgetItem *contextItem() const { return m_pContextItem; }
  void setContextItem(QListWidgetItem *item) { m_pContextItem = item; }
  QAction *contextAddAction() const { return m_pContextAddAct; }

  // Fills menu with what a request on the current context item offers; false
  // when no menu is shown at all.
  virtual bool fillContextMenu(QMenu *menu) const;

 signals:
  void contextItemAdd(QListWidgetItem *item);

 public slots:
  virtual void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

  QAction *m_pContextAddAct = nullptr;
  QListWidgetItem *m_pContextItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
  Q_OBJECT

 public:
  // The panel is the list's parent; its category buttons give the icons.
  explicit HDRPostProcessListWidget(HDRPostProcessingPanel *panel);
  ~HDRPostProcessListWidget() override;

  bool fillContextMenu(QMenu *menu) const override;

  // The eleven filter actions in declaration order: All, Enhance, Geometry,
  // Exposure, Colorize, Smooth, Artistic, Mask, AI, Panorama, None.
  QAction *filterAction(int index) const { return m_pFilterActs[index]; }
  static constexpr int kFilterActions = 11;

 signals:
  void contextFilterAll();
  void contextFilterEnhance();
  void contextFilterGeometry();
  void contextFilterExposure();
  void contextFilterColorize();
  void contextFilterSmooth();
  void contextFilterArtistic();
  void contextFilterMask();
  void contextFilterAI();
  void contextFilterPanorama();
  void contextFilterNone();

 public slots:
  void contextClick() override;

 private:
  HDRPostProcessingPanel *m_pPanel = nullptr;
  QAction *m_pFilterActs[kFilterActions] = {};
};
