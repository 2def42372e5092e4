// CExportFunctions: loading a base's structure, editing its structure sections with every change
// written into the base, and stepping through sections, polylines and points.
#include "persistence/base/ExportFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/FileDialog.h"

namespace {

// Used both to decide that a radius counts as given and to decide that two point values are equal:
// 1.000005 equals 1.0, 1.00002 does not.
constexpr double kTolerance = 1e-5;
constexpr int kNameMatch = 24;  // characters of a line name that count
// The structure and its reference lines with their sections, without recalculation.
constexpr int kProjectLevel = 61;
constexpr int kVersion = 6, kRevision = 0;
// Must equal the length of the values arrays handed to the stepping calls, because every one of
// its entries is cleared before a result is filled in.
constexpr int kStepValues = 40;

bool IsStructSection(int type) { return type >= 2000 && type <= 2999; }
// A subset of the range above: type 2400 is a structure section without polylines of its own, type
// 2500 is one that takes the collected points.
bool CarriesPolyLines(int type) { return type >= 2500 && type <= 2999; }

}  // namespace

CExportFunctions::CExportFunctions() = default;

CExportFunctions::~CExportFunctions() = default;

// The insert and modify methods copy from this list and leave it filled. It has to be emptied
// before the points of another section are collected, or the old ones go into that section too.
void CExportFunctions::EmptyTemporarySectPointList() {
    while (!m_Points.empty()) m_Points.pop_back();
}

// ---------------------------------------------------------------- the base and its structure

int CExportFunctions::BS_RetrieveBaseContents(int createNew, int nameGiven, const char* fileName) {
    std::string name = m_BaseFileName;
    if (nameGiven < 1) {
        vx::OpenFileRequest request;
        request.defaultExtension = "gdd";
        request.filter = " Zintra base files (*.gdd)|*.gdd|All files (*.*)|*.* ||";
        request.initialName = m_BaseFileName;
        if (!vx::OpenFileDialog(request, name)) return -1;
    } else {
        name = fileName ? fileName : "";
    }
    auto base = std::make_unique<CVexaBase>(kApplication);
    base->SetBaseNo(1);
    base->SetBaseName(name);
    // Declared after the base so that an early return destroys the structure first, while the base
    // it points to still exists.
    auto structure = std::make_unique<CStructure>(2);
    structure->SetNo(1);
    base->SetStructureNo(1);
    structure->SetDatabasePtr(base.get());

    // The new binding replaces the old one only once its base has opened (and its structure has
    // read): an outside program keeps a working binding when it names a wrong file.
    int version = 0, revision = 0;
    if (createNew <= 0) {
        if (!base->OpenExistingBase(name, 0)) return kBaseNotOpened;
        base->ReadVersion(0, kApplication, version, revision);
        if (version == kVersion && revision == kRevision && !structure->RetrieveFromDbb(0, kProjectLevel)) {
            base->CloseBase();
            return kBaseNotOpened;
        }
    } else {
        // The last four characters are taken as the extension and cut off, so "road.gdd" opens as
        // "road". A name of four characters or fewer would leave nothing and is refused.
        if (name.size() <= 4 || !base->OpenNewBase(name.substr(0, name.size() - 4))) return kBaseNotOpened;
    }
    // Both numbers are still 0 for a base that was just created, since only the branch for an
    // existing base reads them. Such a base gets its version stamped and its structure record
    // written here.
    if (version == 0 && revision == 0) {
        for (int part : {3, 1, 2, 5}) structure->SetVersionAndRevision(part, 6.0, 0.0);
        base->StructureInBase(0, 1, CVexaBase::kWrite, structure.get());
        int app = kApplication;
        base->SetTime(0, app);
        const int none[6] = {};
        structure->SetBaseTime(none);
    }
    structure->CreateDefaultContents(2, 0);
    // The base does not stay open between calls; WriteIntoBase opens it again when needed. A
    // failed close is an error only for a new base.
    const int closed = base->CloseBase();
    if (createNew > 0 && !closed) return kBaseNotOpened;

    // The stepping pointers lead into lists of the old structure and would dangle once it is
    // destroyed. With mode 0, GetNextInStepList returns -1 until a new step is set.
    m_Sections = nullptr;
    m_Lines[0] = m_Lines[1] = nullptr;
    m_SubList[0] = m_SubList[1] = nullptr;
    m_StepMode = 0;
    // The old structure goes before the old base because it holds a pointer to it. Moving the new
    // base afterwards does not change its address, so the pointer given to SetDatabasePtr stays
    // valid.
    m_Structure.reset();
    m_Base = std::move(base);
    m_Structure = std::move(structure);
    m_BaseFileName = name;
    return 0;
}

