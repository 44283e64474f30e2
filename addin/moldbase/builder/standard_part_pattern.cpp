#include "moldbase/builder/standard_part_pattern.h"

#include <algorithm>
#include <cstdlib>

#include "common/model_naming.h"
#include "common/wide_text.h"
#include "moldbase/builder/plate_pattern.h"
#include "moldbase/record/record_numbers.h"
#include "placement/assembly.h"

namespace {

CString Upper(CString text) {
  text.MakeUpper();
  return text;
}

// What a stored id names in the assembly.
enum class StoredCopy {
  Absent,  // no id stored
  Ours,    // a component of the family's model
  Gone,    // no feature of that id (deleted by hand)
  Other,   // a feature that is no component of the family's model
};

// The names a copy's model may carry: its base name, after the part prefix, or after the
// new prefix while a prefix change renames the models.
bool IsFamilyModel(const MoldBaseBuild& b, const char* base, const CString& model) {
  const CString name = Upper(model);
  for (const CString& candidate : {CString(base), b.prefix + "_" + base, b.targetPrefix + "_" + base})
    if (name == Upper(candidate)) return true;
  return false;
}

StoredCopy StoredCopyOf(const MoldBaseBuild& b, const StoredIdAssembly& holder, const StandardPartFamily& f,
                        const CString& text, bool* former = nullptr) {
  if (former) *former = false;
  if (!StoredIdPresent(text)) return StoredCopy::Absent;
  ProModelitem feature;
  if (ProModelitemInit(holder.assembly.model, std::atoi(text), PRO_FEATURE, &feature) != PRO_TK_NO_ERROR)
    return StoredCopy::Gone;
  ProMdlType type = PRO_MDL_UNUSED;
  ProName name;
  if (ProAsmcompMdlNameGet(&feature, &type, name) != PRO_TK_NO_ERROR || type != PRO_MDL_PART)
    return StoredCopy::Other;
  const CString model = FromWide(name);
  if (IsFamilyModel(b, f.base, model)) return StoredCopy::Ours;
  if (!f.formerBase || !IsFamilyModel(b, f.formerBase, model)) return StoredCopy::Other;
  if (former) *former = true;
  return StoredCopy::Ours;
}

CString AssemblyName(const StoredIdAssembly& holder) { return ModelDisplayName(holder.assembly.model); }

// Deletes the copy of a stored id when it is one of the family's, and clears the id; an id
// that names anything else, or nothing, is cleared without a delete. A copy the host would
// not delete keeps its id, so that no second copy is made beside it.
void DeleteCopy(MoldBaseBuild& b, StoredIdAssembly* holder, const StandardPartFamily& f, const CString& name) {
  if (!holder->assembly.ok()) return;
  const CString text = holder->ids[name.str()];
  const StoredCopy copy = StoredCopyOf(b, *holder, f, text);
  if (copy == StoredCopy::Absent) return;
  if (copy != StoredCopy::Ours) {
    const CString what = copy == StoredCopy::Gone
                             ? CString("存储的元件已不在装配中，元件号已清零：")
                             : "存储的元件号不是" + CString(f.base) + "的元件，未删除，元件号已清零：";
    b.log.Fail(what + AssemblyName(*holder) + " " + name + " = " + text);
    WriteStoredId(holder, name, "0");
    holder->ids[name.str()] = "0";
    return;
  }
  int id = std::atoi(text);
  ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
  if (ProFeatureDelete(holder->assembly.model, &id, 1, options, 1) != PRO_TK_NO_ERROR) {
    b.log.Fail("删除失败：" + AssemblyName(*holder) + " 的元件 " + text + "（" + name + "）");
    return;
  }
  WriteStoredId(holder, name, "0");
  holder->ids[name.str()] = "0";
}

// Places copy n unless its stored id says it is there.
void PlaceCopy(MoldBaseBuild& b, StoredIdAssembly* holder, const StandardPartFamily& f, const StandardCopies& c,
               int n, ProMdl model) {
  const CString name = StoredCopyIdName(c.kind, n);
  bool former = false;
  if (StoredCopyOf(b, *holder, f, holder->ids[name.str()], &former) == StoredCopy::Ours && former)
    DeleteCopy(b, holder, f, name);  // an earlier build's model: replaced by the family's own
  const CString text = holder->ids[name.str()];
  if (StoredIdPresent(text)) {
    // Trusted: a copy the designer deleted by hand is not made again while its id is stored.
    if (StoredCopyOf(b, *holder, f, text) != StoredCopy::Ours)
      b.log.Fail("存储的元件号没有对应的" + CString(f.base) + "，未重新装配：" + AssemblyName(*holder) + " " + name +
                 " = " + text);
    return;
  }
  CString axis;
  axis.Format("%s%d", c.axisPrefix, n);
  int id = 0;
  const int status = AssembleByAxisAndPlane(holder->assembly.model, model, axis, f.partAxis, f.asmPlane, f.partPlane,
                                            f.offset, f.align, &id);
  if (status == PRO_TK_E_NOT_FOUND) {
    b.log.Fail("基准缺失，未装配：" + AssemblyName(*holder) + " " + axis + "/" + f.asmPlane + " ← " +
               ModelDisplayName(model) + " " + f.partAxis + "/" + f.partPlane);
    return;
  }
  if (status != PRO_TK_NO_ERROR)
    b.log.Fail("装配失败：" + ModelDisplayName(model) + " → " + AssemblyName(*holder) + " " + axis);
  if (id == 0) return;
  CString stored;
  stored.Format("%d", id);
  WriteStoredId(holder, name, stored);
}

// The family's model: the project's (outside a new project), else its template; null when
// neither is there. *copied tells that it came from the template.
RetrievedModel RetrieveFamilyModel(MoldBaseBuild& b, const StandardPartFamily& f, bool* copied) {
  const CString file = CString(f.base) + ".prt";
  *copied = false;
  if (f.source == StandardPartSource::CustomerOnly)
    return b.log.Retrieve(b.NewProject() ? b.templateFolder + file : b.ProjectModel(f.base, ".prt"), PRO_MDL_PART);
  if (!b.NewProject()) {
    const RetrievedModel project = b.log.Retrieve(b.ProjectModel(f.base, ".prt"), PRO_MDL_PART);
    if (project.ok()) return project;
  }
  *copied = true;
  return b.log.Retrieve(b.SpareTemplate(file), PRO_MDL_PART);
}

void RemoveFamily(MoldBaseBuild& b, StoredIdAssembly* holder, const StandardPartFamily& f) {
  if (!holder->assembly.ok()) return;
  for (const StandardCopies& c : f.copies) {
    for (int n = c.QuantityDriven() ? 1 : c.first; n <= c.LastStored(); ++n)
      DeleteCopy(b, holder, f, StoredCopyIdName(c.kind, n));
    if (c.QuantityDriven() && c.writesCount && !c.keepCountWhenRemoved) WriteStoredId(holder, c.countName, "0");
  }
}

}  // namespace

