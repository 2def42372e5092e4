#include "platform/ActiveDocument.h"

namespace vx {

static IActiveDocument* g_active = nullptr;

IActiveDocument* GetActiveDocument() { return g_active; }
void SetActiveDocument(IActiveDocument* doc) { g_active = doc; }

}  // namespace vx