int CExportFunctions::BS_UpdateStructureFromBase() {
    if (!m_Structure) return 0;
    int app = kApplication, refreshed = 0;
    return m_Structure->CanChangesBePerformed(1, 31, app, refreshed);
}

ObjList<CRefLine>* CExportFunctions::GetRefLineList() { return m_Structure ? m_Structure->GetRefLineList() : nullptr; }

// Null for a null name or when no base has been loaded, so callers need only this one test before
// they use m_Structure.
CRefLine* CExportFunctions::LineByName(const char* name) const {
    if (!m_Structure || !name) return nullptr;
    return m_Structure->GetRefLinePtr(kNameMatch, name);
}

CRefLine* CExportFunctions::LineByNo(int no) const { return m_Structure ? m_Structure->GetRefLinePtr(no) : nullptr; }

int CExportFunctions::StructNo() const { return m_Structure ? m_Structure->GetNo() : 0; }

// Records a change in the structure's change list for the given application. It uses m_Structure
// unchecked: call it only after a line or section has been found, which implies a structure.
void CExportFunctions::Report(int app, int code, int action, int refLineNo, double station) {
    auto id = std::make_unique<CId>();
    id->SetCode(code);
    id->SetAction(action);
    id->SetNo(1, StructNo());
    id->SetNo(2, refLineNo);
    id->SetNo(3, station);
    id->SetActiveApp(app);
    m_Structure->AddChange(app, std::move(id));
}

// ---------------------------------------------------------------- writing into the base

template <class Write> int CExportFunctions::WriteIntoBase(Write write) {
    if (!m_Base) return 0;
    const bool wasOpen = m_Base->IsBaseOpen() != 0;
    if (!wasOpen && !m_Base->OpenVexaBase()) return 0;
    int ok = write(*m_Base) ? 1 : 0;
    // A write counts as done only if the base also closes, so a failed close turns a successful
    // action into 0.
    if (!wasOpen && !m_Base->CloseBase()) ok = 0;
    return ok;
}

int CExportFunctions::DeleteSection(CVexaBase& base, int refLineNo, double station) {
    // Only a key for the delete: the station, together with the structure and line numbers, says
    // which section is meant.
    CKeySection gone(station, 0, "");
    return base.KeySectionInBase(0, CVexaBase::kDelete, StructNo(), refLineNo, &gone);
}

// The section is written whole: what was stored under its station goes first, so that no
// polyline or point it no longer holds stays behind.
int CExportFunctions::WriteSection(CVexaBase& base, int refLineNo, CKeySection* section) {
    // The result is ignored on purpose, since a new section has nothing stored under its station
    // yet.
    DeleteSection(base, refLineNo, section->GetStationNo());
    return base.KeySectionInBase(0, CVexaBase::kWrite, StructNo(), refLineNo, section);
}

// A line's road profiles are keyed by their position in its list: a profile added or removed
// moves the ones after it, so the line's profiles are written again whole.
int CExportFunctions::WriteRoadProfiles(CVexaBase& base, const CRefLine& line, int storedBefore) {
    CRoadProfile gone;
    for (int position = 1; position <= storedBefore; ++position)
        base.RoadProfileInBase(0, CVexaBase::kDelete, StructNo(), line.GetNo(), position, &gone);
    int position = 0, ok = 1;
    for (const auto& p : *line.GetRoadProfileList())
        if (!base.RoadProfileInBase(0, CVexaBase::kWrite, StructNo(), line.GetNo(), ++position, p.get())) ok = 0;
    return ok;
}

// ---------------------------------------------------------------- section points

