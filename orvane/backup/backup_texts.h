#pragma once
// What backup and restore tell the user. Texts with "%s" and "%d" are filled in by
// backup_commands.cpp, in the order of their placeholders.
namespace texts {

inline const char* const kBackupCaption = "备份";
inline const char* const kRestoreCaption = "恢复";
inline const char* const kBackupFilter = "Orvane备份 (*.zip)|*.zip|";
inline const char* const kBackupNamePrefix = "Orvane备份-";
inline const char* const kUndoNamePrefix = "Orvane恢复前-";
inline const char* const kBackingUp = "正在备份…";
inline const char* const kChecking = "正在检查备份…";
inline const char* const kRestoring = "正在恢复…";

inline const char* const kBackupDone =
    "备份完成:\n%s\n\n其中有记事 %d 条、名片 %d 张、资料卡片 %d 张、资料库 %d 个。";
inline const char* const kBackupFailed =
    "备份没有完成:有文件读不出,或者磁盘已满。\n%s\n没有写出,原来的同名文件没有改变。";
inline const char* const kRestoreDamaged = "这个备份文件已经损坏,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreNotOurs = "这个文件不是Orvane的备份,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreUnsafeName =
    "备份中有不安全或者编码无法识别的文件名,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreAsk =
    "用这个备份(%s 做的)替换现有的数据吗?\n\n备份中有记事 %d 条、名片 %d 张、资料卡片 %d 张、资料库 %d "
    "个。\n\n"
    "将被替换的位置:\n%s\n恢复之前,现有的数据先备份到:\n%s";
inline const char* const kWorkRunning = "备份或恢复正在进行,请等它完成后再试。";
inline const char* const kPanelBusy = "请先关闭面板中打开的对话框,再恢复。";
inline const char* const kUndoBackupFailed =
    "现有的数据没能先备份到:\n%s\n\n恢复没有进行,现有的数据没有改变。";
inline const char* const kRestoreWriteFailed = "恢复没有完成:磁盘已满或者不能写入。\n\n现有的数据没有改变。";
inline const char* const kRestoreSwapFailed =
    "恢复没有完成:有文件夹正被别的程序使用,不能替换。\n\n现有的数据没有改变。";
inline const char* const kRestoreDone = "恢复完成。Orvane将重新启动,显示恢复的数据。";

}  // namespace texts
