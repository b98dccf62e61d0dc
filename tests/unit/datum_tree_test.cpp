/*
 * Drives the card editor's tree browser through fake windows: each test lays classes, cards and
 * lists on disk, opens the browser from the editor, sends it commands, keys and tree
 * notifications, then reads back the controls, the message boxes and the card files. Editor and
 * browser share one place below the bar, so many tests check which of them is the current panel
 * and which is shown. Lists and classes are written before the browser opens, since the tree is
 * checked straight after that.
 */
#include "orvane/datum/datum_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datum_fixture.h"
#include "ui/notifications.h"

namespace {

constexpr int kDoubleClick = ui::kDoubleClicked;

// Open fills in both pointers, and nothing here resets them when the browser closes. After a
// close, ask dlg->Tree() instead, as the tests below do.
struct TreeFixture : DatumFixture {
  CDatumTree* tree = nullptr;
  FakeWindow* tw = nullptr;

  // Tests that need classes, cards or bookmarks write them before calling this. A failed ASSERT_NE
  // leaves only this function, not the test that called it.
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
  // The notification carries the control and the code but no item, so the item has to be selected
  // first for the browser to know which one was meant.
  void DoubleClick(ui::TreeItem item) {
    tw->SelectTreeItem(IDC_TREE_CLASSES, item);
    tree->OnNotify(IDC_TREE_CLASSES, kDoubleClick);
  }
  // The editor is back below the bar and the browser is gone.
  void ExpectClosed() {
    EXPECT_EQ(dlg->Tree(), nullptr);
    EXPECT_EQ(bar.bar->m_pCurrentPanel, dlg.get());
    EXPECT_TRUE(w.shown);
    // The whole list is compared, so this holds only right after the first close in a fixture; a
    // second browser opened and closed would add another entry.
    EXPECT_EQ(bar.modeless.destroyed, (std::vector<int>{IDD_DATUM_TREE}));
  }
};

// A class path is split at the backslash: A\B becomes a node B below A, and x, whose class is A\B,
// hangs below that B. The class Q of z is not in the class list, so z stands at the root itself
// and no node Q is made.
TEST(DatumTree, FilesBookmarksUnderNestedClasses) {
  TreeFixture f;
  f.SetClasses({"A", "A\\B", "C"});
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

// B is expected at the root under the last part of its path, and it does not move below A although
// A is listed later. The root reads A, B, which is not the order of the list.
TEST(DatumTree, AChildListedBeforeItsParentStandsAtTheRoot) {
  TreeFixture f;
  f.SetClasses({"A\\B", "A"});
  f.Open();
  EXPECT_EQ(f.Children(ui::kTreeRoot), (std::vector<std::string>{"A", "B"}));
}

TEST(DatumTree, ShowsCardsAndStepsInFileOrder) {
  TreeFixture f;
  f.SetClasses({"A"});
  const LineIndexEntry second = f.Card("A", "b-second", 2, "two");
  const LineIndexEntry first = f.Card("A", "a-first", 1, "x<y\r\nline");
  // The order here decides the steps: b-second, a-first, gone. The card numbers 2, 1 and 9 play no
  // part. The last entry has no file on disk, which gives the failure case further down.
  f.SetList("bookmark.list", {second, first, {"gone", kLibrary + "A\\gone.datum.9.xml", "A", "", "", ""}});
  f.Open();
  FakeWindow& tw = *f.tw;
  const ui::TreeItem a = f.Child(ui::kTreeRoot, "A");
  tw[IDC_TREE_INFO].text = "before";
  f.DoubleClick(a);
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "before") << "a class shows nothing";

  f.DoubleClick(f.Child(a, "b-second"));
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "标题:b-second\r\n类别:A\t来源:\r\n建立日期:2001-1-1 1:1\t修改日期:" +
                                        kSaveStamp + "\r\n关键字:");
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "two");
  f.tree->OnCommand(IDC_TREE_PREVIOUS, 0);
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "two") << "the first bookmark of the file has none before it";
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  // The card was written with a plain < in its content and comes back with ≮ in its place, while
  // the line break survives unchanged.
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "x≮y\r\nline");
  EXPECT_EQ(tw.SelectedTreeItem(IDC_TREE_CLASSES), f.Child(a, "a-first"));

  // A bookmark whose card cannot be opened says so.
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  EXPECT_EQ(tw[IDC_TREE_INFO].text, "不能打开资料卡文件 " + kLibrary + "A\\gone.datum.9.xml");
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "");
  // The failed card still became the selected one, so this step starts from it, finds nothing
  // after it and leaves the selection alone.
  f.tree->OnCommand(IDC_TREE_NEXT, 0);
  EXPECT_EQ(tw.SelectedTreeItem(IDC_TREE_CLASSES), f.Child(a, "gone")) << "the last has none after it";

  tw.clipboard.clear();
  // No card is open at this point, so the button must copy whatever stands in the box, not the
  // content of a file.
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
  // A reference, so every check below reads the box as the last command left it.
  const FakeControl& content = tw[IDC_TREE_CONTENT];
  // The right and bottom edges stay put through all the layouts: 23 + 303 = 326 and 79 + 177 = 256
  // here. Hiding the info box moves the top up by 60 and adds 60 to the height (19 + 237 = 256);
  // widening the tree moves the left edge by 115 and takes 115 off the width (138 + 188 = 326).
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
  // The info box was hidden while the tree was widened, so it must come back at the left edge and
  // width of the wide layout, lined up with the content box.
  EXPECT_EQ((std::vector<int>{tw[IDC_TREE_INFO].x, tw[IDC_TREE_INFO].y, tw[IDC_TREE_INFO].width}),
            (std::vector<int>{138, 19, 188}));
  EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
            (std::vector<int>{138, 79, 188, 177}));
}

