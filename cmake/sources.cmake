# Portable sources, shared by the host and the Windows build.
set(ORVANE_COMMON_SOURCES
  common/archive/entry_names.cpp
  common/archive/sha256.cpp
  common/archive/zip_reader.cpp
  common/archive/zip_writer.cpp
  common/args/args.cpp
  common/config/config_file.cpp
  common/config/line_reader.cpp
  common/files/file_lock.cpp
  common/files/file_names.cpp
  common/files/files_common.cpp
  common/files/place_swap.cpp
  common/hotkey/hot_key_keepers.cpp
  common/hotkey/hot_key_name.cpp
  common/hotkey/hotkey.cpp
  common/library/card_numbers.cpp
  common/library/card_page.cpp
  common/library/card_pages.cpp
  common/library/library_layout.cpp
  common/library/library_entries.cpp
  common/library/library_registry.cpp
  common/library/library_scan.cpp
  common/library/library_store.cpp
  common/library/card_list_file.cpp
  common/library/library_view.cpp
  common/library/line_index_store.cpp
  common/library/block_lines.cpp
  common/library/bytes_hash.cpp
  common/library/list_keys.cpp
  common/library/recognition.cpp
  common/library/view_script.cpp
  common/library/view_tree.cpp
  common/library/folder_paths.cpp
  common/library/card_opening.cpp
  common/library/view_walk.cpp
  common/library/page_record.cpp
  common/records/contact_file.cpp
  common/records/datum_file.cpp
  common/records/line_index_file.cpp
  common/records/note_file.cpp
  common/records/ole_date.cpp
  common/records/record_ids.cpp
  common/records/record_text.cpp
  common/records/record_time.cpp
  common/records/view_tree_file.cpp
  common/records/xml.cpp
  common/text/scan.cpp
  common/search/fold.cpp
  common/search/pinyin.cpp
  common/search/pinyin_summary.cpp
  common/search/query.cpp
  common/search/record_files.cpp
  common/search/record_store.cpp
  common/search/searcher.cpp
  common/ui/edit_menu.cpp
  common/ui/edit_undo.cpp
  common/ui/edit_words.cpp
  common/ui/text_lines.cpp
  common/ui/unended_swap.cpp
  common/ui/unsaved.cpp
)
set(JOTLINE_CORE_SOURCES
  jotline/input.cpp
  jotline/jot_app.cpp
  jotline/jot_settings.cpp
  jotline/jot_setup_dlg.cpp
)
# The main program: the shell, the panel table and each panel's folder below orvane/; Windows
# views and the entry point are named *_win.cpp.
file(GLOB ORVANE_CORE_SOURCES CONFIGURE_DEPENDS orvane/*.cpp orvane/*/*.cpp)
list(FILTER ORVANE_CORE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB ORVANE_WIN_SOURCES CONFIGURE_DEPENDS orvane/*_win.cpp orvane/*/*_win.cpp)
# Each panel's template beside its code, gathered into one file that orvane.rc includes.
file(GLOB ORVANE_PANEL_TEMPLATES CONFIGURE_DEPENDS orvane/*/*.rc)
# Libroset: its windows below libroset/ and each manager's folder beside them; Windows views and
# the entry point are named *_win.cpp.
file(GLOB LIBROSET_CORE_SOURCES CONFIGURE_DEPENDS libroset/*.cpp libroset/*/*.cpp)
list(FILTER LIBROSET_CORE_SOURCES EXCLUDE REGEX "_win\\.cpp$")
file(GLOB LIBROSET_WIN_SOURCES CONFIGURE_DEPENDS libroset/*_win.cpp libroset/*/*_win.cpp)
file(GLOB LIBROSET_DIALOG_TEMPLATES CONFIGURE_DEPENDS libroset/*/*.rc)
