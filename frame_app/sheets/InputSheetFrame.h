#pragma once
// The one entry the model window needs into the input sheets. It stands alone so that the window
// does not include the sheets, which include the window.
#include <memory>

namespace vx {

class CWnd;
class CFrameInput;

// The frame of the sheet a model window command opens, made and created (null when the command's
// sheet comes later or its window cannot be made).
std::unique_ptr<CWnd> MakeInputSheetFrame(int command, CFrameInput* window);
// True when the command's sheet has its pages (its menu item is enabled).
bool InputSheetAvailable(int command);

}  // namespace vx
