// CStructure: the design calculation of a design setup (CalculateDesignSetup).
//
// A run, in order:
//  1. Start: nothing runs without elements, the setup or the result store, nor when a tendon the
//     setup calculates has a force that is no result (TendonsCarryForce); the progress window
//     (made here unless one is handed in) gets its caption and first status.
//  2. Pass 1, the cross-sections of reference line 0 the setup connects (DesignKeySections).
//  3. Pass 2, the design sections of the elements whose section follows a reference line of
//     number 1 or more (DesignElementSections).
//  4. End: the window made here is destroyed and the message counters are reset.
// Each section is designed by DesignOneSection: the forces gathered for it (owned by the run and
// deleted before the next section), the forces the setup selects (a view of them), the design on a
// work section, and, when it finished, the types taken back, the results that no longer hold
// deleted, the changes reported and the new results stored. A section whose parameter sets are
// missing has been told so by the design and is skipped; a section given a force that is no finite
// number, with a bar outside its concrete, or whose design converged for none of its force sets,
// is an error of the run (counted,
// so the run is not clean) and the run goes on; any other design that does not finish stops the
// run with 0, keeping what was changed before.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "geometry/SectOutline.h"
#include "geometry/SectPoint.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "section_design/KeySectionTypes.h"
#include "section_design/WorkSection.h"

