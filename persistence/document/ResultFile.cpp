// The result file (".vrd"): the content of the result store, one line per stored record, one block
// per kind (kResultBlocks, in writing order).
//
// Rules:
// 1. Each block's tag line stands even when its kind holds nothing; its lines follow the store's
//    own order (ascending keys, sections in the order they were made), so reading the file back
//    builds the same tree.
// 2. A line carries the keys under which its record is stored, then the record's values. Every
//    real, a key's x/L among them, is written in the block's fixed format (displacements "%.12lf" m,
//    forces "%.6lf" kN) where that reads back to the same double, else as the shortest text that
//    does (vx::doc::AppendReal), so that a save and an open change no listed digit.
// 3. The reader fills a store it is given (CStructure::ReadFromFile hands it a new one and keeps it
//    only when both files were read whole); every key and value is bounded before it is stored.
// 4. Section design results are written per result: "#8010" and the result's line, then the tags
//    #8011 to #8016, each followed by one line per record of one of its six lists (possibly none).
//    A shear-area and a torsion-area line end with the applied force and moment, which a line of
//    an older file leaves out.
//    Their reals read back to the same double. A record line belongs to the last result read; one
//    that stands before any "#8010" line refuses the file.
// 5. The lines of a block of records are stored in key order (StoreHeld): a file written in another
//    order (load cases descending) reads in time linear in the file and builds the same tree.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/document/DocumentBlocks.h"
#include "persistence/document/DocumentText.h"
#include "platform/Format.h"
#include "platform/FormatFields.h"

namespace {

using vx::doc::CDocFields;
using vx::doc::CDocTextWriter;

// Result codes the store files records under (1 load cases ... 52 the last sort-line code).
constexpr long long kMaxCode = 99;

// One key of a path: the ID of a node or leaf, and its x/L on a section level.
struct Key {
    int id;
    double data;
    int GetID() const { return id; }
    double GetData() const { return data; }
};
// The keys from the code level down to the leaf, with where the leaf is: slot `slot` of `parent`,
// a node holding a payload or a leaf whose record is in its load case's block.
struct Path {
    static constexpr int kMostKeys = 8;  // the deepest kind has six levels
    Key keys[kMostKeys] = {};
    int count = 0;
    const CMemResNode* parent = nullptr;
    int slot = -1;
    const Key* operator[](size_t i) const { return &keys[i]; }
    void Push(Key key) { keys[count++] = key; }
    void Pop() { --count; }
    // The payload of a leaf node, or null.
    template <class T>
    const T* Payload() const {
        const CMemResNode* leaf = parent->GetChild(slot);
        return leaf ? leaf->GetPayload<T>() : nullptr;
    }
};

// Calls visit(path) for every leaf `depth` levels below `node`, in the store's order: a block leaf,
// or a slot that holds a node.
template <class Visit>
void Walk(const CMemResNode* node, int depth, Path& path, Visit& visit) {
    const int size = node->GetSize();
    for (int i = 0; i < size; ++i) {
        if (depth == 1) {
            // A block leaf holds no node: its key is its slot's, its x/L its record's.
            const int offset = node->GetBlockOffset(i);
            if (offset >= 0) {
                const CMemResBlock* block = node->GetLeafBlock();
                path.Push(Key{node->GetSlotID(i), block ? block->XAt(offset) : 0.0});
            } else if (node->GetChild(i)) {
                path.Push(Key{node->GetSlotID(i), node->GetSlotData(i)});
            } else {
                continue;
            }
            path.parent = node;
            path.slot = i;
            visit(path);
            path.Pop();
            continue;
        }
        const CMemResNode* child = node->GetChild(i);
        if (!child) continue;
        path.Push(Key{child->GetID(), child->GetData()});
        Walk(child, depth - 1, path, visit);
        path.Pop();
    }
}

template <class Visit>
void WalkKind(const CMemResBase& store, int kindNode, int depth, Visit visit) {
    const CMemResNode* root = store.GetRootNode();
    const CMemResNode* kind = root ? root->GetChildByID(kindNode) : nullptr;
    if (!kind || depth < 1 || depth > Path::kMostKeys) return;
    Path path;
    Walk(kind, depth, path, visit);
}

// A counting writer is given a large block's lines as the writing pass makes them, without their
// text, keys or values: one for every leaf that holds a record of type T (ReadLeaf without a
// record, which the writing pass's ReadLeaf answers alike), in the same walk.
template <class T>
void CountLeaves(const CMemResNode* node, int depth, CDocTextWriter& w) {
    const int size = node->GetSize();
    for (int i = 0; i < size; ++i) {
        if (depth == 1) {
            if (node->ReadLeaf(i, static_cast<T*>(nullptr))) w.Line({});
        } else if (const CMemResNode* child = node->GetChild(i)) {
            CountLeaves<T>(child, depth - 1, w);
        }
    }
}

template <class T>
void CountKind(const CMemResBase& store, int kindNode, int depth, CDocTextWriter& w) {
    const CMemResNode* root = store.GetRootNode();
    const CMemResNode* kind = root ? root->GetChildByID(kindNode) : nullptr;
    if (kind && depth >= 1 && depth <= Path::kMostKeys) CountLeaves<T>(kind, depth, w);
}

// The fields of the blocks of millions of lines are written in place, back to back, in the
// writer's own memory (OpenLine): the keys' "%2i" and " %6i" by vx::PutIntField, the reals by
// vx::PutReadBackBare, without printf, the locale switch, the reading of a format or a call into
// std::string per field, which cost most of a large save's time. The room a line asks for covers
// its fields at their longest.
constexpr size_t kIntRoom = 1 + 16 + vx::kFieldRoom;  // a blank and a field of a width up to 16
constexpr size_t kRealRoom = 1 + vx::kReadBackRoom;   // a blank and a real
constexpr size_t LineRoom(int ints, int reals) { return ints * kIntRoom + reals * kRealRoom; }

char* PutKeys(char* at, const Path& p, int count) {
    at = vx::PutIntField(at, p[0]->GetID(), 2);
    for (int i = 1; i < count; ++i) {
        *at++ = ' ';
        at = vx::PutIntField(at, p[i]->GetID(), 6);
    }
    return at;
}

// The keys of a line of the smaller blocks, the same text.
std::string Keys(const Path& p, int count) {
    std::string text;
    vx::AppendInt(text, p[0]->GetID(), 2);
    for (int i = 1; i < count; ++i) {
        text += ' ';
        vx::AppendInt(text, p[i]->GetID(), 6);
    }
    return text;
}

// Six fields of the block's format, each after a blank, each as vx::doc::AppendReal gives it. A
// block reads its formats once (vx::RealFormat), not once a line.
char* PutSix(char* at, const vx::RealFormat& format, const double* v) {
    return vx::PutReadBackFields(at, format, v, 6);
}

// The reader takes finite reals only: a value that is not one refuses the save (NotFinite). The
// blocks of millions of lines find it as they are written (the save then removes its temporary
// files); the others as they are counted, before any file is written.
void CheckFinite(CDocTextWriter& w, const double* v, int n, const char* what) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return w.NotFinite(what);
}
// The same for a line made by vx::doc::Real, which writes a value that is not finite as "nan" or
// "inf": no other field of these lines holds an "n".
void CheckFinite(CDocTextWriter& w, std::string_view line, const char* what) {
    if (line.find('n') != std::string_view::npos) w.NotFinite(what);
}