int HeldQuantity(const CString& text, int size, bool* outOfRange) {
  const int whole = RecordWholeNumber(text);
  const int held = std::clamp(whole, 0, size);
  if (outOfRange) *outOfRange = held != whole;
  return held;
}

StandardCopies QuantityCopies(const char* kind, const char* axisPrefix, const char* quantityField,
                              const CString& quantityText, int tableSize, const char* countName, bool writesCount) {
  StandardCopies c;
  c.kind = kind;
  c.axisPrefix = axisPrefix;
  c.first = 1;
  c.last = HeldQuantity(quantityText, tableSize, &c.quantityOutOfRange);
  c.countName = countName;
  c.writesCount = writesCount;
  c.tableSize = tableSize;
  c.quantityField = quantityField;
  c.recordText = quantityText;
  // The count is the number of copies the build leaves: the record's text, or the number
  // held within the table when the text lay outside it.
  c.countText = c.quantityOutOfRange ? FormatWhole(c.last) : quantityText;
  return c;
}

StandardCopies FixedCopies(const char* kind, const char* axisPrefix, int first, int last) {
  StandardCopies c;
  c.kind = kind;
  c.axisPrefix = axisPrefix;
  c.first = first;
  c.last = last;
  return c;
}

std::vector<CString> StoredIdNamesOf(const std::vector<StandardPartFamily>& families) {
  std::vector<CString> names;
  auto add = [&names](const CString& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const StandardPartFamily& f : families)
    for (const StandardCopies& c : f.copies) {
      for (int n = c.QuantityDriven() ? 1 : c.first; n <= c.LastStored(); ++n) add(StoredCopyIdName(c.kind, n));
      if (c.QuantityDriven()) add(c.countName);
    }
  return names;
}