namespace {

constexpr int kByElement = 0, kByStation = 1;
constexpr int kCombOrdinary = 2, kCombSortLines = 4;
constexpr int kCodesOrdinary[] = {2, 12};
constexpr int kFirstSortLineCode = 41, kLastSortLineCode = 52;
constexpr int kKindWarning = 2, kKindError = 3;
// The design's answers that let the run go on: designed, and the sets missing (told, skipped).
constexpr int kDesigned = 3, kSetsMissing = 6;
// Status texts of the model's own table.
constexpr int kTextElementsUsingSection = 2010, kTextElement = 2011, kTextRefLine = 2012;
constexpr int kTextExternalCombinations = 2013, kTextStation = 2014;

using ResultList = std::vector<std::unique_ptr<CSectionRes>>;

const char* const kNoSectionSkipped =
    "Unable to calculate cross section for reference line %d at station %.3lf!\r\nDesign calculations will not be run "
    "for this cross section.\r\nPlease check geometry and reinforcement data!";
const char* const kNoSection =
    "Unable to calculate cross section for reference line %d at station %.3lf!\r\nPlease check geometry and "
    "reinforcement data!";

// Where a section stands, for the messages of its design.
const char* const kKeySectionPlace = "the cross section of reference line %d at station %.3lf";
const char* const kElementPlace = "the design section of element %d at x/L %.3lf";
const char* const kForceNotFinite = "The design of %s failed: a force of load combination %d is not a finite number!";
const char* const kNoForceConverged =
    "The design of %s failed: it converged for none of its force sets (No Convergence!).\r\nPlease check geometry, "
    "materials and reinforcement data!";

const char* const kBarOutside =
    "The design of %s failed: bar %d of reinforcement group %d lies outside the concrete (at %.3lf, %.3lf m)!";

// How far off the outline a bar's centre may lie (m) and still count as on the face: a cover of 0
// puts it on the face, and the chords a bow is drawn with cut a little inside it.
constexpr double kOnFaceSlack = 0.010;

// The first bar of the section's reinforcement groups that lies outside its concrete; false when
// every bar lies in it, or the section has no outline to tell.
bool BarOutsideConcrete(CWorkSection& work, const CReinfGroup** group, const CReinf** bar) {
    const CWorkSection::SectPointList& outline = *work.GetConvSectPointList();
    if (outline.size() < 3) return false;
    for (const auto& g : *work.GetReinfGroupList()) {
        if (!g) continue;
        for (const auto& r : *g->GetReinfList()) {
            if (!r || outline::HoldsPoint(outline, r->GetX(), r->GetY(), kOnFaceSlack)) continue;
            *group = g.get();
            *bar = r.get();
            return true;
        }
    }
    return false;
}

// A bundle's footprint: the circle of the bars' equivalent diameter d·√(bars per bundle), m.
double BundleRadius(const CReinf& r) {
    const double bars = r.GetBarsPrBundle() > 1.0 ? r.GetBarsPrBundle() : 1.0;
    return 0.0005 * r.GetDiameter() * std::sqrt(bars);
}

// Bars the layout placed where no bars can lie: two bundles that overlap (the concrete holds the
// steel of one), or a bundle that reaches out of the concrete (bars too big for their face). The
// text of the first such finding, naming the groups and the dimensions; empty when there is none.
// Bundles may touch: 1 mm of overlap is taken as touching.
std::string BarsWithoutRoom(CWorkSection& work, const std::string& place) {
    constexpr double kTouch = 0.001;  // m
    const CWorkSection::SectPointList& outline = *work.GetConvSectPointList();
    struct Bar {
        const CReinfGroup* group;
        const CReinf* bar;
    };
    std::vector<Bar> bars;
    for (const auto& g : *work.GetReinfGroupList())
        if (g)
            for (const auto& r : *g->GetReinfList())
                if (r) bars.push_back({g.get(), r.get()});
    for (const Bar& b : bars) {
        const double x = b.bar->GetX(), y = b.bar->GetY(), r = BundleRadius(*b.bar) - kTouch;
        if (outline.size() < 3 || !(r > kOnFaceSlack)) continue;
        auto holds = [&](double px, double py) { return outline::HoldsPoint(outline, px, py, kOnFaceSlack); };
        const bool inside = holds(x + r, y) && holds(x - r, y) && holds(x, y + r) && holds(x, y - r);
        if (!inside)
            return vx::Format("The design of %s: bar %d of reinforcement group %d, a bundle of %.0f mm at (%.3lf, "
                              "%.3lf m), reaches out of the concrete: the bars cannot fit their face. Check the "
                              "group's covers and reinforcement type!",
                              place.c_str(), b.bar->GetNo(), b.group->GetNo(), 2000.0 * BundleRadius(*b.bar), x, y);
    }
    for (size_t i = 0; i < bars.size(); ++i)
        for (size_t j = i + 1; j < bars.size(); ++j) {
            const CReinf &a = *bars[i].bar, &b = *bars[j].bar;
            const double gap = std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
            if (gap >= BundleRadius(a) + BundleRadius(b) - kTouch) continue;
            return vx::Format("The design of %s: bar %d of reinforcement group %d and bar %d of group %d overlap "
                              "(centres %.0f mm apart, bundles of %.0f and %.0f mm): the design counts steel the "
                              "concrete has no room for. Check the groups' covers and reinforcement types!",
                              place.c_str(), a.GetNo(), bars[i].group->GetNo(), b.GetNo(), bars[j].group->GetNo(),
                              1000.0 * gap, 2000.0 * BundleRadius(a), 2000.0 * BundleRadius(b));
        }
    return "";
}

// The progress window a run makes for itself when none is handed in; destroyed with the run.
class RunWindow {
public:
    RunWindow(vx::CProgressDlg* given, vx::CWnd* parent) : m_window(given) {
        if (m_window) return;
        m_own = std::make_unique<vx::CProgressDlg>(0);
        m_own->Create(parent);
        m_window = m_own.get();
    }
    ~RunWindow() {
        if (m_own) m_own->DestroyWindow();
    }
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;
    vx::CProgressDlg* get() const { return m_window; }

private:
    std::unique_ptr<vx::CProgressDlg> m_own;
    vx::CProgressDlg* m_window;
};

// Whether every tendon of the project, computed with the loss code, has a force above zero
// everywhere; each one that does not is an error of the run, named with its point. A design with
// such a tendon would take it as a cable without prestrain.
bool TendonsCarryForce(CStructure& structure, int lossCode) {
    bool all = true;
    if (auto* tendons = structure.GetTendonList())
        for (CTendon* t : *tendons) {
            if (!t) continue;
            if (!t->IsUpdate(0, lossCode)) t->Update(&structure, 0, lossCode);
            if (t->GetForceFault().empty()) continue;
            structure.SendMessageA(t->GetForceFault(), kKindError, 1);
            all = false;
        }
    return all;
}

// The result codes whose forces a setup designs, by its combination code (none for another code).
std::vector<int> CodesOf(const CDesignSetup& setup) {
    std::vector<int> codes;
    if (setup.GetCombCode() == kCombOrdinary) codes.assign(std::begin(kCodesOrdinary), std::end(kCodesOrdinary));
    if (setup.GetCombCode() == kCombSortLines)
        for (int code = kFirstSortLineCode; code <= kLastSortLineCode; ++code) codes.push_back(code);
    return codes;
}

}  // namespace

void CStructure::StopDesignCalculation() {}