// The blocks of millions of lines are formatted in place at the end of the writer's text
// (OpenLine), never copied from a line of their own; a counting writer is given their lines by
// CountKind.
void WriteDisplacements(const CMemResBase& store, int kindNode, int keys, CDocTextWriter& w) {
    const vx::RealFormat format("%15.12lf");
    if (w.Counting()) return CountKind<CDisplace>(store, kindNode, keys, w);
    WalkKind(store, kindNode, keys, [&](const Path& p) {
        CDisplace d;
        if (!p.parent->ReadLeaf(p.slot, &d)) return;
        const double v[6] = {d.GetUx(), d.GetUy(), d.GetUz(), d.GetRotx(), d.GetRoty(), d.GetRotz()};
        CheckFinite(w, v, 6, "a displacement");
        char* at = w.OpenLine(LineRoom(keys, 6));
        at = PutKeys(at, p, keys);
        w.CloseLine(PutSix(at, format, v));
    });
}

void WriteForces(const CMemResBase& store, CDocTextWriter& w) {
    const vx::RealFormat xFormat("%6.5lf"), format("%18.6lf");
    if (w.Counting()) return CountKind<CMemResForce>(store, 1, 4, w);
    WalkKind(store, 1, 4, [&](const Path& p) {
        CMemResForce v;
        if (!p.parent->ReadLeaf(p.slot, &v)) return;
        CheckFinite(w, v.data(), 6, "a section force");
        char* at = w.OpenLine(LineRoom(5, 7));
        at = PutKeys(at, p, 3);  // "%2i %6i %6i"
        *at++ = ' ';
        at = vx::PutReadBackBare(at, xFormat, p[3]->GetData());
        *at++ = ' ';
        at = vx::PutIntField(at, static_cast<int>(v[6]), 6);
        *at++ = ' ';
        at = vx::PutIntField(at, static_cast<int>(v[7]), 6);
        w.CloseLine(PutSix(at, format, v.data()));
    });
}

void WriteReactions(const CMemResBase& store, CDocTextWriter& w) {
    const vx::RealFormat format("%18.6lf");
    if (w.Counting()) return CountKind<CMemResReaction>(store, 2, 3, w);
    WalkKind(store, 2, 3, [&](const Path& p) {
        CMemResReaction r;
        if (!p.parent->ReadLeaf(p.slot, &r)) return;
        CheckFinite(w, r.data(), 6, "a support reaction");
        char* at = w.OpenLine(LineRoom(3, 6));
        at = PutKeys(at, p, 3);
        w.CloseLine(PutSix(at, format, r.data()));
    });
}

void WriteAccelerations(const CMemResBase& store, CDocTextWriter& w) {
    const vx::RealFormat format("%15.12lf");
    if (w.Counting()) return CountKind<CNodeAccel>(store, 6, 3, w);
    WalkKind(store, 6, 3, [&](const Path& p) {
        CNodeAccel a;
        if (!p.parent->ReadLeaf(p.slot, &a)) return;
        const double v[6] = {a.GetAccUx(), a.GetAccUy(), a.GetAccUz(), a.GetAccRotx(), a.GetAccRoty(), a.GetAccRotz()};
        CheckFinite(w, v, 6, "a node acceleration");
        char* at = w.OpenLine(LineRoom(3, 6));
        at = PutKeys(at, p, 3);
        w.CloseLine(PutSix(at, format, v));
    });
}

void WriteTrafTrackPos(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 11, 6, [&](const Path& p) {
        const CMemResPosText* text = p.Payload<CMemResPosText>();
        if (!text) return;
        w.Line(Keys(p, 3) + " " + vx::doc::Real("%6.5lf", p[3]->GetData()) +
               vx::Format(" %6i %6i ", p[4]->GetID(), p[5]->GetID()) + text->Text());
    });
}

void WriteGovSortComb(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 12, 4, [&](const Path& p) {
        const CMemResGovSortComb* g = p.Payload<CMemResGovSortComb>();
        if (!g) return;
        std::string line = Keys(p, 3) + " " + vx::doc::Real("%6.5lf", p[3]->GetData());
        for (int i = 0; i < 12; ++i) line += vx::Format(" %8i", (*g)[i]);
        w.Line(line);
    });
}

