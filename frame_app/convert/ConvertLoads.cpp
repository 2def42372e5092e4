// The load and creep groups of the converter.
//
// Load group: LOADINS gives a load of one type and direction, with four values, to every element of
// a range in a load case it makes when needed; gradient (20, 21, 22), hydrostatic (30) and
// soil-pressure (40) loads are spread into trapezoidal loads (model/LoadSpread.h) and stored only
// as those, as a LOAD line of today's syntax stores them: the analysis has no rule for the spread
// types themselves and would refuse the load case. The input row keeps the line as given.
// LOADDEL deletes the loads of a load case on a range, with the element numbers of its input rows.
//
// Creep group: CREEPCMB adds up to three load-case factors to a creep combination, merging a load
// case named again; CREEPLC gives a creep load (type 50, the creep combination in its direction)
// to every element of a range in a creep load case (type 4).
//
// The element range of LOADINS, LOADDEL and CREEPLC is in the integer values 1 to 3, after the
// load-case number.
#include <memory>

#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "model/CreepComb.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/LoadSpread.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kLoadIns = 200,
    kLoadDel = 201,
    kCreepComb = 250,
    kCreepLc = 251,
};

constexpr int kCreepLoadcase = 4;  // the load-case type of creep loads
constexpr int kCreepLoad = 50;

bool IsLoadType(int t) {
    return (t >= 1 && t <= 5) || t == 7 || t == 8 || t == 10 || t == 11 || t == 12 || t == 15 || t == 20 || t == 21 ||
           t == 22 || t == 30 || t == 40 || t == 50;
}

bool IsGradient(int t) { return t == 20 || t == 21 || t == 22; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadLoadCommands() {
    static const GroupKeyword kKeywords[] = {{kLoadIns, true}, {kLoadDel, false}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckLoadCommand,
                                 &CFrameConvert::ApplyLoadCommand,
                                 false,
                                 nullptr,
                                 false,
                                 1};
    return RunPass(kGroup);
}

int CFrameConvert::ReadCreepCombCommands() {
    static const GroupKeyword kKeywords[] = {{kCreepComb, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckCreepCombCommand,
                                 &CFrameConvert::ApplyCreepCombCommand,
                                 false,
                                 nullptr,
                                 true};
    return RunPass(kGroup);
}

int CFrameConvert::ReadCreepLcCommands() {
    static const GroupKeyword kKeywords[] = {{kCreepLc, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckCreepLcCommand,
                                 &CFrameConvert::ApplyCreepLcCommand,
                                 false,
                                 nullptr,
                                 false,
                                 1};
    return RunPass(kGroup);
}

// ---------------------------------------------------------------------------------------------------
// Load group

void CFrameConvert::CheckLoadCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const bool deleting = code == kLoadDel;
    const int no = deleting ? deleteNo : insertNo;
    const char* keyword = deleting ? "LOADDEL command no. " : "LOADINS command no. ";
    const char* inCommand = deleting ? "in LOADDEL command no. " : "in LOADINS command no. ";
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {keyword, "is not valid.\r\n"}, {"To many numbers in ", keyword},
                         error, warning))
        return;
    // 4. to 6. Loads to delete that are not there; elements to load that are not there, and a second name.
    if (deleting)
        CheckLoadDelete(deleteNo, warning);
    else
        CheckLoadInsert(insertNo, warning);
    // 7. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        Put(E, "The element increment given in ");
        Put(E, inCommand);
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
    }
    if (deleting) return;
    const auto refuse = [&](const char* first, const char* middle, const char* last) {
        *error = 1;
        Put(E, first);
        PutNo(E, insertNo);
        Put(E, middle);
        if (last) Put(E, last);
    };
    // 8. to 10. The load case (a number below 1 would not read back), the type, the direction.
    const int type = m_int[4], direction = m_int[5];
    if (*error == 0 && m_int[0] < 1)
        refuse("Loadcase no. in LOADINS command no. ", "can't be zero. ", "This command will not be executed.  \r\n");
    if (*error == 0 && !IsLoadType(type))
        refuse("The load type given for LOADINS command no. ", "is not valid.\r\n", nullptr);
    if (*error == 0 && (direction < 1 || direction > 6))
        refuse("The load direction given for LOADINS command no. ", "is not valid.\r\n", nullptr);
    // 11. Gradient ordinates that run the wrong way, whatever the steps before found.
    if (IsGradient(type) && m_real[3] < m_real[1])
        refuse("Gradient loads: ordinate 1 must be lower than ordinate 2,  in LOADINS command no. ",
               "This command will not be executed.  \r\n", nullptr);
    // 12. A load case of another kind (given results, traffic, dynamic, creep; made by the files
    // read before this one) takes no loads: they would never be used, and no command text could
    // make them again.
    const CLoadcase* lc = m_structure->GetLoadcasePtr(m_int[0]);
    if (*error == 0 && lc && !lc->TakesLoads()) {
        *error = 1;
        Put(E, "Loadcase no. ");
        PutNo(E, m_int[0]);
        Put(E, "in LOADINS command no. ");
        PutNo(E, insertNo);
        Put(E, lc->OtherKind() + ": its results do not come from loads. This command will not be executed.  \r\n");
    }
}

