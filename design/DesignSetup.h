#pragma once
// CDesignSetup: a numbered, named choice of cross-sections and load combinations to design.
// Type 0 selects by element numbers, 1 by reference line and station; combination code 2 takes
// load combinations, 4 sorted combinations. The project root owns the setups by number.
// This is the data model as far as the model's lists need it.
#include <string>

class CDesignSetup {
public:
    CDesignSetup() = default;
    CDesignSetup(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CDesignSetup(const CDesignSetup&) = default;
    CDesignSetup& operator=(const CDesignSetup&) = default;
    virtual ~CDesignSetup() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetCombCode() const { return m_CombCode; }
    void SetCombCode(int code) { m_CombCode = code; }

private:
    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_CombCode = 2;
};
