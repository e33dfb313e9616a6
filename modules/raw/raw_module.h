#pragma once
// The modal "Raw Adjust Window": the photographer develops every image of
// the loaded series with the RAW values before it is merged anew. It owns
// the default record (from the control descriptors) and the working record
// that every control edits; "Anwenden" hands the working record's value
// block to the apply handler the main window installs, closing without
// applying hands nothing over.
//
// Every part of the window signals SigUpdate(flags) to OnUpdate: bit 1
// develops the preview anew (without it the preview only repaints), bit 2
// the thumbnails, bit 4 reloads the controls from the working record.

#include <QtCore/QPointer>

#include <functional>

#include "kit/dialogs.h"
#include "kit/labels_frames.h"
#include "model/project_registry.h"
#include "model/raw_module_data.h"

class CExposureSeries;
class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleHistogrammAera;
class CRawModuleInformationAera;
class CRawModuleOptionsAera;
class CRawModuleProfileControls;
class CRawModuleProtectAera;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleLowerControls;
class CRawModuleSelector;
class CRawModuleValueContainer;
class ShortcutSettings;
struct SRawModuleBufferRef;

namespace GUI {
class CPushButton;
}

class CRawModule : public GUI::CDialog, public IProject {
  Q_OBJECT
 public:
  explicit CRawModule(QWidget *parent);
  ~CRawModule() override;

  // The one window of the process (null before it is built).
  static CRawModule *Instance();

  // Where the window finds the current series, and where "Anwenden" sends
  // the value block (the protect area's show flag is cleared in it).
  void SetSeriesSource(std::function<CExposureSeries *()> source) { m_SeriesSource = std::move(source); }
  void SetApplyHandler(std::function<void(const SRawModuleData &)> handler) { m_ApplyHandler = std::move(handler); }

  // Runs the window modally for the current series; true when applied.
  // Without a series, or with an empty one, it does not open.
  bool Show();
  // Reset for a new project: values, protect settings and areas.
  void Clear();
  // "RawModule/RawModule.ini" in the project's data folder: the open state
  // of the side areas and the protect settings (the values themselves live
  // in the camera profiles). Loading starts afresh, then takes what the file
  // holds, each protect value limited to its range.
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;
  void SetUpDefaultData();
  void CreateShortCuts(ShortcutSettings *settings);

  // The busy phase of a preview calculation or a pick: all input of the
  // application is swallowed except mouse input to `owner`, and the window
  // cannot be closed. False when a phase is already running.
  bool BeginBusy(QObject *owner);
  void EndBusy();
  bool IsBusy() const { return m_bBusy; }

  SRawModuleData &WorkingData() { return m_WorkingData; }
  const SRawModuleData &DefaultData() const { return m_DefaultData; }
  const CRawModuleValueContainer &Values() const { return *m_pValues; }
  CRawModuleGroupData &GroupData() const { return *m_pGroupData; }
  CExposureSeries *CurrentSeries() const;
  // The shorter image side of the current series; -1 without one.
  int SeriesShorterSide() const;


  // Preview mode: the preview develops the exposures' preview images
  // instead of their full-size images. On at every opening, then it follows
  // the main window's switch.
  bool IsPreviewMode() const;
  void SetPreviewMode(bool on);
  // The series index of the image the preview develops (-1 when none).
  int SelectedSeriesIndex() const;
  // Draws the histogram of a new preview result.
  void DrawHistogram(const SRawModuleBufferRef &ref);

  // Parts, for the window's tests.
  CRawModuleControls *Controls() const { return m_pControls; }
  CRawModuleSelector *Selector() const { return m_pSelector; }
  CRawModuleImage *Image() const { return m_pImage; }
  CRawModuleExposureSeries *ExposureStrip() const { return m_pExposures; }
  CRawModuleProfileControls *ProfileRow() const { return m_pProfiles; }
  CRawModuleOptionsAera *OptionsArea() const { return m_pOptions; }
  CRawModuleInformationAera *InformationArea() const { return m_pInformation; }
  CRawModuleHistogrammAera *HistogramArea() const { return m_pHistogram; }
  CRawModuleProtectAera *ProtectArea() const { return m_pProtect; }
  GUI::CPushButton *ApplyButton() const;
  GUI::CPushButton *CloseButton() const;

 signals:
  void SigAbort();

 public slots:
  void accept() override;
  void reject() override;
  void OnUpdate(quint32 flags);
  void OnResetToDefaults();
  void OnProfileDataSet(bool openModifiedGroups, bool updateImages);
  void OnClose();
  void OnFinish();

 protected:
  bool eventFilter(QObject *object, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void CopyValueBlock(SRawModuleData *destination, const SRawModuleData &source) const;

  int m_iFixedWidth = 0;
  int m_iFixedHeight = 0;
  bool m_bBusy = false;
  bool m_bShowing = false;
  CRawModuleValueContainer *m_pValues = nullptr;
  CRawModuleImage *m_pImage = nullptr;
  CRawModuleExposureSeries *m_pExposures = nullptr;
  CRawModuleProfileControls *m_pProfiles = nullptr;
  CRawModuleOptionsAera *m_pOptions = nullptr;
  CRawModuleInformationAera *m_pInformation = nullptr;
  CRawModuleHistogrammAera *m_pHistogram = nullptr;
  CRawModuleProtectAera *m_pProtect = nullptr;
  CRawModuleSelector *m_pSelector = nullptr;
  CRawModuleControls *m_pControls = nullptr;
  CRawModuleLowerControls *m_pLowerControls = nullptr;
  QPointer<QObject> m_pBusyOwner;
  CRawModuleGroupData *m_pGroupData = nullptr;
  SRawModuleData m_DefaultData;
  SRawModuleData m_WorkingData;
  std::function<CExposureSeries *()> m_SeriesSource;
  std::function<void(const SRawModuleData &)> m_ApplyHandler;
};

// The row of "Anwenden" and "Schließen" below the panel.
class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CRawModuleLowerControls(CRawModule *window);
  GUI::CPushButton *ApplyButton() const { return m_pApply; }
  GUI::CPushButton *CloseButton() const { return m_pClose; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  GUI::CPushButton *m_pApply = nullptr;
  GUI::CPushButton *m_pClose = nullptr;
};
