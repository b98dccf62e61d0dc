#pragma once
// The launch list files: one key=value file per category, "set\fastrun_*.lst", with the count in
// section MAIN and item i in section "run<i + 1>" (name, path, icon, iconint, workdir, info,
// keydes, hotkey). A line break in info is written as "`@`".
#include <string>
#include <vector>

#include "orvane/launch/run_item.h"

class CConfigFile;

inline constexpr int kLaunchCategories = 4;
inline constexpr int kLaunchCapacity = 50;  // items per category, and run sections per file

// The list file of a category (0 general, 1 study, 2 entertainment, 3 network); null for another.
const char* LaunchListPath(int category);

std::string EscapeInfo(const std::string& info);
std::string UnescapeInfo(const std::string& stored);

// Reads the items of a list file: `count` of them (none for 0 or less, 50 at most). A missing text
// key reads as the missing-key marker of the configuration file, a missing or unreadable number
// as 0. False when the file cannot be opened; `items` is then empty.
bool ReadLaunchList(const std::string& path, std::vector<RunItem>& items);

// Writes the items into the file, every other line kept as it is. A file that is missing, or
// lacks a section or key that an item needs, is written whole in the shipped shape (MAIN and all
// fifty run sections with every key), keeping the values its sections beyond the items held:
// every item reaches the disk. False when the file cannot be written.
bool WriteLaunchList(const std::string& path, const std::vector<RunItem>& items);

// A list file in the shipped shape holding `items`; the sections beyond them keep what `old` holds
// there (empty texts and zero numbers where it holds nothing, or when it is null).
std::string LaunchListText(const std::vector<RunItem>& items, const CConfigFile* old = nullptr);
