// The traffic groups of the converter: TRAFLINE builds a traffic line, a chain of elements each
// with its length, its accumulated distance from the start of the line and its load positions;
// TRAFLOAD builds a traffic load on one line, its tracks, and its twelve load cases. The rules
// they share with the interpreter live with the model (CTrafLine::AppendTrafLineElem,
// CTrafLoad::AddTrafficLoadcases).
//
// A traffic load's tracks all run on its one line: a TRAFLOAD that names another line for a load
// that exists is refused, so that no load runs on two lines.
#include <climits>
#include <memory>

#include "frame_app/convert/FrameConvert.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kTrafLoad = 210,
    kTrafLine = 215,
};

const char* const kCantBeZero = "can't be zero. ";

// The load cases of a traffic load: its number and the eleven after it.
constexpr int kTrafficLoadcases = 12;

// The track types a TRAFLOAD may give.
bool IsTrackType(int type) { return type == 1 || type == 2 || type == 3 || type == 6; }

// A new track's direction: the command gives none, and the interpreter's tracks have 0.
constexpr int kTrackDirection = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadTrafLineCommands() {
    static const GroupKeyword kKeywords[] = {{kTrafLine, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckTrafLineCommand,
                                 &CFrameConvert::ApplyTrafLineCommand,
                                 false,
                                 nullptr,
                                 false,
                                 1};
    return RunPass(kGroup);
}

int CFrameConvert::ReadTrafLoadCommands() {
    static const GroupKeyword kKeywords[] = {{kTrafLoad, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckTrafLoadCommand,
                                 &CFrameConvert::ApplyTrafLoadCommand, false};
    return RunPass(kGroup);
}

// ---------------------------------------------------------------------------------------------------
// Traffic lines

void CFrameConvert::CheckTrafLineCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    if (!CheckRangeStart(code, status, tooMany, no, {"TRAFLINE command no.: ", "is not valid.\r\n"},
                         {"To many numbers in ", "TRAFLINE command no.: "}, error, warning))
        return;
    const bool runsAway = RangeRunsAway();
    if (!runsAway)
        WarnMissingElements(no, {"Element no. ", "in TRAFLINE command no.:", "is not defined.\r\n"}, nullptr, warning);
    CTrafLine* line = m_structure->GetTrafLinePtr(m_int[0]);
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (line && !name.empty() && !line->GetName()->empty() && *line->GetName() != name) {
        *warning = 1;
        Put(W, "TRAFLINE command no.: " + std::to_string(no) +
                   "; An other name is already given for this traffic line. This name will be ignored.  \r\n");
    }
    if (runsAway) {
        *error = 1;
        Put(E, "The element increment given in TRAFLINE command no.: ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
        return;
    }
    if (m_int[0] == 0) RefuseCommand("Traffic Line in TRAFLINE command no.:", no, kCantBeZero, error);
}

void CFrameConvert::ApplyTrafLineCommand(int, int) {
    const int lineNo = m_int[0];
    if (!m_structure->GetTrafLinePtr(lineNo))
        m_structure->AddTrafLine(std::make_unique<CTrafLine>(lineNo, vx::Cp1252ToUtf8(m_workString)));
    CTrafLine* line = m_structure->GetTrafLinePtr(lineNo);
    if (!line) return;
    const int positions = m_int[4];
    const double minDist = m_real[0];
    CurrentRange().Walk([&](int n, int) {
        if (const CElement* e = m_structure->GetElementPtr(n))
            line->AppendTrafLineElem(n, e->GetLength(), positions, minDist);
        return true;
    });
    line->AddTrafLineInp(std::make_unique<CTrafLineInp>(m_int[1], m_int[2], m_int[3], positions, minDist));
}

// ---------------------------------------------------------------------------------------------------
// Traffic loads

void CFrameConvert::CheckTrafLoadCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind W = Kind::kWarning;
    *error = *warning = 0;
    if (!CheckCommandStart(status, tooMany, no, "TRAFLOAD command no.", "is not valid.\r\n",
                           "To many numbers in TRAFLOAD command no.", error, warning))
        return;
    const int loadNo = m_int[0], trackNo = m_int[1], lineNo = m_int[2], type = m_int[3];
    if (!m_structure->GetTrafLinePtr(lineNo)) {
        *warning = 1;
        Put(W, "Traffic Line no.:");
        PutNo(W, lineNo);
        Put(W, "TRAFLOAD command no.");
        PutNo(W, no);
        Put(W, "is not defined.\r\n");
    }
    CTrafLoad* load = m_structure->GetTrafLoadPtr(loadNo);
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (load && !name.empty() && !load->GetName()->empty() && *load->GetName() != name) {
        *warning = 1;
        Put(W, "In TRAFLOAD command no.:" + std::to_string(no) +
                   "; An other name is already given for this traffic loadcase. This name will be ignored.  \r\n");
    }
    // The first of these ends the checks: `object` and its number, `inCommand` and the command
    // number, then `what`.
    const auto refuse = [&](const char* object, int number, const char* inCommand, const char* what) {
        RefuseCommand(object + std::to_string(number) + " " + inCommand, no, what, error);
    };
    const char* const inCommand = "in TRAFLOAD command no.:";
    if (load && load->GetTrafLineNo() != lineNo)
        return refuse("Traffic Line no.:", lineNo,
                      " All tracks in one traffic loadcase must refere to the same line. TRAFLOAD command no.", "");
    if (loadNo == 0) return refuse("Traffic Loadcase no.: ", loadNo, inCommand, kCantBeZero);
    // Load cases past the largest number cannot be made: they count as a conflict.
    bool conflict = loadNo > INT_MAX - (kTrafficLoadcases - 1);
    for (int k = 0; k < kTrafficLoadcases && !conflict; ++k) {
        const CLoadcase* lc = m_structure->GetLoadcasePtr(loadNo + k);
        conflict = lc && (!lc->GetTraffic() || !load);
    }
    if (conflict)
        return refuse("Traffic Loadcase no.: ", loadNo, inCommand,
                      "Generated loadcases are in conflict with existing loadcases. ");
    if (trackNo == 0) return refuse("Track no.:", trackNo, inCommand, kCantBeZero);
    if (lineNo == 0) return refuse("Traffic Line no.:", lineNo, inCommand, kCantBeZero);
    if (!IsTrackType(type)) {
        *error = 1;
        Put(Kind::kError, "The traffic load type given for TRAFLOAD command no.: ");
        PutNo(Kind::kError, no);
        Put(Kind::kError, "is not valid.\r\n");
    }
}

void CFrameConvert::ApplyTrafLoadCommand(int, int) {
    const int loadNo = m_int[0], trackNo = m_int[1];
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (!m_structure->GetTrafLoadPtr(loadNo))
        m_structure->AddTrafLoad(std::make_unique<CTrafLoad>(loadNo, m_int[2], name));
    CTrafLoad* load = m_structure->GetTrafLoadPtr(loadNo);
    if (!load) return;
    if (!load->GetTrafTrackPtr(trackNo)) {
        const double* v = m_real;
        load->AddTrafTrack(std::make_unique<CTrafTrack>(trackNo, kTrackDirection, m_int[3], v[0], v[1], v[2], v[3],
                                                        v[4], v[5], v[6], v[7]));
    }
    CTrafLoad::AddTrafficLoadcases(m_structure, loadNo, name);
}
