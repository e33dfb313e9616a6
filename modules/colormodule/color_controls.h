#pragma once
// The colour module's layer list: up to ten colour layers in calculation
// order, the buttons to add a layer and to save and load layer sets (".cml"
// files), the clipboard of the layers' copy and paste, the colours picked in
// the image view and the module's keyboard commands on the open layer.
//
// Layer-set files and the window's project file share one format: an INI
// file with "VersionMajor" 1, "VersionMinor" 0, "Layer" (the number of
// layers) and one group "Layer%1" per layer with its 27 keys.

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtGui/QColor>

#include <functional>

#include "kit/labels_frames.h"
#include "modules/colormodule/base_controls.h"
#include "modules/colormodule/color_layer_data.h"

class QSettings;
class QVBoxLayout;
class ShortcutSettings;

namespace GUI {
class CPushButton;
}

namespace ColorModule {

class CColorLayer;

// A scroll area that can return to a remembered vertical position as long
// as its range has not changed since.
class CScrollArea : public GUI::CScrollArea {
  Q_OBJECT

 public:
  CScrollArea(QWidget *parent, bool bordered);
  int SavedVerticalValue() const { return m_iSavedValue; }
  void SetSavedVerticalValue(int value) { m_iSavedValue = value; }

 public slots:
  void VerticalRangeChanged(int min, int max);

 private:
  int m_iSavedValue = -1;
};

class CColorControls : public CControlBase<CScrollArea> {
  Q_OBJECT

 public:
  static constexpr int kMaxLayers = 10;

  // The file dialogs of layer sets: save (true) or open (false), with the
  // caption, the start path and the filter; the chosen path or empty.
  using FileDialog =
      std::function<QString(QWidget *parent, bool save, const QString &caption, const QString &start, const QString &filter)>;
  // Null restores the standard dialogs.
  static void SetFileDialog(FileDialog dialog);

  explicit CColorControls(CColorModule *window);
  ~CColorControls() override;

  CColorModule *Window() const { return Owner(); }
  int LayerCount() const { return static_cast<int>(m_Layers.size()); }
  CColorLayer *Layer(int index) const;
  // The first open layer, or null.
  CColorLayer *OpenLayer() const;

  bool AddLayer();
  bool RemoveLayer(int index);
  void RemoveAllLayers();
  bool SwapLayers(int a, int b);
  void RebuildLayout();
  void StopPickingAll();
  void CloseAllLayers();
  void Refresh(uint flags);
  QList<SColorLayerData> GetLayerData() const;
  SColorLayerData GetLayerRecord(int index) const;
  bool IsPickingSource() const;
  bool IsPickingDestination() const;
  bool IsOpenLayerMaskShown() const;

  bool IsClipboardFilled() const { return m_bClipboardFilled; }
  const SColorLayerData &Clipboard() const { return m_Clipboard; }
  void SetClipboard(const SColorLayerData &data) {
    m_Clipboard = data;
    m_bClipboardFilled = true;
  }

  void tSave(QSettings &settings) const;
  void tLoad(QSettings &settings);

  // Writes the layer set to the file atomically; false (the file as it
  // was) when it could not be written.
  bool SaveLayerSet(const QString &path, QString *error = nullptr) const;
  // Reads a layer set: only a file with "VersionMajor" 1 replaces the layers
  // (true); anything else leaves them as they are.
  bool LoadLayerSet(const QString &path);

  // The keyboard commands of the group "ColorModule" (the configuration's
  // current group); returns the number of shortcuts created.
  int CreateShortcuts(ShortcutSettings *settings);

  GUI::CPushButton *AddButton() const { return m_pAddButton; }
  GUI::CPushButton *SaveButton() const { return m_pSaveButton; }
  GUI::CPushButton *LoadButton() const { return m_pLoadButton; }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnUpdate(uint flags) { emit SigUpdate(flags); }
  void OnAddLayer();
  void OnSaveLayerSettings();
  void OnLoadLayerSettings();
  void OnRemoveLayer(int index);
  void OnMoveLayerUp(int index);
  void OnMoveLayerDown(int index);
  void OnSetSrcColor(QColor colour, QPointF position);
  void OnSetDstColor(QColor colour, QPointF position);
  void OnSCOpenLayer(int index);
  void OnSCNewLayer() { OnAddLayer(); }
  void OnSCDeleteLayer();
  void OnSCPickSourceColor();
  void OnSCPickDestinationColor();
  void OnSCInvertSelection();
  void OnSCCopy();
  void OnSCPaste();
  void OnSCShowMask();
  void OnSCSaveMask();
  void OnSCResetLayer();
  void OnSCMoveLayerUp();
  void OnSCMoveLayerDown();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void Renumber();
  void MovedLayer();
  // The open layer when it exists and, where asked, is active.
  CColorLayer *CommandLayer(bool needsActive) const;

  QList<CColorLayer *> m_Layers;
  SColorLayerData m_Clipboard;
  bool m_bClipboardFilled = false;
  QVBoxLayout *m_pLayerColumn = nullptr;
  GUI::CPushButton *m_pAddButton = nullptr;
  GUI::CPushButton *m_pSaveButton = nullptr;
  GUI::CPushButton *m_pLoadButton = nullptr;
};

}  // namespace ColorModule
