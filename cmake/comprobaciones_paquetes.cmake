# The package checks of this tree (TAMSEL_PAQUETES, label "paquete"): each way moneda and Tamsel
# reach their users, proved from what this tree built. The commands are tools/paquete's, or
# `ctest --build-and-test` of the user program moneda/tests/consumidor; a check that needs an
# install or a package first requires that fixture. CTest runs them after the build, as it runs
# every test.
#  - Every Linux tree: installed into a prefix of its own, the user program built with
#    find_package and with pkg-config; a shared library (the "paquete" preset) also names itself
#    libmoneda.so.1 and exports exactly the public API, and its static twin links too.
#  - The "paquete" tree: the user program with add_subdirectory of this source, natively and
#    cross-built for Windows, with the library static and shared; the Debian packages, lintian on
#    them and their split; installed with apt-get (as root) and used from /usr.
#  - The Windows trees: the ZIP archive and what it holds; the installer made (each tree's for its
#    processor) and, the 64-bit one, which Wine runs here, installed silently into a Wine prefix
#    of its own, found where it belongs, used, and uninstalled without a trace.
set(paquete ${PROJECT_SOURCE_DIR}/tools/paquete)
set(consumidor ${PROJECT_SOURCE_DIR}/moneda/tests/consumidor)
set(pruebas ${CMAKE_BINARY_DIR}/paquete)

# comprobacion_paquete(NAME [ROOT] [NECESITA fixture] [PREPARA fixture] [QUITA fixture]
#                      COMMAND ...): one check; ROOT ones run as root only, else are skipped.
function(comprobacion_paquete nombre)
  cmake_parse_arguments(PARSE_ARGV 1 C "ROOT" "NECESITA;PREPARA;QUITA" "COMMAND")
  if(C_ROOT)
    list(PREPEND C_COMMAND ${paquete} como_root)
  endif()
  add_test(NAME paquete_${nombre} COMMAND ${C_COMMAND})
  set_tests_properties(paquete_${nombre} PROPERTIES LABELS paquete SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED "${C_NECESITA}" FIXTURES_SETUP "${C_PREPARA}"
                       FIXTURES_CLEANUP "${C_QUITA}")
endfunction()

# consumidor(NAME [ROOT] [WINDOWS] [NECESITA fixture] OPCIONES ...): the user program configured
# with OPCIONES, built, and run; cross-built for 64-bit Windows (WINDOWS), it is built only.
function(consumidor nombre)
  cmake_parse_arguments(PARSE_ARGV 1 C "ROOT;WINDOWS" "NECESITA" "OPCIONES")
  if(C_WINDOWS)
    list(APPEND C_OPCIONES
         -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain-x86_64-w64-mingw32.cmake)
  else()
    set(correr --test-command consumidor)
  endif()
  if(C_ROOT)
    set(root ROOT)
  endif()
  comprobacion_paquete(${nombre} ${root} NECESITA "${C_NECESITA}"
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${consumidor} ${pruebas}/${nombre}
            --build-generator Ninja --build-options ${C_OPCIONES} ${correr})
endfunction()

if(WIN32)
  comprobacion_paquete(zip PREPARA zip COMMAND ${paquete} zip ${CMAKE_BINARY_DIR} ${pruebas}/zip)
  comprobacion_paquete(zip_contenido NECESITA zip
                       COMMAND ${paquete} zip_contenido ${pruebas}/zip)
  set(instalador ${pruebas}/nsis)
  comprobacion_paquete(nsis PREPARA nsis COMMAND ${paquete} nsis ${CMAKE_BINARY_DIR} ${instalador}
                                                  ${PROJECT_VERSION} ${CPACK_SYSTEM_NAME})
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(prefijo ${pruebas}/wine-nsis)
    comprobacion_paquete(nsis_instalar NECESITA nsis PREPARA nsis_instalado
      COMMAND ${paquete} nsis_instalar ${instalador} ${prefijo} ${PROJECT_VERSION})
    comprobacion_paquete(nsis_usar NECESITA nsis_instalado
                         COMMAND ${paquete} nsis_usar ${prefijo})
    comprobacion_paquete(nsis_desinstalar QUITA nsis_instalado
                         COMMAND ${paquete} nsis_desinstalar ${prefijo})
  endif()
  return()
