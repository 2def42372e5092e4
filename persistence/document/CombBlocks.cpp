// The model file's combination blocks.
//
// Writing order, a kind with no object writing nothing, not even its tag lines:
// 1. Load combinations (WriteLoadcombs): per combination #2401 and its line, #2402 and its load
//    factors (also when none).
// 2. Sorted combinations (WriteSortCombs): per combination #2411, #2412 (its load factors).
// 3. Sort lines (WriteSortLines): per line #2421, #2422 (its element numbers).
//
// Rules: factors come back in file order; a sort line's element numbers stand once each (the
// first stays); every number is bounded before anything is made; a child line needs its parent.
#include <memory>
#include <string>

#include "model/Loadcomb.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// Puts the reason in `problem` and returns false every time, so a reader can refuse a line in one
// return statement. With child "load-factor" and parent "load-combination (#2401)" the text is
// "this load-factor line has no load-combination (#2401) line before it".
bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

// Reads an object number or a reference to one, held to kMinObjectNo..kMaxObjectNo. Most callers
// drop the result and ask f.Ok() once after their last field.
bool Number(Fields& f, int& no, const char* field) { return f.Int(no, field, kMinObjectNo, kMaxObjectNo); }

}  // namespace

// ---- #2401, #2402 load combinations ---------------------------------------------------------------

void WriteLoadcombs(const CStructure& s, CDocTextWriter& w) {
    for (CLoadcomb* c : *s.GetLoadcombList()) {
        if (!c) continue;
        double app[6], rea[6];
        c->GetSumAppForces(app);
        c->GetSumReaForces(rea);
        LineOut l;
        // The order of the fields is the format: ReadLoadcomb takes them back by position, seven
        // whole numbers, six applied sums, six reaction sums, then the name. A field added or
        // moved here has to change there as well.
        l.I(c->GetLoadcombNo()).I(c->GetLimitState()).I(c->GetLongTermCombNo()).I(c->GetExternal());
        l.I(c->GetExternalCode()).I(c->GetBucklDes()).I(c->GetBucklModel());
        for (double v : app) l.D3(v);
        for (double v : rea) l.D3(v);
        w.Tag(2401);
        w.Line(l.Name(c->GetName()).Text());
        w.Tag(2402);
        WriteFactors(*c->GetLoadfactList(), w);
    }
}

// Nothing is built until every number on the line has been read and f.Ok() holds, so a bad field
// leaves both the model and the current combination in `r` as they were.
bool ReadLoadcomb(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, limit = 0, longTerm = 0, external = 0, code = 0, bucklDes = 0, bucklModel = 0;
    double app[6] = {}, rea[6] = {};
    // The combination's own number starts at 1 here, while the two references below take the
    // general range through Number.
    f.Int(no, "combination number", 1, kMaxObjectNo);
    f.Int(limit, "limit state");
    Number(f, longTerm, "long-term combination");
    f.Int(external, "external flag");
    f.Int(code, "external code");
    f.Int(bucklDes, "buckling design");
    Number(f, bucklModel, "buckling model");
    for (double& v : app) f.Real(v, "sum of applied loads");
    for (double& v : rea) f.Real(v, "sum of reactions");
    if (!f.Ok()) return false;
    auto c = std::make_unique<CLoadcomb>(no, f.Name(kNameChars), limit);
    c->SetLongTermCombNo(longTerm);
    c->SetExternal(external);
    c->SetExternalCode(code);
    c->SetBucklDes(bucklDes);
    c->SetBucklModel(bucklModel);
    c->SetSumAppForces(app);
    c->SetSumReaForces(rea);
    // The pointer is taken before the move, since `c` can't be relied on to hold the object
    // afterwards. `r` only borrows it, so that the factor lines that follow find their
    // combination.
    r.loads.loadcomb = c.get();
    s.AddLoadcomb(std::move(c));
    return true;
}

bool ReadLoadcombFactor(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    std::unique_ptr<CLoadfact> factor;
    // The line is parsed before the parent is looked up, so a malformed factor fails as such even
    // when no combination stands before it. On either refusal the unique_ptr frees the factor.
    if (!ReadFactor(f, factor)) return false;
    if (!r.loads.loadcomb) return NoParent(problem, "load-factor", "load-combination (#2401)");
    // The factor goes to the combination read last, so a block's order in the file decides whose
    // factor it is.
    r.loads.loadcomb->AddLoadfact(std::move(factor));
    return true;
}

// ---- #2411, #2412 sorted combinations -----------------------------------------------------------