void CExportFunctions::AddSectionPoint(double station, int polyLine, const char* name, double pointNo, int type,
                                       double radius, double bulge, double x, double y, double deltaX, double deltaY,
                                       const double geomData[10], int paraType, const double stations[4],
                                       const double factors[3]) {
    auto p = std::make_unique<CSectPoint>();
    p->SetCalcStationNo(station);
    p->SetNo(pointNo);
    p->SetType(static_cast<short>(type));
    p->SetPLine(polyLine);
    p->SetColor(0);
    p->SetRadiusFlag(0);
    p->SetPointName(name ? name : "");
    p->SetX(x);
    p->SetY(y);
    p->SetDeltaX(deltaX);
    p->SetDeltaY(deltaY);
    if (geomData) p->SetGeomData(geomData);
    // A radius within the tolerance of zero means no radius, and the bulge passed along with it is
    // not stored either.
    if (std::fabs(radius) > kTolerance) {
        p->SetR(radius);
        // A radius point keeps its delta R where other points keep delta X.
        if (type == -1) p->SetDeltaR(radius);
        p->SetBulge(bulge);
    }
    p->SetParaType(1, paraType);
    if (stations) {
        p->SetStationNoPt1(stations[0]);
        p->SetStationNoPt2(stations[1]);
        p->SetStationNoPt3(stations[2]);
        p->SetStationNoPt4(stations[3]);
    }
    if (factors) {
        // The meaning of factors depends on paraType: for 11 only the first entry is used, as a
        // deviation distance, while for 13 the three are deviation distance, L distance and V
        // angle. Types not listed here ignore the array.
        switch (paraType) {
        case 2:
        case 3:
            p->SetAfactor(factors[0], 1);
            p->SetBfactor(factors[1], 1);
            p->SetCfactor(factors[2], 1);
            break;
        case 11: p->SetDevDistance(factors[0]); break;
        case 12: p->SetLDistance(factors[0]); break;
        case 13:
            p->SetDevDistance(factors[0]);
            p->SetLDistance(factors[1]);
            p->SetVAngle(factors[2]);
            break;
        default: break;
        }
    }
    // After every point of a lower or equal polyline number: a polyline keeps its points in the
    // order they came.
    auto after = m_Points.end();
    while (after != m_Points.begin() && (*std::prev(after))->GetPLine() > polyLine) --after;
    m_Points.insert(after, std::move(p));
}

// Compares the type, Ka, Kb and the ten geometry values. X, Y and the deltas are not looked at, so
// points that differ only in those still count as identical.
int CExportFunctions::IsItIdenticalLocation(const CSectPoint* a, const CSectPoint* b) const {
    if (!a || !b || a->GetType() != b->GetType()) return 0;
    // Written so that a value that is not a number is never close to anything.
    const auto close = [](double u, double v) { return std::fabs(u - v) <= kTolerance; };
    if (!close(a->GetKa(), b->GetKa()) || !close(a->GetKb(), b->GetKb())) return 0;
    for (int i = 0; i < 10; ++i)
        if (!close(a->GetGeomValue(i), b->GetGeomValue(i))) return 0;
    return 1;
}

// A polyline of exactly two points at one location is a pair of help points (colour -1).
void CExportFunctions::MarkHelpPoints() {
    // Each pass handles one run of equal polyline numbers, from first up to but not including end.
    // For polylines 1, 1, 2, 2, 2 the runs are 0 to 2 and 2 to 5, and only the first is short
    // enough to be a help pair.
    for (size_t first = 0; first < m_Points.size();) {
        size_t end = first;
        while (end < m_Points.size() && m_Points[end]->GetPLine() == m_Points[first]->GetPLine()) ++end;
        if (end - first == 2 && IsItIdenticalLocation(m_Points[first].get(), m_Points[first + 1].get())) {
            m_Points[first]->SetColor(-1);
            m_Points[first + 1]->SetColor(-1);
        }
        first = end;
    }
}