endif()

# This tree installed, and used from there.
set(prefijo ${pruebas}/prefijo)
set(pc ${prefijo}/${CMAKE_INSTALL_LIBDIR}/pkgconfig)
comprobacion_paquete(instalar PREPARA instalado
                     COMMAND ${paquete} instalar ${CMAKE_BINARY_DIR} ${prefijo})
consumidor(find_package NECESITA instalado OPCIONES -DCMAKE_PREFIX_PATH=${prefijo})
comprobacion_paquete(pkg-config NECESITA instalado COMMAND ${paquete} pkg-config ${pc})
if(TARGET moneda_python)
  comprobacion_paquete(python NECESITA instalado
    COMMAND ${paquete} python ${prefijo}/${TAMSEL_PYTHON_DIR} ${TAMSEL_PYTHON_EJECUTABLE})
endif()
get_target_property(tipo moneda TYPE)
if(NOT tipo STREQUAL SHARED_LIBRARY)
  return()
endif()
get_target_property(soversion moneda SOVERSION)
comprobacion_paquete(pkg-config_estatica NECESITA instalado
                     COMMAND ${paquete} pkg-config ${pc} estatica)
comprobacion_paquete(simbolos NECESITA instalado
  COMMAND ${paquete} simbolos ${prefijo}/${CMAKE_INSTALL_LIBDIR} libmoneda.so.${soversion})

# This source added to a user's project, with either library, natively and for Windows. Natively
# the project's code is position-dependent unless asked (as with compilers that do not make
# position-independent executables by default): the static library still links into the user's
# shared library only because it is compiled position-independent of its own accord.
set(dependiente -DCMAKE_CXX_FLAGS=-fno-pie -DCMAKE_EXE_LINKER_FLAGS=-no-pie)
foreach(biblioteca estatica compartida)
  string(COMPARE EQUAL ${biblioteca} compartida compartida)
  set(fuente -DMONEDA_FUENTE=${PROJECT_SOURCE_DIR} -DBUILD_SHARED_LIBS=${compartida})
  consumidor(add_subdirectory_${biblioteca} OPCIONES ${fuente} ${dependiente})
  consumidor(add_subdirectory_windows_${biblioteca} WINDOWS OPCIONES ${fuente})
endforeach()

# The Debian packages: made, judged by lintian, split as they should be, installed and used.
set(debs ${pruebas}/deb)
set(nombres ${CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME} ${CPACK_DEBIAN_DESARROLLO_PACKAGE_NAME}
            ${CPACK_DEBIAN_MONEDA_PACKAGE_NAME} ${CPACK_DEBIAN_PYTHON_PACKAGE_NAME})
comprobacion_paquete(deb PREPARA deb COMMAND ${paquete} deb ${CMAKE_BINARY_DIR} ${debs})
comprobacion_paquete(lintian NECESITA deb COMMAND ${paquete} lintian ${debs})
comprobacion_paquete(deb_contenido NECESITA deb COMMAND ${paquete} deb_contenido ${debs} ${nombres})
comprobacion_paquete(deb_instalar ROOT NECESITA deb PREPARA deb_instalado
                     COMMAND ${paquete} deb_instalar ${debs} ${nombres})
comprobacion_paquete(deb_usar ROOT NECESITA deb_instalado COMMAND ${paquete} deb_usar)
if(TARGET moneda_python)
  comprobacion_paquete(deb_usar_python ROOT NECESITA deb_instalado
                       COMMAND ${paquete} deb_usar_python)
endif()
consumidor(deb_find_package ROOT NECESITA deb_instalado
           OPCIONES -Dmoneda_DIR=${CMAKE_INSTALL_FULL_LIBDIR}/cmake/moneda)
comprobacion_paquete(deb_pkg-config ROOT NECESITA deb_instalado
                     COMMAND ${paquete} pkg-config ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
comprobacion_paquete(deb_quitar ROOT QUITA deb_instalado
                     COMMAND ${paquete} deb_quitar ${nombres})
