/*
 * Looks up and runs message map handlers. FindMessageEntry walks the tables from the object's own
 * class to the root map defined here, whose null base link ends the walk. OnCmdMsg uses it to find
 * the entry for a command or notification, then either reports the target or calls the handler and
 * stores its result in the context.
 */
#include "mfc/msgmap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0u, 0u, 0u, 0u, nullptr}};
const AFX_MSGMAP kCmdTargetMap = {nullptr, &kNoEntries[0]};

bool UsesCode(UINT message) {
  return message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_COMMAND ||
         message == WM_REFLECT_BASE + WM_NOTIFY;
}
// Reflected messages are left out because they reach the control itself, and their entries carry
// id 0.
bool UsesId(UINT message) { return message == WM_COMMAND || message == WM_NOTIFY; }
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &kCmdTargetMap; }
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    // The first match in table order wins, so an earlier entry hides a later one.
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage != message) continue;
      if (UsesCode(message) && e->nCode != code) continue;
      if (UsesId(message) && (id < e->nID || id > e->nLastID)) continue;
      return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  AFX_CMD_CONTEXT command;
  AFX_CMD_CONTEXT* context = pExtra ? static_cast<AFX_CMD_CONTEXT*>(pExtra) : &command;
  // Range handlers read the id back from the low word.
  if (!pExtra) command.wParam = MAKEWPARAM(nID, nCode);
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(context->message, static_cast<UINT>(nCode), nID);
  if (!entry) return FALSE;
  if (pHandlerInfo) {  // only asked whether there is a handler
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  context->result = entry->pfn(this, context->wParam, context->lParam);
  return TRUE;
}
