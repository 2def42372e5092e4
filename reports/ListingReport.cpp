// Printing the listings of a run as one report.
//
// Steps (PrintReport):
// 1. the report paginates from page 1 at position 0 (PaginateBlocks): each included block after
//    the one before it, told whether the next included block is a chapter heading or has figures;
// 2. the device of the file's kind opens: a PDF document, or an image or SVG file per sheet
//    (PrintSheets);
// 3. each sheet from 1 to the last report page prints through CVexaClassesDoc::Print;
// 4. the device closes; a file that could not be written fails the print with its reason.
#include "reports/ListingReport.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/ui/Print.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "reports/VexaClassesDoc.h"

namespace {

// Images of a sheet: dots per inch, and the A4 sheet in millimetres.
constexpr double kImageDpi = 150.0;
constexpr double kSheetWidthMm = 210.0, kSheetHeightMm = 297.0;
// Points per 0.1 mm: a figure's height on paper in points.
constexpr double kPointsPerTenthMm = 72.0 / 254.0;

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// "PATH-n.ext" of sheet n.
std::string SheetPath(const std::string& path, int sheet) {
    const std::filesystem::path p(path);
    std::filesystem::path out = p;
    out.replace_filename(p.stem().string() + "-" + std::to_string(sheet) + p.extension().string());
    return out.string();
}

// "\"PATH\": what failed: the system's reason".
std::string NotWritten(const std::string& path, const char* what, const std::string& reason) {
    return "\"" + path + "\": " + what + (reason.empty() ? std::string() : ": " + reason);
}

}  // namespace

int PlotHeightPoints(int paperPlotHeight) { return static_cast<int>(paperPlotHeight * kPointsPerTenthMm); }

CFrameDoc MakeListingReport(CStructure& s, const std::vector<std::pair<std::string, std::string>>& listings) {
    CFrameDoc report = s.GetFrameDocPtr() ? CFrameDoc(*s.GetFrameDocPtr()) : CFrameDoc();
    report.SetContentList({});
    report.SetResOrderList({});
    report.SetInclFrontPage(0);
    int part = 0;
    for (const auto& [title, text] : listings) {
        auto block = std::make_unique<CFrameDocText>(1, ++part, title);
        block->SetText(text);
        report.AddToContent(std::move(block), 1, part);
    }
    return report;
}

int PaginateBlocks(const std::vector<CDocTextBlock*>& blocks, const vx::CRect& drawRect, int plotHeight) {
    CDocTextBlock::NumberFiguresByChapter(blocks);
    double pos = 0;
    int page = 1, last = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        CDocTextBlock& block = *blocks[i];
        if (!block.GetInclude()) continue;
        const CDocTextBlock* next = nullptr;
        for (size_t j = i + 1; j < blocks.size() && !next; ++j)
            if (blocks[j]->GetInclude()) next = blocks[j];
        block.MakePageBreaks(drawRect, plotHeight, &pos, &page, next && next->GetPart() == 0,
                             next && next->FigureCount() > 0);
        last = std::max(last, block.GetStartPageNo() + block.GetPageCount() - 1);
    }
    return last;
}

int PaginateReport(CFrameDoc& report) {
    CVexaClassesDoc layout(nullptr, &report);
    std::vector<CDocTextBlock*> blocks;
    for (const auto& block : *report.GetContentList()) blocks.push_back(block.get());
    return PaginateBlocks(blocks, layout.GetPaperDrawRect(), PlotHeightPoints(report.GetPaperPlotHeight()));
}

int PrintSheets(const std::string& path, int sheets, const SheetDrawer& drawSheet, std::string& why) {
    const std::string ext = Lower(std::filesystem::path(path).extension().string());
    if (ext == ".pdf") {
        // The document replaces the file at `path` only once it is finished whole.
        vx::CPdfDC dc(path, kSheetWidthMm, kSheetHeightMm);
        if (dc.StartDoc(std::filesystem::path(path).filename().string()) <= 0) {
            why = NotWritten(path, "the PDF document cannot be made", dc.FileError());
            return -1;
        }
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            dc.StartPage();
            drawSheet(dc, sheet);
            dc.EndPage();
        }
        if (dc.EndDoc() <= 0) {
            why = NotWritten(path, "the PDF document cannot be written", dc.FileError());
            return -1;
        }
        return sheets;
    }
    if (ext != ".png" && ext != ".svg") {
        why = "\"" + path + "\": a report prints to a .pdf, .png or .svg file";
        return -1;
    }
    // Every sheet is drawn and written before any replaces its file: a sheet that cannot be
    // written leaves every sheet file of the report as it was.
    std::vector<std::pair<std::string, std::string>> done;  // each sheet's file and its temporary
    auto dropAll = [&done] {
        for (const auto& [file, temp] : done) std::filesystem::remove(temp);
    };
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const std::string file = SheetPath(path, sheet), temp = file + ".part";
        bool written = false;
        std::string reason;
        if (ext == ".png") {
            const int w = static_cast<int>(kSheetWidthMm / 25.4 * kImageDpi + 0.5);
            const int h = static_cast<int>(kSheetHeightMm / 25.4 * kImageDpi + 0.5);
            vx::CImageDC dc(w, h, kImageDpi, vx::DeviceKind::Printer);
            drawSheet(dc, sheet);
            written = dc.SavePng(temp);
            reason = dc.FileError();
        } else {
            vx::CSvgDC dc(temp, kSheetWidthMm, kSheetHeightMm, 96.0, vx::DeviceKind::Printer);
            if (dc.IsOk()) {
                drawSheet(dc, sheet);
                written = dc.Close();
            }
            reason = dc.FileError();
        }
        if (!written) {
            dropAll();
            why = NotWritten(file, ext == ".png" ? "the image cannot be written" : "the drawing cannot be written",
                             reason);
            return -1;
        }
        done.emplace_back(file, temp);
    }
    for (size_t i = 0; i < done.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(done[i].second, done[i].first, ec);
        if (ec) {
            for (size_t j = i; j < done.size(); ++j) std::filesystem::remove(done[j].second, ec);
            why = NotWritten(done[i].first, "the sheet cannot be put in place", ec.message());
            return -1;
        }
    }
    return sheets;
}

int PrintReport(CStructure& s, CFrameDoc& report, const std::string& path, std::string& why) {
    const int sheets = PaginateReport(report);
    CVexaClassesDoc layout(&s, &report);
    layout.SetPaperPlotHeight(report.GetPaperPlotHeight());
    layout.SetPaperPlotWidth(layout.GetPaperDrawRect().right - layout.GetPaperDrawRect().left);
    vx::CPrintInfo info;
    info.SetMaxPage(sheets);
    return PrintSheets(
        path, sheets,
        [&](vx::CDC& dc, int sheet) {
            info.curPage = sheet;
            layout.Print(&dc, &info);
        },
        why);
}
