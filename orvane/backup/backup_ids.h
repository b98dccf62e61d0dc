#pragma once
// The window that shows how far a backup or a restore has come (shared with backup.rc).
#define IDD_BACKUP_PROGRESS 241
#define IDC_BACKUP_TEXT 1001
#define IDC_BACKUP_BAR 1002
#define TIMER_ID_BACKUP_PROGRESS 1
