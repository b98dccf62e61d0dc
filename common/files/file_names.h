#pragma once
// Which names Windows takes for a file or folder: the one check for every name the user types
// that becomes part of a path (a card's title, a class folder), so that a save never lands in a
// Save As dialog or outside the folder it belongs to. Names are GBK; a double-byte character is
// one character and never mistaken for the single-byte characters it may hold.
#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// The longest name of a file or folder that Windows takes, in UTF-16 units; every GBK character
// is one unit.
constexpr size_t kLongestName = 255;

struct NameFault {
  enum Kind {
    kNone,             // the name is usable
    kEmpty,            // nothing, or only blanks
    kCharacter,        // one of \ / : * ? " < > | or a control character: `character` says which
    kDots,             // "." or ".."
    kEndsInDotOrBlank, // Windows drops a trailing dot or blank, so the file would get another name
    kDeviceName,       // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, alone or before a dot
    kTooLong,          // more than the characters the caller allows
  };
  Kind kind = kNone;
  std::string character;  // for kCharacter: the character as typed (a control one as "\x01")
};

// The characters of `name`, a double-byte character counting one.
size_t CharacterCount(std::string_view name);

// The first reason why `name` cannot be one file or folder name of at most `longest` characters.
NameFault CheckName(std::string_view name, size_t longest = kLongestName);
// The same for a relative folder path whose parts are separated by '\\' (a class and its
// subclasses): every part must be a usable name, so the path cannot leave the folder it is in.
NameFault CheckFolderPath(std::string_view path, size_t longest = kLongestName);

// The message that tells the user why `what` ("标题", "类别") cannot be used, naming the
// character; empty for kNone.
std::string DescribeNameFault(const NameFault& fault, const std::string& what);

}  // namespace files
