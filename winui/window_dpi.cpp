#include "winui/window_dpi.h"

#include "winui/system_dll.h"

namespace winui {

int WindowDpi(HWND hwnd) {
  // GetDpiForWindow arrived with Windows 10 (1607); the programs run on Windows 7 too.
  static auto* const forWindow = Lazy<UINT WINAPI(HWND)>(L"user32.dll", "GetDpiForWindow");
  if (forWindow && hwnd) {
    const UINT dpi = forWindow(hwnd);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

HBITMAP LoadBitmapForDpi(int id, int dpi) {
  HINSTANCE module = GetModuleHandleW(nullptr);
  // At 175% the 200% artwork shrinks a little rather than the 150% one growing blurred.
  const int larger = dpi >= 168 ? BITMAP_AT_200 : dpi >= 132 ? BITMAP_AT_150 : 0;
  if (larger != 0) {
    if (HBITMAP bitmap = LoadBitmapW(module, MAKEINTRESOURCEW(id + larger))) return bitmap;
  }
  return LoadBitmapW(module, MAKEINTRESOURCEW(id));
}

}  // namespace winui
