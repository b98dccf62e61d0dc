# Compiles the help project SOURCE into WORK/orvane.chm (run with cmake -P). The sources are UTF-8
# like every text of the tree; the help viewer reads the pages, contents and index of a Chinese
# help file in code page 936, so each file is converted to GBK before chmcmd compiles them.
file(REMOVE_RECURSE ${WORK})
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(source IN LISTS sources)
  get_filename_component(folder ${WORK}/${source} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND iconv -f UTF-8 -t GBK ${SOURCE}/${source} OUTPUT_FILE ${WORK}/${source}
                  RESULT_VARIABLE converted)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "help/${source} does not convert to GBK")
  endif()
endforeach()
execute_process(COMMAND ${CHMCMD} orvane.hhp WORKING_DIRECTORY ${WORK} RESULT_VARIABLE compiled
                OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT compiled EQUAL 0 OR NOT EXISTS ${WORK}/orvane.chm)
  message(FATAL_ERROR "chmcmd failed:\n${log}")
endif()
