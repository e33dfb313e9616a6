/*
 * Holds one set of RAW development settings as numbers from 0 to 1 plus two switches, and moves it
 * to and from a QSettings file. Callers address a value by id; a table built at compile time turns
 * the id into a storage slot, so the order of the ids and the order in memory can differ. Slider
 * positions are converted to stored values and back, and values are clamped when they are
 * compared, written or read. Load fills the record without judging it, so IsValid has to be asked
 * afterwards whether the header fits.
 */
#include "model/raw_module_data.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/raw_content_lists.h"

namespace {

const char *const kUnknown = "___UNKNOWN___";

// Indexed by float id, so the order must follow the ids and not the storage slots. The names also
// become the settings keys; renaming one makes values saved under the old name fall back to the
// default. Entry 60 has no name of its own and yields the same text as an id out of range.
const char *const kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR", "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS", "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eEXPOSE_DEEPSHADOWS", "eEXPOSE_HIGHLIGHTS", "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS", "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES", "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL", "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE", "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS", "eCOLOR_LIGHTS", "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS", "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE", kUnknown, "eCOLOR_RYBHUE", "eCOLOR_DYNAMICADAPTIVE",
    "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN", "ePALETTE_BLUE",
    "ePALETTE_PURPLE", "ePALETTE_MAGENTA", "eDISTORTION_VIGNETTE", "eDISTORTION_LENS", "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL", "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV", "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH", "eDISTORTION_SCROLLV", "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_VEILINGGLARE",
    "eFX_POLFILTER", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN", "eFX_FRACTALGRAIN", "eFX_ND_TOP",
    "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT", "eCOLORFILTER_RED", "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN", "eCOLORFILTER_GREEN", "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE", "eAI_JPGARTIFACTS", "eAI_DAYTONIGHT", "eAI_OPTIMIZE",
    "eAI_SUNLIGHT", "eAI_COMPRESS", "eAI_MICRODETAILS", "eAI_SHARPEN", "eAI_DENOISE", "eAI_GLAMOUR",
    "eAI_DETAILS", "eAI_COLORBALANCE", "eAI_COLORAGE", "eAI_LANDSCAPE_SUNSET", "eAI_LANDSCAPE_AUTUMN",
    "eAI_LANDSCAPE_WINTER"};

// 0-based storage slot of the autofit switch.
constexpr int kAutofitSlot = 92;

// Float ids in storage order; -1 stands for the autofit switch.
constexpr std::array<int, SRawModuleData::kValueSlots> storageOrder() {
  // The steps below write 121 entries, and kValueSlots has to match. A larger array would end in
  // zeros, which slotTable would read as id 0 and so move that id to the last slot.
  std::array<int, SRawModuleData::kValueSlots> order{};
  int n = 0;
  for (int id = 0; id <= 51; ++id) order[n++] = id;
  // Id 62 is stored between 51 and 52, so ids 52 to 61 sit one slot higher than their number: id
  // 52 is in slot 53. From id 63 on, number and slot agree again, up to id 70.
  order[n++] = 62;
  for (int id = 52; id <= 61; ++id) order[n++] = id;
  for (int id = 63; id <= 70; ++id) order[n++] = id;
  // These eight ids take slots 71 to 78, which pushes id 71 to slot 79 and id 83 to slot 91.
  for (int id = 97; id <= 104; ++id) order[n++] = id;
  for (int id = 71; id <= 83; ++id) order[n++] = id;
  // 92 entries have been written by now, so the switch lands in slot 92, counted from 0. The
  // static_assert below stops the build if a change above shifts it.
  order[n++] = -1;
  for (int id = 84; id <= 87; ++id) order[n++] = id;
  order[n++] = 90;
  order[n++] = 91;
  order[n++] = 92;
  order[n++] = 88;
  order[n++] = 89;
  for (int id = 93; id <= 96; ++id) order[n++] = id;
  for (int id : {105, 107, 109, 110, 106, 108}) order[n++] = id;
  for (int id = 111; id <= 119; ++id) order[n++] = id;
  return order;
}

