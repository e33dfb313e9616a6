// The collapsible section: folding through the header, margins, arrows,
// collapsing widgets and layouts, and switching collapsing off and on.

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "kit/collapsible.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using KitTest::SignalLog;

// Drives one collapsible section by header clicks and by its setters, then checks what is hidden,
// which margins apply, which arrow is drawn and whether the collapse signal was sent. The fixture
// fills the section with members that differ in whether they are placed and whether they fold, so
// one fold shows all the rules at once. Arrows are compared as images with the theme icon rendered
// at the same size, and signals are read from a log that empties when taken. The last test builds
// its own section for each screen width.
QImage ThemeArrow(const char *name) {
  return QIcon::fromTheme(QString::fromLatin1(name)).pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
}

class CollapsibleTest : public KitTest::KitWidgetTest {
 protected:
  void SetUp() override {
    KitWidgetTest::SetUp();
    section = std::make_unique<HDRCollapsible>(nullptr);
    section->SetTitle("Tone mapping");
    placed = new QLabel("placed", section.get());
    // The first flag decides whether the section puts the widget into its layout, the second
    // whether the widget hides on folding. The three labels cover both, placed only, and fold
    // only.
    section->AddWidget(placed, true, true);
    outside = new QLabel("outside", section.get());
    section->AddWidget(outside, false, true);
    kept = new QLabel("kept", section.get());
    section->AddWidget(kept, true, false);
    inner = new QHBoxLayout();
    // Four different values show up any mix-up of sides when the margins are zeroed by a fold and
    // put back.
    inner->setContentsMargins(3, 4, 5, 6);
    section->AddLayout(inner, true);
    section->show();
    // Tracking starts last, so signals sent while the section is being filled do not reach the
    // log.
    log.Track(section.get(), &HDRCollapsible::collapse, 'C');
  }
  // The bottom margin tells the two states apart: 11 when open, 2 when folded.
  int Bottom() const { return section->MainLayout()->contentsMargins().bottom(); }
  bool ArrowIs(const char *name) const { return section->Arrow()->pixmap().toImage() == ThemeArrow(name); }

  std::unique_ptr<HDRCollapsible> section;
  QLabel *placed = nullptr;
  QLabel *outside = nullptr;
  QLabel *kept = nullptr;
  QHBoxLayout *inner = nullptr;
  SignalLog log;
};

