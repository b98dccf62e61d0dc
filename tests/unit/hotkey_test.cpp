/*
 * Checks how a stored hot key number is split into modifiers and a key, and what happens when the
 * system refuses the registration. The fakes record registrations and message boxes in place of
 * Windows.
 */
#include "hotkey/hotkey.h"

#include <gtest/gtest.h>

#include "fake_services.h"

namespace {

TEST(HotKey, SplitsStoredValues) {
  const struct {
    // The low byte is the key and the byte above it holds the modifiers: 583 is 0x0247, where 0x47
    // is 'G' and 0x02 is Ctrl.
    long value;
    unsigned modifiers;
    unsigned key;
  } cases[] = {
      {583, svc::kModControl, 'G'},
      {0x0447, svc::kModAlt, 'G'},
      {0x0147, svc::kModShift, 'G'},
      {0x0647, svc::kModControl | svc::kModAlt, 'G'},
      {0x0847, 0, 'G'},                                                   // the extended-key flag is dropped
      {0x7F0747, svc::kModShift | svc::kModControl | svc::kModAlt, 'G'},  // higher bits dropped
  };
  for (const auto& c : cases) {
    const HotKeyRegistration r = SplitHotKeyValue(c.value);
    EXPECT_EQ(r.modifiers, c.modifiers) << c.value;
    EXPECT_EQ(r.virtualKey, c.key) << c.value;
  }
}

TEST(HotKey, RefusedRegistrationTellsTheUser) {
  FakeServices s;
  // Only its address is used, as a window handle.
  int window;
  EXPECT_TRUE(RegisterSysHotKey(s.services, &window, 583, 43690));
  ASSERT_EQ(s.hotKeys.registered.size(), 1u);
  EXPECT_EQ(s.hotKeys.registered[0].id, 43690);
  EXPECT_TRUE(s.prompts.boxes.empty());

  // From here on the fake refuses Alt+G, which is what 0x0447 stands for.
  s.hotKeys.taken.push_back({svc::kModAlt, 'G'});
  EXPECT_FALSE(RegisterSysHotKey(s.services, &window, 0x0447, 43706));
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_EQ(s.prompts.boxes[0].owner, nullptr);
  EXPECT_EQ(s.prompts.boxes[0].text, "注册系统热键失败，请选择其他热键！\n\nAlt + G") << "names the key";
  EXPECT_EQ(s.prompts.boxes[0].caption, "失败");
  EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbIconInformation);
}

}  // namespace