int CStructure::CalculateDesignSetup(int setupNo, int, int* done, vx::CWnd* parent, vx::CProgressDlg* progress) {
    int unusedDone = 0;
    if (!done) done = &unusedDone;
    const CDesignSetup* setup = GetDesignSetupPtr(setupNo);
    if (!m_ElementList || m_ElementList->IsEmpty() || !setup || !m_MemResBase) return 0;
    if (setup->GetCalcTendons() && !TendonsCarryForce(*this, setup->GetTendonLossCode())) return 0;
    RunWindow window(progress, parent);
    window.get()->SetWindowText("Design calculations");
    window.get()->SetStatus("Starting design calculations");
    const int type = setup->GetType();
    if (type == kByElement || type == kByStation) {
        if (!DesignKeySections(*setup, done, window.get())) return 0;
        if (!DesignElementSections(*setup, done, window.get())) return 0;
    }
    ResetErrCount();
    return 1;
}

int CStructure::DesignKeySections(const CDesignSetup& setup, int* done, vx::CProgressDlg* progress) {
    const int type = setup.GetType();
    std::vector<CKeySection*> keys;
    if (!setup.GetAllConnectedKeySections(&keys, this)) return 0;
    if (type == kByStation) progress->SetStatus(vx::Format("%s 0", GetString(kTextRefLine).c_str()));
    for (CKeySection* key : keys) {
        CWorkSection work(this, *key, nullptr);
        if (!work.Update(0)) {
            SendMessageA(vx::Format(type == kByElement ? kNoSectionSkipped : kNoSection, work.GetRefLineNo(),
                                    work.GetStationNo()),
                         type == kByElement ? kKindWarning : kKindError, 1);
            continue;
        }
        CForceList forces;
        if (!setup.GetAllConnectedForces(&forces, key, this)) return 0;
        const std::string status = vx::Format(
            "%s %.0lf", GetString(type == kByElement ? kTextElementsUsingSection : kTextExternalCombinations).c_str(),
            work.GetStationNo());
        if (!DesignOneSection(setup, work, forces, key, 0, 0.0, 0, &status, done, progress)) return 0;
    }
    return 1;
}

int CStructure::DesignElementSections(const CDesignSetup& setup, int* done, vx::CProgressDlg* progress) {
    const int type = setup.GetType();
    const std::vector<int> codes = CodesOf(setup);
    for (CElement* element : *m_ElementList) {
        if (!element || element->GetNo() <= 0 || element->GetSectionNo() > 0) continue;
        int line = 0;
        double s1 = 0.0, s2 = 0.0;
        if (!element->FindReflineConnection(this, &line, &s1, &s2) || line < 1) continue;
        const int no = element->GetNo();
        // The forces of an element that runs against its line are turned to the line's direction.
        const bool backwards = s2 < s1;
        bool nextElement = false;
        for (const CDesignSetup::SectionRow& row : *setup.GetSectionArrayPtr()) {
            if (nextElement) break;
            const int first = static_cast<int>(std::trunc(row[0])), last = static_cast<int>(std::trunc(row[1]));
            if (type == kByElement && first != -1 && (no < first || no > last)) continue;
            if (type == kByStation && first != line) continue;
            progress->SetStatus(vx::Format("%s %d", GetString(kTextElement).c_str(), no));
            for (const std::unique_ptr<CDesignSection>& ds : *element->GetSectionListPtr()) {
                if (!ds) continue;
                const double x = ds->GetXoverL();
                const double station = s1 + (s2 - s1) * x;
                const double position = type == kByElement ? x : station;
                if (row[2] != -1.0 && (position < row[2] || position > row[3])) continue;
                if (type == kByStation)
                    progress->SetStatus(vx::Format("%s %d %s %.3lf", GetString(kTextRefLine).c_str(), line,
                                                   GetString(kTextStation).c_str(), station));
                std::unique_ptr<CWorkSection> work(
                    CreateWorkSection(0, 0, no, x, 0, nullptr, const_cast<CDesignSetup*>(&setup), 0));
                if (!work) {
                    // A run by element leaves the rest of this element; one by reference line cannot
                    // go on, and says why.
                    SendMessageA(vx::Format(kNoSectionSkipped, line, station),
                                 type == kByElement ? kKindWarning : kKindError, 1);
                    if (type == kByStation) return 0;
                    nextElement = true;
                    break;
                }
                int typesChanged = 0;
                if ((!setup.GetLockTypes() && setup.GetOrdFirstType()) ||
                    (!setup.GetLockShearTypes() && setup.GetShearFirstType())) {
                    m_MemResBase->DeleteSectRes(0, m_No, no, x, 1);
                    ReportChange(CID_CALC_SECTION_RES, BASE_DELETE, no, x);
                    typesChanged = 1;
                }
                CForceList forces;
                for (int code : codes) {
                    CForceList found;
                    ResultList results;
                    if (!m_MemResBase->RetrieveSectionForceList(0, m_No, no, x, code, &found) ||
                        !m_MemResBase->RetrieveSectionResList(0, m_No, no, x, code, &results))
                        return 0;
                    for (std::unique_ptr<CForce>& f : found) {
                        if (backwards) f->TransformForces();
                        for (auto it = results.begin(); it != results.end(); ++it) {
                            if ((*it)->GetLcNo() != f->GetLoadCombNo() || (*it)->GetCode() != f->GetCode()) continue;
                            std::unique_ptr<CSectionRes> previous(f->SetSectionResPtr(std::move(*it)));
                            results.erase(it);
                            break;
                        }
                        forces.push_back(std::move(f));
                    }
                }
                if (!DesignOneSection(setup, *work, forces, nullptr, no, x, typesChanged, nullptr, done, progress))
                    return 0;
            }
        }
    }
    return 1;
}

