/*
 * Runs the profile row: it reads the stored profiles, lists them, and lets the user select, add,
 * save, rename and delete them. Each list item carries a key and a type (1 for user, 0 for camera)
 * that lead back to the entry in m_Profiles. Selecting an item copies that entry to m_Current and
 * emits SigProfileDataSet; saving takes the window's working values and updates the file,
 * m_Current and m_Profiles together. FillProfileList rebuilds the list with nothing selected, so
 * code that calls it has to restore a selection itself.
 */
#include "modules/raw/raw_module_profiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_module.h"

namespace {

QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Can be null, so callers test it before use.
CRawModule *rawWindow() { return CRawModule::Instance(); }

// Falls back to the neutral record without a window, so profiles can be loaded and the selection
// cleared in that case too.
SRawModuleData defaultRecord() {
  CRawModule *w = rawWindow();
  return w != nullptr ? w->DefaultData() : SRawModuleData::Neutral();
}

}  // namespace

CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(parent) {
  m_Current.Clear();
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto *column = new QVBoxLayout(this);
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  const int s = ScaleToScreen(26);
  // The spacers at both ends are 10 higher than the buttons and so give the row its minimum
  // height.
  auto spacer = [s] { return new QSpacerItem(10, s + 10, QSizePolicy::Preferred, QSizePolicy::Fixed); };
  auto button = [this, s](const char *icon, const QString &toolTip) {
    auto *b = new GUI::CPushButton(this);
    b->setFixedSize(s, s);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(wrappedToolTip(toolTip));
    return b;
  };
  row->addSpacerItem(spacer());
  m_pAdd = button("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
  row->addWidget(m_pAdd);
  connect(m_pAdd, &QAbstractButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
  m_pAddExt = button("RawProfileNewExt", tr("tooltip Raw Adjust Window Add User Profile Extended"));
  row->addWidget(m_pAddExt);
  connect(m_pAddExt, &QAbstractButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
  row->addSpacing(2 * s);
  m_pLabel = new QLabel(this);
  row->addWidget(m_pLabel);
  row->addSpacing(s / 2);
  m_pResetDefaults = button("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
  row->addWidget(m_pResetDefaults);
  // Resetting to the defaults is done by the window itself, so this click bypasses the row. The
  // connection is made only when the parent is a CRawModule.
  if (auto *w = qobject_cast<CRawModule *>(parent))
    connect(m_pResetDefaults, &QAbstractButton::clicked, w, &CRawModule::OnResetToDefaults);
  m_pResetProfile = button("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
  row->addWidget(m_pResetProfile);
  connect(m_pResetProfile, &QAbstractButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
  m_pList = new GUI::CComboBox(this, true);
  m_pList->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
  m_pList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pList->setMaxVisibleItems(30);
  row->addWidget(m_pList);
  // From here on, a change of index made in code counts as a selection too: setCurrentIndex runs
  // OnProfileSelected and replaces m_Current unless the list's signals are blocked.
  connect(m_pList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CRawModuleProfileControls::OnProfileSelected);
  connect(m_pList, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
  m_pSave = button("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
  row->addWidget(m_pSave);
  connect(m_pSave, &QAbstractButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
  row->addSpacing(2 * s);
  m_pAuto = button("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
  row->addWidget(m_pAuto);
  connect(m_pAuto, &QAbstractButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
  row->addSpacerItem(spacer());
  // Needs the list and the label, so it comes last. With no profiles loaded yet it shows a count
  // of 0 and already looks for the first free user file name.
  FillProfileList();
}

// Without a window or a current series, CameraProfileName receives a null string and settles which
// name is used.
QString CRawModuleProfileControls::CameraName() const {
  CRawModule *w = rawWindow();
  CExposureSeries *series = w != nullptr ? w->CurrentSeries() : nullptr;
  return CameraProfileName(series != nullptr ? series->GetCameraName(true) : QString());
}

// ---------------------------------------------------------------------------
// Loading and the list

void CRawModuleProfileControls::LoadProfiles() {
  // Starts from nothing and ends with nothing selected: FillProfileList works with signals
  // blocked, so no SigProfileDataSet goes out from here. A selection has to follow before
  // m_Current holds a profile again.
  m_Current.Clear();
  m_Profiles.clear();
  const SRawModuleData defaults = defaultRecord();
  m_Profiles << LoadProfileFolder(GetUserProfileFolder(), 1, defaults);
  m_Profiles << LoadProfileFolder(GetCameraProfileFolder(), 0, defaults);

  const QString camera = CameraName();
  // The automatic profile is looked up as type 0, so a user profile with the same key does not
  // stand in for it.
  const CRawModuleProfile::SDesc desc{MakeProfileKey(camera), 0};
  if (FindProfile(desc) == nullptr) {
    SRawModuleData data = defaults;
    data.strName = camera;
    // The check value is computed from the file name with its extension, not from the settings. It
    // therefore stays the same when values or the display name change; AddUserProfile follows the
    // same rule.
    data.strHash = ComputeProfileHash(AppendProfileExtension(camera));
    data.iType = 0;
    CRawModuleProfile profile(StripProfileExtension(camera), data);
    // A file of that name that failed the checks (another program's, a
    // damaged one) is kept aside rather than written over.
    bool writable = true;
    // An empty result means the old file could not be moved. Saving is then skipped, which leaves
    // that file untouched.
    if (QFileInfo::exists(profile.FilePath())) writable = !MoveInvalidProfileAside(profile.FilePath()).isEmpty();
    if (writable && !profile.Save())
      GUI::LogLine(QStringLiteral("CRawModuleProfileControls::LoadProfiles -> Could not write ") + profile.FilePath());
    // Added even when nothing could be written, so the series' camera still has a profile to
    // select in this session.
    m_Profiles.append(profile);
  }
  FillProfileList();
  show();
}

bool CRawModuleProfileControls::FileNameTaken(const QString &fileName) const {
  // Loaded profiles are checked first, so the log line below appears only for a file on disk that
  // no loaded user profile accounts for. A loaded profile keeps its number even if its file has
  // since disappeared.
  for (const CRawModuleProfile &p : m_Profiles)
    if (p.Data().iType == 1 && AppendProfileExtension(p.Name()) == fileName) return true;
  // A file that is not a valid profile keeps its number too: it is never
  // written over.
  if (!QFileInfo::exists(GetUserProfileFolder() + QLatin1Char('/') + fileName)) return false;
  GUI::LogLine(QStringLiteral("CRawModuleProfileControls -> Number kept for a file that isn't valid: ") + fileName);
  return true;
}

// Rebuilds everything derived from m_Profiles: the sorted list, the automatic index, the next free
// file name and the count. Call it after each change to m_Profiles, and note any selection
// beforehand, because it is dropped here.
void CRawModuleProfileControls::FillProfileList() {
  m_iAutoIndex = -1;
  m_sNextFreeUserFile.clear();
  struct Pair {
    QString text;
    QString key;
  };
  QList<Pair> users, cameras;
  for (const CRawModuleProfile &p : m_Profiles)
    (p.Data().iType == 1 ? users : cameras).append(Pair{p.Data().strName, MakeProfileKey(p.Name())});
  // Sorting ignores case, so "alpha" comes before "Beta". With the stable sort, equal names keep
  // their order from m_Profiles.
  auto byName = [](const Pair &a, const Pair &b) { return a.text.toLower() < b.text.toLower(); };
  std::stable_sort(users.begin(), users.end(), byName);
  std::stable_sort(cameras.begin(), cameras.end(), byName);
  // Takes the lowest free number, so gaps are filled: with 0 and 2 taken, 1 is chosen. If all are
  // taken the name stays empty, which AddUserProfile reads as no room left.
  for (int n = 0; n < kRawUserProfileCount; ++n) {
    if (!FileNameTaken(MakeUserProfileFileName(n))) {
      m_sNextFreeUserFile = MakeUserProfileFileName(n);
      break;
    }
  }
  {
    // Clearing the list and adding the first item both change the combo box's current index.
    // Unblocked, that would run OnProfileSelected and overwrite m_Current in the middle of the
    // rebuild.
    const bool blocked = m_pList->blockSignals(true);
    m_pList->clear();
    for (const Pair &p : users) AddListItem(p.text, {p.key, 1});
    // The separator takes up an index of its own but carries no data. With two user and three
    // camera profiles the users are at 0 and 1, the separator at 2 and the cameras at 3 to 5,
    // while the label counts 5 profiles.
    if (!users.isEmpty() && !cameras.isEmpty()) m_pList->insertSeparator(m_pList->count());
    for (const Pair &p : cameras) AddListItem(p.text, {p.key, 0});
    m_pList->setCurrentIndex(-1);
    m_pList->blockSignals(blocked);
  }
  // Looked up only once the list is filled, since sorting and the separator decide the index. It
  // is -1 when the camera has no entry.
  m_iAutoIndex = FindListIndex({MakeProfileKey(CameraName()), 0});
  m_pLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

void CRawModuleProfileControls::AddListItem(const QString &text, const CRawModuleProfile::SDesc &desc) {
  if (FindProfile(desc) == nullptr) return;
  m_pList->addItem(QIcon(), text, QVariant::fromValue(desc));
}

int CRawModuleProfileControls::FindListIndex(const CRawModuleProfile::SDesc &desc) const {
  for (int i = 0; i < m_pList->count(); ++i) {
    const QVariant data = m_pList->itemData(i);
    // The validity test skips the separator, whose data is no identifier.
    if (data.isValid() && ProfileDescOf(data) == desc) return i;
  }
  return -1;
}

int CRawModuleProfileControls::ProfileIndex(const CRawModuleProfile::SDesc &desc) const {
  for (int i = 0; i < m_Profiles.size(); ++i)
    if (m_Profiles[i].GetDesc() == desc) return i;
  return -1;
}

// The pointer leads into m_Profiles and holds only until that list changes; copy the profile if it
// is needed for longer.
const CRawModuleProfile *CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc &desc) const {
  const int i = ProfileIndex(desc);
  return i >= 0 ? &m_Profiles[i] : nullptr;
}

// ---------------------------------------------------------------------------
// Selection and buttons

void CRawModuleProfileControls::OnSetAutoProfile() {
  // If the automatic profile is already selected the index does not change, so no signal follows
  // and the working values stay as they are.
  if (m_iAutoIndex >= 0 && m_iAutoIndex < m_pList->count()) m_pList->setCurrentIndex(m_iAutoIndex);
}

void CRawModuleProfileControls::OnProfileSelected(int index) {
  GUI::LogLine(QStringLiteral("GCRawModuleProfileControls::OnProfileSelected() -> Index: %1").arg(index));
  m_Current.Clear();
  // The defaults go in first, so an index of -1 or an item without a matching profile leaves
  // m_Current with default values. The signal is sent in that case as well.
  m_Current.Data() = defaultRecord();
  if (index >= 0 && index < m_pList->count())
    if (const CRawModuleProfile *p = FindProfile(ProfileDescOf(m_pList->itemData(index)))) m_Current = *p;
  emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::UpdateButtons() {
  // All three stay false without a selection or a window, which disables the five buttons set
  // below.
  bool defaults = false, profile = false, automatic = false;
  const int current = m_pList->currentIndex();
  CRawModule *w = rawWindow();
  if (current >= 0 && current < m_pList->count() && w != nullptr) {
    // Two separate comparisons: right after selecting a profile that differs from the defaults,
    // resetting to the defaults and adding from the working values are possible, while saving and
    // resetting to the profile are not, since the working values still match it.
    defaults = !w->WorkingData().HasEqualValues(w->DefaultData());
    profile = !w->WorkingData().HasEqualValues(m_Current.Data());
    automatic = m_iAutoIndex >= 0 && m_iAutoIndex < m_pList->count() && m_iAutoIndex != current;
  }
  m_pResetDefaults->setEnabled(defaults);
  m_pAddExt->setEnabled(defaults);
  m_pResetProfile->setEnabled(profile);
  m_pSave->setEnabled(profile);
  m_pAuto->setEnabled(automatic);
}

void CRawModuleProfileControls::OnResetToProfile() {
  if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                          tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                          tr("Nein")))
    return;
  // Nothing is read from disk: m_Current still holds the values last selected or saved, and the
  // signal has the window take them again.
  emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile() {
  if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                          tr("Ja"), tr("Nein")))
    return;
  // The working values are what was just written, so both flags are false and no groups or images
  // need to follow.
  if (SaveCurrentProfile()) emit SigProfileDataSet(false, false);
}

bool CRawModuleProfileControls::SaveCurrentProfile() {
  CRawModule *w = rawWindow();
  if (w == nullptr || m_Current.Name().isEmpty()) return false;
  // The changes are made on a copy, so a failed write leaves m_Current and m_Profiles at the
  // stored values and the profile still counts as modified.
  CRawModuleProfile saved = m_Current;
  // The working values under the profile's own header: its name, check
  // value and type stay those of its file.
  const SRawModuleData header = m_Current.Data();
  saved.Data() = w->WorkingData();
  saved.Data().strName = header.strName;
  saved.Data().strHash = header.strHash;
  saved.Data().iType = header.iType;
  // The version numbers belong to this header as well; otherwise the assignment above would bring
  // in those of the working record.
  saved.Data().iVersionMajor = header.iVersionMajor;
  saved.Data().iVersionMinor = header.iVersionMinor;
  if (!saved.Save()) {
    GUI::Critical(this, tr("Profil speichern"),
                  tr("Das Profil konnte nicht gespeichert werden:\n%1").arg(saved.FilePath()), tr("Ok"), true);
    return false;
  }
  m_Current = saved;
  const int i = ProfileIndex(m_Current.GetDesc());
  // Keeps the list's copy equal to the file. Without it, selecting this profile again later would
  // bring back the values from before saving.
  if (i >= 0) m_Profiles[i] = m_Current;
  return true;
}

// Has to run while m_Current and the working values still belong together, so before another
// profile is selected. The result of saving is not passed on: the caller continues after a refusal
// or a failed write alike.
void CRawModuleProfileControls::AskSaveModifiedProfile() {
  CRawModule *w = rawWindow();
  if (w == nullptr || m_Current.Name().isEmpty() || w->WorkingData().HasEqualValues(m_Current.Data())) return;
  if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                         tr("Nein")))
    SaveCurrentProfile();
}

// ---------------------------------------------------------------------------
// Context menu, rename, delete, add

void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint globalPos) {
  // Besides indexes out of range this rejects the separator, which has no data.
  if (index < 0 || index >= m_pList->count() || !m_pList->itemData(index).isValid()) return;
  const bool current = index == m_pList->currentIndex();
  QMenu menu(this);
  struct Entry {
    const char *text;
    const char *icon;
    bool enabled;
  };
  // The position in this table is stored as the action's data and is the case number in the switch
  // below, so the two must be changed together. The current profile can be renamed, but neither
  // selected again nor deleted from here.
  const Entry entries[] = {{QT_TR_NOOP("Auswählen"), "RAWProfileActivate", !current},
                           {QT_TR_NOOP("Umbennen"), "RAWProfileRename", true},
                           {QT_TR_NOOP("Löschen"), "RAWProfileDelete", !current}};
  for (int n = 0; n < 3; ++n) {
    QAction *action = menu.addAction(QIcon::fromTheme(QString::fromLatin1(entries[n].icon)), tr(entries[n].text));
    action->setData(n);
    action->setEnabled(entries[n].enabled);
  }
  menu.adjustSize();
  // Opens the menu above the given point, which is why its size is settled first: at y = 500 with
  // a height of 80 its top is at 420.
  QAction *chosen = menu.exec(globalPos - QPoint(0, menu.height()));
  if (chosen == nullptr) return;
  m_pList->hidePopup();
  switch (chosen->data().toInt()) {
    case 0:
      m_pList->setCurrentIndex(index);
      break;
    case 1:
      RenameProfile(index);
      break;
    case 2:
      DeleteProfile(index);
      break;
    default:
      break;
  }
}

void CRawModuleProfileControls::RenameProfile(int index) {
  const CRawModuleProfile::SDesc desc = ProfileDescOf(m_pList->itemData(index));
  const int i = ProfileIndex(desc);
  if (i < 0) return;
  const QString name = GUI::TextQuery(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                      m_Profiles[i].Data().strName, tr("OK"), tr("Abbrechen"));
  if (name.isEmpty()) return;
  // Remembered as an identifier, not as an index, because the new name can move the entry: "Alpha"
  // at the top may land at the bottom as "Zeta". It has to be read before FillProfileList drops
  // the selection.
  CRawModuleProfile::SDesc current;
  if (m_pList->currentIndex() >= 0) current = ProfileDescOf(m_pList->currentData());
  CRawModuleProfile renamed = m_Profiles[i];
  renamed.Data().strName = name;
  // Only the display name changes in the file; its values stay as stored.
  if (!renamed.Save()) {
    GUI::Critical(this, tr("Profil umbennen"),
                  tr("Das Profil konnte nicht gespeichert werden:\n%1").arg(renamed.FilePath()), tr("Ok"), true);
    return;
  }
  m_Profiles[i] = renamed;
  // Only the name is taken over, so m_Current keeps its values. Without this the next save would
  // write the old name back, since SaveCurrentProfile takes its header from m_Current.
  if (m_Current.GetDesc() == renamed.GetDesc()) m_Current.Data().strName = name;
  FillProfileList();
  // The selection comes back without taking the stored values again: what
  // the photographer changed and has not saved stays.
  const int item = current.key.isEmpty() ? -1 : FindListIndex(current);
  if (item >= 0) GUI::SetComboBoxIndex(m_pList, item, true);
  emit SigUpdate(4);
}

void CRawModuleProfileControls::DeleteProfile(int index) {
  if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                          tr("Nein")))
    return;
  const int i = ProfileIndex(ProfileDescOf(m_pList->itemData(index)));
  // The entry leaves the list only once its file is gone; if removal fails the profile stays
  // listed. Removing it shifts the later indexes in m_Profiles.
  if (i >= 0 && !m_Profiles[i].Name().isEmpty() && QFile::remove(m_Profiles[i].FilePath())) m_Profiles.removeAt(i);
  FillProfileList();
  if (!m_Current.Name().isEmpty()) {
    const int item = FindListIndex(m_Current.GetDesc());
    // Unlike in RenameProfile, the index is set with signals on: OnProfileSelected runs and the
    // stored values are taken again.
    if (item >= 0) m_pList->setCurrentIndex(item);
  }
}

void CRawModuleProfileControls::OnAddUserProfile() {
  GUI::LogLine(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
  AddUserProfile(false);
}

void CRawModuleProfileControls::OnAddUserProfileExt() {
  GUI::LogLine(QStringLiteral("CRawModuleProfileControls::OnAddUserProfileExt()"));
  AddUserProfile(true);
}

// The file name comes from the next free number and the entered text is only the display name, so
// two profiles may share a display name and still have separate files and keys.
void CRawModuleProfileControls::AddUserProfile(bool fromWorking) {
  if (m_sNextFreeUserFile.isEmpty()) {
    GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                     tr("Ok"));
    return;
  }
  const QString name = GUI::TextQuery(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                      tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
  if (name.isEmpty()) return;
  CRawModule *w = rawWindow();
  SRawModuleData data = w == nullptr ? SRawModuleData::Neutral() : (fromWorking ? w->WorkingData() : w->DefaultData());
  data.strName = name;
  // Computed from the same file name the profile is saved under, as LoadProfiles does for the
  // camera profile.
  data.strHash = ComputeProfileHash(m_sNextFreeUserFile);
  data.iType = 1;
  const CRawModuleProfile profile(StripProfileExtension(m_sNextFreeUserFile), data);
  if (!profile.Save()) {
    GUI::Critical(this, tr("User Profil hinzufügen"),
                  tr("Das Profil konnte nicht gespeichert werden:\n%1").arg(profile.FilePath()), tr("Ok"), true);
    return;
  }
  m_Profiles.append(profile);
  FillProfileList();
  const int item = FindListIndex(profile.GetDesc());
  if (item >= 0) {
    // FillProfileList left the index at -1, so this is a real change: OnProfileSelected runs and
    // the new profile becomes m_Current. The branch below returns to the earlier profile if the
    // new one has no list entry.
    m_pList->setCurrentIndex(item);
  } else if (!m_Current.Name().isEmpty()) {
    const int current = FindListIndex(m_Current.GetDesc());
    if (current >= 0) m_pList->setCurrentIndex(current);
  }
  emit SigUpdate(4);
}
