#pragma once
// The main program's user-visible texts: messages and captions, kept as users have always seen
// them (spelling included). Texts with a path or a number in them are built by the functions.
#include <cstdio>
#include <string>

#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/search/search_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "records/datum_record.h"
#include "ui/window.h"

namespace texts {

// Start-up and exit.
inline const char* const kSecondInstance =
    "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
    " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。";
inline const char* const kMarkerNotWritten =
    "不能写入运行标记文件 set\\run.ing.m ，请检查 set 目录是否存在、是否可写。";
inline const char* const kBarNotMade = "不能创建 Orvane 的按钮条窗口，程序无法启动。";

// The bar.
inline const char* const kPanelNotMade = "Faild!";
inline const char* const kProgramCaption = "Orvane";
inline const char* const kNotInThisVersion = "Sorry,this function not support in this version!";
inline const char* const kInfoCaption = "info";
inline const char* const kTrayTip = "Orvane个人电脑管家";

// Every record panel.
inline const char* const kRecordSave = "∽";  // the save button, which carries the unsaved mark
inline std::string CantWrite(const std::string& path) { return "Can`t Open " + path + " to write!"; }
inline std::string Saved(const std::string& path) { return "Message send to " + path + " Sucesful!"; }
inline const char* const kSavedCaption = "notice";
inline std::string AskDelete(const std::string& path) { return "你确实要删除 " + path + " 文件吗?"; }
inline const char* const kAskDeleteCaption = "确认";
inline std::string Deleted(const std::string& path) { return "成功删除 " + path + "!"; }
inline std::string DeleteFailed(const std::string& path) { return "删除文件 " + path + "时出错,请手动删除."; }
inline const char* const kDeleteCaption = "信息";
inline const char* const kNoIdLeft = "记录编号已经用完,不能再保存新的记录。";
inline std::string CounterNotStored(const std::string& path) {
  return "不能写入 " + path + ",记录计数没有保存。下次启动时会按已有的记录重新计数。";
}

// The notes panel.
inline const char* const kNoteUnreadable = "读取 xml 文件时发生错误!";
inline const char* const kNoteUnreadableCaption = "xml error";
// The line a new diary note starts with.
inline std::string DiaryDateLine(int month, int day, int year, int dayOfWeek) {
  char line[96];
  std::snprintf(line, sizeof line, "    \t%2d 月 %2d 日,%4d\t星期 %1d\r\n  ", month, day, year, dayOfWeek);
  return line;
}

// The contacts panel.
inline const char* const kNoReminder = "Sorry,The awoke not support in this version!";
inline const char* const kNoSearch = "Sorry,The search not support in this version!";
inline const char* const kCardReadInPart =
    "这张名片没有完整读出,保存会用空白代替没有读出的内容。\n\n仍然保存吗?";
inline const char* const kCardReadInPartCaption = "确认";
inline const char* const kContactCardWhat = "联系人卡片";  // what the unsaved-edits question names
inline const char* const kContactIdLabel = "id:";

// The settings sheet.
inline const char* const kSettingsCaption = "Orvane 设置";
inline const char* const kChooseFolder = "请选择一个选择文件夹";
inline const char* const kRestartToApply = "你需要重新启动 Orvane 才能使你的更改生效.";
inline const char* const kRestartCaption = "INFO";
inline const char* const kRegistryKeyFailed = "建立注册表项失败！";
inline const char* const kRegistryValueFailed = "写入注册表值失败！";
inline const char* const kRegistryCaption = "failed";
inline const char* const kRegistryValueNotRemoved = "删除注册表值失败！";
// The datum card editor and the tree browser.
inline const char* const kDefaultCardTitle = "资料卡";  // followed by the card's number
inline const char* const kCardTitleLabel = "标题:";     // carries the unsaved mark
// What a refused name's message calls the field.
inline const char* const kCardTitleWhat = "标题";
inline const char* const kCardClassWhat = "类别";
// The tree browser's info box, and its button that hides and shows it.
inline std::string CardInfo(const DatumRecord& card) {
  return "标题:" + card.title + "\r\n类别:" + card.className + "\t来源:" + card.source +
         "\r\n建立日期:" + card.foundDate + "\t修改日期:" + card.modifiedDate + "\r\n关键字:" + card.keyword;
}
inline const char* const kInfoShown = "∧";
inline const char* const kInfoHidden = "∨";
inline const char* const kNoBookmarkManager = "Sorry,The bookmark manger function not support in this version!";
inline const char* const kNoMiniView = "Sorry,The mini view function not support in this version!";
inline std::string CardNotStored(const std::string& path) {
  return "存储文件 " + path + " 时出错,资料卡还没有保存。";
}
inline std::string NotInLibrary(const std::string& path, const std::string& library) {
  return path + " 不在资料库 " + library + " 里,资料卡还没有保存。";
}
inline std::string IndexNotWritten(const std::string& path) { return "不能打开文件 " + path; }
inline const char* const kErrorCaption = "ERROR";
inline const char* const kNoLibraryRegistry = "找不到资料库的登记文件 set\\datumlib.lst,不能编辑资料卡。";
inline const char* const kNoDefaultLibrary =
    "资料库的登记文件 set\\datumlib.lst 中没有默认资料库的路径,不能编辑资料卡。";
inline std::string ClassTableFull(const std::string& name) {
  return "类别已满(最多 100 个),不能添加新类别 " + name + "。\n\n这张资料卡还没有保存,请选择已有的类别。";
}
inline std::string CardCounterNotStored(const std::string& path) {
  return "不能写入 " + path + ",资料卡编号没有保存。";
}
inline std::string CardUnreadable(const std::string& url) { return "不能打开资料卡文件 " + url; }
inline std::string CardGoneElsewhere(const std::string& title) {
  return "资料卡“" + title + "”已经被别的程序删除或移走了。\n\n屏幕上的内容还在,保存时会存成一张新的资料卡。";
}
inline std::string IndexUnreadable(const std::string& path) {
  return "资料卡索引 " + path + " 读不出来(格式不对或已经损坏),程序不会改动它,保存的资料卡也不会列进去。" +
         "\n\n要根据资料库里的资料卡文件重建索引吗?原来的文件会保留在它旁边。";
}
inline std::string CardNotListed(const std::string& card, const std::string& index) {
  return "资料卡已保存为 " + card + ",但资料卡索引 " + index + " 读不出来,没有改动,资料卡没有列进索引。";
}
inline std::string IndexRebuilt(const std::string& path, const std::string& keptAs) {
  return "资料卡索引 " + path + " 已经根据资料卡文件重建,原来的文件保留为 " + keptAs + "。";
}
// The quick launch panel and its dialogs.
inline const char* const kLaunchExeFilter = "可执行文件(*.exe)|*.exe|所有文件(*.*)|*.*|";
inline const char* const kLaunchFull = "这一类已经有 50 个程序了,不能再添加。请先删除不用的项,或放到其他类里。";
inline const char* const kLaunchCaption = "快速启动";
inline const char* const kLaunchWhy = "Why??";
inline const char* const kLaunchAskDelete = "你确实要删除该项吗?";
inline const char* const kLaunchAskDeleteCaption = "确认删除";
inline std::string LaunchListNotSaved(const std::string& path) {
  return "不能写入 " + path + " ,快速启动的程序列表没有保存。请检查 set 目录是否存在、是否可写。";
}
// What the unsaved-edits question and a refused hot key call a launch item.
inline std::string LaunchItemNamed(const std::string& name) { return "快速启动项“" + name + "”"; }
inline std::string LaunchItemHotKey(const std::string& name) { return LaunchItemNamed(name) + "的快捷键"; }
inline const char* const kRunInfoWhy = "WHY?";
inline const char* const kRunInfoFolderTitle = "请选择一个选择文件夹";
inline const char* const kRunInfoModify = "修  改";  // carries the unsaved mark
// The launch list's columns, and what its hot key column shows for an item without one.
inline const char* const kLaunchColumns[] = {"程序名", "快捷键", "命令", "工作目录", "说明"};
inline const char* const kNoHotKey = "无";
inline const char* const kIconColumn = "图标";
inline std::string FieldTooLong(int characters) {
  return "这里最多只能输入 " + std::to_string(characters) + " 个字符。";
}

// Backup and restore. Texts with "%s" and "%d" are filled in by backup_commands.cpp, in the order
// of their placeholders.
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
inline const char* const kRestoreReservedName =
    "备份中有Windows保留的设备名(CON、NUL、COM1等)用作文件名,不能恢复:\n%s\n\n现有的数据没有改变。";
inline const char* const kRestoreRepeatedName =
    "备份中同一个文件名出现了不止一次,不能恢复:\n%s\n\n现有的数据没有改变。";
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
inline const char* const kRestoreNoSpace =
    "磁盘空间不够,不能恢复:恢复需要 %s,磁盘上只剩 %s。\n\n现有的数据没有改变。";
inline const char* const kRestoreAsk =
    "用这个备份(%s 做的)替换现有的数据吗?\n\n备份中有记事 %d 条、名片 %d 张、资料卡片 %d 张、资料库 %d "
    "个。\n\n"
    "将被替换的位置:\n%s\n恢复之前,现有的数据先备份到:\n%s";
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

// Tooltips: what each button of the bar and its panels does, by window.
inline const ui::ItemTip kBarTips[] = {
    {IDC_BAR_NOTES, "记事"},
    {IDC_BAR_DATUM, "资料卡片(开始一张新卡片)"},
    {IDC_BAR_CONTACTS, "通讯录"},
    {IDC_BAR_LAUNCH, "快速启动"},
    {IDC_BAR_TOOLS, "工具箱"},
    {IDC_BAR_MENU, "菜单"},
    {IDC_BAR_HIDE, "隐藏按钮条(用热键或通知区域图标再显示)"},
    {IDC_BAR_NOTICE, "消息通知(此版本暂不支持)"},
};
inline const ui::ItemTip kNoteTips[] = {
    {IDC_NOTE_PREVIOUS, "上一篇记事"},
    {IDC_NOTE_NEXT, "下一篇记事"},
    {IDC_NOTE_NEW, "新记事"},
    {IDC_NOTE_SAVE, "保存 (Ctrl+S)"},
    {IDC_NOTE_DELETE, "删除这篇记事"},
    {IDC_NOTE_COLLAPSE, "收起面板"},
};
inline const ui::ItemTip kContactTips[] = {
    {IDC_COMU_PREVIOUS, "上一张名片"},
    {IDC_COMU_NEXT, "下一张名片"},
    {IDC_COMU_SEARCH, "查找(此版本暂不支持)"},
    {IDC_COMU_NEW, "新名片"},
    {IDC_COMU_SAVE, "保存 (Ctrl+S)"},
    {IDC_COMU_DELETE, "删除这张名片"},
    {IDC_COMU_COLLAPSE, "收起面板"},
};
inline const ui::ItemTip kDatumEditorTips[] = {
    {IDC_DATUM_COLLAPSE, "收起面板"},
    {IDC_DATUM_PASTE, "粘贴到正文"},
    {IDC_DATUM_CLEAR, "清空正文"},
    {IDC_DATUM_COPY, "复制全部正文"},
    {IDC_DATUM_PREVIOUS, "上一张卡片(有改动先保存)"},
    {IDC_DATUM_NEXT, "下一张卡片(有改动先保存)"},
    {IDC_DATUM_TREE, "书签浏览器"},
    {IDC_DATUM_BOOKMARKS, "书签管理(此版本暂不支持)"},
    {IDC_DATUM_VIEW, "在网页浏览器中查看资料库"},
    {IDC_DATUM_MINI_VIEW, "小窗查看(此版本暂不支持)"},
    {IDC_DATUM_LIBROSET, "打开资料库管理器 Libroset"},
};
inline const ui::ItemTip kDatumTreeTips[] = {
    {IDC_TREE_NARROW, "收窄分类栏"},
    {IDC_TREE_WIDEN, "加宽分类栏"},
    {IDC_TREE_INFO_TOGGLE, "隐藏/显示卡片信息"},
    {IDC_TREE_COPY, "复制全部正文"},
    {IDC_TREE_PREVIOUS, "上一个书签"},
    {IDC_TREE_NEXT, "下一个书签"},
    {IDC_TREE_MINI_VIEW, "小窗查看(此版本暂不支持)"},
    {IDC_TREE_CLOSE, "关闭书签浏览器"},
};
inline const ui::ItemTip kLaunchTips[] = {
    {IDC_LAUNCH_GENERAL, "常用程序"},
    {IDC_LAUNCH_STUDY, "学习程序"},
    {IDC_LAUNCH_FUN, "娱乐程序"},
    {IDC_LAUNCH_NET, "网络程序"},
    {IDC_LAUNCH_COLLAPSE, "收起面板"},
};
inline const ui::ItemTip kToolBoxTips[] = {
    {IDC_TOOL_JOTLINE, "启动 Jotline 小输入框"},
};
}  // namespace texts

// The search window.
namespace texts::search {

// The choices of the scope list, in the order of the menu's commands, then all three.
inline constexpr const char* kScopes[] = {"资料", "文字", "人员", "全部"};
// The first column: what a record is.
inline constexpr const char* kCardKind = "资料卡";
inline constexpr const char* kNoteKind = "记事";
inline constexpr const char* kContactKind = "名片";

inline constexpr const char* kColumnKind = "类型";
inline constexpr const char* kColumnTitle = "标题/姓名";
inline constexpr const char* kColumnWhere = "位置";
inline constexpr const char* kColumnDate = "日期";
inline constexpr const char* kColumnLine = "匹配内容";

inline constexpr const char* kCaption = "搜索";
inline constexpr const char* kRecordGone = "这条记录已经不在了，或者无法读取。";

inline std::string Found(size_t count) { return "找到 " + std::to_string(count) + " 条"; }
inline std::string FirstShown(size_t count) { return "显示前 " + std::to_string(count) + " 条"; }
inline std::string Unreadable(int count) { return std::to_string(count) + " 个文件无法读取"; }
inline constexpr const char* kJoin = "，";

inline const ui::ItemTip kTips[] = {{IDC_SEARCH_COLLAPSE, "收起面板"}};

}  // namespace texts::search
