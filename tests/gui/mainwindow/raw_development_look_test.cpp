// The loading options dialog as the main window shows it: the value boxes
// beside the sliders show their numbers, switched off or on, and every text
// of the alignment's row of quality buttons fits its button in one readable
// font. Pictures go into $LMV_LOOK_DIR when set (kept), else into a
// temporary folder.

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include "kit/hdr_slider.h"
#include "modules/raw/raw_development_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

using MainWindowTest::MainWindowFixture;

TEST_F(MainWindowFixture, RawDevelopmentWindowShowsEverySlidersValueAndWholeButtonTexts) {
  Build();
  window->setDefaultTonemappingStyleMode();
  const QByteArray dir = qgetenv("LMV_LOOK_DIR");
  QTemporaryDir temp;
  const QString folder = dir.isEmpty() ? temp.path() : QString::fromLocal8Bit(dir);
  QDir().mkpath(folder);
  HDRRAWDevelopmentWindow *raw = window->m_pRAWDevelopmentWindow;
  ASSERT_NE(raw, nullptr);
  window->show();
  for (bool groupsOn : {false, true}) {
    SCOPED_TRACE(groupsOn ? "groups on" : "groups as on a first start");
    if (groupsOn) {
      raw->m_pDenoiseGroupBox->setChecked(true);
      raw->m_pDeGhostGroupBox->setChecked(true);
    }
    raw->show();
    QApplication::processEvents();
    const QString name = groupsOn ? QStringLiteral("/raw_development_on.png") : QStringLiteral("/raw_development.png");
    EXPECT_TRUE(raw->grab().save(folder + name));

    const QList<HDRSlider *> sliders = raw->findChildren<HDRSlider *>();
    ASSERT_FALSE(sliders.isEmpty());
    for (HDRSlider *slider : sliders) {
      SCOPED_TRACE(slider->name().toStdString());
      if (!slider->isVisible()) continue;
      HDRSliderSpinBox *box = slider->spinBox();
      EXPECT_EQ(box->text(), QString::number((slider->value() + slider->divisor() / 2) / slider->divisor()));
      // The number is not drawn in the box's background colour.
      EXPECT_FALSE(box->styleSheet().contains(QStringLiteral("color")));
    }
    int pixels = -1;
    for (QPushButton *button : raw->m_pAlignmentQualityButtons) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 6);
      EXPECT_GE(button->fontInfo().pixelSize(), 9);
      if (pixels < 0) pixels = button->fontInfo().pixelSize();
      EXPECT_EQ(button->fontInfo().pixelSize(), pixels);  // one font for the row
    }
    raw->hide();
  }
}
