#pragma once
// CDatumDlg: the datum card editor below the bar. It works on the default library of the registry
// (set\datumlib.lst): the cards of the library's line index in memory, in file order, with one
// new card after the last; it steps back and forth through them, saves the card on screen when
// the user leaves it, at exit and on Ctrl+S (its file, then the card counter and the line index),
// adds a class typed for the first time to the class list and as a folder, and opens the
// library's view in the browser, the tree browser in its own place, and the library manager.
// A card is written only when its class, title or content on screen differ from what was shown or
// last saved, and only inside its library: a title no file can take or a class no folder can take
// is refused with a message naming the fault.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/library_entries.h"
#include "library/line_index_store.h"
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
  // The bar's datum button and menu command: saves the card on screen, prepares a new card and
  // shows the editor (or the tree browser while it is open) below the bar.
  void ShowFromBar() override { ShowNewCard(); }
  void ShowNewCard();
  // Enter in a one-line field does nothing; Esc hides the editor like every panel.
  void OnOK() override {}
  // Ctrl+S saves the card on screen and puts the caret back into the content.
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  // The exit sequence: the tree browser saves its card and goes, the card on screen is saved,
  // then the counter, the view flag and the line index reach the disk.
  void CloseForExit() override;

  // The tree browser has closed: the editor takes its place again.
  void TreeClosed();
  // Saves the card on screen and shows the card of `file` when the editor's library holds it: a
  // card missing from the list is looked for in the index on disk, then listed from its file.
  bool ShowRecordFile(const std::string& file) override;
  CDatumTree* Tree() const { return tree_.get(); }

 private:
  using ClassEntry = library::ClassEntry;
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
  // Writes the card on screen when it differs from what was shown or last saved. False when the
  // save did not happen (a name refused, a new class that does not fit, a file that cannot be
  // written; the message says which): the card stays on screen and the move that asked for the
  // save does not happen.
  bool SaveCard(OnRefusedName onRefused = OnRefusedName::kKeepOnScreen);
  // The folder of class `name`; a new class is added to the class list and made as a folder.
  // False, after the message, when the class table is full or the folder is not in the library.
  bool ClassFolder(const std::string& name, std::string& folder);
  // The path a new card whose file name begins with `stem` takes in `folder`: its number is above
  // every card number there, so that no card file is ever replaced by a new card. A default
  // title follows the number.
  std::string NewCardPath(const std::string& folder, std::string& stem);
  // Writes the card to `path` when it lies in the library; false after the message otherwise.
  bool WriteCard(const std::string& path, const std::string& bytes);
  CardBoxes OnScreen() const;
  // What is on screen now counts as shown or saved: the unsaved mark goes.
  void TakeScreenAsSaved();
  void SetUnsaved(bool unsaved);
  // "←" and "→" as the position allows.
  void EnableSteps();
  // Saves the tree browser's card and destroys the browser; false when its card stays unsaved.
  bool CloseTree();
  // The card counter and the view flag into datum.conf; the line index, merged with what another
  // program changed on disk.
  void StoreCounter();
  void StoreIndex();
  // The counter reaches datum.conf with every save, but a card saved just before a crash may be in
  // the index only: a new card never takes a number that a listed card has.
  void TakeNumbersOfListedCards();
  // Lists the card of `file`, in the library but not in its index, after the last card and writes
  // the index. False when the file cannot be read.
  bool AppendCardFile(const std::string& file);
  void ShowCard(const LineIndexEntry& entry);
  void ShowEmptyCard();
  void SetContent(const std::string& text);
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
  long nextId_ = 0;           // the number the next new card takes
  bool viewCurrent_ = false;  // tree.xml matches the library
  CardBoxes saved_;           // the boxes as shown or last saved
  bool unsaved_ = false;      // a box was edited since; the title's label carries the mark
  bool filling_ = false;      // the program itself is setting the boxes
  std::vector<ClassEntry> classes_;
  std::string programDir_;
  std::unique_ptr<library::LineIndexStore> index_;
  std::vector<LineIndexEntry> cards_;  // the saved cards; the new card stands after the last
  size_t position_ = 0;                // 0-based; cards_.size() is the new card
  std::unique_ptr<CDatumTree> tree_;
};
