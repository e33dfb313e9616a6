#pragma once
// One colour layer of the colour module's layer list: a headline row that is
// always visible (open, number, active, pick buttons, the source and
// destination colours, remove and move buttons) and, while the layer is
// open, a tool row and the parameter area with the colour wheel and the
// source and destination sliders. Every change is reported with SigUpdate
// and the window's update flags (see color_module.h).

#include <QtWidgets/QWidget>

#include "modules/colormodule/color_layer_data.h"

class QLabel;
class QVBoxLayout;

namespace GUI {
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorBaseControls;
class CColorControls;
class CColorImage;
class CHeadlineButton;

class CColorLayer : public QWidget {
  Q_OBJECT

 public:
  // An area of the layer panel with the panel background one step lighter.
  class CNestedAreaBaseWidget : public QWidget {
   public:
    explicit CNestedAreaBaseWidget(QWidget *parent);

   protected:
    void showEvent(QShowEvent *event) override;
  };

  explicit CColorLayer(CColorControls *owner);
  ~CColorLayer() override;

  SColorLayerData &Data() { return m_Data; }
  const SColorLayerData &Data() const { return m_Data; }
  int Index() const { return m_iIndex; }
  void SetIndex(int index) { m_iIndex = index; }
  bool IsOpened() const { return m_bOpened; }
  bool IsPickingSource() const { return m_bPickingSrc; }
  bool IsPickingDestination() const { return m_bPickingDst; }
  CColorImage *ColorImage() const { return m_pColorImage; }

  void UpdateControls();
  void Clear();
  void StopPicking();
  void Open();
  QString GroupName() const;
  QString NumberText(int n) const;
  void LoadSettings(class QSettings &settings);
  void SetSrcResetValues();
  void SetDstResetValues();
  // Marks the layer as picking (used by the keyboard commands); the caller
  // has stopped every other pick.
  void StartPickingSource();
  void StartPickingDestination();
  // Forgets a pick without telling anyone (the window opens afresh).
  void ResetPicking() { m_bPickingSrc = m_bPickingDst = false; }
  // Sends the update flags as the layer's own change.
  void Send(uint flags) { emit SigUpdate(flags); }

  // Controls, for the list and for inspection.
  GUI::CPushButton *OpenButton() const { return m_pOpenButton; }
  QLabel *NumberLabel() const { return m_pNumberLabel; }
  GUI::CCheckBox *ActiveBox() const { return m_pActiveBox; }
  GUI::CPushButton *PickSourceButton() const { return m_pPickSrcButton; }
  GUI::CPushButton *PickDestinationButton() const { return m_pPickDstButton; }
  GUI::CColorElement *SourceField() const { return m_pSrcField; }
  GUI::CColorElement *DestinationField() const { return m_pDstField; }
  GUI::CPushButton *RemoveButton() const { return m_pRemoveButton; }
  GUI::CPushButton *MoveUpButton() const { return m_pMoveUpButton; }
  GUI::CPushButton *MoveDownButton() const { return m_pMoveDownButton; }
  GUI::CPushButton *InvertButton() const { return m_pInvertButton; }
  GUI::CPushButton *CopyButton() const { return m_pCopyButton; }
  GUI::CPushButton *PasteButton() const { return m_pPasteButton; }
  GUI::CPushButton *ShowMaskButton() const { return m_pShowMaskButton; }
  GUI::CPushButton *SaveMaskButton() const { return m_pSaveMaskButton; }
  GUI::CPushButton *ResetButton() const { return m_pResetButton; }
  CHeadlineButton *SourceHeadline() const { return m_pSrcHeadline; }
  CHeadlineButton *DestinationHeadline() const { return m_pDstHeadline; }
  CColorBaseControls *SourceControls() const { return m_pSrcControls; }
  CColorBaseControls *DestinationControls() const { return m_pDstControls; }
  GUI::CSlider *SoftnessSlider() const { return m_pSoftness; }
  GUI::CSlider *SatContrastSlider() const { return m_pSatContrast; }
  GUI::CSlider *ValContrastSlider() const { return m_pValContrast; }
  QWidget *ToolRow() const { return m_pToolRow; }
  QWidget *ParameterArea() const { return m_pParameterArea; }

 signals:
  void SigUpdate(uint flags);
  void SigRemoveLayer(int index);
  void SigSaveModifiedMask();
  void SigMoveUp(int index);
  void SigMoveDown(int index);

 public slots:
  void OnOpen(bool open);
  void OnPickSrcColor(bool on);
  void OnPickDstColor(bool on);
  void OnInvert(bool on);
  void OnMoveUp();
  void OnMoveDown();
  void OnCopy();
  void OnPaste();
  void OnShowModifiedMask(bool on);
  void OnSaveModifiedMask();
  void OnReset();
  void OnRemove();
  void OnLayerActive(bool on);
  void OnUpdate(uint flags);
  void OnSrcHeadline();
  void OnSrcHue();
  void OnSrcSat();
  void OnSrcVal();
  void OnSrcSoftness();
  void OnDstHeadline();
  void OnDstHue();
  void OnDstSat();
  void OnDstVal();
  void OnDstSatContrast();
  void OnDstValContrast();

 private:
  void Build();
  void UpdateColorFields();
  void Relayout();
  void SetAbortEnabled(bool on);
  void SetDestinationPickMode(bool on);

  CColorControls *m_pOwner;
  SColorLayerData m_Data;
  int m_iIndex = -1;
  bool m_bOpened = false;
  bool m_bPickingSrc = false;
  bool m_bPickingDst = false;

  GUI::CPushButton *m_pOpenButton = nullptr;
  QLabel *m_pNumberLabel = nullptr;
  GUI::CCheckBox *m_pActiveBox = nullptr;
  GUI::CPushButton *m_pPickSrcButton = nullptr;
  GUI::CColorElement *m_pSrcField = nullptr;
  GUI::CColorElement *m_pDstField = nullptr;
  GUI::CPushButton *m_pPickDstButton = nullptr;
  GUI::CPushButton *m_pRemoveButton = nullptr;
  GUI::CPushButton *m_pMoveUpButton = nullptr;
  GUI::CPushButton *m_pMoveDownButton = nullptr;
  QWidget *m_pToolRow = nullptr;
  GUI::CPushButton *m_pInvertButton = nullptr;
  GUI::CPushButton *m_pCopyButton = nullptr;
  GUI::CPushButton *m_pPasteButton = nullptr;
  GUI::CPushButton *m_pShowMaskButton = nullptr;
  GUI::CPushButton *m_pSaveMaskButton = nullptr;
  QWidget *m_pParameterArea = nullptr;
  CColorImage *m_pColorImage = nullptr;
  CHeadlineButton *m_pSrcHeadline = nullptr;
  CColorBaseControls *m_pSrcControls = nullptr;
  GUI::CSlider *m_pSoftness = nullptr;
  CHeadlineButton *m_pDstHeadline = nullptr;
  CColorBaseControls *m_pDstControls = nullptr;
  GUI::CSlider *m_pSatContrast = nullptr;
  GUI::CSlider *m_pValContrast = nullptr;
  GUI::CPushButton *m_pResetButton = nullptr;
};

}  // namespace ColorModule