// The mode records of dynamic load cases, keyed by code, model, load case and mode; the line
// carries the mode number in the record's own field.
void WriteModeResults(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 13, 4, [&](const Path& p) {
        const CModeRes* m = p.Payload<CModeRes>();
        if (!m) return;
        double v[CModeRes::kValueCount];
        m->GetModeRes(v);
        std::string line = Keys(p, 3) + vx::Format(" %i %i", m->GetEigenModeNo(), m->GetResType());
        for (double x : v) line += " " + vx::doc::Real("%lf", x);
        CheckFinite(w, v, CModeRes::kValueCount, "a mode result");
        w.Line(line);
    });
}

// The section properties, axial force and buckling lengths an analysis of each model used, per
// model and element: "<model> <element>" and ten reals that read back to the same double.
void WriteModelElemResults(const CMemResBase& store, CDocTextWriter& w) {
    std::string line;
    for (const auto& [key, r] : store.GetModelElemResMap()) {
        if (!r) continue;
        double a = 0, il = 0, im = 0, in = 0, bl = 0, bn = 0, ll = 0, ln = 0;
        r->GetElementProperties(&a, &il, &im, &in);
        r->GetBucklingLengths(&bl, &bn);
        r->GetLateralBucklingLengths(&ll, &ln);
        line = vx::Format("%i %i", key.first, key.second);
        for (double v : {r->GetAxialForce(), a, il, im, in, r->GetYoungsModulus(), bl, bn, ll, ln}) {
            line += ' ';
            vx::doc::AppendReal(line, "%.6lf", v);
        }
        w.Line(line);
    }
}

// ---- section design results ------------------------------------------------------------------------

// A real of the section design blocks: "%9.6lf" when that reads back to the same double.
std::string R(double v) { return " " + vx::doc::Real("%9.6lf", v); }
std::string I(int v) { return vx::Format(" %i", v); }

// The record's own code, load case, element and x/L.
template <class T>
std::string PartKeys(const T& r) {
    return vx::Format("%2i %6i %6i ", r.GetCode(), r.GetLcNo(), r.GetElementNo()) + vx::doc::Real("%6.5lf", r.GetXoverL());
}

std::string Line8011(const CReinfGroupRes& r) {
    return PartKeys(r) + I(r.GetReinfGroupNo()) + I(r.GetReinfTypeNo()) + I(r.GetTypeLocked()) + R(r.GetEpssc()) +
           R(r.GetEpss()) + R(r.GetFsc()) + R(r.GetFs()) + R(r.GetWk()) + R(r.GetSrk()) + R(r.GetAsl()) +
           R(r.GetCCmax()) + I(r.GetBarEpssc()) + I(r.GetBarEpss()) + I(r.GetBarWk()) + I(r.GetURepss()) +
           I(r.GetURfs()) + I(r.GetURwk()) + I(r.GetURasl()) + I(r.GetURccmax());
}

std::string Line8012(const CPrestGroupRes& r) {
    return PartKeys(r) + I(r.GetPrestGroupNo()) + R(r.GetEpspc()) + R(r.GetEpsp()) + R(r.GetFpc()) + R(r.GetFp()) +
           R(r.GetWkp()) + R(r.GetEpscp()) + R(r.GetSrkp()) + I(r.GetBarEpspc()) + I(r.GetBarEpsp()) +
           I(r.GetBarWkp()) + I(r.GetURepsp()) + I(r.GetURfp()) + I(r.GetURwkp());
}

std::string Line8013(const CShearReinfRes& r) {
    return PartKeys(r) + I(r.GetShearReinfNo()) + I(r.GetShearReinfTypeNo()) + I(r.GetTypeLocked()) +
           R(r.GetAsvx()) + R(r.GetAsvy()) + R(r.GetAst()) + R(r.GetCCmax()) + I(r.GetURasvx()) + I(r.GetURasvy()) +
           I(r.GetURast()) + I(r.GetURccmax());
}

std::string Line8014(const CSubAreaRes& r) {
    return PartKeys(r) + I(r.GetSubAreaNo()) + R(r.GetVfx()) + R(r.GetVfy()) + R(r.GetAsvx()) + R(r.GetAsvy()) +
           R(r.GetAstx()) + R(r.GetAsty()) + R(r.GetAsl()) + R(r.GetAstmin()) + R(r.GetCCmax()) + I(r.GetURasvx()) +
           I(r.GetURasvy()) + I(r.GetURastx()) + I(r.GetURasty()) + I(r.GetURasl()) + I(r.GetURastmin()) +
           I(r.GetURccmax());
}

std::string Line8015(const CShearAreaRes& r) {
    return PartKeys(r) + I(r.GetShearAreaNo()) + I(r.GetShearDir()) + R(r.GetAs()) + R(r.GetD()) + R(r.GetNf()) +
           R(r.GetMf()) + R(r.GetVcd()) + R(r.GetVco()) + R(r.GetVccd()) + R(r.GetVrdcc()) + R(r.GetAsv()) +
           R(r.GetFsv()) + R(r.GetCCmax()) + I(r.GetURvcd()) + I(r.GetURvccd()) + I(r.GetURasv()) + I(r.GetURvrdcc()) +
           R(r.GetVf());
}

std::string Line8016(const CTorsionAreaRes& r) {
    return PartKeys(r) + I(r.GetTorsionAreaNo()) + R(r.GetTc()) + R(r.GetTcr()) + R(r.GetTccd()) + R(r.GetFccd()) +
           R(r.GetCCmax()) + R(r.GetAst()) + R(r.GetAsl()) + R(r.GetAstmin()) + R(r.GetTheta()) + I(r.GetURtcr()) +
           I(r.GetURtccd()) + I(r.GetURccmax()) + I(r.GetURast()) + I(r.GetURasl()) + I(r.GetURastmin()) + R(r.GetTf());
}

template <class List, class Line>
void WriteParts(CDocTextWriter& w, int tag, const List& list, Line line) {
    w.Tag(tag);
    for (const auto& r : list) {
        if (!r) continue;
        const std::string text = line(*r);
        CheckFinite(w, text, "a section design result");
        w.Line(text);
    }
}

