// Copying the stored results of one structure out of a model base into a result receiver (another
// base or the project's result store): node displacements and reactions, eigenmode and
// buckling-mode displacements, node accelerations, section forces, section design results and
// capacity charts. Each member scans the source's records of its kind with the keys its arguments
// fix and writes each into the target.
//
// 1. Open what the flags ask (the source first), each once: every read and write inside runs with
//    open flag 0, so that no nested close ends the scan after its first record (CopyRun).
// 2. Check each record before it leaves the source (RecordFault): finite values, a known result
//    code, a number of at least 1, an x/L from 0 to 1.
// 3. Write it (the receiver writes new or over a record there). A record refused in step 2 or 3 is
//    passed over and the copy goes on; the member then answers 0 and LastError names the first
//    one (kind, keys, field or the database's error code).
// 4. Close what step 1 opened.
//
// Also the receiver's side of a base (its Put members) and of the result store.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Node.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/ResultScan.h"
#include "platform/Format.h"

using base_record::Get;
using result_scan::Scan;

namespace {

// Six doubles take bytes 16 to 63. Eigenmode, buckling-mode and acceleration records are read from
// the same offset, so this constant has to fit the layout of all five record types that use it.
constexpr int kValues = 16;  // the six values of a node result, from byte 16
// The limit state and the long-term number are read as 32-bit integers at bytes 24 and 28, the six
// forces as doubles from byte 40 to 87.
enum SectForceOffset { kSfLimit = 24, kSfLongTerm = 28, kSfForces = 40 };
// The order is that of the stored values, because RecordFault uses one index for both the value
// and its name. Reactions are reported under these names too.
constexpr const char* kDisplNames[6] = {"Ux", "Uy", "Uz", "Rotx", "Roty", "Rotz"};
constexpr const char* kForceNames[6] = {"PL", "PM", "PN", "ML", "MM", "MN"};

// The result codes a record may carry (model/MemResCodes.h).
bool KnownCode(int code) {
    // Both row ranges are half open: with a first code F and N rows, F to F + N - 1 pass and F + N
    // is refused. A code added to the header has to be added here as well, or the copies pass over
    // every record that carries it.
    return code == RES_CODE_LOADCASE || code == RES_CODE_LOADCOMB || code == RES_CODE_LOADCOMB_OTHER ||
           code == RES_CODE_EXTERNAL_LOADCASE || code == RES_CODE_EXTERNAL_LOADCOMB ||
           code == RES_CODE_EXTERNAL_KEY_SECTION || code == RES_CODE_EXTERNAL_KEY_SECTION_NEG ||
           (code >= RES_CODE_SORT_COMB_FIRST && code < RES_CODE_SORT_COMB_FIRST + RES_CODE_EXTREME_ROWS) ||
           (code >= RES_CODE_SORT_LINE_FIRST && code < RES_CODE_SORT_LINE_FIRST + RES_CODE_EXTREME_ROWS);
}

// The first field that keeps a record from being copied; empty when none. `x` < 0 skips the x/L.
std::string RecordFault(int code, int number, double x, bool keyed, const double* values, int count,
                        const char* const* names) {
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well. `keyed` alone decides whether x is tested: node and mode copies pass false with a
    // dummy 0.0, while a keyed x of -0.1 is refused.
    if (keyed && !(x >= 0.0 && x <= 1.0)) return "its x/L is not between 0 and 1";
    // A negative code skips this test; the mode copies pass -1 for that purpose.
    if (code >= 0 && !KnownCode(code)) return vx::Format("its result code %d is not one this program knows", code);
    // A 0 in the number argument of the copy functions means "all numbers", so a record numbered 0
    // could not be asked for by itself.
    if (number < 1) return vx::Format("its number %d is below 1", number);
    // Stops at the first bad value, so the message names one field: with values 1.0, NaN, infinity
    // a displacement reports Uy. With a count of 0 neither array is touched, which is why the
    // section results may pass null for both.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return vx::Format("its %s is not a finite number", names[i]);
    return {};
}

// Step 1 and 4 around `copy` (which gets the source's handle and answers the member's result).
template <class Copy>
int CopyRun(CVexaBase& source, int openSource, int openTarget, CResultReceiver* target, Copy copy) {
    // A source that does not open ends the run with nothing to undo. With the flag at 0 the caller
    // must have the base open already and keeps it open afterwards.
    if (openSource && !source.OpenVexaBase()) return 0;
    // Each exit after a successful source open goes through this lambda, which closes only what
    // this run opened and hands the answer on unchanged. The answer is computed before the call,
    // so an error is recorded before the base closes.
    const auto closeSource = [&](int answer) {
        if (openSource) source.CloseBase();
        return answer;
    };
    // This test stands before any use of the target; the copy lambdas dereference the pointer
    // without testing it again.
    if (!target) return closeSource(source.Fail(source.GetBaseName() + ": no target to copy results into"));
    // A target that failed to open is not closed, only the source is.
    if (openTarget && !target->OpenReceiver()) return closeSource(0);
    // Without a structure handle the copy is skipped and the answer is 0, but the closing steps
    // below still run.
    CqStructure* q = source.GetQuaPtr();
    const int answer = q ? copy(*q) : 0;
    // Closed in the reverse order of opening: target first, then source.
    if (openTarget) target->CloseReceiver();
    return closeSource(answer);
}

// Keeps the first refusal of a copy on the source and whether any happened.
struct CopyLog {
    // Holds references only, so a log must not outlive the copy call that creates it. One log
    // serves one call and one structure.
    CVexaBase& source;
    CResultReceiver& target;
    int structNo;
    bool ok = true;
    // `what` names the record ("the displacement of node 1, code 1, number 5").
    void Bad(const std::string& what, const std::string& why) {
        // One refusal turns the whole member's answer to 0, and nothing sets the flag back. Later
        // good records are still written.
        ok = false;
        // Each refusal goes to Fail, also the second and later ones. This struct keeps no text
        // itself, so which message stays in LastError is decided in Fail.
        source.Fail(vx::Format("%s: %s of structure %d: %s", source.GetBaseName().c_str(), what.c_str(), structNo,
                               why.c_str()));
    }
    // Takes the answer of a Put call, where 0 means refused. The target's error text is fetched
    // only then, directly after the failed write and before another write can change it.
    void Written(int answer, const std::string& what) {
        if (!answer) Bad(what, "it was not written" + target.WriteErrorText());
    }
    // A scan that finds no record leaves `ok` true, so copying nothing counts as success.
    int Answer() const { return ok ? 1 : 0; }
};

// Built from the keys of the record and not from the arguments, so that a copy of all numbers
// names the one that failed.
std::string NodeName(const char* kind, int node, int code, int number) {
    return vx::Format("the %s of node %d, code %d, number %d", kind, node, code, number);
}
// %g prints six significant digits: an x/L of 1/3 appears as 0.333333, so the text is for reading
// and not for finding the record by its exact key.
std::string SectionName(const char* kind, int element, double x, int code, int number) {
    return vx::Format("the %s of element %d at x/L %g, code %d, number %d", kind, element, x, code, number);
}

// Steps of 8 bytes from `offset`: for node results the sixth value is read at 16 + 40 = 56, for
// section forces at 40 + 40 = 80.
void ReadSix(const void* rec, int offset, double (&v)[6]) {
    for (int i = 0; i < 6; ++i) v[i] = Get<double>(rec, offset + 8 * i);
}

// Node displacements (or reactions) of the node and code, of one number or (number 0) all.
template <class Rec>
int CopyNodeResults(CVexaBase& source, CqStructure& q, CResultReceiver& target, int structNo, int nodeNo, int code,
                    int number, bool displacement) {
    // `Rec` chooses which records are scanned, `displacement` chooses the wording and the Put
    // member. The two must agree: NodeDisplaceStruct goes with true, NodeReactionStruct with
    // false.
    CopyLog log{source, target, structNo};
    Rec p{};
    p.structure = structNo;
    p.key2 = nodeNo;
    p.key4 = code;
    p.key5 = number;
    // Three ones for structure, node and code; the fourth is set only for a given number. Asking
    // for number 5 gives 1, 1, 1, 1, asking for 0 gives 1, 1, 1, 0. The rest of the array is zero.
    const int m[10] = {1, 1, 1, number != 0 ? 1 : 0};
    result_scan::QuObjFn<Rec> fn;
    // The two scan members take different record types, so `fn` can hold only the one that fits
    // `Rec`. With a plain `if` the other assignment would be compiled too and fail.
    if constexpr (std::is_same_v<Rec, NodeDisplaceStruct>)
        fn = &CqStructure::QuObjNodeDisplace;
    else
        fn = &CqStructure::QuObjNodeReaction;
    const char* kind = displacement ? "displacement" : "reaction";
    Scan(q, fn, m, p, [&](Rec& r) {
        // The base's scan fixes a prefix of the keys; a fixed number is checked here.
        if (number != 0 && r.key5 != number) return true;
        // Read into a local array so that the check and the write see the same six numbers.
        double v[6];
        ReadSix(&r, kValues, v);
        const std::string name = NodeName(kind, r.key2, r.key4, r.key5);
        if (const std::string why = RecordFault(r.key4, r.key5, 0.0, false, v, 6, kDisplNames); !why.empty()) {
            // Returning true after a refusal keeps the scan going, so one bad record does not hide
            // those behind it.
            log.Bad(name, why);
            return true;
        }
        if (displacement) {
            CDisplace d;
            d.SetValues(r.key2, r.key4, r.key5, v);
            log.Written(target.PutDisplace(structNo, r.key2, r.key4, r.key5, &d), name);
        } else {
            // Reactions have no object of their own here and travel as the bare array of six.
            log.Written(target.PutReaction(structNo, r.key2, r.key4, r.key5, v), name);
        }
        return true;
    });
    return log.Answer();
}

int CopySectForces(CVexaBase& source, CqStructure& q, CResultReceiver& target, int structNo, int elementNo, double x,
                   int code, int number) {
    // Works like the node copy with x/L as one more key. The check uses the x/L stored in the
    // record, not the one passed in.
    CopyLog log{source, target, structNo};
    SectForceStruct p{};
    p.structure = structNo;
    p.key2 = elementNo;
    p.key3 = x;
    p.key4 = code;
    p.key5 = number;
    // Four ones for structure, element, x/L and code, and a fifth only when a number is given.
    const int m[10] = {1, 1, 1, 1, number != 0 ? 1 : 0};
    Scan(q, &CqStructure::QuObjSectForce, m, p, [&](SectForceStruct& r) {
        if (number != 0 && r.key5 != number) return true;
        double f[6];
        ReadSix(&r, kSfForces, f);
        const std::string name = SectionName("section force", r.key2, r.key3, r.key4, r.key5);
        if (const std::string why = RecordFault(r.key4, r.key5, r.key3, true, f, 6, kForceNames); !why.empty()) {
            log.Bad(name, why);
            return true;
        }
        // The limit state and long-term number pass through as stored; the check above covers the
        // keys and the six forces.
        log.Written(target.PutSectForce(structNo, r.key2, r.key3, r.key4, r.key5, Get<int32_t>(&r, kSfLimit),
                                        Get<int32_t>(&r, kSfLongTerm), f),
                    name);
        return true;
    });
    return log.Answer();
}

// As with the node results, the record type and the flag have to match: EigenModeDisplStruct with
// true, BucklingModeDisplStruct with false.
template <class Rec>
int CopyModeDispl(CVexaBase& source, CqStructure& q, CResultReceiver& target, int structNo, int modelNo, int modeNo,
                  bool eigen) {
    CopyLog log{source, target, structNo};
    Rec p{};
    p.structure = structNo;
    p.key2 = modelNo;
    p.key4 = modeNo;
    // Structure, model and mode are fixed and key5, the node, stays free, so one call copies the
    // mode's displacements at all its stored nodes.
    const int m[10] = {1, 1, 1};
    result_scan::QuObjFn<Rec> fn;
    if constexpr (std::is_same_v<Rec, EigenModeDisplStruct>)
        fn = &CqStructure::QuObjEigenModeDispl;
    else
        fn = &CqStructure::QuObjBucklingModeDispl;
    const char* kind = eigen ? "eigenmode" : "buckling mode";
    Scan(q, fn, m, p, [&](Rec& r) {
        double v[6];
        ReadSix(&r, kValues, v);
        // The model and mode come from the arguments, which the scan has fixed; only the node
        // differs between records. A mode number below 1 makes the check refuse each record found.
        const std::string name =
            vx::Format("the %s displacement of model %d, mode %d, node %d", kind, modelNo, modeNo, r.key5);
        // Modes have no result code; their number is the mode's.
        if (const std::string why = RecordFault(-1, modeNo, 0.0, false, v, 6, kDisplNames); !why.empty()) {
            log.Bad(name, why);
            return true;
        }
        CDisplace d;
        // Code and number are 0 in the object because a mode has neither; the mode number travels
        // as an argument of the Put call instead.
        d.SetValues(r.key5, 0, 0, v);
        log.Written(eigen ? target.PutEigenModeDispl(structNo, modelNo, modeNo, r.key5, &d)
                          : target.PutBucklingModeDispl(structNo, modelNo, modeNo, r.key5, &d),
                    name);
        return true;
    });
    return log.Answer();
}

}  // namespace

