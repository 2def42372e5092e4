// The project document of the two programs.
//
// Opening (ReadFile), in order:
//   1. a new project as vexa-batch makes it (the program's id, model number 1, the default codes
//      with their default contents);
//   2. the document files read into it (CStructure::ReadFromFile, which takes nothing unless both
//      files were read whole);
//   3. the project kept by the document only when it was read; else the reason is shown and the
//      document stays empty.
// Saving (WriteFile) hands the project to CStructure::SaveToFile, which replaces the three files
// only when all of them are whole.
#include "persistence/document/ProjectDocument.h"

#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace vx {

int RunWithoutFileBoxes(const std::function<int()>& step) {
    MessageBoxHandler shown =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const int result = step();
    SetMessageBoxHandler(std::move(shown));
    return result;
}

CProjectDocument::CProjectDocument(int programId, std::string appVersion, std::string newRefusal)
    : m_programId(programId), m_appVersion(std::move(appVersion)), m_newRefusal(std::move(newRefusal)) {}

CProjectDocument::~CProjectDocument() = default;

bool CProjectDocument::OnNewDocument() {
    MessageBox(m_newRefusal, "", MB_OK | MB_ICONINFORMATION);
    return false;
}

void CProjectDocument::DeleteContents() { m_structure.reset(); }

bool CProjectDocument::ReadFile(const std::string& path, std::string& reason) {
    auto structure = std::make_unique<CStructure>(m_programId);
    structure->SetNo(1);
    structure->SetAppVersion(m_appVersion);
    structure->CreateDefaultContents(2, 0);
    std::string why;
    if (!RunWithoutFileBoxes([&] { return structure->ReadFromFile(path, &why); })) {
        reason = Format("Cannot open the document \"%s\": %s", path.c_str(), why.c_str());
        return false;
    }
    m_structure = std::move(structure);
    return true;
}

bool CProjectDocument::WriteFile(const std::string& path, std::string& reason) {
    if (!m_structure) {
        reason = "There is no project to save.";
        return false;
    }
    std::string why;
    if (!RunWithoutFileBoxes([&] { return m_structure->SaveToFile(path, &why); })) {
        reason = Format("Cannot save the document \"%s\": %s", path.c_str(), why.c_str());
        return false;
    }
    // Saved, with the kinds the document files cannot hold yet named.
    if (!why.empty()) MessageBox(why, "", MB_OK | MB_ICONWARNING);
    return true;
}

std::vector<std::string> CProjectDocument::Summary() const {
    return m_structure ? ProjectSummary(*m_structure, GetPathName()) : std::vector<std::string>();
}

std::vector<std::string> ProjectSummary(const CStructure& s, const std::string& path) {
    std::vector<std::string> out;
    out.push_back(Format("Project: %s", s.GetName().empty() ? "(no name)" : s.GetName().c_str()));
    out.push_back(Format("Document: %s", path.c_str()));
    int keySections = 0;
    for (const CRefLine* line : *s.GetRefLineList()) keySections += static_cast<int>(line->GetKeySectionList()->size());
    const struct {
        int count;
        const char* what;
    } rows[] = {
        {s.GetRefLineList()->GetCount(), "reference lines"},
        {keySections, "key sections"},
        {s.GetNodeList()->GetCount(), "nodes"},
        {s.GetElementList()->GetCount(), "elements"},
        {s.GetLoadcaseList()->GetCount(), "load cases"},
        {s.GetLoadcombList()->GetCount(), "load combinations"},
        {s.GetDesignSetupList()->GetCount(), "design setups"},
        {s.GetChartList()->GetCount(), "capacity charts"},
    };
    for (const auto& r : rows) out.push_back(Format("%6d %s", r.count, r.what));
    out.push_back("The model window is not available yet: run command files on this project with");
    out.push_back("vexa-batch --open DOCUMENT.vmd FILE... (docs/commands.md).");
    return out;
}

void DrawDocumentSummary(CDC& dc, const CProjectDocument* doc) {
    if (doc) DrawSummaryLines(dc, doc->Summary());
}

void DrawSummaryLines(CDC& dc, const std::vector<std::string>& lines) {
    const int lineHeight = 20;  // device pixels: the default font's height and its spacing
    int y = 10;
    for (const std::string& line : lines) {
        dc.TextOut(10, y, line);
        y += lineHeight;
    }
}

}  // namespace vx
