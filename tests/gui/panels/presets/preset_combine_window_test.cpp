// The combine window over a presets dock: what it lists, the combination it
// builds, the files it leaves behind on each way out, and its look.

#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/presets/preset_combine_window.h"
#include "kit/combo_box.h"
#include "model/exposure_series.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

// Writes a preset with the given tone-mapping kernels in order.
void WriteStack(const QString &path, const QString &name, const QString &category, const QStringList &kernels) {
  // Opening a file for writing does not create its folder, so that is made first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray text = "[General]\nTimeStamp=1\nDisplayName=" + name.toUtf8() + "\nCategory=" + category.toUtf8() + "\n";
  // Each kernel gets an operator section numbered by its position and one parameter. For i = 1
  // that is [Operator_000001] with uiValue=200, which the tests later read back as 0.2, so the
  // value tells which place in the stack an operator came from.
  for (int i = 0; i < kernels.size(); ++i)
    text += QString::asprintf("\n[Operator_%06d]\nKernel=", i).toUtf8() + kernels.at(i).toUtf8() +
            "\nbActive=true\n[Operator_" + QString::asprintf("%06d", i).toUtf8() +
            "/Parameter_0]\neType=0\npfValues\\size=1\npfValues\\1\\uiValue=" + QByteArray::number(100 * (i + 1)) +
            "\n";
  file.write(text);
}

// Gives each test a dock with three presets at indices 0, 1 and 2, of which the middle one fails
// to load, and a combine window over that dock. The gap at index 1 makes combo positions differ
// from dock indices.
class CombineWindowTest : public PresetUsageTest {
 protected:
  void SetUp() override {
    WriteStack(system("pp_v2_1.ini"), "Klar", "natural", {"MP_calcPixelTMsigmoid", "MP_calcPixelTMdrago"});
    // A kernel name that is not known makes this preset fail to load.
    WriteStack(system("pp_v2_2.ini"), "Kaputt", "natural", {"MP_calcPixelUnknown"});
    WriteStack(system("pp_v2_3.ini"), "Weich", "artistic", {"MP_calcPixelTMreinhard"});
    // The preset files have to be on disk before this, and the dock has to exist before the window
    // that is given its raw pointer.
    build();
    window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
  }
  void TearDown() override {
    // The window goes first, while the dock and the series it works with still exist.
    window.reset();
    series.reset();
  }
  // A small scene to preview: a bright sky over dark ground with a sun.
  void loadScene() {
    series = std::make_unique<CExposureSeries>();
    // The sizes must be set before Allocate(), and the preview is as large as the full picture, so
    // the loop below can fill it pixel by pixel.
    series->Width = 320;
    series->Height = 200;
    series->WidthPrev = 320;
    series->HeightPrev = 200;
    ASSERT_TRUE(series->Allocate());
    for (int y = 0; y < series->HeightPrev; ++y)
      for (int x = 0; x < series->WidthPrev; ++x) {
        // A round glow that is 1 at (240, 50) and falls to about 0.37 at some 17 pixels from
        // there, the square root of 300.
        const double sun = std::exp(-(std::pow(x - 240.0, 2) + std::pow(y - 50.0, 2)) / 300.0);
        // The horizon is a wave between rows 110 and 130.
        const bool ground = y > 120 + 10 * std::sin(x / 30.0);
        // The cap at 1.0 keeps the product with 65535 inside an unsigned short. At the centre of
        // the sun red would be 0.3 + 0.125 + 1 = 1.425 and is stored as 65535.
        const double r = std::min(1.0, (ground ? 0.06 : 0.3 + 0.3 * y / 120.0) + sun);
        const double g = std::min(1.0, (ground ? 0.08 : 0.4 + 0.3 * y / 120.0) + 0.9 * sun);
        const double b = std::min(1.0, (ground ? 0.03 : 0.75) + 0.6 * sun);
        // Pixels lie row by row with three interleaved channels: (1, 0) starts at element 3, (0,
        // 1) at element 960.
        unsigned short *p = series->ImagePrev + (static_cast<size_t>(y) * series->WidthPrev + x) * 3;
        p[0] = static_cast<unsigned short>(r * 65535);
        p[1] = static_cast<unsigned short>(g * 65535);
        p[2] = static_cast<unsigned short>(b * 65535);
      }
    // Nothing here assigns the global pointer, so this checks that the series has made itself the
    // current one.
    ASSERT_EQ(g_pExposureSeries, series.get());
  }
  // Joins each item's text and its data, as in "artistic Weich@2", so one comparison covers order,
  // label and dock index.
  QStringList listed(const GUI::CComboBox *combo) const {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i) + QLatin1Char('@') + combo->itemData(i).toString();
    return items;
  }
  static QStringList kernels(const CPostProcessing *stack) {
    QStringList list;
    // Cuts the 14 characters of "MP_calcPixelTM", so "MP_calcPixelTMdrago" becomes "drago".
    for (const SPostProcessingOperator &op : stack->m_vOperators) list << op.Kernel.mid(14);
    return list;
  }
  // The name query opens inside the window's own answer, whose timer does not
  // fire again until it returns: a timer of its own answers the query.
  static void answerNameQuery(const std::function<void(QInputDialog *)> &answer) {
    // The timer outlives this call, which returns before the query exists. It therefore lives on
    // the heap, holds its own copy of the answer and deletes itself once it has used it.
    auto *timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
      // Until the query opens, the active modal widget is the combine window; the cast gives null
      // for it and the timer just tries again.
      if (auto *query = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
        // Stopped before answering, so that events handled during the answer cannot trigger it a
        // second time.
        timer->stop();
        timer->deleteLater();
        answer(query);
      }
    });
    timer->start();
  }
  // Looks for both temporary files and the result file. After a confirmed combination the result
  // is meant to stay, so that test checks the two temporary paths by themselves.
  bool anyCombineFile() const {
    return QFileInfo::exists(HDRPresetCombineWindow::temporaryPresetPath(false)) ||
           QFileInfo::exists(HDRPresetCombineWindow::temporaryPresetPath(true)) ||
           QFileInfo::exists(window->m_strResultFilePath);
  }

  std::unique_ptr<CExposureSeries> series;
  std::unique_ptr<HDRPresetCombineWindow> window;
};

