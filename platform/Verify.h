#pragma once
// Internal checks that speak: VX_VERIFY(cond, text) is always on, in every build. A false
// condition is a program fault (a null where a list owns objects, a count that cannot be); it is
// reported with its function, file and line and the caller goes on past the object it could not
// use. Nothing here exits, aborts or throws.
//
// The report goes to the innermost CVerifySink of the thread (an analysis run installs one that
// writes the structure's error file and fails the run); without one it goes to the platform's
// message sink (vx::MessageBox, headless: stderr).
#include <functional>
#include <string>

namespace vx {

// Reports a failed check and returns false, so that `if (!VX_VERIFY(x, "...")) continue;` reads
// as what it does.
bool VerifyFailed(const char* condition, const char* text, const char* file, int line, const char* function);

// The text of a failed check: "Program fault: TEXT (CONDITION) in FUNCTION, FILE:LINE.\r\n", the
// file named from its subsystem folder on.
std::string VerifyText(const char* condition, const char* text, const char* file, int line, const char* function);

// Routes the failed checks of this thread to `report` while it lives; sinks nest, the innermost
// taking the reports. Create and destroy on one thread, in stack order.
class CVerifySink {
public:
    explicit CVerifySink(std::function<void(const std::string&)> report);
    ~CVerifySink();
    CVerifySink(const CVerifySink&) = delete;
    CVerifySink& operator=(const CVerifySink&) = delete;

private:
    friend bool VerifyFailed(const char*, const char*, const char*, int, const char*);
    std::function<void(const std::string&)> m_Report;
    CVerifySink* m_Outer;
};

}  // namespace vx

#define VX_VERIFY(cond, text)                                                                                          \
    (static_cast<bool>(cond) ? true : ::vx::VerifyFailed(#cond, (text), __FILE__, __LINE__, __func__))

// An index-range check for hot loops (band rows, load columns): VX_VERIFY in debug builds, nothing
// in release builds, where the loops are proven by the tests that run with it on.
#ifdef NDEBUG
#define VX_DEBUG_VERIFY_INDEX(index, size) ((void)0)
#else
#define VX_DEBUG_VERIFY_INDEX(index, size) ((void)VX_VERIFY((index) >= 0 && (index) < (size), "index out of range"))
#endif
