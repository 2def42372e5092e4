#pragma once
// CFrameConvert: the converter of the older, compact command syntax (a keyword, then values
// separated by blanks, names running to the end of the line, one command per line ended by
// "\r\n"). It reads a Windows-1252 text group by group and changes one project model in place.
//
// The caller owns the text and the model; the converter owns its messages and the reference
// lines read but not yet merged. The text is scanned once for its commands: one to a line, its
// keyword first, its values and name running to the end of the line, so that a keyword inside a
// name or behind the values is never a command. A group reader walks the commands of its own
// keywords from the cursor on, reads their values, checks each command (messages only) and applies
// every valid one at once (frame_app/convert/FrameConvert.cpp lists the steps).
//
// Messages are English only, built piece by piece from the converter's text table
// (ConvertTexts.h) with numbers as "%i " inside and "%i\r\n" at the end, into an error text
// (commands not executed) and a warning text. Every piece is also kept with the line of the command
// that caused it (GetNotes), so that a caller can say where. No box is shown but through
// vx::MessageBox, and nothing is written to the model's error file.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame_app/convert/ConvertFields.h"
#include "platform/NumberRange.h"

class CFrame;
class CKeySection;
class CRefLine;
class CStructure;

// One message of the converter, with the 1-based line of the command it is about (0 when it is
// about no command).
struct ConvertNote {
    int line = 0;
    bool error = false;  // else a warning
    std::string text;    // whole lines, each ended by "\r\n"
};

// A change the converter reported to the model itself (CStructure::AddChange): the object-kind code,
// the object's number and the action (5 written, 99 deleted).
struct ConvertChange {
    int code = 0;
    int no = 0;
    int action = 0;
    bool operator==(const ConvertChange&) const = default;
};

class CFrameConvert {
public:
    // ---- construction and set-up ----
    CFrameConvert();
    explicit CFrameConvert(std::string* text);
    ~CFrameConvert();
    CFrameConvert(const CFrameConvert&) = delete;
    CFrameConvert& operator=(const CFrameConvert&) = delete;
    // Makes `text` (the caller's, which must outlive the passes) the text and puts the cursor at 0.
    // The text is scanned for its commands once, at the first pass after this call.
    void SetText(std::string* text);
    // Puts the cursor at 0 for the next group over the same text, which must not have changed since
    // SetText: the commands its scan found serve every group.
    void Rewind() { m_cursor = 0; }
    // Warns of every line of the text that is no command (a word that is no keyword, a keyword
    // without values, a line that begins with something else than a letter; blank lines and lines
    // that begin with "%" or "!" are comments), at its line: what a caller that converts the whole
    // text runs once, since no group reader looks at those lines. 1 when it warned.
    int WarnLinesNotRead();
    void SetStructure(CStructure* structure) { m_structure = structure; }
    std::string* GetWorkString() { return &m_workString; }
    std::string* GetWarnings() { return &m_warnings; }
    std::string* GetErrors() { return &m_errors; }
    const std::vector<ConvertNote>& GetNotes() const { return m_notes; }
    // An error about the text as a whole at `line` (the driver's: a character it cannot take).
    void AddError(int line, const std::string& text);
    size_t GetCursor() const { return m_cursor; }
    void SetCursor(size_t at) { m_cursor = at; }
    // The line of the command being checked or applied (1-based; 0 before the first).
    int CommandLine() const { return m_commandLine; }
    int GetInteger(int i) const { return m_int[i]; }
    double GetReal(int i) const { return m_real[i]; }
    const std::vector<std::unique_ptr<CRefLine>>& PendingRefLines() const { return m_pendingRefLines; }
    // The changes the reference-line merge reported, in order (the model keeps none).
    const std::vector<ConvertChange>& ReportedChanges() const { return m_changes; }

