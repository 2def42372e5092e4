// The structure record with its application records and command texts, the version stamps, the
// whole-structure writer and the rewrite of a base.
//
// Structure record (304 bytes, little-endian): byte offsets of the fields below (kOff...). Bytes
// no field covers are written as zero and read by no one.
//
// Reading is bounded: every record, tail and text from a base is checked before use (a text
// without its zero byte, a count that disagrees with the stored length, a real that is not
// finite); a failure answers 0 with the binding's LastError naming the record, its keys and the
// database's error code. Names are cut to whole UTF-8 characters within their field; a stored
// name that is not UTF-8 is read as Windows-1252.
//
// Values a record cannot hold go into one extension attribute on the object itself (type
// kExtensionType), written after the record: its length word, a layout number, then the values in
// the order of the kind's row of kExtensionLayouts.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <variant>
#include <vector>

#include "command/CommandString.h"
#include "database/StructureObjects.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"

namespace {

// Byte offsets of the structure record's fields.
enum StructureOffset {
    kOffProject = 4,
    kOffName = 8,
    kOffAutoBackup = 72,
    kOffBackupInt = 76,
    kOffAnType = 96,
    kOffPoisson = 104,
    kOffYModulus = 112,
    kOffMatChoice = 120,
    kOffStats = 184,
    kOffConv = 224,
    kOffConcrCode = 272,
    kOffSteelCode = 280,
};
constexpr size_t kNameField = 64;
// Program parts in the order their application records are written and read.
constexpr int kPartOrder[6] = {3, 2, 1, 4, 5, 6};
// The convergence options a stored value out of the plausible range falls back to.
constexpr double kConvDefaults[6] = {150.0, 0.001, 0.001, 0.001, 0.0, 2.0};
constexpr int kDefaultConcrCode = 101;
constexpr int kDefaultSteelCode = 201;

using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::GetText;
using base_record::PutText;

// A stored value taken when it is 0 or of a plausible magnitude.
bool Plausible(double v) { return std::fabs(v) > 1e-20 && std::fabs(v) < 1e20; }

// --- The extension attribute

using ExtValue = std::variant<int, double, std::string>;
struct ExtensionLayout {
    int recordType;
    int layout;
    const char* fields;  // one letter a value: i int, d double, s text
};
// One row a kind; keep in record-type order.
constexpr ExtensionLayout kExtensionLayouts[] = {
    {StructureStruct::kType, 1, "idis"},  // steel grade, steel material factor, consistency, version text
    // Plot limit flag and stations; the vertical segments' and coordinate points' types and the
    // horizontal segments' radii as given, as text.
    {RefLineStruct::kType, 1, "iddsss"},
    // The points of the section's own list that no polyline holds (records in hexadecimal).
    {KeySectionStruct::kType, 1, "s"},
    {ReinfGroupStruct::kType, 1, "idd"},    // selection, layout spacing, face length
    {PrestGroupStruct::kType, 1, "iddd"},   // external flag, inclination L and N, added initial strain
    {ShearReinfStruct::kType, 1, "i"},      // colour
    {SubAreaStruct::kType, 1, "s"},         // label
    {ChartLineStruct::kType, 1, "s"},             // the points beyond the table, in hexadecimal
    {SectionResStruct::kType, 1, "is"},           // status; Hc and the six display values (hexadecimal)
    {ConcrDesParStruct::kType, 1, "dd"},  // Acc, Act
    {ReinfDesParStruct::kType, 1, "di"},  // SrmMax, ScaleWk
    {PrestDesParStruct::kType, 1, "di"},  // SrmMax, ScaleWk
    // SrmMax, section class, production type, buckling curves X and Y, lateral buckling curve,
    // lateral moments X and Y, Fyw, Theta, lateral buckling lengths X and Y.
    {SectDesParStruct::kType, 1, "diiiiidddddd"},
    {ReinfTypeStruct::kType, 1, "i"},  // place in the project's list
    // Per point, in the polyline's order, as text: identity, radius flag, base offsets and whether
    // the section's own point list holds it.
    {PolyLineStruct::kType, 1, "s"},
    {NodeStruct::kType, 1, "dii"},        // sort value, state, visible flag
    {ElementStruct::kType, 1, "di"},      // torsion factor BL, visible flag
    {LoadcombStruct::kType, 1, "ii"},   // long-term combination, external code
    {TrafLoadStruct::kType, 1, "isi"},  // print flag, print text, print load case
    {SectLineElemStruct::kType, 1, "ii"},   // design set, closed flag
    // Design set, effective age, and points 51 to 100 as text (polyline and point number each).
    {SectAreaElemStruct::kType, 1, "iis"},
    // Reference-line number, left values 16 to 20, right values 16 to 20.
    {RoadProfileStruct::kType, 1, "idddddddddd"},
    {ReinfGroupResStruct::kType, 1, "s"},   // Srk (hexadecimal, as the part values below)
    {PrestGroupResStruct::kType, 1, "s"},   // Srkp
    {TorsionAreaResStruct::kType, 1, "s"},  // Theta
    {ShearAreaResStruct::kType, 1, "s"},    // CCmax
    {ModelStruct::kType, 1, "ii"},          // numbers of eigenmodes and buckling modes
    {ModelModifyStruct::kType, 1, "i"},     // the model an inherited modification keeps
    {AnalysisStruct::kType, 1, "iidddd"},   // type, setup, frequency range, iteration limit, threshold
    {LoadInpStruct::kType, 1, "i"},     // creep mark of a creep load line's row
    {ShearReinfTypeStruct::kType, 1, "i"},  // place in the project's list
    {SteelDesParStruct::kType, 1, "dd"},  // FLS factor and limit strain
    // The design report's seven texts, a block's start page and title, and a plot's ratio, drawing
    // extent, centre-of-gravity and connection items and caption; each text whole where its field
    // cuts it, else empty.
    {DesignDocStruct::kType, 1, "sssssss"},
    {DesignDocTextStruct::kType, 1, "is"},
    {DesignDocPlotStruct::kType, 1, "ddidiidis"},
    // The frame report's seven texts (as the design report's), its steel-design flag and the part
    // flags of chapter 4; a block's title; an order's label, detail level and local axis; a plot's
    // caption and the text form of its whole drawing settings.
    {FrameDocStruct::kType, 1, "sssssssiiiiiiiiiiiii"},
    {FrameDocTextStruct::kType, 1, "s"},
    {FrameDocPlotStruct::kType, 1, "ss"},
    {FrameResOrderStruct::kType, 1, "sii"},
    {AxialStruct::kType, 1, "dd"},        // ML and MN
    {EigenModeStruct::kType, 1, "dddddd"},  // the modal masses
    {DynLoadStruct::kType, 1, "d"},       // a wind load's ground level
    {TendonStruct::kType, 1, "d"},        // grout strength
};
constexpr int kExtensionType = 235;
constexpr long kMaxExtensionWords = 1L << 16;

const ExtensionLayout* ExtensionOf(int recordType) {
    for (const ExtensionLayout& l : kExtensionLayouts)
        if (l.recordType == recordType) return &l;
    return nullptr;
}

std::vector<int32_t> EncodeExtension(const ExtensionLayout& l, const std::vector<ExtValue>& values) {
    std::vector<int32_t> words{0, l.layout};
    for (const ExtValue& v : values) {
        if (const int* i = std::get_if<int>(&v)) {
            words.push_back(*i);
        } else if (const double* d = std::get_if<double>(&v)) {
            int32_t w[2];
            std::memcpy(w, d, 8);
            words.insert(words.end(), w, w + 2);
        } else {
            const std::string& s = std::get<std::string>(v);
            words.push_back(static_cast<int32_t>(s.size()));
            std::vector<int32_t> packed((s.size() + 3) / 4, 0);
            // Four bytes a word, the first in the lowest byte (the words are stored little-endian).
            for (size_t i = 0; i < s.size(); ++i)
                packed[i / 4] = static_cast<int32_t>(static_cast<uint32_t>(packed[i / 4]) |
                                                     static_cast<uint32_t>(static_cast<unsigned char>(s[i]))
                                                         << (8 * (i % 4)));
            words.insert(words.end(), packed.begin(), packed.end());
        }
    }
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

// The values of a stored extension; false when it does not agree with its layout.
bool DecodeExtension(const ExtensionLayout& l, const std::vector<int32_t>& words, std::vector<ExtValue>& values) {
    if (words.size() < 2 || words[0] != static_cast<int32_t>(words.size()) || words[1] != l.layout) return false;
    size_t at = 2;
    for (const char* f = l.fields; *f; ++f) {
        if (*f == 'i') {
            if (at + 1 > words.size()) return false;
            values.emplace_back(static_cast<int>(words[at++]));
        } else if (*f == 'd') {
            if (at + 2 > words.size()) return false;
            double d;
            std::memcpy(&d, &words[at], 8);
            if (!std::isfinite(d)) return false;
            values.emplace_back(d);
            at += 2;
        } else {
            if (at + 1 > words.size()) return false;
            const int32_t n = words[at++];
            if (n < 0 || static_cast<size_t>(n) > 4 * (words.size() - at)) return false;
            std::string s(reinterpret_cast<const char*>(words.data() + at), static_cast<size_t>(n));
            if (!vx::IsValidUtf8(s)) s = vx::Cp1252ToUtf8(s);
            values.emplace_back(std::move(s));
            at += (static_cast<size_t>(n) + 3) / 4;
        }
    }
    return at == words.size();
}

// Writes the extension on the current object (rewriting one it holds).
bool WriteExtension(CqStructure& q, int recordType, const std::vector<ExtValue>& values) {
    const ExtensionLayout* l = ExtensionOf(recordType);
    if (!l) return true;
    const std::vector<int32_t> words = EncodeExtension(*l, values);
    long len = 0;
    if (q.QuFindAttrType(1, kExtensionType, &len))
        q.QlUpdateLargeAttr(1, kExtensionType, static_cast<long>(words.size()), words.data());
    else
        q.QlWriteLargeAttr(1, kExtensionType, static_cast<long>(words.size()), words.data());
    return q.GetErrorWord() == 0;
}

// Reads the extension of the current object: true and no values when it has none.
bool ReadExtension(CqStructure& q, int recordType, std::vector<ExtValue>& values) {
    const ExtensionLayout* l = ExtensionOf(recordType);
    long len = 0;
    if (!l || !q.QuFindAttrType(1, kExtensionType, &len)) return true;
    if (len < 2 || len > kMaxExtensionWords) return false;
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return false;
    return DecodeExtension(*l, words, values);
}

// Writes new (operation 5); a record already there is updated (operation 6), after the refused
// write's error is cleared. 1 when either took the record and the error word stayed clear.
template <class Run> int WriteOrUpdate(CqStructure& q, Run run) {
    if (run(CVexaBase::kWrite)) return q.GetErrorWord() == 0 ? 1 : 0;
    long refused = 0;
    q.quterr(&refused);
    return run(CVexaBase::kUpdate) && q.GetErrorWord() == 0 ? 1 : 0;
}

}  // namespace

bool WriteBaseExtension(CqStructure& q, int recordType, const std::vector<BaseExtValue>& values) {
    return WriteExtension(q, recordType, values);
}

bool ReadBaseExtension(CqStructure& q, int recordType, std::vector<BaseExtValue>& values) {
    return ReadExtension(q, recordType, values);
}

// --- The structure record

namespace {

void FillStructureRecord(const CStructure& s, StructureStruct& rec) {
    std::memset(&rec, 0, sizeof rec);
    rec.structure = s.GetNo();
    Put<int32_t>(&rec, kOffProject, s.GetProjectNo());
    PutText(&rec, kOffName, kNameField, s.GetName());
    Put<int32_t>(&rec, kOffAutoBackup, s.GetAutoBackup());
    Put<int32_t>(&rec, kOffBackupInt, s.GetAutoBackupInt());
    Put<int32_t>(&rec, kOffAnType, s.GetFrameAnType());
    Put<double>(&rec, kOffPoisson, s.GetFramePoisson());
    Put<double>(&rec, kOffYModulus, s.GetFrameYModulus());
    Put<int32_t>(&rec, kOffMatChoice, s.GetMaterialChoice());
    int stats[5];
    s.GetRunStatistics(stats);
    for (int i = 0; i < 5; ++i) Put<int32_t>(&rec, kOffStats + 4 * i, stats[i]);
    double conv[6];
    s.GetConvOptions(conv);
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kOffConv + 8 * i, conv[i]);
    Put<double>(&rec, kOffConcrCode, s.GetConcrCode());
    Put<double>(&rec, kOffSteelCode, s.GetSteelCode());
}

// Whether the record's fields can be taken; false with `why` set.
bool SoundStructureRecord(const StructureStruct& rec, std::string& why) {
    std::string name;
    if (!GetText(&rec, kOffName, kNameField, name)) return why = "the name has no end", false;
    if (!std::isfinite(Get<double>(&rec, kOffYModulus))) return why = "Young's modulus is not a number", false;
    if (!std::isfinite(Get<double>(&rec, kOffPoisson))) return why = "Poisson's ratio is not a number", false;
    return true;
}

// The record's fields into the structure (a record SoundStructureRecord passed).
void TakeStructureRecord(const StructureStruct& rec, CStructure& s) {
    std::string name;
    GetText(&rec, kOffName, kNameField, name);
    const double e = Get<double>(&rec, kOffYModulus), nu = Get<double>(&rec, kOffPoisson);
    s.SetProjectNo(Get<int32_t>(&rec, kOffProject));
    s.SetName(name);
    s.SetFrameYModulus(e);
    s.SetFramePoisson(nu);
    s.SetFrameAnType(Get<int32_t>(&rec, kOffAnType));
    int stats[5];
    for (int i = 0; i < 5; ++i) stats[i] = Get<int32_t>(&rec, kOffStats + 4 * i);
    s.SetRunStatistics(stats);
    s.SetMaterialChoice(Get<int32_t>(&rec, kOffMatChoice));
    s.SetAutoBackup(Get<int32_t>(&rec, kOffAutoBackup));
    s.SetAutoBackupInt(Get<int32_t>(&rec, kOffBackupInt));
    double conv[6];
    for (int i = 0; i < 6; ++i) {
        const double v = Get<double>(&rec, kOffConv + 8 * i);
        conv[i] = v == 0.0 || Plausible(v) ? v : kConvDefaults[i];
    }
    s.SetConvOptions(conv);
    const double concr = Get<double>(&rec, kOffConcrCode), steel = Get<double>(&rec, kOffSteelCode);
    s.SetConcrCode(Plausible(concr) ? static_cast<int>(concr) : kDefaultConcrCode);
    s.SetSteelCode(Plausible(steel) ? static_cast<int>(steel) : kDefaultSteelCode);
}

}  // namespace

