#pragma once
// CStructureCmd: the interpreter of the command language for one project model.
// Every line of model input (command files, input pages, stored texts, loop bodies) passes through
// Command, which knows the line syntax (continuation, comments, alias definitions, keywords) and
// the IF/DO block gate, and hands the rest of the line to the handler of its command number.
// Owned by its CStructure (one interpreter per model); it keeps a non-owning pointer back.
// It never throws and never exits: each line gives 0, -1, -2 or -3, findings go out as numbered
// messages (to the caller's text and the model's error file).
// Handlers plug in by command number: see the handler table in command/CommandTable.cpp.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CStructure;
class CKeySection;
class CElement;
class CRefLine;
class CAnalysis;
class CPrestGroup;
class CReinfType;
class CShearReinfType;
class CTendon;
class CTendonGeom;
class CTrafLine;
class CFrameResOrder;
class CSectDesPar;
struct CommandRow;
struct CompiledExpr;
struct CompiledLine;
struct CompiledValues;
struct DefExprCache;
struct ExprStep;
namespace vx { class CStaticText; }

class CStructureCmd {
public:
    // A keyword handler: the rest of the line after its keyword, the message-box flag; line result.
    using Handler = int (CStructureCmd::*)(std::string& rest, int showBoxes);
    // A value check: the values of a line (changed in place where it completes them), the
    // message-box flag; 0 passes, -1 warned, below -1 refused.
    using Check = int (CStructureCmd::*)(double* values, int showBoxes);

    // Command numbers of the keyword table that the interpreter itself needs to know.
    enum : int {
        CMD_DEF = 102, CMD_IF = 170, CMD_ELSEIF = 171, CMD_ELSE = 172, CMD_ENDIF = 173,
        CMD_DO = 174, CMD_ENDDO = 175, CMD_CLEAR = 100, CMD_STOP = 999, CMD_OBSOLETE = -2, CMD_UNKNOWN = -1,
        CMD_MAX = 1007,  // highest command number (section sub-language)
    };
    static constexpr int kMaxIfLevels = 50;
    static constexpr int kMaxDoNesting = 49;  // loops running inside loops
    // Most passes one DO may run, and most body lines all loops of one outermost DO may replay
    // together (a pass of a loop counts the lines of its body, inner loops' text included).
    static constexpr long long kMaxDoPasses = 100000;
    static constexpr long long kMaxDoTotalLines = 1000000;
    // Longest command line, continued lines included, in characters.
    static constexpr size_t kMaxLineLength = 100000;
    static constexpr int kMessageBoxLimit = 5;
    // Mark of a value that is not given; any value at or below kNotGiven counts as not given.
    static constexpr double kPreset = -1.0E101;
    static constexpr double kNotGiven = -1.0E100;

    CStructureCmd(CStructure* structure, int language);
    ~CStructureCmd();
    CStructureCmd(const CStructureCmd&) = delete;
    CStructureCmd& operator=(const CStructureCmd&) = delete;

    // --- running text -----------------------------------------------------------------------
    // Runs a text of any number of lines; the smallest line result (0, -1, -2, -3). With `store`
    // 1 each line is filed under its group, as a command file's are.
    int CommandConvert(const std::string* text, std::string* messages, int showBoxes, int store = 0);
    // Runs one line; on return `line` holds the rest after the keyword (or the joined line of an
    // alias definition). `store` is 1 for lines of command files.
    int Command(std::string& line, std::string* messages, int showBoxes, int store);

    // --- stored command text (command/StoredText.cpp) ---
    // Where a stored text came from: the document or base file it was read from ("" for a text
    // made in this session) and its code: a group code (a document's block, CommandTextTag) or a
    // base's own record code (9001).
    struct StoredTextPlace {
        std::string file;
        int code = 0;
    };
    // Runs a stored command text as CommandConvert does (nothing is filed), except that a line
    // whose command reaches beyond the model (CommandRow::reach: a file, a calculation, emptying
    // the model) is not run: warning 2398 names the file, the text and the line, and the line
    // gives -1. The mode lasts for every line the text runs, a loop body's and those of a replay
    // that a line sets off, and ends with the text (a nested stored text names its own place).
    int RunStoredText(const std::string& text, const StoredTextPlace& place, std::string* messages, int showBoxes);
    bool RunningStoredText() const { return m_storedText != nullptr; }
    // Keyword of `line` and its command number; `line` keeps the rest (unchanged for number 0).
    int CommandType(std::string& line, std::string& keyword) const;
    // CommandType without the look-up of the keyword's number: cuts the keyword off `line`
    // (upper-cased into `keyword`); false, and `line` unchanged, where CommandType gives 0.
    bool CutKeyword(std::string& line, std::string& keyword) const;
    // Command number of a line's first word: table number, -1 unknown, -2 obsolete, 999 STOP,
    // 0 for an empty line, a comment or "***".
    int GetCommandType(std::string line) const;

    // --- values ------------------------------------------------------------------------------
    // Splits the rest of a line into `count` values (numbers, aliases, expressions) and a name.
    // 0 when parsed (also after a warning), -2 after an error message.
    int CommandValues(std::string rest, double* values, int count, std::string& text, int showBoxes);
    // The refusal of a value that cannot be read at 0-based position `index` of the running line.
    void UnreadableValue(const std::string& token, int index, int showBoxes);
    // Reads one value text: a plain number, an alias or an expression. 1 and the value, or 0.
    int GetNumber(const std::string& text, double& value, int flag);
    // GetNumber (flag 0) of a compiled value: its steps while its alias generation lasts, else
    // its text, writing the steps down (command/CompiledLine.h).
    int ReadCompiled(CompiledExpr& expr, double& value);
    // Range test of a (from, to, step) triple.
    int LessOrEqual(int n, const double* range) const;
    static int IsNumber(const std::string& text);
    static int IsValidExpression(const std::string& text);

