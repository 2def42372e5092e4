// The combination groups of the converter: ORDCOMB adds up to three factors of load cases (type 1)
// or load combinations (type 2) to a load combination, merging a number named again; SORTCOMB adds
// up to three factors of load cases, load combinations, traffic loads or sorted combinations to a
// sorted combination, never merging; SORTLINE makes a sort line, an interval of sorted combinations
// evaluated on a range of elements.
//
// The optional pairs of ORDCOMB, SORTCOMB and CREEPCMB (values the line may leave out, in the table
// of the older syntax): a missing number ends the list, a number without its factor makes the
// command not valid, and the third pair is read only after a complete second one. The three
// combination readers start every command from zeros, so a pair left out is 0 and 0.
#include <memory>

#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kCreepComb = 250,
    kOrdComb = 401,
    kSortComb = 402,
    kSortLine = 403,
};

constexpr int kMaxSortLineNo = 999;
constexpr int kMaxCalcCode = 111111;
// Sorted combinations a SORTLINE names as missing before it says no more.
constexpr int kMaxMissingSortCombs = 5;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadOrdCombCommands() {
    static const GroupKeyword kKeywords[] = {{kOrdComb, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckOrdCombCommand,
                                 &CFrameConvert::ApplyOrdCombCommand,
                                 false,
                                 nullptr,
                                 true};
    return RunPass(kGroup);
}

int CFrameConvert::ReadSortCombCommands() {
    static const GroupKeyword kKeywords[] = {{kSortComb, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckSortCombCommand,
                                 &CFrameConvert::ApplySortCombCommand,
                                 false,
                                 nullptr,
                                 true};
    return RunPass(kGroup);
}

int CFrameConvert::ReadSortLineCommands() {
    static const GroupKeyword kKeywords[] = {{kSortLine, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckSortLineCommand,
                                 &CFrameConvert::ApplySortLineCommand,
                                 false,
                                 nullptr,
                                 true,
                                 2};
    return RunPass(kGroup);
}

// ---------------------------------------------------------------------------------------------------
// Ordinary combinations

void CFrameConvert::CheckOrdCombCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    // 1. Values that could not be read.
    if (status == 0) {
        *error = 1;
        Put(E, "ORDCOMB command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
        return;
    }
    // Every further step runs.
    const int combNo = m_int[0], limitState = m_int[1], type = m_int[2];
    const int numbers[3] = {m_int[3], m_int[4], m_int[5]};
    CLoadcomb* comb = m_structure->GetLoadcombPtr(combNo);
    const std::string inCommand = "In ORDCOMB command no. " + std::to_string(no);
    const std::string forComb = "for loadcomb. no. " + std::to_string(combNo) + ". ";
    const char* numberText = type == 1 ? "; Loadcase no. " : "; Loadcomb. no. ";
    // 2. to 5. Surplus values; a limit state, a name or factors already given.
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in ORDCOMB command no. ");
        PutEnd(W, no);
    }
    if (comb && comb->GetLimitState() != limitState) {
        *warning = 1;
        Put(W,
            inCommand +
                "; An other limit state is already given for this combination. This limit state will be ignored. \r\n");
    }
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (comb && !name.empty() && !comb->GetName().empty() && comb->GetName() != name) {
        *warning = 1;
        Put(W, inCommand + "; An other name is already given for this combination. This name will be ignored. \r\n");
    }
    for (int n : numbers) {
        if (!comb || n <= 0 || !comb->GetLoadFactPtr(n, type)) continue;
        *warning = 1;
        Put(W, inCommand + " " + forComb + numberText);
        PutNo(W, n);
        Put(W, "is already included. This factor will be added to the existing factor. \r\n");
    }
    // 6. and 7. Numbers the model does not have; a combination that names itself.
    for (int n : numbers) {
        if (n <= 0) continue;
        const bool missing =
            (type == 1 && !m_structure->GetLoadcasePtr(n)) || (type == 2 && !m_structure->GetLoadcombPtr(n));
        if (!missing) continue;
        *error = 1;
        Put(E, inCommand + " " + forComb + numberText);
        PutNo(E, n);
        Put(E, "is not defined. This command will be ignored. \r\n");
    }
    for (int n : numbers) {
        if (type != 2 || n <= 0 || n != combNo) continue;
        *error = 1;
        Put(E, inCommand + " " + forComb + "; Loadcomb. no. ");
        PutNo(E, n);
        Put(E, "is \"combining itself\". This command will be ignored.");
    }
    // 8. to 11. The limit state, the type, an external combination, the first number.
    const auto refuse = [&](const char* text) {
        *error = 1;
        Put(E, inCommand + " " + text);
    };
    if (limitState < 1 || limitState > 3)
        refuse("; Code for limit state is not valid. This command will be ignored. \r\n");
    if (type < 1 || type > 2) refuse("; Code for comb. type is not valid. This command will be ignored. \r\n");
    if (comb && comb->GetExternal()) {
        *error = 1;
        Put(E, inCommand + "  Combination already used for external forces/displ.");
    }
    if (numbers[0] < 1)
        refuse("; At least first loadcase/ load comb. no. must be valid. This command will be ignored. \r\n");
}

void CFrameConvert::ApplyOrdCombCommand(int, int) {
    const int combNo = m_int[0], type = m_int[2];
    if (!m_structure->GetLoadcombPtr(combNo))
        m_structure->AddLoadcomb(std::make_unique<CLoadcomb>(combNo, vx::Cp1252ToUtf8(m_workString), m_int[1]));
    CLoadcomb* comb = m_structure->GetLoadcombPtr(combNo);
    if (!comb) return;
    for (int i = 0; i < 3; ++i) {
        const int n = m_int[3 + i];
        if (n <= 0) continue;
        if (CLoadfact* fact = comb->GetLoadFactPtr(n, type))
            fact->SetFact(fact->GetFact() + m_real[i]);
        else
            comb->AddLoadfact(std::make_unique<CLoadfact>(n, type, m_real[i]));
    }
}

// ---------------------------------------------------------------------------------------------------
// Sorted combinations

void CFrameConvert::CheckSortCombCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const std::string keyword = "SORTCOMB command no. " + std::to_string(no);
    // 1. Values that could not be read.
    if (status == 0) {
        *error = 1;
        Put(E, keyword + " is not valid.\r\n");
        return;
    }
    const int sortNo = m_int[0], limitState = m_int[1], what = m_int[2], method = m_int[3];
    const int numbers[3] = {m_int[4], m_int[5], m_int[6]};
    const CSortComb* comb = m_structure->GetSortCombPtr(sortNo);
    // 2. and 3. Surplus values; a limit state already given.
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in SORTCOMB command no. ");
        PutEnd(W, no);
    }
    if (comb && comb->GetLimitState() != limitState) {
        *warning = 1;
        Put(W,
            keyword +
                "; An other limit state is already given for this combination. This limit state will be ignored. \r\n");
    }
    // 4. The first of these ends the checks.
    const std::string forComb = " for sortcomb. no. " + std::to_string(sortNo) + ". ";
    const char* fault = nullptr;
    if (sortNo == 0)
        fault = ", no. 0 is not a valid sort combination. This command will be ignored. \r\n";
    else if (limitState < 0 || limitState > 3)
        fault = " ; Code for limit state is not valid. This command will be ignored. \r\n";
    else if (what < 1 || what > 4)
        fault = " ; Code for what to combine is not valid. This command will be ignored. \r\n";
    else if (method < 0 || method > 4)
        fault = " ; Method for sort combining  is not valid.  This command will be ignored. \r\n";
    else if (comb && comb->GetCombMethod() != method)
        fault = " ; Method for sort combining  can not change within a sort combination. This command will be ignored. "
                "\r\n";
    if (fault) {
        *error = 1;
        Put(E, keyword + fault);
        return;
    }
    for (int n : numbers)
        if (what == 4 && n == sortNo) {
            *error = 1;
            Put(E, keyword + forComb + "is \"combining itself\". This command will be ignored.");
            return;
        }
    // 5. and 6. Numbers the model does not have as the kind chosen; a first number.
    if (numbers[0] <= 0) {
        *error = 1;
        Put(E, keyword + " is not valid.\r\n");
        return;
    }
    static const char* const kKindTexts[] = {
        ", not all loadcases are defined.", ", not all ordinary combinations are defined.",
        ", not all traffic loads are defined.", ", not all sorted combinations are defined."};
    for (int n : numbers) {
        if (n <= 0) continue;
        const bool there = what == 1   ? m_structure->GetLoadcasePtr(n) != nullptr
                           : what == 2 ? m_structure->GetLoadcombPtr(n) != nullptr
                           : what == 3 ? m_structure->GetTrafLoadPtr(n) != nullptr
                                       : m_structure->GetSortCombPtr(n) != nullptr;
        if (there) continue;
        *error = 1;
        Put(E, keyword + forComb + kKindTexts[what - 1]);
        PutNo(E, n);
        Put(E, "is not defined. This command will be ignored. \r\n");
    }
}

