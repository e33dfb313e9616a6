// The history viewer: the picture beside an entry, the filters by age and
// search text, the carousel's navigation, the position bar and auto play,
// drawing, hovering and choosing an entry, the picture cache and clearing.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>

#include <optional>

#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/style_sheets.h"
#include "modules/viewers/history_entry.h"
#include "modules/viewers/history_view.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

TEST(HistoryViewRules, PictureBesideTheEntryShortenedCaptionsAndDaysBack) {
  EXPECT_EQ(HDRHistoryView::picturePath(QStringLiteral("/data/History/hist_000000017.ini")),
            QStringLiteral("/data/History/image_000000017.png"));
  // Only the file name changes, also when a folder holds "hist" or ".ini".
  EXPECT_EQ(HDRHistoryView::picturePath(QStringLiteral("/home/christine/x.ini/History/hist_000000002.ini")),
            QStringLiteral("/home/christine/x.ini/History/image_000000002.png"));

  // W = 720: at most 51 characters, else the first and last 23.
  const QString fits(51, QLatin1Char('a'));
  EXPECT_EQ(HDRHistoryView::shortenedCaption(fits, 720), fits);
  const QString longer = QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('b'));
  EXPECT_EQ(HDRHistoryView::shortenedCaption(longer, 720),
            QString(23, QLatin1Char('a')) + QStringLiteral(" ... ") + QString(23, QLatin1Char('b')));
  // A narrow view still keeps three characters at each end.
  EXPECT_EQ(HDRHistoryView::shortenedCaption(QStringLiteral("abcdefgh"), 50), QStringLiteral("abc ... fgh"));

  const int days[] = {0, 7, 30, 90, 365, HDRHistoryView::kAllDays};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(HDRHistoryView::daysBackFor(i), days[i]) << i;
}

// One history entry as the main window writes it.
struct SEntry {
  bool project = false;
  QStringList images{QStringLiteral("shot.tif")};
  std::optional<qint64> daysAgo = 0;     // none: no "NumberOfDay"
  QColor picture = QColor(200, 40, 40);  // invalid: no picture file
  int width = -1;
  int height = -1;
  QString camera;

  SEntry &asProject() { project = true; return *this; }
  SEntry &shots(const QStringList &names) { images = names; return *this; }
  SEntry &days(std::optional<qint64> ago) { daysAgo = ago; return *this; }
  SEntry &colour(const QColor &c) { picture = c; return *this; }
  SEntry &size(int w, int h) { width = w; height = h; return *this; }
  SEntry &cameraData(const QString &c) { camera = c; return *this; }
};

// A viewer on a bare main window whose data folder is a temporary folder.
class HistoryViewTest : public ::testing::Test {
 protected:
  HistoryViewTest() : m_screen(1920) {
    GUI::InitKitResources();
    window.m_sDataFolder = dir.path() + QLatin1Char('/');
    QDir().mkpath(window.historyFolderPath());
    view = new HDRHistoryView(&window);
  }

  QString add(unsigned n, const SEntry &e = {}) {
    const QString entry = window.historyEntryFilePath(n);
    QSettings s(entry, QSettings::IniFormat);
    s.setValue("IsProject", e.project);
    s.setValue("ProductFamily", 0);
    s.setValue("Date", QStringLiteral("14.12.2026"));
    s.setValue("Time", QStringLiteral("10:%1").arg(n, 2, 10, QLatin1Char('0')));
    if (e.daysAgo) s.setValue("NumberOfDay", QDate::currentDate().toJulianDay() - *e.daysAgo);
    if (e.project) {
      const QString project = dir.filePath(QStringLiteral("p%1.lmvProject").arg(n));
      touch(project);
      s.setValue("ProjectPath", project);
    }
    s.setValue("Images", static_cast<int>(e.images.size()));
    for (int i = 0; i < e.images.size(); ++i) {
      const QString image = dir.filePath(QStringLiteral("shots/%1/%2").arg(n).arg(e.images.at(i)));
      touch(image);
      s.setValue(QString::asprintf("ImagePath_%05d", i), image);
    }
    if (e.width > 0) s.setValue("Width", e.width);
    if (e.height > 0) s.setValue("Height", e.height);
    if (!e.camera.isEmpty()) s.setValue("CameraData", e.camera);
    if (e.picture.isValid()) {
      QImage picture(273, 182, QImage::Format_RGB888);
      picture.fill(e.picture);
      EXPECT_TRUE(picture.save(window.historyPreviewFilePath(n)));
    }
    if (n > window.readHistoryIndex()) window.writeHistoryIndex(n);
    return entry;
  }
  static void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList entries(std::initializer_list<unsigned> numbers) const {
    QStringList list;
    for (unsigned n : numbers) list << window.historyEntryFilePath(n);
    return list;
  }
  void frames(int n = 300) {
    for (int i = 0; i < n; ++i) view->calcView();
  }
  int W() const { return view->viewSize().width(); }
  int H() const { return view->viewSize().height(); }
  QImage canvas() const { return view->canvas()->pixmap().toImage(); }

