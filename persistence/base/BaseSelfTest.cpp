// The base self-test (the element census and the write-and-read-back routines of
// persistence/base/BaseSelfTest.h) and the stepping through a base's object directory.
#include "persistence/base/BaseSelfTest.h"

#include <cstring>
#include <memory>
#include <vector>

#include "database/StructureObjects.h"
#include "design/SectionRes.h"
#include "geometry/Coord.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"

namespace {

// Every routine works on structure 1 of the binding's base.
constexpr int kStructureNo = 1;

// The base of one routine: opened under its stored name unless the caller holds it open, and
// closed again at the end when it was opened here and the routine does not leave it open.
class CTestSession {
public:
    // With a null binding both flags stay false, so the session tests false and the destructor
    // leaves m_base alone. The || short-circuits: a base that is already open is not opened a
    // second time.
    CTestSession(CVexaBase* base, bool leaveOpen) : m_base(base) {
        if (!base) return;
        const bool wasOpen = base->IsBaseOpen() != 0;
        m_open = wasOpen || base->OpenVexaBase() != 0;
        // All three conditions are needed. If the caller already had the base open, wasOpen is
        // true and m_close stays false, so the base outlives the routine even under kClose. A
        // failed open leaves nothing to close.
        m_close = m_open && !wasOpen && !leaveOpen;
    }
    // m_close implies a non-null m_base, so the pointer needs no test here. The state is asked
    // again because the base may have been closed since the constructor ran.
    ~CTestSession() {
        if (m_close && m_base->IsBaseOpen()) m_base->CloseBase();
    }
    // A copy would carry m_close along, and its end would close the base while the first session
    // still works on it.
    CTestSession(const CTestSession&) = delete;
    CTestSession& operator=(const CTestSession&) = delete;
    // Must be tested before operator* is used, since that dereferences m_base without a check.
    // Being explicit, it converts in conditions but not silently to a number.
    explicit operator bool() const { return m_open; }
    CVexaBase& operator*() const { return *m_base; }

private:
    CVexaBase* m_base;
    bool m_open = false;
    bool m_close = false;
};

// Unscoped with bool underneath, so the names convert directly to the constructor's leaveOpen
// parameter and say at each call what happens to the base.
enum : bool { kClose = false, kLeaveOpen = true };

}  // namespace

int CTestOfVexaBase::TestAvailableElements(std::string& text) {
    text += "Tester Tilgjengelige elementer i DB:\r\n";
    text += std::string(55, '-') + "\r\n";
    // Declared outside the session's scope so that the two status lines are written even when no
    // base could be opened.
    int positive = 0, negative = 0;
    // A base the caller holds open stays open; only a base opened here is closed again.
    if (CTestSession base(m_Base, kClose); base) {
        ObjList<CElement> elements;
        (*base).RetrieveElementList(0, kStructureNo, &elements);
        for (CElement* e : elements) {
            // Number 0 falls in neither count: elements -3, 0, 4 and 7 give 2 positive and 1
            // negative, so the two counts need not add up to the length of the list.
            if (e->GetNo() > 0) ++positive;
            if (e->GetNo() < 0) ++negative;
        }
    }
    text += vx::Format("Status antall Positive elementer funnet: %3i \r\n", positive);
    text += vx::Format("Status antall Negative elementer funnet: %3i \r\n", negative);
    return 1;
}

// ---- write and read back

int CTestOfVexaBase::TestModels() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    const struct {
        int no;
        const char* name;
        std::vector<int> elements;
    } models[] = {
        {10, " Model 10 ", {10, 20, 30, 40, 50, 60}}, {20, " Model 20 ", {101, 201, 301}}, {30, " Model 30 ", {}}};
    for (const auto& m : models) {
        CModel model(m.no, m.name, nullptr);
        model.SetElementNoArray(m.elements);
        (*base).ModelInBase(0, CVexaBase::kWrite, kStructureNo, &model);
    }
    // Declared after the session, hence destroyed before it: the objects read are gone by the time
    // the base is closed. The other routines keep the same order.
    ObjList<CModel> read;
    (*base).RetrieveModelList(0, kStructureNo, &read);
    return 1;
}

