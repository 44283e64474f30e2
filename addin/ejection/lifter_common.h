// What the five lifter dialogs share: the one lifter numbering, the messages, the
// injector-model and ejector-stroke reads, the lifter stroke, the checked renaming of a
// lifter's models and the reading of dimensions.
//
// Numbering: every lifter assembly, of type A or B or a VectorForm set, is named by the
// part prefix, "_Lifter_" and its number, so a free-number proposal and a number check of
// any one dialog sees the lifters of all five kinds. A number is text: "01", "00" and "123"
// are numbers, "0" and "" are not (the OK refuses them), and a text holding anything but
// digits is never one (it would shape the names and paths of the models).
#pragma once

#include <utility>
#include <vector>

#include "common/messages.h"
#include "common/model_renames.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

extern const char* const kNoModelNameFileMessage;  // "没找到模型名称配置文件"
extern const char* const kNoPrefixMessage;         // "没能找到零件或组件的前缀名"
extern const char* const kNumberedMessage;         // "组件的自动编号已完成"
extern const char* const kNumberTakenMessage;      // "该编号的斜顶在当前目录中已存在，请选择另外的编号"
extern const char* const kNumberFreeMessage;       // "目前的编号可以使用"
extern const char* const kEnterNumberMessage;      // "请输入斜顶装配的编号"
extern const char* const kNumberDigitsMessage;     // a lifter number holds digits only
extern const char* const kNameTooLongMessage;      // followed by the name that does not fit
extern const char* const kNameTakenMessage;        // followed by the name another model holds
extern const char* const kRenameFailedMessage;     // followed by the name; nothing saved
extern const char* const kNoEjectorPlatesMessage;  // the mold base has no ejector plates
extern const char* const kNotOpenedMessage;        // OK of a dialog whose opening did not finish

// Degrees to radians, as every lifter computation turns them (3.14159265359 / 180).
constexpr double kDegree = 0.017453292519944444;

// The part prefix, "_Lifter_" and the number.
CString LifterAssemblyName(const CString& number);
// The first free lifter number, "01", "02" ... "10" ("" when the prefix makes no name).
CString ProposeLifterNumber();
// Digits only, at least one.
bool IsDigitsOnly(const CString& text);
// Whether a lifter assembly of that number exists, in session or in the working folder.
// A number that is not digits only (the empty text aside) is never looked up: false.
bool LifterNumberTaken(const CString& number);

// The check of a lifter number the designer is typing, the same in every lifter dialog:
// a number whose assembly exists gets the message box kNumberTakenMessage and `number`
// goes back to `old_number`; a text that holds anything but digits gets
// kNumberDigitsMessage and goes back as well; any other text (the empty one included) is
// answered with kNumberFreeMessage in the message area.
void CheckTypedLifterNumber(CString* number, const CString& old_number);
// The number check of an OK: "" and "0" are refused with kEnterNumberMessage, a text of
// other characters than digits with kNumberDigitsMessage, a number whose assembly exists
// (unless it is `own_number`, the edited lifter's) with kNumberTakenMessage. True when the
// number can be built.
bool CheckLifterNumberAtOk(const CString& number, const CString& own_number);

// The model-name configuration file "text\model_name_config.txt", whole; "" with the
// message box kNoModelNameFileMessage when it is missing or empty.
CString ReadModelNameConfig();

// A model by its name with extension (in session, else from the working folder), or a
// path below the add-in's root folder (`from_root`). Null when it cannot be retrieved.
ProMdl RetrieveLifterModel(const CString& name, ProMdlType type, bool from_root = false);
// The model's LIFTER_INDEX and DESCRIPTION (the model's own parameters).
CString LifterIndexOf(ProMdl model);

// EJ_STROKE of the part prefix + "_core_else.asm" when that assembly is in session (never
// retrieved from disk): true with the text ("" when it lacks the parameter); false when the
// assembly is not in session.
bool ReadCoreEjectorStroke(CString* stroke);

// The lifter stroke of a lifter standing at α with its slide at β to the ejection:
// S·sin α / sin(β − α). False when sin(β − α) is 0 (β equal to α): no finite stroke.
bool LifterStroke(double stroke, double alpha, double beta, double* value);
// "斜顶行程: " + the value "%0.1f" + " mm"; "-" in place of the value when it is not finite.
CString LifterStrokeText(double value, bool finite);

// The values of the model's dimensions that relations do not drive, in visiting order
// (what a table addresses by position), and their symbols. False when they cannot be read.
bool ReadDimensions(ProMdl model, std::vector<double>* values, std::vector<CString>* symbols = nullptr);
// The value of the dimension `symbol` (the last one of that symbol), or false.
bool DimensionBySymbol(ProMdl model, const char* symbol, double* value);

// The renames of one lifter build (ModelRenames with the lifter's messages).
class LifterRenames : public ModelRenames {
 public:
  LifterRenames();
};