// Writes its own tag lines: one "#8010" per stored result, each followed by its six part blocks.
void WriteSectionResults(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, RES_ITEM_SECTION_RES, 4, [&](const Path& p) {
        const CMemResSectionRes* held = p.Payload<CMemResSectionRes>();
        const CSectionRes* r = held ? held->Get() : nullptr;
        if (!r) return;
        double ne[2], ea[2], al[2], ae[2], stress[6];
        r->GetNe(ne);
        r->GetM2ea(ea);
        r->GetM2al(al);
        r->GetM2ae(ae);
        r->GetStress(stress);
        std::string line = Keys(p, 3) + " " + vx::doc::Real("%6.5lf", p[3]->GetData()) + I(r->GetStatus()) +
                           R(r->GetPhi()) + R(r->GetEps()) + R(r->GetKappa()) + R(r->GetE1()) + R(r->GetE2()) +
                           R(r->GetFc()) + I(r->GetURfc()) + I(r->GetURepsc()) + R(r->GetLambda()) +
                           R(r->GetLambdaNx()) + R(r->GetLambdaNy()) + R(r->GetLambdaNlimx()) +
                           R(r->GetLambdaNlimy()) + R(r->GetPhi2()) + R(ne[0]) + R(ne[1]) + R(r->GetLeX()) +
                           R(r->GetLeY()) + R(r->GetMx2()) + R(r->GetMy2()) + R(ea[0]) + R(ea[1]) + R(al[0]) +
                           R(al[1]) + R(ae[0]) + R(ae[1]) + R(r->GetHc());
        for (double v : stress) line += R(v);
        w.Tag(8010);
        CheckFinite(w, line, "a section design result");
        w.Line(line);
        WriteParts(w, 8011, *r->GetReinfGroupResList(), Line8011);
        WriteParts(w, 8012, *r->GetPrestGroupResList(), Line8012);
        WriteParts(w, 8013, *r->GetShearReinfResList(), Line8013);
        WriteParts(w, 8014, *r->GetSubAreaResList(), Line8014);
        WriteParts(w, 8015, *r->GetShearAreaResList(), Line8015);
        WriteParts(w, 8016, *r->GetTorsionAreaResList(), Line8016);
    });
}

// ---- reading -------------------------------------------------------------------------------------

bool ReadSix(CDocFields& f, double* v) {
    static const char* const kNames[6] = {"value 1", "value 2", "value 3", "value 4", "value 5", "value 6"};
    for (int i = 0; i < 6; ++i) f.Real(v[i], kNames[i]);
    return f.Ok();
}

bool ReadDisplacement(CMemResBase& store, CDocFields& f, int keyCount) {
    int k[4] = {};
    f.Int(k[0], "result code", 0, kMaxCode);
    for (int i = 1; i < keyCount; ++i) f.Int(k[i], "key");
    double v[6];
    if (!ReadSix(f, v)) return false;
    CDisplace d;
    d.SetCode(k[0]);
    d.SetLoadComb(k[1]);
    d.SetNodeNo(k[keyCount - 1]);
    d.SetUx(v[0]);
    d.SetUy(v[1]);
    d.SetUz(v[2]);
    d.SetRotx(v[3]);
    d.SetRoty(v[4]);
    d.SetRotz(v[5]);
    if (keyCount == 3) return store.SetDisplace(k[0], k[1], k[2], &d) == 1;
    return true;
}

bool Read8001(CMemResBase& s, CDocFields& f) { return ReadDisplacement(s, f, 3); }

template <int Kind>
bool ReadModeShape(CMemResBase& store, CDocFields& f) {
    int k[4] = {};
    f.Int(k[0], "result code", 0, kMaxCode);
    f.Int(k[1], "model");
    f.Int(k[2], "mode");
    f.Int(k[3], "node");
    double v[6];
    if (!ReadSix(f, v)) return false;
    CDisplace d;
    d.SetCode(k[0]);
    d.SetLoadComb(k[1]);
    d.SetNodeNo(k[3]);
    d.SetUx(v[0]);
    d.SetUy(v[1]);
    d.SetUz(v[2]);
    d.SetRotx(v[3]);
    d.SetRoty(v[4]);
    d.SetRotz(v[5]);
    if (Kind == 4) return store.SetEigenModeDisplace(k[0], k[1], k[2], k[3], &d) == 1;
    return store.SetBucklingModeDisplace(k[0], k[1], k[2], k[3], &d) == 1;
}

bool Read8002(CMemResBase& store, CDocFields& f) {
    int code = 0, number = 0, element = 0, limitState = 0, longTerm = 0;
    double x = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(number, "number");
    f.Int(element, "element");
    f.Real(x, "x/L");
    f.Int(limitState, "limit state");
    f.Int(longTerm, "long-term number");
    double v[6];
    if (!ReadSix(f, v)) return false;
    return store.SetForce(code, number, element, x, limitState, longTerm, v) == 1;
}

bool Read8003(CMemResBase& store, CDocFields& f) {
    int code = 0, number = 0, node = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(number, "number");
    f.Int(node, "node");
    double v[6];
    if (!ReadSix(f, v)) return false;
    return store.SetReaction(code, number, node, v) == 1;
}

bool Read8006(CMemResBase& store, CDocFields& f) {
    int code = 0, number = 0, node = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(number, "number");
    f.Int(node, "node");
    double v[6];
    if (!ReadSix(f, v)) return false;
    CNodeAccel a;
    a.SetAccValues(node, code, number, v);
    return store.SetNodeAccel(code, number, node, &a) == 1;
}