  ScreenWidthScope m_screen;
  QTemporaryDir dir;
  HDRMainWindow window;
  HDRHistoryView *view = nullptr;
};

TEST_F(HistoryViewTest, AgeFilterAndSearchTextPickTheEntries) {
  add(1, SEntry().shots({QStringLiteral("Holiday_a.tif")}).days(400));
  add(2, SEntry().days(100));
  add(3, SEntry().shots({QStringLiteral("c.tif"), QStringLiteral("HOLIDAY_d.tif")}).days(10));
  add(4, SEntry().days(1));
  add(5, SEntry().days(0));
  add(6, SEntry().days(std::nullopt));
  add(7, SEntry().shots({}));  // no image path: never passes
  add(8, SEntry().asProject().shots({QStringLiteral("holiday_e.tif")}));
  add(9, SEntry().asProject().days(8));
  view->reloadLists();

  const struct {
    int daysBack;
    const char *search;
    std::initializer_list<unsigned> images;
    std::initializer_list<unsigned> projects;
  } cases[] = {
      {0, "", {5, 6}, {8}},          {1, "", {4, 5, 6}, {8}},          {2, "", {3, 4, 5, 6}, {8, 9}},
      {3, "", {3, 4, 5, 6}, {8, 9}}, {4, "", {2, 3, 4, 5, 6}, {8, 9}}, {5, "", {1, 2, 3, 4, 5, 6}, {8, 9}},
      {5, "holiday", {1, 3}, {8}},   {0, "HoLiDaY", {}, {8}},          {5, "nowhere", {}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.daysBack << " '" << c.search << "'");
    // Both controls filter as they change.
    view->daysBackBox()->setCurrentIndex(c.daysBack);
    view->searchField()->setText(QString::fromLatin1(c.search));
    EXPECT_EQ(view->filteredImageEntries(), entries(c.images));
    EXPECT_EQ(view->filteredProjectEntries(), entries(c.projects));
    EXPECT_EQ(view->imageButton()->text(), QStringLiteral("Bilder (%1)").arg(c.images.size()));
    EXPECT_EQ(view->projectButton()->text(), QStringLiteral("Projekte (%1)").arg(c.projects.size()));
    // Positions stay inside the shorter lists.
    EXPECT_LE(view->mode(false).target, std::max<double>(0, static_cast<double>(c.images.size()) - 1));
    EXPECT_GE(view->mode(false).target, 0.0);
  }
}