// Inverts the storage order: order[52] is 62, so slotOf[62] becomes 52. The switch's -1 is passed
// over because it cannot be an index, and hence no float id leads to the switch's slot.
constexpr std::array<int, SRawModuleData::eVALUE_FLOAT_COUNT> slotTable() {
  std::array<int, SRawModuleData::eVALUE_FLOAT_COUNT> slotOf{};
  const auto order = storageOrder();
  for (int s = 0; s < SRawModuleData::kValueSlots; ++s)
    if (order[s] >= 0) slotOf[order[s]] = s;
  return slotOf;
}

constexpr auto kSlotOfId = slotTable();
static_assert(storageOrder()[kAutofitSlot] == -1, "slot 93 holds the autofit switch");

// Trace lines of the record go to standard output, one line each.
void logLine(const QString &text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  // Flushed per line so that the trace shows up at once even when standard output is a pipe or a
  // file.
  std::fflush(stdout);
}

QString paramKey(const char *name) { return QStringLiteral("Param/") + QLatin1String(name); }

// Two stored values count as equal within the kit's float tolerance.
constexpr float kEqualTolerance = 1.1920929e-6f;

}  // namespace

// Empties the record, which is not the same as a neutral development: a two-sided slider at 0
// stands at its lower end, not in the middle. Use Neutral for settings that leave the picture as
// it is.
void SRawModuleData::Clear() {
  strName.clear();
  strHash.clear();
  iType = 0;
  iVersionMajor = 1;
  iVersionMinor = 0;
  iProtectEffect = 0;
  iProtectShow = 0;
  fProtectSoften = 0.05f;
  // Slots hold either a float or an integer; zero bytes read as 0.0f in the one and as off in the
  // other.
  std::memset(Slots, 0, sizeof Slots);
  PanoramaSlot = 0;
}

SRawModuleData SRawModuleData::Neutral() {
  SRawModuleData d;
  // Two-sided sliders (ranges symmetric about 0, the zoom 500..1500).
  static const int kTwoSided[] = {
      eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE, eCOLORBALANCE_WHITE_CR,
      eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB, eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR,
      eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB, eEXPOSE_EV, eEXPOSE_EV_FINE, eEXPOSE_GAMMA,
      eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_CONTRAST, eEXPOSE_SHADOWS, eEXPOSE_LIGHTS, eEXPOSE_SOFTCONTRAST,
      eEXPOSE_DEEPSHADOWS, eEXPOSE_HIGHLIGHTS, eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES,
      eDETAIL_CLARITY_LIGHTS, eDETAIL_MICRODETAIL_SHADOWS, eDETAIL_MICRODETAIL_MIDTONES,
      eDETAIL_MICRODETAIL_LIGHTS, eDETAIL_SOFTDETAIL, eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED,
      eCOLOR_DYNAMIC, eCOLOR_INTENSITY, eCOLOR_SHADOWS, eCOLOR_LIGHTS, kHueValue, eCOLOR_RYBHUE,
      eCOLOR_DYNAMICADAPTIVE, ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN,
      ePALETTE_BLUE, ePALETTE_PURPLE, ePALETTE_MAGENTA, eDISTORTION_VIGNETTE, eDISTORTION_LENS,
      eDISTORTION_ROTATE, eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM,
      eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV, eDISTORTION_STRETCHV, eDISTORTION_STRETCHH,
      eDISTORTION_ASPECT, eDISTORTION_SCROLLH, eDISTORTION_SCROLLV, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT,
      eFX_ND_RIGHT};
  // 0.5 is the middle of the range: 0 on a slider from -100 to 100, and 1000 on the zoom's 500 to
  // 1500.
  for (int id : kTwoSided) d.SetValue(id, 0.5f);
  // 5700 on a scale from 1000 to 14500, the same sum StoredFromPosition does: 4700 / 13500, about
  // 0.348.
  d.SetValue(eWHITEBALANCE_TEMPERATURE, (5700.0f - 1000.0f) / (14500.0f - 1000.0f));
  d.SetValue(eWHITEBALANCE_RED, 1.0f);
  d.SetValue(eWHITEBALANCE_GREEN, 1.0f);
  d.SetValue(eWHITEBALANCE_BLUE, 1.0f);
  d.SetValue(eDENOISE_QUALITY, 2.0f / 9.0f);
  d.SetValue(eEXPOSE_WHITEPOINT, 1.0f);
  // For clarity and micro-detail no change lies at 0.25, not at 0 or 0.5; see RawDetailStrength.
  d.SetValue(eDETAIL_CLARITY, 0.25f);
  d.SetValue(eDETAIL_MICRODETAIL, 0.25f);
  d.SetBoolValue(eDISTORTION_AUTOFIT, true);
  d.SetBoolValue(ePANORAMA_MODE, false);
  return d;
}

