// The buckling, profile and panel groups of the converter.
//
// BUCKLING names a range of elements and is checked against them; it changes nothing. PROFILE adds
// a standard profile (a key section of reference line 0, its type also its station) with eight
// parameters. PANEL builds general sections of straight thin-walled panels; the panel pass:
//  1. starts with the section counter at 2000, no section and an empty name;
//  2. for each PANEL (StepPanelCommand): a name other than the current one hands the current
//     section over (HandOverPanelSection), counts the section and opens the next under that name
//     (an empty name too); then the panel is counted within its section, checked
//     (CheckPanelCommand) and, when valid, added (ApplyPanelCommand): polyline k of type 4 with
//     points 2k - 1 and 2k, and line element k;
//  3. at the end of the text the last section is handed over.
// A section that reference line 0 cannot take is freed with an error; one whose every panel was
// refused is dropped, its refusals already said.
#include <algorithm>
#include <memory>

#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/TextFile.h"
#include "platform/Verify.h"

namespace {

enum : int {
    kBuckling = 160,
    kProfile = 170,
    kPanel = 180,
};

// The first section counter of a panel pass; its sections are 2001, 2002, ...
constexpr int kFirstPanelSection = 2000;
constexpr int kPanelPolyLineType = 4;
constexpr int kProfileParams = 8;

const char* const kLineZeroMissing = ": reference line 0 is missing. This command will not be executed.  \r\n";

}  // namespace

// ---------------------------------------------------------------------------------------------------
// BUCKLING

int CFrameConvert::ReadBucklingCommands() {
    static const GroupKeyword kKeywords[] = {{kBuckling, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckBucklingCommand,
                                 &CFrameConvert::ApplyBucklingCommand, false};
    return RunPass(kGroup);
}

void CFrameConvert::CheckBucklingCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    const char* const inCommand = "in BUCKLING command no. ";
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {"BUCKLING command no. ", " is not valid.\r\n"},
                         {"To many numbers ", inCommand}, error, warning))
        return;
    // 4. Missing elements.
    WarnMissingElements(no, {"Element no. ", inCommand, "is not defined. "}, " \r\n", warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        Put(Kind::kError, "The increment given ");
        Put(Kind::kError, inCommand);
        PutNo(Kind::kError, no);
        Put(Kind::kError, " is not valid.\r\n");
    }
}

// Buckling lengths are not kept: the command is only checked.
void CFrameConvert::ApplyBucklingCommand(int, int) {}

// ---------------------------------------------------------------------------------------------------
// PROFILE

