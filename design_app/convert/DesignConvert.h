#pragma once
// CDesignConvert: the design program's own reader of keyword lines. It reads a text whose lines
// start with NAMENUM, GEOMINS, REINTYP, ELEMFOR or SECTFOR, checks each line by itself, collects
// numbered error and warning messages, and turns every valid line into an object or a record.
// Its live use is the reinforcement-type file ("*.rnf", one REINTYP line per type, CR LF on
// disk); it also converts a text's line ends between CR LF and LF, and writes the REINTYP line of
// a type (ReinfTypeLine) so that what the type dialogs save reads back to the same type.
//
// The converter owns its result list until the caller takes the types out of it, and nothing
// else: the bound text, the list of existing types, the work section and the model are the
// caller's. It is separate from the command interpreter, which treats these keywords as obsolete,
// and it never stops at a bad line: every line is tested by itself.
#include <memory>
#include <string>
#include <vector>

#include "model/ObjList.h"

class CReinfType;
class CStructure;
class CWorkSection;

namespace vx {

// printf into a buffer of 20 characters (19 and the terminating zero), cut there: the line
// numbers of the converter's messages.
std::string FormatText20(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The ".rnf" line of one type: "REINTYP  ", the type code and number ("%i  " each), then by code
// 1 bundle count "%i  ", bars per bundle, diameter; 2 bars per bundle, diameter, spacing; 3 area,
// bars per bundle, diameter, spacing; each followed by two blanks, and "\r\n". Number 0 (the
// void type) ends after its number. Every value "%.0lf" when that reads back to it, else the
// shortest text that does ("1.5", "12.5"), so that the line reads back to the same type.
std::string ReinfTypeLine(const CReinfType& type);

class CDesignConvert {
public:
    // Keyword numbers; keep in the order the scanner compares them.
    enum Keyword : int { kNone = 0, kNameNum = 1, kGeomIns = 2, kReinTyp = 3, kElemFor = 4, kSectFor = 5 };
    // Most characters a value may have: beyond them the line is not valid.
    static constexpr int kMaxIntChars = 31, kMaxRealChars = 47;
    using TypeList = std::vector<std::unique_ptr<CReinfType>>;

    CDesignConvert();
    explicit CDesignConvert(std::string* text);
    virtual ~CDesignConvert();
    CDesignConvert(const CDesignConvert&) = delete;
    CDesignConvert& operator=(const CDesignConvert&) = delete;

    // ---- What the converter works on (all the caller's, may be null)
    void SetReinfTypeList(const ObjList<CReinfType>* existing) { m_pExisting = existing; }
    void SetWorkSection(CWorkSection* section) { m_pWorkSection = section; }
    void SetStructure(CStructure* model) { m_pStructure = model; }
    void SetText(std::string* text) { m_pText = text; }

    // ---- What it made: the types of valid REINTYP lines (the caller moves them out), the
    // converted text (or the name of the last NAMENUM line), the messages
    TypeList* GetResultList() { return &m_Results; }
    std::string* GetText() { return &m_Converted; }
    std::string* GetErrors() { return &m_Errors; }
    std::string* GetWarnings() { return &m_Warnings; }

    // As constructed, without a bound text and without lists; the result list emptied.
    void Reset();
    // Back to the start of the text; converted text and values emptied.
    void Rewind();

    // Flag 1: every CR LF of the bound text becomes LF; flag 0: every LF becomes CR LF. Every
    // line is converted, the last one and empty ones included. The result goes to GetText; the
    // bound text is emptied.
    void ConvertLineEnds(int flag);

    // ---- Readers: each runs over the bound text from the current position and acts on the
    // lines of its own keyword; 1 when any of them gave an error or a warning, else 0.
    int ReadReinfTypes();
    int ReadNameNum();
    int ReadGeomIns();
    // Force lines are checked against the model and the model's result base, which is opened
    // for the run, and stored in it: 0 while there is no model or no result base bound; 1 when
    // a line gave an error or a warning (a base that does not open refuses every line).
    int ReadElemFor();
    int ReadSectFor();
    // Parse their lines only: 1 when a line held too many numbers.
    int CheckElemFor();
    int CheckSectFor();
    // From the start of the bound text, each NAMENUM line (with its line end) is appended to
    // `names` and each GEOMINS line to `points`; 1 when any line was copied.
    int FindGeometryLines(std::string* names, std::string* points);

    // The type a REINTYP line describes (public for the type dialogs): code 1 sets bundle count,
    // bars per bundle and diameter; 2 bars per bundle, diameter and spacing; any other code area,
    // bars per bundle, diameter and spacing.
    std::unique_ptr<CReinfType> MakeReinfType(int no, int code) const;

private:
    // The next keyword line from the position: its keyword number (the position then stands on
    // its first value), or kNone at the end of the text.
    int NextKeyword();
    void SkipBlanks();
    // One value at the position; false (the line is not valid) when no value stands there, it is
    // too long, or it does not end at a blank, a tab, a CR or the end of the text.
    bool ReadInt(int& value);
    bool ReadReal(double& value);
    bool ReadName(std::string& value);
    bool ReadLimitState(int& value);
    // A number follows the last value read.
    bool NumberFollows() const;
    bool CheckReinfTypeLine(int lineNo, bool valid);
    void AddError(int first, int lineNo, int second);
    void AddWarning(int keywordString, int lineNo);
    void ZeroValues();
    // One force line (ELEMFOR with a position, SECTFOR without) parsed into the values.
    bool ReadForceLine(bool withPosition);
    int ReadForces(int keyword);
    int CheckForces(int keyword);

    std::string* m_pText = nullptr;
    size_t m_Pos = 0;
    size_t m_KeywordStart = 0;  // where the last keyword found begins
    std::string m_Converted;
    std::string m_Errors;
    std::string m_Warnings;
    TypeList m_Results;
    const ObjList<CReinfType>* m_pExisting = nullptr;
    CWorkSection* m_pWorkSection = nullptr;
    CStructure* m_pStructure = nullptr;
    int m_Int[10] = {};
    double m_Real[10] = {};
};

}  // namespace vx
