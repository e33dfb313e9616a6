#pragma once
// The sequence player's settings record and the texts of its play modes, as
// project files store them.

#include <QtCore/QString>

enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

struct SSequencePlayerSettings {
  int ePlayMode = 0;
  bool bImageBlend = true;
  float fSpeed = 0.0f;
  float fDir = 1.0f;
  float fSequencePosRel = 0.0f;
  float fWeightBlendRel = 0.75f;
  // Not stored in project files.
  float fBlendWidth = 0.2f;
  float fFrameTime = 1.0f / 30.0f;
  float fPlayPosition = 0.0f;
};

// 0 "ePM_PINGPONG", 1 "ePM_FORWARD", 2 "ePM_BACKWARD", any other "ePM_NONE".
inline QString PlayModeToString(int mode) {
  switch (mode) {
    case ePM_PINGPONG: return QStringLiteral("ePM_PINGPONG");
    case ePM_FORWARD: return QStringLiteral("ePM_FORWARD");
    case ePM_BACKWARD: return QStringLiteral("ePM_BACKWARD");
    default: return QStringLiteral("ePM_NONE");
  }
}

// The inverse; any other text gives 3.
inline int PlayModeFromString(const QString &text) {
  if (text == QLatin1String("ePM_PINGPONG")) return ePM_PINGPONG;
  if (text == QLatin1String("ePM_FORWARD")) return ePM_FORWARD;
  if (text == QLatin1String("ePM_BACKWARD")) return ePM_BACKWARD;
  return ePM_NONE;
}
