#include "orvane/contacts/comu_dlg.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "config/config_file.h"
#include "config/line_reader.h"
#include "files/files.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/shell/highest_file_id.h"
#include "orvane/shell/orvane_ids.h"
#include "text/scan.h"

namespace {

const char* const kConfigPath = "set\\sets.conf";
const char* const kFolder = "communication\\";
const char* const kPrefix = "com.";
const char* const kSuffix = ".xml";

// The card's fields kept as text, each in its own edit box.
struct TextField {
  int control;
  std::string ContactRecord::*field;
};
const TextField kTextFields[] = {
    {IDC_COMU_NAME, &ContactRecord::name},
    {IDC_COMU_BIRTH_YEAR, &ContactRecord::birthYear},
    {IDC_COMU_OFFICE_PHONE, &ContactRecord::officePhone},
    {IDC_COMU_HOME_PHONE, &ContactRecord::homePhone},
    {IDC_COMU_MOBILE_PHONE, &ContactRecord::mobilePhone},
    {IDC_COMU_PAGER, &ContactRecord::pager},
    {IDC_COMU_EMAIL, &ContactRecord::email},
    {IDC_COMU_EMAIL2, &ContactRecord::email2},
    {IDC_COMU_COMPANY_WEB, &ContactRecord::companyWeb},
    {IDC_COMU_HOME_PAGE, &ContactRecord::homePage},
    {IDC_COMU_OICQ, &ContactRecord::oicq},
    {IDC_COMU_ICQ, &ContactRecord::icq},
    {IDC_COMU_ADDRESS, &ContactRecord::address},
    {IDC_COMU_POSTAL_CODE, &ContactRecord::postalCode},
    {IDC_COMU_NOTE, &ContactRecord::note},
};

// The card's fields kept as the selection index of a list: -1 when nothing is chosen.
struct ListField {
  int control;
  int ContactRecord::*field;
};
const ListField kListFields[] = {
    {IDC_COMU_CLASS, &ContactRecord::classIndex},
    {IDC_COMU_BIRTH_MONTH, &ContactRecord::birthMonth},
    {IDC_COMU_BIRTH_DAY, &ContactRecord::birthDay},
};

std::string CardPath(int id) { return kFolder + (kPrefix + std::to_string(id)) + kSuffix; }

// "1" to `count`, right-aligned in two places.
std::vector<std::string> Numbers(int count) {
  std::vector<std::string> items;
  for (int n = 1; n <= count; ++n) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", n);
    items.push_back(text);
  }
  return items;
}

}  // namespace

CComuDlg::CComuDlg(const svc::Services& services, CShellBar& bar)
    : CPanel(IDD_CONTACTS, bar), services_(services), xml_(services) {}

void CComuDlg::OnInitDialog() {
  ui::Window& w = Wnd();
  w.SetListItems(IDC_COMU_CLASS,
                 std::vector<std::string>(std::begin(kContactClassNames), std::end(kContactClassNames)));
  w.SetListItems(IDC_COMU_BIRTH_MONTH, Numbers(12));
  w.SetListItems(IDC_COMU_BIRTH_DAY, Numbers(31));

  CConfigFile config;
  config.Open(kConfigPath);
  int stored = 0;  // a missing or unreadable counter counts as 0
  scan::Int(config.Get("COMU", "maxid"), stored);
  config.Close();
  // The counter is stored only at a clean exit: cards saved before a crash are on disk beyond
  // it, and a new card must not take one of their files.
  nextIdAtOpen_ = stored;
  nextId_ = std::max(stored, HighestFileId(kFolder, kPrefix, kSuffix) + 1);
  currentId_ = nextId_;
  w.SetItemText(IDC_COMU_ID_LABEL, "id:");
}

void CComuDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_COMU_NEW:
      NewCard();
      break;
    case IDC_COMU_SAVE:
      Save();
      break;
    case IDC_COMU_PREVIOUS:
      Previous();
      break;
    case IDC_COMU_NEXT:
      Next();
      break;
    case IDC_COMU_DELETE:
      Delete();
      break;
    case IDC_COMU_COLLAPSE:
      CollapseToBar();
      break;
    case IDC_COMU_REMINDER:
      Tell("Sorry,The awoke not support in this version!", "info", svc::kMbIconInformation);
      break;
    case IDC_COMU_SEARCH:
      Tell("Sorry,The search not support in this version!", "info", svc::kMbIconInformation);
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

