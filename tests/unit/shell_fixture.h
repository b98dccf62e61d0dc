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

// The hot key 583 is Ctrl+G, and both counters begin at 0.
inline const char* const kSetsConf =
    "[SYS]\r\nhotkey=583\r\ntmpdir=\r\nautorun=false\r\nshowtip=true\r\nnotice=true\r\n"
    "[NOTE]\r\nmaxid=0\r\n[COMU]\r\nmaxid=0\r\n";

// How the recording panels answer the exit's first step; "keep <name> asking" (or "unattended")
// tells that it was asked.
struct KeepAnswers {
  std::vector<std::string> log;
  const char* refuses = "";  // the name of a panel that calls the exit off
};

class RecordingPanel : public CPanel {
 public:
  RecordingPanel(int templateId, CShellBar& bar, const svc::Services& services, std::vector<std::string>& log,
                 KeepAnswers& keep, const char* name)
      : CPanel(templateId, bar, services), log_(log), keep_(keep), name_(name) {}
  bool KeepEditsForExit(bool mayAsk) override {
    keep_.log.push_back(std::string("keep ") + name_ + (mayAsk ? " asking" : " unattended"));
    return std::string(keep_.refuses) != name_;
  }
  void CloseForExit() override {
    log_.push_back(std::string("close ") + name_);
    CPanel::CloseForExit();
  }

 private:
  std::vector<std::string>& log_;
  KeepAnswers& keep_;
  const char* name_;
};

// The kinds of the panels that the bar shows with a button of its own.
inline std::vector<PanelKind> BarButtonKinds() {
  std::vector<PanelKind> kinds;
  for (int k = 0; k < kPanelCount; ++k)
    if (PanelRowOf(k).barButton != 0) kinds.push_back(static_cast<PanelKind>(k));
  return kinds;
}

// The five panels with a bar button, for the tests that spell out the order in which they go: a
// panel added to the table does not change what those tests see.
inline const std::vector<PanelKind> kFiveButtonPanels = {kQuickLaunch, kDatumEditor, kContacts, kNotes, kToolBox};

// Makes the panels of the kinds listed, with their templates; the others do not exist.
class RecordingFactory : public PanelFactory {
 public:
  explicit RecordingFactory(const svc::Services& services) : services_(services) {}
  std::vector<PanelKind> kinds;
  std::vector<std::string> log;
  KeepAnswers keep;
  std::unique_ptr<CPanel> Make(PanelKind kind, CShellBar& bar) override {
    for (PanelKind k : kinds)
      if (k == kind) {
        const PanelRow& row = PanelRowOf(kind);
        return std::make_unique<RecordingPanel>(row.templateId, bar, services_, log, keep, row.name);
      }
    return nullptr;
  }

 private:
  const svc::Services& services_;
};

struct BarFixture {
  TempDir dir;
  FakeServices s;
  FakeModeless modeless;
  FakeRunner modal;
  RecordingFactory factory{s.services};
  PanelTableFactory realPanels{s.services};
  FakeWindow w;
  // Declared last and so destroyed first, while the window, factory and services it refers to are
  // still alive.
  std::unique_ptr<CShellBar> bar;

  // The bar with recording panels of the kinds listed, or with the program's own panels.
  explicit BarFixture(std::vector<PanelKind> kinds = BarButtonKinds(), bool visible = true,
                      const std::string& sets = kSetsConf, bool programPanels = false) {
    dir.Write("set/sets.conf", sets);
    dir.Write("set/run.ing.m", "runing");
    factory.kinds = kinds;
    bar = std::make_unique<CShellBar>(visible, s.services, modeless,
                                      programPanels ? static_cast<PanelFactory&>(realPanels) : factory, modal);
    w.rect = {0, 0, 330, 26};
    bar->Attach(&w);
    bar->OnInitDialog();
  }
  void FirstTimer() { bar->OnTimer(TIMER_ID_BAR_START); }
  FakeWindow& PanelWindow(PanelKind k) { return modeless.Of(bar->Panel(k)); }
};
