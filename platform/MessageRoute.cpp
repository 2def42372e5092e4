#include "platform/MessageRoute.h"

#include <utility>

namespace vx {

namespace {

// The innermost route of this thread; each thread runs its own projects.
thread_local CMessageRoute* t_route = nullptr;

}  // namespace

CMessageRoute::CMessageRoute(const void* owner, Receiver receiver)
    : m_Owner(owner), m_Receiver(std::move(receiver)), m_Outer(t_route) {
    t_route = this;
}

CMessageRoute::~CMessageRoute() { t_route = m_Outer; }

bool CMessageRoute::Deliver(const void* owner, const std::string& text, int kind, int mode) {
    for (CMessageRoute* r = t_route; r; r = r->m_Outer) {
        if (r->m_Owner != owner || r->m_Busy || !r->m_Receiver) continue;
        r->m_Busy = true;
        r->m_Receiver(text, kind, mode);
        r->m_Busy = false;
        return true;
    }
    return false;
}

}  // namespace vx
