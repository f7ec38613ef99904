# GoogleTest for the Windows trees, built from its sources by the same cross compiler; included by
# every folder whose tests run under Wine. Natively the installed package serves.
include_guard(GLOBAL)
if(WIN32)
  set(TAMSEL_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
      "GoogleTest's sources, built with the Windows tests")
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${TAMSEL_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