// --- The copy members

int CVexaBase::RetrieveNodeDisplacements(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                         int nodeNo, int loadcombNo, int code) {
    // A number of 0 would free the last key and copy every number: no record has number 0.
    if (loadcombNo == 0) return CopyRun(*this, openSource, openTarget, target, [](CqStructure&) { return 1; });
    // Capturing by reference is sound because CopyRun calls the lambda before it returns, and
    // `*target` is evaluated only after its null test.
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyNodeResults<NodeDisplaceStruct>(*this, q, *target, structNo, nodeNo, code, loadcombNo, true);
    });
}

// The 0 passed as number frees the last key, so each stored number of this node and code is
// copied.
int CVexaBase::RetrieveAllNodeDisplacements(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                            int nodeNo, int code) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyNodeResults<NodeDisplaceStruct>(*this, q, *target, structNo, nodeNo, code, 0, true);
    });
}

int CVexaBase::RetrieveNodeReactions(int openSource, int openTarget, CResultReceiver* target, int structNo, int nodeNo,
                                     int loadcombNo, int code) {
    // Number 0 still goes through CopyRun, so a source that does not open or a null target answers
    // 0; otherwise the answer is 1 with nothing copied.
    if (loadcombNo == 0) return CopyRun(*this, openSource, openTarget, target, [](CqStructure&) { return 1; });
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyNodeResults<NodeReactionStruct>(*this, q, *target, structNo, nodeNo, code, loadcombNo, false);
    });
}

