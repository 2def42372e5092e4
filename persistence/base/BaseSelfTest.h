#pragma once
// CTestOfVexaBase: the census of a model base's element records, run by the base self-test
// listings. It reads only, and leaves the binding's base as open or closed as it found it.
#include <string>

class CVexaBase;

class CTestOfVexaBase {
public:
    CTestOfVexaBase() = default;
    virtual ~CTestOfVexaBase() = default;
    void SetBase(CVexaBase* base) { m_Base = base; }
    CVexaBase* GetBase() const { return m_Base; }
    // Appends the heading, the rule and the counts of the elements numbered above and below 0 of
    // structure 1; 1. Without a binding, or with a base that does not open, both counts are 0.
    int TestAvailableElements(std::string& text);

private:
    CVexaBase* m_Base = nullptr;  // not owned
};
