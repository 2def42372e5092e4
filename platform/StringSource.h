#pragma once
// The strings of the thread's current resource module (platform/ui/ResourceModule.h), which
// LoadResourceString (platform/StringTable.h) asks before the registered and built-in texts.
#include <string>

namespace vx {

class IStringSource {
public:
    virtual bool FindString(int id, std::string& text) const = 0;

protected:
    ~IStringSource() = default;
};

// Installs the thread's source (null: none); the previous one.
const IStringSource* SetStringSource(const IStringSource* source);
// The registered and built-in texts alone: the platform's table.
bool LoadPlatformString(int id, std::string& text);

}  // namespace vx
