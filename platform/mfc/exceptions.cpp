/*
 * Gives MFC exceptions their text: GetErrorMessage and ReportError both get it from the virtual
 * What(), so a subclass need only override that.
 */
#include "mfc/exceptions.h"

#include <algorithm>
#include <cstring>

#include "mfc/message_box.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  const std::string text = What();
  if (error == nullptr || maxError == 0) return FALSE;
  // One byte is kept for the terminator: with maxError 10, at most 9 bytes of text are copied.
  const size_t n = std::min<size_t>(text.size(), maxError - 1);
  std::memcpy(error, text.data(), n);
  error[n] = '\0';
  return !text.empty();
}

int CException::ReportError(UINT type, UINT) const { return AfxMessageBox(What().c_str(), type); }

void AfxThrowUserException() { throw new CUserException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
