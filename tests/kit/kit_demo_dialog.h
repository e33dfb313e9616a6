#pragma once
// A small dialog holding one of each kit widget, to look at them together.
// Rendered to PNG in styles 2 and 3 by the KitDemo test; the command
//   LMV_KIT_DEMO_DIR=/tmp/kit-demo QT_QPA_PLATFORM=offscreen build/release/tests/kit_tests --gtest_filter='KitDemo*'
// writes kit_demo_style2.png and kit_demo_style3.png into that folder.

#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hide_capsules.h"
#include "kit/labels_frames.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"

// An image-view label that paints like the module windows' views: the
// background colour, a simple picture in the inner rectangle and the border.
class KitDemoView : public GUI::CBaseLabel {
 public:
  explicit KitDemoView(QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class KitDemoDialog : public GUI::CDialog {
 public:
  explicit KitDemoDialog(QWidget *parent);

  GUI::CSlider *markedSlider = nullptr;
  GUI::CSlider *plainSlider = nullptr;
  GUI::CCheckBox *markedCheckBox = nullptr;
  GUI::CComboBox *comboBox = nullptr;
  GUI::CLineEdit *lineEdit = nullptr;
  HDRCollapsible *openSection = nullptr;
  HDRCollapsible *foldedSection = nullptr;
  GUI::CPushButtonHideCapsule *buttonCapsule = nullptr;
  GUI::CSliderHideCapsule *sliderCapsule = nullptr;
};
