/*
 * Drives the bookmark browser of the datum editor through in-memory windows, from opening to
 * closing. A test that needs classes, bookmarks or cards writes them into the program folder
 * before Open, which starts the editor and clicks its way to the browser. Commands and
 * notifications then go straight to the tree object, and the results are read from the fake
 * controls. Editor and browser take turns in one place below the bar, so several tests also follow
 * which of the two is the current panel.
 */
#include "orvane/datum/datum_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datum_fixture.h"

namespace {

// Equals NM_DBLCLK of the Windows common controls.
constexpr int kDoubleClick = -3;

// Adds the browser to the editor fixture. Both pointers are borrowed and stay null until Open;
// ExpectClosed uses neither, since by then the dialog has let the tree go.
struct TreeFixture : DatumFixture {
  CDatumTree* tree = nullptr;
  FakeWindow* tw = nullptr;

  // A failed ASSERT_NE returns from Open alone, not from the test that called it, which would then
  // go on with tw still null.
  void Open() {
    Start();
    dlg->ShowNewCard();
    Click(IDC_DATUM_TREE);
    tree = dlg->Tree();
    ASSERT_NE(tree, nullptr);
    tw = &bar.modeless.Of(tree);
  }
  std::vector<std::string> Children(ui::TreeItem parent) const {
    return tw->TreeChildren(IDC_TREE_CLASSES, parent);
  }
  ui::TreeItem Child(ui::TreeItem parent, const std::string& text) const {
    return tw->TreeChild(IDC_TREE_CLASSES, parent, text);
  }
  // OnNotify is given the control and the code but no item, so the item has to be selected first.
  void DoubleClick(ui::TreeItem item) {
    tw->SelectTreeItem(IDC_TREE_CLASSES, item);
    tree->OnNotify(IDC_TREE_CLASSES, kDoubleClick);
  }
  // The editor is back below the bar and the browser is gone.
  void ExpectClosed() {
    EXPECT_EQ(dlg->Tree(), nullptr);
    EXPECT_EQ(bar.bar->m_pCurrentPanel, dlg.get());
    EXPECT_TRUE(w.shown);
    // Comparing the whole list means that a second teardown, or one of another dialog, fails as
    // well.
    EXPECT_EQ(bar.modeless.destroyed, (std::vector<int>{IDD_DATUM_TREE}));
  }
};

TEST(DatumTree, FilesBookmarksUnderNestedClasses) {
  TreeFixture f;
  f.SetClasses({"A", "A\\B", "C"});
  // x belongs two levels down because its class is A\B. The class Q of z is not in the class list,
  // so z is expected at the root, after the classes.
  f.SetList("bookmark.list",
            {{"x", "u", "A\\B", "", "", ""}, {"y", "u", "C", "", "", ""}, {"z", "u", "Q", "", "", ""}});
  f.Open();
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.tree);
  EXPECT_FALSE(f.w.shown) << "the browser takes the editor's place";
  EXPECT_TRUE(f.tw->shown);
  EXPECT_EQ(f.Children(ui::kTreeRoot), (std::vector<std::string>{"A", "C", "z"}));
  const ui::TreeItem a = f.Child(ui::kTreeRoot, "A");
  EXPECT_EQ(f.Children(a), (std::vector<std::string>{"B"}));
  EXPECT_EQ(f.Children(f.Child(a, "B")), (std::vector<std::string>{"x"}));
  EXPECT_EQ(f.Children(f.Child(ui::kTreeRoot, "C")), (std::vector<std::string>{"y"}));

  // A second "β" opens no second browser.
  f.Click(IDC_DATUM_TREE);
  EXPECT_EQ(f.bar.modeless.windows.size(), 1u);
}

TEST(DatumTree, AChildListedBeforeItsParentStandsAtTheRoot) {
  TreeFixture f;
  // A is not in the tree yet when A\B comes up, so B finds no parent and stays at the root under
  // its last name alone.
  f.SetClasses({"A\\B", "A"});
  f.Open();
  EXPECT_EQ(f.Children(ui::kTreeRoot), (std::vector<std::string>{"A", "B"}));
}

TEST(DatumTree, ShowsCardsAndStepsInFileOrder) {
  TreeFixture f;
  f.SetClasses({"A"});
  // The bookmark file gets b-second before a-first, so stepping in alphabetical order would fail
  // below.
  const LineIndexEntry second = f.Card("A", "b-second", 2, "two");
  const LineIndexEntry first = f.Card("A", "a-first", 1, "x<y\r\nline");
  // No card file is written for this third bookmark, which makes it the one that cannot be opened.
  f.SetList("bookmark.list", {second, first, {"gone", kLibrary + "A\\gone.datum.9.xml", "A", "", "", ""}});
  f.Open();
  FakeWindow& tw = *f.tw;
  const ui::TreeItem a = f.Child(ui::kTreeRoot, "A");
  tw[IDC_TREE_INFO].text = "before";
  f.DoubleClick(a);
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "before") << "a class shows nothing";

  f.DoubleClick(f.Child(a, "b-second"));
  // The bookmark entry holds just title, path and class, so the found date must come from the card
  // file. The modified date is the save stamp because WriteDatum puts in the clock's time.
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "标题:b-second\r\n类别:A\t来源:\r\n建立日期:2001-1-1 1:1\t修改日期:" +
                                        kSaveStamp + "\r\n关键字:");
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "two");
  f.tree->OnCommand(IDC_TREE_PREVIOUS, 0);
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "two") << "the first bookmark of the file has none before it";
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  // The less-than sign was stored as ≮ when the card was written and is not turned back on
  // reading.
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "x≮y\r\nline");
  EXPECT_EQ(tw.SelectedTreeItem(IDC_TREE_CLASSES), f.Child(a, "a-first"));

  // A bookmark whose card cannot be opened says so.
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "不能打开资料卡文件 " + kLibrary + "A\\gone.datum.9.xml");
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "");
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  EXPECT_EQ(tw.SelectedTreeItem(IDC_TREE_CLASSES), f.Child(a, "gone")) << "the last has none after it";

  tw.clipboard.clear();
  tw[IDC_TREE_CONTENT].text = "copy me";
  f.tree->OnCommand(IDC_TREE_COPY, 0);
  EXPECT_EQ(tw.clipboard, "copy me");
}

