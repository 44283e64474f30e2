/*
 * Sizes and names the parts of a latch assembly from a 35-line spec. ReadLatchSpec fills a
 * LatchSpec, and the row functions turn its lines and some constants per size into dimension
 * values, addressed by position for pins and screws and by symbol for the other parts. BuildLatch
 * first finds the parts and checks dimension counts and new names, then writes dimensions and
 * parameters, regenerates and renames; a new latch is also saved and opened. Part names derive
 * from the spec, so the spec a latch was opened with serves to find its parts again.
 */
#include "components/latch_build.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "components/latch_symbols.h"
#include "win32/file_system.h"

const char* const kLatchTemplate = "component_model\\latch_locking\\z171.asm";

namespace {

constexpr const char* kSpecFolder = "component_info\\latch_locking\\";

// Dowel pins and screws are sized by position up to these.
constexpr int kDowelPinPositions = 8;
// One more than the highest position LatchPositionRows writes: 15 for a screw and 7 for a dowel
// pin. A row at a higher position needs the matching limit raised, or BuildLatch's check no longer
// covers it.
constexpr int kScrewPositions = 16;

// Indexed by LatchPart, so the order must follow that enum. Each name ends in a four-character
// extension, which BuildLatch cuts off by length.
const char* const kTemplateNames[kLatchPartCount] = {
    "latch_housing.prt", "latch01.prt",     "latch02.prt",     "housing_cover.prt", "slide_latch.prt",
    "latch_block01.prt", "latch_block02.prt", "dowelpin_d1.prt", "dowelpin_d2.prt", "screw_latch1.prt",
    "screw_latch2.prt"};

const RenameMessages kLatchRenameMessages = {
    "零件前缀和规格组成的模型名称不能使用（超过31个字符或含有名称不能用的符号），定距开模机构未生成：",
    "该名称已被其它模型使用，定距开模机构未生成：", "模型未能改名，定距开模机构未保存："};

using Rows = std::vector<std::pair<const char*, double>>;

// A size constant: the value of the size (1 to 3).
double BySize(int size, double one, double two, double three) { return size == 1 ? one : size == 2 ? two : three; }

// k is the spec's size, 1 to 3. BySize gives its third value for any other number, which is why
// BuildLatch refuses size 0 before a row is made.
Rows HousingRows(const LatchSpec& s, int k) {
  namespace t = latch_templates::housing;
  const double screw = s.Value(8);
  // The allowances step up at 8: a screw of 6 gives a hole of 6.5 and a counterbore of 11, a screw
  // of 8 gives 9 and 14.
  const bool wide = screw >= 8.0;
  return {{t::kLength, s.Value(17)},
          {t::kWidth, s.Value(16)},
          {t::kDepth, s.Value(4) - s.Value(5)},
          {t::kDowelPin, s.Value(6)},
          {t::kScrewHole, screw + (wide ? 1.0 : 0.5)},
          {t::kCounterbore, screw + (wide ? 6.0 : 5.0)},
          {t::kSecondBarSeat, s.Value(29) + 0.5},
          {t::kSlot, s.Value(11) + 0.5},
          {t::kBarSeat, s.Value(2) + 0.5},
          {t::kCoverWindow, s.Value(23)},
          {t::kDowelHoleOffset, s.Value(19)},
          {t::kScrewHoleSpacing, s.Value(18)},
          {t::kCoverScrewOffset, s.Value(21)},
          {t::kCoverScrewSpacing, s.Value(22)},
          {t::kChamfer, s.Value(24)},
          {t::kCounterboreDepth, s.Value(14)},
          {t::kCoverScrewHole, screw + 1.0},
          {t::kScrewHoleOffset, s.Value(15)},
          {t::kPocketDepth, BySize(k, 8, 12, 15)},
          {t::kPocketLength, BySize(k, 25, 30, 35)},
          {t::kPocketWidth, BySize(k, 20, 25, 28)},
          {t::kPocketOffset, BySize(k, 11, 20, 25)}};
}

Rows Bar1Rows(const LatchSpec& s, int k, double l1) {
  namespace t = latch_templates::first_bar;
  return {{t::kHeadLength, s.Value(10)},
          {t::kSlot, s.Value(11)},
          {t::kHook, s.Value(12)},
          {t::kHalfHook, s.Value(12) * 0.5},
          {t::kLength, l1},
          {t::kWidth, s.Value(2)},
          {t::kHeight, s.Value(3)},
          {t::kDowelPin, s.Value(6)},
          {t::kCounterbore, BySize(k, 11, 13, 15)},
          {t::kCounterboreDepth, BySize(k, 4.5, 6.5, 6.5)},
          {t::kScrewHole, BySize(k, 6, 9, 9)},
          {t::kDowelHole, BySize(k, 8, 11, 11)},
          {t::kThread, BySize(k, 4.5, 7, 7)}};
}

Rows Bar2Rows(const LatchSpec& s, int k, double l2, double stroke) {
  namespace t = latch_templates::second_bar;
  return {{t::kStroke, stroke},
          {t::kHeadWidth, s.Value(27)},
          {t::kHeadLength, s.Value(26)},
          {t::kHookDepth, s.Value(25)},
          {t::kSlot, s.Value(29)},
          {t::kLength, l2},
          {t::kWidth, s.Value(2)},
          {t::kRamp, s.Value(31)},
          {t::kChamfer, s.Value(30)},
          {t::kScrewDiameter, s.Value(30)},
          {t::kHeight, s.Value(3)},
          {t::kDowelPin, s.Value(6)},
          {t::kHookStep, BySize(k, 3, 4, 5)},
          {t::kHookLength, BySize(k, 7, 10, 15)},
          {t::kRampStep, BySize(k, 2, 3, 5.5)},
          {t::kRampLength, BySize(k, 5, 8, 10)},
          {t::kTapDrill, BySize(k, 3.3, 6.7, 8.5)},
          {t::kHoleDepth, BySize(k, 3, 5, 7)},
          {t::kScrewDepth, BySize(k, 2, 3, 4)},
          {t::kCounterbore, BySize(k, 11, 13, 15)},
          {t::kCounterboreDepth, BySize(k, 4.5, 6.5, 6.5)},
          {t::kScrewHole, BySize(k, 6, 9, 9)},
          {t::kDowelHole, BySize(k, 8, 11, 11)},
          {t::kThread, BySize(k, 4.5, 7, 7)}};
}

Rows CoverRows(const LatchSpec& s) {
  namespace t = latch_templates::cover;
  const double screw = s.Value(8);
  return {{t::kLength, s.Value(17)},
          {t::kWidth, s.Value(16)},
          {t::kThickness, s.Value(5)},
          {t::kDowelPin, s.Value(6)},
          {t::kScrewHole, screw + (screw >= 8.0 ? 1.0 : 0.5)},
          {t::kScrewOffset, s.Value(21)},
          {t::kScrewSpacing, s.Value(22)},
          {t::kWindow, s.Value(23)},
          {t::kDowelHoleOffset, s.Value(19)},
          {t::kScrewHoleSpacing, s.Value(18)}};
}

// No spec line enters here, only the size. Depth and offset repeat the housing's pocket depth and
// pocket offset, and the width stays 2, 3 and 3 below the pocket width for sizes 1, 2 and 3; keep
// them in step with HousingRows.
Rows SlideLatchRows(int k) {
  namespace t = latch_templates::slide_latch;
  return {{t::kLength, BySize(k, 14.5, 16.5, 19.5)}, {t::kWidth, BySize(k, 18, 22, 25)},
          {t::kDepth, BySize(k, 8, 12, 15)},         {t::kOffset, BySize(k, 11, 20, 25)},
          {t::kNose, BySize(k, 6.5, 9, 12.5)},       {t::kBody, BySize(k, 16.5, 21, 26)},
          {t::kSpringSeat, BySize(k, 4, 6, 7)},      {t::kSpringDepth, BySize(k, 6.5, 13, 16.5)}};
}

Rows BlockRows(const LatchSpec& s, int k) {
  namespace t = latch_templates::block;
  return {{t::kLength, s.Value(10)},
          {t::kWidth, s.Value(3)},
          {t::kHeight, s.Value(1)},
          {t::kDowelPin, s.Value(6)},
          {t::kCounterbore, BySize(k, 11, 13, 15)},
          {t::kCounterboreDepth, BySize(k, 4.5, 6.5, 6.5)},
          {t::kScrewHole, BySize(k, 6, 9, 9)}};
}

bool IsDowelPin(LatchPart part) { return part == LatchPart::DowelPin1 || part == LatchPart::DowelPin2; }
bool IsScrew(LatchPart part) { return part == LatchPart::Screw1 || part == LatchPart::Screw2; }

// A part in session by its name without extension.
ProMdl FindPartInSession(const CString& name) {
  ProName wide;
  ProMdl model = nullptr;
  // ProMdlInit finds only a model already in session and reads nothing from disk. A part not in
  // memory therefore gives null, just as a name too long for the buffer does.
  if (!ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) || ProMdlInit(wide, PRO_MDL_PART, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

}  // namespace

// Lines count from 1 and the array from 0. The empty text is static because the function returns a
// reference.
const CString& LatchSpec::Line(int n) const {
  static const CString kNone;
  return n >= 1 && n <= 35 ? values[n - 1] : kNone;
}

// A blank line or one that does not begin with a number reads as 0, with no error.
double LatchSpec::Value(int n) const { return std::atof(Line(n)); }

int LatchSpec::Size() const {
  const CString& size = Line(35);
  // The text must match exactly: "01" or "1.0" gives 0, the size BuildLatch refuses.
  return size == "1" ? 1 : size == "2" ? 2 : size == "3" ? 3 : 0;
}

bool ReadLatchSpec(const CString& spec_name, LatchSpec* spec) {
  const CString file = spec_name + ".txt";
  // The name becomes part of a path, so it has to be a single component; it is tested with the
  // extension it will be opened with.
  if (!win32::IsSafePathComponent(file.str())) return false;
  const CString text = ReadFileAll(AddInRootFolder + kSpecFolder + file);
  // An empty text ends the reading while *spec is still unwritten, so the caller keeps what it
  // had.
  if (text.IsEmpty()) return false;
  for (int n = 1; n <= 35; ++n) spec->values[n - 1] = GetItem(text, n, 1);
  return true;
}

// Texts rather than numbers, because LatchPartName puts them into names as they are;
// LatchPositionRows converts them with atof. An unknown size gives blanks.
LatchSecondParts SecondPartsOf(int size) {
  switch (size) {
    case 1: return {"20", "4", "16"};
    case 2: return {"30", "6", "25"};
    case 3: return {"40", "6", "35"};
    default: return {"", "", ""};
  }
}

const char* LatchTemplateName(LatchPart part) { return kTemplateNames[static_cast<int>(part)]; }

CString LatchPartName(LatchPart part, const LatchSpec& s) {
  const CString& prefix = ProjectSettings.PartPrefix;
  const CString& size = s.Line(35);
  const LatchSecondParts second = SecondPartsOf(s.Size());
  switch (part) {
    case LatchPart::Housing: return prefix + "_housing_" + size;
    case LatchPart::Bar1: return prefix + "_latch01_" + size;
    case LatchPart::Bar2: return prefix + "_latch02_" + size;
    case LatchPart::Cover: return prefix + "_cover_" + size;
    case LatchPart::SlideLatch: return prefix + "_slide_latch_" + size;
    case LatchPart::Block1: return prefix + "_block01_" + size;
    case LatchPart::Block2: return prefix + "_block02_" + size;
    case LatchPart::DowelPin1: return prefix + "_dowelpin_d" + s.Line(6) + "x" + s.Line(7);
    case LatchPart::DowelPin2: return prefix + "_dowelpin_d" + s.Line(6) + "x" + second.pin_length;
    case LatchPart::Screw1: return prefix + "_screw_latch_m" + s.Line(8) + "x" + s.Line(9);
    case LatchPart::Screw2: return prefix + "_screw_latch_m" + second.screw_size + "x" + second.screw_length;
  }
  return CString();
}

CString LatchAssemblyName(const LatchSpec& spec) { return ProjectSettings.PartPrefix + "_z171_" + spec.Line(35); }

// The two bars also depend on L1, L2 or the stroke, so they are sized at every build; the other
// parts only when the spec changes.
bool LatchPartFollowsSpecOnly(LatchPart part) { return part != LatchPart::Bar1 && part != LatchPart::Bar2; }

// Gives symbol and value pairs. Pins and screws get none, as LatchPositionRows sizes them.
std::vector<std::pair<const char*, double>> LatchSymbolRows(LatchPart part, const LatchSpec& s, double l1, double l2,
                                                           double stroke) {
  const int k = s.Size();
  switch (part) {
    case LatchPart::Housing: return HousingRows(s, k);
    case LatchPart::Bar1: return Bar1Rows(s, k, l1);
    case LatchPart::Bar2: return Bar2Rows(s, k, l2, stroke);
    case LatchPart::Cover: return CoverRows(s);
    case LatchPart::SlideLatch: return SlideLatchRows(k);
    case LatchPart::Block1:
    case LatchPart::Block2: return BlockRows(s, k);
    default: return {};
  }
}

// The counterpart of LatchSymbolRows: rows for pins and screws, nothing for the rest. BuildLatch
// applies both functions to each part it sizes, and one of the two is empty.
PositionRows LatchPositionRows(LatchPart part, const LatchSpec& s) {
  const int k = s.Size();
  if (IsDowelPin(part)) {
    const double length = part == LatchPart::DowelPin1 ? s.Value(7) : std::atof(SecondPartsOf(k).pin_length);
    return {{0, s.Value(6)},
            {1, length},
            {3, BySize(k, 2.5, 3.3, 4.2)},
            {4, BySize(k, 7, 9, 12)},
            {6, BySize(k, 6, 7, 9)},
            {7, BySize(k, 3, 4, 5)}};
  }
  if (IsScrew(part)) {
    const bool first = part == LatchPart::Screw1;
    const LatchSecondParts second = SecondPartsOf(k);
    const double m = first ? s.Value(8) : std::atof(second.screw_size);
    const double l = first ? s.Value(9) : std::atof(second.screw_length);
    // An m of 6 gives 7 at position 0 and 6 at positions 2 and 5. The values from position 4 on,
    // apart from 5, depend on the size and on which of the two screws it is.
    return {{0, m + 1.0},
            {2, m},
            {3, l},
            {5, m},
            {4, first ? BySize(k, 8.5, 10, 13) : BySize(k, 7, 10, 10)},
            {6, first ? BySize(k, 4.2, 5, 6.8) : BySize(k, 3.3, 5, 5)},
            {11, first ? BySize(k, 4, 4, 6) : BySize(k, 3, 4, 4)},
            {14, first ? BySize(k, 3, 3, 4) : 3.0},
            {15, first ? BySize(k, 2, 2, 3) : 2.0}};
  }
  return {};
}

// Works in two passes over the parts: the first only looks and may refuse, the second writes. A
// new condition for refusing belongs in the first, or a latch could be left half changed.
LatchOutcome BuildLatch(const LatchBuildInput& in) {
  const LatchSpec& s = in.spec;
  if (s.Size() == 0) {
    AfxMessageBox("定距开模机构规格 " + in.spec_name + " 的编号（第35行）不是1、2或3，不能生成", MB_OK);
    return LatchOutcome::Refused;
  }
  // A new latch must be renamed in any case to leave the template names; an opened one only if its
  // spec differs. With neither, only the bars, the assembly's stroke and its parameters are
  // written.
  const bool changed = in.spec_name != in.opened_type;
  const bool rename = in.is_new || changed;

  // Every part found, every size checked and every new name free before anything changes.
  ProMdl parts[kLatchPartCount] = {};
  ModelRenames renames(kLatchRenameMessages);
  for (int i = 0; i < kLatchPartCount; ++i) {
    const LatchPart part = static_cast<LatchPart>(i);
    CString template_name = LatchTemplateName(part);
    // "latch_housing.prt" has 17 characters and becomes "latch_housing", the form
    // FindPartInSession looks for.
    template_name = template_name.Left(template_name.GetLength() - 4);  // without ".prt"
    // The parts of a new latch still carry the template names, those of an opened one the names
    // its former spec gave them. The new spec would not find them here.
    parts[i] = FindPartInSession(in.is_new ? template_name : LatchPartName(part, in.opened_spec));
    if (!parts[i]) continue;  // a part the latch lacks is passed over
    // The exact opposite of the skip condition in the second pass, so that a part sized there has
    // had its dimensions counted here. Change both together.
    const bool sized = changed || !LatchPartFollowsSpecOnly(part);
    const PositionRows positions = LatchPositionRows(part, s);
    if (sized && !positions.empty()) {
      ProDimension* dims = nullptr;
      CollectDimensions(parts[i], &dims);
      const int count = DimensionCount(dims);
      if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
      if (count < (IsDowelPin(part) ? kDowelPinPositions : kScrewPositions)) {
        AfxMessageBox(CString("模型 ") + LatchTemplateName(part) + " 的尺寸少于程序要求的，定距开模机构未生成", MB_OK);
        return LatchOutcome::Refused;
      }
    }
    // Only collected here. The parts keep their present names until Apply, after the regeneration.
    if (rename) renames.Add(parts[i], PRO_MDL_PART, LatchPartName(part, s));
  }
  if (rename) renames.Add(in.assembly, PRO_MDL_ASSEMBLY, LatchAssemblyName(s));
  // The last way out before the first dimension is written.
  if (!renames.Check()) return LatchOutcome::Refused;

  const double l1 = std::atof(in.l1), l2 = std::atof(in.l2), stroke = std::atof(in.stroke);
  for (int i = 0; i < kLatchPartCount; ++i) {
    const LatchPart part = static_cast<LatchPart>(i);
    if (!parts[i] || (!changed && LatchPartFollowsSpecOnly(part))) continue;
    ProDimension* dims = nullptr;
    // The array is used, and freed below, even if the call reports an error but still delivered
    // one.
    if (CollectDimensions(parts[i], &dims) == PRO_TK_NO_ERROR || dims) {
      for (const auto& [symbol, value] : LatchSymbolRows(part, s, l1, l2, stroke))
        SetDimValueBySymbol(dims, symbol, value);  // a symbol the part lacks is passed over
      SetDimValuesAtPositions(dims, LatchPositionRows(part, s));
    }
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    if (part == LatchPart::Housing) {
      ProModelitem self;
      // Reached only when the housing is sized, which is when the spec has changed. Size 2 gives
      // "Z171/2".
      if (ProMdlToModelitem(parts[i], &self) == PRO_TK_NO_ERROR) SetParamValue("ORD_NUMBER", "Z171/" + s.Line(35), &self);
    }
  }

  ProDimension* dims = nullptr;
  // The stroke is held twice, in the assembly and in the second bar, and both must get the same
  // value.
  if (CollectDimensions(in.assembly, &dims) == PRO_TK_NO_ERROR || dims)
    SetDimValueBySymbol(dims, latch_templates::assembly::kStroke.symbol, stroke);
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  ProModelitem self;
  if (ProMdlToModelitem(in.assembly, &self) == PRO_TK_NO_ERROR) {
    // The parameters keep the texts as given, while the dimensions take the numbers atof made of
    // them.
    SetParamValue("LATCH_L1", in.l1, &self);
    SetParamValue("LATCH_L2", in.l2, &self);
    SetParamValue("STROKE", in.stroke, &self);
    SetParamValue("TYPE", "Z171_" + s.Line(35), &self);
  }
  // Regenerated once from the top, after all parts and the assembly have their values.
  ProSolidRegenerate(in.assembly, 0);
  if (rename && !renames.Apply()) return LatchOutcome::NotSaved;  // said so; nothing saved under a template name
  // An opened latch ends here without being saved. Only a new one gets the part prefix, is saved
  // under its new names and is shown in its own window.
  if (!in.is_new) return LatchOutcome::Built;

  WritePartPrefix(in.assembly, false);
  if (ProMdlSave(in.assembly) != PRO_TK_NO_ERROR) {
    AfxMessageBox("定距开模机构未能保存：" + LatchAssemblyName(s), MB_OK);
    return LatchOutcome::NotSaved;
  }
  OpenInOwnWindow(in.assembly, PRO_ASSEMBLY);
  return LatchOutcome::Built;
}