    // --- aliases -----------------------------------------------------------------------------
    int AddUserAlias(double value, const std::string& name);
    int AddTempAlias(double value, const std::string& name);
    int AddProfAlias(const std::string& name, double value);
    void EmptyUserAlias();
    void EmptyTempAlias();
    void EmptyProfAlias();
    struct AliasNameHash {
        using is_transparent = void;  // found by a view of the name, without a copy
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    // Profile names many projects share (the built-in library's): one table per process instead
    // of an entry per name in every project. Built by MakeSharedAliases, never changed after.
    struct SharedAliases {
        std::unordered_map<std::string, double, AliasNameHash, std::equal_to<>> values;  // upper case
        unsigned long long lengths = 0;  // as m_aliasLengths
        size_t count = 0;                // names given, a name given twice counted twice
    };
    // The names get the values first, first + 1, ... in order; a name given twice keeps its later
    // value, as AddProfAlias does.
    static SharedAliases MakeSharedAliases(const std::vector<const char*>& names, double first);
    // Profile aliases found after the ones AddProfAlias gave, until EmptyProfAlias. Not owned: it
    // must outlive this interpreter.
    void UseSharedProfAliases(const SharedAliases* aliases);
    int IsReservedAlias(const std::string& name) const;
    // Every row of the reserved-alias table, in its order (a name given twice: its later value
    // counts), for the command reference.
    static void ForEachReservedAlias(const std::function<void(const char* name, double value)>& visit);
    // Looks a name up in the reserved, user, temporary and profile tables, in that order.
    int GetAlias(const std::string& name, double& value) const;
    // Where the value GetAlias reads is kept, or null. It stays there, and a name not found stays
    // unknown, while GetAliasGeneration is unchanged (a new name or an emptied table changes it).
    const double* FindAlias(const std::string& name) const;
    unsigned long long GetAliasGeneration() const { return m_aliasGeneration; }
    // The user aliases by name (the command-text writer writes them back).
    const std::map<std::string, double>& GetUserAliasTable() const { return m_userAlias; }
    // One line "%-15s = %12.3f\r\n" per user alias.
    void MakeUserAliasListing(std::string& text) const;
    // Reports one change of the model (only with a model database binding and reports on).
    void AddChange(int code, const double* numbers, int action);
    // One panel of a generated profile added to `section`: section points 2n-1 and 2n of
    // polyline n at (values[3], values[4]) and (values[5], values[6]), in the polyline only, and
    // line element n between them (shape 1, every thickness values[7], closed flag the whole part
    // of values[8]), brought up to date. The second argument and the name are not read.
    void AddProfileGenData(CKeySection* section, int, int n, const double* values, const std::string& name);

    // --- alias definition lines ----------------------------------------------------------------
    int IsDefCommand(const std::string& line) const;
    int DefValue(const std::string& line, double& value, std::string& name, int showBoxes);
    // GetNumber (flag 0) of the value text of a definition, an expression replayed from its steps
    // when the same text was read before in this alias generation.
    int ReadDefValue(const std::string& expr, double& value);
    // The name and the value text of an alias definition line; false for a name no alias can have.
    static bool SplitDefLine(const std::string& line, std::string& name, std::string& expr);
    int Def(std::string& line, int showBoxes);

    int IsHelpCommand(const std::string& line) const;
    int Help(int n);

    // --- messages ----------------------------------------------------------------------------
    // Reports one numbered message: to the caller's text, a box (when allowed) and the error file.
    void Message(int code, int showBoxes, int n, double x, const std::string* text);
    // The numbered text of an id in the interpreter's language.
    std::string GetString(int id) const;
    // The message text (head + body) of a code, without the line; counts nothing.
    std::string ComposeMessage(int code, int n, double x, const std::string* text) const;
    void ResetErrCount() { m_noteCount = 0; m_errCount = 0; }
    // Sees every text the interpreter reports, as the caller's text would get it (head, body and
    // the quoted line; code 0 for a segment's validation text), whether or not the line's caller
    // collects messages: a batch run hears the lines of INPUT files too. Empty for none.
    using MessageWatcher = std::function<void(int code, const std::string& text)>;
    void SetMessageWatcher(MessageWatcher watcher) { m_watcher = std::move(watcher); }
    int GetNoteCount() const { return m_noteCount; }
    int GetErrCount() const { return m_errCount; }
    // Where the line being run comes from: the innermost file being read (its name as given to
    // ReadCommandFile or INPUT) and its line number, from 1. A loop body replayed by its ENDDO
    // stands at the ENDDO line. False when no file is being read.
    bool CurrentPosition(std::string& file, int& line) const;
    // The files OUTPUT wrote, each once, in the order first written.
    const std::vector<std::string>& WrittenListings() const { return m_writtenListings; }

    // --- accessors ---------------------------------------------------------------------------
    void SetLanguage(int language) { m_language = language; }
    // Lowers the replayed-line budget of one outermost DO (tests and the fuzz target, whose inputs
    // would otherwise spend a million lines each); it never rises above kMaxDoTotalLines.
    void SetDoLineBudget(long long lines) { m_doLineBudget = std::clamp(lines, 1LL, kMaxDoTotalLines); }
    long long GetDoLineBudget() const { return m_doLineBudget; }
    int GetLanguage() const { return m_language; }
    void SetWarningLevel(int level) { m_warnLevel = level; }
    int GetWarningLevel() const { return m_warnLevel; }
    void SetSimpleFormat(int flag) { m_simpleFormat = flag; }
    int GetSimpleFormat() const { return m_simpleFormat; }
    void SetNoAddChanges(int flag) { m_noAddChanges = flag; }
    // A window's private working copy of a key section standing in for the model's section at its
    // reference line and station: while bound, every check and handler that looks the section up
    // gets the copy, and lines on it report no change (the window writes the copy back itself).
    // Null unbinds. CKeySectionBinding (command/KeySectionBinding.h) scopes it.
    void BindKeySection(CKeySection* section) { m_boundSection = section; }
    CKeySection* GetBoundKeySection() const { return m_boundSection; }
    int GetNoAddChanges() const { return m_noAddChanges; }
    void SetRecalcFlag(int i, int value) { if (i >= 0 && i < 5) m_recalc[i] = value; }
    int GetRecalcFlag(int i) const { return (i >= 0 && i < 5) ? m_recalc[i] : 0; }
    CStructure* GetStructure() const { return m_structure; }
    const std::string& GetCurrentLine() const { return m_currentLine; }
    // Block state, read by tests and by the programs' command pages.
    int GetIfTop() const { return m_ifTop; }
    int GetIfState(int level) const { return (level >= 0 && level <= kMaxIfLevels) ? m_ifState[level] : -1; }
    int GetDoDepth() const { return m_doDepth; }
    const std::string& GetPendingLine() const { return m_pending; }
    // The handler of a command number, or null when none is built.
    static Handler GetHandler(int number);
    // Runs the handler of a row on the rest of a line: the row is the line's own while the handler
    // runs (nested lines of INPUT and DO have theirs and give it back), so that its value check is
    // the row's. The handler must not be null.
    int RunRow(const CommandRow& row, std::string& rest, int showBoxes);
    // The type a REINFTYP line (values 1 to 6) or a SHRETYP line (values 1 to 4) makes, as its
    // handler builds it after the value check (command/ReinfTypeCommands.cpp); the command-text
    // writer builds the same to know that its line reads back to the type. Null for a REINFTYP
    // kind outside 1 to 4, or a kind 4 whose values give no spacing.
    static std::unique_ptr<CReinfType> MakeReinfType(const double* values);
    static std::unique_ptr<CShearReinfType> MakeShearReinfType(const double* values);
    // The placement, covers and closing fields a TE line (of a key section of `sectionType`) or a
    // TEND line gives a prestress group, from the line's values in the order the command reads
    // them; the writer checks with them which line gives a group back.
    static void PlaceTeGroup(CPrestGroup& g, int sectionType, const double* values);
    static void PlaceTendGroup(CPrestGroup& g, const double* values);
    // The default of position 2 to 13 of a DPREINF (prestress false) or DPPREST line under the
    // concrete code; the command-text writer leaves out a position that holds it.
    static double SteelDesignDefault(bool prestress, int code, int position);
    // The values a TE and a TEND line start from (an empty field keeps its default).
    static constexpr double kTeDefaults[20] = {0, 1, 1, 1, 1, 1, 100, 100, 100, 100, 500, 1, 0, 0};
    static constexpr double kTendDefaults[20] = {0, 1.0, 1, 1, 1, 1, 1, 1, 100, 100, 100, 100, 500, 1, 0, 0};

protected:
    // Block handlers (conditional and repeat blocks).
    int If(std::string& rest, int showBoxes);
    int Elseif(std::string& rest, int showBoxes);
    int Else(std::string& rest, int showBoxes);
    int Endif(std::string& rest, int showBoxes);
    int Do(std::string& rest, int showBoxes);
    int Enddo(std::string& rest, int showBoxes);
    // Refuses a line whose command has no handler yet.
    int NotAvailable(const std::string& keyword, int showBoxes);

