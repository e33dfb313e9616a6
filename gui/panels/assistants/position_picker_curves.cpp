// The curve kind of the position picker: preset lists, mirrors, the curve
// clipboard and curve files (position_picker.h).
//
// A curve file is an INI file with the keys "x1", "y1" … "x6", "y6" at top
// level; pair i holds control point i - 1. Curve files come from the user:
// a file larger than kMaxCurveFileBytes is not read, values that are no
// finite numbers are refused, the others are held to 0..1 with the ends at
// x = 0 and x = 1, and every point keeps its 0.05 distance in x.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtCore/QtGlobal>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/checked_save_file.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/panel_host.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "services/helper_services.h"

namespace {

// Gives the six-point curve of the picker its values from presets, mirrors or files. Each route
// ends in setPosition(), which stores points without emitting, so the button and combo slots
// redraw the preview and emit valueUpdated() themselves afterwards. The combo box is both an input
// and a display: choosing an entry from 1 up applies that preset, while code that only wants to
// show an entry goes through setComboEntrySilently(). Files pass through saveCurveFile() and
// loadCurveFile(), which the clipboard buttons and the file buttons share. buildCurveControls()
// has to run before the combo box is available.
constexpr qint64 kMaxCurveFileBytes = 64 * 1024;

// One combo entry with its curve. The position in the list is the preset index that owners pass in
// and read back, so reordering entries would change what an index means.
struct SCurvePreset {
  // Translation key, not display text. The table sits outside the class, so the context is spelled
  // out in QT_TRANSLATE_NOOP and must equal the class name for tr() to find it.
  const char *text;
  // Pairs of x and y with y counting upwards. In every preset x rises from 0 at the first point to
  // 1 at the last, and the closest neighbours are 0.07 apart (0.2 and 0.27), so all of them
  // respect kMinimumGap.
  float points[HDRPositionPicker::kCurvePoints][2];
};

// Entry 0 of each list is the custom entry without points.
const SCurvePreset kPresets[2][HDRPositionPicker::kCurvePresets + 1] = {
    {
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"), {}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
         {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
         {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
         {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
         {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
         {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
         {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
         {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
         {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
         {{0, 0}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
         {{0, 0}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
         {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1, 0}}},
    },
    {
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"), {}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
         {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
         {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
         {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
         {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
         {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
         {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
         {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
         {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
         {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
         {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}}},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
         {{0, 0.5f}, {0.2f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.9f}, {1, 0.5f}}},
    },
};

// The 128 points of every preset (points 6..127 at (0, 0)).
struct SPresetTable {
  // Indexed by category, preset and then interleaved x, y: point n is at 2n and 2n + 1. The
  // initialiser matters, because the constructor writes just the first 12 of the 256 floats of a
  // preset and the rest must read as 0.
  float points[2][HDRPositionPicker::kCurvePresets + 1][HDRPositionPicker::kValues] = {};
  SPresetTable() {
    // Starts at preset 1, so entry 0 stays all zero; curvePreset() never hands it out.
    for (int c = 0; c < 2; ++c)
      for (int p = 1; p <= HDRPositionPicker::kCurvePresets; ++p)
        for (int n = 0; n < HDRPositionPicker::kCurvePoints; ++n) {
          points[c][p][2 * n] = kPresets[c][p].points[n][0];
          points[c][p][2 * n + 1] = kPresets[c][p].points[n][1];
        }
  }
};

// Built on the first call and kept until the program ends, so the pointers curvePreset() returns
// stay valid and need no freeing.
const SPresetTable &presetTable() {
  static const SPresetTable table;
  return table;
}

// The text is inserted as markup without escaping, so a translation must not contain stray angle
// brackets.
QString toolTipText(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Whatever is not 1 becomes 0, for example -1 or 7. m_iCurveCategory is set through this function,
// which lets it index kPresets directly.
int clampCategory(int category) { return category == 1 ? 1 : 0; }

}  // namespace

// Unlike clampCategory(), this refuses a category out of range instead of mapping it to 0. A valid
// result points to kValues floats, enough for a full copy of the point table.
const float *HDRPositionPicker::curvePreset(int category, int index) {
  if (category < 0 || category > 1 || index < 1 || index > kCurvePresets) return nullptr;
  return presetTable().points[category][index];
}

// Needs m_pStack to exist, since the combo box becomes one of its pages; the button row goes into
// the outer layout instead.
void HDRPositionPicker::buildCurveControls(QVBoxLayout *outer, int curveCategory) {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  m_iCurveCategory = clampCategory(curveCategory);
  m_pCurveComboBox = new GUI::CComboBox(m_pStack);
  for (const SCurvePreset &preset : kPresets[m_iCurveCategory]) m_pCurveComboBox->addItem(tr(preset.text));
  // Custom entry plus 11 presets, so the list opens without scrolling.
  m_pCurveComboBox->setMaxVisibleItems(12);
  if (large) m_pCurveComboBox->setFixedHeight(32);
  m_pStack->addWidget(m_pCurveComboBox);
  // Connected after the entries are added: inserting the first item into an empty combo box
  // already changes its current index.
  connect(m_pCurveComboBox, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);

  struct SButton {
    const char *icon;
    const char *tip;
    void (HDRPositionPicker::*slot)();
  };
  // The order must match m_pCurveButtons in the header, because owners reach the buttons by index.
  const SButton buttons[6] = {
      {"Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"), &HDRPositionPicker::toClipboardButtonClicked},
      {"Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"),
       &HDRPositionPicker::fromClipboardButtonClicked},
      {"Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"), &HDRPositionPicker::horMirrorButtonClicked},
      {"Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"), &HDRPositionPicker::verMirrorButtonClicked},
      {"Spline_save", QT_TR_NOOP("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
      {"Spline_load", QT_TR_NOOP("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked},
  };
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  outer->addLayout(row);
  const Qt::Alignment alignments[3] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                       Qt::AlignRight | Qt::AlignVCenter};
  for (int group = 0; group < 3; ++group) {
    auto *pair = new QHBoxLayout();
    pair->setSpacing(2);
    row->addLayout(pair, 1);
    pair->setAlignment(alignments[group]);
    for (int k = 0; k < 2; ++k) {
      // Three groups of two: group 1 with k = 1 gives button 3, the vertical mirror.
      const int i = 2 * group + k;
      auto *button = new GUI::CPushButton(this);
      button->setIcon(QIcon::fromTheme(QString::fromLatin1(buttons[i].icon), QIcon()));
      button->setToolTip(toolTipText(tr(buttons[i].tip)));
      button->setCheckable(false);
      button->setFixedSize(large ? 40 : 30, large ? (group == 2 ? 32 : 34) : 24);
      pair->addWidget(button);
      connect(button, &QPushButton::clicked, this, buttons[i].slot);
      m_pCurveButtons[i] = button;
    }
  }
}

// Writes all 128 points, not just the six of the curve, so points 6..127 go back to (0, 0), as
// matchCurvePreset() expects. An index without a preset leaves the points alone.
void HDRPositionPicker::applyPreset(int index) {
  const float *points = curvePreset(m_iCurveCategory, index);
  if (points == nullptr) return;
  for (int n = 0; n < kPoints; ++n) setPosition(points[2 * n], points[2 * n + 1], n);
}

// Entry 0 stands for a custom curve and -1 for no selection; neither has points to apply, so the
// current curve stays and nothing is emitted.
void HDRPositionPicker::comboBoxIndexChanged(int index) {
  if (m_iKind != ePickerSpline || index <= 0) return;
  applyPreset(index);
  updatePreview();
  emit valueUpdated();
}

// Without the blocker, showing a matched entry would run comboBoxIndexChanged(), which would snap
// a merely similar curve to the exact preset and emit valueUpdated(). The null check serves
// pickers whose curve controls were not built.
void HDRPositionPicker::setComboEntrySilently(int index) {
  if (m_pCurveComboBox == nullptr) return;
  const QSignalBlocker block(m_pCurveComboBox);
  m_pCurveComboBox->setCurrentIndex(index);
}

// The combo box lists the names of one category, so it is touched only when the requested category
// is the one it was filled with.
void HDRPositionPicker::setCurvePreset(int category, int index) {
  if (m_iKind == ePickerSpline && m_pCurveComboBox != nullptr && clampCategory(category) == m_iCurveCategory) {
    if (m_pCurveComboBox->currentIndex() == index) {
      // The entry shows already, but the points may have been edited from
      // outside since: the preset applies again.
      comboBoxIndexChanged(index);
    } else {
      // The index change signal runs comboBoxIndexChanged() directly, so for a preset entry the
      // points are already replaced and valueUpdated() emitted when this call returns.
      m_pCurveComboBox->setCurrentIndex(index);
    }
  }
  m_iCurveCategory = clampCategory(category);
  m_iPresetIndex = index;
  // Must follow the combo step, since it takes the defaults from the current points, which that
  // step may just have replaced.
  std::copy(&m_Points[0][0], &m_Points[0][0] + kValues, &m_DefaultPoints[0][0]);
}

// Compares x and y of each point separately and takes the lowest matching index. The gradation
// curve "bright light" is not mistaken for "linear": its y of 0.65 at x = 0.6 is close enough to
// 0.6, but 0.88 at x = 0.8 is 0.08 away.
void HDRPositionPicker::matchCurvePreset() {
  if (m_iKind != ePickerSpline) return;
  int entry = 0;
  for (int p = 1; p <= kCurvePresets && entry == 0; ++p) {
    const float *preset = curvePreset(m_iCurveCategory, p);
    bool matches = true;
    // Runs over all 128 points, so a leftover value in points 6..127 would prevent a match even if
    // the visible curve fits.
    for (int n = 0; n < kPoints && matches; ++n)
      matches = std::fabs(m_Points[n][0] - preset[2 * n]) <= kMinimumGap &&
                std::fabs(m_Points[n][1] - preset[2 * n + 1]) <= kMinimumGap;
    if (matches) entry = p;
  }
  setComboEntrySilently(entry);
}

void HDRPositionPicker::horMirrorButtonClicked() {
  float old[kCurvePoints][2];
  // A copy is needed because writing point i overwrites the source of point 5 - i.
  std::copy(&m_Points[0][0], &m_Points[0][0] + 2 * kCurvePoints, &old[0][0]);
  // Reversing the index along with x keeps x ascending. With (0.2, 0.27) as point 1 and (0.8, 0.9)
  // as point 4, the new point 1 is (0.2, 0.9) and the new point 4 is (0.8, 0.27).
  for (int i = 0; i < kCurvePoints; ++i) setPosition(1.0f - old[5 - i][0], old[5 - i][1], i);
  setComboEntrySilently(0);
  updatePreview();
  emit valueUpdated();
}

// Works in place, as each point depends only on itself: y 0.27 becomes 0.73 and x is kept, so the
// order of the points cannot change.
void HDRPositionPicker::verMirrorButtonClicked() {
  for (int i = 0; i < kCurvePoints; ++i) setPosition(m_Points[i][0], 1.0f - m_Points[i][1], i);
  setComboEntrySilently(0);
  updatePreview();
  emit valueUpdated();
}

// Joined without a separator, so the folder string has to end with one.
QString HDRPositionPicker::curveClipboardPath() { return Helper::UserDataFolder() + QStringLiteral("spline.ini"); }

bool HDRPositionPicker::saveCurveFile(const QString &path) const {
  // QSettings maps the section [General] to keys without a group, which is why loadCurveFile() can
  // ask for plain "x1".
  QByteArray text("[General]\n");
  for (int i = 1; i <= kCurvePoints; ++i) {
    const float x = m_Points[i - 1][0], y = m_Points[i - 1][1];
    // Nine significant digits are enough to restore a float exactly: 0.2f is written as
    // 0.200000003 and reads back as the same value.
    text += QStringLiteral("x%1=%2\ny%1=%3\n")
                .arg(i)
                .arg(QString::number(static_cast<double>(x), 'g', 9), QString::number(static_cast<double>(y), 'g', 9))
                .toLatin1();
    std::cout << "x" << i << ": " << x << " - y" << i << ": " << y << std::endl;
  }
  const QFileInfo info(path);
  // The folder may not exist yet, for instance on first use of the clipboard; mkpath() also
  // succeeds when it is already there.
  if (!QDir().mkpath(info.absolutePath())) return false;
  return WriteFileAtomically(path, text);
}

HDRPositionPicker::ECurveFile HDRPositionPicker::loadCurveFile(const QString &path) {
  const QFileInfo info(path);
  // Size is checked before QSettings gets the file, since QSettings would read and parse all of
  // it.
  if (!info.isFile() || info.size() > kMaxCurveFileBytes || !info.isReadable()) return eCURVE_UNREADABLE;
  QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return eCURVE_UNREADABLE;

  // The pairs the file holds, held to 0..1 with the ends fixed in x.
  bool present[kCurvePoints] = {};
  // Collected first and applied later, because how far a point may move depends on where its
  // neighbours are.
  float wanted[kCurvePoints][2] = {};
  bool adjusted = false;
  int pairs = 0;
  for (int i = 1; i <= kCurvePoints; ++i) {
    const QString xKey = QStringLiteral("x%1").arg(i), yKey = QStringLiteral("y%1").arg(i);
    // A pair missing either key is skipped without counting as adjusted, so a file may set just
    // some of the points.
    if (!file.contains(xKey) || !file.contains(yKey)) continue;
    bool xOk = false, yOk = false;
    const float x = file.value(xKey).toFloat(&xOk), y = file.value(yKey).toFloat(&yOk);
    // The finite test is separate because "nan" and "inf" convert successfully, and a NaN would
    // slip through the clamp, whose comparisons are all false for it.
    if (!xOk || !yOk || !std::isfinite(x) || !std::isfinite(y)) {
      adjusted = true;  // refused: the point stays
      continue;
    }
    const int n = i - 1;
    float cx = std::clamp(x, 0.0f, 1.0f);
    const float cy = std::clamp(y, 0.0f, 1.0f);
    // The ends are pinned: an x1 of 0.1 becomes 0, and the comparison below then marks the file as
    // adjusted.
    if (n == 0) cx = 0.0f;
    if (n == kCurvePoints - 1) cx = 1.0f;
    if (cx != x || cy != y) adjusted = true;
    present[n] = true;
    wanted[n][0] = cx;
    wanted[n][1] = cy;
    ++pairs;
  }
  // No usable pair and none refused means the file holds no curve. If pairs were present but all
  // refused, the result is eCURVE_ADJUSTED with the points unchanged.
  if (pairs == 0 && !adjusted) return eCURVE_UNREADABLE;

  // Each point moves as a drag would move it, so the x order and the gaps
  // hold; repeated sweeps let a point follow a neighbour that moved out of
  // its way. A point the order still refuses keeps its place.
  if (m_iKind == ePickerSpline) {
    // Example: points 1 and 2 are at x 0.2 and 0.4 and should go to 0.4 and 0.5. In the first
    // sweep point 1 cannot reach 0.4, as point 2 is still there; point 2 then moves to 0.5, and
    // the second sweep brings point 1 to 0.4. The loop stops early once a sweep moves nothing.
    for (int sweep = 0; sweep < kCurvePoints; ++sweep) {
      bool moved = false;
      for (int n = 0; n < kCurvePoints; ++n) {
        if (!present[n]) continue;
        float x = wanted[n][0], y = wanted[n][1];
        constrainPoint(x, y, static_cast<unsigned>(n));
        if (x != m_Points[n][0] || y != m_Points[n][1]) {
          setPosition(x, y, static_cast<unsigned>(n));
          moved = true;
        }
      }
      if (!moved) break;
    }
    // Catches points that the order kept from their wanted place, which the value checks above
    // could not know.
    for (int n = 0; n < kCurvePoints; ++n)
      if (present[n] && (m_Points[n][0] != wanted[n][0] || m_Points[n][1] != wanted[n][1])) adjusted = true;
  } else {
    for (int n = 0; n < kCurvePoints; ++n)
      if (present[n]) setPosition(wanted[n][0], wanted[n][1], static_cast<unsigned>(n));
  }
  // A loaded curve shows as custom even if it equals a preset; matchCurvePreset() is the call that
  // looks for one. Unreadable files returned earlier and leave the entry as it was.
  setComboEntrySilently(0);
  return adjusted ? eCURVE_ADJUSTED : eCURVE_TAKEN;
}

void HDRPositionPicker::toClipboardButtonClicked() {
  if (!saveCurveFile(curveClipboardPath()))
    std::cout << "HDRPositionPicker::toClipboardButtonClicked() -> could not write the curve clipboard"
              << std::endl;
}

void HDRPositionPicker::fromClipboardButtonClicked() {
  // A missing clipboard changes nothing.
  loadCurveFile(curveClipboardPath());
  updatePreview();
  emit valueUpdated();
}

// An empty path, from the selection or from having no panel host, ends the action without a
// message.
void HDRPositionPicker::saveButtonClicked() {
  PanelHost *host = CurrentPanelHost();
  const QString path = host != nullptr ? host->selectCurveFileToSave() : QString();
  if (path.isEmpty()) return;
  if (!saveCurveFile(path))
    GUI::Critical(this, tr("Kurvendatei speichern"), tr("Die Kurvendatei konnte nicht geschrieben werden."),
                  tr("OK"), true);
}

void HDRPositionPicker::loadButtonClicked() {
  PanelHost *host = CurrentPanelHost();
  const QString path = host != nullptr ? host->selectCurveFileToLoad() : QString();
  if (path.isEmpty()) return;
  // The outcome is kept so that the preview and the owner are brought up to date before any
  // message appears.
  const ECurveFile outcome = loadCurveFile(path);
  updatePreview();
  emit valueUpdated();
  if (outcome == eCURVE_UNREADABLE)
    GUI::Critical(this, tr("Kurvendatei einladen"), tr("Die Datei ist keine lesbare Kurvendatei."), tr("OK"), true);
  else if (outcome == eCURVE_ADJUSTED)
    GUI::Information(this, tr("Kurvendatei einladen"),
                     tr("Einige Werte der Kurvendatei waren ungültig und wurden angepasst."), tr("OK"), true, false);
}
