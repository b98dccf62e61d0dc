#pragma once
// Where Ctrl+Left, Ctrl+Right, Ctrl+Backspace, Ctrl+Delete and a double click take a text box's
// caret, in its UTF-16 text. A word is a run of one kind of character: Chinese (and the other
// wide characters of the East Asian scripts), or anything else that is not a blank; blanks (spaces,
// tabs and line breaks) only separate words. So in "记事本abc 下午" the words are 记事本, abc, 下午.
#include <cstddef>
#include <string>

namespace ui {

// The start of the word before `pos`, past the blanks between them.
size_t WordBefore(const std::wstring& text, size_t pos);
// The start of the next word after `pos`: past the rest of pos's word and the blanks after it.
size_t WordAfter(const std::wstring& text, size_t pos);
// The word `pos` is in or just before, [from, to); empty at a blank.
void WordAround(const std::wstring& text, size_t pos, size_t& from, size_t& to);

}  // namespace ui
