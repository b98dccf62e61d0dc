/*
 * Tests how the tray icon turns mouse messages into menus and commands, and when it tells the
 * shell to take the icon out. The menu goes through the owner's window and a command through the
 * owner's OnCommand, so Create must come before any notification.
 */
#include "orvane/shell/tray_icon.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "fake_window.h"

namespace {

class CommandLog : public ui::Dialog {
 public:
  CommandLog() : ui::Dialog(102) {}
  std::vector<int> commands;
  void OnCommand(int id, int) override { commands.push_back(id); }
};

struct TrayFixture {
  FakeServices s;
  FakeWindow w;
  CommandLog owner;
  CTrayIcon tray{s.tray};
  TrayFixture() {
    owner.Attach(&w);
    // Makes 138 the first command of menu 136, which is what a double click has to send.
    w.firstMenuCommands[136] = 138;
  }
};

TEST(TrayIcon, MouseMessagesOpenTheMenuOrSendItsFirstCommand) {
  TrayFixture f;
  ASSERT_TRUE(f.tray.Create(f.owner, 0x402, "tip", 128, 136));
  const unsigned long kLeftDown = 0x201, kLeftUp = 0x202, kDoubleClick = 0x203, kRightDown = 0x204,
                      kRightUp = 0x205, kMove = 0x200;
  EXPECT_EQ(f.tray.OnTrayNotification(135, kLeftDown), 0) << "another identifier";
  EXPECT_TRUE(f.w.menus.empty());

  for (unsigned long m : {kLeftDown, kRightUp}) EXPECT_EQ(f.tray.OnTrayNotification(136, m), 1);
  ASSERT_EQ(f.w.menus.size(), 2u);
  for (const auto& menu : f.w.menus) {
    EXPECT_EQ(menu.menuId, 136);
    EXPECT_TRUE(menu.how.atCursor);
    EXPECT_TRUE(menu.how.boldFirstItem);
  }
  // Windows closes a popup menu on a click elsewhere only if its owner is the foreground window.
  EXPECT_TRUE(f.w.foreground);

  // These messages belong to the icon and count as handled (1), but do nothing.
  for (unsigned long m : {kLeftUp, kRightDown, kMove}) EXPECT_EQ(f.tray.OnTrayNotification(136, m), 1);
  EXPECT_EQ(f.w.menus.size(), 2u);
  EXPECT_TRUE(f.owner.commands.empty());

  EXPECT_EQ(f.tray.OnTrayNotification(136, kDoubleClick), 1);
  EXPECT_EQ(f.owner.commands, std::vector<int>{138});
  EXPECT_EQ(f.w.menus.size(), 2u) << "a double click shows no menu";
}

TEST(TrayIcon, RemoveTakesTheIconOutOnce) {
  TrayFixture f;
  {
    CTrayIcon tray(f.s.tray);
    ASSERT_TRUE(tray.Create(f.owner, 0x402, "Orvane个人电脑管家", 128, 136));
    EXPECT_EQ(f.s.tray.icons.size(), 1u);
    tray.Remove();
    EXPECT_TRUE(f.s.tray.icons.empty());
    EXPECT_FALSE(tray.Added());
  }
  // The block's end ran the inner icon's destructor, so a second removal would show here.
  EXPECT_EQ(f.s.tray.removals, 1) << "destruction after Remove leaves the shell alone";

  // An icon the shell did not accept was never added, so Remove must not ask for its removal and
  // the count stays at 1.
  f.s.tray.accept = false;
  EXPECT_FALSE(f.tray.Create(f.owner, 0x402, "tip", 128, 136));
  f.tray.Remove();
  EXPECT_EQ(f.s.tray.removals, 1);
}

}  // namespace
