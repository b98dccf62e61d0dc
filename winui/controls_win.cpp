/*
 * Wraps raw Win32 list views, image lists and icon statics so that the program's dialogs can drive
 * them with GBK strings. A caller names a control by window and id; the handle found for it is the
 * key to a cached list view wrapper or to the icon that a static now shows. Text is widened on its
 * way into a control and narrowed on its way out. Both caches last as long as the WinControls
 * object, and icons read from files are destroyed here, once copied into an image list or replaced
 * in a static.
 */
#include "winui/controls_win.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "text/wide.h"
#include "ui/dpi.h"
#include "winui/dialog_host.h"
#include "winui/system_dll.h"
#include "winui/window_dpi.h"

namespace winui {
namespace {

constexpr int kImageSize = 32;  // at 96 DPI
constexpr COLORREF kTransparent = RGB(255, 255, 255);

// The height of `bitmap`, or `otherwise` without one.
int HeightOf(HBITMAP bitmap, int otherwise) {
  // The height is used because a strip may hold several images side by side, which makes its width
  // a multiple of the image size.
  BITMAP info;
  return bitmap && GetObjectW(bitmap, sizeof info, &info) ? info.bmHeight : otherwise;
}

class Win32ImageList : public ui::ImageList {
 public:
  // The images are as large as the first one is drawn for `dpi`, so that no image is stretched.
  Win32ImageList(int bitmapId, int dpi) {
    HBITMAP first = LoadBitmapForDpi(bitmapId, dpi);
    // Without a bitmap the size is computed instead: 32 at 96 DPI, so 48 at 144 DPI. Icons added
    // later are extracted at this same size.
    size_ = HeightOf(first, ui::ScaleForDpi(kImageSize, dpi));
    list_ = ImageList_Create(size_, size_, ILC_COLOR32 | ILC_MASK, 1, 0);
    if (first) {
      // The strip is cut into as many square images as its width holds, and white pixels become
      // transparent. The list keeps its own copy, so the bitmap can be deleted at once.
      ImageList_AddMasked(list_, first, kTransparent);
      DeleteObject(first);
    }
  }
  ~Win32ImageList() override { ImageList_Destroy(list_); }
  Win32ImageList(const Win32ImageList&) = delete;
  Win32ImageList& operator=(const Win32ImageList&) = delete;

  HIMAGELIST Handle() const { return list_; }
  bool AddIcon(const std::string& file, int index) override {
    HICON icon = ExtractFileIcon(file, index, size_);
    // Nothing is added on failure, so later images would sit one position lower than a caller
    // counting its files expects. AddFirstImage can fill the gap.
    if (!icon) return false;
    ImageList_AddIcon(list_, icon);
    DestroyIcon(icon);
    return true;
  }
  void AddFirstImage() override {
    // ImageList_GetIcon makes a new icon, which has to be destroyed here once the list has copied
    // it.
    HICON icon = ImageList_GetIcon(list_, 0, ILD_NORMAL);
    ImageList_AddIcon(list_, icon);
    DestroyIcon(icon);
  }
  bool ReplaceWithIcon(int position, const std::string& file, int index) override {
    HICON icon = ExtractFileIcon(file, index, size_);
    const bool held = icon != nullptr;
    // The position is overwritten even when the file yields no icon: it then shows image 0, and
    // the false result tells the caller so.
    if (!held) icon = ImageList_GetIcon(list_, 0, ILD_NORMAL);
    ImageList_ReplaceIcon(list_, position, icon);
    DestroyIcon(icon);
    return held;
  }
  // Images behind the removed one move down: after position 2 of five goes, 3 and 4 become 2 and
  // 3, so items that refer to them need new image numbers.
  void Remove(int position) override { ImageList_Remove(list_, position); }

 private:
  int size_;
  HIMAGELIST list_;
};

class Win32ListView : public ui::ListView {
 public:
  explicit Win32ListView(HWND list) : list_(list) {}

