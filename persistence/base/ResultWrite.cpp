// The writers of a result receiver: the results of one structure copied out of a source base into
// this receiver (another base or the result store), selected by code, number, node, element
// section, traffic load, sort line or model.
//
// 1. A node or element writer refuses a null or empty list (the node writers also a null source).
// 2. Open what the flags ask, each once (WriteRun); every copy inside runs with open flags 0.
// 3. A source that holds no result of the structure gives 1 at once (the section-result and the
//    model-element writers copy without this test).
// 4. Call the source's copy member for each selection; one that fails is passed over, the others
//    still run, and the writer answers 0 with the first failure kept in CopyRefusal().
// 5. Model objects go only into a receiving base (ReceivingBase), before the results they own.
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/SortCombLine.h"
#include "model/TrafLoad.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

// Copies stored results of one structure from a source base into this receiver. A writer checks
// its arguments and passes a lambda to WriteRun, which opens and closes both sides around it;
// node, section and mode writers get there through shared templates. Displacements, reactions,
// forces, design results and charts go through the source's Retrieve members, with this receiver
// as target. Traffic positions, governing combinations, modal and model-element results are
// fetched here and put record by record. Outcome turns failures into one answer. Group writers
// call the single ones with both open flags 0, inside the run already open.
const int CResultReceiver::kLoadcombCodes[kLoadcombCodeCount] = {2,  3,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                                 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

namespace {

// The position loop includes this value, so three sections and two tracks give 3 * 2 * 12 = 72
// lookups in the source.
constexpr int kPositionCount = 12;  // position indexes 1 to 12 of a traffic track

// Step 2 around `body`, which answers the writer's result.
template <class Body> int WriteRun(CResultReceiver& self, int openFlag, CVexaBase* source, int openSource, Body body) {
    // The receiver is opened first and closed last. When it cannot be opened, the source has not
    // been touched and there is nothing to undo.
    if (openFlag && !self.OpenReceiver()) return 0;
    if (openSource && source && !source->OpenVexaBase()) {
        // The source did not open, so the receiver opened just above must be closed here; the body
        // that would lead to the normal close never runs.
        if (openFlag) self.CloseReceiver();
        return 0;
    }
    // A return inside the body leaves just the lambda, so an early 0 or 1 in a writer still
    // reaches the two closes below. With both flags 0 this call is all that WriteRun does, which
    // lets writers nest inside one open run.
    const int answer = body();
    if (openSource && source) source->CloseBase();
    if (openFlag) self.CloseReceiver();
    return answer;
}

// Step 4: a copy's 0 noted on the receiver with the source's reason.
struct Outcome {
    // Both references must outlive this object; the writers create it as a local inside the body
    // of WriteRun.
    CResultReceiver& self;
    CVexaBase& source;
    // Starts true and is never set back to true, so a writer that finds nothing to copy answers 1
    // and one failure among many copies is enough for 0.
    bool ok = true;
    void Took(int answer) {
        if (answer) return;
        // Noting the failure does not stop the caller's loop. If copies 2 and 5 of 6 fail, all 6
        // are tried, the writer answers 0 and the reason given for copy 2 is the one kept.
        ok = false;
        // The source's own message is preferred; the text built from the base name stands in when
        // the source left none, so that the kept reason is not empty.
        self.RefuseCopy(source.LastError().empty() ? source.GetBaseName() + ": a copy of results failed"
                                                   : source.LastError());
    }
    // For failures on the receiver's side, where the source's last error would not tell the cause.
    // The caller builds the text from the keys and adds the receiver's own error text.
    void Failed(const std::string& why) {
        ok = false;
        self.RefuseCopy(why);
    }
    int Answer() const { return ok ? 1 : 0; }
};

// Each node number of the list with each code.
template <class Visit> void EachNodeCode(ObjList<CNode>* nodes, int count, const int codes[], Visit visit) {
    // Null nodes are skipped. A null code array or a count of 0 gives no visits, so the writer
    // then answers 1 without copying. The codes run innermost: 3 nodes with 23 codes make 69
    // visits in node order.
    for (CNode* n : *nodes)
        if (n)
            for (int i = 0; codes && i < count; ++i) visit(n->GetNo(), codes[i]);
}

// Each element, each of its design sections (x/L) and each code.
template <class Visit> void EachSectionCode(ObjList<CElement>* elements, int count, const int codes[], Visit visit) {
    // An element with no design sections adds nothing. Otherwise the visits multiply: sections at
    // x/L 0, 0.5 and 1 with 2 codes give 6 visits, both codes at 0 before the first at 0.5. The
    // x/L value passed on is the one held by the model's section, and it serves as a key in the
    // source.
    for (CElement* e : *elements)
        if (e)
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds)
                    for (int i = 0; codes && i < count; ++i) visit(e->GetNo(), ds->GetXoverL(), codes[i]);
}

template <class Visit> void EachSection(ObjList<CElement>* elements, Visit visit) {
    // The same walk without codes, for results filed under a traffic load or a sort line instead
    // of a result code.
    for (CElement* e : *elements)
        if (e)
            for (const auto& ds : *e->GetSectionListPtr())
                if (ds) visit(e->GetNo(), ds->GetXoverL());
}

// Null and empty count as the same thing, so the callers can refuse both with one test before
// anything is opened.
bool Empty(ObjList<CNode>* l) { return !l || l->IsEmpty(); }
bool Empty(ObjList<CElement>* l) { return !l || l->IsEmpty(); }

// A node writer (steps 1 to 4): `copy(node, code)` for each node number and code.
template <class Copy>
int WriteNodeCodes(CResultReceiver& self, int openFlag, int openSource, CVexaBase* source, int structNo,
                   ObjList<CNode>* nodes, int count, const int codes[], Copy copy) {
    // Refused before WriteRun, so neither side is opened for a call that has nothing to select.
    if (Empty(nodes) || !source) return 0;
    return WriteRun(self, openFlag, source, openSource, [&] {
        // Asked inside the run because the query needs the source open; its own open flag is 0.
        // The test covers the whole structure, not the nodes or codes asked for, so 1 here means
        // there was nothing to copy.
        if (!source->AnyResults(0, structNo, 0, 0)) return 1;
        Outcome out{self, *source};
        EachNodeCode(nodes, count, codes, [&](int node, int code) { out.Took(copy(node, code)); });
        return out.Answer();
    });
}

// An element-section writer (steps 1 to 4): `copy(element, x, code)` for each design section and
// code; `testFirst` false copies without asking whether the source holds results.
template <class Copy>
int WriteSectionCodes(CResultReceiver& self, int openFlag, int openSource, CVexaBase* source, int structNo,
                      ObjList<CElement>* elements, int count, const int codes[], bool testFirst, Copy copy) {
    // The list is tested even when testFirst is false: that flag drops the query for results, not
    // the need for elements.
    if (Empty(elements) || !source) return 0;
    return WriteRun(self, openFlag, source, openSource, [&] {
        // The order of the two operands matters: with testFirst false the source is not queried at
        // all, and the copies run even if it holds no forces, displacements or reactions.
        if (testFirst && !source->AnyResults(0, structNo, 0, 0)) return 1;
        Outcome out{self, *source};
        EachSectionCode(elements, count, codes,
                        [&](int element, double x, int code) { out.Took(copy(element, x, code)); });
        return out.Answer();
    });
}

// The modes of one model (step 5): each mode's displacements copied by `copy(mode)`, the mode
// itself written into a receiving base by `write(base, mode)`; a refused mode is named as
// "<what> N of model M".
template <class Mode, class Copy, class Write>
int WriteModeList(CResultReceiver& self, int openFlag, int openSource, CVexaBase* source, int modelNo,
                  std::vector<std::unique_ptr<Mode>>* modes, const char* what, int (Mode::*number)() const, Copy copy,
                  Write write) {
    // A null list is refused, while an empty one runs through and answers 1. There is no test for
    // results first, so modes are handled even when the source holds no other result of the
    // structure.
    if (!source || !modes) return 0;
    return WriteRun(self, openFlag, source, openSource, [&] {
        Outcome out{self, *source};
        // Null for the result store. The displacements are then still copied, but the mode object
        // is not written.
        CVexaBase* base = self.ReceivingBase();
        for (const auto& mode : *modes) {
            if (!mode) return 0;
            // The displacements go first and the mode object second, and neither depends on the
            // other: after a failed copy the mode is still written into the base, and the answer
            // is 0 all the same.
            out.Took(copy(*mode));
            // The accessor is a pointer to member, and .* binds more loosely than a call, so the
            // parentheses around (*mode).*number are needed. The error code is read straight after
            // the refused write, before another call on the base can replace it.
            if (base && !write(*base, *mode))
                out.Failed(vx::Format("%s: %s %d of model %d was not written", base->GetBaseName().c_str(), what,
                                      ((*mode).*number)(), modelNo) +
                           base->ErrorCodeText());
        }
        return out.Answer();
    });
}

// Each model of the list through `write(model)`; every model is tried, 0 when any was refused.
template <class Write> int EachModel(ObjList<CModel>* models, Write write) {
    // The flag is used instead of an early return so that a model that fails does not keep the
    // later ones from being copied. Null models are skipped, and an empty list gives 1.
    bool ok = true;
    for (CModel* m : *models)
        if (m && !write(*m)) ok = false;
    return ok ? 1 : 0;
}

// Builds a run of consecutive codes: Range(20, 3) gives 20, 21, 22. A count of 0 or less gives an
// empty vector.
std::vector<int> Range(int first, int count) {
    std::vector<int> codes;
    for (int k = 0; k < count; ++k) codes.push_back(first + k);
    return codes;
}

}  // namespace

