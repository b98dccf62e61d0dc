#pragma once
// CHoverButton: the push button of every Libroset dialog. It paints itself: a rounded outline, a
// face shaded in 64 steps, a warm frame while the mouse is over it and a cool frame with the
// focus rectangle while it has the focus. It asks for the hover and leave notifications when
// the mouse enters it, so that the warm look appears.
#include <windows.h>

#include <initializer_list>

#include "winui/gdi_object.h"

class CHoverButton {
 public:
  // Makes the buttons `ids` of `dialog` hover buttons; each lives as long as its window.
  static void Bind(HWND dialog, std::initializer_list<int> ids);
  // Paints the item of the dialog's WM_DRAWITEM when it is a hover button; false otherwise.
  static bool Draw(const DRAWITEMSTRUCT& item);

 private:
  explicit CHoverButton(HWND button);
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);

  void DrawItem(const DRAWITEMSTRUCT& item);
  void FillBackground(HDC dc, const RECT& r);
  void DrawFrame(HDC dc, const RECT& r);

  HWND button_;
  winui::GdiObject<HPEN> outline_;
  winui::GdiObject<HPEN> warm_[4];  // left, right, top, bottom
  winui::GdiObject<HPEN> cool_[4];
  winui::GdiObject<HBRUSH> hoverBrush_;
  winui::GdiObject<HBRUSH> normalBrush_;
  bool hovered_ = false;
  bool tracking_ = false;
  bool focused_ = false;
  bool emphasised_ = false;
};
