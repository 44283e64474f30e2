// The save dialog of an injection machine: the designer edits the machine's platen (width,
// height, locating-ring hole) and its nine groups of ejector holes, and OK writes the whole
// machine file of the supplier and type that the injection machine dialog put into the
// mold-base record (INJECTORMSUPPLIER, INJECTORMTYPE), with the nine machine values it put
// into InjectionMachineRecord. Opened modally by the injection machine dialog's button
// "保存数据".
#pragma once

#include "mfc/mfc.h"
#include "moldbase/record/injection_machine.h"
#include "common/ok_cancel_bitmaps.h"

// The first and last slot of the machine file that the dialog edits.
constexpr int kFirstPlatenSlot = 10;
constexpr int kLastPlatenSlot = 39;

// The edit of the dialog that holds slot k (10 to 39), or 0 for any other slot. The grid
// has a row per hole group with its diameter, horizontal and vertical distance; row 2 is
// 2359 to 2361, rows 3 to 10 number their columns apart (diameters 2362 to 2369, H 2370 to
// 2377, V 2378 to 2385).
int InjectorDataEditOfSlot(int slot);

class CDlgSaveInjetorMData : public CDialog {
 public:
  enum { IDD = 2164 };
  explicit CDlgSaveInjetorMData(CWnd* parent = nullptr);
  ~CDlgSaveInjetorMData() override;

  // The 30 edited values, held in their record slots 10 to 39 (slots 1 to 9 unused here).
  InjectionMachineRecordType m_Values;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
