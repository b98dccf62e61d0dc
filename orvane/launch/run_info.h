#pragma once
// CRunInfo: the properties of a launch item of the panel's current category. "修  改" stores the
// fields in the panel's item, registers a changed hot key for the panel and saves the category;
// "确  定" closes without storing anything.
#include <string>

#include "ui/dialog.h"

class CRunWnd;

class CRunInfo : public ui::Dialog {
 public:
  CRunInfo(int itemIndex, CRunWnd& panel);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;

  // Whether the icon picker ended with OK: the panel then takes the item's icon again.
  bool IconChanged() const { return iconChanged_; }

 private:
  void ChangeIcon();
  void BrowseFolder();
  void Modify();
  // Takes the edit boxes' texts; false, with the user told, when one is too long.
  bool TakeFields();

  int itemIndex_;
  CRunWnd& panel_;
  std::string name_, info_, path_, workdir_;
  std::string iconFile_;
  int iconIndex_ = 0;
  bool iconChanged_ = false;
};
