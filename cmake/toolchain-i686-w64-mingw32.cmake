# 32-bit Windows: the release Tamsel.exe.
set(TAMSEL_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