// The pointer leads straight into the record, so a write through it is not clamped. An id out of
// range gives null.
float *SRawModuleData::GetValue(int id) {
  const int slot = SlotOfValue(id);
  return slot >= 0 ? &Slots[slot].f : nullptr;
}

const float *SRawModuleData::GetValue(int id) const {
  const int slot = SlotOfValue(id);
  return slot >= 0 ? &Slots[slot].f : nullptr;
}

// The two switches live apart: autofit shares the slot array with the floats, panorama mode has a
// field of its own.
int32_t *SRawModuleData::GetBoolValue(int id) {
  if (id == eDISTORTION_AUTOFIT) return &Slots[kAutofitSlot].i;
  if (id == ePANORAMA_MODE) return &PanoramaSlot;
  return nullptr;
}

const int32_t *SRawModuleData::GetBoolValue(int id) const {
  if (id == eDISTORTION_AUTOFIT) return &Slots[kAutofitSlot].i;
  if (id == ePANORAMA_MODE) return &PanoramaSlot;
  return nullptr;
}

// An unknown id reads as 0, which cannot be told from a stored 0; use GetValue where the
// difference matters.
float SRawModuleData::Value(int id) const {
  const float *v = GetValue(id);
  return v ? *v : 0.0f;
}

// Stores the value as given and ignores an unknown id. Clamping is left to the places that compare
// or save.
void SRawModuleData::SetValue(int id, float value) {
  if (float *v = GetValue(id)) *v = value;
}

bool SRawModuleData::BoolValue(int id) const {
  const int32_t *v = GetBoolValue(id);
  return v && *v != 0;
}

void SRawModuleData::SetBoolValue(int id, bool value) {
  if (int32_t *v = GetBoolValue(id)) *v = value ? 1 : 0;
}

const char *SRawModuleData::GetValueName(int id) {
  return id >= 0 && id < eVALUE_FLOAT_COUNT ? kFloatNames[id] : kUnknown;
}

const char *SRawModuleData::GetBoolValueName(int id) {
  if (id == eDISTORTION_AUTOFIT) return "eDISTORTION_AUTOFIT";
  if (id == ePANORAMA_MODE) return "ePANORAMA_MODE";
  return kUnknown;
}

int SRawModuleData::SlotOfValue(int id) { return id >= 0 && id < eVALUE_FLOAT_COUNT ? kSlotOfId[id] : -1; }

// NaN needs its own test: both comparisons below are false for it, so it would pass through
// unchanged.
float SRawModuleData::Limit(float stored) {
  if (std::isnan(stored)) return 0.0f;
  return stored < 0.0f ? 0.0f : (stored > 1.0f ? 1.0f : stored);
}

// Positions outside the range end up at 0 or 1, and an empty or reversed range gives 0 instead of
// a division by zero. The differences are taken in double because they could overflow an int.
float SRawModuleData::StoredFromPosition(int position, int minimum, int maximum) {
  if (maximum <= minimum) return 0.0f;
  const float stored = static_cast<float>(static_cast<double>(position) - minimum) /
                       static_cast<float>(static_cast<double>(maximum) - minimum);
  return Limit(stored);
}

// Undoes StoredFromPosition: 0.348148 on 1000 to 14500 comes to about 5700 and rounds to 5700.
int SRawModuleData::PositionFromStored(float stored, int minimum, int maximum) {
  if (maximum <= minimum) return minimum;
  // A NaN would fail both range tests below and reach the cast to int, which is undefined for it.
  if (std::isnan(stored)) return minimum;
  const double shown = minimum + static_cast<double>(stored) * (static_cast<double>(maximum) - minimum);
  const double rounded = std::round(shown);  // halves away from zero
  // Compared while still a double, since casting a value beyond the int range is undefined.
  // Infinities are caught here too.
  if (rounded <= minimum) return minimum;
  if (rounded >= maximum) return maximum;
  return static_cast<int>(rounded);
}

