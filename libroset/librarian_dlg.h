#pragma once
// CLibrarianDlg: Libroset's main window (dialog 102). It shows the library chosen in its drop-down
// as a tree of class folders and cards, edits one card at a time, saves it (under a new name when
// title or class change), pages through the cards in tree order, and opens the managers and the
// browser. Its start-up work runs in the first timer, with the popup showing progress.
// Edits of the form are never dropped unasked: whatever leaves the card on screen (another card,
// another library, the window's end) first asks whether to save them.
// Every change of the library goes through its library::LibraryStore, one transaction on the files
// as they are now; when the window is activated and before every step it takes in what another
// program changed meanwhile (the lists, the tree, the card on screen).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/library_entries.h"
#include "library/library_store.h"
#include "libroset/librarian_port.h"
#include "libroset/library_registry.h"
#include "libroset/scan_ahead.h"
#include "libroset/scan_list.h"
#include "libroset/show_msg_dlg.h"
#include "libroset/libroset_texts.h"
#include "records/xml.h"
#include "services/services.h"
#include "ui/dialog.h"
#include "ui/modeless.h"

namespace lib {

using library::ClassEntry;
using library::StyleEntry;
// What the card form shows, field by field.
struct CardForm {
  std::string title, keyword, className, source, style, fileName, content;
};
bool operator==(const CardForm& a, const CardForm& b);
inline bool operator!=(const CardForm& a, const CardForm& b) { return !(a == b); }

}  // namespace lib

class CLibrarianDlg : public ui::Dialog {
 public:
  static constexpr int kStartTimer = 1;
  // Where the popup stands, in the window's client pixels at 96 DPI.
  static constexpr int kPopupX = 50, kPopupY = 160;
  // Codes of the notifications the window acts on.
  static constexpr int kEditChange = 0x0300, kEditKillFocus = 0x0200;
  static constexpr int kComboSelChange = 1, kComboKillFocus = 4, kComboEditChange = 5;
  // The character that Ctrl+S types.
  static constexpr int kCtrlS = 0x13;

  CLibrarianDlg(const svc::Services& services, ui::ModelessMaker& modeless, lib::LibrarianPort& port,
                lib::Managers& managers);

  // Before the window opens: after its start-up, it shows the library holding the card file `path`
  // (relative to the program folder or absolute) with that card opened.
  void OpenAtStart(const std::string& path) { startCard_ = path; }
  // Before the window opens: starts walking the library its start-up will scan, so that the walk
  // runs while the window is made and painted. The start-up takes that walk when it scans the same
  // folder (it reads the registry again), and walks as ever otherwise.
  void ScanAheadOfStart();

  void OnInitDialog() override;
  void OnTimer(int id) override;
  void OnCommand(int id, int code) override;
  // "退     出", Esc and the close box.
  void OnOK() override { Exit(); }
  void OnCancel() override { Exit(); }
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  // The Windows session ends: the card's edits are saved without asking, since nobody may be
  // there to answer. False (the session should not end yet) when they could not be saved.
  bool OnQueryEndSession();
  void OnActivated() override;
  // A double click in the tree, and a click (or a key) that selected another of its items.
  void OnTreeDoubleClick();
  void OnTreeSelectionChanged();
  // Tree item `item` is about to unfold.
  void OnTreeUnfolding(lib::TreeItem item);

