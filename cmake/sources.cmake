# The sources of the three programs, found by folder. A file's name says where it builds:
# *_win.cpp for Windows only (views, entry points, the Windows side of the services), *_posix.cpp
# for the host only, every other .cpp on both sides.
get_filename_component(ORVANE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# orvane_sources(<variable> <side> <folder>...): the .cpp files directly in each folder (a folder
# may be a pattern, as orvane/*, relative to the source root) for one side of the build: PORTABLE,
# WIN or POSIX.
function(orvane_sources variable side)
  set(found "")
  foreach(folder IN LISTS ARGN)
    file(GLOB in_folder CONFIGURE_DEPENDS ${ORVANE_SOURCE_ROOT}/${folder}/*.cpp)
    list(APPEND found ${in_folder})
  endforeach()
  if(side STREQUAL "PORTABLE")
    list(FILTER found EXCLUDE REGEX "_(win|posix)\\.cpp$")
  elseif(side STREQUAL "WIN")
    list(FILTER found INCLUDE REGEX "_win\\.cpp$")
  elseif(side STREQUAL "POSIX")
    list(FILTER found INCLUDE REGEX "_posix\\.cpp$")
  else()
    message(FATAL_ERROR "orvane_sources: no side ${side}")
  endif()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The code shared by the programs, a folder for each concern below common/.
orvane_sources(ORVANE_COMMON_SOURCES PORTABLE common/*)
orvane_sources(JOTLINE_CORE_SOURCES PORTABLE jotline)
orvane_sources(JOTLINE_WIN_SOURCES WIN jotline)
# The main program: the shell, the panel table and each panel's folder below orvane/.
orvane_sources(ORVANE_CORE_SOURCES PORTABLE orvane orvane/*)
orvane_sources(ORVANE_WIN_SOURCES WIN orvane orvane/*)
# Each panel's template beside its code, gathered into one file that orvane.rc includes.
file(GLOB ORVANE_PANEL_TEMPLATES CONFIGURE_DEPENDS ${ORVANE_SOURCE_ROOT}/orvane/*/*.rc)
# Libroset: its windows below libroset/ and each manager's folder beside them.
orvane_sources(LIBROSET_CORE_SOURCES PORTABLE libroset libroset/*)
orvane_sources(LIBROSET_WIN_SOURCES WIN libroset libroset/*)
file(GLOB LIBROSET_DIALOG_TEMPLATES CONFIGURE_DEPENDS ${ORVANE_SOURCE_ROOT}/libroset/*/*.rc)
