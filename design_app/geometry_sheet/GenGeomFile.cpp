// The general page's geometry file ("*.geo"): one NAMENUM line with the station and the name, two
// lines of two blanks, then one GEOMINS line per entry of the point list (type 1 a coordinate
// point: number, X, Y in mm; type 3 a radius in mm). Every line ends with CR LF on disk, written
// here, since files are opened in binary and Linux adds no CR of its own.
//
// Import, in order (OnImport):
// 1. the file is read whole, CR LF taken as LF, and bound to the design program's keyword-line
//    converter, which turns LF back into CR LF;
// 2. one converter reads the NAMENUM lines into a scratch work section, a second the GEOMINS
//    lines; the page takes name and station only when a NAMENUM line was read without error;
// 3. the messages of both are shown together (dialog 139, OK only);
// 4. when the GEOMINS lines all read, their entries replace the key section's points (Replace)
//    or follow them (Add); with a refused line the outline stays as it was, so that a file is
//    taken whole or not at all;
// 5. the list is filled again, the selection synchronised, the window redrawn and the key
//    section updated.
#include <cmath>
#include <fstream>
#include <iterator>

#include "design_app/convert/DesignConvert.h"
#include "platform/TextFile.h"
#include "design_app/geometry_sheet/GenGeomPage.h"
#include "design_app/shell/ShellDialogs.h"
#include "geometry/SectPoint.h"
#include "platform/BoundedRead.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "section_design/WorkSection.h"

namespace vx::design {

namespace {

constexpr double kMmPerM = 1000.0;
constexpr double kTolerance = 0.00001;

// Every LF not already after a CR becomes CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// Every CR LF becomes LF, as a text-mode read gives it.
std::string WithoutCr(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

}  // namespace

std::string CGenGeomPage::GeometryFileText() const {
    std::string text = "NAMENUM  ";
    text += std::fabs(std::fmod(m_dStation, 1.0)) < kTolerance ? Format(" %.0f  ", m_dStation)
                                                               : Format(" %.3f  ", m_dStation);
    text += m_Name + "  \r\n";
    text += "  \r\n  \r\n";
    if (!m_pPointList) return text;
    for (const auto& p : *m_pPointList) {
        text += "GEOMINS  ";
        if (p->IsRadius()) {
            text += Format("%i  ", 3);
            text += Format("   0  %.3f \r\n", p->GetR() * kMmPerM);
        } else {
            text += Format("%i  ", 1);
            const bool fraction = std::fabs(std::fmod(p->GetNo(), 1.0)) >= kTolerance;
            text += Format(fraction ? "%.3f  %.3f  %.3f  \r\n" : "%.0f  %.3f  %.3f  \r\n", p->GetNo(),
                           p->GetX() * kMmPerM, p->GetY() * kMmPerM);
        }
    }
    return text;
}

void CGenGeomPage::OnExport() {
    if (!UpdateData(true)) return;
    CFileDialog dlg(false, kDefaultExt, m_GeomFilePath, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    std::string text = GeometryFileText();
    CDesignConvert convert(&text);
    convert.ConvertLineEnds(1);
    const std::string lines = *convert.GetText();
    m_GeomFilePath = dlg.GetPathName();
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!ReplaceTextFile(m_GeomFilePath, WithCrLf(lines))) Message(kMsgCannotOpen);
}

void CGenGeomPage::OnImport() {
    UpdateData(true);
    CFileDialog dlg(true, kDefaultExt, m_GeomFilePath, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    m_GeomFilePath = dlg.GetPathName();
    // A command file, read whole within a command file's bound (a device is refused).
    std::string bytes;
    if (vx::ReadBoundedFile(m_GeomFilePath, vx::kMaxCommandFileBytes, bytes) != vx::FileRefusal::kNone) {
        Message(kMsgCannotOpen);
        return;
    }
    std::string read = WithoutCr(bytes);
    CDesignConvert lineEnds(&read);
    lineEnds.ConvertLineEnds(0);
    std::string text = *lineEnds.GetText();

    CWorkSection scratch;
    CDesignConvert names(&text), points(&text);
    names.SetWorkSection(&scratch);
    points.SetWorkSection(&scratch);
    names.ReadNameNum();
    // A valid NAMENUM line leaves its name (never empty) as the converter's text.
    if (names.GetErrors()->empty() && !names.GetText()->empty()) {
        m_Name = scratch.GetName();
        m_dStation = scratch.GetStationNo();
        if (m_dStation < 2147483647.0 && m_dStation > -2147483648.0) m_nSectionNo = static_cast<int>(m_dStation);
    }
    points.ReadGeomIns();
    const std::string errors = *names.GetErrors() + *points.GetErrors();
    const std::string warnings = *names.GetWarnings() + *points.GetWarnings();
    if (!errors.empty() || !warnings.empty()) {
        CErrAndWarDlg messages;
        messages.m_OkOnly = 1;
        messages.m_ErrText = errors;
        messages.m_WarText = warnings;
        messages.DoModal();
    }
    if (points.GetErrors()->empty()) TakeImportedPoints(*scratch.GetSectPointList());
    FillPointList();
    SyncSelection();
    UpdateData(false);
    RedrawSection();
    if (m_pKeySection) m_pKeySection->Update(1, 1, 1, 1);
}

void CGenGeomPage::TakeImportedPoints(CKeySection::SectPointList& imported) {
    // A file without points leaves the outline alone, even with Replace.
    if (!m_pKeySection || imported.empty()) return;
    m_pPointList = m_pKeySection->GetSectPointList();
    if (m_nReplaceAdd == 0) m_pPointList->clear();
    for (auto& p : imported) m_pPointList->push_back(std::move(p));
    imported.clear();
}

}  // namespace vx::design
