/*
 * Defines the constants and shared containers that the header declares, one namespace per
 * component. Everything here is built before main runs, so the initialisers use literals and
 * default construction, apart from the two control sizes, which call the screen scaling. The only
 * function, TransferTypeLabel, turns a stored key into display text at the time of the call.
 * Several namespaces repeat a name such as VersionMajorKey, so users have to qualify it.
 */
#include "kit/file_scope_constants.h"

#include "kit/screen_scale.h"
#include "kit/text_helpers.h"

namespace ColorModuleConstants {

// The engine's screen width is still 0 here, so the scaling leaves the sizes
// as they are.
const float LayerControlWidth = static_cast<float>(ScaleToScreen(26)) * 1.5f;
// ScaleToScreen runs here during static initialisation, and C++ leaves the order between source
// files open, so it must not come to depend on an object that another file constructs at start-up.
const float LayerControlHeight = static_cast<float>(ScaleToScreen(26));

QImage SharedImages[3];
Helper::CARGB32Buffer SharedPixelBuffer;

// A const at namespace scope is private to its source file unless an extern declaration comes
// first, so the included header is what makes these strings linkable from elsewhere.
const QString DisplayControlsGroup = QStringLiteral("DisplayControls");
const QString LayerSetExtension = QStringLiteral("cml");
const QString FolderName = QStringLiteral("ColorModule");
const QString VersionMajorKey = QStringLiteral("VersionMajor");
const QString VersionMinorKey = QStringLiteral("VersionMinor");

}  // namespace ColorModuleConstants

namespace RawModuleConstants {

// The exact spelling of these group names is part of the key: data stored under one of them is
// found again only under the same text.
const QString OptionsAreaGroup = QStringLiteral("OptionesAera");
const QString HistogramAreaGroup = QStringLiteral("HistogrammAera");
const QString InformationAreaGroup = QStringLiteral("InformationAera");
const QString ProtectAreaGroup = QStringLiteral("ProtectAera");
const QString ParameterGroup = QStringLiteral("SData");
const QString FolderName = QStringLiteral("RawModule");
const QString VersionMajorKey = QStringLiteral("VersionMajor");
const QString VersionMinorKey = QStringLiteral("VersionMinor");
const QString EmptyText;

QList<qint32> AvailableItems;
QList<qint32> ActiveItems;
QList<qint32> AvailableFloatValues;
QList<qint32> ActiveFloatValues;
QList<qint32> AvailableBoolValues;
QList<qint32> ActiveBoolValues;
QList<qint32> AvailableGroups;
QList<qint32> ActiveGroups;

Helper::CGrowingBuffer<quint32> PreviewBuffer;
Helper::CGrowingBuffer<quint16> LabelBufferA;
Helper::CGrowingBuffer<quint16> LabelBufferB;

}  // namespace RawModuleConstants

namespace StencilPainterConstants {

// The index is put in place of %1 with QString::arg, so index 3 gives "Stencil3".
const QString StencilGroupPattern = QStringLiteral("Stencil%1");
const QString ExportGroup = QStringLiteral("Stencils");
const QString ExportExtension = QStringLiteral("sec");
const QString VersionMajorKey = QStringLiteral("VersionMajor");
const QString VersionMinorKey = QStringLiteral("VersionMinor");

}  // namespace StencilPainterConstants

namespace MeasureModuleConstants {

// The grid type is the index, so the order must follow the type numbers: type 2 gives "Gridtype
// Circle".
const QString GridTypeNames[3] = {QStringLiteral("Gridtype None"), QStringLiteral("Gridtype Rectangle"),
                                  QStringLiteral("Gridtype Circle")};
const QString ModuleName = QStringLiteral("MeasureModule");
const QString VersionMajorKey = QStringLiteral("VersionMajor");
const QString VersionMinorKey = QStringLiteral("VersionMinor");

}  // namespace MeasureModuleConstants

namespace SelectivePainterConstants {

const QString BrushGroup = QStringLiteral("PaintParam_User");
const QString BrushExtension = QStringLiteral("spb");
const QString MaskResolutionKey = QStringLiteral("MaskResolution");
// Indexed by mask type, in the same order as TransferTypeNames. The names end up in file names, so
// type 2 with mask index 4 belongs to "TextureMask4.dat"; a changed order would send a type to
// another type's files.
const QString MaskFileBaseNames[kMaskTypeCount] = {
    QStringLiteral("StandardMask"),    QStringLiteral("CompositeMask"),   QStringLiteral("TextureMask"),
    QStringLiteral("3DMask"),          QStringLiteral("ColorfilterMask"), QStringLiteral("ColorizeMask"),
};
const QString CompositeImageResolutionKey = QStringLiteral("CompositeImageResolution");
const QString CompositeImageBaseName = QStringLiteral("CompositeImage");
const QString MaskDisplayControlsGroup = QStringLiteral("MaskDisplayControls");
const QString SubTypesGroup = QStringLiteral("SubTypes");
const QString SubTypeOrderKeyPattern = QStringLiteral("Order_%1");
const QString SubTypeNameKeyPattern = QStringLiteral("Name_%1");
const QString FolderName = QStringLiteral("SelectivePainter");
const QString VersionMajorKey = QStringLiteral("VersionMajor");
const QString VersionMinorKey = QStringLiteral("VersionMinor");

QList<qint32> SubTypes[kMaskTypeCount];
QList<qint32> SubTypesAll;

QSize ThumbnailDisplaySize(0, 0);
QSize ThumbnailRgbSize(0, 0);

// QT_TRANSLATE_NOOP yields the literal itself, which QStringLiteral needs. The context has to stay
// equal to the one TransferTypeLabel looks the text up in.
#define TRANSFER_KEY(text) QT_TRANSLATE_NOOP("SelectivePainterTransfer::CMainControls", text)
const QString TransferTypeNames[kMaskTypeCount] = {
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type Standard")),
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type Composite")),
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type Texture")),
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type 3D")),
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type Colorfilter")),
    QStringLiteral(TRANSFER_KEY("Selective Painter Transfer Window Type Colorize")),
};
#undef TRANSFER_KEY

QString TransferTypeLabel(int maskType) {
  // The check guards the array access: 5 gives the last name, while -1 and 6 give an empty string.
  if (maskType < 0 || maskType >= kMaskTypeCount) return QString();
  return GUI::Translate(QStringLiteral("SelectivePainterTransfer::CMainControls"), TransferTypeNames[maskType]);
}

}  // namespace SelectivePainterConstants
