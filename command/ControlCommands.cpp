// Control commands: CLEAR, DELETE, INPUT, OUTPUT and PROJECT act on the whole model or on the run.
// Each follows the handler contract: defaults, CommandValues, DataCheck, the change, the change
// record, the line result (0, -1, -2, -3). None of their lines is filed as stored text.
//
// DELETE removes every number of its range that exists (walking the model's objects, not the
// numbers, so a huge range costs no more than the model). INPUT refuses a file that is already
// being read and files nested deeper than kMaxInputDepth (see command/CommandFile.cpp).
#include <algorithm>
#include <filesystem>
#include <climits>
#include <memory>
#include <vector>

#include "analysis/Frame.h"
#include "design/DesPar.h"
#include "command/CommandFile.h"
#include "command/CommandTable.h"
#include "command/OutputConres.h"
#include "command/StructureCmd.h"
#include "model/Element.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"
#include "reports/FrameResOrder.h"
#include "reports/ListServer.h"

using vx::FirstChars;
using vx::num::WholeOrMin;

int CStructureCmd::Clear(std::string& rest, int showBoxes) {
    double v[20] = {};
    v[0] = -1.0;  // ALL
    std::string name;
    int r = CommandValues(rest, v, 1, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    const int what = WholeOrMin(v[0]);
    if (what == -1) {
        m_structure->DeleteAllObjects(1);
        m_structure->DeleteAllResults(1);
        m_structure->EmptyASCIICommandList();
        m_structure->CreateDefaultContents(m_language, 1);  // an emptied project is a new one
    } else if (what == 1) {
        m_structure->DeleteAllResults(1);
    } else {
        return -1;
    }
    EmptyUserAlias();
    return 0;
}

int CStructureCmd::Delete(std::string& rest, int showBoxes) {
    double v[20] = {};
    v[0] = 1.0;  // NODE
    v[1] = 1.0;
    v[2] = 1.0;
    v[3] = 0.0;
    v[4] = 0.0;
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    const int kind = WholeOrMin(v[0]);
    const long long first = WholeOrMin(v[1]), last = WholeOrMin(v[2]), step = WholeOrMin(v[3]);
    // A step of 0 is left only where the range is one number (the check refuses the others).
    const vx::num::Range range(first, last, step == 0 ? 1 : step);
    if (kind == 1) {
        if (first == -1) {
            m_structure->DeleteAllNodes();
            AddChange(402, nullptr, 99);
        } else {
            std::vector<int> doomed;
            if (ObjList<CNode>* nodes = m_structure->GetNodeList())
                for (const CNode* n : *nodes)
                    if (range.Contains(n->GetNo())) doomed.push_back(n->GetNo());
            for (int no : doomed) m_structure->DeleteNode(no);
            AddChange(401, v, 99);
        }
    } else if (kind == 2) {
        if (first == -1) {
            m_structure->DeleteAllPositiveElements();
            AddChange(405, nullptr, 99);
        } else {
            std::vector<int> doomed;
            if (ObjList<CElement>* elements = m_structure->GetElementList())
                for (const CElement* e : *elements)
                    if (range.Contains(e->GetNo())) doomed.push_back(e->GetNo());
            for (int no : doomed) m_structure->DeleteElement(no);
            AddChange(403, v, 99);
        }
    } else {
        return 0;  // a kind no check refused (warning level 0): nothing to do
    }
    m_structure->UpdatePointers();
    return 0;
}

int CStructureCmd::Input(std::string& rest, int showBoxes) {
    double v[20] = {};
    std::string file;
    int r = CommandValues(rest, v, 2, file, showBoxes);
    if (r < 0) return r;
    if (file.empty()) return -1;

    vx::CLineReader reader;
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        Message(3378, showBoxes, 0, 0.0, &file);
        return -3;
    }
    if (!OpenCommandFile(file, reader)) {
        Message(3354, showBoxes, 0, 0.0, &file);
        return -3;
    }
    if (EnterCommandFile(file, showBoxes) != 0) return -3;

    if (WholeOrMin(v[0]) == 1) {
        std::string all = "ALL\r\n";
        RunRow(*FindCommandRow(CMD_CLEAR), all, showBoxes);
    }
    m_simpleFormat = WholeOrMin(v[1]);
    if (m_simpleFormat == INT_MIN) m_simpleFormat = 1;  // a value beyond the int range is "on"

    std::string line;
    for (int n = 1; reader.Next(line, kMaxLineLength + 1); ++n) {  // see ReadCommandFile
        line += "\r\n";
        m_readingFiles.back().line = n;
        if (Command(line, nullptr, showBoxes, 1) == -3) {
            LeaveCommandFile(showBoxes);
            m_simpleFormat = 0;
            return -3;
        }
    }
    LeaveCommandFile(showBoxes);
    return 0;
}