// --- Nodes

int CResultReceiver::WriteSpesNodeDispl(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                                        ObjList<CNode>* nodes, int count, const int codes[]) {
    // This receiver is passed as the target, and both open flags are 0 because WriteRun has
    // already opened what was asked. Note the order of the keys: number comes before code here,
    // while the section-force call takes code before number. Both are plain ints, so a swap would
    // compile.
    return WriteNodeCodes(*this, openFlag, openSource, source, structNo, nodes, count, codes, [&](int node, int code) {
        return source->RetrieveNodeDisplacements(0, 0, this, structNo, node, number, code);
    });
}

int CResultReceiver::WriteAllSpesNodeDispl(int openFlag, int openSource, CVexaBase* source, int structNo,
                                           ObjList<CNode>* nodes, int count, const int codes[]) {
    // Takes no number: each node and code is copied for every number the source holds, where the
    // writer above picks one.
    return WriteNodeCodes(*this, openFlag, openSource, source, structNo, nodes, count, codes, [&](int node, int code) {
        return source->RetrieveAllNodeDisplacements(0, 0, this, structNo, node, code);
    });
}

int CResultReceiver::WriteSpesNodeReact(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                                        ObjList<CNode>* nodes, int count, const int codes[]) {
    // Goes the same way as the displacement writer, with number before code again. A node without
    // a reaction depends on the answer of the source's copy member: 0 from it counts as a failure.
    return WriteNodeCodes(*this, openFlag, openSource, source, structNo, nodes, count, codes, [&](int node, int code) {
        return source->RetrieveNodeReactions(0, 0, this, structNo, node, number, code);
    });
}

