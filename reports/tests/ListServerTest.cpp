// The listing server: the interval filter through the node listing, the dispatcher's empty and
// header-only results, copies, the list-box fillers, the model header and the project header.
#include <sys/utsname.h>

#include "analysis/Frame.h"
#include "database/tests/StorageTestSupport.h"
#include "model/Model.h"
#include "model/Node.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/ListBox.h"
#include "reports/tests/ListingFixture.h"
#include "tests/support/TestPaths.h"

namespace {

// Node numbers of the coordinate rows of listing 201 (the rows after the unit line).
std::vector<int> ListedNodes(const std::string& text) {
    std::vector<int> nodes;
    bool rows = false;
    for (const std::string& line : ListingFixture::Lines(text)) {
        if (rows) nodes.push_back(std::stoi(line.substr(0, 7)));
        if (line.find("[m]") != std::string::npos) rows = true;
    }
    return nodes;
}

std::string ExpectedProjectHeader() {
    struct utsname u {};
    uname(&u);
    return std::string("Date: 12/3-2024\r\n") + "Time: 9:05\r\n" + "\r\n" + "Database file:     \r\n" +
           "Youngs modulus:    30000 MPa\r\n" + "Poissons ratio:     0.20 \r\n" + "\r\n" + u.sysname + ", " +
           u.release + "\r\n";
}

}  // namespace

using ListServerTest = ListingFixture;

