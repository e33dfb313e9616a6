#include "gui/panels/presets/photo_styles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/checked_save_file.h"
#include "services/helper_services.h"
#include "engine/core/settings.h"
#include "lmv_version.h"

namespace PhotoStyles {

namespace {

// Slider ranges in value order.
constexpr int kMinimum[kValues] = {2, 0, 100, 0, 0, -100, -100, -100, -100, 0, 0, 0, -100};
// Both ends are values a slider can take, so index 0 with 2 to 10 has nine steps; sliderValue
// therefore counts with the range plus one.
constexpr int kMaximum[kValues] = {10, 300, 400, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// These are fractions, not slider values: the second number of the first row, 1.0, stands for 300
// on its slider.
constexpr Fractions kFactory[6] = {
    {0.0f, 1.0f, 0.0f, 0.7f, 0.0f, 0.625f, 0.5f, 0.5f, 0.44f, 0.15f, 0.2f, 0.0f, 0.5f},                       // Clean
    {0.0f, 0.6666667f, 0.066666685f, 0.5f, 0.0f, 0.725f, 0.875f, 0.275f, 0.225f, 0.14f, 0.14f, 0.1f, 0.45f},  // Deep
    {0.0f, 0.45000002f, 0.4333333f, 1.0f, 0.0f, 0.65f, 0.675f, 0.55f, 0.4f, 0.15f, 0.15f, 0.0f, 0.43f},       // Fine
    {0.0f, 0.68333334f, 1.0f, 1.0f, 0.0f, 0.8f, 0.45f, 0.44f, 0.44f, 0.2f, 0.2f, 0.0f, 0.425f},              // Grunge
    {0.0f, 0.48333335f, 0.16666667f, 1.0f, 0.0f, 0.55f, 0.525f, 0.45f, 0.44f, 0.12f, 0.12f, 0.7f, 0.5f},      // Soft
    {0.0f, 0.33333334f, 0.33333334f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f},            // user, neutral
};

const QStringList kVersionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                               QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};

// Packs a version into one comparable number: major 1, minor 2, build 3 gives 10200003. The order
// holds while minor stays below 100 and build below 100000.
qint64 VersionNumber(qint64 major, qint64 minor, qint64 build) {
  static constexpr qint64 kLimit = 999999999;
  // File contents can be any 64-bit number. Held to nine digits, the largest result is about
  // 1.01e16, which fits a qint64.
  const auto held = [](qint64 v) { return std::clamp(v, -kLimit, kLimit); };
  return (held(minor) + held(major) * 100) * 100000 + held(build);
}

// A settings file the reader may see: a plain file no larger than a style file can be.
bool IsSmallFile(const QString &path) {
  // A missing path or a folder fails isFile, so the callers need no separate test for existence.
  const QFileInfo info(path);
  return info.isFile() && info.size() <= 1024 * 1024;
}

}  // namespace

// These names are the file format: renaming one would make existing style files count as
// incomplete.
const QStringList &valueKeys() {
  static const QStringList keys{
      QStringLiteral("m_pStyleMode_Iterations"),  QStringLiteral("m_pStyleMode_Softness"),
      QStringLiteral("m_pStyleMode_SoftPow"),     QStringLiteral("m_pStyleMode_Detail"),
      QStringLiteral("m_pStyleMode_MicroDetail"), QStringLiteral("m_pStyleMode_Brightness"),
      QStringLiteral("m_pStyleMode_Brillance"),   QStringLiteral("m_pStyleMode_Shadows"),
      QStringLiteral("m_pStyleMode_Lights"),      QStringLiteral("m_pStyleMode_NormShadows"),
      QStringLiteral("m_pStyleMode_NormLights"),  QStringLiteral("m_pStyleMode_Aura"),
      QStringLiteral("m_pStyleMode_Color")};
  return keys;
}

// Modes 0 to 4 have rows of their own, and mode 7, for example, gets row 5. On false the caller's
// values stay untouched.
bool factoryRow(int mode, Fractions *values) {
  if (mode < 0 || mode >= kModes) return false;
  *values = kFactory[std::min(mode, 5)];
  return true;
}

Fractions neutralRow() { return kFactory[5]; }

// The index must be 0 to 12; it is not checked. For a range of 0 to 100, 0.7 gives floor(70.7) =
// 70, while 1.0 gives 101 and is held to 100. Clamping comes before the cast, so a large fraction
// cannot overflow the int.
int sliderValue(int index, float fraction) {
  const int minimum = kMinimum[index];
  const int maximum = kMaximum[index];
  const double steps = std::floor(static_cast<double>(maximum - minimum + 1) * static_cast<double>(fraction));
  return static_cast<int>(std::clamp(static_cast<double>(minimum) + steps, static_cast<double>(minimum),
                                     static_cast<double>(maximum)));
}

EngineValues engineValues(const Fractions &values) {
  EngineValues engine{};
  for (int i = 0; i < kValues; ++i) {
    const int value = sliderValue(i, values[i]);
    // Index 0 is a count and stays whole. Brightness 0.625 lands on slider value 25 and becomes
    // 0.25.
    engine[i] = i == 0 ? static_cast<float>(value) : static_cast<float>(value) / 100.0f;
  }
  return engine;
}

void applyToEngine(const Fractions &values) {
  const EngineValues e = engineValues(values);
  MP_UI_SetTMStyleParams(static_cast<int>(e[0]), e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11],
                         e[12]);
}

