#pragma once
// What the tests of the parameter sheets (modal types 2 and 3) share: questions answered from a
// queue and every box collected, the sheet run under a script, a page by index, a listing of the
// same lines run through vexa-batch, and the solved and designed beam of the examples with a
// count of its frame and section results.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/tests/DlgTestSupport.h"
#include "model/MemResBase.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "tests/support/BatchRun.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/TestPaths.h"

namespace dlgtest {

using namespace vx;

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
inline bool Shown(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowVisible(); }
inline bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsWindowEnabled(); }

class ParamSheetTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned style) -> int {
            boxes.push_back(text);
            if ((style & 0xF) != MB_YESNO) return IDOK;
            return vx::test::QueuedAnswer(answers, text);
        });
    }
    // Runs the sheet of modal type `sheetType` with `drive` on it and cancels it (unless `drive`
    // ended it); the end code.
    int Run(const std::function<void(CPropertySheet&)>& drive) {
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CPropertySheet&>(w);
            drive(sheet);
            if (!ended) sheet.PressCancel();
            ended = false;
        });
        return Modal(sheetType);
    }
    template <class Page> Page& PageOf(CPropertySheet& sheet, int index) {
        EXPECT_TRUE(sheet.SetActivePage(index));
        auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Runs lines as a command file of a new project of the codes through vexa-batch and writes
    // the model listing `listing` (the concrete sets unless told); the listing.
    std::string BatchListing(const std::string& codes, const std::string& lines, int listing = 101) {
        const std::filesystem::path job = dir / "job";
        std::filesystem::create_directories(job);
        std::ofstream(job / "mat.inp", std::ios::binary)
            << lines << vx::Format("OUTPUT, MODEL, %d, \"mat.lst\"\r\n", listing);
        const test::BatchResult r = test::RunBatch({"--codes", codes, "mat.inp"}, job);
        EXPECT_TRUE(Has(r.out + r.err, "0 errors, 0 warnings")) << r.out << r.err;
        return test::ReadWholeFile(job / "mat.lst");
    }
    // The solved and designed beam of the examples; its listings go to the test's folder.
    void ReadDesignedBeam() {
        std::filesystem::current_path(dir);
        NewProject(101, 201);
        for (const char* file : {"design-rc-beam.inp", "design-rc-results.inp"}) {
            std::string messages;
            const std::string path = std::string(VEXA_TEST_DATA) + "/../../examples/" + file;
            ASSERT_GE(model->ReadCommandFile(path, &messages, 0), 0) << messages;
        }
        ASSERT_TRUE(FrameResults());
        ASSERT_TRUE(SectionResults());
    }
    static int Records(const CMemResNode* node) {
        int n = 0;
        for (int i = 0; node && i < node->GetSize(); ++i) n += node->HoldsRecord(i) ? 1 : Records(node->GetChild(i));
        return n;
    }
    int ResultRecords(int kind) const {
        const CMemResBase* store = model->GetMemResBasePtr();
        return store ? Records(store->GetRootNode()->GetChildByID(kind)) : 0;
    }
    // The frame's node displacements stand for its results; the given section forces of free
    // sections are input the store keeps beside them.
    bool FrameResults() const { return ResultRecords(RES_ITEM_DISPLACEMENTS) > 0; }
    bool SectionResults() const { return ResultRecords(RES_ITEM_SECTION_RES) > 0; }

    std::deque<int> answers;
    bool ended = false;
    int sheetType = 2;
};

}  // namespace dlgtest
