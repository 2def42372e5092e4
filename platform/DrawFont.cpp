#include "platform/DrawFont.h"

#include <algorithm>
#include <cctype>

#include "platform/CairoCalls.h"

namespace vx {

namespace {

struct FaceAlias {
    const char* face;
    const char* family;
};

// Faces the system names, compared without case.
const FaceAlias kFaceAliases[] = {
    {"arial", "Liberation Sans"},         {"swiss", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"}, {"helvetica", "Liberation Sans"},
    {"liberation sans", "Liberation Sans"}, {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},       {"liberation mono", "Liberation Mono"},
    {"times new roman", "Liberation Serif"}, {"liberation serif", "Liberation Serif"},
};

std::string Lower(const std::string& s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

}  // namespace

std::string ResolveFontFamily(const LogFont& lf)
{
    const std::string face = Lower(lf.faceName);
    for (const FaceAlias& a : kFaceAliases)
        if (face == a.face) return a.family;
    switch (lf.pitchAndFamily & 0xf0) {
    case FF_ROMAN: return "Liberation Serif";
    case FF_MODERN: return "Liberation Mono";
    default: return "Liberation Sans";
    }
}

void ReleaseDrawingCaches() { ResetCairoCaches(); }

CFontMeasure::CFontMeasure()
{
    // Made with the device, not on its first text: Cairo numbers its surfaces in the order they
    // are made, and an SVG file carries its surface's number.
    m_surface = Cairo().cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    m_cr = Cairo().cairo_create(m_surface);
}

CFontMeasure::~CFontMeasure()
{
    Cairo().cairo_destroy(m_cr);
    Cairo().cairo_surface_destroy(m_surface);
}

void CFontMeasure::Select(const std::string& family, bool bold, bool italic)
{
    Cairo().cairo_select_font_face(m_cr, family.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Measure at a large size and scale down: hinting at size 1 would distort the figures.
    Cairo().cairo_set_font_size(m_cr, 1000.0);
}

void CFontMeasure::Extents(const std::string& family, bool bold, bool italic, double& ascent, double& descent)
{
    Select(family, bold, italic);
    cairo_font_extents_t fe;
    Cairo().cairo_font_extents(m_cr, &fe);
    ascent = fe.ascent / 1000.0;
    descent = fe.descent / 1000.0;
}

double CFontMeasure::Advance(const std::string& family, bool bold, bool italic, const std::string& text)
{
    if (text.empty()) return 0.0;
    Select(family, bold, italic);
    cairo_text_extents_t te;
    Cairo().cairo_text_extents(m_cr, text.c_str(), &te);
    return te.x_advance / 1000.0;
}

double CFontMeasure::AverageCharWidth(const std::string& family, bool bold, bool italic)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return Advance(family, bold, italic, kLetters) / 52.0;
}

}  // namespace vx
