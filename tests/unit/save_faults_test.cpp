// Every writer of the programs, made to fail at each step of its save in turn (create the
// temporary file, each write, flush, close, replace): the file on disk stays byte for byte what
// it was, no temporary file is left, and the user is told. The same save without a fault writes
// the new bytes, and a second name of the file (a hard link) still holds the old ones: a save
// never empties a file and writes into it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_names.h"
#include "files/fault_injection.h"
#include "files/files.h"
#include "jot_fixture.h"
#include "jotline/input.h"
#include "jotline/jot_app.h"
#include "jotline/jot_setup_dlg.h"
#include "jotline/jot_ids.h"
#include "orvane/contacts/comu_dlg.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/run_wnd.h"
#include "orvane/notes/note_dlg.h"
#include "orvane/notes/note_ids.h"
#include "save_temporaries.h"
#include "shell_fixture.h"

namespace {

const char* const kOldNote =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n\t<buildtime>2003-4-1 "
    "8:0"
    "</buildtime>\r\n\t<modifytime>2003-4-1 8:0</modifytime>\r\n\t<content>旧的记事</content>\r\n</note>";
// A program folder with the bar and one window of the programs on an in-memory window.
struct Scene {
  BarFixture bar{std::vector<PanelKind>{}};
  FakeWindow w;
  std::unique_ptr<ui::Dialog> window;