int CResultReceiver::WriteAllSpesNodeReact(int openFlag, int openSource, CVexaBase* source, int structNo,
                                           ObjList<CNode>* nodes, int count, const int codes[]) {
    return WriteNodeCodes(*this, openFlag, openSource, source, structNo, nodes, count, codes, [&](int node, int code) {
        return source->RetrieveAllNodeReactions(0, 0, this, structNo, node, code);
    });
}

int CResultReceiver::WriteAllExtFrameDispl(int openFlag, int openSource, CVexaBase* source, int structNo,
                                           ObjList<CNode>* nodes) {
    // The count 2 passed below must match this array, since the walk trusts the count and does not
    // know the array's size.
    static const int kCodes[2] = {RES_CODE_EXTERNAL_LOADCASE, RES_CODE_EXTERNAL_LOADCOMB};
    return WriteAllSpesNodeDispl(openFlag, openSource, source, structNo, nodes, 2, kCodes);
}

// --- Element sections

int CResultReceiver::WriteSpesSectForces(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                                         ObjList<CElement>* elements, int count, const int codes[]) {
    return WriteSectionCodes(*this, openFlag, openSource, source, structNo, elements, count, codes, true,
                             [&](int element, double x, int code) {
                                 // Code comes before number here, the reverse of the node calls
                                 // above.
                                 return source->RetrieveSectForces(0, 0, this, structNo, element, x, code, number, 0);
                             });
}