    // ---- group readers: 1 when a command of the group gave an error or a warning ----
    int ReadNodeCommands();
    int ReadBoundCommands();
    int ReadElemCommands();
    int ReadJointCommands();
    int ReadSectCommands();
    int ReadElspCommands();
    int ReadDesgCommands();
    int ReadWindFactCommands();
    int ReadElemMassCommands();
    int ReadLoadCommands();
    int ReadDispCommands();
    int ReadForceCommands();
    int ReadAxialCommands();
    int ReadDynLoadCommands();
    int ReadCreepCombCommands();
    int ReadCreepLcCommands();
    int ReadOrdCombCommands();
    int ReadSortCombCommands();
    int ReadSortLineCommands();
    int ReadBucklingCommands();
    int ReadProfileCommands();
    // Consecutive PANELs of one name make one general section (frame_app/convert/ConvertProfiles.cpp).
    int ReadPanelCommands();
    // Pends the reference lines of the text's REFLINEs, then merges them into the model when the
    // pass found one (MergeRefLines).
    int ReadRefLineCommands();
    int ReadRflAxisCommands();
    int ReadRflHoriCommands();
    int ReadRflVertCommands();
    int ReadRflCoordCommands();
    int ReadRflColumCommands();
    int ReadConSeqCommands();
    int ReadModelCommands();
    int ReadModModifCommands();
    int ReadCalcGrpCommands();
    int ReadAnalysisCommands();
    // Shows (SELEINS) and hides (SELEDEL) nodes and elements of the model and, when `frame` is not
    // null, the frame's copies of them as well. The driver's pass hands in no frame.
    int ReadSelectCommands(CFrame* frame);
    int ReadSelectCommands() { return ReadSelectCommands(nullptr); }
    int ReadTrafLineCommands();
    int ReadTrafLoadCommands();
    // The tendon groups: a command for a tendon the model does not have changes nothing and says
    // nothing (TENDON makes the tendon instead; a TENDON for an existing one changes nothing).
    int ReadTendonCommands();
    int ReadTenGeoCommands();
    int ReadTenGeoLNCommands();
    int ReadTenStressCommands();
    int ReadTenGroupCommands();
    int ReadTenLossCommands();

    // ---- checkers (messages only) and appliers (the model) of the groups ----
    void CheckNodeCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyNodeCommand(int insert, int code);
    void CheckBoundCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyBoundCommand(int insert, int code);
    void CheckElemCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyElemCommand(int insert, int code);
    void CheckJointCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyJointCommand(int insert, int code);
    void CheckSectCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplySectCommand(int insert, int code);
    void CheckElspCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyElspCommand(int insert, int code);
    // The spring test after a pass that applied an ELSPINS: 1 when it warned of a spring element
    // whose node 2 another element uses.
    int CheckElspColumns();
    void CheckDesgCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyDesgCommand(int insert, int code);
    // The single-keyword groups use the insert number as their command number.
    void CheckWindFactCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyWindFactCommand(int insert, int code);
    void CheckElemMassCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyElemMassCommand(int insert, int code);
    void CheckLoadCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyLoadCommand(int insert, int code);
    void CheckDispCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyDispCommand(int insert, int code);
    void CheckForceCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyForceCommand(int insert, int code);
    void CheckAxialCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyAxialCommand(int insert, int code);
    void CheckDynLoadCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyDynLoadCommand(int insert, int code);
    void CheckCreepCombCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyCreepCombCommand(int insert, int code);
    void CheckCreepLcCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyCreepLcCommand(int insert, int code);
    void CheckOrdCombCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyOrdCombCommand(int insert, int code);
    void CheckSortCombCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplySortCombCommand(int insert, int code);
    void CheckSortLineCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplySortLineCommand(int insert, int code);
    void CheckBucklingCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyBucklingCommand(int insert, int code);
    void CheckProfileCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyProfileCommand(int insert, int code);
    // `panelNo` is the command's number within its section.
    void CheckPanelCommand(int code, int status, int tooMany, int panelNo, int* error, int* warning);
    // Panel `panelNo` (k) of `section`: polyline k of points 2k - 1 and 2k, and line element k.
    void ApplyPanelCommand(CKeySection* section, int sectionNo, int panelNo);
    void CheckRefLineCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRefLineCommand(int insert, int code);
    // Brings the model's reference lines into line with the pending ones, asking before it deletes
    // a line or changes its type (frame_app/convert/ConvertRefLines.cpp lists the walks).
    void MergeRefLines();
    void CheckRflAxisCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRflAxisCommand(int insert, int code);
    void CheckRflHoriCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRflHoriCommand(int insert, int code);
    void CheckRflVertCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRflVertCommand(int insert, int code);
    void CheckRflCoordCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRflCoordCommand(int insert, int code);
    void CheckRflColumCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyRflColumCommand(int insert, int code);
    void CheckConSeqCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyConSeqCommand(int insert, int code);
    void CheckModelCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyModelCommand(int insert, int code);
    void CheckModModifCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyModModifCommand(int insert, int code);
    void CheckCalcGrpCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyCalcGrpCommand(int insert, int code);
    void CheckAnalysisCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyAnalysisCommand(int insert, int code);
    // SELEINS counts on the insert counter, SELEDEL on the delete counter.
    void CheckSelectCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplySelectCommand(int visible, CFrame* frame);
    void CheckTrafLineCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyTrafLineCommand(int insert, int code);
    void CheckTrafLoadCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyTrafLoadCommand(int insert, int code);
    // The tendon checkers write that a command's values could not all be read (it is then
    // skipped) and that it has surplus values, and refuse a TENGEO that would misread a tendon's
    // rows. TENGEON counts on the delete counter, so that each of TENGEOL and TENGEON has its own
    // command numbers.
    void CheckTendonCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void CheckTenGeoAgainstRows(int no, int* error);
    void ApplyTendonCommand(int insert, int code);
    void ApplyTenGeoCommand(int insert, int code);
    void ApplyTenGeoLNCommand(int insert, int code);
    void ApplyTenStressCommand(int insert, int code);
    void ApplyTenGroupCommand(int insert, int code);
    void ApplyTenLossCommand(int insert, int code);