TEST(DatumTree, CloseEscAndEnterBringTheEditorBack) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    // A fresh fixture for each way of closing, because ExpectClosed counts the windows destroyed
    // since the fixture was made.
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
  // Hidden by hand so that the next call has something to bring back; otherwise the check that the
  // browser is shown would pass even if the call did nothing.
  f.tw->shown = false;
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.tree);
  EXPECT_TRUE(f.tw->shown);
  EXPECT_FALSE(f.w.shown);
  f.dlg->CloseForExit();  // the exit sequence takes the browser down with the editor
  EXPECT_EQ(f.dlg->Tree(), nullptr);
}

// The search shows a card in the editor while the browser holds its place: the browser goes, so
// that "β" opens it again and the bar's button shows the editor.
TEST(DatumTree, AfterTheSearchShowedACardTheEditorAndItsBrowserWorkAgain) {
  for (const bool byBarButton : {false, true}) {
    SCOPED_TRACE(byBarButton ? "the bar's button" : "β");
    TreeFixture f;
    const LineIndexEntry one = f.Card("A", "one", 1, "first");
    f.SetList("lineindex.list", {one});
    f.Open();
    EXPECT_TRUE(f.dlg->ShowRecordFile(one.url));
    EXPECT_EQ(f.dlg->Tree(), nullptr);
    EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.dlg.get());
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "first");
    if (byBarButton) {
      f.w.shown = false;
      f.dlg->ShowNewCard();
      EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.dlg.get());
      EXPECT_TRUE(f.w.shown);
      // The card in the index has number 1, so the new card takes 2.
      EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡2");
    } else {
      f.Click(IDC_DATUM_TREE);
      ASSERT_NE(f.dlg->Tree(), nullptr);
      // The browser is asked for anew, because f.tree still points to the one that the search
      // closed.
      EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.dlg->Tree());
      EXPECT_TRUE(f.bar.modeless.Of(f.dlg->Tree()).shown);
      EXPECT_FALSE(f.w.shown);
    }
  }
}

