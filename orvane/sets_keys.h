#pragma once
// The keys of set\sets.conf that the main program reads or writes. A key=value file never gains
// a key (Set changes only keys that exist), so the shipped file must hold every one of these,
// or what is stored under it is lost without a word; a test checks the shipped file against this
// list.
inline constexpr char kSetsPath[] = "set\\sets.conf";

struct SetsKey {
  const char* section;
  const char* key;
};

inline constexpr SetsKey kBarHotKey = {"SYS", "hotkey"};
inline constexpr SetsKey kTempFolder = {"SYS", "tmpdir"};
inline constexpr SetsKey kAutorun = {"SYS", "autorun"};
inline constexpr SetsKey kShowTips = {"SYS", "showtip"};
inline constexpr SetsKey kNotice = {"SYS", "notice"};
inline constexpr SetsKey kNoteCounter = {"NOTE", "maxid"};
inline constexpr SetsKey kContactCounter = {"COMU", "maxid"};

inline constexpr SetsKey kAllSetsKeys[] = {kBarHotKey, kTempFolder,  kAutorun,       kShowTips,
                                           kNotice,    kNoteCounter, kContactCounter};
