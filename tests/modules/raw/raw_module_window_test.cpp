// The RAW module window with a small synthetic series: opening only with a
// series, the category row and the active content, a slider change written
// into the working record, group defaults and presets in the panel, the
// value block handed over by "Anwenden", the busy phase, the column sizes of
// the three screen classes and the zoom shortcuts.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_protect.h"
#include "modules/raw/raw_module_selector.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/raw/raw_test_dialogs.h"
#include "tests/modules/raw/raw_test_series.h"

using V = SRawModuleData;
using G = CRawModuleGroupData;

using RawTest::makeSeries;

namespace {

// Clicks the button with `text` in the next message box that opens.
void answerNextBox(const QString &text, QString *title = nullptr) {
  auto attempt = std::make_shared<std::function<void()>>();
  *attempt = [text, title, attempt] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(5, *attempt);
      return;
    }
    if (title != nullptr) *title = box->windowTitle();
    for (QAbstractButton *button : box->buttons())
      if (button->text() == text) button->click();
  };
  QTimer::singleShot(0, *attempt);
}

class RawModuleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<CRawModule>(nullptr);
    window->SetSeriesSource([this] { return series.get(); });
    window->SetApplyHandler([this](const SRawModuleData &values) { applied.push_back(values); });
  }
  void TearDown() override {
    window.reset();
    RawContent::ClearActive();
  }

  // Opens the window for the series, runs `inside` while it is open, then
  // presses "Anwenden" (apply) or "Schließen". The developments a step
  // starts are waited for first: the window cannot close while one runs.
  bool run(const std::function<void()> &inside, bool apply) {
    // Two turns of the event loop: the window's first update comes first.
    // Timers of 1 ms run from the loop's timer source, so the waits inside
    // can still receive the queued results of the calculation thread (a
    // zero timer is a posted event, and posted events do not nest).
    QTimer::singleShot(1, [this, inside, apply] {
      QTimer::singleShot(1, [this, inside, apply] {
        waitIdle();
        inside();
        waitIdle();
        // The values stay out of the camera profile: the next test opens
        // with the defaults.
        RawTest::answerProfileSaveOffer(window.get(), QStringLiteral("Nein"));
        (apply ? window->ApplyButton() : window->CloseButton())->click();
      });
    });
    return window->Show();
  }

  // Until no development runs and none is waiting to start.
  static void waitIdle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < RawTest::kDevelopmentWaitMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (CRawModuleLabel::RunningThread() == nullptr) {
        QCoreApplication::processEvents();
        if (CRawModuleLabel::RunningThread() == nullptr) return;
      }
    }
    ADD_FAILURE() << "a development did not finish";
  }

  CRawModuleSlider *slider(int item) const {
    for (CRawModuleSlider *s : window->Controls()->Sliders())
      if (s->Desc().iItemId == item) return s;
    return nullptr;
  }

  std::unique_ptr<CExposureSeries> series;
  std::unique_ptr<CRawModule> window;
  std::vector<SRawModuleData> applied;
};

}  // namespace

TEST_F(RawModuleWindow, OpensOnlyWithASeriesAtNineTenthsOfTheScreen) {
  EXPECT_FALSE(window->Show());
  EXPECT_FALSE(window->isVisible());
  series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
  EXPECT_FALSE(window->Show());
  EXPECT_TRUE(applied.empty());

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window->width(), static_cast<int>(0.9f * screen.width()));
  EXPECT_EQ(window->height(), static_cast<int>(0.9f * screen.height()));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Raw Adjust Window"));

  series = makeSeries(600, 500);
  bool wasVisible = false;
  EXPECT_FALSE(run([&] { wasVisible = window->isVisible(); }, false));
  EXPECT_TRUE(wasVisible);
  // Closing without applying hands nothing over.
  EXPECT_TRUE(applied.empty());
  // The preview was developed while open and dropped on closing.
  EXPECT_TRUE(window->Image()->pixmap().isNull());
  EXPECT_GT(window->Image()->FinishedCount(), 0);
}

