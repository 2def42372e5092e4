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

namespace {
// Measure at a large size and scale down: hinting at size 1 would distort the figures.
constexpr double kMeasureSize = 1000.0;
}  // namespace

void CFontMeasure::Select(const Face& face)
{
    const int index = static_cast<int>(&face - m_faces.data());
    if (index == m_selected) return;
    Cairo().cairo_select_font_face(m_cr, face.family.c_str(), face.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Cairo().cairo_set_font_size(m_cr, kMeasureSize);
    m_selected = index;
}

CFontMeasure::Face& CFontMeasure::Known(const std::string& family, bool bold, bool italic)
{
    for (Face& f : m_faces)
        if (f.bold == bold && f.italic == italic && f.family == family) return f;
    Face face;
    face.family = family;
    face.bold = bold;
    face.italic = italic;
    face.advance.fill(-1.0);
    m_faces.push_back(std::move(face));
    m_selected = -1;  // the faces may have moved
    Face& f = m_faces.back();
    Select(f);
    cairo_font_extents_t fe;
    Cairo().cairo_font_extents(m_cr, &fe);
    f.ascent = fe.ascent;
    f.descent = fe.descent;
    return f;
}

double CFontMeasure::MeasureText(const Face& face, const char* text)
{
    Select(face);
    cairo_text_extents_t te;
    Cairo().cairo_text_extents(m_cr, text, &te);
    return te.x_advance;
}

void CFontMeasure::Extents(const std::string& family, bool bold, bool italic, double& ascent, double& descent)
{
    const Face& f = Known(family, bold, italic);
    ascent = f.ascent / kMeasureSize;
    descent = f.descent / kMeasureSize;
}

double CFontMeasure::Advance(const std::string& family, bool bold, bool italic, const std::string& text)
{
    if (text.empty()) return 0.0;
    Face& f = Known(family, bold, italic);
    // Cairo places each glyph at the sum of the advances before it and measures the text from the
    // first glyph to the end of the last: the same sum, taken in the same order, gives the same bits.
    // Cairo reads the text up to its first zero byte.
    double sum = 0.0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) break;
        if (c >= 0x80) return MeasureText(f, text.c_str()) / kMeasureSize;
        if (f.advance[c] < 0.0) {
            const char one[2] = {static_cast<char>(c), 0};
            f.advance[c] = MeasureText(f, one);
        }
        sum += f.advance[c];
    }
    return sum / kMeasureSize;
}

double CFontMeasure::AverageCharWidth(const std::string& family, bool bold, bool italic)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return Advance(family, bold, italic, kLetters) / 52.0;
}

}  // namespace vx