TEST_F(CombineWindowTest, AWithADoublesEveryOperatorAndCancellingLeavesNoFile) {
  loadScene();
  // Leaves box 2 as the only highlighted one. It is the second preset that loaded, hence index 1
  // in the combo box.
  dock->resetLabelHighlights();
  dock->m_PresetBoxes.at(2)->setHighlighted(true);
  // An edit not saved to the preset's file goes into the combination.
  dock->m_PresetBoxes.at(0)->m_pPostProcessing->m_vOperators[1].bActive = false;

  // Both rounds use the same window. The second expects A at index 1 again although the first left
  // it at 0, so exec() has to take its choices from the dock anew.
  for (const char *way : {"cancel button", "title bar"}) {
    SCOPED_TRACE(way);
    bool checked = false;
    RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
      // The handler can be called more than once while the window is open; the flag lets the
      // checks run a single time and proves afterwards that they ran.
      if (dialog != window.get() || checked) return;
      checked = true;
      // The failed preset is not listed; the items keep the dock's indices.
      EXPECT_EQ(listed(window->m_pPresetAComboBox), (QStringList{"natural Klar@0", "artistic Weich@2"}));
      EXPECT_EQ(listed(window->m_pPresetBComboBox), listed(window->m_pPresetAComboBox));
      EXPECT_EQ(window->m_pPresetAComboBox->currentIndex(), 1);  // the dock's selection
      EXPECT_EQ(window->m_pPresetBComboBox->currentIndex(), 0);
      EXPECT_EQ(window->m_pResultBox->m_pPostProcessing->getDisplayName(), QStringLiteral("Weich + Klar"));
      // All operators of A come first, then those of B, each in its own order.
      EXPECT_EQ(kernels(window->m_pResultBox->m_pPostProcessing), (QStringList{"reinhard", "sigmoid", "drago"}));

      // Now A and B are the same preset, and changing the choice alone must rebuild the result.
      window->m_pPresetAComboBox->setCurrentIndex(0);
      const CPostProcessing *result = window->m_pResultBox->m_pPostProcessing;
      EXPECT_EQ(result->getDisplayName(), QStringLiteral("Klar + Klar"));
      EXPECT_EQ(kernels(result), (QStringList{"sigmoid", "drago", "sigmoid", "drago"}));
      ASSERT_EQ(result->m_vOperators.size(), 4);
      // Indices 0 and 2 are the two copies of sigmoid, 1 and 3 those of drago, which was switched
      // off in the dock. Both copies must carry that edit and the value 200 from the file, read as
      // 0.2.
      for (int i : {0, 2}) {
        EXPECT_TRUE(result->m_vOperators.at(i).bActive);
        EXPECT_FALSE(result->m_vOperators.at(i + 1).bActive);
        EXPECT_NEAR(result->m_vOperators.at(i + 1).pfValues.at(0).fValues[0], 0.2f, 1e-6f);
      }
      // The result belongs to "user" although both sources are "natural".
      EXPECT_EQ(QSettings(window->m_strResultFilePath, QSettings::IniFormat).value("Category").toString(),
                QStringLiteral("user"));
      // Shows that files do exist while the window is open; without this the check after closing
      // could pass for nothing.
      EXPECT_TRUE(anyCombineFile());
      EXPECT_FALSE(window->m_pResultBox->m_pPreviewLabel->pixmap().isNull());
      if (QLatin1String(way) == QLatin1String("cancel button"))
        window->m_pCancelButton->click();
      else
        window->close();
    });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(anyCombineFile());
    EXPECT_TRUE(userFiles().isEmpty());
  }
  // The dock's own presets were not touched.
  EXPECT_EQ(dock->m_PresetBoxes.size(), 3);
}

