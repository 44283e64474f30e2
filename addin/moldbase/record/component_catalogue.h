// Catalogue values of the standard components the current mold base uses: head, bush and
// collar sizes of the pins, screw sizes, shoulder-bolt and centre-sleeve sizes. Each group
// is read from one catalogue file chosen by the component's supplier and diameter. They
// sit beside the mold-base record but are never saved: they are read again whenever the
// diameter or supplier that selects them may have changed.
//
// Every value is the text GetItem gives for field 1 of its line (normally a number; the
// readers use atof). A value is written only by its loader, and only from a file that
// gives text: a missing catalogue leaves the whole group as it was.
//
// Names: the group, "DATA_" and the catalogue line the value comes from (GPDATA_8 is
// line 8 of the guide pin and bush file: the wall thickness of the guide bush). The screw
// groups number the line of the screw data table (ScrewData.txt) in the diameter's column.
#pragma once

#include "mfc/cstring.h"

struct ComponentCatalogueDataType {
  // Guide pins and bushes, lines 2-11 of <DIA_GPIN>GuidePinBushData.txt ("导柱导套"):
  // 2 pin head thickness, 3 pin head diameter, 7 bush head thickness, 8 bush wall
  // thickness (bush outer diameter = DIA_GPIN + 2 x GPDATA_8), 9 bush head diameter.
  CString GPDATA_2, GPDATA_3, GPDATA_4, GPDATA_5, GPDATA_6, GPDATA_7, GPDATA_8, GPDATA_9, GPDATA_10,
      GPDATA_11;
  // Hot-runner guide pins and bushes: the same catalogue, chosen by DIA_HRGPIN.
  CString HRGPDATA_2, HRGPDATA_3, HRGPDATA_4, HRGPDATA_5, HRGPDATA_6, HRGPDATA_7, HRGPDATA_8,
      HRGPDATA_9, HRGPDATA_10, HRGPDATA_11;
  // Return pins 1-4, lines 2-7 of <DIA_RP>ReturnPin.txt ("回针"): 2 head thickness, 3 head
  // diameter, 4 diameter of the screw that holds the pin.
  CString RPDATA_2, RPDATA_3, RPDATA_4, RPDATA_5, RPDATA_6, RPDATA_7;
  // Return pins 5 and 6: the same catalogue, chosen by DIA_RP2.
  CString RP2DATA_2, RP2DATA_3, RP2DATA_4, RP2DATA_5, RP2DATA_6, RP2DATA_7;
  // Ejector guide pins and bushes, lines 2-14 of <DIA_EGP>EGPBushData.txt ("中托边中托司").
  CString EGPDATA_2, EGPDATA_3, EGPDATA_4, EGPDATA_5, EGPDATA_6, EGPDATA_7, EGPDATA_8, EGPDATA_9,
      EGPDATA_10, EGPDATA_11, EGPDATA_12, EGPDATA_13, EGPDATA_14;
  // Support pins, bushes and collars, lines 2-8 and 11-18 of <DIA_SUPPORTPIN>SPinBushData.txt
  // ("大拉杆"; lines 9 and 10 are the default edge distances, read by the dialogs).
  CString SPINDATA_2, SPINDATA_3, SPINDATA_4, SPINDATA_5, SPINDATA_6, SPINDATA_7, SPINDATA_8,
      SPINDATA_11, SPINDATA_12, SPINDATA_13, SPINDATA_14, SPINDATA_15, SPINDATA_16, SPINDATA_17,
      SPINDATA_18;
  // Shoulder (puller) bolts, lines 2-17 of "component_info\shoulder_bolt\" + supplier + "\" +
  // DIA_SHDBOLT + ".txt"; line 1 goes into the record's DIA_SHDBOLT.
  CString SHDBOLTDATA_2, SHDBOLTDATA_3, SHDBOLTDATA_4, SHDBOLTDATA_5, SHDBOLTDATA_6, SHDBOLTDATA_7,
      SHDBOLTDATA_8, SHDBOLTDATA_9, SHDBOLTDATA_10, SHDBOLTDATA_11, SHDBOLTDATA_12, SHDBOLTDATA_13,
      SHDBOLTDATA_14, SHDBOLTDATA_15, SHDBOLTDATA_16, SHDBOLTDATA_17;
  // Centre sleeves, lines 2-4 of <key>CenterSleeveData.txt ("HASCO\定位套"), core side
  // (DIA_CENTERSLEEVE1) and cavity side (DIA_CENTERSLEEVE2).
  CString CENTERSLEEVE1DATA_2, CENTERSLEEVE1DATA_3, CENTERSLEEVE1DATA_4;
  CString CENTERSLEEVE2DATA_2, CENTERSLEEVE2DATA_3, CENTERSLEEVE2DATA_4;
  // Screws, lines 3-11 of the diameter's column of the screw data table: 3 nominal
  // diameter, 4 socket size, 5 head diameter, 6 socket depth, 7 clearance hole, 8
  // counterbore, 9 head height, 10 and 11 how far the tapped hole runs beyond the screw.
  CString CRSCREWDATA_3, CRSCREWDATA_4, CRSCREWDATA_5, CRSCREWDATA_6, CRSCREWDATA_7, CRSCREWDATA_8,
      CRSCREWDATA_9, CRSCREWDATA_10, CRSCREWDATA_11;
  CString CVSCREWDATA_3, CVSCREWDATA_4, CVSCREWDATA_5, CVSCREWDATA_6, CVSCREWDATA_7, CVSCREWDATA_8,
      CVSCREWDATA_9, CVSCREWDATA_10, CVSCREWDATA_11;
  CString SBSCREWDATA_3, SBSCREWDATA_4, SBSCREWDATA_5, SBSCREWDATA_6, SBSCREWDATA_7, SBSCREWDATA_8,
      SBSCREWDATA_9, SBSCREWDATA_10, SBSCREWDATA_11;
  CString EPSCREWDATA_3, EPSCREWDATA_4, EPSCREWDATA_5, EPSCREWDATA_6, EPSCREWDATA_7, EPSCREWDATA_8,
      EPSCREWDATA_9, EPSCREWDATA_10, EPSCREWDATA_11;
  // Return-pin screws, lines 3-9 (pins 1-4 by RPDATA_4, pins 5-6 by RP2DATA_4).
  CString RPSCREWDATA_3, RPSCREWDATA_4, RPSCREWDATA_5, RPSCREWDATA_6, RPSCREWDATA_7, RPSCREWDATA_8,
      RPSCREWDATA_9;
  CString RPSCREW2DATA_3, RPSCREW2DATA_4, RPSCREW2DATA_5, RPSCREW2DATA_6, RPSCREW2DATA_7,
      RPSCREW2DATA_8, RPSCREW2DATA_9;
};