    // ---- ranges ----
    // 1 while a walk has not passed `last` (descending: current >= last), else 0.
    static int InRange(int descending, int current, int last);
    // 0 with the increment 1 when first and last are both 0; else 1 with the increment pointing
    // from first to last (1 when they are equal).
    static int NormaliseIncrement(int first, int last, int* increment);

    // ---- keyword recogniser and lexer (frame_app/convert/ConvertLexer.cpp) ----
    // The code of the keyword at the cursor, 0 when the word there is none, -1 at the end.
    int RecogniseKeyword();
    int SkipBlanks();
    int SkipToLineEnd();
    int IsLetter() const;
    int IsNameChar() const;
    int IsNumberStart() const;
    int ReadInteger(int* status);
    double ReadReal(int* status);
    int ReadName(int* status);
    int FindFirstCommand(int* code, std::string* line);
    void ConvertLineEnds(int toLf);

    // The keyword of a code ("NODEINS" for 101), or null for a code that is none.
    static const char* KeywordOf(int code);

private:
    enum class Kind { kError, kWarning };
    // One keyword of a group and its counter; its values are read by the layout of its row in the
    // table of the older syntax (ConvertFields.h).
    struct GroupKeyword {
        int code;
        bool inserts;  // counts on the insert counter (else the delete counter)
    };
    // A keyword group: its keywords, checker and applier.
    struct Group {
        const GroupKeyword* keywords;
        size_t count;
        void (CFrameConvert::*check)(int, int, int, int, int, int*, int*);
        void (CFrameConvert::*apply)(int, int);
        bool clearIntegersEachStep;  // the integer values start at 0 for every command
        // Values whose count depends on those read before (AXIAL, MODMODIF), read when those were.
        void (CFrameConvert::*readMore)(int code, int* status) = nullptr;
        // Every integer and real value starts at 0 for each command of the group.
        bool clearValuesFirst = false;
        // The integer value where the command's range (first, last, increment) starts.
        int rangeAt = 0;
    };

    // A command of the text as the scan found it: a keyword at the start of its line (after blanks
    // and tabs), followed by a blank.
    struct CommandAt {
        int code;
        size_t keywordAt;
        size_t valuesAt;  // the first character after the blanks behind the keyword
        size_t lineEnd;   // the "\r" of the line's end, or the end of the text
        int line;         // 1-based
    };
    // A line the scan found to be no command, with the word it begins with (when it is a word).
    struct LineNotRead {
        enum Why { kNoKeyword, kNoValues, kNoWord } why;
        int line;
        std::string word;
    };