// Changes the structure in memory only; the base keeps what it has until a section is written
// again. At most one polyline is taken from each section.
void CExportFunctions::RemovePolylinesNo0() {
    if (!m_Structure) return;
    for (CRefLine* line : *m_Structure->GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) {
            PolyLines* lines = ks->GetPolyLineList();
            auto it = std::find_if(lines->begin(), lines->end(), [](const auto& pl) { return pl->GetNo() == 0; });
            if (it != lines->end()) lines->erase(it);
        }
}

// ---------------------------------------------------------------- editing

int CExportFunctions::InsertSectionInBase(int application, int refLineNo, const char* name, int type, double station,
                                          double rotAngle) {
    if (!LineByNo(refLineNo)) return 0;
    // Has to come before the points are copied, because the colour it sets goes into both the
    // copied points and their polylines.
    MarkHelpPoints();
    auto ks = std::make_unique<CKeySection>(m_Structure.get());
    ks->SetRefLineNo(refLineNo);
    ks->SetStationNo(station);
    ks->SetName(name ? name : "");
    ks->SetType(type);
    ks->SetRotAngle(rotAngle);
    // For other section types the collected points are ignored and the section is stored without
    // polylines.
    if (CarriesPolyLines(type)) {
        for (const auto& p : m_Points) {
            // A polyline is created when the first point with its number turns up. Type, colour
            // and name are set again for each point, so the last point of a polyline decides them.
            CPolyLine* pl = ks->GetPolyLinePtr(p->GetPLine());
            if (!pl) pl = ks->AddPolyLine(std::make_unique<CPolyLine>(p->GetPLine(), 1, 0));
            pl->SetType(p->GetColor() == 6 ? 4 : 0);
            pl->SetClosed(0);
            pl->SetColor(p->GetColor());
            pl->SetName(p->GetPointName());
            pl->AddSectPoint(std::make_unique<CSectPoint>(*p));
        }
    }
    // Taken before ownership moves to the structure; the pointer is needed afterwards to write the
    // section that the structure now owns.
    CKeySection* section = ks.get();
    if (m_Structure->AddKeySection(std::move(ks))) return 0;
    (void)application;
    return WriteIntoBase([&](CVexaBase& base) { return WriteSection(base, refLineNo, section); });
}

// Turns the collected points into a road profile at the station. A return of 1 does not mean that
// a profile was written: it is also given when there are no points, when no profile can be
// calculated from them, or when the structure does not accept it.
int CExportFunctions::InsertRoadProfileInBase(int refLineNo, double station) {
    CRefLine* line = LineByNo(refLineNo);
    if (!line) return 0;
    if (m_Points.empty()) return 1;
    auto profile = std::make_unique<CRoadProfile>(refLineNo, station);
    if (!profile->CalcProfValuesFromRoadPoints(&m_Points)) return 1;
    // Counted before the new profile joins the list, since WriteRoadProfiles needs the number of
    // positions now in the base.
    const int before = static_cast<int>(line->GetRoadProfileList()->size());
    if (m_Structure->AddRoadProfile(std::move(profile))) return 1;
    Report(m_Base->GetActiveApp(), 321, CVexaBase::kWrite, refLineNo, station);
    return WriteIntoBase([&](CVexaBase& base) { return WriteRoadProfiles(base, *line, before); });
}

// Adds copies of the collected points to an existing section. Each point is reported as a change
// of its own, but the section is written once, after the last one.
int CExportFunctions::ModifySectionPointInBase(int refLineNo, double station) {
    CRefLine* line = LineByNo(refLineNo);
    CKeySection* ks = line ? line->GetKeySectionPtr(station) : nullptr;
    if (!ks) return 0;
    for (const auto& p : m_Points) {
        ks->AddSectPoint(std::make_unique<CSectPoint>(*p), 0);
        Report(m_Base->GetActiveApp(), CID_KEY_SECTION, CVexaBase::kWrite, ks->GetRefLineNo(), ks->GetStationNo());
    }
    return WriteIntoBase([&](CVexaBase& base) { return WriteSection(base, refLineNo, ks); });
}

