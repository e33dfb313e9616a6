/*
 * Builds a dialog that shows the kit's widgets in two top-aligned columns, each put into a state
 * worth looking at, such as marked, folded, faded or read-only. The constructor does all the work:
 * it creates the widgets, sets their values and hands them to sections and layouts. Widgets that a
 * caller wants to reach later are kept in members, the rest only in local variables. A small view
 * with a painted gradient and an icon drawn in code stand in for real pictures, so no image files
 * are needed here.
 */
#include "tests/kit/kit_demo_dialog.h"

#include <QtGui/QIcon>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

KitDemoView::KitDemoView(QWidget *parent) : GUI::CBaseLabel(parent) {
  // The margin is set before anything is painted; paintEvent fills the inner rectangle and leaves
  // the background visible around it.
  SetMargin(6.0f);
  setFixedSize(180, 90);
}

void KitDemoView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // The order matters: the background covers the whole widget, the gradient then covers the inner
  // part, and the border comes last so that neither fill paints over it.
  painter.fillRect(rect(), BackgroundColor());
  const QRectF inner = InnerRectF();
  // Both end points lie on the top edge, so the colours change only from left to right.
  QLinearGradient gradient(inner.topLeft(), inner.topRight());
  gradient.setColorAt(0.0, QColor(20, 40, 90));
  gradient.setColorAt(0.6, QColor(230, 170, 80));
  gradient.setColorAt(1.0, QColor(250, 240, 220));
  painter.fillRect(inner, gradient);
  PaintBorder(&painter);
}

namespace {

QIcon DemoIcon(QColor colour) {
  QPixmap pixmap(16, 16);
  // A new QPixmap holds undefined pixels; without this fill the area around the disc could show
  // anything.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(2, 2, 12, 12);
  return QIcon(pixmap);
}

}  // namespace

