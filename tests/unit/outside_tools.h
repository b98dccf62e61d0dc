#pragma once
// Running the outside tools that check written files (xmllint, xsltproc, iconv, chromium) from a
// test, in the test's current folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; its exit status and what it printed. Without `output`, a failure is
// reported with the command and its output.
inline int Shell(const std::string& command, std::string* output = nullptr) {
  const std::string out = "tool-output.txt";
  const int status = std::system((command + " >" + out + " 2>&1").c_str());
  std::ifstream in(out, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  if (output)
    *output = s.str();
  else if (status != 0)
    ADD_FAILURE() << command << "\n" << s.str();
  return status;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }
