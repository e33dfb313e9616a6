#pragma once
// The photo styles of the engine's tone mapping: five built-in styles and
// five user styles, each thirteen values kept as slider fractions (0..1) in
// a fixed order (iterations, softness, halos, detail, micro detail,
// brightness, brilliance, shadows, lights, normalise shadows, normalise
// lights, aura, colour dynamics). A user's version of mode m lives in
// "tmstylemode_%03d.ini" of the per-user data folder; the same file format
// serves export and import.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

namespace PhotoStyles {

constexpr int kModes = 10;
constexpr int kValues = 13;
using Fractions = std::array<float, kValues>;
using EngineValues = std::array<float, kValues>;

// The value keys of a style file, in value order ("m_pStyleMode_Iterations" ...).
const QStringList &valueKeys();
// The factory fractions of mode 0..9 (the five user modes share one row,
// also used for neutral values); false for any other mode.
bool factoryRow(int mode, Fractions *values);
Fractions neutralRow();

// A fraction as its slider holds it: the slider value the fraction lands on
// (minimum + integer part of (range + 1) * fraction, held to the range).
int sliderValue(int index, float fraction);
// What the engine receives for the fractions: the iteration count, then the
// other twelve values as their sliders show them divided by 100.
EngineValues engineValues(const Fractions &values);
void applyToEngine(const Fractions &values);

QString userStylePath(int mode);
bool userStyleExists(int mode);
// Writes the four version keys and the thirteen fractions through a
// temporary file that replaces the target when complete. False, with the
// file as it was and the reason in `error`, when it could not be written.
bool writeStyleFile(const QString &path, const Fractions &values, QString *error = nullptr);
// Takes every value key the file holds into values (held to 0..1; a value
// that is no number is left out); true only when all thirteen were there.
bool readStyleFile(const QString &path, Fractions *values);
// 0 importable; -3 a value key missing; else -2 newer than this program;
// else -1 another family. A file without the full set of version keys
// gives 0 without further tests.
int checkStyleFile(const QString &path);

}  // namespace PhotoStyles
