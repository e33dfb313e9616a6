// Hide capsules, kit labels, frames and the scroll area.

#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "kit/hide_capsules.h"
#include "kit/labels_frames.h"
#include "kit/spin_boxes.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using GUI::CBaseLabel;
using GUI::iCBaseLabel;

// Checks widgets built directly against the kit, with no dialog around them. The capsule tests add
// controls, switch between them with Show and look at visibility, enabled state and size limits.
// The label tests set geometry and margins and compare the derived rectangles, relative positions
// and painted pixels. The frame test reads the style sheets after a show, since that is when the
// frames pick up the colours of the fixture's current style.
class HideCapsuleTest : public KitTest::KitWidgetTest {};

TEST_F(HideCapsuleTest, ShowsExactlyOneEnabledControlOrThePlaceholder) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *capsule = new GUI::CPushButtonHideCapsule(&top);
  layout->addWidget(capsule);
  layout->addStretch();
  QPushButton *buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = new QPushButton(QStringLiteral("B%1").arg(i));
    // The returned index counts controls from 0 and is the number that Show takes; the placeholder
    // page is not part of this count.
    EXPECT_EQ(capsule->AddObject(buttons[i]), i);
  }
  buttons[0]->setFixedSize(80, 24);
  // The limits came from the first control when it was added (it was not fixed yet).
  capsule->setFixedSize(80, 24);
  // A control that is already inside gives back its existing index, and a null pointer gives -1.
  // Neither adds a page, so the count stays at 4: three controls and the placeholder.
  EXPECT_EQ(capsule->AddObject(buttons[1]), 1);
  EXPECT_EQ(capsule->AddObject(nullptr), -1);
  EXPECT_EQ(capsule->count(), 4);
  top.show();

  capsule->Show(1);
  EXPECT_EQ(capsule->currentWidget(), buttons[1]);
  EXPECT_TRUE(buttons[1]->isVisible());
  EXPECT_FALSE(buttons[0]->isVisible());
  EXPECT_EQ((std::vector<bool>{buttons[0]->isEnabled(), buttons[1]->isEnabled(), buttons[2]->isEnabled()}),
            (std::vector<bool>{false, true, false}));
  // The valid range is 0 to 2, so -1 and 3 are its nearest neighbours. Both lead to page 0, the
  // placeholder, with every button disabled and the capsule's size unchanged.
  for (int outside : {-1, 3}) {
    capsule->Show(outside);
    EXPECT_EQ(capsule->currentIndex(), 0) << outside;
    for (QPushButton *b : buttons) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(capsule->size(), QSize(80, 24));
  }
  // Showing the shown page again only corrects the enabled states.
  capsule->Show(2);
  // Enabling a hidden button from outside breaks the rule of one enabled control; the repeated
  // Show(2) has to restore it although the page does not change.
  buttons[0]->setEnabled(true);
  capsule->Show(2);
  EXPECT_EQ(capsule->currentWidget(), buttons[2]);
  EXPECT_FALSE(buttons[0]->isEnabled());
}

TEST_F(HideCapsuleTest, LimitsComeFromTheFirstControlOnly) {
  GUI::CSliderHideCapsule capsule(nullptr);
  auto *first = new GUI::CSlider(nullptr, "A", "", "");
  first->setFixedSize(200, 40);
  auto *second = new GUI::CSlider(nullptr, "B", "", "", "", 0, 10, 0);
  // This minimum is larger than the first control's fixed 200 x 40, so the checks below would fail
  // if the second control widened the limits.
  second->setMinimumSize(300, 60);
  EXPECT_EQ(capsule.AddObject(first), 0);
  EXPECT_EQ(capsule.AddObject(second), 1);
  EXPECT_EQ(capsule.minimumSize(), QSize(200, 40));
  EXPECT_EQ(capsule.maximumSize(), QSize(200, 40));
  EXPECT_EQ(capsule.widget(0)->maximumSize(), QSize(200, 40));
  capsule.Show(0);
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_FALSE(second->IsEnabled());
  EXPECT_FALSE(second->SpinBox()->isEnabled());
  EXPECT_TRUE(capsule.testAttribute(Qt::WA_TranslucentBackground));
}

class LabelTest : public KitTest::KitWidgetTest {};

