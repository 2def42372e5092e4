#pragma once
// Device contexts that render through Cairo: an image in memory saved as PNG (the screen), an SVG
// file (a metafile) and a PDF document of pages (the printer: printing is PDF pages).
// Each owns its Cairo surface and context and releases them in its destructor; a file device
// that could not be opened reports it through IsOk and draws nothing.
// Device units are pixels of the resolution given (96 dpi for screens and metafiles, 600 dpi for
// the printer by default); vector surfaces are scaled so that one device pixel is 1/dpi inch.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawDC.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace vx {

class CFileReplacement;

class CCairoDC : public CDC {
public:
    ~CCairoDC() override;
    bool IsOk() const { return m_cr != nullptr; }
    // Why the device's file was not written (the system's reason), once that has failed.
    const std::string& FileError() const { return m_fileWhy; }

protected:
    CCairoDC(DeviceKind kind, double dpi, int widthPx, int heightPx);
    // Takes ownership of the surface and draws on it with device pixels of 1/dpi inch.
    void Attach(cairo_surface_t* surface, double pixelsToSurface);
    // Draws on a context someone else owns (a window's), in its own units; the context's state is
    // given back as it was when the device goes.
    void AttachContext(cairo_t* cr);
    void Detach();
    cairo_surface_t* Surface() const { return m_surface; }
    // A file device writes its file through a replacement of it (platform/TextFile.h): Cairo's
    // stream goes to a temporary beside the file, every write checked, and only FinishFile, once
    // the surface is finished whole, renames it over the file; AbandonFile and a failure leave the
    // old file as it was. False with FileError set when the file cannot be made.
    bool OpenFile(const std::string& path);
    bool FinishFile();
    void AbandonFile();
    CFileReplacement* FileSink() const { return m_file.get(); }
    void SetFileError(std::string why) { m_fileWhy = std::move(why); }
    // Whether drawing reaches the surface now (a printer draws only between page start and end).
    virtual bool CanDraw() const { return true; }
    void Emit(const DrawPrimitive& prim) override;

private:
    // A NOT-XOR primitive on an image: drawn without antialiasing into a scratch picture, then
    // every pixel it covers becomes ~(drawn ^ pixel).
    void EmitNotXor(const DrawPrimitive& prim);
    // Sets the device context's clip on the context when it changed since it was last set.
    void SyncClip();
    // A label of one run that needs no turn, stretch, background or rule: drawn with one saved
    // level instead of DrawRuns' three, through the device's own font faces, to the same pixels.
    static bool PlainText(const DrawPrimitive& prim);
    void DrawPlainText(const DrawPrimitive& prim);
    // The Cairo face of a family, made once per device.
    cairo_font_face_t* FontFace(const std::string& family, bool italic, bool bold);
    // The primitive between cairo_save and cairo_restore, masked by a region when one is given.
    void RenderMasked(const DrawPrimitive& prim, const ClipOp* mask);
    void RenderBlit(const DrawPrimitive& prim);
    struct Xf {
        double sx = 1, sy = 1, ox = 0, oy = 0;
    };
    void Render(const DrawPrimitive& p);
    // Returns the region that must mask the drawing when the clip cannot be a path, else null.
    const ClipOp* ApplyClip();
    void RegionLeafPath(const CRgn::Node* n, const Xf& xf);
    bool RegionIsPath(const CRgn::Node* n) const;
    void RegionPathClip(const CRgn::Node* n, const Xf& xf);
    cairo_pattern_t* Coverage(const CRgn::Node* n, const Xf& xf);
    bool SetPen(const LogPen& pen);
    // Fills the current path with the brush and keeps the path.
    void FillPath(const DrawPrimitive& p, const LogBrush& brush, int fillRule);
    void DrawRuns(const DrawPrimitive& p);
    Xf CurrentXf() const;

    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    bool m_borrowed = false;  // the context is a window's: neither finished nor destroyed here
    std::unique_ptr<CFileReplacement> m_file;  // a file device's file while it is written
    std::string m_fileWhy;
    // The clip set on the context: its saved level is open, for these steps; the region step
    // that masks each primitive, or -1.
    bool m_clipLevel = false;
    std::vector<ClipOp> m_clipSet;
    int m_clipMask = -1;
    // The font faces made by FontFace, each held by one reference.
    struct TextFace {
        std::string family;
        bool italic = false, bold = false;
        cairo_font_face_t* face = nullptr;
    };
    std::vector<TextFace> m_faces;
};

// An image in memory with a white background.
class CImageDC : public CCairoDC {
public:
    CImageDC(int widthPx, int heightPx, double dpi = 96.0, DeviceKind kind = DeviceKind::Screen);
    bool IsImage() const override { return IsOk(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The pixels as 0x00RRGGBB words, row after row (stride GetWidth()); empty when not ok.
    std::vector<std::uint32_t> GetPixels();
    // Writes the image as a PNG file, replacing `path` whole or not at all (FileError says why).
    bool SavePng(const std::string& path);
    // The colour of a device pixel; black outside the image.
    COLORREF GetPixel(int x, int y);

private:
    int m_width, m_height;
};

// An SVG file of the given size in millimetres, written when the device is closed or destroyed:
// it replaces the file at the path only once it is whole (FileError says why it did not).
class CSvgDC : public CCairoDC {
public:
    CSvgDC(const std::string& path, double widthMm, double heightMm, double dpi = 96.0,
           DeviceKind kind = DeviceKind::Metafile);
    ~CSvgDC() override;
    bool Close();
    // Closes the device without writing: the file at the path stays as it was.
    void Abandon();
};

// A window's own Cairo context (on GTK 3 the native context of a paint event): drawing goes
// straight to the window. The window keeps the context; widthPx and heightPx are its client size.
class CContextDC : public CCairoDC {
public:
    CContextDC(cairo_t* cr, int widthPx, int heightPx, double dpi = 96.0);
};

// A PDF document: StartDoc starts the file, StartPage/EndPage frame each page, EndDoc finishes
// the file (ending an open page first) and only then puts it in place of the file at the path,
// which stays as it was when any write failed (FileError says why) or AbortDoc drops the
// document. Drawing outside a page is ignored.
class CPdfDC : public CCairoDC {
public:
    CPdfDC(const std::string& path, double pageWidthMm = 210.0, double pageHeightMm = 297.0,
           double dpi = 600.0);
    ~CPdfDC() override;
    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc();
    int GetPageCount() const { return m_pages; }

protected:
    bool CanDraw() const override { return m_inPage; }

private:
    std::string m_path;
    double m_widthPt, m_heightPt, m_dpi;
    bool m_inDoc = false, m_inPage = false;
    int m_pages = 0;
};

}  // namespace vx
