#pragma once
// CTextSink: where formatted text goes, line by line, as it is made: a string, a file being
// replaced, or the chunks a listing window shows. A writer of text calls Write for each piece and
// EndRecord after each whole record (a record is one or more whole lines), so that a sink that
// cuts its text into pieces cuts only between records. A sink never fails a Write: a sink that can
// fail remembers the failure and reports it when it is closed.
#include <string>
#include <string_view>

namespace vx {

class CTextSink {
public:
    virtual ~CTextSink() = default;
    virtual void Write(std::string_view text) = 0;
    // After a whole record; nothing for sinks that keep their text in one piece.
    virtual void EndRecord() {}
    // Whether EndRecord matters to the sink. Where it does not, a writer may gather the text of
    // many records and hand it on in one Write.
    virtual bool CutsAtRecords() const { return false; }
};

// Appends to a string the caller owns.
class CStringSink : public CTextSink {
public:
    explicit CStringSink(std::string* out) : m_Out(out) {}
    void Write(std::string_view text) override { m_Out->append(text); }

private:
    std::string* m_Out;  // not owned
};

}  // namespace vx