// Compares what would be saved, so 1.2 equals 1.0 and NaN equals 0. Name, hash, type, version and
// the protect fields do not count.
bool SRawModuleData::HasEqualValues(const SRawModuleData &other) const {
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) {
    const float a = Limit(Value(id));
    const float b = Limit(other.Value(id));
    if (!(std::fabs(a - b) < kEqualTolerance)) return false;
  }
  for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
    if (BoolValue(id) != other.BoolValue(id)) return false;
  return true;
}

void SRawModuleData::WriteToSettings(QSettings &settings) const {
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) {
    const char *name = GetValueName(id);
    // A skipped id leaves a key already in the file untouched; ReadFromSettings goes by the same
    // list and does not look at it.
    if (!RawContent::Contains(RawContent::eACTIVE_FLOAT_VALUES, id)) {
      logLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '%1'.")
                  .arg(QLatin1String(name)));
      continue;
    }
    settings.setValue(paramKey(name), QVariant::fromValue(Limit(Value(id))));
  }
  for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) {
    const char *name = GetBoolValueName(id);
    if (!RawContent::Contains(RawContent::eACTIVE_BOOL_VALUES, id)) {
      logLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '%1'.")
                  .arg(QLatin1String(name)));
      continue;
    }
    settings.setValue(paramKey(name), BoolValue(id));
  }
}

// Gives each value a definite state: the file's if the id is in use and the entry is readable,
// otherwise the default. A readable number out of range is clamped, so 7.5 becomes 1.
void SRawModuleData::ReadFromSettings(QSettings &settings, const SRawModuleData &defaults) {
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) {
    float *slot = GetValue(id);
    if (slot == nullptr) continue;
    const float fallback = Limit(defaults.Value(id));
    float value = fallback;
    // Ids not in use take the default even if the file has a key for them.
    if (RawContent::Contains(RawContent::eACTIVE_FLOAT_VALUES, id)) {
      const QVariant stored = settings.value(paramKey(GetValueName(id)));
      // A file from another build may hold text or a NaN: those take the
      // default rather than a made-up 0.
      if (stored.isValid()) {
        bool ok = false;
        const float read = stored.toFloat(&ok);
        if (ok && !std::isnan(read)) value = read;
      }
    }
    *slot = Limit(value);
  }
  for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) {
    int32_t *slot = GetBoolValue(id);
    if (slot == nullptr) continue;
    bool value = defaults.BoolValue(id);
    if (RawContent::Contains(RawContent::eACTIVE_BOOL_VALUES, id))
      value = settings.value(paramKey(GetBoolValueName(id)), value).toBool();
    *slot = value ? 1 : 0;
  }
}

// Writes the header fields that IsValid checks, then the values. The protect fields are not
// written, and after a Load they hold what Clear sets.
void SRawModuleData::Store(QSettings &settings) const {
  settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
  settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
  settings.setValue(QStringLiteral("Header/strName"), strName);
  settings.setValue(QStringLiteral("Header/strHash"), strHash);
  settings.setValue(QStringLiteral("Header/iType"), iType);
  logLine(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
  WriteToSettings(settings);
}

// Checks in turn name and hash being present, the type, the hash and the major version, and logs
// the first that fails. The minor version is not checked.
bool SRawModuleData::IsValid(const QString &expectedHash, int expectedType) const {
  if (strName.isEmpty() || strHash.isEmpty()) {
    logLine(QStringLiteral("strName isn't valid: ") + strName);
    return false;
  }
  if (iType != expectedType) {
    logLine(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(iType).arg(expectedType));
    return false;
  }
  if (strHash == expectedHash) {
    if (iVersionMajor >= 1) return true;
    logLine(QStringLiteral("iVersionMajor isn't valid: %1").arg(iVersionMajor));
    return false;
  }
  logLine(QStringLiteral("strHash isn't valid: ") + strHash);
  return false;
}

void SRawModuleData::Load(QSettings &settings, const SRawModuleData &defaults) {
  // `defaults` may be this record: read from a copy before clearing.
  const SRawModuleData fallback = defaults;
  // Needed first because the fields that are not in the file would otherwise keep values from the
  // previous record.
  Clear();
  // A missing version reads as 0, not as the 1 that Clear sets, so that IsValid turns down a file
  // without a header.
  iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
  iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
  strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
  strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
  iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
  ReadFromSettings(settings, fallback);
}
