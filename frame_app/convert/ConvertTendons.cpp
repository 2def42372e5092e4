// The tendon groups of the converter: TENDON makes a post-tensioned tendon with its steel, design
// set and duct; TENGEO, TENGEOL and TENGEON give it its geometry, TENSTRESS its stressing,
// TENGROUP its grouping and offsets and TENLOSS its loss parameters.
//
// A command for a tendon the model does not have changes nothing and says nothing; a TENDON for
// an existing tendon changes nothing. A command whose values cannot all be read is skipped with an
// error: applied, it would hand the tendon what an earlier command left in the value slots.
// Surplus values warn. Reals that stand for whole numbers (stress code, number of tendons,
// connected tendon, element numbers of a geometry row) are truncated towards zero.
#include <memory>

#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"
#include "platform/TextFile.h"

using vx::num::WholeClamped;

namespace {

enum : int {
    kTendon = 700,
    kTenGeo = 702,
    kTenGeoL = 703,
    kTenGeoN = 704,
    kTenStress = 705,
    kTenGroup = 706,
    kTenLoss = 707,
};

// The library's tendon types: the command gives a duct and grout, so its tendons are
// post-tensioned.
constexpr int kPostTensioned = 0;
// The library's geometry type of rows that give element ranges.
constexpr int kByElements = 0;
// Directions of geometry rows.
constexpr int kDirL = 1;
constexpr int kDirN = 2;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers: every one a pass of its own, checked for values that could not be read and surplus ones

int CFrameConvert::ReadTendonCommands() {
    static const GroupKeyword kKeywords[] = {{kTendon, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTendonCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadTenGeoCommands() {
    static const GroupKeyword kKeywords[] = {{kTenGeo, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTenGeoCommand, false};
    return RunPass(kGroup);
}

// TENGEON counts on the delete counter: each of the two keywords numbers its own commands.
int CFrameConvert::ReadTenGeoLNCommands() {
    static const GroupKeyword kKeywords[] = {{kTenGeoL, true}, {kTenGeoN, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTenGeoLNCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadTenStressCommands() {
    static const GroupKeyword kKeywords[] = {{kTenStress, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTenStressCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadTenGroupCommands() {
    static const GroupKeyword kKeywords[] = {{kTenGroup, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTenGroupCommand, false};
    return RunPass(kGroup);
}

// The name after the eight values is read and not used.
int CFrameConvert::ReadTenLossCommands() {
    static const GroupKeyword kKeywords[] = {{kTenLoss, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTendonCommand,
                                 &CFrameConvert::ApplyTenLossCommand, false};
    return RunPass(kGroup);
}

void CFrameConvert::CheckTendonCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                       int* warning) {
    *error = *warning = 0;
    const int no = code == kTenGeoN ? deleteNo : insertNo;
    const std::string keyword = KeywordOf(code);
    CheckCommandStart(status, tooMany, no, keyword + " command no. ", "is not valid.\r\n",
                      "To many numbers in " + keyword + " command no. ", error, warning);
    if (*error == 0 && code == kTenGeo) CheckTenGeoAgainstRows(no, error);
}

// A tendon's rows keep the range they were given, by elements or by stations: a TENGEO for a
// tendon that already has rows of the other kind (from a file read before this one) would misread
// them, and is refused as the TENGEO command refuses it.
void CFrameConvert::CheckTenGeoAgainstRows(int no, int* error) {
    const CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    const int geomType = m_int[1];
    for (bool lRows : {true, false})
        for (const auto& g : lRows ? *tendon->GetL_GeomList() : *tendon->GetN_GeomList())
            if (g->FitsGeomType(tendon->GetGeomType(), lRows) && !g->FitsGeomType(geomType, lRows)) {
                *error = 1;
                Put(Kind::kError, "TENGEO command no. ");
                PutNo(Kind::kError, no);
                Put(Kind::kError, "gives tendon no. ");
                PutNo(Kind::kError, m_int[0]);
                Put(Kind::kError, "another geometry type than its geometry rows have. This command will not be "
                                  "executed.\r\n");
                return;
            }
}

// ---------------------------------------------------------------------------------------------------
// Appliers

void CFrameConvert::ApplyTendonCommand(int, int) {
    if (m_structure->GetTendonPtr(m_int[0])) return;
    auto tendon = std::make_unique<CTendon>(m_int[0], kPostTensioned);
    tendon->SetMatParNo(m_int[1]);
    tendon->SetDesParNo(m_int[2]);
    tendon->SetArea(m_real[0]);
    tendon->SetDuctDiameter(m_real[1]);
    tendon->SetGroutStrength(m_real[2]);
    tendon->SetName(vx::Cp1252ToUtf8(m_workString));
    m_structure->AddTendon(std::move(tendon));
}

void CFrameConvert::ApplyTenGeoCommand(int, int) {
    CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    tendon->SetGeomType(m_int[1]);
    tendon->SetRefLineNo(m_int[2]);
    tendon->SetRelativeType(m_int[3]);
}

// A row by elements takes r1 to r3 as its element range; any other row r1 and r2 as its stations.
void CFrameConvert::ApplyTenGeoLNCommand(int, int code) {
    CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    const double* r = m_real;
    auto row = std::make_unique<CTendonGeom>(m_int[1], code == kTenGeoL ? kDirL : kDirN);
    // A row by stations or axes gets the element numbers TENGEOL and TENGEON give one (-1 for an L
    // row, 0 for an N row), so that the written line makes the same row again.
    const int fill = code == kTenGeoL ? -1 : 0;
    if (tendon->GetGeomType() == kByElements)
        row->SetElements(WholeClamped(r[0]), WholeClamped(r[1]), WholeClamped(r[2]), 0.0, 0.0);
    else
        row->SetElements(fill, fill, fill, r[0], r[1]);
    row->SetValues(r[3], r[4], r[5]);
    // The length is measured by the tendon's geometry type.
    row->SetTendonPtr(tendon);
    row->CalcLength(m_structure);
    if (code == kTenGeoL)
        tendon->AddTendonGeomL(std::move(row));
    else
        tendon->AddTendonGeomN(std::move(row));
}

void CFrameConvert::ApplyTenStressCommand(int, int) {
    CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    tendon->SetStress1(m_real[0]);
    tendon->SetStress2(m_real[1]);
    tendon->SetStressCode(WholeClamped(m_real[2]));
}

void CFrameConvert::ApplyTenGroupCommand(int, int) {
    CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    tendon->SetNoOfTendons(WholeClamped(m_real[0]));
    tendon->SetSpaceLDir(m_real[1]);
    tendon->SetSpaceNDir(m_real[2]);
    tendon->SetConnectTendon(WholeClamped(m_real[3]));
    tendon->SetLOffset(m_real[4]);
    tendon->SetNOffset(m_real[5]);
}

// The third value, the wedge draw-in, is given in mm and kept in m.
void CFrameConvert::ApplyTenLossCommand(int, int) {
    CTendon* tendon = m_structure->GetTendonPtr(m_int[0]);
    if (!tendon) return;
    const double* v = m_real;
    tendon->SetLossParam(v[0], v[1], v[2] / 1000.0, v[3], v[4], v[5], v[6], v[7]);
}
