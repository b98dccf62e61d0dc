#pragma once
// Functions of the system DLLs that most starts never need (the common dialogs, the shell, OLE),
// loaded at their first use.
#include <windows.h>

#include <string>

namespace winui {

template <class Function>
Function* Lazy(const wchar_t* dll, const char* name) {
  HMODULE module = GetModuleHandleW(dll);
  // From the system folder only: a DLL of that name in the program folder is never taken.
  if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

// A "Name|pattern|" filter as the double-zero-ended list the file dialogs want.
inline std::wstring DialogFilter(const std::wstring& filter) {
  std::wstring f = filter;
  for (wchar_t& c : f)
    if (c == L'|') c = L'\0';
  f.push_back(L'\0');
  return f;
}

}  // namespace winui
