// The texture page of the painter: the 8 x 8 grid of the user slots, the
// overlay buttons of a texture thumbnail (delayed, hovered, pressed, and a
// press that never selects), the creation preview's fading, closing with
// and without a chosen texture, and the set commands with their questions
// over user texture files made by the test itself.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTranslator>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "kit/hide_capsules.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/user_textures.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/texture_selector.h"
#include "modules/selectivepainter/texture_thumbnail.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/model/user_texture_fixture.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

using namespace UserTextureTest;

namespace {

void SendMouse(QWidget *w, QEvent::Type type, QPoint p) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

void Click(QWidget *w, QPoint p) {
  SendMouse(w, QEvent::MouseMove, p);
  SendMouse(w, QEvent::MouseButtonPress, p);
  SendMouse(w, QEvent::MouseButtonRelease, p);
}

void Leave(QWidget *w) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(w, &event);
}

QPoint Centre(const CSePa_ThumbnailButton *b) { return b->Rect().center(); }

struct Query {
  QString title;
  QString text;
  bool ask;
};

class TextureSelector : public ::testing::Test {
 protected:
  TextureSelector() : screen(1920) {
    data = Helper::UserDataFolder();
    QDir(UserTextureFolder(data)).removeRecursively();
    ReloadUserTextures(data);
    selector = std::make_unique<CSePa_Selector>(nullptr);
    SSePa_TextureServices &s = selector->Services();
    s.query = [this](const QString &title, const QString &text, const QString &, const QString &, bool ask) {
      queries.push_back({title, text, ask});
      return answer;
    };
    s.warn = [this](const QString &, const QString &text) { warnings << text; };
    s.selectImageFile = [this] {
      ++imageDialogs;
      return imagePath;
    };
    s.loadTexture = [this](const QString &, int id, int *) {
      loads.push_back(id);
      return WriteUserTextureFile(data, id, FixtureTexture(id).data());
    };
    s.saveTextureAsImage = [this](int id) {
      saves.push_back(id);
      return 0;
    };
    s.selectDatabaseToLoad = [this] { return databasePath; };
    s.selectDatabaseToSave = [this] { return databasePath; };
  }
  ~TextureSelector() override {
    selector.reset();
    QDir(UserTextureFolder(data)).removeRecursively();
    ReloadUserTextures(data);
  }

  void Fill(std::initializer_list<int> ids) {
    for (int slot : ids) ASSERT_TRUE(WriteFixtureTexture(data, slot, slot));
    ReloadUserTextures(data);
    selector->UpdateThumbnails();
  }
  void ShowSelector() {
    selector->resize(900, 700);
    selector->show();
    QCoreApplication::processEvents();
  }
  // Opens the extra buttons of a thumbnail by hovering and clicking the open button.
  void OpenExtraButtons(CSePa_TextureThumbnail *t) {
    SendMouse(t, QEvent::MouseMove, QPoint(t->width() / 2, t->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->Button(0)->IsShown(); }, 3000));
    Click(t, Centre(t->Button(0)));
    ASSERT_TRUE(t->ExtraButtonsOpen());
  }

  ScreenWidthScope screen;
  QString data;
  std::unique_ptr<CSePa_Selector> selector;
  std::vector<Query> queries;
  QStringList warnings;
  bool answer = true;
  int imageDialogs = 0;
  QString imagePath;
  QString databasePath;
  std::vector<int> loads;
  std::vector<int> saves;
};