int CVexaBase::StructureInBase(int openFlag, int, int op, CStructure* structure) {
    if (!structure) return 0;
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        StructureStruct rec{};
        rec.structure = structure->GetNo();
        int mask[10] = {};
        long code1 = kObjectClass, code2 = kObjectCode;
        if (op == kWrite || op == kUpdate) {
            WriteStructureRecord(*structure);
            return 1;
        }
        const int found = q.QuObjStructure(op, mask, &code1, &code2, &rec);
        if (op != kGet || !found) return 1;
        return ReadStructureRecord(rec, *structure) ? 1 : 0;
    });
}

bool CVexaBase::WriteStructureRecord(CStructure& s) {
    const int no = s.GetNo();
    bool ok = true;
    for (int part : kPartOrder) {
        int version = static_cast<int>(s.GetVersion(part)), revision = static_cast<int>(s.GetRevision(part));
        if (!CompAppInBase(0, kWrite, no, part, &version, &revision))
            ok = false, Fail(vx::Format("%s: the application record %d of structure %d was not written%s",
                                        m_BaseName.c_str(), part, no, ErrorCodeText().c_str()));
    }
    for (CCommandString* text : *s.GetASCIICommandList()) {
        std::string t = text->GetCommandString();
        if (!CommandStringInBase(0, kWrite, no, text->GetCommandType(), &t))
            ok = false, Fail(vx::Format("%s: the command text %d of structure %d was not written%s", m_BaseName.c_str(),
                                        text->GetCommandType(), no, ErrorCodeText().c_str()));
    }
    StructureStruct rec{};
    FillStructureRecord(s, rec);
    int mask[10] = {};
    long code1 = kObjectClass, code2 = kObjectCode;
    const int written =
        WriteOrUpdate(*m_Handle, [&](int code) { return m_Handle->QuObjStructure(code, mask, &code1, &code2, &rec); });
    const std::vector<ExtValue> ext{s.GetSteelGrade(), s.GetSteelMaterialFactor(), s.ConsistStatusToSave(),
                                    s.GetAppVersion()};
    if (!written || !WriteExtension(*m_Handle, StructureStruct::kType, ext))
        ok = false, Fail(vx::Format("%s: the structure record %d was not written%s", m_BaseName.c_str(), no,
                                    ErrorCodeText().c_str()));
    return ok;
}

