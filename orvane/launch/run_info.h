#pragma once
// CRunInfo: the properties of a launch item of the panel's current category. "修  改" and the
// default button "确  定" (Enter) both store the fields in the panel's item, register a changed hot
// key for the panel and save the category; a key Windows refuses keeps the dialog open and the
// item its old key. Esc and the close box ask before they drop edits.
#include <string>

#include "ui/dialog.h"

class CRunWnd;

class CRunInfo : public ui::Dialog {
 public:
  CRunInfo(int itemIndex, CRunWnd& panel);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;

  // Whether the icon picker ended with OK: the panel then takes the item's icon again.
  bool IconChanged() const { return iconChanged_; }

 private:
  void ChangeIcon();
  void BrowseFolder();
  void Modify();
  // Whether what the controls show differs from the item.
  bool Edited() const;
  // The unsaved mark on "修  改".
  void ShowEdited();
  // Whether the edit boxes' texts fit their fields; false, with the user told, when one is too
  // long. The texts stay in the edit boxes until "修  改" stores them.
  bool FieldsFit();

  int itemIndex_;
  CRunWnd& panel_;
  std::string iconFile_;
  int iconIndex_ = 0;
  bool iconChanged_ = false;
};