int CResultReceiver::WriteAllSpesSectForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                                            ObjList<CElement>* elements, int count, const int codes[]) {
    // The true before the lambda asks for the test for results, so a source without results of
    // this structure answers 1 before any section is visited.
    return WriteSectionCodes(*this, openFlag, openSource, source, structNo, elements, count, codes, true,
                             [&](int element, double x, int code) {
                                 return source->RetrieveAllSectForces(0, 0, this, structNo, element, x, code, 0);
                             });
}

int CResultReceiver::WriteAllSpesSectRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                         ObjList<CElement>* elements, int count, const int codes[]) {
    // Design results may stand alone, without forces: no test for results first.
    return WriteSectionCodes(*this, openFlag, openSource, source, structNo, elements, count, codes, false,
                             [&](int element, double x, int code) {
                                 return source->RetrieveAllSectionRes(0, 0, this, structNo, element, x, code);
                             });
}

int CResultReceiver::WriteAllExtFrameForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                                            ObjList<CElement>* elements) {
    static const int kCodes[2] = {RES_CODE_EXTERNAL_LOADCASE, RES_CODE_EXTERNAL_LOADCOMB};
    return WriteAllSpesSectForces(openFlag, openSource, source, structNo, elements, 2, kCodes);
}

int CResultReceiver::WriteAllExtDesignForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                                             ObjList<CElement>* elements) {
    // A second pair of codes over the same path as the frame forces; the two sets stay apart in
    // the receiver because the code is part of the key.
    static const int kCodes[2] = {RES_CODE_EXTERNAL_KEY_SECTION, RES_CODE_EXTERNAL_KEY_SECTION_NEG};
    return WriteAllSpesSectForces(openFlag, openSource, source, structNo, elements, 2, kCodes);
}

// --- Load cases, combinations and sorted combinations with their results

int CResultReceiver::WriteCalcLoadcaseResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                              ObjList<CNode>* nodes, ObjList<CElement>* elements, CLoadcase* loadcase) {
    // Only the load case and the source are checked here. The lists are checked by the nested
    // writers, so an empty node or element list also makes this member answer 0, but after the
    // load case has been written.
    if (!loadcase || !source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        // The load case goes in before its results. RefuseCopy answers 0, so returning its value
        // both keeps the reason and ends the body as failed. For a store the base is null and this
        // step is passed over.
        if (base && !base->LoadcaseInBase(0, CVexaBase::kWrite, structNo, loadcase))
            return RefuseCopy(
                vx::Format("%s: load case %d was not written", base->GetBaseName().c_str(), loadcase->GetLoadcaseNo()) +
                base->ErrorCodeText());
        const int no = loadcase->GetLoadcaseNo();
        const int codes[1] = {RES_CODE_LOADCASE};
        // The chain stops at the first writer that answers 0: if the reactions fail, the section
        // forces are not tried, and the displacements already copied stay. Inside one writer,
        // however, the remaining records are still tried after a failure.
        if (!WriteSpesNodeDispl(0, 0, source, structNo, no, nodes, 1, codes) ||
            !WriteSpesNodeReact(0, 0, source, structNo, no, nodes, 1, codes) ||
            !WriteSpesSectForces(0, 0, source, structNo, no, elements, 1, codes))
            return 0;
        // Modal results are looked up just for type 3; other types finish with the three kinds
        // above.
        if (loadcase->GetType() == 3 && !WriteLoadcaseModeRes(0, 0, source, structNo, no)) return 0;
        return 1;
    });
}

int CResultReceiver::WriteAllCalcLoadcaseResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                                 ObjList<CNode>* nodes, ObjList<CElement>* elements,
                                                 ObjList<CLoadcase>* loadcases) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        // The load cases are written as a group before any result, and a failure here means that
        // no result is copied.
        if (base && !base->WriteAllLoadcases(0, structNo, loadcases)) return 0;
        const int codes[1] = {RES_CODE_LOADCASE};
        // These writers select by code alone, so results of every load case number in the source
        // are copied, also of numbers not in the loadcases list. That list limits the load case
        // objects and the modal results below.
        if (!WriteAllSpesNodeDispl(0, 0, source, structNo, nodes, 1, codes) ||
            !WriteAllSpesNodeReact(0, 0, source, structNo, nodes, 1, codes) ||
            !WriteAllSpesSectForces(0, 0, source, structNo, elements, 1, codes))
            return 0;
        // Its answer is the answer of the whole member; a null load case list counts as nothing to
        // do and gives 1.
        return WriteAllLoadcaseModeRes(0, 0, source, structNo, loadcases);
    });
}

