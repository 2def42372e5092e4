#include "platform/Progress.h"

namespace vx {

static int g_waitDepth = 0;

CWaitCursor::CWaitCursor() { ++g_waitDepth; }
CWaitCursor::~CWaitCursor() { --g_waitDepth; }
int CWaitCursor::Depth() { return g_waitDepth; }

}  // namespace vx
