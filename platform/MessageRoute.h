#pragma once
// CMessageRoute: a seam in front of an object's message sink. While a route lives, the messages
// its owner is given go to the route's receiver (the report of an analysis run under way) instead
// of straight to the sink. The receiver passes each one on by giving it to its owner again; the
// route is busy while its receiver runs and lets that message through to the sink, so a message
// reaches the sink once and nothing loops.
//
// Routes nest per thread, innermost first; a route takes its own owner's messages only, so two
// projects in one process never meet. Create and destroy on one thread, in stack order (as
// CVerifySink).
#include <functional>
#include <string>

namespace vx {

class CMessageRoute {
public:
    using Receiver = std::function<void(const std::string& text, int kind, int mode)>;

    CMessageRoute(const void* owner, Receiver receiver);
    ~CMessageRoute();
    CMessageRoute(const CMessageRoute&) = delete;
    CMessageRoute& operator=(const CMessageRoute&) = delete;

    // Hands a message of `owner` to the innermost route of `owner` on this thread that is not
    // busy: true when one took it, false when the owner's sink is to write it.
    static bool Deliver(const void* owner, const std::string& text, int kind, int mode);

private:
    const void* m_Owner;
    Receiver m_Receiver;
    CMessageRoute* m_Outer;
    bool m_Busy = false;
};

}  // namespace vx