TEST_F(RawModuleWindow, CategoryRowAndActiveContent) {
  CRawModuleSelector *selector = window->Selector();
  // Buttons for "all" and groups 0..9 and 11; group 10 has no layout.
  QList<int> ids;
  for (CRawModuleGroupButton *b : selector->Buttons()) ids << b->GroupId();
  EXPECT_EQ(ids, (QList<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));

  // Before a series, controls with a minimum image size are inactive.
  CRawModuleControls *panel = window->Controls();
  EXPECT_FALSE(slider(39)->IsActive());  // clarity, 500 pixels
  EXPECT_TRUE(slider(24)->IsActive());   // EV, always
  EXPECT_FALSE(RawContent::Contains(RawContent::eACTIVE_FLOAT_VALUES, V::eDETAIL_CLARITY));

  struct Case {
    int width, height;
    bool clarity;  // 500
    bool fog;      // 250
  };
  for (const Case &c : {Case{600, 500, true, true}, Case{640, 499, false, true}, Case{240, 200, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    series = makeSeries(c.width, c.height);
    QList<int> visible;
    bool groupFiveShown = true, groupTenShown = true;
    bool clarityShown = false;
    testing::internal::CaptureStdout();
    run(
        [&] {
          for (CRawModuleGroupButton *b : selector->Buttons())
            if (b->isVisible()) visible << b->GroupId();
          groupFiveShown = panel->Group(5)->isVisible();
          groupTenShown = panel->Group(10)->isVisible();
          panel->Group(4)->SetOpened(true);
          clarityShown = slider(39)->isVisible();
        },
        false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(visible, (QList<int>{-1, 0, 1, 2, 3, 4, 6, 7, 8, 9, 11}));
    EXPECT_FALSE(groupFiveShown);
    EXPECT_FALSE(groupTenShown);
    EXPECT_EQ(slider(39)->IsActive(), c.clarity);
    EXPECT_EQ(clarityShown, c.clarity);
    EXPECT_EQ(slider(88)->IsActive(), c.fog);
    EXPECT_EQ(RawContent::Contains(RawContent::eACTIVE_FLOAT_VALUES, V::eDETAIL_CLARITY), c.clarity);
    EXPECT_NE(log.find("CRawModuleSelector::EnableSelectors() -> Disable selector: 5"), std::string::npos);
    EXPECT_NE(log.find("CRawModuleContentManagement() -> Available groups: 11/12"), std::string::npos);
    EXPECT_NE(log.find("CRawModuleContentManagement() -> Available bool-values: 2/2"), std::string::npos);
    if (!c.clarity) {
      EXPECT_NE(log.find("since it's not active."), std::string::npos);
    }
  }

  // One category: only that group, without spacers, and it cannot close.
  series = makeSeries(600, 500);
  run(
      [&] {
        emit selector->SigGroupSelected(3);
        EXPECT_TRUE(panel->Group(3)->isVisible());
        EXPECT_FALSE(panel->Group(2)->isVisible());
        EXPECT_FALSE(panel->Spacer(4)->isVisible());
        EXPECT_FALSE(panel->Group(3)->IsCollapsible());
        // Back to all.
        emit selector->SigGroupSelected(-7);
        EXPECT_TRUE(panel->Group(2)->isVisible());
        EXPECT_TRUE(panel->Group(3)->IsCollapsible());
      },
      false);
}

TEST_F(RawModuleWindow, ASliderChangeWritesOneValueAndMarksItsGroup) {
  series = makeSeries(600, 500);
  CRawModuleControls *panel = window->Controls();
  SRawModuleData before;
  SRawModuleData after;
  int developedBefore = 0;
  bool applyBefore = true, applyAfter = false;
  QString frame;
  run(
      [&] {
        before = window->WorkingData();
        applyBefore = window->ApplyButton()->isEnabled();
        developedBefore = window->Image()->FinishedCount();
        panel->Group(3)->SetOpened(true);
        slider(24)->SetValue(3);  // EV +3, as the user's drag ends
        after = window->WorkingData();
        applyAfter = window->ApplyButton()->isEnabled();
        for (CRawModuleGroupButton *b : window->Selector()->Buttons())
          if (b->GroupId() == 3) frame = b->styleSheet();
      },
      false);
  EXPECT_FALSE(applyBefore);
  EXPECT_TRUE(applyAfter);
  int differing = 0;
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id)
    if (before.Value(id) != after.Value(id)) ++differing;
  EXPECT_EQ(differing, 1);
  EXPECT_NEAR(after.Value(V::eEXPOSE_EV), 13.0f / 20.0f, 1e-6f);
  EXPECT_TRUE(panel->IsGroupChanged(3));
  EXPECT_FALSE(panel->IsGroupChanged(2));
  EXPECT_TRUE(frame.contains(QStringLiteral("border")));
  EXPECT_GT(window->Image()->FinishedCount(), developedBefore);
  // Only "Anwenden" hands values over.
  EXPECT_TRUE(applied.empty());
}

TEST_F(RawModuleWindow, GroupDefaultsAndPresetsFollowTheValues) {
  series = makeSeries(600, 500);
  CRawModuleControls *panel = window->Controls();
  GUI::CComboBox *whiteBalance = panel->PresetComboBox(0);
  ASSERT_NE(whiteBalance, nullptr);
  EXPECT_EQ(panel->PresetComboBox(11), nullptr);  // "Allgemein" has no header row
  EXPECT_NE(panel->PresetComboBox(10), nullptr);
  run(
      [&] {
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("Defaults"));
        EXPECT_FALSE(panel->DefaultsButton(0)->isEnabled());
        EXPECT_EQ(panel->PresetComboBox(10)->count(), 2);  // no presets: "Defaults", "User"

        // Choosing "warm" applies it and the combo box keeps it.
        whiteBalance->setCurrentIndex(FindGroupPresetIndex(whiteBalance, static_cast<G::EGroupPreset>(0)));
        EXPECT_NEAR(window->WorkingData().Value(V::eWHITEBALANCE_TEMPERATURE), 0.518519f, 1e-6f);
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("RAWPreset eGRP_WHITEBALANCE warm"));
        EXPECT_TRUE(panel->DefaultsButton(0)->isEnabled());

        // Another value of the group: the combo box shows "User".
        slider(0)->SetValue(9000);
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("User"));
        // Moving to the values of a preset shows that preset without a question.
        slider(0)->SetValue(4000);
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("RAWPreset eGRP_WHITEBALANCE kühl"));

        // Back to "User", then a preset over the user's values asks first: "Nein" keeps them.
        slider(0)->SetValue(9000);
        window->OnUpdate(4);
        QString title;
        answerNextBox(QStringLiteral("Nein"), &title);
        whiteBalance->setCurrentIndex(FindGroupPresetIndex(whiteBalance, static_cast<G::EGroupPreset>(1)));
        EXPECT_EQ(title, QStringLiteral("Bereich Eigene Einstellungen überschreiben"));
        EXPECT_EQ(slider(0)->Value(), 9000);
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("User"));

        // A preset of group 8 leaves the other groups alone and resets the rest of its own,
        // the rotation slider of its picker and its check box included.
        SRawModuleData &working = window->WorkingData();
        working.SetValue(V::eDISTORTION_ROTATE, 0.75f);
        working.SetValue(V::eDISTORTION_LENS, 0.2f);
        working.SetBoolValue(V::eDISTORTION_AUTOFIT, false);
        working.SetBoolValue(V::ePANORAMA_MODE, true);
        working.SetValue(V::eAI_COMPRESS, 0.4f);
        GUI::CComboBox *distortion = panel->PresetComboBox(8);
        distortion->setCurrentIndex(FindGroupPresetIndex(distortion, static_cast<G::EGroupPreset>(11)));
        EXPECT_NEAR(working.Value(V::eDISTORTION_ZOOM), 0.3f, 1e-6f);
        EXPECT_FLOAT_EQ(working.Value(V::eDISTORTION_ROTATE), 0.5f);
        EXPECT_FLOAT_EQ(working.Value(V::eDISTORTION_LENS), 0.5f);
        EXPECT_TRUE(working.BoolValue(V::eDISTORTION_AUTOFIT));
        EXPECT_EQ(slider(0)->Value(), 9000);
        EXPECT_TRUE(working.BoolValue(V::ePANORAMA_MODE));
        EXPECT_FLOAT_EQ(working.Value(V::eAI_COMPRESS), 0.4f);
        working.SetBoolValue(V::ePANORAMA_MODE, false);
        working.SetValue(V::eAI_COMPRESS, window->DefaultData().Value(V::eAI_COMPRESS));

        // The defaults button puts the group back after "Ja".
        answerNextBox(QStringLiteral("Ja"), &title);
        panel->DefaultsButton(0)->click();
        EXPECT_EQ(title, QStringLiteral("Bereich zurücksetzen"));
        EXPECT_EQ(slider(0)->Value(), 5700);
        EXPECT_EQ(whiteBalance->currentText(), QStringLiteral("Defaults"));
        EXPECT_FALSE(panel->DefaultsButton(0)->isEnabled());
        EXPECT_NEAR(working.Value(V::eDISTORTION_ZOOM), 0.3f, 1e-6f);
      },
      false);
}

