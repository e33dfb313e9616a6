# Installation and the Debian package.
#
# The program lives in one self-contained folder, <prefix>/lib/lumivane-10,
# with the folders it reads beside itself ("settings", "translations",
# "images", "addons", "textures"); <prefix>/bin/lumivane-10 links to it. The desktop
# entry, the project file's MIME type, the icons and the AppStream metainfo
# go to their places under <prefix>/share.
#
#   cmake --install build/release --prefix /usr/local
#   tools/package.sh                  # build/release/lumivane-10_<version>_<arch>.deb

include(GNUInstallDirs)

set(LMV_APP_ID "com.brightmoor.Lumivane10")
set(LMV_PROGRAM_DIR "lib/lumivane-10")

install(TARGETS lumivane OpenCLCheck RUNTIME DESTINATION "${LMV_PROGRAM_DIR}")
install(FILES ${lmv_system_presets} "${PROJECT_SOURCE_DIR}/resources/settings/shortcuts.ini"
              "${PROJECT_SOURCE_DIR}/resources/settings/filmtypes.xml"
        DESTINATION "${LMV_PROGRAM_DIR}/settings")
install(DIRECTORY "${PROJECT_BINARY_DIR}/translations/" DESTINATION "${LMV_PROGRAM_DIR}/translations"
        FILES_MATCHING PATTERN "*.qm")
install(FILES "${PROJECT_SOURCE_DIR}/resources/images/back.png" "${PROJECT_SOURCE_DIR}/resources/images/startup.png"
        DESTINATION "${LMV_PROGRAM_DIR}/images")
# The program's own content: its add-on descriptor and the texture folder
# with the textures the build draws (tools/textures).
install(FILES "${PROJECT_SOURCE_DIR}/resources/addons/base.praddon" DESTINATION "${LMV_PROGRAM_DIR}/addons")
install(DIRECTORY DESTINATION "${LMV_PROGRAM_DIR}/textures")
if(TARGET lmv_textures)
  install(DIRECTORY "${PROJECT_BINARY_DIR}/textures/" DESTINATION "${LMV_PROGRAM_DIR}/textures"
          FILES_MATCHING PATTERN "*.tif")
endif()
# The command in the search path; the program finds its folder through the
# link's target.
file(RELATIVE_PATH lmv_link_target "/root/${CMAKE_INSTALL_BINDIR}" "/root/${LMV_PROGRAM_DIR}/lumivane")
install(CODE "
  set(lmv_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${lmv_bin}\")
  file(CREATE_LINK \"${lmv_link_target}\" \"\${lmv_bin}/lumivane-10\" SYMBOLIC)
  message(STATUS \"Installing: \${lmv_bin}/lumivane-10 -> ${lmv_link_target}\")
")

set(lmv_desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
install(FILES "${lmv_desktop}/${LMV_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${lmv_desktop}/${LMV_APP_ID}.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
configure_file("${lmv_desktop}/${LMV_APP_ID}.metainfo.xml" "${PROJECT_BINARY_DIR}/${LMV_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/${LMV_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${lmv_desktop}/icons/${LMV_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${lmv_desktop}/icons/hicolor/${size}x${size}/apps/${LMV_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# The Debian package: cpack -G DEB in the build folder (tools/package.sh).
set(CPACK_PACKAGE_NAME "lumivane-10")
set(CPACK_PACKAGE_VENDOR "Brightmoor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HDR photography: merge, tone-map and finish bracketed exposures")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivane 10 aligns a bracketed exposure series, a single image, RAW files or video frames, removes ghosts, merges them into one high-dynamic-range image, tone-maps it and finishes it with a stack of filters.")
set(CPACK_PACKAGE_CONTACT "Brightmoor <packages@brightmoor.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
# Libraries linked directly come from dpkg-shlibdeps; OpenCL is opened at
# run time and Qt's platform plugins are loaded by Qt.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ocl-icd-libopencl1, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pocl-opencl-icd | mesa-opencl-icd, qt6-translations-l10n")
set(CPACK_GENERATOR "DEB")
include(CPack)