bool Read8020(CMemResBase& store, CDocFields& f) {
    int code = 0, load = 0, element = 0, track = 0, extreme = 0;
    double x = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(load, "traffic load");
    f.Int(element, "element");
    f.Real(x, "x/L");
    f.Int(track, "track");
    f.Int(extreme, "extreme");
    if (!f.Ok()) return false;
    // The text runs to the end of the line: it may hold blanks.
    const std::string text = f.Rest();
    return store.SetTrafTrackPosRes(code, load, element, x, track, extreme, &text) == 1;
}

bool Read8021(CMemResBase& store, CDocFields& f) {
    int code = 0, number = 0, element = 0;
    double x = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(number, "number");
    f.Int(element, "element");
    f.Real(x, "x/L");
    int values[20] = {};
    for (int i = 0; i < 12; ++i) f.Int(values[i], "governing combination");
    if (!f.Ok()) return false;
    return store.SetGovSortComb(code, number, element, x, values) == 1;
}

bool Read8031(CMemResBase& store, CDocFields& f) {
    int code = 0, model = 0, loadcase = 0, mode = 0, type = 0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(model, "model");
    f.Int(loadcase, "load case");
    f.Int(mode, "eigenmode");
    f.Int(type, "result type");
    double v[CModeRes::kValueCount];
    for (double& x : v) f.Real(x, "mode value");
    if (!f.Ok()) return false;
    CModeRes m(mode, type);
    m.SetModeRes(v);
    return store.SetModeRes(code, model, loadcase, &m) == 1;
}

bool Read8032(CMemResBase& store, CDocFields& f) {
    int model = 0, element = 0;
    f.Int(model, "model");
    f.Int(element, "element");
    double v[10];
    static const char* const kNames[10] = {"axial force",
                                           "area",
                                           "I-L",
                                           "I-M",
                                           "I-N",
                                           "Young's modulus",
                                           "buckling length L",
                                           "buckling length N",
                                           "lateral buckling length L",
                                           "lateral buckling length N"};
    for (int i = 0; i < 10; ++i) f.Real(v[i], kNames[i]);
    if (!f.Ok()) return false;
    CModelElemRes r(element);
    r.SetAxialForce(v[0]);
    r.SetElementProperties(v[1], v[2], v[3], v[4]);
    r.SetYoungsModulus(v[5]);
    r.SetBucklingLengths(v[6], v[7]);
    r.SetLateralBucklingLengths(v[8], v[9]);
    return store.ModelElemResInBase(0, BASE_WRITE, 0, model, &r) == 1;
}

// ---- section design results: reading ----------------------------------------------------------

// The result the record lines that follow belong to: the stored copy of the last "#8010" line.
struct SectionResState {
    CSectionRes* current = nullptr;
};

template <class T>
void ReadPartKeys(CDocFields& f, T& r) {
    int code = 0, lc = 0, element = 0;
    double x = 0.0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(lc, "load case");
    f.Int(element, "element");
    f.Real(x, "x/L");
    r.SetCode(code);
    r.SetLcNo(lc);
    r.SetElementNo(element);
    r.SetXoverL(x);
}

int ReadI(CDocFields& f, const char* field) {
    int v = 0;
    f.Int(v, field);
    return v;
}

double ReadR(CDocFields& f, const char* field) {
    double v = 0.0;
    f.Real(v, field);
    return v;
}

bool Read8010(CMemResBase& store, CDocFields& f, SectionResState& state) {
    int code = 0, number = 0, element = 0;
    double x = 0.0;
    f.Int(code, "result code", 0, kMaxCode);
    f.Int(number, "load case");
    f.Int(element, "element");
    f.Real(x, "x/L");
    CSectionRes r;
    r.SetCode(code);
    r.SetLcNo(number);
    r.SetElementNo(element);
    r.SetXoverL(x);
    r.SetStatus(ReadI(f, "status"));
    r.SetPhi(ReadR(f, "phi"));
    r.SetEps(ReadR(f, "eps"));
    r.SetKappa(ReadR(f, "kappa"));
    r.SetE1(ReadR(f, "e1"));
    r.SetE2(ReadR(f, "e2"));
    r.SetFc(ReadR(f, "fc"));
    r.SetURfc(ReadI(f, "URfc"));
    r.SetURepsc(ReadI(f, "URepsc"));
    r.SetLambda(ReadR(f, "lambda"));
    r.SetLambdaNx(ReadR(f, "lambdaNx"));
    r.SetLambdaNy(ReadR(f, "lambdaNy"));
    r.SetLambdaNlimx(ReadR(f, "lambdaNlimx"));
    r.SetLambdaNlimy(ReadR(f, "lambdaNlimy"));
    r.SetPhi2(ReadR(f, "phi2"));
    double pair[2];
    pair[0] = ReadR(f, "Nex");
    pair[1] = ReadR(f, "Ney");
    r.SetNe(pair);
    r.SetLeX(ReadR(f, "LeX"));
    r.SetLeY(ReadR(f, "LeY"));
    r.SetMx2(ReadR(f, "Mx2"));
    r.SetMy2(ReadR(f, "My2"));
    pair[0] = ReadR(f, "M2ea x");
    pair[1] = ReadR(f, "M2ea y");
    r.SetM2ea(pair);
    pair[0] = ReadR(f, "M2al x");
    pair[1] = ReadR(f, "M2al y");
    r.SetM2al(pair);
    pair[0] = ReadR(f, "M2ae x");
    pair[1] = ReadR(f, "M2ae y");
    r.SetM2ae(pair);
    r.SetHc(ReadR(f, "hc"));
    double stress[6];
    if (!ReadSix(f, stress)) return false;
    r.SetStress(stress);
    CSectionRes* stored = nullptr;
    if (store.SetSectionRes(code, number, element, x, &r, &stored) != 1) return false;
    state.current = stored;
    return true;
}

template <class Record, class Fill, class List>
bool ReadPart(CDocFields& f, List* list, Fill fill) {
    Record r;
    ReadPartKeys(f, r);
    fill(r);
    if (!f.Ok()) return false;
    list->push_back(std::make_unique<Record>(r));
    return true;
}

