// The selection group of the converter: SELEINS shows a range of nodes (item code 1) or elements
// (item code 2), SELEDEL hides it. The model's objects change and, when the caller hands in a
// calculation frame, the frame's copies of them as well, so that a frame built for drawing follows.
//
// A number without an object only warns (at the first such number) and is passed over; the
// objects there are still change. SELEINS is numbered by the insert counter, SELEDEL by the delete
// counter.
#include "analysis/Frame.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

enum : int {
    kSeleIns = 600,
    kSeleDel = 601,
};

constexpr int kItemNodes = 1;
constexpr int kItemElements = 2;

}  // namespace

int CFrameConvert::ReadSelectCommands(CFrame* frame) {
    static const GroupKeyword kKeywords[] = {{kSeleIns, true}, {kSeleDel, false}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckSelectCommand,
                                 &CFrameConvert::ApplySelectStep,
                                 true,
                                 nullptr,
                                 false,
                                 1};
    m_selectFrame = frame;
    const int result = RunPass(kGroup);
    m_selectFrame = nullptr;
    return result;
}

void CFrameConvert::CheckSelectCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                       int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const bool inserts = code == kSeleIns;
    const int no = inserts ? insertNo : deleteNo;
    const char* command = inserts ? "SELEINS commando no. " : "SELEDEL commando no. ";
    const char* inCommand = inserts ? "in SELEINS commando no. " : "in SELEDEL commando no. ";
    if (!CheckRangeStart(code, status, tooMany, no, {command, "is not valid.\r\n"}, {"To many numbers ", inCommand},
                         error, warning))
        return;
    const auto refuse = [&](const char* what) {
        *error = 1;
        Put(E, what);
        Put(E, inCommand);
        PutNo(E, no);
        Put(E, "is not valid. This command will be ignored. \r\n");
    };
    const int item = m_int[0];
    if (RangeRunsAway()) return refuse("The increment given ");
    if (item != kItemNodes && item != kItemElements) return refuse("The item code given ");
    CurrentRange().Walk([&](int n, int) {
        if (item == kItemNodes ? m_structure->GetNodePtr(n) != nullptr : m_structure->GetElementPtr(n) != nullptr)
            return true;
        // No line end: a following message goes on on the same line.
        *warning = 1;
        Put(W, item == kItemNodes ? "Node no. " : "Element no. ");
        PutNo(W, n);
        Put(W, inCommand);
        PutNo(W, no);
        Put(W, "is not defined. ");
        return false;
    });
}

void CFrameConvert::ApplySelectStep(int insert, int) { ApplySelectCommand(insert, m_selectFrame); }

void CFrameConvert::ApplySelectCommand(int visible, CFrame* frame) {
    const int item = m_int[0];
    CurrentRange().Walk([&](int n, int) {
        if (item == kItemNodes) {
            if (CNode* node = m_structure->GetNodePtr(n)) node->SetVisible(visible);
            if (CNode* node = frame ? frame->GetNodePtr(n) : nullptr) node->SetVisible(visible);
        } else if (item == kItemElements) {
            if (CElement* element = m_structure->GetElementPtr(n)) element->SetVisible(visible);
            if (CElement* element = frame ? frame->GetElementPtr(n) : nullptr) element->SetVisible(visible);
        }
        return true;
    });
}
