// Service listings: construction sequences (512), user aliases (723), logged changes (801), the
// report's contents with its rebuild (805) and the reserved listings that write nothing.
#include <filesystem>
#include <memory>
#include <vector>

#include "model/ConstrSeq.h"
#include "platform/ActiveDocument.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"
#include "reports/tests/ListingFixture.h"

using ListServiceTest = ListingFixture;

namespace {

// A document that remembers every change of its modified flag: a change reported sets it, a save
// clears it.
class FlagHistoryDocument : public vx::CPlainDocument {
public:
    using vx::CPlainDocument::CPlainDocument;
    void SetModifiedFlag(bool modified = true) override {
        history.push_back(modified);
        vx::CPlainDocument::SetModifiedFlag(modified);
    }
    std::vector<bool> history;
};

}  // namespace

// No command makes a construction sequence: the stage is put into the model as a document would.
TEST_F(ListServiceTest, ConstructionSequencesListTheirExistingElements) {
    Input("NODE, 1, 6, 1, 0, 0, 0, 1\n"
          "ELEM, 1, 5, 1, 1, 2, 1");
    EXPECT_EQ(Listing(512), "");
    auto stage = std::make_unique<CConstrSeq>(1, "Stage 1");
    stage->SetBirth(0.0);
    stage->SetTermination(28.0);
    stage->SetElemNoArray({4, 5, 9});
    m_model->AddConstrSeq(std::move(stage));
    std::string text;
    EXPECT_EQ(m_server.MakeListing(512, text), 1);
    // Element 9 does not exist: it is left out.
    EXPECT_EQ(text, "    1              Stage 1     0.000    28.000\r\n4, 5, \r\n");
}

TEST_F(ListServiceTest, AliasListingFollowsItsHeading) {
    const std::string head = "\r\nLISTING OF USER DEFINED ALIAS\r\n\r\n";
    EXPECT_EQ(Listing(723), head);
    Input("SPAN = 10.0");
    EXPECT_EQ(Listing(723), head + "SPAN            =       10.000\r\n");
}

TEST_F(ListServiceTest, ChangesAndReservedListingsWriteNothing) {
    // The change list holds nothing while changes are not logged: 801 has nothing to work on.
    Input("NODE, 1, 2, 1, 0, 0, 0, 1");
    const struct {
        int number;
        int result;
    } rows[] = {{801, 0}, {802, 1}, {803, 1}, {804, 1}, {806, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(row.number, text), row.result);
        EXPECT_EQ(text, "");
        EXPECT_EQ(CListServer::ListingState(row.number), 1);
    }
    EXPECT_EQ(CListServer::ListingState(805), 1);
}

// 805 lists the report's blocks with their figures. Through OUTPUT (no user to answer) it asks
// nothing and changes nothing; where a user answers Yes, the report is rebuilt from its front page,
// contents and parts 1 to 19 of chapters 1 to 3 with default settings, and the project is saved.
TEST_F(ListServiceTest, DocumentStatusListsTheReportAndRebuildsOnYes) {
    EXPECT_EQ(Listing(805), "");
    int asked = 0, answer = vx::IDYES;
    vx::SetMessageBoxHandler([&](const std::string& text, const std::string& caption, unsigned) {
        ++asked;
        EXPECT_EQ(text, "Ducument rebuild?");
        EXPECT_EQ(caption, "Rebuild document?,  press yes.");
        return answer;
    });
    // Without a report: nothing listed, nothing asked, even where a user would answer.
    m_server.SetInteractive(true);
    std::unique_ptr<CFrameDoc> held = m_model->SetFrameDocPtr(nullptr);
    EXPECT_EQ(Listing(805), "");
    EXPECT_EQ(asked, 0);
    m_model->SetFrameDocPtr(std::move(held));
    m_server.SetInteractive(false);
    CFrameDoc* doc = m_model->GetFrameDocPtr();
    auto loads = std::make_unique<CFrameDocText>(1, 2, "Loads");
    loads->SetDocTextNo(3);
    auto plot = std::make_unique<CFrameDocPlot>();
    plot->SetDocPlotNo(1);
    plot->SetText("Span 1");
    loads->AddPlot(std::move(plot));
    doc->AddToContent(std::move(loads), 1, 2);
    const int blocks[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {3, 19}, {3, 20}, {4, 1}};
    for (const auto& cp : blocks) doc->AddToContent(std::make_unique<CFrameDocText>(cp[0], cp[1], "B"), cp[0], cp[1]);
    doc->GetResOrderList()->push_back(std::make_unique<CFrameResOrder>());
    doc->SetLeftMargin(400);
    const std::string text = Listing(805);
    EXPECT_EQ(asked, 0);
    EXPECT_NE(text.find("\r\n DocTextNo   Include?    Chapter       Part Title\r\n"
                        "         3          1          1          2 Loads\r\n"
                        "                         1 Span 1\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(m_model->GetFrameDocPtr(), doc);
    EXPECT_EQ(doc->GetContentList()->size(), 8u);

    // The rebuild saves the project: a project has its design codes, or its document would not
    // open again and the save is refused.
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "list-service-805";
    std::filesystem::create_directories(dir);
    FlagHistoryDocument document((dir / "p.vmd").string());
    vx::SetActiveDocument(&document);
    m_server.SetInteractive(true);
    answer = vx::IDNO;
    EXPECT_EQ(Listing(805), text);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_model->GetFrameDocPtr(), doc);
    EXPECT_EQ(doc->GetContentList()->size(), 8u);
    EXPECT_TRUE(document.history.empty());
    answer = vx::IDYES;
    EXPECT_EQ(Listing(805), text);
    vx::SetActiveDocument(nullptr);
    EXPECT_EQ(asked, 2);
    const CFrameDoc* rebuilt = m_model->GetFrameDocPtr();
    std::vector<std::pair<int, int>> kept;
    for (const auto& t : *rebuilt->GetContentList()) kept.emplace_back(t->GetChapter(), t->GetPart());
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}, {3, 19}}));
    EXPECT_EQ(rebuilt->GetDocText(1, 2)->GetPlotArray().size(), 1u);
    EXPECT_TRUE(rebuilt->GetResOrderList()->empty());
    EXPECT_EQ(rebuilt->GetLeftMargin(), 250);
    EXPECT_TRUE(std::filesystem::exists(dir / "p.vmd"));
    EXPECT_EQ(document.history, (std::vector<bool>{true, false}));  // the change reported, then saved
    EXPECT_EQ(rebuilt->GetFrameDocNo(), 1);
    std::filesystem::remove_all(dir);
}