  template <class Window, class... Args>
  Window& Open(Args&&... args) {
    auto made = std::make_unique<Window>(std::forward<Args>(args)...);
    Window& result = *made;
    window = std::move(made);
    window->Attach(&w);
    window->OnInitDialog();
    return result;
  }
  void Click(int id) { window->OnCommand(id, 0); }
  std::string LastBox() const { return bar.s.prompts.boxes.empty() ? "" : bar.s.prompts.boxes.back().text; }
};

struct Writer {
  const char* name;
  const char* file;                     // host path of the file the save replaces
  std::function<void(Scene&)> prepare;  // runs without faults
  std::function<void(Scene&)> save;     // the save under test
  const char* failure;                  // what the user is told when it fails
};

void NotesPanel(Scene& s, const std::string& sets) {
  s.bar.dir.Write("set/sets.conf", sets);
  files::CreateFolder("note");
  s.bar.dir.Write("note/n.0.xml", kOldNote);
  s.Open<CNoteDlg>(s.bar.s.services, *s.bar.bar);
}

void ContactsPanel(Scene& s, const std::string& sets) {
  s.bar.dir.Write("set/sets.conf", sets);
  files::CreateFolder("communication");
  ContactRecord old;
  old.name = "旧名";
  std::string bytes;
  XML(s.bar.s.services).WriteContact(bytes, old);
  s.bar.dir.Write("communication/com.0.xml", bytes);
  s.Open<CComuDlg>(s.bar.s.services, *s.bar.bar);
}

const std::string kSets = "[SYS]\r\nhotkey=583\r\n[NOTE]\r\nmaxid=1\r\n[COMU]\r\nmaxid=1\r\n";

const Writer kWriters[] = {
    {"note", "note/n.0.xml",
     [](Scene& s) {
       NotesPanel(s, kSets);
       s.Click(IDC_NOTE_NEW);
       s.Click(IDC_NOTE_PREVIOUS);
       s.w[IDC_NOTE_TEXT].text = "新的记事,长一些";
     },
     [](Scene& s) { s.Click(IDC_NOTE_SAVE); }, "Can`t Open note\\n.0.xml to write!"},
    {"contact card", "communication/com.0.xml",
     [](Scene& s) {
       ContactsPanel(s, kSets);
       s.Click(IDC_COMU_PREVIOUS);
       s.w[IDC_COMU_NAME].text = "新名";
     },
     [](Scene& s) { s.Click(IDC_COMU_SAVE); }, "Can`t Open communication\\com.0.xml to write!"},
    {"notes counter", "set/sets.conf",
     [](Scene& s) {
       NotesPanel(s, kSets);
       s.Click(IDC_NOTE_NEW);
       s.Click(IDC_NOTE_SAVE);  // note 1: the counter grew
     },
     [](Scene& s) { s.window->OnClose(); },
     "不能写入 set\\sets.conf,记录计数没有保存。下次启动时会按已有的记录重新计数。"},
    {"contacts counter", "set/sets.conf",
     [](Scene& s) {
       ContactsPanel(s, kSets);
       s.Click(IDC_COMU_NEW);
       s.Click(IDC_COMU_SAVE);
     },
     [](Scene& s) { s.window->OnClose(); },
     "不能写入 set\\sets.conf,记录计数没有保存。下次启动时会按已有的记录重新计数。"},
    {"launch list", "set/fastrun_coll.lst",
     [](Scene& s) {
       s.bar.dir.Write("set/fastrun_coll.lst", LaunchListText({}));
       s.Open<CRunWnd>(s.bar.s.services, *s.bar.bar);
     },
     [](Scene& s) {
       s.bar.s.prompts.openFiles.push_back({true, "C:\\tools\\编辑器.exe"});
       s.Click(ID_LAUNCH_ADD);
     },
     "不能写入 set\\fastrun_coll.lst ,快速启动的程序列表没有保存。请检查 set 目录是否存在、是否可写。"},
    {"Jotline text", "out.txt",
     [](Scene& s) {
       s.bar.dir.Write("j.conf", kJotConfig);
       s.bar.dir.Write("out.txt", "旧的文字\r\n");
       s.Open<CInput>("j.conf", s.bar.s.services);
       s.w[IDC_INPUT_TEXT].text = "旧的文字\r\n新的一行";
     },
     [](Scene& s) { s.Click(IDC_INPUT_SAVE); }, "Can`t open the file out.txt to write!"},
    {"Jotline settings", "j.conf",
     [](Scene& s) {
       s.bar.dir.Write("j.conf", kJotConfig);
       s.Open<CJotSetupDlg>("j.conf", s.bar.s.services);
       s.w[IDC_SETUP_X].text = "100";
     },
     [](Scene& s) { s.Click(ui::kResultOk); },
     "不能写入配置文件 j.conf ,设置没有保存,这次仍按文件中原来的设置运行。"},
    {"Jotline options", "j.conf", [](Scene& s) { s.bar.dir.Write("j.conf", kJotConfig); },
     [](Scene& s) {
       FakeRunner runner;
       runner.scripts.push_back([](ui::Dialog&, FakeWindow&) { return ui::kResultCancel; });
       CJotApp(s.bar.s.services, runner).Run("-s -x 10 -C j.conf");
     },
     "不能写入配置文件 j.conf ,设置没有保存,这次仍按文件中原来的设置运行。"},
};

// The temporary files of saves in the folder of `file`, a host path.
std::vector<std::string> TemporariesBeside(const std::string& file) {
  const size_t slash = file.rfind('/');
  return SaveTemporariesIn(slash == std::string::npos ? "" : file.substr(0, slash) + "\\");
}

struct SaveFaults : ::testing::TestWithParam<Writer> {
  void TearDown() override { files::faults::FailStep(0); }
};

TEST_P(SaveFaults, AFailedStepKeepsTheOldFileWholeAndTellsTheUser) {
  const Writer& writer = GetParam();
  int steps = 0;
  std::string newBytes;
  {
    Scene clean;
    writer.prepare(clean);
    const std::string old = clean.bar.dir.Read(writer.file);
    ASSERT_EQ(::link(writer.file, "second-name"), 0);
    files::faults::FailStep(0);
    writer.save(clean);
    steps = files::faults::StepsTaken();
    newBytes = clean.bar.dir.Read(writer.file);
    EXPECT_NE(newBytes, old);
    EXPECT_EQ(clean.bar.dir.Read("second-name"), old) << "the save wrote into the file";
    EXPECT_NE(clean.LastBox(), writer.failure);
  }
  ASSERT_GE(steps, 5) << "create, write, flush, close, replace";
  for (int n = 1; n <= steps; ++n) {
    SCOPED_TRACE("failing step " + std::to_string(n));
    Scene s;
    writer.prepare(s);
    const std::string old = s.bar.dir.Read(writer.file);
    files::faults::FailStep(n);
    writer.save(s);
    files::faults::FailStep(0);
    EXPECT_EQ(s.bar.dir.Read(writer.file), old);
    EXPECT_EQ(TemporariesBeside(writer.file), std::vector<std::string>{});
    EXPECT_EQ(s.LastBox(), writer.failure);
    // Saved again without a fault: the new bytes, and still no temporary file.
    writer.save(s);
    EXPECT_EQ(TemporariesBeside(writer.file), std::vector<std::string>{});
    EXPECT_NE(s.bar.dir.Read(writer.file), old);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaults, ::testing::ValuesIn(kWriters),
                         case_names::ByField(&Writer::name));

}  // namespace