// The part lines of a section result, one reader per part (#8011 to #8016), each into a record of
// the part read whole before it joins the section result's list.

// #8011: a reinforcement group's result.
bool ReadReinfGroupPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CReinfGroupRes>(f, s.GetReinfGroupResList(), [&](CReinfGroupRes& r) {
        r.SetReinfGroupNo(ReadI(f, "group"));
        r.SetReinfTypeNo(ReadI(f, "reinforcement type"));
        r.SetTypeLocked(ReadI(f, "type lock"));
        r.SetEpssc(ReadR(f, "epssc"));
        r.SetEpss(ReadR(f, "epss"));
        r.SetFsc(ReadR(f, "fsc"));
        r.SetFs(ReadR(f, "fs"));
        r.SetWk(ReadR(f, "wk"));
        r.SetSrk(ReadR(f, "srk"));
        r.SetAsl(ReadR(f, "Asl"));
        r.SetCCmax(ReadR(f, "CCmax"));
        r.SetBarEpssc(ReadI(f, "bar of epssc"));
        r.SetBarEpss(ReadI(f, "bar of epss"));
        r.SetBarWk(ReadI(f, "bar of wk"));
        r.SetURepss(ReadI(f, "URepss"));
        r.SetURfs(ReadI(f, "URfs"));
        r.SetURwk(ReadI(f, "URwk"));
        r.SetURasl(ReadI(f, "URasl"));
        r.SetURccmax(ReadI(f, "URccmax"));
    });
}

// #8012: a prestress group's result.
bool ReadPrestGroupPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CPrestGroupRes>(f, s.GetPrestGroupResList(), [&](CPrestGroupRes& r) {
        r.SetPrestGroupNo(ReadI(f, "group"));
        r.SetEpspc(ReadR(f, "epspc"));
        r.SetEpsp(ReadR(f, "epsp"));
        r.SetFpc(ReadR(f, "fpc"));
        r.SetFp(ReadR(f, "fp"));
        r.SetWkp(ReadR(f, "wkp"));
        r.SetEpscp(ReadR(f, "epscp"));
        r.SetSrkp(ReadR(f, "srkp"));
        r.SetBarEpspc(ReadI(f, "cable of epspc"));
        r.SetBarEpsp(ReadI(f, "cable of epsp"));
        r.SetBarWkp(ReadI(f, "cable of wkp"));
        r.SetURepsp(ReadI(f, "URepsp"));
        r.SetURfp(ReadI(f, "URfp"));
        r.SetURwkp(ReadI(f, "URwkp"));
    });
}

// A value its record keeps otherwise than the line gives it (a setter that keeps the governing
// value, starting from -1, "not computed"): the line is refused rather than read as another value.
void Kept(CDocFields& f, const char* field, double read, double kept) {
    if (f.Ok() && read != kept)
        f.RejectLine(vx::Format("%s %.17g is not a value the record keeps (it would read as %g): the file is damaged",
                                field, read, kept));
}

// #8013: a stirrup's result.
// Read into a fresh record: its keep-the-governing-value setters take any first value at or above
// their start, and nothing else.
bool ReadShearReinfPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CShearReinfRes>(f, s.GetShearReinfResList(), [&](CShearReinfRes& r) {
        r.SetShearReinfNo(ReadI(f, "stirrup"));
        r.SetShearReinfTypeNo(ReadI(f, "stirrup type"));
        r.SetTypeLocked(ReadI(f, "type lock"));
        const double asvx = ReadR(f, "Asvx"), asvy = ReadR(f, "Asvy"), ast = ReadR(f, "Ast"), cc = ReadR(f, "CCmax");
        r.SetAsvx(asvx);
        r.SetAsvy(asvy);
        r.SetAst(ast);
        r.SetCCmax(cc);
        Kept(f, "Asvx", asvx, r.GetAsvx());
        Kept(f, "Asvy", asvy, r.GetAsvy());
        Kept(f, "Ast", ast, r.GetAst());
        Kept(f, "CCmax", cc, r.GetCCmax());
        r.SetURasvx(ReadI(f, "URasvx"));
        r.SetURasvy(ReadI(f, "URasvy"));
        r.SetURast(ReadI(f, "URast"));
        r.SetURccmax(ReadI(f, "URccmax"));
    });
}

// #8014: a sub-area's result.
bool ReadSubAreaPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CSubAreaRes>(f, s.GetSubAreaResList(), [&](CSubAreaRes& r) {
        r.SetSubAreaNo(ReadI(f, "sub-area"));
        r.SetVfx(ReadR(f, "Vfx"));
        r.SetVfy(ReadR(f, "Vfy"));
        r.SetAsvx(ReadR(f, "Asvx"));
        r.SetAsvy(ReadR(f, "Asvy"));
        r.SetAstx(ReadR(f, "Astx"));
        r.SetAsty(ReadR(f, "Asty"));
        r.SetAsl(ReadR(f, "Asl"));
        r.SetAstmin(ReadR(f, "Astmin"));
        r.SetCCmax(ReadR(f, "CCmax"));
        r.SetURasvx(ReadI(f, "URasvx"));
        r.SetURasvy(ReadI(f, "URasvy"));
        r.SetURastx(ReadI(f, "URastx"));
        r.SetURasty(ReadI(f, "URasty"));
        r.SetURasl(ReadI(f, "URasl"));
        r.SetURastmin(ReadI(f, "URastmin"));
        r.SetURccmax(ReadI(f, "URccmax"));
    });
}