bool CVexaBase::ReadStructure(CStructure& s) {
    if (!m_Handle) return Fail(m_BaseName + ": the base is not open");
    StructureStruct rec{};
    rec.structure = s.GetNo();
    int mask[10] = {};
    long code1 = kObjectClass, code2 = kObjectCode;
    m_Handle->qunerr();
    if (!m_Handle->QuObjStructure(kGet, mask, &code1, &code2, &rec))
        return Fail(
            vx::Format("%s: the structure record %d is missing or does not read", m_BaseName.c_str(), s.GetNo()) +
            ErrorCodeText());
    return ReadStructureRecord(rec, s);
}

bool CVexaBase::ReadStructureRecord(const StructureStruct& rec, CStructure& s) {
    const int no = s.GetNo();
    std::string why;
    // Everything is checked before the structure takes any of it.
    if (!SoundStructureRecord(rec, why))
        return Fail(vx::Format("%s: the structure record %d: %s", m_BaseName.c_str(), no, why.c_str()));
    std::vector<ExtValue> ext;
    if (!ReadExtension(*m_Handle, StructureStruct::kType, ext))
        return Fail(vx::Format("%s: the structure record %d: its further values do not read%s", m_BaseName.c_str(), no,
                               ErrorCodeText().c_str()));
    TakeStructureRecord(rec, s);
    if (ext.size() == 4) {
        s.SetSteelGrade(std::get<int>(ext[0]));
        s.SetSteelMaterialFactor(std::get<double>(ext[1]));
        s.SetConsistStatus(std::get<int>(ext[2]));
        s.SetAppVersion(std::get<std::string>(ext[3]));
    }
    for (int part : kPartOrder) {
        int version = 0, revision = 0;
        if (CompAppInBase(0, kGet, no, part, &version, &revision)) s.SetVersionAndRevision(part, version, revision);
    }
    return RetrieveASCIICommandList(0, no, s.GetASCIICommandList()) != 0;
}

