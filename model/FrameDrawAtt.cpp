/*
 * Holds the settings and lists that say how a frame model is drawn: scroll and size factors,
 * maxima per type, and the loads, results, modes and lines chosen for plotting. The table methods
 * copy arrays of fixed length, so the caller must pass the full length, while the single-value
 * methods check their type or index first. CalcSizeFactors supplies the factors by which the
 * scroll setters multiply, so a new window size changes only scrolls set after it. The plot lists
 * own their entries; EmptyPlotLists clears them when the model or its results change.
 */
#include "model/FrameDrawAtt.h"

#include <algorithm>
#include <vector>

namespace {

// Entry of the load extreme table for a load type, -1 for a type without one.
int LoadEntry(int loadType)
{
    switch (loadType) {
    // These four types share one entry, so a maximum set for type 4 replaces the one set for type
    // 3 and is also what type 13 reads.
    case 3: case 4: case 8: case 13: return 0;
    case 1: return 1;
    case 5: return 2;
    case 2: return 3;
    default: return -1;
    }
}

// Entry of the mass extreme table. Types 1, 3, 4 and 5 map to entries 0 to 3; type 2 and the rest
// give -1, which must be tested before indexing.
int MassEntry(int massType)
{
    switch (massType) {
    case 1: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return -1;
    }
}

}  // namespace

CFrameDrawAtt::CFrameDrawAtt() = default;

int CFrameDrawAtt::GetMapModeScaling(int mapMode) const
{
    // Zero or a negative argument selects the stored mode: with m_MapMode 3, an argument of 0
    // gives 100000, while 1 gives 10000.
    const int mode = mapMode <= 0 ? m_MapMode : mapMode;
    return mode == 3 ? 100000 : 10000;
}

// Entries 0 and 2 are the horizontal limits, 1 and 3 the vertical ones, as CalcSizeFactors reads
// them.
void CFrameDrawAtt::SetRect(const int rect[4]) { std::copy(rect, rect + 4, m_Rect); }

void CFrameDrawAtt::SetRotation(const double angles[3]) { std::copy(angles, angles + 3, m_Rotation); }
void CFrameDrawAtt::GetRotation(double angles[3]) const { std::copy(m_Rotation, m_Rotation + 3, angles); }

void CFrameDrawAtt::SetRotationMatrix(const double m[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_RotationMatrix[i][j] = m[i][j];
}

void CFrameDrawAtt::GetRotationMatrix(double m[3][3]) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = m_RotationMatrix[i][j];
}

// Relative 1 starts from the present scroll, any other value from zero. With extent 100, amount
// 0.5, scroll 20 and factor 2, the relative result is (50 + 20) * 2 = 140 and the absolute one
// 100.
void CFrameDrawAtt::SetHorScroll(double amount, int relative)
{
    // The sum, not only the step, is multiplied by the size factor.
    m_HorScroll = relative == 1 ? (m_DrawExt * amount + m_HorScroll) * m_HorSizeFac : m_DrawExt * amount * m_HorSizeFac;
}

void CFrameDrawAtt::SetVertScroll(double amount, int relative)
{
    m_VertScroll = relative == 1 ? (m_DrawExt * amount + m_VertScroll) * m_VertSizeFac
                                 : m_DrawExt * amount * m_VertSizeFac;
}

void CFrameDrawAtt::SetMaxLoad(int loadType, double value)
{
    if (const int e = LoadEntry(loadType); e >= 0) m_MaxLoad[e] = value;
}

double CFrameDrawAtt::GetMaxLoad(int loadType) const
{
    const int e = LoadEntry(loadType);
    // A type without an entry reads as -1 rather than 0.
    return e >= 0 ? m_MaxLoad[e] : -1.0;
}

void CFrameDrawAtt::SetMaxLoadTabl(const double values[4]) { std::copy(values, values + 4, m_MaxLoad); }
void CFrameDrawAtt::GetMaxLoadTabl(double values[4]) const { std::copy(m_MaxLoad, m_MaxLoad + 4, values); }

void CFrameDrawAtt::SetMaxMass(int massType, double value)
{
    if (const int e = MassEntry(massType); e >= 0) m_MaxMass[e] = value;
}

double CFrameDrawAtt::GetMaxMass(int massType) const
{
    const int e = MassEntry(massType);
    return e >= 0 ? m_MaxMass[e] : -1.0;
}

