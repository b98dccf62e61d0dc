# The help file orvane.chm, compiled by chmcmd (Debian's fp-utils) from the project under help/.
find_program(CHMCMD chmcmd)
if(NOT CHMCMD)
  message(FATAL_ERROR "chmcmd is missing: it comes with Debian's fp-utils (scripts/install-deps)")
endif()
file(GLOB_RECURSE ORVANE_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*)
set(ORVANE_HELP ${CMAKE_BINARY_DIR}/help/orvane.chm)
add_custom_command(OUTPUT ${ORVANE_HELP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/help -DWORK=${CMAKE_BINARY_DIR}/help
          -DCHMCMD=${CHMCMD} -P ${CMAKE_SOURCE_DIR}/cmake/compile_help.cmake
  DEPENDS ${ORVANE_HELP_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/compile_help.cmake
  COMMENT "Compiling orvane.chm")
add_custom_target(help_file ALL DEPENDS ${ORVANE_HELP})
