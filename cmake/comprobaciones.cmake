# Checks of the whole repository rather than of one product, run natively by CTest.
if(WIN32 OR NOT TAMSEL_TESTS)
  return()
endif()

# The committed pictures of the program match their pixel-row source.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME imagenes COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/imagenes.py --check)
  # The committed ISBN range table matches the range message it is written from
  # (tools/rangos_isbn.js).
  add_test(NAME rangos_isbn COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/rangos_isbn.py --check)
  # The speed chart's panels and table drawn from a small run (tools/tests/velocidad/), with
  # pytest where the interpreter has it (python3-pytest).
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import pytest" RESULT_VARIABLE sin_pytest
                  OUTPUT_QUIET ERROR_QUIET)
  if(sin_pytest)
    message(STATUS "pytest not found for ${Python3_EXECUTABLE}: the speed chart's test is left out")
  else()
    add_test(NAME velocidad COMMAND Python3::Interpreter -m pytest -q -p no:cacheprovider
                                    ${PROJECT_SOURCE_DIR}/tools/tests/test_velocidad.py)
    set_tests_properties(velocidad PROPERTIES LABELS tools ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
  endif()
endif()

# Every source follows the project's .clang-format.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
  file(GLOB_RECURSE FORMATTED_SOURCES CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/moneda/*.cpp ${PROJECT_SOURCE_DIR}/moneda/*.h
       ${PROJECT_SOURCE_DIR}/cli/*.cpp ${PROJECT_SOURCE_DIR}/cli/*.h
       ${PROJECT_SOURCE_DIR}/tamsel/*.cpp ${PROJECT_SOURCE_DIR}/tamsel/*.h
       ${PROJECT_SOURCE_DIR}/python/*.cpp ${PROJECT_SOURCE_DIR}/python/*.h)
  add_test(NAME formato COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${FORMATTED_SOURCES})
endif()

# With TAMSEL_TIDY (CI's native tree), the library's and the command's sources pass the checks of
# .clang-tidy: a few minutes on two cores, with Debian's clang-tidy and its run-clang-tidy.
if(TAMSEL_TIDY)
  find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)
  find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14 REQUIRED)
  add_test(NAME tidy COMMAND ${CMAKE_COMMAND} -DCLANG_TIDY=${CLANG_TIDY}
                             -DRUN_CLANG_TIDY=${RUN_CLANG_TIDY} -DARBOL=${CMAKE_BINARY_DIR}
                             -P ${PROJECT_SOURCE_DIR}/cmake/tidy.cmake)
  set_tests_properties(tidy PROPERTIES LABELS tidy TIMEOUT 900)
endif()
