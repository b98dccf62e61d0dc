/*
 * Turns a stored hot key value into readable text. HotKeyName splits off the flag byte, writes the
 * modifiers and appends what KeyName gives for the low byte. KeyName tries ranges it can compute
 * first, then the fixed table, and last a hex code, so a nonzero key is never nameless.
 */
#include "hotkey/hot_key_name.h"

#include <cstdio>

namespace {

// The key names of a US keyboard layout, which the control shows for these virtual keys.
const char* NamedKey(unsigned key) {
  switch (key) {
    case 0x08: return "Backspace";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x13: return "Pause";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "Page Up";
    case 0x22: return "Page Down";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Insert";
    case 0x2E: return "Delete";
    case 0x6A: return "Num *";
    case 0x6B: return "Num +";
    case 0x6D: return "Num -";
    case 0x6E: return "Num Del";
    case 0x6F: return "Num /";
    case 0xBA: return ";";
    case 0xBB: return "=";
    case 0xBC: return ",";
    case 0xBD: return "-";
    case 0xBE: return ".";
    case 0xBF: return "/";
    case 0xC0: return "`";
    case 0xDB: return "[";
    case 0xDC: return "\\";
    case 0xDD: return "]";
    case 0xDE: return "'";
    default: return nullptr;
  }
}

std::string KeyName(unsigned key) {
  // Virtual-key codes of digits and letters equal their ASCII codes, so 0x47 is "G".
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= 0x60 && key <= 0x69) return "Num " + std::to_string(key - 0x60);
  // 0x70 gives "F1" and 0x87 gives "F24".
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
  if (const char* named = NamedKey(key)) return named;
  // Four characters and the terminator fit, since the caller masks the key to one byte.
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", key);
  return code;
}

}  // namespace

std::string HotKeyName(long value) {
  // Flags without a key, such as 0x0200, also give an empty name.
  if ((value & 0xFF) == 0) return std::string();  // no key: the control shows none
  const unsigned flags = (static_cast<unsigned long>(value) >> 8) & 0xFF;
  std::string name;
  // 0x0647 has flags 0x06, Ctrl and Alt, and reads "Ctrl + Alt + G"; the extended-key flag 0x08
  // adds no text.
  if (flags & 0x02) name += "Ctrl + ";
  if (flags & 0x01) name += "Shift + ";
  if (flags & 0x04) name += "Alt + ";
  return name + KeyName(static_cast<unsigned>(value & 0xFF));
}