TEST_F(TextureSelector, TheGridShowsTheUserSlotsFramesTheChosenOneAndFitsTheLargestSquares) {
  ASSERT_EQ(selector->ThumbnailCount(), 64);
  EXPECT_EQ(selector->Rows(), 8);
  EXPECT_EQ(selector->Columns(), 8);
  Fill({803, 810});
  selector->SetSelectedTexture(810);
  selector->UpdateThumbnails();
  ShowSelector();
  for (int i = 0; i < 64; ++i) {
    SCOPED_TRACE(i);
    CSePa_TextureThumbnail *t = selector->Thumbnail(i);
    EXPECT_EQ(t->Content().m_iTextureIdx, 800 + i);
    EXPECT_EQ(t->Content().m_bSelected, i == 10);
    EXPECT_EQ(t->Content().m_bHasTextureFile, i == 3 || i == 10);
    // Only a filled slot has the border; row-major places.
    EXPECT_EQ(t->styleSheet().isEmpty(), !(i == 3 || i == 10));
    if (i % 8 > 0) {
      EXPECT_GT(t->x(), selector->Thumbnail(i - 1)->x());
      EXPECT_EQ(t->y(), selector->Thumbnail(i - 1)->y());
    }
    if (i >= 8) {
      EXPECT_GT(t->y(), selector->Thumbnail(i - 8)->y());
    }
    // 900 x 700 less two button heights: min(900 / 8, 632 / 8) - 5 = 74.
    EXPECT_EQ(t->size(), QSize(74, 74));
  }
  EXPECT_TRUE(selector->HasTextures());
  EXPECT_EQ(selector->Thumbnail(3)->styleSheet(), QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                                                      .arg((MP_UI_GetStyleGreyShade(1) >> 16) & 0xFF)
                                                      .arg((MP_UI_GetStyleGreyShade(1) >> 8) & 0xFF)
                                                      .arg(MP_UI_GetStyleGreyShade(1) & 0xFF));
  // Without a style to name the selection colour no frame is drawn: the
  // chosen thumbnail shows its texture to the edge (blue of seed 810).
  const QImage chosen = selector->Thumbnail(10)->icon().pixmap(QSize(64, 64)).toImage();
  ASSERT_EQ(chosen.size(), QSize(64, 64));
  EXPECT_EQ(chosen.pixelColor(0, 30).blue(), (810 * 37) & 0xFF);
  EXPECT_EQ(chosen.pixelColor(32, 32).blue(), (810 * 37) & 0xFF);
  const QImage other = selector->Thumbnail(3)->icon().pixmap(QSize(64, 64)).toImage();
  EXPECT_EQ(other.pixelColor(0, 30).blue(), (803 * 37) & 0xFF);
}

TEST(TextureSelectionFrame, TwoColouredLinesAndOneGreyOrFourAndTwoOnVeryLargeScreens) {
  for (int width : {1920, 3840}) {
    SCOPED_TRACE(width);
    ScreenWidthScope screen(width);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    SePa_DrawSelectionFrame(&image, QColor(0x59, 0xB0, 0x2F));
    const int coloured = width >= 3840 ? 4 : 2, grey = width >= 3840 ? 2 : 1;
    for (int k = 0; k < coloured + grey + 1; ++k) {
      SCOPED_TRACE(k);
      const QRgb wanted = k < coloured ? qRgb(0x59, 0xB0, 0x2F) : k < coloured + grey ? qRgb(0x2E, 0x2E, 0x2E) : qRgb(10, 20, 30);
      // A rectangle to (w - 2 - k, h - 2 - k) drawn with a 1-pixel pen
      // covers columns k..63 - k and rows k..47 - k: the frame is even.
      EXPECT_EQ(image.pixel(k, 24), wanted);
      EXPECT_EQ(image.pixel(32, k), wanted);
      EXPECT_EQ(image.pixel(63 - k, 24), wanted);
      EXPECT_EQ(image.pixel(32, 47 - k), wanted);
    }
  }
}

