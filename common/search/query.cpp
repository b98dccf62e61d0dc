#include "search/query.h"

#include <algorithm>

#include "search/fold.h"
#include "search/pinyin.h"
#include "text/gbk.h"

namespace search {
namespace {

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

size_t CharLengthAt(std::string_view text, size_t pos) {
  return gbk::IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// The number of bytes at the start of `rest` that the start of `reading` spells (0 for none).
size_t SpeltLength(std::string_view reading, std::string_view rest) {
  size_t n = 0;
  while (n < reading.size() && n < rest.size() &&
         (reading[n] == rest[n] || (reading[n] == 'v' && rest[n] == 'u')))
    ++n;
  return n;
}

}  // namespace

Query::Query(std::string_view typed) : plain_(Fold(typed)), setByCode_(ReadingSetsByCode()) {
  for (char c : plain_) {
    if (IsSmallLetter(c)) {
      pinyin_ += c;
    } else if (c != ' ') {
      pinyin_.clear();
      break;
    }
  }
  // Spelling recurses once a character: letters far beyond any name or phrase (a pasted page)
  // are searched as text only, so that no query can run the stack out.
  constexpr size_t kLongestPinyin = 1024;
  if (pinyin_.size() > kLongestPinyin) pinyin_.clear();
  const size_t letters = pinyin_.size();
  const std::vector<std::string_view>& syllables = Syllables();
  for (size_t from = 0; from < letters; ++from)
    for (size_t to = from + 1; to <= letters; ++to) {
      Piece piece{from, to, to == letters ? PinyinSummary::kRead : pinyin_[to] - 'a', {}};
      const std::string_view part = std::string_view(pinyin_).substr(from, to - from);
      for (size_t number = 0; number < syllables.size(); ++number)
        if (SpeltLength(syllables[number], part) == part.size()) piece.syllables.push_back(static_cast<int>(number));
      if (piece.syllables.empty()) break;  // no syllable starts with these letters, nor with more
      pieces_.push_back(std::move(piece));
    }
  if (letters == 0 || letters >= 64) return;
  const std::vector<std::vector<std::string_view>>& sets = ReadingSets();
  onward_.assign(sets.size() * letters, 0);
  for (size_t set = 0; set < sets.size(); ++set)
    for (std::string_view reading : sets[set])
      for (size_t spelt = 0; spelt < letters; ++spelt)
        for (size_t n = SpeltLength(reading, std::string_view(pinyin_).substr(spelt)); n > 0; --n)
          onward_[set * letters + spelt] |= std::uint64_t{1} << (spelt + n);
}

bool Query::Narrows(const Query& earlier) const {
  // A query of spaces alone matches no pinyin: the letters typed after it find what it did not.
  return !earlier.Empty() && plain_.compare(0, earlier.plain_.size(), earlier.plain_) == 0 &&
         (pinyin_.empty() || !earlier.pinyin_.empty());
}

bool Query::MaySpell(const PinyinSummary& summary) const {
  if (pinyin_.size() >= 64) return true;  // rare enough to be scanned for
  std::uint64_t reached = 1;  // bit i: a spelling's character can start at letter i
  for (const Piece& piece : pieces_) {
    if (!(reached >> piece.from & 1) || (reached >> piece.to & 1)) continue;
    for (int syllable : piece.syllables)
      if (summary.Holds(syllable, piece.next)) {
        reached |= std::uint64_t{1} << piece.to;
        break;
      }
  }
  return reached >> pinyin_.size() & 1;
}

bool Query::FindIn(std::string_view folded, const PinyinSummary& summary, Match& match) const {
  if (Empty()) return false;
  Match plain, pinyin;
  const bool byPlain = FindPlain(folded, plain);
  // The pinyin match can only be the earlier one when it starts before the plain one, and then it
  // ends before it too: it spans Chinese characters, the plain match of letters starts at a letter.
  const bool byPinyin = !pinyin_.empty() && MaySpell(summary) &&
                        FindPinyin(byPlain ? folded.substr(0, plain.at) : folded, pinyin);
  if (!byPlain && !byPinyin) return false;
  match = byPinyin ? pinyin : plain;
  return true;
}

bool Query::FindPlain(std::string_view folded, Match& match) const {
  size_t boundary = 0;  // a character starts here; the scan walks the text's characters up to a hit
  for (size_t hit = folded.find(plain_); hit != std::string_view::npos; hit = folded.find(plain_, hit + 1)) {
    while (boundary < hit) boundary += CharLengthAt(folded, boundary);
    if (boundary == hit) {
      match = {hit, plain_.size()};
      return true;
    }
  }
  return false;
}

bool Query::FindPinyin(std::string_view folded, Match& match) const {
  if (onward_.empty()) return FirstSpelt(folded, 0, folded.size(), match);
  // One pass for all starts at once: bit i of `spelt` is set when the characters from some start
  // up to here spell the pinyin's first i letters. Where all of it is first spelt, the earliest
  // start is looked for, character by character, among those since `spelt` was last empty.
  const size_t letters = pinyin_.size();
  const std::uint64_t whole = std::uint64_t{1} << letters;
  std::uint64_t spelt = 0;
  size_t runStart = 0;
  for (size_t pos = 0; pos + 1 < folded.size();) {
    const auto lead = static_cast<unsigned char>(folded[pos]);
    if (!gbk::IsLeadByte(lead)) {
      spelt = 0;
      ++pos;
      continue;
    }
    const auto trail = static_cast<unsigned char>(folded[pos + 1]);
    const std::uint64_t* onward = &onward_[setByCode_[lead * 256 + trail] * letters];
    // No branch on whether a match starts here: most characters are either, unpredictably.
    runStart = spelt == 0 ? pos : runStart;
    std::uint64_t next = onward[0];
    for (std::uint64_t from = spelt; from != 0; from &= from - 1) next |= onward[__builtin_ctzll(from)];
    pos += 2;
    // A match spans at most one character per letter.
    if (next & whole)
      return FirstSpelt(folded, std::max(runStart, pos - std::min(pos, 2 * letters)), pos, match);
    spelt = next;
  }
  return false;
}

bool Query::FirstSpelt(std::string_view folded, size_t from, size_t to, Match& match) const {
  const std::uint32_t initial = 1u << (pinyin_[0] - 'a');
  std::unordered_set<std::uint64_t> unspelt;
  for (size_t pos = from; pos < to && pos + 1 < folded.size();) {
    const auto lead = static_cast<unsigned char>(folded[pos]);
    if (!gbk::IsLeadByte(lead)) {
      ++pos;
      continue;
    }
    size_t end;
    if ((InitialsOf(lead, static_cast<unsigned char>(folded[pos + 1])) & initial) &&
        SpeltFrom(folded, pos, pinyin_, end, unspelt)) {
      match = {pos, end - pos};
      return true;
    }
    pos += 2;
  }
  return false;
}

std::uint64_t Query::Unspelt(size_t pos, std::string_view rest) const {
  return std::uint64_t{pos} * (pinyin_.size() + 1) + rest.size();
}

bool Query::SpeltFrom(std::string_view folded, size_t pos, std::string_view rest, size_t& end,
                      std::unordered_set<std::uint64_t>& unspelt) const {
  if (rest.empty()) {
    end = pos;
    return true;
  }
  if (pos + 1 >= folded.size() || !gbk::IsLeadByte(static_cast<unsigned char>(folded[pos]))) return false;
  if (unspelt.count(Unspelt(pos, rest))) return false;
  for (std::string_view reading :
       ReadingsOf(static_cast<unsigned char>(folded[pos]), static_cast<unsigned char>(folded[pos + 1]))) {
    // Longer starts of the reading first: a whole syllable is what the user most likely meant.
    for (size_t n = SpeltLength(reading, rest); n > 0; --n)
      if (SpeltFrom(folded, pos + 2, rest.substr(n), end, unspelt)) return true;
  }
  unspelt.insert(Unspelt(pos, rest));
  return false;
}

}  // namespace search
