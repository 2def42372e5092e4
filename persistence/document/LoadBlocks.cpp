// The model file's load and spectrum blocks, and the rows that carry what those blocks leave out.
//
// Writing order, each family after the one before it (a family with no object writes nothing,
// except #2211, whose tag line always stands):
// 1. Load cases (WriteLoadcases): per load case #2201 and its line, #2202 and its loads (also when
//    none), then #2540 (its load input rows) and #2541 (its dynamic load) when it has them.
// 2. Traffic loads (WriteTrafLoads): per load #2203, #2204 (its tracks), then #2542 (its print
//    settings) when they differ from a new load's.
// 3. Traffic lines (WriteTrafLines): per line #2205, #2206 (line elements), #2207 (input rows).
// 4. Wind spectra (WriteWindSpectra): #2211 and one line per spectrum.
// 5. Earthquake spectra (WriteQuakeSpectra): per spectrum #2212, #2213 to #2215 (its three point
//    arrays, forty numbers each).
// 6. Creep combinations (WriteCreepCombs): per combination #2221, #2222 (its load factors).
// 7. Construction sequences (#2543, #2544) and user aliases (#2545), rows of the block table's
//    own further down.
//
// Reading rules:
// 1. Every number is bounded before anything is made: load-case numbers from 1 and element
//    numbers as the commands accept them, mode numbers from 0, ranges that end and stay within
//    what one command line may walk, exactly forty values in a point-array line.
// 2. A child line needs its parent before it (LoadReadState); without one the file is refused.
// 3. Names are cut to their first 60 characters.
#include <cmath>
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "model/ConstrSeq.h"
#include "model/CreepComb.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "model/WindSpectra.h"
#include "persistence/document/LoadBlocks.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// Always returns false, so that a reader can fill in the problem and leave in one statement. With
// child "load" and parent "load-case (#2201)" the text is: this load line has no load-case (#2201)
// line before it.
bool NoParent(std::string& problem, const char* child, const char* parent) {
    problem = std::string("this ") + child + " line has no " + parent + " line before it";
    return false;
}

// The floor here is 1, while Number below starts at kMinObjectNo. Use this one where the number
// names a load case that a line makes or belongs to, since the two helpers do not accept the same
// range by definition.
bool LoadcaseNo(Fields& f, int& no, const char* field = "load-case number") {
    return f.Int(no, field, 1, kMaxObjectNo);
}

// For numbers of objects other than load cases. The result can be returned at once, as
// ReadCreepComb does, or ignored and asked for later through f.Ok(), as the readers with several
// fields do.
bool Number(Fields& f, int& no, const char* field) { return f.Int(no, field, kMinObjectNo, kMaxObjectNo); }

// Nothing may follow the fields of a line that carries a fixed count of numbers.
bool NothingMore(Fields& f, const char* field, const char* count) {
    // A field that failed earlier ends the check here, so a line with too few numbers is reported
    // for the number it lacks and not for what follows it.
    if (!f.Ok()) return false;
    const std::string rest = f.Rest();
    // Blanks and tabs at the end of the line are accepted. Whatever else is left counts as one
    // value too many: a forty-first number in a point array leaves its digits in rest, and the
    // line is refused.
    if (rest.find_first_not_of(" \t") == std::string::npos) return true;
    return f.Reject(field, std::string("is followed by more values: the line holds ") + count);
}

}  // namespace

// ---- #2201, #2202 load cases and their loads; #2540 load inputs, #2541 dynamic loads ------------

