// SAVE writes the project's document; DCCONV sets the project's convergence options of the section
// design.
//
// SAVE, "N" makes N + ".vmd" the document's path, starts a new error file and a new base time,
// stamps the design report with the time of the save and saves through CStructure::SaveChanges:
// the backup N + ".bak", the model file N + ".vmd" and the result file N + ".vrd", all replaced
// together or not at all. The document is then titled by N's file name and no longer modified.
// Kinds the document files cannot hold yet (and objects the backup cannot write) are named in a
// warning (-1). An empty name is refused: it would write ".vmd" into the working folder.
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "reports/DesignDoc.h"

int CStructureCmd::Save(std::string& rest, int showBoxes) {
    double v[20] = {};
    std::string name;
    const int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r < 0) return r;
    if (!m_structure) return -2;
    if (name.empty()) {
        Message(3393, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    vx::IActiveDocument* doc = m_structure->GetDocumentPtr();
    if (!doc) return -2;
    doc->SetPathName(name + ".vmd");
    const int zero[6] = {0, 0, 0, 0, 0, 0};
    m_structure->SetBaseTime(zero);
    m_structure->OpenErrFile(1);
    if (CDesignDoc* report = m_structure->GetDesignDocPtr()) report->StampNow();
    std::string why;
    if (!m_structure->SaveChanges(0, 0, 0, &why, 0)) {
        Message(3394, showBoxes, 0, 0.0, &why);
        m_structure->NoteFileNotWritten(name + ".vmd", why);
        return -2;
    }
    doc->SetPathName(name + ".vmd");
    const size_t slash = name.find_last_of("\\/");
    doc->SetTitle(slash == std::string::npos ? name : name.substr(slash + 1));
    doc->SetModifiedFlag(false);
    if (why.empty()) return 0;
    Message(2391, showBoxes, 0, 0.0, &why);
    return -1;
}

int CStructureCmd::Dcconv(std::string& rest, int showBoxes) {
    double v[20] = {150.0, 0.001, 0.001, 0.001, 0.0, 2.0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    m_structure->SetConvOptions(v);
    return 0;
}