TEST_F(RawModuleWindow, AGroupsValuesAreThoseOfItsControls) {
  // The pickers bring their spin boxes and the rotation slider; the colour
  // filters have no control; group 10 has none at all. Every control stands
  // in exactly one group.
  const CRawModuleControls *panel = window->Controls();
  std::map<int, std::set<int>> items;
  std::multiset<int> all;
  const auto add = [&](int group, int item) {
    items[group].insert(item);
    all.insert(item);
  };
  for (const CRawModuleSlider *c : panel->Sliders()) add(c->GroupIndex(), c->Desc().iItemId);
  for (const CRawModuleSpinBox *c : panel->SpinBoxes()) add(c->GroupIndex(), c->Desc().iItemId);
  for (const CRawModuleCheckBox *c : panel->CheckBoxes()) add(c->GroupIndex(), c->Desc().iItemId);
  EXPECT_EQ(items[0], (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(items[5].empty());
  EXPECT_TRUE(items[10].empty());
  EXPECT_EQ(items[11], (std::set<int>{101}));
  EXPECT_EQ(items[8].count(75), 1u);
  EXPECT_EQ(items[8].count(87), 1u);
  EXPECT_EQ(items[8].count(72), 0u);
  for (int item : all) EXPECT_EQ(all.count(item), 1u) << item;
}

TEST_F(RawModuleWindow, AnwendenHandsOverTheBlockWithoutTheShowFlag) {
  series = makeSeries(600, 500);
  // Unchanged values: "Anwenden" is disabled.
  bool enabled = true;
  run([&] { enabled = window->ApplyButton()->isEnabled(); }, false);
  EXPECT_FALSE(enabled);

  // The protect area shows its mask: the preview gets the show flag, the
  // series never does.
  window->ProtectArea()->Settings() = {3, true, 0.4f};
  int previewShow = -1;
  EXPECT_TRUE(run(
      [&] {
        slider(24)->SetValue(2);
        previewShow = window->WorkingData().iProtectShow;
      },
      true));
  EXPECT_EQ(previewShow, 1);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].iProtectShow, 0);
  EXPECT_EQ(applied[0].iProtectEffect, 3);
  EXPECT_FLOAT_EQ(applied[0].fProtectSoften, 0.4f);
  EXPECT_NEAR(applied[0].Value(V::eEXPOSE_EV), 0.6f, 1e-6f);
  EXPECT_TRUE(applied[0].strName.isEmpty());

  // A reset to defaults keeps the protect settings; Clear resets them.
  answerNextBox(QStringLiteral("Ja"));
  window->OnResetToDefaults();
  EXPECT_TRUE(window->WorkingData().HasEqualValues(window->DefaultData()));
  EXPECT_EQ(window->WorkingData().iProtectEffect, 3);
  window->Clear();
  window->OnUpdate(0);
  EXPECT_EQ(window->WorkingData().iProtectEffect, 0);
  EXPECT_FLOAT_EQ(window->WorkingData().fProtectSoften, 0.05f);
}

