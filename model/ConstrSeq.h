#pragma once
// CConstrSeq: one construction stage: a named set of element numbers with birth and termination
// times.
//
// The project root owns the stages and finds them by number; a stage owns its number array.
#include <memory>
#include <string>
#include <vector>

class CConstrSeq;
using CConstrSeqList = std::vector<std::unique_ptr<CConstrSeq>>;

class CConstrSeq {
public:
    CConstrSeq() = default;
    CConstrSeq(int no, const std::string& name) : m_No(no), m_Name(name) {}
    CConstrSeq(const CConstrSeq& other) = default;
    CConstrSeq& operator=(const CConstrSeq&) = delete;
    virtual ~CConstrSeq() = default;

    void SetNo(int no) { m_No = no; }
    int GetNo() const { return m_No; }
    void SetName(const std::string& name) { m_Name = name; }
    std::string GetName() const { return m_Name; }
    void SetBirth(double t) { m_Birth = t; }
    double GetBirth() const { return m_Birth; }
    void SetTermination(double t) { m_Termination = t; }
    double GetTermination() const { return m_Termination; }
    // The stage owns the numbers handed to it.
    void SetElemNoArray(std::vector<int> numbers) { m_ElemNo = std::move(numbers); }
    std::vector<int>* GetElemNoArray() { return &m_ElemNo; }
    const std::vector<int>* GetElemNoArray() const { return &m_ElemNo; }
    // Appends n unless it is there already; 1 in both cases.
    int AddElemNo(int n);

private:
    int m_No = 0;
    std::string m_Name;
    double m_Birth = 0.0;
    double m_Termination = 0.0;
    std::vector<int> m_ElemNo;
};
