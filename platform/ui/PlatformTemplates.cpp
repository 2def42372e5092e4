// The resources of the platform layer: its dialog templates, registered in its module. Keep
// kPlatformTemplates listing every template of this file.
#include "platform/ui/ResourceModule.h"
#include "platform/ui/Template.h"

namespace vx {

namespace {

// The progress dialog: a status text, a bar and Cancel as the default button (the dialog has no
// OK), 186 x 78 with an empty caption that the dialog fills from its caption string.
constexpr DlgControl kProgressControls[] = {
    {2, CtlKind::PushButton, "Cancel", 0, {68, 57, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {1003, CtlKind::Progress, "Progress1", 0, {14, 43, 154, 9}, CS_BORDER},
    {1005, CtlKind::Static, "Status", 0, {12, 10, 166, 25}, 0},
};
constexpr DlgTemplate kProgressTemplate = {
    107, 186, 78, "", 0, DS_MODALFRAME | DS_SYSMENU | DS_CAPTION | DS_VISIBLE, kProgressControls};

constexpr const DlgTemplate* kPlatformTemplates[] = {&kProgressTemplate};

}  // namespace

const DlgTemplate& ProgressDlgTemplate() { return kProgressTemplate; }

std::span<const DlgTemplate* const> PlatformTemplates() { return kPlatformTemplates; }

const CResourceModule& PlatformResources() {
    // Its strings are the built-in and registered texts of platform/StringTable.h.
    static const CResourceModule module({.name = "platform", .templates = kPlatformTemplates});
    return module;
}

}  // namespace vx
