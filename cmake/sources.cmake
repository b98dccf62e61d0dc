# Portable sources, shared by the host and the Windows build.
set(ORVANE_COMMON_SOURCES
  common/args/args.cpp
  common/config/config_file.cpp
  common/config/line_reader.cpp
  common/files/files_common.cpp
  common/hotkey/hotkey.cpp
  common/text/gbk.cpp
  common/text/scan.cpp
)
set(JOTLINE_CORE_SOURCES
  jotline/input.cpp
  jotline/jot_app.cpp
  jotline/jot_setup_dlg.cpp
)
