// Renders the demo dialog of the kit widgets in styles 2 and 3 with the open
// combo list drawn over it. The pictures go to LMV_KIT_DEMO_DIR when it is
// set (see kit_demo_dialog.h), otherwise to a temporary folder.

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QMainWindow>

#include <algorithm>

#include "tests/kit/kit_demo_dialog.h"
#include "tests/kit/kit_widget_support.h"

namespace {

class KitDemoTest : public KitTest::KitWidgetTest {};

// Share of the rectangle's pixels that are clearly red.
double RedShare(const QImage &image, QRect r) {
  int red = 0;
  int all = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ++all;
      if (c.red() > 180 && c.green() < 110 && c.blue() < 110) ++red;
    }
  return all > 0 ? static_cast<double>(red) / all : 0.0;
}

TEST_F(KitDemoTest, RendersInStylesTwoAndThree) {
  QTemporaryDir temp;
  const QString folder = qEnvironmentVariableIsSet("LMV_KIT_DEMO_DIR") ? qEnvironmentVariable("LMV_KIT_DEMO_DIR")
                                                                        : temp.path();
  QDir().mkpath(folder);
  // The window that carries the main sheet, as the main window does.
  QMainWindow window;
  for (int code : {2, 3}) {
    style->settings.code = code;
    style->Apply();
    ASSERT_TRUE(GUI::LoadStyleSheetFrom(&window, GUI::MainStyleSheetPath(), style->settings));
    KitDemoDialog dialog(&window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The open combo list is a window of its own: draw it beside the dialog,
    // level with the combo box, on a canvas wide enough for both.
    dialog.comboBox->showPopup();
    QWidget *popup = dialog.comboBox->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QImage list = popup->grab().toImage();
    dialog.comboBox->hidePopup();
    QImage canvas(image.width() + list.width() + 12, std::max(image.height(), list.height()), QImage::Format_RGB32);
    canvas.fill(image.pixel(1, 1));
    {
      QPainter painter(&canvas);
      painter.drawImage(0, 0, image);
      const int top = std::min(dialog.comboBox->mapTo(&dialog, QPoint(0, 0)).y(), canvas.height() - list.height());
      painter.drawImage(image.width() + 6, top, list);
    }

    const QString path = QDir(folder).filePath(QStringLiteral("kit_demo_style%1.png").arg(code));
    ASSERT_TRUE(canvas.save(path)) << path.toStdString();
    EXPECT_GT(image.width(), 400);

    // The marked slider handle and the marked check box indicator are red.
    GUI::COpacitySlider *s = dialog.markedSlider->Slider();
    const QRect handleArea(s->mapTo(&dialog, QPoint(0, 0)), s->size());
    EXPECT_GT(RedShare(image, handleArea), 0.02) << "style " << code;
    const QRect boxArea(dialog.markedCheckBox->mapTo(&dialog, QPoint(0, 0)), QSize(24, dialog.markedCheckBox->height()));
    EXPECT_GT(RedShare(image, boxArea), 0.1) << "style " << code;
    // The unmarked slider has no red.
    GUI::COpacitySlider *p = dialog.plainSlider->Slider();
    EXPECT_LT(RedShare(image, QRect(p->mapTo(&dialog, QPoint(0, 0)), p->size())), 0.001);
    EXPECT_FALSE(dialog.foldedSection->IsOpened());
    dialog.hide();
  }
}

}  // namespace
