/*
 * Converts by way of UTF-16 in two strict steps, the second run only if the first succeeds. Each
 * step calls the system twice, first for the length and then for the text, and requires the second
 * count to equal the first.
 */
#include <windows.h>

#include "text/utf8.h"

namespace gbk {
namespace {

constexpr UINT kGbk = 936;

bool ToWideStrict(UINT codePage, const std::string& in, std::wstring& out) {
  out.clear();
  // The system call reports a zero length as an error, so empty text is answered here as a
  // success.
  if (in.empty()) return true;
  const int n =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()), nullptr, 0);
  if (n <= 0) return false;
  out.resize(static_cast<size_t>(n));
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()), &out[0],
                             n) == n;
}

bool FromWideStrict(UINT codePage, const std::wstring& in, std::string& out) {
  out.clear();
  if (in.empty()) return true;
  // UTF-8 reports unpaired surrogates through its own flag; code page 936 through the default
  // character it would put in place of a character it lacks.
  const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  // For UTF-8 the system requires a null pointer here and fails the call otherwise.
  BOOL* const lossy = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int n = WideCharToMultiByte(codePage, flags, in.data(), static_cast<int>(in.size()), nullptr, 0,
                                    nullptr, lossy);
  // The measuring call already sets usedDefault, so a character missing from GBK ends the
  // conversion before out is sized.
  if (n <= 0 || usedDefault) return false;
  out.resize(static_cast<size_t>(n));
  return WideCharToMultiByte(codePage, flags, in.data(), static_cast<int>(in.size()), &out[0], n, nullptr,
                             lossy) == n &&
         !usedDefault;
}

}  // namespace

bool ToUtf8(const std::string& text, std::string& utf8) {
  std::wstring wide;
  return ToWideStrict(kGbk, text, wide) && FromWideStrict(CP_UTF8, wide, utf8);
}

bool FromUtf8(const std::string& utf8, std::string& text) {
  std::wstring wide;
  return ToWideStrict(CP_UTF8, utf8, wide) && FromWideStrict(kGbk, wide, text);
}

}  // namespace gbk
