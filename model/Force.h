#pragma once
// CForce: a design force: the six section forces that one load case or combination gives at one
// cross-section (element and x/L), with its result code, combination number, limit state, origin and
// long-term combination, and the section design result attached once the section is designed for it.
//
// A force is owned by the list or array that holds it; it owns its attached result. The result store
// keeps section forces as plain numbers and hands them out as new forces (type 1).
// Components by index: 0 PL (Vx), 1 PM (N, compression negative), 2 PN (Vy), 3 ML (Mx), 4 MM (T),
// 5 MN (My); kN and kNm.
#include <cstddef>
#include <memory>
#include <vector>

#include "model/OwnedRecord.h"

class CForce;
class CSectionRes;
class CWorkSection;

using CForceList = std::vector<std::unique_ptr<CForce>>;

class CForce {
public:
    CForce() = default;
    explicit CForce(int loadCombNo) : m_LoadCombNo(loadCombNo) {}
    CForce(int loadCombNo, int elementNo, double xOverL)
        : m_LoadCombNo(loadCombNo), m_ElementNo(elementNo), m_XoverL(xOverL) {}
    // Limit state first.
    CForce(int limitState, int loadCombNo, int elementNo, double xOverL)
        : m_LoadCombNo(loadCombNo), m_ElementNo(elementNo), m_XoverL(xOverL), m_LimitState(limitState) {}
    // Copies every field; an attached result is copied deeply.
    CForce(const CForce& other) = default;
    CForce& operator=(const CForce&) = delete;
    virtual ~CForce() = default;

    void SetLoadCombNo(int no) { m_LoadCombNo = no; }
    int GetLoadCombNo() const { return m_LoadCombNo; }
    void SetElementNo(int no) { m_ElementNo = no; }
    int GetElementNo() const { return m_ElementNo; }
    // The element-number field under the name the reference-line forces use.
    void SetRefLineNo(int no) { m_ElementNo = no; }
    int GetRefLineNo() const { return m_ElementNo; }
    void SetXoverL(double x) { m_XoverL = x; }
    double GetXoverL() const { return m_XoverL; }
    // The x/L field under the name the reference-line forces use.
    void SetStationNo(double x) { m_XoverL = x; }
    double GetStationNo() const { return m_XoverL; }
    void SetCode(int code) { m_Code = code; }
    int GetCode() const { return m_Code; }
    void SetLimitState(int limitState) { m_LimitState = limitState; }
    int GetLimitState() const { return m_LimitState; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetLongTermCombNo(int no) { m_LongTermCombNo = no; }
    int GetLongTermCombNo() const { return m_LongTermCombNo; }

    // Index 0..5; any other index changes nothing.
    void SetForce(int index, double value) {
        if (index >= 0 && index < 6) m_Force[index] = value;
    }
    // Index 0..4 gives that component; every other index gives component 5.
    double GetForce(int index) const { return (index >= 0 && index < 5) ? m_Force[index] : m_Force[5]; }
    void SetForces(const double* forces) {
        for (int i = 0; i < 6; ++i) m_Force[i] = forces[i];
    }
    void GetForces(double* forces) const {
        for (int i = 0; i < 6; ++i) forces[i] = m_Force[i];
    }
    // Negates Vy and My (components 2 and 5); applying it twice restores the forces.
    void TransformForces() {
        m_Force[2] = -m_Force[2];
        m_Force[5] = -m_Force[5];
    }

    // Attaches the given result (the force owns it from then on) and hands back the one attached
    // before, which the caller then owns; nothing is deleted. A template so that the result's class
    // need not be complete where the force is compiled.
    template <class R>
    CSectionRes* SetSectionResPtr(std::unique_ptr<R> result) {
        CSectionRes* previous = m_SectionRes.Release();
        m_SectionRes.Reset(result.release());
        return previous;
    }
    CSectionRes* SetSectionResPtr(std::nullptr_t) { return m_SectionRes.Release(); }
    CSectionRes* GetSectionResPtr() const { return m_SectionRes.Get(); }
    // Deletes the attached result, if any, and attaches a new one made from this force and the
    // work section: one record per design object of the section. Returns it (the force owns it).
    CSectionRes* CreateSectionRes(CWorkSection* section);

private:
    int m_LoadCombNo = 0;
    int m_ElementNo = 0;
    double m_XoverL = 0.0;
    int m_Code = 0;
    int m_LimitState = 0;
    int m_Type = 0;
    int m_LongTermCombNo = 0;
    double m_Force[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    COwnedRecord<CSectionRes> m_SectionRes;
};
