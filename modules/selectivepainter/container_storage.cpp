// The containers' part of the painter's project folder: sizes and parameter
// groups in the settings file, one buffer file per occupied mask or image.

#include <QtCore/QSettings>
#include <QtCore/QSize>

#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter_exceptions.h"

namespace {

// Indexed by mask type, so the order must follow the type numbers. The closing blank separates the
// name from the slot number in the trace, as in "3D Mask 2".
const char *const kTraceNames[CSePa_MaskDescription::TypeCount] = {
    "Standard Mask ", "Composit Mask ", "Texture Mask ", "3D Mask ", "Colorfilter Mask ", "Colorize Mask "};

// A stored size; 0 x 0 when missing or not a size.
QSize StoredSize(QSettings *settings, const char *key) {
  // A missing key yields a variant that does not convert, and the default QSize has sides of -1.
  // Callers therefore test for sides of 0 or less, which covers this case and a stored empty size
  // alike.
  const QVariant v = settings->value(QLatin1String(key));
  return v.canConvert<QSize>() ? v.toSize() : QSize();
}

// The (file path, buffer) pair of a mask or image: its size, 2 bytes per
// value; the values to write, or the buffer to read into once the file is
// found there.
template <class T_BUFFER>
SSePa_DataFile DataFile(const QString &path, const T_BUFFER &buffer, quint16 *data,
                        std::function<quint16 *()> target) {
  // Saving passes the pixel pointer and an empty function; loading passes null and a function that
  // supplies the buffer later. A buffer with three channels gets 3 * 2 = 6 bytes per pixel.
  return {path, data, buffer.Size().width(), buffer.Size().height(),
          static_cast<int>(T_BUFFER::Channels * sizeof(quint16)), std::move(target)};
}

// Every enabled mask slot, types in order.
void EachEnabledSlot(const std::function<void(int, int)> &f) {
  // The callback receives the slot's index within its type, not the sub type, which is looked up
  // only for the enabled test. Saving and loading both walk the slots through here, so they visit
  // the same ones in the same order.
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type)
    for (int slot = 0; slot < CSePa_MaskDescription::sNumSubTypes(type); ++slot)
      if (CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, slot))) f(type, slot);
}

}  // namespace

// Writes sizes and parameters to the settings at once, but only lists the pixel buffers in
// `files`. The entries carry raw pixel pointers, so the masks must stay alive and in place until
// the list has been written.
void CSePa_MaskContainer::tSave(QSettings *settings, const QString &folder, QList<SSePa_DataFile> *files) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tSave()"));
  if (!m_bCreated) {
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
    return;
  }
  const QStringList prefixes = SePa_DataFilePrefixes();
  settings->setValue(QStringLiteral("MaskResolution"), m_Size);
  EachEnabledSlot([&](int type, int slot) {
    TSePa_MaskBuffer &mask = *m_Masks[static_cast<size_t>(type)][static_cast<size_t>(slot)];
    // Type parameters are stored for each enabled slot, whether or not its mask is occupied.
    m_TypeParams[static_cast<size_t>(type)][static_cast<size_t>(slot)].tSave(settings);
    // endGroup() belongs only to a group that was really opened; an extra call would unbalance the
    // settings' group nesting for the keys that follow.
    if (mask.Param().key.BeginGroup(settings)) {
      mask.Param().SaveData(settings);
      settings->endGroup();
    }
    // Both tests are needed: the occupied mark is a parameter, while the file needs pixels that
    // are actually held.
    if (mask.IsOccupied() && mask.HoldsData()) {
      files->append(DataFile(DataFileName(folder, prefixes.at(type), slot), mask, mask.Pixels(), {}));
    } else {
      GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tSave() -> %1%2 isn't occupied -> Skipping save of buffer data.")
                       .arg(QLatin1String(kTraceNames[type]))
                       .arg(slot));
    }
  });
}

