#pragma once
// Libroset's resource numbers: its icon, the main window (102) and the message popup (129), with
// their controls. The manager dialogs keep their own ids beside their templates.
#define IDR_LIBROSET_ICON 128

#define IDD_LIBRARIAN 102
#define IDC_LIB_LIBRARY 1000
#define IDC_LIB_MANAGE_LIBRARIES 1001
#define IDC_LIB_PATH 1002
#define IDC_LIB_MANAGE_INDEX 1003
#define IDC_LIB_MANAGE_BOOKMARKS 1004
#define IDC_LIB_TREE 1005
#define IDC_LIB_SAVE 1006
#define IDC_LIB_ADD_BOOKMARK 1007
#define IDC_LIB_FILE_NAME 1008
#define IDC_LIB_TITLE 1009
#define IDC_LIB_BROWSE 1010
#define IDC_LIB_CLASS 1011
#define IDC_LIB_MANAGE_CLASSES 1012
#define IDC_LIB_SOURCE 1013
#define IDC_LIB_MANAGE_SOURCES 1014
#define IDC_LIB_STYLE 1015
#define IDC_LIB_MANAGE_STYLES 1016
#define IDC_LIB_KEYWORD 1017
#define IDC_LIB_CONTENT 1018
#define IDC_LIB_PREVIOUS 1019
#define IDC_LIB_NEXT 1020
#define IDC_LIB_VIEW_CARD 1021
#define IDC_LIB_VIEW_LIBRARY 1022
// Not 1023: with 1021 that would make the main window look like the library info dialog (131) to
// a search for a window by its controls' ids.
#define IDC_LIB_NEW_CARD 1025
#define IDC_LIB_DELETE_CARD 1026

#define IDD_SHOW_MSG 129
#define IDC_SHOW_MSG_TEXT 1019
