#pragma once
// CDatumTree: the tree browser that the datum editor opens in its own place. It shows the
// library's classes as a tree (a class A\B under A) with the bookmarked cards under their classes
// (a card of an unknown class at the root), and on a double click a card's head fields and
// content. "←" and "→" step through the bookmarks in the order of the bookmark list. It reads the
// library once, when it opens. The content box can be edited: what was typed is saved into the
// card through the editor's library store when the browser leaves it (another card, closing,
// exit) and on Ctrl+S, as the editor saves its cards; a card renamed or removed by another program
// since is not written, and the message says why. The head fields are only shown. Closing it
// destroys it and brings the editor back.
#include <string>
#include <vector>

#include "orvane/shell/panel.h"
#include "records/xml.h"
#include "ui/window.h"

class CDatumDlg;

class CDatumTree : public CPanel {
 public:
  CDatumTree(const svc::Services& services, CShellBar& bar, CDatumDlg& editor, std::string libPath);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnNotify(int id, int code) override;
  // Esc, Enter ("×" is the OK button) and closing the window all close the browser; Ctrl+S saves
  // the card shown.
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  void OnOK() override { Close(); }
  void OnCancel() override { Close(); }
  void OnClose() override { Close(); }
  void OnDpiChanged() override;
  // Writes the content box into the card shown when it differs from what was shown or last saved
  // (empty content is never saved). False, after the message, when the card could not be saved.
  bool SaveShownCard();

 private:
  struct ClassNode {
    std::string fullName;
    ui::TreeItem item;
  };
  struct Bookmark {
    std::string name, url, className;
    ui::TreeItem item;
  };

  void LoadTree();
  // The tree item of the last class named `fullName`; the root when there is none.
  ui::TreeItem ClassItem(const std::string& fullName, size_t before) const;
  void ShowSelectedCard();
  void StepTo(size_t index);
  void SetLayout(bool wideTree, bool infoShown);
  // Places the content box and, with `everyPane`, the tree, the info box and the buttons too.
  void PlacePanes(bool wideTree, bool infoShown, bool everyPane);
  // Saves the card shown and destroys the browser (`this` is gone when it returns); a card that
  // could not be saved keeps the browser open.
  void Close();

  CDatumDlg& editor_;
  std::string libPath_;
  XML xml_;
  bool wideTree_ = true;
  bool infoShown_ = true;
  std::vector<ClassNode> classes_;
  std::vector<Bookmark> bookmarks_;
  size_t current_ = kNone;  // the bookmark shown last
  std::string shownContent_;  // its content as shown or last saved
  static constexpr size_t kNone = static_cast<size_t>(-1);
};