TEST(DatumTree, LayoutButtonsMoveThePanes) {
  TreeFixture f;
  f.Open();
  FakeWindow& tw = *f.tw;
  EXPECT_FALSE(tw[IDC_TREE_WIDEN].shown);
  f.tree->OnCommand(IDC_TREE_NARROW, 0);
  EXPECT_EQ(tw[IDC_TREE_CLASSES].width, 20);
  EXPECT_TRUE(tw[IDC_TREE_WIDEN].shown);
  EXPECT_FALSE(tw[IDC_TREE_NARROW].shown);
  EXPECT_EQ(tw[IDC_TREE_INFO_TOGGLE].x, 24);
  // A reference, so it follows each later move. The right edge stays at 326 (23 + 303 or 138 +
  // 188) and the bottom at 256 (79 + 177 or 19 + 237); hiding the info box gives 60 units of
  // height to the content.
  const FakeControl& content = tw[IDC_TREE_CONTENT];
  EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
            (std::vector<int>{23, 79, 303, 177}));

  f.tree->OnCommand(IDC_TREE_INFO_TOGGLE, 0);
  EXPECT_FALSE(tw[IDC_TREE_INFO].shown);
  EXPECT_EQ(tw[IDC_TREE_INFO_TOGGLE].text, "∨");
  EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
            (std::vector<int>{23, 19, 303, 237}));

  f.tree->OnCommand(IDC_TREE_WIDEN, 0);
  EXPECT_FALSE(tw[IDC_TREE_INFO].shown) << "the hidden info box stays hidden";
  EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
            (std::vector<int>{138, 19, 188, 237}));
  f.tree->OnCommand(IDC_TREE_INFO_TOGGLE, 0);
  EXPECT_TRUE(tw[IDC_TREE_INFO].shown);
  EXPECT_EQ(tw[IDC_TREE_INFO_TOGGLE].text, "∧");
  EXPECT_EQ((std::vector<int>{tw[IDC_TREE_INFO].x, tw[IDC_TREE_INFO].y, tw[IDC_TREE_INFO].width}),
            (std::vector<int>{138, 19, 188}));
  EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
            (std::vector<int>{138, 79, 188, 177}));
}

TEST(DatumTree, CloseEscAndEnterBringTheEditorBack) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    // Each way of closing needs a fresh fixture, because ExpectClosed accepts exactly one
    // destroyed dialog.
    TreeFixture f;
    f.Open();
    if (how == 0) f.tree->OnCommand(IDC_TREE_CLOSE, 0);
    if (how == 1) {
      EXPECT_TRUE(f.tree->OnKeyBeforeDispatch(ui::kKeyEscape, false));
    }
    if (how == 2) f.tree->OnClose();
    f.ExpectClosed();
    // The editor opens a new browser after that.
    f.Click(IDC_DATUM_TREE);
    EXPECT_NE(f.dlg->Tree(), nullptr);
  }
}

TEST(DatumTree, TheBarsButtonShowsTheBrowserWhileItIsOpen) {
  TreeFixture f;
  f.Open();
  // Hidden but not closed: ShowNewCard must bring the browser back instead of the editor.
  f.tw->shown = false;
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.tree);
  EXPECT_TRUE(f.tw->shown);
  EXPECT_FALSE(f.w.shown);
  f.dlg->CloseForExit();  // the exit sequence takes the browser down with the editor
  EXPECT_EQ(f.dlg->Tree(), nullptr);
}

}  // namespace

// The narrow layout at 144 DPI, whether the browser was at that DPI when the layout changed or was
// moved to a screen of that DPI afterwards.
TEST(DatumTree, PanesScaleWithTheScreensDpiAndStillMeet) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved to 144 DPI" : "at 144 DPI");
    TreeFixture f;
    f.Open();
    FakeWindow& tw = *f.tw;
    if (!moved) tw.dpi = 144;
    f.tree->OnCommand(IDC_TREE_NARROW, 0);
    if (moved) {
      tw.dpi = 144;
      // No layout command follows the move, so this call alone has to lay the panes out again,
      // still narrow.
      f.tree->OnDpiChanged();
    }
    const FakeControl& classes = tw[IDC_TREE_CLASSES];
    const FakeControl& content = tw[IDC_TREE_CONTENT];
    EXPECT_EQ((std::vector<int>{classes.x, classes.y, classes.width, classes.height}),
              (std::vector<int>{3, 29, 30, 355}));
    // Edges are scaled and rounded first, then subtracted: 23 x 1.5 = 34.5 gives 35, and 489 - 35
    // = 454. Scaling the width by itself would round 454.5 up to 455 and end at 490. The height
    // follows the same way, 384 - 119 = 265.
    EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
              (std::vector<int>{35, 119, 454, 265}));
    EXPECT_EQ(content.x + content.width, 489) << "the right edge at 326 x 1.5, not 23 x 1.5 + 303 x 1.5";
    EXPECT_EQ(tw[IDC_TREE_INFO].y + tw[IDC_TREE_INFO].height, 117) << "the info box ends above the content";
  }
}
