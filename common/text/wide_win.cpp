#include "text/wide.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace gbk {
namespace {

constexpr UINT kCodePage = 936;
// Below this the system converts: the table below is made only when a long record needs it.
constexpr size_t kTableWorthwhile = 64 * 1024;

// Each two-byte character of the code page, lead byte 0x81-0xFE and trail byte 0x40-0xFE, as the
// system converts it; 0 where the system takes the pair for no character. A lead byte's pairs are
// converted in two calls rather than 191 (the table is made in each run that shows a long record); only a
// lead byte with gaps among its pairs is asked pair by pair.
const std::vector<wchar_t>& PairTable() {
  static const std::vector<wchar_t> table = [] {
    constexpr int kTrails = 0xFE - 0x40 + 1;
    std::vector<wchar_t> pairs(126 * kTrails, 0);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      wchar_t* row = &pairs[static_cast<size_t>((lead - 0x81) * kTrails)];
      char all[2 * kTrails];
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        all[2 * (trail - 0x40)] = static_cast<char>(lead);
        all[2 * (trail - 0x40) + 1] = static_cast<char>(trail);
      }
      // 0x7F is no trail byte: its pair is left out of the row's call and stays 0.
      constexpr int kBeforeDel = 0x7F - 0x40;
      wchar_t wide[kTrails];
      const int low = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, all, 2 * kBeforeDel, wide, kTrails);
      const int high = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, all + 2 * (kBeforeDel + 1),
                                           2 * (kTrails - kBeforeDel - 1), wide + kBeforeDel + 1,
                                           kTrails - kBeforeDel - 1);
      if (low == kBeforeDel && high == kTrails - kBeforeDel - 1) {
        std::copy(wide, wide + kBeforeDel, row);
        std::copy(wide + kBeforeDel + 1, wide + kTrails, row + kBeforeDel + 1);
        continue;
      }
      for (int t = 0; t < kTrails; ++t) {
        wchar_t one[2];
        if (t != kBeforeDel && MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, all + 2 * t, 2, one, 2) == 1)
          row[t] = one[0];
      }
    }
    return pairs;
  }();
  return table;
}

std::wstring SystemToWide(const std::string& text) {
  const int n = MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
  return wide;
}

// The character of the pair at `p`, 0 when it is none.
wchar_t PairAt(const std::vector<wchar_t>& table, const unsigned char* p) {
  if (p[0] < 0x81 || p[0] > 0xFE || p[1] < 0x40 || p[1] > 0xFE) return 0;
  return table[static_cast<size_t>((p[0] - 0x81) * (0xFE - 0x40 + 1) + (p[1] - 0x40))];
}

}  // namespace

// The system's conversion takes two passes of about 15 ns a byte each under Wine (a long record:
// half a second); text of ASCII and the code page's two-byte characters, as records are, is read
// through the table instead. Anything else (a byte the table does not cover) is left to the system.
std::wstring ToWide(const std::string& text) {
  if (text.empty()) return std::wstring();
  if (text.size() < kTableWorthwhile) return SystemToWide(text);
  const std::vector<wchar_t>& table = PairTable();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t units = 0;
  for (size_t i = 0; i < n; ++units) {
    if (bytes[i] < 0x80)
      ++i;
    else if (i + 1 < n && PairAt(table, bytes + i))
      i += 2;
    else
      return SystemToWide(text);
  }
  std::wstring wide;
  // Room for what is typed into a long record, so that the first key does not move it all (the
  // room costs nothing until it is written).
  wide.reserve(units + units / 8);
  wide.resize(units);
  for (size_t i = 0, u = 0; i < n; ++u) {
    if (bytes[i] < 0x80) {
      wide[u] = bytes[i++];
    } else {
      wide[u] = PairAt(table, bytes + i);
      i += 2;
    }
  }
  return wide;
}

std::string FromWide(const wchar_t* text, size_t length) {
  if (length == 0) return std::string();
  const int n =
      WideCharToMultiByte(kCodePage, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(kCodePage, 0, text, static_cast<int>(length), &narrow[0], n, nullptr, nullptr);
  return narrow;
}

std::string FromWide(const std::wstring& text) { return FromWide(text.data(), text.size()); }

void AssignFromWide(std::string& out, const wchar_t* text, size_t length) {
  // A UTF-16 unit becomes at most two bytes of the code page: room enough for one call.
  out.resize(2 * length);
  const int n = length == 0 ? 0
                            : WideCharToMultiByte(kCodePage, 0, text, static_cast<int>(length), &out[0],
                                                  static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<size_t>(n));
}

}  // namespace gbk
