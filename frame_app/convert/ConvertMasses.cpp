// The element-mass and wind-area groups of the converter: ELEMMASS adds a mass to every element of
// a range (type 1 a density times length and section area, 3 a mass per length, 4 a concentrated
// mass, 5 a rotational mass about a direction 1 to 6), WINDFACT adds a wind area. Each command adds
// a further object; neither group deletes.
#include <memory>

#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Element.h"
#include "model/Mass.h"
#include "model/Structure.h"

namespace {

enum : int {
    kWindFact = 140,
    kElemMass = 150,
};

}  // namespace

int CFrameConvert::ReadWindFactCommands() {
    static const GroupKeyword kKeywords[] = {{kWindFact, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckWindFactCommand,
                                 &CFrameConvert::ApplyWindFactCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadElemMassCommands() {
    static const GroupKeyword kKeywords[] = {{kElemMass, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckElemMassCommand,
                                 &CFrameConvert::ApplyElemMassCommand, false};
    return RunPass(kGroup);
}

void CFrameConvert::CheckElemMassCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {20006, 20007}, {40007, 20009}, error, warning)) return;
    // 4. Missing elements.
    WarnMissingElements(no, {20010, 20009, 20011}, " \r\n", warning);
    // 5. to 8., each whatever the others found.
    const auto refuse = [&](int first, const char* end) {
        *error = 1;
        PutText(E, first);
        PutText(E, 20009);
        PutNo(E, no);
        if (end)
            Put(E, end);
        else
            PutText(E, 20007);
    };
    const int type = m_int[3], direction = m_int[4];
    if (RangeRunsAway()) refuse(40000, nullptr);
    if (type == 2 || type < 1 || type > 5) refuse(20013, nullptr);
    if (direction < 0 || direction > 6) refuse(20014, nullptr);
    if ((direction == 0 && type > 5) || (direction != 0 && type != 5)) refuse(20015, ".\r\n");
}

void CFrameConvert::ApplyElemMassCommand(int, int) {
    CurrentRange().Walk([&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n))
            element->AddMass(std::make_unique<CMass>(element, m_int[3], m_int[4], m_real[0], m_real[1]));
        return true;
    });
}

void CFrameConvert::CheckWindFactCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {20051, 20052}, {40007, 20054}, error, warning)) return;
    // 4. Missing elements.
    WarnMissingElements(no, {20055, 20054, 20056}, " \r\n", warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40000);
        PutText(E, 20054);
        PutNo(E, no);
        PutText(E, 20052);
    }
}

// The wind area's ten values: the three of its first part, two zeros, the three of its second
// part, two zeros.
void CFrameConvert::ApplyWindFactCommand(int, int) {
    const double values[10] = {m_real[0], m_real[1], m_real[2], 0, 0, m_real[3], m_real[4], m_real[5], 0, 0};
    CurrentRange().Walk([&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) element->AddWindArea(values);
        return true;
    });
}
