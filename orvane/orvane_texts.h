#pragma once
// The main program's user-visible texts: messages and captions, kept as users have always seen
// them (spelling included). Texts with a path or a number in them are built by the functions.
#include <string>

namespace texts {

// The bar.
inline const char* const kPanelNotMade = "Faild!";
inline const char* const kProgramCaption = "Orvane";
inline const char* const kNotInThisVersion = "Sorry,this function not support in this version!";
inline const char* const kInfoCaption = "info";

// Every record panel.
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

// The contacts panel.
inline const char* const kNoReminder = "Sorry,The awoke not support in this version!";
inline const char* const kNoSearch = "Sorry,The search not support in this version!";
inline const char* const kCardReadInPart =
    "这张名片没有完整读出,保存会用空白代替没有读出的内容。\n\n仍然保存吗?";
inline const char* const kCardReadInPartCaption = "确认";

}  // namespace texts
