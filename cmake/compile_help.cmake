# Compiles the help project SOURCE into WORK/orvane.chm (run with cmake -P). The sources are UTF-8
# like every text of the tree; the help viewer reads the pages, contents and index of a Chinese
# help file in code page 936, so each file is converted to GBK before chmcmd compiles them.
#
# A page under pages/ holds its body alone, from its <h1> heading on: the head every page shares
# is page_frame.html, where the page's heading stands at @TITLE@ and its body at @BODY@.
file(REMOVE_RECURSE ${WORK})
file(READ ${SOURCE}/page_frame.html frame)
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/*)
list(REMOVE_ITEM sources page_frame.html)
foreach(source IN LISTS sources)
  get_filename_component(folder ${WORK}/${source} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  set(text ${SOURCE}/${source})
  if(source MATCHES "^pages/.*\\.html$")
    file(READ ${text} body)
    if(NOT body MATCHES "^<h1>([^<]*)</h1>")
      message(FATAL_ERROR "help/${source} does not begin with its <h1> heading")
    endif()
    string(REPLACE "@TITLE@" "${CMAKE_MATCH_1}" page "${frame}")
    string(REPLACE "@BODY@" "${body}" page "${page}")
    set(text ${WORK}/${source}.utf8)
    file(WRITE ${text} "${page}")
  endif()
  execute_process(COMMAND iconv -f UTF-8 -t GBK ${text} OUTPUT_FILE ${WORK}/${source}
                  RESULT_VARIABLE converted)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "help/${source} does not convert to GBK")
  endif()
  if(text STREQUAL "${WORK}/${source}.utf8")
    file(REMOVE ${text})
  endif()
endforeach()
execute_process(COMMAND ${CHMCMD} orvane.hhp WORKING_DIRECTORY ${WORK} RESULT_VARIABLE compiled
                OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT compiled EQUAL 0 OR NOT EXISTS ${WORK}/orvane.chm)
  message(FATAL_ERROR "chmcmd failed:\n${log}")
endif()
