#pragma once
// CIconSel: the icon picker. Shows every icon of a file, lets the user browse to another file,
// and ends with the chosen file and icon index.
#include <memory>
#include <string>

#include "services/services.h"
#include "ui/dialog.h"
#include "ui/list_view.h"

class CIconSel : public ui::Dialog {
 public:
  CIconSel(const std::string& file, int selected, const svc::Services& services);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

  const std::string& File() const { return file_; }
  int Selected() const { return selected_; }

 private:
  ui::ListView& List() const;
  void Fill();
  void Browse();

  std::string file_;
  int selected_;
  const svc::Services& services_;
  std::unique_ptr<ui::ImageList> images_;
};
