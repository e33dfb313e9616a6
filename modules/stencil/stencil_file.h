#pragma once
// Stencil export files (".sec"): the whole stencil list in an INI file, with
// positions and radii as fractions of the image, so that a file made on one
// image applies to any other.
//
//   [General]   VersionMajor=1, VersionMinor=0
//   [Stencils]  eMAX_STENCILS=500 (the capacity of the list), then for every
//               slot in use, in ascending order, the group Stencil<i> with
//               m_bInUse, bFindBestMatch, fRadiusRel, fOpacity,
//               fPntDstPosRel, fPntSrcPosRel (QSettings' INI encoding).

#include <QtCore/QString>

class CStencilList;

namespace StencilFile {

// The file extension, without the dot.
inline QString Extension() { return QStringLiteral("sec"); }

// Writes every stencil in use into the file, replacing it as a whole (a
// temporary file renamed over it: a failed write leaves the old file). On
// failure returns false and, when given, a translated reason.
bool Export(const CStencilList &list, const QString &path, QString *error = nullptr);

enum class EImport {
  eImported,     // the list holds the file's stencils
  eIgnored,      // not a stencil file of version 1 (unreadable, no INI, other version, above 4 MB or a
                 // line above 64 KB, a value of a type no stencil file holds): nothing changed
  eOutOfRange,   // "eMAX_STENCILS" missing or outside 1..500: nothing changed
};

// Replaces the list's stencils with the file's. The groups whose "m_bInUse"
// is true fill the slots from 0 on in ascending group order, so the slots in
// use have no gaps even in a file edited by hand; missing keys take the
// defaults, values that are no number keep them. Radii are held in
// 0.009..0.05 at once; with the list's image size known every stencil is
// clamped into the image (CStencil::Clamp). No search, no sorting.
EImport Import(CStencilList &list, const QString &path);

}  // namespace StencilFile
