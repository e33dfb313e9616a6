#pragma once
// The data files of one exposure in a project: its image ("CMap%04i.dat",
// Width x Height x 6 bytes, packed for storage in the project frame's save
// mode while project compression is on; not written for a synthetic
// exposure) and its painted weight map ("MWMap%04i.dat", Width x Height x 2
// bytes, never packed). The alignment threads run these as tasks
// eAT_SAVE_EXPOSURE and eAT_LOAD_EXPOSURE.

#include <QtCore/QString>

class CExposure;
class QSettings;

// The file names of exposure i in a data folder (no trailing separator).
QString ProjectImagePath(const QString &folder, int index);
QString ProjectWeightPath(const QString &folder, int index);

// Writes the exposure's data files. The image is packed as a copy, so the
// exposure is left exactly as it was. 0 on success, 1 when a file could not
// be written (or the packing copy could not be had).
int SaveExposureDataFiles(CExposure *exposure, const QString &imagePath, const QString &weightPath,
                          QString *error = nullptr);

// Reads the exposure's data files into its allocated Image (unless it is
// synthetic) and ManualWeightMap, unpacking the image while project
// compression is on. 0 on success; 1 with the failing file and reason in
// `error` when a file is missing, damaged or does not fit the exposure.
int LoadExposureDataFiles(CExposure *exposure, const QString &imagePath, const QString &weightPath,
                          QString *error);

// Whether a project's series keys and the data files in its folder fit each
// other, judged before anything is allocated: usable counts and sizes, and
// for each exposure data files whose parts hold exactly the bytes its size
// asks for (DataFileHolds). False with a short English reason otherwise.
bool SeriesProjectDataComplete(const QSettings &settings, const QString &folder, QString *reason = nullptr);

// Whether a project file names at least one exposure: an empty file, random
// bytes or "ExposureSeries/Size=0" are no project to open.
bool SeriesProjectHoldsExposures(const QSettings &settings);
