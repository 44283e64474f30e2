// Files through CFile, CStdioFile, CFileFind and CFileDialog, on a temporary folder.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"
#include "support/temp_dir.h"

namespace file_test {

namespace {

class FileTest : public mfc_test::UiTest {
 protected:
  // A system path below the temporary folder, written with "\" as the add-in writes them.
  std::string P(const std::string& relative) const { return dir_.path() + "\\" + relative; }
  testing_support::TempDir dir_;
};

TEST_F(FileTest, StdioFileReadsGbkTextLineByLine) {
  // "项目\r\n名称\n\nend" in GBK, without a final line end.
  dir_.WriteFile("gbk.txt", "\xcf\xee\xc4\xbf\r\n\xc3\xfb\xb3\xc6\n\nend");
  CStdioFile file;
  ASSERT_TRUE(file.Open(P("gbk.txt").c_str(), CFile::modeRead | CFile::typeText));
  std::vector<std::string> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"项目", "名称", "", "end"}));
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());
  file.Close();
}

TEST_F(FileTest, StdioFileWritesCrLfAsUtf8) {
  {
    CStdioFile file(P("out.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString("第一行\n");
    file.WriteString("second\n");
    EXPECT_TRUE(dir_.Exists("out.txt"));
    EXPECT_EQ(dir_.ReadFile("out.txt"), "");  // written whole when closed
  }
  EXPECT_EQ(dir_.ReadFile("out.txt"), "第一行\r\nsecond\r\n");

  CStdioFile append;
  ASSERT_TRUE(append.Open(P("out.txt").c_str(), CFile::modeWrite | CFile::modeNoTruncate | CFile::modeCreate));
  append.SeekToEnd();
  append.WriteString("third\n");
  append.Close();
  EXPECT_EQ(dir_.ReadFile("out.txt"), "第一行\r\nsecond\r\nthird\r\n");

  CStdioFile fgets_style;
  ASSERT_TRUE(fgets_style.Open(P("out.txt").c_str(), CFile::modeRead));
  char buffer[64];
  ASSERT_NE(fgets_style.ReadString(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "第一行\n");
}

TEST_F(FileTest, BinaryFileReadsWritesAndSeeks) {
  CFile file;
  ASSERT_TRUE(file.Open(P("data.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite));
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  file.Seek(2, CFile::begin);
  char two[3] = {};
  EXPECT_EQ(file.Read(two, 2), 2u);
  EXPECT_STREQ(two, "cd");
  file.Seek(-1, CFile::end);
  file.Write("XY", 2);
  file.SetLength(9);
  file.Flush();
  EXPECT_EQ(dir_.ReadFile("data.bin"), std::string("abcdeXY\0\0", 9));
  EXPECT_EQ(file.GetFileName(), "data.bin");
  EXPECT_EQ(file.GetFileTitle(), "data");
  file.Close();
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(P("data.bin").c_str(), status));
  EXPECT_EQ(status.m_size, 9u);
}

TEST_F(FileTest, OpeningFailuresSayWhyAndChangeNothing) {
  struct Case {
    std::string path;
    UINT flags;
    int cause;
  };
  dir_.WriteFile("sub/keep.txt", "keep");
  const Case cases[] = {
      {P("missing.txt"), CFile::modeRead, CFileException::fileNotFound},
      {P("no-folder\\new.txt"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
      {P("sub"), CFile::modeRead, CFileException::accessDenied},
      {"", CFile::modeRead, CFileException::badPath},
  };
  for (const Case& c : cases) {
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
    EXPECT_EQ(error.m_cause, c.cause) << c.path;
  }
  try {
    CFile file(P("missing.txt").c_str(), CFile::modeRead);
    ADD_FAILURE() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
  CFile reader;
  ASSERT_TRUE(reader.Open(P("sub\\keep.txt").c_str(), CFile::modeRead));
  try {
    reader.Write("x", 1);
    ADD_FAILURE() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::accessDenied);
    e->Delete();
  }
  reader.Close();
  EXPECT_EQ(dir_.ReadFile("sub/keep.txt"), "keep");
}

TEST_F(FileTest, FileFindListsInOrderWithDotsAndReportsTheLastEntry) {
  dir_.WriteFile("list/b.txt", "bb");
  dir_.WriteFile("list/A.txt", "a");
  dir_.WriteFile("list/c.dat", "c");
  dir_.WriteFile("list/folder/x.txt", "x");
  CFileFind finder;
  BOOL more = finder.FindFile((P("list") + "\\*.*").c_str());
  ASSERT_TRUE(more);
  std::vector<std::string> names;
  std::vector<std::string> flags;
  while (more) {
    more = finder.FindNextFile();
    names.push_back(finder.GetFileName().str());
    flags.push_back(std::string(finder.IsDots() ? "dots" : finder.IsDirectory() ? "dir" : "file") +
                    (more ? "" : " last"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.txt", "b.txt", "c.dat", "folder"}));
  EXPECT_EQ(flags, (std::vector<std::string>{"dots", "dots", "file", "file", "file", "dir last"}));
  EXPECT_EQ(finder.GetFilePath(), P("list") + "\\folder");
  EXPECT_EQ(finder.GetRoot(), P("list"));

  ASSERT_TRUE(finder.FindFile((P("list") + "\\*.txt").c_str()));
  std::vector<std::string> texts;
  for (BOOL next = TRUE; next;) {
    next = finder.FindNextFile();
    if (!finder.IsDots()) texts.push_back(finder.GetFileTitle().str() + ":" + std::to_string(finder.GetLength()));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"A:1", "b:2"}));
  EXPECT_FALSE(finder.FindFile((P("list") + "\\*.none").c_str()));
  EXPECT_FALSE(finder.FindNextFile());
}

TEST_F(FileTest, FileDialogAnswersFromTheScript) {
  dir_.WriteFile("in.txt", "x");
  host::TheScript().Push(host::StepKind::FilePath, "path", {P("in")});
  CFileDialog open(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST, "文本 (*.txt)|*.txt||");
  open.m_ofn.lpstrTitle = "选择文件";
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), P("in.txt"));
  EXPECT_EQ(open.GetFileName(), "in.txt");
  EXPECT_EQ(open.GetFileExt(), "txt");
  EXPECT_EQ(open.GetFileTitle(), "in");
  EXPECT_STREQ(open.m_ofn.lpstrFile, P("in.txt").c_str());

  CFileDialog save(FALSE);
  EXPECT_EQ(save.DoModal(), IDCANCEL);  // nothing in the script
  host::TheScript().Push(host::StepKind::FilePath, "cancel");
  EXPECT_EQ(save.DoModal(), IDCANCEL);

  host::TheScript().Push(host::StepKind::FilePath, "path", {P("absent.txt")});
  CFileDialog must_exist(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
  EXPECT_EQ(must_exist.DoModal(), IDCANCEL);
  EXPECT_EQ(ScriptError(), "the file " + P("absent.txt") + " does not exist");
  EXPECT_EQ(DialogJournal(), (std::vector<std::string>{"file dialog open \"选择文件\" -> " + P("in.txt"),
                                                       "file dialog save -> cancelled", "file dialog save -> cancelled",
                                                       "file dialog open -> cancelled"}));
}

}  // namespace

}  // namespace file_test