  // For the views and tests.
  CShowMsgDlg& Popup() { return popup_; }
  const lib::ScanList& Scan() const { return scan_; }
  size_t Cursor() const { return cursor_; }
  const std::string& FolderInUse() const { return folderInUse_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  // The form differs from the card it holds as it was opened or last saved (`choosing`: see
  // FormOnScreen).
  bool Unsaved(int choosing = 0) const;

 private:
  // Start-up and the lists. Each step returns false after it ran the failure pattern.
  void StartUp();
  bool LoadLibraryInUse();  // scan, class and source lists of the library in edit 1002; false: no tree
  bool UseLibraryOfStartCard();  // false when no registered library holds it
  void ShowStartCard(bool libraryFound);
  bool ReadRegistry();
  bool ReadClasses();
  bool ReadSources();
  bool ScanStyles();
  bool Rescan();
  // Makes `path` (a registered library's stored path) the library in use, with its store.
  void UseLibrary(const std::string& path);
  // Before every step and when the window is activated: when another program (or this window)
  // changed the library since its stamp was last taken, the lists are read again and the tree
  // rescanned. The card on screen is shown as its file is now (under its new name when it was
  // renamed), each field the user changed keeping what was typed; one removed meanwhile says so.
  void TakeInChanges();
  // The card files of the scan whose name ends as `card`'s does, from ".datum." on (its number).
  std::vector<std::string> CardsNumberedAs(const std::string& card) const;
  // The form's card after a rescan: changed, renamed (a new card of its number), or removed.
  void FollowFormCard(const std::vector<std::string>& numberedBefore);
  void FollowMove(const std::string& moved);
  // The library folder is missing: made from the template when the user wants it, then scanned.
  bool RepairLibraryFolder();
  // A list step; a missing list is copied from the template when the user wants it, then read.
  bool ReadList(const char* progress, bool (CLibrarianDlg::*read)(), const lib::texts::Failure& failure,
                const char* name);
  bool Step(const char* progress, bool (CLibrarianDlg::*read)(), const lib::texts::Failure& failure);
  void Fail(const lib::texts::Failure& failure);
  void OfferLibraryManager();
  void ShowProgress(const std::string& text);
  void HidePopup();
  void Exit();  // asks about the card's edits first
  void Close();

  // The card.
  // False, after saying why, when the card cannot be read: the form keeps what it held.
  // `keepEdits`: the form's card as another program changed it; the fields the user changed on
  // screen keep what was typed.
  bool OpenCard(const std::string& path, bool keepEdits = false);
  void SelectCursor();
  // Makes entry `index` the cursor, selects it and opens it when it is a card, once the card on
  // screen may be left. A card that cannot be opened leaves the cursor on the form's card.
  void StepTo(size_t index);
  // The entry of the tree's selected item, once the card on screen may be left.
  void StepToSelection();
  // The form holds a card that Save writes: one opened (the cursor may have moved on to a class
  // folder), or a new one (新建资料卡, a card removed meanwhile, an empty library).
  bool FormHoldsCard() const;
  // "新建资料卡": an empty form in the class the cursor stands in, its file numbered by the store.
  void NewCard();
  // "删除资料卡": after asking, the form's card goes to the library's trash folder; the cursor
  // moves to its neighbour.
  void DeleteCard();
  // The class of the folder that holds entry `index` (a folder's own class); empty at the top.
  std::string ClassAt(size_t index) const;
  void ShowNoCard();  // an empty form, holding no card
  // Asks about the edits of the card on screen before it is left: true to go on (nothing was
  // unsaved, they were saved, or the user dropped them); false to stay.
  bool MayLeaveCard();
  // `choosing`: a drop-down whose list selection has just changed, its edit field not yet.
  lib::CardForm FormOnScreen(int choosing = 0) const;
  void ShowForm(const lib::CardForm& form);
  void ShowUnsavedMark(int choosing = 0);
  void Previous();
  void Next();
  void FileNameFollowsTitle();
  void BrowseFileName();
  bool Save();  // true when the card was written
  // The store's change that writes the form's card `bytes` to `target`.
  library::Result WriteCard(const std::string& target, const std::string& bytes);
  // Says why a change of the store did not happen; true when it did.
  bool Done(const library::Result& result, const std::string& prefix = "");
  void FocusText();  // the content box, its caret where it was
  void AddBookmark();

  // The managers.
  void ManageLibraries();
  void ManageClasses();
  void ManageSources();
  void ManageStyles();
  using CardListEditor = void (lib::Managers::*)(svc::NativeWindow, const std::string&, const std::string&);
  void ManageCardList(CardListEditor edit);

  bool HasLibrary() const { return !folderInUse_.empty(); }
  bool CursorOnCard() const;
  std::string ListFile(const char* name) const;
  int Message(const std::string& text, const char* caption, unsigned style);
  // Fills a sorted drop-down with `names` and keeps the sorted order in `shown`.
  void FillSorted(int id, std::vector<std::string> names, std::vector<std::string>& shown);
  void SelectText(int id, const std::vector<std::string>& shown, const std::string& text);
  // Selects `text` in a drop-down when it lists it; else shows it in the edit field.
  void ShowChoice(int id, const std::vector<std::string>& shown, const std::string& text);
  std::string ChoiceText(int id, const std::vector<std::string>& shown, int choosing) const;

  const svc::Services& services_;
  ui::ModelessMaker& modeless_;
  lib::LibrarianPort& port_;
  lib::Managers& managers_;
  XML xml_;

  std::vector<lib::LibraryEntry> libraries_;
  int currentLibrary_ = -1;
  std::vector<lib::ClassEntry> classes_;
  std::vector<std::string> sources_;
  std::vector<lib::StyleEntry> styles_;
  std::vector<std::string> shownClasses_, shownSources_, shownStyles_;  // as the drop-downs list them
  std::string folderInUse_;
  std::string programFolder_;
  std::string schemaPath_;
  DatumRecord card_;
  std::string formCard_;  // the file of the card the form holds; empty when none or new
  bool formNew_ = false;  // the form holds a card that has no file yet
  std::uint64_t cardStamp_ = 0;  // of formCard_ as opened or last saved
  std::unique_ptr<library::LibraryStore> store_;  // of the library in use
  library::LibraryStamp stamp_;  // the store's, when the lists and the tree were last read
  lib::CardForm loaded_;  // the form as the card was opened or last saved
  bool filling_ = false;  // the form is being filled: its notifications are no edits
  bool markShown_ = false;
  bool nobodyToAsk_ = false;  // the session ends: questions take their safe answer unseen
  int asking_ = 0;  // a message box of the window's is open
  std::string startCard_;  // the card file given on the command line
  std::string error_;
  lib::ScanList scan_;
  lib::ScanAhead scanAhead_;
  size_t cursor_ = 0;
  CShowMsgDlg popup_{""};
  bool popupMade_ = false;
  bool started_ = false;
  bool ended_ = false;
};