    // Stores a line read from a command file in the model's stored texts under its command number.
    void AddAsVFCommand(int number, const std::string& line);

    // --- command files, value checks, control commands and the handlers bound to no keyword ---
    // (command/CommandFile.cpp, command/DataCheck.cpp, command/ControlCommands.cpp,
    //  command/LegacyCommands.cpp)
public:
    // Command files read inside one another (INPUT) at most this deep.
    static constexpr int kMaxInputDepth = 16;
    // Reads and runs a command file (see command/CommandFile.cpp): 0, -1 or -3.
    int ReadCommandFile(const std::string& file, std::string* messages, int showBoxes);

protected:
    // The value check of a command number: 0 pass, -1 warned, below -1 refused.
    int DataCheck(int command, double* values, int showBoxes);
    // 3400 and -2 when a line of a command that makes a numbered object gives it a number outside
    // what a project holds (command/ObjectNumber.h), among its first `count` values; else 0.
    int ObjectNumberCheck(int command, const double* values, int count, int showBoxes);
    // The value check of the line being run: the check in its command's row, so that a handler
    // never names its own number.
    int CheckValues(double* values, int showBoxes);
    // Completes and validates a (from, to, step) triple in place.
    int StepCheck(int unused, double* range, int showBoxes);
    // Most numbers one range of a line may visit where the handler walks every number of it (the
    // frame commands create or look up each); ranges over existing objects need no such bound.
    static constexpr long long kMaxRangeNumbers = 1000000;
    // 0, or 3373 and -2 when the range names more than kMaxRangeNumbers numbers.
    int WalkBound(const double* range, int showBoxes);
    int ClearDataCheck(double* values, int showBoxes);
    int DeleteDataCheck(double* values, int showBoxes);
    int ProjectDataCheck(double* values, int showBoxes);
    int Clear(std::string& rest, int showBoxes);
    int Delete(std::string& rest, int showBoxes);
    int Input(std::string& rest, int showBoxes);
    int Output(std::string& rest, int showBoxes);
    int OutputModelListing(const double* v, std::string& text, int showBoxes);   // steps of Output
    static unsigned ListedResultKinds(const double* v);
    static void ResultTableOrder(const double* v, CFrameResOrder& order);
    void WarnTableNotes(const CFrameResOrder& order, int showBoxes);               // what the table met (2430)
    // XSECT and SECT: a section on a section design set of the other material (2431, -1).
    int SectDesParMaterialCheck(const char* keyword, int position, int kind, const CSectDesPar& set, int showBoxes);
    int DpsectCodeCheck(int kind, const double* v, int showBoxes);                 // DPSECT (3400)
    int ReCoverCheck(const CKeySection& ks, const double* v, int showBoxes);       // RE (2432)
    int WriteListingFile(const std::string& file, bool append, CFrameResOrder* table, const std::string& text,
                         int showBoxes);
    int Project(std::string& rest, int showBoxes);
    // A PROJECT line that changes the codes (command/ProjectCodes.cpp): the default sets of the old
    // codes become those of the new; the (kind, number) of the sets a line gave, which stay.
    std::vector<std::pair<int, int>> GiveDefaultsOfCodes(int oldConcr, int oldSteel, int newConcr, int newSteel);
    // After the codes changed: one warning naming the kept sets the new concrete code reads otherwise.
    void WarnSetsReadOtherwise(const std::vector<std::pair<int, int>>& kept, int oldConcr, int showBoxes);
    int Save(std::string& rest, int showBoxes);       // SAVE (command/SaveCommand.cpp)
    int Dcconv(std::string& rest, int showBoxes);     // DCCONV (command/SaveCommand.cpp)
    // Design setups: DCSETUP, DCSECT, DCCOMB, DCOPT (command/DesignSetupCommands.cpp).
    int Dcsetup(std::string& rest, int showBoxes);
    int Dcsect(std::string& rest, int showBoxes);
    int Dccomb(std::string& rest, int showBoxes);
    int Dcopt(std::string& rest, int showBoxes);
    int Dcsolve(std::string& rest, int showBoxes);    // DCSOLVE (command/DesignSetupCommands.cpp)
    int Chart(std::string& rest, int showBoxes);      // CHART (command/ChartCommands.cpp)
    int Chartln(std::string& rest, int showBoxes);    // CHARTLN (command/ChartCommands.cpp)
    int Sect(std::string& rest, int showBoxes);
    int Shrept(std::string& rest, int showBoxes);
    int Subar(std::string& rest, int showBoxes);

