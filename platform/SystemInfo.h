#pragma once
// The name and release of the operating system the program runs on, and the machine it runs on,
// as the system reports them ("Linux", "6.1.0-18-amd64" and "x86_64"). Listings print them so that a reader of an old printout can tell
// where it was made. Empty texts when the system does not say.
#include <string>

namespace vx {

struct SystemName {
    std::string name;
    std::string release;
    std::string machine;
};

SystemName GetSystemName();

}  // namespace vx