int CTestOfVexaBase::TestModelModifies() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    // Here the loop number is the key itself, so key 0 is exercised too. Masses and axial forces
    // are stored under i + 1 instead.
    for (int i = 0; i <= 9; ++i) {
        CModelModify modify(i, i);
        (*base).ModelModifyInBase(0, CVexaBase::kWrite, kStructureNo, 10, i, &modify);
    }
    std::vector<std::unique_ptr<CModelModify>> read;
    (*base).RetrieveModelModifyList(0, kStructureNo, 10, &read);
    return 1;
}

int CTestOfVexaBase::TestAnalyses() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 10; i <= 19; ++i) {
        CAnalysis analysis(i, "Analyse");
        (*base).AnalysisInBase(0, CVexaBase::kWrite, kStructureNo, &analysis);
    }
    ObjList<CAnalysis> read;
    (*base).RetrieveAnalysisList(0, kStructureNo, &read);
    return 1;
}

int CTestOfVexaBase::TestSortCombs() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 100; i <= 109; ++i) {
        // All ten share one name, so only the number tells them apart.
        CSortComb comb(i, "SortComb 100", 1, 1);
        (*base).SortCombInBase(0, CVexaBase::kWrite, kStructureNo, &comb);
    }
    ObjList<CSortComb> read;
    (*base).RetrieveSortCombList(0, kStructureNo, &read);
    return 1;
}

int CTestOfVexaBase::TestSortCombLines() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 10; i <= 19; ++i) {
        CSortCombLine line(i, "SortLine");
        (*base).SortCombLineInBase(0, CVexaBase::kWrite, kStructureNo, &line);
    }
    ObjList<CSortCombLine> read;
    (*base).RetrieveSortCombLineList(0, kStructureNo, &read);
    return 1;
}

int CTestOfVexaBase::TestGovSortCombs() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int k = 1; k <= 10; ++k) {
        int values[20];
        // Neighbouring elements overlap: element 1 gets 10 to 29 and element 2 gets 20 to 39. A
        // single value therefore does not identify its element, but the first one does (50 for
        // element 5).
        for (int j = 0; j < 20; ++j) values[j] = 10 * k + j;
        (*base).GovSortCombInBase(0, CVexaBase::kWrite, kStructureNo, k, 0.0, 1, values);
    }
    for (int k : {5, 8, 1}) {
        // Cleared for each element, so nothing from the previous read can pass for a result. No
        // length goes with the call, so the size must stay equal to that of the array written
        // above.
        int values[20] = {};
        (*base).GovSortCombInBase(0, CVexaBase::kGet, kStructureNo, k, 0.0, 1, values);
    }
    return 1;
}

int CTestOfVexaBase::TestLoadCombs() {
    CTestSession base(m_Base, kLeaveOpen);
    if (!base) return 1;
    const struct {
        int no;
        const char* name;
        int kind, first;
    } combs[] = {{10, "Last 10", 1, 1}, {20, "Last 20", 2, 11}};
    for (const auto& c : combs) {
        CLoadcomb comb(c.no, c.name, c.kind);
        // Combination 10 gets the values 2.5, 3.5, 4.5 and 5.5, combination 20 gets 12.5 to 15.5.
        // The number ranges do not meet, so a factor that turned up under the wrong combination
        // could be recognised.
        for (int i = c.first; i < c.first + 4; ++i) comb.AddLoadfact(std::make_unique<CLoadfact>(i, c.kind, i + 1.5));
        (*base).LoadcombInBase(0, CVexaBase::kWrite, kStructureNo, &comb);
    }
    ObjList<CLoadcomb> read;
    (*base).RetrieveLoadCombList(0, kStructureNo, &read);
    return 1;
}

