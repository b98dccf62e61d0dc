# Windows build: the programs, linked statically, and the end-to-end driver; lays out the
# program folder dist/Orvane from data/ and the programs.
enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001 -I${CMAKE_SOURCE_DIR} -I${CMAKE_BINARY_DIR}")
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -municode -Wl,--gc-sections $<$<CONFIG:Release>:-s>)

# The one version (project()), publisher and copyright of the programs' version resources and the
# installer.
set(ORVANE_PUBLISHER "Orvane 开发组")
set(ORVANE_COPYRIGHT "版权所有 (C) 2026 Orvane 开发组")
configure_file(cmake/version.h.in ${CMAKE_BINARY_DIR}/orvane_version.h @ONLY)
set(ORVANE_VERSION_INPUTS ${CMAKE_SOURCE_DIR}/resources/common/version_info.rc ${CMAKE_BINARY_DIR}/orvane_version.h)
# Each program's manifest names the same version as its assembly's (four numbers).
set(ORVANE_MANIFEST_VERSION ${PROJECT_VERSION}.0)
foreach(program IN ITEMS orvane libroset jotline)
  configure_file(resources/${program}/${program}.manifest.in ${CMAKE_BINARY_DIR}/manifests/${program}.manifest @ONLY)
  list(APPEND ORVANE_VERSION_INPUTS ${CMAKE_BINARY_DIR}/manifests/${program}.manifest)
endforeach()

include(cmake/sources.cmake)
# gather_templates(<output> <template>...): writes the script that includes each template, for a
# program's .rc file to include; windres reads no list of files.
function(gather_templates output)
  set(includes "")
  foreach(template IN LISTS ARGN)
    file(RELATIVE_PATH template ${CMAKE_SOURCE_DIR} ${template})
    string(APPEND includes "#include \"${template}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${includes}")
endfunction()

orvane_sources(ORVANE_COMMON_WIN_SOURCES WIN common/*)
add_library(orvane_common STATIC ${ORVANE_COMMON_SOURCES} ${ORVANE_COMMON_WIN_SOURCES})
target_include_directories(orvane_common PUBLIC common ${CMAKE_SOURCE_DIR})
# zlib for the backup archives: the static library of libz-mingw-w64-dev.
target_link_libraries(orvane_common PUBLIC z)

# The window layer is Windows' alone: every source of winui/.
file(GLOB WINUI_SOURCES CONFIGURE_DEPENDS winui/*.cpp)
add_library(winui STATIC ${WINUI_SOURCES})
target_link_libraries(winui PUBLIC orvane_common advapi32 comctl32 gdi32 imm32 user32)

add_executable(jotline WIN32 ${JOTLINE_CORE_SOURCES} ${JOTLINE_WIN_SOURCES} resources/jotline/jotline.rc)
target_link_libraries(jotline PRIVATE winui)
file(GLOB JOTLINE_RESOURCE_INPUTS CONFIGURE_DEPENDS resources/jotline/*.bmp resources/jotline/*.ico
     jotline/jot_ids.h)
list(APPEND JOTLINE_RESOURCE_INPUTS ${ORVANE_VERSION_INPUTS})
set_source_files_properties(resources/jotline/jotline.rc PROPERTIES OBJECT_DEPENDS "${JOTLINE_RESOURCE_INPUTS}")
target_include_directories(jotline PRIVATE resources/jotline)

gather_templates(${CMAKE_BINARY_DIR}/panel_templates.rc ${ORVANE_PANEL_TEMPLATES})
add_executable(Orvane WIN32 ${ORVANE_CORE_SOURCES} ${ORVANE_WIN_SOURCES} resources/orvane/orvane.rc)
target_link_libraries(Orvane PRIVATE winui)
# windres reports no dependencies: the program's templates, ids and artwork are named here.
file(GLOB ORVANE_RESOURCE_INPUTS CONFIGURE_DEPENDS resources/orvane/*.rc resources/orvane/*.bmp
     resources/orvane/*.ico resources/orvane/*.cur orvane/*/*_ids.h)
list(APPEND ORVANE_RESOURCE_INPUTS ${ORVANE_PANEL_TEMPLATES} ${CMAKE_BINARY_DIR}/panel_templates.rc)
list(APPEND ORVANE_RESOURCE_INPUTS ${ORVANE_VERSION_INPUTS})
set_source_files_properties(resources/orvane/orvane.rc PROPERTIES OBJECT_DEPENDS "${ORVANE_RESOURCE_INPUTS}")
target_include_directories(Orvane PRIVATE resources/orvane)

include(cmake/help.cmake)
# Libroset: its own windows and the manager dialogs dropped in below libroset/, whose templates
# are gathered into one file that libroset.rc includes.
gather_templates(${CMAKE_BINARY_DIR}/libroset_templates.rc ${LIBROSET_DIALOG_TEMPLATES})
add_executable(Libroset WIN32 ${LIBROSET_CORE_SOURCES} ${LIBROSET_WIN_SOURCES} resources/libroset/libroset.rc)
set_target_properties(Libroset PROPERTIES OUTPUT_NAME "Libroset.plus" SUFFIX ".EXE")
target_link_libraries(Libroset PRIVATE winui)
file(GLOB LIBROSET_RESOURCE_INPUTS CONFIGURE_DEPENDS resources/libroset/*.ico
     libroset/*_ids.h libroset/*/*_ids.h)
list(APPEND LIBROSET_RESOURCE_INPUTS ${LIBROSET_DIALOG_TEMPLATES} ${CMAKE_BINARY_DIR}/libroset_templates.rc)
list(APPEND LIBROSET_RESOURCE_INPUTS ${ORVANE_VERSION_INPUTS})
set_source_files_properties(resources/libroset/libroset.rc PROPERTIES OBJECT_DEPENDS "${LIBROSET_RESOURCE_INPUTS}")
target_include_directories(Libroset PRIVATE resources/libroset)

# The program folder: everything a fresh install needs. dist/Orvane is the user's installation;
# the end-to-end tests start from a fresh copy laid out in the build folder.
set(ORVANE_DIST ${CMAKE_SOURCE_DIR}/dist/Orvane)
set(ORVANE_FRESH_DIST ${CMAKE_BINARY_DIR}/fresh/Orvane)
foreach(layout IN ITEMS "dist;${ORVANE_DIST};OFF" "fresh_dist;${ORVANE_FRESH_DIST};ON")
  list(GET layout 0 name)
  list(GET layout 1 dest)
  list(GET layout 2 fresh)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DDEST=${dest} -DFRESH=${fresh}
            -DJOTLINE=$<TARGET_FILE:jotline> -DORVANE=$<TARGET_FILE:Orvane> -DLIBROSET=$<TARGET_FILE:Libroset>
            -DHELP=${ORVANE_HELP} -P ${CMAKE_SOURCE_DIR}/cmake/layout_dist.cmake
    DEPENDS jotline Orvane Libroset help_file
    COMMENT "Laying out ${dest}")
endforeach()

include(cmake/installer.cmake)

add_subdirectory(tests/e2e)
add_subdirectory(bench/startup)
add_subdirectory(bench/long_text)
add_subdirectory(bench/launch)
add_subdirectory(bench/libroset)
add_subdirectory(bench/datum_view_win)
