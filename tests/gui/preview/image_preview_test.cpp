// The image preview's controls: both tool bars in their order at each
// screen class, the brush list, the mode buttons and the refresh button,
// the display switches with their signals and event codes, the weight
// buttons and the reset for a new project.

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

#include "kit/combo_box.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

// The bar's entries in order: a widget's object name, "spacer" for an
// unnamed widget, "|" for a separator.
QStringList barEntries(QToolBar *bar) {
  QStringList entries;
  for (QAction *action : bar->actions()) {
    // The separator test comes first because the tool bar has a widget for a separator too, an
    // unnamed one that would otherwise be listed as "spacer".
    if (action->isSeparator()) {
      entries << QStringLiteral("|");
      continue;
    }
    QWidget *widget = bar->widgetForAction(action);
    if (widget == nullptr) continue;
    entries << (widget->objectName().isEmpty() ? QStringLiteral("spacer") : widget->objectName());
  }
  return entries;
}

TEST_F(PreviewFixture, BothToolBarsInTheirOrder) {
  // Hidden entries are listed as well, since actions() does not look at visibility:
  // m_pShowLimitsButton is in the list although its action starts hidden. From m_pCropButton to
  // m_pAlignMikroButton there are eleven entries, the additional group counted further down.
  const QStringList first = {
      "spacer", "m_pPreviewModeButton", "m_pRealtimeModeButton", "m_pRefreshButton", "|",
      "m_pDisplayQualityButton", "|", "m_pShowLimitsButton", "m_pLuminanceMapButton", "|", "m_pActualSizeButton",
      "m_pZoomSlider", "m_pFitToScreenButton", "|", "m_pAdditionalButton", "spacer", "m_pCropButton", "|",
      "m_pMirrorButton", "m_pFlipButton", "m_pRotateLeftButton", "m_pRotateRightButton", "|", "m_pAlignScrollButton",
      "m_pAlignRotateButton", "m_pAlignZoomButton", "m_pAlignMikroButton", "spacer"};
  EXPECT_EQ(barEntries(firstBar), first);
  const QStringList second = {"m_pBrushTypeComboBox", "|",           "m_pBrushSlider",     "m_pBrushOpacitySlider",
                              "|",                    "|",           "m_pWeightZeroButton", "m_pWeightSlider",
                              "m_pWeightFullButton",  "spacer"};
  EXPECT_EQ(barEntries(secondBar), second);

  // Start states.
  EXPECT_TRUE(preview->m_pPreviewModeButton->isCheckable());
  EXPECT_TRUE(preview->m_pPreviewModeButton->isChecked());
  EXPECT_TRUE(preview->m_pRealtimeModeButton->isChecked());
  EXPECT_FALSE(preview->m_pRefreshButton->isEnabled());  // real-time mode is on
  EXPECT_TRUE(preview->m_pDisplayQualityButton->isChecked());
  EXPECT_EQ(MP_UI_GetDisplayQuality(), 1);
  EXPECT_FALSE(preview->m_pShowLimitsAction->isVisible());
  EXPECT_TRUE(preview->m_pLuminanceMapAction->isVisible());
  EXPECT_FALSE(preview->m_pLuminanceMapButton->isChecked());
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_EQ(preview->zoom(), 100);
  EXPECT_EQ(preview->m_pBrushSlider->value(), 500);
  EXPECT_EQ(preview->m_pBrushOpacitySlider->value(), 50);
  EXPECT_EQ(preview->m_pWeightSlider->value(), 0);
  EXPECT_EQ(preview->m_pRefreshButton->toolTip(), QStringLiteral("<H4><p>neu berechnen</p></H4><p></p>"));
  // The additional commands start hidden, their placeholder shown.
  EXPECT_FALSE(preview->m_pAdditionalButton->isChecked());
  // A wrong count ends the test here, because the two loops below would pass without checking
  // anything on an empty list.
  ASSERT_EQ(preview->m_AdditionalActions.size(), 11);  // nine commands and their two separators
  for (QAction *action : preview->m_AdditionalActions) EXPECT_FALSE(action->isVisible());
  EXPECT_TRUE(preview->m_pAdditionalSpacerAction->isVisible());
  // One click swaps the group for its placeholder: the eleven actions appear and the spacer's
  // action goes, so the two are not visible together.
  preview->m_pAdditionalButton->click();
  for (QAction *action : preview->m_AdditionalActions) EXPECT_TRUE(action->isVisible());
  EXPECT_FALSE(preview->m_pAdditionalSpacerAction->isVisible());
  EXPECT_EQ(g_pImagePreview, preview);
  EXPECT_EQ(g_pPreviewLabel, preview->m_pPreviewLabel);
}