    // --- key-section commands (command/SectionCommands.cpp) ---
    int Geomsect(std::string& rest, int showBoxes);   // SECTINS
    int Poly(std::string& rest, int showBoxes);       // POLY
    int Ptfunc(std::string& rest, int showBoxes);     // PTFUNC
    int Aelem(std::string& rest, int showBoxes);      // AELEM
    int Lelem(std::string& rest, int showBoxes);      // LELEM
    int Sectpt(std::string& rest, int showBoxes);     // SECTPT
    int Sectface(std::string& rest, int showBoxes);   // SECTFACE
    int Xsect(std::string& rest, int showBoxes);      // XSECT
    int Sect_(std::string& rest, int showBoxes);      // SECT
    int Pt_(std::string& rest, int showBoxes);        // PT
    int Dim_(std::string& rest, int showBoxes);       // DIM
    int Panel(std::string& rest, int showBoxes);      // PANEL
    int Conn(std::string& rest, int showBoxes);       // CONN
    // --- profiles and the profile library (command/ProfileCommands.cpp) ---
    int Profile(std::string& rest, int showBoxes);    // PROFILE
    int Libprof(std::string& rest, int showBoxes);    // LIBPROF
    int Libfile(std::string& rest, int showBoxes);    // LIBFILE
    // 0, or 3397 naming the dimension and -2 when the dimensions `p` (mm) of a steel type 1000 to
    // 1005 make no section; `keyword` heads the message. A dimension the standard tables do not
    // hold (typed in m) is warned (2432) and taken.
    int SteelDimsCheck(const char* keyword, int type, const double* p, int showBoxes);
    // --- material and design-parameter commands (command/MaterialCommands.cpp) ---
    int Mconcr(std::string& rest, int showBoxes);     // MCONCR
    int Msteel(std::string& rest, int showBoxes);     // MSTEEL
    int Mreinf(std::string& rest, int showBoxes);     // MREINF
    int Mprest(std::string& rest, int showBoxes);     // MPREST, MTEND
    int Dpconcr(std::string& rest, int showBoxes);    // DPCONCR
    int Dpsteel(std::string& rest, int showBoxes);    // DPSTEEL
    int Dpreinf(std::string& rest, int showBoxes);    // DPREINF
    int Dpprest(std::string& rest, int showBoxes);    // DPPREST, DPTEND
    int Dpsect(std::string& rest, int showBoxes);     // DPSECT
    template <class Set>
    int BarSteelCommand(std::string& rest, int showBoxes, const double* defaults, int changeCode);
    // --- reference-line commands and their value checks (command/RefLineCommands.cpp) ---
    int Rfl(std::string& rest, int showBoxes);        // REFLINE, RFL
    int Rflaxis(std::string& rest, int showBoxes);    // RFLAXIS
    int Rflhor(std::string& rest, int showBoxes);     // RFLHORI
    int Rflver(std::string& rest, int showBoxes);     // RFLVERT
    int Rflcol(std::string& rest, int showBoxes);     // RFLCOLUM
    int Rflcoord(std::string& rest, int showBoxes);   // RFLCOORD
    int Rflprof(std::string& rest, int showBoxes);    // RFLPROF, ROADPROF
    int Rflnode(std::string& rest, int showBoxes);    // RFLNODE
    int RflDataCheck(double* values, int showBoxes);
    int RflaxisDataCheck(double* values, int showBoxes);
    int RflhorDataCheck(double* values, int showBoxes);
    int RflverDataCheck(double* values, int showBoxes);
    int RflcolDataCheck(double* values, int showBoxes);
    int RflcoordDataCheck(double* values, int showBoxes);
    // Passes a segment's own validation text on after a refusal message.
    void ReportValidationText(const std::string& text);
    // The key section a line names by (reference line, station) in its first two values.
    CKeySection* FindKeySection(const double* v) const;
    // The key section at (reference line, station): the bound working section when it stands
    // there (BindKeySection), else the model's; null when there is none.
    CKeySection* KeySectionAt(int refLineNo, double station) const;
    void KeySectionChanged(double* v);
    // --- value checks of geometry, section, material, design and tendon commands
    //     (command/GeomChecks.cpp) ---
    // REAS and SHREAS read values 1 to 100, SUBAR (1005) and number 69 up to value 110: their
    // handlers pass arrays of at least 110 values.
    int GeomsectDataCheck(double* values, int showBoxes);
    int SectDataCheck(double* values, int showBoxes);
    int XsectDataCheck(double* values, int showBoxes);
    int DimDataCheck(double* values, int showBoxes);
    int ConnDataCheck(double* values, int showBoxes);
    int PtfuncDataCheck(double* values, int showBoxes);
    int PolyDataCheck(double* values, int showBoxes);
    int PanelDataCheck(double* values, int showBoxes);
    int ReDataCheck(double* values, int showBoxes);
    int ReasDataCheck(double* values, int showBoxes);
    int ShreDataCheck(double* values, int showBoxes);
    int ShreasDataCheck(double* values, int showBoxes);
    int ShreptDataCheck(double* values, int showBoxes);
    int ShearDataCheck(double* values, int showBoxes);
    int Subar_DataCheck(double* values, int showBoxes);
    int SubarDataCheck(double* values, int showBoxes);
    int TorarDataCheck(double* values, int showBoxes);
    int TeDataCheck(double* values, int showBoxes);
    int TeasDataCheck(double* values, int showBoxes);
    int ReinftypDataCheck(double* values, int showBoxes);
    int ShretypDataCheck(double* values, int showBoxes);
    int MconcrDataCheck(double* values, int showBoxes);
    int MsteelDataCheck(double* values, int showBoxes);
    int MreinfDataCheck(double* values, int showBoxes);
    int MprestDataCheck(double* values, int showBoxes);
    int DpconcrDataCheck(double* values, int showBoxes);
    int DpsteelDataCheck(double* values, int showBoxes);
    int DpreinfDataCheck(double* values, int showBoxes);
    int DpprestDataCheck(double* values, int showBoxes);
    int DpsectDataCheck(double* values, int showBoxes);
    int DcsetupDataCheck(double* values, int showBoxes);
    int DcsolveDataCheck(double* values, int showBoxes);
    int DcsectDataCheck(double* values, int showBoxes);
    int DccombDataCheck(double* values, int showBoxes);
    int DcoptDataCheck(double* values, int showBoxes);
    int DcconvDataCheck(double* values, int showBoxes);
    int ChartDataCheck(double* values, int showBoxes);
    int TendonDataCheck(double* values, int showBoxes);
    int TengeoDataCheck(double* values, int showBoxes);
    int TengeolDataCheck(double* values, int showBoxes);
    int TengeonDataCheck(double* values, int showBoxes);
    int TenlossDataCheck(double* values, int showBoxes);
    int TenstressDataCheck(double* values, int showBoxes);
    // The checks TENGEON (dir 2) and TENGEOL (dir 1) share; the warnings of a row by elements over
    // numbers without element, and of an N row that does not go on from the rows before it.
    int TendonRowCheck(double* values, int showBoxes, int dir);
    int WarnTendonRowElements(const CTendon& tendon, const double* values, int showBoxes);
    int WarnTendonRowJump(const CTendon& tendon, const double* values, int showBoxes);
    // Shared tests of the checks above: each gives its message and -2 on failure, else 0.
    int KeySectionCheck(const double* values, int showBoxes);
    int TendonExistsCheck(const double* values, int showBoxes);
    int DesignSetupCheck(const double* values, int showBoxes);
    int StationIntervalCheck(const double* values, int showBoxes);
    void WarnKeySectionsLeftOutside(CRefLine& line, double startBefore, double endBefore, int showBoxes);
    // Where a node stood on a reference line: its line number (0 none) and station.
    struct LinePlace {
        int line;
        double station;
    };
    void WarnElementsTurnedAgainstTheirLine(const std::unordered_map<int, LinePlace>& before, int showBoxes);
    int ReinfAssignCheck(double* values, int showBoxes, bool shear);
    // Gives message `code` (with its number, value and text, as Message takes them) and refuses
    // the line: -2. The one way a value check refuses.
    int Refuse(int code, int showBoxes, int n = 0, double x = 0.0, const std::string* text = nullptr);
    // The text of a free-text message in the language of the messages (1 Norwegian, else English).
    std::string InLanguage(const std::string& english, const std::string& norwegian) const {
        return m_language == 1 ? norwegian : english;
    }
    // BOUNDINS: why the line would make a chain of slaves (a slave's master that is a slave itself,
    // or a master of slaves made a slave), "" when it does not; its masters as Boundcond takes them.
    std::string SlaveChain(const double* values) const;
    // ELSPINS and BOUNDINS: warns (2411) of the first spring element among `springs` whose node 1
    // is held in a degree of freedom the spring acts in (a spring acts at its node 1 alone, so it
    // would hold nothing there); `command` names the line's keyword.
    void WarnSpringsOnHeldNodes(const std::vector<const CElement*>& springs, const char* command, int showBoxes);
    // LOAD and DYNWIND: warns (2411) of a wind speed (m/s) above any design code's basic wind
    // speed, as one typed in km/h would be; `command` and `position` name the line's value.
    void WarnWindSpeed(double speed, const char* command, int position, int showBoxes);
    // LOAD: warns (2411) of loads that a line's load type cannot make act as typed: a creep load
    // (type 50), which only a creep load case of CREEPLC carries, and a terrain category outside
    // the table of the wind types 60 and 61.
    void WarnLoadReadOtherwise(const double* values, int showBoxes);
    // --- end of value checks of command/GeomChecks.cpp ---
    // --- model, analysis and combination commands (command/ModelCommands.cpp, CombCommands.cpp) ---
    int Model(std::string& rest, int showBoxes);      // MODEL
    int Modmodif(std::string& rest, int showBoxes);   // MODMODIF
    int Conseq(std::string& rest, int showBoxes);     // CONSEQ
    int Calcgrp(std::string& rest, int showBoxes);    // CALCGRP
    int Analysis(std::string& rest, int showBoxes);   // ANALYSIS
    int Ansetup(std::string& rest, int showBoxes);    // ANSETUP
    int Ansolve(std::string& rest, int showBoxes);
    int Solve(std::string& rest, int showBoxes);      // SOLVE: analyses of model 0 by type
    int RunOneAnalysis(CAnalysis* analysis, vx::CStaticText* status, int deleteOld, int showBoxes);
    void BringModelUpToDate(int showBoxes);           // ANSOLVE (checked, then refused: no analysis)
    int Ordcomb(std::string& rest, int showBoxes);    // ORDCOMB
    int Calccomb(std::string& rest, int showBoxes);   // CALCCOMB (checked, then refused: no analysis)
    int ModelDataCheck(double* values, int showBoxes);
    int ModmodifDataCheck(double* values, int showBoxes);
    int ConseqDataCheck(double* values, int showBoxes);
    int CalcgrpDataCheck(double* values, int showBoxes);
    int AnalysisDataCheck(double* values, int showBoxes);
    int AnsolveDataCheck(double* values, int showBoxes);
    int OrdcombDataCheck(double* values, int showBoxes);
    // Warns an ORDCOMB term of load cases that names a traffic load's result case: -1, else 0.
    int TrafficCaseInOrdcomb(const double* values, int showBoxes);
    int CalccombDataCheck(double* values, int showBoxes);
    // --- dynamic loads and spectra (command/WindQuakeCommands.cpp) ---
    int Dynwind(std::string& rest, int showBoxes);    // DYNWIND
    int Earthqua(std::string& rest, int showBoxes);   // EARTHQUA
    int Windspec(std::string& rest, int showBoxes);   // WINDSPEC
    int Windlen(std::string& rest, int showBoxes);    // WINDLEN
    int Windturb(std::string& rest, int showBoxes);   // WINDTURB
    int Windcoh(std::string& rest, int showBoxes);    // WINDCOH
    int Windvrtx(std::string& rest, int showBoxes);   // WINDVRTX
    int Eqspec(std::string& rest, int showBoxes);     // EQSPEC
    int Eqspecpt(std::string& rest, int showBoxes);   // EQSPECPT
    int WindValues(int command, std::string& rest, int showBoxes);
    int EarthquaDataCheck(double* values, int showBoxes);
    int EqspecptDataCheck(double* values, int showBoxes);
    int WindspecDataCheck(double* values, int showBoxes);
    int EqspecDataCheck(double* values, int showBoxes);
    // --- element range data (command/ElemRangeCommands.cpp) ---
    int Windfact(std::string& rest, int showBoxes);   // WINDFACT
    int TorsionAD(std::string& rest, int showBoxes);  // TORSIONAD
    int Buckling(std::string& rest, int showBoxes);   // BUCKLING
    int Buckldes(std::string& rest, int showBoxes);   // BUCKLDES
    int ElementRangeDataCheck(double* values, int showBoxes);
    int WindfactDataCheck(double* values, int showBoxes);
    int TorsionADDataCheck(double* values, int showBoxes);
    int BucklingDataCheck(double* values, int showBoxes);
    // --- sorted combinations (command/SortCombCommands.cpp) ---
    int Sortcomb(std::string& rest, int showBoxes);   // SORTCOMB
    int Sortline(std::string& rest, int showBoxes);   // SORTLINE
    int SortcombDataCheck(double* values, int showBoxes);
    int SortlineDataCheck(double* values, int showBoxes);
    // --- stirrups of key sections (command/ShearReinfCommands.cpp) ---
    int Shre(std::string& rest, int showBoxes);      // SHRE: a stirrup of a key section
    int Shreas(std::string& rest, int showBoxes);    // SHREAS: the stirrup's sets and types
    int Shrept_(std::string& rest, int showBoxes);   // SHREPT: points appended to its path
    // --- sub-areas of key sections (command/SubAreaCommands.cpp) ---
    int Subar_(std::string& rest, int showBoxes);    // SUBAR: a shear sub-area
    // --- shear and torsion areas of key sections (command/ShearAreaCommands.cpp) ---
    int Shear(std::string& rest, int showBoxes);     // SHEAR: a shear area
    int Torar(std::string& rest, int showBoxes);     // TORAR: a torsion area
    // --- traffic (command/TrafficCommands.cpp) ---
    int Trafline(std::string& rest, int showBoxes);   // TRAFLINE
    int Trafload(std::string& rest, int showBoxes);   // TRAFLOAD
    int Trafdisp(std::string& rest, int showBoxes);   // TRAFDISP
    int TraflineDataCheck(double* values, int showBoxes);
    int TrafloadDataCheck(double* values, int showBoxes);
    // The elements of a TRAFLINE range: refused when none exists, warned when some do not or when
    // the smallest position distance is longer than every one of them.
    int TraflineElementsCheck(const double* values, int showBoxes);
    // The track values of a TRAFLOAD line on its (existing) traffic line: the type a load model,
    // the distances A and B not negative and, between axles, not longer than the line.
    int TrackValuesCheck(const double* values, const CTrafLine& line, int showBoxes);
    int TrafdispDataCheck(double* values, int showBoxes);
    // --- reinforcement and shear-reinforcement types (command/ReinfTypeCommands.cpp) ---
    int Reinftyp(std::string& rest, int showBoxes);  // REINFTYP, RETYP
    int Shretyp(std::string& rest, int showBoxes);   // SHRETYP
    int Re(std::string& rest, int showBoxes);        // RE: a reinforcement group of a key section
    int Reas(std::string& rest, int showBoxes);      // REAS: the group's sets and types
    // --- prestress groups of key sections (command/PrestGroupCommands.cpp) ---
    int Te(std::string& rest, int showBoxes);    // TEND: a prestress group of a key section
    int Teas(std::string& rest, int showBoxes);  // TEAS, TENDAS: the group's sets, strain and amount
    int Te_(std::string& rest, int showBoxes);   // TE: a prestress group in the section sub-language
    // --- tendons (command/TendonCommands.cpp) ---
    int Tendon(std::string& rest, int showBoxes);     // TENDON
    int Tengroup(std::string& rest, int showBoxes);   // TENGROUP
    int Tengeo(std::string& rest, int showBoxes);     // TENGEO
    int Tengeon(std::string& rest, int showBoxes);    // TENGEON
    int Tengeol(std::string& rest, int showBoxes);    // TENGEOL
    int Tenloss(std::string& rest, int showBoxes);    // TENLOSS
    int Tenstress(std::string& rest, int showBoxes);  // TENSTRESS
    int TendonRow(std::string& rest, int showBoxes, int dir);
    void WarnRowOutsideSections(CTendon& tendon, const CTendonGeom& row, int dir, int showBoxes);
    // The tendon a line names in value 1, or null after message 3044.
    CTendon* TendonOfLine(const double* values, int showBoxes);