TEST_F(RawModuleWindow, TheBusyPhaseSwallowsInputAndKeepsTheWindowOpen) {
  series = makeSeries(600, 500);
  struct Recorder : QWidget {
    QList<QEvent::Type> seen;
    bool event(QEvent *e) override {
      seen << e->type();
      return QWidget::event(e);
    }
  };
  Recorder other, owner;
  bool stillOpen = false, refused = false;
  Qt::CursorShape cursor = Qt::ArrowCursor;
  run(
      [&] {
        ASSERT_TRUE(window->BeginBusy(&owner));
        refused = !window->BeginBusy(nullptr);
        cursor = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&owner, &press);
        QApplication::sendEvent(&other, &press);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&owner, &key);
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&other, &wheel);
        QEvent hover(QEvent::HoverEnter);
        QApplication::sendEvent(&other, &hover);
        // Escape, the title bar and a controlled close all end in reject.
        window->reject();
        stillOpen = window->isVisible();
        window->EndBusy();
        QApplication::sendEvent(&other, &key);
      },
      false);
  EXPECT_TRUE(refused);
  EXPECT_EQ(cursor, Qt::ForbiddenCursor);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(window->IsBusy());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(owner.seen.contains(QEvent::MouseButtonPress));
  EXPECT_FALSE(owner.seen.contains(QEvent::KeyPress));
  EXPECT_FALSE(other.seen.contains(QEvent::MouseButtonPress));
  EXPECT_FALSE(other.seen.contains(QEvent::Wheel));
  EXPECT_FALSE(other.seen.contains(QEvent::HoverEnter));
  // After the phase input arrives again.
  EXPECT_TRUE(other.seen.contains(QEvent::KeyPress));
}

