#pragma once
// The common dialogs' and the shell's DLLs are loaded when first used, not at every start: they
// pull in the print spooler, OLE and more, which a program that only shows its window never needs.
#include <windows.h>

namespace winui {

template <class Function>
Function* Lazy(const wchar_t* dll, const char* name) {
  HMODULE module = GetModuleHandleW(dll);
  // From the system folder only: a DLL of that name in the program folder is never taken.
  if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace winui