int CResultReceiver::WriteAllCalcLoadcombResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                                 ObjList<CNode>* nodes, ObjList<CElement>* elements,
                                                 ObjList<CLoadcomb>* loadcombs) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        if (base && !base->WriteAllLoadcombs(0, structNo, loadcombs)) return 0;
        // As with load cases, the numbers are not limited to the combinations in the list. The
        // first kind that fails ends the chain. The conditional turns the bool into an int,
        // because the returns of the lambda must agree on one type.
        return WriteAllSpesNodeDispl(0, 0, source, structNo, nodes, kLoadcombCodeCount, kLoadcombCodes) &&
                       WriteAllSpesNodeReact(0, 0, source, structNo, nodes, kLoadcombCodeCount, kLoadcombCodes) &&
                       WriteAllSpesSectForces(0, 0, source, structNo, elements, kLoadcombCodeCount, kLoadcombCodes)
                   ? 1
                   : 0;
    });
}

int CResultReceiver::WriteAllCalcSortCombResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                                 ObjList<CNode>*, ObjList<CElement>* elements,
                                                 ObjList<CSortComb>* sortCombs) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        if (base && !base->WriteAllSortCombs(0, structNo, sortCombs)) return 0;
        // Codes run from RES_CODE_SORT_COMB_FIRST upwards, one per extreme row. The vector has to
        // stay alive during the call, since the writer gets just a pointer and the same count.
        // Section forces are the only results copied here, so the node list has no name and is not
        // used.
        const std::vector<int> codes = Range(RES_CODE_SORT_COMB_FIRST, RES_CODE_EXTREME_ROWS);
        return WriteAllSpesSectForces(0, 0, source, structNo, elements, RES_CODE_EXTREME_ROWS, codes.data());
    });
}

int CResultReceiver::WriteAllCalcSortCombLineResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                                     ObjList<CNode>*, ObjList<CElement>* elements,
                                                     ObjList<CSortCombLine>* lines) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        if (base && !base->WriteAllSortCombLines(0, structNo, lines)) return 0;
        // Differs from the sorted combinations above in the first code alone; the separate range
        // keeps line results and combination results from sharing a key.
        const std::vector<int> codes = Range(RES_CODE_SORT_LINE_FIRST, RES_CODE_EXTREME_ROWS);
        return WriteAllSpesSectForces(0, 0, source, structNo, elements, RES_CODE_EXTREME_ROWS, codes.data());
    });
}

int CResultReceiver::WriteAllCalcSectionRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                            ObjList<CElement>* elements) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        // Design sections go in first, so that the section results copied below find the sections
        // they belong to already written.
        if (base && !base->WriteAllDesignSect(0, structNo, elements)) return 0;
        int count = 0;
        // Left without values on purpose of use: the query below fills it, and count says how many
        // entries may be read.
        int codes[CVexaBase::kMaxResultCodes];
        // Without load cases: a section design result is never filed under code 1.
        if (!source->GetCodesByResults(0, structNo, &count, codes, 0)) return 0;
        // With a count of 0 the writer is not called, so a source without design results gives 1
        // here even for an empty element list. With at least one code, an empty list is refused
        // and gives 0.
        if (count > 0 && !WriteAllSpesSectRes(0, 0, source, structNo, elements, count, codes)) return 0;
        return 1;
    });
}

// --- Traffic positions and governing sorted combinations

int CResultReceiver::WriteTrafTrackPosRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                          ObjList<CElement>* elements, CTrafLoad* trafLoad) {
    if (Empty(elements) || !source || !trafLoad) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // Answering 1 here spares the lookups of every section, track and position when the source
        // has no results of the structure.
        if (!source->AnyResults(0, structNo, 0, 0)) return 1;
        Outcome out{*this, *source};
        const int load = trafLoad->GetTrafLoadNo();
        EachSection(elements, [&](int element, double x) {
            for (const auto& track : *trafLoad->GetTrafTrackList()) {
                if (!track) continue;
                for (int index = 1; index <= kPositionCount; ++index) {
                    // Declared inside the loop so that each position starts with an empty text and
                    // cannot carry over the one read before.
                    std::string text;
                    // A 0 from the source is taken as no record at this position, not as a
                    // failure: the loop goes on and the answer stays as it was. A refused write
                    // below, in contrast, makes the answer 0.
                    if (!source->TrafTrackPosResInBase(0, CVexaBase::kGet, structNo, element, x, load,
                                                       track->GetTrafTrackNo(), index, &text))
                        continue;
                    if (!PutTrafTrackPosRes(structNo, element, x, load, track->GetTrafTrackNo(), index, &text))
                        out.Failed(vx::Format("the position result %d of track %d of traffic load %d at x/L %g of "
                                              "element %d of structure %d was not written",
                                              index, track->GetTrafTrackNo(), load, x, element, structNo) +
                                   WriteErrorText());
                }
            }
        });
        return out.Answer();
    });
}

