#pragma once
// Checked reads of the selective painter's stored values. A key that is
// missing or does not convert gives the fallback; a relative value is a
// finite number clamped to 0..1 (a non-number gives its default); integers
// outside the 32-bit range give the fallback.

#include <QtCore/QString>

class QSettings;

bool SePa_ReadBool(QSettings *settings, const char *key, bool fallback);
int SePa_ReadInt(QSettings *settings, const char *key, int fallback);
float SePa_ReadRel(QSettings *settings, const char *key, float fallback, float defaultRel);
QString SePa_ReadString(QSettings *settings, const char *key, const QString &fallback);
