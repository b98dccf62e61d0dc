# Lays out a program folder from data/ and the built programs (run with cmake -P).
# FRESH=ON empties DEST first (the copy the end-to-end tests start from). Otherwise the folder is
# somebody's installation: programs are replaced, but a data file that already exists is kept,
# because it may hold what the user typed.
if(FRESH)
  file(REMOVE_RECURSE ${DEST})
endif()
file(MAKE_DIRECTORY ${DEST})
file(GLOB_RECURSE shipped RELATIVE ${SOURCE}/data LIST_DIRECTORIES true ${SOURCE}/data/*)
foreach(entry IN LISTS shipped)
  if(IS_DIRECTORY ${SOURCE}/data/${entry})
    file(MAKE_DIRECTORY ${DEST}/${entry})
  elseif(NOT EXISTS ${DEST}/${entry})
    get_filename_component(folder ${DEST}/${entry} DIRECTORY)
    file(COPY ${SOURCE}/data/${entry} DESTINATION ${folder})
  endif()
endforeach()
file(COPY ${JOTLINE} DESTINATION ${DEST}/tools/jotline)