int CTestOfVexaBase::TestRefLineGeom() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    ObjList<CRefLine> lines;
    // The list owns the line, and the raw pointer is valid only as long as the list keeps it. It
    // is used again after DeleteAllRefLineGeom has been handed the list, so that call must leave
    // the object in memory.
    CRefLine* line = lines.AddTail(std::make_unique<CRefLine>(100, "Test", 2));
    for (int i = 1; i <= 10; ++i) line->AddCoord(std::make_unique<CCoord>(i, line, 1, 10.0 * i, 5.0 * i, 0.5 * i, 0.0));
    // Runs after the loop so that it works on all ten points, and before the first write so that
    // the line is stored with the result.
    line->FillCoordListStations();
    // Each call fills a new vector, so points from one read cannot mix with those of the next. The
    // 100 must match the number of the line created above.
    const auto readBack = [&] {
        std::vector<std::unique_ptr<CCoord>> points;
        (*base).RetrieveCoordList(0, kStructureNo, 100, &points);
    };
    (*base).WriteRefLineGeom(0, kStructureNo, line);
    readBack();
    (*base).DeleteAllRefLineGeom(0, kStructureNo, &lines);
    // Exercises the list read for a line whose geometry has just been deleted.
    readBack();
    for (int k = 0; k < 3; ++k) {
        (*base).WriteRefLineGeom(0, kStructureNo, line);
        readBack();
    }
    return 1;
}

int CTestOfVexaBase::TestStructure() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    constexpr int kFrameProgram = 2;
    CStructure written(kFrameProgram);
    // Without a stored record the reads and the compression would have nothing to work on, so a
    // failed write ends the routine here. The session still closes the base.
    if (!(*base).StructureInBase(0, 0, CVexaBase::kWrite, &written)) return 1;
    CStructure second(kFrameProgram);
    (*base).StructureInBase(0, 0, CVexaBase::kGet, &second);
    (*base).CompressBase();
    // A fresh object, so values read before the compression cannot hide a record that was lost in
    // it.
    CStructure third(kFrameProgram);
    (*base).StructureInBase(0, 0, CVexaBase::kGet, &third);
    return 1;
}

int CTestOfVexaBase::TestMasses() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 0; i <= 9; ++i) {
        // The values run from 0 to 13500 under keys 1 to 10. Element 3 is named both in the object
        // and in the call, and the list read below must ask for the same element.
        CMass mass(3, 1, 0, 1500.0 * i, 0.0);
        (*base).MassInBase(0, CVexaBase::kWrite, kStructureNo, 3, i + 1, &mass);
    }
    std::vector<std::unique_ptr<CMass>> read;
    (*base).RetrieveMassList(0, kStructureNo, 3, &read);
    return 1;
}

int CTestOfVexaBase::TestAxials() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 0; i <= 9; ++i) {
        CAxial axial(3, 1);
        axial.SetAxialValue(1000.0 * i);
        axial.SetLoadcaseNo(0);
        axial.SetLoadcaseFac(0.0);
        (*base).AxialInBase(0, CVexaBase::kWrite, kStructureNo, 3, i + 1, &axial);
    }
    std::vector<std::unique_ptr<CAxial>> read;
    (*base).RetrieveAxialList(0, kStructureNo, 3, &read);
    return 1;
}

int CTestOfVexaBase::TestEigenModes() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 1; i <= 10; ++i) {
        CEigenMode mode(i, 0);
        // Frequency equals mode number, so a record that came back under the wrong mode would
        // show: mode 7 must carry 7.
        mode.SetEigenFreq(i);
        mode.SetCalcStatus(1);
        (*base).EigenModeInBase(0, CVexaBase::kWrite, kStructureNo, 0, &mode);
    }
    std::vector<std::unique_ptr<CEigenMode>> read;
    (*base).RetrieveEigenModeList(0, kStructureNo, 0, &read);
    return 1;
}

