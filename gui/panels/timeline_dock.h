#pragma once
// The undo timeline: a horizontal strip with one framed entry per undo point
// (oldest at the left), each with its caption, its 160 x 120 thumbnail and
// buttons to load the point, edit its note and delete it. Entry i always
// stands for the per-user undo folder "temp<i>" of the main window's data
// folder. The title line reports the number of points, the disk space they
// take and the space still free; the dock also removes the oldest points
// when there are too many or the disk runs short.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDockWidget>

class HDRExposureLabel;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
  Q_OBJECT
 public:
  HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);

  // Set just before an undo point is loaded: the project reset inside the
  // load keeps the entries once; that clear drops the flag.
  bool m_bKeepEntries = false;

  // Appends the entry of an undo level with its 160 x 120 RGB48 thumbnail
  // (115,200 bytes; null: no picture) and its caption.
  void addEntry(const void *thumbnail, int level, const QString &caption, bool refreshTitle);
  // Drops every entry unless the keep-entries flag is set; the folders stay.
  void clearEntries();
  // Deletes the entry's undo folder, moves the later folders down by one,
  // lowers the main window's undo level and drops the entry. When a folder
  // cannot be removed or renamed it stops there, rebuilds the strip from the
  // folders that are left and returns false.
  bool removeEntry(int index);
  int entryCount() const { return static_cast<int>(m_Labels.size()); }
  void highlightEntry(int index);
  void clearHighlights();

  // The undo level of the last entry, -1 without entries.
  int lastEntryIndex() const { return m_iHighestLevel; }
  void setLastEntryIndex(int level) { m_iHighestLevel = level; }

  // Total size of the undo folders 0 .. highest level in GB (2^30 bytes);
  // negative without entries.
  double undoStorageSize() const;
  // Free space in GB on the volume of the data folder; negative when it
  // cannot be queried.
  double freeDiskSpaceGb() const;
  void updateTitle();
  void updateToolTips();
  // The hover text of an entry: caption and the point's preview picture.
  static QString entryToolTip(int level, const QString &caption);
  // A caption of more than 25 characters is cut to 22 and "...".
  static QString shortCaption(const QString &caption);

  // How many of the oldest points the storage limits want removed, or -1.
  int surplusEntryCount(int maxAmount, double minFreeGb) const;
  // Removes the oldest points while the limits demand it (always keeping
  // one), posting progress against the expected count.
  void removeOldestEntries(int maxAmount, double minFreeGb, int expected);

  // Floating and adjust: the dock takes its size hint.
  void adjustFloatingSize(bool adjust);

  // The parts of an entry, for the main window and tests.
  QString entryCaption(int index) const { return m_Captions.value(index); }
  QString entryToolTipText(int index) const { return m_ToolTips.value(index); }
  HDRExposureLabel *entryLabel(int index) const { return m_Labels.value(index); }
  QGroupBox *entryBox(int index) const { return m_Boxes.value(index); }
  QPushButton *loadButton(int index) const;
  QPushButton *noteButton(int index) const;
  QPushButton *deleteButton(int index) const;

  // Test hook: a fixed free disk space in GB instead of the volume's.
  static void setFreeSpaceOverride(double gb);
  static void clearFreeSpaceOverride();

 signals:
  void SigClosed();

 public slots:
  void labelEntered();
  void labelLeft() {}
  void labelClicked();
  void labelDoubleClicked();
  void loadButtonClicked();
  void noteButtonClicked();
  void deleteButtonClicked();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void loadPoint(int index, int changeLimit);
  void deleteEntryWidgets(int index);
  // Rebuilds the strip from the undo folders 0, 1, ... that exist.
  void rescanFolders();
  bool limitsExceeded(int maxAmount, double minFreeGb, double size, double free) const;

  QWidget *m_pStrip = nullptr;
  QHBoxLayout *m_pStripLayout = nullptr;
  QScrollArea *m_pScrollArea = nullptr;
  QList<HDRExposureLabel *> m_Labels;
  QStringList m_Captions;
  QList<QPushButton *> m_LoadButtons, m_NoteButtons, m_DeleteButtons;
  QList<QGroupBox *> m_Boxes;
  QStringList m_ToolTips;
  int m_iHighestLevel = -1;
  QString m_sBaseTitle;
};
