#pragma once
// The bar's panels, one row each: everything the bar and the program need to know of a panel
// besides its own folder. Adding a panel: docs/DESIGN.md, "Adding a panel"; panel_table_test
// checks every row against the bar's template, menus and artwork and names what is missing.
#include <memory>

#include "services/services.h"

class CPanel;
class CShellBar;

// The bar's panels, in the order they are created.
enum PanelKind { kQuickLaunch, kDatumEditor, kContacts, kNotes, kToolBox, kSearch, kPanelCount };

struct PanelRow {
  PanelKind kind;                 // the row's own index
  const char* name;               // as the developers call it: in logs and test messages
  int templateId;
  int barButton, menuCommand;     // the bar's button and the menu command that show the panel; 0: none
  int restBitmap, pressedBitmap;  // the button's images
  int exitPlace;                  // the exit sequence closes the panels in this order, from 0
  // The folder of the program folder where the panel keeps its files, ending with a backslash
  // (backed up, and tidied of abandoned saves at the start); null: none.
  const char* dataFolder;
  // Makes the panel; null while the program has no such panel yet.
  std::unique_ptr<CPanel> (*make)(const svc::Services& services, CShellBar& bar);
};

const PanelRow& PanelRowOf(PanelKind kind);
inline const PanelRow& PanelRowOf(int kind) { return PanelRowOf(static_cast<PanelKind>(kind)); }
// The row whose bar button or menu command is `id`; null when it is neither.
const PanelRow* PanelRowOfCommand(int id);

// Makes the panel of a kind, or null while the program has no such panel.
class PanelFactory {
 public:
  virtual ~PanelFactory() = default;
  virtual std::unique_ptr<CPanel> Make(PanelKind kind, CShellBar& bar) = 0;
};

// Makes the panels that the table names.
class PanelTableFactory : public PanelFactory {
 public:
  explicit PanelTableFactory(const svc::Services& services) : services_(services) {}
  std::unique_ptr<CPanel> Make(PanelKind kind, CShellBar& bar) override;

 private:
  const svc::Services& services_;
};