TEST_F(HistoryViewTest, KeysAndSlotsMoveTheTargetWithinTheList) {
  for (unsigned n = 1; n <= 10; ++n) add(n);
  view->reloadLists();
  // The newest entry, slid in from a quarter entry before it.
  EXPECT_DOUBLE_EQ(view->mode(false).target, 9.0);
  EXPECT_DOUBLE_EQ(view->mode(false).current, 8.75);

  // The shortcut file shipped beside the program.
  ShortcutSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/../settings/shortcuts.ini"));
  view->setupShortcuts(&settings);
  const auto key = [&](Qt::Key k) {
    for (QShortcut *shortcut : view->findChildren<QShortcut *>())
      if (shortcut->key() == QKeySequence(k)) emit shortcut->activated();
  };
  const struct {
    const char *action;
    std::function<void()> run;
    double target;
  } steps[] = {
      {"nextPage", [&] { key(Qt::Key_PageDown); }, 9},  // int(12) held at the last index
      {"previousPage", [&] { key(Qt::Key_PageUp); }, 6},  // int(6.49)
      {"toPrev", [&] { key(Qt::Key_Left); }, 5},
      {"toNext", [&] { key(Qt::Key_Right); }, 6},
      {"toStart", [&] { key(Qt::Key_Home); }, 0},
      {"previousPage at the start", [&] { view->previousPage(); }, 0},
      {"toPrev at the start", [&] { view->toPrev(); }, 0},
      {"toEnd", [&] { key(Qt::Key_End); }, 9},
      {"toNext at the end", [&] { view->toNext(); }, 9},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.action);
    step.run();
    EXPECT_DOUBLE_EQ(view->mode(false).target, step.target);
  }

  // The empty project list holds its target at 0, and the image list keeps its own.
  view->projectButton()->click();
  EXPECT_TRUE(view->projectButton()->isChecked());
  EXPECT_FALSE(view->imageButton()->isChecked());
  for (const auto &move : {&HDRHistoryView::nextPage, &HDRHistoryView::toEnd, &HDRHistoryView::previousPage}) {
    (view->*move)();
    EXPECT_DOUBLE_EQ(view->mode(true).target, 0.0);
  }
  EXPECT_DOUBLE_EQ(view->mode(false).target, 9.0);
  // Clicking the checked button leaves it checked.
  view->projectButton()->click();
  EXPECT_TRUE(view->projectButton()->isChecked());
  view->imageButton()->click();
  EXPECT_TRUE(view->imageButton()->isChecked());
  EXPECT_FALSE(view->projectButton()->isChecked());
}

TEST_F(HistoryViewTest, PositionsSurviveUntilANewEntryResetsThem) {
  for (unsigned n = 1; n <= 3; ++n) add(n);
  view->reloadLists();
  view->setTargetPosition(false, 0);
  view->reloadLists();
  EXPECT_DOUBLE_EQ(view->mode(false).target, 0.0);
  view->resetPosition(false);
  add(4);
  view->reloadLists();
  EXPECT_DOUBLE_EQ(view->mode(false).target, 3.0);
  EXPECT_DOUBLE_EQ(view->mode(false).current, 2.75);
}

TEST_F(HistoryViewTest, CarouselDrawsThePicturesAndChoosesOnlyAHoveredOne) {
  const QString first = add(1);
  add(2, SEntry().colour(QColor()));  // its picture is missing
  const QString third = add(3, SEntry()
                                   .shots({QStringLiteral("a.tif"), QStringLiteral("b.tif"), QStringLiteral("c.tif")})
                                   .colour(QColor(40, 200, 40))
                                   .size(6000, 4000)
                                   .cameraData(QStringLiteral("Canon EOS 5D")));
  view->show();
  ASSERT_NE(view->frameTimer(), nullptr);
  EXPECT_GE(view->frameInterval(), 16.66);
  frames();
  ASSERT_NEAR(view->mode(false).current, 2.0, 0.01);

  // The newest picture stands in the middle on the line at 0.65 H, its
  // reflection 40 pixels lower; the middle of the view is it.
  const QPoint middle(W() / 2, H() * 6 / 10);
  view->view()->mousePosition = middle;
  view->calcView();
  EXPECT_EQ(view->hoverPath(), third);
  QImage shown = canvas();
  ASSERT_EQ(shown.size(), view->viewSize());
  const QRgb background = shown.pixel(2, 2);
  EXPECT_EQ(shown.pixel(middle), qRgb(40, 200, 40));
  EXPECT_EQ(shown.pixel(W() / 2, H() * 65 / 100 - 2), qRgb(40, 200, 40));
  EXPECT_EQ(shown.pixel(W() / 2, H() * 65 / 100 + 20), shown.pixel(W() - 3, H() * 65 / 100 + 20));
  const QRgb mirrored = shown.pixel(W() / 2, H() * 65 / 100 + 45);
  EXPECT_GT(qGreen(mirrored), qRed(mirrored));
  // The lower half runs from the background to a lighter shade.
  EXPECT_EQ(shown.pixel(2, H() / 2 - 1), background);
  EXPECT_GT(qGray(shown.pixel(2, H() - 2)), qGray(background));

  // The caption fades in while the same entry stays under the mouse.
  EXPECT_EQ(view->hoverCaption(),
            HDRHistoryView::shortenedCaption(HistoryImagePaths(third).at(0) + QStringLiteral(" (+2)"), W()));
  EXPECT_DOUBLE_EQ(view->captionFade(), 0.0);
  view->calcView();
  EXPECT_GT(view->captionFade(), 0.0);

  // Beside every picture: nothing hovered, nothing chosen.
  view->view()->mousePosition = QPoint(2, 2);
  view->calcView();
  EXPECT_TRUE(view->hoverPath().isEmpty());
  EXPECT_TRUE(view->hoverCaption().isEmpty());
  view->doubleClick();
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(view->resultPath().isEmpty());

  // The entry without a picture is not drawn and cannot be chosen.
  view->setTargetPosition(false, 1);
  frames();
  view->view()->mousePosition = middle;
  view->calcView();
  EXPECT_TRUE(view->hoverPath().isEmpty());
  EXPECT_EQ(canvas().pixel(middle), canvas().pixel(W() - 3, middle.y()));
  view->doubleClick();
  EXPECT_TRUE(view->isVisible());

  // The oldest is hovered and chosen; the dialog ends with it.
  view->setTargetPosition(false, 0);
  frames();
  view->autoButton()->setChecked(true);
  view->calcView();
  EXPECT_EQ(view->hoverPath(), first);
  view->doubleClick();
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(view->resultPath(), first);
  EXPECT_FALSE(view->autoButton()->isChecked());
  EXPECT_EQ(view->frameTimer(), nullptr);

  // Every show starts without a result, hover or auto play.
  view->autoButton()->setChecked(true);
  view->show();
  EXPECT_TRUE(view->resultPath().isEmpty());
  EXPECT_FALSE(view->autoButton()->isChecked());
  view->exitButton()->click();
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(view->resultPath().isEmpty());
}

