/*
 * Splits a stored hot key value into the modifiers and key that the system call takes, and
 * registers it, with a message to the user on refusal.
 */
#include "hotkey/hotkey.h"

HotKeyRegistration SplitHotKeyValue(long value) {
  // 0x0641 gives flags 0x06, so Ctrl and Alt, and key 0x41. Flag 0x08 has no modifier and is
  // dropped.
  const unsigned flags = (static_cast<unsigned long>(value) >> 8) & 0xFF;
  unsigned modifiers = 0;
  if (flags & 0x01) modifiers |= svc::kModShift;
  if (flags & 0x02) modifiers |= svc::kModControl;
  if (flags & 0x04) modifiers |= svc::kModAlt;
  return {modifiers, static_cast<unsigned>(value & 0xFF)};
}

bool RegisterSysHotKey(const svc::Services& services, svc::NativeWindow window, long value, int id,
                       const std::string& keyName) {
  const HotKeyRegistration r = SplitHotKeyValue(value);
  if (services.hotKeys.Register(window, id, r.modifiers, r.virtualKey)) return true;
  std::string text = "注册系统热键失败，请选择其他热键！";
  // Which key another program holds, so that the user knows which one to change.
  if (!keyName.empty()) text += "\n\n" + keyName;
  services.prompts.ShowMessage(nullptr, text, "失败", svc::kMbIconInformation);
  return false;
}
