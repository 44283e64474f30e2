// Small macros and helpers that MFC-style code expects everywhere: afx_msg, ASSERT, TRACE,
// _T, UNREFERENCED_PARAMETER. ASSERT records a UI fault (see ui_faults.h) instead of
// stopping the process, so that a broken precondition shows up in a test's assertions.
#pragma once

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win32/types.h"

#define afx_msg
#ifndef AFXAPI
#define AFXAPI
#endif
#ifndef PASCAL
#define PASCAL
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef WINAPI
#define WINAPI
#endif
#ifndef AFX_EXT_CLASS
#define AFX_EXT_CLASS
#endif

#ifndef _T
#define _T(x) x
#endif
#ifndef TEXT
#define TEXT(x) x
#endif

// The multibyte mapping of the TCHAR string functions.
#ifndef _tcslen
#define _tcslen std::strlen
#define _tcscpy std::strcpy
#define _tcsncpy std::strncpy
#define _tcscat std::strcat
#define _tcscmp std::strcmp
#define _tcsncmp std::strncmp
#define _tcsicmp strcasecmp
#define _tcsnicmp strncasecmp
#define _tcschr std::strchr
#define _tcsrchr std::strrchr
#define _tcsstr std::strstr
#define _ttoi std::atoi
#define _ttol std::atol
#define _tstof std::atof
#define _tcstod std::strtod
#define _tcstol std::strtol
#define _stprintf std::sprintf
#define _sntprintf std::snprintf
#define _stscanf std::sscanf
#endif
#ifndef _countof
#define _countof(array) (sizeof(array) / sizeof((array)[0]))
#endif

#ifndef UNREFERENCED_PARAMETER
#define UNREFERENCED_PARAMETER(p) ((void)(p))
#endif

namespace mfc {
// Records "file:line: ASSERT(expr) failed" as a UI fault and journals it.
void AssertFailed(const char* expression, const char* file, int line);
}  // namespace mfc

#define ASSERT(expr) ((expr) ? (void)0 : ::mfc::AssertFailed(#expr, __FILE__, __LINE__))
#define VERIFY(expr) ASSERT(expr)
#define ASSERT_VALID(p) ASSERT((p) != nullptr)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
#define TRACE1(s, a) ((void)0)
#define TRACE2(s, a, b) ((void)0)
#define DEBUG_NEW new
