// The SVG picture of a dialog with a tree view and a tab control: their items in their
// standard look, and a page on the tab control that reaches below it clipped to the tab
// control's client area, as Windows clips a child window to its parent.
#include <regex>
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"
#include "platform/win32/xml_check.h"

namespace svg_looks_test {
namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9891 "树" 20 20 200 160
BEGIN
  3063 TABCONTROL    ""     7 7 120 100
  3064 TREEVIEW      ""     130 7 60 100 TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT
  1    DEFPUSHBUTTON "确定" 130 130 50 14
END

DIALOG 9892 0 0 120 100
STYLE WS_CHILD DS_CONTROL
BEGIN
  3065 PUSHBUTTON    "页上" 5 5 40 14
END
)",
                                        "svg_looks_test");

class SvgLooksTest : public mfc_test::UiTest {};

TEST_F(SvgLooksTest, TreeItemsTabsAndAClippedPage) {
  CDialog dialog(9891);
  ASSERT_TRUE(dialog.Create(9891));
  auto* tab = static_cast<CTabCtrl*>(dialog.GetDlgItem(3063));
  tab->InsertItem(0, "浏览器");
  tab->InsertItem(1, "实例");
  auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(3064));
  HTREEITEM root = tree->InsertItem("Library");
  tree->InsertItem("Pins", root);
  tree->Expand(root, TVE_EXPAND);
  tree->SelectItem(root);
  CDialog page(9892);
  ASSERT_TRUE(page.Create(9892, tab));
  CRect client;
  tab->GetClientRect(&client);
  page.MoveWindow(0, 25, client.Width(), client.Height());  // 25 pixels past the tab control's bottom
  page.ShowWindow(SW_SHOW);
  dialog.ShowWindow(SW_SHOW);

  const std::string svg = mfc::WindowSvg(dialog.m_hWnd);
  xml_check::Parser parser(svg);
  auto root_element = parser.Parse();
  ASSERT_TRUE(root_element) << parser.error();
  std::vector<std::string> texts;
  for (const auto* text : root_element->All("text")) texts.push_back(text->text);
  for (const char* wanted : {"Library", "Pins", "浏览器", "实例", "页上"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
  // The page's layer is clipped to the height of the tab control's client area below it.
  const std::regex page_layer("<g id=\"w[0-9]+-_32770-0-look\"[^>]*clip-path=\"url\\(#(clip[0-9]+)\\)");
  std::string clip;  // the last dialog layer: the page's
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), page_layer); it != std::sregex_iterator(); ++it)
    clip = (*it)[1].str();
  std::smatch rect;
  ASSERT_TRUE(std::regex_search(svg, rect, std::regex("<clipPath id=\"" + clip +
                                                      "\"><rect x=\"0\" y=\"0\" width=\"([0-9]+)\" height=\"([0-9]+)\"")));
  EXPECT_EQ(std::stoi(rect[2].str()), client.Height() - 25);
  EXPECT_EQ(std::stoi(rect[1].str()), client.Width());
}

}  // namespace
}  // namespace svg_looks_test
