#pragma once
// CLibProfile: one standard steel profile of the model's profile library: 30 values (value 0 the
// family number, values 1 to 29 the numbers of its table row; mm, mm2, mm4) and its designation.
// The project root owns the library; a key section refers to profile i by type 10000 + i.
#include <string>

class CLibProfile {
public:
    static constexpr int kValueCount = 30;
    CLibProfile(const double* values, const std::string& name) : m_Name(name) {
        for (int i = 0; i < kValueCount; ++i) m_Values[i] = values ? values[i] : 0.0;
    }
    CLibProfile(const CLibProfile&) = default;
    CLibProfile& operator=(const CLibProfile&) = default;
    virtual ~CLibProfile() = default;

    double* GetValues() { return m_Values; }
    const double* GetValues() const { return m_Values; }
    const std::string& GetName() const { return m_Name; }

private:
    double m_Values[kValueCount] = {};
    std::string m_Name;
};
