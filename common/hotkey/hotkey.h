#pragma once
// Stored hot key values: bits 0-7 the virtual-key code, bits 8-15 the hot key control's flags
// (0x01 Shift, 0x02 Ctrl, 0x04 Alt, 0x08 extended key); 0 means no hot key.
#include <string>

#include "services/services.h"

struct HotKeyRegistration {
  unsigned modifiers;  // svc::HotKeyModifier bits
  unsigned virtualKey;
};

HotKeyRegistration SplitHotKeyValue(long value);

// Registers `value` system-wide for `window` under `id`. On refusal tells the user in an ownerless
// message box, which names the key and, when `keeper` is given, the setting that already keeps it
// (hotkey/hot_key_keepers.h), and returns false.
bool RegisterSysHotKey(const svc::Services& services, svc::NativeWindow window, long value, int id,
                       const std::string& keeper = std::string());

// Moves the hot key `id` of `window` from `current` to `wanted` (either may be 0, none). When
// `wanted` is refused, the user is told and `current` is registered again, so that the key that
// works stays the key that is kept; false then.
bool MoveSysHotKey(const svc::Services& services, svc::NativeWindow window, int id, long current, long wanted,
                   const std::string& keeper = std::string());
