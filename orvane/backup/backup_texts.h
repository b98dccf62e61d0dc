/*
 * Supplies the fixed wording of captions, questions, progress lines and failure notices for backup
 * and restore. The strings hold no logic, but the type and position of each placeholder bind the
 * code that fills them in, so a reworded text has to keep both. Several of the refusals match
 * outcomes that CheckArchive and RestoreArchive return.
 */
#pragma once
// What backup and restore tell the user. Texts with "%s" and "%d" are filled in by
// backup_commands.cpp, in the order of their placeholders.
namespace texts {

inline const char* const kBackupCaption = "备份";
inline const char* const kRestoreCaption = "恢复";
inline const char* const kBackupFilter = "Orvane备份 (*.zip)|*.zip|";
inline const char* const kBackupNamePrefix = "Orvane备份-";
// Undo copies are recognised by this shape of name (see backup_folder.h), so copies made under
// another prefix would not be tidied.
inline const char* const kUndoNamePrefix = "Orvane恢复前-";
inline const char* const kBackingUp = "正在备份…";
inline const char* const kChecking = "正在检查备份…";
inline const char* const kRestoring = "正在恢复…";

// Path first, then notes, contacts, cards and libraries, the order of the fields in Contents.
inline const char* const kBackupDone =
    "备份完成:\n%s\n\n其中有记事 %d 条、名片 %d 张、资料卡片 %d 张、资料库 %d 个。";
inline const char* const kBackupFailed =
    "备份没有完成:有文件读不出,或者磁盘已满。\n%s\n没有写出,原来的同名文件没有改变。";
inline const char* const kRestoreDamaged = "这个备份文件已经损坏,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreNotOurs = "这个文件不是Orvane的备份,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreUnsafeName =
    "备份中有不安全或者编码无法识别的文件名,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreReservedName =
    "备份中有Windows保留的设备名(CON、NUL、COM1等)用作文件名,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreRepeatedName =
    "备份中同一个文件名出现了不止一次,不能恢复:\n%s\n\n现有的数据没有改变。";
// CheckArchive reports the name met first, then the one that differs from it only in case.
inline const char* const kRestoreCaseCollision =
    "备份中有两个文件名只差字母大小写,在Windows上是同一个文件,不能恢复:\n%s\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreProgramFile =
    "备份中有程序文件,恢复从不替换程序文件,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreNotOurPlace =
    "备份要替换的位置不是Orvane备份的数据,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreLargerThanRecorded =
    "备份中的文件比备份时记录的大小还大,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestorePackedTooTight =
    "备份中的文件解压后比它的数据所需的大得多(可能是故意做成的压缩炸弹),不能恢复:\n%s\n\n现有的数据没有改变。";
// Both sizes go in as text, the needed one before the free one.
inline const char* const kRestoreNoSpace =
    "磁盘空间不够,不能恢复:恢复需要 %s,磁盘上只剩 %s。\n\n现有的数据没有改变。";
inline const char* const kRestoreAsk =
    "用这个备份(%s 做的)替换现有的数据吗?\n\n备份中有记事 %d 条、名片 %d 张、资料卡片 %d 张、资料库 %d "
    "个。\n\n"
    "将被替换的位置:\n%s\n恢复之前,现有的数据先备份到:\n%s";
// Starts with a blank line because it continues another text; it fits archives whose
// Manifest::recorded is false.
inline const char* const kRestoreUnverified =
    "\n\n注意:这个备份是早先的版本做的,没有记录文件的校验码,无法核对其中的文件是否和备份时相同。";
inline const char* const kRestoreAskOutside =
    "这个备份还要替换Orvane程序文件夹以外的这个位置:\n%s\n\n这个位置现有的内容将被备份中的替换。确实要替换它吗?";
inline const char* const kWorkRunning = "备份或恢复正在进行,请等它完成后再试。";
inline const char* const kPanelBusy = "请先关闭面板中打开的对话框,再恢复。";
inline const char* const kUndoBackupFailed =
    "现有的数据没能先备份到:\n%s\n\n恢复没有进行,现有的数据没有改变。";
inline const char* const kRestoreWriteFailed = "恢复没有完成:磁盘已满或者不能写入。\n\n现有的数据没有改变。";
inline const char* const kRestoreSwapFailed =
    "恢复没有完成:有文件夹正被别的程序使用,不能替换。\n\n现有的数据没有改变。";
inline const char* const kRestoreDone = "恢复完成。Orvane将重新启动,显示恢复的数据。";

}  // namespace texts
