// The converter object, its reading loop and its message framework.
//
// The reading loop every group reader runs (RunPass), in this order:
//  1. Take the length of the text; the pass result and the insert and delete counters start at 0.
//  2. While the cursor is before the end:
//     1. skip to the next letter (IsLetter);
//     2. recognise the keyword there (RecogniseKeyword); a code of another group is passed over,
//        its values skipped character by character with the rest of the text;
//     3. for a code of the group: count it, note its line (NoteCommandLine), set the values to 0 when
//        the group starts every command from zeros, read its values in the group's layout
//        (ReadValues: a run stops at its first failed read; then the group's readMore), test for a surplus
//        number, call the checker (messages and the two flags only) and, without an error, the
//        applier; after an applied command the model binds its pointers again when an object left
//        a list (CStructure::RebindIfStale), as the interpreter does after every line;
//     4. an error or a warning makes the pass result 1;
//     5. a group that says so sets its integer values to 0.
//  3. Give the pass result.
//
// Messages are pieces appended to the error or the warning text (Put, PutText, PutNo, PutEnd);
// the converter never removes one. Each message is kept as well with the line of its command.
#include "frame_app/convert/FrameConvert.h"

#include "frame_app/convert/ConvertTexts.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"

using vx::convert::Text;

namespace {

// The most numbers one command's range may name, as the interpreter allows.
constexpr long long kMaxRangeNumbers = 1000000;

}  // namespace

CFrameConvert::CFrameConvert() = default;

CFrameConvert::CFrameConvert(std::string* text) : m_text(text) {}

CFrameConvert::~CFrameConvert() {
    // The pending lines go from the tail, as they were collected.
    while (!m_pendingRefLines.empty()) m_pendingRefLines.pop_back();
}

void CFrameConvert::SetText(std::string* text) {
    m_text = text;
    m_cursor = 0;
}

int CFrameConvert::InRange(int descending, int current, int last) {
    return descending ? (current >= last ? 1 : 0) : (last >= current ? 1 : 0);
}