int CVexaBase::RetrieveAllNodeReactions(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                        int nodeNo, int code) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyNodeResults<NodeReactionStruct>(*this, q, *target, structNo, nodeNo, code, 0, false);
    });
}

int CVexaBase::RetrieveEigenModeDispl(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                      int modelNo, int modeNo) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyModeDispl<EigenModeDisplStruct>(*this, q, *target, structNo, modelNo, modeNo, true);
    });
}

int CVexaBase::RetrieveBucklingModeDispl(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                         int modelNo, int modeNo) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopyModeDispl<BucklingModeDisplStruct>(*this, q, *target, structNo, modelNo, modeNo, false);
    });
}

int CVexaBase::RetrieveAllNodeAccel(int openSource, int openTarget, CResultReceiver* target, int structNo) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        CopyLog log{*this, *target, structNo};
        NodeAccelStruct p{};
        p.structure = structNo;
        // Only the structure is fixed: nodes, codes and numbers all come from the records.
        const int m[10] = {1};
        // In the order of the six stored values, as the check pairs them by index.
        static const char* const kNames[6] = {"AccUx", "AccUy", "AccUz", "AccRotx", "AccRoty", "AccRotz"};
        Scan(q, &CqStructure::QuObjNodeAccel, m, p, [&](NodeAccelStruct& r) {
            double v[6];
            ReadSix(&r, kValues, v);
            const std::string name = NodeName("acceleration", r.key2, r.key4, r.key5);
            if (const std::string why = RecordFault(r.key4, r.key5, 0.0, false, v, 6, kNames); !why.empty()) {
                log.Bad(name, why);
                return true;
            }
            // The constructor takes number, code, node, the reverse of the Put call below. All
            // three are integers, so a swap would compile without a word.
            CNodeAccel a(r.key5, r.key4, r.key2, v[0], v[1], v[2], v[3], v[4], v[5]);
            log.Written(target->PutNodeAccel(structNo, r.key2, r.key4, r.key5, &a), name);
            return true;
        });
        return log.Answer();
    });
}

