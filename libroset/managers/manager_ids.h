#pragma once
// Templates and control numbers of Libroset's manager dialogs (shared with managers.rc).
#define IDD_DATUM_LIB_MANG 130
#define IDD_DATUM_LIB_INFO 131
#define IDD_INDEX_BOOKMARK_MANG 132
#define IDD_CLASS_SOURCE_MANG 133
#define IDD_STYLE_MANG 134

// Every manager's list, and the row buttons they share.
#define IDC_MANG_LIST 1020
#define IDC_MANG_ADD 3
#define IDC_MANG_DELETE 4
#define IDC_MANG_UP 7
#define IDC_MANG_DOWN 8

// The library registry (130): "新建" and "删除" are the add and delete buttons above.
#define IDC_LIBS_DEFAULT 5
#define IDC_LIBS_EDIT 6
#define IDC_LIBS_BACKUP 7
#define IDC_LIBS_RESTORE 8

// One library's name and folder (131).
#define IDC_LIB_INFO_NAME 1021
#define IDC_LIB_INFO_PATH 1022
#define IDC_LIB_INFO_BROWSE 1023

// The line index and bookmark lists (132).
#define IDC_CARDS_EDIT 5
#define IDC_CARDS_OPEN 6

// Classes and sources (133): the name to add.
#define IDC_NAMES_NEW 1021