    // The reading loop every reader shares.
    int RunPass(const Group& group);
    // The commands of the group's keywords whose keyword stands at `from` or behind, as indices of
    // m_commands in the order of the text.
    std::vector<size_t> CommandsOf(const Group& group, size_t from) const;
    // The warning that the text behind the values (`name` false) or the name (`name` true) of the
    // command numbered `no` of keyword `code` is ignored.
    void WarnTextLeft(int code, int no, bool name);
    // The one scan of the text: every line's command, or why it is none (ConvertLexer.cpp).
    void ScanText();
    void ScanLine(size_t start, size_t end, int line);
    // True when a letter stands in [from, to).
    bool LetterBetween(size_t from, size_t to) const;
    // True when anything but blanks stands in [from, to).
    bool TextBetween(size_t from, size_t to) const;
    // The values of a command by its layout, each whole value into the next integer slot and each
    // real into the next real slot; a read stops at the first value that fails (status 0) or, at
    // a value that may be left out, at the first that is not there (status 1).
    bool ReadValues(const vx::convert::OldKeyword& k, int* status);
    void PutMissingValue(Kind kind);
    double ReadNumber(bool real, int* status);
    void MoveOverWord();
    // 1 when the character at the cursor is one of the class `in` (indexed by byte), 0 when not,
    // -1 at the end.
    int CharClass(const bool* in) const;
    bool NeedsModel();

    // The message framework: pieces appended to the error or warning text.
    void Put(Kind kind, const std::string& piece);
    void PutText(Kind kind, int textNo);
    void PutNo(Kind kind, long long n);   // "%i "
    void PutEnd(Kind kind, long long n);  // "%i\r\n"

    // Warnings of one kind one command writes before the suppression notice.
    static constexpr int kMaxWarningsOfAKind = 11;
    // The range of the integer values m_rangeAt to m_rangeAt + 2 (first, last, increment), where the
    // group of the command has it.
    // The single number and the increment rule of the checker pattern, in place.
    void NormaliseRange();
    vx::num::Range CurrentRange() const;
    // An increment that runs away from the last number.
    bool RangeRunsAway() const;
    // A range of more than a million numbers is refused before it is walked: false then.
    bool CheckRangeBound(int code, int no, int* error);
    // Steps 1 to 3 of a range command's check: values that could not be read (the `syntax` texts
    // around the command number), the range normalised and bounded, and surplus values (the
    // `surplus` texts, then the command number ending the line). False when the check ends here.
    bool CheckRangeStart(int code, int status, int tooMany, int no, const int (&syntax)[2], const int (&surplus)[2],
                         int* error, int* warning);
    bool CheckRangeStart(int code, int status, int tooMany, int no, const char* const (&syntax)[2],
                         const char* const (&surplus)[2], int* error, int* warning);
    // Steps 1 and 2 of a check without a range: values that could not be read (`syntax`, the
    // command number, `syntaxEnd`), then surplus values (`surplus`, the command number ending the
    // line). False when the check ends here.
    bool CheckCommandStart(int status, int tooMany, int no, const std::string& syntax, const char* syntaxEnd,
                           const std::string& surplus, int* error, int* warning);
    // An error that ends a command's check: `before`, the command number, `after`, then "This
    // command will not be executed.  \r\n".
    void RefuseCommand(const std::string& before, int no, const char* after, int* error);
    // The numbers an inserting range command makes: the first number 0 (when `testZero`), then each
    // number that `there` finds, one error each; `inCommand` and `defined` are the texts after the
    // object's text.
    void CheckNewNumbers(int insertNo, int zeroText, int thereText, int inCommand, int defined, bool testZero,
                         bool (*there)(const CStructure&, int), int* error);
    // The walk over the range that warns of each number without an element: at most 11 warnings,
    // then the suppression notice ends it. `texts` are the pieces around the numbers: before the
    // element number, before the command number, and after it.
    void WarnMissingElements(int no, const int (&texts)[3], const char* end, int* warning);
    void WarnMissingElements(int no, const char* const (&texts)[3], const char* end, int* warning);
    void ReadAxialMore(int code, int* status);
    // Parts of the load, combination and external-result groups.
    void CheckLoadDelete(int deleteNo, int* warning);
    void CheckLoadInsert(int insertNo, int* warning);
    void CheckExternalTarget(const char* inCommand, int no, int* error);
    void CheckSortLineCombs(int no, int* error);
    void CheckCreepFactors(int no, int* error);

