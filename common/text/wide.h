#pragma once
// The Windows boundary: GBK (code page 936) <-> UTF-16, whatever the system's ANSI code page is.
#include <string>

namespace gbk {

std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);
std::string FromWide(const wchar_t* text, size_t length);
// The same written over `out` in one conversion, keeping its room: for many short texts (the
// names of a folder listing).
void AssignFromWide(std::string& out, const wchar_t* text, size_t length);

}  // namespace gbk
