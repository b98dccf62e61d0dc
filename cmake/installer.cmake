# The installer Orvane-<version>-setup.exe and the portable zip Orvane-<version>-portable.zip,
# built from the programs and data/ beside the program folder in dist/. A copy of the installer
# goes beside the fresh folder too, where the end-to-end driver finds it.
find_program(MAKENSIS makensis REQUIRED)
set(ORVANE_SETUP_NAME Orvane-${PROJECT_VERSION}-setup.exe)
set(ORVANE_ZIP_NAME Orvane-${PROJECT_VERSION}-portable.zip)
set(ORVANE_SETUP ${CMAKE_BINARY_DIR}/fresh/${ORVANE_SETUP_NAME})
file(GLOB_RECURSE ORVANE_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${ORVANE_SETUP}
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${ORVANE_PUBLISHER}"
          "-DCOPYRIGHT=${ORVANE_COPYRIGHT}" -DOUTFILE=${ORVANE_SETUP}
          -DORVANE_EXE=$<TARGET_FILE:Orvane> -DLIBROSET_EXE=$<TARGET_FILE:Libroset>
          -DJOTLINE_EXE=$<TARGET_FILE:jotline> -DHELP=${ORVANE_HELP} -DDATA=${CMAKE_SOURCE_DIR}/data
          ${CMAKE_SOURCE_DIR}/installer/orvane.nsi
  COMMAND ${CMAKE_COMMAND} -E copy ${ORVANE_SETUP} ${CMAKE_SOURCE_DIR}/dist/${ORVANE_SETUP_NAME}
  DEPENDS ${CMAKE_SOURCE_DIR}/installer/orvane.nsi ${ORVANE_DATA_FILES} Orvane Libroset jotline help_file
  COMMENT "Building ${ORVANE_SETUP_NAME}"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${ORVANE_SETUP})

# The portable zip holds the fresh folder (never dist/Orvane, which may hold the developer's
# notes), as "Orvane\...": unpacked anywhere it is a working program folder.
add_custom_target(portable_zip ALL
  COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_SOURCE_DIR}/dist/${ORVANE_ZIP_NAME} --format=zip Orvane
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/fresh
  DEPENDS fresh_dist
  COMMENT "Packing ${ORVANE_ZIP_NAME}"
  VERBATIM)
