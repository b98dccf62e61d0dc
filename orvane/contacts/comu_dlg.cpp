#include "orvane/contacts/comu_dlg.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "config/line_reader.h"
#include "files/files.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/orvane_texts.h"
#include "ui/notifications.h"

namespace {

// A card left with unsaved changes is asked about: a form of many fields is easily changed by a
// stray click, and a question shows which card is meant.
const RecordFiles kCardFiles = {kContactCounter, kContactFiles, IDC_COMU_ID_LABEL,
                                IDC_COMU_SAVE,   IDC_COMU_NAME, texts::kContactCardWhat};

// The notifications by which a field tells that the user changed it.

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
    : CRecordPanel(IDD_CONTACTS, bar, services, kCardFiles), xml_(services) {}

void CComuDlg::OnInitDialog() {
  ui::Window& w = Wnd();
  ui::SetItemTips(w, texts::kContactTips);
  w.SetListItems(IDC_COMU_CLASS,
                 std::vector<std::string>(std::begin(kContactClassNames), std::end(kContactClassNames)));
  w.SetListItems(IDC_COMU_BIRTH_MONTH, Numbers(12));
  w.SetListItems(IDC_COMU_BIRTH_DAY, Numbers(31));
  LoadCounter();
  w.SetItemText(IDC_COMU_ID_LABEL, texts::kContactIdLabel);
  MarkSaved();
}

void CComuDlg::FieldChanged() {
  if (!filling_) ShowUnsavedMark();  // the panel's own filling is marked saved once it is done
}

bool CComuDlg::FieldNotification(int id, int code) {
  for (const TextField& f : kTextFields) {
    if (f.control != id) continue;
    if (code == ui::kEditFocused) SetTextBox(id);  // the focus comes back here after a save
    if (code == ui::kEditChanged) FieldChanged();
    return true;
  }
  for (const ListField& f : kListFields) {
    if (f.control != id) continue;
    if (code == ui::kSelectionChanged) FieldChanged();
    return true;
  }
  if (id != IDC_COMU_MALE && id != IDC_COMU_FEMALE) return false;
  if (code == ui::kClicked) FieldChanged();
  return true;
}

void CComuDlg::OnCommand(int id, int code) {
  if (FieldNotification(id, code)) return;
  switch (id) {
    case IDC_COMU_NEW:
      StartNew();
      break;
    case IDC_COMU_SAVE:
      SaveByUser();
      break;
    case IDC_COMU_PREVIOUS:
      Browse(-1);
      break;
    case IDC_COMU_NEXT:
      Browse(+1);
      break;
    case IDC_COMU_DELETE:
      DeleteRecord();
      break;
    case IDC_COMU_COLLAPSE:
      CollapseToBar();
      break;
    case IDC_COMU_REMINDER:
      Message(texts::kNoReminder, texts::kInfoCaption, svc::kMbIconInformation);
      break;
    case IDC_COMU_SEARCH:
      Message(texts::kNoSearch, texts::kInfoCaption, svc::kMbIconInformation);
      break;
    default:
      CRecordPanel::OnCommand(id, code);
      break;
  }
}

void CComuDlg::NewRecord() {
  ui::Window& w = Wnd();
  filling_ = true;
  for (const TextField& f : kTextFields) w.SetItemText(f.control, "");
  // No choice in a list also empties what was typed into it.
  for (const ListField& f : kListFields) w.SetListSelection(f.control, -1);
  w.SetChecked(IDC_COMU_MALE, false);
  w.SetChecked(IDC_COMU_FEMALE, false);
  filling_ = false;
  StartNewRecord();
}

bool CComuDlg::SaveScreen(SaveKind kind) {
  // Unattended, what the user typed goes before what the broken file could not give.
  if (currentId_ == partlyReadId_ && kind != SaveKind::kUnattended &&
      Message(texts::kCardReadInPart, texts::kCardReadInPartCaption,
              svc::kMbYesNo | svc::kMbIconWarning | svc::kMbDefaultSecond) != svc::kIdYes)
    return false;
  if (!SaveRecord(ScreenRecord(), kind)) return false;
  if (currentId_ == partlyReadId_) partlyReadId_ = -1;  // the file holds the screen now
  return true;
}

std::string CComuDlg::ScreenRecord() const {
  std::string bytes;
  xml_.WriteContact(bytes, FromControls());
  return bytes;
}

bool CComuDlg::ShowRecord(long long id) {
  // Read whole in a few large reads: a long note in small ones takes a third of a second under Wine.
  std::string bytes;
  if (!files::ReadWhole(PathOf(id), bytes)) return false;
  ContactRecord card;
  LineReader reader(bytes);
  // A card that reads only in part shows the rest as a fresh card has it.
  const bool whole = xml_.ReadContact(reader, card);
  partlyReadId_ = whole ? -1 : id;
  ToControls(card);
  return true;
}

ContactRecord CComuDlg::FromControls() const {
  const ui::Window& w = Wnd();
  ContactRecord card;
  for (const TextField& f : kTextFields) card.*f.field = w.ItemText(f.control);
  for (const ListField& f : kListFields) card.*f.field = w.ListSelection(f.control);
  card.male = w.IsChecked(IDC_COMU_MALE) ? 1 : w.IsChecked(IDC_COMU_FEMALE) ? 0 : kSexUnknown;
  return card;
}

void CComuDlg::ToControls(const ContactRecord& card) {
  ui::Window& w = Wnd();
  filling_ = true;
  for (const TextField& f : kTextFields) w.SetItemText(f.control, card.*f.field);
  for (const ListField& f : kListFields) w.SetListSelection(f.control, card.*f.field);
  w.SetChecked(IDC_COMU_MALE, card.male == 1);
  w.SetChecked(IDC_COMU_FEMALE, card.male == 0);
  filling_ = false;
}
