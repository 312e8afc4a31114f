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

# The Python module is a package of its own, python3-eisheet, from the same run: one package per
# install component (the program's installs name none and are the component eisheet).
if(EISHEET_PYTHON)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL eisheet python)
  set(CPACK_DEBIAN_EISHEET_PACKAGE_NAME eisheet)
  # Each package's description starts with its own summary: CPack would put the one summary
  # before both unless it is left at CPack's default.
  set(CPACK_DEBIAN_EISHEET_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-eisheet)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for this python3 alone (its ABI tag is in the file's name).
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}), python3 (<< ${Python_VERSION_MAJOR}.${eisheet_python_next_minor})")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-matplotlib")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Python 3 module of eisheet, the transformer data sheet
The engine of eisheet, the technical data sheet for designers of small mains
(50/60 Hz) transformers on EI laminations, as the Python 3 module eisheet:
eisheet.batch() gives what eisheet --batch prints as dicts and lists, a Sheet
object is set and calculated step by step (Calculate, the core adviser, the
winding build-up by layers, the checks), design files are loaded and saved
and the lamination table is read and checked as lists of dicts. The module
needs no Qt and no display.")
endif()

include(CPack)
