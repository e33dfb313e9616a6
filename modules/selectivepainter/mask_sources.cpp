#include "modules/selectivepainter/mask_sources.h"

#include <QtGui/QIcon>

#include "engine/core/types.h"
#include "model/asset_images.h"
#include "modules/module_host.h"

QImage SePa_ThemeGradientPicture(int gradient) {
  if (gradient < 1 || gradient > kGradientPictureCount) return QImage();
  const QString name = QStringLiteral("Gradient%1").arg(gradient, 2, 10, QLatin1Char('0'));
  const QIcon icon = QIcon::fromTheme(name);
  if (icon.isNull()) return QImage();
  // A screen with a device pixel ratio above 1 gives a larger pixmap.
  return icon.pixmap(kGradientPictureSide, kGradientPictureSide)
      .toImage()
      .scaled(kGradientPictureSide, kGradientPictureSide);
}

SSePa_MaskSources SSePa_MaskSources::Defaults() {
  SSePa_MaskSources sources;
  sources.addGradient = [](int gradient, unsigned short *mask, int width, int height, int mode) {
    if (ModuleHost *host = CurrentModuleHost()) host->addGradientToGrey16(gradient, mask, width, height, mode);
  };
  sources.selectImageFile = [] {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->selectImageFileToLoad() : QString();
  };
  sources.loadImage = [](const QString &path, int width, int height, unsigned short *mask) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->loadImageToGrey16(path, width, height, mask) : MP_ZEROPOINTER;
  };
  sources.aiSkyMask = [](int width, int height, unsigned short *mask) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->calcAISkyMask(width, height, mask) : MP_ZEROPOINTER;
  };
  sources.aiDepthMap = [](int width, int height, unsigned short *mask) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->calcAIDepthMap(width, height, mask) : MP_ZEROPOINTER;
  };
  sources.saveMask = [](int width, int height, const unsigned short *mask) {
    if (ModuleHost *host = CurrentModuleHost()) host->saveMask(width, height, mask);
  };
  return sources;
}

QString SePa_LoadResultName(int result) {
  switch (result) {
    case MP_SUCCESS: return QStringLiteral("MP_SUCCESS");
    case MP_OUTOFMEMORY: return QStringLiteral("MP_OUTOFMEMORY");
    case MP_ZEROPOINTER: return QStringLiteral("MP_ZEROPOINTER");
    case MP_NORESOLUTION: return QStringLiteral("MP_NORESOLUTION");
    case MP_NOPATH: return QStringLiteral("MP_NOPATH");
    default: return QStringLiteral("___UNKNOWN___");
  }
}
