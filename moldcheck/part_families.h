// The table of the part families the mold check judges: for each family, where its parts
// belong in the mold (the plates each end of a part stands in), which written values make its
// length, and how its parts are found in the model. One row per family; a command that
// places parts of its own adds its families here the same way, with a function that finds
// its parts (and the length written for each).
//
// A part stands along the mold's axis; its lower and its upper end are the two ends of its
// outline along Z. An end stands in a plate when it lies within the plate's thickness and the
// part reaches into the plate (an end on the plate's far face does not count: a pin that
// stops at the parting plane does not reach into the A plate), and the part's outline in
// plan lies within the plate's footprint. Some ends may also stand past their plates up to
// a face: a return pin's top between the B plate and the A plate's parting face, its foot on
// the ejector plate below the retainer plate.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "moldbase/builder/build_values.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/builder/standard_part_pattern.h"
#include "moldcheck/mold_reading.h"

// Where one end of a part stands.
struct PartEnd {
  std::vector<PlateKind> plates;    // in one of these
  std::optional<PlateKind> upTo;    // or above them, up to this plate's lower face
  std::optional<PlateKind> downTo;  // or below them, down to this plate's upper face
  bool parting = false;             // or past them into the open gap to the parting plane
};

// Where a family's parts belong and what makes their length: the sum of these written
// values (rows of the family's table, for a screw its head height and its length).
struct PartPlaces {
  PartEnd lower, upper;
  std::vector<const char*> length;
};

// What the check knows while it judges the parts: the reading, the record and what the
// build reads besides it, the build's standard-part tables of that record, and the plates as
// they stand (the record's place for a plate the model lacks). Findings are added to
// `findings`; each component a family's finder takes as one of its parts is added to
// `claimed` (the sub-assembly's name and the component's id), so that the check can name
// the components no family claims.
struct MoldCheckContext {
  const MoldReading& reading;
  const MoldBaseRecordType& record;
  const MoldBaseBuildInput& input;
  const StackValues& stack;
  const std::vector<StandardPartFamily>& cavityFamilies;
  const std::vector<StandardPartFamily>& coreFamilies;
  const std::vector<StackedPlate>& plates;
  std::vector<std::string>* findings;
  std::set<std::pair<std::string, int>>* claimed;
};

// A part of a family as it stands in the model, with the length written for it.
struct PartCopy {
  CString name;  // the model and where it stands by the record ("T1_RETURN_PIN1 on RP_2")
  ReadComponent component;
  double written = 0;
};

struct PartFamilyRule {
  const char* model;  // the family's model (the template's base name: "return_pin1")
  const char* what;   // what its parts are, in words ("return pin")
  PartPlaces (*places)(const MoldCheckContext& x);
  // The family's parts in the model, each with its written length: those the record wants,
  // where they stand; a part the record wants and the model lacks, or one the model holds and
  // the record does not want, is said in the findings.
  std::vector<PartCopy> (*find)(const MoldCheckContext& x, const PartFamilyRule& rule);
};

// Every family, cavity side first, in the order of the build's tables.
const std::vector<PartFamilyRule>& PartFamilyRules();
const PartFamilyRule* FindPartFamilyRule(const CString& model);