// Factors are never merged: a number given twice gives two factors.
void CFrameConvert::ApplySortCombCommand(int, int) {
    const int sortNo = m_int[0], what = m_int[2];
    if (!m_structure->GetSortCombPtr(sortNo))
        m_structure->AddSortComb(
            std::make_unique<CSortComb>(sortNo, vx::Cp1252ToUtf8(m_workString), m_int[1], m_int[3]));
    CSortComb* comb = m_structure->GetSortCombPtr(sortNo);
    if (!comb) return;
    for (int i = 0; i < 3; ++i)
        if (m_int[4 + i] > 0) comb->AddLoadfact(std::make_unique<CLoadfact>(m_int[4 + i], what, m_real[i]));
}

// ---------------------------------------------------------------------------------------------------
// Sort lines

void CFrameConvert::CheckSortLineCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const std::string inCommand = "in SORTLINE command no." + std::to_string(no) + " ";
    // 1. Values that could not be read.
    if (status == 0) {
        *error = 1;
        Put(E, "SORTLINE command no." + std::to_string(no) + " is not valid.\r\n");
        return;
    }
    // 2. Surplus values.
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in SORTLINE command no.");
        PutEnd(W, no);
    }
    // 3. The first of these ends the checks.
    const int lineNo = m_int[0], limitState = m_int[1];
    std::string fault;
    if (lineNo == 0)
        fault = "SORTLINE command no." + std::to_string(no) +
                ", no. 0 is not a valid sort line. This command will be ignored. \r\n";
    else if (m_structure->GetSortCombLinePtr(lineNo))
        fault = "Sort line no.:" + std::to_string(lineNo) + " " + inCommand +
                ", sort line no. is already defined.This command will be ignored. \r\n ";
    else if (lineNo < 0 || lineNo > kMaxSortLineNo)
        fault = "SORTLINE command no." + std::to_string(no) + ", no. " + std::to_string(lineNo) +
                " is not a valid sort line. This command will be ignored. \r\n";
    else if (limitState < 1 || limitState > 3)
        fault = "SORTLINE command no." + std::to_string(no) +
                " ; Code for limit state is not valid. This command will be ignored. \r\n";
    if (!fault.empty()) {
        *error = 1;
        Put(E, fault);
        return;
    }
    // 4. Sorted combinations the interval names that are not there, and the calculation code.
    CheckSortLineCombs(no, error);
    if (m_int[8] < 0 || m_int[8] > kMaxCalcCode) {
        *error = 1;
        Put(E, inCommand +
                   ", invalid code for which components to calculate is given. This command will be ignored. \r\n");
    }
    // The elements are stored without being looked up: a range is bounded before the line takes it.
    NormaliseIncrement(m_int[2], m_int[3], &m_int[4]);
    if (*error == 0) CheckRangeBound(code, no, error);
}