void WriteSortCombs(const CStructure& s, CDocTextWriter& w) {
    for (CSortComb* c : *s.GetSortCombList()) {
        if (!c) continue;
        w.Tag(2411);
        // Unlike a #2401 line, this one carries no force sums: five whole numbers and the name, in
        // the order ReadSortComb takes them.
        w.Line(LineOut()
                   .I(c->GetSortCombNo())
                   .I(c->GetLimitState())
                   .I(c->GetCombMethod())
                   .I(c->GetBucklDes())
                   .I(c->GetBucklModel())
                   .Name(*c->GetName())
                   .Text());
        w.Tag(2412);
        WriteFactors(*c->GetLoadfactList(), w);
    }
}

bool ReadSortComb(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, limit = 0, method = 0, bucklDes = 0, bucklModel = 0;
    Number(f, no, "sorted-combination number");
    f.Int(limit, "limit state");
    f.Int(method, "combination method");
    f.Int(bucklDes, "buckling design");
    Number(f, bucklModel, "buckling model");
    if (!f.Ok()) return false;
    // The constructor takes the name between the number and the limit state, though it stands last
    // on the line; it is fetched only once the numbers have passed.
    auto c = std::make_unique<CSortComb>(no, f.Name(kNameChars), limit, method);
    c->SetBucklDes(bucklDes);
    c->SetBucklModel(bucklModel);
    // Kept apart from r.loads.loadcomb, so a #2412 factor can't land in a load combination, nor a
    // #2402 factor in a sorted one.
    r.loads.sortComb = c.get();
    s.AddSortComb(std::move(c));
    return true;
}

bool ReadSortCombFactor(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    std::unique_ptr<CLoadfact> factor;
    if (!ReadFactor(f, factor)) return false;
    if (!r.loads.sortComb) return NoParent(problem, "load-factor", "sorted-combination (#2411)");
    r.loads.sortComb->AddLoadfact(std::move(factor));
    return true;
}

// ---- #2421, #2422 sort lines ---------------------------------------------------------------------

void WriteSortLines(const CStructure& s, CDocTextWriter& w) {
    for (CSortCombLine* l : *s.GetSortCombLineList()) {
        if (!l) continue;
        int first = 0, last = 0, step = 0;
        // The interval comes out as three values through pointers and is written as three
        // neighbouring fields, which ReadSortLine checks together.
        l->GetSortCombInterval(&first, &last, &step);
        LineOut o;
        o.I(l->GetSortCombLineNo()).I(l->GetLimitState()).I(l->GetCalcCode(7)).I(first).I(last).I(step);
        o.I(l->GetBucklDes()).I(l->GetBucklModel());
        w.Tag(2421);
        w.Line(o.Name(l->GetName()).Text());
        w.Tag(2422);
        // One number per line, in array order. A sort line without elements still gets its #2422
        // tag, with nothing under it.
        for (int no : *l->GetElementNoArray()) w.Line(LineOut().I(no).Text());
    }
}

bool ReadSortLine(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, limit = 0, code = 0, first = 0, last = 0, step = 0, bucklDes = 0, bucklModel = 0;
    Number(f, no, "sort-line number");
    f.Int(limit, "limit state");
    f.Int(code, "calculation code", 0, 999999);
    Number(f, first, "first sorted combination");
    Number(f, last, "last sorted combination");
    f.Int(step, "step");
    f.Int(bucklDes, "buckling design");
    Number(f, bucklModel, "buckling model");
    // RangeOk runs only when all fields have been read, because || stops at the first failure; it
    // never judges an interval from a half-read line.
    if (!f.Ok() || !RangeOk(f, first, last, step)) return false;
    auto l = std::make_unique<CSortCombLine>(no, f.Name(kNameChars));
    l->SetLimitState(limit);
    l->SetCalcCode(code);
    l->SetSortCombInterval(first, last, step);
    l->SetBucklDes(bucklDes);
    l->SetBucklModel(bucklModel);
    r.loads.sortLine = l.get();
    // The set of element numbers seen belongs to one sort line. Without this reset, element 12
    // under the first sort line would make element 12 under the second count as a repeat.
    r.loads.sortLineElements.clear();
    s.AddSortCombLine(std::move(l));
    return true;
}

bool ReadSortLineElement(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "element number", kMinObjectNo, kMaxObjectNo)) return false;
    if (!r.loads.sortLine) return NoParent(problem, "sort-line element", "sort-line (#2421)");
    if (!r.loads.sortLineElements.insert(no).second)
        return f.RejectLine(vx::Format("sort-combination line %d lists element %d on an earlier line too",
                                       r.loads.sortLine->GetSortCombLineNo(), no));
    r.loads.sortLine->GetElementNoArray()->push_back(no);
    return true;
}

}  // namespace vx::doc::blocks
