// The film-type and colour-tones areas, which the panel keeps hidden, shown
// on their own and drawn as PNG files (into LMV_RENDER_DIR when set) in
// German and English: a chosen film type with its sliders, and colour
// tone 2 with its three sliders and the blue saturation groove.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMainWindow>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// Draws the film-type and colour-tones groups into PNG files, once for each locale passed as the
// test parameter. A run installs the translator, builds the dock in a plain main window, makes one
// choice in each area and grabs the two groups. The assertions cover only loading, visibility and
// saving, so how the areas look is left to whoever opens the images.
class FilmAndTonesRender : public ::testing::TestWithParam<const char *> {};

TEST_P(FilmAndTonesRender, AreasToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  // The temporary folder goes with its object at the end of the test, so images outlive the run
  // only when the variable is set.
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the dock exists, because tr() looks a text up at the moment it is called.
  QCoreApplication::installTranslator(&translator);
  {
    // This inner block destroys the dock and the window before the translator is removed below.
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    QMainWindow host;
    ::testing::internal::CaptureStdout();
    HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock.setFilmTypes(FilmFixture::Looks(3));
    dock.m_pFilmTypComboBox->setCurrentIndex(dock.filmTypeRow(2));
    dock.m_pFilmTypGroupBox->show();
    // Showing a group does not show children that were hidden explicitly, so the sliders need
    // their own calls.
    dock.m_pFilmTypIntensitySlider->show();
    dock.m_pFilmTypGrainingSlider->show();
    dock.m_pColorTonesGroupBox->show();
    dock.m_pColorTonesButtons[1]->click();
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 2600);
    host.show();
    QTest::qWait(50);
    ASSERT_TRUE(dock.m_pFilmTypGroupBox->isVisible());
    ASSERT_TRUE(dock.m_pColorTonesSaturationSlider->isVisible());
    const QString film = folder + QStringLiteral("/film_type_area_%1.png").arg(locale);
    EXPECT_TRUE(dock.m_pFilmTypGroupBox->grab().toImage().save(film)) << film.toStdString();
    const QString tones = folder + QStringLiteral("/color_tones_area_%1.png").arg(locale);
    EXPECT_TRUE(dock.m_pColorTonesGroupBox->grab().toImage().save(tones)) << tones.toStdString();
    // setCentralWidget made the host the owner of a dock that lives on the stack; this takes the
    // ownership back before both are destroyed.
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, FilmAndTonesRender, ::testing::Values("de_DE", "en_GB"));

}  // namespace
