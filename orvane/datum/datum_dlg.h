#pragma once
// CDatumDlg: the datum card editor below the bar. It works on the default library of the registry
// (set\datumlib.lst): the cards of the library's line index in memory, in file order, with one
// new card after the last; it steps back and forth through them, saves the card on screen when
// the user leaves it (its file, then the card counter and the line index), adds a class typed for
// the first time to the class list and as a folder, and opens the library's view in the browser,
// the tree browser in its own place, and the library manager.
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  // The exit sequence: the tree browser goes, then the counter, the view flag and the line index
  // reach the disk. The card on screen is not saved.
  void CloseForExit() override;

  // The tree browser has closed: the editor takes its place again.
  void TreeClosed();
  // Saves the card on screen and shows the card of `file` when the editor's library holds it.
  bool ShowRecordFile(const std::string& file) override;
  CDatumTree* Tree() const { return tree_.get(); }

 private:
  struct ClassEntry {
    std::string name, folder;
  };

  bool LoadLibrary();
  // Writes the card on screen when it was edited. False when the save was abandoned (the user
  // cancelled the choice of another file, or a new class does not fit): the card stays on screen
  // and the move that asked for the save does not happen.
  bool SaveCard();
  // The folder of class `name`; a new class is added to the class list and made as a folder.
  // False when the class table is full.
  bool ClassFolder(const std::string& name, std::string& folder);
  // The path a new card of this title takes in `folder`: its number is above every card number
  // there, so that no card file is ever replaced by a new card.
  std::string NewCardPath(const std::string& folder, std::string& title);
  // Writes the card to `path`, asking for another file while it cannot be written there (at once
  // when the path was `refused`). False when the user cancels; `path` is then what was last tried.
  bool WriteCard(std::string& path, const std::string& bytes, bool refused);
  // The card counter and the view flag into datum.conf; the line index, merged with what another
  // program changed on disk.
  void StoreCounter();
  void StoreIndex();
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
  bool modified_ = false;     // the content was edited since the last new card was prepared
  bool filling_ = false;      // the program itself is setting the content box
  std::vector<ClassEntry> classes_;
  std::string programDir_, schemaPath_, styleHref_;
  std::unique_ptr<library::LineIndexStore> index_;
  std::vector<LineIndexEntry> cards_;  // the saved cards; the new card stands after the last
  size_t position_ = 0;                // 0-based; cards_.size() is the new card
  std::unique_ptr<CDatumTree> tree_;
};