TEST_F(PreviewFixture, SizesFollowTheScreenWidth) {
  struct Case {
    int width, side, zoomWidth, zoomMax, placeholder, sliderWidth, weightWidth;
  };
  // 2560 and 2559 differ only in the zoom maximum, 1500 against 1000, which pins that limit to the
  // pixel. The placeholder is nine button sides wide, 9 x 48 = 432 and 9 x 40 = 360, and the
  // weight slider is 60 wider than the brush slider in each row.
  const Case cases[] = {{3840, 48, 300, 2000, 432, 250, 310},
                        {2560, 40, 220, 1500, 360, 170, 230},
                        {2559, 40, 220, 1000, 360, 170, 230}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.width);
    // The window goes before the scope it was built under, and the old scope goes before the next
    // one is made. Assignment alone would construct the new scope first and destroy the old one
    // after it.
    window.reset();
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(c.width);
    Build();
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(preview->m_pPreviewModeButton), static_cast<QAbstractButton *>(preview->m_pRotateLeftButton),
          static_cast<QAbstractButton *>(preview->m_pWeightZeroButton), static_cast<QAbstractButton *>(preview->m_pWeightFullButton)})
      EXPECT_EQ(button->size(), QSize(c.side, c.side)) << button->objectName().toStdString();
    EXPECT_EQ(preview->m_pZoomSlider->width(), c.zoomWidth);
    EXPECT_EQ(preview->m_pZoomSlider->maximum(), c.zoomMax);
    EXPECT_EQ(preview->m_pZoomSlider->minimum(), 5);
    EXPECT_EQ(preview->m_pAdditionalSpacer->width(), c.placeholder);
    EXPECT_EQ(preview->m_pBrushSlider->width(), c.sliderWidth);
    EXPECT_EQ(preview->m_pWeightSlider->width(), c.weightWidth);
  }
}

TEST_F(PreviewFixture, BrushListOfTenShapes) {
  GUI::CComboBox *box = preview->m_pBrushTypeComboBox;
  ASSERT_EQ(box->count(), 11);  // ten brushes and the separator after the seventh
  // The row is not the type number: rows 3 and 4 carry 4 and 5, and type 2 comes only after the
  // separator in row 7. Names repeat, so the item data is what tells two rows of the same name
  // apart.
  const struct {
    const char *name;
    int type;
  } items[] = {{"Kreis", 0}, {"Quadrat", 1}, {"Raute", 3}, {"Rechteck", 4}, {"Rechteck", 5}, {"Stab", 8},
               {"Stab", 9},  {nullptr, -1},  {"Quadrat", 2}, {"Dreieck", 6}, {"Dreieck", 7}};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    if (items[i].name == nullptr) {
      EXPECT_TRUE(box->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"));
      continue;
    }
    EXPECT_EQ(box->itemText(i), QStringLiteral(" ") + QString::fromUtf8(items[i].name));
    EXPECT_EQ(box->itemData(i).toInt(), items[i].type);
    EXPECT_FALSE(box->itemIcon(i).isNull());
  }
  // The row counts the separator: seven brushes in rows 0 to 6, the separator in 7, "Quadrat" in
  // 8, then row 9 with type 6.
  box->setCurrentIndex(9);  // the first "Dreieck"
  EXPECT_EQ(MP_brush_type, 6);
  // Row 0 is selected from another row, because a combo box reports only a change of its index.
  box->setCurrentIndex(0);
  EXPECT_EQ(MP_brush_type, 0);
}

