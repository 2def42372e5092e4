#pragma once
// Commands of the application shell: the ids the platform gives a meaning, the object that an
// update handler fills in before a menu opens or at idle (CCmdUI), and the command target that
// keeps a table of its own handlers (CCmdTarget). A target only answers for itself; the frames
// route a command through the chain view -> document -> child frame -> main frame -> application
// (platform/ui/App.h), and the first target with a handler takes it.
#include <functional>
#include <string>
#include <vector>

namespace vx {

// Command ids with the platform's usual numbers.
enum : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // the recent files take this id and the next three
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_VIEW_TOOLBAR = 59392,     // also the tool bar's window id
    ID_VIEW_STATUS_BAR = 59393,  // also the status bar's window id
    // The print preview's own buttons.
    AFX_ID_PREVIEW_CLOSE = 58368,
    AFX_ID_PREVIEW_NEXT = 58369,
    AFX_ID_PREVIEW_PREV = 58370,
    AFX_ID_PREVIEW_PRINT = 58371,
};

// How many recent files the File menu can list (ID_FILE_MRU_FILE1 and the ids after it).
inline constexpr int kMaxRecentFiles = 16;

// The user-interface state of one command, filled in by its update handler.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_id(id) {}
    int GetID() const { return m_id; }
    void Enable(bool on = true) { m_enabled = on, m_enableSet = true; }
    // A menu item shows a check mark, a tool-bar button is shown pressed (2: indeterminate).
    void SetCheck(int check = 1) { m_check = check; }
    // A new caption for a menu item.
    void SetText(const std::string& text) { m_text = text, m_textSet = true; }

    bool IsEnabled() const { return m_enabled; }
    bool WasEnableSet() const { return m_enableSet; }
    int GetCheck() const { return m_check; }
    bool HasText() const { return m_textSet; }
    const std::string& GetText() const { return m_text; }

private:
    int m_id;
    bool m_enabled = false, m_enableSet = false;
    int m_check = 0;
    bool m_textSet = false;
    std::string m_text;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // This target's own answer: with ui null, runs the handler of id; with ui, runs the update
    // handler of id (or, when there is only a command handler, enables it). False when this
    // target has neither for id.
    virtual bool OnCmdMsg(int id, CCmdUI* ui);

protected:
    // The table of handlers; ranges serve commands such as the recent files. A later entry for
    // the same id replaces the earlier one.
    void MapCommand(int id, std::function<void()> handler);
    void MapCommandRange(int first, int last, std::function<void(int id)> handler);
    void MapUpdate(int id, std::function<void(CCmdUI&)> update);
    void MapUpdateRange(int first, int last, std::function<void(CCmdUI&)> update);

private:
    struct Entry {
        int first, last;
        std::function<void(int)> command;
        std::function<void(CCmdUI&)> update;
    };
    Entry& EntryFor(int first, int last);
    std::vector<Entry> m_table;
};

}  // namespace vx
