#pragma once
// CDatumDlg: the datum card editor below the bar. It works on the default library of the registry
// (set\datumlib.lst): the cards of the library's line index in memory, in file order, with one
// new card after the last; it steps back and forth through them, saves the card on screen when
// the user leaves it, at exit and on Ctrl+S, and opens the library's view in the browser, the tree
// browser in its own place, and the library manager.
// Every change it makes to the library is one transaction of the library store on the files as
// they are now: a class typed for the first time, a new card's number, a new card, a saved card,
// a card listed from its file, and the view flag once the view was built. Nothing is kept to be
// written back at exit.
// Libroset may change the same library meanwhile. When the editor is activated, shown from the
// bar, and before every step and save, it compares the store's stamp (and the stamp of the card
// file on screen) with the one it took last and, when it changed, takes in the class list, the
// index and the card on screen again:
//   - the card on screen is found in the index by its file. When its file is no longer listed but
//     the entry standing where it stood (counting only the entries both lists hold before it)
//     names a file the index did not list before, the card was renamed there and the editor
//     follows it to its new file. Otherwise it was removed: the editor says so once; an edited
//     card stays on screen as a new card, the step or save that found it out waits, and the next
//     save lists it anew (the exit saves it at once); an unedited one makes way for a new card;
//   - a box the user has not edited takes the card as it is now (title, class, content), a box
//     the user edited keeps what was typed, saved into the card's file as it is now.
// A line index that cannot be read is never written: the editor says so, saves cards without
// listing them (and says that the index was not changed), and offers to rebuild it from the card
// files, the unreadable file kept beside it.
// A card is written only when its class, title or content on screen differ from what was shown or
// last saved, and only inside its library: a title no file can take or a class no folder can take
// is refused with a message naming the fault.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/library_store.h"
#include "orvane/shell/panel.h"
#include "records/line_index_record.h"
#include "records/xml.h"

class CDatumTree;

class CDatumDlg : public CPanel {
 public:
  CDatumDlg(const svc::Services& services, CShellBar& bar);
  ~CDatumDlg() override;

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  // Another program may have changed the library while the editor was not the active window.
  void OnActivated() override;
  // The bar's datum button and menu command: saves the card on screen, prepares a new card and
  // shows the editor (or the tree browser while it is open) below the bar.
  void ShowFromBar() override { ShowNewCard(); }
  void ShowNewCard();
  // Enter in a one-line field does nothing; Esc hides the editor like every panel.
  void OnOK() override {}
  // Ctrl+S saves the card on screen and puts the caret back into the content.
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  // The exit sequence: the tree browser saves its card and goes, and the card on screen is saved.
  void CloseForExit() override;

  // The tree browser has closed: the editor takes its place again.
  void TreeClosed();
  // Saves the card on screen and shows the card of `file` when the editor's library holds it: a
  // card missing from the index is listed from its file.
  bool ShowRecordFile(const std::string& file) override;
  CDatumTree* Tree() const { return tree_.get(); }
  // The store of the editor's library, which the tree browser reads too.
  const library::LibraryStore& Store() const { return *store_; }
  // Writes the saved card at `path` again with this title and class, through the store: nothing
  // is written when the card was renamed or removed meanwhile. While the index cannot be read the
  // card alone is written, and the message says so. The tree browser saves its cards so too.
  library::Result UpdateCard(const std::string& path, const std::string& bytes, const std::string& title,
                             const std::string& className);

 private:
  // The three boxes of a card as the editor shows them.
  struct CardBoxes {
    std::string className, title, content;
    bool operator==(const CardBoxes& o) const {
      return className == o.className && title == o.title && content == o.content;
    }
  };
  // What a save does with a title or class that no file or folder can take. At exit nobody is
  // left to correct it: the card is stored under its default title's file name, in the
  // unclassified folder for a refused class, and keeps the title as typed.
  enum class OnRefusedName { kKeepOnScreen, kStoreSafely };