TEST(TextureThumbnailButtons, SizesAndPlacesFollowTheIconAndTheScreen) {
  const struct {
    int screenWidth;
    int iconSide;
    int side;
  } cases[] = {{1920, 25, 10}, {1920, 64, 20}, {1920, 190, 24}, {3840, 190, 36}, {3840, 25, 15}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << " / " << c.iconSide);
    ScreenWidthScope screen(c.screenWidth);
    CSePa_TextureThumbnail t(nullptr);
    t.SetThumbnailSize(QSize(c.iconSide + 10, c.iconSide + 10));
    t.LayoutButtons();
    const int s = c.side, i = c.iconSide;
    for (int b = 0; b < CSePa_TextureThumbnail::eBUTTON_COUNT; ++b) EXPECT_EQ(t.Button(b)->Rect().width(), s);
    EXPECT_EQ(t.Button(0)->Rect().topLeft(), QPoint(i - s, 10));
    EXPECT_EQ(t.Button(1)->Rect().topLeft(), QPoint(i - s, 10));
    EXPECT_EQ(t.Button(2)->Rect().topLeft(), QPoint(10, 10));
    EXPECT_EQ(t.Button(3)->Rect().topLeft(), QPoint(10, i - s));
    EXPECT_EQ(t.Button(4)->Rect().topLeft(), QPoint(i - s, i - s));
    EXPECT_EQ(t.Button(0)->IconRect().width(), s > 20 ? 20 : s);
  }
}

TEST_F(TextureSelector, OverlayButtonsAppearAfterHalfASecondAndAPressOnThemNeverSelects) {
  Fill({803});
  ShowSelector();
  QSignalSpy selects(selector.get(), &CSePa_Selector::SigTextureSelect);
  QSignalSpy closes(selector.get(), &CSePa_Selector::SigClose);
  CSePa_TextureThumbnail *empty = selector->Thumbnail(0);
  CSePa_ThumbnailButton *open = empty->Button(CSePa_TextureThumbnail::eBUTTON_OPEN);
  const QPoint middle(empty->width() / 2, empty->height() / 2);
  const QImage emptyBefore = empty->grab().toImage();

  // Leaving before the half second leaves the open button hidden.
  SendMouse(empty, QEvent::MouseMove, middle);
  EXPECT_TRUE(open->IsWaiting());
  EXPECT_FALSE(open->IsShown());
  Leave(empty);
  EXPECT_FALSE(open->IsWaiting());
  QTest::qWait(700);
  EXPECT_FALSE(open->IsShown());

  // Resting on it shows the button; the pointer on it hovers, a press presses.
  SendMouse(empty, QEvent::MouseMove, middle);
  ASSERT_TRUE(QTest::qWaitFor([&] { return open->IsShown(); }, 3000));
  SendMouse(empty, QEvent::MouseMove, Centre(open));
  EXPECT_EQ(open->State(), 1);
  EXPECT_TRUE(open->IsTipShown());
  SendMouse(empty, QEvent::MouseButtonPress, Centre(open));
  EXPECT_EQ(open->State(), 2);
  EXPECT_FALSE(empty->isDown());
  SendMouse(empty, QEvent::MouseButtonRelease, Centre(open));
  EXPECT_FALSE(open->IsShown());
  EXPECT_TRUE(empty->Button(CSePa_TextureThumbnail::eBUTTON_CLOSE)->IsWaiting());
  for (int b = CSePa_TextureThumbnail::eBUTTON_LOAD; b <= CSePa_TextureThumbnail::eBUTTON_DELETE; ++b)
    EXPECT_TRUE(empty->Button(b)->IsShown());
  EXPECT_EQ(selects.size(), 0);
  EXPECT_EQ(closes.size(), 0);

  // The delete button is painted only on a slot with a file: there the
  // picture changes, on the empty slot it stays as it was.
  CSePa_TextureThumbnail *filled = selector->Thumbnail(3);
  const QImage filledBefore = filled->grab().toImage();
  OpenExtraButtons(filled);
  EXPECT_FALSE(empty->Button(CSePa_TextureThumbnail::eBUTTON_DELETE)->IsEnabled());
  EXPECT_TRUE(filled->Button(CSePa_TextureThumbnail::eBUTTON_DELETE)->IsEnabled());
  const QImage emptyAfter = empty->grab().toImage();
  const QImage filledAfter = filled->grab().toImage();
  const QRect deleteRect = filled->Button(CSePa_TextureThumbnail::eBUTTON_DELETE)->Rect();
  const QRect loadRect = filled->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->Rect();
  EXPECT_EQ(emptyAfter.copy(deleteRect), emptyBefore.copy(deleteRect));
  EXPECT_NE(emptyAfter.copy(loadRect), emptyBefore.copy(loadRect));
  EXPECT_NE(filledAfter.copy(deleteRect), filledBefore.copy(deleteRect));
  // A shown button in its normal state is framed raised: light top edge.
  EXPECT_EQ(filledAfter.pixelColor(deleteRect.left(), deleteRect.top()).rgb(), QColor(Qt::darkGray).rgb());

  // A click on the load button loads and does not select.
  Click(empty, Centre(empty->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)));
  EXPECT_EQ(imageDialogs, 1);
  EXPECT_EQ(selects.size(), 0);
  EXPECT_EQ(closes.size(), 0);
  // Save hands the slot to the image export.
  Click(empty, Centre(empty->Button(CSePa_TextureThumbnail::eBUTTON_SAVE)));
  EXPECT_EQ(saves, std::vector<int>{800});
  // Leaving with the extra buttons open keeps them.
  Leave(empty);
  EXPECT_TRUE(empty->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->IsShown());
  // The close button (after its half second) folds them again.
  CSePa_ThumbnailButton *close = empty->Button(CSePa_TextureThumbnail::eBUTTON_CLOSE);
  ASSERT_TRUE(QTest::qWaitFor([&] { return close->IsShown(); }, 3000));
  Click(empty, Centre(close));
  EXPECT_FALSE(empty->ExtraButtonsOpen());
  EXPECT_FALSE(empty->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->IsShown());
  EXPECT_TRUE(open->IsWaiting());

  // A click beside the buttons selects the texture and closes the page.
  Click(empty, middle);
  ASSERT_EQ(selects.size(), 1);
  EXPECT_EQ(selects.first().at(0).toInt(), 800);
  EXPECT_EQ(closes.size(), 1);

  // Resetting the page's overlay buttons hides every one, pending or shown.
  selector->StopOverlayButtons();
  for (int i : {0, 3})
    for (int b = 0; b < CSePa_TextureThumbnail::eBUTTON_COUNT; ++b) {
      EXPECT_FALSE(selector->Thumbnail(i)->Button(b)->IsShown());
      EXPECT_FALSE(selector->Thumbnail(i)->Button(b)->IsWaiting());
    }
}

