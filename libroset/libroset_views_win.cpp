#include "libroset/libroset_views_win.h"

#include <commctrl.h>
#include <commdlg.h>

#include "libroset/hover_button_win.h"
#include "libroset/libroset_ids.h"
#include "libroset/managers/manager_view_win.h"
#include "text/wide.h"
#include "winui/system_dll.h"

// ---- The main window's surroundings ----

HWND WinLibrarianPort::Tree() const { return GetDlgItem(window_, IDC_LIB_TREE); }

// Holds do not nest: one release turns drawing on again however many holds came before it. Changes
// made meanwhile were not painted, so the release invalidates the whole tree.
void WinLibrarianPort::HoldTreeRedraw(bool hold) {
  SendMessageW(Tree(), WM_SETREDRAW, hold ? FALSE : TRUE, 0);
  if (!hold) InvalidateRect(Tree(), nullptr, TRUE);
}

lib::TreeItem WinLibrarianPort::InsertTreeItem(lib::TreeItem parent, lib::TreeItem after, const std::string& text,
                                               bool folds) {
  // The insert structure points into this string, so it must live until SendMessageW returns; the
  // tree keeps its own copy of the text.
  std::wstring wide = gbk::ToWide(text);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent ? static_cast<HTREEITEM>(parent) : TVI_ROOT;
  insert.hInsertAfter = after ? static_cast<HTREEITEM>(after) : TVI_FIRST;
  // The number of children is told, not counted: a folder's items come when it first unfolds.
  insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
  insert.item.pszText = wide.data();
  insert.item.cChildren = folds ? 1 : 0;
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(Tree(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// The mask names just the child count, so the label stays as it is. Clearing the flag removes the
// + but deletes no items.
void WinLibrarianPort::SetTreeItemFolds(lib::TreeItem item, bool folds) {
  TVITEMW change{};
  change.mask = TVIF_HANDLE | TVIF_CHILDREN;
  change.hItem = static_cast<HTREEITEM>(item);
  change.cChildren = folds ? 1 : 0;
  SendMessageW(Tree(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

void WinLibrarianPort::DeleteTreeItem(lib::TreeItem item) { TreeView_DeleteItem(Tree(), static_cast<HTREEITEM>(item)); }

void WinLibrarianPort::SelectTreeItem(lib::TreeItem item) {
  TreeView_SelectItem(Tree(), static_cast<HTREEITEM>(item));
}

lib::TreeItem WinLibrarianPort::SelectedTreeItem() const { return TreeView_GetSelection(Tree()); }

void WinLibrarianPort::ClientToScreen(int& x, int& y) const {
  POINT p{x, y};
  ::ClientToScreen(window_, &p);
  x = p.x;
  y = p.y;
}

bool WinLibrarianPort::ChooseSaveName(const std::string& filter, const std::string&, std::string& path) {
  // The caller adds the card's ending to a name chosen without it.
  const std::wstring f = winui::DialogFilter(gbk::ToWide(filter));
  wchar_t file[32768] = L"";
  // A path too long for the buffer is cut and still ends in a null. The size is counted in
  // characters, not bytes.
  lstrcpynW(file, gbk::ToWide(path).c_str(), static_cast<int>(sizeof file / sizeof file[0]));
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = window_;
  ofn.lpstrFilter = f.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file / sizeof file[0];
  // Browsing must not move the process's current folder, because the registry is opened relative
  // to it.
  ofn.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  static auto* const getSaveFileName = winui::Lazy<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
  // Cancelling, a dialog error and a function that could not be found all end here, with the
  // caller's path unchanged.
  if (!getSaveFileName || !getSaveFileName(&ofn)) return false;
  path = gbk::FromWide(std::wstring(file));
  return true;
}

// ---- The main window ----

void CLibrarianView::OnCreated() {
  port_.Bind(hwnd_);
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_LIBROSET_ICON));
  SetIcon(icon_);
  face_.Reset(CreateSolidBrush(kLibDialogColour));
  list_.Reset(CreateSolidBrush(kLibListColour));
  HWND tree = Item(IDC_LIB_TREE);
  TreeView_SetBkColor(tree, kLibListColour);
  TreeView_SetTextColor(tree, RGB(0, 0, 0));
  CHoverButton::Bind(hwnd_, {IDOK, IDC_LIB_MANAGE_LIBRARIES, IDC_LIB_MANAGE_INDEX, IDC_LIB_MANAGE_BOOKMARKS,
                             IDC_LIB_VIEW_LIBRARY, IDC_LIB_SAVE, IDC_LIB_ADD_BOOKMARK, IDC_LIB_PREVIOUS,
                             IDC_LIB_NEXT, IDC_LIB_VIEW_CARD, IDC_LIB_MANAGE_CLASSES, IDC_LIB_MANAGE_SOURCES,
                             IDC_LIB_MANAGE_STYLES, IDC_LIB_BROWSE, IDC_LIB_NEW_CARD, IDC_LIB_DELETE_CARD});
}

bool CLibrarianView::PreTranslateMessage(MSG& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    wchar_t kind[16] = L"";
    HWND focus = GetFocus();
    HWND parent = focus ? GetParent(focus) : nullptr;
    GetClassNameW(focus, kind, 16);
    const bool oneLineEdit =
        lstrcmpiW(kind, L"Edit") == 0 && !(GetWindowLongPtrW(focus, GWL_STYLE) & ES_MULTILINE);
    // A drop-down's field is an edit box inside it; Enter in an open list chooses the item.
    const bool openList = parent && parent != hwnd_ && SendMessageW(parent, CB_GETDROPPEDSTATE, 0, 0);
    if (oneLineEdit && !openList) return true;
  }
  return winui::DialogHost::PreTranslateMessage(msg);
}

bool CLibrarianView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_QUERYENDSESSION:
      result = dlg_.OnQueryEndSession() ? TRUE : FALSE;
      return true;
    case kTreeSelectedMessage:
      dlg_.OnTreeSelectionChanged();
      return true;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom != IDC_LIB_TREE) return false;
      if (header->code == NM_DBLCLK) dlg_.OnTreeDoubleClick();
      // A selection the user made (not the window's own) shows its entry once the tree is done
      // with the click: the question about unsaved edits may come first.
      if (header->code == TVN_SELCHANGEDW) {
        const UINT action = reinterpret_cast<const NMTREEVIEWW*>(lParam)->action;
        if (action == TVC_BYMOUSE || action == TVC_BYKEYBOARD) PostMessageW(hwnd_, kTreeSelectedMessage, 0, 0);
      }
      if (header->code == TVN_ITEMEXPANDINGW) {
        const auto* expanding = reinterpret_cast<const NMTREEVIEWW*>(lParam);
        if (expanding->action & TVE_EXPAND) dlg_.OnTreeUnfolding(expanding->itemNew.hItem);
      }
      return false;  // the folder unfolds
    }
    case WM_DRAWITEM:
      if (!CHoverButton::Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return false;
      result = TRUE;
      return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wParam), kLibDialogColour);
      result = reinterpret_cast<INT_PTR>(face_.get());
      return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), kLibListColour);
      result = reinterpret_cast<INT_PTR>(list_.get());
      return true;
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<INT_PTR>(icon_);
      return true;
    case WM_PAINT:
      return PaintIconWhenMinimised(icon_);
    default:
      return false;
  }
}

