// The structure sheet: its table of kinds, its page templates and strings, its construction and
// the model window's way to it.
//
// Construction, in order: the ten page objects (the command-file page, the nodes, elements,
// sections, element specifications, boundaries, joints, design sections, masses and wind
// factors); the stored texts restored (not the section page's); the ten tabs added in that order;
// reference line 0 "Sections" (type 0), which holds the key sections of the
// frame's elements, made when the model has none; the pending flag cleared and the given-up flag
// taken from the model window's results-invalid flag.
#include "frame_app/sheets/IndataPropSheet.h"

#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/StabilityPages.h"
#include "frame_app/shell/FrameResources.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Structure.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

// ---- What each kind removes before its text runs

template <class F> void ForEachElement(CStructure& s, F f) {
    if (ObjList<CElement>* elements = s.GetElementList())
        for (CElement* e : *elements)
            if (e) f(*e);
}

void RemoveNodes(CStructure& s) {
    s.EmptyNodeList();
    ForEachElement(s, [](CElement& e) {
        e.SetNodeNo1Ptr(nullptr);
        e.SetNodeNo2Ptr(nullptr);
        e.SetNodeNo3Ptr(nullptr);
    });
}
void RemovePositiveElements(CStructure& s) { s.DeleteAllPositiveElements(); }
void ResetElementSpecs(CStructure& s) {
    ForEachElement(s, [](CElement& e) {
        e.SetSectionNo(0);
        e.SetSectionPtr(nullptr);
        if (e.GetLocAxisCode() != 5) e.SetLocAxisCode(4);
        e.SetNodeNo3(0);
        e.SetNodeNo3Ptr(nullptr);
        e.SetAlpha(0.0);
        e.SetNDirCode(0);
    });
}
void RemoveBoundConds(CStructure& s) { s.DeleteAllBoundCond(); }
void RemoveDesignSections(CStructure& s) {
    ForEachElement(s, [](CElement& e) {
        if (e.GetNo() > 0) e.EmptyDesignSectionList();
    });
}
void RemoveMasses(CStructure& s) {
    ForEachElement(s, [](CElement& e) { e.EmptyMassList(); });
}
void RemoveWindAreas(CStructure& s) {
    ForEachElement(s, [](CElement& e) { e.EmptyWindAreaList(); });
}
void RemoveFrameKeySections(CStructure& s) { s.DeleteAllVexaFrameMadeKeySections(); }

// After the nodes: the nodes on reference lines placed, then the boundary page's text run again,
// its messages dropped (they were shown when that text was applied).
void AfterNodes(CInputSheet& sheet) {
    CStructure* s = sheet.GetStructure();
    s->ReCalcAllNodesOnRefLines(-1);
    std::string dropped;
    const CInputPage* bounds = sheet.PageOf(1003);
    sheet.ApplyGroup(1003, bounds ? bounds->GetCommandText() : std::string(), dropped);
}

}  // namespace

void RemoveAxialForces(CStructure& s) {
    ForEachElement(s, [](CElement& e) { e.EmptyAxialList(); });
}

