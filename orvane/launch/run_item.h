#pragma once
// RunItem: one quick launch shortcut. The first seven fields and iconint are kept in the launch
// list files; the hot key id and the list index live only while the panel does.
#include <string>

struct RunItem {
  std::string name;     // the item's text
  std::string path;     // what the shell opens
  std::string icon;     // the file the item's icon comes from
  std::string workdir;  // the command's working folder; may be empty
  std::string info;     // free description, lines ended by CR LF
  std::string keydes;   // the hot key as the hot key control spells it; empty when there is none
  long hotkey = 0;      // stored hot key value (hotkey/hotkey.h); 0: none
  int hotkeyId = 0;     // the id it is registered under; 0: none
  int listIndex = 0;    // the item's index in the list view when its category is shown
  int iconint = 0;      // which icon of the icon file
};