  void InsertColumn(int column, const std::string& title, int width) override {
    std::wstring text = gbk::ToWide(title);
    LVCOLUMNW c{};
    c.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    c.fmt = LVCFMT_LEFT;
    c.cx = width;
    // The structure takes a non-const pointer, hence &text[0]; on an empty string that is the
    // terminating null.
    c.pszText = &text[0];
    // The column's position doubles as its subitem number, so ItemText and SetItemText can use the
    // same number.
    c.iSubItem = column;
    SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
  }
  void SetColours(unsigned long background, unsigned long textBackground) override {
    SendMessageW(list_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageW(list_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(textBackground));
  }
  void SetMode(ui::ListMode mode) override {
    DWORD type = LVS_ICON;
    if (mode == ui::ListMode::kSmallIcons) type = LVS_SMALLICON;
    if (mode == ui::ListMode::kList) type = LVS_LIST;
    if (mode == ui::ListMode::kReport) type = LVS_REPORT;
    const LONG_PTR style = GetWindowLongPtrW(list_, GWL_STYLE);
    // Just the view type bits are swapped; the list's other style bits stay as they were.
    SetWindowLongPtrW(list_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(LVS_TYPEMASK)) | type);
    // The list lays its items out anew, but paints over what the old view left only when told.
    InvalidateRect(list_, nullptr, TRUE);
  }
  void SetNormalImages(ui::ImageList* images) override {
    // The cast is unchecked: a list passed here must come from MakeImageList. Null takes the
    // images away.
    HIMAGELIST h = images ? static_cast<Win32ImageList*>(images)->Handle() : nullptr;
    SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(h));
  }
  void DeleteAllItems() override { SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0); }
  int InsertItem(int index, const std::string& text, int image) override {
    std::wstring t = gbk::ToWide(text);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = &t[0];
    item.iImage = image;
    // The result is the index the control gave the item, or -1 when it was not inserted.
    return static_cast<int>(SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  }
  int ItemCount() const override { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }
  std::string ItemText(int item, int column) const override {
    std::vector<wchar_t> buffer(256);
    for (;;) {
      LVITEMW it{};
      it.iSubItem = column;
      it.pszText = buffer.data();
      it.cchTextMax = static_cast<int>(buffer.size());
      const LRESULT n = SendMessageW(list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it));
      // The control cuts long text to the buffer and returns the length it copied, so a full
      // buffer may mean lost text. With 256 places, 254 characters are accepted, but 255 lead to
      // another try with 1024, then 4096 and so on.
      if (static_cast<size_t>(n) + 1 < buffer.size()) return gbk::FromWide(std::wstring(buffer.data(), n));
      buffer.resize(buffer.size() * 4);
    }
  }
  void SetItemText(int item, int column, const std::string& text) override {
    std::wstring t = gbk::ToWide(text);
    LVITEMW it{};
    it.iSubItem = column;
    it.pszText = &t[0];
    SendMessageW(list_, LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it));
  }
  int SelectionMark() const override { return static_cast<int>(SendMessageW(list_, LVM_GETSELECTIONMARK, 0, 0)); }
  // The marked item is shown selected too; -1 leaves none selected.
  void SetSelectionMark(int item) override {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 addresses all items at once, and the zero state under this mask clears selection
    // and focus everywhere. This must come before the new item is marked, or it would be cleared
    // too.
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (item >= 0) {
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
      SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
    }
    SendMessageW(list_, LVM_SETSELECTIONMARK, 0, item);
  }

 private:
  HWND list_;
};

HWND HandleOf(ui::Window& window) { return static_cast<HWND>(window.Native()); }

}  // namespace

HICON ExtractFileIcon(const std::string& file, int index, int pixels) {
  // PrivateExtractIconsW picks the file's image nearest in size, where ExtractIconExW gives the
  // system's large icon size only.
  static auto* const extract =
      Lazy<UINT WINAPI(LPCWSTR, int, int, int, HICON*, UINT*, UINT, UINT)>(L"user32.dll", "PrivateExtractIconsW");
  HICON icon = nullptr;
  // The lookup runs once, and a null result is kept as well. A negative index is refused here
  // because Windows would read it as a resource id, not a position.
  if (!extract || index < 0) return nullptr;
  const UINT got = extract(gbk::ToWide(file).c_str(), index, pixels, pixels, &icon, nullptr, 1, LR_DEFAULTCOLOR);
  // Zero means that no icon was extracted, and -1 as an unsigned value that the file was not
  // found.
  if (got == 0 || got == static_cast<UINT>(-1)) return nullptr;
  return icon;
}

WinControls::WinControls() = default;

WinControls::~WinControls() {
  for (auto& shown : icons_) DestroyIcon(shown.second);
}

ui::ListView& WinControls::ListViewOf(ui::Window& window, int id) {
  HWND list = GetDlgItem(HandleOf(window), id);
  // The first request for a control leaves a null entry that is filled at once; later ones return
  // the same wrapper. The reference stays valid as the map grows, since the map holds pointers.
  std::unique_ptr<ui::ListView>& view = lists_[list];
  if (!view) view = std::make_unique<Win32ListView>(list);
  return *view;
}

std::unique_ptr<ui::ImageList> WinControls::MakeImageList(int bitmapId, int dpi) {
  return std::make_unique<Win32ImageList>(bitmapId, dpi);
}

int WinControls::IconCount(const std::string& file) {
  static auto* const extract = Lazy<decltype(ExtractIconExW)>(L"shell32.dll", "ExtractIconExW");
  if (!extract) return 0;
  // Index -1 with no arrays to fill asks for the number of icons and extracts none.
  const UINT count = extract(gbk::ToWide(file).c_str(), -1, nullptr, nullptr, 0);
  return count == static_cast<UINT>(-1) ? 0 : static_cast<int>(count);
}

void WinControls::ShowIcon(ui::Window& window, int id, const std::string& file, int index) {
  HWND view = GetDlgItem(HandleOf(window), id);
  HICON icon = ExtractFileIcon(file, index, ui::Scaled(window, kImageSize));
  // The static gets the new icon before the old one is destroyed below, so it never holds a dead
  // handle. A null icon empties the static, and null is then what the map remembers.
  SendMessageW(view, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // The static does not own what it shows: the icon goes when it is replaced, or with the program.
  HICON& shown = icons_[view];
  if (shown) DestroyIcon(shown);
  shown = icon;
}

int WinControls::RunModal(ui::Dialog& dialog, ui::Window& owner) {
  // The host lives on the stack for the whole modal loop, and its window is gone by the time the
  // result is returned.
  DialogHost host(dialog);
  return host.RunModal(HandleOf(owner));
}

}  // namespace winui