std::string CVexaBase::ErrorCodeText() {
    long code = 0;
    if (m_Handle) m_Handle->quterr(&code);
    // The reasons a damaged base gives most often while its records are stepped through.
    const char* why = code == -1089 ? ": their order comes back on itself (more steps than the base has objects)" : "";
    return code != 0 ? vx::Format("%s (the database's error code %ld)", why, code) : std::string();
}

// --- Application records

int CVexaBase::CompAppInBase(int openFlag, int op, int structureNo, int application, int* version, int* revision) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        CompAppStruct rec{};
        rec.structure = structureNo;
        rec.key2 = application;
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 8, *version);
            Put<int32_t>(&rec, 12, *revision);
            return WriteOrUpdate(q, [&](int code) { return q.QuObjCompApp(code, mask, &code1, &code2, &rec); });
        }
        const int result = q.QuObjCompApp(op, mask, &code1, &code2, &rec);
        if (op == kGet && result) {
            *version = Get<int32_t>(&rec, 8);
            *revision = Get<int32_t>(&rec, 12);
        }
        return result;
    });
}

int CVexaBase::WriteVersion(int openFlag, int application, int version, int revision) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        StructureStruct rec{};
        int mask[10] = {};
        long code1 = kObjectClass, code2 = kObjectCode;
        if (q.QuObjStructure(kFirst, mask, &code1, &code2, &rec))
            CompAppInBase(0, kWrite, rec.structure, application, &version, &revision);
        return 1;
    });
}

