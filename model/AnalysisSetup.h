/*
 * Holds a numbered, named set of option values behind plain setters and getters. Values are stored
 * exactly as given, with no range check or conversion, so whoever reads an option has to interpret
 * and limit it.
 */
#pragma once
// CAnalysisSetup: solver options shared by analyses. The analysis run reads only the include-axial
// option; the other options belong to the solvers and views that read them.
//
// The project root owns the setups and finds them by number.
#include <memory>
#include <string>
#include <vector>

// The list holds setups through unique_ptr, so a raw pointer to one survives growth of the vector
// and ends with its entry.
class CAnalysisSetup;
using CAnalysisSetupList = std::vector<std::unique_ptr<CAnalysisSetup>>;

class CAnalysisSetup {
public:
    CAnalysisSetup() = default;
    // Sets number and name only; the options start from the initial values given with the fields.
    CAnalysisSetup(int no, const std::string& name) : m_No(no), m_Name(name) {}
    // The copy takes the number too, so it needs SetNo before both can be told apart in one list.
    CAnalysisSetup(const CAnalysisSetup& other) = default;
    CAnalysisSetup& operator=(const CAnalysisSetup&) = delete;
    virtual ~CAnalysisSetup() = default;

    void SetNo(int no) { m_No = no; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    void SetIncludeAxial(int v) { m_IncludeAxial = v; }
    int GetIncludeAxial() const { return m_IncludeAxial; }
    void SetNodeOpti(int v) { m_NodeOpti = v; }
    int GetNodeOpti() const { return m_NodeOpti; }
    void SetSaveOption(int v) { m_SaveOption = v; }
    int GetSaveOption() const { return m_SaveOption; }
    void SetAnOption(int v) { m_AnOption = v; }
    int GetAnOption() const { return m_AnOption; }
    void SetAnSteps(int v) { m_AnSteps = v; }
    int GetAnSteps() const { return m_AnSteps; }
    void SetAccumulate(int v) { m_Accumulate = v; }
    int GetAccumulate() const { return m_Accumulate; }
    void SetStartFreq(double v) { m_StartFreq = v; }
    double GetStartFreq() const { return m_StartFreq; }
    void SetStopFreq(double v) { m_StopFreq = v; }
    double GetStopFreq() const { return m_StopFreq; }
    // Kept as a double, so a fractional value survives here and a reader that needs a whole count
    // must convert it.
    void SetMaxNoOfIter(double v) { m_MaxNoOfIter = v; }
    double GetMaxNoOfIter() const { return m_MaxNoOfIter; }
    void SetThreshold(double v) { m_Threshold = v; }
    double GetThreshold() const { return m_Threshold; }
    void SetOverRelFac(double v) { m_OverRelFac = v; }
    double GetOverRelFac() const { return m_OverRelFac; }

private:
    int m_No = 0;
    // Applies to a default-constructed setup, which also has number 0; the two-argument
    // constructor replaces both.
    std::string m_Name = "Default";
    int m_IncludeAxial = 0;
    int m_NodeOpti = 0;
    int m_SaveOption = 0;
    int m_AnOption = 0;
    int m_AnSteps = 0;
    int m_Accumulate = 0;
    double m_StartFreq = 0.0;
    double m_StopFreq = 0.0;
    double m_MaxNoOfIter = 0.0;
    double m_Threshold = 0.0;
    // The one option that does not start at zero.
    double m_OverRelFac = 0.9;
};
