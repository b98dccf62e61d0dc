#pragma once
// How the hot key control spells a stored hot key value (hotkey/hotkey.h): the modifiers in the
// order Ctrl, Shift, Alt and the key, joined by " + ", as "Ctrl + Alt + G". Empty for 0.
#include <string>

std::string HotKeyName(long value);