// At most five missing sorted combinations are named; the walk ends there.
void CFrameConvert::CheckSortLineCombs(int no, int* error) {
    if (NormaliseIncrement(m_int[5], m_int[6], &m_int[7]) == 0) return;
    int missing = 0;
    vx::num::Range(m_int[5], m_int[6], m_int[7]).Walk([&](int n, int) {
        if (m_structure->GetSortCombPtr(n)) return true;
        *error = 1;
        Put(Kind::kError, "Sort comb. no.:");
        PutNo(Kind::kError, n);
        Put(Kind::kError, "in SORTLINE command no.");
        PutNo(Kind::kError, no);
        Put(Kind::kError, "is not defined.  \r\n");
        return ++missing < kMaxMissingSortCombs;
    });
}

void CFrameConvert::ApplySortLineCommand(int, int) {
    const int lineNo = m_int[0];
    if (!m_structure->GetSortCombLinePtr(lineNo)) {
        auto line = std::make_unique<CSortCombLine>(lineNo, vx::Cp1252ToUtf8(m_workString));
        line->SetLimitState(m_int[1]);
        line->SetSortCombInterval(m_int[5], m_int[6], m_int[7]);
        line->SetCalcCode(m_int[8]);
        m_structure->AddSortCombLine(std::move(line));
    }
    CSortCombLine* line = m_structure->GetSortCombLinePtr(lineNo);
    if (!line || NormaliseIncrement(m_int[2], m_int[3], &m_int[4]) == 0) return;
    // The checker refused a line of that number: the range's numbers are new to it, each once.
    CurrentRange().Walk([&](int n, int) {
        line->AppendNewElementNo(n);
        return true;
    });
}
