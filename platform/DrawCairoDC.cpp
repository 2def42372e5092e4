// Cairo rendering of the drawing device's primitives.
//
// Invariants:
//  1. The Cairo context's matrix maps device pixels to surface units (Attach); every primitive is
//     rendered between cairo_save and cairo_restore (RenderMasked, or DrawPlainText for a label
//     that needs no turn, stretch, background or rule), so no primitive leaks state.
//  2. The device context's clip steps are set on the context once per change of the clip, inside
//     one saved level of their own that holds nothing else (SyncClip keeps a copy of the steps set);
//     the scratch picture of a NOT-XOR primitive gets them per primitive (EmitNotXor). A region
//     that is no single path (a combination other than AND) masks each primitive instead.
//  3. Line widths are device pixels and are set after any path scaling, so ellipses and arcs keep
//     the pen's width.
#include "platform/DrawCairoDC.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/CairoCalls.h"
#include "platform/MathConst.h"
#include "platform/TextFile.h"

namespace vx {

namespace {

using vx::kPi;

// COLORREF channels run from 0 to 255 and Cairo's from 0.0 to 1.0, so 128 becomes about 0.502. The
// colour replaces whatever source the context had, a pattern included.
void SetColor(cairo_t* cr, COLORREF c)
{
    Cairo().cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// A mode other than WINDING fills even-odd.
cairo_fill_rule_t FillRule(int mode) { return mode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD; }

}  // namespace

CCairoDC::CCairoDC(DeviceKind kind, double dpi, int widthPx, int heightPx) : CDC(kind, dpi, dpi, widthPx, heightPx) {}

CCairoDC::~CCairoDC()
{
    // Detach has to come before AbandonFile: finishing an owned surface can still write through
    // the stream, whose target is m_file, and dropping the file first would leave Cairo with a
    // dangling pointer.
    Detach();
    for (const TextFace& f : m_faces) Cairo().cairo_font_face_destroy(f.face);
    AbandonFile();  // a file device that was not finished leaves the old file
}

namespace {

// Cairo's stream of a file device into its replacement; a failed write stops Cairo.
cairo_status_t WriteToReplacement(void* file, const unsigned char* data, unsigned int length)
{
    // `file` is the pointer given when the stream was created; it must be a CFileReplacement that
    // lives until the surface is finished.
    auto* out = static_cast<CFileReplacement*>(file);
    out->Write(std::string_view(reinterpret_cast<const char*>(data), length));
    return out->Ok() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

// Drops a replacement still pending, then opens a new one. m_file is set only on success, so after
// a failed open it is null and m_fileWhy holds the reason, which FinishFile then keeps.
bool CCairoDC::OpenFile(const std::string& path)
{
    AbandonFile();
    m_fileWhy.clear();
    auto file = std::make_unique<CFileReplacement>();
    if (!file->Open(path, false, &m_fileWhy)) return false;
    m_file = std::move(file);
    return true;
}

// Finishes the surface, detaches it and then commits the file. The order matters: Cairo's last
// bytes must reach the replacement before it is committed. m_file is empty afterwards whatever the
// outcome, so a second call without a new OpenFile returns false.
bool CCairoDC::FinishFile()
{
    bool drawn = m_surface != nullptr;
    if (m_surface) {
        // A PDF's pages and trailer, an SVG's body: Cairo writes most of the file here.
        Cairo().cairo_surface_finish(m_surface);
        // cairo_surface_finish returns nothing; an error shows only in the status, which must be
        // read before Detach gives the surface up.
        drawn = Cairo().cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    }
    Detach();
    if (!m_file) {
        if (m_fileWhy.empty()) m_fileWhy = "the file was not opened";
        return false;
    }
    std::unique_ptr<CFileReplacement> file = std::move(m_file);
    // Cairo failed although the writes went through. The file is then incomplete without the
    // replacement knowing it, so it must be abandoned here instead of committed.
    if (!drawn && file->Ok()) {
        file->Abandon();
        m_fileWhy = "the drawing library could not finish the file";
        return false;
    }
    // A write that failed fails the commit, which says why and removes the temporary.
    return file->Commit(&m_fileWhy);
}

void CCairoDC::AbandonFile()
{
    if (m_file) m_file->Abandon();
    m_file.reset();
}

// Takes over the caller's reference to the surface: it is held until Detach, or released here when
// the surface is in error, which leaves the device detached. The scale turns device pixels into
// surface units, for example 72 / 96 = 0.75 points per pixel for a 96 dpi page.
void CCairoDC::Attach(cairo_surface_t* surface, double pixelsToSurface)
{
    Detach();
    if (!surface) return;
    if (Cairo().cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Cairo().cairo_surface_destroy(surface);
        return;
    }
    m_surface = surface;
    m_cr = Cairo().cairo_create(surface);
    Cairo().cairo_scale(m_cr, pixelsToSurface, pixelsToSurface);
}

// Takes references of its own and saves the context's state, so that Detach can hand it back as it
// came. No scale is applied here: the context's matrix must already map device pixels.
void CCairoDC::AttachContext(cairo_t* cr)
{
    Detach();
    if (!cr || Cairo().cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
    m_cr = Cairo().cairo_reference(cr);
    m_surface = Cairo().cairo_surface_reference(Cairo().cairo_get_target(cr));
    m_borrowed = true;
    Cairo().cairo_save(m_cr);
}

// Undoes Attach or AttachContext. The clip level is restored first because it lies inside the
// level AttachContext saved, and Cairo's restores must pair with its saves in reverse order. The
// clip fields are reset as well; otherwise SyncClip would take the old clip for set on the next
// context.
void CCairoDC::Detach()
{
    if (m_clipLevel) Cairo().cairo_restore(m_cr);
    m_clipLevel = false;
    m_clipMask = -1;
    m_clipSet.clear();
    if (m_borrowed) {
        Cairo().cairo_restore(m_cr);
        Cairo().cairo_destroy(m_cr);
        Cairo().cairo_surface_destroy(m_surface);
        m_cr = nullptr;
        m_surface = nullptr;
        m_borrowed = false;
        return;
    }
    // An owned surface is finished explicitly, since destroying it only drops one reference. A
    // reference held elsewhere could otherwise delay the last output of a file device until after
    // its file is gone.
    if (m_cr) Cairo().cairo_destroy(m_cr);
    if (m_surface) {
        Cairo().cairo_surface_finish(m_surface);
        Cairo().cairo_surface_destroy(m_surface);
    }
    m_cr = nullptr;
    m_surface = nullptr;
}

// Gives the mapping device = logical * scale + offset on each axis. With window origin 100,
// viewport origin 10 and scale 2 the offset is 10 - 200 = -190, so logical 100 lands on device 10.
CCairoDC::Xf CCairoDC::CurrentXf() const
{
    Xf xf;
    xf.sx = ScaleX();
    xf.sy = ScaleY();
    xf.ox = GetViewportOrg().x - GetWindowOrg().x * xf.sx;
    xf.oy = GetViewportOrg().y - GetWindowOrg().y * xf.sy;
    return xf;
}

namespace {

// A label no page shows: one placed farther off the surface than any glyph reaches (a view
// scaled beyond its drawing), or of a size no page holds. Cairo takes such a label into its font
// caches as a font it cannot make, and never gives it back.
bool OffEveryPage(const DrawPrimitive& p, int widthPx, int heightPx)
{
    // The tests are negated comparisons so that a NaN size or position also counts as off the
    // page. On a surface of 1000 by 800 pixels the reach is 1048576 + 1000 = 1049576 pixels to
    // either side of the origin.
    constexpr double kMaxEmPx = 1 << 20;
    if (!(p.emSize > 0.0 && p.emSize <= kMaxEmPx)) return true;
    const double reach = kMaxEmPx + std::max(widthPx, heightPx);
    for (const TextRun& run : p.runs)
        if (!(std::fabs(run.x) <= reach && std::fabs(run.y) <= reach)) return true;
    return false;
}

}  // namespace

// Sends a primitive down one of three ways: NOT-XOR through a scratch picture, a plain label
// through the short text path, the rest through RenderMasked. The last two rely on SyncClip having
// set the clip first; EmitNotXor sets the clip on its scratch context itself.
void CCairoDC::Emit(const DrawPrimitive& p)
{
    if (!m_cr || !CanDraw()) return;
    if (p.kind == DrawPrimitive::StartPage || p.kind == DrawPrimitive::EndPage) return;
    if (p.kind == DrawPrimitive::Text && OffEveryPage(p, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES))) return;
    // NOT-XOR has to read the pixels below and write them back, which is done only on an image
    // surface the device owns. On a borrowed context or a file surface the primitive is drawn in
    // its plain colours.
    if (p.rop2 == R2_NOTXORPEN && !m_borrowed && Cairo().cairo_surface_get_type(m_surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        EmitNotXor(p);
        return;
    }
    SyncClip();
    if (m_clipMask < 0 && PlainText(p)) {
        DrawPlainText(p);
        return;
    }
    RenderMasked(p, m_clipMask >= 0 ? &GetClipOps()[static_cast<size_t>(m_clipMask)] : nullptr);
}

// True when the shorter DrawPlainText gives the same picture as DrawRuns. A new text attribute
// handled in DrawRuns needs a test here too, or labels taking the short path would lose it.
// TextRect never qualifies, because it may need a clip of its own.
bool CCairoDC::PlainText(const DrawPrimitive& p)
{
    return p.kind == DrawPrimitive::Text && p.runs.size() == 1 && p.angle == 0.0 && p.xStretch == 1.0 &&
           p.bkMode != OPAQUE && !p.font.underline && !p.font.strikeOut;
}

// Expects that PlainText accepted the primitive, that the clip is set and that no mask is left to
// apply; none of this is checked again.
void CCairoDC::DrawPlainText(const DrawPrimitive& p)
{
    const TextRun& run = p.runs.front();
    if (run.text.empty()) return;
    // The steps DrawRuns takes, less those that change nothing here (a turn by zero, a stretch by
    // one, a line width no line uses, two inner levels): the glyphs land on the same bits. The
    // glyphs are placed from a translated origin as there: placing them from the run's point
    // instead rounds differently in the last bit, which an SVG or PDF file shows.
    Cairo().cairo_save(m_cr);
    // Weights from 600 up select the bold face, so 400 is normal and 700 bold; there is nothing
    // between the two.
    Cairo().cairo_set_font_face(m_cr, FontFace(p.family, p.font.italic, p.font.weight >= 600));
    Cairo().cairo_set_font_size(m_cr, p.emSize);
    Cairo().cairo_translate(m_cr, run.x, run.y);
    SetColor(m_cr, p.textColor);
    Cairo().cairo_move_to(m_cr, 0, 0);
    Cairo().cairo_show_text(m_cr, run.text.c_str());
    // cairo_show_text leaves a current point behind the last glyph. Cairo's saved state does not
    // include the path, so the restore below would not remove it.
    Cairo().cairo_new_path(m_cr);
    Cairo().cairo_restore(m_cr);
}

// Finds the face in m_faces or makes and keeps it. The cache owns the reference until the
// destructor, so callers must not destroy the face they get. The search is linear, which suits the
// few combinations of family, slant and weight a drawing uses.
cairo_font_face_t* CCairoDC::FontFace(const std::string& family, bool italic, bool bold)
{
    for (const TextFace& f : m_faces)
        if (f.italic == italic && f.bold == bold && f.family == family) return f.face;
    // The face cairo_select_font_face would make (Cairo hands out one face per description).
    cairo_font_face_t* face = Cairo().cairo_toy_font_face_create(
        family.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    m_faces.push_back({family, italic, bold, face});
    return face;
}

namespace {

// Compares how two regions are built, not the area they cover: A combined with B differs from B
// combined with A. Such a false difference only costs setting the clip again. Two null nodes are
// equal, a null and a node are not.
bool SameRegion(const CRgn::Node* a, const CRgn::Node* b) {
    if (!a || !b) return a == b;
    if (a->kind != b->kind || a->fillMode != b->fillMode || a->mode != b->mode || a->points.size() != b->points.size())
        return false;
    for (size_t i = 0; i < a->points.size(); ++i)
        if (a->points[i].x != b->points[i].x || a->points[i].y != b->points[i].y) return false;
    return SameRegion(a->a.get(), b->a.get()) && SameRegion(a->b.get(), b->b.get());
}

// Order counts, and numbers are compared exactly. Only the fields that belong to a step's kind are
// looked at: mapping and region for a Region step, the corners for the rectangle steps.
bool SameClip(const std::vector<ClipOp>& a, const std::vector<ClipOp>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const ClipOp& p = a[i];
        const ClipOp& q = b[i];
        if (p.kind != q.kind) return false;
        if (p.kind == ClipOp::Region) {
            if (p.sx != q.sx || p.sy != q.sy || p.ox != q.ox || p.oy != q.oy) return false;
            if (!SameRegion(p.region.Root(), q.region.Root())) return false;
        } else if (p.x0 != q.x0 || p.y0 != q.y0 || p.x1 != q.x1 || p.y1 != q.y1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Brings the context's clip in line with GetClipOps. Clipping in Cairo only ever narrows, so a
// changed clip cannot be edited in place: the old level is restored away and a new one saved
// before the steps are applied. When nothing changed, the comparison is the whole cost.
void CCairoDC::SyncClip() {
    if (m_clipLevel && SameClip(m_clipSet, GetClipOps())) return;
    if (m_clipLevel) Cairo().cairo_restore(m_cr);  // back to the context without a clip
    Cairo().cairo_save(m_cr);
    m_clipLevel = true;
    m_clipSet = GetClipOps();
    const ClipOp* mask = ApplyClip();
    // The mask is kept as an index, since a pointer into the list of clip steps could dangle once
    // the list changes. An index stays right as long as SameClip holds, and -1 means that no mask
    // is needed.
    m_clipMask = mask ? static_cast<int>(mask - GetClipOps().data()) : -1;
}

// Draws one primitive inside a saved level. With a mask, the primitive first goes into a group of
// its own, and the finished group is then painted through the coverage of the mask's region, so
// parts outside the region never reach the surface.
void CCairoDC::RenderMasked(const DrawPrimitive& p, const ClipOp* mask) {
    Cairo().cairo_save(m_cr);
    if (mask) Cairo().cairo_push_group(m_cr);
    Render(p);
    if (mask) {
        cairo_pattern_t* drawn = Cairo().cairo_pop_group(m_cr);
        Xf xf{mask->sx, mask->sy, mask->ox, mask->oy};
        cairo_pattern_t* cover = Coverage(mask->region.Root(), xf);
        // Setting the source takes a reference of its own, so both patterns can be released right
        // after the painting.
        Cairo().cairo_set_source(m_cr, drawn);
        Cairo().cairo_mask(m_cr, cover);
        Cairo().cairo_pattern_destroy(cover);
        Cairo().cairo_pattern_destroy(drawn);
    }
    Cairo().cairo_restore(m_cr);
}

// Draws the primitive alone on a transparent scratch picture of the surface's size, then combines
// each touched pixel with the one below. Drawing the same primitive twice brings the old picture
// back. The cost follows the size of the surface, not that of the figure.
void CCairoDC::EmitNotXor(const DrawPrimitive& p) {
    Cairo().cairo_surface_flush(m_surface);
    const int w = Cairo().cairo_image_surface_get_width(m_surface), h = Cairo().cairo_image_surface_get_height(m_surface);
    cairo_surface_t* scratch = Cairo().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* scr = Cairo().cairo_create(scratch);
    cairo_matrix_t m;
    Cairo().cairo_get_matrix(m_cr, &m);
    Cairo().cairo_set_matrix(scr, &m);
    // Pixel centres: a one-pixel pen on device column x covers that column alone.
    Cairo().cairo_translate(scr, 0.5, 0.5);
    // Without antialiasing a figure's edge pixels are either fully drawn or untouched. Blended
    // edge colours would not be the pen's colour and would invert to odd shades.
    Cairo().cairo_set_antialias(scr, CAIRO_ANTIALIAS_NONE);
    // Render and its helpers draw on m_cr, so the scratch context takes its place for the length
    // of this drawing. The swap back must follow before anything else uses the device.
    std::swap(m_cr, scr);
    Cairo().cairo_save(m_cr);
    RenderMasked(p, ApplyClip());
    Cairo().cairo_restore(m_cr);
    std::swap(m_cr, scr);
    Cairo().cairo_destroy(scr);
    Cairo().cairo_surface_flush(scratch);
    const unsigned char* from = Cairo().cairo_image_surface_get_data(scratch);
    unsigned char* to = Cairo().cairo_image_surface_get_data(m_surface);
    const int fromStride = Cairo().cairo_image_surface_get_stride(scratch),
              toStride = Cairo().cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(from + static_cast<ptrdiff_t>(y) * fromStride);
        auto* d = reinterpret_cast<std::uint32_t*>(to + static_cast<ptrdiff_t>(y) * toStride);
        // A scratch pixel with alpha 0 was not drawn and leaves the surface alone. A black pen on
        // white gives ~(000000 ^ FFFFFF) = 000000, black; drawn again, ~(000000 ^ 000000) =
        // FFFFFF, white. The surface's top byte is kept as it is.
        for (int x = 0; x < w; ++x)
            if ((s[x] >> 24) != 0) d[x] = (~(s[x] ^ d[x]) & 0x00FFFFFFu) | (d[x] & 0xFF000000u);
    }
    // The pixels were changed behind Cairo's back; it must be told before it draws on this surface
    // again.
    Cairo().cairo_surface_mark_dirty(m_surface);
    Cairo().cairo_surface_destroy(scratch);
}

// Copies from another Cairo device; a source of a different kind, or one without a surface, draws
// nothing. points[0] and points[1] are the target's corners and points[2] the source's start, used
// directly as device pixels without the logical mapping.
void CCairoDC::RenderBlit(const DrawPrimitive& p) {
    const auto* src = dynamic_cast<const CCairoDC*>(p.source);
    if (!src || !src->m_surface || p.points.size() < 3) return;
    Cairo().cairo_surface_flush(src->m_surface);
    const CPoint a = p.points[0], b = p.points[1], from = p.points[2];
    // The offset puts the source's start on the target's corner: for target (100, 50) and start
    // (10, 20) the source surface is laid at (90, 30).
    Cairo().cairo_set_source_surface(m_cr, src->m_surface, a.x - from.x, a.y - from.y);
    // The filter belongs to the source pattern just set, so it must be chosen after
    // cairo_set_source_surface. Nearest copies pixels without blending neighbours.
    Cairo().cairo_pattern_set_filter(Cairo().cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
    Cairo().cairo_rectangle(m_cr, a.x, a.y, b.x - a.x, b.y - a.y);
    Cairo().cairo_fill(m_cr);
}

// ---------------------------------------------------------------------------------------------
// Clipping and regions

void CCairoDC::RegionLeafPath(const CRgn::Node* n, const Xf& xf)
{
    if (n->kind == CRgn::Node::Rect) {
        const double x0 = n->points[0].x * xf.sx + xf.ox, y0 = n->points[0].y * xf.sy + xf.oy;
        const double x1 = n->points[1].x * xf.sx + xf.ox, y1 = n->points[1].y * xf.sy + xf.oy;
        // A negative scale, as with a y axis pointing up, swaps the corners; sorting them keeps
        // width and height positive.
        Cairo().cairo_rectangle(m_cr, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
        return;
    }
    bool first = true;
    for (const CPoint& pt : n->points) {
        const double x = pt.x * xf.sx + xf.ox, y = pt.y * xf.sy + xf.oy;
        if (first) Cairo().cairo_move_to(m_cr, x, y);
        else Cairo().cairo_line_to(m_cr, x, y);
        first = false;
    }
    Cairo().cairo_close_path(m_cr);
}

// Tells whether the region can be set with Cairo clips alone. Successive clips intersect, so an
// AND of such regions qualifies at any depth, while a union, difference or exclusive-or does not
// and needs Coverage. A missing node counts as a path because RegionPathClip knows how to clip for
// it.
bool CCairoDC::RegionIsPath(const CRgn::Node* n) const
{
    if (!n) return true;
    if (n->kind != CRgn::Node::Combine) return true;
    if (n->mode == RGN_AND) return RegionIsPath(n->a.get()) && RegionIsPath(n->b.get());
    return false;
}

// Narrows the current clip to the region. For a combined node it simply clips to both operands,
// which is an intersection, so it may only be called when RegionIsPath said yes.
void CCairoDC::RegionPathClip(const CRgn::Node* n, const Xf& xf)
{
    if (!n) {
        // An operand that was never created contains nothing.
        Cairo().cairo_rectangle(m_cr, 0, 0, 0, 0);
        Cairo().cairo_clip(m_cr);
        return;
    }
    if (n->kind == CRgn::Node::Combine) {
        RegionPathClip(n->a.get(), xf);
        RegionPathClip(n->b.get(), xf);
        return;
    }
    Cairo().cairo_new_path(m_cr);
    RegionLeafPath(n, xf);
    Cairo().cairo_set_fill_rule(m_cr, n->kind == CRgn::Node::Polygon ? FillRule(n->fillMode) : CAIRO_FILL_RULE_WINDING);
    Cairo().cairo_clip(m_cr);
    // The fill rule is part of the context and would outlast this clip, so it goes back to Cairo's
    // default.
    Cairo().cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
}

// Builds an alpha picture of the region, opaque inside and transparent outside, and returns it as
// a pattern the caller must destroy. A null node gives an empty picture that covers nothing.
// Combined nodes build both operands first, so each level of the tree costs further groups.
cairo_pattern_t* CCairoDC::Coverage(const CRgn::Node* n, const Xf& xf)
{
    Cairo().cairo_push_group_with_content(m_cr, CAIRO_CONTENT_ALPHA);
    if (n && n->kind != CRgn::Node::Combine) {
        Cairo().cairo_new_path(m_cr);
        RegionLeafPath(n, xf);
        Cairo().cairo_set_fill_rule(m_cr, n->kind == CRgn::Node::Polygon ? FillRule(n->fillMode) : CAIRO_FILL_RULE_WINDING);
        Cairo().cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
        Cairo().cairo_fill(m_cr);
    } else if (n) {
        cairo_pattern_t* a = Coverage(n->a.get(), xf);
        cairo_pattern_t* b = Coverage(n->b.get(), xf);
        Cairo().cairo_set_source(m_cr, a);
        Cairo().cairo_paint(m_cr);
        // The first operand is already in the group; the operator decides what the second does to
        // it. IN keeps what both cover, DEST_OUT cuts the second out of the first, XOR keeps what
        // exactly one covers, and OVER adds the two.
        switch (n->mode) {
        case RGN_AND: Cairo().cairo_set_operator(m_cr, CAIRO_OPERATOR_IN); break;
        case RGN_DIFF: Cairo().cairo_set_operator(m_cr, CAIRO_OPERATOR_DEST_OUT); break;
        case RGN_XOR: Cairo().cairo_set_operator(m_cr, CAIRO_OPERATOR_XOR); break;
        default: Cairo().cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER); break;
        }
        Cairo().cairo_set_source(m_cr, b);
        Cairo().cairo_paint(m_cr);
        Cairo().cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
        Cairo().cairo_pattern_destroy(a);
        Cairo().cairo_pattern_destroy(b);
    }
    return Cairo().cairo_pop_group(m_cr);
}

// Applies the clip steps to m_cr in order, each narrowing the one before. It saves nothing itself,
// so the caller must have opened a level to undo the clip. A region that cannot be a path is
// returned as a mask; the pointer goes into GetClipOps and is good only while that list is
// unchanged.
const ClipOp* CCairoDC::ApplyClip()
{
    const ClipOp* mask = nullptr;
    for (const ClipOp& op : GetClipOps()) {
        Cairo().cairo_new_path(m_cr);
        switch (op.kind) {
        case ClipOp::IntersectRect:
            Cairo().cairo_rectangle(m_cr, op.x0, op.y0, op.x1 - op.x0, op.y1 - op.y0);
            Cairo().cairo_clip(m_cr);
            break;
        case ClipOp::ExcludeRect:
            // Everything but the rectangle: a far frame around it, filled even-odd.
            Cairo().cairo_rectangle(m_cr, -1e7, -1e7, 2e7, 2e7);
            Cairo().cairo_rectangle(m_cr, op.x0, op.y0, op.x1 - op.x0, op.y1 - op.y0);
            Cairo().cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
            Cairo().cairo_clip(m_cr);
            Cairo().cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
            break;
        case ClipOp::Region: {
            // The mapping stored with the step is used, not the current one, so a later change of
            // the device's origin or scale does not move the clip.
            const Xf xf{op.sx, op.sy, op.ox, op.oy};
            if (RegionIsPath(op.region.Root())) RegionPathClip(op.region.Root(), xf);
            else mask = &op;
            break;
        }
        }
    }
    Cairo().cairo_new_path(m_cr);
    return mask;
}

// ---------------------------------------------------------------------------------------------
// Pens, brushes, text

bool CCairoDC::SetPen(const LogPen& pen)
{
    // No outline is wanted. The path is still there then, and the caller has to clear it.
    if (pen.style == PS_NULL) return false;
    const double w = PenDeviceWidth(pen);
    Cairo().cairo_set_line_width(m_cr, w);
    SetColor(m_cr, pen.color);
    // Dash patterns in screen pixels, scaled with the resolution and the pen's width.
    const double unit = std::max(GetDpiX() / 96.0, w);
    static const double kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                        kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const double* pattern = nullptr;
    int n = 0;
    switch (pen.style) {
    case PS_DASH: pattern = kDash; n = 2; break;
    case PS_DOT: pattern = kDot; n = 2; break;
    case PS_DASHDOT: pattern = kDashDot; n = 4; break;
    case PS_DASHDOTDOT: pattern = kDashDotDot; n = 6; break;
    default: break;
    }
    // The pattern holds lengths of stroke and gap in turn. At 96 dpi a PS_DASH pen one pixel wide
    // gives 18 on and 6 off; three pixels wide, 54 and 18. Butt caps keep those lengths, whereas
    // round caps would lengthen each dash by half the pen's width at both ends and eat into the
    // gaps.
    if (pattern) {
        double d[6];
        for (int i = 0; i < n; ++i) d[i] = pattern[i] * unit;
        Cairo().cairo_set_dash(m_cr, d, n, 0.0);
        Cairo().cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    } else {
        Cairo().cairo_set_dash(m_cr, nullptr, 0, 0.0);
        Cairo().cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    }
    Cairo().cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    return true;
}

// Fills the current path and leaves it in place, so that the caller can stroke the outline over
// the fill. A caller without an outline must clear the path afterwards. With a null brush nothing
// is painted and the path stays as well.
void CCairoDC::FillPath(const DrawPrimitive& p, const LogBrush& brush, int fillRule)
{
    if (brush.style == BS_NULL) return;
    Cairo().cairo_set_fill_rule(m_cr, FillRule(fillRule));
    if (brush.style != BS_HATCHED) {
        SetColor(m_cr, brush.color);
        Cairo().cairo_fill_preserve(m_cr);
        return;
    }
    // Hatching: clip to the shape, fill the gaps with the background colour when the background
    // is opaque, then rule the lines in device space (anchored at the device origin).
    cairo_path_t* path = Cairo().cairo_copy_path(m_cr);
    // The level undoes the clip, colour and line width used for ruling. The path is not part of
    // it, which is why a copy was taken above.
    Cairo().cairo_save(m_cr);
    Cairo().cairo_clip_preserve(m_cr);
    double x0, y0, x1, y1;
    Cairo().cairo_fill_extents(m_cr, &x0, &y0, &x1, &y1);
    if (p.bkMode == OPAQUE) {
        SetColor(m_cr, p.bkColor);
        Cairo().cairo_fill_preserve(m_cr);
    }
    Cairo().cairo_new_path(m_cr);
    // Lines are 8 pixels apart at 96 dpi and 25 at 300 dpi. Starting from a multiple of the step
    // makes the hatching of neighbouring shapes line up: with y0 = 20 and step 8 the first line is
    // at 16, outside the shape and clipped away, the next at 24.
    const double step = 8.0 * GetDpiX() / 96.0;
    // Width plus height is at least the height of the box, so a diagonal this long, begun at the
    // top edge, always passes the bottom one.
    const double span = (x1 - x0) + (y1 - y0);
    const bool horiz = brush.hatch == HS_HORIZONTAL || brush.hatch == HS_CROSS;
    const bool vert = brush.hatch == HS_VERTICAL || brush.hatch == HS_CROSS;
    const bool fdiag = brush.hatch == HS_FDIAGONAL || brush.hatch == HS_DIAGCROSS;
    const bool bdiag = brush.hatch == HS_BDIAGONAL || brush.hatch == HS_DIAGCROSS;
    if (horiz)
        for (double y = std::floor(y0 / step) * step; y <= y1; y += step) { Cairo().cairo_move_to(m_cr, x0, y); Cairo().cairo_line_to(m_cr, x1, y); }
    if (vert)
        for (double x = std::floor(x0 / step) * step; x <= x1; x += step) { Cairo().cairo_move_to(m_cr, x, y0); Cairo().cairo_line_to(m_cr, x, y1); }
    // For a box 16 wide and 8 high at the origin with step 8, c runs over -8, 0, 8 and 16. The
    // line for c = -8 goes from (-8, 0) to (16, 24) and touches the box only at its lower left
    // corner.
    if (fdiag) // top-left to bottom-right: lines x - y = c
        for (double c = std::floor((x0 - y1) / step) * step; c <= x1 - y0; c += step) {
            Cairo().cairo_move_to(m_cr, c + y0, y0);
            Cairo().cairo_line_to(m_cr, c + y0 + span, y0 + span);
        }
    // In the same box c runs over 0, 8, 16 and 24; the line for c = 16 starts at (16, 0) and goes
    // down to the left.
    if (bdiag) // bottom-left to top-right: lines x + y = c
        for (double c = std::floor((x0 + y0) / step) * step; c <= x1 + y1; c += step) {
            Cairo().cairo_move_to(m_cr, c - y0, y0);
            Cairo().cairo_line_to(m_cr, c - y0 - span, y0 + span);
        }
    SetColor(m_cr, brush.color);
    Cairo().cairo_set_line_width(m_cr, std::max(1.0, GetDpiX() / 96.0));
    Cairo().cairo_set_dash(m_cr, nullptr, 0, 0.0);
    Cairo().cairo_stroke(m_cr);
    Cairo().cairo_restore(m_cr);
    // Puts the shape's own path back in place of the ruling, as the caller may still stroke it.
    Cairo().cairo_new_path(m_cr);
    Cairo().cairo_append_path(m_cr, path);
    Cairo().cairo_path_destroy(path);
}

// Draws each run in a frame of its own with the origin at the start of its baseline, so
// background, glyphs and rules all turn together with the text. The order matters: the background
// must lie under the glyphs.
void CCairoDC::DrawRuns(const DrawPrimitive& p)
{
    Cairo().cairo_set_font_face(m_cr, FontFace(p.family, p.font.italic, p.font.weight >= 600));
    Cairo().cairo_set_font_size(m_cr, p.emSize);
    for (const TextRun& run : p.runs) {
        if (run.text.empty()) continue;
        Cairo().cairo_save(m_cr);
        Cairo().cairo_translate(m_cr, run.x, run.y);
        // With y pointing down, a positive angle in Cairo turns clockwise as seen. The sign is
        // changed so that a positive p.angle turns the text counterclockwise.
        Cairo().cairo_rotate(m_cr, -p.angle);
        const double width = run.advance;
        if (p.bkMode == OPAQUE) {
            SetColor(m_cr, p.bkColor);
            // The baseline is at y = 0, so with ascent 12 and descent 4 the box runs from -12 to
            // 4, 16 high.
            Cairo().cairo_rectangle(m_cr, 0, -p.ascent, width, p.ascent + p.descent);
            Cairo().cairo_fill(m_cr);
        }
        SetColor(m_cr, p.textColor);
        // The horizontal stretch applies to the glyphs alone. The background and the rules use
        // run.advance as their width without it, so they are drawn outside this inner level.
        Cairo().cairo_save(m_cr);
        Cairo().cairo_scale(m_cr, p.xStretch, 1.0);
        Cairo().cairo_move_to(m_cr, 0, 0);
        Cairo().cairo_show_text(m_cr, run.text.c_str());
        Cairo().cairo_new_path(m_cr);
        Cairo().cairo_restore(m_cr);
        // The thickness of the rules grows with the letters, 2 pixels for an em of 32, and does
        // not fall below one pixel: an em of 10 would give 0.625.
        const double lw = std::max(1.0, p.emSize / 16.0);
        Cairo().cairo_set_line_width(m_cr, lw);
        if (p.font.underline) {
            Cairo().cairo_move_to(m_cr, 0, p.descent / 2.0);
            Cairo().cairo_line_to(m_cr, width, p.descent / 2.0);
            Cairo().cairo_stroke(m_cr);
        }
        if (p.font.strikeOut) {
            Cairo().cairo_move_to(m_cr, 0, -p.ascent / 3.0);
            Cairo().cairo_line_to(m_cr, width, -p.ascent / 3.0);
            Cairo().cairo_stroke(m_cr);
        }
        Cairo().cairo_restore(m_cr);
    }
}

// ---------------------------------------------------------------------------------------------
// Figures

void CCairoDC::Render(const DrawPrimitive& p)
{
    // Turns logical points into device pixels as doubles, so that no rounding to whole pixels
    // happens before the drawing.
    auto dev = [&](const CPoint& pt, double& x, double& y) { LPtoDP(pt.x, pt.y, x, y); };
    auto pathPoints = [&](bool close) {
        bool first = true;
        for (const CPoint& pt : p.points) {
            double x, y;
            dev(pt, x, y);
            if (first) Cairo().cairo_move_to(m_cr, x, y);
            else Cairo().cairo_line_to(m_cr, x, y);
            first = false;
        }
        if (close) Cairo().cairo_close_path(m_cr);
    };
    // Sorts the mapped corners, since the mapping may mirror an axis and the corners may be given
    // in either order. Needs at least two points.
    auto box = [&](double& x0, double& y0, double& x1, double& y1) {
        double ax, ay, bx, by;
        dev(p.points[0], ax, ay);
        dev(p.points[1], bx, by);
        x0 = std::min(ax, bx);
        x1 = std::max(ax, bx);
        y0 = std::min(ay, by);
        y1 = std::max(ay, by);
    };
    auto stroke = [&]() {
        if (SetPen(p.pen)) Cairo().cairo_stroke(m_cr);
        // A null pen strokes nothing and so leaves the path; clearing it keeps it from joining the
        // next figure.
        Cairo().cairo_new_path(m_cr);
    };
    // Builds a unit circle under a scaled matrix. Cairo maps points as they are added, so the
    // ellipse stays in the path after the restore, while the pen set later is not stretched.
    auto ellipsePath = [&](double cx, double cy, double rx, double ry, double a0, double a1, bool full) {
        Cairo().cairo_save(m_cr);
        Cairo().cairo_translate(m_cr, cx, cy);
        Cairo().cairo_scale(m_cr, rx, ry);
        if (full) Cairo().cairo_arc(m_cr, 0, 0, 1, 0, 2 * kPi);
        else Cairo().cairo_arc_negative(m_cr, 0, 0, 1, a0, a1);
        Cairo().cairo_restore(m_cr);
    };

    switch (p.kind) {
    case DrawPrimitive::Line:
    case DrawPrimitive::Polyline:
        pathPoints(false);
        stroke();
        break;
    case DrawPrimitive::Polygon:
        pathPoints(true);
        FillPath(p, p.brush, p.polyFillMode);
        stroke();
        break;
    case DrawPrimitive::Rectangle:
    case DrawPrimitive::FillRect: {
        double x0, y0, x1, y1;
        box(x0, y0, x1, y1);
        Cairo().cairo_rectangle(m_cr, x0, y0, x1 - x0, y1 - y0);
        FillPath(p, p.brush, WINDING);
        // FillRect has no outline, so its path is left by FillPath and cleared just below.
        if (p.kind == DrawPrimitive::Rectangle) stroke();
        Cairo().cairo_new_path(m_cr);
        break;
    }
    case DrawPrimitive::Ellipse: {
        double x0, y0, x1, y1;
        box(x0, y0, x1, y1);
        // An ellipse without width or height is skipped. Scaling by zero makes Cairo's matrix
        // singular, and a context in that error state ignores all further drawing.
        if (x1 - x0 <= 0 || y1 - y0 <= 0) break;
        ellipsePath((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 0, 0, true);
        FillPath(p, p.brush, WINDING);
        stroke();
        break;
    }
    case DrawPrimitive::Arc: {
        double x0, y0, x1, y1;
        box(x0, y0, x1, y1);
        const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
        if (rx <= 0 || ry <= 0) break;
        const double cx = x0 + rx, cy = y0 + ry;
        double sx, sy, ex, ey;
        dev(p.points[2], sx, sy);
        dev(p.points[3], ex, ey);
        // Dividing by the radii maps the two points to the unit circle ellipsePath draws; only
        // their direction counts, not whether they lie on the ellipse. In a box 200 by 100 at the
        // origin, start (200, 50) gives angle 0 and end (100, 0) gives -pi/2, so the arc is the
        // upper right quarter. Equal angles draw the full ellipse.
        const double a0 = std::atan2((sy - cy) / ry, (sx - cx) / rx);
        const double a1 = std::atan2((ey - cy) / ry, (ex - cx) / rx);
        // Counterclockwise as seen is decreasing angle in y-down device space.
        ellipsePath(cx, cy, rx, ry, a0, a1, std::fabs(a0 - a1) < 1e-12);
        stroke();
        break;
    }
    case DrawPrimitive::Text:
        DrawRuns(p);
        break;
    case DrawPrimitive::TextRect:
        // The clip holds for this primitive alone: the restore in RenderMasked takes it away
        // again.
        if (!(p.format & DT_NOCLIP)) {
            double x0, y0, x1, y1, ax, ay, bx, by;
            LPtoDP(p.rect.left, p.rect.top, ax, ay);
            LPtoDP(p.rect.right, p.rect.bottom, bx, by);
            x0 = std::min(ax, bx);
            x1 = std::max(ax, bx);
            y0 = std::min(ay, by);
            y1 = std::max(ay, by);
            Cairo().cairo_rectangle(m_cr, x0, y0, x1 - x0, y1 - y0);
            Cairo().cairo_clip(m_cr);
        }
        DrawRuns(p);
        break;
    case DrawPrimitive::FillRgn: {
        const CRgn::Node* root = p.region.Root();
        const Xf xf = CurrentXf();
        // A single rectangle or polygon is filled as an ordinary path with antialiased edges. A
        // combined region has no path of its own and takes the longer way through a group and its
        // coverage.
        if (root && root->kind != CRgn::Node::Combine) {
            RegionLeafPath(root, xf);
            FillPath(p, p.brush, root->kind == CRgn::Node::Polygon ? root->fillMode : WINDING);
            Cairo().cairo_new_path(m_cr);
        } else if (root) {
            // Paint the brush over the region's box, masked by the region's coverage.
            const CRect b = p.region.GetRgnBox();
            Cairo().cairo_push_group(m_cr);
            const double bx0 = b.left * xf.sx + xf.ox, by0 = b.top * xf.sy + xf.oy;
            const double bx1 = b.right * xf.sx + xf.ox, by1 = b.bottom * xf.sy + xf.oy;
            Cairo().cairo_rectangle(m_cr, std::min(bx0, bx1), std::min(by0, by1), std::fabs(bx1 - bx0), std::fabs(by1 - by0));
            FillPath(p, p.brush, WINDING);
            Cairo().cairo_new_path(m_cr);
            cairo_pattern_t* painted = Cairo().cairo_pop_group(m_cr);
            cairo_pattern_t* cover = Coverage(root, xf);
            Cairo().cairo_set_source(m_cr, painted);
            Cairo().cairo_mask(m_cr, cover);
            Cairo().cairo_pattern_destroy(cover);
            Cairo().cairo_pattern_destroy(painted);
        }
        break;
    }
    case DrawPrimitive::Blit: RenderBlit(p); break;
    case DrawPrimitive::PatBlt: {
        // These corners are already device pixels, unlike those of Rectangle and FillRect, which
        // go through the logical mapping.
        const CPoint a = p.points[0], b = p.points[1];
        Cairo().cairo_rectangle(m_cr, a.x, a.y, b.x - a.x, b.y - a.y);
        FillPath(p, p.brush, WINDING);
        Cairo().cairo_new_path(m_cr);
        break;
    }
    case DrawPrimitive::StartPage:
    case DrawPrimitive::EndPage:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Image, SVG and PDF devices

CImageDC::CImageDC(int widthPx, int heightPx, double dpi, DeviceKind kind)
    : CCairoDC(kind, dpi, std::max(1, widthPx), std::max(1, heightPx)), m_width(std::max(1, widthPx)),
      m_height(std::max(1, heightPx)) {
    // Sizes below 1 are raised to 1, as in the base class and the members, so device and surface
    // agree. The pixel format has no alpha.
    cairo_surface_t* s = Cairo().cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, widthPx), std::max(1, heightPx));
    Attach(s, 1.0);
    // A new image surface starts black, so it is painted white like paper. A context of its own is
    // used, which leaves the device's drawing state untouched.
    if (cairo_t* cr = IsOk() ? Cairo().cairo_create(Surface()) : nullptr) {
        Cairo().cairo_set_source_rgb(cr, 1, 1, 1);
        Cairo().cairo_paint(cr);
        Cairo().cairo_destroy(cr);
    }
}

// Writes the picture to a replacement file and commits it only after encoding, so a failure leaves
// the file at `path` as it was. The reason goes to SetFileError, which is cleared on success.
bool CImageDC::SavePng(const std::string& path)
{
    if (!IsOk()) return false;
    Cairo().cairo_surface_flush(Surface());
    CFileReplacement file;
    std::string why;
    bool written = file.Open(path, false, &why);
    if (written) {
        const bool encoded = Cairo().cairo_surface_write_to_png_stream(Surface(), WriteToReplacement, &file) ==
                             CAIRO_STATUS_SUCCESS;
        // Encoding failed without a failed write, so the replacement would commit an incomplete
        // image; it is dropped instead.
        if (!encoded && file.Ok()) {
            file.Abandon();
            why = "the image could not be encoded";
            written = false;
        } else {
            written = file.Commit(&why);  // a failed write fails here, with its reason
        }
    }
    SetFileError(written ? std::string() : why);
    return written;
}

// Pending drawing is flushed before the memory is read. A position outside the picture, or a
// device without a surface, gives black, which a caller cannot tell from a black pixel.
COLORREF CImageDC::GetPixel(int x, int y)
{
    if (!IsOk()) return RGB(0, 0, 0);
    Cairo().cairo_surface_flush(Surface());
    const int w = Cairo().cairo_image_surface_get_width(Surface()), h = Cairo().cairo_image_surface_get_height(Surface());
    if (x < 0 || y < 0 || x >= w || y >= h) return RGB(0, 0, 0);
    const unsigned char* data = Cairo().cairo_image_surface_get_data(Surface());
    const int stride = Cairo().cairo_image_surface_get_stride(Surface());
    std::uint32_t v;
    std::copy_n(data + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4, 4,
                reinterpret_cast<unsigned char*>(&v));
    // Cairo keeps red in bits 16 to 23, whereas COLORREF has it in the lowest byte, so the
    // channels are taken apart and put together anew: 0x00FF8000 becomes RGB(255, 128, 0).
    return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

// Returns the rows from top to bottom without padding, pixel (x, y) at y * width + x, and an empty
// vector when there is no surface. Red is in the high byte of the three here, the reverse of what
// GetPixel returns.
std::vector<std::uint32_t> CImageDC::GetPixels() {
    std::vector<std::uint32_t> out;
    if (!IsOk()) return out;
    Cairo().cairo_surface_flush(Surface());
    const unsigned char* data = Cairo().cairo_image_surface_get_data(Surface());
    const int stride = Cairo().cairo_image_surface_get_stride(Surface());
    out.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    for (int y = 0; y < m_height; ++y) {
        // Rows are found by the stride, which may be larger than four bytes times the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        // The top byte of an RGB24 pixel is unused and its content undefined; clearing it makes
        // pixels comparable.
        for (int x = 0; x < m_width; ++x) out[static_cast<size_t>(y) * m_width + x] = row[x] & 0x00FFFFFFu;
    }
    return out;
}

namespace {
// Rounds to the nearest pixel: 210 mm at 96 dpi is 793.7, so 794.
int MmToPx(double mm, double dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }
}  // namespace

// The surface is measured in points, 1/72 inch, from the exact millimetres, while the device's
// size is rounded to pixels. On failure the device stays without a surface and an opened file is
// abandoned.
CSvgDC::CSvgDC(const std::string& path, double widthMm, double heightMm, double dpi, DeviceKind kind)
    : CCairoDC(kind, dpi, MmToPx(widthMm, dpi), MmToPx(heightMm, dpi))
{
    if (widthMm <= 0 || heightMm <= 0 || !OpenFile(path)) return;
    Attach(Cairo().cairo_svg_surface_create_for_stream(WriteToReplacement, FileSink(), widthMm / 25.4 * 72.0,
                                                       heightMm / 25.4 * 72.0),
           72.0 / dpi);
    if (!IsOk()) AbandonFile();
}

// Destroying the device saves the drawing; a caller that does not want the file must call Abandon
// first.
CSvgDC::~CSvgDC() { Close(); }

bool CSvgDC::Close()
{
    if (!IsOk()) return false;
    return FinishFile();
}

// Detach goes first because Cairo may still write while it finishes the surface, and the file has
// to exist until then.
void CSvgDC::Abandon()
{
    Detach();
    AbandonFile();
}

CContextDC::CContextDC(cairo_t* cr, int widthPx, int heightPx, double dpi)
    : CCairoDC(DeviceKind::Screen, dpi, std::max(1, widthPx), std::max(1, heightPx))
{
    AttachContext(cr);
}

// Only keeps the measures; the file is opened and the surface made in StartDoc.
CPdfDC::CPdfDC(const std::string& path, double pageWidthMm, double pageHeightMm, double dpi)
    : CCairoDC(DeviceKind::Printer, dpi, MmToPx(pageWidthMm, dpi), MmToPx(pageHeightMm, dpi)), m_path(path),
      m_widthPt(pageWidthMm / 25.4 * 72.0), m_heightPt(pageHeightMm / 25.4 * 72.0), m_dpi(dpi)
{
}

// A document still open is ended and its file committed, not dropped.
CPdfDC::~CPdfDC() { EndDoc(); }

// Returns 1 on success and -1 when a document is already open, the page has no size, or the file
// or surface cannot be made. In the last case the replacement is abandoned, so the file at m_path
// stays as it was.
int CPdfDC::StartDoc(const std::string& docName)
{
    if (m_inDoc || m_widthPt <= 0 || m_heightPt <= 0) return -1;
    if (!OpenFile(m_path)) return -1;
    Attach(Cairo().cairo_pdf_surface_create_for_stream(WriteToReplacement, FileSink(), m_widthPt, m_heightPt),
           72.0 / m_dpi);
    if (!IsOk()) {
        AbandonFile();
        return -1;
    }
    if (!docName.empty()) Cairo().cairo_pdf_surface_set_metadata(Surface(), CAIRO_PDF_METADATA_TITLE, docName.c_str());
    m_inDoc = true;
    m_pages = 0;
    return 1;
}

// Only marks the page as open; pages cannot be nested. Cairo's surface is ready for the page's
// drawing without a call.
int CPdfDC::StartPage()
{
    if (!m_inDoc || m_inPage) return -1;
    m_inPage = true;
    return 1;
}

// Showing the page writes it out and leaves an empty one for the next StartPage.
int CPdfDC::EndPage()
{
    if (!m_inDoc || !m_inPage) return -1;
    Cairo().cairo_surface_show_page(Surface());
    m_inPage = false;
    ++m_pages;
    return 1;
}

// Ends a page left open, so that it is shown and counted. m_inDoc is cleared before the file is
// finished, so a failed finish is not tried again by the destructor.
int CPdfDC::EndDoc()
{
    if (!m_inDoc) return -1;
    if (m_inPage) EndPage();
    m_inDoc = false;
    return FinishFile() ? 1 : -1;
}

// Clears the flags first, so that neither EndDoc nor the destructor commits the document later,
// then drops surface and file in the order Abandon of the SVG device uses.
int CPdfDC::AbortDoc()
{
    if (!m_inDoc) return -1;
    m_inDoc = m_inPage = false;
    Detach();
    AbandonFile();
    return 1;
}

}  // namespace vx