int CExportFunctions::DeleteSectionOnRefLine(const char* refLineName, double station) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    const int lineNo = line->GetNo();
    CKeySection* ks = m_Structure->GetKeySectionPtr(lineNo, station);
    if (!ks) return 0;
    // Read now because the section no longer exists after the next call, while the report and the
    // delete in the base still need its station.
    const double at = ks->GetStationNo();
    if (!m_Structure->DeleteKeySection(ks)) return 0;
    Report(m_Base->GetActiveApp(), CID_KEY_SECTION, CVexaBase::kDelete, lineNo, at);
    const int before = static_cast<int>(line->GetRoadProfileList()->size());
    line->DeleteRoadProfile(station);
    Report(m_Base->GetActiveApp(), 320, CVexaBase::kDelete, lineNo, at);
    return WriteIntoBase(
        [&](CVexaBase& base) { return DeleteSection(base, lineNo, at) && WriteRoadProfiles(base, *line, before); });
}

int CExportFunctions::CopySectionOnRefLine(const char* refLineName, double fromStation, double toStation) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    const int lineNo = line->GetNo();
    CKeySection* source = m_Structure->GetKeySectionPtr(lineNo, fromStation);
    if (!source) return 0;
    CKeySection* there = m_Structure->GetKeySectionPtr(lineNo, toStation);
    // A copy onto its own station changes nothing (deleting the target would delete the source).
    if (there == source) return 1;
    // Clears the target station in memory and in the base, road profile included, before the copy
    // is added. The source stays usable because it is known to be a different section.
    if (there && DeleteSectionOnRefLine(refLineName, toStation) != 1) return 0;
    auto copy = std::make_unique<CKeySection>(*source, 3);
    copy->SetStationNo(toStation);
    CKeySection* section = copy.get();
    if (m_Structure->AddKeySection(std::move(copy))) return 0;
    return WriteIntoBase([&](CVexaBase& base) { return WriteSection(base, lineNo, section); });
}

// Returns -1 when the line, section or polyline is not found, which callers can tell apart from 0
// for a failed write. A changed name still means writing the whole section.
int CExportFunctions::SavePolyLineName(int application, int refLineNo, double station, int polyLineNo,
                                       const char* name) {
    CRefLine* line = LineByNo(refLineNo);
    CKeySection* ks = line ? line->GetKeySectionPtr(station) : nullptr;
    CPolyLine* pl = ks ? ks->GetPolyLinePtr(polyLineNo) : nullptr;
    if (!pl) return -1;
    pl->SetName(name ? name : "");
    Report(m_Base->GetActiveApp(), CID_KEY_SECTION, CVexaBase::kUpdate, refLineNo, station);
    (void)application;
    return WriteIntoBase([&](CVexaBase& base) { return WriteSection(base, refLineNo, ks); });
}

// Finds a line by name or creates one under the first free number and writes it into the base. A
// null name matches no line, so it leads to a new line with an empty name.
int CExportFunctions::FindCenterLineNo(int application, const char* name, int& refLineNo) {
    if (!m_Base || !m_Structure || !m_Base->OpenVexaBase()) return 0;
    (void)application;
    CRefLine* line = LineByName(name);
    bool ok = true;
    if (!line) {
        const int no = m_Structure->GetFirstFreeRefLineNo();
        auto made = std::make_unique<CRefLine>(no, name ? name : "", 1);
        made->SetRoadModel(1);
        m_Structure->AddRefLine(std::move(made), 1);
        // Looked up again by number because the pointer to the new line was given away; a null
        // here means that the structure did not take it.
        line = LineByNo(no);
        ok = line && m_Base->RefLineInBase(0, CVexaBase::kWrite, StructNo(), line) != 0;
    }
    // The close stands first in the condition so that it runs even after a failed write.
    ok = m_Base->CloseBase() != 0 && ok;
    if (!line) return 0;
    // Set even when the result is 0 because of a failed write or close: the line does exist in the
    // structure then.
    refLineNo = line->GetNo();
    return ok ? 1 : 0;
}

// Takes ownership of the section at once, so it must come from new and the caller must not delete
// it, whatever the result. Without a structure it is destroyed here.
int CExportFunctions::AddKeySection(CKeySection* section) {
    std::unique_ptr<CKeySection> owned(section);
    if (!m_Structure || !owned) return 0;
    const int lineNo = owned->GetRefLineNo();
    if (m_Structure->AddKeySection(std::move(owned))) return 0;
    return WriteIntoBase([&](CVexaBase& base) { return WriteSection(base, lineNo, section); });
}

