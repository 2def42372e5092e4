// The keyword recogniser and the character-level readers of the converter: they read the
// Windows-1252 text at the cursor and advance it; none of them changes the text but
// ConvertLineEnds.
//
// Rules every reader keeps:
//  1. At the end of the text a reader puts the cursor at the text's length and gives -1.
//  2. Values are separated by blanks only (the space; a tab or a line end is no blank).
//  3. Moving over a word (a failed keyword or number) stops at a line end, so that the command of
//     the next line is never swallowed with it (MoveOverWord).
//  4. A number is taken only when it fits its buffer, holds digits that read as one whole number
//     and, for an integer, lies inside int; anything else reads as not valid (status 0).
//  5. The scan of the text (ScanText) looks at the first word of every line only: a line is a
//     command when that word is a keyword, whole, and a blank follows it. The word is matched in
//     either case against the keyword table as RecogniseKeyword matches it, but without its demand
//     that 6 or 8 characters remain in the text, so that a short last line is a command too.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "frame_app/convert/FrameConvert.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/TextFile.h"

namespace {

// The character classes (each made a table of the byte values below).
constexpr std::string_view kBlank = " ";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Letters of the first name string (Windows-1252: \xC6 Æ, \xD8 Ø, \xC5 Å and their lower case),
// then digits, punctuation and signs (\xA7 §, \xA3 £, \xA4 ¤, \xB4 ´, \xA8 ¨).
constexpr std::string_view kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC6\xD8\xC5"
                                        "abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5"
                                        "1234567890-_\xA7|!@#\xA3\xA4$%&/(){[]}?+=\xB4`\xA8~*';,:.<>^";
static_assert(kNameChars.size() == 103, "58 letters and 45 further name characters");
constexpr std::string_view kNumberStart = "-.0123456789";

// The buffers numbers are collected in; their last place holds the end of the text.
constexpr size_t kIntegerBuffer = 31;
constexpr size_t kRealBuffer = 47;

struct KeywordRow {
    const char* word;  // upper case; the lower-case form is the same in lower case
    int code;
};

// Tried in this order. The first list when at least 6 characters remain, the second only when no
// entry of the first matched and at least 8 remain; within a list the first match wins, so the
// longer TENGEOL and TENGEON stand before TENGEO. Keep the order.
constexpr KeywordRow kFirstList[] = {
    {"MODEL", 501},    {"AXIAL", 230},    {"CONSEQ", 500},   {"MODMODIF", 502}, {"TENDON", 700},   {"WINDFACT", 140},
    {"EARTHQUA", 241}, {"DYNWIND", 240},  {"CALCGRP", 503},  {"ANALYSIS", 504}, {"NODEINS", 101},  {"NODEDEL", 102},
    {"RFLNODE", 104},  {"ELEMINS", 110},  {"ELEMDEL", 111},  {"CREEPCMB", 250}, {"CREEPLC", 251},  {"ELEMMASS", 150},
    {"SECTINS", 125},  {"SECTDEL", 126},  {"ELSPINS", 130},  {"ELSPDEL", 131},  {"JOINTINS", 120}, {"JOINTDEL", 121},
    {"LOADINS", 200},  {"LOADDEL", 201},  {"DESGINS", 135},  {"DESGDEL", 136},  {"DISPINS", 220},  {"FORCINS", 225},
    {"ORDCOMB", 401},  {"SORTCOMB", 402}, {"SORTLINE", 403}, {"SELEINS", 600},  {"SELEDEL", 601},  {"REFLINE", 300},
    {"RFLAXIS", 301},  {"RFLHORI", 302},  {"RFLVERT", 303},
};
constexpr KeywordRow kSecondList[] = {
    {"BOUNDINS", 115},  {"BOUNDDEL", 116}, {"TRAFLOAD", 210}, {"TRAFLINE", 215}, {"RFLCOORD", 304}, {"RFLCOLUM", 305},
    {"AXISNODE", 105},  {"AXIS2NOD", 106}, {"NODECOOR", 107}, {"TENGEOL", 703},  {"TENGEON", 704},  {"TENGEO", 702},
    {"TENSTRESS", 705}, {"TENGROUP", 706}, {"TENLOSS", 707},  {"BUCKLING", 160}, {"PROFILE", 170},  {"PANEL", 180},
};
static_assert(std::size(kFirstList) + std::size(kSecondList) == 57, "57 keywords");

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The character classes as tables of the 256 byte values, built from the strings above.
struct ClassTable {
    bool in[256] = {};
    constexpr explicit ClassTable(std::string_view chars) {
        for (const char c : chars) in[static_cast<unsigned char>(c)] = true;
    }
    bool operator()(char c) const { return in[static_cast<unsigned char>(c)]; }
};
constexpr ClassTable kIsLetter(kLetters);
constexpr ClassTable kIsNameChar(kNameChars);
constexpr ClassTable kIsNumberStart(kNumberStart);

// The row of the keyword that is the whole word [word, word + n), in either case per character;
// null when the word is none. The rows are tried in table order, the first list first.
const KeywordRow* KeywordOfWord(const char* word, size_t n) {
    const auto is = [&](const KeywordRow& row) {
        size_t i = 0;
        for (; i < n && row.word[i] != '\0'; ++i)
            if (word[i] != row.word[i] && word[i] != Lower(row.word[i])) return false;
        return i == n && row.word[i] == '\0';
    };
    for (const KeywordRow& row : kFirstList)
        if (is(row)) return &row;
    for (const KeywordRow& row : kSecondList)
        if (is(row)) return &row;
    return nullptr;
}

// The most characters of a word a warning repeats.
constexpr size_t kShownWord = 24;

// The first entry of `list` whose letters stand at `at`, each in either case; null when none.
template <size_t N> const KeywordRow* Match(const KeywordRow (&list)[N], const std::string& text, size_t at) {
    for (const KeywordRow& row : list) {
        size_t i = 0;
        for (; row.word[i] != '\0'; ++i) {
            if (at + i >= text.size()) break;
            const char c = text[at + i];
            if (c != row.word[i] && c != Lower(row.word[i])) break;
        }
        if (row.word[i] == '\0') return &row;
    }
    return nullptr;
}

}  // namespace

