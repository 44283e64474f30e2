// The toolkit's basic types: status codes, handles, wide-text buffers, model items.
// Declarations are our own; the names are those the add-in calls. The toolkit's enumerations
// have int as their fixed type, so that any number a caller hands over is a value of the type
// that a function can look at and refuse.
#pragma once

#include <cstddef>

#include "host/model/status.h"

typedef int ProError;
enum : int {
  PRO_TK_NO_ERROR = host::kOk,
  PRO_TK_GENERAL_ERROR = host::kGeneralError,
  PRO_TK_BAD_INPUTS = host::kBadInputs,
  PRO_TK_USER_ABORT = host::kUserAbort,
  PRO_TK_E_NOT_FOUND = host::kNotFound,
  PRO_TK_E_FOUND = host::kFound,
  PRO_TK_LINE_TOO_LONG = host::kLineTooLong,
  PRO_TK_CONTINUE = host::kContinue,
  PRO_TK_BAD_CONTEXT = host::kBadContext,
  PRO_TK_NOT_IMPLEMENTED = host::kNotImplemented,
  PRO_TK_OUT_OF_MEMORY = host::kOutOfMemory,
  PRO_TK_NO_CHANGE = host::kNoChange,
  PRO_TK_SUPP_PARENTS = host::kSuppressedParents,
  PRO_TK_INVALID_DIR = host::kInvalidDir,
  PRO_TK_INVALID_FILE = host::kInvalidFile,
  PRO_TK_CANT_WRITE = host::kCantWrite,
  PRO_TK_INVALID_TYPE = host::kInvalidType,
  PRO_TK_INVALID_PTR = host::kInvalidPtr,
  PRO_TK_INVALID_NAME = host::kInvalidName,
  PRO_TK_NOT_EXIST = host::kNotExist,
  PRO_TK_CANT_OPEN = host::kCantOpen,
  PRO_TK_ABORT = host::kAbort,
  PRO_TK_NOT_VALID = host::kNotValid,
  PRO_TK_INVALID_ITEM = host::kInvalidItem,
  PRO_TK_MSG_NOT_FOUND = host::kMsgNotFound,
  PRO_TK_MSG_NO_TRANS = host::kMsgNoTranslation,
  PRO_TK_MSG_FMT_ERROR = host::kMsgFormatError,
  PRO_TK_MSG_USER_QUIT = host::kMsgUserQuit,
  PRO_TK_MSG_TOO_LONG = host::kMsgTooLong,
  PRO_TK_CANT_ACCESS = host::kCantAccess,
  PRO_TK_E_AMBIGUOUS = host::kAmbiguous,
  PRO_TK_E_IN_USE = host::kInUse,
};

typedef int ProBoolean;
enum : int { PRO_B_FALSE = 0, PRO_B_TRUE = 1 };

#define PRO_VALUE_UNUSED (-1)

// Wide-text buffers, sized in characters with the terminator.
#define PRO_NAME_SIZE 32
#define PRO_LINE_SIZE 81
#define PRO_PATH_SIZE 260
#define PRO_FILE_NAME_SIZE 64
typedef wchar_t ProName[PRO_NAME_SIZE];
typedef wchar_t ProLine[PRO_LINE_SIZE];
typedef wchar_t ProPath[PRO_PATH_SIZE];
typedef wchar_t ProFileName[PRO_FILE_NAME_SIZE];
typedef wchar_t ProFamilyName[PRO_NAME_SIZE];
typedef char ProCharName[PRO_NAME_SIZE];
typedef char ProCharLine[PRO_LINE_SIZE];
typedef char ProCharPath[PRO_PATH_SIZE];

// A model of the session; pointer-sized.
typedef struct ProMdlHandle* ProMdl;
typedef ProMdl ProSolid;
typedef ProMdl ProAssembly;
typedef ProMdl ProPart;
typedef ProMdl ProDrawing;

typedef enum : int {
  PRO_MDL_UNUSED = 0,
  PRO_MDL_ASSEMBLY = 1,
  PRO_MDL_PART = 2,
  PRO_MDL_DRAWING = 3,
  PRO_MDL_MFG = 4,      // manufacturing model (".mfg")
  PRO_MDL_DWGFORM = 5,  // drawing format (".frm")
} ProMdlType;

// Model item types.
typedef enum : int {
  PRO_TYPE_UNUSED = 0,
  PRO_ASSEMBLY = 1,
  PRO_PART = 2,
  PRO_EDGE = 14,
  PRO_FEATURE = 3,
  PRO_DRAWING = 4,
  PRO_SURFACE = 5,
  PRO_DIMENSION = 10,
  PRO_AXIS = 21,
  PRO_CSYS = 25,
  PRO_QUILT = 57,
  PRO_POINT = 66,
  PRO_CURVE = 67,
  PRO_PARAMETER = 80,
  PRO_LAYER = 82,
  PRO_EDGE_START = 90,
  PRO_EDGE_END = 91,
  PRO_CRV_START = 92,
  PRO_CRV_END = 93,
} ProType;

typedef struct {
  ProType type;
  int id;
  ProMdl owner;
} ProModelitem;
typedef ProModelitem ProFeature;
typedef ProModelitem ProGeomitem;
typedef ProModelitem ProAsmcomp;
typedef ProModelitem ProDimension;
typedef ProModelitem ProSurface;
typedef ProModelitem ProEdge;
typedef ProModelitem ProAxis;
typedef ProModelitem ProPoint;
typedef ProModelitem ProCsys;
typedef ProModelitem ProQuilt;
typedef ProModelitem ProCurve;
typedef ProModelitem ProLayer;

typedef void* ProAppData;
typedef double ProVector[3];
typedef double ProPoint3d[3];
typedef double ProMatrix[4][4];

// A path of component ids from a top assembly down to a component.
#define PRO_MAX_ASSEM_LEVEL 25
typedef int ProIdTable[PRO_MAX_ASSEM_LEVEL];
typedef struct {
  ProSolid owner;
  ProIdTable comp_id_table;
  int table_num;
} ProAsmcomppath;