// ---------------------------------------------------------------- stepping

int CExportFunctions::GetFirstStructStationNoOnRefLine(const char* refLineName, double& station) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    for (const auto& ks : *line->GetKeySectionList())
        if (IsStructSection(ks->GetType())) {
            station = ks->GetStationNo();
            return 1;
        }
    return 0;
}

int CExportFunctions::GetLastStructStationNoOnRefLine(const char* refLineName, double& station) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    const CKeySectionList& list = *line->GetKeySectionList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (IsStructSection((*it)->GetType())) {
            station = (*it)->GetStationNo();
            return 1;
        }
    return 0;
}

// The comparison is strict, so feeding each result back in walks along the line. With sections at
// 10, 20 and 30, both 10 and 15 give 20, and 30 gives 0. It is the nearest one only while the list
// is in ascending station order.
int CExportFunctions::GetNextStructStationNoOnRefLine(const char* refLineName, double station, double& next) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    for (const auto& ks : *line->GetKeySectionList())
        if (IsStructSection(ks->GetType()) && ks->GetStationNo() > station) {
            next = ks->GetStationNo();
            return 1;
        }
    return 0;
}

// The mirror of the method above, searching from the back: with sections at 10, 20 and 30, station
// 30 gives 20 and station 10 gives 0.
int CExportFunctions::GetPrevStructStationNoOnRefLine(const char* refLineName, double station, double& prev) {
    CRefLine* line = LineByName(refLineName);
    if (!line) return 0;
    const CKeySectionList& list = *line->GetKeySectionList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (IsStructSection((*it)->GetType()) && (*it)->GetStationNo() < station) {
            prev = (*it)->GetStationNo();
            return 1;
        }
    return 0;
}

// Starts stepping through the sections of a line. The mode and positions are shared by all the
// step methods, so setting one step ends the one before. A line without any structure section is
// accepted here; the first GetNextInStepList then returns -1.
int CExportFunctions::SetSectStepOnRefLine(const char* refLineName) {
    CRefLine* line = LineByName(refLineName);
    if (!line || line->GetKeySectionList()->empty()) return -1;
    m_Sections = line->GetKeySectionList();
    m_Pos[0] = 0;
    m_StepMode = 1;
    return 1;
}

int CExportFunctions::SetPolyLineStepOnStructSect(const char* refLineName, double station) {
    CRefLine* line = LineByName(refLineName);
    CKeySection* ks = line ? line->GetKeySectionPtr(station) : nullptr;
    if (!ks || !IsStructSection(ks->GetType()) || ks->GetPolyLineList()->empty()) return -1;
    // Borrowed from the section, not copied: the step is usable only as long as this section
    // exists.
    m_Lines[0] = ks->GetPolyLineList();
    m_Pos[0] = 0;
    m_StepMode = 2;
    return 1;
}

int CExportFunctions::SetPointStepOnStructSect(const char* refLineName, double station, char* sectionName) {
    CRefLine* line = LineByName(refLineName);
    CKeySection* ks = line ? line->GetKeySectionPtr(station) : nullptr;
    if (!ks || !IsStructSection(ks->GetType()) || ks->GetPolyLineList()->empty()) return -1;
    // The first polyline must hold points, because the step starts inside it. Later polylines may
    // be empty; GetNextInStepList passes over them.
    CPolyLine* first = ks->GetPolyLineList()->front().get();
    if (!first || first->GetSectPointList()->empty()) return -1;
    if (sectionName) HandBackName(ks->GetName(), sectionName);
    m_Lines[0] = ks->GetPolyLineList();
    m_SubList[0] = first->GetSectPointList();
    m_Pos[0] = m_SubPos[0] = 0;
    m_StepMode = 3;
    return 1;
}

