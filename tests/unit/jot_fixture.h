#pragma once
// A Jotline configuration file as shipped, in a temporary program folder.
#include <string>

#include "temp_dir.h"

inline const char* const kJotConfig =
    "# Jotline\r\n[KEY]\r\nhotkey=1610\r\n[P]\r\nhotkey=1611\r\nshow=true\r\n[X]\r\noutputfile=out.txt\r\n"
    "[COLOR]\r\nborder=255,200,100\r\nbackground=255,255,240\r\ntext=0,0,128\r\n"
    "[WINDOW]\r\nx=0\r\ny=0\r\ncx=0\r\ncy=0\r\n";

// The shipped text with one line "key=old" replaced by "key=new" (the first one found).
inline std::string JotConfigWith(const std::string& oldLine, const std::string& newLine) {
  std::string s = kJotConfig;
  const size_t at = s.find(oldLine + "\r\n");
  if (at != std::string::npos) s.replace(at, oldLine.size(), newLine);
  return s;
}
