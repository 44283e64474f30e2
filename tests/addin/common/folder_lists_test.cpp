// Folder and catalogue-file listers on a temporary folder tree, the tree paths rebuilt from
// real names, and the bitmap previews.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/folder_lists.h"
#include "mfc/mfc.h"
#include "support/session_fixture.h"

namespace folder_lists_test {

namespace {

const mfc::TemplateRegistrar kHostTemplate(R"(
DIALOG 9741 "lists" 0 0 300 200
BEGIN
END
)", "folder_lists_test");

// A modeless dialog holding one control of each kind the listers fill, and a folder tree
// below a temporary folder: its path with "\" separators, as the system writes paths.
class FolderLists : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(host_.Create(9741));
    host_.ShowWindow(SW_SHOW);
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 150, 200), &host_, 100));
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE, CRect(160, 0, 300, 100), &host_, 101));
    ASSERT_TRUE(sorted_.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(160, 100, 300, 200), &host_, 102));
    ASSERT_TRUE(combo_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(310, 0, 400, 100), &host_, 103));
  }
  void TearDown() override {
    if (host_.GetSafeHwnd()) host_.DestroyWindow();
    SessionTest::TearDown();
  }

  // The system's path of a folder below the temporary folder.
  CString Folder(const std::string& relative = "") const {
    CString path(root_.path() + (relative.empty() ? "" : "/" + relative));
    path.Replace('/', '\\');
    return path;
  }
  void MakeFolder(const std::string& relative) const { root_.WriteFile(relative + "/.keep", ""); }
  void MakeFile(const std::string& relative, const std::string& text = "x") const { root_.WriteFile(relative, text); }

  std::vector<std::string> TreeTexts(HTREEITEM parent = TVI_ROOT) {
    std::vector<std::string> texts;
    for (HTREEITEM it = tree_.GetChildItem(parent); it; it = tree_.GetNextSiblingItem(it))
      texts.push_back(tree_.GetItemText(it).str());
    return texts;
  }
  std::vector<std::string> TreeRealNames(HTREEITEM parent = TVI_ROOT) {
    std::vector<std::string> names;
    for (HTREEITEM it = tree_.GetChildItem(parent); it; it = tree_.GetNextSiblingItem(it))
      names.push_back(RealItemName(&tree_, it).str());
    return names;
  }
  static std::vector<std::string> ListTexts(CListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetText(i, text);
      texts.push_back(text.str());
    }
    return texts;
  }
  static std::vector<std::string> ListRealNames(CListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(RealItemName(&list, i).str());
    return names;
  }
  HTREEITEM Child(HTREEITEM parent, const std::string& text) {
    for (HTREEITEM it = tree_.GetChildItem(parent); it; it = tree_.GetNextSiblingItem(it))
      if (tree_.GetItemText(it).str() == text) return it;
    return nullptr;
  }

  testing_support::TempDir root_;
  CDialog host_;
  CTreeCtrl tree_;
  CListBox list_;
  CListBox sorted_;
  CComboBox combo_;
};

using Texts = std::vector<std::string>;

TEST_F(FolderLists, FolderTitlesDropTheLastDotPartAndTheOneLevelTreeShowsUnderscoresAsDots) {
  MakeFolder("cat/1_5");
  MakeFolder("cat/A.B");
  MakeFolder("cat/v1.2_x.old");
  MakeFile("cat/plain.txt");  // a file: never listed by the folder listers

  FillTreeWithFolders(&tree_, Folder("cat") + "\\*.*", TVI_ROOT);
  EXPECT_EQ(TreeTexts(), (Texts{"1.5", "A", "v1.2.x"}));
  EXPECT_EQ(TreeRealNames(), (Texts{"1_5", "A.B", "v1.2_x.old"}));
  HTREEITEM first = tree_.GetChildItem(TVI_ROOT);
  int image = -1, selected = -1;
  tree_.GetItemImage(first, image, selected);
  EXPECT_EQ(image, 2);
  EXPECT_EQ(selected, 2);

  FillComboWithFolders(&combo_, Folder("cat"));
  ASSERT_EQ(combo_.GetCount(), 3);
  CString shown;
  combo_.GetLBText(0, shown);
  EXPECT_EQ(shown, "1_5");
  combo_.GetLBText(1, shown);
  EXPECT_EQ(shown, "A");
  EXPECT_EQ(RealItemName(&combo_, 1), "A.B");

  FillListWithFolders(&list_, Folder("cat"));
  EXPECT_EQ(ListTexts(list_), (Texts{"1_5", "A", "v1.2_x"}));
  EXPECT_EQ(ListRealNames(list_), (Texts{"1_5", "A.B", "v1.2_x.old"}));
}