TEST_F(HistoryViewTest, AnEmptyHistorySaysSoAndChoosesNothing) {
  view->show();
  view->view()->mousePosition = QPoint(W() / 2, H() * 6 / 10);
  view->calcView();
  EXPECT_EQ(view->imageButton()->text(), QStringLiteral("Bilder (0)"));
  EXPECT_TRUE(view->hoverPath().isEmpty());
  // White text in the middle band, none above it.
  const QImage shown = canvas();
  int bright = 0, brightAbove = 0;
  for (int y = 0; y < H() / 2; ++y)
    for (int x = 0; x < W(); ++x) (y >= H() * 45 / 100 ? bright : brightAbove) += qGray(shown.pixel(x, y)) > 200;
  EXPECT_GT(bright, 20);
  EXPECT_EQ(brightAbove, 0);
  view->mousePressed(W() / 2, H() * 98 / 100);
  EXPECT_DOUBLE_EQ(view->mode(false).target, 0.0);
  view->doubleClick();
  EXPECT_TRUE(view->isVisible());
  view->exitClicked();
}

TEST_F(HistoryViewTest, BarScrubsDragsMoveAndBothStopAutoPlay) {
  for (unsigned n = 1; n <= 10; ++n) add(n);
  view->reloadLists();
  // Before the first frame the bar has no place.
  view->mousePressed(W() / 2, H());
  EXPECT_DOUBLE_EQ(view->mode(false).target, 9.0);
  view->calcView();

  const int bar = static_cast<int>(0.98 * H());
  const int barTop = static_cast<int>(0.96 * H()) - 10;
  const struct {
    int x, y;
    double target;
    bool onBar;
  } presses[] = {{W() / 2, bar, 4.5, true},     {W() / 2, barTop - 1, 4.5, false}, {2 * W(), bar, 9, true},
                 {-5, H() + 10, 0, true},        {W() / 4, barTop, 2.25, true},       {W() / 2, H() + 11, 2.25, false}};
  for (const auto &p : presses) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    view->autoButton()->setChecked(true);
    view->mousePressed(p.x, p.y);
    EXPECT_DOUBLE_EQ(view->mode(false).target, p.target);
    // Only a press on the bar stops auto play.
    EXPECT_EQ(view->autoButton()->isChecked(), !p.onBar);
  }

  // Dragging to the left brings newer entries in, within the list.
  view->autoButton()->setChecked(true);
  view->cursorDrag(350, 0);
  EXPECT_DOUBLE_EQ(view->mode(false).target, 3.5);
  EXPECT_FALSE(view->autoButton()->isChecked());
  view->cursorDrag(-350 * 20, 0);
  EXPECT_DOUBLE_EQ(view->mode(false).target, 0.0);
  view->wheelZoom(120);
  EXPECT_DOUBLE_EQ(view->mode(false).target, 0.0);
}

