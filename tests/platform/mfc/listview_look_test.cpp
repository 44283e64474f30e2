// The SVG picture of a dialog with list views: a report view shows its column headers and
// every row's cells (the selected row highlighted), an icon view its items' labels.
#include <algorithm>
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

}  // namespace
}  // namespace listview_look_test
