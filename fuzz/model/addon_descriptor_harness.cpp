// Add-on descriptors (".praddon") and installation manifests: a package's
// descriptor read and imported, and the same bytes lying in the add-on
// folder as an installed descriptor and as its manifest, which the start-up
// clean-up and loading and the removal read.

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "fuzz/harness.h"
#include "model/addons.h"

namespace Fuzz {

namespace {

// A package folder with the files a descriptor usually names.
void writePackageFiles(const QString &package) {
  QDir().mkpath(package + QStringLiteral("xml"));
  QDir().mkpath(package + QStringLiteral("settings"));
  QDir().mkpath(package + QStringLiteral("textures"));
  WriteFile(package + QStringLiteral("xml/fuzz.xml"), QByteArrayLiteral("<operators/>"));
  WriteFile(package + QStringLiteral("settings/pp_fuzz_1.ini"), QByteArrayLiteral("[Preset]\n"));
  WriteFile(package + QStringLiteral("textures/fuzz_1.dat"), QByteArray(64, 'x'));
}

QByteArray seedDescriptor() {
  return QByteArrayLiteral("[Addon]\nname=Fuzz Pack\nfamily=0\nhash=") + QByteArray::number(kAddonIdentification) +
         QByteArrayLiteral("\nmajorversion=10\nminorversion=31\nbuildversion=3926\naddonversion=1\n"
                           "ppxml=fuzz.xml\nxml=xml\nsettings=settings\ntextures=textures\npresets=pp_fuzz\n"
                           "textures_2d=true\ntextures_li=no\n");
}

}  // namespace

int AddonDescriptor(const std::uint8_t *data, std::size_t size) {
  const QString folder = Scratch() + QStringLiteral("addon-descriptor/");
  QDir(folder).removeRecursively();
  const QString package = folder + QStringLiteral("package/");
  const QString addons = folder + QStringLiteral("data/Addons/");
  writePackageFiles(package);
  QDir().mkpath(addons + QStringLiteral("textures"));
  WriteFile(addons + QStringLiteral("textures/fuzz_1.dat"), QByteArray(64, 'x'));
  if (!WriteFile(package + QStringLiteral("fuzz.praddon"), data, size)) return 0;
  if (!WriteFile(addons + QStringLiteral("in.praddon"), data, size)) return 0;
  if (!WriteFile(addons + QStringLiteral("in.ini"), data, size)) return 0;

  AddonRecord record;
  ReadAddonIni(package + QStringLiteral("fuzz.praddon"), &record);
  AddonVersionSupported(record);
  AddonVersionText(record);
  const auto quiet = [](const QString &) {};
  RemoveUnusedAddonFiles(addons, quiet);
  AddonTable table;
  LoadAddons(addons, &table, quiet);
  ImportAddonPackage(package + QStringLiteral("fuzz.praddon"), addons);
  RemoveAddon(addons, QStringLiteral("in.praddon"));
  return 0;
}

void AddonDescriptorSeeds(const QString &folder) {
  // A descriptor as packages for this program carry it, and the manifest
  // the import writes for its package.
  WriteFile(QDir(folder).filePath(QStringLiteral("descriptor.praddon")), seedDescriptor());
  const QString scratch = Scratch() + QStringLiteral("addon-descriptor-seed/");
  QDir(scratch).removeRecursively();
  writePackageFiles(scratch + QStringLiteral("package/"));
  WriteFile(scratch + QStringLiteral("package/fuzz.praddon"), seedDescriptor());
  const QString addons = scratch + QStringLiteral("Addons/");
  QDir().mkpath(scratch);
  if (ImportAddonPackage(scratch + QStringLiteral("package/fuzz.praddon"), addons).outcome == EAddonImport::Imported)
    QFile::copy(addons + QStringLiteral("fuzz.ini"), QDir(folder).filePath(QStringLiteral("manifest.ini")));
}

}  // namespace Fuzz
