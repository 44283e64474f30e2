// The data record file editor on files of the working folder, byte for byte: the records a
// file lists (NUL or blank padding, a partial tail), a record rewritten in place or past the
// end, the index moving on, and the refusals that write nothing and keep the index (a file
// that cannot be opened, a value too long for its field in the file's encoding, a character
// GBK lacks, an index that is no number).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/edit_data_dialog.h"
#include "framework/commands.h"
#include "win32/encoding.h"

namespace edit_data_test {

namespace {

constexpr int kPath = 2042, kOpen = 2043, kIndex = 2045, kData = 2046, kComment = 2047, kWrite = 2048, kList = 2049;

// A record as this editor writes it: data and comment filled with blanks, an end blank.
std::string Record(const std::string& data, const std::string& comment) {
  std::string r = data;
  r.resize(21, ' ');
  r += comment;
  r.resize(49, ' ');
  return r + " ";
}

class EditData : public bom_testing::BomTest {
 protected:
  std::string FilePath(const std::string& name) { return work().path() + "/" + name; }
  std::string Bytes(const std::string& name) { return work().ReadFile(name); }
  void Choose(const std::string& name) {
    Step("click", {std::to_string(kOpen)});
    Designer(host::StepKind::FilePath, "path", {FilePath(name)});
  }
  static std::vector<std::vector<std::string>> Rows(HWND dialog) {
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog, kList)));
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
      rows.push_back({list->GetItemText(r, 0).str(), list->GetItemText(r, 1).str(), list->GetItemText(r, 2).str()});
    return rows;
  }
  void Run() { RunEditFileData(0, nullptr, nullptr); }
};

TEST_F(EditData, RecordsAreListedAndRewrittenByteForByte) {
  // Record 0 padded with NUL bytes, record 1 with blanks, then a partial record.
  std::string nul = "25.5";
  nul.resize(21, '\0');
  nul += "中文注释";
  nul.resize(50, '\0');
  WriteModel("d.txt", nul + Record("25.5", "") + std::string(49, 'x'));
  Choose("d.txt");
  Probe([](HWND d) {
    EXPECT_EQ(Rows(d), (std::vector<std::vector<std::string>>{{"0", "25.5", "中文注释"}, {"1", "25.5", ""}}));
    EXPECT_EQ(Text(d, kIndex), "0");
  });
  Step("select", {std::to_string(kList), "1"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kIndex), "1");
    EXPECT_EQ(Text(d, kData), "25.5");
  });
  Step("set", {std::to_string(kData), "30"});
  Step("click", {std::to_string(kWrite)});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kIndex), "2");  // ready for the next record
    EXPECT_EQ(Rows(d)[1], (std::vector<std::string>{"1", "30", ""}));
  });
  Step("click", {"1"});
  Run();
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_EQ(Bytes("d.txt"), nul + Record("30", "") + std::string(49, 'x'));  // the tail unchanged
}

TEST_F(EditData, AnIndexPastTheEndLengthensTheFileWithZeroBytes) {
  WriteModel("d.txt", Record("1", "a") + Record("2", "b"));
  Choose("d.txt");
  Step("set", {std::to_string(kIndex), "5"});
  Step("set", {std::to_string(kData), "6"});
  Step("set", {std::to_string(kComment), "第六条"});
  Step("click", {std::to_string(kWrite)});
  Probe([](HWND d) {
    const auto rows = Rows(d);
    ASSERT_EQ(rows.size(), 6u);
    for (int r = 2; r < 5; ++r) EXPECT_EQ(rows[r], (std::vector<std::string>{std::to_string(r), "", ""}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"5", "6", "第六条"}));
    EXPECT_EQ(Text(d, kIndex), "6");
  });
  Step("click", {"1"});
  Run();
  const std::string bytes = Bytes("d.txt");
  ASSERT_EQ(bytes.size(), 300u);
  EXPECT_EQ(bytes.substr(100, 150), std::string(150, '\0'));
  EXPECT_EQ(bytes.substr(250), Record("6", "第六条"));
}

