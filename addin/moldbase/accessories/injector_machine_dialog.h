// The injection machine dialog ("注塑机参数"): the machine the mold base is made for, chosen
// from the maker folders of "moldbase\注塑机\" (left tree) and their machine files (right tree;
// the trees show "_" of a folder as "." and "~" of a file as "/", and keep the real names, which
// the maker and machine edits take). Choosing a machine reads its file into
// InjectionMachineRecord and its nine main values into the edits, and warns when the mold base
// is too high or too low for it or meets its tie bars (InjectorMachineFitWarnings). The radios
// set how the mold is mounted (INJECTORMLOC at once, and InjectorMountingMode for the tie-bar
// check); the save button stores the edited values in the machine's file through the save
// dialog. OK writes the offsets and the flags that tell the build an offset moved to the other
// side of zero (SideChangedFlag, against the value before this edit only), maker, machine and
// the nine values, and with "再生模型" ticked sets the dimensions of the project's machine
// model in session (InjectorMachineDimensions) and regenerates it. Cancel puts back maker,
// machine and mounting.
//
// Maker and machine name a folder and a file below "moldbase\注塑机\": a typed name that is not
// one path component ("\", "/", ":", "." or "..") is refused with a message box by OK and by
// the save button, and the dialog stays open; nothing is ever read or written elsewhere.
#pragma once

#include <utility>
#include <vector>

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/record/injection_machine.h"

constexpr int kMakerTree = 2336;
constexpr int kMachineTree = 2337;
constexpr int kMakerEdit = 2338;
constexpr int kMachineEdit = 2339;
constexpr int kMachineValueEdit = 2340;  // values 1 to 9: 2340 to 2348
constexpr int kOffsetXEdit = 2349;
constexpr int kOffsetYEdit = 2350;
constexpr int kHorizontalRadio = 2351;  // "模具横向安装"
constexpr int kVerticalRadio = 2352;    // "模具纵向安装"
constexpr int kRegenerateCheck = 2353;  // "再生模型"
constexpr int kSaveMachineButton = 2355;

// How the mold is mounted: 0 vertically, 1 horizontally. Set from INJECTORMLOC when the
// dialog opens and by its radios.
extern int InjectorMountingMode;

extern const char* const kMoldTooHighMessage;
extern const char* const kMoldTooLowMessage;
extern const char* const kTieBarMessage;

// The height of the mold base's plate stack: both clamp plates, the A and B plates, the
// runner stripper plate where it is closed to the A plate (a hot runner's always), the
// stripper plate (or the clearance without one), the support plate and the space blocks where
// the record has them.
double MoldBaseStackHeight();
// The warnings a machine draws, in order: the stack not below its largest mold height, not
// above its smallest, and the clamping edges (with the X offset) beyond half the space between
// its tie bars (X when mounted vertically, Y horizontally) plus 5.
std::vector<const char*> InjectorMachineFitWarnings(const CString& maxHeight, const CString& minHeight,
                                                    const CString& tieBarsX, const CString& tieBarsY,
                                                    const CString& offsetX, int mountingMode);
// The dimensions the machine model gets from the machine's values and the mounting, by
// symbol, in order (d0 ... d54; groups 3 and 9 of the ejector holes give their vertical
// distance before the horizontal one).
std::vector<std::pair<const char*, double>> InjectorMachineDimensions(const InjectionMachineRecordType& machine,
                                                                      const CString& mounting);
// The project's machine model in session (PARTPREFIX + "_injector_machine.prt") set to those
// dimensions and regenerated; false, changing nothing, when it is not in session.
bool RegenerateInjectorMachineModel();

class CDlgInjectorMachine : public CDialog {
 public:
  enum { IDD = 2163 };
  explicit CDlgInjectorMachine(CWnd* parent = nullptr);
  ~CDlgInjectorMachine() override;

  CTreeCtrl m_treeMaker, m_treeMachine;
  CString m_strMaker, m_strMachine;
  CString m_strValue[9];  // values 1 to 9 of InjectionMachineRecord
  CString m_strOffsetX, m_strOffsetY;
  CButton m_chkRegenerate;
  CCustomButton m_btnSave;

  // Reads the machine file of the maker and machine edits into InjectionMachineRecord and
  // values 1 to 9 into the edits; a file that cannot be read changes nothing.
  int ReadInjectorMachineFile();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangedMakerTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void CheckInjectorMachineFit(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedVertical();
  afx_msg void OnBnClickedHorizontal();
  afx_msg void OnBnClickedSaveData();

  DECLARE_MESSAGE_MAP()

 private:
  // The maker and machine edits name a folder and a file; otherwise a message box says so.
  bool NamesAreSafe();
  void FillMachineTree(const CString& maker);
  CString makerAtOpening_, machineAtOpening_, locationAtOpening_;
  OkCancelBitmaps bitmaps_;
};
