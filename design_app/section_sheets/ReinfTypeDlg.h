#pragma once
// CReinfTypeDlg: "Reinforcement types", opened by a reinforcement page's "Modify list...". The
// user picks a group's candidate types (the actual types) among the project's types of one kind
// (bundles, centre distance or area), defines new types and reads and writes ".rnf" type files.
// CShearReinfTypeDlg: the same dialog for a stirrup's types, which are all bars at a centre
// distance; what it does differently is one row of the variant table and four small hooks.
//
// Owns its working lists (per kind: the actual types and copies of the project's types) and the
// cut type. The model and the caller's list are not owned and are only read until OK: OK runs one
// RETYP (SHRETYP) line per new project type through the interpreter, all or none, and the caller
// then takes the actual types (TakeActualTypes). Cancel changes nothing in the model.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CReinfType;
class CShearReinfType;
class CStructure;

namespace vx {

class CVexaDesignDoc;
struct ReinfTypeDlgVariant;

class CReinfTypeDlg : public CDialog {
public:
    static constexpr int kTemplateId = 152;
    enum : int {
        kIdNewNo = 1007,
        kIdNewNoLabel = 1008,
        kIdInsert = 1033,
        kIdExport = 1036,
        kIdImport = 1037,
        kIdActualList = 1093,
        kIdProjectList = 1094,
        kIdKindBundles = 1095,
        kIdKindCentre = 1096,
        kIdKindArea = 1097,  // one radio group
        kIdPaste = 1098,
        kIdCut = 1099,
        kIdAddToActual = 1101,
        kIdReplaceFile = 1104,
        kIdAddFile = 1105,  // one radio group: the file mode
        kIdAdd = 1106,
        kIdKindGroup = 1107,
        kIdProjectGroup = 1109,
        kIdNewGroup = 1110,
        kIdLabel1 = 1112,  // to 1115, beside the value edits
        kIdAreaNote = 1116,
        kIdFileNote = 1118,
        kIdValue1 = 1120,  // to 1123
        kIdFileGroup = 1124,
        kIdActualGroup = 1127,
        kIdHelp = 1129,
        kIdUnit1 = 1130,  // to 1133
        kIdSortByNo = 1134,
        kIdSortByArea = 1135,  // one radio group
        kIdSortGroup = 1136,
    };
    // The most candidate types a group's REAS line takes.
    static constexpr int kMaxTypes = 47;
    using TypeList = std::vector<std::unique_ptr<CReinfType>>;

    static const DlgTemplate& Template();
    explicit CReinfTypeDlg(CWnd* parent = nullptr);
    ~CReinfTypeDlg() override;

    // ---- Set by the caller before DoModal
    CVexaDesignDoc* m_pDoc = nullptr;          // the model is taken from it when set
    CStructure* m_pStructure = nullptr;        // else this model is used
    const TypeList* m_pCallerTypes = nullptr;  // the group's candidate types; only read
    int m_nSectionShape = 0;                   // 3 (a circular section): no area types

    // ---- After OK: the actual types of the kind last chosen, moved out of the dialog.
    TypeList TakeActualTypes();

    // ---- The dialog's fields (data exchange)
    int m_nKind = 0;      // type code - 1
    int m_nFileMode = 0;  // 0 replace the actual types, 1 add to them
    double m_dValue[4] = {};
    int m_nNewNo = 0;
    int m_bAddToActual = 1;
    int m_nProjectSort = 0;  // 0 by number, 1 by reinforcement area
    std::string m_strLastFile;

protected:
    CReinfTypeDlg(const DlgTemplate& tpl, const ReinfTypeDlgVariant& variant, CWnd* parent);

    // ---- What the shear dialog does differently
    // Copies of the model's types, in the model's order, as reinforcement types.
    virtual TypeList CopyModelTypes() const;
    // Copies of the caller's types.
    virtual TypeList CopyCallerTypes() const;
    // The line of one actual or project type in lists 1093 and 1094.
    virtual std::string LineText(const CReinfType& t) const;
    // The command line that gives the model a new type; the model's list of such types is kept
    // aside (SaveModelTypes) and put back (RestoreModelTypes) when a line is refused.
    virtual std::string CommandLine(const CReinfType& t) const;
    virtual void SaveModelTypes();
    virtual void RestoreModelTypes();

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;

    // ---- Handlers
    void OnKind(int kind);
    void OnSort(int sort);
    void OnAdd();
    void OnCut();
    void OnPaste();
    void OnInsert();
    void OnAddToActual();
    void OnImport();
    void OnExport();

    // ---- Steps
    void SetKindTexts();
    void PrefillInput();
    int GetFirstFreeNo();
    void DistributeProjectTypes();
    void SortProjectList(TypeList& list) const;
    double GetSortKey(const CReinfType& t) const;
    void FillTypeList(int listId);
    bool CheckInput();
    std::unique_ptr<CReinfType> CreateTypeFromInput() const;
    void InsertProjectType(std::unique_ptr<CReinfType> type);
    // The index in the current actual list of list 1093's selected line; -1 when none.
    int SelectedActual() const;
    void ShowError(int stringId) const;
    void EnableItem(int id, bool on);

    const ReinfTypeDlgVariant& m_Variant;
    TypeList m_Actual[3];
    TypeList m_Project[3];
    TypeList m_Scratch;
    TypeList* m_pActual = &m_Actual[0];
    TypeList* m_pProject = &m_Project[0];
    std::unique_ptr<CReinfType> m_pClipboard;
    // The project types that Insert and Import added, in their order: the types OK sends.
    std::vector<const CReinfType*> m_NewTypes;
    TypeList m_SavedModelTypes;
};

// The stirrups' dialog: bars at a centre distance only; the model's shear reinforcement types.
class CShearReinfTypeDlg : public CReinfTypeDlg {
public:
    static constexpr int kTemplateId = 185;
    enum : int { kIdDiameter = 1330, kIdSpacing = 1331, kIdBars = 1334 };
    using ShearTypeList = std::vector<std::unique_ptr<CShearReinfType>>;

    static const DlgTemplate& Template();
    explicit CShearReinfTypeDlg(CWnd* parent = nullptr);
    ~CShearReinfTypeDlg() override;

    const ShearTypeList* m_pCallerShearTypes = nullptr;  // the stirrup's candidate types
    // After OK: the actual types, moved out as shear reinforcement types.
    ShearTypeList TakeShearTypes();

protected:
    TypeList CopyModelTypes() const override;
    TypeList CopyCallerTypes() const override;
    std::string LineText(const CReinfType& t) const override;
    std::string CommandLine(const CReinfType& t) const override;
    void SaveModelTypes() override;
    void RestoreModelTypes() override;

private:
    ShearTypeList m_SavedShearTypes;
};

}  // namespace vx
