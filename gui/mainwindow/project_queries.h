#pragma once
// What the project handling of the main window reads of parts that are built
// elsewhere: the series' default result name and camera text, and the file
// dialogs of project files (replaceable, so that the project commands can
// run without a user).

#include <QtCore/QString>

#include <functional>

class CExposureSeries;
class QWidget;

// CExposureSeries::GetResultFileName(maxLength, appendHdr): the base name of
// the master exposure's file (of the first exposure without a master),
// cut to maxLength characters; "_HDR" appended when appendHdr is set and the
// series has one image. Empty without a series or exposures.
QString SeriesResultFileName(const CExposureSeries *series, int maxLength, bool appendHdr);

// CExposureSeries::GetCameraName(filter): make and model of the master
// exposure ("Unknown" when both are empty); with filter every character
// outside letters, digits and "-+()_ " becomes "_" and the text is trimmed.
QString SeriesCameraName(const CExposureSeries *series, bool filter);

// The file dialogs of project files: save (true) or open (false), with the
// caption, the start path and the filter; returns the chosen path or empty.
using ProjectFileDialog =
    std::function<QString(QWidget *parent, bool save, const QString &caption, const QString &start, const QString &filter)>;
// Null restores the standard dialogs.
void SetProjectFileDialog(ProjectFileDialog dialog);
QString RunProjectFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter);