TEST_F(EditData, AFileOfAnExistingInstallationStaysGbk) {
  WriteModel("g.txt", Record("10", "") + Record("20", win32::Utf8ToGbk("旧注释")));
  Choose("g.txt");
  // Ten Chinese characters: 20 bytes of GBK, 30 of UTF-8; fit the comment of this file.
  Step("select", {std::to_string(kList), "0"});
  Step("set", {std::to_string(kComment), "一二三四五六七八九十"});
  Step("click", {std::to_string(kWrite)});
  Step("set", {std::to_string(kComment), "😀"});
  Step("click", {std::to_string(kWrite)});
  Answer();
  Probe([](HWND d) { EXPECT_EQ(Rows(d)[0], (std::vector<std::string>{"0", "10", "一二三四五六七八九十"})); });
  Step("click", {"1"});
  Run();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"注释含有GBK编码中没有的字符，没有写入。"});
  const std::string bytes = Bytes("g.txt");
  ASSERT_EQ(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(21, 20), win32::Utf8ToGbk("一二三四五六七八九十"));
  EXPECT_FALSE(win32::IsValidUtf8(bytes));
}

TEST_F(EditData, RefusalsWriteNothingAndKeepTheIndex) {
  const std::string original = Record("1", "a");
  WriteModel("d.txt", original);
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> steps;  // verb, control, text
    const char* box;
  };
  const Case cases[] = {
      {"data over 21 bytes", {{"set", "2046", std::string(22, '9')}}, "数据最多21个字节（UTF-8编码），没有写入。"},
      {"a comment of 10 Chinese characters in UTF-8", {{"set", "2047", "一二三四五六七八九十"}},
       "注释最多28个字节（UTF-8编码），没有写入。"},
      {"a missing file", {{"set", "2042", "/no/such/folder/d.txt"}}, "无法打开数据文件：/no/such/folder/d.txt"},
      {"an index past 2 GiB", {{"set", "2045", "42949672"}}, "序号超出数据文件能容纳的范围，没有写入。"},
      {"an index that is no number", {{"set", "2045", ""}}, "请输入一个整数。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().journal().Clear();
    Choose("d.txt");
    Step("set", {std::to_string(kIndex), "0"});
    for (const auto& s : c.steps) Step(s[0], {s[1], s[2]});
    Step("click", {std::to_string(kWrite)});
    Answer();
    const bool index_kept = std::string(c.what) != "an index that is no number";
    Probe([index_kept, c](HWND d) {
      if (index_kept) {
        EXPECT_EQ(Text(d, kIndex), c.steps[0][1] == "2045" ? c.steps[0][2] : "0");
      }
    });
    Step("set", {std::to_string(kIndex), "0"});  // so that Close takes the fields
    Step("click", {"1"});
    Run();
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
    EXPECT_EQ(Bytes("d.txt"), original);
  }
}

TEST_F(EditData, ARecordWhoseEdgeCutsACharacterIsNotWritten) {
  // A file made by hand: a Chinese character runs from record 0 into record 1.
  std::string bytes = Record("1", "");
  bytes.resize(49);
  bytes += "注" + Record("2", "").substr(2);
  WriteModel("d.txt", bytes);
  Choose("d.txt");
  Step("set", {std::to_string(kIndex), "1"});
  Step("set", {std::to_string(kData), "3"});
  Step("click", {std::to_string(kWrite)});
  Answer();
  Probe([](HWND d) { EXPECT_EQ(Text(d, kIndex), "1"); });
  Step("click", {"1"});
  Run();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"第1条记录的首尾落在一个字符的中间（文件不是按记录写成的），没有写入。"});
  EXPECT_EQ(Bytes("d.txt"), bytes);
}

TEST_F(EditData, AFileThatCannotBeReadIsSaidAndTheListKeepsItsRows) {
  WriteModel("d.txt", Record("1", "a"));
  Choose("d.txt");
  Choose("gone.txt");
  Answer();
  Probe([this](HWND d) {
    EXPECT_EQ(Rows(d).size(), 1u);
    EXPECT_EQ(Text(d, kPath), FilePath("gone.txt"));
  });
  Step("click", {"1"});
  Run();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"无法打开数据文件：" + FilePath("gone.txt")});
}

}  // namespace

}  // namespace edit_data_test
