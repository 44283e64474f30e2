// Image lists: bitmap strips and icons added, replaced and removed; lists attached to the
// common controls, which lay out room for their pictures; who destroys a list attached to
// a control (a list view its own, unless it shares them; a tree view never).
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace image_list_test {
namespace {

// The tests drive image lists first on their own and then through a dialog holding two list views
// and a tree view, the second list view with the sharing style. Whether a list still exists is
// read from outside: ImageList_GetIconSize succeeds on a living handle and fails on a destroyed
// one. The ownership test destroys the dialog before asking, since the controls settle the fate of
// their lists as they go. The last test destroys a list still attached and compares the label
// rectangles before and after.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9831 "图像" 0 0 300 200
BEGIN
  3001 LISTVIEW ""  7 7 120 80 LVS_REPORT
  3002 LISTVIEW ""  140 7 120 80 LVS_REPORT LVS_SHAREIMAGELISTS
  3003 TREEVIEW ""  7 100 120 80
END
)",
                                        "image_list_test");

// Makes a distinct icon handle out of a number, so FakeIcon(2) is 0x7002. No icon stands behind
// it, so a test may compare the handle but not draw it.
HICON FakeIcon(int n) { return reinterpret_cast<HICON>(static_cast<std::intptr_t>(0x7000 + n)); }

using ImageListTest = mfc_test::UiTest;

TEST_F(ImageListTest, AStripAddsOneImagePerImageWidth) {
  CImageList list;
  ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0));
  CBitmap strip, narrow;
  ASSERT_TRUE(strip.CreateBitmap(48, 16, 1, 24, nullptr));
  ASSERT_TRUE(narrow.CreateBitmap(8, 16, 1, 24, nullptr));
  // The strip is 48 pixels wide and an image 16, which makes three images. Add returns the index
  // of the first new one, 0 in an empty list.
  EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
  EXPECT_EQ(list.GetImageCount(), 3);
  mfc::ImageSource source;
  ASSERT_TRUE(mfc::GetImageSource(list, 2, &source));
  EXPECT_EQ(source.bitmap, static_cast<HBITMAP>(strip));
  // Image 2 begins two image widths into the strip, 2 * 16 = 32.
  EXPECT_EQ(source.offset_x, 32);
  EXPECT_TRUE(source.mask_by_color);
  EXPECT_EQ(source.mask_color, RGB(255, 0, 255));

  // Nothing is added for a bitmap narrower than an image, or for a handle that is no bitmap.
  EXPECT_EQ(list.Add(&narrow, nullptr), -1);
  EXPECT_EQ(ImageList_Add(list, reinterpret_cast<HBITMAP>(static_cast<std::intptr_t>(0x1234)), nullptr), -1);
  EXPECT_EQ(list.GetImageCount(), 3);

  // The icon takes the next free index, 3, and makes four images. Removing image 0 later leaves
  // three, so index 3 is then out of range.
  EXPECT_EQ(list.Add(FakeIcon(1)), 3);
  EXPECT_EQ(list.Replace(0, FakeIcon(2)), 0);
  ASSERT_TRUE(mfc::GetImageSource(list, 0, &source));
  EXPECT_EQ(source.icon, FakeIcon(2));
  EXPECT_TRUE(list.Replace(1, &strip, &narrow));
  EXPECT_FALSE(list.Replace(9, &strip, &narrow));
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.GetImageCount(), 3);
  EXPECT_FALSE(list.Remove(3));
  // Index -1 stands for all the images.
  EXPECT_TRUE(list.Remove(-1));
  EXPECT_EQ(list.GetImageCount(), 0);

  int cx = 0, cy = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);
  EXPECT_FALSE(list.Create(32, 32, ILC_COLOR24, 1, 0));  // it holds a list already
  ASSERT_EQ(mfc::UiFaults().size(), 1u);
  mfc::ClearUiFaults();
  // The handle is copied first because DeleteImageList takes it from the wrapper, and the checks
  // after it need the dead handle.
  const HIMAGELIST handle = list.GetSafeHandle();
  EXPECT_TRUE(list.DeleteImageList());
  EXPECT_FALSE(ImageList_GetIconSize(handle, &cx, &cy));
  EXPECT_EQ(ImageList_GetImageCount(handle), 0);
}

TEST_F(ImageListTest, AListViewDestroysItsOwnListsATreeViewAndASharingListViewDoNot) {
  CImageList own, shared, tree_images;
  ASSERT_TRUE(own.Create(16, 16, ILC_COLOR24, 1, 0));
  ASSERT_TRUE(shared.Create(16, 16, ILC_COLOR24, 1, 0));
  ASSERT_TRUE(tree_images.Create(16, 16, ILC_COLOR24, 1, 0));
  const HIMAGELIST own_handle = own.GetSafeHandle();
  {
    CDialog dlg(9831);
    ASSERT_TRUE(dlg.Create(9831));
    auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(3001));
    auto* sharing = static_cast<CListCtrl*>(dlg.GetDlgItem(3002));
    auto* tree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(3003));
    list->SetImageList(&own, LVSIL_SMALL);
    sharing->SetImageList(&shared, LVSIL_SMALL);
    tree->SetImageList(&tree_images, TVSIL_NORMAL);
    EXPECT_EQ(list->GetImageList(LVSIL_SMALL)->GetSafeHandle(), own_handle);
    EXPECT_EQ(tree->GetImageList(TVSIL_NORMAL)->GetSafeHandle(), tree_images.GetSafeHandle());
    dlg.DestroyWindow();
  }
  int cx = 0, cy = 0;
  EXPECT_FALSE(ImageList_GetIconSize(own_handle, &cx, &cy));
  EXPECT_TRUE(ImageList_GetIconSize(shared, &cx, &cy));
  EXPECT_TRUE(ImageList_GetIconSize(tree_images, &cx, &cy));
  EXPECT_FALSE(own.DeleteImageList());  // destroyed already, quietly refused
}

TEST_F(ImageListTest, AControlShowingADestroyedListShowsNoPictures) {
  CDialog dlg(9831);
  ASSERT_TRUE(dlg.Create(9831));
  auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(3001));
  list->InsertColumn(0, "名称", LVCFMT_LEFT, 100);
  list->InsertItem(0, "甲");
  CImageList images;
  ASSERT_TRUE(images.Create(20, 20, ILC_COLOR24, 1, 0));
  list->SetImageList(&images, LVSIL_SMALL);
  CRect r;
  ASSERT_TRUE(list->GetItemRect(0, r, LVIR_LABEL));
  // The label starts after the 20-pixel image, and the row, normally 17 pixels high, grows to 20:
  // from y 20 below the header to 40.
  EXPECT_EQ(r, CRect(20, 20, 100, 40));
  // The control is not told of this; it has to notice by itself that its list is gone.
  images.DeleteImageList();
  ASSERT_TRUE(list->GetItemRect(0, r, LVIR_LABEL));
  EXPECT_EQ(r, CRect(0, 20, 100, 37));
}

}  // namespace
}  // namespace image_list_test
