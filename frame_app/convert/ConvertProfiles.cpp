// The buckling, profile and panel groups of the converter.
//
// BUCKLING names a range of elements and is checked against them; it changes nothing. PROFILE and
// PANEL are read and checked, then refused: the standard profiles and the general panel sections
// they made were filed in profile lists of reference line 0 that no line of today's syntax, no
// document and no listing holds, so a converted project would lose them unseen. The panel pass
// still opens a section per run of one name (from 2001; an empty name too) and counts the panels
// within it, so that each refusal names the panel by its number within its section.
#include <memory>

#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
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
constexpr int kProfileParams = 8;

const char* const kLineZeroMissing = ": reference line 0 is missing. This command will not be executed.  \r\n";
const char* const kProfileListsNotYet =
    ": the profile lists of reference line 0 are not available yet. This command will not be executed.  \r\n";

}  // namespace

// ---------------------------------------------------------------------------------------------------
// BUCKLING

int CFrameConvert::ReadBucklingCommands() {
    static const GroupKeyword kKeywords[] = {{kBuckling, true, 4, 6, true}};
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
    static const GroupKeyword kKeywords[] = {{kProfile, true, 1, kProfileParams, true, true}};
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
    // The profile would be filed with reference line 0; without it the section would be made for
    // nothing, and with it in a list nothing else keeps.
    *error = 1;
    Put(Kind::kError, "PROFILE command no. ");
    Put(Kind::kError, std::to_string(no));
    Put(Kind::kError, m_structure->GetRefLinePtr(0) ? kProfileListsNotYet : kLineZeroMissing);
}

// Never reached: CheckProfileCommand refuses every command.
void CFrameConvert::ApplyProfileCommand(int, int) {}

// ---------------------------------------------------------------------------------------------------
// PANEL

int CFrameConvert::ReadPanelCommands() {
    static const GroupKeyword kKeywords[] = {{kPanel, true, 0, 5, true, true}};
    static const Group kGroup = {
        kKeywords, std::size(kKeywords),         &CFrameConvert::StepPanelCommand, &CFrameConvert::ApplyPanelStep,
        false,     &CFrameConvert::ReadPanelMore};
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

// After the four coordinates and the thickness, the closed flag.
void CFrameConvert::ReadPanelMore(int, int* status) { m_int[0] = ReadInteger(status); }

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
    *error = 1;
    *warning = 0;
    Put(Kind::kError, "PANEL command no. ");
    Put(Kind::kError, std::to_string(panelNo));
    Put(Kind::kError, status == 0 ? " is not valid.\r\n" : kProfileListsNotYet);
}

// Never reached: CheckPanelCommand refuses every panel, so a section holds none and is dropped.
void CFrameConvert::ApplyPanelStep(int, int) {}

void CFrameConvert::HandOverPanelSection() { m_panelSection.reset(); }
