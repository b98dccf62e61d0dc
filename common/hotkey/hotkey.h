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
// message box, which names the key as `keyName` when one is given, and returns false.
bool RegisterSysHotKey(const svc::Services& services, svc::NativeWindow window, long value, int id,
                       const std::string& keyName = std::string());
