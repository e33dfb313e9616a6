#pragma once
// Measure profiles: a reference image and a reference length each. A profile
// keeps its reference image as "ReferenceImage.jpg" in a folder of its own,
// named by its number only, below "Measure Profiles" in the per-user data
// folder.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "modules/measure/measure_elements.h"

namespace MeasureModule {

struct SProfile {
  // Copied with the record; no operation reads it.
  qint64 m_iReserved = 0;
  // Names the profile's folder.
  int m_iNumber = 0;
  // Non-zero when the record describes a profile in use.
  int m_iValid = 0;
  // The name shown in the profile choice.
  QString m_sName;
  CLine m_ReferenceLine;
  float m_fReferenceLength = 0.0f;
  QString m_sDescription;
  // The reference image is read and stored only while this is not empty.
  QString m_sImageName;
};

// The root of the profile folders: `dataFolder`/Measure Profiles; empty for an
// empty data folder.
QString ProfilesRootFolder(const QString &dataFolder);
// `root`/Profile<number> (decimal, no leading zeros); empty for a negative
// number or an empty root. Nothing is created here.
QString ProfileFolderPath(const QString &root, int number);
// The file name of a profile's reference image.
QString ReferenceImageFileName();

}  // namespace MeasureModule
