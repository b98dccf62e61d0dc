#pragma once
// Libroset's user-visible texts, kept as users have always seen them (spelling included). Texts
// with a path in them are built by the functions.
#include <string>

namespace lib::texts {

// Captions.
inline const char* const kError = "ERROR";
inline const char* const kInformation = "INFOMATION";
inline const char* const kQuestion = "QUESTION";

// Progress shown in the popup while the lists are read.
inline const char* const kReadingRegistry = "正在读取资料库的信息......";
inline const char* const kScanningLibrary = "正在扫描资料库目录......";
inline const char* const kReadingClasses = "正在读取类别信息......";
inline const char* const kReadingSources = "正在读取资料来源信息......";
inline const char* const kScanningStyles = "正在扫描已有的风格信息文件......";
inline const char* const kSavedRescanning = "文件已经保存，正在重新扫描文件夹.....";
inline const char* const kRescanning = "正在重新扫描文件夹.....";
inline const char* const kRereadingRegistry = "重新读取资料库的信息......";
inline const char* const kRereadingClasses = "重新读取类别的信息......";
inline const char* const kRereadingSources = "重新读取来源的信息......";
inline const char* const kRereadingStyles = "重新读取风格的信息......";

// A failed step: the popup's text, then the message's prefix before the error text.
struct Failure {
  const char* popup;
  const char* prefix;
};
inline constexpr Failure kRegistryFailed{"读取资料库信息时出现错误!!", "读取资料库信息时出错: "};
inline constexpr Failure kScanFailed{"扫描资料库中的文件出现错误!!", "扫描资料库中的文件出现错误:"};
inline constexpr Failure kClassesFailed{"读取类别信息出现错误!!", "读取类别信息出现错误:"};
inline constexpr Failure kSourcesFailed{"读取资料来源信息出现错误!!", "读取资料来源信息出现错误:"};
inline constexpr Failure kStylesFailed{"扫描已有的风格信息文件出现错误!!", "扫描已有的风格信息文件现错误:"};
inline constexpr Failure kClassesRereadFailed{"读取类别信息时出现错误!!", "读取类别信息时出错: "};
inline constexpr Failure kSourcesRereadFailed{"读取来源信息时出现错误!!", "读取来源时出错: "};
inline constexpr Failure kStylesRereadFailed{"读取风格信息时出现错误!!", "读取风格信息时出错: "};

// Error texts of the reading and writing steps.
inline std::string NoRegistry(const std::string& path) { return "没有找到配置文件 " + path; }
inline std::string NoFolder(const std::string& folder) { return "目录 " + folder + " 不存在"; }
inline std::string NoListFile(const std::string& path) { return "找不到文件 " + path; }
inline const char* const kNoStyleFolder = "目录 xmlstyle\\datumstyle\\ 不存在";
inline std::string CantWrite(const std::string& path) { return "不能打开文件 " + path + " 进行写入"; }
inline const char* const kWriteFailed = "写入 XML 数据时出错!!";

// Cards.
inline std::string CantOpenCard(const std::string& path) { return "不能打开文件:" + path; }
inline std::string CardUnreadable(const std::string& path) { return "读取文件 " + path + " 的XML数据时出错了!"; }
inline const char* const kSaveFailed = "保存资料时出错:";
inline const char* const kSaveNameFilter = "All File(*.*)|*.*|";
inline const char* const kSaveButton = "保  存";
// What the unsaved-changes question calls a card that has no title yet.
inline const char* const kNewCard = "新资料卡";

// Where the program had no message of its own.
// No library is registered (or the registry is missing): the tree stays empty.
inline const char* const kNoLibrary =
    "还没有登记任何资料库(或找不到 set\\datumlib.lst),资料库目录树是空的。\n"
    "现在打开资料库管理器,新建或登记一个资料库吗?";
// Start-up states the user can repair.
inline std::string EmptyLibraryPath(const std::string& name) {
  return "资料库 " + name + " 登记的路径是空的,资料库目录树是空的。\n现在打开资料库管理器吗?";
}
inline const char* const kEmptyPath = "资料库登记的路径是空的";
inline std::string OfferFolderFromTemplate(const std::string& folder, const std::string& templ) {
  return "资料库目录 " + folder + " 不存在。\n要用资料库模板 " + templ + " 新建它吗?";
}
inline std::string OfferListFromTemplate(const std::string& path, const std::string& templ) {
  return "找不到文件 " + path + "。\n要从资料库模板 " + templ + " 复制一份吗?";
}
inline std::string CantRepair(const std::string& path) { return "不能从资料库模板建立 " + path; }
// The card file Libroset was started with lies in no registered library.
inline std::string CardInNoLibrary(const std::string& path) {
  return "资料卡 " + path + " 不在任何已登记的资料库中,现在显示的是默认资料库。";
}
// The file name names another card that exists: a save would replace it.
inline std::string ReplaceOtherCard(const std::string& path) {
  return "文件 " + path + " 已经存在,它是另一张资料卡。\n要用当前资料卡替换它吗?";
}
// The file name of a card names a file outside the library the card belongs to.
inline std::string CardOutsideLibrary(const std::string& path, const std::string& folder) {
  return "文件名 " + path + " 不在资料库 " + folder + " 里面,资料卡只能保存在它自己的资料库中。";
}
// A card file whose name ends in a program's extension is never handed to the shell.
inline std::string NotADocument(const std::string& path) {
  return "文件 " + path + " 的扩展名不是资料卡的文档类型,为了安全不会打开它。";
}
// "删除资料卡" asks first; the card can be taken back from the library's trash folder.
inline std::string DeleteCardQuestion(const std::string& title, const std::string& path) {
  return "要删除资料卡 " + title + " 吗?\n文件 " + path + " 将移到资料库的 _ _TRASH_ _ 文件夹中。";
}
// The card was saved, but the line index could not be read: it was left as it is.
inline std::string CardSavedUnlisted(const std::string& index) {
  return "资料卡已经保存。索引 " + index + " 读不出来,它保持原样,没有列入这张资料卡;\n"
         "可以在“索 引 管 理”中从资料卡重新建立索引。";
}
// The card on screen was removed or renamed by another program.
inline std::string CardGoneElsewhere(const std::string& path) {
  return "资料卡 " + path + " 已经被另一个程序删除或改名了。\n窗口中的内容还在,保存时将写成一张新的资料卡。";
}

}  // namespace lib::texts
