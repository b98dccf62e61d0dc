// Libroset's managers through the real program from a fresh program folder: a library made from the
// template in a new folder and made the default, a class added to it, a card written there with
// every field and a style, bookmarked, and found in the bookmark manager; the files after each step.
#include <windows.h>
#include <commctrl.h>

#include "libroset_steps.h"
#include "libroset/libroset_ids.h"
#include "libroset/managers/manager_ids.h"

namespace {

using namespace e2e;

const char* const kExe = "Libroset.plus.EXE";
const char* const kTemplate = "set\\null.daum\\";
const char* const kNewLibrary = "datumlib\\new\\";
const char* const kCard = "datumlib\\new\\类甲\\卡一.datum.1.xml";

int TreeCount(HWND w) { return static_cast<int>(SendMessageW(GetDlgItem(w, IDC_LIB_TREE), TVM_GETCOUNT, 0, 0)); }

void CheckHolds(const std::string& data, const std::string& part, const std::string& what) {
  Check(data.find(part) != std::string::npos, what + " holds " + part);
}

// Hovers button `id` of `dialog` and takes a picture of the dialog.
void ShootHovered(const std::string& name, HWND dialog, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dialog, id), &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Sleep(200);
  SetCursorPos((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2);
  Settle(dialog);
  Screenshot(name, dialog);
  SetCursorPos(0, 0);
}

void Exit(Program& p, HWND w) {
  ClickButton(w, IDOK);
  Check(p.WaitExit(5000), "Libroset ends on 退出");
}

}  // namespace