TEST_F(ListServerTest, IntervalSelectsTheNodesOfTheNodeListing) {
    Input("NODE, 1, 12, 1, 0, 0, 0, 1");
    const struct {
        int from, to, step;
        std::vector<int> nodes;
    } rows[] = {
        {2, 11, 3, {2, 5, 8, 11}},
        {2, 11, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {2, 11, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {-1, 0, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // from -1: to and step are not looked at
        {11, 2, 1, {}},
        {3, 12, 4, {3, 7, 11}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " " << row.to << " " << row.step);
        m_server.SetInterval(row.from, row.to, row.step);
        std::string text;
        EXPECT_EQ(m_server.MakeListing(201, text), 1);
        EXPECT_EQ(ListedNodes(text), row.nodes);
    }
    // Numbers far apart must not overflow the step arithmetic.
    m_server.SetInterval(-2147483647 - 1, 2147483647, 3);
    EXPECT_EQ(m_server.CheckInterval(2147483647), 1);
    EXPECT_EQ(m_server.CheckInterval(2147483646), 0);
}

TEST_F(ListServerTest, DispatcherWithoutDataOrListingGivesZero) {
    // No structure: 0 and an emptied text, whatever it held.
    CListServer bare;
    std::string text = "old text";
    EXPECT_EQ(bare.MakeListing(201, text), 0);
    EXPECT_EQ(text, "");

    // Type 2 without a frame: 0, empty; the model header refuses too.
    CListServer typed(m_model.get());
    typed.SetType(2);
    text = "old";
    EXPECT_EQ(typed.MakeListing(201, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(typed.MakeModelHeader(text), 0);
    EXPECT_EQ(text, "");

    // Numbers without a listing: nothing, or only the project header when asked for.
    for (int number : {424, 901, 0, 999, 100000}) {
        SCOPED_TRACE(number);
        m_server.SetProjHeader(0);
        text = "old";
        EXPECT_EQ(m_server.MakeListing(number, text), 0);
        EXPECT_EQ(text, "");
        m_server.SetProjHeader(1);
        EXPECT_EQ(m_server.MakeListing(number, text), 0);
        EXPECT_EQ(text, ExpectedProjectHeader());
    }
    // A listing with nothing to list: the node listing of a project without nodes.
    m_server.SetProjHeader(0);
    EXPECT_EQ(m_server.MakeListing(201, text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(ListServerTest, ListingStatesTellBuiltLaterAndNone) {
    const struct {
        int number, state;
    } rows[] = {{201, 1},  {203, 1},  {204, 1},  {1002, 1}, {701, 1}, {601, 1}, {602, 1},   {603, 1}, {510, 1},
                {511, 1},  {710, 1},  {322, 1},  {712, 1},  {424, 0}, {901, 0}, {999, 0},   {-1, 0},  {101, 1},
                {210, 1},  {301, 1},  {313, 1},  {320, 1},  {711, 1}, {720, 1}, {805, 1},   {1107, 1}, {1110, 1},
                {722, 1},  {1108, 1}, {1114, 1}, {9905, 1},  {114, 1}, {121, 1}, {501, 1},  {503, 1}, {504, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(CListServer::ListingState(row.number), row.state);
    }
}

TEST_F(ListServerTest, CopyListsEveryNumber) {
    Input("NODE, 1, 4, 1, 0, 0, 0, 1");
    m_server.SetInterval(2, 2, 1);
    m_server.SetProjHeader(1);
    CListServer copy(m_server);
    EXPECT_EQ(copy.GetStructure(), m_model.get());
    EXPECT_EQ(copy.GetProjHeader(), 1);
    std::string text;
    EXPECT_EQ(copy.MakeNodeListing(text, 0), 1);
    EXPECT_EQ(ListedNodes(text), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ListServerTest, IntervalIsOfferedForItsListings) {
    const struct {
        int number, offered;
    } rows[] = {{1110, 0}, {1111, 0}, {405, 1}, {201, 1}, {403, 1}, {404, 1},  {1114, 1},
                {203, 0},  {214, 0},  {1002, 0}, {211, 1}, {241, 1}, {1104, 0}, {0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(CListServer::IntervalAvailable(row.number), row.offered);
    }
}

TEST_F(ListServerTest, ListBoxesGetGroupsAndItems) {
    vx::CListBox groups;
    EXPECT_EQ(m_server.ListAvailableGroup(&groups), 1);
    ASSERT_EQ(groups.GetCount(), 9);
    EXPECT_EQ(groups.GetText(0), Pad("Materials and design data", 40));
    EXPECT_EQ(groups.GetItemData(0), 100);
    EXPECT_EQ(groups.GetItemData(7), 1100);
    EXPECT_EQ(groups.GetItemData(8), 1000);

    vx::CListBox items;
    EXPECT_EQ(m_server.ListAvailableItems(&items, 500), 1);
    ASSERT_EQ(items.GetCount(), 8);
    const long numbers[] = {503, 504, 501, 231, 230, 505, 510, 511};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(items.GetItemData(i), numbers[i]) << i;
    EXPECT_EQ(items.GetText(3), Pad("Model Wind areas/factors", 40));
    EXPECT_EQ(items.GetText(4), Pad("Model Element mass", 40));

    // Groups the dialog does not offer are still filled for a caller that names them; others add nothing.
    const struct {
        int group, count;
    } counts[] = {{100, 9}, {200, 7}, {300, 9}, {400, 8}, {600, 3}, {700, 7}, {800, 7}, {900, 1},
                  {1000, 2}, {1100, 10}, {9900, 1}, {0, 0}, {150, 0}};
    for (const auto& row : counts) {
        SCOPED_TRACE(row.group);
        vx::CListBox box;
        m_server.ListAvailableItems(&box, row.group);
        EXPECT_EQ(box.GetCount(), row.count);
    }
    vx::CListBox tendon;
    m_server.ListAvailableItems(&tendon, 1100);
    EXPECT_EQ(tendon.GetText(9), "Tendon sum and position calculated for design - detail");  // over 40: not cut
}

TEST_F(ListServerTest, ModelHeaderNamesWhatTheListingIsBasedOn) {
    std::string text;
    EXPECT_EQ(m_server.MakeModelHeader(text), 1);
    EXPECT_EQ(text, "Listing based on:\r\nEntire structure, (Default all):\r\n\r\n");

    if (!m_model->GetModelPtr(0)) m_model->AddModel(std::make_unique<CModel>(0, "All", nullptr), 0);
    m_model->AddModel(std::make_unique<CModel>(3, "Deck", nullptr), 0);
    CFrame frame(m_model.get(), nullptr);
    CListServer server(m_model.get());
    server.SetType(2);
    server.SetFrame(&frame);

    frame.SetModelNo(0);
    text = "before ";
    EXPECT_EQ(server.MakeModelHeader(text), 1);
    EXPECT_EQ(text, "before Listing based on:\r\nEntire structure, (Default all):\r\n\r\n");

    frame.SetModelNo(3);
    text.clear();
    EXPECT_EQ(server.MakeModelHeader(text), 1);
    EXPECT_EQ(text, "Listing based on:\r\n"
                    "MODEL NO.       :  3\r\n"
                    "Model name      :  Deck                            \r\n"
                    "Detailed model contents:  \r\n"
                    "\r\n");

    frame.SetModelNo(77);  // no such model
    text.clear();
    EXPECT_EQ(server.MakeModelHeader(text), 1);
    EXPECT_EQ(text, "Listing based on:\r\n\r\n");

    // A type-2 server lists the frame's own nodes.
    frame.GetNodeList()->push_back(std::make_unique<CNode>(40, 1.0, 2.0, 3.0));
    frame.SetModelNo(3);
    EXPECT_EQ(server.MakeListing(1002, text), 1);
    EXPECT_NE(text.find("MODEL NO.       :  3\r\n"), std::string::npos);
    EXPECT_NE(text.find("  NODEINS     40     40      1"), std::string::npos) << text;

    std::string line = "x";
    server.MakeLine(&line, 3, 0);
    server.MakeLine(&line, 3, 1);
    EXPECT_EQ(line, "x---\r\n\r\n");
}

TEST_F(ListServerTest, ProjectHeaderDatesTheListing) {
    std::string text = "kept ";
    EXPECT_EQ(m_server.MakeProjectDataListing(text), 1);
    EXPECT_EQ(text, "kept " + ExpectedProjectHeader());

    // Minutes are written with two digits, the day and month without padding.
    vx::SetClock([] { return vx::LocalTime{2031, 11, 1, 23, 59, 0}; });
    m_model->SetFrameYModulus(210000.4);
    m_model->SetFramePoisson(0.3);
    text.clear();
    m_server.MakeProjectDataListing(text);
    const auto lines = Lines(text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Date: 1/11-2031");
    EXPECT_EQ(lines[1], "Time: 23:59");
    EXPECT_EQ(lines[4], "Youngs modulus:   210000 MPa");
    EXPECT_EQ(lines[5], "Poissons ratio:     0.30 ");
}

TEST_F(ListServerTest, LongDatabaseNamesGoOnAfterTheEightiethCharacter) {
    const std::string eighty(80, 'a');
    EXPECT_EQ(CListServer::DatabaseNameText(""), "");
    EXPECT_EQ(CListServer::DatabaseNameText(eighty), eighty);
    EXPECT_EQ(CListServer::DatabaseNameText(eighty + "b"), eighty + "\r\n" + std::string(20, ' ') + "b");
    // A character of several bytes is never split.
    const std::string wide = std::string(79, 'a') + "\xC3\xA5" + "cd";
    EXPECT_EQ(CListServer::DatabaseNameText(wide), std::string(79, 'a') + "\xC3\xA5" + "\r\n" + std::string(20, ' ') + "cd");
}

TEST(ListBoxTest, KeepsOrderAndRefusesBadIndices) {
    vx::CListBox box;
    EXPECT_EQ(box.AddString("b"), 0);
    EXPECT_EQ(box.AddString("a"), 1);
    EXPECT_EQ(box.SetItemData(1, 7), 0);
    EXPECT_EQ(box.SetItemData(2, 7), vx::CListBox::kError);
    EXPECT_EQ(box.SetItemData(-1, 7), vx::CListBox::kError);
    EXPECT_EQ(box.GetText(0), "b");
    EXPECT_EQ(box.GetItemData(0), 0);
    EXPECT_EQ(box.GetItemData(1), 7);
    EXPECT_EQ(box.GetItemData(5), vx::CListBox::kError);
    EXPECT_EQ(box.GetText(5), "");
    box.ResetContent();
    EXPECT_EQ(box.GetCount(), 0);
}

// The base self-test listings: the census of the element records of the project's model base,
// twice for 9901; without a base the headings and two zero counts.
TEST_F(ListServerTest, BaseCensusListingsCountTheElementsOfTheModelBase) {
    const auto census = [](int positive, int negative) {
        return "Tester Tilgjengelige elementer i DB:\r\n" + std::string(55, '-') + "\r\n" +
               vx::Format("Status antall Positive elementer funnet: %3i \r\n", positive) +
               vx::Format("Status antall Negative elementer funnet: %3i \r\n", negative);
    };
    std::string text;
    EXPECT_EQ(m_server.MakeListing(9902, text), 1);
    EXPECT_EQ(text, census(0, 0));
    EXPECT_EQ(m_server.ListingState(9901), 1);

    storage_test::TempFolder dir;
    const std::string stem = dir.Path() + "/beam";
    {
        CStructure s(2);
        s.SetNo(1);
        ASSERT_EQ(s.ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
        CVexaBase b(2);
        b.SetBaseNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(b, s, stem)) << b.LastError();
    }
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetBaseName(stem + ".gdd");
    m_model->SetDatabasePtr(&base);
    for (int number : {9901, 9902, 9905}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(m_server.MakeListing(number, text), 1);
        EXPECT_EQ(text, number == 9901 ? census(10, 0) + census(10, 0) : census(10, 0));
        EXPECT_EQ(base.IsBaseOpen(), 0);  // opened for the census only
    }
    ASSERT_EQ(base.OpenVexaBase(), 1);
    EXPECT_EQ(m_server.MakeListing(9903, text), 1);
    EXPECT_EQ(text, census(10, 0));
    EXPECT_EQ(base.IsBaseOpen(), 1);  // its caller's base stays open
    base.CloseBase();
    m_model->SetDatabasePtr(nullptr);
}