int CResultReceiver::WriteAllTrafTrackPosRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                             ObjList<CNode>*, ObjList<CElement>* elements,
                                             ObjList<CTrafLoad>* trafLoads) {
    if (!source || !trafLoads) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        CVexaBase* base = ReceivingBase();
        // The traffic loads are written before their position results. An empty list skips the
        // call, and the member then answers 1 with nothing copied.
        if (base && !trafLoads->IsEmpty() && !base->WriteAllTrafLoads(0, structNo, trafLoads)) return 0;
        // Stops at the first load that fails, although within that load all positions were tried.
        // An empty element list makes the first load answer 0.
        for (CTrafLoad* load : *trafLoads)
            if (load && !WriteTrafTrackPosRes(0, 0, source, structNo, elements, load)) return 0;
        return 1;
    });
}

int CResultReceiver::WriteGovSortComb(int openFlag, int openSource, CVexaBase* source, int structNo,
                                      ObjList<CElement>* elements, CSortCombLine* line) {
    if (Empty(elements) || !source || !line) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        if (!source->AnyResults(0, structNo, 0, 0)) return 1;
        Outcome out{*this, *source};
        const int no = line->GetSortCombLineNo();
        EachSection(elements, [&](int element, double x) {
            // Cleared anew for each section, so values of one section cannot pass into the next.
            int values[20] = {};
            // This return leaves the lambda for one section only: a section with no record for
            // this line is skipped, and the walk goes on.
            if (!source->GovSortCombInBase(0, CVexaBase::kGet, structNo, element, x, no, values)) return;
            if (!PutGovSortComb(structNo, element, x, no, values))
                out.Failed(vx::Format("the governing sorted combination of line %d at x/L %g of element %d of "
                                      "structure %d was not written",
                                      no, x, element, structNo) +
                           WriteErrorText());
        });
        return out.Answer();
    });
}

int CResultReceiver::WriteAllGovSortComb(int openFlag, int openSource, CVexaBase* source, int structNo,
                                         ObjList<CElement>* elements, ObjList<CSortCombLine>* lines) {
    if (!source || !lines) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // The sort lines themselves are not written here, just their governing values. The first
        // line that fails ends the loop, and the lines before it stay copied.
        for (CSortCombLine* line : *lines)
            if (line && !WriteGovSortComb(0, 0, source, structNo, elements, line)) return 0;
        return 1;
    });
}

// --- Modes

int CResultReceiver::WriteEigenModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo,
                                       CEigenModeList* modes) {
    // Passes the accessor that names a refused mode in the error text. The same mode number keys
    // the displacements and the mode object, which keeps the two matched in the receiver.
    return WriteModeList(
        *this, openFlag, openSource, source, modelNo, modes, "eigenmode", &CEigenMode::GetEigenModeNo,
        [&](CEigenMode& mode) {
            return source->RetrieveEigenModeDispl(0, 0, this, structNo, modelNo, mode.GetEigenModeNo());
        },
        [&](CVexaBase& base, CEigenMode& mode) {
            return base.EigenModeInBase(0, CVexaBase::kWrite, structNo, modelNo, &mode);
        });
}

int CResultReceiver::WriteAllEigenModeRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                          ObjList<CModel>* models) {
    if (!source || !models) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // A model whose mode list is null makes the answer 0, yet the other models are still
        // copied; one with an empty list counts as done.
        return EachModel(models, [&](CModel& m) {
            return WriteEigenModeRes(0, 0, source, structNo, m.GetModelNo(), m.GetEigenModeList());
        });
    });
}