// #8015: a shear area's result.
bool ReadShearAreaPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CShearAreaRes>(f, s.GetShearAreaResList(), [&](CShearAreaRes& r) {
        r.SetShearAreaNo(ReadI(f, "shear area"));
        r.SetShearDir(ReadI(f, "shear direction"));
        r.SetAs(ReadR(f, "As"));
        r.SetD(ReadR(f, "d"));
        r.SetNf(ReadR(f, "Nf"));
        r.SetMf(ReadR(f, "Mf"));
        r.SetVcd(ReadR(f, "Vcd"));
        r.SetVco(ReadR(f, "Vco"));
        r.SetVccd(ReadR(f, "Vccd"));
        r.SetVrdcc(ReadR(f, "Vrdcc"));
        r.SetAsv(ReadR(f, "Asv"));
        r.SetFsv(ReadR(f, "Fsv"));
        r.SetCCmax(ReadR(f, "CCmax"));
        r.SetURvcd(ReadI(f, "URvcd"));
        r.SetURvccd(ReadI(f, "URvccd"));
        r.SetURasv(ReadI(f, "URasv"));
        r.SetURvrdcc(ReadI(f, "URvrdcc"));
        // The applied force came with a later save: a line may end before it (and nothing may
        // follow it, CDocFields::Finished).
        if (!f.AtEnd()) r.SetVf(ReadR(f, "applied shear force"));
    });
}

// #8016: a torsion area's result.
bool ReadTorsionAreaPart(CDocFields& f, CSectionRes& s) {
    return ReadPart<CTorsionAreaRes>(f, s.GetTorsionAreaResList(), [&](CTorsionAreaRes& r) {
        r.SetTorsionAreaNo(ReadI(f, "torsion area"));
        r.SetTc(ReadR(f, "tc"));
        r.SetTcr(ReadR(f, "Tcr"));
        r.SetTccd(ReadR(f, "Tccd"));
        r.SetFccd(ReadR(f, "Fccd"));
        r.SetCCmax(ReadR(f, "CCmax"));
        r.SetAst(ReadR(f, "Ast"));
        r.SetAsl(ReadR(f, "Asl"));
        r.SetAstmin(ReadR(f, "Astmin"));
        r.SetTheta(ReadR(f, "theta"));
        r.SetURtcr(ReadI(f, "URtcr"));
        r.SetURtccd(ReadI(f, "URtccd"));
        r.SetURccmax(ReadI(f, "URccmax"));
        r.SetURast(ReadI(f, "URast"));
        r.SetURasl(ReadI(f, "URasl"));
        r.SetURastmin(ReadI(f, "URastmin"));
        if (!f.AtEnd()) r.SetTf(ReadR(f, "applied torsion moment"));
    });
}

struct PartRow {
    int tag;
    bool (*read)(CDocFields& f, CSectionRes& s);
};
// Keep in tag order.
constexpr PartRow kPartRows[] = {
    {8011, ReadReinfGroupPart}, {8012, ReadPrestGroupPart}, {8013, ReadShearReinfPart},
    {8014, ReadSubAreaPart},    {8015, ReadShearAreaPart},  {8016, ReadTorsionAreaPart},
};

// A part line of the section result `s`: its row's reader; a line of another tag is passed over.
bool ReadPartLine(int tag, CDocFields& f, CSectionRes& s) {
    for (const PartRow& row : kPartRows)
        if (row.tag == tag) return row.read(f, s);
    return true;
}

struct ResultRow {
    int tag;
    void (*write)(const CMemResBase&, CDocTextWriter&);
    bool (*read)(CMemResBase&, CDocFields&);
};

void Write8001(const CMemResBase& s, CDocTextWriter& w) { WriteDisplacements(s, 0, 3, w); }
void Write8004(const CMemResBase& s, CDocTextWriter& w) { WriteDisplacements(s, 4, 4, w); }
void Write8005(const CMemResBase& s, CDocTextWriter& w) { WriteDisplacements(s, 5, 4, w); }

// Keep in writing order.
const ResultRow kResultBlocks[] = {
    {8001, Write8001, Read8001},
    {8002, WriteForces, Read8002},
    {8003, WriteReactions, Read8003},
    {8004, Write8004, ReadModeShape<4>},
    {8005, Write8005, ReadModeShape<5>},
    {8006, WriteAccelerations, Read8006},
    // Section design results: WriteSectionResults writes the tags of their blocks itself, and their
    // lines are read with the result they follow (ReadSectionResLine).
    {8010, WriteSectionResults, nullptr},
    {8020, WriteTrafTrackPos, Read8020},
    {8021, WriteGovSortComb, Read8021},
    // What the blocks above leave out.
    {8031, WriteModeResults, Read8031},
    {8032, WriteModelElemResults, Read8032},
};

// A record line held back with the keys the store files it under (result code, number, node or
// element) and its line in the file. The text is a view into the file's text, or into the copies
// kept of lines that had to be converted.
struct HeldLine {
    long long keys[3] = {};
    int lineNo = 0;
    std::string_view text;
};

// The first three fields of a record line as whole numbers; false when one is not.
bool LineKeys(std::string_view line, long long keys[3]) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int k = 0; k < 3; ++k) {
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        const char* start = p;
        if (p < end && (*p == '-' || *p == '+')) ++p;
        if (p == end || *p < '0' || *p > '9') return false;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        if (p - start > 11 || (p < end && *p != ' ' && *p != '\t')) return false;
        long long value = 0;  // at most 11 characters: no overflow
        for (const char* d = *start == '-' || *start == '+' ? start + 1 : start; d < p; ++d)
            value = value * 10 + (*d - '0');
        keys[k] = *start == '-' ? -value : value;
    }
    return true;
}

// Stores the held lines of one block. The store keeps each level's children in ascending order,
// so a block whose load cases (or nodes) come in descending order would shift every child at each
// new one: such a block is stored in key order (stable, so a later line of the same keys still
// replaces an earlier one and an element's sections keep their order), which keeps reading
// linear in the file whatever its order. A refused line is named by its own line.
bool StoreHeld(const ResultRow& row, const std::string& fileName, std::vector<HeldLine>& held, CMemResBase& store,
               std::string& problem) {
    auto before = [](const HeldLine& a, const HeldLine& b) {
        return std::lexicographical_compare(a.keys, a.keys + 3, b.keys, b.keys + 3);
    };
    if (!std::is_sorted(held.begin(), held.end(), before)) std::stable_sort(held.begin(), held.end(), before);
    for (const HeldLine& h : held) {
        CDocFields fields(h.text);
        if (row.read(store, fields) && fields.Finished()) continue;
        problem = vx::Format("%s: line %d: ", fileName.c_str(), h.lineNo) +
                  (fields.Ok() ? "the result store refused the record" : fields.Problem());
        return false;
    }
    return true;
}

