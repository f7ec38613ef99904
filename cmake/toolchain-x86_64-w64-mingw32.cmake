# 64-bit Windows: the build that runs here, under Wine, with the tests.
set(TAMSEL_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