// The content box can be typed into: what was typed is saved into the card when the browser
// leaves it, as the editor saves its cards, keeping what else the card holds. A card only looked
// at keeps its file, and so does one whose content was emptied.
TEST(DatumTree, TypedContentIsSavedWhenTheBrowserLeavesTheCard) {
  enum class Leave { kOtherCard, kNext, kClose, kEsc, kCtrlS, kExit, kSearch };
  // The typed text has three meanings: null leaves the box alone, "" empties it, and other text is
  // an edit. The first two must leave the file byte for byte as it was.
  const struct {
    Leave leave;
    const char* typed;  // null: only looked at
  } kCases[] = {
      {Leave::kOtherCard, "edited"}, {Leave::kNext, "edited"}, {Leave::kClose, "edited"},
      {Leave::kEsc, "edited"},       {Leave::kCtrlS, "edited"}, {Leave::kExit, "edited"},
      {Leave::kSearch, "edited"},    {Leave::kClose, nullptr},  {Leave::kNext, nullptr},
      {Leave::kClose, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.leave)) + (c.typed ? std::string(" ") + c.typed : " looked at"));
    TreeFixture f;
    f.SetClasses({"A"});
    std::string bytes;
    // Written directly, not with Card, so that the file holds a source, keywords and a link, which
    // a careless save could drop.
    f.xml.WriteDatum(bytes, "kept", "A", "old", "style.xsl", "schema.dtd", "2001-1-1 1:1", "来源", "关键字",
                     {{"link", "web", "http://x/"}});
    f.bar.dir.Write(kOnDisk + "A/kept.datum.1.xml", bytes);
    const LineIndexEntry kept{"kept", kLibrary + "A\\kept.datum.1.xml", "A", "", "", ""};
    const LineIndexEntry other = f.Card("A", "other", 2, "two");
    f.SetList("bookmark.list", {kept, other});
    f.SetList("lineindex.list", {kept, other});
    const std::string before = f.Read("A/kept.datum.1.xml");
    // The clock moves only after the card is written and its bytes are kept in before. With the
    // clock unchanged, a needless save of the same content could give the same bytes and pass
    // unnoticed.
    f.bar.s.clock.now.minute = 59;  // a rewrite shows in the modified date
    f.Open();
    const ui::TreeItem a = f.Child(ui::kTreeRoot, "A");
    f.DoubleClick(f.Child(a, "kept"));
    ASSERT_EQ((*f.tw)[IDC_TREE_CONTENT].text, "old");
    if (c.typed) (*f.tw)[IDC_TREE_CONTENT].text = c.typed;
    switch (c.leave) {
      case Leave::kOtherCard:
        f.DoubleClick(f.Child(a, "other"));
        break;
      case Leave::kNext:
        f.tree->OnCommand(IDC_TREE_NEXT, 0);
        break;
      case Leave::kClose:
        f.tree->OnCommand(IDC_TREE_CLOSE, 0);
        break;
      case Leave::kEsc:
        f.tree->OnKeyBeforeDispatch(ui::kKeyEscape, false);
        break;
      case Leave::kCtrlS:
        // Ctrl+S arrives as the control character 0x13. It is the one case that saves without
        // leaving the card, so the focus must be in the content box for typing to go on.
        EXPECT_TRUE(f.tree->OnKeyBeforeDispatch(0x13, true));
        EXPECT_EQ(f.tw->focused, IDC_TREE_CONTENT);
        break;
      case Leave::kExit:
        f.dlg->CloseForExit();
        break;
      case Leave::kSearch:
        f.dlg->ShowRecordFile(other.url);
        break;
    }
    EXPECT_TRUE(f.BoxTexts().empty());
    const std::string after = f.Read("A/kept.datum.1.xml");
    if (!c.typed || !*c.typed) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(Field(after, "<part>", "</part>"), c.typed);
    // The creation date is among the fields that must survive the save. The modified date is not
    // checked here, since a save changes it.
    for (const char* field : {"<title>kept</title>", "<class>A</class>", "来源", "关键字", "http://x/",
                              "2001-1-1 1:1", "style.xsl"})
      EXPECT_NE(after.find(field), std::string::npos) << field;
  }
}