int CResultReceiver::WriteBucklingModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo,
                                          CBucklingModeList* modes) {
    // Shares WriteModeList with the eigenmodes, and so the same order and the same handling of
    // failures; the mode type, the accessor and the two base members differ.
    return WriteModeList(
        *this, openFlag, openSource, source, modelNo, modes, "buckling mode", &CBucklingMode::GetModeNo,
        [&](CBucklingMode& mode) {
            return source->RetrieveBucklingModeDispl(0, 0, this, structNo, modelNo, mode.GetModeNo());
        },
        [&](CVexaBase& base, CBucklingMode& mode) {
            return base.BucklingModeInBase(0, CVexaBase::kWrite, structNo, modelNo, &mode);
        });
}

int CResultReceiver::WriteAllBucklingModeRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                             ObjList<CModel>* models) {
    if (!source || !models) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // As for eigenmodes, every model is tried before the answer is given.
        return EachModel(models, [&](CModel& m) {
            return WriteBucklingModeRes(0, 0, source, structNo, m.GetModelNo(), m.GetBucklingModeList());
        });
    });
}

int CResultReceiver::WriteAllCharts(int openFlag, int openSource, CVexaBase* source, int structNo) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        Outcome out{*this, *source};
        // One call copies all charts, so Outcome serves here to turn a 0 from the source into a
        // kept reason.
        out.Took(source->RetrieveAllCharts(0, 0, this, structNo));
        return out.Answer();
    });
}

// --- Modal and model-element results

int CResultReceiver::WriteLoadcaseModeRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                          int loadcaseNo) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        if (!source->AnyResults(0, structNo, 0, 0)) return 1;
        Outcome out{*this, *source};
        std::vector<std::unique_ptr<CModeRes>> list;
        std::vector<int> models;
        // Fills two lists side by side: models[i] is the model number of list[i]. A failed read is
        // noted, but the entries it did deliver are still written below.
        out.Took(source->RetrieveLoadcaseModeResList(0, structNo, loadcaseNo, &list, &models));
        // Each under its own model: results of one load case under two models stay apart.
        for (size_t i = 0; i < list.size(); ++i)
            if (!PutLoadcaseModeRes(structNo, loadcaseNo, i < models.size() ? models[i] : 0, list[i].get()))
                out.Failed(vx::Format("the mode result %d of load case %d of structure %d was not written",
                                      list[i]->GetEigenModeNo(), loadcaseNo, structNo) +
                           WriteErrorText());
        return out.Answer();
    });
}

int CResultReceiver::WriteAllLoadcaseModeRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                             ObjList<CLoadcase>* loadcases) {
    if (!source) return 0;
    // No list means no load case to handle, which counts as done; this is tested before anything
    // is opened.
    if (!loadcases) return 1;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // Load cases of other types are skipped without a query. The first one of type 3 that
        // fails ends the loop with 0.
        for (CLoadcase* lc : *loadcases)
            if (lc && lc->GetType() == 3 && !WriteLoadcaseModeRes(0, 0, source, structNo, lc->GetLoadcaseNo()))
                return 0;
        return 1;
    });
}

int CResultReceiver::WriteModelElemRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // No test for results first: a buckling or eigenvalue analysis alone makes model-element
        // results without any displacement, reaction or section force.
        Outcome out{*this, *source};
        std::vector<std::unique_ptr<CModelElemRes>> list;
        // As with modal results, a failed read gives the answer 0, while the records already in
        // the list are still put into the receiver under this model number.
        out.Took(source->RetrieveModelElemResList(0, structNo, modelNo, &list));
        for (const auto& r : list)
            if (!PutModelElemRes(structNo, modelNo, r.get()))
                out.Failed(vx::Format("the model-element result of element %d of model %d of structure %d was not "
                                      "written",
                                      r->GetElementNo(), modelNo, structNo) +
                           WriteErrorText());
        return out.Answer();
    });
}

int CResultReceiver::WriteAllModelElemRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                          ObjList<CModel>* models) {
    if (!source) return 0;
    return WriteRun(*this, openFlag, source, openSource, [&] {
        // A project without models files its model-element results under model 0.
        if (!models || models->IsEmpty()) return WriteModelElemRes(0, 0, source, structNo, 0);
        // Unlike the mode writers, this loop stops at the first model that fails, and later models
        // are not tried.
        for (CModel* m : *models)
            if (m && !WriteModelElemRes(0, 0, source, structNo, m->GetModelNo())) return 0;
        return 1;
    });
}
