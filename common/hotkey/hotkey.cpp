#include "hotkey/hotkey.h"

#include "hotkey/hot_key_name.h"
#include "texts/core_texts.h"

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

namespace {

bool Register(const svc::Services& services, svc::NativeWindow window, long value, int id) {
  const HotKeyRegistration r = SplitHotKeyValue(value);
  return services.hotKeys.Register(window, id, r.modifiers, r.virtualKey);
}

std::string RefusedText(long value, const std::string& keeper) {
  std::string text = core_texts::kHotKeyRefused;
  // Which key it was, and whose when it is one of ours, so that the user knows what to change.
  const std::string name = HotKeyName(value);
  if (!name.empty()) text += "\n\n" + name;
  if (!keeper.empty()) text += core_texts::HotKeyKeptBy(keeper);
  return text;
}

}  // namespace

bool RegisterSysHotKey(const svc::Services& services, svc::NativeWindow window, long value, int id,
                       const std::string& keeper) {
  if (Register(services, window, value, id)) return true;
  services.prompts.ShowMessage(nullptr, RefusedText(value, keeper), core_texts::kHotKeyRefusedCaption,
                               svc::kMbIconInformation);
  return false;
}

bool MoveSysHotKey(const svc::Services& services, svc::NativeWindow window, int id, long current, long wanted,
                   const std::string& keeper) {
  if (current != 0) services.hotKeys.Unregister(window, id);
  if (wanted == 0 || RegisterSysHotKey(services, window, wanted, id, keeper)) return true;
  // Back to the key that worked; one that did not work before is not reported a second time.
  if (current != 0) Register(services, window, current, id);
  return false;
}