void WriteLoadcases(const CStructure& s, CDocTextWriter& w) {
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        if (!lc) continue;
        double app[6], rea[6];
        lc->GetSumAppForces(app);
        lc->GetSumReaForces(rea);
        LineOut l;
        // ReadLoadcase takes the fields back in exactly this order: five integers, six applied
        // sums, six reaction sums, then the name. A field added or moved here must be added or
        // moved there too.
        l.I(lc->GetLoadcaseNo()).I(lc->GetExternal()).I(lc->GetActive()).I(lc->GetType()).I(lc->GetLoadClass());
        for (double v : app) l.D3(v);
        for (double v : rea) l.D3(v);
        w.Tag(2201);
        w.Line(l.Name(lc->GetName()).Text());
        // The tag is written before the list is looked at, so a load case without loads still has
        // its #2202. The #2540 and #2541 tags below depend on there being something to write.
        w.Tag(2202);
        for (const auto& load : *lc->GetLoadList()) {
            double v[4];
            load->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            LineOut ll;
            // The number written is the load's own, not that of lc. ReadLoad gives it back to the
            // load unchanged, so a difference between the two survives saving and loading.
            ll.I(load->GetLoadcaseNo()).I(load->GetElementNo()).I(load->GetType()).I(load->GetDirection());
            for (double x : v) ll.D3(x);
            w.Line(ll.Text());
        }
        if (!lc->GetLoadInpList()->empty()) {
            w.Tag(2540);
            for (const auto& in : *lc->GetLoadInpList()) {
                double v[4];
                in->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
                LineOut li;
                li.I(in->GetFromElemNo())
                    .I(in->GetToElemNo())
                    .I(in->GetElemInc())
                    .I(in->GetType())
                    .I(in->GetDirection());
                for (double x : v) li.D3(x);
                // The flag is brought down to 1 or 0 because ReadLoadInput accepts no other value
                // in this last field.
                w.Line(li.I(in->GetCreep() ? 1 : 0).Text());
            }
        }
        if (const CDynLoad* d = lc->GetDynLoadPtr()) {
            w.Tag(2541);
            LineOut ld;
            ld.I(d->GetType())
                .I(d->GetWindSpectraNo())
                .I(d->GetEarthquakeSpectraNo())
                .I(d->GetFirstMode())
                .I(d->GetLastMode());
            // The order of these nine values is that of kFields in ReadDynLoad, where they become
            // v[0] to v[8]. Wind speed is v[0], ground acceleration v[4] and damping v[8]; the
            // setters there pick them by these indexes.
            for (double v : {d->GetWindSpeed(), d->GetWindDirection(), d->GetRoughness(), d->GetGroundLevel(),
                             d->GetGroundAcc(), d->GetScaleX(), d->GetScaleY(), d->GetScaleZ(), d->GetDamping()})
                ld.D3(v);
            w.Line(ld.Text());
        }
    }
}

// Reads the whole line before making anything: the fields are not tested one by one, f.Ok()
// answers for all of them. A refused line therefore leaves both the structure and the current load
// case in r as they were.
bool ReadLoadcase(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, external = 0, active = 0, type = 0, loadClass = 0;
    double app[6] = {}, rea[6] = {};
    LoadcaseNo(f, no);
    f.Int(external, "external flag");
    f.Int(active, "active flag");
    f.Int(type, "type");
    f.Int(loadClass, "load class");
    for (double& v : app) f.Real(v, "sum of applied loads");
    for (double& v : rea) f.Real(v, "sum of reactions");
    if (!f.Ok()) return false;
    auto lc = std::make_unique<CLoadcase>(no, f.Name(kNameChars), type);
    lc->SetExternal(external);
    lc->SetActive(active);
    lc->SetLoadClass(loadClass);
    lc->SetSumAppForces(app);
    lc->SetSumReaForces(rea);
    // The pointer is taken before the move, because lc is empty afterwards. The structure receives
    // the ownership and r only borrows the object, as the place where the following #2202, #2540
    // and #2541 rows go. After load cases 1 and 2 have been read, a load row joins 2.
    r.loads.loadcase = lc.get();
    s.AddLoadcase(std::move(lc));
    return true;
}

// A row that gives load case 7 while load case 3 is the current one is added to 3 and still
// carries 7. The line's own fields are checked before the parent, so a malformed row is reported
// as malformed even where the parent is absent too.
bool ReadLoad(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int lcNo = 0, element = 0, type = 0, dir = 0;
    double v[4] = {};
    LoadcaseNo(f, lcNo);
    f.Int(element, "element number", kMinObjectNo, kMaxObjectNo);
    f.Int(type, "load type");
    f.Int(dir, "direction");
    for (double& x : v) f.Real(x, "load value");
    if (!f.Ok()) return false;
    if (!r.loads.loadcase) return NoParent(problem, "load", "load-case (#2201)");
    // The load keeps the number its line gives, whichever load case it joins.
    r.loads.loadcase->AddLoad(std::make_unique<CLoad>(lcNo, element, type, dir, v[0], v[1], v[2], v[3]));
    return true;
}

