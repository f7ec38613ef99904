# CPack. On Linux, `cpack -G DEB` makes the Debian package moneda_VERSION_ARCH.deb: the moneda
# command, the headers, the static libraries, the CMake package and moneda.pc (component "moneda").
# In the Windows builds, `cpack -G ZIP` makes the release archive: Tamsel.exe, its Spanish read-me
# and the licence (component "tamsel").
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tamsel")
set(CPACK_PACKAGE_CONTACT "Tamsel <tamsel@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_PACKAGE_NAME Tamsel)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tamsel: comprueba un ISBN mientras se escribe")
  set(CPACK_COMPONENTS_ALL tamsel)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_SYSTEM_NAME win32)
  else()
    set(CPACK_SYSTEM_NAME win64)
  endif()
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_PACKAGE_NAME moneda)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Spanish business-text conversions for C++ and the shell (MIT licence)")
  set(CPACK_COMPONENTS_ALL moneda)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "moneda is a C++20 library of Spanish business-text conversions: numbers and euro amounts\n"
      "in Spanish words, Spanish-style number writing and tolerant reading, dates in words, the\n"
      "control characters of Spanish identifiers (DNI, CIF, CCC, Social Security number) and the\n"
      "ISBN check, with a bridge between its Windows-1252 texts and UTF-8.\n"
      "This package holds the moneda command line, the headers, the static libraries, the CMake\n"
      "package (find_package(moneda)) and moneda.pc for pkg-config. Licence: MIT.")
  string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
endif()

# One package holding the listed components and nothing else.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
