#pragma once
// Fixed colours, settings keys, file names and process-wide containers that
// several components read. All of them are created during static
// initialisation, before the application object, the translator and the
// engine exist, and are destroyed at exit in reverse order of creation. Texts
// shown to the user are therefore stored as untranslated keys and translated
// where they are displayed.
//
// Defined elsewhere with the components that own them: the cursors
// (kit/cursors.h), the colour element's default colour
// (GUI::g_ColorElementDefaultColor), the operator list's reorder record
// (gui/panels/_qlistwidget.h), the progress window's remembered frames, the
// project registry and the start-up log stream.

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "kit/image_buffers.h"

// ---- post-processing panel ----------------------------------------------

// Tint of each operator type (index = type of the operator definitions, 0
// "tonemapping" to 8 "ai"); entry 9 is invalid (no tint) and belongs to the
// filter button that does not filter by type.
inline constexpr QColor OperatorTypeColours[10] = {
    QColor(255, 127, 57, 28),  QColor(248, 255, 57, 28), QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
    QColor(57, 99, 255, 28),   QColor(187, 57, 255, 28), QColor(255, 57, 178, 28), QColor(128, 128, 128, 28),
    QColor(57, 178, 255, 28),  QColor(),
};

// ---- colour module -------------------------------------------------------

namespace ColorModuleConstants {

// Colour of a new colour-replacement layer; its hue, saturation and value
// preset the layer's three colour controls.
inline constexpr QColor DefaultLayerColor{255, 0, 0, 255};
// Both positions of a new layer: nothing picked.
inline constexpr QPointF NoPickedPosition{-1.0, -1.0};
// Margin of the colour image's hit test; at 0 the margin tests are skipped.
inline constexpr float SelectionMargin = 0.0f * 7.5f;
// Line colours of the hue-range markers: default, highlighted, dimmed.
inline constexpr QColor MarkerColorDefault{159, 159, 159, 255};
inline constexpr QColor MarkerColorLight{255, 255, 255, 255};
inline constexpr QColor MarkerColorDark{111, 111, 111, 255};
// Outline (3-pixel pen) and thin lines (1-pixel pen) over the colour image.
inline constexpr QColor OutlineColor{31, 31, 31, 255};
inline constexpr int OutlinePenWidth = 3;
inline constexpr QColor ThinLineColor{63, 63, 63, 255};
inline constexpr int ThinLinePenWidth = 1;
// Dark end of the ring gradients around the colour views.
inline constexpr QColor FadeColor{23, 23, 23, 255};

// Width and height of the two controls built for each colour layer. They go
// through the screen scaling while no screen width is known, so they are 39
// and 26 pixels on every screen.
extern const float LayerControlWidth;
extern const float LayerControlHeight;

// Images shared by all colour views (the first is the base colour circle),
// built on first use and emptied when no colour view remains.
extern QImage SharedImages[3];
// Working buffer shared by the colour views; recorded size 0 x 0 at start.
extern Helper::CARGB32Buffer SharedPixelBuffer;

extern const QString DisplayControlsGroup;  // "DisplayControls"
extern const QString LayerSetExtension;     // "cml"
extern const QString FolderName;            // "ColorModule"
extern const QString VersionMajorKey;       // "VersionMajor"
extern const QString VersionMinorKey;       // "VersionMinor"

}  // namespace ColorModuleConstants

// ---- RAW adjustment module -------------------------------------------------

