// The main window's actions with the logo button, the family-program choice
// and the menu of external programs. No action gets a keyboard shortcut here;
// shortcuts come only from the installation's shortcut file.

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/theme_icons.h"

// Creates an action owned by the window and registers it under its name in m_Actions, the list
// that actionByName and actionNames read. An action made without this method cannot be found by
// name. Names are not checked for duplicates. The new action is enabled and unconnected; the
// caller sets its state and its slot.
QAction *HDRMainWindow::makeAction(const char *name, const char *icon, const QString &text) {
  auto *action = new QAction(GUI::ThemeIcon(icon), text, this);
  m_Actions.append({QString::fromLatin1(name), action});
  return action;
}

// Linear search with exact comparison. The first entry wins when a name occurs twice, and an
// unknown name gives null, so callers must test the result.
QAction *HDRMainWindow::actionByName(const QString &name) const {
  for (const auto &entry : m_Actions)
    if (entry.first == name) return entry.second;
  return nullptr;
}

// The names come in the order of creation, so moving a block in createActions changes the order of
// this list too.
QStringList HDRMainWindow::actionNames() const {
  QStringList names;
  for (const auto &entry : m_Actions) names << entry.first;
  return names;
}

namespace {
// The order matters: QAction ignores setChecked while it is not checkable. With checkable false
// the checked argument has no effect.
void setState(QAction *a, bool checkable, bool checked, bool enabled) {
  a->setCheckable(checkable);
  if (checkable) a->setChecked(checked);
  a->setEnabled(enabled);
}
}  // namespace