TEST_F(TextureSelector, TheCreationPreviewFadesOnlyTheSlotsCreatingWouldFill) {
  const float down[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.1f};
  const float up[] = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f, 1.0f};
  for (bool withFiles : {false, true}) {
    SCOPED_TRACE(withFiles);
    if (withFiles) Fill({803, 810});
    ShowSelector();
    EXPECT_FLOAT_EQ(selector->DimValue(), 1.0f);
    selector->OnEnterCreateSetButton();
    EXPECT_TRUE(selector->DimTimer()->isActive());
    EXPECT_EQ(selector->DimTimer()->interval(), 25);
    for (float v : down) {
      selector->OnDimTimeot();
      EXPECT_NEAR(selector->DimValue(), v, 1e-5);
    }
    for (int i = 0; i < 64; ++i) {
      SCOPED_TRACE(i);
      const bool full = i == 0 || i == 7 || i == 56 || i == 63 || (withFiles && (i == 3 || i == 10));
      EXPECT_NEAR(selector->Thumbnail(i)->Opacity(), full ? 1.0f : 0.1f, 1e-5);
    }
    selector->OnLeaveCreateSetButton();
    for (float v : up) {
      selector->OnDimTimeot();
      EXPECT_NEAR(selector->DimValue(), v, 1e-5);
    }
    EXPECT_FLOAT_EQ(selector->Thumbnail(1)->Opacity(), 1.0f);
    // Hiding stops a fade where it is; the next show starts undimmed.
    selector->OnEnterCreateSetButton();
    selector->OnDimTimeot();
    selector->hide();
    EXPECT_FALSE(selector->DimTimer()->isActive());
    EXPECT_NEAR(selector->DimValue(), 0.8f, 1e-5);
    selector->show();
    EXPECT_FLOAT_EQ(selector->DimValue(), 1.0f);
    EXPECT_FLOAT_EQ(selector->Thumbnail(1)->Opacity(), 1.0f);
    selector->hide();
  }
}

