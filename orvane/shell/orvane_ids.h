#pragma once
// Template, control, menu, command, bitmap, icon and hot key numbers of the main program
// (shared with its .rc file).
#define IDR_ORVANE_ICON 128

#define IDD_SHELL_BAR 102
#define IDC_BAR_MENU 1003
#define IDC_BAR_NOTES 1004
#define IDC_BAR_CONTACTS 1005
#define IDC_BAR_DATUM 1006
#define IDC_BAR_LAUNCH 1007
#define IDC_BAR_TOOLS 1008
#define IDC_BAR_HIDE 1009
#define IDC_BAR_NOTICE 1010

#define IDB_BAR_BACKGROUND 139
#define IDB_BAR_MENU 141
#define IDB_BAR_MENU_DOWN 142
#define IDB_BAR_DATUM_DOWN 143
#define IDB_BAR_DATUM 144
#define IDB_BAR_NOTES_DOWN 145
#define IDB_BAR_NOTES 146
#define IDB_BAR_CONTACTS_DOWN 147
#define IDB_BAR_CONTACTS 148
#define IDB_BAR_LAUNCH_DOWN 149
#define IDB_BAR_LAUNCH 150
#define IDB_BAR_TOOLS_DOWN 151
#define IDB_BAR_TOOLS 152
#define IDB_BAR_HIDE 153
#define IDB_BAR_NOTICE 154

#define IDR_MAIN_MENU 132
#define IDR_TRAY_MENU 136

#define ID_CMD_NOTES 133
#define ID_CMD_DATUM 134
#define ID_CMD_EXIT 135
#define ID_CMD_SHOW_HIDE 138
#define ID_CMD_SETTINGS 183
#define ID_CMD_CONTACTS 186
#define ID_CMD_LAUNCH 187
#define ID_CMD_TOOLS 189
#define ID_CMD_JOTLINE 190
#define ID_CMD_ABOUT 191
#define ID_CMD_HELP 192
#define ID_CMD_BACKUP 193
#define ID_CMD_RESTORE 194
#define ID_CMD_SEARCH_DATUM 196
#define ID_CMD_SEARCH_TEXT 197
#define ID_CMD_SEARCH_PEOPLE 198

#define WM_TRAY_NOTIFY 0x402
#define HOTKEY_ID_BAR 43690
#define HOTKEY_ID_BAR_SPARE 43691
#define TIMER_ID_BAR_START 2

// Templates of the panels not built yet; a panel's folder holds its own.
