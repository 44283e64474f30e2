// The standard parts of the two component assemblies (steps 23 and 24 of the build): guide
// bushes, screws, support pins, puller bolts, centre sleeves and the hot runner's guide pins
// and bushes on the cavity side; guide pins, return pins, ejector guide pins and bushes,
// screws, bushings and centre sleeves on the core side. Each step sizes its assembly's datum
// dimensions, reads its stored ids, names it, and runs its families in their order by the
// standard part pattern; the tables are standard_part_tables.h's. Neither step regenerates:
// the mold base's regeneration at the end of the build moves the datums, and the copies with
// them.
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/standard_part_pattern.h"
#include "moldbase/builder/standard_part_tables.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"

namespace {

void BuildComponentAssembly(MoldBaseBuild& b, StoredIdAssembly* holder, const char* suffix,
                            DimensionTable (*rows)(const StandardPartInputs&),
                            std::vector<StandardPartFamily> (*families)(const StandardPartInputs&)) {
  const StandardPartInputs in{MoldBaseRecord, ComponentCatalogueData, b.in, b.stack};
  const std::vector<StandardPartFamily> table = families(in);
  PrepareComponentAssembly(b, holder, suffix, rows(in), table);
  for (const StandardPartFamily& family : table) RunStandardPartFamily(b, holder, family);
}

}  // namespace

void BuildCavityStandardParts(MoldBaseBuild& b) {
  BuildComponentAssembly(b, &b.cavityComponents, "cavity_comp", CavityComponentRows, CavityFamilies);
}

void BuildCoreStandardParts(MoldBaseBuild& b) {
  BuildComponentAssembly(b, &b.coreComponents, "core_comp", CoreComponentRows, CoreFamilies);
}