bool ReadLoadInput(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int from = 0, to = 0, inc = 0, type = 0, dir = 0, creep = 0;
    double v[4] = {};
    f.Int(from, "first element", kMinObjectNo, kMaxObjectNo);
    f.Int(to, "last element", kMinObjectNo, kMaxObjectNo);
    f.Int(inc, "step");
    f.Int(type, "load type");
    f.Int(dir, "direction");
    for (double& x : v) f.Real(x, "load value");
    f.Int(creep, "creep row", 0, 1);
    if (!f.Ok()) return false;
    // This has to come before the kind of load case is asked for, since the next test calls
    // through the pointer.
    if (!r.loads.loadcase) return NoParent(problem, "load input", "load-case (#2201)");
    // LOAD refuses a load case of another kind, so no command could make this row again.
    if (creep == 0 && !r.loads.loadcase->TakesLoads())
        return f.RejectLine(vx::Format("this load input row is on load case %d, which %s and takes no loads",
                                       r.loads.loadcase->GetLoadcaseNo(), r.loads.loadcase->OtherKind().c_str()));
    auto in = std::make_unique<CLoadInp>(from, to, inc, type, dir, v[0], v[1], v[2], v[3]);
    // Creep rows pass the test above on every kind of load case; only rows with creep 0 need one
    // that takes loads. The flag has to be set here because the constructor does not receive it.
    in->SetCreep(creep == 1);
    r.loads.loadcase->GetLoadInpList()->push_back(std::move(in));
    return true;
}

bool ReadDynLoad(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int type = 0, wind = 0, quake = 0, first = 0, last = 0;
    double v[9] = {};
    // Names for the messages, index for index with v. A new value needs its place in this table,
    // in the array sizes, in the loop and in the list that WriteLoadcases writes.
    static const char* const kFields[9] = {
        "wind speed", "wind direction", "roughness", "ground level", "ground acceleration",
        "scale X",    "scale Y",        "scale Z",   "damping"};
    f.Int(type, "dynamic type", 1, 2);
    Number(f, wind, "wind spectrum");
    Number(f, quake, "earthquake spectrum");
    f.Int(first, "first mode", 0, kMaxObjectNo);
    f.Int(last, "last mode", 0, kMaxObjectNo);
    for (int i = 0; i < 9; ++i) f.Real(v[i], kFields[i]);
    if (!f.Ok()) return false;
    if (!r.loads.loadcase) return NoParent(problem, "dynamic-load", "load-case (#2201)");
    auto d = std::make_unique<CDynLoad>();
    d->SetType(type);
    d->SetWindSpectraNo(wind);
    d->SetEarthquakeSpectraNo(quake);
    // The two setters share the modes and the damping, and each sets its own values: the load comes
    // back with every field it was saved with, whichever kind it is.
    d->SetWindData(first, last, v[0], v[1], v[2], v[8], v[3]);
    // Damping, v[8], stands last on the line but goes before the ground level, v[3], in the wind
    // call, and last in this one. All the values are doubles, so a swapped pair would go unnoticed
    // by the compiler.
    d->SetEarthQuakeData(first, last, v[4], v[5], v[6], v[7], v[8]);
    r.loads.loadcase->SetDynLoadPtr(std::move(d));
    return true;
}

// ---- #2203, #2204 traffic loads and their tracks; #2542 print settings --------------------------

void WriteTrafLoads(const CStructure& s, CDocTextWriter& w) {
    // A freshly made load supplies the default print settings to compare with. Since a load at its
    // defaults gets no #2542 row, reading it back relies on the constructor giving the same
    // defaults: changing them there changes what such a file means.
    const CTrafLoad blank;
    for (CTrafLoad* load : *s.GetTrafLoadList()) {
        if (!load) continue;
        w.Tag(2203);
        w.Line(LineOut().I(load->GetTrafLoadNo()).I(load->GetTrafLineNo()).Name(*load->GetName()).Text());
        w.Tag(2204);
        for (const auto& t : *load->GetTrafTrackList()) {
            double v[8];
            t->GetTrafTrackValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            LineOut l;
            l.I(t->GetTrafTrackNo()).I(t->GetTrafType()).I(t->GetTrafDirection());
            for (double x : v) l.D3(x);
            w.Line(l.Text());
        }
        // One setting that differs is enough to write all three, because ReadTrafPrint expects the
        // full row.
        if (load->GetPrintTrafLoad() != blank.GetPrintTrafLoad() || load->GetPrintLc() != blank.GetPrintLc() ||
            load->GetStrPrintTrafLoad() != blank.GetStrPrintTrafLoad()) {
            w.Tag(2542);
            w.Line(
                LineOut().I(load->GetPrintTrafLoad()).I(load->GetPrintLc()).Name(load->GetStrPrintTrafLoad()).Text());
        }
    }
}

