#pragma once
// CTrafLine: a traffic line: the chain of beam elements along which traffic can stand, divided into
// load positions, with the unit load cases the analysis solves for each position (odd numbers 2k-1
// the centric unit force of position k, even numbers 2k the unit moment of its eccentricity).
// CTrafLineElem: one element of a line. CTrafLineInp: one input row the element list was made from.
// CTrafLoadData: one load position.
//
// The project root owns the lines; a line owns its four lists and everything in them, the unit load
// cases included. Lengths and distances in m.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjListNumber.h"

class CLoadcase;
class CStructure;
class CTrafLine;
class CTrafLineElem;
class CTrafLineInp;
class CTrafLoad;
class CTrafLoadData;

using CTrafLineList = std::vector<std::unique_ptr<CTrafLine>>;
using CTrafLineElemList = std::vector<std::unique_ptr<CTrafLineElem>>;
using CTrafLineInpList = std::vector<std::unique_ptr<CTrafLineInp>>;
using CTrafLoadDataList = std::vector<std::unique_ptr<CTrafLoadData>>;
using CLoadcaseList = std::vector<std::unique_ptr<CLoadcase>>;

class CTrafLineElem {
public:
    CTrafLineElem() = default;
    CTrafLineElem(int elementNo, int posNo) : m_ElementNo(elementNo), m_PosNo(posNo) {}
    CTrafLineElem(const CTrafLineElem& other) = default;
    CTrafLineElem& operator=(const CTrafLineElem& other) = default;
    virtual ~CTrafLineElem() = default;

    void SetTrafLineElemNo(int elementNo, int posNo) {
        m_ElementNo = elementNo;
        m_PosNo = posNo;
    }
    int GetTrafLineElemNo() const { return m_ElementNo; }
    // How many load positions lie on this element.
    int GetTrafLineElemPosNo() const { return m_PosNo; }
    // 1-based number of the element's first position along the line.
    void SetTrafLineElemAccPosNo(int no) { m_AccPosNo = no; }
    int GetTrafLineElemAccPosNo() const { return m_AccPosNo; }
    void SetTrafLineElemLength(double length) { m_Length = length; }
    double GetTrafLineElemLength() const { return m_Length; }
    // Distance along the line at which the element begins.
    void SetTrafLineElemAccum(double accum) { m_Accum = accum; }
    double GetTrafLineElemAccum() const { return m_Accum; }

private:
    int m_ElementNo = 0;
    int m_PosNo = 0;
    int m_AccPosNo = 0;
    double m_Length = 0.0;
    double m_Accum = 0.0;
};
VX_OBJLIST_NUMBER(CTrafLineElem, GetTrafLineElemNo);

class CTrafLineInp {
public:
    CTrafLineInp() = default;
    CTrafLineInp(int from, int to, int inc, int posNo, double minPosDist)
        : m_From(from), m_To(to), m_Inc(inc), m_PosNo(posNo), m_MinPosDist(minPosDist) {}
    CTrafLineInp(const CTrafLineInp& other) = default;
    CTrafLineInp& operator=(const CTrafLineInp& other) = default;
    virtual ~CTrafLineInp() = default;

    void SetFromElemNo(int no) { m_From = no; }
    int GetFromElemNo() const { return m_From; }
    void SetToElemNo(int no) { m_To = no; }
    int GetToElemNo() const { return m_To; }
    void SetElemInc(int inc) { m_Inc = inc; }
    int GetElemInc() const { return m_Inc; }
    void SetPosNo(int no) { m_PosNo = no; }
    int GetPosNo() const { return m_PosNo; }
    void SetMinPosDist(double d) { m_MinPosDist = d; }
    double GetMinPosDist() const { return m_MinPosDist; }
    // All five in declaration order; a null pointer skips that value.
    void GetTrafLineData(int* from, int* to, int* inc, int* posNo, double* minPosDist) const;

private:
    int m_From = 0;
    int m_To = 0;
    int m_Inc = 0;
    int m_PosNo = 0;
    double m_MinPosDist = 0.0;
};

class CTrafLoadData {
public:
    CTrafLoadData() = default;
    CTrafLoadData(int ulcNo, double posDist, double accumDist)
        : m_ULcNo(ulcNo), m_PosDist(posDist), m_AccumDist(accumDist) {}
    CTrafLoadData(const CTrafLoadData& other) = default;
    CTrafLoadData& operator=(const CTrafLoadData& other) = default;
    virtual ~CTrafLoadData() = default;