TEST_F(TextureSelector, ClosingReappliesThePreviousTextureAndAStrayIndexOnlyCloses) {
  std::vector<QString> order;
  QObject::connect(selector.get(), &CSePa_Selector::SigTextureSelect,
                   [&](int id) { order.push_back(QStringLiteral("select %1").arg(id)); });
  QObject::connect(selector.get(), &CSePa_Selector::SigClose, [&] { order.push_back(QStringLiteral("close")); });
  selector->SetSelectedTexture(805);
  selector->CloseButton()->click();
  EXPECT_EQ(order, (std::vector<QString>{"select 805", "close"}));
  order.clear();
  selector->SetSelectedTexture(-1);
  selector->OnClose();
  EXPECT_EQ(order, std::vector<QString>{"close"});
  order.clear();
  selector->OnTextureSelect(64);
  selector->OnTextureSelect(-1);
  EXPECT_EQ(order, (std::vector<QString>{"close", "close"}));
  order.clear();
  selector->OnTextureSelect(63);
  EXPECT_EQ(order, (std::vector<QString>{"select 863", "close"}));
  // Stray indices are ignored by the slot commands.
  selector->OnTextureSave(64);
  selector->OnTextureLoad(-1);
  selector->OnTextureDelete(64);
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(imageDialogs, 0);
  EXPECT_TRUE(queries.empty());
}

TEST_F(TextureSelector, TheSetButtonsUnfoldOnlyWhatTheSetAllowsAndFoldBack) {
  ShowSelector();
  CSePa_TextureDatabaseControls *controls = selector->DatabaseControls();
  using C = CSePa_TextureDatabaseControls;
  EXPECT_FALSE(controls->SetControlsShown());
  EXPECT_TRUE(controls->DatabaseButton()->isEnabled());
  for (int i = 0; i < C::eSET_COUNT; ++i) EXPECT_EQ(controls->SetCapsule(i)->currentIndex(), 0);
  controls->DatabaseButton()->click();
  EXPECT_TRUE(controls->SetControlsShown());
  EXPECT_FALSE(controls->DatabaseButton()->isEnabled());
  for (int i = 0; i < C::eSET_COUNT; ++i) EXPECT_EQ(controls->SetCapsule(i)->currentIndex(), 1);
  // An empty set: only loading works, and it asks nothing.
  EXPECT_TRUE(controls->SetButton(C::eSET_LOAD)->isEnabled());
  for (int i : {C::eSET_SAVE, C::eSET_RESET, C::eSET_CREATE}) EXPECT_FALSE(controls->SetButton(i)->isEnabled());
  controls->SetButton(C::eSET_LOAD)->click();
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_FALSE(queries[0].ask);
  EXPECT_EQ(queries[0].title, QStringLiteral("Texturdatenbank laden"));

  Fill({800});
  controls->OnShowSetControls();
  for (int i = 0; i < C::eSET_COUNT; ++i) EXPECT_TRUE(controls->SetButton(i)->isEnabled());
  controls->SetButton(C::eSET_LOAD)->click();
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_TRUE(queries[1].ask);

  // Half a second after the pointer left, the buttons fold; coming back in
  // time keeps them.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(controls, &leave);
  EXPECT_TRUE(controls->HideTimer()->isActive());
  EXPECT_EQ(controls->HideTimer()->interval(), 500);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(controls, &enter);
  EXPECT_FALSE(controls->HideTimer()->isActive());
  QCoreApplication::sendEvent(controls, &leave);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controls->SetControlsShown(); }, 3000));
  EXPECT_TRUE(controls->DatabaseButton()->isEnabled());
  EXPECT_EQ(controls->SetCapsule(C::eSET_SAVE)->currentIndex(), 0);
  // A new show of the strip folds them as well.
  controls->OnShowSetControls();
  controls->hide();
  controls->show();
  EXPECT_FALSE(controls->SetControlsShown());
  // The create button's hover drives the preview.
  controls->OnShowSetControls();
  emit controls->SetButton(C::eSET_CREATE)->SigEnter();
  EXPECT_FLOAT_EQ(selector->DimTarget(), 0.1f);
  emit controls->SetButton(C::eSET_CREATE)->SigLeave();
  EXPECT_FLOAT_EQ(selector->DimTarget(), 1.0f);
}

