// Command handlers of profiles: PROFILE (a key section of a parametric type from its dimensions),
// LIBPROF (one profile appended to the model's profile library, its name an alias of 10000 + its
// position) and LIBFILE (the library rebuilt from a file of LIBPROF lines).
//
// Invariants:
//  1. A library profile's position and its alias value always agree: LIBPROF appends both, a
//     reload rebuilds both (CStructure::LoadProfileLibDataFromFile).
//  2. A refused LIBFILE leaves the library, the aliases and the library file name as they were
//     (Libfile): an unreadable file, or key sections that name library profiles by position and
//     would silently show other profiles after the reload.
//  3. Steel dimensions that make no section are refused before anything changes (SteelDimsCheck).
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/RefLine.h"
#include "model/LibProfile.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrZero;

int CStructureCmd::SteelDimsCheck(const char* keyword, int type, const double* p, int showBoxes)
{
    const std::string fault = CKeySection::SteelDimensionFault(type, p);
    if (!fault.empty()) {
        const std::string text = vx::Format("%s: section type %d: %s.", keyword, type, fault.c_str());
        return Refuse(3397, showBoxes, 0, 0.0, &text);
    }
    // Steel dimensions are in mm: one smaller or thicker than the standard tables hold was typed in
    // another unit (a plate girder in m makes an area of 6e-8 m2). Taken, and told.
    const std::string doubt = CKeySection::SteelDimensionDoubt(type, p);
    if (!doubt.empty() && m_warnLevel >= 1) {
        const std::string text = vx::Format("%s: section type %d: %s.", keyword, type, doubt.c_str());
        Message(2432, showBoxes, 0, 0.0, &text);
    }
    return 0;
}

int CStructureCmd::Profile(std::string& rest, int)
{
    double v[20] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 12, name, 1);
    if (r < 0)
        return r;
    r = CheckValues(v, 1);
    if (r < -1)
        return r;
    const int lineNo = WholeOrZero(v[0]);
    if (!m_structure || !m_structure->GetRefLinePtr(lineNo))
        return Refuse(3010, 1, lineNo);  // a section on no line would be dropped unseen
    const int type = WholeOrZero(v[2]);
    double p[CKeySection::kParamCount] = {};
    for (int i = 0; i < 8; ++i)
        p[i] = v[3 + i];
    if (SteelDimsCheck("PROFILE", type, p, 1) < 0)
        return -2;
    auto ks = std::make_unique<CKeySection>(v[1], type, name);
    ks->SetStructure(m_structure);
    ks->SetRefLineNo(lineNo);
    ks->SetParam(p);
    ks->SetSectionArea(0);
    ks->SetMomInertL(0);
    ks->SetMomInertM(0);
    ks->SetMomInertN(0);
    m_structure->AddKeySection(std::move(ks));
    return 0;
}

int CStructureCmd::Libprof(std::string& rest, int showBoxes)
{
    double v[CLibProfile::kValueCount + 2] = {};
    std::string name;
    const int r = CommandValues(rest, v, CLibProfile::kValueCount, name, showBoxes);
    if (r < 0)
        return r;
    if (!m_structure)
        return -2;
    if (name.empty()) {
        const std::string text = "LIBPROF: a library profile needs its name.";
        Message(3397, showBoxes, 0, 0.0, &text);
        return -2;
    }
    // Values not given read as 0, as a short table row does.
    for (double& x : v)
        if (x <= -1e100)
            x = 0.0;
    const int n = m_structure->AddLibProfile(std::make_unique<CLibProfile>(v, name));
    AddProfAlias(name, 10000.0 + n);
    return 0;
}

int CStructureCmd::Libfile(std::string& rest, int showBoxes)
{
    double v[20] = {};
    std::string file;
    const int r = CommandValues(rest, v, 1, file, showBoxes);
    if (r < 0)
        return r;
    if (!m_structure)
        return -2;
    // Sections name their profile by its position in the library; after a reload the position
    // may hold another profile.
    for (CRefLine* line : *m_structure->GetRefLineList()) {
        for (const auto& ks : *line->GetKeySectionList()) {
            if (ks->GetType() < 10000)
                continue;
            const int i = ks->GetType() - 10000;
            const auto& lib = m_structure->GetProfileLib();
            const std::string profile = i < static_cast<int>(lib.size()) && lib[i] ? lib[i]->GetName() : std::to_string(ks->GetType());
            const std::string text = vx::Format(
                "LIBFILE: the key section at station %.3f of reference line %d uses library profile %s; "
                "reloading the library would give it another profile.",
                ks->GetStationNo(), ks->GetRefLineNo(), profile.c_str());
            Message(3397, showBoxes, 0, 0.0, &text);
            return -2;
        }
    }
    int skipped = 0;
    std::string first;
    // Every line of the file runs as a line of its own; this line's messages go where its own do.
    int loaded = 0;
    {
        CLineStateGuard keep(*this);
        loaded = m_structure->LoadProfileLibDataFromFile(file.c_str(), &skipped, &first);
    }
    if (loaded < 0) {
        Message(3354, showBoxes, 0, 0.0, &file);
        return -2;
    }
    if (skipped > 0) {
        while (!first.empty() && (first.back() == '\r' || first.back() == '\n'))
            first.pop_back();
        const std::string text =
            vx::Format("LIBFILE: %d line(s) of the library file are not LIBPROF lines and were not run; the first: '%s'",
                       skipped, first.c_str());
        Message(2397, showBoxes, 0, 0.0, &text);
    }
    return 0;
}

void CStructureCmd::AddProfileGenData(CKeySection* section, int, int n, const double* values, const std::string&)
{
    if (!section || !values || n < 1)
        return;
    for (int end = 0; end < 2; ++end) {
        auto p = std::make_unique<CSectPoint>();
        p->SetPLine(n);
        p->SetNo(2 * n - 1 + end);
        p->SetX(values[3 + 2 * end]);
        p->SetY(values[4 + 2 * end]);
        p->SetDeltaX(values[3 + 2 * end]);
        p->SetDeltaY(values[4 + 2 * end]);
        section->AddSectPoint(std::move(p), 0);
    }
    auto e = std::make_unique<CLineElem>(n, 1, 1, section->GetMatType(), section->GetMatParNo(), section);
    e->AddSectPoint(n, 2 * n - 1);
    e->AddSectPoint(n, 2 * n);
    e->SetThick1(values[7]);
    e->SetThick2(values[7]);
    e->SetThick3(values[7]);
    e->SetIsClosed(static_cast<int>(values[8]));
    e->Update();
    section->AddLineElem(std::move(e));
}
