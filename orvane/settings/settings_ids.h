#pragma once
// The settings sheet's system page: template and control numbers (shared with settings.rc).
#define IDD_SYSTEM_PAGE 107
#define IDC_SET_BROWSE 1000
#define IDC_SET_TEMP_FOLDER 1002
#define IDC_SET_HOTKEY 1017
#define IDC_SET_AUTORUN 1023
#define IDC_SET_SHOW_TIPS 1025
#define IDC_SET_LIBRARY 1026
