# 32-bit Windows: the release Tamsel.exe.
set(TAMSEL_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Doubles in SSE2 registers, rounded at every step as on 64-bit, rather than in the x87 unit's
# extended precision; every processor Windows runs on has SSE2. Large-address-aware: the program
# may use up to 4 GiB on 64-bit Windows instead of 2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--large-address-aware")
