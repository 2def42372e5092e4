#pragma once
// The Cairo calls the drawing devices make, through a table filled when Cairo is loaded. Cairo and
// the libraries it brings (fontconfig, freetype, pixman, png, ...) are loaded on the first drawing
// or text measurement, not at the start of every program: a command file that draws nothing runs
// without them. Only the platform's own drawing code calls through this table; the window binding
// and the tests link Cairo as usual (the same library: it is loaded once per process).
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace vx {

// Keep in alphabetical order; a call used anywhere in the drawing code must be listed here.
#define VX_CAIRO_CALLS(X)                                                                                  \
    X(cairo_append_path) X(cairo_arc) X(cairo_arc_negative) X(cairo_clip) X(cairo_clip_preserve)          \
    X(cairo_close_path) X(cairo_copy_path) X(cairo_create)                \
    X(cairo_destroy) X(cairo_fill) X(cairo_fill_extents) X(cairo_fill_preserve) X(cairo_font_extents)      \
    X(cairo_font_face_destroy)                                                                            \
    X(cairo_get_matrix) X(cairo_get_source) X(cairo_get_target) X(cairo_image_surface_create)             \
    X(cairo_image_surface_get_data) X(cairo_image_surface_get_height) X(cairo_image_surface_get_stride)   \
    X(cairo_image_surface_get_width) X(cairo_line_to) X(cairo_mask) X(cairo_move_to) X(cairo_new_path)    \
    X(cairo_paint) X(cairo_path_destroy) X(cairo_pattern_destroy) X(cairo_pattern_set_filter)             \
    X(cairo_pdf_surface_create_for_stream) X(cairo_pdf_surface_set_metadata) X(cairo_pop_group) X(cairo_push_group)  \
    X(cairo_push_group_with_content) X(cairo_rectangle) X(cairo_reference) X(cairo_restore)               \
    X(cairo_rotate) X(cairo_save) X(cairo_scale) X(cairo_select_font_face) X(cairo_set_antialias)         \
    X(cairo_set_dash) X(cairo_set_fill_rule)                                                              \
    X(cairo_set_font_face) X(cairo_set_font_size) X(cairo_set_line_cap)                                   \
    X(cairo_set_line_join) X(cairo_set_line_width) X(cairo_set_matrix) X(cairo_set_operator)               \
    X(cairo_set_source) X(cairo_set_source_rgb) X(cairo_set_source_rgba) X(cairo_set_source_surface)      \
    X(cairo_show_text) X(cairo_status) X(cairo_stroke) X(cairo_surface_destroy) X(cairo_surface_finish)   \
    X(cairo_surface_flush) X(cairo_surface_get_type) X(cairo_surface_mark_dirty)                           \
    X(cairo_surface_reference) X(cairo_surface_show_page) X(cairo_surface_status)                          \
    X(cairo_surface_write_to_png_stream) X(cairo_svg_surface_create_for_stream) X(cairo_text_extents)                 \
    X(cairo_toy_font_face_create) X(cairo_translate)

// One member per call, named and typed as the call itself.
struct CairoCalls {
#define VX_CAIRO_MEMBER(name) decltype(&::name) name;
    VX_CAIRO_CALLS(VX_CAIRO_MEMBER)
#undef VX_CAIRO_MEMBER
};

// The calls, loading Cairo on first use (safe from several threads). A Cairo that cannot be loaded,
// or lacks one of the calls, throws std::runtime_error naming the library and the loader's reason:
// a program that must draw cannot go on without it.
const CairoCalls& Cairo();

// Frees Cairo's and fontconfig's caches when Cairo is in the process; loads nothing otherwise.
void ResetCairoCaches();

}  // namespace vx
