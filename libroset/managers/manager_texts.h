/*
 * Holds the wording that the manager dialogs pass to message boxes, list column titles and file
 * pickers. Some constants are whole sentences, while others are fragments that a caller joins
 * around a path. Such fragments carry their own blanks and punctuation, so changing one changes
 * every message built from it. They are plain char pointers, so a join needs a std::string as one
 * of its first two operands. The two functions at the end build sentences with a path inside them.
 */
#pragma once
// What Libroset's manager dialogs show the user. Tests quote their own copies.
#include <string>

namespace managers::texts {

// Captions.
inline constexpr const char* kError = "ERROR";
inline constexpr const char* kQuestion = "QUESTION";
inline constexpr const char* kQues = "QUES";
inline constexpr const char* kInformation = "INFOMATION";

// The library registry.
inline constexpr const char* kLibraryColumn = "资料库名称";
inline constexpr const char* kPathColumn = "保存路径";
inline constexpr const char* kDefaultMark = " **";
inline constexpr const char* kNoRegistry = "没有找到配置文件 ";
// Fragments to put around a path: kFolder + "D:\\lib" + kCreateNow reads "目录 D:\lib 不存在,现在创建它吗?".
// The blanks next to the path belong to the fragments.
inline constexpr const char* kFolder = "目录 ";
inline constexpr const char* kCreateNow = " 不存在,现在创建它吗?";
inline constexpr const char* kCreateFolder = "创建目录 ";
inline constexpr const char* kFailed = " 失败!";
inline constexpr const char* kNotEmpty = " 非空!!";
inline constexpr const char* kTemplateCopyFailed = "拷贝系统文件时出错!!";
inline constexpr const char* kRemoveLibraryFolder =
    "资料库已经从列表中删除，你要把该目录彻底删除吗？删除后不可恢复哦。";
inline constexpr const char* kCannotRemove = "无法删除目录 ";
inline constexpr const char* kRemoveByHand = "，请手动删除!";
inline constexpr const char* kChooseFolder = "请选择一个选择文件夹";
// The 50 is written out in the text, so a changed limit has to be changed here too.
inline constexpr const char* kLibrariesFull = "资料库列表已满(最多 50 个),请先删除不用的资料库再新建。";
inline constexpr const char* kLibraryOutside = " 不在程序目录之内,不会被删除。";
inline constexpr const char* kCannotSave = "不能保存文件 ";

// The folder copy.
inline constexpr const char* kMissing = " 不存在";
inline constexpr const char* kCannotCreateFolder = "不能创建目录 ";
inline constexpr const char* kCannotCopyFile = "不能把文件 ";
inline constexpr const char* kCopyTo = " 拷贝到 ";

// Classes, sources and styles.
inline constexpr const char* kNoFile = "找不到文件 ";
inline constexpr const char* kUnreadableList = "不能读出列表,它保持原样: ";
inline constexpr const char* kDeleteClass =
    "该类别删除后,其中所有的资料都将被删除,请在删除前做好备份。\n                   你确认现在要删除吗?";
inline constexpr const char* kHasSubclasses = "该类别还有子类，请先删除其子类!";
inline constexpr const char* kRemoveClassByHand = " 请手动删除!";
inline constexpr const char* kClassOutside = " 不在资料库目录之内,不会被删除;该类别已从列表中移去。";
inline constexpr const char* kClassesFull = "类别列表已满(最多 100 个),不能再添加。";
// The 100 is plain text and does not follow library::kMaxSources, which decides when this message
// appears.
inline constexpr const char* kSourcesFull = "来源列表已满(最多 100 个),不能再添加。";
// The 100 must agree with kMaxStyles in style_mang.cpp, which is a separate constant.
inline constexpr const char* kStylesFull = "风格列表已满(最多 100 个),不能再添加。";
inline constexpr const char* kNoStyleFolder = "目录 xmlstyle\\datumstyle\\ 不存在";
// A label and its file pattern, separated by a bar.
inline constexpr const char* kStyleFilter = "XSLT File|*.xsl|";
inline constexpr const char* kStyleExtension = ".xsl";
// Joined with the next two as kCopyFile + source + kCopyFileTo + target + kCopyFileFailed, one
// sentence naming both files.
inline constexpr const char* kCopyFile = "拷贝文件 ";
inline constexpr const char* kCopyFileTo = "到 ";
inline constexpr const char* kCopyFileFailed = " 时出错了";
inline constexpr const char* kCannotDeleteFile = "无法删除文件 ";

// Line index and bookmark lists.
inline constexpr const char* kCardsColumn = "标题 (类别,关键字,来源,文件,日期)";
inline constexpr const char* kCannotOpen = "不能打开文件 ";
inline constexpr const char* kNotInLibrary = "不是当前资料库中的文件!";
inline constexpr const char* kNotACard = "该文件不是资料卡格式的文件!";
inline constexpr const char* kAlreadyListed = "该文件已经在列表中了！";
inline constexpr const char* kCardFilter = "XML File(*.xml)|*.xml";
inline constexpr const char* kCardExtension = ".xml";
inline constexpr const char* kNotShown = "该文件不是资料卡文档,为安全起见不会打开它: ";
inline constexpr const char* kBookmarked = "当前文件已经成功加入到书签中了!!";
// A list that does not read whole is kept as it is; the line index can be built again.
inline std::string UnreadableCardList(const std::string& path) {
  return "列表 " + path + " 读不出来(它不是完整的列表),它保持原样,不会被改写。";
}
// Starts with a line break, so that it can follow another message in the same box.
inline constexpr const char* kOfferRebuild = "\n要从资料库里的资料卡重新建立索引吗?原来的文件会保留在它旁边。";
// An empty `keptAs` gives the sentence without a file name; otherwise the sentence also names the
// file the old index was kept as.
inline std::string IndexRebuilt(const std::string& keptAs) {
  return keptAs.empty() ? std::string("索引已经从资料卡重新建立。")
                        : "索引已经从资料卡重新建立,原来的文件保存为 " + keptAs + "。";
}

}  // namespace managers::texts
