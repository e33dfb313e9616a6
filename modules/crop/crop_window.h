#pragma once
// The crop window: a modal dialog in which the user chooses the part of an
// image to keep, free or locked to an aspect preset, with composition help
// lines, a subtitle burnt into the saved result and an optional scaled output
// size. Mode 0 crops the result before it is saved or exported as a web
// animation (subtitle and scale-and-save available); mode 1 crops the
// exposure series itself. Its choice comes back as one SCropResult.
//
// The window owns the crop view, the three control bars, a status line with
// the crop's pixel size on the series' full-size image, and the
// scale-and-save dialog; all of them read and write the window's current
// crop data, and every change ends in the update cycle (Update). The current
// data survives the dialog: the next Show starts from the previous crop
// unless Reset with resetData ran in between. Crop settings are not stored in
// projects; the window only keeps its place among the participants.

#include <QtCore/QtGlobal>
#include <cstdint>

#include "kit/dialogs.h"
#include "kit/image_buffers.h"
#include "model/crop_data.h"
#include "model/project_registry.h"

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CScaleAndSaveWindow;
class QLabel;
class QPainter;
class ShortcutSettings;

class CCropWindow : public GUI::CDialog, public IProject {
  Q_OBJECT

 public:
  explicit CCropWindow(QWidget *parent);
  ~CCropWindow() override;

  // Runs the dialog modally: mode 0 for a result, 1 for the exposure series.
  // Status 0 when accepted; the subtitle and scale settings only in mode 0.
  SCropResult Show(int mode);
  // resetData: every setting back to its default, the view and the bars with
  // it. Unless creation: the image's own ratio and whether the image is large
  // enough for cropping are taken again, and the aspect list is rebuilt.
  void Reset(bool resetData, bool creation);
  // Selects an aspect preset (an identifier outside the presets is ignored).
  void SetAspect(CAspectRatio::ERatios ratio);
  // Sets the sides of the ratio, each clamped to [1, 999.99]; the preset stays.
  void SetAspect(float valueA, float valueB);
  // The update cycle: renders the view while the window is visible, refreshes
  // the bars for eCROP_UPDATE_REFRESH_BARS (and moves the focus out of the
  // aspect value boxes for eCROP_UPDATE_FOCUS_OUT), then the status line.
  void Update(quint32 flags);
  // The crop view's move shortcuts from group "CropWindow": each action as
  // configured, with Shift and with Ctrl (1, 5 and 10 pixels).
  void SetupShortcuts(ShortcutSettings *settings);
  // Closes the scale-and-save window, then the crop window, each only when
  // it is shown (GUI::CDialog::CloseControlled).
  void CloseAll();

  // The subtitle of the description over the painter's whole device, as the
  // result writer burns it in (without the darkened box).
  static void paintSubtitle(QPainter &painter, const SCropData &data);

  // Crop settings are not part of project files.
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;

  int Mode() const { return m_iMode; }
  int Unit() const { return m_iUnit; }
  SCropData &Data() { return m_Data; }
  const SCropData &CommittedData() const { return m_Committed; }
  CCropLabel *Label() const { return m_pLabel; }
  QLabel *StatusLabel() const { return m_pStatus; }
  QWidget *Separator() const { return m_pSeparator; }
  CCropTopControls *TopControls() const { return m_pTop; }
  CCropSubtitleControls *SubtitleControls() const { return m_pSubtitle; }
  CCropBottomControls *BottomControls() const { return m_pBottom; }
  CScaleAndSaveWindow *ScaleAndSaveWindow() const { return m_pScaleWindow; }

 public slots:
  void OnUpdate(quint32 flags);
  void OnResetClicked();
  void OnScaleAndSave();
  void OnAccept();
  void OnReject();

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void RenderView();
  void RefreshTopControls(bool focusOut);
  void RefreshBottomControls();
  void RefreshStatus();
  // The record Show hands back for the current data and crop.
  SCropData ResultData(bool cropUsed, const SCropData &from) const;

  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iUnit = 3;
  int m_iMode = 0;
  SCropData m_Data;
  SCropData m_Committed;
  Helper::CGrowingBuffer<quint32> m_ViewBuffer;
  bool m_bScaleSaveAccepted = false;
  CCropLabel *m_pLabel = nullptr;
  QLabel *m_pStatus = nullptr;
  CCropTopControls *m_pTop = nullptr;
  CCropSubtitleControls *m_pSubtitle = nullptr;
  CCropBottomControls *m_pBottom = nullptr;
  QWidget *m_pSeparator = nullptr;
  CScaleAndSaveWindow *m_pScaleWindow = nullptr;
};
