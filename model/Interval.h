#pragma once
// CInterval: a plain pair of numbers from ... to (both ends included), used by the result orders of the
// listings and by the output command.
class CInterval {
public:
    CInterval() = default;
    CInterval(int from, int to) : m_From(from), m_To(to) {}
    CInterval(const CInterval& other) = default;
    CInterval& operator=(const CInterval& other) = default;
    virtual ~CInterval() = default;

    int GetFrom() const { return m_From; }
    void SetFrom(int from) { m_From = from; }
    int GetTo() const { return m_To; }
    void SetTo(int to) { m_To = to; }

private:
    int m_From = 0;
    int m_To = 0;
};
