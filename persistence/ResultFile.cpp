// The result file (".vrd"): the content of the result store, one line per stored record, one block
// per kind (kResultBlocks, in writing order).
//
// Rules:
// 1. Each block's tag line stands even when its kind holds nothing; its lines follow the store's
//    own order (ascending keys, sections in the order they were made), so reading the file back
//    builds the same tree.
// 2. A line carries the keys under which its record is stored, then the record's values in the
//    block's fixed format (displacements to 1e-12 m, forces to 1e-6 kN). Blocks from 8031 up, which
//    older readers skip, write their reals so that they read back to the same double.
// 3. The reader fills a store it is given (CStructure::ReadFromFile hands it a new one and keeps it
//    only when both files were read whole); every key and value is bounded before it is stored.
// 4. Section design results (#8010 to #8016) are not kept in the store yet, so no such block is
//    written; a file holding them opens with them skipped.
#include <array>
#include <string>
#include <vector>

#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/DocumentText.h"
#include "platform/Format.h"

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
    std::vector<Key> keys;
    const CMemResNode* parent = nullptr;
    int slot = -1;
    const Key* operator[](size_t i) const { return &keys[i]; }
    // The payload of a leaf node, or null.
    template <class T>
    const T* Payload() const {
        const CMemResNode* leaf = parent->GetChild(slot);
        return leaf ? leaf->GetPayload<T>() : nullptr;
    }
};

// Calls visit(path) for every leaf `depth` levels below `node`, in the store's order.
template <class Visit>
void Walk(const CMemResNode* node, int depth, Path& path, Visit& visit) {
    for (int i = 0; i < node->GetSize(); ++i) {
        const CMemResNode* child = node->GetChild(i);
        if (depth == 1) {
            if (!child && !node->IsBlockLeaf(i)) continue;
            path.keys.push_back(Key{node->GetSlotID(i), node->GetSlotData(i)});
            path.parent = node;
            path.slot = i;
            visit(path);
            path.keys.pop_back();
            continue;
        }
        if (!child) continue;
        path.keys.push_back(Key{child->GetID(), child->GetData()});
        Walk(child, depth - 1, path, visit);
        path.keys.pop_back();
    }
}

template <class Visit>
void WalkKind(const CMemResBase& store, int kindNode, int depth, Visit visit) {
    const CMemResNode* root = store.GetRootNode();
    const CMemResNode* kind = root ? root->GetChildByID(kindNode) : nullptr;
    if (!kind) return;
    Path path;
    Walk(kind, depth, path, visit);
}

std::string Keys(const Path& p, int count) {
    std::string text = vx::Format("%2i", p[0]->GetID());
    for (int i = 1; i < count; ++i) text += vx::Format(" %6i", p[i]->GetID());
    return text;
}

std::string Six(const char* fmt, const double* v) {
    std::string text;
    for (int i = 0; i < 6; ++i) text += vx::Format(fmt, v[i]);
    return text;
}

// The blocks of millions of lines format each line in one call.
void WriteDisplacements(const CMemResBase& store, int kindNode, int keys, CDocTextWriter& w) {
    WalkKind(store, kindNode, keys, [&](const Path& p) {
        CDisplace held;
        if (!p.parent->ReadLeaf(p.slot, &held)) return;
        const CDisplace* d = &held;
        const char* fmt = " %15.12lf %15.12lf %15.12lf %15.12lf %15.12lf %15.12lf";
        w.Line(Keys(p, keys) + vx::Format(fmt, d->GetUx(), d->GetUy(), d->GetUz(), d->GetRotx(), d->GetRoty(), d->GetRotz()));
    });
}

void WriteForces(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 1, 4, [&](const Path& p) {
        CMemResForce v;
        if (!p.parent->ReadLeaf(p.slot, &v)) return;
        w.Line(vx::Format("%2i %6i %6i %6.5lf %6i %6i %18.6lf %18.6lf %18.6lf %18.6lf %18.6lf %18.6lf", p[0]->GetID(),
                          p[1]->GetID(), p[2]->GetID(), p[3]->GetData(), static_cast<int>(v[6]), static_cast<int>(v[7]),
                          v[0], v[1], v[2], v[3], v[4], v[5]));
    });
}

void WriteReactions(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 2, 3, [&](const Path& p) {
        CMemResReaction r;
        if (p.parent->ReadLeaf(p.slot, &r)) w.Line(Keys(p, 3) + Six(" %18.6lf", r.data()));
    });
}

void WriteAccelerations(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 6, 3, [&](const Path& p) {
        const CNodeAccel* a = p.Payload<CNodeAccel>();
        if (!a) return;
        const double v[6] = {a->GetAccUx(), a->GetAccUy(), a->GetAccUz(), a->GetAccRotx(), a->GetAccRoty(), a->GetAccRotz()};
        w.Line(Keys(p, 3) + Six(" %15.12lf", v));
    });
}

void WriteTrafTrackPos(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 11, 6, [&](const Path& p) {
        const std::string* text = p.Payload<std::string>();
        if (!text) return;
        w.Line(Keys(p, 3) + vx::Format(" %6.5lf %6i %6i ", p[3]->GetData(), p[4]->GetID(), p[5]->GetID()) + *text);
    });
}

void WriteGovSortComb(const CMemResBase& store, CDocTextWriter& w) {
    WalkKind(store, 12, 4, [&](const Path& p) {
        const CMemResGovSortComb* g = p.Payload<CMemResGovSortComb>();
        if (!g) return;
        std::string line = Keys(p, 3) + vx::Format(" %6.5lf", p[3]->GetData());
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
        w.Line(line);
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
    {8020, WriteTrafTrackPos, Read8020},
    {8021, WriteGovSortComb, Read8021},
    // What the blocks above leave out.
    {8031, WriteModeResults, Read8031},
};

}  // namespace

int CStructure::SaveResultsToFile(std::string* text) const {
    if (!text) return -2;
    CDocTextWriter w;
    const CMemResBase* store = GetMemResBasePtr();
    if (!store || !store->GetRootNode()) {
        *text = w.Finish();
        return -2;
    }
    for (const ResultRow& row : kResultBlocks) {
        w.Tag(row.tag);
        row.write(*store, w);
    }
    *text = w.Finish();
    return 0;
}

int CStructure::ReadResultsFromFile(const std::string& text, const std::string& fileName, CMemResBase* store,
                                    std::string* message) {
    if (!store) return -2;
    store->Clear();
    vx::doc::CDocTextReader reader(fileName, text);
    auto refuse = [&](const std::string& why) {
        if (message) *message = why;
        return -1;
    };
    if (!reader.Start()) return refuse(reader.Problem());
    std::string line;
    while (reader.Next(line)) {
        if (reader.IsTag()) continue;
        const ResultRow* row = nullptr;
        for (const ResultRow& r : kResultBlocks)
            if (r.tag == reader.Tag()) row = &r;
        if (!row) continue;
        CDocFields fields(line);
        if (!row->read(*store, fields))
            return refuse(reader.At(fields.Ok() ? "the result store refused the record" : fields.Problem()));
    }
    if (reader.Failed()) return refuse(reader.Problem());
    return 0;
}
