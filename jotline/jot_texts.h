#pragma once
// Jotline's user-visible texts: messages, captions and the browse filter, kept as users have
// always seen them (spelling included). Texts with a path in them are built by the functions.
#include <string>

namespace jot::texts {

// Start-up.
inline std::string CantOpenConfig(const std::string& path) { return "不能打开配置文件 " + path + " !"; }
inline const char* const kCantOpenConfigCaption = "Error";

// The settings could not be written (the -s options, or the settings dialog's 开始).
inline std::string ConfigNotSaved(const std::string& path) {
  return "不能写入配置文件 " + path + " ,设置没有保存,这次仍按文件中原来的设置运行。";
}

// The settings dialog.
inline const char* const kSetupCaption = "orvane.jotline";
inline const char* const kNotAnInteger = "请输入一个整数。";
inline const char* const kOutputFilter = "All File(*.*)|*.*||";
// What the unsaved-edits question calls the dialog's fields.
inline const char* const kSettings = "设置";

// The input window.
inline std::string CantWrite(const std::string& path) { return "Can`t open the file " + path + " to write!"; }
inline const char* const kCantWriteCaption = "ERROR";
// The output file is on disk but its text is not in the box (it could not be read, or it holds a
// zero byte, which a text box cannot hold): a save would replace it with less than it holds.
inline std::string NotLoadedWhole(const std::string& path) {
  return "输出文件 " + path +
         " 没有完整读入(无法读取,或含有文本框不能显示的零字节),为了不丢失其中的内容,"
         "不会保存到这个文件。请在设置中另选输出文件。";
}
inline const char* const kNotLoadedWholeCaption = "orvane.jotline";
// What the unsaved-edits question calls the box's text.
inline const char* const kTypedText = "输入内容";

}  // namespace jot::texts