// A bookmark naming a card outside the library is never written: the message says so, and the
// browser stays open on the card with what was typed.
TEST(DatumTree, ACardOutsideTheLibraryIsNotWrittenAndTheBrowserStays) {
  TreeFixture f;
  f.Card("A", "away", 1, "old");
  // The copy is a well-formed card that opens normally, so only its place outside the library can
  // make the save fail. No classes are set, which puts the bookmark at the root.
  f.bar.dir.Write("elsewhere/away.datum.1.xml", f.Read("A/away.datum.1.xml"));
  f.SetList("bookmark.list", {{"away", "elsewhere\\away.datum.1.xml", "A", "", "", ""}});
  const std::string before = f.bar.dir.Read("elsewhere/away.datum.1.xml");
  f.Open();
  f.DoubleClick(f.Child(ui::kTreeRoot, "away"));
  ASSERT_EQ((*f.tw)[IDC_TREE_CONTENT].text, "old");
  (*f.tw)[IDC_TREE_CONTENT].text = "typed";
  f.tree->OnCommand(IDC_TREE_CLOSE, 0);
  EXPECT_EQ(f.BoxTexts(), (std::vector<std::string>{"elsewhere\\away.datum.1.xml 不在资料库 " + kLibrary +
                                                    " 里,资料卡还没有保存。"}));
  EXPECT_EQ(f.dlg->Tree(), f.tree) << "the browser stays";
  EXPECT_EQ((*f.tw)[IDC_TREE_CONTENT].text, "typed");
  EXPECT_EQ(f.bar.dir.Read("elsewhere/away.datum.1.xml"), before);
}

// The editor shows the card the browser saved, when it had that card on screen unedited.
TEST(DatumTree, TheEditorShowsWhatTheBrowserSaved) {
  // Open is not used here: the editor must first step back from the new card to card one, so that
  // it has that card on screen when the browser opens. The two pointers are therefore set by hand.
  TreeFixture f;
  const LineIndexEntry one = f.Card("A", "one", 1, "first");
  f.SetList("bookmark.list", {one});
  f.SetList("lineindex.list", {one});
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  f.Click(IDC_DATUM_TREE);
  f.tree = f.dlg->Tree();
  f.tw = &f.bar.modeless.Of(f.tree);
  f.DoubleClick(f.Child(ui::kTreeRoot, "one"));
  (*f.tw)[IDC_TREE_CONTENT].text = "from the browser";
  f.tree->OnCommand(IDC_TREE_CLOSE, 0);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "from the browser");
  // The exit is the editor's own chance to save. Reading the file afterwards shows that it did not
  // put the old text "first" back over what the browser wrote.
  f.dlg->CloseForExit();
  EXPECT_EQ(Field(f.Read("A/one.datum.1.xml"), "<part>", "</part>"), "from the browser");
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
      // Setting the field tells the browser nothing, so the move is completed by calling
      // OnDpiChanged. Both orders must end in the same numbers.
      tw.dpi = 144;
      f.tree->OnDpiChanged();
    }
    const FakeControl& classes = tw[IDC_TREE_CLASSES];
    const FakeControl& content = tw[IDC_TREE_CONTENT];
    EXPECT_EQ((std::vector<int>{classes.x, classes.y, classes.width, classes.height}),
              (std::vector<int>{3, 29, 30, 355}));
    // Edges are scaled and rounded, and sizes are the difference between them. Left is 23 x 1.5 =
    // 34.5, rounded to 35, and right is 326 x 1.5 = 489, so the width is 454; scaling 303 by
    // itself would give 455 and overshoot by one. In the same way the top is 118.5, rounded to
    // 119, the bottom is 256 x 1.5 = 384, and the height is 265.
    EXPECT_EQ((std::vector<int>{content.x, content.y, content.width, content.height}),
              (std::vector<int>{35, 119, 454, 265}));
    EXPECT_EQ(content.x + content.width, 489) << "the right edge at 326 x 1.5, not 23 x 1.5 + 303 x 1.5";
    EXPECT_EQ(tw[IDC_TREE_INFO].y + tw[IDC_TREE_INFO].height, 117) << "the info box ends above the content";
  }
}
