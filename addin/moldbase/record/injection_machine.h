// Injection machines: the values of the chosen machine (InjectionMachineRecord) and the
// injection machine data file that stores one machine, by supplier and type, as
// "moldbase\注塑机\" + supplier + "\" + type + ".txt" in the installation folder.
//
// The file is fixed-width text without line ends, exactly 4000 bytes: 40 slots of 100
// bytes; slot i holds its label from byte 100i and its value from byte 100i + 50; every
// byte no text covers is NUL, except the last byte, 3999, which is a blank. Slot 0 holds
// "InjectorMachine type" and the type; slots 1 to 39 the record's values. A reader takes
// 20 bytes of a value, up to the first NUL, without trailing blanks, so a value is saved
// only when it is at most 20 bytes long (the type, which nobody reads back, at most 50).
#pragma once

#include <string>

#include "mfc/cstring.h"

constexpr int kInjectionMachineSlots = 40;         // 0 to 39
constexpr int kInjectionMachineFileSize = 4000;
constexpr int kInjectionMachineValueBytes = 20;    // what a reader takes of a value
constexpr int kInjectionMachineTypeBytes = 50;     // room for the type in slot 0

// The 39 values of a machine, numbered by their file slot.
struct InjectionMachineRecordType {
  CString ClampTonnage;          // 1, kN
  CString ToggleStroke;          // 2, largest opening stroke
  CString TieBarSpaceH;          // 3, clear space between the tie bars, horizontal
  CString TieBarSpaceV;          // 4, vertical
  CString MaxMoldHeight;         // 5
  CString MinMoldHeight;         // 6
  CString EjectorStroke;         // 7
  CString EjectorGroupCount;     // 8, number of ejector-rod groups
  CString CenterEjectorHoleDia;  // 9
  CString PlateWidth;            // 10, the machine platen
  CString PlateHeight;           // 11
  CString LocationRingHoleDia;   // 12
  // Ejector-hole groups 2 to 10 (indices 0 and 1 unused): diameter in slot 3g+7, horizontal
  // distance in slot 3g+8, vertical distance in slot 3g+9.
  CString GroupHoleDia[11];
  CString GroupHoleDistH[11];
  CString GroupHoleDistV[11];

  // The value of slot k, 1 to 39 (CInvalidArgException* outside).
  CString& Slot(int k);
  const CString& Slot(int k) const;
  void Clear();
};

extern InjectionMachineRecordType InjectionMachineRecord;

extern const char* const kInjectionMachineFolder;  // "moldbase\注塑机\"
extern const char* const kBadMachineNameMessage;
extern const char* const kNoMachineSupplierMessage;  // followed by the supplier
extern const char* const kMachineValueTooLongMessage;  // followed by the value's label
extern const char* const kMachineSaveFailedMessage;    // followed by the path

// The label of slot i, 0 to 39 (null outside).
const char* InjectionMachineSlotLabel(int slot);

// The file name a type shown in the machine tree stands for: the tree shows a "~" of a
// file name as "/", which is turned back here.
CString InjectionMachineFileTitle(const CString& type);
// AddInRootFolder + "moldbase\注塑机\" + supplier + "\" + type + ".txt", or "" when the supplier
// or the type (after InjectionMachineFileTitle) is not one path component.
CString InjectionMachineFilePath(const CString& supplier, const CString& type);

// The 4000 bytes of the file of a machine type.
std::string InjectionMachineFileBytes(const CString& type, const InjectionMachineRecordType& values);

// Writes the file of the supplier and type. Returns 0 when written; PRO_TK_BAD_INPUTS when a
// name is refused or a value is too long to be read back; PRO_TK_E_NOT_FOUND when the
// supplier has no folder (none is created); PRO_TK_CANT_WRITE when the file cannot be
// written. Writes nothing unless it returns 0. Shows nothing.
int WriteInjectorMachineFile(const CString& supplier, const CString& type, const InjectionMachineRecordType& values);

// Reads slots 1 to 39 of the supplier's machine file into the values. A file that cannot be
// read changes nothing (PRO_TK_E_NOT_FOUND; PRO_TK_BAD_INPUTS for a refused name); bytes
// missing at the end of a short file count as absent. 0 when read.
int ReadInjectorMachineFile(const CString& supplier, const CString& type, InjectionMachineRecordType& values);

// The save dialog's check and write, with a message box for every refusal: a supplier or
// type that is not one path component (kBadMachineNameMessage), a supplier without a folder
// (kNoMachineSupplierMessage), a value longer than a reader takes
// (kMachineValueTooLongMessage), a write that fails (kMachineSaveFailedMessage). True when
// the file was written.
bool SaveInjectorMachineData(const CString& supplier, const CString& type, const InjectionMachineRecordType& values);