TEST_F(PreviewFixture, PreviewModeSwitchesRealTimeOnAndRefreshFollowsTheRuns) {
  preview->m_pRealtimeModeButton->click();  // real-time off
  EXPECT_FALSE(preview->m_pRealtimeModeButton->isChecked());
  EXPECT_FALSE(preview->m_pRefreshButton->isEnabled());  // only setRefreshEnabled enables it
  preview->setRefreshEnabled(true);
  EXPECT_TRUE(preview->isRefreshEnabled());
  // Real-time is off and refresh on at this point, so the two preview clicks can show that
  // switching off leaves real-time alone while switching on changes both.
  preview->m_pPreviewModeButton->click();  // preview off: nothing else changes
  EXPECT_FALSE(preview->m_pRealtimeModeButton->isChecked());
  preview->m_pPreviewModeButton->click();  // preview on: real-time on, refresh off
  EXPECT_TRUE(preview->m_pRealtimeModeButton->isChecked());
  EXPECT_FALSE(preview->isRefreshEnabled());
  // The shortcut's slot clicks the button as the user would.
  preview->realTimeModeClicked();
  EXPECT_FALSE(preview->m_pRealtimeModeButton->isChecked());
}

TEST_F(PreviewFixture, RefreshAfterACancelledRunStaysOnce) {
  window->m_iResultsSinceUndo = 0;
  // The cancelled state is used up by the next setRefreshEnabled(true): that call counts a result
  // and marks the project as modified but leaves refresh disabled, and the second call enables it.
  // The counter goes 0, 1, 2, and the final call with false leaves it at 2.
  preview->setCancelledState(true);
  preview->setRefreshEnabled(true);
  EXPECT_TRUE(window->saveProjectAct->isEnabled());  // the project counts as modified
  EXPECT_EQ(window->m_iResultsSinceUndo, 1);
  EXPECT_FALSE(preview->isRefreshEnabled());  // left as it was
  preview->setRefreshEnabled(true);
  EXPECT_TRUE(preview->isRefreshEnabled());
  EXPECT_EQ(window->m_iResultsSinceUndo, 2);
  preview->setRefreshEnabled(false);
  EXPECT_FALSE(preview->isRefreshEnabled());
  EXPECT_EQ(window->m_iResultsSinceUndo, 2);  // off does not count
}

TEST_F(PreviewFixture, DisplaySwitchesSetTheEngineAndReport) {
  QStringList codes;
  // The observer holds a reference to the local list and outlives the test, so it has to be
  // cleared at the end. The limits clicks go on, off, on and give two codes; the one heat-map
  // click gives one.
  HDRMainWindow::eventCodeObserver() = [&codes](const QString &code) { codes << code; };
  QSignalSpy limits(preview, &HDRImagePreview::showLimitsClicked);
  QSignalSpy heatmap(preview, &HDRImagePreview::showHeatmapClicked);

  preview->showShowLimitsButton();
  EXPECT_TRUE(preview->m_pShowLimitsAction->isVisible());
  preview->m_pShowLimitsButton->click();
  EXPECT_EQ(MP_show_limits, 1);
  EXPECT_EQ(limits.count(), 1);
  preview->m_pShowLimitsButton->click();
  EXPECT_EQ(MP_show_limits, 0);
  EXPECT_EQ(limits.count(), 2);
  // The third click switches the limits on again, so that hiding the button has something to
  // switch off. The signal count then stays at 3, one for each click.
  preview->m_pShowLimitsButton->click();
  // Hiding switches clipping off without a signal.
  preview->hideShowLimitsButton();
  EXPECT_EQ(MP_show_limits, 0);
  EXPECT_FALSE(preview->m_pShowLimitsButton->isChecked());
  EXPECT_FALSE(preview->m_pShowLimitsAction->isVisible());
  EXPECT_EQ(limits.count(), 3);

  preview->m_pLuminanceMapButton->click();
  EXPECT_EQ(MP_UI_GetShowHeatmap(), 1);
  EXPECT_EQ(heatmap.count(), 1);
  preview->hideLuminanceMapButton();
  EXPECT_EQ(MP_UI_GetShowHeatmap(), 0);
  EXPECT_EQ(heatmap.count(), 1);
  // Event codes only when switched on.
  EXPECT_EQ(codes, QStringList({"0303_BorderPixel", "0303_BorderPixel", "0302_LuminanceMap"}));

  preview->m_pDisplayQualityButton->click();
  EXPECT_EQ(MP_UI_GetDisplayQuality(), 0);
  preview->m_pDisplayQualityButton->click();
  EXPECT_EQ(MP_UI_GetDisplayQuality(), 1);
  HDRMainWindow::eventCodeObserver() = nullptr;
}

