#pragma once
// The texture chooser: a modal grid of up to 50 square thumbnails of a range
// of engine texture slots, for choosing a texture-based operator's texture
// by its picture instead of by a slider value. The grid's shape and
// thumbnail size come from 17 candidate layouts chosen for the number of
// textures and the screen; pressing a thumbnail closes the dialog and
// returns its slot. The chooser commits nothing itself: its caller sets the
// slider.

#include <array>
#include <cstdint>

#include <QtWidgets/QDialog>

#include "kit/image_buffers.h"

class QAbstractSlider;
class QButtonGroup;

namespace GUI {
class CPushButton;
}

// One candidate grid; all zero when it does not fit the screen area.
struct STextureSelectorLayout {
  int iColumns = 0;
  int iRows = 0;
  int iThumbSize = 0;  // edge of a square thumbnail in pixels
  int iSpacing = 0;    // free border around the thumbnail inside its button
};

class CTextureSelector : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLayoutCount = 17;
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  static constexpr int kButtonCount = kColumns * kRows;
  using Layouts = std::array<STextureSelectorLayout, kLayoutCount>;

  explicit CTextureSelector(QWidget *parent);

  // The candidates for a screen area of availWidth x availHeight pixels.
  static Layouts ComputeLayouts(int availWidth, int availHeight);
  // The lowest candidate with room for `count` textures; the last when none has.
  static int ChooseLayout(const Layouts &layouts, int count);

  // Runs the chooser for the slider's slot range (minimum .. maximum, the
  // value being the current slot) and returns the pressed slot, or the
  // slider's value when the dialog was closed without a choice or the range
  // or value is negative or empty (then no dialog is shown). Null: -1.
  int SelectTexture(const QAbstractSlider *slider);
  int SelectTexture(int minimum, int maximum, int value);
  // The state SelectTexture shows, without running the dialog: false when
  // nothing would be shown.
  bool Prepare(int minimum, int maximum, int value);

  int layoutIndex() const { return m_iLayout; }
  const STextureSelectorLayout &layout() const { return m_sLayouts[static_cast<size_t>(m_iLayout)]; }
  int selected() const { return m_iSelected; }
  // Button at row r, column c of the 5 x 10 grid.
  GUI::CPushButton *button(int row, int column) const;

 protected:
  void showEvent(QShowEvent *event) override;

 public slots:
  void OnTextureSelected(int id);

 private:
  void ResetButtons();
  void FillButtons();
  static void DrawSelectionFrame(uint32_t *pixels, int edge);

  int m_iLayout = 0;
  int m_iAvailWidth = 0;
  int m_iAvailHeight = 0;
  int m_iSelected = -1;
  int m_iMinimum = -1;
  int m_iMaximum = -1;
  int m_iCount = 0;
  Helper::CGrowingBuffer<uint32_t> m_sBuffer;
  Layouts m_sLayouts{};
  GUI::CPushButton *m_pButtons[kButtonCount] = {};
  QButtonGroup *m_pButtonGroup = nullptr;
};