TEST_F(CombineWindowTest, ConfirmingStoresTheGivenNameAndTheDockSelectsTheNewPreset) {
  loadScene();
  QStringList titles;
  RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
    // The list of titles doubles as the flag for a single run.
    if (dialog != window.get() || !titles.isEmpty()) return;
    titles << dialog->windowTitle();
    // Has to be set up before the click on the confirm button, because that click does not return
    // until the query is answered.
    answerNameQuery([&](QInputDialog *query) {
      titles << query->windowTitle();
      EXPECT_EQ(query->textValue(), QStringLiteral("Klar + Klar"));
      query->setTextValue(QStringLiteral("Doppelt klar"));
      query->accept();
    });
    window->m_pConfirmButton->click();
  });
  // The window and its name query carry the same title.
  EXPECT_EQ(titles, (QStringList{"Voreinstellungen kombinieren", "Voreinstellungen kombinieren"}));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(userFiles(), QStringList{"pp_vu_000000.ini"});
  EXPECT_FALSE(QFileInfo::exists(HDRPresetCombineWindow::temporaryPresetPath(false)));
  EXPECT_FALSE(QFileInfo::exists(HDRPresetCombineWindow::temporaryPresetPath(true)));
  HDRPresetGroupBox *added = dock->m_PresetBoxes.last();
  // The dock appends the new preset as its last box, backed by the stored file.
  EXPECT_EQ(added->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));
  EXPECT_EQ(added->m_pPostProcessing->m_sDisplayName, QStringLiteral("Doppelt klar"));
  EXPECT_EQ(kernels(added->m_pPostProcessing), (QStringList{"sigmoid", "drago", "sigmoid", "drago"}));
  EXPECT_EQ(selected(), added);
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iPresetCreated")), 1);

  // A cancelled name query keeps the window open and its files.
  bool stillOpen = false;
  bool asked = false;
  RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
    if (dialog != window.get() || asked) return;
    asked = true;
    answerNameQuery([](QInputDialog *query) { query->reject(); });
    window->m_pConfirmButton->click();
    // Read right after the click returns, before cancelling removes the files.
    stillOpen = window->isVisible() && anyCombineFile();
    window->m_pCancelButton->click();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(userFiles(), QStringList{"pp_vu_000000.ini"});
  // The number 000000 is taken by the stored preset, so the second run moved on to 000001. That is
  // also why the check below does not trip over the stored file.
  EXPECT_EQ(window->m_strResultFilePath, user("pp_vu_000001.ini"));
  EXPECT_FALSE(anyCombineFile());
}