// OUTPUT, in steps:
//  1. The values, with the defaults kind 1 (model), interval 1 to 1.
//  2. The listing: a model listing (OutputModelListing) or a design listing (kind 3) is made as
//     one text; a result table (kind 2, ResultTableOrder), which grows with the load cases, is
//     streamed into the file as it is formatted.
//  3. The file written whole or not at all (WriteListingFile), and remembered as written.
int CStructureCmd::Output(std::string& rest, int showBoxes) {
    double v[20] = {};
    v[0] = 1.0;
    v[2] = 1.0;
    v[3] = 1.0;
    std::string file;
    int r = CommandValues(rest, v, 11, file, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    std::string text;
    CFrameResOrder order;
    const int kind = WholeOrMin(v[0]);
    if (kind == 1) {
        r = OutputModelListing(v, text, showBoxes);
        if (r < 0) return r;
    } else if (kind == 2) {
        // A result item the system does not have would write a file with no table in it.
        const int item = WholeOrMin(v[1]);
        if (item < CFrameResOrder::ITEM_DISPLACEMENTS || item > CFrameResOrder::ITEM_SUM_CHECK) {
            std::string what = "OUTPUT, ANRES, " + std::to_string(item);
            Message(3396, showBoxes, 0, 0.0, &what);
            return -2;
        }
        ResultTableOrder(v, order);
    } else if (kind == 3) {
        // A design result listing; one whose body is not built yet is refused, not written empty.
        if (!ConresListing(v, m_structure, text)) {
            std::string what = "OUTPUT, CONRES, " + std::to_string(WholeOrMin(v[1]));
            Message(3001, showBoxes, 0, 0.0, &what);
            return -2;
        }
    }
    r = WriteListingFile(file, WholeOrMin(v[10]) != 0, kind == 2 ? &order : nullptr, text, showBoxes);
    if (r == 0 && kind == 2) WarnTableNotes(order, showBoxes);
    return r;
}

// One warning per note of a result table: a check it could not make as asked, rows it could not
// compute, or no stored result at all. The table is written either way; the warning says why its
// numbers are not what they seem.
void CStructureCmd::WarnTableNotes(const CFrameResOrder& order, int showBoxes) {
    const bool no = m_language == 1;
    std::string elements;
    int count = 0;
    for (const CFrameResOrder::Note& n : order.GetNotes()) {
        if (n.kind != CFrameResOrder::NOTE_NO_STEEL_SECTION) continue;
        if (++count <= 10) elements += (elements.empty() ? "" : ", ") + std::to_string(n.number);
    }
    if (count > 10)
        elements += no ? " og " + std::to_string(count - 10) + " til" : " and " + std::to_string(count - 10) + " more";
    if (count > 0) {
        const bool one = count == 1;
        const std::string text =
            no ? "Element " + elements +
                     ": intet st\u00e5ltverrsnitt som kan kontrolleres i designsnittene (tverrsnittslinjen avvist, "
                     "eller ikke gitt); radene viser '-'. Definer tverrsnittet (XSECT og DIM) f\u00f8r listen!"
               : (one ? "Element " : "Elements ") + elements +
                     (one ? ": no steel section that can be checked at its design sections (its section line "
                            "refused, or none given); its rows list '-'."
                          : ": no steel section that can be checked at their design sections (their section lines "
                            "refused, or none given); their rows list '-'.") +
                     " Define the section (XSECT and DIM) before the listing!";
        Message(2430, showBoxes, 0, 0.0, &text);
    }
    for (const CFrameResOrder::Note& n : order.GetNotes()) {
        const CSectDesPar* set = m_structure->GetSectDesParPtr(n.number);
        const std::string named = std::to_string(n.number) + (set ? " ('" + set->GetName() + "')" : std::string());
        std::string text;
        if (n.kind == CFrameResOrder::NOTE_NO_LATERAL_LENGTH)
            text = no ? "St\u00e5lkontroll med tverrsnittsdesignsett " + named +
                            ": b\u00f8yning om x uten vippelengde LvY, s\u00e5 vipping er ikke kontrollert (Mx/Mvd er "
                            "tverrsnittets b\u00f8yning alene). Gi LvY (DPSECT type 2, verdi 10) eller BUCKLING!"
                      : "Steel checks of section design set " + named +
                            ": bending about x without a lateral buckling length LvY, so no lateral-torsional buckling "
                            "is checked (Mx/Mvd is the section's bending alone). Give LvY (DPSECT type 2, value 10) or "
                            "BUCKLING!";
        else if (n.kind == CFrameResOrder::NOTE_LATERAL_FACTOR_TAKEN)
            text = no ? "St\u00e5lkontroll med tverrsnittsdesignsett " + named +
                            ": vippelengde uten momentfaktor fra noen kilde; faktoren 1.0 for konstant moment er "
                            "brukt. Gi momentfaktoren (DPSECT type 2, verdi 12 om x, 11 om y, eller BUCKLING)!"
                      : "Steel checks of section design set " + named +
                            ": a lateral buckling length without a lateral moment factor from any source; the factor "
                            "1.0 of a uniform moment was taken. Give the factor of the moment course (DPSECT type 2, "
                            "value 12 about x, 11 about y, or BUCKLING)!";
        else if (n.kind == CFrameResOrder::NOTE_NO_RESULTS)
            text = no ? "Ingen snittkrefter er lagret for lastene i listen: ingenting er beregnet. Kj\u00f8r SOLVE "
                        "(eller ANSOLVE) f\u00f8r listen!"
                      : "No section forces are stored for the loads of the listing: nothing was solved. Run SOLVE (or "
                        "ANSOLVE) before the listing!";
        if (!text.empty()) Message(2430, showBoxes, 0, 0.0, &text);
    }
}

// A listing of the model by its number (position 2), over the interval of positions 3 and 4. A
// number with no listing behind it, or one not built yet, is refused rather than written as an
// empty file.
int CStructureCmd::OutputModelListing(const double* v, std::string& text, int showBoxes) {
    const int listingNo = WholeOrMin(v[1]);
    const int state = CListServer::ListingState(listingNo);
    if (state <= 0) {
        std::string what = "OUTPUT, MODEL, " + std::to_string(listingNo);
        Message(state < 0 ? 3001 : 3396, showBoxes, 0, 0.0, &what);
        return -2;
    }
    // The model is brought up to date at the end of each command file; a listing asked for
    // within the file must not show key sections without properties or elements without
    // their sections, so it brings the model up to date first, as SOLVE does.
    BringModelUpToDate(showBoxes);
    CListServer server;
    server.SetStructure(m_structure);
    server.SetInterval(WholeOrMin(v[2]), WholeOrMin(v[3]), 1);
    // Position 5 above 0 lists one calculation model: the server reads a frame made for it.
    const int modelNo = WholeOrMin(v[4]);
    std::unique_ptr<CFrame> modelFrame;
    if (modelNo > 0) {
        CModel* model = m_structure->GetModelPtr(modelNo);
        if (!model) return Refuse(3026, showBoxes, modelNo);
        modelFrame = std::make_unique<CFrame>(model, nullptr, m_structure, nullptr);
        server.SetType(2);
        server.SetFrame(modelFrame.get());
    }
    server.MakeListing(listingNo, text);
    // A listing that would show what is no result (a tendon's force at or below zero) is not
    // written: the line says what and why.
    if (!server.GetLeftOut().empty()) {
        const std::string what = vx::Format("OUTPUT, MODEL, %d is not written:\r\n", listingNo) + server.GetLeftOut();
        return Refuse(3383, showBoxes, 0, 0.0, &what);
    }
    return 0;
}

// A frame result table: item, load kind (1-based on the line), one item and one load interval,
// and the local element axes.
void CStructureCmd::ResultTableOrder(const double* v, CFrameResOrder& order) {
    order.SetItem(WholeOrMin(v[1]));
    order.SetLoad(WholeOrMin(v[2]) == INT_MIN ? INT_MIN : WholeOrMin(v[2]) - 1);
    order.SetLeading(0);
    order.SetSort(0);
    // Position 9, unused by the table otherwise: 1 asks for the details (the governing traffic
    // positions of traffic blocks among them), 0 (the default) for the table alone.
    order.SetDetailLevel(std::max(0, vx::num::WholeOrZero(v[8])));
    order.SetSortComp(0);
    order.SetLocalElemAxis(WholeOrMin(v[7]));
    order.AddItemInterval(WholeOrMin(v[3]), WholeOrMin(v[4]));
    order.AddLoadInterval(WholeOrMin(v[5]), WholeOrMin(v[6]));
}

// Through a temporary file renamed over the listing, or, appending, at the listing's end: a full
// disk or a killed run leaves the old listing whole, never a truncated one (a failed append is cut
// back off), and the line says what failed. `table`, when given, is streamed into the file; else
// `text` is written.
int CStructureCmd::WriteListingFile(const std::string& file, bool append, CFrameResOrder* table,
                                    const std::string& text, int showBoxes) {
    vx::CFileReplacement listing;
    listing.SetCrLfLineEnds(true);  // the file ends its lines with CR LF
    std::string why;
    bool written = listing.Open(file, append, &why);
    if (written) {
        if (table)
            table->WriteListing(m_structure, listing);
        else
            listing.Write(text);
        listing.Write("\r\n\r\n");
        written = listing.Commit(&why);
    }
    if (!written) {
        const std::string what = "\"" + file + "\": " + why;
        Message(3382, showBoxes, 0, 0.0, &what);
        if (m_structure) m_structure->NoteFileNotWritten(file, why);
        return -2;
    }
    if (std::find(m_writtenListings.begin(), m_writtenListings.end(), file) == m_writtenListings.end())
        m_writtenListings.push_back(file);
    return 0;
}

int CStructureCmd::Project(std::string& rest, int showBoxes) {
    double v[20] = {};
    v[0] = 0.0;
    v[1] = 101.0;
    v[2] = 201.0;
    std::string name;
    int r = CommandValues(rest, v, 3, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;

    m_structure->SetProjectNo(WholeOrMin(v[0]));
    m_structure->SetConcrCode(WholeOrMin(v[1]));
    m_structure->SetSteelCode(WholeOrMin(v[2]));
    m_structure->SetName(FirstChars(name, 64));
    AddChange(902, v, 5);
    return 0;
}