    // Parts of the node checker, in its order.
    void CheckNodeLine(int code, int no, int* error);
    void CheckNodeAxes(int code, int no, int* error);
    void CheckNodeInUse(int no, int* error);
    void ShowPlacementBox(int node, int refLine, double station, int fault, int shown);
    // Parts of the element-property and section checkers.
    void CheckElspElements(int insertNo, int* warning);
    void CheckSectInUse(int deleteNo, int* error);
    // Parts of the reference-line groups: one refusal, `object` with the number when `withNumber`,
    // `inCommand` with the command number, then `tail`; the segment check after them.
    void RefuseRefLineCommand(const char* object, bool withNumber, int number, const char* inCommand, int no,
                              const char* tail, int* error);
    // Steps 1 and 2 of their checks: values that could not be read (`syntax`, the command number,
    // `syntaxEnd`), then surplus values (`surplus`, `inCommand`, the command number ending the
    // line). False when the check ends here.
    bool CheckRefLineCommandStart(const char* syntax, const char* syntaxEnd, const char* surplus, const char* inCommand,
                                  int status, int tooMany, int no, int* error, int* warning);
    template <class Segment>
    void CheckSegmentCommand(const char* const (&texts)[4], int status, int tooMany, int no, int* error, int* warning);
    void ReportRefLineChange(int no, int action);
    // Parts of the model groups: the CONSEQ and MODEL element range made walkable (false when it is
    // empty), the warning for each of its numbers without an element, and MODMODIF's values after
    // its first two, whose count depends on the type.
    bool NormaliseElementRange();
    void RefuseRunawayRange(int code, int no, int* error);
    void WarnMissingModelElements(int no, int* warning);
    void ReadModModifMore(int code, int* status);
    void CheckModModifTargets(int no, int* error);
    // The selection pass hands its frame to the applier through m_selectFrame.
    void ApplySelectStep(int insert, int code);
    // Parts of the panel pass: the step before each PANEL's check (a new name hands the current
    // section over and opens the next), its applier, and the hand-over.
    void StepPanelCommand(int code, int status, int tooMany, int insertNo, int deleteNo, int* error, int* warning);
    void ApplyPanelStep(int insert, int code);
    void HandOverPanelSection();

    size_t m_cursor = 0;
    int m_int[10] = {};
    // Of the last ReadValues: the values its layout takes and those it read before a read failed.
    int m_valuesWanted = 0, m_valuesRead = 0;
    int m_rangeAt = 0;  // see Group::rangeAt
    double m_real[10] = {};
    std::string m_workString;
    CStructure* m_structure = nullptr;
    std::string* m_text = nullptr;
    std::string m_errors;
    std::string m_warnings;
    std::vector<std::unique_ptr<CRefLine>> m_pendingRefLines;
    std::vector<int> m_pendingRefLineAt;   // the line of the command that pended each
    std::vector<int> m_refusedRefLineNos;  // numbers that refused REFLINEs read: present to the merge
    int m_refLineCommands = 0;             // REFLINEs of the running pass
    std::vector<ConvertChange> m_changes;

    // The panel pass: the section being filled, its counter (2000 before the first), its name, the
    // panel counter within it, the line of its last command, and whether a hand-over was refused.
    std::unique_ptr<CKeySection> m_panelSection;
    int m_panelSectionNo = 2000;
    std::string m_panelName;
    int m_panelNo = 0;
    int m_panelLastLine = 0;
    bool m_panelRefused = false;

    // The frame of the running selection pass (not owned; null when none was handed in).
    CFrame* m_selectFrame = nullptr;

    // The line of the last ELSPINS a pass applied; 0 when it applied none.
    int m_elspAppliedLine = 0;

    std::vector<ConvertNote> m_notes;
    int m_commandLine = 0;

    // What the scan of the text found (ScanText; SetText and ConvertLineEnds drop it): the commands
    // in the order of the text, the indices of each keyword's commands, and the lines that are none.
    bool m_scanned = false;
    std::vector<CommandAt> m_commands;
    std::map<int, std::vector<size_t>> m_commandsOfCode;
    std::vector<LineNotRead> m_linesNotRead;
};
