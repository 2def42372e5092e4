#pragma once
// CParamPage: what every page of the material and design-parameter sheets shares. A page edits
// the numbered sets of one kind that the model owns: it lists them ("Available:"), shows one,
// copies it under the first free number ("Next"), applies the shown values as one command line
// through the interpreter ("Apply data"), deletes a set, asks before leaving with unapplied
// edits and, where its row says so, puts the model's parameter lists back on Cancel. A page
// never writes a set itself. What differs between the eighteen pages is a row of kParamPages
// (template, keyword, result level, number limit, list-line form, wording, cancel lists) and the
// few hooks below; the model and its sets stay the caller's.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

// The kinds of parameter sets, one list of the model each.
enum class ParamKind { ConcrMat, ReinfMat, PrestMat, SteelMat, SectDes, ConcrDes, ReinfDes, PrestDes, SteelDes };

// How the page's questions name a set: "material", "parameter set" with a capital P in the
// deletion question, or with a small one.
enum class ParamWording { Material, ParamCapital, ParamSmall };

// The lists a page's cancel restore covers (combinable).
enum : unsigned {
    kRestoreSect = 1u << 0,
    kRestoreConcrMat = 1u << 1,
    kRestoreReinfMat = 1u << 2,
    kRestorePrestMat = 1u << 3,
    kRestoreConcrDes = 1u << 4,
    kRestoreReinfDes = 1u << 5,
    kRestorePrestDes = 1u << 6,
};

struct ParamPageRow {
    const char* className;
    int templateId;
    const char* caption;
    ParamKind kind;
    const char* keyword;
    // Handed to DeleteNonConsistResults after a replacement or a deletion: 6 the section design
    // results, 7 every result.
    int resultLevel;
    int nextId, deleteId;
    // The largest number "ID:" takes (from 1); 0: no limit.
    int maxNo;
    // The most characters "Name:" takes; 0: no limit.
    int nameLimit;
    // The list line puts a blank between the name and its closing quote.
    bool blankAfterName;
    ParamWording wording;
    bool chartsAfterDelete;
    unsigned restore;
};

// The row of a page class by its name; null for a name the table does not hold.
const ParamPageRow* FindParamPageRow(const char* className);

// The control ids every page shares.
inline constexpr int kIdParamList = 1525, kIdParamNo = 1007, kIdParamName = 1010, kIdParamApply = 1001;

// The texts of the page's own refusals of typed texts that would change the command line's shape.
inline constexpr const char* kPromptParamText = "Please enter a number, an alias or an expression.";
inline constexpr const char* kPromptParamName = "Please enter a name without double quotes.";

class CParamPage : public CPropertyPage {
public:
    CParamPage(const char* className, const DlgTemplate& tpl, CStructure* structure);
    ~CParamPage() override;
    const ParamPageRow& Row() const { return m_row; }

    // ---- The common operations, also the handlers of the shared controls.
    void FillItemList();
    // Shows the selected set (or nothing without one); the handler of a new selection.
    void SetDialogData();
    void OnNext();
    void OnApplyData();
    void OnRemove();
    // 1 when the fields differ from the selected set (no selection: 1; an empty list: 0).
    int DataModified();
    bool OnKillActive() override;

    // The command line the last "Apply data" ran (empty before any).
    const std::string& GetLastLine() const { return m_lastLine; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    // The sheet's OK: the snapshot is dropped. Cancel (OnReset): the snapshot goes back.
    bool OnApply() override;
    void OnReset() override;

    // ---- What each page adds.
    // Labels and controls by design code, and lists to fill, before the first set shows.
    virtual void InitControls() {}
    // The page's own fields (after "ID:" and "Name:").
    virtual void ExchangeFields(CDataExchange& dx) = 0;
    // The fields from the model's set of number `no`, which exists; then the controls' state
    // that follows the set (enabled boxes). The fields are written to the controls afterwards.
    virtual void LoadSet(int no) = 0;
    // Whether the fields (just read) differ from the set of number `no` beyond the tolerances.
    virtual bool DiffersFromSet(int no) = 0;
    // Before the fields are read for an apply (the concrete pages' recalculation); false stops.
    virtual bool BeforeApply() { return true; }
    // The command line of the fields (read and checked).
    virtual std::string ComposeLine() const = 0;
    // The typed texts that go into the command line as typed, with their controls.
    virtual std::vector<std::pair<int, const std::string*>> TypedTexts() const { return {}; }

    // A question with Yes and No; true on Yes.
    static bool Ask(const std::string& question);
    // The page's unit of a text field read as a number (0 when it is not one).
    static double TextValue(const std::string& text);
    // Whether |a - b| exceeds the tolerance.
    static bool Differs(double a, double b, double tolerance);

    // The number of the list's selected item; -1 when none.
    int SelectedNo() const;

    CStructure* m_structure;
    int m_no = 0;
    std::string m_name;

private:
    struct Snapshot;
    // The item of the list holding the number; -1 when none.
    int FindItem(int no) const;
    bool SetExists(int no) const;
    // Refuses typed texts and a name that would split or extend the command line.
    bool CheckTyped();
    void PrepareForCancel();

    const ParamPageRow& m_row;
    std::string m_lastLine;
    std::unique_ptr<Snapshot> m_snapshot;
};

}  // namespace vx
