# The Debian package: `cpack -G DEB` in the build tree makes eisheet_VERSION_ARCH.deb, installing
# under /usr. Run-time libraries come from dpkg-shlibdeps (dpkg-dev); the fonts the sheet is
# drawn and printed with are added by name, since no library links them.
set(CPACK_PACKAGE_NAME eisheet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The eisheet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design small mains transformers on EI laminations")
# Debian wants the description's lines shorter than 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A technical data sheet for designers of small mains (50/60 Hz) transformers
on EI laminations; its window is in Chinese and English. Pick the lamination
size and stack, the primary voltage, up to four secondaries, the wire
materials and the bobbin, and one Calculate fills the sheet: turns, flux
density, the magnet wire of every winding, resistances, copper loss, fill
factor of the bobbin window, load voltages and regulation. Designs are kept
in design files; the data sheet is written as a PDF or printed. A batch mode
calculates without a window and writes JSON.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The eisheet developers <developers@eisheet.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-ukai, fonts-wqy-microhei, fonts-liberation, fonts-dejavu-core")
# Qt's own dialog texts (OK, Cancel, the file and print dialogs) in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
