// Checks of a program's tool-bar pictures: a user tells the buttons apart by them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/DrawCairoDC.h"
#include "platform/ui/ResourceModule.h"

namespace vx::programtest {

// Every button of every tool bar of `module` has a cell of the bar's strip inside the strip, the
// cell is not blank, and no two buttons of one bar show the same picture. The main window's bar
// (`mainBar`) is left out: the window system draws its standard commands' pictures.
inline void ExpectEveryToolButtonHasAPictureOfItsOwn(const CResourceModule& module, int mainBar) {
    const CResourceGuard guard(module);
    ASSERT_FALSE(module.GetTables().toolBars.empty()) << module.GetName();
    for (const ToolBarResource& bar : module.GetTables().toolBars) {
        if (bar.id == mainBar) continue;
        const BitmapResource* strip = module.FindBitmap(bar.bitmap);
        ASSERT_NE(strip, nullptr) << "tool bar " << bar.id << " has no strip";
        std::vector<std::vector<std::uint32_t>> cells;
        std::vector<int> ids;
        for (const ToolRow& row : bar.buttons) {
            if (row.id == 0) continue;
            const int index = static_cast<int>(cells.size());
            EXPECT_LE((index + 1) * 16, strip->cx) << "tool bar " << bar.id << ": button " << row.id << " has no cell";
            std::vector<std::uint32_t> px = LoadToolImage(bar.bitmap, index)->GetPixels();
            bool blank = true;
            for (std::uint32_t p : px) blank = blank && (p & 0xFFFFFF) == (px.front() & 0xFFFFFF);
            EXPECT_FALSE(blank) << "tool bar " << bar.id << ": button " << row.id << " has a blank picture";
            for (std::size_t j = 0; j < cells.size(); ++j)
                EXPECT_NE(cells[j], px) << "tool bar " << bar.id << ": buttons " << ids[j] << " and " << row.id
                                        << " look alike";
            cells.push_back(std::move(px));
            ids.push_back(row.id);
        }
    }
}

}  // namespace vx::programtest