    // --- frame-model commands and their value checks (command/NodeCommands.cpp,
    //     command/ElementCommands.cpp, command/LoadCommands.cpp, command/ForceCommands.cpp,
    //     command/CreepCommands.cpp, command/FrameChecks.cpp) ---
    int Node(std::string& rest, int showBoxes);       // NODE, NODEINS
    int Boundcond(std::string& rest, int showBoxes);  // BOUNDINS
    int Nodecoord(std::string& rest, int showBoxes);  // NODECOORD
    int Axisnode(std::string& rest, int showBoxes);   // AXISNODE
    int Axis2nod(std::string& rest, int showBoxes);   // AXIS2NOD
    int Elem(std::string& rest, int showBoxes);       // ELEM, ELEMINS
    int Joint(std::string& rest, int showBoxes);      // JOINT, JOINTINS
    int Elemspec(std::string& rest, int showBoxes);   // ELSPINS
    int Esel(std::string& rest, int showBoxes);       // ESEL
    int Sele(std::string& rest, int showBoxes);       // SELE, SELEINS: show nodes or elements
    int Seledel(std::string& rest, int showBoxes);    // SELEDEL: hide nodes or elements
    int SetRangeVisible(std::string& rest, int visible, int showBoxes);
    int Dessect(std::string& rest, int showBoxes);    // DESGINS
    int Mass(std::string& rest, int showBoxes);       // MASS, ELEMMASS
    int Member(std::string& rest, int showBoxes);     // MEMBER
    int Load(std::string& rest, int showBoxes);       // LOAD, LOADINS
    int Axial(std::string& rest, int showBoxes);      // AXIAL
    int Force(std::string& rest, int showBoxes);      // FORCE, FORCINS
    int Sectforce(std::string& rest, int showBoxes);  // SECTFORCE
    int Displace(std::string& rest, int showBoxes);   // DISPL, DISPINS
    int Creepcmb(std::string& rest, int showBoxes);   // CREEPCMB
    int Creeplc(std::string& rest, int showBoxes);    // CREEPLC
    int NodeDataCheck(double* values, int showBoxes);
    int BoundcondDataCheck(double* values, int showBoxes);
    int AxisnodeDataCheck(double* values, int showBoxes);
    int Axis2nodDataCheck(double* values, int showBoxes);
    int ElemDataCheck(double* values, int showBoxes);
    int JointDataCheck(double* values, int showBoxes);
    int ElemspecDataCheck(double* values, int showBoxes);
    int DessectDataCheck(double* values, int showBoxes);
    int MassDataCheck(double* values, int showBoxes);
    int LoadDataCheck(double* values, int showBoxes);
    // Warns the first LOAD line of a load case whose self weight points up global Z: -1, else 0.
    int UpwardWeightCheck(const double* values, int showBoxes);
    int AxialDataCheck(double* values, int showBoxes);
    int ForceDataCheck(double* values, int showBoxes);
    int SectforceDataCheck(double* values, int showBoxes);
    int DisplaceDataCheck(double* values, int showBoxes);
    int CreepcmbDataCheck(double* values, int showBoxes);
    int CreeplcDataCheck(double* values, int showBoxes);
    // CREEPLC values 7 to 9 that the creep analysis reads otherwise than the line's mode says, or a
    // creep factor no concrete has: one warning (2414), the line goes on.
    void WarnCreepValues(const double* values, int showBoxes);
    // Alignment segments the line takes otherwise than typed (command/RefLineCommands.cpp): one
    // warning (2413) each, at the segment's line.
    void WarnHorizontalSegment(CRefLine& line, int segNo, int showBoxes);
    void WarnVertexCurvesPastLegs(CRefLine& line, int segNo, int showBoxes);
    // ELSPINS: the first element of the range whose axis code needs what it lacks (2416).
    void WarnElementsWithoutAxes(const double* range, int code, int showBoxes);
    // Refuses a range that no walk can finish (step 0 between different numbers, a step whose
    // sign runs away from the last number) for commands without a range completion: 0 or -2.
    int RangeGuard(const double* range, int showBoxes);
    // The objects a range (first, last, step) of a data command can reach.
    enum class RangeOf { Elements, Nodes };
    // Warns (2410, naming the range) when a range names numbers but none of them an existing
    // object: the line's data would reach no object and nothing would say so. Silent with the
    // checks off (warning level 0).
    void WarnRangeMeetsNothing(const double* range, RangeOf what, int showBoxes);
    // For a range of elements a line gathers into `into` (a model, a stage): none existing warns as
    // above; some missing warns once (2417), naming the missing numbers: they stay out of it.
    void WarnElementsMissingFrom(const double* range, const std::string& into, int showBoxes);
    // Warns (2410) when a range of supports runs past the last node: those numbers get nothing.
    void WarnRangePastLastNode(const double* range, int showBoxes);
    // LOAD values taken otherwise than typed: expansion coefficient, positions along elements.
    void WarnLoadValues(const double* v, int showBoxes);
    void WarnSectionsInPieces(int showBoxes);  // type-14 sections whose walls do not all meet
    // AELEM and LELEM: a wall thicker than any plate or wall, an element of the other material.
    void WarnSectionElement(const CKeySection& ks, const char* keyword, int no, int matType, int matNo,
                            double thickness, int showBoxes);

public:
    // Where the line being run stands, as the stale results and their uses name it: "FILE:LINE"
    // while a file is read, else the line itself in quotes.
    std::string UsePlace() const;
    // Records a use of stored results of `kinds` (CStaleResults kinds) by `what` ("the listing
    // \"b.lst\""), at the line being run, when some of them no longer match the model.
    void NoteResultUse(const std::string& what, unsigned kinds);

private:
    // --- results a line leaves no longer matching the model (command/StaleLines.cpp) ---
    // What the check of one line keeps while the line runs: its row, the kinds stale before it,
    // the numbers of the sets of its kind and the design codes before it, the key sections it
    // changed (KeySectionChanged) and its first values as its handler read them (CommandValues).
    struct StaleLine {
        const CommandRow* row = nullptr;
        unsigned staleBefore = 0;
        std::vector<int> sets;
        int codes[2] = {0, 0};
        std::vector<std::pair<int, double>> sections;
        double head[3] = {0.0, 0.0, 0.0};
        int headCount = 0;
    };
    StaleLine* m_staleLine = nullptr;  // the check of the line being run; null between lines
    // A key section being defined (XSECT, SECT) takes its shape from the lines on it that follow:
    // it is compared once those lines end, and a change is named at its defining line.
    struct PendingSection {
        bool held = false;
        std::pair<int, double> section;
        std::string place, text;  // where the defining line stood ("FILE:LINE"), and the line
        int fileDepth = 0, lineNo = 0;
    };
    PendingSection m_pendingSection;
    void FlushPendingSection();
    void BeginStaleCheck(const CommandRow& row, StaleLine& line);
    void EndStaleCheck(const StaleLine& line, int result);
    // Marks `kinds` stale at `place` and warns at the line being run (its text is the one the
    // message quotes); the kinds newly marked, 0 without a warning.
    unsigned MarkStale(unsigned kinds, const std::string& place);
    unsigned StaleKindsOf(const StaleLine& line);
    bool SectionValuesChanged(const std::vector<std::pair<int, double>>& sections);
    // CommandValues without keeping the line's first values.
    int ReadLineValues(std::string rest, double* values, int count, std::string& text, int showBoxes);