// The unnamed last argument has no effect on the copy.
int CVexaBase::RetrieveSectForces(int openSource, int openTarget, CResultReceiver* target, int structNo, int elementNo,
                                  double xOverL, int code, int loadcombNo, int) {
    if (loadcombNo == 0) return CopyRun(*this, openSource, openTarget, target, [](CqStructure&) { return 1; });
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopySectForces(*this, q, *target, structNo, elementNo, xOverL, code, loadcombNo);
    });
}

int CVexaBase::RetrieveAllSectForces(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                     int elementNo, double xOverL, int code, int) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        return CopySectForces(*this, q, *target, structNo, elementNo, xOverL, code, 0);
    });
}

int CVexaBase::RetrieveAllSectionRes(int openSource, int openTarget, CResultReceiver* target, int structNo,
                                     int elementNo, double xOverL, int code) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        CopyLog log{*this, *target, structNo};
        SectionResStruct p{};
        p.structure = structNo;
        p.key2 = elementNo;
        p.key3 = xOverL;
        p.key4 = code;
        // The number is left free, so all results at this element, x/L and code are copied.
        const int m[10] = {1, 1, 1, 1};
        Scan(q, &CqStructure::QuObjSectionRes, m, p, [&](SectionResStruct& r) {
            const std::string name = SectionName("section result", r.key2, r.key3, r.key4, r.key5);
            if (const std::string why = RecordFault(r.key4, r.key5, r.key3, true, nullptr, 0, nullptr); !why.empty()) {
                log.Bad(name, why);
                return true;
            }
            // The scan supplies only the keys; the content is read by a second call into a fresh
            // object, so nothing carries over from the record before. Open flag 0 keeps that call
            // from closing the base under the running scan.
            CSectionRes res;
            if (!SectResInBase(0, kGet, structNo, r.key2, r.key3, r.key4, r.key5, &res)) {
                // A result that cannot be read is handled like a refused one: logged with the
                // base's error text and passed over.
                log.Bad(name, "it does not read" + ErrorCodeText());
                return true;
            }
            log.Written(target->PutSectionRes(structNo, r.key2, r.key3, r.key4, r.key5, &res), name);
            return true;
        });
        return log.Answer();
    });
}