const char* CFrameConvert::KeywordOf(int code) {
    for (const KeywordRow& row : kFirstList)
        if (row.code == code) return row.word;
    for (const KeywordRow& row : kSecondList)
        if (row.code == code) return row.word;
    return nullptr;
}

int CFrameConvert::CharClass(const bool* in) const {
    const size_t length = m_text ? m_text->size() : 0;
    if (m_cursor >= length) return -1;
    return in[static_cast<unsigned char>((*m_text)[m_cursor])] ? 1 : 0;
}

int CFrameConvert::IsLetter() const { return CharClass(kIsLetter.in); }
int CFrameConvert::IsNameChar() const { return CharClass(kIsNameChar.in); }
int CFrameConvert::IsNumberStart() const { return CharClass(kIsNumberStart.in); }

// ---------------------------------------------------------------------------------------------------
// The scan of the text

void CFrameConvert::ScanText() {
    m_scanned = true;
    m_commands.clear();
    m_commandsOfCode.clear();
    m_linesNotRead.clear();
    if (!m_text) return;
    const std::string& text = *m_text;
    const size_t length = text.size();
    int line = 1;
    for (size_t start = 0; start < length; ++line) {
        const size_t lf = text.find('\n', start);
        size_t end = lf == std::string::npos ? length : lf;
        if (end > start && text[end - 1] == '\r') --end;
        ScanLine(start, end, line);
        start = lf == std::string::npos ? length : lf + 1;
    }
}

