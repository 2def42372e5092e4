// Resource modules and the thread's current one:
// 1. The current module is the platform's until a CResourceGuard installs another; the guard's
//    destructor puts the previous one back, so a handler that throws through it leaves the
//    thread as it found it.
// 2. Every look-up asks the current module, then the platform's; strings go the same way through
//    the string source the guard installs (platform/StringTable.h).
// 3. A missing id gives null or an empty result, never another module's resource of that id.
#include "platform/ui/ResourceModule.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/Format.h"

namespace vx {

namespace {

template <class T> const T* FindById(std::span<const T> rows, int id) {
    for (const T& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

const CResourceModule*& Current() {
    thread_local const CResourceModule* module = nullptr;
    return module;
}

// The current module, then the platform's.
template <class F> auto Lookup(F find) -> decltype(find(PlatformResources())) {
    if (const CResourceModule* m = Current())
        if (auto found = find(*m)) return found;
    return find(PlatformResources());
}

}  // namespace

bool CResourceModule::FindString(int id, std::string& text) const {
    if (const ResourceString* s = FindById(m_t.strings, id)) {
        text = s->text ? s->text : "";
        return true;
    }
    return false;
}

const DlgTemplate* CResourceModule::FindTemplate(int id) const {
    for (const DlgTemplate* t : m_t.templates)
        if (t && t->id == id) return t;
    return nullptr;
}

const MenuResource* CResourceModule::FindMenu(int id) const { return FindById(m_t.menus, id); }
const ToolBarResource* CResourceModule::FindToolBar(int id) const { return FindById(m_t.toolBars, id); }
const AcceleratorResource* CResourceModule::FindAccelerators(int id) const { return FindById(m_t.accelerators, id); }
const BitmapResource* CResourceModule::FindBitmap(int id) const { return FindById(m_t.bitmaps, id); }
const CursorResource* CResourceModule::FindCursor(int id) const { return FindById(m_t.cursors, id); }

const CResourceModule& CurrentResourceModule() {
    const CResourceModule* m = Current();
    return m ? *m : PlatformResources();
}

CResourceGuard::CResourceGuard(const CResourceModule& module)
    : m_previous(std::exchange(Current(), &module)),
      // The platform's strings are the registered and built-in texts: no source in front of them.
      m_previousStrings(SetStringSource(&module == &PlatformResources() ? nullptr : &module)) {}

CResourceGuard::~CResourceGuard() {
    Current() = m_previous;
    SetStringSource(m_previousStrings);
}

const DlgTemplate* FindTemplate(int id) {
    return Lookup([id](const CResourceModule& m) { return m.FindTemplate(id); });
}

bool FindMenuResource(int id, std::span<const MenuRow>& rows) {
    const MenuResource* r = Lookup([id](const CResourceModule& m) { return m.FindMenu(id); });
    rows = r ? r->rows : std::span<const MenuRow>();
    return r != nullptr;
}

CMenu LoadMenu(int id) {
    std::span<const MenuRow> rows;
    CMenu menu;
    if (FindMenuResource(id, rows)) menu.LoadTable(rows);
    return menu;
}

const ToolBarResource* FindToolBarResource(int id) {
    return Lookup([id](const CResourceModule& m) { return m.FindToolBar(id); });
}

const AcceleratorResource* FindAcceleratorResource(int id) {
    return Lookup([id](const CResourceModule& m) { return m.FindAccelerators(id); });
}

const BitmapResource* FindBitmapResource(int id) {
    return Lookup([id](const CResourceModule& m) { return m.FindBitmap(id); });
}

const CursorResource* FindCursorResource(int id) {
    return Lookup([id](const CResourceModule& m) { return m.FindCursor(id); });
}

std::unique_ptr<CImageDC> LoadBitmap(int id) {
    const BitmapResource* b = FindBitmapResource(id);
    if (!b || b->cx <= 0 || b->cy <= 0) return std::make_unique<CImageDC>(1, 1);
    auto dc = std::make_unique<CImageDC>(b->cx, b->cy);
    if (b->paint) b->paint(*dc, b->cx, b->cy);
    return dc;
}

std::unique_ptr<CImageDC> LoadToolImage(int stripId, int index) {
    auto cell = std::make_unique<CImageDC>(kToolImageWidth, kToolImageHeight);
    const BitmapResource* b = FindBitmapResource(stripId);
    if (!b || index < 0 || (index + 1) * kToolImageWidth > b->cx) return cell;
    std::unique_ptr<CImageDC> strip = LoadBitmap(stripId);
    cell->BitBlt(0, 0, kToolImageWidth, kToolImageHeight, strip.get(), index * kToolImageWidth, 0);
    return cell;
}

HCURSOR LoadCursor(int id) { return FindCursorResource(id) ? id : 0; }

// ---- Lint

std::vector<std::string> LintResourceModule(const CResourceModule& module) {
    std::vector<std::string> faults;
    const CResourceModule::Tables& t = module.GetTables();
    const CResourceModule& platform = PlatformResources();
    auto fault = [&](const std::string& text) { faults.push_back(Format("module %s: ", module.GetName()) + text); };
    auto hasString = [&](int id) {
        std::string text;
        return module.FindString(id, text) || LoadPlatformString(id, text);
    };
    auto has = [&](ResourceKind kind, int id) -> bool {
        switch (kind) {
        case ResourceKind::String: return hasString(id);
        case ResourceKind::Template: return module.FindTemplate(id) || platform.FindTemplate(id);
        case ResourceKind::Menu: return module.FindMenu(id) || platform.FindMenu(id);
        case ResourceKind::ToolBar: return module.FindToolBar(id) || platform.FindToolBar(id);
        case ResourceKind::Accelerators: return module.FindAccelerators(id) || platform.FindAccelerators(id);
        case ResourceKind::Bitmap: return module.FindBitmap(id) || platform.FindBitmap(id);
        case ResourceKind::Cursor: return module.FindCursor(id) || platform.FindCursor(id);
        }
        return false;
    };
    static constexpr const char* kKindNames[] = {"string", "template", "menu", "tool bar", "accelerator table",
                                                 "bitmap", "cursor"};
    auto need = [&](ResourceKind kind, int id, const std::string& by) {
        if (!has(kind, id))
            fault(Format("%s %d named by %s is missing", kKindNames[static_cast<int>(kind)], id, by.c_str()));
    };

    std::set<int> seen;
    for (const DlgTemplate* tpl : t.templates) {
        if (!tpl) continue;
        if (!seen.insert(tpl->id).second) fault(Format("template %d is listed more than once", tpl->id));
        for (const std::string& f : LintTemplate(*tpl)) fault(f);
        const std::string by = Format("template %d", tpl->id);
        if (tpl->captionId != 0) need(ResourceKind::String, tpl->captionId, by);
        if (tpl->menuId != 0) need(ResourceKind::Menu, tpl->menuId, by);
        for (const DlgControl& c : tpl->controls) {
            if (c.textId == 0) continue;
            need(ShowsBitmap(c) ? ResourceKind::Bitmap : ResourceKind::String, c.textId,
                 Format("control %d of template %d", c.id, tpl->id));
        }
    }
    auto repeats = [&](auto rows, const char* what) {
        std::set<int> ids;
        for (const auto& r : rows)
            if (!ids.insert(r.id).second) fault(Format("%s %d is listed more than once", what, r.id));
    };
    repeats(t.strings, "string");
    repeats(t.menus, "menu");
    repeats(t.toolBars, "tool bar");
    repeats(t.bitmaps, "bitmap");
    repeats(t.cursors, "cursor");
    for (const ToolBarResource& bar : t.toolBars) {
        if (bar.bitmap == 0) continue;
        need(ResourceKind::Bitmap, bar.bitmap, Format("tool bar %d", bar.id));
        int images = 0;
        for (const ToolRow& r : bar.buttons) images += r.id != 0 ? 1 : 0;
        const BitmapResource* strip = module.FindBitmap(bar.bitmap);
        if (strip && strip->cx < images * kToolImageWidth)
            fault(Format("bitmap %d is too narrow for the %d buttons of tool bar %d", bar.bitmap, images, bar.id));
    }
    for (const BitmapResource& b : t.bitmaps)
        if (b.cx <= 0 || b.cy <= 0 || !b.paint) fault(Format("bitmap %d has no size or no painter", b.id));
    for (const ResourceUse& u : t.uses) need(u.kind, u.id, "the module's code");
    return faults;
}

}  // namespace vx
