// The converter object, its reading loop and its message framework.
//
// The scan (ScanText, in ConvertLexer.cpp) reads the text once, at the first pass after SetText:
// each line is a command when it begins (after blanks, tabs and any other bytes that are no
// letters) with a keyword followed by a blank; its values and its name run to the end of the line.
// Blank lines and lines that begin with "%" or "!" are comments; every other line is noted as no
// command (WarnLinesNotRead).
//
// The reading loop every group reader runs (RunPass), in this order:
//  1. The pass result and the insert and delete counters start at 0.
//  2. For each command of the group's keywords whose keyword stands at or behind the cursor, in the
//     order of the text:
//     1. count it, take its line, set the values to 0 when the group starts every command from
//        zeros (clearValuesFirst) or clears its integers at every step (clearIntegersEachStep),
//        read its values by the keyword's layout in the table of the older syntax (ReadValues,
//        ConvertFields.h: a run stops at its first failed read, or where a value that may be left
//        out is not there; then the group's readMore), test for a surplus number and read the
//        name;
//     2. call the checker (messages and the two flags only); text left on the line behind values
//        that were all read, or a name that could not be read, is a warning of its own; without
//        an error, call the applier; after an applied command the model binds its pointers again
//        when an object left a list (CStructure::RebindIfStale), as the interpreter does after
//        every line;
//     3. an error or a warning makes the pass result 1.
//  3. A group that clears its integers at every step leaves them at 0; the cursor is left at the
//     end of the text. Give the pass result.
//
// Messages are pieces appended to the error or the warning text (Put, PutText, PutNo, PutEnd);
// the converter never removes one. Each message is kept as well with the line of its command.
#include "frame_app/convert/FrameConvert.h"

#include <algorithm>
#include <vector>

#include "frame_app/convert/ConvertTexts.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Verify.h"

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
    m_scanned = false;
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
        PutMissingValue(Kind::kError);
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
        PutMissingValue(Kind::kError);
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

bool CFrameConvert::NeedsModel() {
    if (m_structure) return false;
    m_commandLine = 0;
    PutText(Kind::kError, vx::convert::kNoProject);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The reading loop

bool CFrameConvert::ReadValues(const vx::convert::OldKeyword& k, int* status) {
    *status = 1;
    m_valuesWanted = 0;
    m_valuesRead = 0;
    int whole = 0, real = 0;
    bool ended = false;  // a value that may be left out was not there: the line's values end
    for (const vx::convert::OldValue& v : k.values) {
        if (v.when >= 0 && m_int[v.when] != v.whenIs) continue;
        ++m_valuesWanted;
        if (ended || *status != 1) continue;
        const size_t at = m_cursor;
        int read = 0;
        const double value = v.whole ? ReadInteger(&read) : ReadReal(&read);
        if (read != 1 && v.leftOut) {
            m_cursor = at;
            ended = true;
            continue;
        }
        // A value that failed is kept in its slot as well, as the readers always kept it.
        if (v.whole && VX_VERIFY(whole < 10, "an older command has at most ten whole values"))
            m_int[whole++] = static_cast<int>(value);
        else if (!v.whole && VX_VERIFY(real < 10, "an older command has at most ten reals"))
            m_real[real++] = value;
        if (read == 1)
            ++m_valuesRead;
        else
            *status = 0;
    }
    return *status == 1;
}

// After a command's "is not valid": which of its values could not be read, and how many it takes.
void CFrameConvert::PutMissingValue(Kind kind) {
    if (m_valuesRead >= m_valuesWanted) return;
    Put(kind, vx::Format("Value %d of the %d the command takes is missing or is not a number.\r\n", m_valuesRead + 1,
                         m_valuesWanted));
}

std::vector<size_t> CFrameConvert::CommandsOf(const Group& group, size_t from) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < group.count; ++i) {
        const auto of = m_commandsOfCode.find(group.keywords[i].code);
        if (of == m_commandsOfCode.end()) continue;
        const auto first = std::lower_bound(of->second.begin(), of->second.end(), from,
                                            [&](size_t c, size_t at) { return m_commands[c].keywordAt < at; });
        found.insert(found.end(), first, of->second.end());
    }
    if (group.count > 1) std::sort(found.begin(), found.end());
    return found;
}