int CVexaBase::RetrieveAllCharts(int openSource, int openTarget, CResultReceiver* target, int structNo) {
    return CopyRun(*this, openSource, openTarget, target, [&](CqStructure& q) {
        // Charts are model objects: the project that owns a store holds them already.
        CVexaBase* base = target->ReceivingBase();
        // Answers 1, so a target without a base counts as success and not as a failed copy.
        if (!base) return 1;
        CopyLog log{*this, *target, structNo};
        ChartStruct p{};
        p.structure = structNo;
        const int m[10] = {1};
        Scan(q, &CqStructure::QuObjChart, m, p, [&](ChartStruct& r) {
            // Chart keys do not go through RecordFault, since a chart has no result code or x/L; a
            // chart is turned away only when its read or its write fails.
            const int chartNo = r.key2;
            const std::string name = vx::Format("chart %d", chartNo);
            CChart chart;
            if (!ChartInBase(0, kGet, structNo, chartNo, &chart)) {
                log.Bad(name, "it does not read" + ErrorCodeText());
                return true;
            }
            // Charts have no Put member and are written straight into the receiving base. A
            // failure is still worded through the target's error text.
            log.Written(base->ChartInBase(0, kWrite, structNo, chartNo, &chart), name);
            return true;
        });
        return log.Answer();
    });
}

// --- A base as a receiver

int CVexaBase::PutDisplace(int structNo, int nodeNo, int code, int number, CDisplace* displace) {
    // Open flag 0 here and in the Put members below: the base must be open already, through
    // CopyRun or by the caller who passed openTarget as 0.
    return NodeDisplaceInBase(0, kWrite, structNo, nodeNo, code, number, displace);
}
// The array parameter is really a pointer, so the compiler does not check its length; the caller
// must supply six doubles.
int CVexaBase::PutReaction(int structNo, int nodeNo, int code, int number, double values[6]) {
    return NodeReactionInBase(0, kWrite, structNo, nodeNo, code, number, values);
}
int CVexaBase::PutEigenModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) {
    return EigenModeDisplInBase(0, kWrite, structNo, modelNo, modeNo, nodeNo, displace);
}
int CVexaBase::PutBucklingModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) {
    return BucklingModeDisplInBase(0, kWrite, structNo, modelNo, modeNo, nodeNo, displace);
}
int CVexaBase::PutNodeAccel(int structNo, int nodeNo, int code, int number, CNodeAccel* accel) {
    return NodeAccelInBase(0, kWrite, structNo, nodeNo, code, number, accel);
}
int CVexaBase::PutSectForce(int structNo, int elementNo, double xOverL, int code, int number, int limitState,
                            int longTermNo, double forces[6]) {
    return SectionForceInBase(0, kWrite, structNo, elementNo, xOverL, code, number, limitState, longTermNo, forces);
}
int CVexaBase::PutSectionRes(int structNo, int elementNo, double xOverL, int code, int number, CSectionRes* res) {
    return SectResInBase(0, kWrite, structNo, elementNo, xOverL, code, number, res);
}
// None of the copy members above calls this or the three Put members that follow it; they serve
// other users of the receiver.
int CVexaBase::PutTrafTrackPosRes(int structNo, int elementNo, double xOverL, int trafLoadNo, int trackNo,
                                  int positionIndex, std::string* text) {
    return TrafTrackPosResInBase(0, kWrite, structNo, elementNo, xOverL, trafLoadNo, trackNo, positionIndex, text);
}
// Here the pointer must lead to 20 integers, which the compiler does not check either.
int CVexaBase::PutGovSortComb(int structNo, int elementNo, double xOverL, int lineNo, int values[20]) {
    return GovSortCombInBase(0, kWrite, structNo, elementNo, xOverL, lineNo, values);
}
int CVexaBase::PutLoadcaseModeRes(int structNo, int loadcaseNo, int modelNo, CModeRes* res) {
    return LoadcaseModeResInBase(0, kWrite, structNo, loadcaseNo, modelNo, res);
}
int CVexaBase::PutModelElemRes(int structNo, int modelNo, CModelElemRes* res) {
    return ModelElemResInBase(0, kWrite, structNo, modelNo, res);
}

