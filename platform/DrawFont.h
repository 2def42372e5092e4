#pragma once
// Font faces and text measurement of the drawing device. The system's face names are mapped to
// the metric-compatible Liberation faces ("Arial", "Swiss", "MS Sans Serif" -> Liberation Sans,
// "Courier New" -> Liberation Mono, "Times New Roman" -> Liberation Serif); unknown faces fall back
// by the pitch-and-family bits. Measuring needs no window: it uses a private 1x1 Cairo surface,
// one per measurer, so that two device contexts never share scratch state.
// A measurer remembers each face's extents and the advances of the ASCII characters it has
// measured: a text of ASCII characters is then measured without Cairo, to the same bits (Cairo's
// toy text is not shaped, so a text's advance is its characters' advances summed in order).
#include <array>
#include <string>
#include <vector>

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
    // What is known of one face at the measuring size; an advance below zero is not measured yet.
    struct Face {
        std::string family;
        bool bold = false, italic = false;
        double ascent = 0.0, descent = 0.0;
        std::array<double, 128> advance;
    };
    Face& Known(const std::string& family, bool bold, bool italic);
    // The advance of the text at the measuring size, through Cairo.
    double MeasureText(const Face& face, const char* text);
    void Select(const Face& face);
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    std::vector<Face> m_faces;
    int m_selected = -1;  // the face selected on m_cr, an index into m_faces
};

}  // namespace vx