TEST_F(TextureSelector, DeletingResettingAndCreatingAskFirst) {
  Fill({803, 806});
  // Delete: "no" keeps the file, "yes" deletes it and refreshes the grid.
  answer = false;
  selector->OnTextureDelete(6);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0].title, QStringLiteral("Textur löschen"));
  EXPECT_TRUE(queries[0].ask);
  EXPECT_TRUE(HasUserTextureFile(data, 806));
  answer = true;
  selector->OnTextureDelete(6);
  EXPECT_FALSE(HasUserTextureFile(data, 806));
  EXPECT_EQ(MP_UI_GetTextureData(806), nullptr);
  EXPECT_FALSE(selector->Thumbnail(6)->Content().m_bHasTextureFile);
  EXPECT_TRUE(selector->Thumbnail(3)->Content().m_bHasTextureFile);

  // Create fills every other slot from the one left.
  queries.clear();
  answer = false;
  selector->OnCreateSet();
  EXPECT_EQ(PresentFiles(data).size(), 1);
  answer = true;
  selector->OnCreateSet();
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(queries[1].title, QStringLiteral("Texturdatenbank erzeugen"));
  EXPECT_EQ(PresentFiles(data).size(), 64);
  EXPECT_TRUE(selector->Thumbnail(6)->Content().m_bHasTextureFile);
  EXPECT_NE(MP_UI_GetTextureData(806), nullptr);
  EXPECT_TRUE(warnings.isEmpty());

  // Reset: asked always; "yes" empties all 64 slots.
  queries.clear();
  answer = false;
  selector->OnResetSet();
  EXPECT_EQ(PresentFiles(data).size(), 64);
  answer = true;
  selector->OnResetSet();
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(queries[1].title, QStringLiteral("Texturdatenbank zurücksetzen"));
  EXPECT_TRUE(queries[1].ask);
  EXPECT_TRUE(PresentFiles(data).isEmpty());
  EXPECT_FALSE(selector->HasTextures());
  EXPECT_EQ(MP_UI_GetTextureData(803), nullptr);

  // Creating from nothing says so and writes nothing.
  selector->OnCreateSet();
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(PresentFiles(data).isEmpty());
}