TEST_F(CollapsibleTest, HeaderClickFoldsAndUnfolds) {
  // Two null images compare equal, and so would two identical arrows; without these checks every
  // later arrow comparison could pass without proving anything.
  ASSERT_FALSE(ThemeArrow("CollapsableArrowUp").isNull());
  ASSERT_NE(ThemeArrow("CollapsableArrowUp"), ThemeArrow("CollapsableArrowDown"));
  EXPECT_TRUE(section->IsOpened());
  EXPECT_TRUE(ArrowIs("CollapsableArrowUp"));
  EXPECT_EQ(section->MainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
  EXPECT_EQ(section->Headline()->text(), "Tone mapping");

  QTest::mouseClick(section->Header(), Qt::LeftButton);
  EXPECT_FALSE(section->IsOpened());
  EXPECT_EQ(Bottom(), 2);
  EXPECT_TRUE(ArrowIs("CollapsableArrowDown"));
  EXPECT_TRUE(placed->isHidden());
  EXPECT_TRUE(outside->isHidden());
  EXPECT_FALSE(kept->isHidden());
  // A collapsing layout is not hidden itself but loses its margins, which would otherwise leave
  // empty space in the folded section.
  EXPECT_EQ(inner->contentsMargins(), QMargins(0, 0, 0, 0));
  EXPECT_EQ(log.Take(), "C");

  QTest::mouseClick(section->Header(), Qt::RightButton);  // every button folds
  EXPECT_TRUE(section->IsOpened());
  EXPECT_EQ(Bottom(), 11);
  EXPECT_EQ(inner->contentsMargins(), QMargins(3, 4, 5, 6));
  EXPECT_FALSE(placed->isHidden());
  EXPECT_FALSE(outside->isHidden());
  EXPECT_EQ(log.Take(), "C");
  // The widget added without the layout was never placed by the section.
  EXPECT_EQ(section->MainLayout()->indexOf(outside), -1);
  EXPECT_GE(section->MainLayout()->indexOf(placed), 0);

  // Opening an open section still reports and re-applies the margins.
  inner->setContentsMargins(9, 9, 9, 9);
  // The margins of 9 were set while the section was open, and opening again replaces them with the
  // remembered 3, 4, 5, 6. A direct change to the layout therefore does not last.
  section->SetOpened(true);
  EXPECT_EQ(log.Take(), "C");
  EXPECT_EQ(inner->contentsMargins(), QMargins(3, 4, 5, 6));
}

TEST_F(CollapsibleTest, ChangedArrowsFollowTheOpenState) {
  section->SetOpened(false);
  // The changed mark and the open state together pick one of four arrows, so a change of either
  // one has to redraw it.
  section->SetChanged(true);
  EXPECT_TRUE(ArrowIs("CollapsableArrowDown_Changed"));
  section->SetOpened(true);
  EXPECT_TRUE(ArrowIs("CollapsableArrowUp_Changed"));
  section->SetChanged(false);
  EXPECT_TRUE(ArrowIs("CollapsableArrowUp"));
}

TEST_F(CollapsibleTest, NotCollapsibleStaysOpenAndRemembersTheFold) {
  section->SetOpened(false);
  // Taking the log empties it, so the signal from this fold is not counted later.
  log.Take();
  const QString collapsibleStyle = section->Headline()->styleSheet();
  // Switching collapsing off opens a folded section and hides its arrow; until it is switched on
  // again, clicks and SetOpened(false) have no effect and send no signal.
  section->SetCollapsible(false);
  EXPECT_TRUE(section->IsOpened());
  EXPECT_TRUE(section->Arrow()->isHidden());
  EXPECT_NE(section->Headline()->styleSheet(), collapsibleStyle);
  EXPECT_TRUE(section->Headline()->styleSheet().contains("QLabel:hover { color: #c4c4c4; }"));
  log.Take();
  QTest::mouseClick(section->Header(), Qt::LeftButton);
  section->SetOpened(false);
  EXPECT_TRUE(section->IsOpened());
  EXPECT_EQ(log.Take(), "");

  // The same value again changes nothing, not even the style.
  section->Headline()->setStyleSheet("QLabel { color: red; }");
  section->SetCollapsible(false);
  EXPECT_EQ(section->Headline()->styleSheet(), "QLabel { color: red; }");

  // The section was folded before collapsing was switched off, so it folds again here, and the
  // headline gets back exactly its earlier sheet.
  section->SetCollapsible(true);
  EXPECT_FALSE(section->IsOpened());
  EXPECT_FALSE(section->Arrow()->isHidden());
  EXPECT_EQ(section->Headline()->styleSheet(), collapsibleStyle);
  EXPECT_TRUE(collapsibleStyle.contains("QLabel:hover { color: #b5b5b5; }"));
}

TEST_F(CollapsibleTest, ToolTipMovesToTheHeadlineAndSpacersCollapse) {
  section->setToolTip("Section help");
  section->MoveToolTipToHeader();
  EXPECT_EQ(section->Headline()->toolTip(), "Section help");
  EXPECT_EQ(section->toolTip(), "");
  section->AddSpacer(7, true, true);
  // The spacer is found as the last layout item and has to be a real widget, since a plain layout
  // spacer could not be hidden.
  QWidget *spacer = section->MainLayout()->itemAt(section->MainLayout()->count() - 1)->widget();
  ASSERT_NE(spacer, nullptr);
  EXPECT_EQ(spacer->height(), 7);
  EXPECT_EQ(spacer->styleSheet(), "background: transparent;");
  section->SetOpened(false);
  EXPECT_TRUE(spacer->isHidden());
}

// Each pair holds a screen width and the headline width expected for it.
class CollapsibleWidthTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CollapsibleWidthTest, HeadlineWidthByScreen) {
  // The screen scope is created first, so the style and the section are built with its width in
  // force.
  ScreenWidthScope screen(GetParam().first);
  KitTest::StyleScope style;
  HDRCollapsible section(nullptr);
  EXPECT_EQ(section.Headline()->width(), GetParam().second);
  // The arrow keeps its size on all three screens; only the headline grows.
  EXPECT_EQ(section.Arrow()->size(), QSize(22, 22));
}

INSTANTIATE_TEST_SUITE_P(Screens, CollapsibleWidthTest,
                         ::testing::Values(std::make_pair(1920, 272), std::make_pair(2560, 335),
                                           std::make_pair(3840, 425)));

}  // namespace
