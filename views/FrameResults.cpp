// Results for display: what the frame view draws is first copied out of the result store into the
// frame's own objects (node displacements, mode shapes, section forces and design results on the
// design sections, the loads of a governing traffic position in a load case), each loaded number
// leaving one extremes record in the frame's own attributes. The frame drawing reads only these.
//
// A reload, in order:
//  1. empty what the last load left (EmptyAllDisplLists, EmptyAllForceLists, EmptyAllDesResLists);
//  2. load each entry of the plot list once, as the plot dialogs listed it (LoadPlotted,
//     LoadDesignResults): a traffic entry is the number of one of its twelve results (code 1), a
//     sorted-line entry is line * 100000 + code (code = entry mod 100);
//  3. recompute the summary records and the envelopes of every design section
//     (views/FrameExtremes.cpp).
//
// Extremes of a loaded number count visible elements only: the first visible hit sets them, after
// that a later equal value wins. Loaded records stay on the frame's objects whatever was visible.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

#include "analysis/Frame.h"
#include "design/SectionRes.h"
#include "design/SteelDesign.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/EigenMode.h"
#include "model/FrameDrawAtt.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/SecForInfo.h"
#include "model/Selection.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "platform/MemoryBudget.h"
#include "platform/NumberRange.h"
#include "views/ExtremeRecords.h"