int CFrameConvert::NormaliseIncrement(int first, int last, int* increment) {
    if (first == 0 && last == 0) {
        *increment = 1;
        return 0;
    }
    if (first == last)
        *increment = 1;
    else if (first < last && *increment <= 0)
        *increment = 1;
    else if (last < first && *increment >= 0)
        *increment = -1;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Ranges

void CFrameConvert::NormaliseRange() {
    int* v = m_int + m_rangeAt;
    if (v[0] != 0 && v[1] == 0 && v[2] == 0) {
        v[1] = v[0];
        v[2] = 1;
    }
    if (v[0] == v[1])
        v[2] = 1;
    else if (v[0] < v[1] && v[2] == 0)
        v[2] = 1;
    else if (v[1] < v[0] && v[2] == 0)
        v[2] = -1;
}

vx::num::Range CFrameConvert::CurrentRange() const {
    const int* v = m_int + m_rangeAt;
    return vx::num::Range(v[0], v[1], v[2]);
}

bool CFrameConvert::RangeRunsAway() const {
    const int* v = m_int + m_rangeAt;
    return (v[0] < v[1] && v[2] < 0) || (v[1] < v[0] && v[2] > 0);
}

bool CFrameConvert::CheckRangeBound(int code, int no, int* error) {
    if (CurrentRange().Count() <= kMaxRangeNumbers) return true;
    *error = 1;
    PutText(Kind::kError, vx::convert::kRangeIn);
    Put(Kind::kError, KeywordOf(code));
    PutText(Kind::kError, vx::convert::kCommandNo);
    PutNo(Kind::kError, no);
    PutText(Kind::kError, vx::convert::kMoreThanAMillion);
    PutText(Kind::kError, 40072);
    return false;
}

bool CFrameConvert::CheckRangeStart(int code, int status, int tooMany, int no, const int (&syntax)[2],
                                    const int (&surplus)[2], int* error, int* warning) {
    return CheckRangeStart(code, status, tooMany, no, {Text(syntax[0]), Text(syntax[1])},
                           {Text(surplus[0]), Text(surplus[1])}, error, warning);
}

bool CFrameConvert::CheckRangeStart(int code, int status, int tooMany, int no, const char* const (&syntax)[2],
                                    const char* const (&surplus)[2], int* error, int* warning) {
    if (status == 0) {
        *error = 1;
        Put(Kind::kError, syntax[0]);
        PutNo(Kind::kError, no);
        Put(Kind::kError, syntax[1]);
        return false;
    }
    NormaliseRange();
    if (!CheckRangeBound(code, no, error)) return false;
    if (tooMany) {
        *warning = 1;
        Put(Kind::kWarning, surplus[0]);
        Put(Kind::kWarning, surplus[1]);
        PutEnd(Kind::kWarning, no);
    }
    return true;
}

bool CFrameConvert::CheckCommandStart(int status, int tooMany, int no, const std::string& syntax, const char* syntaxEnd,
                                      const std::string& surplus, int* error, int* warning) {
    if (status == 0) {
        *error = 1;
        Put(Kind::kError, syntax);
        PutNo(Kind::kError, no);
        Put(Kind::kError, syntaxEnd);
        return false;
    }
    if (tooMany) {
        *warning = 1;
        Put(Kind::kWarning, surplus);
        PutEnd(Kind::kWarning, no);
    }
    return true;
}

void CFrameConvert::RefuseCommand(const std::string& before, int no, const char* after, int* error) {
    *error = 1;
    Put(Kind::kError, before);
    PutNo(Kind::kError, no);
    Put(Kind::kError, after);
    Put(Kind::kError, "This command will not be executed.  \r\n");
}

void CFrameConvert::CheckNewNumbers(int insertNo, int zeroText, int thereText, int inCommand, int defined,
                                    bool testZero, bool (*there)(const CStructure&, int), int* error) {
    const vx::num::Range range = CurrentRange();
    if (*error == 0 && testZero)
        range.Walk([&](int n, int) {
            if (n != 0) return true;
            *error = 1;
            PutText(Kind::kError, zeroText);
            PutText(Kind::kError, inCommand);
            PutNo(Kind::kError, insertNo);
            PutText(Kind::kError, 40085);
            PutText(Kind::kError, 40072);
            return false;
        });
    if (*error != 0) return;
    range.Walk([&](int n, int) {
        if (!there(*m_structure, n)) return true;
        *error = 1;
        PutText(Kind::kError, thereText);
        PutNo(Kind::kError, n);
        PutText(Kind::kError, inCommand);
        PutNo(Kind::kError, insertNo);
        PutText(Kind::kError, defined);
        return true;
    });
}

void CFrameConvert::WarnMissingElements(int no, const int (&texts)[3], const char* end, int* warning) {
    WarnMissingElements(no, {Text(texts[0]), Text(texts[1]), Text(texts[2])}, end, warning);
}

void CFrameConvert::WarnMissingElements(int no, const char* const (&texts)[3], const char* end, int* warning) {
    int missing = 0;
    CurrentRange().Walk([&](int n, int) {
        if (m_structure->GetElementPtr(n)) return true;
        *warning = 1;
        if (++missing > kMaxWarningsOfAKind) {
            PutText(Kind::kWarning, 40129);
            return false;
        }
        Put(Kind::kWarning, texts[0]);
        PutNo(Kind::kWarning, n);
        Put(Kind::kWarning, texts[1]);
        PutNo(Kind::kWarning, no);
        Put(Kind::kWarning, texts[2]);
        if (end) Put(Kind::kWarning, end);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Messages

void CFrameConvert::Put(Kind kind, const std::string& piece) {
    const bool error = kind == Kind::kError;
    (error ? m_errors : m_warnings) += piece;
    const auto ended = [](const std::string& t) { return t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0; };
    if (m_notes.empty() || m_notes.back().error != error || m_notes.back().line != m_commandLine ||
        ended(m_notes.back().text))
        m_notes.push_back(ConvertNote{m_commandLine, error, std::string()});
    m_notes.back().text += piece;
}

void CFrameConvert::AddError(int line, const std::string& text) {
    m_commandLine = line;
    Put(Kind::kError, text);
}

void CFrameConvert::PutText(Kind kind, int textNo) { Put(kind, Text(textNo)); }

void CFrameConvert::PutNo(Kind kind, long long n) { Put(kind, vx::Format("%lld ", n)); }

void CFrameConvert::PutEnd(Kind kind, long long n) { Put(kind, vx::Format("%lld\r\n", n)); }

// The line of the command that starts at `at`, counted on from where the last count stopped (a
// pass only moves forward; a new pass counts from the start again).
void CFrameConvert::NoteCommandLine(size_t at) {
    if (at < m_lineCountedTo) {
        m_lineCountedTo = 0;
        m_lineAtCount = 1;
    }
    for (; m_lineCountedTo < at; ++m_lineCountedTo)
        if ((*m_text)[m_lineCountedTo] == '\n') ++m_lineAtCount;
    m_commandLine = m_lineAtCount;
}

bool CFrameConvert::NeedsModel() {
    if (m_structure) return false;
    m_commandLine = 0;
    PutText(Kind::kError, vx::convert::kNoProject);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The reading loop

bool CFrameConvert::ReadValues(const GroupKeyword& k, int* status) {
    *status = 1;
    for (int i = 0; i < k.integers && *status == 1; ++i) m_int[i] = ReadInteger(status);
    for (int i = 0; i < k.reals && *status == 1; ++i) m_real[i] = ReadReal(status);
    return *status == 1;
}

int CFrameConvert::RunPass(const Group& group) {
    if (NeedsModel()) return 1;
    const size_t length = m_text ? m_text->size() : 0;
    int result = 0, inserts = 0, deletes = 0, error = 0, warning = 0;
    while (m_cursor < length) {
        while (IsLetter() == 0) ++m_cursor;
        if (m_cursor >= length) break;
        const size_t at = m_cursor;
        const int code = RecogniseKeyword();
        const GroupKeyword* k = nullptr;
        for (size_t i = 0; i < group.count && code > 0; ++i)
            if (group.keywords[i].code == code) k = &group.keywords[i];
        if (k) {
            NoteCommandLine(at);
            m_rangeAt = group.rangeAt;
            if (group.clearValuesFirst) {
                for (int& v : m_int) v = 0;
                for (double& v : m_real) v = 0.0;
            }
            ++(k->inserts ? inserts : deletes);
            int status = 1;
            ReadValues(*k, &status);
            if (status == 1 && group.readMore) (this->*group.readMore)(code, &status);
            const int tooMany = (status == 1 && k->surplusTest && IsNumberStart() == 1) ? 1 : 0;
            if (status == 1 && k->name) {
                int nameStatus = 0;  // a name that cannot be read leaves the work string empty
                ReadName(&nameStatus);
            }
            (this->*group.check)(code, status, tooMany, inserts, deletes, &error, &warning);
            if (error == 0) {
                (this->*group.apply)(k->inserts ? 1 : 0, code);
                m_structure->RebindIfStale();
            }
            if (error != 0 || warning != 0) {
                result = 1;
                error = warning = 0;
            }
        }
        if (group.clearIntegersEachStep)
            for (int& v : m_int) v = 0;
    }
    return result;
}
