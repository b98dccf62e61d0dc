#pragma once
// The search window's template and control numbers (shared with search.rc).
#define IDD_SEARCH 240
#define IDC_SEARCH_TEXT 1101
#define IDC_SEARCH_SCOPE 1102
#define IDC_SEARCH_RESULTS 1103
#define IDC_SEARCH_STATUS 1104
#define IDC_SEARCH_COLLAPSE 1105
