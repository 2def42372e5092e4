#pragma once
// Font faces and text measurement of the drawing device. The system's face names are mapped to
// the metric-compatible Liberation faces ("Arial", "Swiss", "MS Sans Serif" -> Liberation Sans,
// "Courier New" -> Liberation Mono, "Times New Roman" -> Liberation Serif); unknown faces fall back
// by the pitch-and-family bits. Measuring needs no window: it uses a private 1x1 Cairo surface,
// one per measurer, so that two device contexts never share scratch state.
#include <string>

#include "platform/DrawTypes.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vx {

// Releases the font caches the rendering libraries keep for the whole process. Call it once at
// the very end (tests, programs at exit), after every device context is gone.
void ReleaseDrawingCaches();

// The Liberation family that renders a font description.
std::string ResolveFontFamily(const LogFont& lf);

class CFontMeasure {
public:
    CFontMeasure();
    ~CFontMeasure();
    CFontMeasure(const CFontMeasure&) = delete;
    CFontMeasure& operator=(const CFontMeasure&) = delete;

    // Ascent and descent of the family for an em size of 1.
    void Extents(const std::string& family, bool bold, bool italic, double& ascent, double& descent);
    // Advance width of the text at an em size of 1.
    double Advance(const std::string& family, bool bold, bool italic, const std::string& text);
    // The average character width at an em size of 1 (of the letters a-z and A-Z).
    double AverageCharWidth(const std::string& family, bool bold, bool italic);

private:
    void Select(const std::string& family, bool bold, bool italic);
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

}  // namespace vx