void CComuDlg::OnClose() {
  if (nextIdAtOpen_ < nextId_) {
    CConfigFile config;
    config.Open(kConfigPath);
    config.Set("COMU", "maxid", std::to_string(nextId_));
    config.Save();
    config.Close();
  }
  CPanel::OnClose();
}

void CComuDlg::NewCard() {
  ui::Window& w = Wnd();
  for (const TextField& f : kTextFields) w.SetItemText(f.control, "");
  // No choice in a list also empties what was typed into it.
  for (const ListField& f : kListFields) w.SetListSelection(f.control, -1);
  w.SetChecked(IDC_COMU_MALE, false);
  w.SetChecked(IDC_COMU_FEMALE, false);
  currentId_ = nextId_;
  ShowId();
}

void CComuDlg::Save() {
  const std::string path = CardPath(currentId_);
  if (currentId_ == nextId_) ++nextId_;  // before the file opens: a failed save uses up the id
  std::string bytes;
  xml_.WriteContact(bytes, FromControls());
  if (!files::WriteWhole(path, bytes)) {
    Tell("Can`t Open " + path + " to write!", path, svc::kMbOk);
    return;
  }
  Tell("Message send to " + path + " Sucesful!", "notice", svc::kMbIconInformation);
  ShowId();
}

// A scan that finds no card leaves the current id with the card on screen, so that saving it
// never writes it into another card's file.
void CComuDlg::Previous() {
  if (nextId_ == 0) return;
  int id = currentId_ - 1;
  while (!Load(id)) {
    if (id == 0) return;
    id = id > 0 ? id - 1 : 0;
  }
}

void CComuDlg::Next() {
  if (nextId_ == 0) return;
  if (currentId_ >= nextId_ - 1) {
    NewCard();  // past the last card comes a new one
    return;
  }
  int id = currentId_ + 1;
  while (!Load(id)) {
    if (id >= nextId_ - 1) return;
    ++id;
  }
}

void CComuDlg::Delete() {
  const std::string path = CardPath(currentId_);
  if (services_.prompts.ShowMessage(Wnd().Native(), "你确实要删除 " + path + " 文件吗?", "确认",
                                    svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
    return;
  if (files::RemoveFile(path))
    Tell("成功删除 " + path + "!", "信息", svc::kMbIconInformation);
  else
    Tell("删除文件 " + path + "时出错,请手动删除.", "信息", svc::kMbIconInformation);
}

bool CComuDlg::Load(int id) {
  std::FILE* file = files::OpenForRead(CardPath(id));
  if (!file) return false;
  ContactRecord card;
  {
    LineReader reader(file);
    // A card that reads only in part shows the rest as a fresh card has it.
    xml_.ReadContact(reader, card);
  }
  std::fclose(file);
  currentId_ = id;
  ToControls(card);
  ShowId();
  return true;
}

void CComuDlg::ShowId() { Wnd().SetItemText(IDC_COMU_ID_LABEL, std::to_string(currentId_) + ":"); }

ContactRecord CComuDlg::FromControls() const {
  const ui::Window& w = Wnd();
  ContactRecord card;
  for (const TextField& f : kTextFields) card.*f.field = w.ItemText(f.control);
  for (const ListField& f : kListFields) card.*f.field = w.ListSelection(f.control);
  card.male = w.IsChecked(IDC_COMU_MALE) ? 1 : 0;  // neither button checked saves a woman
  return card;
}

void CComuDlg::ToControls(const ContactRecord& card) {
  ui::Window& w = Wnd();
  for (const TextField& f : kTextFields) w.SetItemText(f.control, card.*f.field);
  for (const ListField& f : kListFields) w.SetListSelection(f.control, card.*f.field);
  w.SetChecked(IDC_COMU_MALE, card.male == 1);
  w.SetChecked(IDC_COMU_FEMALE, card.male != 1);
}

void CComuDlg::Tell(const std::string& text, const std::string& caption, unsigned style) {
  services_.prompts.ShowMessage(Wnd().Native(), text, caption, style);
}
