#pragma once
// The tool box panel: template, its tool button and the button's bitmap, and the tool cursor
// (shared with toolbox.rc).
#define IDD_TOOL_BOX 189
#define IDC_TOOL_JOTLINE 201
#define IDB_TOOL_JOTLINE 201
#define IDC_TOOL_CURSOR 167