int CVexaBase::ReadVersion(int openFlag, int application, int& version, int& revision) {
    version = 0;
    revision = 0;
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        StructureStruct rec{};
        int mask[10] = {};
        long code1 = kObjectClass, code2 = kObjectCode;
        if (!q.QuObjStructure(kFirst, mask, &code1, &code2, &rec)) return 0;
        return CompAppInBase(0, kGet, rec.structure, application, &version, &revision) ? 1 : 0;
    });
}

// --- Command texts

int CVexaBase::CommandStringInBase(int openFlag, int op, int structureNo, int commandType, std::string* text) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        CommandStringStruct rec{};
        rec.structure = structureNo;
        rec.key2 = commandType;
        if (op == kWrite || op == kUpdate) {
            std::vector<char> buffer(text->size() + 10, 0);
            std::memcpy(buffer.data(), text->data(), text->size());
            rec.n = static_cast<int32_t>(text->size());
            rec.text = buffer.data();
            return WriteOrUpdate(q, [&](int code) { return q.QuObjCommandString(code, mask, &code1, &code2, &rec); });
        }
        char blank[10] = " ";
        rec.text = blank;
        const int result = q.QuObjCommandString(op, mask, &code1, &code2, &rec);
        rec.text = nullptr;
        if (op == kGet && result == CqStructure::kReadRecord) {
            std::string read;
            if (!ReadCommandText(q, rec, read)) return 0;
            *text = std::move(read);
        }
        return 1;
    });
}

