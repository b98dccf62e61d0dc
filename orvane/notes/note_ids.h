#pragma once
// The notes panel's template and control numbers (shared with notes.rc).
#define IDD_NOTES 188
#define IDC_NOTE_PREVIOUS 1001
#define IDC_NOTE_TEXT 1002
#define IDC_NOTE_NEXT 1003
#define IDC_NOTE_NEW 1010
#define IDC_NOTE_DELETE 1011
#define IDC_NOTE_COLLAPSE 1012
#define IDC_NOTE_SAVE 1013
#define IDC_NOTE_TYPE 1026
#define IDC_NOTE_ID 1048
