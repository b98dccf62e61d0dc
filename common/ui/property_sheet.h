#pragma once
// A property sheet: pages from their own templates under one caption, with the platform's OK,
// Cancel and Apply buttons. It is run like any modal dialog (ui::ModalRunner), and has no template
// of its own; a page's behaviour is a PropertyPage.
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace ui {

class PropertyPage;

// The sheet as its pages see it.
class SheetSite {
 public:
  virtual ~SheetSite() = default;
  // The page's values changed: the sheet enables Apply.
  virtual void PageChanged(PropertyPage& page) = 0;
};

class PropertyPage : public Dialog {
 public:
  using Dialog::Dialog;
  void AttachSite(SheetSite* site) { site_ = site; }
  // OK and Apply: true when the page took its values; false keeps the sheet open on the page.
  virtual bool OnApply() { return true; }

 protected:
  void SetModified() {
    if (site_) site_->PageChanged(*this);
  }

 private:
  SheetSite* site_ = nullptr;
};

class SheetDialog : public Dialog {
 public:
  static constexpr int kNoTemplate = 0;
  SheetDialog(std::string caption, int startPage)
      : Dialog(kNoTemplate), caption_(std::move(caption)), startPage_(startPage) {}
  const std::string& Caption() const { return caption_; }
  int StartPage() const { return startPage_; }
  const std::vector<PropertyPage*>& Pages() const { return pages_; }

 protected:
  void AddPage(PropertyPage& page) { pages_.push_back(&page); }

 private:
  std::string caption_;
  int startPage_;
  std::vector<PropertyPage*> pages_;
};

}  // namespace ui
