// The selective painter and the colour module open with a picture of the
// icon theme on every button that has no text (a button with neither shows an
// empty square or a stand-in letter) and a tooltip, also with the program's
// translations loaded, and render to PNG (into LMV_RENDER_DIR when set) for a
// look.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabWidget>

#include "kit/collapsible.h"
#include "kit/style_sheets.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/display_controls.h"
#include "modules/colormodule/radar_view.h"

#include "tests/modules/colormodule/color_module_fixture.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace {

// The buttons of `window` that show no text and no picture of the icon
// theme (nothing, or a stand-in drawn from a sign); `pictured` counts the
// others without a text.
QStringList BlankButtons(const QWidget *window, int *pictured) {
  QStringList blank;
  *pictured = 0;
  for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
    // Check boxes and radio buttons show their mark.
    if (!button->isVisibleTo(window) || !button->text().trimmed().isEmpty() || button->inherits("QCheckBox") ||
        button->inherits("QRadioButton"))
      continue;
    const QIcon icon = button->icon();
    ++*pictured;
    if (icon.isNull() || icon.pixmap(QSize(16, 16)).isNull() || icon.name().isEmpty())
      blank << (button->objectName().isEmpty() ? QString::fromLatin1(button->metaObject()->className())
                                               : button->objectName()) +
                   QStringLiteral(" (") + button->toolTip().left(60) + QLatin1Char(')');
  }
  *pictured -= int(blank.size());
  return blank;
}

// Buttons the user can see that show only a picture and tell nothing when
// the pointer rests on them.
QStringList ButtonsWithoutTooltip(const QWidget *window) {
  QStringList silent;
  for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
    if (!button->isVisibleTo(window) || !button->text().trimmed().isEmpty() || button->inherits("QCheckBox") ||
        button->inherits("QRadioButton") || !button->toolTip().trimmed().isEmpty())
      continue;
    silent << (button->objectName().isEmpty() ? QString::fromLatin1(button->metaObject()->className())
                                              : button->objectName());
  }
  return silent;
}

// Every page of every tab widget of the window, each shown in turn.
template <typename Check>
void ForEveryTab(QWidget *window, Check check) {
  check(QStringLiteral("first pages"));
  for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
    if (!tabs->isVisibleTo(window)) continue;
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      check(tabs->tabText(i));
    }
    tabs->setCurrentIndex(shown);
  }
}

void SaveLook(QWidget *window, const QString &name) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name;
  EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

// The windows are built after the icon theme is set up, as at the program's
// start.
class PainterIcons : public SePaWindowTest::PainterWindow {
 public:
  static void SetUpTestSuite() { GUI::InitIconTheme(); }
};
class ColorModuleIcons : public ColorModuleTest::ColorModuleWindow {
 public:
  static void SetUpTestSuite() { GUI::InitIconTheme(); }
};

TEST_F(PainterIcons, EveryButtonWithoutATextShowsAPicture) {
  bool result = false;
  ShowAndRun(-1, [&] {
    QTest::qWait(50);
    int pictured = 0;
    EXPECT_EQ(BlankButtons(window.get(), &pictured).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_GT(pictured, 30);
    SaveLook(window.get(), QStringLiteral("selective_painter_buttons.png"));
    ForEveryTab(window.get(), [&](const QString &page) {
      SCOPED_TRACE(page.toStdString());
      EXPECT_EQ(ButtonsWithoutTooltip(window.get()).join(QStringLiteral("; ")).toStdString(), "");
    });
  }, &result);
}

TEST_F(ColorModuleIcons, EveryButtonWithoutATextShowsAPicture) {
  ShowAndRun([&] {
    // A layer, opened, and the display and radar sections unfolded.
    List()->OnAddLayer();
    window->DisplayControls()->Section()->SetOpened(true);
    window->RadarControls()->Section()->SetOpened(true);
    QTest::qWait(50);
    int pictured = 0;
    EXPECT_EQ(BlankButtons(window.get(), &pictured).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_GT(pictured, 10);
    SaveLook(window.get(), QStringLiteral("color_module_buttons.png"));
    EXPECT_EQ(ButtonsWithoutTooltip(window.get()).join(QStringLiteral("; ")).toStdString(), "");
  });
}

// The painter as the photographer reads it: the program's translations of
// the language loaded before the window is built. A picture button whose
// tooltip is missing or shows its untranslated key tells nothing.
class TranslationOf {
 protected:
  explicit TranslationOf(const char *locale) {
    loaded = translator.load(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(locale)));
    if (loaded) QCoreApplication::installTranslator(&translator);
  }
  ~TranslationOf() { QCoreApplication::removeTranslator(&translator); }
  QTranslator translator;
  bool loaded = false;
};

class TranslatedPainter : public ::testing::WithParamInterface<const char *>,
                          public TranslationOf,
                          public SePaWindowTest::PainterWindow {
 public:
  TranslatedPainter() : TranslationOf(GetParam()) {}
  static void SetUpTestSuite() { GUI::InitIconTheme(); }
};

TEST_P(TranslatedPainter, EveryPictureButtonTellsWhatItDoes) {
  ASSERT_TRUE(loaded);
  bool result = false;
  ShowAndRun(-1, [&] {
    QTest::qWait(50);
    if (!qEnvironmentVariableIsEmpty("LMV_RENDER_DIR"))
      SaveLook(window.get(), QStringLiteral("selective_painter_%1.png").arg(QLatin1String(GetParam())));
    // The mask panel's four type buttons among them.
    EXPECT_EQ(ButtonsWithoutTooltip(window.get()).join(QStringLiteral("; ")).toStdString(), "");
    QStringList keys;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
      if (button->isVisibleTo(window.get()) && button->toolTip().contains(QLatin1String("tooltip ")))
        keys << button->toolTip();
    EXPECT_EQ(keys.join(QStringLiteral("; ")).toStdString(), "");
  }, &result);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPainter, ::testing::Values("en_US", "en_GB", "de_DE"));

}  // namespace
