// The help file as the build compiled it, read back with chmls: every page of the project is in
// it, the contents and the index lead only to pages that are there, every link between pages
// lands, and the pages are GBK text as the viewer of a Chinese help file reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What `command` printed; a failed command fails the test.
std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every capture of `pattern` in `text`.
std::set<std::string> All(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  const std::regex re(pattern);
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.insert((*it)[1]);
  return found;
}

struct HelpFile {
  TempDir dir;
  // chmls locks the file it opens and fails at once when another process holds it, so each test
  // reads its own copy (ctest runs the tests side by side).
  std::string chm = dir.Path() + "/orvane.chm";
  std::set<std::string> listed;  // the names in the file, as "pages/bar.html"

  HelpFile() {
    fs::copy_file(ORVANE_HELP_FILE, chm);
    std::istringstream lines(Run("chmls -n list '" + chm + "'"));
    for (std::string line; std::getline(lines, line);)
      if (line.size() > 1 && line[0] == '/' && line.back() != '/' && line[1] != '#' && line[1] != '$')
        listed.insert(line.substr(1));
  }
  // The file `name` extracted from the help file.
  std::string Extract(const std::string& name) {
    Run("chmls extract '" + chm + "' '/" + name + "' extracted");
    return ReadFile("extracted");
  }
};

TEST(HelpFile, HoldsEveryPageWithContentsAndIndexThatLeadToThem) {
  HelpFile help;
  std::set<std::string> pages;
  for (const auto& entry : fs::directory_iterator(std::string(ORVANE_SOURCE_DIR) + "/help/pages"))
    pages.insert("pages/" + entry.path().filename().string());
  ASSERT_FALSE(pages.empty());
  for (const std::string& page : pages)
    EXPECT_TRUE(help.listed.count(page)) << page << " is not in the help file";

  for (const char* sitemap : {"orvane.hhc", "orvane.hhk"}) {
    ASSERT_TRUE(help.listed.count(sitemap)) << sitemap;
    const std::set<std::string> targets =
        All(help.Extract(sitemap), "name=\"Local\" value=\"pages\\\\([^\"]+)\"");
    EXPECT_FALSE(targets.empty()) << sitemap;
    for (const std::string& t : targets)
      EXPECT_TRUE(help.listed.count("pages/" + t)) << sitemap << " -> " << t;
    if (std::string(sitemap) != "orvane.hhc") continue;
    for (const std::string& page : pages) {
      if (page.size() > 5 && page.compare(page.size() - 5, 5, ".html") == 0) {
        EXPECT_TRUE(targets.count(page.substr(6))) << page << " cannot be reached from the contents";
      }
    }
  }
}

TEST(HelpFile, LinksLandAndPagesAreGbk) {
  HelpFile help;
  const std::string files = help.Extract("pages/files.html");
  EXPECT_NE(files.find("charset=gb2312"), std::string::npos);
  EXPECT_NE(files.find("复制到 U 盘"), std::string::npos) << "the backup, in GBK";
  for (const std::string& name : help.listed) {
    if (name.compare(0, 6, "pages/") != 0 || name.find(".html") == std::string::npos) continue;
    for (const std::string& link : All(help.Extract(name), "(?:href|src)=\"([^\"#:]+)\""))
      EXPECT_TRUE(help.listed.count("pages/" + link)) << name << " links to " << link;
  }
}

}  // namespace
