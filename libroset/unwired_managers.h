#pragma once
// The managers as the main window sees them until the manager dialogs are wired in: each says
// that it is not there yet and changes nothing.
#include "libroset/librarian_port.h"
#include "services/services.h"

class UnwiredManagers : public lib::Managers {
 public:
  explicit UnwiredManagers(svc::Prompts& prompts) : prompts_(prompts) {}

  bool EditLibraries() override { return Missing(); }
  bool EditClasses(const std::string&, const std::string&) override { return Missing(); }
  bool EditSources(const std::string&) override { return Missing(); }
  void EditStyles() override { Missing(); }
  void EditCardList(const std::string&, const std::string&) override { Missing(); }
  bool AddToCardList(const std::string&, const std::string&, const std::string&, std::string& error) override {
    error = kText;
    return false;
  }

 private:
  static constexpr const char* kText = "这个管理器还没有接入本程序。";
  bool Missing() {
    prompts_.ShowMessage(nullptr, kText, "INFOMATION", svc::kMbIconInformation);
    return false;
  }
  svc::Prompts& prompts_;
};