// The text of the command-text record whose fixed part `rec` holds (the object current).
bool CVexaBase::ReadCommandText(CqStructure& q, CommandStringStruct& rec, std::string& text) {
    const int32_t n = rec.n;
    // The length is checked against the stored value before anything is allocated for it.
    long stored = 0;
    const bool found = q.QuFindAttrType(1, FindRecordKind(CommandStringStruct::kType)->attribute, &stored);
    const long words = 1 + 6 + static_cast<long>(n);
    if (!found || n < 0 || words != stored || stored > q.DataEnd())
        return Fail(vx::Format("%s: the command text %d of structure %d: its length %d disagrees with the stored "
                               "value",
                               m_BaseName.c_str(), rec.key2, rec.structure, n));
    std::vector<char> buffer(static_cast<size_t>(n) + 10, 0);
    rec.text = buffer.data();
    const int read = q.QuAttrCommandString(0, &rec);
    rec.text = nullptr;
    if (!read)
        return Fail(vx::Format("%s: the command text %d of structure %d does not read%s", m_BaseName.c_str(), rec.key2,
                               rec.structure, ErrorCodeText().c_str()));
    text.assign(buffer.data(), strnlen(buffer.data(), static_cast<size_t>(n)));
    return true;
}

int CVexaBase::RetrieveASCIICommandList(int openFlag, int structureNo, ObjList<CCommandString>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        CommandStringStruct rec{};
        rec.structure = structureNo;
        char blank[10] = " ";
        q.qunerr();
        int op = kFirst;
        // A base holds one record per text of a structure: a key met again means the stepping
        // of a damaged base runs in a circle, which would never end.
        std::set<int32_t> seen;
        for (;;) {
            rec.text = blank;
            rec.structure = structureNo;
            if (q.QuObjCommandString(op, mask, &code1, &code2, &rec) != CqStructure::kReadRecord) break;
            op = kNext;
            if (!seen.insert(rec.key2).second)
                return Fail(vx::Format("%s: the command text %d of structure %d comes twice: the base is damaged",
                                       m_BaseName.c_str(), rec.key2, structureNo));
            std::string text;
            if (!ReadCommandText(q, rec, text)) return 0;
            auto stored = std::make_unique<CCommandString>(rec.key2, text);
            stored->SetSourceFile(m_BaseName);  // replayed, it runs as the base's data
            list->AddTail(std::move(stored));
        }
        // The end of the stepping is no error; a failure of the file or a record is.
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the command texts of structure %d do not read", m_BaseName.c_str(),
                                              structureNo) +
                                   code);
    });
}