    void SetTrafLoadData(int ulcNo, double posDist, double accumDist) {
        m_ULcNo = ulcNo;
        m_PosDist = posDist;
        m_AccumDist = accumDist;
    }
    void GetTrafLoadData(int* ulcNo, double* posDist, double* accumDist) const {
        if (ulcNo) *ulcNo = m_ULcNo;
        if (posDist) *posDist = m_PosDist;
        if (accumDist) *accumDist = m_AccumDist;
    }
    // Number of the position's centric unit load case (2k - 1 for position k).
    int GetTrafLoadULcNo() const { return m_ULcNo; }
    // Length of line the position stands for.
    double GetPosDist() const { return m_PosDist; }
    // Station of the position's centre along the line.
    double GetAccumDist() const { return m_AccumDist; }

private:
    int m_ULcNo = 0;
    double m_PosDist = 0.0;
    double m_AccumDist = 0.0;
};

class CTrafLine {
public:
    CTrafLine();
    CTrafLine(int no, const std::string& name);
    // Copies the scalars and the name and every item of the four lists.
    CTrafLine(const CTrafLine& other);
    CTrafLine& operator=(const CTrafLine&) = delete;
    virtual ~CTrafLine();

    void SetTrafLineNo(int no) { m_No = no; }
    int GetTrafLineNo() const { return m_No; }
    void SetPosCount(int count) { m_PosCount = count; }
    int GetPosCount() const { return m_PosCount; }
    void SetMinPosDist(double d) { m_MinPosDist = d; }
    double GetMinPosDist() const { return m_MinPosDist; }
    void SetName(const std::string* name) { m_Name = name ? *name : std::string(); }
    void SetName(const char* name) { m_Name = name ? name : ""; }
    std::string* GetName() { return &m_Name; }

    CTrafLineElemList* GetTrafLineElemList() { return &m_Elems; }
    CTrafLineInpList* GetTrafLineInpList() { return &m_Inps; }
    CLoadcaseList* GetLoadcaseList() { return &m_Loadcases; }
    CTrafLoadDataList* GetTrafLoadDataList() { return &m_LoadData; }

    // Append; the line owns the record from then on.
    void AddTrafLineElem(std::unique_ptr<CTrafLineElem> elem);
    // Appends the record of an element of `length` (m) on which `positions` load positions are
    // asked for, at least `minDist` apart when minDist is above 0: min(positions, length / minDist)
    // truncated, and at least 1. Its accumulated length runs on from the end of the last record.
    void AppendTrafLineElem(int elementNo, double length, int positions, double minDist);
    void AddTrafLineInp(std::unique_ptr<CTrafLineInp> inp);

    // The first element record with that element number; null when none.
    CTrafLineElem* GetTrafLineElemPtr(int elementNo) const;
    // The first position whose unit-load-case number is that number (only odd numbers have one).
    CTrafLoadData* GetTrafLoadDataPtr(int ulcNo) const;
    // Accumulated distance / position distance of the position of that unit load case; 0.0 when none.
    double CalcDistToAccPosByLcNo(int ulcNo) const;
    double CalcDistToAccPosByLcPtr(const CLoadcase* loadcase) const;
    double CalcPosDistByLcNo(int ulcNo) const;
    double CalcPosDistByLcPtr(const CLoadcase* loadcase) const;
    // Accumulated distance of the last position; 0.0 without positions.
    double GetDistToLastPos() const;
    // Where the last element record ends along the line (m); 0.0 without records.
    double GetLineLength() const;

    // Per element record, in list order: true when the line runs from the element's node 2 to its
    // node 1, so that a distance along the line measured on that element is its length less the
    // distance from node 1 (a descending range, or elements numbered against the line). The
    // element shares a node with the record before it or, for the first, the one after it; one
    // that shares none is judged by its axis against the way to its neighbour; a lone element
    // runs from node 1. Elements the structure does not know run from node 1.
    std::vector<bool> ElementsAgainstLine(const CStructure* structure) const;
    // Rebuilds the unit load cases and positions from the element records (the traffic load is not
    // used). Elements the structure does not know give no positions. The positions stand at the
    // centres of equal parts of each element, numbered along the line whichever way its elements
    // run (ElementsAgainstLine).
    void MakeTrafLineLoads(CStructure* structure, CTrafLoad* load);
    // Where the j-th of n equal parts of an element of `length` lies on the element, from its node
    // 1 (m), for the part counted along the line: [x1, x2] with x1 < x2.
    static void PartOnElement(double length, int n, int j, bool against, double* x1, double* x2);
    // Deletes every unit load case of the line.
    void DeleteTrafLineLoads();

private:
    int m_No = 0;
    int m_PosCount = 0;
    double m_MinPosDist = 0.0;
    std::string m_Name;
    CTrafLineElemList m_Elems;
    CTrafLineInpList m_Inps;
    CLoadcaseList m_Loadcases;
    CTrafLoadDataList m_LoadData;
};
VX_OBJLIST_NUMBER(CTrafLine, GetTrafLineNo);