int CTestOfVexaBase::TestEigenModeDispl() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 1; i <= 10; ++i) {
        CDisplace displace(5, 0, i, 1, 2, 3, 1, 2, 3);
        (*base).EigenModeDisplInBase(0, CVexaBase::kWrite, kStructureNo, 5, 1, i, &displace);
    }
    std::vector<std::unique_ptr<CDisplace>> read;
    (*base).RetrieveEigenModeDisplList(0, kStructureNo, 5, 1, &read);
    return 1;
}

int CTestOfVexaBase::TestDynLoads() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 0; i < 10; ++i) {
        // The loop number goes neither into the object nor into the call, so all ten writes are
        // identical. How many records result is up to DynLoadInBase.
        CDynLoad load;
        (*base).DynLoadInBase(0, CVexaBase::kWrite, kStructureNo, 0, &load);
    }
    return 1;
}

int CTestOfVexaBase::TestSectionForces() {
    CTestSession base(m_Base, kLeaveOpen);
    if (!base) return 1;
    const int codes[] = {0, 1, 2, 21, 41};
    const auto count = [&] {
        // The third argument is false for code 0 and true for the other four.
        for (int code : codes) (*base).CountVexaBaseObjects(1, code, code != 0, nullptr);
    };
    // The baseline: the base may already hold such records, so what matters is the change from one
    // count to the next. Counting after each step ties a change to that step.
    count();
    for (int code : {1, 2, 21, 41}) {
        int limitState = 0, longTerm = 0;
        double forces[6] = {};
        (*base).SectionForceInBase(0, CVexaBase::kWrite, kStructureNo, 1, 0.0, code, 1, limitState, longTerm, forces);
    }
    // The deletions that follow take only the structure number, not the element or codes written
    // above, so their reach is not limited to the four forces stored here.
    count();
    (*base).DeleteAllCalcLoadcombResults(0, kStructureNo);
    count();
    (*base).DeleteAllCalcSortCombResults(0, kStructureNo);
    count();
    (*base).DeleteAllCalcSortCombLineResults(0, kStructureNo);
    count();
    return 1;
}

int CTestOfVexaBase::TestDesignDocAndSectRes() {
    CTestSession base(m_Base, kLeaveOpen);
    if (!base) return 1;
    const auto listDocs = [&] {
        std::vector<std::unique_ptr<CDesignDoc>> docs;
        (*base).RetrieveDesignDocList(0, kStructureNo, &docs);
    };
    CDesignDoc doc(1);
    (*base).DesignDocInBase(0, CVexaBase::kWrite, kStructureNo, &doc);
    // Element 2 is written before element 1, so the records do not arrive in ascending element
    // order.
    for (int element : {2, 1}) {
        CSectionRes res;
        (*base).SectResInBase(0, CVexaBase::kWrite, kStructureNo, element, 0.5, 2, 100, &res);
    }
    listDocs();
    (*base).ReIndexBase();
    listDocs();
    // Only an argument for the delete call; element, x/L, code and combination pick the record and
    // must repeat the values used in the write. As this action skips the index, the re-indexing
    // has to come before the next read.
    CSectionRes gone;
    (*base).SectResInBase(0, CqStructure::kDeleteWithoutIndex, kStructureNo, 1, 0.5, 2, 100, &gone);
    (*base).ReIndexBase();
    // Checks the neighbour: element 2 differs from the deleted record only in its element number.
    CSectionRes kept;
    (*base).SectResInBase(0, CVexaBase::kGet, kStructureNo, 2, 0.5, 2, 100, &kept);
    listDocs();
    return 1;
}

int CTestOfVexaBase::TestCreepCombs() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    for (int i = 0; i <= 9; ++i) {
        CCreepComb comb(i, vx::Format("%s%i", "CreepComb", i));
        (*base).CreepCombInBase(0, CVexaBase::kWrite, kStructureNo, &comb);
    }
    ObjList<CCreepComb> read;
    (*base).RetrieveCreepCombList(0, kStructureNo, &read);
    // Number 5 was written by the loop above, so this get addresses a single existing record by
    // number, beside the list read.
    CCreepComb five(5, "");
    (*base).CreepCombInBase(0, CVexaBase::kGet, kStructureNo, &five);
    return 1;
}

