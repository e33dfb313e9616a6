// The lower sections of the HDR merge panel: deghosting, depth map and HDR
// dynamic range.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/panels/_qlabel.h"
#include "gui/panels/deghost_gradient_label.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"

using namespace OperatorDock;

namespace {

// Entries of the deghost gradient combo box: text key and preset number;
// a null key is a separator.
struct SGradientEntry {
  // Source text in the "HDROperatorDockWidget" translation context. QT_TRANSLATE_NOOP only marks
  // the literal for the translation tools; the lookup itself happens when the combo box is filled.
  const char *key;
  // Attached to the combo box item as user data, so it can be read back without counting rows. It
  // differs from the row number: preset 4 sits in row 7. For a separator the value is not used.
  int preset;
};
// The order is part of the stored format, because writeState saves the row of the combo box and
// not the preset number. Separators take a row too: rows 0 and 1 are presets -1 and 0, row 2 is a
// separator, row 3 is preset 1. An entry inserted in the middle would make existing project files
// select a different gradient.
constexpr SGradientEntry kGradientEntries[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Benutzer"), -1},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Vollständig"), 0},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (intensiv)"), 1},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (mittel)"), 2},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (gering)"), 3},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (intensiv)"), 4},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (mittel)"), 5},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (gering)"), 6},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (intensiv)"), 7},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (mittel)"), 8},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (gering)"), 9},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (intensiv)"), 10},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (mittel)"), 11},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (gering)"), 12},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (intensiv)"), 13},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (mittel)"), 14},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (gering)"), 15},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (intensiv)"), 16},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (mittel)"), 17},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (gering)"), 18},
};

// Free functions have no tr() of the panel class, so the context is named by hand. It must match
// the class name, since the strings marked with QT_TR_NOOP inside the member functions are filed
// under that context. A text without a translation, such as "-" or "+", comes back unchanged.
QString Tr(const char *key) { return QCoreApplication::translate("HDROperatorDockWidget", key); }

// A slider of these sections: parent the panel, tracking off, no double
// spin box, divisor 1.
HDRSlider *SectionSlider(QWidget *panel, const char *name, const char *low, const char *high, int min, int max,
                         int step, const QString &gradient, const char *tip) {
  auto *slider = new HDRSlider(panel, Tr(name), Tr(low), Tr(high), QStringLiteral("%"), min, max, step, 1, false,
                               gradient, false, 1);
  // The tip argument is a translation key like the other texts, and Tip() both translates and
  // wraps it.
  slider->setToolTip(Tip(tip));
  return slider;
}

}  // namespace

