/*
 * Holds the data of traffic loads and their tracks, the fixed texts for listing them, and the step
 * that prepares the load cases for their results. Copying a load copies its tracks, and each track
 * copies its positions, but the chain ends there: the loads of a position are not carried over.
 * AddTrafficLoadcases stands apart from the stored data and works only on the structure, number
 * and name it is given.
 */
#include "model/TrafLoad.h"

#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Structure.h"

// Indexed by CTrafTrack::Value, so a new value needs its row at the same place here; a row left
// out would hold null pointers.
const CTrafTrackValueHead kTrafTrackValueHeads[CTrafTrack::V_COUNT] = {
    {"EccMax", "[m]"}, {"EccMin", "[m]"}, {"Q", "[kN/m]"}, {"P1", "[kN]"},
    {"P2", "[kN]"},    {"P3", "[kN]"},    {"A", "[m]"},    {"B", "[m]"},
};

const char* TrafTrackGroupTitle(int type) {
    // Keep in track-type order; types 1 and 6 share the road group.
    static const struct {
        int type;
        const char* title;
    } kTitles[] = {
        {1, "Road and pedestrian loads:"},
        {2, "Train load UIC71-type:"},
        {3, "Train load SW/0- or SW/2-type:"},
        {4, "Subway T-2000"},
        {6, "Road and pedestrian loads:"},
    };
    // Types are matched by value, not used as an index, so the gap at 5 is harmless and gives null
    // like other unlisted types.
    for (const auto& t : kTitles)
        if (t.type == type) return t.title;
    return nullptr;
}

CTrafPosition::CTrafPosition() = default;

CTrafPosition::CTrafPosition(int no1, int no2) : m_No1(no1), m_No2(no2) {}

CTrafPosition::CTrafPosition(const CTrafPosition& other) : m_No1(other.m_No1), m_No2(other.m_No2) {}

CTrafPosition::~CTrafPosition() {
    while (!m_Loads.empty()) m_Loads.pop_back();
}

void CTrafPosition::AddLoad(std::unique_ptr<CLoad> load) {
    if (load) m_Loads.push_back(std::move(load));
}

// Direction and type are both int, so swapping them at a call compiles without complaint.
CTrafTrack::CTrafTrack(int no, int direction, int type, double eccMax, double eccMin, double q, double p1,
                       double p2, double p3, double a, double b)
    : m_No(no), m_Type(type), m_Direction(direction) {
    SetTrafTrackValues(eccMax, eccMin, q, p1, p2, p3, a, b);
}

// Written out because a list of unique_ptr cannot be copied; a member added to the class must be
// added here too, or copies keep its default.
CTrafTrack::CTrafTrack(const CTrafTrack& other)
    : m_No(other.m_No),
      m_Type(other.m_Type),
      m_Direction(other.m_Direction),
      m_EccMin(other.m_EccMin),
      m_EccMax(other.m_EccMax),
      m_Q(other.m_Q),
      m_P1(other.m_P1),
      m_P2(other.m_P2),
      m_P3(other.m_P3),
      m_A(other.m_A),
      m_B(other.m_B) {
    for (const auto& p : other.m_Positions) m_Positions.push_back(std::make_unique<CTrafPosition>(*p));
}

void CTrafTrack::SetTrafTrackValues(double eccMax, double eccMin, double q, double p1, double p2, double p3,
                                    double a, double b) {
    m_EccMax = eccMax;
    m_EccMin = eccMin;
    m_Q = q;
    m_P1 = p1;
    m_P2 = p2;
    m_P3 = p3;
    m_A = a;
    m_B = b;
}

void CTrafTrack::GetTrafTrackValues(double* eccMax, double* eccMin, double* q, double* p1, double* p2,
                                    double* p3, double* a, double* b) const {
    if (eccMax) *eccMax = m_EccMax;
    if (eccMin) *eccMin = m_EccMin;
    if (q) *q = m_Q;
    if (p1) *p1 = m_P1;
    if (p2) *p2 = m_P2;
    if (p3) *p3 = m_P3;
    if (a) *a = m_A;
    if (b) *b = m_B;
}

CTrafLoad::CTrafLoad(const CTrafLoad& other)
    : m_No(other.m_No),
      m_LineNo(other.m_LineNo),
      m_Name(other.m_Name),
      m_PrintFlag(other.m_PrintFlag),
      m_PrintText(other.m_PrintText),
      m_PrintLc(other.m_PrintLc) {
    m_Tracks.reserve(other.m_Tracks.size());
    for (const auto& t : other.m_Tracks) m_Tracks.push_back(std::make_unique<CTrafTrack>(*t));
}

CTrafLoad::~CTrafLoad() {
    while (!m_Tracks.empty()) m_Tracks.pop_back();
}

void CTrafLoad::AddTrafTrack(std::unique_ptr<CTrafTrack> track) {
    if (track) m_Tracks.push_back(std::move(track));
}

CTrafTrack* CTrafLoad::GetTrafTrackPtr(int no) const {
    for (const auto& t : m_Tracks)
        if (t->GetTrafTrackNo() == no) return t.get();
    return nullptr;
}

// For no = 100 the maxima go to 100 to 105 and the minima to 106 to 111, so "PL-Min " is case 106.
// The prefixes end in a space because the name is joined on directly.
void CTrafLoad::AddTrafficLoadcases(CStructure* structure, int no, const std::string& name) {
    // Keep in load-case offset order.
    static const char* const kCasePrefixes[12] = {"PL-Max ", "PM-Max ", "PN-Max ", "ML-Max ", "MM-Max ", "MN-Max ",
                                                  "PL-Min ", "PM-Min ", "PN-Min ", "ML-Min ", "MM-Min ", "MN-Min "};
    if (!structure) return;
    for (int i = 0; i < 12; ++i) {
        // A number already in use is passed over whatever its case holds, so a repeated call adds
        // nothing and does not rename.
        if (structure->GetLoadcasePtr(no + i)) continue;
        auto lc = std::make_unique<CLoadcase>(no + i, kCasePrefixes[i] + name, 1);
        // Both settings must come before the move below, which leaves lc null.
        lc->SetActive(0);
        lc->SetTraffic();
        structure->AddLoadcase(std::move(lc));
    }
}