int CTestOfVexaBase::TestTrafTrackPosRes() {
    CTestSession base(m_Base, kClose);
    if (!base) return 1;
    std::string text = "11111111110000000000111111111110000000000000111111";
    (*base).TrafTrackPosResInBase(0, CVexaBase::kWrite, kStructureNo, 1, 0.0, 10, 10, 1, &text);
    std::string read;
    (*base).TrafTrackPosResInBase(0, CVexaBase::kGet, kStructureNo, 1, 0.0, 10, 10, 1, &read);
    return 1;
}

// Does nothing without a report or with mode 0. Any other mode runs the census once, and 9901
// appends it a second time. The writing routines are not run from here, so no test objects enter
// the base.
void CVexaBase::MyOwnTestMachine(std::string* report, int mode) {
    if (!report || mode == 0) return;
    CTestOfVexaBase test;
    test.SetBase(this);
    test.TestAvailableElements(*report);
    if (mode == 9901) test.TestAvailableElements(*report);
}

namespace {

// The current head's class, code, kind and all 24 bytes of its MemID: a MemID holds zero bytes
// inside, and the caller needs every one of them to address the object again.
void ReadWholeHead(CqStructure& q, int& code, int& objectClass, int* kind, std::string& memId) {
    int code1 = 0, code2 = 0, k = 0;
    // One byte more than the 24 that are kept, so the buffer still ends in a zero if all 24 are
    // filled.
    char id[25] = {};
    q.qulahp(&code1, &code2, id, &k);
    // The order turns round here: the first value of qulahp is the class and the second the code,
    // while the parameters name code first.
    objectClass = code1;
    code = code2;
    if (kind) *kind = k;
    // The explicit length matters: assigning the buffer as a C string would stop at the first zero
    // byte and shorten the identifier.
    memId.assign(id, 24);
}

}  // namespace

// Steps through the objects by key up to toKey: a nonzero `first` starts the walk, zero continues
// it. When end comes back as 1, code, objectClass and memId are left as the caller had them.
void CVexaBase::ReadObject(int first, int fromKey, int toKey, int& code, int& objectClass, std::string& memId,
                           int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    // A local copy, because qunxtt takes the key by pointer and the value afterwards is the one
    // compared with toKey. With toKey 199, a key of 205 ends the walk, while 150 goes on to the
    // head.
    int key = fromKey, atEnd = 0;
    m_Handle->qunxtt(&key, first ? 1 : 2, &atEnd);
    if (key > toKey) {
        end = 1;
        return;
    }
    end = atEnd != 0 ? 1 : 0;
    if (end) return;
    ReadWholeHead(*m_Handle, code, objectClass, nullptr, memId);
}

// Starts the walk over the whole directory, without a key range. Unlike ReadObject it reads the
// head even when the end is reached, so callers must test end before using the other outputs.
void CVexaBase::ReadFirstObject(int& code, int& objectClass, int& kind, std::string& memId, int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    long mode = 1, atEnd = 0;
    m_Handle->qubrhp(&mode, &atEnd);
    end = atEnd != 0 ? 1 : 0;
    ReadWholeHead(*m_Handle, code, objectClass, &kind, memId);
}

// Takes no position from the caller: the place in the directory is kept behind m_Handle, so
// ReadFirstObject has to come first. Mode 2 instead of 1 is the only difference between the two.
void CVexaBase::ReadNextObject(int& code, int& objectClass, int& kind, std::string& memId, int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    long mode = 2, atEnd = 0;
    m_Handle->qubrhp(&mode, &atEnd);
    end = atEnd != 0 ? 1 : 0;
    ReadWholeHead(*m_Handle, code, objectClass, &kind, memId);
}
