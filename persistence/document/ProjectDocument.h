#pragma once
// The project document of the two programs: one project (CStructure) read from and saved to the
// document files vexa-batch writes (DOC.vmd with DOC.vrd and the backup DOC.bak), and the lines of
// its summary, which the programs' main view shows until the model window comes.
//
// The document owns its project; a project that could not be read whole is never kept (the
// document stays empty and the reason is shown). Programs pass their own id: 1 the design program,
// 2 the frame program (it is written into the owner flag beside the document).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/App.h"

class CStructure;

namespace vx {

class CProjectDocument : public CDocument {
public:
    CProjectDocument(int programId, std::string appVersion, std::string newRefusal);
    ~CProjectDocument() override;
    CStructure* GetStructure() const { return m_structure.get(); }
    // The project's name and file, then a line per kind of object it holds ("12 nodes").
    std::vector<std::string> Summary() const;

protected:
    // A new project comes with the model window: refused with the program's own text.
    bool OnNewDocument() override;
    void DeleteContents() override;
    bool ReadFile(const std::string& path, std::string& reason) override;
    bool WriteFile(const std::string& path, std::string& reason) override;

private:
    int m_programId;
    std::string m_appVersion;
    std::string m_newRefusal;
    std::unique_ptr<CStructure> m_structure;
};

// Runs `step` (a read or a save of the document files) with the message boxes of the files
// silenced: a document shows the one reason the step gives instead. Gives what `step` gives.
int RunWithoutFileBoxes(const std::function<int()>& step);

// The summary of `doc` (nothing without one), one line under the other from the top left of the
// device in its own units: what the programs' main view draws.
void DrawDocumentSummary(CDC& dc, const CProjectDocument* doc);
// The summary of a project whose document file is `path`, and summary lines drawn as above: what
// a program's view shows of a project kept by a document of its own.
std::vector<std::string> ProjectSummary(const CStructure& s, const std::string& path);
void DrawSummaryLines(CDC& dc, const std::vector<std::string>& lines);

}  // namespace vx
