// The sheet frames table and the model window's way to the sheets.
//
// Opening a sheet (MakeSheetFrame), in order: the row's host frame is made by its factory and
// handed its row; its window is created with the row's title, which
// makes the sheet, hands it the row and makes its window with the row's added height and button
// row; a window that cannot be made leaves nothing. The model window centres and shows it.
#include "frame_app/sheets/SheetFrames.h"

#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/MiscPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/RefLinePropSheet.h"
#include "frame_app/sheets/TendonPropSheet.h"
#include "frame_app/shell/FrameResources.h"

namespace vx {

namespace {

using G = SheetFrameRow;

// Keep the order in which the model window applies pending input: reference lines, structure,
// load combinations, models, loads, tendons, miscellaneous.
constexpr SheetFrameRow kSheets[] = {
    {ID_MW_REF_LINES, "CRefLinePropFrame", 62850, 12, 400, 32, 0, 0.75, G::GivenUp, MakeFrame<CRefLinePropFrame>},
    {ID_MW_BUILD_GEOMETRY, "CIndataPropFrame", 62151, 6, 143, 40, 130, 0.0, G::GivenUp, MakeFrame<CIndataPropFrame>},
    {ID_MW_LOADCOMBS, "CLoadCombPropFrame", 62810, 10, 184, 40, 0, 0.87, G::AlwaysOn, MakeFrame<CLoadCombPropFrame>},
    {ID_MW_MODELS, "CModelPropFrame", 62880, 13, 402, 32, 145, 0.0, G::GivenUp, MakeFrame<CModelPropFrame>},
    {ID_MW_LOAD_DATA, "CLoadPropFrame", 62152, 14, 401, 40, 145, 0.0, G::Results, MakeFrame<CLoadPropFrame>},
    {ID_MW_TENDONS, "CTendonPropFrame", 62153, 16, 403, 32, 154, 0.0, G::GivenUp, MakeFrame<CTendonPropFrame>},
    {ID_MW_BUCKLING, "CMiscPropFrame", 62154, 20, 402, 32, 124, 0.0, G::GivenUp, MakeFrame<CMiscPropFrame>},
};

}  // namespace

std::span<const SheetFrameRow> SheetFrames() { return kSheets; }

const SheetFrameRow* SheetFrameOf(int command) {
    for (const SheetFrameRow& row : kSheets)
        if (row.command == command) return &row;
    return nullptr;
}

std::unique_ptr<CInputSheetFrame> MakeSheetFrame(const SheetFrameRow& row, CFrameInput* window) {
    if (!row.make) return nullptr;
    std::unique_ptr<CInputSheetFrame> frame = row.make(window);
    frame->SetFrameRow(&row);
    std::string title;
    FrameResources().FindString(row.titleId, title);
    if (!frame->Create(title)) return nullptr;
    return frame;
}

std::unique_ptr<CWnd> MakeInputSheetFrame(int command, CFrameInput* window) {
    const SheetFrameRow* row = SheetFrameOf(command);
    if (!row || !row->make) return nullptr;
    return MakeSheetFrame(*row, window);
}

bool InputSheetAvailable(int command) {
    const SheetFrameRow* row = SheetFrameOf(command);
    return row && row->make;
}

}  // namespace vx
