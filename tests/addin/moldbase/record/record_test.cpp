/*
 * Checks the table that ties each line number of the record to a member, a name and a description,
 * and the record's access by line. The tests need no session or installation folder, because they
 * work on local records and fixed tables only. Lines run from 1 to 335, which leaves 0 free as the
 * answer for an unknown name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mfc/exceptions.h"
#include "moldbase/record/moldbase_record.h"

namespace record_test {

namespace {

// The one table every transfer walks: its rows must name the members they claim, in line
// order, each name once.
TEST(MoldBaseRecordTable, RowsNameTheirMembersInLineOrder) {
  MoldBaseRecordType record;
  std::set<std::string> names;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    const MoldBaseFieldInfo& field = MoldBaseField(line);
    EXPECT_EQ(field.line, line);
    // The insertion reports false for a name already in the set, so a repeated name fails at its
    // second row.
    EXPECT_TRUE(names.insert(field.name).second) << field.name;
    EXPECT_EQ(FindMoldBaseField(field.name), line);
    // Compares addresses, not contents: access by line and the row's member pointer must reach the
    // same object.
    EXPECT_EQ(&record.Field(line), &(record.*field.member)) << field.name;
  }
  // The samples sit mostly at the edges of the parameter runs, 114 and 115 or 236 and 237, where a
  // row added or dropped would shift its neighbours.
  struct Case {
    int line;
    CString* member;
    const char* name;
    const char* description;
  } cases[] = {
      {1, &record.MBTYPE, "MBTYPE", "Mold Gates type"},
      {114, &record.CRSCREWLY10, "CRSCREWLY10", "Location of No10 Core Screw Left Side in Y dir"},
      {115, &record.CRSCREWRX1, "CRSCREWRX1", "Location of No1 Core Screw Right Side in X dir"},
      {167, &record.CVSCREWY14, "CVSCREWY14", "Location of No14 Cavity Screw in Y direction"},
      {236, &record.EPSCREWY20, "EPSCREWY20", "Location of No20 Ej_Plt Screw in Y direction"},
      {237, &record.DIA_EYEBOLT1, "DIA_EYEBOLT1", "Diameter of EyeBolt for A and B Plate"},
      {312, &record.MOLDBASETYPE, "MOLDBASETYPE", "Moldbase Type"},
      {335, &record.HRGPY4, "HRGPY4", "Location of the No.4 Hot Runner Guide Pin in Y direction"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(&record.Field(c.line), c.member) << c.line;
    EXPECT_STREQ(MoldBaseField(c.line).name, c.name);
    EXPECT_STREQ(MoldBaseField(c.line).description, c.description);
  }
  EXPECT_EQ(FindMoldBaseField("mbtype"), 0);  // names compare exactly
  EXPECT_EQ(FindMoldBaseField("NOSUCH"), 0);
}

TEST(MoldBaseRecordTable, OnlyLines167And312HaveTheOneBlankSeparator) {
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_STREQ(MoldBaseFieldSeparator(line), line == 167 || line == 312 ? " " : "  ") << line;
}

TEST(MoldBaseRecordTable, ALineOutsideTheRecordIsRefused) {
  MoldBaseRecordType record;
  // 0 and 336 lie directly outside the valid range on either side.
  for (int line : {0, -1, 336}) {
    try {
      record.Field(line);
      ADD_FAILURE() << line;
    } catch (CInvalidArgException* e) {
      // MFC exceptions are thrown by pointer, so the handler that ends one has to delete it.
      e->Delete();
    }
  }
}

TEST(MoldBaseRecordTable, ClearEmptiesEveryField) {
  MoldBaseRecordType record;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) record.Field(line) = "x";
  record.Clear();
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) EXPECT_TRUE(record.Field(line).IsEmpty()) << line;
}

}  // namespace

}  // namespace record_test