    // Files being read by ReadCommandFile and INPUT, outermost first: a file already among them
    // is refused, and so is a file beyond kMaxInputDepth.
    // A file being read, with the IF level at which it started: the blocks it opens must close in it.
    struct ReadingFile {
        std::string key;   // SameFileKey of the name
        std::string name;  // as given
        int ifTop = -1;
        int line = 0;      // the line being run, from 1
    };
    std::vector<ReadingFile> m_readingFiles;
    int EnterCommandFile(const std::string& file, int showBoxes);
    // Ends the innermost file: an IF or DO it left open, or a continued line it left pending, gives
    // its message (3370-3372) and is closed here, so that nothing reaches into the next file.
    void LeaveCommandFile(int showBoxes);

private:
    // Keeps the line's message text and current line while a nested run of this interpreter (a
    // DO body, a library file, stored lines that deleting results re-runs) takes them over, and
    // puts them back when it goes out of scope, on every path.
    class CLineStateGuard {
    public:
        explicit CLineStateGuard(CStructureCmd& cmd)
            : m_cmd(cmd), m_messages(cmd.m_messages), m_line(cmd.m_currentLine) {}
        ~CLineStateGuard() {
            m_cmd.m_messages = m_messages;
            m_cmd.m_currentLine = m_line;
        }
        CLineStateGuard(const CLineStateGuard&) = delete;
        CLineStateGuard& operator=(const CLineStateGuard&) = delete;

