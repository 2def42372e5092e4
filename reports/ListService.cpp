// Service listings: the logged changes (801), the report's contents with its rebuild (805), the
// user aliases (723), the construction sequences (512), the model base's element census (9901 to
// 9905) and the reserved listings 802, 803, 804 and 806, which write nothing. None of them honours
// the interval or writes the model header.
#include "command/StructureCmd.h"
#include "model/ConstrSeq.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "persistence/base/BaseSelfTest.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "reports/FrameDoc.h"
#include "reports/ListServer.h"

int CListServer::MakeChangesListing(std::string& text) {
    ObjList<CId>* changes = m_Structure ? m_Structure->GetChangesList() : nullptr;
    if (!changes) return 0;
    int lines = 0;
    for (CId* id : *changes) {
        if (!id) continue;
        std::string line;
        id->GetIdString(&line);
        text += line;
        ++lines;
    }
    return lines > 0 ? 1 : 0;
}

namespace {

// The frame report rebuilt from copies of its front page, contents and the parts 1 to 19 of
// chapters 1 to 3, with default settings and no result orders; the change is reported and the
// project saved.
void RebuildFrameDoc(CStructure& s) {
    const CFrameDoc* old = s.GetFrameDocPtr();
    std::vector<std::unique_ptr<CFrameDocText>> kept;
    auto keep = [&](int chapter, int part) {
        if (const CFrameDocText* t = old->GetDocText(chapter, part))
            kept.push_back(std::make_unique<CFrameDocText>(*t));
    };
    keep(0, 1);
    keep(0, 2);
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int part = 1; part <= 19; ++part) keep(chapter, part);
    const int docNo = old->GetFrameDocNo();
    s.SetFrameDocPtr(std::make_unique<CFrameDoc>());  // the old report goes here
    CFrameDoc* doc = s.GetFrameDocPtr();
    for (auto& t : kept) {
        const int chapter = t->GetChapter(), part = t->GetPart();
        doc->AddToContent(std::move(t), chapter, part);
    }
    auto id = std::make_unique<CId>();
    id->SetNo(1, s.GetNo());
    id->SetNo(2, docNo);
    id->SetCode(CID_FRAME_DOC);
    id->SetAction(BASE_WRITE);
    s.AddChange(2, std::move(id));
    s.SaveChanges(1, 2, 0, nullptr, 1);
}

}  // namespace

int CListServer::MakeDocStatustListing(std::string& text) {
    CFrameDoc* doc = m_Structure ? m_Structure->GetFrameDocPtr() : nullptr;
    if (!doc) return 1;  // no report: nothing to list, nothing to rebuild
    for (const auto& t : *doc->GetContentList()) {
        text += "\r\n";
        text += vx::Format("%10s %10s %10s %10s %s\r\n", "DocTextNo", "Include?", "Chapter", "Part", "Title");
        text += vx::Format("%10i %10i %10i %10i %s\r\n", t->GetDocTextNo(), t->GetInclude(), t->GetChapter(),
                           t->GetPart(), t->GetTitle().c_str());
        for (const auto& p : t->GetPlotArray())
            text += vx::Format("%20s %5i %s\r\n", "", p->GetDocPlotNo(), p->GetText().c_str());
    }
    // A headless box would answer Yes and save behind a command line: only a user is asked.
    if (!m_Interactive) return 1;
    if (vx::MessageBox("Ducument rebuild?", "Rebuild document?,  press yes.", vx::MB_YESNO | vx::MB_ICONQUESTION) ==
        vx::IDYES)
        RebuildFrameDoc(*m_Structure);
    return 1;
}

int CListServer::MakeAliasListing(std::string& text) {
    text += "\r\nLISTING OF USER DEFINED ALIAS\r\n\r\n";
    if (CStructureCmd* cmd = m_Structure ? m_Structure->GetStructureCmd() : nullptr) cmd->MakeUserAliasListing(text);
    return 1;
}

int CListServer::MakeConSeqListing(std::string& text) {
    ObjList<CConstrSeq>* stages = m_Structure ? m_Structure->GetConstrSeqList() : nullptr;
    if (!stages) return 1;
    for (CConstrSeq* stage : *stages) {
        if (!stage) continue;
        vx::AppendFormat(text, "%5i %20s %9.3f %9.3f", stage->GetNo(), stage->GetName().c_str(), stage->GetBirth(),
                         stage->GetTermination());
        text += "\r\n";
        // A number whose element is gone is left out of the stage's line.
        for (int n : *stage->GetElemNoArray())
            if (m_Structure->GetElementPtr(n)) vx::AppendFormat(text, "%i%s", n, ", ");
        text += "\r\n";
    }
    return 1;
}

int CListServer::MakeDatabaseStatus(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::MakeTestListing(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::MakeSaveReportListing(std::string& text) {
    (void)text;  // reserved: nothing to write
    return 1;
}

int CListServer::MakeDBTestListing(std::string& text, int mode) {
    CVexaBase* base = m_Structure ? m_Structure->GetDatabasePtr() : nullptr;
    if (base) {
        base->MyOwnTestMachine(&text, mode);
        return 1;
    }
    // No model base: the census of an empty base, so that the listing still says what it counts.
    CTestOfVexaBase census;
    for (int i = 0; i < (mode == 9901 ? 2 : 1); ++i) census.TestAvailableElements(text);
    return 1;
}

int CListServer::DebugTestListing(std::string& text, int listingNo) {
    (void)text, (void)listingNo;  // reserved: nothing to write
    return 1;
}