// ---- The popup ----

bool CShowMsgView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_WINDOWPOSCHANGING) {
    // The popup only tells what the main window is doing: showing it never takes the activation
    // from the main window. Under Wine an activated window is also handed to the window manager,
    // and hiding it then waits for the manager's answer (two seconds when there is none) at every
    // step of the start-up and after every save.
    reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
    return false;
  }
  if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC) return false;
  SetBkColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(CShowMsgDlg::kBackground));
  result = reinterpret_cast<INT_PTR>(face_.get());
  return true;
}

// ---- Runner and maker ----

int LibrosetWindows::RunModal(ui::Dialog& dialog, svc::NativeWindow owner) {
  // The cast is unchecked: the template number alone vouches for the type, so no other dialog
  // class may use this number.
  if (dialog.TemplateId() == IDD_LIBRARIAN) {
    CLibrarianView view(static_cast<CLibrarianDlg&>(dialog), port_);
    return view.RunModal(static_cast<HWND>(owner));
  }
  if (CManagerView::ShowsTemplate(dialog.TemplateId())) {
    CManagerView view(dialog);
    return view.RunModal(static_cast<HWND>(owner));
  }
  winui::DialogHost host(dialog);
  return host.RunModal(static_cast<HWND>(owner));
}

bool LibrosetWindows::Create(ui::Dialog& dialog, svc::NativeWindow owner) {
  // The popup is Libroset's one modeless window.
  auto host = std::make_unique<CShowMsgView>(static_cast<CShowMsgDlg&>(dialog));
  // When creation fails, the host is destroyed on return and the map keeps no entry for the
  // dialog.
  if (!host->CreateModeless(static_cast<HWND>(owner))) return false;
  // The dialog's address is the key, so the dialog must stay at that address until Destroy. A
  // second Create for it replaces the earlier host.
  modeless_[&dialog] = std::move(host);
  return true;
}

// Erasing the entry destroys the host it owns; a dialog that has no entry is ignored.
void LibrosetWindows::Destroy(ui::Dialog& dialog) { modeless_.erase(&dialog); }
