/*
 * Builds the HTML reference of keyboard shortcuts and shows it in a dialog. A fixed table gives
 * the rows, their order and their caption keys, while a ShortcutSettings record decides which rows
 * appear and with which keys. The constructor lays out an empty browser and two buttons;
 * buildShortcutList() then walks the table, writes a heading at each change of group and lets
 * appendShortcutEntry() add the rows that have keys, their sequences worded by displayText(). All
 * of these write to m_sPage, which goes to the browser at the end of a build and to the file when
 * the page is opened outside.
 */
#include "modules/viewers/shortcut_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <iterator>

#include "modules/viewers/reference_page.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

namespace {

// Not every row has a key: the help, undo-restore and brush-size presets are
// asked for by no window, and rows without a recorded key are left out.
const HDRShortcutWindow::SCategoryEntry kEntries[] = {
    // Menu
    {"Menu", "helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"Menu", "htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
    {"Menu", "newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"Menu", "openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"Menu", "saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"Menu", "saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"Menu", "loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"Menu", "loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"Menu", "loadVideoExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoExposureLatitudeAct")},
    {"Menu", "loadAndStackImagesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadAndStackImagesAct")},
    {"Menu", "loadReplaceImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadReplaceImageAct")},
    {"Menu", "batchProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct")},
    {"Menu", "batchProcessingHDR32Act", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingHDR32Act")},
    {"Menu", "saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
    {"Menu", "printResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct")},
    {"Menu", "clipboardResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct")},
    {"Menu", "sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"Menu", "saveVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveVideoAct")},
    {"Menu", "exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"Menu", "createExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]createExposureSeriesAct")},
    {"Menu", "rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
    {"Menu", "setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"Menu", "getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"Menu", "timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"Menu", "exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"Menu", "editExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editExposureLatitudeAct")},
    {"Menu", "editWeightMapsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editWeightMapsAct")},
    {"Menu", "postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"Menu", "rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"Menu", "restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"Menu", "propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"Menu", "homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"Menu", "aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"Menu", "showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct")},
    {"Menu", "showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"Menu", "showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
    {"Menu", "frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")},
    // Other
    {"Other", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"Other", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"Other", "zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
    {"Other", "zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"Other", "realtimeMode", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]realtimeMode")},
    {"Other", "magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
    // HistoryViewer
    {"HistoryViewer", "previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage")},
    {"HistoryViewer", "nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage")},
    {"HistoryViewer", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart")},
    {"HistoryViewer", "toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd")},
    {"HistoryViewer", "toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev")},
    {"HistoryViewer", "toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext")},
    // HDRAlgorithmBrowser
    {"HDRAlgorithmBrowser", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
    {"HDRAlgorithmBrowser", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
    {"HDRAlgorithmBrowser", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
    {"HDRAlgorithmBrowser", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
    {"HDRAlgorithmBrowser", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
    {"HDRAlgorithmBrowser", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
    {"HDRAlgorithmBrowser", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
    {"HDRAlgorithmBrowser", "toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
    {"HDRAlgorithmBrowser", "select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
    {"HDRAlgorithmBrowser", "delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
    {"HDRAlgorithmBrowser", "compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
    {"HDRAlgorithmBrowser", "reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")},
    // PaintToolBar
    {"PaintToolBar", "paintColorRedAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorRedAct")},
    {"PaintToolBar", "paintColorGreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorGreenAct")},
    {"PaintToolBar", "paintColorBlueAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorBlueAct")},
    {"PaintToolBar", "paintBrushAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintBrushAct")},
    {"PaintToolBar", "paintStampAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintStampAct")},
    {"PaintToolBar", "paintSoftenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSoftenAct")},
    {"PaintToolBar", "paintFlatAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFlatAct")},
    {"PaintToolBar", "paintEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintEraseAct")},
    {"PaintToolBar", "paintSizeMinusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMinusAct")},
    {"PaintToolBar", "paintSizePlusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizePlusAct")},
    {"PaintToolBar", "paintSizeSmallAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallAct")},
    {"PaintToolBar", "paintSizeSmallMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallMediumAct")},
    {"PaintToolBar", "paintSizeMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumAct")},
    {"PaintToolBar", "paintSizeMediumLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumLargeAct")},
    {"PaintToolBar", "paintSizeLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeLargeAct")},
    {"PaintToolBar", "paintFullDeGhostAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullDeGhostAct")},
    {"PaintToolBar", "paintFullEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullEraseAct")},
    // SelectivePainter
    {"SelectivePainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
    {"SelectivePainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
    {"SelectivePainter", "zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"SelectivePainter", "paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"SelectivePainter", "paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"SelectivePainter", "paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"SelectivePainter", "paintModeSubtractClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"SelectivePainter", "paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"SelectivePainter", "paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
    {"SelectivePainter", "paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"SelectivePainter", "brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"SelectivePainter", "brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"SelectivePainter", "brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"SelectivePainter", "brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"SelectivePainter", "brushSizeMinusBFast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusBFast")},
    {"SelectivePainter", "brushSizePlusBFast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusBFast")},
    {"SelectivePainter", "brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"SelectivePainter", "brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"SelectivePainter", "brushEdgeDetectMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"SelectivePainter", "brushEdgeDetectPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"SelectivePainter", "brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"SelectivePainter", "brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"SelectivePainter", "undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
    {"SelectivePainter", "toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
    // StencilPainter
    {"StencilPainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn")},
    {"StencilPainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut")},
    {"StencilPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft")},
    {"StencilPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight")},
    {"StencilPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp")},
    {"StencilPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown")},
    {"StencilPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious")},
    {"StencilPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext")},
    {"StencilPainter", "enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils")},
    {"StencilPainter", "newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil")},
    {"StencilPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected")},
    {"StencilPainter", "sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus")},
    {"StencilPainter", "sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus")},
    // GeometryPainter
    {"GeometryPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft")},
    {"GeometryPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight")},
    {"GeometryPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp")},
    {"GeometryPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown")},
    {"GeometryPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious")},
    {"GeometryPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext")},
    {"GeometryPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected")},
    {"GeometryPainter", "displayNone", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone")},
    {"GeometryPainter", "displaySelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected")},
    {"GeometryPainter", "displayAll", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll")},
    // ColorModule
    {"ColorModule", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomIn")},
    {"ColorModule", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomOut")},
    {"ColorModule", "zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoom1To1")},
    {"ColorModule", "newLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]newLayer")},
    {"ColorModule", "deleteLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]deleteLayer")},
    {"ColorModule", "openLayer1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer1")},
    {"ColorModule", "openLayer2", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer2")},
    {"ColorModule", "openLayer3", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer3")},
    {"ColorModule", "openLayer4", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer4")},
    {"ColorModule", "openLayer5", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer5")},
    {"ColorModule", "openLayer6", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer6")},
    {"ColorModule", "openLayer7", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer7")},
    {"ColorModule", "openLayer8", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer8")},
    {"ColorModule", "openLayer9", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer9")},
    {"ColorModule", "openLayer10", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer10")},
    {"ColorModule", "moveLayerUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerUp")},
    {"ColorModule", "moveLayerDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerDown")},
    {"ColorModule", "pickSourceColor", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickSourceColor")},
    {"ColorModule", "pickDestinationColor", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickDestinationColor")},
    {"ColorModule", "invertSelection", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]invertSelection")},
    {"ColorModule", "showMask", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]showMask")},
    {"ColorModule", "saveMask", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]saveMask")},
    {"ColorModule", "copyToClipboard", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]copyToClipboard")},
    {"ColorModule", "pasteFromClipboard", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pasteFromClipboard")},
    {"ColorModule", "resetLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]resetLayer")},
    // CropWindow
    {"CropWindow", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft")},
    {"CropWindow", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight")},
    {"CropWindow", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp")},
    {"CropWindow", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown")},
};

// The heading keys of the categories, named after their groups.
const char *const kHeadings[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [PaintToolBar]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [ColorModule]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
};

// Key names as shown, replaced in this order and in any letter case: the "+"
// after a modifier becomes a blank, then the names get their translations.
// The page keys go first so that "PgUp" does not become "Pg" and the
// translation of "Up".
struct SReplacement {
  // The text searched for. It is matched anywhere in the string and not only as a whole key name,
  // so a short name must come after the longer names that contain it.
  const char *text;
  // Either the literal text to insert or, when translated is set, the key looked up with tr().
  // Without a loaded translation tr() returns the key itself, so the page would then show
  // "KEY_Up".
  const char *replacement;
  // False for the rows that only prepare the text, whose result later rows still search for, and
  // true for the rows that insert the wording the user reads.
  bool translated;
};
// The arrow and page names pass through placeholders, so that all of them are marked before the
// first translation enters the text. If "PgUp" were translated at once and the wording contained
// "Up", the later "Up" row would change it again. The same holds further down: wording inserted by
// one row must not contain a name that a later row searches for. For example "Shift+PgUp" becomes
// "Shift PgUp", then "Shift KEY_PgU", and then the translations of KEY_PgU and KEY_Shift replace
// their parts. A new row has to be placed with this in mind.
const SReplacement kReplacements[] = {
    {"Ctrl+", "Ctrl ", false},
    {"Shift+", "Shift ", false},
    {"Alt+", "Alt ", false},
    {"Cmd+", "Cmd ", false},
    {"PgUp", "KEY_PgU", false},
    {"PgDown", "KEY_PgD", false},
    {"Up", "KEY_Up", false},
    {"Down", "KEY_Down", false},
    {"Left", "KEY_Left", false},
    {"Right", "KEY_Right", false},
    {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU"), true},
    {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD"), true},
    {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up"), true},
    {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down"), true},
    {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left"), true},
    {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right"), true},
    {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift"), true},
    {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt"), true},
    {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl"), true},
    {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del"), true},
    {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space"), true},
    {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter"), true},
    {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home"), true},
    {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End"), true},
};

}  // namespace

// Gives read access to the static table that buildShortcutList() walks, so both see the same rows
// in the same order. The array lives as long as the program and must not be freed. A caller that
// doesn't need the length may pass null for count.
const HDRShortcutWindow::SCategoryEntry *HDRShortcutWindow::categoryEntries(int *count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kEntries));
  return kEntries;
}

// Sets up the widgets only. The browser has no text and page() is empty until buildShortcutList()
// is called, so that call has to follow before the window is of use. The strings given to tr() are
// lookup keys, some of them German, and changing one detaches it from its translations.
HDRShortcutWindow::HDRShortcutWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Shortcut Window Title"));
  // The size is worked out once from the screen geometry at construction. The browser is created
  // with it, and a later change of screen does not run this again.
  const QSize size = ReferencePage::BrowserSize(Helper::ScreenGeometry());
  m_iBrowserWidth = size.width();
  m_iBrowserHeight = size.height();

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // The column joins the dialog's layout before it is filled, so the widgets added to it below are
  // managed by this dialog.
  mainLayout()->addLayout(column);
  // The dialog is passed as the owner and the size as computed above. The browser goes into the
  // column before the button row is requested, which keeps it the first item there.
  m_pBrowser = ReferencePage::CreateBrowser(this, size);
  column->addWidget(m_pBrowser);
  // Both buttons come back from one call, with a caption and a tool tip for each: first the one
  // that opens the page in the web browser, then the one that closes the window.
  const ReferencePage::SButtons buttons = ReferencePage::AddButtonRow(
      this, column, tr("im Browser öffnen"), tr("Tooltip im Browser öffnen"), tr("Schließen"),
      tr("Shortcut Window verlassen"));
  m_pBrowserButton = buttons.browser;
  m_pCloseButton = buttons.close;
  // The clicked signal carries a checked flag that neither slot takes; Qt drops the surplus
  // argument. Connecting by member pointer lets the compiler check that the slots exist and fit.
  connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// Runs the replacement table once, from top to bottom, over the portable text, each step working
// on the result of the one before. "Ctrl+Shift+S" turns into "Ctrl Shift+S", then "Ctrl Shift S",
// after which Shift and Ctrl are replaced by their translations while the S stays. With the plus
// key itself, "Ctrl++" becomes "Ctrl +", because only the sign directly after the modifier name is
// removed. An empty sequence gives an empty text. The result is plain text, so a caller that puts
// it into HTML has to escape it.
QString HDRShortcutWindow::displayText(const QKeySequence &sequence) {
  // The portable form is the same on every platform and in every language, which the English names
  // in the table depend on. The native form could already be localised or use symbols, and the
  // rows would then find nothing.
  QString text = sequence.toString(QKeySequence::PortableText);
  for (const SReplacement &step : kReplacements) {
    // The translation is looked up at each call rather than stored in the table, so a translator
    // installed later takes effect the next time the page is built.
    const QString replacement = step.translated ? tr(step.replacement) : QString::fromLatin1(step.replacement);
    // This replaces every occurrence, so a sequence of several key strokes such as "Ctrl+K,
    // Ctrl+C" has both modifiers handled in one step. Text inserted by a step is not searched
    // again within that step, which is why "Up" can turn into "KEY_Up" without repeating itself.
    text.replace(QLatin1String(step.text), replacement, Qt::CaseInsensitive);
  }
  return text;
}

// Adds to m_sPage only and leaves the browser alone, so a direct call becomes visible only when
// the page is set again, and the next build discards it. The group and action must be spelled as
// they were when the sequence was recorded, since they form the key of the lookup.
void HDRShortcutWindow::appendShortcutEntry(const QString &group, const QString &action, const QString &caption,
                                            const ShortcutSettings *settings) {
  // Null settings count as no recorded keys, so this method can be called without a configuration
  // and then leaves the page as it is.
  const int count = settings != nullptr ? settings->sequenceCount(group, action) : 0;
  // An action without keys gets no row at all, not even its caption. This is how table rows that
  // no window asked for stay off the page.
  if (count <= 0) return;
  QStringList keys;
  // One action can have several sequences, for instance when it was looked up with different
  // modifiers. They are listed in the order in which they were handed out.
  for (int i = 0; i < count; ++i) keys << displayText(settings->sequenceAt(group, action, i));
  // The key texts are escaped because a shortcut may itself be a markup character: "Ctrl+<" has to
  // enter the page as "&lt;" after the modifier. Escaping comes after the join, so it covers the
  // whole list once. The caption is inserted as it stands, so markup in a caption takes effect.
  // Two sequences Ctrl+S and F2 end up on one line, separated by a comma and a blank.
  m_sPage += QStringLiteral("<center><p><font size=5>") + caption + QStringLiteral("</font><br><font size=4><b>") +
             keys.join(QStringLiteral(", ")).toHtmlEscaped() + QStringLiteral("</b></font></p></center>");
}

// Makes the whole page in a single pass over the table and shows it only when it is complete. The
// settings are read during the call and the pointer is not kept, so the configuration may be
// destroyed afterwards. The page is a snapshot: sequences recorded later appear only after another
// call, and so does a change of language.
void HDRShortcutWindow::buildShortcutList(const ShortcutSettings *settings) {
  // Clearing first makes a repeated call replace the page; without it the new list would be
  // appended to the old one.
  m_sPage.clear();
  // This return comes after the clearing and before setHtml(), so page() is empty from here on
  // while the browser's document is untouched.
  if (settings == nullptr) return;
  m_sPage += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
             QStringLiteral("</b></font></p></center>");
  m_sPage += QStringLiteral("<center><p><font size=5>") + ReferencePage::ProgramNameLine() +
             QStringLiteral("</font></p></center>");
  // Index of the next heading text. It moves on only when a new group starts, so kHeadings must
  // list the categories in the order in which their groups first appear in the table.
  int heading = 0;
  const char *group = nullptr;
  for (const SCategoryEntry &entry : kEntries) {
    // The null test makes the first row open a category. The names are compared by content because
    // equal string literals need not share an address. The rows of a group must stand together: if
    // a group came back further down, it would count as a new one, and every later heading would
    // be shifted, with the index finally running past the end of kHeadings.
    if (group == nullptr || qstrcmp(group, entry.group) != 0) {
      group = entry.group;
      // The heading is written before it is known whether any row of the group has keys, so a
      // category without recorded shortcuts still shows its title. A new group in the table needs
      // its own text in kHeadings at the matching position.
      m_sPage += QStringLiteral("<br><center><p><font size=6><u>") + tr(kHeadings[heading++]) +
                 QStringLiteral("</u></font></p></center>");
    }
    // The table holds plain C strings. Group and action are converted unchanged because they are
    // lookup names, and only the caption key is translated. The name "zoomIn" occurs in several
    // groups, so the action alone would not identify a row.
    appendShortcutEntry(QString::fromLatin1(entry.group), QString::fromLatin1(entry.action), tr(entry.captionKey),
                        settings);
  }
  m_sPage += QStringLiteral("<br>");
  // The browser receives the finished text once, after the loop, instead of laying out the
  // document again for every row.
  m_pBrowser->setHtml(m_sPage);
}

// Passes on the stored page text and not the browser's own HTML, which Qt would rewrite when asked
// for it. The page should therefore have been built before. The file name is appended directly to
// the folder, so the folder text has to end with a separator.
void HDRShortcutWindow::browserClicked() {
  ReferencePage::WriteAndOpen(this, ReferencePage::DataFolderOf(this) + QStringLiteral("shortcuts.html"), m_sPage);
}

// In QDialog's default handling, close() on a visible dialog leads through reject() to done(), so
// the button ends the window the same way as the Escape key.
void HDRShortcutWindow::confirmClicked() { close(); }

// Calls QDialog directly, so an override in a class between the two would not run for this window.
void HDRShortcutWindow::done(int result) { QDialog::done(result); }

// Showing does not rebuild the page; the window comes up with whatever the last build left in the
// browser.
void HDRShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
