// Status codes the simulated host answers with; the toolkit's error codes have the same
// values, so a host answer passes through the toolkit unchanged.
#pragma once

namespace host {

enum Status : int {
  kOk = 0,
  kGeneralError = -1,
  kBadInputs = -2,
  kUserAbort = -3,
  kNotFound = -4,
  kFound = -5,
  kLineTooLong = -6,
  kContinue = -7,
  kBadContext = -8,
  kNotImplemented = -9,
  kOutOfMemory = -10,
  kNoChange = -12,
  kSuppressedParents = -13,
  kInvalidDir = -15,
  kInvalidFile = -16,
  kCantWrite = -17,
  kInvalidType = -18,
  kInvalidPtr = -19,
  kInvalidName = -22,
  kNotExist = -23,
  kCantOpen = -24,
  kAbort = -25,
  kNotValid = -26,
  kInvalidItem = -27,
  kMsgNotFound = -28,
  kMsgNoTranslation = -29,
  kMsgFormatError = -30,
  kMsgUserQuit = -31,
  kMsgTooLong = -32,
  kCantAccess = -33,
  kAmbiguous = -36,
  kInUse = -39,
};

}  // namespace host
