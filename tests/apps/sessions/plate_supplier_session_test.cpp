// The mold base's plates are bought from the record's plate supplier: each plate's SUPPLIER
// follows MBSUPPLIER by a default relation of the mold-base assembly until the designer names
// another in the BOM dialog, which a rebuild then keeps; the inserts carry a steel and every
// part a heat treatment that follows its material.
#include <gtest/gtest.h>

#include <string>

#include "apps/example_session.h"
#include "host/session/session.h"

namespace plate_supplier_session {

std::string Value(const char* model, const char* parameter) {
  host::Model* m = host::TheSession().FindModel(model, host::ModelType::Part);
  const host::Parameter* p = m ? m->FindParameter(parameter) : nullptr;
  return p ? p->value.text : "(none)";
}

TEST(PlateSupplierSession, ThePlatesTakeTheRecordsSupplierUntilTheDesignerNamesAnother) {
  testing_support::TempDir work;
  int status = 0;
  // The README's first mold base (LKM plates); the A plate's supplier typed in the BOM list's
  // values; the base rebuilt.
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 \"我的模具\"\nset 2001 my\nclick 1\nrun MoldBaseDF\nclick 1\n"
      "run BOMList\nselect 2623 MY_A_PLATE\nset 2287 DME\nclick 1\nclick 1\n"
      "run MoldBaseDF\nclick 1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(Value("MY_A_PLATE", "SUPPLIER"), "DME") << output;
  for (const char* plate : {"MY_B_PLATE", "MY_TOP_PLATE", "MY_BOTTOM_PLATE", "MY_ERP", "MY_EP"})
    EXPECT_EQ(Value(plate, "SUPPLIER"), "LKM") << plate;
  // A part's heat treatment follows its material: the plates' P20 pre-hardened, the guide
  // pins' bearing steel hardened; the inserts' steel the template's.
  EXPECT_EQ(Value("MY_B_PLATE", "MATERIAL"), "P20");
  EXPECT_EQ(Value("MY_B_PLATE", "HEAT_TREATMENT"), "预硬 HRC28-32");
  EXPECT_EQ(Value("MY_GUIDE_PIN01", "HEAT_TREATMENT"), "淬火 HRC58-62");
  EXPECT_EQ(Value("MY_PL_CAV_INSERT", "MATERIAL"), "718H");
  EXPECT_EQ(Value("MY_PL_CAV_INSERT", "HEAT_TREATMENT"), "预硬 HRC33-37");
}

}  // namespace plate_supplier_session