// --- The result store as a receiver

int CStoreReceiver::RefuseCopy(const std::string& why) {
    // The first reason stays: after "a" and then "b" the text is still "a". An empty reason leaves
    // the field empty, so a later one can fill it. The fixed 0 lets a caller return this call
    // directly as its refusal.
    if (m_Refusal.empty()) m_Refusal = why;
    return 0;
}
// The store offers members of the same names and argument order as a base, so these forwards
// mirror the ones above, with BASE_WRITE in place of kWrite. They too pass open flag 0 and leave
// opening to the caller.
int CStoreReceiver::PutDisplace(int structNo, int nodeNo, int code, int number, CDisplace* displace) {
    return m_Store.NodeDisplaceInBase(0, BASE_WRITE, structNo, nodeNo, code, number, displace);
}
int CStoreReceiver::PutReaction(int structNo, int nodeNo, int code, int number, double values[6]) {
    return m_Store.NodeReactionInBase(0, BASE_WRITE, structNo, nodeNo, code, number, values);
}
int CStoreReceiver::PutEigenModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) {
    return m_Store.EigenModeDisplInBase(0, BASE_WRITE, structNo, modelNo, modeNo, nodeNo, displace);
}
int CStoreReceiver::PutBucklingModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) {
    return m_Store.BucklingModeDisplInBase(0, BASE_WRITE, structNo, modelNo, modeNo, nodeNo, displace);
}
int CStoreReceiver::PutNodeAccel(int structNo, int nodeNo, int code, int number, CNodeAccel* accel) {
    return m_Store.NodeAccelInBase(0, BASE_WRITE, structNo, nodeNo, code, number, accel);
}
int CStoreReceiver::PutSectForce(int structNo, int elementNo, double xOverL, int code, int number, int limitState,
                                 int longTermNo, double forces[6]) {
    return m_Store.SectionForceInBase(0, BASE_WRITE, structNo, elementNo, xOverL, code, number, limitState, longTermNo,
                                      forces);
}
// Returns the store's own answer; when it is 0, the copy logs a refusal and goes on to the next
// record.
int CStoreReceiver::PutSectionRes(int structNo, int elementNo, double xOverL, int code, int number, CSectionRes* res) {
    return m_Store.SectResInBase(0, BASE_WRITE, structNo, elementNo, xOverL, code, number, res);
}
int CStoreReceiver::PutTrafTrackPosRes(int structNo, int elementNo, double xOverL, int trafLoadNo, int trackNo,
                                       int positionIndex, std::string* text) {
    return m_Store.TrafTrackPosResInBase(0, BASE_WRITE, structNo, elementNo, xOverL, trafLoadNo, trackNo, positionIndex,
                                         text);
}
int CStoreReceiver::PutGovSortComb(int structNo, int elementNo, double xOverL, int lineNo, int values[20]) {
    return m_Store.GovSortCombInBase(0, BASE_WRITE, structNo, elementNo, xOverL, lineNo, values);
}
int CStoreReceiver::PutLoadcaseModeRes(int structNo, int loadcaseNo, int modelNo, CModeRes* res) {
    return m_Store.LoadcaseModeResInBase(0, BASE_WRITE, structNo, loadcaseNo, modelNo, res);
}
int CStoreReceiver::PutModelElemRes(int structNo, int modelNo, CModelElemRes* res) {
    return m_Store.ModelElemResInBase(0, BASE_WRITE, structNo, modelNo, res);
}