namespace {

constexpr int kAllNodes = 402, kAllElements = 404, kAllFrameKeySections = 307, kBaseWrite = 5;

// The structure sheet's kinds in apply order; the tabs follow the same order.
constexpr InputKind kKinds[] = {
    {1001,
     InputKind::Page,
     "CNodePrP",
     139,
     62200,
     {2, 49, 50, 51, 52},
     RemoveNodes,
     kAllNodes,
     kBaseWrite,
     AfterNodes},
    {1002, InputKind::Page, "CElementPrp", 140, 62250, {1}, RemovePositiveElements, kAllElements, kBaseWrite, nullptr},
    {1006, InputKind::Page, "CElemSpecPrP", 150, 62530, {32}, ResetElementSpecs, 0, 0, nullptr},
    {1003, InputKind::Page, "CBoundCondPrP", 147, 62400, {3}, RemoveBoundConds, 0, 0, nullptr},
    {1004, InputKind::Page, "CJointPrP", 186, 62760, {28}, nullptr, 0, 0, nullptr},
    {1007, InputKind::Page, "CDesSectPrP", 157, 62570, {34}, RemoveDesignSections, 0, 0, nullptr},
    {1008, InputKind::Page, "CMassPrP", 285, 20000, {33}, RemoveMasses, 0, 0, nullptr},
    {1009, InputKind::Page, "CWindFactPrP", 287, 20050, {35}, RemoveWindAreas, 0, 0, nullptr},
    {1109, InputKind::Reapply, nullptr, 0, 0, {}, RemoveAxialForces, 0, 0, nullptr},
    {307,
     InputKind::Built,
     "CSectionPrP",
     210,
     62490,
     {},
     RemoveFrameKeySections,
     kAllFrameKeySections,
     kBaseWrite,
     nullptr},
};

// ---- Templates

constexpr int kPageCx = 280, kPageCy = 176;
constexpr unsigned kPageStyle = DS_CHILD;

// ---- The command-file page

constexpr AsciiBlock kStructureBlocks[] = {
    {1412, 62008, "Node text", 62019, 1001},
    {1414, 62009, "Element text", 62020, 1002},
    {1415, 62010, "Geometric section text", 62021, 0},
    {1416, 62011, "Element specification text", 62022, 1006},
    {1417, 62012, "Boundary condition text", 62023, 1003},
    {1562, 62032, "Joint text", 62024, 1004},
    {1411, 62014, "Design section text", 62026, 1007},
    {1418, 0, "Element mass text", 62060, 1008},
    {1422, 0, "Element wind area text", 62061, 1009},
};

constexpr AsciiMember kStructureMember = {
    "CAsciiPrP", 177,  "inp", " Input files (*.inp)|*.inp| All files (*.*)|*.*||", kStructureBlocks, true, true,
    true,        true, false};

constexpr auto kAsciiControls = AsciiPageControls(kStructureBlocks, {266, 5, 142, 120, {142, 142, 120, 10}});
constexpr DlgTemplate kAsciiTemplate = {177, kPageCx, kPageCy, nullptr, 62000, kPageStyle, kAsciiControls};

// ---- Strings

constexpr ResourceString kStrings[] = {
    {102, "Property Sheet"},
    {20000, "Mass"},
    {20050, "Wind fact."},
    {40500, "You are about to edit the input text!\n\nThis may change the model, and make the current results invalid. "
            "Current results will therefore be deleted!\n\nDo You wish to continue?"},
    {41990, "File could not be opened. You have probably loaded this file into an other program."},
    {61607, "Apply all!"},
    {61611, "Abort"},
    {62000, "Input file"},
    {62001, "ASCII-file"},
    {62002, "File:"},
    {62003, "Browse..."},
    {62004, "Imported file"},
    {62005, "Add the information in the file to the input cards"},
    {62006, "Replace the information on the input cards"},
    {62007, "Include in exported file"},
    {62008, "Node text"},
    {62009, "Element text"},
    {62010, "Geometric section text"},
    {62011, "Element specification text"},
    {62012, "Boundary condition text"},
    {62014, "Design section text"},
    {62015, "Import!"},
    {62016, "Export!"},
    {62017, "Headlines"},
    {62018, "Project name: "},
    {62019, "*** NODE INPUT *** "},
    {62020, "*** ELEMENT INPUT *** "},
    {62021, "*** GEOMETRY SECTION INPUT *** "},
    {62022, "*** ELEMENT SPECIFICATION INPUT *** "},
    {62023, "*** BOUNDARY CONDITION INPUT *** "},
    {62024, "*** JOINT INPUT ***"},
    {62026, "*** DESIGN SECTION INPUT *** "},
    {62032, "Joint text"},
    {62060, "*** ELEMENT MASS INPUT *** "},
    {62061, "*** ELEMENT WIND AREA INPUT *** "},
    {62200, "Nodes"},
    {62209, "Insert!"},
    {62210, "ASCII-file"},
    {62212, "Apply!"},
    {62250, "Elements"},
    {62400, "Boundaries"},
    {62490, "Sections"},
    {62530, "Elem. spec."},
    {62570, "Design sect."},
    {62760, "Joints"},
};

}  // namespace

std::span<const ResourceString> InputSheetStrings() {
    static const std::vector<ResourceString> all = [] {
        std::vector<ResourceString> v(std::begin(kStrings), std::end(kStrings));
        for (auto part : {StructurePageStrings(), AnalysisPageStrings(), StabilityPageStrings(),
                          LoadDataPageStrings(), LoadSheetStrings()})
            v.insert(v.end(), part.begin(), part.end());
        v.insert(v.end(), GeometryPageStrings().begin(), GeometryPageStrings().end());
        return v;
    }();
    return all;
}

std::vector<const DlgTemplate*> InputSheetTemplates() {
    std::vector<const DlgTemplate*> all = {&kAsciiTemplate};
    for (const DlgTemplate* t : GeometryPageTemplates()) all.push_back(t);
    for (auto part : {StructurePageTemplates(), AnalysisPageTemplates(), StabilityPageTemplates(),
                      LoadDataPageTemplates(), LoadSheetTemplates()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::span<const InputKind> CIndataPropSheet::StructureKinds() { return kKinds; }

CAsciiPrP::CAsciiPrP() : CAsciiFilePage(kAsciiTemplate, kStructureMember) {}

const AsciiMember& StructureFileMember() { return kStructureMember; }

namespace {

template <class Page> std::unique_ptr<CInputPage> MakePage(int row) { return std::make_unique<Page>(kKinds[row]); }

}  // namespace

CIndataPropSheet::CIndataPropSheet(CWnd* frame, CFrameInput* window) : CInputSheet(frame, window, kKinds) {
    // Construction order, which is the tab order; the section page is the key-section kind, whose
    // text the sheet neither restores nor stores.
    AddPage(&m_ascii);
    AddInputPage(MakePage<CNodePrP>(0), true);
    AddInputPage(MakePage<CElementPrp>(1), true);
    AddInputPage(MakePage<CSectionPrP>(9), true);
    AddInputPage(MakePage<CElemSpecPrP>(2), true);
    AddInputPage(MakePage<CBoundCondPrP>(3), true);
    AddInputPage(MakePage<CJointPrP>(4), true);
    AddInputPage(MakePage<CDesSectPrP>(5), true);
    AddInputPage(MakePage<CMassPrP>(6), true);
    AddInputPage(MakePage<CWindFactPrP>(7), true);
    if (m_structure && !m_structure->GetRefLinePtr(0))
        m_structure->AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 1);
    m_pending = 0;
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

void CIndataPropSheet::ApplyAllPages() {
    CInputSheet::ApplyAllPages();
    if (auto* specs = dynamic_cast<CElemSpecPrP*>(PageOf(1006)); specs && specs->IsWindow())
        specs->FillSectionList(nullptr);
}

}  // namespace vx
