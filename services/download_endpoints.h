#pragma once
// The addresses of the maker's web services that the main window downloads
// from at start-up. They are installation settings, not built in: the file
// "endpoints.ini" in the "settings" folder of the program folder names them
// under the keys "VersionInfo" and "StatusText". Only https addresses are
// taken; a missing or refused address is empty, and an empty address is not
// downloaded.

#include <QtCore/QString>

namespace Helper {

struct DownloadEndpoints {
  QString versionInfo;  // base of the version-information file's address
  QString statusText;   // base of the status text's address
};

// Reads the endpoints from the given INI file.
DownloadEndpoints LoadDownloadEndpoints(const QString &iniPath);

// The installation's endpoint file: program folder + "/settings/endpoints.ini".
QString DownloadEndpointsFile();

}  // namespace Helper