TEST_F(LabelTest, MarginsAndInnerRectangles) {
  CBaseLabel label(nullptr);
  iCBaseLabel ilabel(nullptr);
  // NaN compares false with every number, so a plain test for values below zero would let it
  // through; both inputs must end as 0.
  for (float bad : {-3.0f, std::nanf("")}) {
    label.SetMargin(bad);
    EXPECT_EQ(label.Margin(), 0.0f);
  }
  ilabel.SetMargin(-4);
  EXPECT_EQ(ilabel.Margin(), 0);

  // Contents rectangle 100 x 50 at (1, 1).
  label.setGeometry(0, 0, 102, 52);
  label.setContentsMargins(1, 1, 1, 1);
  ilabel.setGeometry(0, 0, 102, 52);
  ilabel.setContentsMargins(1, 1, 1, 1);
  label.SetMargin(10);
  // The margin comes off the contents rectangle on each side: 1 + 10 = 11 for the origin, 100 - 20
  // = 80 and 50 - 20 = 30 for the size.
  EXPECT_EQ(label.InnerRectF(), QRectF(11, 11, 80, 30));
  // Twice 25 uses up the whole height of 50, so nothing is left inside and the result is the zero
  // rectangle, not one with a width of 50.
  label.SetMargin(25);
  EXPECT_EQ(label.InnerRectF(), QRectF(0, 0, 0, 0));
  EXPECT_EQ(ilabel.InnerRect(), ilabel.contentsRect());
  ilabel.SetMargin(10);
  EXPECT_EQ(ilabel.InnerRect(), QRect(11, 11, 80, 30));
  ilabel.SetMargin(25);
  EXPECT_EQ(ilabel.InnerRect(), QRect());

  // Relative positions are clamped and use the point unchanged.
  EXPECT_EQ(label.RelativePosF(QPointF(-5, 25)), QPointF(0, 0.5));
  // The divisor is the contents size of 100 x 50, and neither its origin nor the margin still set
  // is subtracted: 150 / 100 is cut to 1, and -1 / 50 is raised to 0.
  EXPECT_EQ(label.RelativePosF(QPointF(150, -1)), QPointF(1, 0));
  EXPECT_EQ(label.RelativePos(QPoint(50, 100)), QPointF(0.5, 1));
  EXPECT_EQ(ilabel.RelativePos(QPoint(25, 60)), QPointF(0.25, 1));

  // No pixmap: an all-zero or null rectangle; with one, its size.
  EXPECT_EQ(label.PixmapRectF(), QRectF(0, 0, 0, 0));
  EXPECT_EQ(ilabel.PixmapRect(), QRect());
  QPixmap pixmap(7, 5);
  pixmap.fill(Qt::red);
  label.setPixmap(pixmap);
  ilabel.setPixmap(pixmap);
  EXPECT_EQ(label.PixmapRectF(), QRectF(0, 0, 7, 5));
  EXPECT_EQ(ilabel.PixmapRect(), QRect(0, 0, 7, 5));
}

TEST_F(LabelTest, BorderAndBackgroundFollowTheStyle) {
  CBaseLabel label(nullptr);
  label.setGeometry(0, 0, 10, 8);
  QImage image(10, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block destroys the painter, which ends painting before the pixels are read.
    QPainter painter(&image);
    label.PaintBorder(&painter);
  }
  const QRgb border = qRgb(0x19, 0x19, 0x19);  // STYLE_BORDERCOLOR of style 2
  EXPECT_EQ(image.pixel(0, 0), border);
  // The last pixel of the 10 x 8 label carries the border, so the frame lies inside the widget;
  // the pixel at (5, 4) shows that the middle is not filled.
  EXPECT_EQ(image.pixel(9, 7), border);
  EXPECT_EQ(image.pixel(5, 0), border);
  EXPECT_EQ(image.pixel(0, 4), border);
  EXPECT_EQ(image.pixel(5, 4), qRgb(255, 255, 255));
  EXPECT_EQ(label.BackgroundColor(), QColor(0x28, 0x28, 0x28));
  EXPECT_EQ(label.BackgroundColor2(), QColor(0x32, 0x32, 0x32));

  // Placeholders that do not resolve to a colour: no border, black background.
  style.reset();
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    label.PaintBorder(&painter);
  }
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(label.BackgroundColor(), QColor(Qt::black));
  EXPECT_EQ(iCBaseLabel(nullptr).BackgroundColor(), QColor(Qt::black));
}

TEST_F(LabelTest, FramesSetTheirSheetsWhenShown) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *line = new GUI::CLine(&top);
  auto *local = new GUI::CLocalSectionFrame(&top);
  auto *global = new GUI::CGlobalSectionFrame(&top);
  auto *bordered = new GUI::CScrollArea(&top, true);
  auto *plain = new GUI::CScrollArea(&top, false);
  // The list type is spelled out because the pointers have different classes, and a bare braced
  // list could not deduce one common type.
  for (QWidget *w : std::initializer_list<QWidget *>{line, local, global, bordered, plain}) layout->addWidget(w);
  // The borderless area must keep a sheet set by its user, so this one is set before the show and
  // compared after it.
  plain->setStyleSheet("QScrollArea { background: #123456; }");
  EXPECT_EQ(line->objectName(), "CLine");
  EXPECT_EQ(local->objectName(), "LocalFrame");
  EXPECT_EQ(global->objectName(), "GlobalFrame");
  EXPECT_EQ(local->frameStyle(), 54);
  EXPECT_EQ(line->frameShape(), QFrame::HLine);
  top.show();
  EXPECT_EQ(line->styleSheet(), "#CLine { background-color:#323232; color:#191919; }");
  EXPECT_EQ(local->styleSheet(), "#LocalFrame { border: 1px solid; border-color: #191919; }");
  EXPECT_EQ(bordered->styleSheet(), "QScrollArea { border: 1px solid; border-color: #191919; }");
  EXPECT_EQ(plain->styleSheet(), "QScrollArea { background: #123456; }");
  EXPECT_EQ(global->styleSheet(), "");

  // A new colour scheme reaches them at the next show.
  style->settings.code = 3;
  style->Apply();
  // Calling show() on a visible widget does nothing, so the hide is needed to get a new show
  // event.
  top.hide();
  top.show();
  EXPECT_EQ(local->styleSheet(), "#LocalFrame { border: 1px solid; border-color: #858585; }");
  // A class without its own meta-object would report the name of its base class here.
  EXPECT_STREQ(line->metaObject()->className(), "GUI::CLine");
}

}  // namespace