TEST_F(PreviewFixture, WeightButtonsSetTheSliderAndReportOnce) {
  QSignalSpy weight(preview, &HDRImagePreview::weightSliderUpdated);
  QSignalSpy opacity(preview, &HDRImagePreview::brushOpacitySliderUpdated);
  // The silent setter moves the slider without reporting, so the count of 1 below belongs to the
  // click alone.
  preview->m_pWeightSlider->setValueSilently(40);
  preview->m_pWeightFullButton->click();
  EXPECT_EQ(weight.count(), 1);
  EXPECT_FLOAT_EQ(preview->getWeightSliderValue(), 1.0f);
  preview->m_pWeightZeroButton->click();
  EXPECT_EQ(weight.count(), 2);
  EXPECT_FLOAT_EQ(preview->getWeightSliderValue(), 0.0f);
  EXPECT_EQ(opacity.count(), 0);
  // The signal is emitted by hand and the brush sliders keep their start values. The expected
  // results are the slider value less 1 over the span: 50 gives (50 - 1) / 99, about 0.495, and
  // 500 gives (500 - 1) / 999, about 0.4995.
  emit preview->m_pBrushOpacitySlider->valueUpdated();
  EXPECT_EQ(opacity.count(), 1);
  EXPECT_FLOAT_EQ(preview->getBrushOpacityValue(), 49.0f / 99.0f);
  EXPECT_FLOAT_EQ(preview->getBrushSizeValue(), 499.0f / 999.0f);
}

TEST_F(PreviewFixture, ResetControlsRestoresTheStartStates) {
  // The controls are first moved away from their start states, so a reset that forgets one of them
  // fails below.
  preview->setPreviewModeButtonVisible(false);
  preview->m_pRealtimeModeButton->click();
  preview->m_pFitToScreenButton->setChecked(true);
  preview->m_pDisplayQualityButton->click();
  preview->showShowLimitsButton();
  preview->m_pShowLimitsButton->click();
  preview->m_pLuminanceMapButton->click();
  preview->hideLuminanceMapButton();
  // The reset has to follow this option: with it false, real-time ends unchecked and refresh
  // enabled, the reverse of the start states under the fixture's true.
  CGlobalOptions::instance()->realtimeMode = false;

  preview->resetControls();
  EXPECT_TRUE(preview->m_pPreviewModeAction->isVisible());
  EXPECT_TRUE(preview->m_pPreviewModeButton->isChecked());
  EXPECT_FALSE(preview->m_pRealtimeModeButton->isChecked());
  EXPECT_TRUE(preview->isRefreshEnabled());  // real-time off: refresh on
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_TRUE(preview->m_pDisplayQualityButton->isChecked());
  EXPECT_EQ(MP_UI_GetDisplayQuality(), 1);
  EXPECT_FALSE(preview->m_pShowLimitsButton->isChecked());
  EXPECT_FALSE(preview->m_pShowLimitsAction->isVisible());
  EXPECT_EQ(MP_show_limits, 0);
  EXPECT_FALSE(preview->m_pLuminanceMapButton->isChecked());
  EXPECT_TRUE(preview->m_pLuminanceMapAction->isVisible());
  EXPECT_EQ(MP_UI_GetShowHeatmap(), 0);
}

