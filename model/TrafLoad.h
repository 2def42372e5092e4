#pragma once
// CTrafLoad: a traffic load: a named load on one traffic line made of tracks. Its number is also the
// first of the twelve result numbers the traffic evaluation writes.
// CTrafTrack: one track: a load model (type 1 and 6 road and pedestrian loads, 2 UIC 71 train,
// 3 SW/0 or SW/2 train, 4 subway train) with its eight values.
// CTrafPosition: two position numbers and a list of loads; nothing in the system fills one.
//
// The project root owns the traffic loads; a load owns its tracks, a track its positions.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"

class CLoad;
class CStructure;
class CTrafLoad;
class CTrafPosition;
class CTrafTrack;

using CTrafLoadList = std::vector<std::unique_ptr<CTrafLoad>>;
using CTrafTrackList = std::vector<std::unique_ptr<CTrafTrack>>;
using CTrafPositionList = std::vector<std::unique_ptr<CTrafPosition>>;
using CLoadList = std::vector<std::unique_ptr<CLoad>>;

class CTrafPosition {
public:
    CTrafPosition();
    CTrafPosition(int no1, int no2);
    // Copies the two numbers only.
    CTrafPosition(const CTrafPosition& other);
    CTrafPosition& operator=(const CTrafPosition&) = delete;
    virtual ~CTrafPosition();

    void SetTrafPositionNo(int no1, int no2) {
        m_No1 = no1;
        m_No2 = no2;
    }
    int GetTrafPositionNo() const { return m_No1; }
    CLoadList* GetTrafPositionLoadList() { return &m_Loads; }
    // Appends; the position owns the load from then on.
    void AddLoad(std::unique_ptr<CLoad> load);

private:
    int m_No1 = 0;
    int m_No2 = 0;
    CLoadList m_Loads;
};

class CTrafTrack {
public:
    // The eight values in the order every operation takes and gives them.
    enum Value { V_ECC_MAX, V_ECC_MIN, V_Q, V_P1, V_P2, V_P3, V_A, V_B, V_COUNT };

    CTrafTrack() = default;
    // Note the order: direction before type; then the eight values in the order of Value.
    CTrafTrack(int no, int direction, int type, double eccMax, double eccMin, double q, double p1, double p2,
               double p3, double a, double b);
    CTrafTrack(const CTrafTrack& other);
    CTrafTrack& operator=(const CTrafTrack&) = delete;
    virtual ~CTrafTrack() = default;

    void SetTrafTrackNo(int no) { m_No = no; }
    int GetTrafTrackNo() const { return m_No; }
    void SetTrafType(int type) { m_Type = type; }
    int GetTrafType() const { return m_Type; }
    void SetTrafDirection(int direction) { m_Direction = direction; }
    int GetTrafDirection() const { return m_Direction; }
    void SetTrafTrackValues(double eccMax, double eccMin, double q, double p1, double p2, double p3, double a,
                            double b);
    // A null pointer skips that value.
    void GetTrafTrackValues(double* eccMax, double* eccMin, double* q, double* p1, double* p2, double* p3,
                            double* a, double* b) const;
    double GetQ() const { return m_Q; }
    double GetTrafTrackAdist() const { return m_A; }
    double GetTrafTrackBdist() const { return m_B; }
    CTrafPositionList* GetTrafTrackPositionList() { return &m_Positions; }

private:
    int m_No = 0;
    int m_Type = 0;
    int m_Direction = 0;
    // Stored with EccMin before EccMax.
    double m_EccMin = 0.0;
    double m_EccMax = 0.0;
    double m_Q = 0.0;   // kN/m
    double m_P1 = 0.0;  // kN
    double m_P2 = 0.0;  // kN
    double m_P3 = 0.0;  // kN (vehicle length in m for the subway train)
    double m_A = 0.0;   // m
    double m_B = 0.0;   // m
    CTrafPositionList m_Positions;
};
VX_OBJLIST_NUMBER(CTrafTrack, GetTrafTrackNo);

// Column head and unit of each of the eight track values in the traffic-load listing, in value order.
struct CTrafTrackValueHead {
    const char* head;
    const char* unit;
};
extern const CTrafTrackValueHead kTrafTrackValueHeads[CTrafTrack::V_COUNT];
// The listing's group title of a track type; null for a type that is no traffic load model.
const char* TrafTrackGroupTitle(int type);

class CTrafLoad {
public:
    CTrafLoad() = default;
    CTrafLoad(int no, int lineNo, const std::string& name) : m_No(no), m_LineNo(lineNo), m_Name(name) {}
    // Number, line number, name, print fields and a copy of every track.
    CTrafLoad(const CTrafLoad& other);
    CTrafLoad& operator=(const CTrafLoad&) = delete;
    virtual ~CTrafLoad();

    void SetTrafLoadNo(int no) { m_No = no; }
    int GetTrafLoadNo() const { return m_No; }
    void SetTrafLineNo(int no) { m_LineNo = no; }
    int GetTrafLineNo() const { return m_LineNo; }
    void SetName(const std::string* name) { m_Name = name ? *name : std::string(); }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    std::string* GetName() { return &m_Name; }
    CTrafTrackList* GetTrafTrackList() { return &m_Tracks; }
    const CTrafTrackList* GetTrafTrackList() const { return &m_Tracks; }
    void SetPrintTrafLoad(int flag) { m_PrintFlag = flag; }
    int GetPrintTrafLoad() const { return m_PrintFlag; }
    void SetStrPrintTrafLoad(const std::string& text) { m_PrintText = text; }
    std::string GetStrPrintTrafLoad() const { return m_PrintText; }
    void SetPrintLc(int lc) { m_PrintLc = lc; }
    int GetPrintLc() const { return m_PrintLc; }
    // Appends; the load owns the track from then on.
    void AddTrafTrack(std::unique_ptr<CTrafTrack> track);
    // The first track with that number; null when none.
    CTrafTrack* GetTrafTrackPtr(int no) const;
    // The load-case results of traffic load `no` go to load cases no to no + 11: the maximum of PL,
    // PM, PN, ML, MM and MN, then their minimum. Makes each of them that does not exist, named by
    // its prefix ("PL-Max ", ..., "MN-Min ") followed by `name`, inactive and of the traffic type;
    // load cases that exist are never changed.
    static void AddTrafficLoadcases(CStructure* structure, int no, const std::string& name);

private:
    int m_No = 0;
    int m_LineNo = 0;
    std::string m_Name;
    CTrafTrackList m_Tracks;
    int m_PrintFlag = 0;
    std::string m_PrintText;
    int m_PrintLc = 999;
};
VX_OBJLIST_NUMBER(CTrafLoad, GetTrafLoadNo);