// Builds the deghosting controls from top to bottom and gives each its start value before its
// signal is connected, so building the section runs none of the panel's slots. It has to run
// before writeState or readState, which use these members without a null check.
void HDROperatorDockWidget::createDeGhostGroup() {
  const int s = ScreenExtra();
  // The controls below are created with the panel as parent, but adding them to a layout installed
  // on this box makes them its children. They are therefore shown, hidden and disabled together
  // with it.
  m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
  auto *layout = new QVBoxLayout(m_pDeGhostGroupBox);
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // Making a QGroupBox checkable also checks it, so the section starts switched on until something
  // unchecks it. While it is unchecked, Qt disables every control inside.
  m_pDeGhostGroupBox->setCheckable(true);
  m_pDeGhostGroupBox->setToolTip(Tip("RAW DeGhost Groupbox"));
  // The signal clicked() comes from user action only. A setChecked() call, as in readState, does
  // not run the slot.
  connect(m_pDeGhostGroupBox, SIGNAL(clicked()), this, SLOT(deGhostGroupBoxClicked()));

  auto *optimizeRow = new QHBoxLayout();
  layout->addLayout(optimizeRow);
  // The two spaces keep the text away from the icon. They are added outside tr() so that the
  // translation key stays free of them.
  m_pDeGhostOptimizeButton = new GUI::CPushButton(QStringLiteral("  ") + tr("Automatisch optimieren"), this);
  m_pDeGhostOptimizeButton->setIcon(ThemeIcon("DeGhostAutoPlay"));
  // The width follows the screen class: 80 + 236 = 316, 150 + 236 = 386 or 250 + 236 = 486 pixels.
  // The height changes only on a very large screen.
  m_pDeGhostOptimizeButton->setFixedSize(s + 236, BySize(24, 32));
  m_pDeGhostOptimizeButton->setToolTip(Tip("Tooltip DeGhost Optmize Button"));
  GUI::SetGreenButtonStyle(m_pDeGhostOptimizeButton);
  connect(m_pDeGhostOptimizeButton, SIGNAL(clicked()), this, SLOT(deghostOptimizeButtonClicked()));
  optimizeRow->addWidget(m_pDeGhostOptimizeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);

  auto *localRow = new QHBoxLayout();
  layout->addLayout(localRow);
  m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
  m_pDeGhostLocalCheckBox->setToolTip(Tip("tooltip use local MTB"));
  m_pDeGhostLocalCheckBox->setChecked(false);
  connect(m_pDeGhostLocalCheckBox, SIGNAL(clicked()), this, SLOT(deGhostLocalCheckBoxClicked()));
  localRow->addWidget(m_pDeGhostLocalCheckBox);
  m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
  // Gives 170, 205 or 255 pixels for the three screen classes, which leaves room for the check box
  // in the same row.
  m_pDeGhostLocalComboBox->setFixedWidth(s / 2 + 130);
  m_pDeGhostLocalComboBox->setFixedHeight(BySize(24, 32));
  m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
  // The position in this list is what project files store, so new entries belong at the end. The
  // literals are only marked here and are translated by tr() in the loop body.
  for (const char *method : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
    m_pDeGhostLocalComboBox->addItem(tr(method));
  m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
  // Row 2 is "Menschen/Tiere". readState falls back to the same row when the stored index is
  // missing or out of range, so both places have to change together.
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  // Matches the unchecked box to its left. After loading, readState calls
  // updateDeGhostLocalEnabled() to bring the two back into step.
  m_pDeGhostLocalComboBox->setEnabled(false);
  // Connected after setCurrentIndex(), because currentIndexChanged is also emitted for changes
  // made by code and would run the slot in a half-built panel.
  connect(m_pDeGhostLocalComboBox, SIGNAL(currentIndexChanged(int)), this,
          SLOT(deGhostLocalComboBoxIndexChanged(int)));
  localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);

  m_pDeGhostBlendSlider = SectionSlider(this, QT_TR_NOOP("Intensität"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
                                        0, 200, 5, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                                        "RAW DeGhost Slider Intensität");
  // This default serves twice: as the start value set below, and as the value SliderFromKey
  // restores when a file has no key for the slider.
  m_pDeGhostBlendSlider->setDefaultValueRel(0.5f);
  // The slider starts at its default, as its twin in the loading options
  // does: at 0 the detected ghosts would be painted out with no strength, and
  // switching deghosting on here would change nothing.
  m_pDeGhostBlendSlider->resetToDefault();
  connect(m_pDeGhostBlendSlider, SIGNAL(valueUpdated()), this, SLOT(deGhostBlendSliderValueChanged()));
  layout->addWidget(m_pDeGhostBlendSlider);

  // The stops alternate between dark and light while their distance shrinks from 0.17 at the left
  // end to 0.05 at the right, so the stripes get finer towards "scharf". The range begins at 1, so
  // this slider has no zero setting.
  m_pDeGhostSlider = SectionSlider(
      this, QT_TR_NOOP("Schärfe"), QT_TR_NOOP("weich"), QT_TR_NOOP("scharf"), 1, 100, 5,
      QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                     "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, "
                     "stop:1.00 #3f3f3f"),
      "RAW DeGhost Slider Schärfe");
  // The default has to be set before resetToDefault(), which moves the slider to whatever default
  // is in force at that moment.
  m_pDeGhostSlider->setDefaultValueRel(0.5f);
  m_pDeGhostSlider->resetToDefault();
  connect(m_pDeGhostSlider, SIGNAL(valueUpdated()), this, SLOT(deGhostSliderValueChanged()));
  layout->addWidget(m_pDeGhostSlider);

  m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
  m_pDeGhostPanoramaCheckBox->setToolTip(Tip("tooltip panorama checkbox"));
  m_pDeGhostPanoramaCheckBox->setChecked(false);
  connect(m_pDeGhostPanoramaCheckBox, SIGNAL(clicked()), this, SLOT(deGhostPanoramaCheckBoxClicked()));
  layout->addWidget(m_pDeGhostPanoramaCheckBox);
  layout->addSpacing(8);

  auto *titleRow = new QHBoxLayout();
  layout->addLayout(titleRow);
  m_pDeGhostGradientResetButton = new GUI::CPushButton(this);
  m_pDeGhostGradientResetButton->setToolTip(Tip("Tooltip DeGhostGradientResetButton"));
  m_pDeGhostGradientResetButton->setIcon(ThemeIcon("Reset"));
  m_pDeGhostGradientResetButton->setFixedSize(22, BySize(22, 26));
  m_pDeGhostGradientResetButton->setCheckable(false);
  connect(m_pDeGhostGradientResetButton, SIGNAL(clicked()), this, SLOT(deGhostGradientResetButtonClicked()));
  titleRow->addWidget(m_pDeGhostGradientResetButton);
  m_pDeGhostGradientTitleLabel = new QLabel(tr("Verläufe"), this);
  titleRow->addWidget(m_pDeGhostGradientTitleLabel);

  m_pDeGhostGradientComboBox = new GUI::CComboBox(this, false);
  m_pDeGhostGradientComboBox->setFixedHeight(BySize(24, 32));
  m_pDeGhostGradientComboBox->setToolTip(Tip("DeGhost Gradient ComboBox"));
  // A separator is inserted at count(), which is the end of the list, so rows and table entries
  // stay aligned one to one. The preset number goes in as item data.
  for (const SGradientEntry &entry : kGradientEntries) {
    if (entry.key == nullptr)
      m_pDeGhostGradientComboBox->insertSeparator(m_pDeGhostGradientComboBox->count());
    else
      m_pDeGhostGradientComboBox->addItem(tr(entry.key), entry.preset);
  }
  // The table gives 26 rows including separators, so a limit of 30 lets the list open without
  // scrolling. A longer table needs a higher limit.
  m_pDeGhostGradientComboBox->setMaxVisibleItems(30);
  // Row 1 is "Vollständig" with preset 0, and it is also the fallback row in readState. It is
  // selected before the connect below so that the slot does not run yet.
  m_pDeGhostGradientComboBox->setCurrentIndex(1);
  connect(m_pDeGhostGradientComboBox, SIGNAL(currentIndexChanged(int)), this,
          SLOT(deGhostGradientComboBoxIndexChanged(int)));
  layout->addWidget(m_pDeGhostGradientComboBox);

  auto *gradientRow = new QHBoxLayout();
  layout->addLayout(gradientRow);
  // Addresses of the eight member pointers, in the order of their numbers, so that the loop can
  // fill the members as it creates the buttons.
  GUI::CPushButton **buttons[8] = {&m_pDeGhostGradientButton1, &m_pDeGhostGradientButton2,
                                   &m_pDeGhostGradientButton3, &m_pDeGhostGradientButton4,
                                   &m_pDeGhostGradientButton5, &m_pDeGhostGradientButton6,
                                   &m_pDeGhostGradientButton7, &m_pDeGhostGradientButton8};
  // Fills four columns of two buttons, going down before going right.
  for (int column = 0; column < 4; ++column) {
    auto *columnLayout = new QVBoxLayout();
    gradientRow->addLayout(columnLayout);
    for (int k = 0; k < 2; ++k) {
      // Button numbers start at 1: column 0 holds 1 and 2, and column 2 with k = 1 gives 2 * 2 + 1
      // + 1 = 6, which is stored through buttons[5].
      const int n = 2 * column + k + 1;
      auto *button = new GUI::CPushButton(this);
      // The number is padded to two digits for the icon name, so button 3 looks up
      // "DeGhostGradient03". A theme without that icon yields an empty one.
      button->setIcon(QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(n, 2, 10, QLatin1Char('0')), QIcon()));
      // Here the number is not padded, so the key for button 3 ends in "Button3". The temporary
      // byte array lives until the end of the statement, which keeps the pointer from constData()
      // valid for the whole call.
      button->setToolTip(Tip((QByteArray("tooltip deGhostGradientButton") + QByteArray::number(n)).constData()));
      button->setFixedHeight(BySize(34, 42));
      // No exclusive group is set up, so Qt itself lets several buttons be down at once. The state
      // is accordingly handled as a bit mask in writeState and readState.
      button->setCheckable(true);
      button->setChecked(false);
      // All eight buttons share one slot, which gets no argument telling it which button was
      // pressed.
      connect(button, SIGNAL(clicked()), this, SLOT(deGhostGradientButtonClicked()));
      columnLayout->addWidget(button);
      *buttons[n - 1] = button;
    }
  }
  m_pDeGhostGradientLabel = new gradientQLabel(this);
  m_pDeGhostGradientLabel->setFixedSize(BySize(74, 90), BySize(77, 93));
  m_pDeGhostGradientLabel->setAlignment(Qt::AlignCenter);
  // A pixmap is drawn at its own size and centred, not stretched to the label, so its creator has
  // to match the fixed size set above.
  m_pDeGhostGradientLabel->setScaledContents(false);
  QString sheet = QStringLiteral(
      "border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);");
  // arg() replaces every occurrence of %1, so one call fills all three colour channels and gives
  // the grey rgb(46,46,46).
  sheet = sheet.arg(46);
  // #STYLE_BORDERCOLOR is a placeholder and no colour Qt could parse, so the sheet has to pass
  // through ResolveStyle() before it is set.
  m_pDeGhostGradientLabel->setStyleSheet(GUI::ResolveStyle(sheet));
  m_pDeGhostGradientLabel->setToolTip(Tip("tooltip m_pDeGhostGradientLabel"));
  gradientRow->addWidget(m_pDeGhostGradientLabel);

  m_pDeGhostGradientSlider = SectionSlider(
      this, QT_TR_NOOP("Gradientengröße"), QT_TR_NOOP("klein"), QT_TR_NOOP("groß"), 1, 100, 5,
      QStringLiteral("stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, "
                     "stop:0.65 #efefef, stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, "
                     "stop:1.00 #3f3f3f"),
      "RAW DeGhost Gradient Slider");
  m_pDeGhostGradientSlider->setDefaultValueRel(0.5f);
  m_pDeGhostGradientSlider->resetToDefault();
  connect(m_pDeGhostGradientSlider, SIGNAL(valueUpdated()), this, SLOT(deGhostGradientSliderValueChanged()));
  layout->addWidget(m_pDeGhostGradientSlider);

  m_pDeGhostGradientMinimumSlider = SectionSlider(
      this, QT_TR_NOOP("Gradientenuntergrenze"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"), 0, 100, 5,
      QStringLiteral("stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef"),
      "RAW DeGhost GradientMinimum Slider");
  // Unlike the other sliders of this section, this one starts at the low end of its range, at 0.
  m_pDeGhostGradientMinimumSlider->setDefaultValueRel(0.0f);
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  connect(m_pDeGhostGradientMinimumSlider, SIGNAL(valueUpdated()), this,
          SLOT(deGhostGradientMinimumSliderValueChanged()));
  layout->addWidget(m_pDeGhostGradientMinimumSlider);

  contentLayout()->addWidget(m_pDeGhostGroupBox);
}