void CFrameConvert::WarnTextLeft(int code, int no, bool name) {
    PutText(Kind::kWarning, name ? vx::convert::kNameNotRead : vx::convert::kTextAfterValues);
    Put(Kind::kWarning, KeywordOf(code));
    PutText(Kind::kWarning, vx::convert::kCommandNo);
    PutNo(Kind::kWarning, no);
    PutText(Kind::kWarning, name ? vx::convert::kNameIgnored : vx::convert::kTextIgnored);
}

int CFrameConvert::RunPass(const Group& group) {
    if (NeedsModel()) return 1;
    if (!m_scanned) ScanText();
    const size_t length = m_text ? m_text->size() : 0;
    const size_t start = std::min(m_cursor, length);
    const std::vector<size_t> mine = CommandsOf(group, start);
    int result = 0, inserts = 0, deletes = 0, error = 0, warning = 0;
    // The layout of each keyword of the group, looked up once for all its commands.
    std::vector<const vx::convert::OldKeyword*> layouts(group.count);
    for (size_t i = 0; i < group.count; ++i) layouts[i] = vx::convert::OldKeywordOf(group.keywords[i].code);
    for (const size_t index : mine) {
        const CommandAt& c = m_commands[index];
        const GroupKeyword* k = nullptr;
        const vx::convert::OldKeyword* layout = nullptr;
        for (size_t i = 0; i < group.count && !k; ++i)
            if (group.keywords[i].code == c.code) {
                k = &group.keywords[i];
                layout = layouts[i];
            }
        if (!VX_VERIFY(layout, "every keyword of a group has its row in the table of the older syntax")) continue;
        // A group that clears its integers at every step of a walk over the words of the text
        // finds them cleared before any command that is not the first word the walk meets.
        if (group.clearIntegersEachStep && (index != mine.front() || LetterBetween(start, c.keywordAt)))
            for (int& v : m_int) v = 0;
        m_cursor = c.valuesAt;
        m_commandLine = c.line;
        m_rangeAt = group.rangeAt;
        if (group.clearValuesFirst) {
            for (int& v : m_int) v = 0;
            for (double& v : m_real) v = 0.0;
        }
        ++(k->inserts ? inserts : deletes);
        int status = 1;
        ReadValues(*layout, &status);
        if (status == 1 && group.readMore) (this->*group.readMore)(c.code, &status);
        const int tooMany = (status == 1 && layout->surplusTest && IsNumberStart() == 1) ? 1 : 0;
        bool nameLost = false;
        if (status == 1 && layout->name) {
            const bool named = TextBetween(m_cursor, c.lineEnd);
            int nameStatus = 0;  // a name that cannot be read leaves the work string empty
            ReadName(&nameStatus);
            nameLost = named && nameStatus == 0;
        }
        const bool textLeft = status == 1 && !tooMany && !layout->name && TextBetween(m_cursor, c.lineEnd);
        (this->*group.check)(c.code, status, tooMany, inserts, deletes, &error, &warning);
        if (nameLost || textLeft) {
            warning = 1;
            WarnTextLeft(c.code, k->inserts ? inserts : deletes, nameLost);
        }
        if (error == 0) {
            (this->*group.apply)(k->inserts ? 1 : 0, c.code);
            m_structure->RebindIfStale();
        }
        if (error != 0 || warning != 0) {
            result = 1;
            error = warning = 0;
        }
    }
    if (group.clearIntegersEachStep && LetterBetween(start, length))
        for (int& v : m_int) v = 0;
    m_cursor = length;
    return result;
}

int CFrameConvert::WarnLinesNotRead() {
    if (!m_scanned) ScanText();
    for (const LineNotRead& l : m_linesNotRead) {
        m_commandLine = l.line;
        switch (l.why) {
        case LineNotRead::kNoKeyword:
            PutText(Kind::kWarning, vx::convert::kUnknownKeyword);
            Put(Kind::kWarning, l.word);
            PutText(Kind::kWarning, vx::convert::kLineIgnored);
            break;
        case LineNotRead::kNoValues:
            Put(Kind::kWarning, l.word);
            PutText(Kind::kWarning, vx::convert::kWithoutValues);
            break;
        case LineNotRead::kNoWord: PutText(Kind::kWarning, vx::convert::kNoKeywordFirst); break;
        }
    }
    return m_linesNotRead.empty() ? 0 : 1;
}