TEST_F(TextureSelector, DatabasesAreSavedAndLoadedAndADamagedOneIsRefusedWithAMessage) {
  QTemporaryDir dir;
  Fill({801, 862});
  // Save: ".tdb" is appended, the set's bytes are stored.
  databasePath = dir.path() + QStringLiteral("/My Set");
  selector->OnSaveSet();
  const QString saved = databasePath + QStringLiteral(".tdb");
  ASSERT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(QFileInfo(saved).size(), 68 + 2 * kTextureDatabaseEntryBytes);
  EXPECT_TRUE(queries.empty());

  // A damaged database: refused with a message naming it; nothing changes.
  const QString damaged = dir.path() + QStringLiteral("/damaged.tdb");
  ASSERT_TRUE(WriteBytes(damaged, FixtureDatabase(70, std::vector<unsigned char>(70, 0))));
  const QByteArray before = ReadBytes(UserTextureFilePath(data, 801));
  databasePath = damaged;
  selector->OnLoadSet();
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains(damaged));
  EXPECT_EQ(PresentFiles(data), QStringList({QStringLiteral("sp_001.dat"), QStringLiteral("sp_062.dat")}));
  EXPECT_TRUE(ReadBytes(UserTextureFilePath(data, 801)) == before);

  // A good one replaces the set and refreshes the grid.
  const QString other = dir.path() + QStringLiteral("/other.tdb");
  ASSERT_TRUE(WriteBytes(other, FixtureDatabase(64, [] {
    std::vector<unsigned char> o(64, 0);
    o[20] = 1;
    return o;
  }())));
  databasePath = other;
  ShowSelector();
  selector->Thumbnail(1)->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->Show();
  selector->OnLoadSet();
  EXPECT_EQ(warnings.size(), 1);
  EXPECT_EQ(PresentFiles(data), QStringList(QStringLiteral("sp_020.dat")));
  EXPECT_TRUE(selector->Thumbnail(20)->Content().m_bHasTextureFile);
  EXPECT_FALSE(selector->Thumbnail(1)->Content().m_bHasTextureFile);
  EXPECT_FALSE(selector->Thumbnail(1)->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->IsShown());
  // Cancelling the dialog changes nothing.
  databasePath.clear();
  selector->OnLoadSet();
  EXPECT_EQ(PresentFiles(data), QStringList(QStringLiteral("sp_020.dat")));
}

TEST_F(TextureSelector, ASlotWhoseFileCannotBeReadIsReportedAndStaysEmpty) {
  Fill({802});
  ASSERT_TRUE(QDir().mkpath(UserTextureFolder(data)));
  ASSERT_TRUE(WriteBytes(UserTextureFilePath(data, 804), QByteArray(1000, 'x')));
  // Loading into a slot writes its file and refreshes.
  imagePath = QStringLiteral("/some/picture.png");
  selector->OnTextureLoad(9);
  EXPECT_EQ(loads, std::vector<int>{809});
  EXPECT_TRUE(selector->Thumbnail(9)->Content().m_bHasTextureFile);
  // The next reload names the damaged file; its slot stays empty.
  answer = true;
  selector->OnTextureDelete(2);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains(QStringLiteral("sp_004.dat")));
  EXPECT_EQ(MP_UI_GetTextureData(804), nullptr);
  EXPECT_EQ(selector->UnavailableFiles(), QStringList(QStringLiteral("sp_004.dat")));
  EXPECT_TRUE(selector->Thumbnail(4)->Content().m_bHasTextureFile);
}

using SePaWindowTest::PainterWindow;