bool ReadTrafLoad(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, line = 0;
    Number(f, no, "traffic-load number");
    Number(f, line, "traffic-line number");
    if (!f.Ok()) return false;
    auto load = std::make_unique<CTrafLoad>(no, line, f.Name(kNameChars));
    // From here on track and print rows belong to this load, until the next #2203 line replaces
    // it. The current load case in r is separate and stays as it is.
    r.loads.trafLoad = load.get();
    s.AddTrafLoad(std::move(load));
    return true;
}

bool ReadTrafTrack(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0, type = 0, dir = 0;
    double v[8] = {};
    Number(f, no, "track number");
    f.Int(type, "traffic type");
    f.Int(dir, "direction");
    for (double& x : v) f.Real(x, "track value");
    if (!f.Ok()) return false;
    if (!r.loads.trafLoad) return NoParent(problem, "track", "traffic-load (#2203)");
    // The line holds the type before the direction, while the constructor takes the direction
    // first. Both are integers, so putting them in the order of the line would compile and
    // exchange them without a message.
    r.loads.trafLoad->AddTrafTrack(
        std::make_unique<CTrafTrack>(no, dir, type, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]));
    return true;
}

bool ReadTrafPrint(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int flag = 0, lc = 0;
    f.Int(flag, "print flag");
    f.Int(lc, "printed load case");
    if (!f.Ok()) return false;
    if (!r.loads.trafLoad) return NoParent(problem, "traffic print", "traffic-load (#2203)");
    r.loads.trafLoad->SetPrintTrafLoad(flag);
    r.loads.trafLoad->SetPrintLc(lc);
    r.loads.trafLoad->SetStrPrintTrafLoad(f.Name());
    return true;
}

// ---- #2205 to #2207 traffic lines ------------------------------------------------------------------

void WriteTrafLines(const CStructure& s, CDocTextWriter& w) {
    for (CTrafLine* line : *s.GetTrafLineList()) {
        if (!line) continue;
        w.Tag(2205);
        w.Line(LineOut()
                   .I(line->GetTrafLineNo())
                   .I(line->GetPosCount())
                   .D3(line->GetMinPosDist())
                   .Name(*line->GetName())
                   .Text());
        // Both child tags, this one and #2207, are written for every line, even when the list
        // under them is empty.
        w.Tag(2206);
        for (const auto& e : *line->GetTrafLineElemList())
            w.Line(LineOut()
                       .I(e->GetTrafLineElemNo())
                       .I(e->GetTrafLineElemPosNo())
                       .I(e->GetTrafLineElemAccPosNo())
                       .D3(e->GetTrafLineElemLength())
                       .D3(e->GetTrafLineElemAccum())
                       .Text());
        w.Tag(2207);
        for (const auto& in : *line->GetTrafLineInpList())
            w.Line(LineOut()
                       .I(in->GetFromElemNo())
                       .I(in->GetToElemNo())
                       .I(in->GetElemInc())
                       .I(in->GetPosNo())
                       .D3(in->GetMinPosDist())
                       .Text());
    }
}

bool ReadTrafLine(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, positions = 0;
    double dist = 0;
    Number(f, no, "traffic-line number");
    f.Int(positions, "number of positions", 0, kMaxObjectNo);
    f.Real(dist, "minimum distance");
    if (!f.Ok()) return false;
    auto line = std::make_unique<CTrafLine>(no, f.Name(kNameChars));
    // The count and the distance come from the line itself and are not worked out from the
    // elements, which are only read with the #2206 rows that follow.
    line->SetPosCount(positions);
    line->SetMinPosDist(dist);
    r.loads.trafLine = line.get();
    s.AddTrafLine(std::move(line));
    return true;
}

bool ReadTrafLineElem(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int element = 0, positions = 0, first = 0;
    double length = 0, accum = 0;
    f.Int(element, "element number", kMinObjectNo, kMaxObjectNo);
    f.Int(positions, "number of positions", 0, kMaxObjectNo);
    f.Int(first, "first position", 0, kMaxObjectNo);
    f.Real(length, "length");
    f.Real(accum, "accumulated length");
    if (!f.Ok()) return false;
    if (!r.loads.trafLine) return NoParent(problem, "line-element", "traffic-line (#2205)");
    auto e = std::make_unique<CTrafLineElem>(element, positions);
    e->SetTrafLineElemAccPosNo(first);
    e->SetTrafLineElemLength(length);
    e->SetTrafLineElemAccum(accum);
    r.loads.trafLine->AddTrafLineElem(std::move(e));
    return true;
}