// A line of a section's design results (#8010 to #8016): "" when read, else why not.
std::string ReadSectionLine(int tag, std::string_view line, CMemResBase& store, SectionResState& section) {
    CDocFields fields(line);
    if (tag == 8010) {
        if (Read8010(store, fields, section) && fields.Finished()) return std::string();
        return fields.Ok() ? "the result store refused the record" : fields.Problem();
    }
    if (!section.current) return "a section design record stands before its \"#8010\" line";
    if (ReadPartLine(tag, fields, *section.current) && fields.Finished()) return std::string();
    return fields.Ok() ? "the section's design record was refused" : fields.Problem();
}

// Each line makes a record of its own: a block whose lines made fewer records than it holds held
// one record twice, which the store kept once (the later line in place of the earlier). "" when
// every block made as many records as it holds lines.
std::string RecordGivenTwice(const CMemResBase& store, const std::map<int, size_t>& linesRead,
                             const std::string& fileName) {
    CDocTextWriter stored(CDocTextWriter::CountOnly{});
    for (const ResultRow& r : kResultBlocks) {
        if (r.read) stored.Tag(r.tag);
        r.write(store, stored);
    }
    for (const auto& [tag, lines] : linesRead)
        if (stored.LinesOf(tag) != lines)
            return vx::Format("%s: block #%04d holds %zu record lines, and %zu records of its keys: a record stands "
                              "twice, and the file is damaged",
                              fileName.c_str(), tag, lines, stored.LinesOf(tag));
    return std::string();
}

}  // namespace

bool vx::doc::WriteResultBlocks(const CStructure& s, CDocTextWriter& w) {
    const CMemResBase* store = s.GetMemResBasePtr();
    if (!store || !store->GetRootNode()) return false;
    for (const ResultRow& row : kResultBlocks) {
        if (row.read) w.Tag(row.tag);
        row.write(*store, w);
    }
    return true;
}

int CStructure::SaveResultsToFile(std::string* text) const {
    if (!text) return -2;
    CDocTextWriter w(GetSaveStamp().empty() ? vx::doc::StampText(0, "-") : GetSaveStamp());
    const bool any = vx::doc::WriteResultBlocks(*this, w);
    *text = w.Finish();
    return any ? 0 : -2;
}

int CStructure::ReadResultsFromFile(const std::string& text, const std::string& fileName, CMemResBase* store,
                                    std::string* message, std::string* stamp) {
    return vx::doc::ReadResultText(text, fileName, store, message, stamp);
}

int vx::doc::ReadResultText(std::string_view text, const std::string& fileName, CMemResBase* store,
                            std::string* message, std::string* stamp) {
    if (!store) return -2;
    store->Clear();
    vx::doc::CDocTextReader reader(fileName, text);
    auto refuse = [&](const std::string& why) {
        if (message) *message = why;
        return -1;
    };
    if (!reader.Start()) return refuse(reader.Problem());
    if (stamp) *stamp = reader.Stamp();
    std::string_view line;
    SectionResState section;
    // The lines of the open block, held back until it ends (see StoreHeld); a converted line is
    // not in the text and is held by a copy of its own.
    std::vector<HeldLine> held;
    std::deque<std::string> convertedLines;
    const ResultRow* heldRow = nullptr;
    std::map<int, size_t> linesRead;  // object lines read under each tag
    std::string problem;
    auto flush = [&] {
        const bool ok = !heldRow || StoreHeld(*heldRow, fileName, held, *store, problem);
        held.clear();
        convertedLines.clear();
        heldRow = nullptr;
        return ok;
    };
    const char* const textBegin = text.data();
    const char* const textEnd = textBegin + text.size();
    while (reader.Next(line)) {
        if (reader.IsTag()) {
            if (!flush()) return refuse(problem);
            held.reserve(reader.BlockLines());
            continue;
        }
        const int tag = reader.Tag();
        if (tag >= 8010 && tag <= 8016) {
            ++linesRead[tag];
            if (const std::string why = ReadSectionLine(tag, line, *store, section); !why.empty())
                return refuse(reader.At(why));
            continue;
        }
        const ResultRow* row = nullptr;
        for (const ResultRow& r : kResultBlocks)
            if (r.tag == tag && r.read) row = &r;
        // Every version's writer writes only blocks this reader knows: another tag is damage.
        if (!row)
            return refuse(reader.At(tag == 0 ? std::string("a record line stands before the first tag line")
                                             : vx::Format("tag #%04d is no block of a result file", tag)));
        ++linesRead[tag];
        HeldLine h;
        if (LineKeys(line, h.keys)) {
            h.lineNo = reader.LineNo();
            if (line.data() >= textBegin && line.data() < textEnd) {
                h.text = line;
            } else {
                convertedLines.emplace_back(line);
                h.text = convertedLines.back();
            }
            held.push_back(h);
            heldRow = row;
            continue;
        }
        // A line whose keys are no whole numbers is refused at its place in the file.
        if (!flush()) return refuse(problem);
        CDocFields fields(line);
        if (!row->read(*store, fields) || !fields.Finished())
            return refuse(reader.At(fields.Ok() ? "the result store refused the record" : fields.Problem()));
    }
    if (reader.Failed()) return refuse(reader.Problem());
    if (!flush()) return refuse(problem);
    if (const std::string why = RecordGivenTwice(*store, linesRead, fileName); !why.empty()) return refuse(why);
    return 0;
}