E2E_CASE(libroset_managers_make_a_default_library_a_class_a_card_and_its_bookmark) {
  Folder f(programFolder);
  {
    Program p(f, kExe, "");
    HWND w = WaitLibroset(p, "datumlib\\default");
    // The library manager: 新建 asks for name and folder, makes the folder and copies the template.
    ClickButton(w, IDC_LIB_MANAGE_LIBRARIES);
    HWND libraries = p.WaitDialog({IDC_MANG_LIST, IDC_LIBS_DEFAULT}, "library manager");
    ClickButton(libraries, IDC_MANG_ADD);
    HWND info = p.WaitDialog({IDC_LIB_INFO_NAME, IDC_LIB_INFO_BROWSE}, "library name and folder");
    Settle(info);
    Screenshot("libroset-library-info", info);
    SetItemText(info, IDC_LIB_INFO_NAME, "新库");
    SetItemText(info, IDC_LIB_INFO_PATH, "datumlib\\new");  // no backslash: one is added
    ClickButton(info, IDOK);
    p.AnswerMessage("目录 datumlib\\new\\ 不存在,现在创建它吗?", IDYES);
    Settle(libraries);
    for (const char* file : {"_ _SETS_ _\\class.list", "_ _SETS_ _\\source.list", "_ _SETS_ _\\lineindex.list",
                             "_ _SETS_ _\\bookmark.list", "_ _SETS_ _\\datum.conf", "_ _VIEW_ _\\ViewDatum.html"}) {
      const std::string copy = f.Read(std::string(kNewLibrary) + file);
      Check(copy != "<missing>", std::string("the template's ") + file + " is copied");
      CheckEqual(copy, f.Read(std::string(kTemplate) + file), std::string("the copy of ") + file);
    }
    const std::string registryBefore = f.Read("set\\datumlib.lst");
    // 设为默认项 on the new row; the registry is written on 确定 only.
    RemoteList rows(p.Id(), GetDlgItem(libraries, IDC_MANG_LIST));
    CheckEqual(std::to_string(rows.Count()), "2", "rows of the library manager");
    rows.Select(1);
    ClickButton(libraries, IDC_LIBS_DEFAULT);
    Settle(libraries);
    CheckEqual(rows.Text(1), "新库 **", "the default library's row");
    CheckEqual(f.Read("set\\datumlib.lst"), registryBefore, "the registry before 确定");
    ShootHovered("libroset-manager-libraries", libraries, IDC_LIBS_EDIT);
    ClickButton(libraries, IDOK);
    Settle(w);
    const std::string registry = f.Read("set\\datumlib.lst");
    for (const char* line : {"count=2\r\n", "use=1\r\n", "name1=新库\r\n", "path1=datumlib\\new\r\n"})
      CheckHolds(registry, line, "the registry");
    Exit(p, w);
  }

  // Started again, Libroset shows the new default library.
  Program p(f, kExe, "");
  HWND w = WaitLibroset(p, "datumlib\\new");
  CheckEqual(std::to_string(TreeCount(w)), "0", "tree items of the new library");

  // The class manager: 添加 makes the class folder, 确定 writes the class list.
  ClickButton(w, IDC_LIB_MANAGE_CLASSES);
  HWND classes = p.WaitDialog({IDC_NAMES_NEW, IDC_MANG_ADD}, "class manager");
  SetItemText(classes, IDC_NAMES_NEW, "类甲");
  ClickButton(classes, IDC_MANG_ADD);
  Settle(classes);
  Check(f.Exists("datumlib\\new\\类甲"), "the class folder is made");
  ShootHovered("libroset-manager-classes", classes, IDC_MANG_ADD);
  ClickButton(classes, IDOK);
  Settle(w);
  const std::string classList = f.Read("datumlib\\new\\_ _SETS_ _\\class.list");
  for (const char* line : {"count=1\r\n", "name0=类甲\r\n", "path0=datumlib\\new\\类甲\\\r\n"})
    CheckHolds(classList, line, "the class list");
  CheckEqual(std::to_string(SendMessageW(GetDlgItem(w, IDC_LIB_CLASS), CB_GETCOUNT, 0, 0)), "1",
             "classes in the drop-down after 确定");

  // A card with every field and a style, saved into the class folder.
  SetItemText(w, IDC_LIB_TITLE, "卡一");
  SetItemText(w, IDC_LIB_KEYWORD, "关键");
  SendMessageW(GetDlgItem(w, IDC_LIB_CLASS), CB_SETCURSEL, 0, 0);
  SetItemText(w, IDC_LIB_SOURCE, "网上");
  SendMessageW(GetDlgItem(w, IDC_LIB_STYLE), CB_SETCURSEL, 0, 0);
  const std::string style = ItemText(w, IDC_LIB_STYLE);
  Check(!style.empty(), "a style is chosen");
  SetItemText(w, IDC_LIB_CONTENT, "第一行\r\n第二行");
  SetItemText(w, IDC_LIB_FILE_NAME, kCard);
  ClickButton(w, IDC_LIB_SAVE);
  Settle(w);
  Check(WaitUntil([&] { return TreeCount(w) == 2; }), "the class folder and its card in the tree");
  const std::string card = f.Read(kCard);
  for (const std::string& part :
       {std::string("<title>卡一</title>"), std::string("<class>类甲</class>"), std::string("<keyword>关键</keyword>"),
        std::string("<source>网上</source>"), std::string("<part>第一行</part>"), std::string("<part>第二行</part>"),
        "href=\"" + f.Path() + "\\xmlstyle\\datumstyle\\" + style + ".xsl\""})
    CheckHolds(card, part, "the saved card");

  // 加入书签 adds the card to the library's bookmark list without showing it.
  ClickButton(w, IDC_LIB_ADD_BOOKMARK);
  p.AnswerMessage("当前文件已经成功加入到书签中了!!");
  Settle(w);
  const std::string bookmarks = f.Read("datumlib\\new\\_ _SETS_ _\\bookmark.list");
  for (const char* part : {"<name>卡一</name>", "<url>datumlib\\new\\类甲\\卡一.datum.1.xml</url>"})
    CheckHolds(bookmarks, part, "the bookmark list");

  // The bookmark manager lists it.
  ClickButton(w, IDC_LIB_MANAGE_BOOKMARKS);
  HWND marks = p.WaitDialog({IDC_MANG_LIST, IDC_CARDS_OPEN}, "bookmark manager");
  RemoteList rows(p.Id(), GetDlgItem(marks, IDC_MANG_LIST));
  CheckEqual(std::to_string(rows.Count()), "1", "rows of the bookmark manager");
  const std::string row = rows.Text(0);
  Check(row.rfind("卡一  (类甲,关键,网上,datumlib\\new\\类甲\\卡一.datum.1.xml,", 0) == 0, "the bookmark's row: " + row);
  ShootHovered("libroset-manager-bookmarks", marks, IDC_MANG_UP);
  ClickButton(marks, IDCANCEL);
  Settle(w);
  CheckEqual(f.Read("datumlib\\new\\_ _SETS_ _\\bookmark.list"), bookmarks, "the bookmark list after 取消");
  Exit(p, w);
}
