# What `cmake --install` puts in the prefix, in GNUInstallDirs' folders (lib/ARCH on Debian when
# the prefix is /usr), in two components, the library's Debian packages:
#  - "biblioteca": the shared library, libmoneda.so.1 (nothing in a static build);
#  - "desarrollo": the public headers, the static library, the shared library's link
#    libmoneda.so, the CMake package (find_package(moneda CONFIG) gives moneda::moneda, and
#    moneda::check as its former name for the book check), its version file and moneda.pc.
# The moneda command installs itself (cli/) and the Windows program in its own component
# (tamsel/app/); the documents each Debian package carries come from cmake/paquetes.cmake.
include(CMakePackageConfigHelpers)

set(MONEDA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/moneda)

install(TARGETS moneda EXPORT monedaTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT biblioteca
                NAMELINK_COMPONENT desarrollo
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT biblioteca
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT desarrollo
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET moneda_estatica)
  install(TARGETS moneda_estatica ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT desarrollo)
endif()
# `cmake --install --strip`, as CPack does, also strips the static library of its debugging
# sections and compiler notes, as Debian ships static libraries.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --strip-debug --remove-section=.comment
    --enable-deterministic-archives
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${MONEDA_ESTATICA}>\")
endif()" COMPONENT desarrollo)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/moneda
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT desarrollo
        FILES_MATCHING PATTERN "*.h")
install(EXPORT monedaTargets NAMESPACE moneda:: DESTINATION ${MONEDA_CMAKE_DIR}
        COMPONENT desarrollo)

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/monedaConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/monedaConfig.cmake
                              INSTALL_DESTINATION ${MONEDA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/monedaConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/monedaConfig.cmake ${PROJECT_BINARY_DIR}/monedaConfigVersion.cmake
        DESTINATION ${MONEDA_CMAKE_DIR} COMPONENT desarrollo)

# moneda.pc finds the headers and libraries from its own place, so the same file serves any prefix
# (a temporary one, /usr/local, or /usr from the Debian package).
set(MONEDA_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH MONEDA_PC_A_LIB /${MONEDA_PC_DIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH MONEDA_PC_A_INCLUDE /${MONEDA_PC_DIR} /${CMAKE_INSTALL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/moneda.pc.in ${PROJECT_BINARY_DIR}/moneda.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/moneda.pc DESTINATION ${MONEDA_PC_DIR} COMPONENT desarrollo)