// The line [start, end), its line end left out.
void CFrameConvert::ScanLine(size_t start, size_t end, int line) {
    const std::string& text = *m_text;
    size_t at = start;
    while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at == end || text[at] == '%' || text[at] == '!') return;  // blank, or a comment
    // Bytes that are no letters before the keyword are passed over, as the older program's
    // reading loop skipped to the next letter: "\0\1\2NODEINS 1 ..." is a NODEINS line. A line
    // whose first word after them is no keyword begins with no keyword at all.
    const bool skipped = !kIsLetter(text[at]);
    while (at < end && !kIsLetter(text[at])) ++at;
    if (at == end) {
        m_linesNotRead.push_back(LineNotRead{LineNotRead::kNoWord, line, std::string()});
        return;
    }
    size_t wordEnd = at;
    while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
    const KeywordRow* row = KeywordOfWord(text.data() + at, wordEnd - at);
    size_t values = wordEnd;
    while (values < end && text[values] == ' ') ++values;
    // A keyword with nothing behind it on its line, or only blanks up to the end of the text, has
    // no values and no reader sees it. Blanks and then the line end still make a command: its
    // reader says that its values cannot be read.
    if (row && (wordEnd == end || (values == end && end == text.size()))) {
        m_linesNotRead.push_back(LineNotRead{LineNotRead::kNoValues, line, row->word});
        return;
    }
    if (!row && skipped) {
        m_linesNotRead.push_back(LineNotRead{LineNotRead::kNoWord, line, std::string()});
        return;
    }
    if (!row) {
        std::string word = text.substr(at, std::min(wordEnd - at, kShownWord));
        for (char& c : word)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        if (wordEnd - at > kShownWord) word += "...";
        m_linesNotRead.push_back(LineNotRead{LineNotRead::kNoKeyword, line, vx::Cp1252ToUtf8(word)});
        return;
    }
    m_commandsOfCode[row->code].push_back(m_commands.size());
    m_commands.push_back(CommandAt{row->code, at, values, end, line});
}

bool CFrameConvert::LetterBetween(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
        if (kIsLetter((*m_text)[i])) return true;
    return false;
}

bool CFrameConvert::TextBetween(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
        if ((*m_text)[i] != ' ') return true;
    return false;
}

int CFrameConvert::SkipBlanks() {
    const size_t length = m_text ? m_text->size() : 0;
    if (m_cursor >= length) {
        m_cursor = length;
        return -1;
    }
    if (kBlank.find((*m_text)[m_cursor]) == std::string_view::npos) return 0;
    while (m_cursor < length && (*m_text)[m_cursor] == ' ') ++m_cursor;
    return m_cursor < length ? 1 : -1;
}

int CFrameConvert::SkipToLineEnd() {
    const size_t length = m_text ? m_text->size() : 0;
    while (m_cursor + 2 <= length) {
        if ((*m_text)[m_cursor] != '\r') {
            ++m_cursor;
        } else if ((*m_text)[m_cursor + 1] != '\n') {
            m_cursor += 2;
        } else {
            m_cursor += 2;
            return 1;
        }
    }
    m_cursor = length;
    return -1;
}

// Over the characters up to the next run of blanks and past it; a line end or the end of the text
// stops it. The cursor is then on the first character of the next word, on a line end or at the end.
void CFrameConvert::MoveOverWord() {
    while (SkipBlanks() == 0) {
        const char c = (*m_text)[m_cursor];
        if (c == '\r' || c == '\n') break;
        ++m_cursor;
    }
}

int CFrameConvert::RecogniseKeyword() {
    const size_t length = m_text ? m_text->size() : 0;
    if (m_cursor + 5 >= length) {
        m_cursor = length;
        return -1;
    }
    const KeywordRow* row = Match(kFirstList, *m_text, m_cursor);
    if (!row) {
        if (m_cursor + 7 >= length) {
            m_cursor = length;
            return -1;
        }
        row = Match(kSecondList, *m_text, m_cursor);
    }
    if (row) {
        m_cursor += std::strlen(row->word);
        const int blanks = SkipBlanks();
        if (blanks == 1) return row->code;
        if (blanks == -1) return -1;
        // A keyword run on into further characters is no keyword.
    }
    MoveOverWord();
    return SkipBlanks() == -1 ? -1 : 0;
}

