#pragma once
// Version of the class library and the texts the programs store in new projects.
namespace vx {
inline constexpr const char* kFrameAppVersion = "VexaFrame 6";
inline constexpr const char* kDesignAppVersion = "VexaDesign 6";
}  // namespace vx