// --- Whole structures

int CVexaBase::WriteAllStructureData(CStructure* structure) {
    if (!structure) return 1;
    if (!m_Handle || !m_Open) return Fail(m_BaseName + ": the base is not open");
    std::string why;
    if (!CheckAllBaseKeys(*structure, why)) return Fail(m_BaseName + ": " + why);
    for (const BaseKind& kind : BaseKinds())
        if (!kind.head && !kind.write(*this, *structure)) return 0;
    structure->SetVersionAndRevision(2, 6.0, 0.0);
    structure->SetVersionAndRevision(1, 6.0, 0.0);
    for (const BaseKind& kind : BaseKinds())
        if (kind.head && !kind.write(*this, *structure)) return 0;
    int program = 2;
    SetTime(0, program);
    if (!ErrorCodeText().empty()) return Fail(m_BaseName + ": the base was not stamped");
    return 1;
}

int CVexaBase::ReWriteDataBase(int closeAfter, CStructure* structure, int ask) {
    if (!structure) return 0;
    if (ask && vx::MessageBox("Do you want to rewrite this database?", "Rewrite database",
                              vx::MB_YESNO | vx::MB_ICONQUESTION) == vx::IDNO)
        return 1;
    const auto refuse = [&] {
        if (ask) vx::MessageBox("Unable to load file!", "", vx::MB_OK | vx::MB_ICONERROR);
        CloseBase();
        return 0;
    };
    if (!OpenExistingBase(m_BaseName, 0)) return refuse();
    // A record no row reads would be lost by the rewrite: the base is left as it is.
    long mode = 1, end = 0;
    while (m_Handle->qubrhp(&mode, &end) && !end) {
        int code1 = 0, code2 = 0, kind = 0;
        char id[25] = {};
        m_Handle->qulahp(&code1, &code2, id, &kind);
        const std::string memId(id, 24);
        const int type = TypeOfMemId(memId);
        if (!RowReadsType(type)) {
            Fail(vx::Format("%s: it holds records of type %d (\"%s\"), which no kind of this program reads yet",
                            m_BaseName.c_str(), type, std::string(id, strnlen(id, 4)).c_str()));
            return refuse();
        }
        mode = 2;
    }
    structure->SetRetrieveFromBaseInAnyCase();
    if (!structure->RetrieveFromDbb(0, 20)) return refuse();
    CloseBase();
    if (!OpenNewBase(m_BaseName.substr(0, m_BaseName.size() - 4))) return 0;
    if (!WriteAllStructureData(structure)) {
        DiscardNewBase();
        return 0;
    }
    if (!CloseBase()) return 0;
    if (!closeAfter) OpenVexaBase();
    return 1;
}

int CVexaBase::TypeOfMemId(const std::string& memId) const {
    if (memId.size() < 4 || !m_Handle) return 0;
    for (int type = 1; type <= CqStructure::kTypeCount; ++type) {
        const char* code = m_Handle->TypeCode(type);
        if (code && memId.compare(0, 4, code, 4) == 0) return type;
    }
    return 0;
}

