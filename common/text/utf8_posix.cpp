/*
 * Converts the whole text in one iconv call and hands the result over only if every input byte was
 * consumed; on failure the output is left empty.
 */
#include <iconv.h>

#include "text/utf8.h"

namespace gbk {
namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  out.clear();
  const iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Two GBK bytes take at most three in UTF-8, and the other direction does not grow: 4 bytes need
  // 6 of the 12 given.
  std::string buffer(in.size() * 2 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = &buffer[0];
  size_t dstLeft = buffer.size();
  const bool ok = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
  ::iconv_close(cd);
  if (ok) out.assign(buffer.data(), buffer.size() - dstLeft);
  return ok;
}

}  // namespace

bool ToUtf8(const std::string& text, std::string& utf8) { return Convert("UTF-8", "GBK", text, utf8); }

bool FromUtf8(const std::string& utf8, std::string& text) { return Convert("GBK", "UTF-8", utf8, text); }

}  // namespace gbk