TEST_F(FolderLists, CatalogueFilesShowTheirNameUpToTxtWithTildesAsSlashesAndOpenAsThemselves) {
  MakeFile("screws/M8~M10.txt", "# 8\r\n# 10\r\n");
  MakeFile("screws/readme.txt.bak");
  MakeFile("screws/UPPER.TXT");
  MakeFile("screws/notes.doc");
  MakeFolder("screws/x.txt");

  FillTreeWithCatalogueFiles(&tree_, Folder("screws"), TVI_ROOT);
  const Texts shown = TreeTexts();
  EXPECT_EQ(shown, (Texts{"M8/M10", "readme", "UPPER", "x"}));
  EXPECT_EQ(TreeRealNames(), (Texts{"M8~M10.txt", "readme.txt.bak", "UPPER.TXT", "x.txt"}));

  // The shown "M8/M10" is never a path: the real name opens the file.
  HTREEITEM item = Child(TVI_ROOT, "M8/M10");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(ReadFileAll(Folder("screws") + "\\" + RealItemName(&tree_, item)), "# 8^# 10^");

  FillListWithCatalogueFiles(&list_, Folder("screws"));
  EXPECT_EQ(ListTexts(list_), shown);
  EXPECT_EQ(RealItemName(&list_, 0), "M8~M10.txt");
}

TEST_F(FolderLists, TheRecursiveTreeListsEveryLevelAndPathsAreRebuiltFromRealNames) {
  MakeFolder("lib/LKM/2525");
  MakeFolder("lib/LKM/30_35.v2");
  MakeFolder("lib/HASCO");
  FillTreeWithFoldersRecursive(&tree_, Folder("lib") + "\\*.*", TVI_ROOT);
  EXPECT_EQ(TreeTexts(), (Texts{"HASCO", "LKM"}));
  HTREEITEM lkm = Child(TVI_ROOT, "LKM");
  ASSERT_NE(lkm, nullptr);
  EXPECT_EQ(TreeTexts(lkm), (Texts{"2525", "30_35"}));  // titles unchanged: "_" stays

  const CString base = "D:\\lib\\moldbase\\UserDFMoldBase";
  EXPECT_EQ(GetTreeItemFolderPath(base, &tree_, Child(lkm, "2525")), base + "\\LKM\\2525");
  EXPECT_EQ(GetTreeItemFolderPath(base, &tree_, Child(lkm, "30_35")), base + "\\LKM\\30_35.v2");
  EXPECT_EQ(GetTreeItemFolderPath(base, &tree_, nullptr), base);

  // An item the caller inserted itself has only its text.
  HTREEITEM own = tree_.InsertItem("mine", lkm);
  EXPECT_EQ(RealItemName(&tree_, own), "mine");
  EXPECT_EQ(GetTreeItemFolderPath(base, &tree_, own), base + "\\LKM\\mine");
}

TEST_F(FolderLists, ASortedListKeepsEachRealNameWithItsOwnLine) {
  MakeFolder("c/zeta.2");
  MakeFolder("c/Alpha.1");
  MakeFolder("c/mid");
  FillListWithFolders(&sorted_, Folder("c"));
  EXPECT_EQ(ListTexts(sorted_), (Texts{"Alpha", "mid", "zeta"}));
  EXPECT_EQ(ListRealNames(sorted_), (Texts{"Alpha.1", "mid", "zeta.2"}));
  FillTreeWithFolders(&tree_, Folder("c") + "\\*.*", TVI_ROOT);
  EXPECT_EQ(TreeTexts(), (Texts{"Alpha", "mid", "zeta"}));  // the file system's order
}

TEST_F(FolderLists, AMissingOrUnnamedFolderListsNothingButStillEmptiesListsAndCombos) {
  MakeFolder("real/one");
  FillListWithFolders(&list_, Folder("real"));
  FillComboWithFolders(&combo_, Folder("real"));
  ASSERT_EQ(list_.GetCount(), 1);
  tree_.InsertItem("kept");

  for (const CString& folder : {Folder("absent"), CString()}) {
    FillListWithFolders(&list_, folder);
    EXPECT_EQ(list_.GetCount(), 0);
    list_.AddString("stale");
    FillListWithCatalogueFiles(&list_, folder);
    EXPECT_EQ(list_.GetCount(), 0);
    FillComboWithFolders(&combo_, folder);
    EXPECT_EQ(combo_.GetCount(), 0);
    FillTreeWithFolders(&tree_, folder + "\\*.*", TVI_ROOT);
    FillTreeWithFoldersRecursive(&tree_, folder + "\\*.*", TVI_ROOT);
    FillTreeWithCatalogueFiles(&tree_, folder, TVI_ROOT);
    EXPECT_EQ(TreeTexts(), (Texts{"kept"}));  // never emptied, nothing added (not the disk's root)
  }
  // A line the list kept from before has no real name of a lister.
  list_.AddString("typed");
  EXPECT_EQ(RealItemName(&list_, 0), "typed");
  EXPECT_EQ(RealItemName(&list_, 5), "");
}

