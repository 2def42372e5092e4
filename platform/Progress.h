#pragma once
// Wait cursor and progress dialog. Headless they show nothing, but keep the calls long
// operations make, so the same code drives a window when there is one.
#include <functional>
#include <string>

namespace vx {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore() {}
    static int Depth();
};

// A static text window handed in by a caller to show progress lines; may be null.
class CStaticText {
public:
    virtual ~CStaticText() = default;
    virtual void SetWindowText(const std::string& text) { m_text = text; }
    const std::string& GetWindowText() const { return m_text; }

private:
    std::string m_text;
};

class CProgressDlg {
public:
    CProgressDlg() = default;
    bool Create() { m_created = true; return true; }
    void SetStatus(const std::string& text) { m_status = text; }
    void SetRange(int lower, int upper) { m_lower = lower; m_upper = upper; }
    void SetPos(int pos) { m_pos = pos; }
    void StepIt() { ++m_pos; }
    // Lets pending window messages through; headless there are none.
    void PumpMessages() {}
    bool CheckCancelButton() const { return false; }
    void DestroyWindow() { m_created = false; }
    const std::string& GetStatus() const { return m_status; }
    int GetPos() const { return m_pos; }

private:
    bool m_created = false;
    std::string m_status;
    int m_lower = 0, m_upper = 100, m_pos = 0;
};

}  // namespace vx
