/*
 * Gives each Jotline dialog its window: JotModalRunner looks at the dialog's template id and runs
 * it in the matching view. A view refers to its dialog without owning it, so the dialog must
 * outlive the modal run.
 */
#pragma once
// The Windows side of Jotline's two windows: icon, colours, dragging by the face.
#include "jotline/input.h"
#include "jotline/jot_setup_dlg.h"
#include "ui/dialog_windows.h"
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

class CJotSetupView : public winui::DialogHost {
 public:
  explicit CJotSetupView(CJotSetupDlg& dlg) : winui::DialogHost(dlg) {}

 protected:
  void OnCreated() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  HICON icon_ = nullptr;
};

class CInputView : public winui::DialogHost {
 public:
  explicit CInputView(CInput& input) : winui::DialogHost(input), input_(input) {}

 protected:
  void OnCreated() override;
  void OnDpiChanged() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void ShowStripForDpi();

  CInput& input_;
  winui::GdiObject<HBRUSH> face_;
  // The colour face_ was made in. It counts only once a brush exists, so the initial 0 is not
  // mistaken for a black one.
  COLORREF faceColour_ = 0;
};

// Runs Jotline's dialogs with their views.
class JotModalRunner : public ui::ModalRunner {
 public:
  int RunModal(ui::Dialog& dialog, svc::NativeWindow owner) override;
};
