/*
 * Builds and copies analysis records and moves their run statistics in and out as plain int
 * arrays. Each constructor allocates the duration, so GetAnDurPtr has an object to hand out from
 * construction on.
 */
#include "model/Analysis.h"

CAnalysis::CAnalysis() : m_Duration(std::make_unique<CTimeSpan>(0, 0, 0, 0)) {}

CAnalysis::CAnalysis(int no, const std::string& name)
    : m_No(no), m_Name(name), m_Duration(std::make_unique<CTimeSpan>(0, 0, 0, 0)) {}

// The unique_ptr duration rules out a defaulted copy, so members are listed by hand; a new field
// left out here would silently keep its initial value in copies.
CAnalysis::CAnalysis(const CAnalysis& other)
    : m_No(other.m_No),
      m_Name(other.m_Name),
      m_AnType(other.m_AnType),
      m_ModelNo(other.m_ModelNo),
      m_FirstCalcGroup(other.m_FirstCalcGroup),
      m_LastCalcGroup(other.m_LastCalcGroup),
      m_StepCalcGroup(other.m_StepCalcGroup),
      m_AnalysisTime(other.m_AnalysisTime),
      m_AnSetupNo(other.m_AnSetupNo),
      m_Status(other.m_Status),
      m_StartFreq(other.m_StartFreq),
      m_StopFreq(other.m_StopFreq),
      m_MaxNoOfIter(other.m_MaxNoOfIter),
      m_Threshold(other.m_Threshold),
      m_Duration(std::make_unique<CTimeSpan>(other.m_Duration ? *other.m_Duration : CTimeSpan())) {
    for (int i = 0; i < kRunStatCount; ++i) m_RunStat[i] = other.m_RunStat[i];
}

CAnalysis::~CAnalysis() = default;

// A null array leaves the stored statistics unchanged; any other must hold at least kRunStatCount
// ints.
void CAnalysis::SetRunStatistics(const int* stats) {
    if (!stats) return;
    for (int i = 0; i < kRunStatCount; ++i) m_RunStat[i] = stats[i];
}

void CAnalysis::GetRunStatistics(int* stats) const {
    if (!stats) return;
    for (int i = 0; i < kRunStatCount; ++i) stats[i] = m_RunStat[i];
}
