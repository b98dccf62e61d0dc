# Portable sources, shared by the host and the Windows build.
set(ORVANE_COMMON_SOURCES
  common/args/args.cpp
  common/config/config_file.cpp
  common/config/line_reader.cpp
  common/files/files_common.cpp
  common/hotkey/hotkey.cpp
  common/library/library_layout.cpp
  common/library/library_scan.cpp
  common/library/list_keys.cpp
  common/library/recognition.cpp
  common/library/view_tree.cpp
  common/records/contact_file.cpp
  common/records/datum_file.cpp
  common/records/line_index_file.cpp
  common/records/note_file.cpp
  common/records/ole_date.cpp
  common/records/record_text.cpp
  common/records/record_time.cpp
  common/records/view_tree_file.cpp
  common/records/xml.cpp
  common/text/scan.cpp
)
set(JOTLINE_CORE_SOURCES
  jotline/input.cpp
  jotline/jot_app.cpp
  jotline/jot_setup_dlg.cpp
)
set(ORVANE_SHELL_SOURCES
  orvane/shell/highest_file_id.cpp
  orvane/shell/panel.cpp
  orvane/shell/run_marker.cpp
  orvane/shell/shell_app.cpp
  orvane/shell/shell_bar.cpp
  orvane/shell/tray_icon.cpp
)
# The bar's panels: each in its own folder below orvane/, Windows views named *_win.cpp.
file(GLOB ORVANE_PANEL_SOURCES CONFIGURE_DEPENDS orvane/notes/*.cpp orvane/contacts/*.cpp)
list(FILTER ORVANE_PANEL_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB ORVANE_PANEL_WIN_SOURCES CONFIGURE_DEPENDS orvane/notes/*_win.cpp orvane/contacts/*_win.cpp)
