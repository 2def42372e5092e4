#pragma once
// The table of the model window's seven input sheets: for each, the command that opens it, its
// host frame's title, its close notification, its help context, the height added below its
// pages, where its button row stands, its edit guard, and the factory of its host frame. A sheet
// whose pages have not come yet has no factory: its frame is an empty shell, made only on
// request (MakeSheetFrame), while its menu command stays greyed. A sheet that lands fills its
// factory in; nothing else changes.
#include <memory>
#include <span>
#include <vector>

#include "frame_app/sheets/InputSheet.h"

namespace vx {

// The seven rows, in the order the model window applies pending input before a save.
std::span<const SheetFrameRow> SheetFrames();
// The row of a model window command (null for another command).
const SheetFrameRow* SheetFrameOf(int command);
// The frame of a row with its sheet, made and created (an empty shell when the row has no
// factory); null when its window cannot be made.
std::unique_ptr<CInputSheetFrame> MakeSheetFrame(const SheetFrameRow& row, CFrameInput* window);

// The host frame of one sheet class, for a row's factory.
template <class Frame> std::unique_ptr<CInputSheetFrame> MakeFrame(CFrameInput* window) {
    return std::make_unique<Frame>(window);
}

// The empty sheet of a row whose pages come later: one page that says so.
class CShellSheet : public CInputSheet {
public:
    CShellSheet(CWnd* frame, CFrameInput* window);
    ~CShellSheet() override;

private:
    std::unique_ptr<CPropertyPage> m_page;
};

class CShellFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CShellSheet>(this, m_window); }
};

}  // namespace vx