    private:
        CStructureCmd& m_cmd;
        std::string* m_messages;
        std::string m_line;
    };

    void InitAlias();
    void InitCommands();
    static bool Condition(double a, int op, double b, bool& valid);
    int ConditionValues(std::string& rest, double* v, double* given, int showBoxes);
    int ReadNumber(const std::string& text, double& value, int depth, std::vector<ExprStep>* steps);
    int ReplayValues(CompiledValues& compiled, double* values, std::string& text, int showBoxes);
    // Where a user or temporary alias is kept, or null (for compiled lines to write to).
    double* UserAliasValue(const std::string& name);
    double* TempAliasValue(const std::string& name);
    // Compiled loop bodies (command/CompiledLine.cpp): a line read once, and run as Command runs
    // its text (no caller's message text, nothing stored).
    CompiledLine CompileLine(const std::string& text) const;
    int RunCompiledLine(CompiledLine& line, int showBoxes);
    int RunCompiledDef(CompiledLine& line, int showBoxes);
    void ReplayBody(std::vector<CompiledLine>& lines, int showBoxes);
    // Where a running loop's variable is kept, valid in the alias generation given.
    struct LoopVariable {
        double* value = nullptr;
        unsigned long long generation = 0;
    };
    void SetLoopVariable(double value, const std::string& name, LoopVariable& at);
    // The stages of Command, in the order a line meets them. Each of the first two returns true
    // when it has taken the line (a block line, a line recorded or skipped, a continued or an
    // overlong line), with Command's result in *result.
    bool GateBlockLine(const std::string& line, int number0, std::string* messages, int showBoxes, int* result);
    bool JoinContinuedLine(std::string& line, std::string* messages, int showBoxes, int* result);
    int RunCommandLine(const CommandRow& row, int number, std::string& line, int showBoxes);
    // The stored text being run (RunStoredText) and the number of its line being run, from 1; null
    // outside one. Not owned: it lives on RunStoredText's stack.
    // A block or a continued line the text opened, by the text's line that opened it (a DO being
    // recorded, each IF level, a pending continuation), so that the text's end can name it.
    struct OpenedAt {
        int line = 0;
        std::string text;
    };
    struct StoredTextRun {
        const StoredTextPlace* place;
        int line;
        OpenedAt loop;                 // the DO whose body is being recorded
        OpenedAt pending;              // the line continued with '&'
        std::vector<OpenedAt> levels;  // the IF levels, outermost first
    };
    StoredTextRun* m_storedText = nullptr;
    // The block state of invariants 1 to 5 (command/StructureCmd.cpp): a stored text sets the
    // caller's aside at its start and gives it back at its end (TakeBlockState, PutBackBlockState).
    struct BlockState {
        std::array<int, kMaxIfLevels + 1> ifState;
        int ifTop = -1, skipIf = 0, skipDo = 0;
        double doFrom = -1.0, doTo = -1.0, doStep = -1.0, doCurrent = -1.0;
        int doDepth = -1;
        bool doDiscard = false;
        std::string doBody, doVariable, pending;
    };
    BlockState TakeBlockState();
    void PutBackBlockState(BlockState&& state);
    // Warning 2398 for the line being run of a stored text, whose row reaches beyond the model: -1.
    int RefuseStoredLine(const CommandRow& row, int showBoxes);
    // Warning 2398 for the stored text's line `line` (its text `text`): the keyword, then the
    // texts of `reason` and `outcome` (ids of command/Messages.cpp). -1.
    int WarnStoredLine(int line, const std::string& text, int reason, int outcome, int showBoxes);
    // A stored text's block line that would close or continue a block opened outside the text, or a
    // STOP: refused by name (-1).
    int RefuseStoredBlockLine(int showBoxes);
    // At the end of a stored text: what it left open (a continuation, a DO body, IF levels) is
    // warned by the line that opened it and dropped.
    void CloseStoredText(int showBoxes);
    // In a stored text, an IF or ELSEIF must give all three of its values; false, having warned,
    // when one is left out (`given` holds the values as read, NaN where none was given).
    bool StoredConditionWhole(const double* given, int showBoxes);

