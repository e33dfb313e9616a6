#pragma once
// The variants browser: a modal dialog showing up to 512 rendered variants
// of the current picture in an animated, zoomable grid with their captions.
// The caller renders each variant, hands the 8-bit RGB images (not owned)
// and captions over, may set the variant in use as the selected one, runs
// the dialog and reads the result: the chosen variant, -1 when it was
// closed without a choice, -2 when a project reset ended it. Inside, the
// user zooms and pans, marks variants ([Entf]) that "Komprimieren" lets
// vanish so that the rest fill the grid, and "Zurücksetzen" brings all back.
// The presets, the HDR operators, fusion profiles, film types, layer modes
// and optimizer types are compared through it.

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <array>

#include "kit/dock_dialog_base.h"

class QPushButton;
class QTimer;
class ShortcutSettings;

// The view of the browser: keeps the mouse state in canvas pixels and turns
// the user's mouse into the browser's signals.
class algorithmviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit algorithmviewQScrollArea(QWidget *parent);

  QPoint mousePosition{-1, -1};
  QPoint lastMovePosition;
  QPoint pressPosition;
  bool dragging = false;
  bool rightButton = false;

 signals:
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void mouseReferenceReleased(qint32 x, qint32 y);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
};

// The canvas: its pixmap scaled to the whole label, nothing without one.
// The history and panorama viewers draw their canvases the same way.
class algorithmviewQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit algorithmviewQLabel(QWidget *parent) : QLabel(parent) {}
  // Paints the pixmap over the whole widget (composition Source).
  static void paintCanvas(QLabel *label);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxEntries = 512;

  explicit HDRAlgorithmBrowser(QWidget *parent);
  ~HDRAlgorithmBrowser() override;

  // ---- For the caller, in the order of use ----
  // An image of width x height 8-bit RGB pixels for entry 0..511 (others are
  // ignored); null shows as an empty frame. The entry grows in anew.
  void setEntry(int index, int width, int height, const unsigned char *rgb);
  void setSelectedIndex(int index) { m_iSelected = index; }
  // The number of entries (at most 512, none when negative); they are all
  // fully present, the other slots not shown.
  void setEntryCount(int count);
  void setEntryNames(const QStringList &names) { m_Captions = names; }
  // Runs the dialog modally and returns the result index.
  int run();
  int resultIndex() const { return m_iResult; }
  // Ends a running comparison for a project reset (result -2).
  void cancelByReset();
  // The twelve keyboard actions of the group "HDRAlgorithmBrowser".
  void setupShortcuts(ShortcutSettings *settings);

  // ---- State ----
  int entryCount() const { return m_iEntryCount; }
  int visibleEntryCount() const;
  int selectedIndex() const { return m_iSelected; }
  int hoveredIndex() const { return m_iHovered; }
  float presence(int index) const { return m_Presence[static_cast<size_t>(index)]; }
  QSize viewSize() const { return m_ViewSize; }
  QSize grid() const { return {m_iColumns, m_iRows}; }
  double frameInterval() const { return m_dFrameInterval; }
  double targetZoom() const { return m_dTargetZoom; }
  QPointF targetCentre() const { return {m_dTargetX, m_dTargetY}; }
  algorithmviewQScrollArea *view() const { return m_pView; }
  algorithmviewQLabel *canvas() const { return m_pCanvas; }
  QPushButton *compressButton() const { return m_pCompressButton; }
  QPushButton *resetButton() const { return m_pResetButton; }
  QPushButton *exitButton() const { return m_pExitButton; }

  // ---- Rules ----
  // The canvas size for a screen: 0.9 (or less, in steps of 0.05) of its
  // width, half as high, lower than the screen.
  static QSize viewSizeFor(const QSize &screen);
  // Columns x rows for v shown variants of the orientation.
  static QSize gridFor(int visible, bool landscape);
  // The frame interval for a measured frame cost (mean x 1.5).
  static double frameIntervalFor(double measured);

 public slots:
  void calcView();
  void compressClicked();
  void resetClicked();
  void exitClicked();
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void mouseReferenceReleased(qint32 x, qint32 y);
  void shortcutZoomIn();
  void shortcutZoomOut();
  void shortcutMoveLeft();
  void shortcutMoveRight();
  void shortcutMoveUp();
  void shortcutMoveDown();
  void shortcutToStart();
  void shortcutToCenter();
  void shortcutSelect();
  void shortcutDelete();
  void done(int r) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct SEntry {
    const unsigned char *rgb = nullptr;
    int width = 0;
    int height = 0;
  };
  void chooseGrid();
  double zoomStep() const;

  QSize m_ViewSize;
  std::array<SEntry, kMaxEntries> m_Entries{};
  std::array<float, kMaxEntries> m_Presence{};
  std::array<float, kMaxEntries> m_Growth{};
  int m_iEntryCount = 0;
  QStringList m_Captions;
  int m_iSelected = 0;
  int m_iHovered = -1;
  int m_iResult = -1;
  double m_dTargetZoom = 1.0;
  double m_dZoom = 1.0;
  double m_dTargetX = 0.5;
  double m_dTargetY = 0.5;
  double m_dX = 0.5;
  double m_dY = 0.5;
  double m_dMaxZoom = 2.2;
  double m_dMinX = 0.1;
  double m_dMinY = 0.1;
  int m_iColumns = 1;
  int m_iRows = 1;
  double m_dFrameInterval = 1.0;
  QTimer *m_pTimer = nullptr;
  algorithmviewQScrollArea *m_pView = nullptr;
  algorithmviewQLabel *m_pCanvas = nullptr;
  QPushButton *m_pCompressButton = nullptr;
  QPushButton *m_pResetButton = nullptr;
  QPushButton *m_pExitButton = nullptr;
};
