// The section and design-section groups of the converter.
//
// Section group: SECTINS makes frame section s, the key section of reference line 0 at station s,
// from a type, Young's modulus, Poisson's ratio and four dimensions, as the interpreter's SECTINS
// makes it (command/FrameSection.h); SECTDEL deletes one that no element uses. Design-section
// group: DESGINS lays the design sections of a range of elements from a first to a last relative
// distance at a relative spacing, DESGDEL empties them.
#include <memory>

#include "command/FrameSection.h"
#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "platform/Verify.h"

namespace {

enum : int {
    kSectIns = 125,
    kSectDel = 126,
    kDesgIns = 135,
    kDesgDel = 136,
};

// The types today's SECTINS takes, but those without a cross-section: a section of any other type
// (50 to 98, 600 to 998, 3000 and up) would have no properties and no line that writes it back.
bool ValidSectionType(int type) { return IsFrameSectionType(type) && !IsTypeWithoutSection(type); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadSectCommands() {
    static const GroupKeyword kKeywords[] = {{kSectIns, true}, {kSectDel, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckSectCommand,
                                 &CFrameConvert::ApplySectCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadDesgCommands() {
    static const GroupKeyword kKeywords[] = {{kDesgIns, true}, {kDesgDel, false}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckDesgCommand,
                                 &CFrameConvert::ApplyDesgCommand, false};
    return RunPass(kGroup);
}

// ---------------------------------------------------------------------------------------------------
// Section group

void CFrameConvert::CheckSectCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    const bool deleting = code == kSectDel;
    const int no = deleting ? deleteNo : insertNo;
    const int number = m_int[0];
    // Without reference line 0 every section is missing.
    CRefLine* line0 = m_structure->GetRefLinePtr(0);
    const CKeySection* existing = line0 ? line0->GetKeySectionPtr(number) : nullptr;
    // 1. Values that could not be read.
    if (status == 0) {
        PutText(E, deleting ? 40081 : 40080);
        PutNo(E, no);
        PutText(E, 40003);
        *error = 1;
        return;
    }
    // 2. Surplus values.
    if (tooMany) {
        *warning = 1;
        PutText(W, 40007);
        PutText(W, deleting ? 40083 : 40082);
        PutEnd(W, no);
    }
    // 3. A section to delete that is not there, or that an element uses.
    if (deleting) {
        if (!existing) {
            *warning = 1;
            PutText(W, 40084);
            PutNo(W, number);
            PutText(W, 40083);
            PutNo(W, deleteNo);
            PutText(W, 40006);
        } else {
            CheckSectInUse(deleteNo, error);
        }
        return;
    }
    const auto refuse = [&](int first, bool withNumber, int reason) {
        *error = 1;
        PutText(E, first);
        if (withNumber) PutNo(E, number);
        PutText(E, 40082);
        PutNo(E, insertNo);
        PutText(E, reason);
        PutText(E, 40072);
    };
    // 4. Section number 0.
    if (number == 0) refuse(40084, false, 40085);
    // 5. A section that is there already.
    if (*error == 0 && existing) {
        *error = 1;
        PutText(E, 40084);
        PutNo(E, number);
        PutText(E, 40082);
        PutNo(E, insertNo);
        PutText(E, 40005);
    }
    // A section needs the line it stands on.
    if (*error == 0 && !line0) {
        *error = 1;
        PutText(E, 40223);
        PutNo(E, 0);
        PutText(E, 40082);
        PutNo(E, insertNo);
        PutText(E, 40003);
    }
    // 6. The type.
    const int type = m_int[1];
    if (*error == 0 && !ValidSectionType(type)) refuse(40086, false, 40087);
    // 7. Negative values.
    if (*error == 0 && (m_real[0] < 0 || m_real[2] < 0 || m_real[3] < 0 || m_real[4] < 0 || m_real[5] < 0))
        refuse(40088, true, 40089);
    // 8. Poisson's ratio.
    if (*error == 0 && (m_real[1] < 0 || m_real[1] > 1)) refuse(40092, true, 40093);
    // Steel dimensions that make no section make no valid type either.
    if (*error == 0) {
        double p[CKeySection::kParamCount];
        FrameSectionParams(type, m_real + 2, p);
        if (!CKeySection::SteelDimensionFault(type, p).empty()) refuse(40086, false, 40087);
    }
}

// A section that an element uses stays: the element would lose its section.
void CFrameConvert::CheckSectInUse(int deleteNo, int* error) {
    const CRefLine* line0 = m_structure->GetRefLinePtr(0);
    const CKeySection* section = line0 ? line0->GetKeySectionPtr(m_int[0]) : nullptr;
    for (const CElement* e : *m_structure->GetElementList()) {
        if (e->GetSectionNo() != m_int[0] && !(section && e->GetSectionPtr() == section)) continue;
        *error = 1;
        PutText(Kind::kError, 40084);
        PutNo(Kind::kError, m_int[0]);
        PutText(Kind::kError, 40083);
        PutNo(Kind::kError, deleteNo);
        PutText(Kind::kError, vx::convert::kIsUsedByElement);
        Put(Kind::kError, vx::Format("%i. ", e->GetNo()));
        PutText(Kind::kError, 40072);
        return;
    }
}

void CFrameConvert::ApplySectCommand(int insert, int) {
    CRefLine* line0 = m_structure->GetRefLinePtr(0);
    if (!VX_VERIFY(line0, "a checked section command has reference line 0")) return;
    if (!insert) {
        line0->DeleteKeySection(line0->GetKeySectionPtr(m_int[0]));
        return;
    }
    double p[CKeySection::kParamCount];
    FrameSectionParams(m_int[1], m_real + 2, p);
    line0->AddKeySection(
        MakeFrameSection(m_structure, m_int[0], m_int[1], vx::Cp1252ToUtf8(m_workString), m_real[0], m_real[1], p));
}

// ---------------------------------------------------------------------------------------------------
// Design-section group

void CFrameConvert::CheckDesgCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error,
                                     int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const bool deleting = code == kDesgDel;
    const int no = deleting ? deleteNo : insertNo;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {deleting ? 40121 : 40120, 40003},
                         {40007, deleting ? 40123 : 40122}, error, warning))
        return;
    // 4. Missing elements.
    if (!deleting) WarnMissingElements(no, {40069, 40122, 40110}, " \r\n", warning);
    // 5. An increment that runs away from the last number.
    if (RangeRunsAway()) {
        *error = 1;
        PutText(E, 40000);
        PutText(E, deleting ? 40123 : 40122);
        PutNo(E, no);
        PutText(E, 40003);
    }
    if (deleting || *error != 0) return;
    // 6. The relative distances, each on its own.
    const auto refuse = [&](int first, int reason) {
        *error = 1;
        PutText(E, first);
        PutText(E, 40122);
        PutNo(E, insertNo);
        PutText(E, reason);
        PutText(E, 40072);
    };
    if (m_real[0] < -0.00001 || m_real[0] > 1) refuse(40124, 40125);
    if (m_real[1] < -0.00001 || m_real[1] > 1) refuse(40126, 40125);
    if (m_real[2] < -0.00001) refuse(40127, 40128);
}

void CFrameConvert::ApplyDesgCommand(int insert, int) {
    CurrentRange().Walk([&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (insert)
            element->UpdateSectionList(m_real[0], m_real[1], m_real[2]);
        else
            element->EmptyDesignSectionList();
        return true;
    });
}
