# Runs clang-tidy, with the checks of .clang-tidy, over the library's and the command's sources of
# one tree, both cores at once (run-clang-tidy), and fails when it finds anything:
#   cmake -DCLANG_TIDY=path -DRUN_CLANG_TIDY=path -DARBOL=tree -P tidy.cmake
# The tree's compile_commands.json is read through a copy without the flags GCC has and clang
# does not (-fno-gnu-unique), which clang-tidy would refuse as errors, and with the steps of constant
# evaluation the library's compile-time tables need under clang (moneda/CMakeLists.txt).
file(READ ${ARBOL}/compile_commands.json ordenes)
string(REPLACE " -fno-gnu-unique" "" ordenes "${ordenes}")
file(WRITE ${ARBOL}/tidy/compile_commands.json "${ordenes}")
execute_process(COMMAND ${RUN_CLANG_TIDY} -clang-tidy-binary ${CLANG_TIDY} -p ${ARBOL}/tidy -quiet
                        -extra-arg=-fconstexpr-steps=8000000
                        "/(moneda/src|cli)/[^/]*\\.cpp$"
                RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "clang-tidy found what .clang-tidy forbids (above)")
endif()