TEST(PreviewWithoutBars, ControlsSitInRowsAboveTheView) {
  // Locals are destroyed in reverse order, so the window with the preview in it goes before the
  // screen scope.
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  HDRMainWindow window;
  auto *preview = new HDRImagePreview(&window, nullptr, nullptr);
  window.setCentralWidget(preview);
  window.show();
  EXPECT_TRUE(preview->isAncestorOf(preview->m_pZoomSlider));
  EXPECT_TRUE(preview->isAncestorOf(preview->m_pWeightSlider));
  // No tool bar means no action to hide, so hideShowLimitsButton has to work on the button itself,
  // as the last check shows.
  EXPECT_EQ(preview->m_pShowLimitsAction, nullptr);
  EXPECT_FALSE(preview->m_pMirrorButton->isVisible());  // the additional group follows its button
  preview->m_pAdditionalButton->click();
  EXPECT_TRUE(preview->m_pMirrorButton->isVisible());
  preview->hideShowLimitsButton();
  EXPECT_FALSE(preview->m_pShowLimitsButton->isVisible());
}

}  // namespace

namespace {

// A receiver with the main window's command slots, counting their calls.
class CommandReceiver : public QObject {
  Q_OBJECT
 public:
  QStringList calls;
 public slots:
  // A bool goes through arg() as a number, so switching off is recorded as
  // "previewModeToggled(0)".
  void previewModeToggled(bool on) { calls << QStringLiteral("previewModeToggled(%1)").arg(on); }
  void realTimeModeToggled(bool on) { calls << QStringLiteral("realTimeModeToggled(%1)").arg(on); }
  void refreshClicked() { calls << QStringLiteral("refreshClicked"); }
  void OnImageCrop() { calls << QStringLiteral("OnImageCrop"); }
  void Mirror() { calls << QStringLiteral("Mirror"); }
  void Flip() { calls << QStringLiteral("Flip"); }
  void RotateLeft() { calls << QStringLiteral("RotateLeft"); }
  void RotateRight() { calls << QStringLiteral("RotateRight"); }
};

TEST(PreviewCommands, ButtonsReachTheMainWindowsSlots) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  // There is no fixture here, so the options are set by hand; the expected (0) entries depend on
  // both buttons starting checked.
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
  CommandReceiver receiver;
  QToolBar first, second;
  HDRImagePreview preview(&receiver, &first, &second);
  QSignalSpy align(&preview, &HDRImagePreview::alignScrollClicked);
  preview.m_pPreviewModeButton->click();  // off
  preview.m_pRealtimeModeButton->click();  // off
  // A disabled button ignores click(), and switching real-time off does not enable refresh, so it
  // is enabled by a call first.
  preview.setRefreshEnabled(true);
  preview.m_pRefreshButton->click();
  preview.m_pAdditionalButton->click();  // the additional commands shown
  preview.m_pCropButton->click();
  // The first four reach slots of the receiver. m_pAlignScrollButton leads to the preview's own
  // signal instead, so it is missing from the recorded calls and counted by the spy.
  for (GUI::CPushButton *button : {preview.m_pMirrorButton, preview.m_pFlipButton, preview.m_pRotateLeftButton,
                                   preview.m_pRotateRightButton, preview.m_pAlignScrollButton})
    button->click();
  EXPECT_EQ(receiver.calls, QStringList({"previewModeToggled(0)", "realTimeModeToggled(0)", "refreshClicked",
                                         "OnImageCrop", "Mirror", "Flip", "RotateLeft", "RotateRight"}));
  EXPECT_EQ(align.count(), 1);
}

}  // namespace

#include "image_preview_test.moc"
