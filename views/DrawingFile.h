#pragma once
// Drawings of a project written to files without a window, as vexa-batch writes them: the key
// section at a station of a reference line (or the work section made there, with its bars, tendons
// and stirrups as the design sees it) and the page of a capacity chart.
//
// Each drawing is drawn by one function into any device, so that a recording device shows the very
// primitives a file gets. A page is A4 landscape (297 x 210 mm) in 0.1 mm units, y up; the file's
// extension chooses the device: ".png" an image of 96 dots per inch, ".svg" a metafile, ".pdf" a
// printed page. A drawing never changes the model: a chart computed for its page gives its work
// section back.
#include <functional>
#include <string>

#include "platform/DrawDC.h"

class CFrameDrawAtt;
class CStructure;

namespace vx {

// The page of every drawing in logical units of MM_LOMETRIC (0.1 mm, y up): left, top, right, bottom.
inline constexpr int kDrawingPageWidth = 2970;
inline constexpr int kDrawingPageHeight = 2100;
// The margin (0.1 mm) every drawing keeps inside the sheet on each side.
inline constexpr int kDrawingPageMargin = 100;

// Draws into `dc`, whose mapping the caller has set: false with the reason in `why` when there is
// nothing to draw (the device then got nothing).
using DrawingFn = std::function<bool(CDC& dc, CRect page, std::string* why)>;

// The key section at `station` of reference line `line`, or with `work` the work section the
// design makes there.
DrawingFn SectionDrawing(CStructure& structure, int line, double station, bool work);
// Chart `no`, computed on its own section, as one page.
DrawingFn ChartDrawing(CStructure& structure, int no);
// A frame over the whole structure (model 0) with a copy of `settings`, drawn as the frame view
// draws it into the rectangle (0, 0, 2970, -2100): the page with its top-left corner at the
// device's. The drawing is made whenever it is asked for; an empty structure gives an empty page.
DrawingFn FrameDrawing(CStructure& structure, const CFrameDrawAtt& settings);

// The image a ".png" file gets: its size in pixels and its resolution. The default is the page at
// 96 dots per inch, its size truncated.
struct ImageSize {
    int width = 0, height = 0;
    double dpi = 0.0;
};
// The page at `dpi`, each side rounded to the nearest pixel: 150 dpi gives 1754 x 1240.
ImageSize PageImageSize(double dpi);

// Sets the page mapping on `dc` (0.1 mm, y up, the page's bottom edge at the device's bottom) and
// draws: what a file gets, for a recording device.
bool DrawPage(CDC& dc, const DrawingFn& draw, std::string* why);

// Whether `path` names a drawing file this writer makes (".png", ".svg" or ".pdf", any case).
bool IsDrawingFileName(const std::string& path);
// Draws the page into `path`, replacing it only when the drawing was made whole; false with the
// reason in `why` (nothing to draw, an unknown extension, a file that cannot be written).
bool WriteDrawingFile(const std::string& path, const DrawingFn& draw, std::string* why,
                      const ImageSize* image = nullptr);

// The capacity table of chart `no`, computed on its own section, written to `path` with "\r\n"
// line ends as the listings are; false with the reason in `why`.
bool WriteChartListingFile(CStructure& structure, int no, const std::string& path, std::string* why);

}  // namespace vx
