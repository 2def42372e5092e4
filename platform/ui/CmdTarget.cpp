#include "platform/ui/CmdTarget.h"

#include <utility>

namespace vx {

CCmdTarget::Entry& CCmdTarget::EntryFor(int first, int last) {
    for (Entry& e : m_table)
        if (e.first == first && e.last == last) return e;
    m_table.push_back(Entry{first, last, {}, {}});
    return m_table.back();
}

void CCmdTarget::MapCommand(int id, std::function<void()> handler) {
    EntryFor(id, id).command = [h = std::move(handler)](int) { h(); };
}

void CCmdTarget::MapCommandRange(int first, int last, std::function<void(int)> handler) {
    EntryFor(first, last).command = std::move(handler);
}

void CCmdTarget::MapUpdate(int id, std::function<void(CCmdUI&)> update) { EntryFor(id, id).update = std::move(update); }

void CCmdTarget::MapUpdateRange(int first, int last, std::function<void(CCmdUI&)> update) {
    EntryFor(first, last).update = std::move(update);
}

bool CCmdTarget::OnCmdMsg(int id, CCmdUI* ui) {
    auto find = [&](bool update) -> const Entry* {
        for (const Entry& e : m_table)
            if (id >= e.first && id <= e.last && (update ? bool(e.update) : bool(e.command))) return &e;
        return nullptr;
    };
    if (ui) {
        if (const Entry* e = find(true)) {
            // A copy: the handler may change the table it came from.
            const std::function<void(CCmdUI&)> update = e->update;
            update(*ui);
            return true;
        }
        if (!find(false)) return false;
        ui->Enable(true);
        return true;
    }
    const Entry* e = find(false);
    if (!e) return false;
    // A copy on the stack: the handler may close the document or the window that owns this
    // table, and with it the table.
    const std::function<void(int)> command = e->command;
    command(id);
    return true;
}

}  // namespace vx
