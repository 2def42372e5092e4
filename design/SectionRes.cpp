// The section design result: copies, reset and the values by key. Records keep the order of the
// design objects they were made from; a design makes them from a force and a work section
// (section_design/SectionResOfWork.cpp).
#include "design/SectionRes.h"

namespace {

// Null entries are dropped, so the copy can be shorter than its source: {A, null, B} becomes {A,
// B}, and an index into one list need not fit the other.
template <class T>
void CopyRecords(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
    // The copies are built aside and swapped in last, so the target keeps its old records if an
    // allocation throws. The old records are destroyed on return, and a pointer a design object
    // still holds to one of them then dangles.
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(from.size());
    for (const auto& record : from)
        if (record) copy.push_back(std::make_unique<T>(*record));
    to.swap(copy);
}

// Resets the records in place, so pointers to them stay valid, unlike after a copy.
template <class T>
void ResetRecords(std::vector<std::unique_ptr<T>>& list) {
    for (auto& record : list)
        if (record) record->ResetResults();
}

}  // namespace

CSectionRes::CSectionRes() = default;

CSectionRes::CSectionRes(const CSectionRes& other) {
    CopyFields(other);
    CopyLists(other);
}

void CSectionRes::Copy(const CSectionRes* source) {
    // Must come before the next line: a result copied onto itself keeps its Slender.
    if (source == this) return;
    // CopyFields leaves Slender alone, so a value from before the copy would otherwise survive.
    m_Slender = 0;
    if (source) {
        CopyFields(*source);
        CopyLists(*source);
        return;
    }
    // Copied from nothing: every field 0, the lists empty.
    CSectionRes empty;
    // A new result starts these fields at -1 or 99, so they are zeroed by hand. A new field with a
    // non-zero default belongs here too.
    empty.m_ElementNo = empty.m_Code = empty.m_LcNo = empty.m_Status = 0;
    empty.m_LambdaNx = empty.m_LambdaNy = empty.m_LambdaNlimx = empty.m_LambdaNlimy = 0.0;
    empty.m_URfc = empty.m_URepsc = 0;
    CopyFields(empty);
    CopyLists(empty);
}

// A field added to the class must be added here: left out, it keeps its default in a
// copy-constructed result and its old value after Copy.
void CSectionRes::CopyFields(const CSectionRes& o) {
    m_ElementNo = o.m_ElementNo;
    m_XoverL = o.m_XoverL;
    m_Code = o.m_Code;
    m_LcNo = o.m_LcNo;
    m_Status = o.m_Status;
    m_Phi = o.m_Phi;
    m_Eps = o.m_Eps;
    m_Kappa = o.m_Kappa;
    m_E1 = o.m_E1;
    m_E2 = o.m_E2;
    m_Fc = o.m_Fc;
    m_Np = o.m_Np;
    m_Mxp = o.m_Mxp;
    m_Myp = o.m_Myp;
    m_LeX = o.m_LeX;
    m_LeY = o.m_LeY;
    m_Phi2 = o.m_Phi2;
    Pair(m_Ne, o.m_Ne);
    m_Wt = o.m_Wt;
    m_Hc = o.m_Hc;
    m_Lambda = o.m_Lambda;
    m_LambdaNx = o.m_LambdaNx;
    m_LambdaNy = o.m_LambdaNy;
    m_LambdaNlimx = o.m_LambdaNlimx;
    m_LambdaNlimy = o.m_LambdaNlimy;
    m_Mx2 = o.m_Mx2;
    m_My2 = o.m_My2;
    Pair(m_M2ea, o.m_M2ea);
    Pair(m_M2al, o.m_M2al);
    Pair(m_M2ae, o.m_M2ae);
    Pair(m_Meu, o.m_Meu);
    m_URfc = o.m_URfc;
    m_URepsc = o.m_URepsc;
    for (int i = 0; i < 6; ++i) m_Stress[i] = o.m_Stress[i];
}

void CSectionRes::CopyLists(const CSectionRes& o) {
    CopyRecords(o.m_ReinfGroupResList, m_ReinfGroupResList);
    CopyRecords(o.m_PrestGroupResList, m_PrestGroupResList);
    CopyRecords(o.m_ShearReinfResList, m_ShearReinfResList);
    CopyRecords(o.m_SubAreaResList, m_SubAreaResList);
    CopyRecords(o.m_ShearAreaResList, m_ShearAreaResList);
    CopyRecords(o.m_TorsionAreaResList, m_TorsionAreaResList);
}

int CSectionRes::ResetResults() {
    // With Phi at 0.0, IsConverged answers 1 before any iteration has run, while a Status of -2
    // stays until it is set again.
    m_Phi = m_Eps = m_Kappa = m_E1 = m_E2 = m_Fc = 0.0;
    m_Np = m_Mxp = m_Myp = 0.0;
    m_LambdaNx = m_LambdaNy = -1.0;
    m_Mx2 = m_My2 = 0.0;
    const double zero[2] = {0.0, 0.0};
    Pair(m_M2ea, zero);
    Pair(m_M2al, zero);
    Pair(m_M2ae, zero);
    Pair(m_Meu, zero);
    // 0 here, but 99 in a new result, so a reset result is not equal to a new one.
    m_URfc = m_URepsc = 0;
    m_Slender = 0;
    ResetRecords(m_ReinfGroupResList);
    ResetRecords(m_PrestGroupResList);
    ResetRecords(m_ShearReinfResList);
    ResetRecords(m_SubAreaResList);
    ResetRecords(m_ShearAreaResList);
    ResetRecords(m_TorsionAreaResList);
    return 3;
}

// The 6 in the parameter is not enforced by the language: the caller must pass at least six
// values.
void CSectionRes::SetStress(const double v[6]) {
    for (int i = 0; i < 6; ++i) m_Stress[i] = v[i];
}

void CSectionRes::GetStress(double v[6]) const {
    for (int i = 0; i < 6; ++i) v[i] = m_Stress[i];
}

void CSectionRes::SetStress(int index, double value) {
    if (index >= 0 && index < 6) m_Stress[index] = value;
}

double CSectionRes::GetStress(int index) const { return (index >= 0 && index < 6) ? m_Stress[index] : 0.0; }

void CSectionRes::SetReinfTypeNo(int kind, int no, int typeNo) {
    if (kind == 1) {
        for (auto& r : m_ReinfGroupResList)
            if (r && r->GetReinfGroupNo() == no) {
                r->SetReinfTypeNo(typeNo);
                return;
            }
    } else if (kind == 3) {
        for (auto& r : m_ShearReinfResList)
            if (r && r->GetShearReinfNo() == no) {
                r->SetShearReinfTypeNo(typeNo);
                return;
            }
    }
}

// Keys 1 to 3 count from one, so key 2 reads m_Stress[1]; the last three display values have no
// key. Whole-number fields come back as double.
double CSectionRes::GetSectionResValue(int key, int groupNo) const {
    switch (key) {
        case 1:
        case 2:
        case 3: return m_Stress[key - 1];
        case 11: return m_Fc;
        case 12: return m_E1;
        case 13: return m_E2;
        case 14: return m_URfc;
        case 15: return m_URepsc;
        case 16: return m_Mx2;
        case 17: return m_My2;
        case 18: return m_Hc;
        default: break;
    }
    if (key >= 21 && key <= 29) return GetReinfGroupResValue(key, groupNo);
    return 0.0;
}

double CSectionRes::GetReinfGroupResValue(int, int) const { return 0.0; }
