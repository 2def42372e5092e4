#include "platform/CairoCalls.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace vx {

namespace {

// Cairo's run-time name; its interface number has been 2 since its first stable release.
constexpr const char* kCairoLibrary = "libcairo.so.2";

[[noreturn]] void Refuse(const std::string& what)
{
    const char* reason = dlerror();
    throw std::runtime_error("cannot load the drawing library " + std::string(kCairoLibrary) + ": " + what +
                             (reason ? std::string(" (") + reason + ")" : std::string()));
}

CairoCalls Load()
{
    // The handle is kept for the life of the process: Cairo's objects may live until its end.
    void* lib = dlopen(kCairoLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) Refuse("not found");
    CairoCalls calls{};
#define VX_CAIRO_BIND(name)                                                \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(lib, #name)); \
    if (!calls.name) Refuse("no " #name);
    VX_CAIRO_CALLS(VX_CAIRO_BIND)
#undef VX_CAIRO_BIND
    return calls;
}

}  // namespace

const CairoCalls& Cairo()
{
    static const CairoCalls calls = Load();
    return calls;
}

void ResetCairoCaches()
{
    void* lib = dlopen(kCairoLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return;
    using Reset = void (*)();
    if (void* sym = dlsym(lib, "cairo_debug_reset_static_data")) reinterpret_cast<Reset>(sym)();
    // Fontconfig comes with Cairo; it is found through Cairo's own dependencies.
    if (void* sym = dlsym(lib, "FcFini")) reinterpret_cast<Reset>(sym)();
    dlclose(lib);
}

}  // namespace vx
