#pragma once
// The per-user data folder "Lumivane 10" under the home directory, ending in
// "/": settings, undo steps, presets and logs live there. Every layer builds
// the folder's path through this one function (the interface through
// Helper::UserDataFolder). The folder is not created here.

#include <QtCore/QString>

QString MP_UserDataFolder();
