#pragma once
// The About box: template and picture (shared with about.rc).
#define IDD_ABOUT 199
#define IDB_ABOUT 200