void CFrameDrawAtt::SetMaxMassTabl(const double values[4]) { std::copy(values, values + 4, m_MaxMass); }
void CFrameDrawAtt::GetMaxMassTabl(double values[4]) const { std::copy(m_MaxMass, m_MaxMass + 4, values); }

void CFrameDrawAtt::SetMaxWindFact(int type, double value)
{
    // Types count from 1, so type 10 uses the last entry, 9; a type outside the range changes
    // nothing.
    if (type >= 1 && type <= 10) m_MaxWindFact[type - 1] = value;
}

double CFrameDrawAtt::GetMaxWindFact(int type) const { return type >= 1 && type <= 10 ? m_MaxWindFact[type - 1] : -1.0; }
void CFrameDrawAtt::SetMaxWindFactTabl(const double values[10]) { std::copy(values, values + 10, m_MaxWindFact); }
void CFrameDrawAtt::GetMaxWindFactTabl(double values[10]) const {
    std::copy(m_MaxWindFact, m_MaxWindFact + 10, values);
}

void CFrameDrawAtt::SetSecForType(int index, int value)
{
    if (index >= 0 && index < 12) m_SecForType[index] = value;
}

// An index out of range reads as 0, which the caller cannot tell from a stored 0.
int CFrameDrawAtt::GetSecForTypeAtIndex(int index) const { return index >= 0 && index < 12 ? m_SecForType[index] : 0; }
void CFrameDrawAtt::SetSecForTypeTabl(const int values[12]) { std::copy(values, values + 12, m_SecForType); }
void CFrameDrawAtt::GetSecForType(int values[12]) const { std::copy(m_SecForType, m_SecForType + 12, values); }

void CFrameDrawAtt::SetDesResType(int index, int value)
{
    if (index >= 0 && index < 24) m_DesResType[index] = value;
}

void CFrameDrawAtt::SetDesResTypeTabl(const int values[24]) { std::copy(values, values + 24, m_DesResType); }
void CFrameDrawAtt::GetDesResType(int values[24]) const { std::copy(m_DesResType, m_DesResType + 24, values); }

void CFrameDrawAtt::CalcSizeFactors(const int window[4])
{
    const double rw = m_Rect[2] - m_Rect[0], rh = m_Rect[3] - m_Rect[1];
    const double ww = window[2] - window[0], wh = window[3] - window[1];
    // A degenerate reference rectangle leaves the factors as they are instead of dividing by zero.
    if (rw == 0.0 || rh == 0.0) return;
    // A 200 by 100 reference rectangle and a 400 by 150 window give the factors 2 and 1.5.
    m_HorSizeFac = ww / rw;
    m_VertSizeFac = wh / rh;
    // The smaller factor lets the drawing fit in both directions, here 1.5.
    m_ZoomSizeFac = std::min(m_HorSizeFac, m_VertSizeFac);
}

void CFrameDrawAtt::AddSecForInfoListObject(std::unique_ptr<CSecForInfo> info)
{
    if (info) m_SecForInfo.push_back(std::move(info));
}

void CFrameDrawAtt::ShowTrafficPositionLoads(int trafLoadNo) {
    constexpr int kPlotTrafficPositions = 5, kLoadValueFactor = 5;
    SetOrderedPlotType(kPlotTrafficPositions);
    SetShowLoad(1);
    SetLoadNumber(0);
    SetLoadScale(1);
    SetLoadValueFac(kLoadValueFactor);
    // The settings above take effect even when the load is already listed; only a second entry for
    // it is prevented.
    for (const auto& info : m_LoadsToPlot)
        if (info && info->GetLoadcaseNo() == trafLoadNo) return;
    AddLoadToPlot(trafLoadNo);
}

void CFrameDrawAtt::ShowLoadsOfTrafficPositions() {
    constexpr int kPlotTrafficPositions = 5;
    // Loads already chosen are kept: the positions supply loads only while the list is empty. This
    // is tested once, before the first addition fills the list.
    if (GetOrderedPlotType() != kPlotTrafficPositions || !m_LoadsToPlot.empty()) return;
    std::vector<int> loads;
    for (const auto& entry : m_TrafPosToPlot) {
        int load = 0, track = 0, element = 0, kind = 0;
        double x = 0.0;
        if (entry && entry->GetTrafPosInfo(&load, &track, &element, &x, &kind)) loads.push_back(load);
    }
    // Several positions may name the same load; the check in ShowTrafficPositionLoads keeps it
    // from being listed twice.
    for (int load : loads) ShowTrafficPositionLoads(load);
}