bool ReadTrafLineInp(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int from = 0, to = 0, inc = 0, positions = 0;
    double dist = 0;
    f.Int(from, "first element", kMinObjectNo, kMaxObjectNo);
    f.Int(to, "last element", kMinObjectNo, kMaxObjectNo);
    f.Int(inc, "step");
    f.Int(positions, "number of positions", 0, kMaxObjectNo);
    f.Real(dist, "minimum distance");
    // The range is looked at only once all the fields have been read, so it never judges leftover
    // zeros. It matters because the row stands for a walk: from 1 to 10 with step 0 would never
    // arrive.
    if (!f.Ok() || !RangeOk(f, from, to, inc)) return false;
    if (!r.loads.trafLine) return NoParent(problem, "traffic-line input", "traffic-line (#2205)");
    r.loads.trafLine->AddTrafLineInp(std::make_unique<CTrafLineInp>(from, to, inc, positions, dist));
    return true;
}

// ---- #2211 wind spectra --------------------------------------------------------------------------

void WriteWindSpectra(const CStructure& s, CDocTextWriter& w) {
    // No tag is written here, not even for the first spectrum, so the #2211 line has to stand in
    // the file before this is called.
    for (CWindSpectra* sp : *s.GetWindSpectraList()) {
        if (!sp) continue;
        double v[6];
        sp->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        LineOut l;
        l.I(sp->GetNo()).I(sp->GetType()).I(sp->GetAeroInclude()).I(sp->GetIntermedRes());
        l.D3(sp->GetHorCoherence()).D3(sp->GetVerCoherence()).D3(sp->GetRefHeight());
        for (double x : v) l.D3(x);
        w.Line(l.Name(sp->GetName()).Text());
    }
}

bool ReadWindSpectrum(CStructure& s, Fields& f, ReadState&, std::string&) {
    int no = 0, type = 0, aero = 0, intermed = 0;
    double hor = 0, ver = 0, height = 0, v[6] = {};
    Number(f, no, "spectrum number");
    f.Int(type, "spectrum type");
    f.Int(aero, "aerodynamic admittance");
    f.Int(intermed, "intermediate results");
    f.Real(hor, "horizontal coherence");
    f.Real(ver, "vertical coherence");
    f.Real(height, "reference height");
    for (double& x : v) f.Real(x, "turbulence value");
    // f.Ok() is asked first so that a type that could not be read, and is still 0, is not reported
    // as an unknown type. The plain test below then refuses the line for the field that really
    // failed. The type is settled before the constructor receives it.
    if (f.Ok() && !CWindSpectra::IsKnownType(type))
        return f.Reject("spectrum type", vx::Format("%d is no wind spectrum type", type));
    if (!f.Ok()) return false;
    auto sp = std::make_unique<CWindSpectra>(no, type, f.Name(kNameChars));
    sp->SetAeroInclude(aero);
    sp->SetIntermedRes(intermed);
    sp->SetHorCoherence(hor);
    sp->SetVerCoherence(ver);
    sp->SetRefHeight(height);
    sp->SetValues(v[0], v[1], v[2], v[3], v[4], v[5]);
    s.AddWindSpectra(std::move(sp));
    return true;
}

// ---- #2212 to #2215 earthquake spectra --------------------------------------------------------

void WriteQuakeSpectra(const CStructure& s, CDocTextWriter& w) {
    constexpr int n = CEarthquakeSpectra::kPointCount;
    for (CEarthquakeSpectra* sp : *s.GetEarthquakeSpectraList()) {
        if (!sp) continue;
        LineOut l;
        l.I(sp->GetNo()).I(sp->GetType()).D3(sp->GetNormalization()).D3(sp->GetDampening()).I(sp->GetDampCorrMethod());
        for (int i = 0; i < 4; ++i) l.D3(sp->GetCodeData(i));
        w.Tag(2212);
        w.Line(l.Name(sp->GetName()).Text());
        double a[3][n][2];
        // One call fills all three arrays, a[0] to a[2], each with n pairs.
        sp->GetPointArray(a[0], a[1], a[2]);
        for (int k = 0; k < 3; ++k) {
            LineOut p;
            // The pairs are written interleaved, frequency then spectral value, point by point.
            // Forty numbers on the line are thus twenty points, and the third and fourth numbers
            // are the second point.
            for (int i = 0; i < n; ++i) p.D6(a[k][i][0]).D6(a[k][i][1]);
            // k from 0 to 2 gives #2213, #2214 and #2215, which ReadQuakePoints1, 2 and 3 take
            // back into arrays 1, 2 and 3.
            w.Tag(2213 + k);
            w.Line(p.Text());
        }
    }
}