TEST_F(HistoryViewTest, AutoPlaySwingsFromTheNewestToTheOldestAndBack) {
  add(1);
  add(2);
  view->show();
  view->autoButton()->setChecked(true);
  double lowest = 1.0, highest = 0.0;
  bool wrapped = false;
  double phase = view->autoPlayPhase();
  for (int i = 0; i < 400; ++i) {
    view->calcView();
    lowest = std::min(lowest, view->mode(false).target);
    highest = std::max(highest, view->mode(false).target);
    wrapped = wrapped || view->autoPlayPhase() < phase;
    phase = view->autoPlayPhase();
    ASSERT_GE(phase, 0.0);
    ASSERT_LE(phase, 1.0);
  }
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
  EXPECT_TRUE(wrapped);
  view->exitClicked();
}

TEST_F(HistoryViewTest, PictureCacheKeepsFiveHundredPicturesAndRefusesHugeOnes) {
  // A picture is read once: a changed file shows the kept picture.
  const QString path = dir.filePath(QStringLiteral("p.png"));
  QImage red(20, 10, QImage::Format_RGB888);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(path));
  EXPECT_EQ(view->cachedPicture(path).size(), QSize(20, 10));
  QImage blue(30, 10, QImage::Format_RGB888);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(path));
  EXPECT_EQ(view->cachedPicture(path).size(), QSize(20, 10));
  EXPECT_EQ(view->cachedPictureCount(), 1);

  // Missing files hold their slots with a null picture; the 501st path
  // replaces the first slot, and the path read first comes back anew.
  for (int i = 1; i < HDRHistoryView::kCacheSlots; ++i)
    EXPECT_TRUE(view->cachedPicture(dir.filePath(QStringLiteral("missing%1.png").arg(i))).isNull());
  EXPECT_EQ(view->cachedPictureCount(), HDRHistoryView::kCacheSlots);
  EXPECT_TRUE(view->cachedPicture(dir.filePath(QStringLiteral("missing%1.png").arg(500))).isNull());
  EXPECT_EQ(view->cachedPicture(path).size(), QSize(30, 10));
  EXPECT_EQ(view->cachedPictureCount(), HDRHistoryView::kCacheSlots);
  view->clearPictureCache();
  EXPECT_EQ(view->cachedPictureCount(), 0);

  // A large picture is read scaled down; a header claiming a giant picture
  // and a damaged file give no picture.
  const QString large = dir.filePath(QStringLiteral("large.png"));
  QImage big(2000, 1000, QImage::Format_RGB888);
  big.fill(Qt::green);
  ASSERT_TRUE(big.save(large));
  const QImage scaled = view->cachedPicture(large);
  EXPECT_LE(static_cast<qint64>(scaled.width()) * scaled.height(), 250000);
  EXPECT_NEAR(static_cast<double>(scaled.width()) / scaled.height(), 2.0, 0.01);

  const QString giant = dir.filePath(QStringLiteral("giant.png"));
  {
    QFile file(giant);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A PNG signature and an IHDR of 100000 x 100000 pixels, nothing else.
    file.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00802000000"));
  }
  EXPECT_TRUE(view->cachedPicture(giant).isNull());
  const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
  {
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  EXPECT_TRUE(view->cachedPicture(damaged).isNull());
}

