/*
 * Moves launch items between memory and the key=value list file of their category. ReadLaunchList
 * fills a vector from the numbered run sections. WriteLaunchList first sets the values in the
 * existing file and, when a line is missing, has LaunchListText compose the whole file instead.
 * Both ways of writing take their values from FieldValue, so an item is stored alike in either
 * case.
 */
#include "orvane/launch/launch_list.h"

#include <cstdio>

#include "config/config_file.h"
#include "files/files.h"
#include "text/scan.h"

namespace {

const char* const kListPaths[kLaunchCategories] = {"set\\fastrun_coll.lst", "set\\fastrun_study.lst",
                                                   "set\\fastrun_fun.lst", "set\\fastrun_net.lst"};
const char kLineBreak[] = "\r\n";
const char kEscapedLineBreak[] = "`@`";
const char kMain[] = "MAIN";
const char kCount[] = "count";

// The keys of a run section, in the order the shipped files hold them.
enum Field { kName, kPath, kIcon, kIconint, kWorkdir, kInfo, kKeydes, kHotkey, kFieldCount };
// Indexed by Field, so the two must keep the same order. ReadLaunchList spells the same keys out
// again and has to follow a change here.
const char* const kFieldKeys[kFieldCount] = {"name",    "path", "icon",   "iconint",
                                             "workdir", "info", "keydes", "hotkey"};

std::string SectionName(int i) { return "run" + std::to_string(i); }

// The search resumes after each match in the source text, so inserted text is never searched
// again. `from` must not be empty, or the loop would not advance.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t at = 0;
  for (size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size())
    out.append(text, at, found - at).append(to);
  return out.append(text, at, std::string::npos);
}

std::string FieldValue(const RunItem& item, Field field) {
  switch (field) {
    case kName: return item.name;
    case kPath: return item.path;
    case kIcon: return item.icon;
    case kIconint: return std::to_string(item.iconint);
    case kWorkdir: return item.workdir;
    // A value has to stay on one line: "a", a line break and "b" are stored as "a`@`b".
    case kInfo: return EscapeInfo(item.info);
    case kKeydes: return item.keydes;
    case kHotkey: return scan::FormatLong(item.hotkey);
    default: return std::string();
  }
}

bool IsNumber(Field field) { return field == kIconint || field == kHotkey; }

}  // namespace

const char* LaunchListPath(int category) {
  return category >= 0 && category < kLaunchCategories ? kListPaths[category] : nullptr;
}

std::string EscapeInfo(const std::string& info) { return ReplaceAll(info, kLineBreak, kEscapedLineBreak); }

std::string UnescapeInfo(const std::string& stored) {
  return ReplaceAll(stored, kEscapedLineBreak, kLineBreak);
}

bool ReadLaunchList(const std::string& path, std::vector<RunItem>& items) {
  items.clear();
  CConfigFile file;
  if (file.Open(path) != 1) return false;
  int count = file.GetInt(kMain, kCount, 0);
  // A count of 60 reads 50 items; a negative count passes here and the loop then reads none.
  if (count > kLaunchCapacity) count = kLaunchCapacity;
  for (int i = 1; i <= count; ++i) {
    const std::string section = SectionName(i);
    RunItem item;
    item.iconint = file.GetInt(section, "iconint", 0);
    item.hotkey = file.GetLong(section, "hotkey", 0);
    item.name = file.Get(section, "name");
    item.path = file.Get(section, "path");
    item.icon = file.Get(section, "icon");
    item.workdir = file.Get(section, "workdir");
    item.info = UnescapeInfo(file.Get(section, "info"));
    item.keydes = file.Get(section, "keydes");
    items.push_back(item);
  }
  return true;
}

// With two items, run1 and run2 come from `items` and run3 to run50 from `old` or the defaults.
// `items` must not exceed kLaunchCapacity, because MAIN states its full size while only fifty
// sections are written.
std::string LaunchListText(const std::vector<RunItem>& items, const CConfigFile* old) {
  std::string text = std::string("[") + kMain + "]\r\n" + kCount + "=" + std::to_string(items.size()) + "\r\n";
  for (int i = 1; i <= kLaunchCapacity; ++i) {
    const std::string section = SectionName(i);
    text += "[" + section + "]\r\n";
    for (int f = 0; f < kFieldCount; ++f) {
      const Field field = static_cast<Field>(f);
      std::string value;
      if (i <= static_cast<int>(items.size()))
        value = FieldValue(items[static_cast<size_t>(i - 1)], field);
      else
        value = old ? old->GetText(section, kFieldKeys[f], IsNumber(field) ? "0" : "") : (IsNumber(field) ? "0" : "");
      text += std::string(kFieldKeys[f]) + "=" + value + "\r\n";
    }
  }
  return text;
}

bool WriteLaunchList(const std::string& path, const std::vector<RunItem>& items) {
  CConfigFile file;
  // The first Set that fails ends both loops below and leads to the full rewrite. Only sections of
  // the items have been set by then, so the values that LaunchListText reads from the later
  // sections are still the old ones.
  bool complete = file.Open(path) == 1 && file.Set(kMain, kCount, std::to_string(items.size())) == 1;
  for (size_t i = 0; complete && i < items.size(); ++i)
    for (int f = 0; complete && f < kFieldCount; ++f)
      complete = file.Set(SectionName(static_cast<int>(i) + 1), kFieldKeys[f],
                          FieldValue(items[i], static_cast<Field>(f))) == 1;
  // A failed Save is reported as it is; the rewrite below is for a file that could not be opened
  // or lacks a line.
  if (complete) return file.Save() == 1;
  // Set never adds a line: the file is made whole, so that no item is left without a place.
  return files::WriteWhole(path, LaunchListText(items, &file));
}
