/*
 * Stores one injection machine per file in fixed 100-byte slots and reads it back by position. The
 * slot number ties everything together: it selects the label, the byte offset and, through Slot,
 * the member of the record, so these three must stay in step. Writing and reading both start by
 * building the path, which comes back empty for a refused name. The save routine makes the
 * writer's checks itself beforehand, so that it can tell the user which one failed.
 */
#include "moldbase/record/injection_machine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/project_settings.h"
#include "mfc/mfc.h"
#include "moldbase/record/catalogue_paths.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

// The functions below work on the record they are given, so this one changes only when a caller
// passes it or assigns to it.
InjectionMachineRecordType InjectionMachineRecord;

const char* const kInjectionMachineFolder = "moldbase\\注塑机\\";
const char* const kBadMachineNameMessage =
    "注塑机供货商和机器型号只能是一个名称：不能含有 \\ / : * ? \" < > | 等符号，也不能是 . 或 ..。";
const char* const kNoMachineSupplierMessage = "注塑机供货商目录不存在，数据未保存：";
const char* const kMachineValueTooLongMessage = "数值太长（最多20个字符，机器型号最多50个字符），数据未保存：";
const char* const kMachineSaveFailedMessage = "注塑机数据文件保存失败：";

namespace {

// The 13 fixed labels and 9 groups of 3 make the 40 slots, in file order. The texts are written to
// the file as they stand, spelling included, and the longest has 48 bytes, which keeps it clear of
// the value at byte 50 of its slot.
const std::vector<std::string>& Labels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l = {"InjectorMachine type",
                                  "Clamp Tonnage (kN)",
                                  "Toggle Stroke",
                                  "Space Between Tie Bars H",
                                  "Space Between Tie Bars V",
                                  "Max. Mold Height",
                                  "Min. Mold Height",
                                  "Ejector Stroke",
                                  "the Group Number of the Ejector",
                                  "Diameter of the Ejector Hole in Center",
                                  "Width of the Injector Machine Plate",
                                  "Height of the Injector Machine Plate",
                                  "Diameter of the Location Ring Hole"};
    for (int g = 2; g <= 10; ++g) {
      const std::string n = std::to_string(g);
      l.push_back("Diameter of the No." + n + " Group Enjector Hole");
      l.push_back("Dist of No." + n + " Group Enjector Hole Horizontal Dir");
      l.push_back("Dist of No." + n + " Group Enjector Hole Vertical Dir");
    }
    return l;
  }();
  return labels;
}

// The supplier is appended unchecked, so the callers first make sure that InjectionMachineFilePath
// accepts the names.
CString MachineFolder(const CString& supplier) { return AddInRootFolder + kInjectionMachineFolder + supplier; }

// The first slot whose value a reader would not get back whole (the type counts as slot 0),
// or -1.
int FirstTooLong(const CString& type, const InjectionMachineRecordType& values) {
  if (type.GetLength() > kInjectionMachineTypeBytes) return 0;
  for (int k = 1; k < kInjectionMachineSlots; ++k)
    if (values.Slot(k).GetLength() > kInjectionMachineValueBytes) return k;
  return -1;
}

void Refuse(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

}  // namespace

CString& InjectionMachineRecordType::Slot(int k) {
  if (k >= 1 && k <= 12) {
    // The order of this array is the file order of slots 1 to 12; swapping two entries would
    // exchange their values in files already saved.
    CString* fixed[] = {&ClampTonnage,  &ToggleStroke,  &TieBarSpaceH,         &TieBarSpaceV,
                        &MaxMoldHeight, &MinMoldHeight, &EjectorStroke,        &EjectorGroupCount,
                        &CenterEjectorHoleDia, &PlateWidth, &PlateHeight,      &LocationRingHoleDia};
    return *fixed[k - 1];
  }
  if (k >= 13 && k <= 39) {
    // Slot 13 gives group 2 with remainder 0, its diameter; slot 39 gives group 10 with remainder
    // 2, its vertical distance.
    const int group = (k - 7) / 3;  // slots 3g+7 .. 3g+9
    switch ((k - 7) % 3) {
      case 0: return GroupHoleDia[group];
      case 1: return GroupHoleDistH[group];
      default: return GroupHoleDistV[group];
    }
  }
  AfxThrowInvalidArgException();
}

const CString& InjectionMachineRecordType::Slot(int k) const {
  // Shares the lookup above, which only picks a member and changes nothing; the result is const
  // again for the caller.
  return const_cast<InjectionMachineRecordType*>(this)->Slot(k);
}

void InjectionMachineRecordType::Clear() {
  // Starts at 1 because slot 0 is the type, which the record does not hold and for which Slot
  // would throw.
  for (int k = 1; k < kInjectionMachineSlots; ++k) Slot(k).Empty();
}

