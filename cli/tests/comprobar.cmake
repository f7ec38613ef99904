# Runs the moneda program and compares what it does with what is expected, for one case:
#   cmake -DPROGRAMA=path -DNOMBRE=case -DARGUMENTOS=a|b|c [-DENTRADA=line|line] -DESTADO=n
#         [-DSALIDA=line|line] [-DSALIDA_HEX=hex] [-DCONTIENE=text] [-DERRORES=text]
#         [-DGUION=shell command] -P comprobar.cmake
# or for every case of a file, in one process (the Windows tree's, where each start of a process
# under Wine costs): cmake -DPROGRAMA=path -DCASOS=file -P comprobar.cmake, the file holding for
# each case a block() that sets its variables and calls comprobar().
# '|' separates the arguments, the lines given on standard input and the lines expected on
# standard output; SALIDA_HEX gives the expected output as hexadecimal bytes instead. CONTIENE and
# ERRORES are texts that standard output and standard error must contain. GUION runs the program
# through sh instead, as "$0", for what only a shell does: closed or full descriptors, raw bytes.
# Each case that fails says why, and the run fails.

# comprobar(): the case that the variables above describe.
function(comprobar)
  string(REPLACE "|" ";" argumentos "${ARGUMENTOS}")
  set(entrada ${CMAKE_CURRENT_BINARY_DIR}/entrada-${NOMBRE}.txt)
  if(DEFINED ENTRADA)
    string(REPLACE "|" "\n" lineas "${ENTRADA}")
    file(WRITE ${entrada} "${lineas}\n")
  else()
    file(WRITE ${entrada} "")
  endif()
  if(DEFINED GUION)
    set(orden sh -c "${GUION}" ${PROGRAMA})
  else()
    set(orden ${PROGRAMA} ${argumentos})
  endif()
  execute_process(COMMAND ${orden} INPUT_FILE ${entrada}
                  OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE estado)
  set(visto "exit status ${estado}\nstdout:\n${salida}stderr:\n${errores}")
  if(NOT estado EQUAL ESTADO)
    message(SEND_ERROR "${NOMBRE}: expected exit status ${ESTADO}; ${visto}")
    return()
  endif()
  if(DEFINED SALIDA)
    string(REPLACE "|" "\n" esperado "${SALIDA}")
    if(NOT salida STREQUAL "${esperado}\n")
      message(SEND_ERROR "${NOMBRE}: expected stdout:\n${esperado}\n${visto}")
      return()
    endif()
  endif()
  if(DEFINED SALIDA_HEX)
    string(HEX "${salida}" hex)
    if(NOT hex STREQUAL SALIDA_HEX)
      message(SEND_ERROR "${NOMBRE}: expected the bytes ${SALIDA_HEX}, got ${hex}; ${visto}")
      return()
    endif()
  endif()
  if(DEFINED CONTIENE)
    string(FIND "${salida}" "${CONTIENE}" donde)
    if(donde EQUAL -1)
      message(SEND_ERROR "${NOMBRE}: expected stdout to contain: ${CONTIENE}\n${visto}")
      return()
    endif()
  endif()
  if(DEFINED ERRORES)
    string(FIND "${errores}" "${ERRORES}" donde)
    if(donde EQUAL -1)
      message(SEND_ERROR "${NOMBRE}: expected stderr to contain: ${ERRORES}\n${visto}")
    endif()
  endif()
endfunction()

if(DEFINED CASOS)
  include(${CASOS})
else()
  comprobar()
endif()
