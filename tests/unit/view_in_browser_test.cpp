// The library view as a current browser shows it from the disk: headless Chromium opens the
// shipped view page by a file:// address, with none of the flags that would let a page read the
// files beside it, and the tree and the card pages must show. A machine without Chromium fails
// this test: the view is not proven there.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "files/files.h"
#include "library/card_pages.h"
#include "library/library_layout.h"
#include "library/library_view.h"
#include "outside_tools.h"
#include "record_fixture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(ORVANE_SOURCE_DIR) + "/data/";

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || std::string("/._-~").find(static_cast<char>(c)) != std::string::npos) {
      url += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      url += escape;
    }
  }
  return url;
}

struct ViewInBrowser : RecordFixture, ::testing::Test {
  TempDir dir;

  // Runs Chromium headless on `path` in a profile of its own; `action` is --dump-dom (the DOM
  // after the page's scripts ran, returned in GBK like the test's texts) or --screenshot=<file>.
  // The profile is its home too: Chromium keeps crash reports and settings under the home folder
  // whatever its profile.
  std::string Chromium(const std::string& path, const std::string& action) {
    std::string profile = (fs::current_path() / "profile-XXXXXX").string();
    if (!::mkdtemp(&profile[0])) ADD_FAILURE() << "no profile folder";
    std::string dom;
    const int status = Shell(
        "env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME=" + Quoted(profile) +
            " chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking "
            "--disable-component-update --disable-sync --window-size=900,700 --user-data-dir=" +
            Quoted(profile) + " " + action + " " + Quoted(FileUrl(path)) +
            " 2>chromium-errors.txt | iconv -f UTF-8 -t GBK",
        &dom);
    EXPECT_EQ(status, 0) << dom << dir.Read("chromium-errors.txt");
    return dom;
  }

  void WriteCard(const std::string& path, const std::string& title, const std::string& content) {
    dir.Write(path, Written([&](std::string& f) {
                xml.WriteDatum(f, title, "类", content, kData + "xmlstyle/datumstyle/default.xsl",
                               kData + "xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd", "", "", "", {});
              }));
  }
};

TEST_F(ViewInBrowser, TheTreeShowsAndACardLinkShowsTheCard) {
  ASSERT_TRUE(Have("chromium")) << "chromium is not installed: the view cannot be shown";
  // A library from the shipped template, two levels below the program folder.
  Shell("mkdir -p datumlib && cp -r " + Quoted(kData + "set/null.daum") + " datumlib/lib");
  WriteCard("datumlib/lib/读书/笔记/书.datum.2.xml", "书", "内容第一行\r\na<b");
  WriteCard("datumlib/lib/未分类/刓.datum.1.xml", "刓", "x");
  WriteCard("datumlib/lib/顶层.datum.3.xml", "顶层", "y");
  ASSERT_TRUE(library::WriteLibraryView(xml, "datumlib\\lib\\"));

  const std::string view = "datumlib/lib/_ _VIEW_ _/";
  const std::string tree = Chromium(view + library::kViewPage, "--dump-dom");
  const std::string book = "card/" + library::CardPageName("读书\\笔记\\书.datum.2.xml");
  for (const std::string& shown : {
           "<summary>读书<span class=\"count\">(1)</span></summary><ul><li class=\"class\"><details>"
           "<summary>笔记<span class=\"count\">(1)</span></summary><ul><li class=\"card\"><a href=\"" +
               book + "\" target=\"_blank\">书</a></li></ul>",
           "<summary>未分类<span class=\"count\">(1)</span></summary><ul><li class=\"card\"><a href=\"card/" +
               library::CardPageName("未分类\\刓.datum.1.xml") + "\" target=\"_blank\">刓</a></li></ul>",
           "<li class=\"card\"><a href=\"card/" + library::CardPageName("顶层.datum.3.xml") +
               "\" target=\"_blank\">顶层</a></li>",
           std::string("共 2 个类别，3 张资料卡"),
       })
    EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;

  // The link, followed as the browser resolves it beside the view page.
  const std::string card = Chromium(view + book, "--dump-dom");
  for (const char* shown : {"<title>书</title>", "<h1>书</h1>", "<p>内容第一行</p>", "<p>a≮b</p>"})
    EXPECT_NE(card.find(shown), std::string::npos) << shown << "\n" << card;

  if (const char* shots = std::getenv("ORVANE_SHOTS")) {
    fs::create_directories(shots);
    Chromium(view + library::kViewPage, "--screenshot=" + Quoted(std::string(shots) + "/library-view.png"));
    Chromium(view + book, "--screenshot=" + Quoted(std::string(shots) + "/card-page.png"));
  }
}

}  // namespace
