// The selective painter and the colour module open with a picture on every
// button that has no text (a button with neither shows an empty square), and
// render to PNG (into LMV_RENDER_DIR when set) for a look.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include "tests/modules/colormodule/color_module_fixture.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace {

// The buttons of `window` that show neither a text nor a picture.
QStringList BlankButtons(const QWidget *window) {
  QStringList blank;
  for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
    if (!button->isVisibleTo(window) || !button->text().trimmed().isEmpty()) continue;
    const QIcon icon = button->icon();
    if (icon.isNull() || icon.pixmap(QSize(16, 16)).isNull())
      blank << (button->objectName().isEmpty() ? QString::fromLatin1(button->metaObject()->className())
                                               : button->objectName()) +
                   QStringLiteral(" (") + button->toolTip().left(60) + QLatin1Char(')');
  }
  return blank;
}

void SaveLook(QWidget *window, const QString &name) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name;
  EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

using ColorModuleTest::ColorModuleWindow;
using SePaWindowTest::PainterWindow;

TEST_F(PainterWindow, EveryButtonWithoutATextShowsAPicture) {
  bool result = false;
  ShowAndRun(-1, [&] {
    QTest::qWait(50);
    EXPECT_EQ(BlankButtons(window.get()), QStringList());
    SaveLook(window.get(), QStringLiteral("selective_painter_buttons.png"));
  }, &result);
}

TEST_F(ColorModuleWindow, EveryButtonWithoutATextShowsAPicture) {
  ShowAndRun([&] {
    QTest::qWait(50);
    EXPECT_EQ(BlankButtons(window.get()), QStringList());
    SaveLook(window.get(), QStringLiteral("color_module_buttons.png"));
  });
}

}  // namespace
