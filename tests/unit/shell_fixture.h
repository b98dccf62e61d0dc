#pragma once
// The bar on an in-memory window, with panels that record what is done to them.
#include <memory>
#include <string>
#include <vector>

#include "fake_modeless.h"
#include "fake_services.h"
#include "fake_window.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/shell/shell_bar.h"
#include "temp_dir.h"

inline const char* const kSetsConf =
    "[SYS]\r\nhotkey=583\r\ntmpdir=\r\nautorun=false\r\nshowtip=true\r\nnotice=true\r\n"
    "[NOTE]\r\nmaxid=0\r\n[COMU]\r\nmaxid=0\r\n";

class RecordingPanel : public CPanel {
 public:
  RecordingPanel(int templateId, CShellBar& bar, std::vector<std::string>& log, const char* name)
      : CPanel(templateId, bar), log_(log), name_(name) {}
  void CloseForExit() override {
    log_.push_back(std::string("close ") + name_);
    CPanel::CloseForExit();
  }

 private:
  std::vector<std::string>& log_;
  const char* name_;
};

// Makes the panels of the kinds listed; the others do not exist.
class RecordingFactory : public PanelFactory {
 public:
  std::vector<PanelKind> kinds;
  std::vector<std::string> log;
  std::unique_ptr<CPanel> Make(PanelKind kind, CShellBar& bar) override {
    static const struct { int templateId; const char* name; } kInfo[] = {
        {IDD_QUICK_LAUNCH, "quick launch"}, {IDD_DATUM_EDITOR, "datum"}, {IDD_CONTACTS, "contacts"},
        {IDD_NOTES, "notes"}, {IDD_TOOL_BOX, "tool box"}};
    for (PanelKind k : kinds)
      if (k == kind) return std::make_unique<RecordingPanel>(kInfo[kind].templateId, bar, log, kInfo[kind].name);
    return nullptr;
  }
};

struct BarFixture {
  TempDir dir;
  FakeServices s;
  FakeModeless modeless;
  RecordingFactory factory;
  FakeWindow w;
  std::unique_ptr<CShellBar> bar;

  explicit BarFixture(std::vector<PanelKind> kinds = {kQuickLaunch, kDatumEditor, kContacts, kNotes, kToolBox},
                      bool visible = true, const std::string& sets = kSetsConf) {
    dir.Write("set/sets.conf", sets);
    dir.Write("set/run.ing.m", "runing");
    factory.kinds = kinds;
    bar = std::make_unique<CShellBar>(visible, s.services, modeless, factory);
    w.rect = {0, 0, 330, 26};
    bar->Attach(&w);
    bar->OnInitDialog();
  }
  void FirstTimer() { bar->OnTimer(TIMER_ID_BAR_START); }
  FakeWindow& PanelWindow(PanelKind k) { return modeless.Of(bar->Panel(k)); }
};