TEST(RawModuleWindowSizes, ColumnAndGroupWidthsFollowTheScreenClass) {
  struct Case {
    int screen, panel, group;
  };
  for (const Case &c : {Case{1920, 450, 420}, Case{2560, 520, 487}, Case{3840, 620, 582}}) {
    SCOPED_TRACE(c.screen);
    ScreenWidthScope scope(c.screen, 1440);
    CRawModule window(nullptr);
    EXPECT_EQ(window.Controls()->width(), c.panel);
    EXPECT_EQ(window.Selector()->width(), c.panel);
    EXPECT_EQ(window.Controls()->Group(0)->width(), c.group);
    EXPECT_EQ(window.Controls()->Group(11)->width(), c.group);
  }
}

TEST_F(RawModuleWindow, ZoomShortcutsComeFromTheShortcutFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[RawModule]\nzoomIn=Ctrl+Up\nzoomOut=Ctrl+Down\n");
  }
  window->CreateShortCuts(nullptr);  // nothing
  EXPECT_TRUE(window->Image()->findChildren<QShortcut *>().isEmpty());
  ShortcutSettings settings(file);
  window->CreateShortCuts(&settings);
  const QList<QShortcut *> shortcuts = window->Image()->findChildren<QShortcut *>();
  ASSERT_EQ(shortcuts.size(), 2);
  QShortcut *in = shortcuts[0]->key() == QKeySequence(Qt::CTRL | Qt::Key_Up) ? shortcuts[0] : shortcuts[1];
  QShortcut *out = in == shortcuts[0] ? shortcuts[1] : shortcuts[0];
  EXPECT_EQ(out->key(), QKeySequence(Qt::CTRL | Qt::Key_Down));
  // Zoom needs a picture on the preview.
  window->Image()->resize(406, 306);
  window->Image()->setPixmap(QPixmap(800, 600));
  emit in->activated();
  EXPECT_FLOAT_EQ(window->Image()->Zoom(), 1.1f);
  emit out->activated();
  EXPECT_FLOAT_EQ(window->Image()->Zoom(), 1.0f);
}

