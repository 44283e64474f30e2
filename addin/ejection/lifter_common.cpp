/*
 * Turns a lifter number into model names, checks it, and reads what the lifter dialogs need from
 * models. The proposal, the check while typing and the check at the OK all depend on the assembly
 * name that LifterAssemblyName forms. The readers work on toolkit models and report failure
 * through their return value, while the number checks put up their messages themselves.
 * LifterStroke and LifterStrokeText belong together: the flag the first returns decides what the
 * second prints.
 */
#include "ejection/lifter_common.h"

#include <cmath>
#include <cstdio>

#include "common/catalogue_text.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/injector_model_params.h"

const char* const kNoModelNameFileMessage = "没找到模型名称配置文件";
const char* const kNoPrefixMessage = "没能找到零件或组件的前缀名";
const char* const kNumberedMessage = "组件的自动编号已完成";
const char* const kNumberTakenMessage = "该编号的斜顶在当前目录中已存在，请选择另外的编号";
const char* const kNumberFreeMessage = "目前的编号可以使用";
const char* const kEnterNumberMessage = "请输入斜顶装配的编号";
const char* const kNumberDigitsMessage = "斜顶编号只能由数字组成";
const char* const kNameTooLongMessage = "零件前缀和编号组成的模型名称不能使用（超过31个字符或含有名称不能用的符号），请修改前缀或编号：";
const char* const kNameTakenMessage = "该名称已被其它模型使用，斜顶未生成：";
const char* const kRenameFailedMessage = "模型未能改名，斜顶未保存：";
const char* const kNoEjectorPlatesMessage = "当前的模架没有顶出板，不能加斜顶。";
const char* const kNotOpenedMessage = "斜顶对话框未能完成初始化，请关闭后重新打开。";

CString LifterAssemblyName(const CString& number) { return ProjectSettings.PartPrefix + "_Lifter_" + number; }

// The stem here is LifterAssemblyName's without the last underscore and the number; change the two
// together, or proposals and checks look at different names.
CString ProposeLifterNumber() { return GetFreeNumberText(ProjectSettings.PartPrefix + "_Lifter", PRO_MDL_ASSEMBLY); }

bool IsDigitsOnly(const CString& text) {
  if (text.IsEmpty()) return false;
  for (unsigned char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}

ProMdl RetrieveLifterModel(const CString& name, ProMdlType type, bool from_root) {
  return RetrieveModel(name, type, from_root);
}

bool LifterNumberTaken(const CString& number) {
  // The empty text goes on to the lookup as "_Lifter_.asm"; other text that is not a number stops
  // before it can become part of a file name.
  if (!number.IsEmpty() && !IsDigitsOnly(number)) return false;
  // The test is the retrieval itself, so asking about a number can bring that assembly from the
  // folder into session.
  return RetrieveLifterModel(LifterAssemblyName(number) + ".asm", PRO_MDL_ASSEMBLY) != nullptr;
}

void CheckTypedLifterNumber(CString* number, const CString& old_number) {
  if (!number->IsEmpty() && !IsDigitsOnly(*number)) {
    AfxMessageBox(kNumberDigitsMessage, MB_OK);
    *number = old_number;
  } else if (LifterNumberTaken(*number)) {
    AfxMessageBox(kNumberTakenMessage, MB_OK);
    *number = old_number;
  } else {
    ShowMessage(kNumberFreeMessage);
  }
}

bool CheckLifterNumberAtOk(const CString& number, const CString& own_number) {
  if (number.IsEmpty() || number == "0") {
    AfxMessageBox(kEnterNumberMessage, MB_OK);
    return false;
  }
  if (!IsDigitsOnly(number)) {
    AfxMessageBox(kNumberDigitsMessage, MB_OK);
    return false;
  }
  // Numbers are compared as text: with the own number "01", an entry of "1" counts as another
  // number and is looked up. Without the first test an edited lifter would find its own assembly
  // and be refused.
  if (number != own_number && LifterNumberTaken(number)) {
    AfxMessageBox(kNumberTakenMessage, MB_OK);
    return false;
  }
  return true;
}

CString ReadModelNameConfig() {
  const CString text = ReadFileAll(AddInRootFolder + "text\\model_name_config.txt");
  if (text.IsEmpty()) AfxMessageBox(kNoModelNameFileMessage, MB_OK);
  return text;
}

CString LifterIndexOf(ProMdl model) {
  ProModelitem item;
  if (ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue("LIFTER_INDEX", &item);
}

bool ReadCoreEjectorStroke(CString* stroke) {
  ProName name;
  // On each false return *stroke is left alone, so the caller keeps the value it had; a true
  // return overwrites it, even with an empty text.
  if (!ToWideBuffer((ProjectSettings.PartPrefix + "_core_else").str(), name, PRO_NAME_SIZE)) return false;
  ProMdl core_else = nullptr;
  if (ProMdlInit(name, PRO_MDL_ASSEMBLY, &core_else) != PRO_TK_NO_ERROR) return false;
  ProModelitem item;
  ProMdlToModelitem(core_else, &item);
  *stroke = GetParamValue("EJ_STROKE", &item);
  return true;
}

bool LifterStroke(double stroke, double alpha, double beta, double* value) {
  const double a = alpha * kDegree, b = beta * kDegree;
  // This is sin(β − α) written out. With S 50, α 5 and β 90 the stroke is 50·sin 5° / sin 85°,
  // about 4.37, shown as 4.4.
  const double divisor = std::cos(a) * std::sin(b) - std::cos(b) * std::sin(a);
  if (divisor == 0.0) return false;
  *value = stroke * std::sin(a) / divisor;
  return std::isfinite(*value);
}

CString LifterStrokeText(double value, bool finite) {
  CString text;
  if (finite)
    text.Format("斜顶行程: %0.1f mm", value);
  else
    text = "斜顶行程: - mm";
  return text;
}

bool ReadDimensions(ProMdl model, std::vector<double>* values, std::vector<CString>* symbols) {
  ProDimension* dims = nullptr;
  // An error code alone does not end the read; an array that was delivered all the same is used.
  if (CollectDimensions(model, &dims) != PRO_TK_NO_ERROR && !dims) return false;
  int count = 0;
  ProArraySizeGet(dims, &count);
  values->clear();
  if (symbols) symbols->clear();
  for (int i = 0; i < count; ++i) {
    // A value that cannot be read stays in the list as 0.0, so the positions after it do not shift
    // and values and symbols keep matching by index.
    double v = 0.0;
    ProDimensionValueGet(&dims[i], &v);
    values->push_back(v);
    if (symbols) {
      ProName symbol;
      ProDimensionSymbolGet(&dims[i], symbol);
      symbols->push_back(CString(FromWide(symbol)));
    }
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return true;
}

bool DimensionBySymbol(ProMdl model, const char* symbol, double* value) {
  ProDimension* dims = nullptr;
  if (CollectDimensions(model, &dims) != PRO_TK_NO_ERROR && !dims) return false;
  const bool found = GetDimValueBySymbol(dims, symbol, value) == PRO_TK_NO_ERROR;
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return found;
}

LifterRenames::LifterRenames()
    : ModelRenames({kNameTooLongMessage, kNameTakenMessage, kRenameFailedMessage}) {}
