// The system texture library, loaded once per run the first time a loaded
// series or project is shown: the groups that the loaded add-ons and the
// program's own content declare,
// the film grain and structure textures, then the user's own textures
// (model/texture_library.h, model/user_textures.h).

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <algorithm>
#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "model/base_content.h"
#include "model/texture_library.h"
#include "model/user_textures.h"
#include "services/progress.h"

namespace {

constexpr int kTextureProgressStep = 1;

// Reports the loaded share of the needed slots: 3 of 12 gives 0.25. The lower bound of 1 avoids a
// division by zero when no slot is needed.
void postSlotProgress() {
  int needed = 0, loaded = 0;
  CountTextureSlots(&needed, &loaded);
  ProgressValue(kTextureProgressStep, static_cast<float>(loaded) / static_cast<float>(std::max(1, needed)));
  QCoreApplication::processEvents();
}

// Writes one line per entry and nothing for an empty list. Unlike the timing line further down, it
// does not depend on the log output setting.
void logUnavailable(const QString &what, const QStringList &entries) {
  for (const QString &entry : entries)
    std::cout << "HDRMainWindow::loadSystemTextures -> texture " << what.toStdString() << " - " << entry.toStdString()
              << std::endl;
}

}  // namespace

// Built anew on each call, so a change of the working directory takes effect with the next load.
QStringList HDRMainWindow::textureFolders() const { return TextureFolders(m_sDataFolder, QDir::currentPath()); }

// Does nothing for a slot that is not marked as needed. A missing or unreadable file is only
// logged, and the progress is posted in either case.
void HDRMainWindow::loadTextureFile(const QString &fileName, int slot, int width, int height, int bytesPerPixel,
                                    int tag, bool convertTo24Bit) {
  if (MP_UI_GetTextureNeeded(slot) == 0) return;
  const ETextureLoad result =
      LoadTextureFile(textureFolders(), fileName, slot, width, height, bytesPerPixel, tag, convertTo24Bit);
  if (result == eTEXLOAD_MISSING) logUnavailable(QStringLiteral("not found"), {fileName});
  if (result == eTEXLOAD_UNREADABLE) logUnavailable(QStringLiteral("not readable"), {fileName});
  postSlotProgress();
}

// Also called after a new texture has been written, where the slot share posted here goes to the
// progress step of that creation. Slots outside the user range are ignored.
void HDRMainWindow::loadUserTexture(int slot) {
  if (!IsUserTextureSlot(slot)) return;
  LoadUserTexture(m_sDataFolder, slot);
  postSlotProgress();
}

// Loads the declared groups first and the user's own slots afterwards, all under one progress
// step. Pending events are handled throughout, so other handlers can run while
// m_bSystemTexturesLoaded is not yet set by this call.
void HDRMainWindow::loadSystemTextures() {
  QCoreApplication::processEvents();
  HDRProgressThread progress(1, getProgressDelay());
  ProgressBeginStep(kTextureProgressStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
  ProgressValue(kTextureProgressStep, 0.0f);
  const double start = MP_GetTimeStamp();

  const STextureGroups groups = PresentTextureGroups(m_Addons, m_BaseContent);
  const STextureLibraryReport report = LoadSystemTextureLibrary(textureFolders(), groups, [](float value) {
    ProgressValue(kTextureProgressStep, value);
    QCoreApplication::processEvents();
  });
  // Missing and unreadable files are collected in the report and do not stop the loading.
  logUnavailable(QStringLiteral("not found"), report.missing);
  logUnavailable(QStringLiteral("not readable"), report.unreadable);
  for (int slot = kUserTextureFirstSlot; slot < kUserTextureFirstSlot + kUserTextureCount; ++slot)
    loadUserTexture(slot);

  // The division turns bytes into megabytes: 268,435,456 bytes print as 256 MB.
  if (MP_UI_GetLogOutput() != 0)
    std::cout << static_cast<long long>(MP_GetElapsedMs(start))
              << " ms - LoadAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / (1024.0 * 1024.0) << " MB"
              << std::endl;
  // Set even if some textures failed to load, because failures are only logged above.
  m_bSystemTexturesLoaded = true;
  // Operators none of whose textures could be loaded are marked now.
  refreshOperatorAvailability();
  ProgressValue(kTextureProgressStep, 1.0f);
  ProgressFinish(&progress);
}