void PrepareComponentAssembly(MoldBaseBuild& b, StoredIdAssembly* holder, const char* suffix,
                              const DimensionTable& rows, const std::vector<StandardPartFamily>& families) {
  holder->assembly = b.RetrieveProjectOrTemplate(suffix, ".asm", PRO_MDL_ASSEMBLY, true);
  if (holder->assembly.ok()) {
    DimensionRows dimensions(b.log, holder->assembly.model);
    dimensions.Apply(rows);
  }
  ReadStoredIds(holder, StoredIdNamesOf(families));
  if (!holder->assembly.ok()) return;
  if (!holder->carrier)
    b.log.Fail("装配没有存储元件号的特征7，未装配标准件：" + AssemblyName(*holder));
  for (const StandardPartFamily& f : families)
    for (const StandardCopies& c : f.copies) {
      if (!c.QuantityDriven()) continue;
      const CString stored = holder->ids[c.countName];
      bool outOfRange = false;
      HeldQuantity(stored, c.tableSize, &outOfRange);
      if (outOfRange && c.writesCount) {
        CString line;
        line.Format("存储的数量超出范围：%s %s = %s（只有%d个位置）", AssemblyName(*holder).GetString(), c.countName,
                    stored.GetString(), c.tableSize);
        b.log.Fail(line);
      }
    }
  if (b.NewOrPrefixChange()) b.log.Rename(holder->assembly.model, b.TargetName(suffix));
}

void RunStandardPartFamily(MoldBaseBuild& b, StoredIdAssembly* holder, const StandardPartFamily& f) {
  if (!f.wanted) {
    if (f.source != StandardPartSource::CustomerOnly) RemoveFamily(b, holder, f);
    return;
  }
  bool copied = false;
  const RetrievedModel model = RetrieveFamilyModel(b, f, &copied);
  if (!model.ok()) return;
  {
    DimensionRows dimensions(b.log, model.model);
    dimensions.Apply(f.rows);
  }
  if (b.NewOrPrefixChange() || copied) b.log.Rename(model.model, b.TargetName(f.base));
  for (const StandardCopies& c : f.copies)
    if (c.quantityOutOfRange) {
      CString line;
      line.Format("数量超出范围：%s = %s，按%d个装配", c.quantityField, c.recordText.GetString(), c.last);
      b.log.FailOnce(line);
    }
  if (!holder->assembly.ok() || !holder->carrier) return;
  if (f.clearStoredFirst)
    for (const StandardCopies& c : f.copies)
      for (int n = c.first; n <= c.last; ++n) DeleteCopy(b, holder, f, StoredCopyIdName(c.kind, n));
  for (const StandardCopies& c : f.copies) {
    for (int n = c.first; n <= c.last; ++n) PlaceCopy(b, holder, f, c, n, model.model);
    if (c.QuantityDriven() && c.writesCount) WriteStoredId(holder, c.countName, c.countText);
  }
  for (const StandardCopies& c : f.copies)
    if (c.QuantityDriven())
      for (int n = c.last + 1; n <= c.tableSize; ++n) DeleteCopy(b, holder, f, StoredCopyIdName(c.kind, n));
}
