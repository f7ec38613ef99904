# What `cmake --install` puts in the prefix, in the component "moneda": the public headers, the
# library, the CMake package (find_package(moneda CONFIG) gives moneda::moneda, and moneda::check
# as its former name for the book check), its version file, moneda.pc for pkg-config and the
# licence. The moneda command line installs itself (cli/) and the Windows program in its own
# component (tamsel/app/).
include(CMakePackageConfigHelpers)

set(MONEDA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/moneda)

install(TARGETS moneda EXPORT monedaTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT moneda
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/moneda
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT moneda
        FILES_MATCHING PATTERN "*.h")
install(EXPORT monedaTargets NAMESPACE moneda:: DESTINATION ${MONEDA_CMAKE_DIR}
        COMPONENT moneda)

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/monedaConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/monedaConfig.cmake
                              INSTALL_DESTINATION ${MONEDA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/monedaConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/monedaConfig.cmake ${PROJECT_BINARY_DIR}/monedaConfigVersion.cmake
        DESTINATION ${MONEDA_CMAKE_DIR} COMPONENT moneda)

# moneda.pc finds the headers and libraries from its own place, so the same file serves any prefix
# (a temporary one, /usr/local, or /usr from the Debian package).
set(MONEDA_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH MONEDA_PC_A_LIB /${MONEDA_PC_DIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH MONEDA_PC_A_INCLUDE /${MONEDA_PC_DIR} /${CMAKE_INSTALL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/moneda.pc.in ${PROJECT_BINARY_DIR}/moneda.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/moneda.pc DESTINATION ${MONEDA_PC_DIR} COMPONENT moneda)

# The licence, where Debian looks for it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/moneda RENAME copyright
        COMPONENT moneda)