void CSePa_MaskContainer::tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion &version,
                                const std::function<bool(const QSize &)> &acceptSize,
                                QList<SSePa_DataFile> *files) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad()"));
  // The old masks go first, so a project without a stored mask size does not keep those of the
  // previous one.
  tDestroyMasks();
  const QSize size = StoredSize(settings, "MaskResolution");
  if (size.width() <= 0 || size.height() <= 0) {
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
    return;
  }
  // The caller may refuse the stored size here, before any memory is requested for it. Without a
  // callback each positive size is accepted.
  if (acceptSize && !acceptSize(size)) throw Helper::CExceptionInvalidParameter();
  tCreateMasks(size);
  // The slots below are dereferenced without a further test, so loading stops here if creation did
  // not succeed.
  if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
  const QStringList prefixes = SePa_DataFilePrefixes();
  EachEnabledSlot([&](int type, int slot) {
    TSePa_MaskBuffer &mask = *m_Masks[static_cast<size_t>(type)][static_cast<size_t>(slot)];
    m_TypeParams[static_cast<size_t>(type)][static_cast<size_t>(slot)].tLoad(settings);
    SSePa_MaskBufferParam &param = mask.Param();
    // Starts from defaults, so a slot whose group cannot be opened does not keep older values.
    param.Reset();
    if (param.key.BeginGroup(settings)) {
      param.LoadData(settings, version);
      settings->endGroup();
    }
    // Needs the parameters loaded above: the stored occupied mark decides whether a file is
    // expected for this slot.
    if (param.bOccupied && mask.HoldsData()) {
      // The pixel pointer is fetched only when the function is called. The function refers to the
      // mask itself, so the masks must not be destroyed or created anew before the list has been
      // worked through.
      files->append(DataFile(DataFileName(folder, prefixes.at(type), slot), mask, nullptr,
                             [&mask] { return mask.Pixels(); }));
    } else {
      // Without a listed file no pixels will arrive, so the slot must not go on claiming to be
      // occupied.
      param.bOccupied = false;
      GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> %1%2 isn't occupied -> Skipping load of buffer data.")
                       .arg(QLatin1String(kTraceNames[type]))
                       .arg(slot));
    }
  });
}

// Works as the mask container's tSave, with a single run of slots and no type parameters. The
// listed entries again point into the live image buffers.
void CSePa_ImageContainer::tSave(QSettings *settings, const QString &folder, QList<SSePa_DataFile> *files) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tSave()"));
  if (!m_bCreated) {
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
    return;
  }
  settings->setValue(QStringLiteral("CompositeImageResolution"), m_Size);
  for (int i = 0; i < kImageCount; ++i) {
    // The index is turned into a composite sub type first, because the enabled test works on sub
    // types.
    if (!CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eCOMPOSITE,
                                           CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eCOMPOSITE, i)))
      continue;
    TSePa_ImageBuffer &image = m_Images[static_cast<size_t>(i)];
    if (image.Param().key.BeginGroup(settings)) {
      image.Param().SaveData(settings);
      settings->endGroup();
    }
    if (image.IsOccupied() && image.HoldsData())
      files->append(DataFile(DataFileName(folder, QStringLiteral("CompositeImage"), i), image, image.Pixels(), {}));
  }
}

// Follows the mask container's order: destroy, read the size, ask the caller, create, then
// parameters and file entries per slot. Returning early for a missing size leaves the images
// destroyed.
void CSePa_ImageContainer::tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion &version,
                                 const std::function<bool(const QSize &)> &acceptSize,
                                 QList<SSePa_DataFile> *files) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tLoad()"));
  tDestroyImages();
  const QSize size = StoredSize(settings, "CompositeImageResolution");
  if (size.width() <= 0 || size.height() <= 0) {
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
    return;
  }
  if (acceptSize && !acceptSize(size)) throw Helper::CExceptionInvalidParameter();
  tCreateImages(size);
  if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
  for (int i = 0; i < kImageCount; ++i) {
    if (!CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eCOMPOSITE,
                                           CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eCOMPOSITE, i)))
      continue;
    TSePa_ImageBuffer &image = m_Images[static_cast<size_t>(i)];
    // Reset and load must both come before the occupied test below, which decides whether this
    // slot gets a file entry or has its mark cleared.
    image.Param().Reset();
    if (image.Param().key.BeginGroup(settings)) {
      image.Param().LoadData(settings, version);
      settings->endGroup();
    }
    if (image.IsOccupied() && image.HoldsData())
      files->append(DataFile(DataFileName(folder, QStringLiteral("CompositeImage"), i), image, nullptr,
                             [&image] { return image.Pixels(); }));
    else
      image.Param().bOccupied = false;
  }
}
