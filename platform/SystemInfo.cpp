/*
 * Copies uname's local character buffers into owned strings; a failed call gives empty ones.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>

namespace vx {

SystemName GetSystemName() {
    struct utsname u{};
    if (uname(&u) != 0) return SystemName{};
    return SystemName{u.sysname, u.release, u.machine};
}

}  // namespace vx