// Step 4 of the load check: an element of the range without a load of the load case; at most 11
// warnings, then the suppression notice ends the walk.
void CFrameConvert::CheckLoadDelete(int deleteNo, int* warning) {
    const Kind W = Kind::kWarning;
    const int loadcase = m_int[0];
    int missing = 0;
    CurrentRange().Walk([&](int n, int) {
        if (m_structure->GetLoadPtr(loadcase, n)) return true;
        *warning = 1;
        if (++missing > kMaxWarningsOfAKind) {
            PutText(W, 40129);
            return false;
        }
        Put(W, "Loadcase no. ");
        PutNo(W, loadcase);
        Put(W, "for element no. ");
        PutNo(W, n);
        Put(W, "in LOADDEL command no. ");
        PutNo(W, deleteNo);
        Put(W, "is not defined.\r\n");
        return true;
    });
}

// Steps 5 and 6 of the load check: elements that are not there, and a load case named otherwise.
void CFrameConvert::CheckLoadInsert(int insertNo, int* warning) {
    WarnMissingElements(insertNo, {"Element no. ", "in LOADINS command no. ", "is not defined.\r\n"}, nullptr, warning);
    CLoadcase* lc = m_structure->GetLoadcasePtr(m_int[0]);
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (lc && !name.empty() && !lc->GetName().empty() && lc->GetName() != name) {
        *warning = 1;
        Put(Kind::kWarning, "In LOADINS command no. ");
        Put(Kind::kWarning, std::to_string(insertNo));
        Put(Kind::kWarning, "; An other name is already given for this loadcase. This name will be ignored.  \r\n");
    }
}

void CFrameConvert::ApplyLoadCommand(int insert, int) {
    const int loadcase = m_int[0];
    const vx::num::Range range = CurrentRange();
    if (!insert) {
        // The model takes the deleted numbers out of the load case's input rows as well.
        if (m_structure->GetLoadcasePtr(loadcase)) m_structure->DeleteLoads(loadcase, m_int[1], m_int[2], m_int[3]);
        return;
    }
    if (!m_structure->GetLoadcasePtr(loadcase))
        m_structure->AddLoadcase(std::make_unique<CLoadcase>(loadcase, vx::Cp1252ToUtf8(m_workString), 1));
    CLoadcase* lc = m_structure->GetLoadcasePtr(loadcase);
    if (!lc) return;
    const int type = m_int[4], direction = m_int[5];
    range.Walk([&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (vx::loads::IsSpread(type)) {
            vx::loads::Spread(*lc, *element, type, direction, m_real);
            return true;
        }
        auto load =
            std::make_unique<CLoad>(loadcase, element, type, direction, m_real[0], m_real[1], m_real[2], m_real[3]);
        load->SetElementNo(n);
        lc->AddLoad(std::move(load));
        return true;
    });
    lc->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(m_int[1], m_int[2], m_int[3], type, direction, m_real[0],
                                                               m_real[1], m_real[2], m_real[3]));
}

// ---------------------------------------------------------------------------------------------------
// Creep group

void CFrameConvert::CheckCreepCombCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    // 1. Values that could not be read.
    if (status == 0) {
        *error = 1;
        Put(E, "CREEPCMB command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
        return;
    }
    // 2. Surplus values.
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in CREEPCMB command no. ");
        PutEnd(W, no);
    }
    const int combNo = m_int[0];
    CCreepComb* comb = m_structure->GetCreepCombPtr(combNo);
    // 3. A creep combination named otherwise.
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (comb && !name.empty() && !comb->GetName().empty() && comb->GetName() != name) {
        *warning = 1;
        Put(W, "In CREEPCMB command no. " + std::to_string(no) +
                   "; An other name is already given for this combination. This name will be ignored. \r\n");
    }
    // 4. Load cases that have a factor already: the factors are added.
    for (int i = 1; i <= 3 && comb; ++i) {
        if (m_int[i] <= 0 || !comb->GetLoadFactPtr(m_int[i])) continue;
        *warning = 1;
        Put(W, "In CREEPCMB command no. ");
        PutNo(W, no);
        Put(W, "for loadcomb. no. " + std::to_string(combNo) + ". ; Loadcase no.");
        PutNo(W, m_int[i]);
        Put(W, "is already included. This factor will be added to the existing factor. \r\n");
    }
    // 5. The first load case; and a combination number that would not read back.
    if (m_int[1] < 1) {
        *error = 1;
        Put(E, "In CREEPCMB command no. ");
        PutNo(E, no);
        Put(E, "; At least first loadcase must be valid. This command will be ignored. \r\n");
    } else if (combNo < 1) {
        *error = 1;
        Put(E, "CREEPCMB command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
    }
}

