/*
 * Holds the accessory catalogue folders and reads a specification file into a list, where value N
 * ends up at index N - 1.
 */
#include "slider/accessory_spec.h"

#include "common/catalogue_text.h"

const char* const kAdjustmentPlateFolder = "component_info\\slider\\adjustment_plate";
const char* const kWearPlateFolder = "component_info\\slider\\wear_plate";
const char* const kCenterRailFolder = "component_info\\slider\\CenterRail";
const char* const kBalancePlateFolder = "component_info\\balance_plt";

bool ReadSpecValues(const CString& path, int count, std::vector<CString>* values) {
  const CString text = ReadFileAll(path);
  // Tested before the clear, so that a failed read cannot wipe the caller's former values.
  if (text.IsEmpty()) return false;
  values->clear();
  for (int line = 1; line <= count; ++line) values->push_back(GetItem(text, line, 1));
  return true;
}
