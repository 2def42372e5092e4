#pragma once
// The modal dialog "Compare or copy reference line geometry": it shows where a road alignment
// (the source line, owned by its caller) starts and ends, and copies its horizontal and vertical
// geometry, or a station range of it, moved by offsets and optionally with X and Y swapped, into
// a reference line of the model: a new type-1 line, or an existing type-1 line without geometry.
// It copies at most once per opening. It keeps the copy's notes and errors for its caller and
// reports the change to the model window; it never owns the source or the target line.
#include <string>

#include "platform/ui/Dialog.h"

class CRefLine;

namespace vx {

class CFrameInput;

class CCopyReflineDlg : public CDialog {
public:
    static constexpr int kIdCopyAll = 2001, kIdAvailFrom = 1997, kIdAvailTo = 1998, kIdFrom = 1993, kIdTo = 1994,
                         kIdSourceName = 2002, kIdTargetNo = 1995, kIdTargetName = 1996, kIdOffsetX = 2010,
                         kIdOffsetY = 2011, kIdStartX = 2003, kIdEndX = 2004, kIdStartY = 2005, kIdEndY = 2006,
                         kIdSwap = 2030, kIdCopy = 3;
    // The model window gives the model and hears of the change.
    CCopyReflineDlg(CWnd* parent, CFrameInput* window);
    static const DlgTemplate& Template();

    // What the opening page does: brings the source's chained segments and vertical curve up to
    // date and fills the fields from it (stations, end coordinates, the first free number, the
    // source's name).
    void TakeSource(CRefLine& source);

    int m_copyAll = 1, m_swap = 1;
    double m_availFrom = 0.0, m_availTo = 0.0, m_from = 0.0, m_to = 0.0;
    std::string m_sourceName, m_targetName;
    int m_targetNo = 0;
    double m_offsetX = 0.0, m_offsetY = 0.0;
    double m_startX = 0.0, m_startY = 0.0, m_endX = 0.0, m_endY = 0.0;
    const CRefLine* m_source = nullptr;

    // The messages of the copy, for the caller.
    const std::string& GetNotes() const { return m_notes; }
    const std::string& GetErrors() const { return m_errors; }
    // Whether this opening copied geometry into the target line.
    bool HasCopied() const { return m_copied; }

    void OnCopy();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnCopyAll();
    void Finish();
    CFrameInput* m_window;
    std::string m_notes, m_errors;
    bool m_copied = false;
};

}  // namespace vx