    CStructure* m_structure;
    std::string m_currentLine;
    std::vector<std::pair<int, double>> m_piecesSaid;  // sections told to be in pieces (line, station)
    const CommandRow* m_row = nullptr;  // the command row of the line being run, null between lines
    int m_language;
    int m_noteCount = 0;
    int m_errCount = 0;
    int m_messageLimit = kMessageBoxLimit;
    int m_warnLevel = 1;
    // -1 once StepCheck warned (2200) during the current DataCheck: the check goes on with its
    // other tests and DataCheck gives the worse of the two results.
    int m_stepWarning = 0;
    int m_simpleFormat = 0;
    std::string m_pending;
    std::string* m_messages = nullptr;
    MessageWatcher m_watcher;
    std::vector<std::string> m_writtenListings;
    int m_recalc[5] = {0, 0, 0, 0, 0};
    // One level more than kMaxIfLevels: an IF refused for depth still opens a (skipped) level, so
    // that its whole block is skipped up to its own ENDIF.
    std::array<int, kMaxIfLevels + 1> m_ifState;
    int m_ifTop = -1;
    // Blocks met inside a skipped branch: counted so that their ELSE/ELSEIF/ENDIF and ENDDO lines
    // close only themselves and never act on the enclosing block.
    int m_skipIf = 0;
    int m_skipDo = 0;
    double m_doFrom = -1.0, m_doTo = -1.0, m_doStep = -1.0, m_doCurrent = -1.0;
    int m_doDepth = -1;
    int m_doRunning = 0;  // loops whose bodies are running right now (nested replays)
    bool m_doDiscard = false;  // the body being recorded belongs to a refused DO: never run it
    long long m_doLineBudget = kMaxDoTotalLines;
    long long m_doLinesLeft = 0;  // body lines the running outermost DO and its inner loops may still replay
    std::string m_doBody;
    std::string m_doVariable;
    int m_noAddChanges = 0;
    CKeySection* m_boundSection = nullptr;  // not owned
    std::unordered_map<std::string, double> m_reservedAlias;
    std::unordered_map<std::string, double> m_profAlias;
    const SharedAliases* m_sharedProfAlias = nullptr;  // found after m_profAlias; not owned
    std::map<std::string, double> m_userAlias;  // ordered: the listing comes out sorted
    std::unordered_map<std::string, double> m_tempAlias;
    // Where each name stands in the four tables above (null: not there), so that finding a name
    // hashes it once instead of once per table. Kept by the Add and Empty functions.
    struct AliasPlaces {
        double* reserved = nullptr;
        double* user = nullptr;
        double* temp = nullptr;
        double* prof = nullptr;
    };
    std::unordered_map<std::string, AliasPlaces, AliasNameHash, std::equal_to<>> m_aliasPlaces;
    // Bit n set: some name of n characters (bit 63: 63 or more) stands in m_aliasPlaces, so that a
    // text of another length (an expression, mostly) is known to be no alias without hashing it.
    unsigned long long m_aliasLengths = 0;
    std::unordered_map<std::string, int> m_keywords;
    unsigned long long m_aliasGeneration = 0;  // see FindAlias
    unsigned long long m_messagesSent = 0;     // every Message, counted or not
    // The values of the compiled line being run (CommandValues reads them), null for a line run
    // from its text.
    CompiledValues* m_lineValues = nullptr;
    std::vector<double> m_exprStack;  // scratch of ReadCompiled
    // See ReadDefValue; made at the first expression. Freed where the cache is known (Values.cpp).
    struct DefExprCacheDeleter {
        void operator()(DefExprCache* cache) const;
    };
    std::unique_ptr<DefExprCache, DefExprCacheDeleter> m_defExprs;
};