int CStructure::DesignOneSection(const CDesignSetup& setup, CWorkSection& work, std::vector<std::unique_ptr<CForce>>& forces,
                                 CKeySection* key, int elementNo, double xOverL, int typesChanged,
                                 const std::string* status, int* done, vx::CProgressDlg* progress) {
    std::vector<CForce*> all;
    for (const auto& f : forces) all.push_back(f.get());
    std::vector<CForce*> selected;
    setup.SelectIncludedForces(all, &selected);
    setup.RemoveButMaxMinForces(&selected);
    if (selected.empty()) return 1;
    *done = 1;
    const std::string place = key ? vx::Format(kKeySectionPlace, work.GetRefLineNo(), work.GetStationNo())
                                  : vx::Format(kElementPlace, elementNo, xOverL);
    // A force that is no number designs nothing a listing could show: the section fails, the run
    // goes on with the next.
    for (const CForce* f : selected) {
        for (int i = 0; i < 6; ++i) {
            if (std::isfinite(f->GetForce(i))) continue;
            SendMessageA(vx::Format(kForceNotFinite, place.c_str(), f->GetLoadCombNo()), kKindError, 1);
            return 1;
        }
    }
    // Bars outside the concrete would be counted as if they were in it.
    const CReinfGroup* outsideGroup = nullptr;
    const CReinf* outsideBar = nullptr;
    if (BarOutsideConcrete(work, &outsideGroup, &outsideBar)) {
        SendMessageA(vx::Format(kBarOutside, place.c_str(), outsideBar->GetNo(), outsideGroup->GetNo(),
                                outsideBar->GetX(), outsideBar->GetY()),
                     kKindError, 1);
        return 1;
    }
    if (const std::string text = BarsWithoutRoom(work, place); !text.empty()) SendMessageA(text, kKindWarning, 1);
    if (status) progress->SetStatus(*status);
    const int designed = work.CalcSectionDesign(&all, &selected, &typesChanged, &setup, progress);
    if (designed == kSetsMissing) return 1;
    if (designed != kDesigned) return 0;
    // A design that converged for none of its force sets found no reinforcement that carries any:
    // the results are kept (the listings show "No Convergence!"), and the run is not clean.
    bool anyConverged = false;
    for (const CForce* f : selected) {
        const CSectionRes* r = f->GetSectionResPtr();
        anyConverged = anyConverged || (r && r->IsConverged());
    }
    if (!anyConverged) SendMessageA(vx::Format(kNoForceConverged, place.c_str()), kKindError, 1);
    if (key) {
        CopyReinfTypes(key, &work);
        if (typesChanged) {
            if (!DeleteConnectedResults(0, ActiveApp(), key, 0, 1)) return 0;
            ReportChange(CID_KEY_SECTION, BASE_WRITE, key->GetRefLineNo(), key->GetStationNo());
        }
    } else if (typesChanged) {
        // The store answers 0 only when it holds no section results at all: nothing to delete then.
        m_MemResBase->DeleteSectRes(0, m_No, elementNo, xOverL, 0);
        ReportChange(CID_CALC_SECTION_RES, BASE_DELETE, elementNo, xOverL);
    }
    ReportChange(CID_ALL_CALC_SECTION_RES, BASE_WRITE);
    for (CForce* f : selected) {
        CSectionRes* r = f->GetSectionResPtr();
        if (r && !m_MemResBase->SectResInBase(0, BASE_WRITE, m_No, r->GetElementNo(), r->GetXoverL(), r->GetCode(),
                                              r->GetLcNo(), r))
            return 0;
    }
    return 1;
}
