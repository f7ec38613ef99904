# tamsel_comprimir(SOURCE OUTPUT): OUTPUT is SOURCE compressed as Debian wants its documents and
# manual pages (gzip at most compression, with neither the file's name nor its time, so the same
# file always gives the same bytes). Made at configure time, and again whenever SOURCE changes.
function(tamsel_comprimir fuente destino)
  get_filename_component(carpeta ${destino} DIRECTORY)
  file(MAKE_DIRECTORY ${carpeta})
  execute_process(COMMAND gzip -9n --stdout ${fuente} OUTPUT_FILE ${destino}
                  RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${fuente}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fuente})
endfunction()