// Appends without looking for an equal entry, so the same position given twice is listed twice.
void CFrameDrawAtt::AddTrafPosToPlot(int trafLoad, int track, int elemNo, double xOverL, int component)
{
    auto info = std::make_unique<CPlotInfo>(CPlotInfo::kTrafPos);
    info->SetTrafPosInfo(trafLoad, track, elemNo, xOverL, component);
    m_TrafPosToPlot.push_back(std::move(info));
}

void CFrameDrawAtt::AddLCDesResToPlot(int no)
{
    auto info = std::make_unique<CPlotInfo>(CPlotInfo::kDesRes);
    info->SetDesResInfo(0, no, 0);
    m_LCDesResToPlot.push_back(std::move(info));
}

void CFrameDrawAtt::AddDesResInfoListObject(std::unique_ptr<CSecForInfo> info)
{
    if (info) m_DesResInfo.push_back(std::move(info));
}

void CFrameDrawAtt::AddRefLinesToPlot(int refLineNo, double minStation, double maxStation) {
    auto info = std::make_unique<CPlotInfo>(CPlotInfo::kRefLine);
    info->SetRefLineInfo(refLineNo, minStation, maxStation);
    m_RefLinesToPlot.push_back(std::move(info));
}

void CFrameDrawAtt::AddDisplInfoListObject(int loadComb, int nodeNo, double maxDispl) {
    m_DisplInfo.push_back(std::make_unique<CDisplaceInfo>(loadComb, nodeNo, maxDispl));
}

void CFrameDrawAtt::AddEigenModeToPlot(int modelNo, int modeNo, double frequency) {
    auto info = std::make_unique<CPlotInfo>(CPlotInfo::kEigenMode);
    info->SetEigenModeInfo(modelNo, modeNo, frequency);
    m_EigenModeToPlot.push_back(std::move(info));
}

void CFrameDrawAtt::AddBucklingModeToPlot(int modelNo, int modeNo, double eigenvalue) {
    auto info = std::make_unique<CPlotInfo>(CPlotInfo::kBucklingMode);
    info->SetBucklingModeInfo(modelNo, modeNo, eigenvalue);
    m_BucklingModeToPlot.push_back(std::move(info));
}

// Codes other than -1 and -100 leave the lists untouched.
void CFrameDrawAtt::EmptyPlotLists(int what) {
    if (what != -1 && what != -100) return;
    // The model changed (-1): the chosen lines, tendons and loads go too. Results discarded
    // (-100): only what was plotted of them.
    if (what == -1) {
        EmptyRefLinesToPlotList();
        EmptyTendonsToPlotList();
        EmptyLoadsToPlotList();
    }
    // Reached for both codes, since results computed for the former model no longer apply once it
    // has changed.
    EmptyDisplInfoList();
    EmptySecForInfoList();
    EmptyLCombResToPlotList();
    EmptyTrafPosToPlotList();
    EmptyEigenModeToPlotList();
    EmptyBucklingModeToPlotList();
    EmptyDesResInfoList();
    EmptyLCDesResToPlotList();
}

// Returns 1 when an entry of the combination result list carries this number, otherwise 0; null
// entries are passed over.
int CFrameDrawAtt::ResultsToPlot(int no) const {
    for (const auto& info : m_LCombResToPlot)
        if (info && info->GetLoadcaseNo() == no) return 1;
    return 0;
}

int CFrameDrawAtt::SetMaxDisplacement() {
    // Strictly larger replaces, so the first of equal displacements stays.
    const CDisplaceInfo* largest = nullptr;
    // Starting below zero lets a displacement of 0 be chosen too.
    double value = -1.0;
    for (const auto& info : m_DisplInfo)
        if (info && info->GetMaxDispl() > value) {
            largest = info.get();
            value = info->GetMaxDispl();
        }
    if (!largest) return 0;
    // Appends a copy of the largest entry behind the others, so displacements 2, 5, 3 become 2, 5,
    // 3, 5. It has to follow the loop, because growing the list can invalidate the loop's
    // iterators; the entry itself stays in place, as the list holds only pointers.
    AddDisplInfoListObject(largest->GetLoadComb(), largest->GetNodeNo(), value);
    return 1;
}