void CFrameConvert::ApplyCreepCombCommand(int, int) {
    const int combNo = m_int[0];
    if (!m_structure->GetCreepCombPtr(combNo))
        m_structure->AddCreepComb(std::make_unique<CCreepComb>(combNo, vx::Cp1252ToUtf8(m_workString)));
    CCreepComb* comb = m_structure->GetCreepCombPtr(combNo);
    if (!comb) return;
    for (int i = 1; i <= 3; ++i) {
        const int lc = m_int[i];
        if (lc <= 0) continue;
        if (CLoadfact* fact = comb->GetLoadFactPtr(lc))
            fact->SetFact(fact->GetFact() + m_real[i - 1]);
        else
            comb->AddLoadfact(std::make_unique<CLoadfact>(lc, 1, m_real[i - 1]));
    }
}

void CFrameConvert::CheckCreepLcCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {"CREEPLC command no. ", "is not valid.\r\n"},
                         {"To many numbers in ", "CREEPLC command no. "}, error, warning))
        return;
    // 4. Elements that are not there.
    WarnMissingElements(no, {"Element no. ", "in CREEPLC command no. ", "is not defined.\r\n"}, nullptr, warning);
    // 5. and 6. A load case named otherwise, or one of other loads.
    CLoadcase* lc = m_structure->GetLoadcasePtr(m_int[0]);
    const std::string name = vx::Cp1252ToUtf8(m_workString);
    if (lc && !name.empty() && !lc->GetName().empty() && lc->GetName() != name) {
        *warning = 1;
        Put(W, "In CREEPLC command no. " + std::to_string(no) +
                   "; An other name is already given for this loadcase. This name will be ignored.  \r\n");
    }
    if (lc && lc->GetType() != kCreepLoadcase) {
        *error = 1;
        Put(E, "In CREEPLC command no. " + std::to_string(no) +
                   "; Loadcase is already in use for other type of loads. This name will be ignored.  \r\n");
    }
    // 7. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        Put(E, "The element increment given in in CREEPLC command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
    }
    // 8. The load case (a number below 1 would not read back) and 9. the creep load type.
    if (*error == 0 && m_int[0] < 1) {
        *error = 1;
        Put(E, "Loadcase no. in CREEPLC command no. ");
        PutNo(E, no);
        Put(E, "can't be zero. This command will not be executed.  \r\n");
    }
    if (*error == 0 && m_int[5] != 1 && m_int[5] != 2) {
        *error = 1;
        Put(E, "The load type given for CREEPLC command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
    }
    // 10. Type 1 takes a partial creep factor from each element's cross-section.
    if (*error == 0 && m_int[5] == 1) CheckCreepFactors(no, error);
}

// An element whose partial creep factor cannot be calculated: a key section of type 1, or no key
// section on a node 1 that is not on a reference line. At most 11 errors, then the notice.
void CFrameConvert::CheckCreepFactors(int no, int* error) {
    const Kind E = Kind::kError;
    int failing = 0;
    CurrentRange().Walk([&](int n, int) {
        const CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        const CKeySection* section = element->GetSectionPtr();
        const CNode* node1 = m_structure->GetNodePtr(element->GetNodeNo1());
        const bool fails = section ? section->GetType() == 1 : (node1 && node1->GetRefLineConnect() == 0);
        if (!fails) return true;
        *error = 1;
        if (++failing > kMaxWarningsOfAKind) {
            PutText(E, 40129);
            return false;
        }
        Put(E, "Element no. ");
        PutNo(E, n);
        Put(E, "in CREEPLC command no. ");
        PutNo(E, no);
        Put(E, ", unable to calculate partial creep factor due to missing or wrong keysection type.\r\n");
        return true;
    });
}

void CFrameConvert::ApplyCreepLcCommand(int, int) {
    const int loadcase = m_int[0], comb = m_int[4];
    if (!m_structure->GetLoadcasePtr(loadcase)) {
        auto made = std::make_unique<CLoadcase>(loadcase, vx::Cp1252ToUtf8(m_workString), 1);
        made->SetType(kCreepLoadcase);
        m_structure->AddLoadcase(std::move(made));
    }
    CLoadcase* lc = m_structure->GetLoadcasePtr(loadcase);
    if (!lc) return;
    CurrentRange().Walk([&](int n, int) {
        if (CElement* element = m_structure->GetElementPtr(n)) {
            auto load = std::make_unique<CLoad>(loadcase, element, kCreepLoad, comb, m_real[0], m_real[0], m_real[1],
                                                m_real[2]);
            load->SetElementNo(n);
            lc->AddLoad(std::move(load));
        }
        return true;
    });
    auto row = std::make_unique<CLoadInp>(m_int[1], m_int[2], m_int[3], comb, m_int[5], m_real[0], m_real[0], m_real[1],
                                          m_real[2]);
    row->SetCreep(true);  // a creep load line gives the row back
    lc->GetLoadInpList()->push_back(std::move(row));
}
