#pragma once
// GBK <-> UTF-8, for names that leave the programs' own files (the entries of a backup archive,
// which any zip tool must show right). Both fail rather than guess: a byte sequence that is not
// valid in the source encoding, or a character the target cannot hold, gives false.
#include <string>

namespace gbk {

bool ToUtf8(const std::string& text, std::string& utf8);
bool FromUtf8(const std::string& utf8, std::string& text);

}  // namespace gbk
