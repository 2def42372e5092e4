#pragma once
// CEigenMode: one natural vibration mode of a model (frequency, six modal masses, mode shape).
// CBucklingMode: one buckling mode of a model (buckling eigenvalue, mode shape).
// The mode shape is a list of displacement records, one per node in ascending node number, each
// carrying the mode number as its load combination and code 1.
//
// The model owns its modes; a mode owns its displacement records. Copies are deep.
#include <memory>
#include <vector>

#include "model/Displace.h"

class CEigenMode;
class CBucklingMode;
using CEigenModeList = std::vector<std::unique_ptr<CEigenMode>>;
using CBucklingModeList = std::vector<std::unique_ptr<CBucklingMode>>;

// The calculation status of a mode: made, accepted though the iteration did not converge within
// its iterations (the last iteration's values kept), or failed (no frequency, no shape).
enum : int { MODE_STATUS_NEW = 0, MODE_STATUS_NOT_CONVERGED = 1, MODE_STATUS_FAILED = -1 };

class CEigenMode {
public:
    CEigenMode() = default;
    CEigenMode(int modeNo, int modelNo) : m_ModeNo(modeNo), m_ModelNo(modelNo) {}
    CEigenMode(const CEigenMode& other);
    CEigenMode& operator=(const CEigenMode&) = delete;
    virtual ~CEigenMode();

    int GetEigenModeNo() const { return m_ModeNo; }
    void SetEigenModeNo(int no) { m_ModeNo = no; }
    int GetModelNo() const { return m_ModelNo; }
    void SetModelNo(int no) { m_ModelNo = no; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetCalcStatus() const { return m_CalcStatus; }
    void SetCalcStatus(int status) { m_CalcStatus = status; }
    double GetEigenFreq() const { return m_EigenFreq; }
    void SetEigenFreq(double f) { m_EigenFreq = f; }
    void GetModalMass(double* masses) const;
    void SetModalMass(const double* masses);

    CDisplaceList* GetModeDisplList() { return &m_Displ; }
    // The first record with that node number; null when none.
    CDisplace* GetModeDisplacePtr(int nodeNo) const;
    // Keeps ascending node numbers; a record of a node already present goes behind it.
    void AddModeDisplace(std::unique_ptr<CDisplace> displace);
    void EmptyModeDisplaceList();

private:
    int m_ModeNo = 0;
    int m_ModelNo = 0;
    int m_Type = 0;
    int m_CalcStatus = 0;
    double m_EigenFreq = 0.0;
    double m_ModalMass[6] = {};
    CDisplaceList m_Displ;
};

class CBucklingMode {
public:
    CBucklingMode() = default;
    CBucklingMode(int modeNo, int modelNo) : m_ModeNo(modeNo), m_ModelNo(modelNo) {}
    CBucklingMode(const CBucklingMode& other);
    CBucklingMode& operator=(const CBucklingMode&) = delete;
    virtual ~CBucklingMode();

    int GetModeNo() const { return m_ModeNo; }
    void SetModeNo(int no) { m_ModeNo = no; }
    int GetModelNo() const { return m_ModelNo; }
    void SetModelNo(int no) { m_ModelNo = no; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetCalcStatus() const { return m_CalcStatus; }
    void SetCalcStatus(int status) { m_CalcStatus = status; }
    double GetEigenVal() const { return m_EigenVal; }
    void SetEigenVal(double v) { m_EigenVal = v; }

    CDisplaceList* GetModeDisplList() { return &m_Displ; }
    CDisplace* GetModeDisplacePtr(int nodeNo) const;
    void AddModeDisplace(std::unique_ptr<CDisplace> displace);
    void EmptyModeDisplaceList();

private:
    int m_ModeNo = 0;
    int m_ModelNo = 0;
    int m_Type = 0;
    int m_CalcStatus = 0;
    double m_EigenVal = 0.0;
    CDisplaceList m_Displ;
};
