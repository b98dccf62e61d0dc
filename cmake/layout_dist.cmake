# Lays out a program folder from data/ and the built programs (run with cmake -P).
# FRESH=ON empties DEST first (the copy the end-to-end tests start from). Otherwise the folder is
# somebody's installation: programs are replaced, but a data file that already exists is kept,
# because it may hold what the user typed.
if(FRESH)
  file(REMOVE_RECURSE ${DEST})
endif()
file(MAKE_DIRECTORY ${DEST})
# Copies the tree `from` into `to`, leaving every file that exists there already.
function(copy_missing from to)
  file(GLOB_RECURSE entries RELATIVE ${from} LIST_DIRECTORIES true ${from}/*)
  file(MAKE_DIRECTORY ${to})
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${from}/${entry})
      file(MAKE_DIRECTORY ${to}/${entry})
    elseif(NOT EXISTS ${to}/${entry})
      get_filename_component(folder ${to}/${entry} DIRECTORY)
      file(COPY ${from}/${entry} DESTINATION ${folder})
    endif()
  endforeach()
endfunction()

copy_missing(${SOURCE}/data ${DEST})
# The default library that set\datumlib.lst registers, laid out from the library template.
copy_missing(${SOURCE}/data/set/null.daum ${DEST}/datumlib/default)
# Folders the programs write into but never create.
foreach(folder note communication)
  file(MAKE_DIRECTORY ${DEST}/${folder})
endforeach()
file(COPY ${ORVANE} ${HELP} DESTINATION ${DEST})
file(COPY ${LIBROSET} DESTINATION ${DEST})
file(COPY ${JOTLINE} DESTINATION ${DEST}/tools/jotline)
