#pragma once
// What every page of the parameter sheet shares. A page edits one or two kinds of numbered
// parameter sets directly in the model's own lists; each kind is a "half" of the page: its list,
// its current set, its drop-down list and its number field. The shared steps work on a half:
//   FillParList        the drop-down list, one "%6d    %15s" line per set, the current one chosen;
//   OnSelchangeParList the chosen line's set becomes the current set and is shown;
//   OnFirstFreeNo      the kind's first free number goes into the number field, the other
//                      values stay (so "Apply!" after it copies the shown set);
//   OnApplyData        the page's precondition, its check, the replace question, the new set
//                      made from the fields and inserted by number, a change handed to the sheet;
//   OnRemove           the chosen set leaves the list; the next one (or the first) is shown.
// The sets belong to the model; a page never holds a copy of one.
#include <memory>
#include <string>

#include "platform/ui/PropertySheet.h"

class CParSetBase;
class CStructure;

namespace vx::design {

class CParamSheet;

// One kind of set as a page sees it, whatever the set's class.
class IParList {
public:
    virtual ~IParList() = default;
    virtual bool Exists() const = 0;
    virtual int Count() const = 0;
    virtual CParSetBase* At(int index) const = 0;
    virtual CParSetBase* Find(int no) const = 0;
    virtual int FirstFreeNo() const = 0;
    // Before the first set with a greater number, else at the tail; the model owns it then.
    virtual CParSetBase* InsertByNo(std::unique_ptr<CParSetBase> set) = 0;
    // Removes and deletes the set.
    virtual void Erase(const CParSetBase* set) = 0;
};

class CParPage : public CPropertyPage {
public:
    static constexpr const char* kListFormat = "%6d    %15s";
    static constexpr const char* kAllPositive = "All parameter values including the no. must be larger than 0.";
    static constexpr const char* kAskReplace = "This group number already exists. Do you wish to replace?";

    // The half's description: list, drop-down list, number field, change code.
    struct Half {
        std::unique_ptr<IParList> list;
        CParSetBase* current = nullptr;
        int comboId = 0;
        int changeCode = 0;
    };

    CParamSheet* GetParamSheet() const { return m_pSheet; }
    CParSetBase* GetCurrentSet(int half) const { return m_halves[half].current; }

    // ---- The shared steps, by half (0, or 1 for the steel page's tendons).
    void FillParList(int half);
    void OnSelchangeParList(int half);
    void OnFirstFreeNo(int half);
    // True when a set was applied.
    bool OnApplyData(int half);
    void OnRemove(int half);

protected:
    CParPage(const DlgTemplate& tpl, int halves);

    bool OnInitDialog() override;
    // OK and Cancel of the sheet reach every page that was shown; the sheet does the work once.
    bool OnApply() override;
    void OnReset() override;
    bool OnCommand(int id, unsigned code) override;
    // F1: the help of the page's template.
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

    // ---- The page's own parts
    // The model's list of the half's kind.
    virtual std::unique_ptr<IParList> MakeList(int half) = 0;
    // The current set's values into the members and the controls.
    virtual void ShowParSet(int half) = 0;
    // The values of an empty list.
    virtual void ClearParSet(int half) = 0;
    // Reads the controls and checks the half's values; false after its message (or after the
    // data exchange refused a field).
    virtual bool CheckParValues(int half) = 0;
    // A new set of the half's kind from the members (already read); attached to the model.
    virtual std::unique_ptr<CParSetBase> CreateParSet(int half) = 0;
    // The half's number member.
    virtual int& NumberMember(int half) = 0;
    // A question before "Apply!"; false stops it.
    virtual bool ApplyPrecondition(int half) { (void)half; return true; }
    // Writes the members to the controls.
    virtual void WriteControls() { UpdateData(false); }

    // The name of a half: its edit takes at most `count` typed characters (0: no limit). A longer
    // name can only be a set's own (the default sets carry longer ones); it is kept whole rather
    // than refused, or the page could neither apply nor be left while it shows such a set.
    void ExchangeName(CDataExchange& dx, int half, int id, std::string& name, int count);

    // A box under the program's title.
    static int Box(const std::string& text, unsigned style);
    // The shared message of a failed check; returns false.
    static bool RefuseValues();

    CParamSheet* m_pSheet = nullptr;
    CStructure* m_pStructure = nullptr;
    Half m_halves[2];
    int m_halfCount;

private:
    void RecordChange(int half, int no, int action);
};

}  // namespace vx::design
