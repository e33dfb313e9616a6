#pragma once
// The history viewer: a modal dialog showing the entries of the image
// history, the results processed earlier ("Bilder") and the projects saved
// earlier ("Projekte"), as an animated carousel of their preview pictures
// with a reflection, a position bar, a search field and a filter by age.
// Hovering a picture shows its details; double-clicking it closes the dialog
// with that entry as the result, which the main window then opens. The
// entries are the main window's history store (one "hist_<number>.ini" and
// one "image_<number>.png" each); the viewer reads them at every show.

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <array>
#include <climits>
#include <vector>

#include "kit/dock_dialog_base.h"

class QPushButton;
class QTimer;
class ModuleHost;
class ShortcutSettings;

namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

// The view of the carousel: keeps the mouse state in canvas pixels and
// turns the user's mouse into the viewer's signals.
class historyviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit historyviewQScrollArea(QWidget *parent);

  QPoint mousePosition{-1, -1};
  QPoint lastMovePosition;
  bool dragging = false;

 signals:
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
};

// The canvas, painted like the variants browser's; it keeps the duration of
// the last frame, which paces the caption's fade.
class historyviewQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit historyviewQLabel(QWidget *parent) : QLabel(parent) {}
  double lastFrameMs = 1000.0;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class HDRHistoryView : public HDRInfoDialog {
  Q_OBJECT
 public:
  static constexpr int kCacheSlots = 500;
  // The day distance that lets every entry pass, also the day number of an
  // entry that has none.
  static constexpr int kAllDays = 134217727;

  // The parent is the main window, whose history store the viewer shows.
  explicit HDRHistoryView(QWidget *parent);
  ~HDRHistoryView() override;

  // The six keyboard actions of the group "HistoryViewer".
  void setupShortcuts(ShortcutSettings *settings);
  // The entry file chosen in the last run; empty without a choice.
  QString resultPath() const { return m_sResultPath; }
  // Lets the next filtering put the list of that kind on its newest entry
  // (the main window calls it whenever it adds an entry).
  void resetPosition(bool project);

  // ---- Rules ----
  // The preview picture beside an entry file: "hist" becomes "image" and
  // ".ini" becomes ".png" in the file name (the folder stays as it is).
  static QString picturePath(const QString &entryFilePath);
  // Days back of the age filter's choice (0 "heute" .. 5 "alle").
  static int daysBackFor(int index);
  // A caption cut around " ... " when it is longer than W / 14 characters.
  static QString shortenedCaption(const QString &caption, int viewWidth);

  // ---- State ----
  struct SMode {
    double current = -1.0;  // below 0: not placed yet
    double target = -1.0;
    double last = -1.0;
  };
  const SMode &mode(bool project) const { return m_Modes[project ? 1 : 0]; }
  void setTargetPosition(bool project, double target) { m_Modes[project ? 1 : 0].target = target; }
  bool projectMode() const;
  QStringList filteredImageEntries() const { return m_FilteredImages; }
  QStringList filteredProjectEntries() const { return m_FilteredProjects; }
  QString hoverPath() const { return m_sHoverPath; }
  QString hoverCaption() const { return m_sHoverCaption; }
  double captionFade() const { return m_dFade; }
  double frameInterval() const { return m_dFrameInterval; }
  double autoPlayPhase() const { return m_dPhase; }
  QSize viewSize() const { return m_ViewSize; }
  QTimer *frameTimer() const { return m_pTimer; }
  historyviewQScrollArea *view() const { return m_pView; }
  historyviewQLabel *canvas() const { return m_pCanvas; }
  GUI::CLineEdit *searchField() const { return m_pSearch; }
  GUI::CComboBox *daysBackBox() const { return m_pDaysBack; }
  QPushButton *imageButton() const { return m_pImageButton; }
  QPushButton *projectButton() const { return m_pProjectButton; }
  QPushButton *clearButton() const { return m_pClearButton; }
  QPushButton *autoButton() const { return m_pAutoButton; }
  QPushButton *exitButton() const { return m_pExitButton; }

  // ---- Picture cache ----
  // The picture of a path, loaded into a slot on first use (a file that
  // cannot be read gives a null picture, kept until its slot is reused).
  const QImage &cachedPicture(const QString &path);
  void clearPictureCache();
  // How many slots hold a path.
  int cachedPictureCount() const;

  // Empties hover, result and the full lists, reads the history store anew
  // and filters (every show does it).
  void reloadLists();

 public slots:
  void filterEntryLists();
  void calcView();
  void imageButtonClicked();
  void projectButtonClicked();
  void daysBackIndexChanged();
  void clearClicked();
  void exitClicked();
  void previousPage();
  void nextPage();
  void toStart();
  void toEnd();
  void toPrev();
  void toNext();
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void done(int r) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct SSlot {
    QImage picture;
    QString path;
  };
  // The host of the parent main window; null for any other parent.
  ModuleHost *host() const;
  SMode &currentMode() { return m_Modes[projectMode() ? 1 : 0]; }
  const QStringList &currentList() const { return projectMode() ? m_FilteredProjects : m_FilteredImages; }
  void clampTargets();
  void updateButtonTexts();
  void drawCaption(QPainter &painter, const QString &entry, int index, int count);

  QSize m_ViewSize;
  QStringList m_AllImages;
  QStringList m_AllProjects;
  QStringList m_FilteredImages;
  QStringList m_FilteredProjects;
  std::array<SMode, 2> m_Modes{};
  std::vector<SSlot> m_Cache;
  int m_iReplace = 0;
  QString m_sHoverPath;
  QString m_sResultPath;
  QString m_sHoverCaption;
  double m_dFade = 0.0;
  double m_dPhase = 0.01;
  double m_dFrameInterval = 1.0;
  int m_iBarLeft = INT_MAX;
  int m_iBarTop = INT_MAX;
  int m_iBarRight = 0;
  int m_iBarBottom = 0;
  QTimer *m_pTimer = nullptr;
  GUI::CLineEdit *m_pSearch = nullptr;
  QPushButton *m_pImageButton = nullptr;
  QPushButton *m_pProjectButton = nullptr;
  GUI::CComboBox *m_pDaysBack = nullptr;
  historyviewQScrollArea *m_pView = nullptr;
  historyviewQLabel *m_pCanvas = nullptr;
  QPushButton *m_pClearButton = nullptr;
  QPushButton *m_pAutoButton = nullptr;
  QPushButton *m_pExitButton = nullptr;
};
