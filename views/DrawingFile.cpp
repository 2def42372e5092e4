// Drawings written to files: the section and chart drawings and the device each file gets.
//
// WriteDrawingFile, in order:
//   1. the extension chooses the device; an unknown one is refused before anything is drawn;
//   2. the page is drawn into a temporary beside the file (DrawPage);
//   3. the temporary replaces the file only when the drawing was made and the device wrote it
//      whole; else it is removed and the old file stays as it was.
#include "views/DrawingFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

#include "analysis/Frame.h"
#include "design/Chart.h"
#include "geometry/KeySection.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

namespace vx {

namespace {

namespace fs = std::filesystem;

constexpr double kPageWidthMm = kDrawingPageWidth / 10.0;
constexpr double kPageHeightMm = kDrawingPageHeight / 10.0;
constexpr double kImageDpi = 96.0;

std::string Extension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The chart holds a work section only while it is computed for a page or a listing.
class ComputedChart {
public:
    ComputedChart(CStructure& structure, int no, std::string* why) : m_chart(structure.GetChartPtr(no)) {
        if (!m_chart) {
            if (why) *why = Format("there is no chart %d", no);
            return;
        }
        if (!m_chart->Update(0) || !m_chart->GetWorkSection()) {
            if (why)
                *why = Format("chart %d could not be computed on the key section at station %g of reference line %d",
                              no, m_chart->GetStationNo(), m_chart->GetRefLineNo());
            Release();
            return;
        }
        m_computed = true;
    }
    ~ComputedChart() { Release(); }
    ComputedChart(const ComputedChart&) = delete;
    ComputedChart& operator=(const ComputedChart&) = delete;
    CChart* Get() const { return m_computed ? m_chart : nullptr; }

private:
    void Release() {
        if (m_chart) m_chart->DeleteWorkSection();
    }
    CChart* m_chart;
    bool m_computed = false;
};

std::string NoKeySection(int line, double station) {
    return Format("there is no key section at station %g of reference line %d", station, line);
}

}  // namespace

DrawingFn SectionDrawing(CStructure& structure, int line, double station, bool work) {
    return [&structure, line, station, work](CDC& dc, CRect page, std::string* why) {
        CKeySection* ks = structure.GetKeySectionPtr(line, station);
        if (!ks) {
            if (why) *why = NoKeySection(line, station);
            return false;
        }
        if (!work) {
            CDesignDrawAtt att;
            ks->DrawMe(&dc, &att, &page, 0, nullptr);
            return true;
        }
        // Kind 1: the key section at a station of a reference line, with the design's reinforcement.
        std::unique_ptr<CWorkSection> ws(structure.CreateWorkSection(0, 1, line, station, 0, nullptr, nullptr, 0));
        if (!ws) {
            if (why)
                *why = Format("no work section can be made at station %g of reference line %d (concrete "
                              "sections only)",
                              station, line);
            return false;
        }
        ws->Update(0);
        ws->DrawMe(&dc, &page, 0, nullptr);
        return true;
    };
}

DrawingFn ChartDrawing(CStructure& structure, int no) {
    return [&structure, no](CDC& dc, CRect page, std::string* why) {
        ComputedChart computed(structure, no, why);
        CChart* chart = computed.Get();
        if (!chart) return false;
        // The plotted load combinations are placed by the directions the lines turn about.
        chart->CheckPhi();
        chart->DrawMe(&dc, &page);
        return true;
    };
}

DrawingFn FrameDrawing(CStructure& structure, const CFrameDrawAtt& settings) {
    return [&structure, &settings](CDC& dc, CRect, std::string*) {
        CFrameDrawAtt copy(settings);
        CFrame frame(&structure, &copy);
        // The frame view's rectangle: y up from the page's top edge at the device's top.
        dc.SetViewportOrg(0, 0);
        CRect rect(0, 0, kDrawingPageWidth, -kDrawingPageHeight);
        // Painted as a report figure is: with the frame's settings passed, so that the paint loads
        // the results they name and lets them go after it.
        frame.DrawMe(&dc, frame.GetFrameDrawAtt(), &rect, 0, nullptr);
        return true;
    };
}

ImageSize PageImageSize(double dpi) {
    ImageSize size;
    size.width = TruncToInt(std::round(kDrawingPageWidth * dpi / 254.0));
    size.height = TruncToInt(std::round(kDrawingPageHeight * dpi / 254.0));
    size.dpi = dpi;
    return size;
}

bool DrawPage(CDC& dc, const DrawingFn& draw, std::string* why) {
    dc.SetMapMode(MM_LOMETRIC);
    // Logical y grows upwards from the page's bottom edge, at the device's bottom.
    dc.SetViewportOrg(0, TruncToInt(kDrawingPageHeight * dc.GetDpiY() / 254.0));
    // The drawing keeps a margin inside the sheet: a frame drawn on the sheet's edge, and a text
    // run to it, would be cut by the edge of the image or the printer's page.
    const int m = kDrawingPageMargin;
    return draw(dc, CRect(m, kDrawingPageHeight - m, kDrawingPageWidth - m, m), why);
}

bool IsDrawingFileName(const std::string& path) {
    const std::string ext = Extension(path);
    return ext == ".png" || ext == ".svg" || ext == ".pdf";
}

bool WriteDrawingFile(const std::string& path, const DrawingFn& draw, std::string* why, const ImageSize* image) {
    const std::string ext = Extension(path);
    if (!IsDrawingFileName(path)) {
        if (why) *why = Format("\"%s\" is no drawing file: its name must end in .png, .svg or .pdf", path.c_str());
        return false;
    }
    // Each device writes its file through a temporary beside it and puts it in place only when
    // it is whole; a drawing that had nothing to draw is dropped, leaving the old file.
    bool opened = true, drawn = false, written = false;
    std::string reason;
    if (ext == ".png") {
        ImageSize size{TruncToInt(kDrawingPageWidth * kImageDpi / 254.0),
                       TruncToInt(kDrawingPageHeight * kImageDpi / 254.0), kImageDpi};
        if (image) size = *image;
        CImageDC dc(size.width, size.height, size.dpi);
        drawn = DrawPage(dc, draw, why);
        written = drawn && dc.SavePng(path);
        reason = dc.FileError();
    } else if (ext == ".svg") {
        CSvgDC dc(path, kPageWidthMm, kPageHeightMm);
        opened = dc.IsOk();
        drawn = opened && DrawPage(dc, draw, why);
        if (drawn)
            written = dc.Close();
        else
            dc.Abandon();
        reason = dc.FileError();
    } else {
        CPdfDC dc(path, kPageWidthMm, kPageHeightMm);
        opened = dc.StartDoc(fs::path(path).stem().string()) > 0 && dc.StartPage() > 0;
        drawn = opened && DrawPage(dc, draw, why);
        if (drawn)
            written = dc.EndDoc() > 0;
        else
            dc.AbortDoc();
        reason = dc.FileError();
    }
    if (written) return true;
    // A drawing that had nothing to draw has said why.
    if ((!opened || drawn) && why)
        *why = Format("cannot write the drawing \"%s\"%s%s", path.c_str(), reason.empty() ? "" : ": ", reason.c_str());
    return false;
}

bool WriteChartListingFile(CStructure& structure, int no, const std::string& path, std::string* why) {
    std::string text;
    {
        ComputedChart computed(structure, no, why);
        if (!computed.Get()) return false;
        computed.Get()->MakeListing(&text);
    }
    CFileReplacement file;
    if (!file.Open(path, false, why)) return false;
    file.Write(text);
    return file.Commit(why);
}

}  // namespace vx