int CFrameConvert::ReadProfileCommands() {
    static const GroupKeyword kKeywords[] = {{kProfile, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckProfileCommand,
                                 &CFrameConvert::ApplyProfileCommand, false};
    return RunPass(kGroup);
}

void CFrameConvert::CheckProfileCommand(int, int status, int, int no, int, int* error, int* warning) {
    *error = *warning = 0;
    if (status == 0) {
        *error = 1;
        Put(Kind::kError, "PROFILE command no. ");
        PutNo(Kind::kError, no);
        Put(Kind::kError, " is not valid.\r\n");
        return;
    }
    // The profile is filed with reference line 0; without it the section would be made for nothing.
    if (!m_structure->GetRefLinePtr(0)) {
        *error = 1;
        Put(Kind::kError, "PROFILE command no. ");
        Put(Kind::kError, std::to_string(no));
        Put(Kind::kError, kLineZeroMissing);
    }
}

void CFrameConvert::ApplyProfileCommand(int, int) {
    auto section = std::make_unique<CKeySection>(m_int[0], m_int[0], vx::Cp1252ToUtf8(m_workString));
    section->SetStructure(m_structure);
    double p[CKeySection::kParamCount] = {};
    std::copy(m_real, m_real + kProfileParams, p);
    section->SetParam(p);
    section->SetSectionArea(0);
    section->SetMomInertL(0);
    section->SetMomInertM(0);
    section->SetMomInertN(0);
    const auto refused = m_structure->AddProfileStd(std::move(section));
    VX_VERIFY(!refused, "a checked profile has its reference line");
}

// ---------------------------------------------------------------------------------------------------
// PANEL

int CFrameConvert::ReadPanelCommands() {
    static const GroupKeyword kKeywords[] = {{kPanel, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::StepPanelCommand,
                                 &CFrameConvert::ApplyPanelStep, false};
    m_panelSection.reset();
    m_panelSectionNo = kFirstPanelSection;
    m_panelName.clear();
    m_panelNo = 0;
    m_panelRefused = false;
    // An unreadable first PANEL keeps the name before it: not one of another group's commands.
    m_workString.clear();
    int result = RunPass(kGroup);
    HandOverPanelSection();
    if (m_panelRefused) result = 1;
    return result;
}

void CFrameConvert::StepPanelCommand(int code, int status, int tooMany, int, int, int* error, int* warning) {
    if (!m_panelSection || m_workString != m_panelName) {
        HandOverPanelSection();
        ++m_panelSectionNo;
        m_panelName = m_workString;
        m_panelSection =
            std::make_unique<CKeySection>(m_panelSectionNo, m_panelSectionNo, vx::Cp1252ToUtf8(m_panelName));
        m_panelSection->SetStructure(m_structure);
        m_panelSection->SetRefLineNo(0);
        m_panelSection->SetStationNo(0.0);
        m_panelNo = 0;
    }
    ++m_panelNo;
    m_panelLastLine = m_commandLine;
    CheckPanelCommand(code, status, tooMany, m_panelNo, error, warning);
}

void CFrameConvert::CheckPanelCommand(int, int status, int, int panelNo, int* error, int* warning) {
    *error = *warning = 0;
    if (status != 0) return;
    *error = 1;
    Put(Kind::kError, "PANEL command no. ");
    Put(Kind::kError, std::to_string(panelNo));
    Put(Kind::kError, " is not valid.\r\n");
}

void CFrameConvert::ApplyPanelStep(int, int) { ApplyPanelCommand(m_panelSection.get(), m_panelSectionNo, m_panelNo); }

void CFrameConvert::ApplyPanelCommand(CKeySection* section, int, int panelNo) {
    if (!VX_VERIFY(section, "a panel has its section")) return;
    auto polyLine = std::make_unique<CPolyLine>(panelNo, kPanelPolyLineType, 0);
    for (int end = 0; end < 2; ++end) {
        const int pointNo = 2 * panelNo - 1 + end;
        auto point = std::make_unique<CSectPoint>(m_real[2 * end], m_real[2 * end + 1]);
        point->SetNo(pointNo);
        point->SetPointId(pointNo);
        polyLine->AddTail(std::move(point));
    }
    polyLine->MakeConvSectPointList();
    section->GetPolyLineList()->push_back(std::move(polyLine));
    auto element = std::make_unique<CLineElem>(section);
    element->SetNo(panelNo);
    element->SetShape(1);
    element->SetPointCount(2);
    element->SetThick1(m_real[4]);
    element->SetThick2(m_real[4]);
    element->SetThick3(m_real[4]);
    element->SetIsClosed(m_int[0]);
    element->Update();
    section->AddLineElem(std::move(element));
}

void CFrameConvert::HandOverPanelSection() {
    if (!m_panelSection) return;
    std::unique_ptr<CKeySection> section = std::move(m_panelSection);
    if (section->GetLineElemList()->empty()) return;  // every panel of it was refused
    if (!m_structure->AddProfileGen(std::move(section))) return;
    // The section is freed here: reference line 0, which would own it, is missing.
    const int line = m_commandLine;
    m_commandLine = m_panelLastLine;
    Put(Kind::kError, "PANEL command no. ");
    Put(Kind::kError, std::to_string(m_panelNo));
    Put(Kind::kError, kLineZeroMissing);
    m_commandLine = line;
    m_panelRefused = true;
}
