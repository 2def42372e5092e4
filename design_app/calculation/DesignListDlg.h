#pragma once
// CDesignListDlg: the modal dialog "List design results" (template 188). It edits the listing
// order of the design-calculations window: the kind of result, the maxima, the presentation, the
// sections and the load combinations. It offers only what the model holds: the element sections
// of the frame analysis or the sections with specified forces, and for the sections selected the
// load combinations that have stored design results (or every sorted combination line).
//
// The model and the order stay the opener's. The order is not touched before OK, which rewrites
// it whole; Cancel leaves it as it was. The items behind the two lists live for one modal run.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CDesignResOrder;
class CStructure;

namespace vx {

class CDesignListDlg : public CDialog {
public:
    static constexpr int kTemplateId = 188;
    // ---- Controls
    static constexpr int kIdResultGroup = 1978, kIdResultKind = 1962, kIdListingGroup = 1304, kIdMaxPerComb = 1916,
                         kIdMaxPerSection = 1915, kIdPresentationGroup = 1979, kIdUR = 1384, kIdValues = 1385,
                         kIdElementSections = 1386, kIdSpecifiedForces = 1909, kIdSections = 1369,
                         kIdForcesGroup = 2030, kIdOrdinaryCombs = 2007, kIdSortedCombs = 2008, kIdCombinations = 1919,
                         kIdRefLines = 1798, kIdAllSections = 1370, kIdAllCombs = 1374;
    // The result kinds of list 1962, in item-code order: their string numbers.
    static constexpr int kResultKindStrings[11] = {63073, 63075, 63076, 63077, 63078, 63079,
                                                   63080, 63081, 63082, 63083, 63084};
    // The position of "Section forces", which lists values only.
    static constexpr int kSectionForcesPos = 10;
    static constexpr const char* kOrdinaryCombsText = "Ordinary load combinations";
    static constexpr const char* kForceSetsText = "Specified force sets";
    // The combination codes of the order for the two combination kinds.
    static constexpr int kCombCodeOrdinary = 2, kCombCodeSorted = 4;
    // The result codes asked for at element sections, in this order, and at the free sections of
    // reference line 0.
    static constexpr int kElementResultCodes[3] = {2, 12, 15};
    static constexpr int kFreeSectionResultCode = 16;

    static const DlgTemplate& Template();

    explicit CDesignListDlg(CWnd* parent = nullptr);
    ~CDesignListDlg() override;

    // ---- Set by the opener before DoModal (not owned)
    CStructure* m_pStructure = nullptr;
    CDesignResOrder* m_pResOrder = nullptr;

    // One section item: element number, relative position x/L, station. A free section of
    // reference line 0 has minus its station (truncated) as element number and x/L 0.
    using SectionItem = std::array<double, 3>;
    const std::vector<SectionItem>& GetSectionItems() const { return m_SectionItems; }
    const std::vector<int>& GetCombItems() const { return m_CombItems; }

    // ---- The values exchanged with the controls
    int m_nPresentation = -1;  // 1384/1385: 0 utilisation ratios, 1 values
    int m_nSectionKind = -1;   // 1386/1909: 0 element sections, 1 specified forces
    int m_nCombKind = -1;      // 2007/2008: 0 ordinary combinations (or force sets), 1 sorted lines
    int m_bMaxPerComb = 0;     // 1916: the order's maximum over all sections
    int m_bMaxPerSection = 0;  // 1915: the order's maximum over all combinations
    int m_bAllSections = 0;    // hidden 1370
    int m_bAllCombs = 0;       // hidden 1374

    // ---- Handlers (each control's)
    void OnSelChangeResultType();
    void OnElementSections();
    void OnSpecifiedForces();
    void OnOrdinaryCombinations();
    void OnSortedCombinations();
    void OnSelChangeRefLine();
    void SelectAllSections();
    void SelectAllCombinations();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillRefLineList();
    void FillResultTypeList();
    void LoadFromOrder();
    // The reference line of the selected entry of the hidden list; -1 when none is selected.
    int SelectedRefLine() const;
    // The reference line the lists are built for: the selected one with specified forces, -1 with
    // element sections.
    int ListRefLine() const;
    void BuildSectionItems();
    void FillSectionList();
    void FillCombinationList();
    void CollectResultCombinations();
    void CollectSortCombLines();
    void AddResultCombNo(int number);
    // The value behind a section line: the element number, or the station with specified forces.
    double SectionValue(int line) const;
    void StoreSectionRanges();
    void StoreCombinationRanges();
    // The combination radios' texts and the reference-line list after the section kind.
    void ShowSectionKind();

    std::vector<SectionItem> m_SectionItems;
    std::vector<int> m_CombItems;
};

}  // namespace vx