TEST_F(HistoryViewTest, ClearingAsksFirstAndNoKeepsEverything) {
  add(1);
  add(2, SEntry().asProject());
  view->show();
  frames(5);
  ASSERT_GT(view->cachedPictureCount(), 0);
  const QDir history(window.historyFolderPath());
  const int files = static_cast<int>(history.entryList(QDir::Files).size());
  ASSERT_GE(files, 4);

  const char *answers[] = {"Nein", "Ja"};
  for (const char *answer : answers) {
    SCOPED_TRACE(answer);
    QString defaultButton;
    const auto shown = RunRecordingModals([&] { view->clearClicked(); }, [&](QWidget *dialog) {
      auto *box = qobject_cast<QMessageBox *>(dialog);
      if (box == nullptr) return;
      if (box->defaultButton() != nullptr) defaultButton = box->defaultButton()->text();
      for (QAbstractButton *button : box->buttons())
        if (button->text() == QLatin1String(answer)) button->click();
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("History löschen?"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Wollen Sie alle History Einträge endgültig löschen?"));
    EXPECT_EQ(shown[0].buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(defaultButton, QStringLiteral("Ja"));
    // "Nein" keeps everything and the viewer open.
    if (QLatin1String(answer) == QLatin1String("Nein")) {
      EXPECT_EQ(history.entryList(QDir::Files).size(), files);
      EXPECT_TRUE(view->isVisible());
      EXPECT_GT(view->cachedPictureCount(), 0);
    }
  }
  // "Ja" deleted every file, emptied the cache and closed without a choice.
  EXPECT_TRUE(history.entryList(QDir::Files).isEmpty());
  EXPECT_EQ(view->cachedPictureCount(), 0);
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(view->resultPath().isEmpty());
  EXPECT_TRUE(view->filteredImageEntries().isEmpty());
}

TEST_F(HistoryViewTest, NoCanvasBufferDrawsNothingAndHoversNothing) {
  add(1);
  view->show();
  frames();
  view->view()->mousePosition = QPoint(W() / 2, H() * 6 / 10);
  view->calcView();
  ASSERT_FALSE(view->hoverPath().isEmpty());
  // The engine has no scratch buffer to give.
  MP_ArmScratchBufferFailure(0);
  view->calcView();
  MP_ArmScratchBufferFailure(-1);
  EXPECT_TRUE(view->hoverPath().isEmpty());
  view->exitClicked();
}

// The viewer with a few synthetic entries, one hovered, rendered in each
// language into LMV_LOOK_DIR (or a temporary folder) for a look.
class HistoryViewLook : public HistoryViewTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(HistoryViewLook, RendersTheCarouselWithItsCaption) {
  const QByteArray env = qgetenv("LMV_LOOK_DIR");
  const QString folder = env.isEmpty() ? dir.path() : QString::fromLocal8Bit(env);
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  {
    HDRHistoryView look(&window);
    const QColor colours[] = {{70, 110, 170}, {180, 120, 60}, {90, 150, 90}, {150, 80, 130}, {200, 180, 90}};
    for (unsigned n = 1; n <= 5; ++n) {
      add(n, SEntry()
                 .shots({QStringLiteral("IMG_%1_a.tif").arg(n), QStringLiteral("IMG_%1_b.tif").arg(n),
                         QStringLiteral("IMG_%1_c.tif").arg(n)})
                 .colour(QColor())
                 .size(6000, 4000)
                 .cameraData(QStringLiteral("Canon EOS 5D Mark IV")));
      // A synthetic landscape: sky gradient, sun, hills.
      QImage picture(273, 182, QImage::Format_RGB888);
      for (int y = 0; y < 182; ++y)
        for (int x = 0; x < 273; ++x) {
          const QColor sky = colours[n - 1].lighter(100 + y / 2);
          const bool hill = y > 120 + 20 * std::sin(x / 30.0 + n);
          const bool sun = (x - 200) * (x - 200) + (y - 50) * (y - 50) < 300;
          picture.setPixelColor(x, y, hill ? QColor(40, 80 + n * 10, 40) : sun ? QColor(250, 230, 150) : sky);
        }
      ASSERT_TRUE(picture.save(window.historyPreviewFilePath(n)));
    }
    look.show();
    for (int i = 0; i < 300; ++i) look.calcView();
    look.view()->mousePosition = QPoint(look.viewSize().width() / 2, look.viewSize().height() * 6 / 10);
    for (int i = 0; i < 400; ++i) look.calcView();
    QCoreApplication::processEvents();
    const QString path = folder + QStringLiteral("/history_view_%1.png").arg(locale);
    EXPECT_TRUE(look.grab().save(path)) << path.toStdString();
    look.exitClicked();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, HistoryViewLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
