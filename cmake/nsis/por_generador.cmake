# cmake/nsis/por_generador.cmake: what CPack does otherwise for the Windows installer (its
# CPACK_PROJECT_CONFIG_FILE, read for each generator). The ZIP archive takes the component
# "tamsel" as a component install; the installer takes the same component as one piece (CPack's
# NSIS generator would otherwise make a section per component of the tree), so that the template
# gets the whole list of files to install and to delete.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_MONOLITHIC_INSTALL ON)
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 arbol)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${arbol};Tamsel;tamsel;/")
endif()
