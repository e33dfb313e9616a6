/*
 * Appends a fixed folder name to the home directory, without checking that it exists.
 */
#include "engine/core/user_folder.h"

#include <QtCore/QDir>

QString MP_UserDataFolder() { return QDir::homePath() + QStringLiteral("/Lumivane 10/"); }