namespace RawModuleConstants {

extern const QString OptionsAreaGroup;      // "OptionesAera"
extern const QString HistogramAreaGroup;    // "HistogrammAera"
extern const QString InformationAreaGroup;  // "InformationAera"
extern const QString ProtectAreaGroup;      // "ProtectAera"
extern const QString ParameterGroup;        // "SData"
extern const QString FolderName;            // "RawModule"
extern const QString VersionMajorKey;       // "VersionMajor"
extern const QString VersionMinorKey;       // "VersionMinor"
// Default text of the module's group and descriptor data.
extern const QString EmptyText;

// The content registry, filled by the module.
extern QList<qint32> AvailableItems;
extern QList<qint32> ActiveItems;
extern QList<qint32> AvailableFloatValues;
extern QList<qint32> ActiveFloatValues;
extern QList<qint32> AvailableBoolValues;
extern QList<qint32> ActiveBoolValues;
extern QList<qint32> AvailableGroups;
extern QList<qint32> ActiveGroups;

// Buffers of the preview image and the exposure labels, freed at exit.
extern Helper::CGrowingBuffer<quint32> PreviewBuffer;
extern Helper::CGrowingBuffer<quint16> LabelBufferA;
extern Helper::CGrowingBuffer<quint16> LabelBufferB;

}  // namespace RawModuleConstants

// ---- stencil painter -------------------------------------------------------

namespace StencilPainterConstants {

extern const QString StencilGroupPattern;  // "Stencil%1", %1 the stencil's index in decimal
extern const QString ExportGroup;          // "Stencils"
extern const QString ExportExtension;      // "sec"
extern const QString VersionMajorKey;      // "VersionMajor"
extern const QString VersionMinorKey;      // "VersionMinor"

}  // namespace StencilPainterConstants

// ---- measure module --------------------------------------------------------

namespace MeasureModuleConstants {

// Grid types 0 none, 1 rectangle, 2 circle.
extern const QString GridTypeNames[3];
extern const QString ModuleName;       // "MeasureModule"
extern const QString VersionMajorKey;  // "VersionMajor"
extern const QString VersionMinorKey;  // "VersionMinor"

}  // namespace MeasureModuleConstants

// ---- selective painter -----------------------------------------------------

namespace SelectivePainterConstants {

inline constexpr int kMaskTypeCount = 6;

extern const QString BrushGroup;                // "PaintParam_User"
extern const QString BrushExtension;            // "spb"
extern const QString MaskResolutionKey;         // "MaskResolution"
// Base names of the mask data files (standard, composite, texture, 3D,
// colour filter, colourize): folder, "/", base name, mask index, ".dat".
extern const QString MaskFileBaseNames[kMaskTypeCount];
extern const QString CompositeImageResolutionKey;  // "CompositeImageResolution"
extern const QString CompositeImageBaseName;       // "CompositeImage"
extern const QString MaskDisplayControlsGroup;     // "MaskDisplayControls"
extern const QString SubTypesGroup;                // "SubTypes"
extern const QString SubTypeOrderKeyPattern;       // "Order_%1"
extern const QString SubTypeNameKeyPattern;        // "Name_%1"
extern const QString FolderName;                   // "SelectivePainter"
extern const QString VersionMajorKey;              // "VersionMajor"
extern const QString VersionMinorKey;              // "VersionMinor"

// Subtype identifiers per mask type; the count of a type's list is the number
// of its subtypes. Filled by the selective painter on first use.
extern QList<qint32> SubTypes[kMaskTypeCount];
extern QList<qint32> SubTypesAll;

// Sizes of the two buffers shared by all mask thumbnails (a 32-bit display
// buffer and a 16-bit RGB buffer), (0, 0) at start.
extern QSize ThumbnailDisplaySize;
extern QSize ThumbnailRgbSize;

// Type names of the transfer window, one per mask type, stored untranslated.
extern const QString TransferTypeNames[kMaskTypeCount];
// The transfer window's label of a mask type: its name translated in
// "SelectivePainterTransfer::CMainControls"; empty outside 0..5.
QString TransferTypeLabel(int maskType);

}  // namespace SelectivePainterConstants

// ---- super-resolution compare window --------------------------------------

namespace SRCompareConstants {
// View centre relative to the image: at creation and after a re-centring
// double click.
inline constexpr QPointF DefaultViewCentre{0.5, 0.5};
}  // namespace SRCompareConstants