TEST(SePaThumbnail, AnEmptyThumbnailShowsEightCheckersDarkAtTheTopLeft) {
  // An icon of 128 pixels: squares of 16, the larger of 128 / 8 and 16; a
  // smaller icon keeps squares of 16.
  for (int side : {138, 60}) {
    SCOPED_TRACE(side);
    CSePa_Thumbnail thumbnail(true);
    thumbnail.SetThumbnailSize(QSize(side, side));
    thumbnail.Clear();
    ASSERT_EQ(thumbnail.ShownState(), CSePa_Thumbnail::eSTATE_PLACEHOLDER);
    const QImage icon = thumbnail.icon().pixmap(thumbnail.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(side - 10, side - 10));
    const struct {
      int x, y;
      QRgb colour;
    } checks[] = {{0, 0, 0xFF585858u},  {15, 15, 0xFF585858u}, {16, 0, 0xFFA8A8A8u},
                  {0, 16, 0xFFA8A8A8u}, {8, 0, 0xFF585858u},   {16, 16, 0xFF585858u}};
    for (const auto &c : checks) {
      EXPECT_EQ(icon.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
    if (side == 138) {
      EXPECT_EQ(icon.pixel(127, 127), 0xFF585858u);
    }
  }
}

TEST_F(PainterWindow, AThumbnailOfTheTexturePagePicksTheMasksTextureAndClosingRestoresTheOldOne) {
  bool result = false;
  int picked = -2, restored = -2, pageAfterPick = -1, pageAfterClose = -1;
  bool framed = false;
  ShowAndRun(-1, [&] {
    CSePa_CentralControls *central = window->CentralControls();
    CSePa_Selector *selector = central->Selector();
    SSePa_MaskTypeParam &record = Masks()->GetTypeParam(Masks()->Selected());
    central->OnOpenSelector(805);
    framed = selector->Thumbnail(5)->Content().m_bSelected && !selector->Thumbnail(6)->Content().m_bSelected;
    selector->Thumbnail(12)->click();
    picked = record.iTXT_TextureIdx;
    pageAfterPick = central->CurrentPage();
    // Another texture is looked at, then the page is closed: the old one is back.
    record.iTXT_TextureIdx = 3;
    central->OnOpenSelector(805);
    selector->CloseButton()->click();
    restored = record.iTXT_TextureIdx;
    pageAfterClose = central->CurrentPage();
  }, &result);
  EXPECT_TRUE(framed);
  EXPECT_EQ(picked, 812);
  EXPECT_EQ(restored, 805);
  EXPECT_EQ(pageAfterPick, CSePa_CentralControls::ePAGE_IMAGE);
  EXPECT_EQ(pageAfterClose, CSePa_CentralControls::ePAGE_IMAGE);
}

// The page as a photographer sees it, in German and English: five filled
// slots, the chosen one framed, the set buttons unfolded and one slot with
// its extra buttons open. LMV_RENDER_DIR keeps the pictures.
class TextureSelectorLook : public TextureSelector, public ::testing::WithParamInterface<const char *> {};

TEST_P(TextureSelectorLook, RendersTheGridTheFramesAndTheButtons) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  selector.reset();
  selector = std::make_unique<CSePa_Selector>(nullptr);
  Fill({800, 809, 818, 827, 863});
  ASSERT_TRUE(QDir().mkpath(UserTextureFolder(data)));
  ASSERT_TRUE(WriteBytes(UserTextureFilePath(data, 805), QByteArray(10, 'x')));
  selector->SetSelectedTexture(818);
  selector->UpdateThumbnails();
  selector->resize(900, 700);
  selector->show();
  QCoreApplication::processEvents();
  selector->DatabaseControls()->OnShowSetControls();
  OpenExtraButtons(selector->Thumbnail(9));
  const QImage grid = selector->grab().toImage();
  EXPECT_TRUE(grid.save(folder + QStringLiteral("/texture_selector_%1.png").arg(locale)));
  // Dimmed as while the pointer rests on the create button.
  selector->OnEnterCreateSetButton();
  for (int i = 0; i < 6; ++i) selector->OnDimTimeot();
  EXPECT_TRUE(selector->grab().toImage().save(folder + QStringLiteral("/texture_selector_dimmed_%1.png").arg(locale)));
  const QString database = selector->DatabaseControls()->DatabaseButton()->text().trimmed();
  const QString close = selector->CloseButton()->text().trimmed();
  if (locale == QStringLiteral("de_DE")) {
    EXPECT_EQ(database, QStringLiteral("Texturdatenbank"));
    EXPECT_EQ(close, QStringLiteral("Schließen"));
  } else {
    EXPECT_EQ(database, QStringLiteral("Texture database"));
    EXPECT_EQ(close, QStringLiteral("Close"));
  }
  EXPECT_TRUE(selector->Thumbnail(9)->Button(CSePa_TextureThumbnail::eBUTTON_LOAD)->TipText().contains(
      locale == QStringLiteral("de_DE") ? QStringLiteral("Textur") : QStringLiteral("texture")));
  selector.reset();
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Locales, TextureSelectorLook, ::testing::Values("de_DE", "en_US"));

}  // namespace
