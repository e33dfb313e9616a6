#pragma once
// The colour module window ("Color Adjust Window"): a window-modal dialog in
// which the user stacks up to ten colour layers over the post-processing
// result and sees their effect. It owns the panes (image view, radar,
// histogram, display controls, layer list, close strip), the two working
// images, and the calculation records it hands to the engine; it relays
// every pane's update flags to all panes, locks the layer list and the close
// strip while a layer picks a colour, stores its state with the project and
// gives the post-processing run the layers for the final image.
//
// Update flags (SigUpdate of every pane):
//   0x01 recalculate the result image     0x10 rebuild the open layer's wheel
//   0x02 rebuild the view's display image 0x20 redraw the histogram
//   0x04 repaint the view                 0x40 rebuild the view's overlay
//   0x08 rebuild the radar's thumbnail    0x80 rebuild the view's wheel image
// Showing the window sends 251 (all but 0x04).

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <functional>

#include "engine/colormodule/color_module.h"
#include "kit/dialogs.h"
#include "kit/image_buffers.h"
#include "model/project_registry.h"

class QSettings;
class QShortcut;
class ShortcutSettings;

namespace ColorModule {
class CColorControls;
class CDisplayControls;
class CHistogrammControls;
class CImageControls;
class CPageControls;
class CRadarControls;
}  // namespace ColorModule

class CColorModule : public GUI::CDialog, public IProject {
  Q_OBJECT

 public:
  // The image the module works on (RGB48); null and 0 x 0 without one.
  using SourceProvider = std::function<quint16 *(int &width, int &height)>;
  // Null restores the main window's post-processing result.
  static void SetSourceProvider(SourceProvider provider);

  explicit CColorModule(QWidget *parent);
  ~CColorModule() override;

  // Prepares the images, runs the dialog and releases them again. True when
  // the user closed it; false when it was closed under program control or
  // could not be prepared (no image: the critical-error box).
  bool Show();
  // A new project: no layers, real-time update on, colours 0, sections closed.
  void Clear();
  bool IsPicking() const;

  // The record of the layers below layerIndex (all for a negative index)
  // for the result (or, forMask, the mask) image; throws
  // Helper::CExceptionInvalidImageMetric when source and target differ in size.
  const SColorModuleData &GetCalcData(int layerIndex, bool forMask);
  // Every active layer, no buffers: what the post-processing run applies
  // (published to it after every change of the layers).
  SColorModuleData GetExternalCalcData() const;
  // Runs the engine unless the record equals the last one of its kind.
  bool CalcImage(const SColorModuleData &data);

  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;
  // False when the last SaveProject could not write the module's file.
  bool LastProjectSaveOk() const { return m_bLastSaveOk; }

  // The keyboard commands of the group "ColorModule".
  void InitShortcuts(ShortcutSettings *settings);

  // Panes and images, for the panes and for inspection.
  ColorModule::CImageControls *ImageControls() const { return m_pImageControls; }
  ColorModule::CRadarControls *RadarControls() const { return m_pRadarControls; }
  ColorModule::CHistogrammControls *HistogramControls() const { return m_pHistogramControls; }
  ColorModule::CDisplayControls *DisplayControls() const { return m_pDisplayControls; }
  ColorModule::CColorControls *ColorControls() const { return m_pColorControls; }
  ColorModule::CPageControls *PageControls() const { return m_pPageControls; }
  const Helper::CRGB48Buffer &ResultImage() const { return m_ResultImage; }
  const Helper::CRGB48Buffer &MaskImage() const { return m_MaskImage; }
  quint16 *SourceImage(int &width, int &height) const;
  QShortcut *AbortShortcut() const { return m_pAbortShortcut; }
  bool LastResultValid() const { return m_bLastResultValid; }
  bool LastMaskValid() const { return m_bLastMaskValid; }

  void SetAbortShortcutEnabled(bool on);
  void SetDestinationPickMode(bool on);
  // Hands a Grey16 mask to the main window's mask saving.
  void SaveMask(int width, int height, const quint16 *mask);

 public slots:
  void OnUpdate(uint flags);
  void OnAbort();
  void OnClose();
  void reject() override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void ResetRecords();
  void tCreateImages();
  void CleanUp();
  void FillLayers(SColorModuleData &data, int layerIndex) const;
  // The record the post-processing run takes, kept for other threads.
  void PublishExternalData();
  bool WriteModuleFile(const QString &folder, QString *error = nullptr);

  ColorModule::CImageControls *m_pImageControls = nullptr;
  ColorModule::CRadarControls *m_pRadarControls = nullptr;
  ColorModule::CHistogrammControls *m_pHistogramControls = nullptr;
  ColorModule::CDisplayControls *m_pDisplayControls = nullptr;
  ColorModule::CColorControls *m_pColorControls = nullptr;
  ColorModule::CPageControls *m_pPageControls = nullptr;
  Helper::CRGB48Buffer m_ResultImage;
  Helper::CRGB48Buffer m_MaskImage;
  SColorModuleData m_CalcData;
  QShortcut *m_pAbortShortcut = nullptr;
  SColorModuleData m_LastResultCalc;
  SColorModuleData m_LastMaskCalc;
  bool m_bLastResultValid = false;
  bool m_bLastMaskValid = false;
  bool m_bLastSaveOk = true;
  mutable QMutex m_ExternalLock;
  SColorModuleData m_ExternalData;
};
