#pragma once
// CRunWnd: the quick launch panel. Four categories of program shortcuts, each kept in its launch
// list file; a list view shows one category; a click on an item starts its program, and each item
// may have a global hot key that starts it from anywhere, whether the bar is shown or not. Items
// are added through the Open dialog, changed in the properties dialog and deleted from the list's
// menu; every change is written to the list file at once.
#include <memory>
#include <vector>

#include "orvane/launch/launch_list.h"
#include "orvane/shell/panel.h"
#include "ui/list_view.h"

class CRunWnd : public CPanel {
 public:
  CRunWnd(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnNotify(int id, int code) override;
  void OnHotKey(int id) override;
  void OnTimer(int id) override;
  // The strip's artwork and the icons again, drawn for the new DPI.
  void OnDpiChanged() override;
  int CursorAt(int x, int y) const override;
  // What the window's end does: releases every hot key, saves the categories not yet saved and
  // stops the timer.
  void CloseForExit() override;

  // Reads a category's list file: its items, their icons, and their hot keys registered for the
  // panel. False for another category or a file that cannot be opened.
  bool LoadList(int category);
  // Writes a category's items into its list file; a file that cannot be written is reported once.
  bool SaveList(int category);
  // Shows a category's items in the list view.
  void FillList(int category);

  // What the properties dialog works on.
  int CurrentCategory() const { return current_; }
  std::vector<RunItem>& Items(int category) { return items_[category]; }
  int TakeHotKeyId() { return nextHotKeyId_++; }
  // Who else keeps the hot key `value`, for the message when Windows refuses it for `item`: the
  // bar, Jotline, or another launch item; empty when none of them does.
  std::string KeeperOf(long value, const RunItem& item) const;
  // A category's items changed: they are written at once.
  void Changed(int category);
  const svc::Services& Services() const { return services_; }

 private:
  ui::ListView& List() const;
  void SelectCategory(int category);
  void Launch(const RunItem& item);
  void ShowMenu();
  void Add();
  void Properties();
  void Delete();
  void AddIcon(int category, const RunItem& item);
  // A category's image list made anew for the window's DPI, holding its items' icons.
  void MakeImages(int category);
  void ReleaseHotKey(RunItem& item);

  const svc::Services& services_;
  int nextHotKeyId_;
  std::vector<RunItem> items_[kLaunchCategories];
  bool changed_[kLaunchCategories] = {};
  bool saveReported_[kLaunchCategories] = {};  // a failed save was told to the user
  std::unique_ptr<ui::ImageList> images_[kLaunchCategories];
  int current_ = 0;
  int marked_ = -1;  // the item the last right click landed on
};
