#pragma once
// CShowMsgDlg: the caption-less popup with one centred line that the main window shows while it
// reads lists and scans folders. Modeless, made once when the main window opens.
#include <string>

#include "ui/dialog.h"

class CShowMsgDlg : public ui::Dialog {
 public:
  static constexpr unsigned long kBackground = 0xECE8E2;  // RGB(226, 232, 236)

  explicit CShowMsgDlg(std::string text);

  void OnInitDialog() override;
  // Enter and Esc would end a dialog; the popup only goes when its owner destroys it.
  void OnOK() override {}
  void OnCancel() override {}

  const std::string& Text() const { return text_; }
  // Stores the text and shows it at once, hidden or not.
  void SetText(const std::string& text);
  // Moves the popup, its size kept, to the screen point x, y, and shows or hides it.
  void Show(int x, int y, bool shown);
  void Hide();

 private:
  std::string text_;
  bool shown_ = false;
};
