#pragma once
// A stand-in sheet of the framework that hosts the calculation-group, analyses, axial, buckling
// and buckling-design pages until their own sheets (models and analyses, miscellaneous, load
// combinations) are built: a tab per Page row of the kinds it is given, the kinds' apply
// operations and apply all, and the close notification of the sheet it stands in for. It adds
// nothing of those sheets' own (their other pages, their questions, their command-file pages).
#include <memory>
#include <span>
#include <string>

#include "frame_app/sheets/InputSheet.h"

namespace vx {

class CPageHostSheet : public CInputSheet {
public:
    // closeMessage: n of the sheet's WM_USER + n.
    CPageHostSheet(CWnd* frame, CFrameInput* window, std::span<const InputKind> kinds, unsigned closeMessage);
    CInputPage* GetInputPage(int index) const;

protected:
    unsigned CloseMessage() const override { return m_closeMessage; }
    unsigned HelpContext() const override;

private:
    unsigned m_closeMessage;
};

class CPageHostFrame : public CInputSheetFrame {
public:
    CPageHostFrame(CFrameInput* window, std::span<const InputKind> kinds, unsigned closeMessage)
        : CInputSheetFrame(window), m_kinds(kinds), m_closeMessage(closeMessage) {}
    CPageHostSheet* GetHostSheet() const { return static_cast<CPageHostSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override {
        return std::make_unique<CPageHostSheet>(this, m_window, m_kinds, m_closeMessage);
    }

private:
    std::span<const InputKind> m_kinds;
    unsigned m_closeMessage;
};

}  // namespace vx
