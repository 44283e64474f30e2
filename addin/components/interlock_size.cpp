/*
 * Holds the table of interlock types and turns a size file into an InterlockSize. The type index
 * selects a row of kTypes; its record list tells ParseInterlockSize what to take from the file,
 * and the folder functions build their paths from the same row. Supplier and size names enter a
 * path only after the component check.
 */
#include "components/interlock_size.h"

#include <cstdlib>

#include "common/project_settings.h"
#include "win32/file_system.h"

namespace {

// Inclusive at both ends: Range(0, 8, {6}) gives 0 to 5, 7 and 8.
std::vector<int> Range(int first, int last, std::vector<int> skip = {}) {
  std::vector<int> records;
  for (int k = first; k <= last; ++k) {
    bool skipped = false;
    for (int s : skip) skipped = skipped || s == k;
    if (!skipped) records.push_back(k);
  }
  return records;
}

// The rows must stand in the order of InterlockTypeIndex. No record number may reach
// kInterlockMaxRecords: Taper_Block's 17 is the last that fits into 18.
const InterlockType kTypes[kInterlockTypeCount] = {
    {"枕头锁", "Tapered_Lock", 2304, Range(0, 10), 6, 7, -1, "tapered_lock.prt", nullptr, "tapered_lock.asm", false,
     false},
    {"导位辅助器", "Taper_Block", 2305, Range(0, 17, {5}), 7, 8, 9, "taper_block_m.prt", "taper_block_f.prt",
     "taper_block.asm", true, false},
    {"边锁", "Side_Lock", 2307, Range(0, 13), 9, 10, -1, "pl_m.prt", "pl_f.prt", "side_lock.asm", false, true},
    {"顶锁", "Top_Lock", 2308, Range(0, 12), 10, 11, 12, "top_lock_m.prt", "top_lock_f.prt", "top_lock.asm", true,
     true},
    {"定位柱", "Taper_Pin_TypeA", 2309, Range(0, 8, {6}), 5, -1, -1, "taper_pin_m.prt", "taper_pin_f.prt",
     "taper_pin_type_a.asm", true, false},
    {"自润边锁", "Oilless_Side_Lock", 2311, Range(0, 11), 10, 11, -1, "oilless_side_lock_m.prt",
     "oilless_side_lock_f.prt", "oilless_side_lock.asm", false, true},
};

constexpr int kChamferRecord = 6;

bool Safe(const CString& name) { return win32::IsSafePathComponent(name.str()); }

}  // namespace

const InterlockType* InterlockTypeAt(int index) {
  return index >= 0 && index < kInterlockTypeCount ? &kTypes[index] : nullptr;
}

// Also takes the -1 a type has for a screw record it lacks and answers with the empty text, which
// Value turns into 0.
const CString& InterlockSize::Record(int k) const {
  static const CString empty;
  return k >= 0 && k < kInterlockMaxRecords ? records[k] : empty;
}

double InterlockSize::Value(int k) const { return std::atof(Record(k)); }

InterlockSizeRead ParseInterlockSize(const FixedWidthRecords& file, int type, InterlockSize* size) {
  const InterlockType* t = InterlockTypeAt(type);
  if (!t) return InterlockSizeRead::Missing;
  InterlockSize read;
  for (int k : t->records) {
    // Only the value bytes have to exist: for record 10 the file must reach byte 519, not the
    // record's end at 549.
    if (!file.Holds(k, 0, kInterlockValueBytes)) return InterlockSizeRead::Short;
    read.records[k] = file.Field(k, 0, kInterlockValueBytes);
  }
  if (type == kTopLock) {
    read.chamfer = read.records[kChamferRecord] == "Chamfer";
    read.records[kChamferRecord].Empty();  // a switch, not a value
  }
  *size = read;
  return InterlockSizeRead::Read;
}

CString InterlockCatalogueFolder(int type) {
  const InterlockType* t = InterlockTypeAt(type);
  // AddInRootFolder must end in a backslash, as none is added. The result has none at its end,
  // unlike the template folder's.
  return t ? AddInRootFolder + "component_info\\tapered_block\\" + t->folder : CString();
}

CString InterlockTemplateFolder(int type) {
  const InterlockType* t = InterlockTypeAt(type);
  return t ? CString("component_model\\tapered_block\\") + t->folder + "\\" : CString();
}

CString InterlockSizeFile(int type, const CString& supplier, const CString& size_file) {
  const CString file = size_file + ".txt";
  if (!InterlockTypeAt(type) || !Safe(supplier) || !Safe(file)) return CString();
  return InterlockCatalogueFolder(type) + "\\" + supplier + "\\" + file;
}

InterlockSizeRead ReadInterlockSizeFile(int type, const CString& supplier, const CString& size_file,
                                        InterlockSize* size) {
  const CString path = InterlockSizeFile(type, supplier, size_file);
  FixedWidthRecords file(kInterlockRecordBytes);
  if (path.IsEmpty() || !file.Read(path)) return InterlockSizeRead::Missing;
  return ParseInterlockSize(file, type, size);
}
