#pragma once
// The user-visible texts of the portable core, which any of the programs may show: kept as users
// have always seen them. The programs' own texts are in their texts headers.
#include <string>

// The messages of a change to a library that did not happen (library::LibraryStore), each
// followed or framed by the path it concerns.
namespace core_texts::library_store {

inline const char* const kBusy = "另一个程序正在修改资料库,请稍后再试。";
inline const char* const kNoLock = "无法打开资料库的锁文件: ";
inline const char* const kUnreadableList = "无法读取 ";
inline const char* const kKeptAsItIs = ",文件保持原样,未作任何修改。";
inline const char* const kNotWritten = "无法写入 ";
inline const char* const kCardGone = "资料卡已被另一个程序改名或删除: ";
inline const char* const kCardThere = "这个名称已是另一张资料卡,不会覆盖它: ";
inline const char* const kNotInLibrary = "文件不在资料库之内: ";
inline const char* const kClassGone = "类别已不在类别列表中(可能已被另一个程序删除): ";
inline const char* const kClassFolderGone = "类别的文件夹已不存在(可能已被另一个程序删除): ";
inline const char* const kHasSubclasses = "类别还有子类别,不能删除: ";
inline const char* const kClassesFull = "类别列表已满,不能再添加类别: ";
inline const char* const kSourcesFull = "来源列表已满,不能再添加来源: ";
inline const char* const kNoListKey = "列表缺少键 ";
inline const char* const kOldCardStays = "资料卡已以新名称保存,但旧文件无法删除: ";
inline const char* const kClassWhat = "类别";

}  // namespace core_texts::library_store

namespace core_texts {

// A name Windows does not take for a file (files::DescribeNameFault); `what` names the field.
inline std::string NameEmpty(const std::string& what) { return what + "不能为空。"; }
inline std::string NameHasCharacter(const std::string& what, const std::string& character) {
  return what + "不能含有字符“" + character + "”。文件名里不能有这些字符:\\ / : * ? \" < > |";
}
inline std::string NameIsDots(const std::string& what) { return what + "不能是“.”或“..”。"; }
inline std::string NameEndsInDotOrBlank(const std::string& what) { return what + "的末尾不能是句点或空格。"; }
inline std::string NameIsDevice(const std::string& what) {
  return what + "不能是 Windows 的设备名(CON、PRN、AUX、NUL、COM1 到 COM9、LPT1 到 LPT9)。";
}
inline std::string NameTooLong(const std::string& what, const std::string& most) {
  return what + "太长了,最多 " + most + " 个字。";
}

// A system hot key that cannot be registered: the message, then the key's name, then whose it is.
inline const char* const kHotKeyRefused = "注册系统热键失败，请选择其他热键！";
inline std::string HotKeyKeptBy(const std::string& keeper) { return " 已是 " + keeper + "。"; }
inline const char* const kHotKeyRefusedCaption = "失败";
// The keepers a refused hot key's message names.
inline const char* const kJotlineWindowKey = "Jotline 隐藏窗口的快捷键";
inline const char* const kJotlineTextKey = "Jotline 隐藏输入的快捷键";
inline const char* const kBarKey = "Orvane 工具条显示/隐藏的快捷键";

// A restore that a kill left unended, finished at the next start (ui::FinishUnendedRestore).
inline const char* const kUnendedRestoreCaption = "恢复";
inline const char* const kUnendedRestoreForward =
    "上次恢复备份时程序被中断了。恢复现在已经做完:备份中的数据已全部换入。\n\n"
    "恢复之前的数据仍在文档文件夹中的“Orvane恢复前-…”备份里。";
inline const char* const kUnendedRestoreBack =
    "上次恢复备份时程序被中断了。这次恢复现在已经撤销:原来的数据已全部放回,没有改变。";
inline const char* const kUnendedRestoreStuck =
    "上次恢复备份时程序被中断了,现在还不能把数据放回原处:有文件夹正被别的程序使用。\n\n"
    "请关闭别的程序,再启动一次。";

// The question before unsaved changes are left; `what` names the record ("联系人卡片").
inline std::string SaveChangesQuestion(const std::string& what) { return "是否保存对" + what + "的修改?"; }

// A record file whose reader missed a part (XML::Complain).
inline const char* const kRecordReadCaption = "XML ERROR";
inline const char* const kNoteMissing = "not note find!";
inline const char* const kContentMissing = "not content find!";

// The menu a right click opens on a text box.
inline constexpr const char* kEditUndo = "撤销(&U)";
inline constexpr const char* kEditCut = "剪切(&T)";
inline constexpr const char* kEditCopy = "复制(&C)";
inline constexpr const char* kEditPaste = "粘贴(&P)";
inline constexpr const char* kEditDelete = "删除(&D)";
inline constexpr const char* kEditSelectAll = "全选(&A)";

// A search result's line: the match in brackets, a cut line marked at its cut ends.
inline const char* const kMatchOpen = "【";
inline const char* const kMatchClose = "】";
inline const char* const kLineCut = "…";

}  // namespace core_texts