// Builds the depth map controls and leaves the whole section hidden. The controls exist all the
// same, so writeState and readState can use them whether or not the section is on screen.
void HDROperatorDockWidget::createDepthmapGroup() {
  m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
  auto *layout = new QVBoxLayout(m_pDepthmapGroupBox);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  m_pDepthmapInvertButton = new GUI::CPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this);
  m_pDepthmapInvertButton->setToolTip(Tip("tooltip Tiefenkarte invertieren checkbox"));
  m_pDepthmapInvertButton->setIcon(ThemeIcon("ExposureSeriesInvertOrder"));
  m_pDepthmapInvertButton->setFixedHeight(BySize(28, 36));
  m_pDepthmapInvertButton->setCheckable(true);
  m_pDepthmapInvertButton->setChecked(false);
  connect(m_pDepthmapInvertButton, SIGNAL(clicked()), this, SLOT(depthmapInvertButtonClicked()));
  layout->addWidget(m_pDepthmapInvertButton);

  // The blank gradient only fills the argument SectionSlider() asks for; setGradient() right below
  // supplies the real one.
  m_pDepthmapSmoothSlider = SectionSlider(this, QT_TR_NOOP("Depthmap Glättung"), "-", "+", 0, 100, 10,
                                          QStringLiteral(" "), "Tooltip Depthmap Smooth Slider");
  // The stripes grow wider and lose contrast from left to right, from 3f/bf with a step of 0.05 to
  // 8f/6f with a step of 0.18, so the bar itself looks smoother towards "+".
  m_pDepthmapSmoothSlider->setGradient(QStringLiteral(
      "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, "
      "stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
  // Value and default are set separately here, without resetToDefault(). Keep the two numbers
  // equal, or a fresh panel will differ from one that was reset or loaded from a file without this
  // key.
  m_pDepthmapSmoothSlider->setValueRel(0.5f);
  m_pDepthmapSmoothSlider->setDefaultValueRel(0.5f);
  connect(m_pDepthmapSmoothSlider, SIGNAL(valueUpdated()), this, SLOT(depthmapSmoothSliderValueChanged()));
  layout->addWidget(m_pDepthmapSmoothSlider);

  m_pDepthmapErodeSlider = SectionSlider(this, QT_TR_NOOP("Depthmap Erode"), "-", "+", 0, 100, 10,
                                         QStringLiteral(" "), "Tooltip Depthmap Erode Slider");
  m_pDepthmapErodeSlider->setGradient(QStringLiteral(
      "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, "
      "stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
  // The start value and the default are both the low end of the range, and again both have to be
  // changed together.
  m_pDepthmapErodeSlider->setValueRel(0.0f);
  m_pDepthmapErodeSlider->setDefaultValueRel(0.0f);
  connect(m_pDepthmapErodeSlider, SIGNAL(valueUpdated()), this, SLOT(depthmapErodeSliderValueChanged()));
  layout->addWidget(m_pDepthmapErodeSlider);

  m_pDepthmapSaveButton = new GUI::CPushButton(tr("Tiefenkarte speichern"), this);
  m_pDepthmapSaveButton->setIcon(ThemeIcon("TiefenkarteSpeichern"));
  m_pDepthmapSaveButton->setToolTip(Tip("tooltip Tiefenkarte speichern button"));
  m_pDepthmapSaveButton->setFixedHeight(BySize(30, 38));
  connect(m_pDepthmapSaveButton, SIGNAL(clicked()), this, SLOT(depthmapSaveButtonClicked()));
  layout->addWidget(m_pDepthmapSaveButton);

  contentLayout()->addWidget(m_pDepthmapGroupBox);
  // Only the group box is hidden, and its children vanish with it. One show() on the box brings
  // the section back.
  m_pDepthmapGroupBox->hide();
}

// Builds the dynamic range section: a slider, three buttons for fixed choices, and two labels that
// are created without content and have to be filled by other methods, such as
// updateSigmoidGraph().
void HDROperatorDockWidget::createSigmoidGroup() {
  const int s = ScreenExtra();
  m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
  auto *layout = new QVBoxLayout(m_pSigmoidGroupBox);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  m_pSigmoidSlider = SectionSlider(this, QT_TR_NOOP("Kompression"), "-", "+", -100, 100, 10, QStringLiteral(" "),
                                   "HDR Dynamik Slider Tooltip");
  // Relative values are fractions of the slider's travel, so 0.5 is the middle of the -100 to 100
  // track and not half a percent.
  m_pSigmoidSlider->setValueRel(0.5f);
  m_pSigmoidSlider->setDefaultValueRel(0.5f);
  connect(m_pSigmoidSlider, SIGNAL(valueUpdated()), this, SLOT(sigmoidSliderValueChanged()));
  layout->addWidget(m_pSigmoidSlider);

  auto *buttonRow = new QHBoxLayout();
  layout->addLayout(buttonRow);
  // One row of the button table below. Keeping text, slot and target together lets a single loop
  // create all three buttons.
  struct SButton {
    // Where the new button is stored. The members must be declared as plain QPushButton pointers,
    // since the address of a pointer to a derived class does not convert to this type.
    QPushButton **member;
    const char *text;
    const char *tip;
    // SLOT() turns a signature into a string, which is why a slot can be table data. A misspelt
    // name still compiles and shows up only as a failed connect at run time.
    const char *slot;
    Qt::Alignment alignment;
  };
  const SButton buttons[] = {
      {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"),
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Tooltip Sigmoid Hochkontrast Button"),
       SLOT(sigmoidDarkButtonClicked()), Qt::AlignLeft},
      {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"),
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Tooltip Sigmoid Optimal Button"),
       SLOT(sigmoidOptimalButtonClicked()), Qt::AlignHCenter},
      {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"),
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Tooltip Sigmoid Komprimiert Button"),
       SLOT(sigmoidBrightButtonClicked()), Qt::AlignRight},
  };
  for (const SButton &b : buttons) {
    auto *button = new QPushButton(tr(b.text), this);
    // Integer division gives widths of 101, 125 or 158 pixels. Three buttons take 303, 375 or 474,
    // which stays below the s + 236 used for the graph, with a little left for spacing.
    button->setFixedSize(s / 3 + 75, BySize(24, 32));
    button->setToolTip(Tip(b.tip));
    connect(button, SIGNAL(clicked()), this, b.slot);
    buttonRow->addWidget(button, 0, b.alignment);
    *b.member = button;
  }

  m_pSigmoidGraphLabel = new _QLabel(this);
  // The height is computed from left to right in integers: 3 * 80 / 4 + 150 = 210, then 262 and
  // 337 for the larger screens. Writing 3 / 4 * s would drop the screen part entirely.
  m_pSigmoidGraphLabel->setFixedSize(s + 236, 3 * s / 4 + 150);
  m_pSigmoidGraphLabel->setToolTip(Tip("tooltip HDR Dynamik Label Tooltip"));
  layout->addWidget(m_pSigmoidGraphLabel);

  m_pDynamicRangeLabel = new QLabel(this);
  m_pDynamicRangeLabel->setFixedSize(s + 236, BySize(24, 32));
  m_pDynamicRangeLabel->setToolTip(Tip("tooltip HDR Dynamik anzeige"));
  layout->addWidget(m_pDynamicRangeLabel);

  contentLayout()->addWidget(m_pSigmoidGroupBox);
}