// Sets up stepping on two sections at once, one on each side of the station: channel 1 reads the
// earlier one, channel 2 the later one. Returns -1 if no pair fits.
int CExportFunctions::SetPointStepOnInterpStructSect(const char* refLineName, double station, double& prevStation,
                                                     double& nextStation) {
    CRefLine* line = LineByName(refLineName);
    if (!line || line->GetKeySectionList()->empty()) return -1;
    // Two sections can be interpolated when their polylines pair up point for point.
    const auto usable = [](const CKeySection& a, const CKeySection& b) {
        const PolyLines& la = *a.GetPolyLineList();
        const PolyLines& lb = *b.GetPolyLineList();
        if (la.size() != lb.size() || a.GetType() != b.GetType()) return false;
        for (size_t i = 0; i < la.size(); ++i)
            if (la[i]->GetSectPointList()->size() != lb[i]->GetSectPointList()->size()) return false;
        return true;
    };
    CKeySection *before = nullptr, *after = nullptr;
    bool found = false;
    // Expects ascending stations. For station 25 with sections at 10, 20, 30 and 40, before ends
    // at 20 and is first tried with 30; if those do not pair up, 20 is tried with 40. A section
    // exactly at the station is used for neither side.
    for (const auto& ks : *line->GetKeySectionList()) {
        if (!IsStructSection(ks->GetType())) continue;
        if (ks->GetStationNo() < station) before = ks.get();
        if (ks->GetStationNo() > station) after = ks.get();
        if (before && after && usable(*before, *after)) {
            found = true;
            break;
        }
    }
    if (!found) return -1;
    PolyLines* lines[2] = {before->GetPolyLineList(), after->GetPolyLineList()};
    // Checking the earlier section is enough, since the pair has equal numbers of polylines and of
    // points in each.
    if (lines[0]->empty() || lines[0]->front()->GetSectPointList()->empty()) return -1;
    for (int c = 0; c < 2; ++c) {
        m_Lines[c] = lines[c];
        m_SubList[c] = lines[c]->empty() ? nullptr : lines[c]->front()->GetSectPointList();
        m_Pos[c] = m_SubPos[c] = 0;
    }
    m_StepMode = 4;
    prevStation = before->GetStationNo();
    nextStation = after->GetStationNo();
    return 1;
}

// The output needs room for 11 characters: at most ten are copied, and the terminator follows. The
// lower bound keeps an empty name from giving a negative length; it comes back as an empty string.
void CExportFunctions::HandBackName(const std::string& text, char* out) {
    if (!out) return;
    const int n = std::max(0, std::min(static_cast<int>(text.size()) - 1, 10));
    std::memcpy(out, text.data(), static_cast<size_t>(n));
    out[n] = '\0';
}

// The position of each value is what callers read by, so entries must not be moved. Positions 34
// and 35 are not filled and stay 0.
void CExportFunctions::FillPointValues(const CSectPoint& p, double values[40]) {
    std::fill(values, values + kStepValues, 0.0);
    values[0] = p.GetNo();
    values[1] = p.GetPLine();
    values[2] = p.GetR();
    values[3] = p.GetBulge();
    values[4] = p.GetDeltaX(0.0);
    values[5] = p.GetDeltaY(0.0);
    values[6] = p.IsRadius();
    values[7] = p.GetType();
    values[8] = p.GetElemType();
    values[9] = p.GetCircleRadius();
    values[10] = p.GetCentLinePtNo();
    values[11] = p.GetColor();
    values[12] = p.GetId();
    const int type = p.GetType();
    // How many geometry values are handed out depends on the point type: type 2 fills positions 13
    // to 15, type 5 fills 13 to 22, and a radius point of type -1 leaves them all 0.
    const int geometry = type >= 1 && type <= 3 ? 3 : type >= 4 && type <= 6 ? 10 : 0;
    for (int i = 0; i < geometry; ++i) values[13 + i] = p.GetGeomValue(i);
    values[23] = p.GetStationNoPt1();
    values[24] = p.GetStationNoPt2();
    values[25] = p.GetStationNoPt3();
    values[26] = p.GetStationNoPt4();
    values[27] = p.GetDevDistance();
    values[28] = p.GetLDistance();
    values[29] = p.GetVAngle();
    values[30] = p.GetAfactor();
    values[31] = p.GetBfactor();
    values[32] = p.GetCfactor();
    values[33] = p.GetParaType(1);
    values[36] = p.GetInside();
    values[37] = p.GetCalcStationNo();
    values[38] = p.GetX();
    values[39] = p.GetY();
}