const char* InjectionMachineSlotLabel(int slot) {
  if (slot < 0 || slot >= kInjectionMachineSlots) return nullptr;
  return Labels()[slot].c_str();
}

CString InjectionMachineFileTitle(const CString& type) {
  CString title = type;
  title.Replace('/', '~');
  return title;
}

CString InjectionMachineFilePath(const CString& supplier, const CString& type) {
  const CString title = InjectionMachineFileTitle(type);
  // The title is checked after "/" has become "~", so a type with a slash can pass. It is checked
  // again with its extension, as that is the name used on disk.
  if (!IsSafeName(supplier) || !IsSafeName(title) || !IsSafeName(title + ".txt")) return CString();
  return MachineFolder(supplier) + "\\" + title + ".txt";
}

// Does not check lengths itself: a value over 50 bytes would run into the next slot, so
// WriteInjectorMachineFile tests them first.
std::string InjectionMachineFileBytes(const CString& type, const InjectionMachineRecordType& values) {
  std::string bytes(kInjectionMachineFileSize, '\0');
  auto put = [&bytes](size_t at, const std::string& text) {
    // Cuts the text at the end of the buffer and replaces equal lengths, so the size stays at 4000
    // bytes.
    bytes.replace(at, std::min(text.size(), bytes.size() - at), text.substr(0, bytes.size() - at));
  };
  for (int slot = 0; slot < kInjectionMachineSlots; ++slot) {
    put(100u * slot, Labels()[slot]);
    // The type is stored as given, so a "/" stays in the contents while the file name has "~".
    put(100u * slot + 50u, slot == 0 ? type.str() : values.Slot(slot).str());
  }
  bytes[kInjectionMachineFileSize - 1] = ' ';
  return bytes;
}

int WriteInjectorMachineFile(const CString& supplier, const CString& type, const InjectionMachineRecordType& values) {
  const CString path = InjectionMachineFilePath(supplier, type);
  // Both causes share one code; a caller that must tell them apart has to test them itself, as
  // SaveInjectorMachineData does.
  if (path.IsEmpty() || FirstTooLong(type, values) >= 0) return PRO_TK_BAD_INPUTS;
  if (!win32::DirectoryExists(MachineFolder(supplier).str())) return PRO_TK_E_NOT_FOUND;
  if (!win32::WriteFileBytes(path.str(), InjectionMachineFileBytes(type, values))) return PRO_TK_CANT_WRITE;
  return PRO_TK_NO_ERROR;
}

int ReadInjectorMachineFile(const CString& supplier, const CString& type, InjectionMachineRecordType& values) {
  const CString path = InjectionMachineFilePath(supplier, type);
  if (path.IsEmpty()) return PRO_TK_BAD_INPUTS;
  std::string bytes;
  // The whole file is read before the first value is assigned, so a failure leaves the caller's
  // record as it was.
  if (!win32::ReadFileBytes(path.str(), bytes)) return PRO_TK_E_NOT_FOUND;
  for (int k = 1; k < kInjectionMachineSlots; ++k) {
    const size_t at = 100u * k + 50u;
    // The test keeps substr from throwing on a short file. With 2000 bytes, slot 19 is still read
    // from byte 1950, while slot 20 would start at 2050 and becomes empty.
    std::string value = at < bytes.size() ? bytes.substr(at, kInjectionMachineValueBytes) : std::string();
    // Without a NUL in the 20 bytes, find returns npos and the whole piece is kept.
    value = value.substr(0, value.find('\0'));
    while (!value.empty() && value.back() == ' ') value.pop_back();
    values.Slot(k) = CString(value);
  }
  return PRO_TK_NO_ERROR;
}

bool SaveInjectorMachineData(const CString& supplier, const CString& type, const InjectionMachineRecordType& values) {
  const CString path = InjectionMachineFilePath(supplier, type);
  if (path.IsEmpty()) {
    Refuse(kBadMachineNameMessage);
    return false;
  }
  if (!win32::DirectoryExists(MachineFolder(supplier).str())) {
    Refuse(CString(kNoMachineSupplierMessage) + supplier);
    return false;
  }
  // The slot is 0 to 39 here, so the label is never null when it is joined to the message.
  if (int slot = FirstTooLong(type, values); slot >= 0) {
    Refuse(CString(kMachineValueTooLongMessage) + InjectionMachineSlotLabel(slot));
    return false;
  }
  // The names, folder and lengths have passed by now, so any error left is reported as a failed
  // save, even if the folder has vanished since the check.
  if (WriteInjectorMachineFile(supplier, type, values) != PRO_TK_NO_ERROR) {
    Refuse(CString(kMachineSaveFailedMessage) + path);
    return false;
  }
  return true;
}
