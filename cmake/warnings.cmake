# tamsel_warnings(target): the project's warning set, errors when TAMSEL_WERROR is on.
function(tamsel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion $<$<BOOL:${TAMSEL_WERROR}>:-Werror>)
endfunction()