// Builds the actions and the widgets that go with them. The program names and paths must be filled
// before, since the choice box is built from them here; the options window may still be null. Call
// it once per window: a second call would append every name to m_Actions again, and lookups would
// go on finding the first set.
void HDRMainWindow::createActions() {
  // Decides the fixed heights of the logo button and the choice box: a width of 3840 gives 46 and
  // 32 pixels, a width of 3839 gives 38 and 24.
  const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;

  // The fallback is an empty icon, so a theme without this name leaves the button without a
  // picture instead of failing.
  talvernLogoButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("RuvazodLogo"), QIcon()), QString(), this);
  talvernLogoButton->setCheckable(false);
  talvernLogoButton->setEnabled(true);
  talvernLogoButton->setFixedSize(68, veryLarge ? 46 : 38);
  connect(talvernLogoButton, &QPushButton::clicked, this, &HDRMainWindow::talvernLogo);
  updateLogoButton();

  // Creates, registers and connects an action that has no checked state. The member is taken by
  // reference because the window's own pointer is assigned here. The slot's type is left open, so
  // member functions of different signatures fit. The German text is the key of the translation:
  // after a change of wording here, tr finds no entry for it until the translations follow, and
  // shows the German text.
  auto plain = [this](QAction *&member, const char *name, const char *icon, const char *text, bool enabled,
                      auto slot) {
    member = makeAction(name, icon, tr(text));
    member->setEnabled(enabled);
    connect(member, &QAction::triggered, this, slot);
  };
  // The counterpart for actions with a checked state, which start unchecked. It connects to
  // triggered and not to toggled: a click or a shortcut runs the slot, while setChecked from code
  // only changes the mark. The slots take no argument, so the new state that the signal carries is
  // not passed on.
  auto checkable = [this](QAction *&member, const char *name, const char *icon, const char *text, bool enabled,
                          void (HDRMainWindow::*slot)()) {
    member = makeAction(name, icon, tr(text));
    setState(member, true, false, enabled);
    connect(member, &QAction::triggered, this, slot);
  };

  plain(newProjectAct, "newProjectAct", "newProject", "Startseite", true, &HDRMainWindow::newProjectFromAction);
  // qOverload<> selects the variant without parameters; the bare name of an overloaded method
  // would leave the lambda's slot type undeducible.
  plain(openProjectAct, "openProjectAct", "openProject", "Projekt öffnen...", true,
        qOverload<>(&HDRMainWindow::openProjectFromAction));
  // The three examples differ in name and icon but run the same slot, and the connection adds
  // nothing that tells it which one was chosen.
  plain(exampleProject1Act, "exampleProject1Act", "Example1", "Beispiel laden", true, &HDRMainWindow::exampleProject);
  plain(exampleProject2Act, "exampleProject2Act", "Example2", "Beispiel laden", true, &HDRMainWindow::exampleProject);
  plain(exampleProject3Act, "exampleProject3Act", "Example3", "Beispiel laden", true, &HDRMainWindow::exampleProject);
  plain(saveProjectAct, "saveProjectAct", "saveProject", "Projekt speichern", false, &HDRMainWindow::saveProject);
  plain(saveProjectAsAct, "saveProjectAsAct", "saveProjectAs", "Projekt speichern unter...", false,
        &HDRMainWindow::saveProjectAs);
  plain(loadImageAct, "loadImageAct", "loadImage", "Einzelbild laden...", true,
        qOverload<>(&HDRMainWindow::loadImageFromAction));
  plain(loadExposureLatitudeAct, "loadExposureLatitudeAct", "loadExposureLatitude", "Belichtungsreihe laden...", true,
        qOverload<>(&HDRMainWindow::loadExposureLatitudeFromAction));
  plain(exposureSeriesBrowseAct, "exposureSeriesBrowseAct", "batchbrowser", "Belichtungsreihen-Browser...", true,
        &HDRMainWindow::exposureSeriesBrowse);
  plain(loadVideoExposureLatitudeAct, "loadVideoExposureLatitudeAct", "VideoManual", "Video-Einzelbilder laden...", true,
        qOverload<>(&HDRMainWindow::loadVideoExposureLatitudeFromAction));
  plain(loadAndStackImagesAct, "loadAndStackImagesAct", "BatchSeriesNew", "Bilder stapeln...", true,
        &HDRMainWindow::loadAndStackImages);
  // Needs a loaded series: enabled with the result.
  plain(loadReplaceImageAct, "loadReplaceImageAct", "loadImage", "Bilder ersetzen...", false,
        &HDRMainWindow::loadReplaceImageFromAction);
  plain(batchProcessingAct, "batchProcessingAct", "batch", "Stapelverarbeitung...", true,
        &HDRMainWindow::batchProcessing);
  plain(batchProcessingHDR32Act, "batchProcessingHDR32Act", "batch", "Stapelverarbeitung von 32-Bit-HDR-Bildern...",
        true, &HDRMainWindow::batchProcessingHDR32);
  plain(historyShowAct, "historyShowAct", "History", "History anzeigen...", true, &HDRMainWindow::historyShow);
  plain(saveResultImageAct, "saveResultImageAct", "saveResultImage", "Ergebnisbild speichern...", false,
        qOverload<>(&HDRMainWindow::saveResultImage));
  plain(printResultImageAct, "printResultImageAct", "ErgebnisbildDrucken", "Ergebnisbild drucken...", false,
        &HDRMainWindow::printResultImage);
  plain(clipboardResultImageAct, "clipboardResultImageAct", "Clipboard", "Ergebnisbild in die Zwischenablage...",
        false, &HDRMainWindow::clipboardResultImage);
  // Made by hand because the text is rich text: only the sentence inside goes through tr, so the
  // markup stays out of the translation key.
  sendResultImageToOrvaloAct =
      makeAction("sendResultImageToOrvaloAct", "sendResultImageToOrvalo",
                 QStringLiteral("<H4><p>") +
                     tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orvalo'-Produktfamilie.") +
                     QStringLiteral("</p></H4><p></p>"));
  sendResultImageToOrvaloAct->setEnabled(false);
  sendResultImageToOrvaloAct->setVisible(true);
  connect(sendResultImageToOrvaloAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToOrvalo);

  // The family-program choice; restoring the saved entry must not run the slot.
  orvaloProgramComboBox = new GUI::CComboBox(nullptr, false);
  // Each entry shows the program file it starts.
  for (qsizetype i = 0; i < m_slOrvaloProgramNames.size(); ++i) {
    orvaloProgramComboBox->addItem(m_slOrvaloProgramNames[i]);
    // Names and paths are parallel lists matched by index. value(i) gives an empty string when the
    // list of paths is shorter, so that entry gets an empty tooltip instead of an access past the
    // end.
    orvaloProgramComboBox->setItemData(static_cast<int>(i), QDir::toNativeSeparators(m_slOrvaloProgramPaths.value(i)),
                                       Qt::ToolTipRole);
  }
  orvaloProgramComboBox->setToolTip(
      QStringLiteral("<H4><p>") +
      tr("Wählen Sie eine Anwendung der 'Orvalo'-Produktfamilie für die Übertragung.") +
      QStringLiteral("</p></H4><p></p>"));
  // The width is taken once, after the entries are in, and then fixed. Entries added later do not
  // widen the box.
  orvaloProgramComboBox->adjustSize();
  orvaloProgramComboBox->setFixedWidth(orvaloProgramComboBox->width());
  orvaloProgramComboBox->setFixedHeight(veryLarge ? 32 : 24);
  orvaloProgramComboBox->setMaxVisibleItems(30);
  // Needs the entries in place, as only an existing one can be selected. Filling an empty box also
  // moves its current index from -1 to 0, which is a further reason to connect the signal only
  // after this point.
  restoreSelectedExternalProgram();
  connect(orvaloProgramComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRMainWindow::SelectedOrvaloComboBoxChanged);

  plain(sendResultImageToAct, "sendResultImageToAct", "sendResultImageTo_menu", "Ergebnisbild extern öffnen", false,
        &HDRMainWindow::sendResultImageToAction);
  sendResultImageToAct->setVisible(true);
  sendResultImageToMenu = new QMenu();
  // All twelve places get an action, even without a program name or an options window; the text is
  // then empty. Counting differs by one: k = 0 asks for program 0 but is registered as
  // "sendResultImageToNo1Act".
  for (int k = 0; k < 12; ++k) {
    const QString name = m_pOptionsWindow != nullptr ? m_pOptionsWindow->externalProgramName(k) : QString();
    // Keeps the bytes alive while makeAction reads them through the pointer. It makes its own
    // string from them, so the buffer may go at the end of the pass.
    const QByteArray member = QStringLiteral("sendResultImageToNo%1Act").arg(k + 1).toLatin1();
    QAction *action = makeAction(member.constData(), "sendResultImageTo_menu", name);
    action->setEnabled(true);
    sendResultImageToNoActs[k] = action;
  }
  for (int k = 0; k < 12; ++k) {
    sendResultImageToMenu->addAction(sendResultImageToNoActs[k]);
    // k is captured by value, so each action keeps its own number; the slot counts from 1, as the
    // names do: the last action passes 12. With the window as context, the connection ends when
    // the window is destroyed.
    connect(sendResultImageToNoActs[k], &QAction::triggered, this, [this, k] { sendResultImageToNoAction(k + 1); });
  }
  applyMenuStyle();
  sendResultImageToAct->setMenu(sendResultImageToMenu);

  // The movie of the series and its result: enabled with the result.
  plain(saveVideoAct, "saveVideoAct", "VideoManual", "Als Video speichern...", false, &HDRMainWindow::saveVideo);
  plain(exportExposureSeriesAct, "exportExposureSeriesAct", "exportExposureSeries", "Belichtungsreihe exportieren...",
        false, qOverload<>(&HDRMainWindow::exportExposureSeries));
  plain(createExposureSeriesAct, "createExposureSeriesAct", "exportExposureSeries", "Belichtungsreihe erzeugen...",
        false, qOverload<>(&HDRMainWindow::createExposureSeries));
  plain(setUndoAct, "setUndoAct", "UndoSpeichern", "Undopunkt setzen", false, &HDRMainWindow::setUndo);
  plain(getUndoAct, "getUndoAct", "UndoLaden", "Undopunkt holen", false, &HDRMainWindow::getUndo);
  checkable(timelineWindowAct, "timelineWindowAct", "Timeline", "Timeline", false, &HDRMainWindow::OnTimelineWindowAct);
  plain(sequencePlayerAct, "sequencePlayerAct", "SequencePlayer", "Bildsequenz Player", false,
        &HDRMainWindow::sequencePlayer);
  plain(panoramaViewAct, "panoramaViewAct", "panorama", "Panorama Viewer", true, &HDRMainWindow::panoramaView);
  checkable(compareWindowAct, "compareWindowAct", "CompareWindow", "Compare Window", true,
            &HDRMainWindow::OnCompareWindowAct);
  plain(exitAct, "exitAct", "ProgramQuit", "Beenden", true, &HDRMainWindow::exit);
  checkable(editExposureLatitudeAct, "editExposureLatitudeAct", "editExposureLatitude", "Belichtungsreihe bearbeiten",
            false, &HDRMainWindow::editExposureLatitude);
  checkable(editWeightMapsAct, "editWeightMapsAct", "editWeightMaps", "Gewichtungsmaps bearbeiten", false,
            &HDRMainWindow::editWeightMapsAction);
  checkable(postProcessingAct, "postProcessingAct", "postProcessing", "Tonemapping/Post-Processing", false,
            &HDRMainWindow::postProcessing);
  plain(rawDevelopmentAct, "rawDevelopmentAct", "rawdevelopment", "RAW-Entwicklung...", true,
        &HDRMainWindow::rawDevelopmentActionClicked);
  // Works on the images of a loaded series: enabled with the result.
  plain(rawModuleAct, "rawModuleAct", "rawdevelopment", "RAW-Anpassungen...", false, &HDRMainWindow::rawModule);
  plain(restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct", "ResetWindowPositions", "Fenster zurücksetzen",
        true, &HDRMainWindow::resetWindowState);
  plain(propertiesAct, "propertiesAct", "properties", "Einstellungen...", true, &HDRMainWindow::properties);
  plain(resetInterfaceSettingsAct, "resetInterfaceSettingsAct", "GlobalReset_Interface", "Interface", true,
        &HDRMainWindow::resetInterfaceSettings);
  plain(resetGfxCalcSettingsAct, "resetGfxCalcSettingsAct", "GlobalReset_Calc", "Berechnungseinstellungen", true,
        &HDRMainWindow::resetGfxCalcSettings);
  plain(resetTMStyleSettingsAct, "resetTMStyleSettingsAct", "GlobalReset_TMStyle", "HDR-Stil", true,
        &HDRMainWindow::resetTMSTyleSettings);
  plain(homepageAct, "homepageAct", "Web", "Ruvazod Homepage", true, &HDRMainWindow::homepage);
  plain(videoManualAct, "videoManualAct", "VideoManual", "Videoanleitung", true, &HDRMainWindow::videomanual);
  plain(newsletterAct, "newsletterAct", "Newsletter", "Newsletter", true, &HDRMainWindow::newsletter);
  plain(statisticAct, "statisticAct", "Statistic", "Statistik", true, &HDRMainWindow::statistic);
  plain(benchmarkAct, "benchmarkAct", "Benchmark", "Benchmark", true, &HDRMainWindow::benchmark);
  plain(updateCheckAct, "updateCheckAct", "UpdateCheck", "Updateprüfung", true, &HDRMainWindow::updateCheckOnMenu);
  plain(aboutAct, "aboutAct", "About", "Über dieses Programm...", true, &HDRMainWindow::about);
  plain(shortcutAct, "shortcutAct", "ShortCutWindow", "Shortcut Window...", true, &HDRMainWindow::shortcut);
  plain(rawFormatAct, "rawFormatAct", "RawFormatWindow", "Rawformat Window...", true, &HDRMainWindow::rawformat);
  checkable(showInfoAct, "showInfoAct", "help", "Informationsfenster", false, &HDRMainWindow::showInfoClicked);
  checkable(showExifAct, "showExifAct", "showExifInfo", "Exif", false, &HDRMainWindow::showExifClicked);
  checkable(showHistogramAct, "showHistogramAct", "histogramm", "Histogramm", false,
            &HDRMainWindow::showHistogramClicked);
  checkable(showFullscreenAct, "showFullscreenAct", "HideInterface", "Interface ein/ausblenden", false,
            &HDRMainWindow::showFullscreenClicked);
  // A second action on the slot of showHistogramAct, with its own name and its own checked state.
  // Checking one does not by itself check the other.
  checkable(showHistogramMenuAct, "showHistogramMenuAct", "histogramm", "Histogramm", false,
            &HDRMainWindow::showHistogramClicked);
  // Index and name differ by one: styleSheetActs[0] is "styleSheet1Act" with the icon
  // "StyleSheet1", and the last is number 7.
  for (int i = 0; i < 7; ++i) {
    const QByteArray name = QStringLiteral("styleSheet%1Act").arg(i + 1).toLatin1();
    const QByteArray icon = QStringLiteral("StyleSheet%1").arg(i + 1).toLatin1();
    // The number is part of the translation key, so "StyleSheet 1" to "StyleSheet 7" are seven
    // separate texts. tr takes UTF-8, hence the conversion.
    styleSheetActs[i] = makeAction(name.constData(), icon.constData(), tr(QStringLiteral("StyleSheet %1").arg(i + 1).toUtf8().constData()));
    styleSheetActs[i]->setCheckable(true);
    // One slot serves the seven sheets, the free style and the five font sizes, thirteen actions
    // in all. No exclusive action group is made here, so Qt does not uncheck the other entries
    // when one is chosen.
    connect(styleSheetActs[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
  }
  styleSheetFreeAct = makeAction("styleSheetFreeAct", "StyleSheetFree", tr("StyleSheet free"));
  styleSheetFreeAct->setCheckable(true);
  connect(styleSheetFreeAct, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = QStringLiteral("fontSize%1Act").arg(i + 1).toLatin1();
    const QByteArray icon = QStringLiteral("FontSize%1").arg(i + 1).toLatin1();
    fontSizeActs[i] = makeAction(name.constData(), icon.constData(), tr(QStringLiteral("Fontsize %1").arg(i + 1).toUtf8().constData()));
    fontSizeActs[i]->setCheckable(true);
    connect(fontSizeActs[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
  }
  // Checked before it is connected, so its slot does not run at creation.
  frameColorAct = makeAction("frameColorAct", "FrameColor", QString());
  // Starts checked but disabled. Unlike the other checkable actions it is connected to toggled, so
  // any later change of the mark runs the slot, also one made with setChecked from code.
  setState(frameColorAct, true, true, false);
  connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
  // Each tuple holds the address of a window member, so the loop can assign through it.
  // QT_TRANSLATE_NOOP only marks the text for the translation tools and returns it unchanged; the
  // translation itself happens in tr inside the loop. The list needs tuples of one type, so a
  // further entry must have a slot with the same signature as these three.
  for (auto [member, name, icon, text, slot] :
       {std::tuple{&importAddonAct, "importAddonAct", "AddonImport",
                   QT_TRANSLATE_NOOP("HDRMainWindow", "Addon importieren"), &HDRMainWindow::importAddonClicked},
        std::tuple{&removeAddonAct, "removeAddonAct", "AddonRemove",
                   QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernen"), &HDRMainWindow::removeAddonClicked},
        std::tuple{&infoAddonAct, "infoAddonAct", "AddonInfo",
                   QT_TRANSLATE_NOOP("HDRMainWindow", "Addon Informationen"), &HDRMainWindow::infoAddonClicked}}) {
    *member = makeAction(name, icon, tr(text));
    (*member)->setCheckable(false);
    (*member)->setChecked(false);
    (*member)->setEnabled(true);
    connect(*member, &QAction::triggered, this, slot);
  }
}