TEST_F(FolderLists, AFolderPathLongerThanTheOldPathLimitIsListedWhole) {
  std::string deep = "long";
  while (deep.size() < 320) deep += "/folder_with_a_long_name_" + std::to_string(deep.size());
  MakeFile(deep + "/M6~M8.txt");
  MakeFile(deep + "/M12.txt");
  MakeFolder(deep + "/sub_1");
  ASSERT_GT(Folder(deep).GetLength(), 259);
  FillListWithCatalogueFiles(&list_, Folder(deep));
  EXPECT_EQ(ListTexts(list_), (Texts{"M12", "M6/M8"}));
  FillTreeWithCatalogueFiles(&tree_, Folder(deep), TVI_ROOT);
  EXPECT_EQ(TreeRealNames(), (Texts{"M12.txt", "M6~M8.txt"}));
  FillTreeWithFolders(&tree_, Folder(deep) + "\\*.*", TVI_ROOT);
  EXPECT_EQ(TreeTexts().back(), "sub.1");
}

// ---- bitmaps ----

class BitmapPreview : public FolderLists {
 protected:
  // A picture control of the given client size and a bitmap of the given size.
  void Make(int cw, int ch, int bw, int bh) {
    picture_.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 10 + cw, 10 + ch), &host_, 200);
    bitmap_.CreateBitmap(bw, bh, 1, 24, nullptr);
    ASSERT_NE(bitmap_.m_hObject, nullptr);
  }
  // The StretchBlt calls drawn on the picture: x y w h and the source rectangle.
  std::vector<std::vector<LONG>> Blits() {
    std::vector<std::vector<LONG>> blits;
    for (const auto& call : mfc::PaintCalls(picture_.GetSafeHwnd()))
      if (call.op == "StretchBlt") blits.push_back(call.args);
    return blits;
  }
  CStatic picture_;
  CBitmap bitmap_;
};

TEST_F(BitmapPreview, FitKeepsTheProportionsAndCentresTheBitmap) {
  struct Case {
    int cw, ch, bw, bh;
    std::vector<LONG> drawn;  // x y w h
  };
  const Case cases[] = {
      {200, 100, 100, 100, {50, 0, 100, 100}},  // wider control: centred across
      {100, 200, 100, 100, {0, 50, 100, 100}},  // taller control: centred down
      {100, 100, 50, 50, {0, 0, 100, 100}},     // equal ratios
      {101, 50, 40, 30, {17, 0, 66, 50}},       // 66.67 wide: cut, and trunc((101 - 66.67) / 2)
      {150, 100, 400, 100, {0, 31, 150, 37}},   // trunc((100 - 37.5) / 2) = 31
  };
  for (const auto& c : cases) {
    if (picture_.GetSafeHwnd()) picture_.DestroyWindow();
    bitmap_.DeleteObject();
    Make(c.cw, c.ch, c.bw, c.bh);
    ASSERT_EQ(DrawBitmapFit(&picture_, bitmap_), 0);
    const auto blits = Blits();
    ASSERT_EQ(blits.size(), 1u) << c.cw << "x" << c.ch;
    const std::vector<LONG> drawn(blits[0].begin(), blits[0].begin() + 4);
    const std::vector<LONG> source(blits[0].begin() + 4, blits[0].end());
    EXPECT_EQ(drawn, c.drawn) << c.cw << "x" << c.ch << " " << c.bw << "x" << c.bh;
    EXPECT_EQ(source, (std::vector<LONG>{0, 0, c.bw, c.bh}));
  }
}

TEST_F(BitmapPreview, StretchedCoversTheWholeControlAndTheSizeComesFromTheBitmap) {
  Make(120, 80, 20, 18);
  int width = 0, height = 0;
  EXPECT_EQ(GetBitmapSize(bitmap_, &width, &height), 0);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 18);
  ASSERT_EQ(DrawBitmapStretched(&picture_, bitmap_), 0);
  const auto blits = Blits();
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0], (std::vector<LONG>{0, 0, 120, 80, 0, 0, 20, 18}));
  // The new control was still due to be painted: drawing brought it up to date first, so
  // its own painting did not wipe the picture, and the next pump paints nothing over it.
  mfc::PumpMessages();
  EXPECT_EQ(Blits().size(), 1u);
}

TEST_F(BitmapPreview, ANullBitmapDrawsNothing) {
  Make(120, 80, 20, 18);
  int width = 7, height = 7;
  EXPECT_EQ(GetBitmapSize(nullptr, &width, &height), -2);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(DrawBitmapFit(&picture_, nullptr), -2);
  EXPECT_EQ(DrawBitmapStretched(&picture_, nullptr), -2);
  EXPECT_TRUE(Blits().empty());
}

}  // namespace

}  // namespace folder_lists_test