KitDemoDialog::KitDemoDialog(QWidget *parent) : GUI::CDialog(parent) {
  setWindowTitle("Widget kit");
  // Passing `this` installs the grid as the dialog's layout. The two columns are created without a
  // parent and belong to the grid once addLayout has taken them.
  auto *grid = new QGridLayout(this);
  auto *left = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  grid->addLayout(left, 0, 0, Qt::AlignTop);
  grid->addLayout(right, 0, 1, Qt::AlignTop);

  // Sliders in an open section.
  openSection = new HDRCollapsible(this);
  openSection->SetTitle("Sliders");
  markedSlider = new GUI::CSlider(openSection, "Strength", "", "", "%", 0, 100, 0);
  markedSlider->SetMarkOffReference(true);
  markedSlider->SetReferenceValueRel(0.5f);
  // 72 is set against a reference at 0.5 with marking switched on, so the handle is drawn as
  // changed; the demo test looks for red in this slider.
  markedSlider->SetValue(72, true);
  plainSlider = new GUI::CSlider(openSection, "Opacity", "none", "full");
  plainSlider->SetGradient("stop:0 #3f3f3f, stop:1 #bfbfbf");
  // Marking is not switched on for this slider, and the demo test expects no red in it. Its
  // gradient is kept to greys for the same check to hold.
  plainSlider->SetValue(30, true);
  openSection->AddWidget(markedSlider, true, true);
  openSection->AddSpacer(6, true, true);
  openSection->AddWidget(plainSlider, true, true);
  left->addWidget(openSection);

  // A folded section whose values differ from their defaults.
  foldedSection = new HDRCollapsible(this);
  foldedSection->SetTitle("Folded section");
  auto *hidden = new QLabel("hidden while folded", foldedSection);
  foldedSection->AddWidget(hidden, true, true);
  foldedSection->SetChanged(true);
  // Folded only after its content has been added; the demo test checks that it is still closed
  // once the dialog is shown.
  foldedSection->SetOpened(false);
  left->addWidget(foldedSection);

  // Buttons, the check box, the group and the capsules.
  auto *buttons = new HDRCollapsible(this);
  buttons->SetTitle("Buttons");
  auto *row = new QHBoxLayout();
  auto *iconButton = new GUI::CPushButton(DemoIcon(QColor(90, 160, 230)), "Open", buttons);
  auto *greenButton = new GUI::CPushButton("Apply", buttons);
  greenButton->ApplyGreenStyle();
  auto *markedButton = new GUI::CContextMenuPushButton(buttons);
  markedButton->setText("Marked");
  markedButton->SetMarked(true);
  auto *fadedButton = new GUI::COpacityPushButton(buttons);
  fadedButton->setText("Faded");
  fadedButton->SetOpacity(0.4f);
  // The element type is spelled out because the pointers have different classes, from which a
  // plain braced list could not deduce one.
  for (QWidget *w : std::initializer_list<QWidget *>{iconButton, greenButton, markedButton, fadedButton})
    row->addWidget(w);
  buttons->AddLayout(row, true);

  auto *groupRow = new QHBoxLayout();
  auto *group = new GUI::CButtonGroup(false, buttons);
  for (int i = 0; i < 3; ++i) {
    // Ids count from 0 and labels from 1, so the button with id 0 reads "Brush 1" and the current
    // one set below, 1, reads "Brush 2".
    auto *b = new GUI::CPushButton(QStringLiteral("Brush %1").arg(i + 1), buttons);
    b->setCheckable(true);
    b->ApplyGreenStyle();
    group->AddButton(b, i);
    groupRow->addWidget(b);
  }
  group->SetCurrent(1, true);
  buttons->AddLayout(groupRow, true);

  markedCheckBox = new GUI::CCheckBox("Protect highlights (marked)", buttons);
  markedCheckBox->SetMarkOffReference(true);
  markedCheckBox->SetReferenceState(false);
  // The state differs from the reference of false, so the box appears marked; the demo test looks
  // for red in its leftmost 24 pixels.
  markedCheckBox->SetChecked(true, true);
  auto *plainCheckBox = new GUI::CCheckBox("Keep colours", buttons);
  buttons->AddWidget(markedCheckBox, true, true);
  buttons->AddWidget(plainCheckBox, true, true);

  auto *capsuleRow = new QHBoxLayout();
  buttonCapsule = new GUI::CPushButtonHideCapsule(buttons);
  for (const char *text : {"Paint", "Erase", "Fill"}) {
    // Created without a parent, so nothing owns the button until it is handed to the capsule.
    auto *b = new GUI::CPushButton(text, nullptr);
    b->setFixedSize(90, 24);
    buttonCapsule->AddObject(b);
  }
  // Called after the loop, because it picks one of the objects already added.
  buttonCapsule->Show(1);
  sliderCapsule = new GUI::CSliderHideCapsule(buttons);
  sliderCapsule->AddObject(new GUI::CSlider(nullptr, "Brush size", "", "", "px", 1, 500, 0));
  sliderCapsule->AddObject(new GUI::CSlider(nullptr, "Hardness", "", ""));
  sliderCapsule->Show(0);
  capsuleRow->addWidget(buttonCapsule);
  // The stretch of 1 gives the spare width of the row to the slider capsule; the button capsule
  // has none.
  capsuleRow->addWidget(sliderCapsule, 1);
  buttons->AddLayout(capsuleRow, true);
  left->addWidget(buttons);

  // Entries, frames and views.
  comboBox = new GUI::CComboBox(this, true);
  comboBox->addItems({"Natural", "Dramatic", "Soft light", "Black and white"});
  // Indexes refer to the items added above, so those must come first: 1 is "Dramatic", and 3, made
  // unselectable next, is "Black and white".
  comboBox->setCurrentIndex(1);
  comboBox->SetItemSelectable(3, false);
  right->addWidget(comboBox);
  lineEdit = new GUI::CLineEdit(1, "LineeditSearch", this);
  lineEdit->setText("sunset");
  right->addWidget(lineEdit);

  auto *boxes = new QHBoxLayout();
  auto *spin = new GUI::CSpinBox(this, 0, 100);
  spin->setValue(42);
  auto *markedSpin = new GUI::CSpinBoxExt(this, 0, 255);
  markedSpin->SetMarkOffReference(true);
  markedSpin->SetValue(200, true);
  auto *doubleSpin = new GUI::CDoubleSpinBox(this);
  // Set before the value, because a double spin box rounds its value to the decimals in force; one
  // decimal is enough for 2.5.
  doubleSpin->setDecimals(1);
  doubleSpin->setValue(2.5);
  for (QWidget *w : std::initializer_list<QWidget *>{spin, markedSpin, doubleSpin}) boxes->addWidget(w);
  // Takes up the remaining width so that the three boxes stay together at the left.
  boxes->addStretch();
  right->addLayout(boxes);

  auto *rgb = new GUI::CColorElement(0, true, this);
  rgb->SetColor(QColor(230, 140, 40));
  rgb->SetReadOnly(true);
  auto *hsl = new GUI::CColorElement(1, true, this);
  hsl->SetColor(QColor(60, 120, 200));
  hsl->SetReadOnly(true);
  right->addWidget(rgb);
  right->addWidget(hsl);
  right->addWidget(new GUI::CLine(this));

  auto *local = new GUI::CLocalSectionFrame(this);
  // Constructing the layout with the frame as its parent installs it there, so no setLayout call
  // is needed.
  auto *localLayout = new QVBoxLayout(local);
  localLayout->addWidget(new QLabel("Local section frame", local));
  right->addWidget(local);

  auto *global = new GUI::CGlobalSectionFrame(this);
  auto *globalLayout = new QVBoxLayout(global);
  globalLayout->addWidget(new KitDemoView(global));
  right->addWidget(global);

  auto *area = new GUI::CScrollArea(this, true);
  auto *areaContent = new QLabel("A bordered scroll area\nwith a few lines\nof content\nthat scroll", area);
  // The scroll area takes ownership of the label here.
  area->setWidget(areaContent);
  // The fixed height keeps the area from growing to fit its four lines of text.
  area->setFixedHeight(60);
  right->addWidget(area);
}