bool ReadQuakeSpectrum(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0, type = 0, corr = 0;
    double norm = 0, damping = 0, code[4] = {};
    Number(f, no, "spectrum number");
    f.Int(type, "spectrum type");
    f.Real(norm, "normalization");
    f.Real(damping, "damping");
    f.Int(corr, "damping correction");
    for (double& x : code) f.Real(x, "code parameter");
    if (f.Ok() && !CEarthquakeSpectra::IsKnownType(type))
        return f.Reject("spectrum type", vx::Format("%d is no earthquake spectrum type", type));
    if (!f.Ok()) return false;
    auto sp = std::make_unique<CEarthquakeSpectra>(no, type, f.Name(kNameChars));
    sp->SetNormalization(norm);
    sp->SetDampening(damping);
    sp->SetDampCorrMethod(corr);
    for (int i = 0; i < 4; ++i) sp->SetCodeData(i, code[i]);
    // The point arrays arrive on lines of their own, so the spectrum is kept as the current one
    // for them. A spectrum whose #2213 to #2215 lines do not follow simply gets no SetPointArray
    // call.
    r.loads.quake = sp.get();
    s.AddEarthquakeSpectra(std::move(sp), 1);
    return true;
}

namespace {

// The shared body of the three point readers. The array number must be 1, 2 or 3: it matches one
// of the tests at the end, and with another number the points would be read and then go nowhere.
bool ReadQuakePoints(Fields& f, ReadState& r, std::string& problem, int array) {
    constexpr int n = CEarthquakeSpectra::kPointCount;
    double a[n][2] = {};
    for (auto& point : a) {
        f.Real(point[0], "frequency");
        f.Real(point[1], "spectral value");
    }
    // Both too few and too many numbers end here. The count in the message is plain text, so it
    // has to be changed by hand if kPointCount ever changes.
    if (!NothingMore(f, "spectral value", "forty values")) return false;
    if (!r.loads.quake) return NoParent(problem, "point-array", "earthquake-spectrum (#2212)");
    if (array == 1) r.loads.quake->SetPointArray1(a);
    if (array == 2) r.loads.quake->SetPointArray2(a);
    if (array == 3) r.loads.quake->SetPointArray3(a);
    return true;
}

}  // namespace

bool ReadQuakePoints1(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    return ReadQuakePoints(f, r, problem, 1);
}
bool ReadQuakePoints2(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    return ReadQuakePoints(f, r, problem, 2);
}
bool ReadQuakePoints3(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    return ReadQuakePoints(f, r, problem, 3);
}

// ---- #2221, #2222 creep combinations --------------------------------------------------------

void WriteFactors(const CLoadfactList& factors, CDocTextWriter& w) {
    // Writes rows only, so the caller must have written its own tag first, as WriteCreepCombs does
    // with #2222. Null entries are passed over.
    for (const auto& fa : factors)
        if (fa) w.Line(LineOut().I(fa->GetCode()).I(fa->GetNo()).D6(fa->GetFact()).Text());
}

// Knows nothing of a parent: it only turns the fields into a factor, and the caller decides where
// it goes. On failure out is left untouched.
bool ReadFactor(Fields& f, std::unique_ptr<CLoadfact>& out) {
    int code = 0, no = 0;
    double factor = 0;
    f.Int(code, "factor code");
    Number(f, no, "load case or combination");
    f.Real(factor, "factor");
    if (!f.Ok()) return false;
    // The line holds the code before the number, and the constructor takes them the other way
    // round. Both are integers, so the compiler would not catch an exchange.
    out = std::make_unique<CLoadfact>(no, code, factor);
    return true;
}

void WriteCreepCombs(const CStructure& s, CDocTextWriter& w) {
    for (CCreepComb* c : *s.GetCreepCombList()) {
        if (!c) continue;
        w.Tag(2221);
        w.Line(LineOut().I(c->GetCreepCombNo()).Name(c->GetName()).Text());
        w.Tag(2222);
        WriteFactors(*c->GetLoadfactList(), w);
    }
}

