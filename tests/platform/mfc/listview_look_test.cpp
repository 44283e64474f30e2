// The SVG picture of a dialog with list views: a report view shows its column headers and
// every row's cells (the selected row highlighted), an icon view its items' labels; every
// view shows its items' images.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"
#include "platform/win32/xml_check.h"

namespace listview_look_test {
namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9881 "列表" 20 20 220 140
BEGIN
  3070 LISTVIEW      ""     7 7 100 100 LVS_REPORT LVS_SINGLESEL
  3071 LISTVIEW      ""     110 7 100 100 LVS_ICON
END

DIALOG 9882 "图像" 20 20 330 120
BEGIN
  3072 LISTVIEW      ""     7 7 100 100 LVS_REPORT
  3073 LISTVIEW      ""     112 7 100 100 LVS_SMALLICON
  3074 LISTVIEW      ""     217 7 100 100 LVS_LIST
END
)",
                                        "listview_look_test");

class ListViewLookTest : public mfc_test::UiTest {};

TEST_F(ListViewLookTest, ReportRowsAndIconLabelsShowInThePicture) {
  CDialog dialog(9881);
  ASSERT_TRUE(dialog.Create(9881));
  auto* report = static_cast<CListCtrl*>(dialog.GetDlgItem(3070));
  report->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  report->InsertColumn(0, "项目", LVCFMT_LEFT, 60);
  report->InsertColumn(1, "设计值", LVCFMT_LEFT, 80);
  report->InsertItem(0, "长度");
  report->SetItemText(0, 1, "80");
  report->InsertItem(1, "宽度");
  report->SetItemText(1, 1, "60");
  report->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  auto* icons = static_cast<CListCtrl*>(dialog.GetDlgItem(3071));
  icons->InsertItem(0, "A型");
  icons->InsertItem(1, "B型");
  dialog.ShowWindow(SW_SHOW);

  const std::string svg = mfc::WindowSvg(dialog.m_hWnd);
  xml_check::Parser parser(svg);
  auto root = parser.Parse();
  ASSERT_TRUE(root) << parser.error();
  std::vector<std::string> texts;
  for (const auto* text : root->All("text")) texts.push_back(text->text);
  for (const char* wanted : {"项目", "设计值", "长度", "80", "宽度", "60", "A型", "B型"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
  EXPECT_NE(svg.find("#0078D7"), std::string::npos);  // the selected row
}


// A report view, a small-icon view and a list view share a small image list of two 16 x 16
// images cut from one strip (red and blue, magenta their mask colour): each item shows its
// own image, one picture of it for each item that has it, in every view.
TEST_F(ListViewLookTest, EveryViewShowsItsItemsImages) {
  CDialog dialog(9882);
  ASSERT_TRUE(dialog.Create(9882));
  std::vector<std::uint32_t> strip(32 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      strip[static_cast<size_t>(y * 32 + x)] = (x % 16 == 0) ? 0xFF00FFu : (x < 16 ? 0xFF0000u : 0x0000FFu);
  HBITMAP bitmap = ::CreateBitmap(32, 16, 1, 32, strip.data());
  ASSERT_NE(bitmap, nullptr);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
  ASSERT_EQ(ImageList_AddMasked(images, bitmap, RGB(255, 0, 255)), 0);
  std::map<std::string, int> wanted;  // an image's picture: how many items show it
  for (int id : {3072, 3073, 3074}) {
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(id));
    if (id == 3072) list->InsertColumn(0, "名称", LVCFMT_LEFT, 80);
    list->SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    list->InsertItem(LVIF_TEXT | LVIF_IMAGE, 0, "红", 0, 0, 0, 0);
    list->InsertItem(LVIF_TEXT | LVIF_IMAGE, 1, "蓝", 0, 0, 1, 0);
    list->InsertItem(LVIF_TEXT | LVIF_IMAGE, 2, "又红", 0, 0, 0, 0);
  }
  dialog.ShowWindow(SW_SHOW);

  const std::string svg = mfc::WindowSvg(dialog.m_hWnd);
  xml_check::Parser parser(svg);
  auto root = parser.Parse();
  ASSERT_TRUE(root) << parser.error();
  std::map<std::string, std::string> pictures;  // by the id of a defined image
  for (const auto* image : root->All("image")) pictures[image->Attr("id")] = image->Attr("xlink:href");
  std::map<std::string, int> shown;
  for (const auto* blit : root->All("svg"))
    if (blit->Attr("viewBox") == "0 0 16 16" && blit->Attr("width") == "16" && blit->Attr("height") == "16")
      for (const auto* use : blit->All("use")) ++shown[pictures[use->Attr("xlink:href").substr(1)]];
  // Two pictures: red shown by six items, blue by three.
  std::multiset<int> counts;
  for (const auto& [picture, count] : shown) {
    EXPECT_FALSE(picture.empty());
    counts.insert(count);
  }
  EXPECT_EQ(counts, (std::multiset<int>{3, 6}));
  ImageList_Destroy(images);
  ::DeleteObject(bitmap);
}

}  // namespace
}  // namespace listview_look_test