// Returns the next item of the step that was set and moves on, or -1 at the end. Each channel has
// its own position, so in mode 4 the caller reads matching points by asking channels 1 and 2 in
// turn.
int CExportFunctions::GetNextInStepList(int channel, char* name, double values[40]) {
    if (channel != 1 && channel != 2) return -1;
    const int c = channel - 1;
    int& pos = m_Pos[c];
    switch (m_StepMode) {
    case 1: {
        CKeySectionList* list = c == 0 ? m_Sections : nullptr;
        if (!list || list->empty() || pos < 0 || static_cast<size_t>(pos) >= list->size()) return -1;
        std::fill(values, values + kStepValues, 0.0);
        // Passes over sections of other types, testing for the end before each look. If position 0
        // holds type 1000 and position 1 type 2100, the station of the second is returned and the
        // position becomes 2.
        while (!IsStructSection((*list)[static_cast<size_t>(pos)]->GetType()))
            if (static_cast<size_t>(++pos) >= list->size()) return -1;
        values[0] = (*list)[static_cast<size_t>(pos)]->GetStationNo();
        ++pos;
        return 1;
    }
    case 2: {
        PolyLines* list = m_Lines[c];
        if (!list || list->empty() || pos < 0 || static_cast<size_t>(pos) >= list->size()) return -1;
        std::fill(values, values + kStepValues, 0.0);
        const CPolyLine& pl = *(*list)[static_cast<size_t>(pos)];
        values[0] = pl.GetNo();
        HandBackName(pl.GetName(), name);
        ++pos;
        return 1;
    }
    case 3:
    case 4: {
        PolyLines* list = m_Lines[c];
        // A reference, so that moving to another polyline below also changes m_SubList for the
        // calls that follow, including IsNextARadiusPoint.
        CSectPointList*& points = m_SubList[c];
        int& sub = m_SubPos[c];
        if (!list || list->empty() || !points || pos < 0 || sub < 0) return -1;
        if (static_cast<size_t>(sub) >= points->size()) {
            // On to the next polyline that holds points.
            bool moved = false;
            // Steps past the finished polyline first, then past empty ones. The point position
            // restarts at 0 only when a polyline with points is found.
            for (++pos; static_cast<size_t>(pos) < list->size(); ++pos) {
                CSectPointList* next = (*list)[static_cast<size_t>(pos)]->GetSectPointList();
                if (!next->empty()) {
                    points = next;
                    sub = 0;
                    moved = true;
                    break;
                }
            }
            if (!moved) return -1;
        }
        const CSectPoint& p = *(*points)[static_cast<size_t>(sub)];
        HandBackName(p.GetPointName(), name);
        FillPointValues(p, values);
        ++sub;
        return 1;
    }
    default: std::fill(values, values + kStepValues, 0.0); return -1;
    }
}

// Looks at the next point in a point step and, if it is a radius point, returns its values and
// consumes it, so that GetNextInStepList goes on with the point after it. On -1 the position is
// unchanged.
int CExportFunctions::IsNextARadiusPoint(int channel, double& bulge, double& radius) {
    if ((m_StepMode != 3 && m_StepMode != 4) || (channel != 1 && channel != 2)) return -1;
    const int c = channel - 1;
    CSectPointList* points = m_SubList[c];
    // A radius point counts only if another point follows it in the same polyline. At position 3
    // the list must hold at least 5 points; with 4 the radius point would be the last one and the
    // answer is -1.
    if (!points || m_SubPos[c] < 0 || points->size() < static_cast<size_t>(m_SubPos[c]) + 2) return -1;
    const CSectPoint& p = *(*points)[static_cast<size_t>(m_SubPos[c])];
    if (p.GetType() != -1) return -1;
    radius = p.GetR();
    bulge = p.GetBulge();
    ++m_SubPos[c];
    return 1;
}
