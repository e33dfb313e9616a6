#pragma once
// The sequence player's settings record, the texts of its play modes as
// project files store them, and the frame record that says which two
// neighbouring images of the series are shown and how they are mixed.

#include <QtCore/QString>

enum EPlayMode { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

struct SSequencePlayerSettings {
  int ePlayMode = ePM_PINGPONG;
  bool bImageBlend = true;
  // At speed S the position advances by S / image count per second.
  float fSpeed = 0.0f;
  float fDir = 1.0f;
  float fSequencePosRel = 0.0f;
  float fWeightBlendRel = 0.75f;
  // Not stored in project files: the speed range and the speed the defaults
  // button restores, set for the image count when the player is shown.
  float fSpeedMin = 0.2f;
  float fSpeedMax = 500.0f;
  float fSpeedDefault = 0.0f;

  // Ping-pong, blending on, the default speed (within 1 % of the speed
  // range) and the default weight blend (within 0.01); direction and
  // position are not compared.
  bool IsDefault() const;
  // The speed as a fraction 0..1 of the speed range; 0 for an empty range.
  float SpeedToRel(float speed) const;
  // Speed range, default speed and speed for a series of `count` images;
  // fewer than 2 images put every field back to its default.
  void AdaptToImageCount(int count);
};

// The two neighbouring images shown at a position; all zero while no
// sequence is set up.
struct SSequencePlayerFrame {
  unsigned uiImageA = 0;
  unsigned uiImageB = 0;
  float fBlend = 0.0f;          // fade from image A (0) towards image B
  float fPosRelPerMs = 0.0f;    // position advance per ms at speed 1
  unsigned uiSteps = 0;         // 255 per interval between two images, plus 1

  // The record for a series of `count` images at position 0 (zero below 2).
  static SSequencePlayerFrame ForImageCount(int count);
  // True when A < B < count, i.e. the record is set up for that series.
  bool IsSetUpFor(int count) const { return uiImageA < uiImageB && uiImageB < static_cast<unsigned>(count > 0 ? count : 0); }
  // Images and blend at the relative position p (0..1) of a series of
  // `count` images; nothing changes below 2 images or without steps. Within
  // an interval the blend runs from 0 to 254/256; only the end position shows
  // the last image whole.
  void SetPositionRel(float p, int count);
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