namespace {

// Result codes of the result store that the loaders treat apart.
constexpr int kCodeLoadcase = 1;
constexpr int kCodeLoadcaseLongTerm = 11;
constexpr int kCodeLoadcomb = 2;
constexpr int kCodeLoadcombLongTerm = 12;
constexpr int kCodeDesignResult = 16;
constexpr int kFirstLineCode = 41;
constexpr int kLastLineCode = 52;
// A sorted-line result is passed as line * kLineFactor + code.
constexpr int kLineFactor = 100000;
// Ordered plot types (CFrameDrawAtt::OrderedPlotType).
enum PlotType : int {
    kPlotLoadcases = 1,
    kPlotLoadcombs = 2,
    kPlotTraffic = 3,
    kPlotSortLines = 4,
    kPlotTrafPos = 5,
    kPlotEigenModes = 6,
    kPlotBucklingModes = 8,
    kPlotDesignResults = 9
};
// Key section types of the steel path.
constexpr int kGeneralPanelSection = 14;
constexpr int kFirstSteelProfileType = 100;
// Design-result diagram switches (CFrameDrawAtt::GetDesResType).
constexpr int kDesResStress = 0;
constexpr int kDesResBuckling = 1;
constexpr int kDesResEnvelope = 2;
// Buckling check defaults when no combination or line names its own.
constexpr int kDefaultBucklDes = 111;
constexpr int kDefaultBucklModel = -1;
// Traffic track types: the road model's vehicles and the train load models.
constexpr int kTrackRoad = 1;
constexpr int kTrackRoadAlt = 6;
constexpr int kFirstTrainTrack = 2;
constexpr int kLastTrainTrack = 4;
// Load types and direction the traffic positions make.
constexpr int kLoadPartialLine = 13;
constexpr int kLoadPoint = 4;
constexpr int kTrafLoadDirection = 3;

// The store key of a result number: the line of a sorted-line code, else the number itself.
int StoreKey(int code, int number) {
    return code >= kFirstLineCode && code <= kLastLineCode ? number / kLineFactor : number;
}

double Translation(const CDisplace& d) {
    return std::sqrt(d.GetUx() * d.GetUx() + d.GetUy() * d.GetUy() + d.GetUz() * d.GetUz());
}

// The kind name of a traffic position's component 1 to 12, "" for others.
const char* KindName(int kind) {
    static const char* const kNames[12] = {"Max-PL", "Max-PM", "Max-PN", "Max-ML", "Max-MM", "Max-MN",
                                           "Min-PL", "Min-PM", "Min-PN", "Min-ML", "Min-MM", "Min-MN"};
    return kind >= 1 && kind <= 12 ? kNames[kind - 1] : "";
}

struct TrackValues {
    double eccMax = 0.0, eccMin = 0.0, q = 0.0, p[3] = {0.0, 0.0, 0.0};
};

TrackValues ValuesOf(const CTrafTrack& track) {
    TrackValues v;
    track.GetTrafTrackValues(&v.eccMax, &v.eccMin, &v.q, &v.p[0], &v.p[1], &v.p[2], nullptr, nullptr);
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Loaders

int CFrame::LoadDisplacements(int code, int number) {
    if (m_Nodes.empty()) return 1;
    CMemResBase* store = m_MemResBase;
    double largest = -1.0;
    int largestNode = 0;
    for (const auto& node : m_Nodes) {
        if (!node || !store) continue;
        CDisplace found;
        if (!store->NodeDisplaceInBase(0, BASE_GET, m_StructureNo, node->GetNo(), code, number, &found)) continue;
        auto d = std::make_unique<CDisplace>(number, code, node->GetNo(), found.GetUx(), found.GetUy(), found.GetUz(),
                                             found.GetRotx(), found.GetRoty(), found.GetRotz());
        const double r = Translation(*d);
        node->GetDisplaceList()->push_back(std::move(d));
        if (r > largest && node->GetVisible()) {
            largest = r;
            largestNode = node->GetNo();
        }
    }
    if (!(largest > 0.0)) return 0;
    AddDisplInfoListObject(number, largestNode, largest);
    return 1;
}

namespace {

// The shared path of eigen and buckling modes: the mode's own list refilled from the store, each
// record copied to the frame's node of its number; visibility plays no part.
template <class Mode, class Retrieve> int LoadMode(CFrame& frame, Mode* mode, int modeNo, Retrieve retrieve) {
    if (!mode) return 0;
    mode->EmptyModeDisplaceList();
    retrieve(mode->GetModeDisplList());
    double largest = -1.0;
    int largestNode = 0;
    for (const auto& d : *mode->GetModeDisplList()) {
        if (!d) continue;
        CNode* node = frame.GetNodePtr(d->GetNodeNo());
        if (!node) continue;
        auto copy = std::make_unique<CDisplace>(*d);
        const double r = Translation(*copy);
        node->GetDisplaceList()->push_back(std::move(copy));
        if (r > largest) {
            largest = r;
            largestNode = d->GetNodeNo();
        }
    }
    if (!(largest > 0.0)) return 0;
    frame.AddDisplInfoListObject(modeNo, largestNode, largest);
    return 1;
}

}  // namespace

int CFrame::LoadEigenMode(int modelNo, int modeNo) {
    if (m_Nodes.empty()) return 1;
    CModel* model = m_Structure ? m_Structure->GetModelPtr(modelNo) : nullptr;
    CEigenMode* mode = model ? model->GetEigenModePtr(modeNo) : nullptr;
    return LoadMode(*this, mode, modeNo, [&](CDisplaceList* list) {
        if (m_MemResBase) m_MemResBase->RetrieveEigenModeDisplList(0, m_StructureNo, modelNo, modeNo, list);
    });
}

int CFrame::LoadBucklingMode(int modelNo, int modeNo) {
    if (m_Nodes.empty()) return 1;
    CModel* model = m_Structure ? m_Structure->GetModelPtr(modelNo) : nullptr;
    CBucklingMode* mode = model ? model->GetBucklingModePtr(modeNo) : nullptr;
    return LoadMode(*this, mode, modeNo, [&](CDisplaceList* list) {
        if (m_MemResBase) m_MemResBase->RetrieveBucklingModeDisplList(0, m_StructureNo, modelNo, modeNo, list);
    });
}

int CFrame::LoadSectionForces(int code, int number) {
    if (m_Elements.empty()) return 1;
    const int key = StoreKey(code, number);
    vx::view::RunningExtremes ext;
    for (const auto& e : m_Elements) {
        if (!e || !m_MemResBase) continue;
        int index = 0;
        for (const auto& ds : *e->GetSectionListPtr()) {
            const int at = index++;
            if (!ds) continue;
            double f[8] = {};
            int limitState = 0, longTerm = 0;
            if (!m_MemResBase->SectionForceInBase(0, BASE_GET, m_StructureNo, e->GetNo(), ds->GetXoverL(), code, key,
                                                  limitState, longTerm, f))
                continue;
            ds->AddSectForces(number, f);
            if (e->GetVisible()) ext.Add(f, e->GetNo(), at, number);
        }
    }
    if (!ext.any) return 0;
    AddSecForInfoListObject(ext.Record(false, false));
    return 1;
}

namespace {

// The buckling setting and model of the combination or sorted line the result belongs to.
void BucklingSetting(CStructure* s, int code, int key, int* bucklDes, int* bucklModel) {
    *bucklDes = kDefaultBucklDes;
    *bucklModel = kDefaultBucklModel;
    if (!s) return;
    if (code == kCodeLoadcomb) {
        if (const CLoadcomb* lc = s->GetLoadcombPtr(key))
            *bucklDes = lc->GetBucklDes(), *bucklModel = lc->GetBucklModel();
    } else if (code >= kFirstLineCode && code <= kLastLineCode) {
        if (const CSortCombLine* line = s->GetSortCombLinePtr(key))
            *bucklDes = line->GetBucklDes(), *bucklModel = line->GetBucklModel();
    }
}

}  // namespace

int CFrame::LoadDesignResults(int code, int number, int mode) {
    if (m_Elements.empty()) return 1;
    const int key = StoreKey(code, number);
    int desResType[24];
    m_Att->GetDesResType(desResType);
    const bool stressCheck = desResType[kDesResStress] == 1 || desResType[kDesResEnvelope] == 1;
    const bool bucklingCheck = desResType[kDesResBuckling] == 1 || desResType[kDesResEnvelope] == 1;
    vx::view::RunningExtremes ext;
    for (const auto& e : m_Elements) {
        if (!e || !m_MemResBase) continue;
        const CKeySection* ks = e->GetSectionPtr() ? e->GetSectionPtr() : GetKeySectionPtr(e->GetSectionNo());
        const int type = ks ? ks->GetType() : 0;
        const bool steel = type == kGeneralPanelSection || (mode == 2 && type >= kFirstSteelProfileType);
        if (!steel && mode != 1) continue;
        int index = 0;
        for (const auto& ds : *e->GetSectionListPtr()) {
            const int at = index++;
            if (!ds) continue;
            const double x = ds->GetXoverL();
            double f[8] = {};
            int limitState = 0, longTerm = 0;
            if (!m_MemResBase->SectionForceInBase(0, BASE_GET, m_StructureNo, e->GetNo(), x, code, key, limitState,
                                                  longTerm, f))
                continue;
            auto res = std::make_unique<CSectionRes>();
            if (!m_MemResBase->SectResInBase(0, BASE_GET, m_StructureNo, e->GetNo(), x, code, key, res.get())) {
                res = std::make_unique<CSectionRes>();
                res->SetElementNo(e->GetNo());
                res->SetXoverL(x);
                res->SetCode(code);
            }
            // Filed under the number it was loaded with, as the forces are: a sorted line's stored
            // record carries the line alone, and the look-ups by position ask for the whole number.
            res->SetLcNo(number);
            double stress[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            if (steel) {
                std::unique_ptr<CKeySection> temp(
                    m_Structure ? m_Structure->CreateKeySection(0, 0, e->GetNo(), x, 0, nullptr, nullptr, 0) : nullptr);
                if (!temp) continue;
                CSteelDesign design(m_Structure, e.get(), temp.get());
                double s[6] = {}, b[6] = {};
                if (stressCheck) design.SteelStressCheck(f, s, limitState);
                if (bucklingCheck) {
                    int bucklDes, bucklModel;
                    BucklingSetting(m_Structure, code, key, &bucklDes, &bucklModel);
                    if (bucklDes != 1) design.SteelBucklingCheck(bucklDes, bucklModel, code, key, f, b, limitState);
                }
                stress[0] = s[0];
                stress[1] = b[0];
                stress[2] = std::max(s[0], b[0]);
                ds->SetIsASteelSection(1);
            } else {
                stress[0] = res->GetURfc() / 100.0;
                ds->SetIsASteelSection(0);
            }
            res->SetStress(stress);
            ds->AddSectionResObject(std::move(res));
            if (e->GetVisible()) ext.Add(stress, e->GetNo(), at, number);
        }
    }
    if (!ext.any) return 0;
    m_Att->AddDesResInfoListObject(ext.Record(true, true));
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Traffic positions

int CFrame::LoadTrafPosData(int trafLoadNo, int trackNo, int elemNo, double xOverL, int kind) {
    CLoadcase* lc = GetLoadcasePtr(trafLoadNo);
    if (!lc || !m_Structure) return 0;
    CTrafLoad* load = m_Structure->GetTrafLoadPtr(trafLoadNo);
    CTrafLine* line = load ? m_Structure->GetTrafLinePtr(load->GetTrafLineNo()) : nullptr;
    CTrafTrack* track = load ? load->GetTrafTrackPtr(trackNo) : nullptr;
    if (!line || !track) return 0;
    const int print = load->GetPrintTrafLoad();
    std::string text;
    if (m_MemResBase)
        m_MemResBase->TrafTrackPosResInBase(0, BASE_GET, m_StructureNo, elemNo, xOverL, trafLoadNo, trackNo, kind,
                                            &text);
    std::string printText;
    size_t p = 0;
    // The text counts the positions along the line, which may run against an element.
    const std::vector<bool> against = line->ElementsAgainstLine(m_Structure);
    size_t r = 0;
    for (const auto& le : *line->GetTrafLineElemList()) {
        const bool reversed = r < against.size() && against[r];
        ++r;
        if (!le) continue;
        CElement* element = GetElementPtr(le->GetTrafLineElemNo());
        const double length = le->GetTrafLineElemLength();
        const int n = le->GetTrafLineElemPosNo();
        for (int j = 0; j < n; ++j) {
            double x1 = 0.0, x2 = 0.0;
            CTrafLine::PartOnElement(length, n, j, reversed, &x1, &x2);
            const size_t at = p + static_cast<size_t>(j);
            // One digit per position; anything else loads nothing there.
            if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) continue;
            const int v = text[at] - '0';
            if (v <= 0 || !element) continue;
            if (print == 0)
                MakeTrafLoadData(trafLoadNo, element, track, v, x1, x2, lc->GetLoadList());
            else if (print > 0)
                PrintTrafLoadData(trafLoadNo, element, track, v, x1, x2, lc->GetLoadList(), &printText,
                                  load->GetPrintLc(), trackNo, elemNo, xOverL, kind);
        }
        p += static_cast<size_t>(std::max(n, 0));
    }
    if (print > 0) load->SetStrPrintTrafLoad(printText);
    return 1;
}

int CFrame::MakeTrafLoadData(int loadcaseNo, CElement* element, CTrafTrack* track, int code, double x1, double x2,
                             CLoadList* loads) {
    if (!track || !loads) return 1;
    const TrackValues t = ValuesOf(*track);
    const double mid = (x1 + x2) / 2.0;
    auto add = [&](int type, double a, double b, double c, double d) {
        loads->push_back(std::make_unique<CLoad>(loadcaseNo, element, type, kTrafLoadDirection, a, b, c, d));
    };
    const int type = track->GetTrafType();
    if (type == kTrackRoad || type == kTrackRoadAlt) {
        if (code < 1 || code > 9 || code == 5) return 1;
        const double e = code < 6 ? t.eccMax : t.eccMin;
        add(kLoadPartialLine, -t.q, e, x1, x2);
        const int axle = code < 6 ? code - 2 : code - 7;  // 0 P1, 1 P2, 2 P3
        if (axle >= 0 && axle <= 2) add(kLoadPoint, -t.p[axle], mid, e, 0.0);
    } else if (type >= kFirstTrainTrack && type <= kLastTrainTrack) {
        if (code == 1)
            add(kLoadPartialLine, -t.q, t.eccMax, x1, x2);
        else if (code >= 2 && code <= 5)
            add(kLoadPoint, -t.p[0] * (code - 1), mid, t.eccMax, 0.0);
    }
    return 1;
}

int CFrame::PrintTrafLoadData(int loadcaseNo, CElement* element, CTrafTrack* track, int code, double x1, double x2,
                              CLoadList* /*loads*/, std::string* text, int printLc, int trackNo, int elemNo,
                              double xOverL, int kind) {
    if (!track || !text) return 1;
    const int type = track->GetTrafType();
    if (type != kTrackRoad && type != kTrackRoadAlt) return 1;
    if (code < 1 || code > 9 || code == 5) return 1;
    const TrackValues t = ValuesOf(*track);
    const double mid = (x1 + x2) / 2.0, e = code < 6 ? t.eccMax : t.eccMin;
    const std::string kindText = vx::Format("%6s", KindName(kind));
    const std::string name =
        vx::Format("TLoad_%i_Trac_%i_Elm_%i_xL_%.2f_%s", loadcaseNo, trackNo, elemNo, xOverL, kindText.c_str());
    const int loaded = element ? element->GetNo() : 0;
    // A force along local 3 (4, 3) or a moment about it (5, 5), at mid-segment.
    auto line = [&](bool moment, double value) {
        vx::AppendFormat(*text, " LOADINS  %i  %i  %i  %i  %i  %i  %.3f %.3f \"%s\" \r\n", printLc, loaded, loaded, 1,
                         moment ? 5 : 4, moment ? 5 : 3, value, mid, name.c_str());
    };
    const double q = -t.q * (x2 - x1);
    if (std::fabs(q) > 1e-6) line(false, q);
    if (std::fabs(-q * e) > 1e-6) line(true, -q * e);
    const int axle = code < 6 ? code - 2 : code - 7;  // 0 P1, 1 P2, 2 P3
    if (axle >= 0 && axle <= 2) {
        const double p = t.p[axle];
        // The third axle's moment is kept above 1e-5, the others above 1e-6.
        const double momentLimit = axle == 2 ? 1e-5 : 1e-6;
        if (std::fabs(p) > 1e-6) line(false, -p);
        if (std::fabs(p * e) > momentLimit) line(true, p * e);
    }
    return 1;
}

int CFrame::MaxCountOfLoadcasesToLoad(int choice) const {
    const double budget = 0.5 * static_cast<double>(choice != 0 ? vx::GetPageFileBudget() : vx::GetMemoryBudget());
    long long n = static_cast<long long>(m_Nodes.size());
    for (const auto& e : m_Elements)
        if (e) n += static_cast<long long>(e->GetSectionListPtr()->size());
    // A frame without nodes and sections counts as one, so that the budget is not divided by 0.
    n = std::max(n, 1LL);
    const double count = std::trunc(budget / (static_cast<double>(n) * 6.0 * 8.0));
    return count >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

// ---------------------------------------------------------------------------------------------
// Reloading what is plotted

namespace {

// Loads one number of a plot of load cases, combinations, traffic loads or sorted lines.
void LoadPlottedNumber(CFrame& frame, int type, int n) {
    switch (type) {
    case kPlotLoadcases:
    case kPlotLoadcombs: {
        const int code = type == kPlotLoadcases ? kCodeLoadcase : kCodeLoadcomb;
        const int longTerm = type == kPlotLoadcases ? kCodeLoadcaseLongTerm : kCodeLoadcombLongTerm;
        frame.LoadDisplacements(code, n);
        frame.LoadDisplacements(longTerm, n);
        frame.LoadSectionForces(code, n);
        frame.LoadSectionForces(longTerm, n);
        break;
    }
    case kPlotTraffic: frame.LoadSectionForces(kCodeLoadcase, n); break;
    case kPlotSortLines: frame.LoadSectionForces(n % 100, n); break;
    default: break;
    }
}

// Step 2 of a reload: every entry of the plot lists of `lists`, each once.
void LoadPlottedResults(CFrame& frame, CFrameDrawAtt& lists) {
    const int type = lists.GetOrderedPlotType();
    if (type >= kPlotLoadcases && type <= kPlotSortLines) {
        const auto* entries = lists.GetLCombResToPlotList();
        if (entries->empty()) return;
        const CDrawInfo* first = entries->front().get();
        if (first && first->GetLoadcaseNo() == -1) {
            // -1: every load case or combination of the structure, from the first number to the last.
            CStructure* s = frame.GetStructurePtr();
            if (!s || (type != kPlotLoadcases && type != kPlotLoadcombs)) return;
            int from = 0, to = -1;
            if (type == kPlotLoadcases && s->GetLoadcaseList()->GetHead()) {
                from = s->GetLoadcaseList()->GetHead()->GetLoadcaseNo();
                to = s->GetLoadcaseList()->GetTail()->GetLoadcaseNo();
            } else if (type == kPlotLoadcombs && s->GetLoadcombList()->GetHead()) {
                from = s->GetLoadcombList()->GetHead()->GetLoadcombNo();
                to = s->GetLoadcombList()->GetTail()->GetLoadcombNo();
            }
            for (long long n = from; n <= to; ++n) LoadPlottedNumber(frame, type, static_cast<int>(n));
            return;
        }
        for (const auto& entry : *entries)
            if (entry) LoadPlottedNumber(frame, type, entry->GetLoadcaseNo());
    } else if (type == kPlotEigenModes || type == kPlotBucklingModes) {
        const bool eigen = type == kPlotEigenModes;
        for (const auto& entry : eigen ? *lists.GetEigenModeToPlotList() : *lists.GetBucklingModeToPlotList()) {
            int model = 0, mode = 0;
            if (!entry) continue;
            if (eigen ? entry->GetEigenModeInfo(&model, &mode, nullptr)
                      : entry->GetBucklingModeInfo(&model, &mode, nullptr))
                eigen ? frame.LoadEigenMode(model, mode) : frame.LoadBucklingMode(model, mode);
        }
    } else if (type == kPlotTrafPos) {
        for (const auto& entry : *lists.GetTrafPosToPlotList()) {
            int load = 0, track = 0, elem = 0, kind = 0;
            double x = 0.0;
            if (entry && entry->GetTrafPosInfo(&load, &track, &elem, &x, &kind))
                frame.LoadTrafPosData(load, track, elem, x, kind);
        }
        frame.CalculateMaxLoads(&lists);
    }
}

}  // namespace

void CFrame::LoadResults() {
    EmptyAllDisplLists();
    EmptyAllForceLists();
    LoadPlottedResults(*this, *m_Att);
    CalculateMaxLoads(nullptr);
    SetMaxDisplacement();
    SetMaxMinSecForForAllLC();
    SetMaxMinSecForInEachSection();
}

void CFrameDrawAtt::LoadResults(CFrame* frame) {
    if (!frame) return;
    if (m_LCombResToPlot.empty() && m_EigenModeToPlot.empty() && m_BucklingModeToPlot.empty() &&
        m_TrafPosToPlot.empty())
        return;
    frame->EmptyAllDisplLists();
    frame->EmptyAllForceLists();
    LoadPlottedResults(*frame, *this);
    frame->SetMaxDisplacement();
    frame->SetMaxMinSecForForAllLC();
    frame->SetMaxMinSecForInEachSection();
}

// Works on the frame's own attributes, whichever object it is called on.
void CFrameDrawAtt::LoadDesignResults(CFrame* frame) {
    if (frame) frame->LoadDesignResults();
}

void CFrame::LoadDesignResults() {
    EmptyAllDesResLists();
    const int type = m_Att->GetOrderedPlotType();
    if ((type >= kPlotLoadcases && type <= kPlotSortLines) || type == kPlotDesignResults) {
        for (const auto& entry : *m_Att->GetLCDesResToPlotList()) {
            int a = 0, n = 0, c = 0;
            if (!entry || !entry->GetDesResInfo(&a, &n, &c)) continue;
            switch (type) {
            case kPlotLoadcases:
                LoadDesignResults(kCodeLoadcase, n, -1);
                LoadDesignResults(kCodeLoadcaseLongTerm, n, -1);
                break;
            case kPlotLoadcombs:
                LoadDesignResults(kCodeLoadcomb, n, -1);
                LoadDesignResults(kCodeLoadcombLongTerm, n, -1);
                break;
            case kPlotDesignResults: LoadDesignResults(kCodeDesignResult, n, -1); break;
            case kPlotTraffic: LoadDesignResults(kCodeLoadcase, n, -1); break;
            case kPlotSortLines: LoadDesignResults(n % 100, n, -1); break;
            default: break;
            }
        }
    }
    SetMaxMinDesResForAllLC();
    SetMaxMinDesResInEachSection();
}

void CFrame::EmptyAllForceLists() {
    EmptySecForInfoList();
    for (const auto& e : m_Elements)
        if (e)
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds)
                    while (!ds->GetForceList()->empty()) ds->GetForceList()->pop_back();
}

void CFrame::EmptyAllDesResLists() {
    m_Att->EmptyDesResInfoList();
    for (const auto& e : m_Elements)
        if (e)
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds)
                    while (!ds->GetSectionResList()->empty()) ds->GetSectionResList()->pop_back();
}

// ---------------------------------------------------------------------------------------------
// Selection and look-ups

void CFrame::ImplementSelection(CSelection* selection) {
    if (!selection) return;
    if (selection->GetNo() == 0) {
        for (const auto& e : m_Elements)
            if (e && e->GetNo() > 0) e->SetVisible(1);
        return;
    }
    for (const auto& e : m_Elements)
        if (e && e->GetNo() > 0) e->SetVisible(0);
    for (const auto& n : m_Nodes)
        if (n) n->SetVisible(0);
    std::vector<int> numbers;
    numbers.reserve(m_Elements.size());
    for (const auto& e : m_Elements)
        if (e && e->GetNo() > 0) numbers.push_back(e->GetNo());
    for (const CSelectionRange& r : *selection->GetSelectionArrayPtr()) {
        // A step below 1 would never reach the last number: the range is walked by 1. A range whose
        // first number lies above its last selects nothing.
        const vx::num::Range range(r[0], r[1], std::max(r[2], 1));
        for (int no : range.VisitedOf(numbers)) {
            CElement* e = GetElementPtr(no);
            if (!e) continue;
            e->SetVisible(1);
            if (CNode* n1 = e->GetNodeNo1Ptr()) n1->SetVisible(1);
            if (CNode* n2 = e->GetNodeNo2Ptr()) n2->SetVisible(1);
        }
    }
}

int CFrame::GetNodeListIndex(const CNode* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (m_Nodes[i].get() == node) return static_cast<int>(i);
    return -1;
}

int CFrame::GetMinElementNo() const {
    if (m_Elements.empty()) return 0;
    int smallest = INT_MAX;
    for (const auto& e : m_Elements) {
        if (!e) continue;
        if (e->GetNo() == 1) return 1;
        smallest = std::min(smallest, e->GetNo());
    }
    return smallest;
}

int CFrame::GetMaxElementNo() const {
    int largest = 0;
    for (const auto& e : m_Elements)
        if (e) largest = std::max(largest, e->GetNo());
    return largest;
}

int CFrame::GetSectionRes(int elemNo, int sectIndex, int code, double* stress) const {
    const CElement* e = GetElementPtr(elemNo);
    const CDesignSection* ds = e ? e->GetDesignSection(sectIndex) : nullptr;
    const CSectionRes* res = ds ? ds->GetSectionRes(code) : nullptr;
    if (!res || !stress) return 0;
    res->GetStress(stress);
    return 1;
}
