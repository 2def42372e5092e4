#pragma once
// CTendon: a numbered prestressing tendon of the project. The project root owns the tendons by
// number. This is the data model as far as the model's lists need it; geometry, losses and
// stressing belong to the tendon operations.
#include <string>

class CTendon {
public:
    CTendon() = default;
    CTendon(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CTendon(const CTendon&) = default;
    CTendon& operator=(const CTendon&) = default;
    virtual ~CTendon() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

private:
    int m_No = 0;
    std::string m_Name;
};