QString userStylePath(int mode) {
  // The name is appended without a separator, so the folder string has to end with one. Mode 7
  // gives "tmstylemode_007.ini".
  return Helper::UserDataFolder() + QString::asprintf("tmstylemode_%03d.ini", mode);
}

bool userStyleExists(int mode) { return QFileInfo::exists(userStylePath(mode)); }

bool writeStyleFile(const QString &path, const Fractions &values, QString *error) {
  // Built in a scratch folder first; the finished text replaces the target.
  return WriteSettingsAtomically(path, [&values](QSettings &settings) {
    settings.setValue(QStringLiteral("VersionMajor"), LMV_VERSION_MAJOR);
    settings.setValue(QStringLiteral("VersionMinor"), LMV_VERSION_MINOR);
    settings.setValue(QStringLiteral("VersionBuild"), LMV_VERSION_BUILD);
    settings.setValue(QStringLiteral("VersionFamily"), 0);
    for (int i = 0; i < kValues; ++i) settings.setValue(valueKeys().at(i), values[i]);
  }, error);
}

// Overwrites values one by one, so the caller should pass a row already filled with defaults. Even
// when the result is false, some of them may have been replaced.
bool readStyleFile(const QString &path, Fractions *values) {
  if (!IsSmallFile(path)) return false;
  const QSettings settings(path, QSettings::IniFormat);
  int present = 0;
  for (int i = 0; i < kValues; ++i) {
    const QVariant v = settings.value(valueKeys().at(i));
    if (!v.isValid()) continue;
    // Counted before the conversion: a key holding text that is no number keeps the caller's value
    // but does not make the result false.
    ++present;
    bool ok = false;
    const float f = v.toFloat(&ok);
    // Values from outside are held to what a slider can show.
    if (ok && std::isfinite(f)) (*values)[i] = std::clamp(f, 0.0f, 1.0f);
  }
  return present == kValues;
}

// A file that is absent or too large gives -3 as well. The order of tests decides the answer: a
// newer file that also lacks a value key reports -3, not -2.
int checkStyleFile(const QString &path) {
  if (!IsSmallFile(path)) return -3;
  const QSettings settings(path, QSettings::IniFormat);
  for (const QString &key : kVersionKeys)
    if (!settings.contains(key)) return 0;
  // Text that is no number converts to 0, so such a version part counts as 0.
  const auto number = [&](const QString &key) { return settings.value(key).toString().trimmed().toLongLong(); };
  const qint64 version = VersionNumber(number(QStringLiteral("VersionMajor")), number(QStringLiteral("VersionMinor")),
                                       number(QStringLiteral("VersionBuild")));
  const qint64 own = VersionNumber(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_BUILD);
  std::printf("settingsVersion:%lld - Actual:%lld\n", static_cast<long long>(version), static_cast<long long>(own));
  std::fflush(stdout);
  int present = 0;
  for (const QString &key : valueKeys()) present += settings.contains(key) ? 1 : 0;
  if (present < kValues) return -3;
  if (version > own) return -2;
  if (number(QStringLiteral("VersionFamily")) != 0) return -1;
  return 0;
}

}  // namespace PhotoStyles
