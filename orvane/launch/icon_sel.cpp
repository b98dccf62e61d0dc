#include "orvane/launch/icon_sel.h"

#include "files/files.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/orvane_texts.h"
#include "ui/controls.h"

CIconSel::CIconSel(const std::string& file, int selected, const svc::Services& services)
    : ui::Dialog(IDD_ICON_SEL), file_(file), selected_(selected), services_(services) {}

ui::ListView& CIconSel::List() const { return services_.controls.ListViewOf(Wnd(), IDC_ICON_SEL_LIST); }

void CIconSel::OnInitDialog() {
  Wnd().SetItemText(IDC_ICON_SEL_FILE, file_);
  List().InsertColumn(0, texts::kIconColumn, 60);
  Fill();
}

void CIconSel::Fill() {
  ui::ListView& list = List();
  const int count = services_.controls.IconCount(file_);
  list.DeleteAllItems();
  std::unique_ptr<ui::ImageList> images = services_.controls.MakeImageList(IDB_LAUNCH_DEFAULT_ICON, Wnd().Dpi());
  // An icon that cannot be added still takes a place in the image list; otherwise the later icons
  // would shift away from image i + 1.
  for (int i = 0; i < count; ++i)
    if (!images->AddIcon(file_, i)) images->AddFirstImage();
  // The control gets the new images before the move below destroys the old ones it was using.
  list.SetNormalImages(images.get());
  images_ = std::move(images);
  for (int i = 0; i < count; ++i) list.InsertItem(i, "", i + 1);
  list.SetSelectionMark(selected_);
}

void CIconSel::Browse() {
  const std::string folder = files::CurrentDirectory();
  std::string path;
  const bool chosen = services_.prompts.OpenFile(Wnd().Native(), texts::kLaunchExeFilter, "", path);
  // The file dialog can change the current directory, which relative paths depend on, so it is put
  // back even after a cancel.
  files::ChangeDirectory(folder);
  if (!chosen) return;
  file_ = path;
  Wnd().SetItemText(IDC_ICON_SEL_FILE, file_);
  Fill();
}

void CIconSel::OnCommand(int id, int code) {
  if (id == IDC_ICON_SEL_BROWSE)
    Browse();
  else
    ui::Dialog::OnCommand(id, code);
}

void CIconSel::OnOK() {
  // Without an icon marked (a file without icons), the first icon is what the item asks for, as
  // everywhere an icon cannot be had.
  const int mark = List().SelectionMark();
  selected_ = mark >= 0 && mark < List().ItemCount() ? mark : 0;
  file_ = Wnd().ItemText(IDC_ICON_SEL_FILE);
  Wnd().EndDialog(ui::kResultOk);
}