TEST_F(RawModuleWindow, LayoutControlsFollowTheControlsTheyStandFor) {
  CRawModuleControls *panel = window->Controls();
  // Heights: a line adds 7 pixels.
  QList<int> heights;
  for (CRawModuleLayoutControlSeperator *s : panel->Separators()) heights << s->height();
  EXPECT_EQ(heights.count(7), 10);   // height 0 with a line: the opening separators
  EXPECT_EQ(heights.count(37), 17);  // height 30 with a line
  EXPECT_EQ(heights.count(22), 1);   // height 15 with a line
  EXPECT_EQ(heights.count(10), 4);   // height 10 without a line
  EXPECT_EQ(heights.count(30), 1);   // height 30 without a line, above the autofit check box
  EXPECT_EQ(panel->Separators().size(), 33);
  EXPECT_EQ(panel->Headlines().size(), 26);

  // Control numbers run on in construction order.
  for (int i = 1; i < panel->Sliders().size(); ++i)
    EXPECT_GT(panel->Sliders()[i]->ControlNumber(), panel->Sliders()[i - 1]->ControlNumber());
  // A headline stands between the controls of its group: the first slider
  // of the white balance follows its headline.
  EXPECT_GT(slider(0)->ControlNumber(), panel->Headlines().front()->ControlNumber());

  // Without a series the clarity tone sliders (500 pixels) are inactive,
  // and so is the separator that stands for them.
  CRawModuleLayoutControlSeperator *toneSeparator = nullptr;
  for (CRawModuleLayoutControlSeperator *s : panel->Separators())
    if (s->GroupIndex() == 4 && s->Desc().iHeight == 10 && !s->LinkedControls().isEmpty() &&
        panel->FindControlByNumber(s->LinkedControls().front()) ==
            static_cast<CRawModuleControlBase *>(slider(40)))
      toneSeparator = s;
  ASSERT_NE(toneSeparator, nullptr);
  EXPECT_FALSE(toneSeparator->IsActive());
  EXPECT_EQ(toneSeparator->LinkedControls().size(), 3);
  // An inactive control refuses to be shown and says so.
  testing::internal::CaptureStdout();
  slider(40)->setVisible(true);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(slider(40)->isVisibleTo(panel));
  EXPECT_NE(log.find(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.")
                         .arg(slider(40)->ControlNumber())
                         .toStdString()),
            std::string::npos);

  // With the controls showing the working record, a control change that
  // writes nothing new emits nothing; a check box off its stored state
  // writes it.
  series = makeSeries(600, 500);
  int updates = -1;
  bool autofit = true;
  run(
      [&] {
        updates = 0;
        QObject::connect(panel, &CRawModuleControls::SigUpdate, [&updates](quint32) { ++updates; });
        panel->OnControlUpdated();
        EXPECT_EQ(updates, 0);
        panel->CheckBoxes().front()->SetChecked(false, true);
        panel->OnControlUpdated();
        autofit = window->WorkingData().BoolValue(V::eDISTORTION_AUTOFIT);
      },
      false);
  EXPECT_GE(updates, 1);
  EXPECT_FALSE(autofit);
}
