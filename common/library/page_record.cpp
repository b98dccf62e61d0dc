#include "library/page_record.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "files/files.h"

namespace library {
namespace {

constexpr std::string_view kVersionLine = "orvane card pages 2\r\n";
constexpr std::string_view kEndMark = "end\t";

// The shortest entry line: a digit for each stamp, a one-character path and the separators.
constexpr size_t kShortestEntry = std::string_view("0\t0\tx\r\n").size();

// Takes the decimal (or hexadecimal) number up to `end` off the front of `text`.
bool TakeNumber(std::string_view& text, char end, std::uint64_t& value, int base = 10) {
  // An empty number, or one with stray characters such as "12x", fails and leaves `text`
  // unshortened.
  const size_t stop = text.find(end);
  if (stop == 0 || stop == std::string_view::npos) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + stop, value, base);
  if (ec != std::errc() || ptr != text.data() + stop) return false;
  text.remove_prefix(stop + 1);
  return true;
}

void AppendNumber(std::string& out, std::uint64_t value) {
  // Room for the largest 64-bit value, which has 20 digits; no terminator is written.
  char digits[20];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

// Eight bytes at a time: enough to tell a damaged record, which is all it is for.
std::uint64_t PageRecordHash(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t h = 14695981039346656037ULL ^ bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * kPrime;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return h;
}

bool PageRecord::Read(const std::string& path) {
  entries_.clear();
  index_.clear();
  next_ = 0;
  if (!files::ReadWhole(path, bytes_)) return false;
  const std::string_view all(bytes_);
  // The end line is the last line, and every line ends with CR LF.
  const size_t endLine = all.size() < 2 ? std::string_view::npos : all.rfind('\n', all.size() - 2) + 1;
  if (all.substr(0, kVersionLine.size()) != kVersionLine || endLine == std::string_view::npos ||
      endLine < kVersionLine.size() || all.substr(all.size() - 2) != "\r\n")
    return false;
  std::string_view end = all.substr(endLine);
  std::uint64_t count = 0, hash = 0;
  if (end.substr(0, kEndMark.size()) != kEndMark) return false;
  end.remove_prefix(kEndMark.size());
  if (!TakeNumber(end, '\t', count) || !TakeNumber(end, '\r', hash, 16) || end != "\n" ||
      hash != PageRecordHash(all.substr(0, endLine)))
    return false;

  std::string_view body = all.substr(kVersionLine.size(), endLine - kVersionLine.size());
  // A count the body cannot hold is a damaged record, not room to reserve.
  if (count > body.size() / kShortestEntry) return false;
  entries_.reserve(count);
  while (!body.empty()) {
    const size_t lineEnd = body.find("\r\n");
    std::string_view line = body.substr(0, lineEnd);
    body.remove_prefix(lineEnd == std::string_view::npos ? body.size() : lineEnd + 2);
    Entry entry;
    if (lineEnd == std::string_view::npos || !TakeNumber(line, '\t', entry.stamp.lastWrite) ||
        !TakeNumber(line, '\t', entry.stamp.size) || line.empty()) {
      entries_.clear();
      return false;
    }
    entry.card = line;
    entries_.push_back(entry);
  }
  if (entries_.size() != count) entries_.clear();
  return entries_.size() == count;
}

PageRecord::Entry* PageRecord::Find(std::string_view relativePath) {
  // Lookups in recorded order only move the cursor; the index is built at the first one that
  // departs from it. With A, B, C recorded, asking for A and then C finds C through the index and
  // leaves the cursor past it. A miss leaves the cursor where it was.
  if (next_ < entries_.size() && entries_[next_].card == relativePath) return &entries_[next_++];
  if (index_.empty())
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].card, i);
  const auto found = index_.find(relativePath);
  if (found == index_.end()) return nullptr;
  next_ = found->second + 1;
  return &entries_[found->second];
}

PageRecordText::PageRecordText() : text_(kVersionLine) {}

void PageRecordText::Add(std::string_view relativePath, const CardStamp& stamp) {
  AppendNumber(text_, stamp.lastWrite);
  text_ += '\t';
  AppendNumber(text_, stamp.size);
  text_ += '\t';
  text_.append(relativePath).append("\r\n");
  ++count_;
}

std::string PageRecordText::Finish() {
  char end[64];
  const int n = std::snprintf(end, sizeof end, "end\t%zu\t%016llx\r\n", count_,
                              static_cast<unsigned long long>(PageRecordHash(text_)));
  text_.append(end, static_cast<size_t>(n));
  return std::move(text_);
}

}  // namespace library
