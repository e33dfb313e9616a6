#pragma once
// The mask panel of the painter window's right-hand column: a bordered
// scroll area with the "Mask control" box. Six type buttons (shown only when
// an opening offers more than one type) choose the mask type, the subtype
// selector the mask of that type (its rows carry the slot index as item
// data); a context menu on the selector reorders and renames the subtypes of
// the editable types (composite, texture, colourize) and switches the masks
// of a type on as a group. The per-type sections sit in a type-control
// stack. Choosing a subtype announces SigSelected, which the mask container
// takes as its selection.
//
// Type index: the mask type 0..5 (standard, composite, texture, 3D, colour
// filter, colourize); every operation ignores other values.

#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QIcon>

#include <array>
#include <functional>

#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/painter_scroll_area.h"
#include "modules/selectivepainter/thumbnail.h"

class QButtonGroup;
class QGroupBox;
class QSettings;
class QPushButton;
struct SSePa_MaskTypeParam;
class CGradientDialog;
class ShortcutSettings;
class CSelectivePainter;
class CSePa_TypeControlStack;

namespace GUI {
class CCheckBox;
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_MaskControls : public CSePa_ScrollArea {
  Q_OBJECT

 public:
  // Context menu entries.
  enum EMenuAction {
    eMENU_FIRST = 0, eMENU_UP = 1, eMENU_DOWN = 2, eMENU_LAST = 3, eMENU_RENAME = 4,
    eMENU_ACTIVATE_THIS = 5, eMENU_ACTIVATE_ALL = 6,
  };
  struct SMenuEntry {
    int action;
    bool visible;
    bool enabled;
  };

  // The command buttons, row by row.
  enum ECommandButton {
    eBTN_UNDO, eBTN_REDO, eBTN_SMOOTH_LIGHT, eBTN_SMOOTH_STRONG, eBTN_SMOOTH_VERY_STRONG, eBTN_INVERT, eBTN_CLEAR,
    eBTN_OPERATION_0, eBTN_OPERATION_5 = eBTN_OPERATION_0 + 5,
    eBTN_COPY, eBTN_PASTE, eBTN_PASTE_MAX, eBTN_PASTE_MIN, eBTN_PASTE_MAX_SUB_MIN, eBTN_GRADIENT, eBTN_SAVE, eBTN_LOAD,
    eBTN_COUNT
  };

  explicit CSePa_MaskControls(CSelectivePainter *window);
  ~CSePa_MaskControls() override;

  // The types an opening offers (flags as in the window's Init): the type
  // buttons of the offered types are shown when there are two or more.
  // Returns the number of offered types.
  int SetAvailableTypes(int typeFlags);
  int AvailableTypeCount() const { return m_iNumEnabledTypes; }
  int FirstAvailableType() const { return m_iFirstEnabledType; }
  // The mask to open at the next showing.
  void SetMaskToOpen(const CSePa_MaskDescription &description) { m_OpenDescription = description; }
  // The lists of the editable types back to their slot order and names.
  void ResetTypes();
  // Opens the requested or the first offered type (each showing).
  void InitTypeSelector();
  void InitSubTypeSelector();
  // The selector's markers, the type page and the enabled state.
  void Update(quint32 flags);
  // The canvas draws its helper lines while the horizontal (1) or vertical
  // (2) perspective is picked.
  bool PerspectiveGuide(int mode) const { return mode == 1 ? m_bShowHelperH : (mode == 2 ? m_bShowHelperV : false); }
  // The group "SubTypes": the display order of every type but 3D and the
  // names of the editable types. Loaded lists are taken only when they fit
  // (an order must list exactly the type's slots, names one non-empty name
  // per slot); anything else keeps the present list.
  void tSave(QSettings *settings) const;
  void tLoad(QSettings *settings, int versionMajor, int versionMinor);
  // "undo" and "redo" of the settings' current group.
  void SetShortcuts(ShortcutSettings *settings);

  static bool IsSubTypeEditable(int type) { return type == 1 || type == 2 || type == 5; }
  QString GetSubTypeName(int type, int slot) const;
  int GetSubTypeIndex(int type, int position) const;
  int SubTypeAt(int type, int position) const { return GetSubTypeIndex(type, position); }
  static QString TypeName(int type);
  int OpenType() const;

  // The context menu: its entries for a row, and an entry's effect.
  QList<SMenuEntry> MenuEntries(int type, int row) const;
  void PerformMenuAction(int type, int row, int action);
  void ShiftSubTypeItem(int type, int position, int direction);
  void SetSubTypeItemPos(int type, int from, int to);
  void RenameSubItem(int type, int row);
  void ActivateThisOnly(int type, int row);
  void ActivateAll(int type, int row);
  bool CanActivateThisOnly(int type, int row) const;
  bool CanActivateAll(int type, int row) const;
  // The new name of a mask (title, label, current name); empty: keep it.
  void SetRenameQuery(std::function<QString(const QString &, const QString &, const QString &)> query) {
    m_RenameQuery = std::move(query);
  }

  static constexpr int TextureSliderCount = 17;
  GUI::CSlider *TextureSlider(int i) const { return m_TextureSliders[static_cast<size_t>(i)]; }
  GUI::CComboBox *TextureQuality() const { return m_pTXT_Quality; }
  GUI::CPushButton *TexturePickButton(int mode) const { return mode == 1 ? m_pTXT_PickH : m_pTXT_PickV; }
  GUI::CPushButton *TextureHelperButton(int mode) const { return mode == 1 ? m_pTXT_HelperH : m_pTXT_HelperV; }
  CSePa_Thumbnail *TextureThumbnail() const { return m_pTXT_Thumbnail; }

  // ---- composite section ----
  // Its sliders in the order on screen: aspect, zoom, scroll horizontal and
  // vertical, luminance, contrast, saturation, temperature, then the five
  // balance sliders, which are built and connected but never shown (their
  // values are neither stored nor used).
  static constexpr int CompositeSliderCount = 13;
  GUI::CSlider *CompositeSlider(int i) const { return m_CompositeSliders[static_cast<size_t>(i)]; }
  CSePa_Thumbnail *CompositeThumbnail() const { return m_pCOM_ImageSelector; }
  enum ECompositeButton { eCOM_TILING, eCOM_AUTO_ASPECT, eCOM_FLIP_X, eCOM_FLIP_Y, eCOM_SAVE, eCOM_DEFAULTS };
  GUI::CPushButton *CompositeButton(int button) const;
  // The outside services of the composite section, by default the main
  // window's through its host: the picture file to load (start folder,
  // remember-folder switch; empty when cancelled), loading it stretched into
  // an RGB48 slot (path, width, height, pixels, the file's own width and
  // height; an engine result code), writing a slot's image (pixels, width,
  // height) and telling the user why a picture could not be loaded (title,
  // text).
  struct SCompositeServices {
    std::function<QString(const QString &, bool)> openImage;
    std::function<int(const QString &, int, int, unsigned short *, int *, int *)> loadImage;
    std::function<int(const unsigned short *, int, int)> saveImage;
    std::function<void(const QString &, const QString &)> showError;
  };
  void SetCompositeServices(SCompositeServices services) { m_CompositeServices = std::move(services); }
  // Lets the user choose a picture for the selected composite slot and
  // loads it (scaled to the slot's size). The path and the file's own size
  // are written to the record only when the picture was loaded; a failed
  // load keeps the slot, its path and its size and tells the user why.
  bool LoadImage(const QString &startFolder, bool rememberFolder);
  // Asks before a mask is removed or its settings go back to their
  // defaults (title, text, yes, no).
  void SetRemoveQuery(std::function<bool(const QString &, const QString &, const QString &, const QString &)> query) {
    m_RemoveQuery = std::move(query);
  }
  // Runs the gradient chooser; the chosen number 1..88, -1 when cancelled.
  void SetGradientChooser(std::function<int()> chooser) { m_GradientChooser = std::move(chooser); }

  GUI::CPushButton *CommandButton(int button) const { return m_Commands[static_cast<size_t>(button)]; }
  GUI::CPushButton *ActivateButton() const { return m_pActivate; }
  GUI::CPushButton *RemoveButton() const { return m_pRemove; }
  GUI::CSlider *IntensitySlider() const { return m_pIntensity; }
  GUI::CComboBox *LayerFXSelector() const { return m_pLayerFX; }
  GUI::CCheckBox *SmartModeBox() const { return m_pSmartMode; }
  QWidget *StandardSection() const { return m_pStandardSection; }
  GUI::CComboBox *SubTypeSelector() const { return m_pSubTypeSelector; }
  GUI::CComboBox *MaskList() const { return m_pSubTypeSelector; }
  GUI::CPushButton *TypeButton(int type) const { return m_TypeButtons[static_cast<size_t>(type)]; }
  CSePa_TypeControlStack *TypeStack() const { return m_pTypeStack; }
  QGroupBox *MaskBox() const { return m_pBox; }

 signals:
  void SigSelected(CSePa_MaskDescription description);
  void SigSelectTexture(int textureId);
  void SigOpenColorWheel(int colorId, QColor color);
  void SigStopPainting();
  void SigUpdate(quint32 flags);
  void SigPickPerspective(int mode);

 public slots:
  void OnTypeSelected(int type, bool force);
  void OnTypeSelected(int type) { OnTypeSelected(type, false); }
  void OnSubTypeSelected(int row);
  void OnSubTypeContextMenu(int row, const QPoint &pos);
  void OnImageEntered() {}
  void TXT_OnSelect(int textureId);
  void TXT_OnTextureClicked();
  void TXT_OnQualityChanged(int quality);
  void TXT_OnPickPerspectiveH(bool on);
  void TXT_OnPickPerspectiveV(bool on);
  void TXT_OnPickPerspectiveHelperH(bool on);
  void TXT_OnPickPerspectiveHelperV(bool on);
  void OnUndo();
  void OnRedo();
  void OnLayerFXSelected(int row);
  void OnActivate();
  void OnIntensity();
  void OnRemove();
  void OnOperation(int operation);
  void OnInvert();
  void OnClear();
  void OnSmoothLight();
  void OnSmoothStrong();
  void OnSmoothVeryStrong();
  void OnCopy();
  void OnPaste(int mode);
  void OnAddGradient();
  void OnSave();
  void OnLoad();
  void OnAIMaskSky();
  void OnAIMaskDepthmap();
  void STD_OnSmartMode();
  void COM_OnImageClicked();
  void COM_OnZoom() { COM_OnSlider(1); }
  void COM_OnScrollH() { COM_OnSlider(2); }
  void COM_OnScrollV() { COM_OnSlider(3); }
  void COM_OnLuminance() { COM_OnSlider(4); }
  void COM_OnContrast() { COM_OnSlider(5); }
  void COM_OnSaturation() { COM_OnSlider(6); }
  void COM_OnTemperatur() { COM_OnSlider(7); }
  void COM_OnBalanceLight() { COM_OnSlider(8); }
  void COM_OnBalanceShadow() { COM_OnSlider(9); }
  void COM_OnBalanceRed() { COM_OnSlider(10); }
  void COM_OnBalanceGrn() { COM_OnSlider(11); }
  void COM_OnBalanceBlu() { COM_OnSlider(12); }
  void COM_OnAspect() { COM_OnSlider(0); }
  void COM_OnTiling();
  void COM_OnAutoAspect();
  void COM_OnImageFlipX();
  void COM_OnImageFlipY();
  void COM_OnImageSave();
  void Common_OnDefaults();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void InitTypeButtons(QGroupBox *box);
  void CreateMaskHeader(QGroupBox *box);
  void InitTypeControlStack(QGroupBox *box);
  // The intensity slider with the layer blend selector below it.
  void CreateIntensityControls(QGroupBox *box);
  // Three rows: undo/redo, smoothing, invert/clear; erode, dilate, intensity
  // steps; copy, the paste modes, gradient, save/load.
  void CreateToolPanel(QGroupBox *box);
  void InitStandardControls(QWidget *page);
  void InitTextureControls(QWidget *page);
  void InitCompositeControls(QWidget *page);
  void UpdateCompositeControls(const SSePa_MaskTypeParam &record, bool active);
  void UpdateImageParam();
  void UpdateTextureParam();
  void ResetThumbnails();
  void COM_OnSlider(int slider);
  // The slot of the selected composite mask, or -1 when no composite mask
  // is selected.
  int SelectedCompositeSlot() const;
  void FlipImage(bool horizontal);
  void UpdateTextureControls(const SSePa_MaskTypeParam &record, bool active);
  void UpdateSelectedMaskControls();
  void Recompute();
  // StoreUndo, the command; recompute and 1 on success, else 0 (or nothing
  // when silentFailure).
  void RunChange(const std::function<bool()> &change, bool storeUndo, bool alwaysRecompute, bool silentFailure);
  void OpenTypeByForce(int type);
  bool IsValidRow(int type, int row, int *slot) const;

  CSelectivePainter *m_pSelectivePainter;
  int m_iNumAvailableTypes = 0;
  int m_iNumEnabledTypes = 0;
  int m_iFirstAvailableType = -1;
  int m_iFirstEnabledType = -1;
  CSePa_MaskDescription m_OpenDescription;
  QIcon m_InactiveIcon;
  QIcon m_ActiveIcon;
  std::array<QVector<unsigned int>, CSePa_MaskDescription::TypeCount> m_SubTypeOrder;
  std::array<QVector<QString>, CSePa_MaskDescription::TypeCount> m_SubTypeNames;
  QGroupBox *m_pBox = nullptr;
  GUI::CComboBox *m_pSubTypeSelector = nullptr;
  CSePa_TypeControlStack *m_pTypeStack = nullptr;
  QButtonGroup *m_pTypeGroup = nullptr;
  std::array<GUI::CPushButton *, CSePa_MaskDescription::TypeCount> m_TypeButtons{};
  std::function<QString(const QString &, const QString &, const QString &)> m_RenameQuery;
  std::function<bool(const QString &, const QString &, const QString &, const QString &)> m_RemoveQuery;
  std::function<int()> m_GradientChooser;
  CGradientDialog *m_pGradientDialog = nullptr;
  GUI::CPushButton *m_pActivate = nullptr;
  GUI::CPushButton *m_pRemove = nullptr;
  GUI::CSlider *m_pIntensity = nullptr;
  GUI::CComboBox *m_pLayerFX = nullptr;
  GUI::CCheckBox *m_pSmartMode = nullptr;
  GUI::CPushButton *m_pStandardDefaults = nullptr;
  QWidget *m_pStandardSection = nullptr;
  std::array<GUI::CPushButton *, eBTN_COUNT> m_Commands{};
  QVector<unsigned int> m_SmartModeSubTypes;
  CSePa_Thumbnail *m_pTXT_Thumbnail = nullptr;
  CSePa_Thumbnail *m_pCOM_ImageSelector = nullptr;
  std::array<GUI::CSlider *, 13> m_CompositeSliders{};
  GUI::CPushButton *m_pCOM_Tiling = nullptr;
  GUI::CPushButton *m_pCOM_AutoAspect = nullptr;
  GUI::CPushButton *m_pCOM_ImageFlipX = nullptr;
  GUI::CPushButton *m_pCOM_ImageFlipY = nullptr;
  GUI::CPushButton *m_pCOM_ImageSave = nullptr;
  GUI::CPushButton *m_pCOM_Defaults = nullptr;
  SCompositeServices m_CompositeServices;
  SSePa_ThumbnailContent m_ImageContent;
  SSePa_ThumbnailContent m_TextureContent;
  bool m_bImageThumbnailValid = false;
  bool m_bTextureThumbnailValid = false;
  GUI::CComboBox *m_pTXT_Quality = nullptr;
  std::array<GUI::CSlider *, 17> m_TextureSliders{};
  GUI::CPushButton *m_pTXT_PickH = nullptr;
  GUI::CPushButton *m_pTXT_PickV = nullptr;
  GUI::CPushButton *m_pTXT_HelperH = nullptr;
  GUI::CPushButton *m_pTXT_HelperV = nullptr;
  GUI::CPushButton *m_pTXT_Defaults = nullptr;
  bool m_bShowHelperH = true;
  bool m_bShowHelperV = true;
};