TEST_F(CombineWindowTest, WithoutAPictureOrPresetsNothingIsChosenWrittenOrRendered) {
  // No series loaded.
  bool seen = false;
  RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
    if (dialog != window.get() || seen) return;
    seen = true;
    // The presets that loaded are still listed without a picture, but neither box has a choice, so
    // there is nothing to combine.
    EXPECT_EQ(window->m_pPresetAComboBox->count(), 2);
    EXPECT_EQ(window->m_pPresetAComboBox->currentIndex(), -1);
    EXPECT_EQ(window->m_pPresetBComboBox->currentIndex(), -1);
    EXPECT_FALSE(window->m_pConfirmButton->isEnabled());
    EXPECT_FALSE(anyCombineFile());
    EXPECT_TRUE(window->m_pResultBox->m_pPostProcessing->m_vOperators.isEmpty());
    // Qt ignores click() on a disabled button.
    window->m_pConfirmButton->click();  // does nothing
    window->m_pCancelButton->click();
  });
  EXPECT_TRUE(seen);
  EXPECT_TRUE(userFiles().isEmpty());

  // A picture, but no preset that loaded.
  loadScene();
  // Marking the boxes by hand is enough, since the next exec() fills the lists again.
  for (HDRPresetGroupBox *box : dock->m_PresetBoxes) box->m_bLoadFailed = true;
  seen = false;
  RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
    if (dialog != window.get() || seen) return;
    seen = true;
    EXPECT_EQ(window->m_pPresetAComboBox->count(), 0);
    EXPECT_FALSE(window->m_pConfirmButton->isEnabled());
    EXPECT_FALSE(anyCombineFile());
    window->close();
  });
  EXPECT_TRUE(seen);
  EXPECT_TRUE(userFiles().isEmpty());
}

// The window and the dock with a copied preset, rendered in each language
// into LMV_RENDER_DIR (or a temporary folder) for a look.
class CombineWindowLook : public CombineWindowTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(CombineWindowLook, RendersTheWindowAndTheDock) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  // The temporary folder vanishes with the test; only a folder named in the variable keeps the
  // pictures.
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the dock and window are built again, so that their texts are created in this
  // language. The window is released first because it points to the dock.
  QCoreApplication::installTranslator(&translator);
  window.reset();
  dock.reset();
  build();
  window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
  loadScene();
  const bool german = locale == QLatin1String("de_DE");
  EXPECT_EQ(window->windowTitle(), german ? QStringLiteral("Voreinstellungen kombinieren") : QStringLiteral("Combine presets"));
  EXPECT_EQ(window->m_pTabWidget->tabText(0), german ? QStringLiteral("Addieren") : QStringLiteral("Add"));
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(window->m_pResultBox->m_pPreviewLabel->size(), QSize(504, 320));
  RunRecordingModals([&] { window->exec(); }, [&](QWidget *dialog) {
    if (dialog != window.get()) return;
    // Picks "Weich" for B, so the picture shows two different presets combined.
    window->m_pPresetBComboBox->setCurrentIndex(1);
    EXPECT_GE(window->width(), 400);
    const QString path = folder + QStringLiteral("/preset_combine_window_%1.png").arg(locale);
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    window->m_pCancelButton->click();
  });

  // The copy becomes the last box, which is highlighted below.
  dock->copyPresetClicked(dock->m_PresetBoxes.at(0), QStringLiteral("Meine Kopie"));
  host.resize(900, 1000);
  host.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
  host.show();
  dock->show();
  for (HDRPresetGroupBox *box : dock->m_PresetBoxes) box->renderPreview();
  dock->m_CategoryButtons.at(0)->click();
  dock->m_PresetBoxes.last()->setHighlighted(true);
  // Lets pending layout and paint events run before the dock is grabbed.
  QCoreApplication::processEvents();
  const QString path = folder + QStringLiteral("/presets_dock_%1.png").arg(locale);
  EXPECT_TRUE(dock->grab().save(path)) << path.toStdString();
  window.reset();
  // Taken out again so that later tests see the untranslated texts they compare with.
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, CombineWindowLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
