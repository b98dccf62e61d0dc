#pragma once
// The run marker set\run.ing.m: "runing" while the main program runs, six blanks after a clean
// exit. Only its first byte is tested and only its first six bytes are ever written.
namespace run_marker {

inline const char* const kPath = "set\\run.ing.m";
inline const char* const kWriteFailure =
    "不能写入运行标记文件 set\\run.ing.m ，请检查 set 目录是否存在、是否可写。";

// True when the marker says that the program runs (its first byte is 'r').
bool SaysRunning();
bool MarkRunning();
bool MarkStopped();

}  // namespace run_marker
