/*
 * Nearly all the fixed wording is kept here as constants, and the wording that varies is built by
 * small functions returning a new std::string, so this header holds no state and needs no call
 * order. Everything is inline, so any number of source files may include it and still share one
 * definition. The tip tables at the end pair control numbers from the panels' id headers with a
 * text; a window hands its own table to ui::SetItemTips while it initialises, as CNoteDlg does
 * with kNoteTips. Limits quoted in the wording are typed by hand and follow no constant.
 */
#pragma once
// The main program's user-visible texts: messages and captions, kept as users have always seen
// them (spelling included). Texts with a path or a number in them are built by the functions.
#include <string>

#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "ui/window.h"

namespace texts {

// Start-up and exit.
inline const char* const kSecondInstance =
    "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
    " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。";
// The backslash is doubled for the compiler; the user reads set\run.ing.m.
inline const char* const kMarkerNotWritten =
    "不能写入运行标记文件 set\\run.ing.m ，请检查 set 目录是否存在、是否可写。";
inline const char* const kBarNotMade = "不能创建 Orvane 的按钮条窗口，程序无法启动。";

// The bar.
inline const char* const kPanelNotMade = "Faild!";
inline const char* const kProgramCaption = "Orvane";
inline const char* const kNotInThisVersion = "Sorry,this function not support in this version!";
inline const char* const kInfoCaption = "info";

// Every record panel.
inline std::string CantWrite(const std::string& path) { return "Can`t Open " + path + " to write!"; }
// The counterpart of CantWrite: both put the path into the sentence exactly as given, so the
// caller decides whether the user sees a relative or a full path.
inline std::string Saved(const std::string& path) { return "Message send to " + path + " Sucesful!"; }
inline const char* const kSavedCaption = "notice";
// A yes or no question, so the box showing it needs both buttons; the path tells the user which
// file would go.
inline std::string AskDelete(const std::string& path) { return "你确实要删除 " + path + " 文件吗?"; }
inline const char* const kAskDeleteCaption = "确认";
inline std::string Deleted(const std::string& path) { return "成功删除 " + path + "!"; }
// The user is asked to delete the file by hand, so the path must be enough to find it.
inline std::string DeleteFailed(const std::string& path) { return "删除文件 " + path + "时出错,请手动删除."; }
inline const char* const kDeleteCaption = "信息";
inline const char* const kNoIdLeft = "记录编号已经用完,不能再保存新的记录。";
// The text promises that the next start counts again from the records on disk. Whoever changes how
// a counter is loaded must keep that true or reword this.
inline std::string CounterNotStored(const std::string& path) {
  return "不能写入 " + path + ",记录计数没有保存。下次启动时会按已有的记录重新计数。";
}

// The notes panel.
inline const char* const kNoteUnreadable = "读取 xml 文件时发生错误!";
// Goes with kNoteUnreadable. CNoteDlg::ShowRecord shows the pair only for a note that passes the
// type filter and then fails to parse; a file that cannot be read at all is passed over without a
// box.
inline const char* const kNoteUnreadableCaption = "xml error";

// The contacts panel.
inline const char* const kNoReminder = "Sorry,The awoke not support in this version!";
inline const char* const kNoSearch = "Sorry,The search not support in this version!";
// A warning before data is lost: saving puts blanks where the card was not read. It ends in a
// question, so the answer must be able to stop the save.
inline const char* const kCardReadInPart =
    "这张名片没有完整读出,保存会用空白代替没有读出的内容。\n\n仍然保存吗?";
inline const char* const kCardReadInPartCaption = "确认";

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
inline const char* const kNoBookmarkManager = "Sorry,The bookmark manger function not support in this version!";
inline const char* const kNoMiniView = "Sorry,The mini view function not support in this version!";
inline std::string CardNotStored(const std::string& path) {
  return "存储文件 " + path + " 时出错,资料卡还没有保存。";
}
// Card path first, library second. Both are plain strings, so the compiler does not notice them
// swapped, and the message would then say the opposite.
inline std::string NotInLibrary(const std::string& path, const std::string& library) {
  return path + " 不在资料库 " + library + " 里,资料卡还没有保存。";
}
inline std::string IndexNotWritten(const std::string& path) { return "不能打开文件 " + path; }
inline const char* const kErrorCaption = "ERROR";
inline const char* const kNoLibraryRegistry = "找不到资料库的登记文件 set\\datumlib.lst,不能编辑资料卡。";
inline const char* const kNoDefaultLibrary =
    "资料库的登记文件 set\\datumlib.lst 中没有默认资料库的路径,不能编辑资料卡。";
// The 100 is part of the sentence; if the class limit changes, this text must change with it. It
// also tells the user that the card is still unsaved and that choosing an existing class gets
// round the full table.
inline std::string ClassTableFull(const std::string& name) {
  return "类别已满(最多 100 个),不能添加新类别 " + name + "。\n\n这张资料卡还没有保存,请选择已有的类别。";
}
inline std::string CardCounterNotStored(const std::string& path) {
  return "不能写入 " + path + ",资料卡编号没有保存。";
}
inline std::string CardUnreadable(const std::string& url) { return "不能打开资料卡文件 " + url; }
// Tells the user that the edits survive on screen and that a save makes a new card, so the caller
// must neither clear the screen nor save to the old place after showing it.
inline std::string CardGoneElsewhere(const std::string& title) {
  return "资料卡“" + title + "”已经被别的程序删除或移走了。\n\n屏幕上的内容还在,保存时会存成一张新的资料卡。";
}
// Asks whether to rebuild the index, and promises that the damaged file is left alone until then
// and kept beside the new one afterwards. IndexRebuilt reports the outcome of a yes.
inline std::string IndexUnreadable(const std::string& path) {
  return "资料卡索引 " + path + " 读不出来(格式不对或已经损坏),程序不会改动它,保存的资料卡也不会列进去。" +
         "\n\n要根据资料库里的资料卡文件重建索引吗?原来的文件会保留在它旁边。";
}
// For a half success: the card file is written but the index is not. The card's path comes first,
// then the index's.
inline std::string CardNotListed(const std::string& card, const std::string& index) {
  return "资料卡已保存为 " + card + ",但资料卡索引 " + index + " 读不出来,没有改动,资料卡没有列进索引。";
}
// `keptAs` is the name the old index was kept under, which makes good the promise in
// IndexUnreadable.
inline std::string IndexRebuilt(const std::string& path, const std::string& keptAs) {
  return "资料卡索引 " + path + " 已经根据资料卡文件重建,原来的文件保留为 " + keptAs + "。";
}
// The quick launch panel and its dialogs.
inline const char* const kLaunchExeFilter = "可执行文件(*.exe)|*.exe|所有文件(*.*)|*.*|";
// The 50 is typed into the text and must match the limit that the launch panel applies to one
// category.
inline const char* const kLaunchFull = "这一类已经有 50 个程序了,不能再添加。请先删除不用的项,或放到其他类里。";
inline const char* const kLaunchCaption = "快速启动";
inline const char* const kLaunchWhy = "Why??";
inline const char* const kLaunchAskDelete = "你确实要删除该项吗?";
inline const char* const kLaunchAskDeleteCaption = "确认删除";
// CRunWnd keeps a flag for each category so that a failing list file is reported once and not at
// every change.
inline std::string LaunchListNotSaved(const std::string& path) {
  return "不能写入 " + path + " ,快速启动的程序列表没有保存。请检查 set 目录是否存在、是否可写。";
}
// What the unsaved-edits question and a refused hot key call a launch item.
inline std::string LaunchItemNamed(const std::string& name) { return "快速启动项“" + name + "”"; }
// Builds on LaunchItemNamed so that both name an item alike: "Calc" gives 快速启动项“Calc”的快捷键.
inline std::string LaunchItemHotKey(const std::string& name) { return LaunchItemNamed(name) + "的快捷键"; }
inline const char* const kRunInfoWhy = "WHY?";
inline const char* const kRunInfoFolderTitle = "请选择一个选择文件夹";
// The limit is worded in characters, so a limit held in bytes must be converted first.
// FieldTooLong(50) gives 这里最多只能输入 50 个字符。
inline std::string FieldTooLong(int characters) {
  return "这里最多只能输入 " + std::to_string(characters) + " 个字符。";
}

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
// The text field, the type list and the id field have no row here and so get no tip from this
// table.
inline const ui::ItemTip kNoteTips[] = {
    {IDC_NOTE_PREVIOUS, "上一篇记事"},
    {IDC_NOTE_NEXT, "下一篇记事"},
    {IDC_NOTE_NEW, "新记事"},
    {IDC_NOTE_SAVE, "保存 (Ctrl+S)"},
    {IDC_NOTE_DELETE, "删除这篇记事"},
    {IDC_NOTE_COLLAPSE, "收起面板"},
};
// The search button's tip says that the function is not supported, in agreement with kNoSearch;
// the two should change together.
inline const ui::ItemTip kContactTips[] = {
    {IDC_COMU_PREVIOUS, "上一张名片"},
    {IDC_COMU_NEXT, "下一张名片"},
    {IDC_COMU_SEARCH, "查找(此版本暂不支持)"},
    {IDC_COMU_NEW, "新名片"},
    {IDC_COMU_SAVE, "保存 (Ctrl+S)"},
    {IDC_COMU_DELETE, "删除这张名片"},
    {IDC_COMU_COLLAPSE, "收起面板"},
};
// The tips for previous and next tell the user that edits are saved before the step, so they
// depend on the editor doing so.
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
// One row for each of the four launch categories, then the collapse button.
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