  bool LoadLibrary();
  // The class list, the index and the counter as they are on disk now, the stamp taken first.
  void ReadLibrary();
  // When the store's stamp differs from the one taken last: the library is read again and the
  // card on screen follows what happened to it. True when the card on screen, edited, was
  // removed elsewhere: what was typed waits on screen as a new card.
  bool TakeInChanges();
  // The card on screen after the index was read again (`before` is the index as the editor held
  // it): found by its file, followed to its new file, or gone (told, and true when it was edited).
  bool PlaceCardOnScreen(const std::vector<LineIndexEntry>& before);
  // The card on screen, shown from `shownUrl`, is `entry` as it is now: the boxes the user has not
  // edited show it, and the others count as edited against it.
  void FollowCard(const LineIndexEntry& entry, const std::string& shownUrl);
  // The offer to rebuild an index that cannot be read, once until it can be read again.
  void OfferRebuild();
  void FillClassList();
  // Writes the card on screen when it differs from what was shown or last saved. False when the
  // save did not happen (a name refused, a new class that does not fit, a file that cannot be
  // written; the message says which): the card stays on screen and the move that asked for the
  // save does not happen.
  bool SaveCard(OnRefusedName onRefused = OnRefusedName::kKeepOnScreen);
  // Writes `card` into the saved card on screen, or as a new card; the store's answer.
  library::Result WriteCard(CardBoxes& card, const std::string& folder, bool titleRefused);
  // Writes a card while the index cannot be read, and says that the index was not changed.
  library::Result WriteUnlisted(const std::string& path, const std::string& bytes);
  // The folder of class `name`; a class the list lacks is added through the store. False, after
  // the message, when the class cannot be added or its folder is not in the library.
  bool ClassFolder(const std::string& name, std::string& folder);
  // Says what the store answered when it is not done; true when done.
  bool Done(const library::Result& result);
  CardBoxes OnScreen() const;
  // What is on screen now counts as shown or saved: the unsaved mark goes.
  void TakeScreenAsSaved();
  void SetUnsaved(bool unsaved);
  void SetBox(int id, const std::string& text);
  // "←" and "→" as the position allows.
  void EnableSteps();
  // Saves the tree browser's card and destroys the browser; false when its card stays unsaved.
  bool CloseTree();
  // The number shown in a new card's default title: above the counter and every listed card.
  void TakeNumbersOfListedCards();
  // Lists the card of `file`, in the library but not in its index, after the last card. False
  // when the file cannot be read or the store did not list it.
  bool ListCardFile(const std::string& file);
  // The content of the card file at `url`; empty when it cannot be read.
  std::string ContentOf(const std::string& url);
  void ShowCard(const LineIndexEntry& entry);
  void ShowEmptyCard();
  void Step(int step);
  void ViewInBrowser();
  void OpenTree();
  void StartLibroset();
  std::string DefaultTitle() const;

  const svc::Services& services_;
  XML xml_;
  bool ready_ = false;        // a library was found in the registry
  std::string notReadyText_;  // why not
  std::string libPath_;       // the library folder in use, ending with a backslash
  long nextId_ = 0;           // the number shown in a new card's default title
  bool viewCurrent_ = false;  // tree.xml matches the library
  CardBoxes saved_;           // the boxes as shown or last saved
  bool unsaved_ = false;      // a box was edited since; the title's label carries the mark
  bool filling_ = false;      // the program itself is setting the boxes
  std::vector<library::ClassEntry> classes_;
  std::string programDir_;
  std::unique_ptr<library::LibraryStore> store_;
  library::LibraryStamp stamp_;         // the store's stamp when the library was read last
  std::uint64_t cardStamp_ = 0;         // the card file on screen, when shown or saved
  bool indexReadable_ = true;           // the line index could be read (or was missing)
  bool rebuildOffered_ = false;         // since it could not be read
  std::vector<LineIndexEntry> cards_;  // the saved cards; the new card stands after the last
  size_t position_ = 0;                // 0-based; cards_.size() is the new card
  std::unique_ptr<CDatumTree> tree_;
};
