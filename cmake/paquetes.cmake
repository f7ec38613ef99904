# CPack. On Linux, `cpack -G DEB` makes the Debian packages, split as Debian splits a library, from
# the components of moneda/cmake/instalacion.cmake and cli/:
#   libmoneda1     the shared library (component "biblioteca"), for the programs that use it;
#   libmoneda-dev  the headers, the static library, libmoneda.so, the CMake package and moneda.pc
#                  (component "desarrollo");
#   moneda         the moneda command and its manual page (component "moneda").
# The "paquete" preset is their tree: the shared library, and the prefix /usr, for which
# GNUInstallDirs names Debian's multiarch folder (lib/x86_64-linux-gnu). Each package carries its
# copyright (Debian's machine-readable form of LICENSE), the Debian changelog (debian/changelog)
# and, where lintian says something on purpose, its overrides with the reason (debian/*.lintian-
# overrides): files only the packages hold, not a plain `cmake --install`. The library's package
# also runs ldconfig through a trigger (debian/libmoneda1.triggers).
# In the Windows builds, `cpack -G ZIP` makes the release archive: Tamsel.exe, moneda.exe, the
# Spanish read-me and the licence (component "tamsel"), and `cpack -G NSIS` the installer of the
# same files, Tamsel-VERSION-win32.exe (win64 in the 64-bit tree, whose installer is the one the
# checks can run here), from the template nsis/NSIS.template.in.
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
  set(CPACK_GENERATOR ZIP NSIS)
  # One archive holding the program's component and nothing else.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  # The installer: one piece, the same component; the stub of this tree's processor. The licence
  # is the archive's copy, with Windows line ends.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/nsis/por_generador.cmake)
  set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENCIA.txt)
  # The folder and the uninstall entry carry no version: a new version installs over the old one.
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Tamsel)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tamsel)
  set(CPACK_NSIS_PACKAGE_NAME Tamsel)
  set(CPACK_NSIS_DISPLAY_NAME Tamsel)
  set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/tamsel/res/tamsel.ico)
  set(CPACK_TAMSEL_NSIS_LATERAL ${PROJECT_SOURCE_DIR}/tamsel/res/instalador.bmp)  # side picture
  set(CPACK_TAMSEL_NSIS_PROGRAMA Tamsel.exe)  # the shortcut's, the icon's and the finish page's
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_TAMSEL_NSIS_TARGET x86-unicode)
  else()
    set(CPACK_TAMSEL_NSIS_TARGET amd64-unicode)
  endif()
  include(CPack)
  return()
endif()

set(CPACK_PACKAGE_NAME moneda)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)  # one package per component
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)  # the Debian revision: 1.0.0.1-1
set(CPACK_DEBIAN_PACKAGE_SOURCE moneda)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The command needs the library of this very tree, which no installed package provides yet:
# dpkg-shlibdeps finds it here, and the dependency on libmoneda1 comes from the components'.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/moneda)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME libmoneda${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_NAME libmoneda-dev)
set(CPACK_DEBIAN_MONEDA_PACKAGE_NAME moneda)
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_MONEDA_PACKAGE_SECTION utils)
# The shlibs file that tells dpkg-shlibdeps, for the programs built on the library, which package
# to depend on: libmoneda1 of this version or later (only a package with a library gets one).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

get_target_property(tipo moneda TYPE)
if(tipo STREQUAL SHARED_LIBRARY)
  set(CPACK_COMPONENTS_ALL biblioteca desarrollo moneda)
  set(CPACK_COMPONENT_DESARROLLO_DEPENDS biblioteca)
  set(CPACK_COMPONENT_MONEDA_DEPENDS biblioteca)
else()
  # A static build has no shared library to package: the command holds the library it uses.
  set(CPACK_COMPONENTS_ALL desarrollo moneda)
endif()

# The descriptions: a synopsis, then what every package shares and what this one holds. A summary
# equal to CPack's own default is no summary to it: each synopsis stays its package's own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(acerca
    "moneda is a C++20 library for programs that print invoices, cheques and forms"
    "in Spanish: numbers and euro amounts in Spanish words, Spanish-style number"
    "writing and tolerant reading, a money class in euros and pesetas, dates in"
    "digits and in words, the checks of Spanish identifiers (DNI, NIE and every"
    "tax number in use today, CIF, bank account code and IBAN, Social Security"
    "number) and of book numbers (ISBN), text helpers, and a bridge between its"
    "Windows-1252 texts and UTF-8.")
string(JOIN "\n" acerca ${acerca})
string(JOIN "\n" CPACK_DEBIAN_BIBLIOTECA_DESCRIPTION
       "Spanish business-text conversions for C++ (shared library)" "${acerca}" ""
       "This package holds the shared library.")
string(JOIN "\n" CPACK_DEBIAN_DESARROLLO_DESCRIPTION
       "Spanish business-text conversions for C++ (development files)" "${acerca}" ""
       "This package holds the headers (one for each family of routines, each the"
       "family's manual with examples), the static library, the CMake package"
       "(find_package(moneda)) and moneda.pc for pkg-config.")
string(JOIN "\n" CPACK_DEBIAN_MONEDA_DESCRIPTION
       "Spanish numbers, amounts, dates and identifiers from the shell"
       "The moneda command puts the moneda library in reach of shell scripts and"
       "other languages: numbers and amounts in Spanish words, amounts written the"
       "Spanish way, dates, and the checks of DNI, NIF, NIE, CIF, bank account"
       "codes, IBANs, Social Security numbers and ISBNs. Each subcommand takes its"
       "values as arguments or one per line of standard input, in UTF-8 or"
       "Windows-1252, and answers one line per value. It speaks Spanish.")

# Debian's files of each package, made here from the repository's own.
set(debian ${CMAKE_CURRENT_LIST_DIR}/debian)
set(hechos ${PROJECT_BINARY_DIR}/debian)

# The changelog's latest entry is this version: a new version needs its entry.
file(STRINGS ${debian}/changelog entrada LIMIT_COUNT 1)
set(version_debian ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT entrada MATCHES "^moneda \\(${version_debian}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog begins with '${entrada}': the packages are "
                      "${version_debian}; write its entry first")
endif()
tamsel_comprimir(${debian}/changelog ${hechos}/changelog.Debian.gz)

# The copyright: LICENSE in Debian's machine-readable form (the MIT licence is "Expat" there).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licencia)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*)$" _ "${licencia}")
set(MONEDA_COPYRIGHT ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" texto)
string(REPLACE "\n\n" "\n.\n" texto "${texto}")
string(REPLACE "\n" "\n " MONEDA_LICENCIA " ${texto}")
configure_file(${debian}/copyright.in ${hechos}/copyright @ONLY)

foreach(componente IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${componente} c)
  set(nombre ${CPACK_DEBIAN_${c}_PACKAGE_NAME})
  install(FILES ${hechos}/copyright ${hechos}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${nombre} COMPONENT ${componente}
          EXCLUDE_FROM_ALL)
  if(EXISTS ${debian}/${nombre}.lintian-overrides)
    install(FILES ${debian}/${nombre}.lintian-overrides RENAME ${nombre}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${componente}
            EXCLUDE_FROM_ALL)
  endif()
  if(EXISTS ${debian}/${nombre}.triggers)
    configure_file(${debian}/${nombre}.triggers ${hechos}/${nombre}/triggers COPYONLY)
    set(CPACK_DEBIAN_${c}_PACKAGE_CONTROL_EXTRA ${hechos}/${nombre}/triggers)
  endif()
endforeach()

include(CPack)
