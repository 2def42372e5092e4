#pragma once
// CDesignDoc: the design program's calculation report document, owned by the project root.
// CDesignDoc (1) stands for the default design report; its chapters and blocks are built by the
// report operations. This is the document as far as the model needs it: created with the model,
// copied with it and deleted with it.
#include <string>

#include "platform/Clock.h"
#include "platform/Format.h"

class CDesignDoc {
public:
    explicit CDesignDoc(int kind = 0) : m_Kind(kind) { StampNow(); }
    CDesignDoc(const CDesignDoc&) = default;
    CDesignDoc& operator=(const CDesignDoc&) = delete;
    virtual ~CDesignDoc() = default;
    int GetKind() const { return m_Kind; }
    // The date ("%d/%d-%d", day/month-year) and time ("%d:%02d") the report shows: when the
    // document was made, and after a SAVE when the project was saved.
    const std::string& GetDateText() const { return m_DateText; }
    void SetDateText(const std::string& text) { m_DateText = text; }
    const std::string& GetTimeText() const { return m_TimeText; }
    void SetTimeText(const std::string& text) { m_TimeText = text; }
    // Sets both texts to the clock's local time now.
    void StampNow() {
        const vx::LocalTime t = vx::GetLocalTime();
        m_DateText = vx::Format("%d/%d-%d", t.day, t.month, t.year);
        m_TimeText = vx::Format("%d:%02d", t.hour, t.minute);
    }

private:
    int m_Kind = 0;  // 1: the default design report
    std::string m_DateText;
    std::string m_TimeText;
};