bool ReadCreepComb(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0;
    if (!Number(f, no, "creep-combination number")) return false;
    auto c = std::make_unique<CCreepComb>(no, f.Name(kNameChars));
    r.loads.creepComb = c.get();
    s.AddCreepComb(std::move(c));
    return true;
}

bool ReadCreepFactor(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    std::unique_ptr<CLoadfact> factor;
    if (!ReadFactor(f, factor)) return false;
    // If there is no combination to join, the factor just made is freed with its unique_ptr on
    // return.
    if (!r.loads.creepComb) return NoParent(problem, "load-factor", "creep-combination (#2221)");
    r.loads.creepComb->AddLoadfact(std::move(factor));
    return true;
}

// ---- #2543, #2544 construction sequences; #2545 user aliases ------------------------------------

void WriteConstrSeqs(const CStructure& s, CDocTextWriter& w) {
    for (CConstrSeq* c : *s.GetConstrSeqList()) {
        if (!c) continue;
        w.Tag(2543);
        w.Line(LineOut().I(c->GetNo()).D3(c->GetBirth()).D3(c->GetTermination()).Name(c->GetName()).Text());
        w.Tag(2544);
        // One element number to a line, unlike the input rows above, which give a range with a
        // step.
        for (int no : *c->GetElemNoArray()) w.Line(LineOut().I(no).Text());
    }
}

bool ReadConstrSeq(CStructure& s, Fields& f, ReadState& r, std::string&) {
    int no = 0;
    double birth = 0, end = 0;
    Number(f, no, "sequence number");
    f.Real(birth, "birth");
    f.Real(end, "termination");
    if (!f.Ok()) return false;
    auto c = std::make_unique<CConstrSeq>(no, f.Name(kNameChars));
    c->SetBirth(birth);
    c->SetTermination(end);
    r.loads.constrSeq = c.get();
    s.AddConstrSeq(std::move(c));
    return true;
}

// The reader returns true whatever AddElemNo does with the number, so a repeated element does not
// stop the file from loading.
bool ReadConstrSeqElement(CStructure&, Fields& f, ReadState& r, std::string& problem) {
    int no = 0;
    if (!f.Int(no, "element number", kMinObjectNo, kMaxObjectNo)) return false;
    if (!r.loads.constrSeq) return NoParent(problem, "sequence-element", "construction-sequence (#2543)");
    // The sequences' own rule: a number stands once.
    r.loads.constrSeq->AddElemNo(no);
    return true;
}

void WriteUserAliases(const CStructure& s, CDocTextWriter& w) {
    const CStructureCmd* cmd = s.GetStructureCmd();
    // With no command object or no aliases the family leaves nothing in the file, not even its
    // tag.
    if (!cmd || cmd->GetUserAliasTable().empty()) return;
    w.Tag(2545);
    // The value goes first and the name last, the order in which ReadUserAlias takes them. Six
    // decimals are kept: one third is written as 0.333333 and comes back as that.
    for (const auto& [name, value] : cmd->GetUserAliasTable()) w.Line(LineOut().D("%.6lf", value).Name(name).Text());
}

bool ReadUserAlias(CStructure& s, Fields& f, ReadState& r, std::string& problem) {
    double value = 0;
    if (!f.Real(value, "value")) return false;
    const std::string name = f.Name();
    if (name.empty()) {
        problem = "this alias line names no alias";
        return false;
    }
    // Names are one alias whatever their case (ASCII letters only, as the table compares them).
    std::string key = name;
    // Done by hand and not with toupper, whose result depends on the locale. "Span" and "SPAN"
    // both give the key SPAN, while letters outside a to z stay as they are, so accented ones
    // still tell two names apart.
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The set lives in r and so remembers the names of all earlier alias lines of this read.
    // Insert reports false for a key already there. The key serves this comparison only; the
    // message and the table get the name as the line spells it.
    if (!r.userAliases.insert(key).second) {
        problem = vx::Format("the alias \"%s\" stands on an earlier line too", name.c_str());
        return false;
    }
    // Without a command object there is no table to fill: the line is still checked in full, then
    // passed over without an error.
    if (CStructureCmd* cmd = s.GetStructureCmd()) cmd->AddUserAlias(value, name);
    return true;
}

}  // namespace vx::doc::blocks
