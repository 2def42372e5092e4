#pragma once
// Resources per module: one module's string table, dialog templates, menus, tool bars,
// accelerators, bitmaps and cursors, each found by id. Each program has one, the dialog library
// has one, and the platform has its own (its templates and today's built-in strings of
// platform/StringTable.h). A module is constant data listed in one registration file of its
// owner, which the lint (LintResourceModule) and the dialog gallery walk.
//
// The thread has a current module. CResourceGuard installs another one and puts the previous one
// back on every way out of its scope, exceptions included. LoadResourceString, FindTemplate,
// LoadMenu, LoadBitmap and the others look in the current module first, then the platform's.
// An id missing from every module gives an empty text, picture or menu (and is a lint fault).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/DrawCairoDC.h"
#include "platform/StringSource.h"
#include "platform/StringTable.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Template.h"

namespace vx {

struct ResourceString {
    int id;
    const char* text;
};

struct MenuResource {
    int id;
    std::span<const MenuRow> rows;
};

// A tool bar: its buttons and the bitmap strip of their images (16 x 15 cells, in button order).
struct ToolBarResource {
    int id;
    std::span<const ToolRow> buttons;
    int bitmap;
};

struct AcceleratorResource {
    int id;
    std::span<const AccelRow> rows;
};

// A picture drawn by its painter through the drawing device, on a white ground of its size.
using BitmapPainter = void (*)(CDC& dc, int cx, int cy);
struct BitmapResource {
    int id;
    int cx, cy;  // pixels
    BitmapPainter paint;
};

// A cursor: a 32 x 32 picture (white is transparent) and its hot spot.
struct CursorResource {
    int id;
    int hotX, hotY;
    BitmapPainter paint;
};

// Resources a module's code loads by id, which the lint checks the module (or the platform's)
// holds: the context menus, tool bars, bitmaps, cursors and templates its windows ask for.
enum class ResourceKind { String, Template, Menu, ToolBar, Accelerators, Bitmap, Cursor };
struct ResourceUse {
    ResourceKind kind;
    int id;
};

class CResourceModule final : public IStringSource {
public:
    // The tables stay the caller's (constant data that outlives the module).
    struct Tables {
        const char* name = "";
        std::span<const ResourceString> strings{};
        std::span<const DlgTemplate* const> templates{};
        std::span<const MenuResource> menus{};
        std::span<const ToolBarResource> toolBars{};
        std::span<const AcceleratorResource> accelerators{};
        std::span<const BitmapResource> bitmaps{};
        std::span<const CursorResource> cursors{};
        std::span<const ResourceUse> uses{};
    };
    explicit CResourceModule(const Tables& tables) : m_t(tables) {}

    const char* GetName() const { return m_t.name; }
    const Tables& GetTables() const { return m_t; }
    // Each is null (false) when this module does not hold the id; the first of a repeated id.
    bool FindString(int id, std::string& text) const override;
    const DlgTemplate* FindTemplate(int id) const;
    const MenuResource* FindMenu(int id) const;
    const ToolBarResource* FindToolBar(int id) const;
    const AcceleratorResource* FindAccelerators(int id) const;
    const BitmapResource* FindBitmap(int id) const;
    const CursorResource* FindCursor(int id) const;

private:
    Tables m_t;
};

// The platform's module: its templates (the progress dialog) and, for strings, the built-in and
// registered texts of platform/StringTable.h.
const CResourceModule& PlatformResources();

// The thread's current module (the platform's until a guard installs another).
const CResourceModule& CurrentResourceModule();

class CResourceGuard {
public:
    explicit CResourceGuard(const CResourceModule& module);
    ~CResourceGuard();
    CResourceGuard(const CResourceGuard&) = delete;
    CResourceGuard& operator=(const CResourceGuard&) = delete;

private:
    const CResourceModule* m_previous;
    const IStringSource* m_previousStrings;
};

// Look-ups in the current module, then the platform's. LoadResourceString (platform/
// StringTable.h) does the same for texts.
const DlgTemplate* FindTemplate(int id);
// The rows of a menu; false (and no rows) when no module has it.
bool FindMenuResource(int id, std::span<const MenuRow>& rows);
// A menu loaded from its table; empty when no module has it.
CMenu LoadMenu(int id);
const ToolBarResource* FindToolBarResource(int id);
const AcceleratorResource* FindAcceleratorResource(int id);
const BitmapResource* FindBitmapResource(int id);
const CursorResource* FindCursorResource(int id);
// The bitmap's picture at its own size; a 1 x 1 white picture when no module has it.
std::unique_ptr<CImageDC> LoadBitmap(int id);
// One cell of a tool bar's strip (16 x 15); white when the strip or the cell is missing.
std::unique_ptr<CImageDC> LoadToolImage(int stripId, int index);
// A cursor resource's id when a module has it, else 0.
HCURSOR LoadCursor(int id);
// The standard cursors are their own ids.
inline HCURSOR LoadStandardCursor(int idc) { return idc; }

// The faults of a module, one line each ("module NAME: ..."): every template's own faults
// (LintTemplate), a template id repeated in the module, a control text number that neither the
// module nor the platform has, and a menu, tool bar, bitmap or cursor named (by a template, a
// tool bar or a declared use) that neither holds.
std::vector<std::string> LintResourceModule(const CResourceModule& module);

}  // namespace vx