double CFrameConvert::ReadNumber(bool real, int* status) {
    *status = 0;
    const size_t length = m_text ? m_text->size() : 0;
    if (m_cursor >= length) {
        m_cursor = length;
        return -1.0;
    }
    const std::string& text = *m_text;
    const size_t capacity = (real ? kRealBuffer : kIntegerBuffer) - 1;
    const size_t start = m_cursor;
    bool exponent = false, point = false;
    while (m_cursor < length) {
        const char c = text[m_cursor];
        const size_t taken = m_cursor - start;
        bool accept = c >= '0' && c <= '9';
        if (!accept && (c == 'e' || c == 'E')) {
            if (taken == 0 || exponent) break;
            accept = exponent = true;
        }
        if (!accept && (c == '+' || c == '-'))
            accept = taken == 0 || text[m_cursor - 1] == 'e' || text[m_cursor - 1] == 'E';
        if (!accept && real && c == '.' && !point) accept = point = true;
        if (!accept) break;
        ++m_cursor;
    }
    const size_t taken = m_cursor - start;
    if (taken == 0) {
        MoveOverWord();
        SkipBlanks();
        return -1.0;
    }
    const int blanks = SkipBlanks();
    const bool ended = blanks != 0 || text[m_cursor] == '\r';
    if (!ended || taken > capacity) return -1.0;
    // The whole collected text must be one number: a sign or a point alone, or "1e", is none.
    const std::string collected = text.substr(start, taken);
    char* end = nullptr;
    const double value = vx::StrToD(collected.c_str(), &end);
    if (end != collected.c_str() + collected.size() || !std::isfinite(value)) return -1.0;
    if (!real && !vx::num::FitsWhole(value)) return -1.0;
    *status = 1;
    return real ? value : static_cast<double>(static_cast<int>(value));
}

int CFrameConvert::ReadInteger(int* status) { return static_cast<int>(ReadNumber(false, status)); }

double CFrameConvert::ReadReal(int* status) { return ReadNumber(true, status); }

int CFrameConvert::ReadName(int* status) {
    m_workString.clear();
    *status = 0;
    const size_t length = m_text ? m_text->size() : 0;
    if (m_cursor >= length) {
        m_cursor = length;
        return -1;
    }
    if ((*m_text)[m_cursor] == '\r') return 0;
    bool taken = false;
    for (;;) {
        while (IsNameChar() == 1) {
            m_workString += (*m_text)[m_cursor++];
            taken = true;
        }
        const size_t before = m_cursor;
        if (SkipBlanks() != 1 || (*m_text)[m_cursor] == '\r' || IsNameChar() != 1) break;
        m_workString.append(m_cursor - before, ' ');
    }
    if (taken) {
        const int blanks = SkipBlanks();
        if (blanks != 0 || (*m_text)[m_cursor] == '\r') {
            *status = 1;
            return 1;
        }
    }
    MoveOverWord();
    SkipBlanks();
    m_workString.clear();
    return -1;
}

int CFrameConvert::FindFirstCommand(int* code, std::string* line) {
    if (!m_text || m_text->empty()) return 0;
    m_cursor = 0;
    line->clear();
    const size_t length = m_text->size();
    while (m_cursor < length) {
        while (IsLetter() == 0) ++m_cursor;
        if (m_cursor >= length) break;
        const size_t at = m_cursor;
        const int found = RecogniseKeyword();
        if (found > 0) {
            *code = found;
            SkipToLineEnd();
            *line = m_text->substr(at, m_cursor - at);
            return 1;
        }
    }
    return 0;
}

void CFrameConvert::ConvertLineEnds(int toLf) {
    if (!m_text || m_text->empty()) return;
    const std::string separator = toLf ? "\r\n" : "\n";
    const std::string replacement = toLf ? "\n" : "\r\n";
    m_scanned = false;  // the text changes
    if (toLf) *m_text += "\r\n";
    m_workString.clear();
    size_t from = 0;
    for (size_t at; (at = m_text->find(separator, from)) != std::string::npos; from = at + separator.size()) {
        m_workString.append(*m_text, from, at - from);
        m_workString += replacement;
    }
    m_text->erase(0, from);
}
