#pragma once
// The table of the model window's seven input sheets: for each, the command that opens it, its
// host frame's title, its close notification, its help context, the height added below its
// pages, where its button row stands, its edit guard, and the factory of its host frame.
#include <memory>
#include <span>
#include <vector>

#include "frame_app/sheets/InputSheet.h"

namespace vx {

// The seven rows, in the order the model window applies pending input before a save.
std::span<const SheetFrameRow> SheetFrames();
// The row of a model window command (null for another command).
const SheetFrameRow* SheetFrameOf(int command);
// The frame of a row with its sheet, made and created; null when the row has no factory or its
// window cannot be made.
std::unique_ptr<CInputSheetFrame> MakeSheetFrame(const SheetFrameRow& row, CFrameInput* window);

// The host frame of one sheet class, for a row's factory.
template <class Frame> std::unique_ptr<CInputSheetFrame> MakeFrame(CFrameInput* window) {
    return std::make_unique<Frame>(window);
}

}  // namespace vx
