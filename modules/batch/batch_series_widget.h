#pragma once
// One row of the batch window's series list: a group box (checked = the
// series takes part in the run) titled with the name its result will get,
// up to 33 thumbnails of its images in three rows (15, 15, 3) and, at the
// right, the preview of the merged and finished result. The row owns its
// series (batch exposures, which keep only a small preview) and the list of
// the series' files. Hovering a thumbnail shows it enlarged in the window's
// hover popup; the context menu asks the window (through the six signals)
// to open the series as a project, remove it, or move, cut, paste or remove
// single images. In the series browser the thumbnails can be selected.
//
// Everything here runs on the GUI thread.

#include <QtWidgets/QGroupBox>

#include "kit/exposure_label.h"
#include "model/exposure_series.h"

class BatchHost;
class CExposure;
class QAction;
class QMenu;

// A thumbnail that draws its pixmap itself: fitted into the label less a
// one-pixel margin, aspect kept, centred, without smoothing.
class _HDRExposureLabel : public HDRExposureLabel {
  Q_OBJECT

 public:
  explicit _HDRExposureLabel(QWidget *parent = nullptr) : HDRExposureLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// The result preview at the right of a row; a double click opens the series.
class HDRPreviewLabel : public _HDRExposureLabel {
  Q_OBJECT

 public:
  explicit HDRPreviewLabel(QWidget *parent = nullptr) : _HDRExposureLabel(parent) {}

 signals:
  void SigDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class HDRBatchExposureWidget : public QGroupBox {
  Q_OBJECT

 public:
  static constexpr int kThumbnails = 33;
  static constexpr int kRowLengths[3] = {15, 15, 3};
  // A paste is offered only into a series with fewer images than this.
  static constexpr int kPasteLimit = 19;

  // The seven context actions, in menu order.
  enum EAction {
    eOPEN_AS_PROJECT,
    eDEACTIVATE,
    eREMOVE_SERIES,
    eNEW_SERIES,
    eCUT_IMAGE,
    ePASTE_IMAGE,
    eREMOVE_IMAGE,
    eACTION_COUNT
  };

  // browserMode 1: the series browser (no check box, selectable thumbnails).
  explicit HDRBatchExposureWidget(int browserMode, QWidget *parent = nullptr);
  ~HDRBatchExposureWidget() override;

  // Appends an exposure to the series (the first one sets the series' sizes)
  // and refreshes the thumbnails when their step is reached. False, with the
  // exposure left to the caller, when the series is full (33) or released.
  bool addExposure(CExposure *exposure);
  // Takes the image a thumbnail shows out of the series (also the master);
  // deleted with deleteIt, else handed back. Null, with nothing changed, for
  // a label that shows no image.
  CExposure *takeExposure(HDRExposureLabel *label, bool deleteIt);
  // Redraws the thumbnails, merges the series anew and shows its picture,
  // then sets the title. Unforced only when the image count is a multiple
  // of refreshStep, so a series growing image by image is redrawn less and
  // less often.
  void refreshThumbnails(bool force);
  // Title: the series' result name (at most 30 characters); in automatic
  // assignment, "_" and the first image's extension follow.
  void updateTitle();
  // fileList = one entry per image of the series, in series order, with
  // only the file path.
  void rebuildFileList();
  // Deletes the series; the row keeps its file list.
  void releaseSeries();
  // How well a candidate fits this series (0..1); 0 without a series.
  float matchScore(CExposure *exposure) const;
  // Thumbnail `index` is selected (browser mode); false outside 0..32.
  bool isLabelSelected(int index) const;
  // Merges the series with the HDR operator chosen for the batch.
  void mergeSeries();
  // Runs the chosen post-processing preset over the series' result; false
  // when none ran (no host, no such preset, no result).
  bool applyPreset();
  // With a visible row and a series that holds images: merges anew when
  // recomputeHdr is set, runs the preset at preview size and shows the
  // pipeline's result on the preview label (the merged result when no
  // preset ran).
  void updatePreview(bool recomputeHdr);

  // Images of the series; 0 without a series.
  int imageCount() const;
  // Index of a thumbnail among those that show an image; -1 otherwise.
  int imageLabelIndex(const QObject *label) const;
  // The redraw step for a series of `count` images.
  static int refreshStep(int count);

  // Fills `menu` as the context menu at `pos` (row coordinates) shows it and
  // sets menuLabel; the actions keep their enabled state until the next call.
  void fillContextMenu(QMenu &menu, const QPoint &pos);
  QAction *action(EAction which) const { return m_Actions[which]; }

  _HDRExposureLabel *labels[kThumbnails] = {};
  HDRPreviewLabel *previewLabel = nullptr;
  // Thumbnail slots a refresh leaves visible.
  int visibleSlots = 30;
  CExposureSeries *series = nullptr;
  VecSExp fileList;
  // Set by the window once it has connected the six request signals; only
  // then do hovering and the full context menu work.
  bool wired = false;
  // The thumbnail under the pointer when the context menu opened.
  HDRExposureLabel *menuLabel = nullptr;
  const int browserMode;
  // The main window's docks (merge operator, presets) as the window got
  // them; null: the series is merged with its own operator and no preset
  // runs.
  BatchHost *host = nullptr;

 signals:
  void openSeriesAsProject();
  void removeSeries();
  void createNewSeries(HDRExposureLabel *label);
  void cutExposure(HDRExposureLabel *label);
  void pasteExposure();
  void removeExposure(HDRExposureLabel *label);

 public slots:
  void contextMenuClicked();
  void labelEntered();
  void labelLeft();
  void OnPreviewDoubleClicked();

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

 private:
  // Clears every thumbnail, then shows the series' images; merges and shows
  // the result picture when the series holds images.
  void redrawThumbnails();
  bool pasteAllowed() const;

  QAction *m_Actions[eACTION_COUNT] = {};
};