// The module's catalogue values: empty at module load.
extern ComponentCatalogueDataType ComponentCatalogueData;

// The loaders. Each reads its catalogue file whole and sets its group from it. They
// return 0 when the group was loaded; otherwise the group is left exactly as it was and
// the result says why:
// - PRO_TK_BAD_INPUTS: the supplier is not a supplier folder of the catalogue, or the
//   diameter cannot be part of a file name (catalogue_paths.h), so no file was read;
// - PRO_TK_E_NOT_FOUND: the catalogue has no such file, or it is empty.
// A file with fewer lines than the group reads sets the values of the missing lines to ""
// (as GetItem gives them); a longer file is read as far as the group goes.

// Guide pins and bushes of a guide-component supplier and a guide-pin diameter.
int LoadGuidePinBushData(const CString& supplier, const CString& diameter);
// Hot-runner guide pins: the same catalogue, the hot-runner pin's diameter.
int LoadHotRunnerGuidePinData(const CString& supplier, const CString& diameter);
// Return pins 1-4 and the additional return pins 5 and 6, by their diameters.
int LoadReturnPinData(const CString& supplier, const CString& diameter);
int LoadAdditionalReturnPinData(const CString& supplier, const CString& diameter);
// Ejector guide pins and bushes of the EGP supplier.
int LoadEgpBushData(const CString& supplier, const CString& diameter);
// Support pins, bushes and collars.
int LoadSupportPinBushData(const CString& supplier, const CString& diameter);
// Shoulder bolts of a supplier folder of "component_info\shoulder_bolt": also sets the
// record's DIA_SHDBOLT to line 1 of the file, the bolt's own diameter text.
int LoadShoulderBoltData(const CString& supplier, const CString& diameter);
// Centre sleeves of the core and the cavity side, by the record's DIA_CENTERSLEEVE1 and
// DIA_CENTERSLEEVE2. A diameter above 54 reads the file of 54 (the largest sleeve listed)
// and takes line 2, a diameter of the sleeve, as the diameter less 12 ("%0.0f").
int LoadCenterSleeveCoreData();
int LoadCenterSleeveCavityData();

// Screws, by the screw diameter text, from the column of that size of the screw data
// table (ReadScrewDataRow). Each group needs its column only as far as the lines it reads
// (the plate screws to line 11, the return-pin screws to line 9). When the table has no
// such column for the size, the group keeps its values and the result is
// ReadScrewDataRow's (PRO_TK_E_NOT_FOUND, or PRO_TK_INVALID_FILE for a column that stops
// before the group's last line).
int LoadCoreScrewData(const CString& diameter);          // DIA_CRSCREW
int LoadCavityScrewData(const CString& diameter);        // DIA_CVSCREW
int LoadSpaceBlockScrewData(const CString& diameter);    // DIA_SBSCREW
int LoadEjectorPlateScrewData(const CString& diameter);  // DIA_EPSCREW
int LoadReturnPinScrewData(const CString& diameter);     // RPDATA_4
int LoadAdditionalReturnPinScrewData(const CString& diameter);  // RP2DATA_4

// A screw loader as the dialogs run it: when the table has no complete column for the
// diameter, the group keeps its values and the message area names the diameter
// (kNoScrewRowMessage followed by the diameter), and the caller goes on with its work.
// Returns what the loader returned.
int LoadScrewDataOrSay(int (*loader)(const CString& diameter), const CString& diameter);
extern const char* const kNoScrewRowMessage;  // "螺丝数据表中没有此直径，沿用原数据："

// All fifteen loaders for the record's suppliers and diameters, in the order the definition
// dialog runs them when it opens and after a data file was loaded: guide pins, hot-runner
// guide pins, return pins 1-4 and 5-6 (guideSupplier), ejector guide pins (EGPSUPPLIER),
// the core, cavity, space-block and ejector-plate screws, the return-pin screws (of the
// freshly loaded RPDATA_4 and RP2DATA_4), support pins (guideSupplier), shoulder bolts
// (SHDBOLTSUPPLIER) and both centre sleeves. Every loader runs, the screw loaders through
// LoadScrewDataOrSay; the result is 0 when all of them loaded, else the first failure.
int LoadComponentCatalogueData(const CString& guideSupplier);
