#pragma once
// CResultReceiver: where stored results are copied to, a model base (CVexaBase derives from it) or
// the project's result store (CStoreReceiver over a CMemResBase). It offers one write per result
// kind, and the writers that copy the results of a structure out of a source base into it, each
// selecting by code, number, node, element section, load, line or model and calling the source's
// copy members (persistence/base/ResultCopy.cpp) with itself as the target.
//
// Model objects (load cases with their sums, combinations, sorted combinations, sort lines, traffic
// loads, design sections, charts, eigen and buckling modes) are written only into a receiving base:
// the project that owns a store holds them already.
//
// Open flags: a writer given a nonzero flag opens that side once, runs every copy inside with flag
// 0 and closes it once at the end, so that no nested close ends a scan early.
//
// Failures: a write that fails is passed over and the writer goes on; it then answers 0, and the
// first failure (kind, keys and the database's error code) is kept for CopyRefusal().
#include <string>

#include "model/EigenMode.h"
#include "model/ObjList.h"

class CDisplace;
class CElement;
class CLoadcase;
class CLoadcomb;
class CModeRes;
class CModel;
class CModelElemRes;
class CMemResBase;
class CNode;
class CNodeAccel;
class CSectionRes;
class CSortComb;
class CSortCombLine;
class CTrafLoad;
class CVexaBase;

class CResultReceiver {
public:
    virtual ~CResultReceiver() = default;

    // ---- what a receiver is
    // The receiving base; null for the result store.
    virtual CVexaBase* ReceivingBase() = 0;
    // Opens the receiver for a run of writes (1), or 0 when it cannot be opened; a store is open.
    virtual int OpenReceiver() = 0;
    virtual void CloseReceiver() = 0;
    // Records why a copy failed (the first since the last clear wins); answers 0.
    virtual int RefuseCopy(const std::string& why) = 0;
    // The failure kept by RefuseCopy, empty when none.
    virtual const std::string& CopyRefusal() const = 0;
    // " (the database's error code N)" for the receiver's last refused write; "" for a store.
    virtual std::string WriteErrorText() = 0;

    // ---- one record each, written new or over one there (1 written, 0 refused)
    virtual int PutDisplace(int structNo, int nodeNo, int code, int number, CDisplace* displace) = 0;
    virtual int PutReaction(int structNo, int nodeNo, int code, int number, double values[6]) = 0;
    virtual int PutEigenModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) = 0;
    virtual int PutBucklingModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) = 0;
    virtual int PutNodeAccel(int structNo, int nodeNo, int code, int number, CNodeAccel* accel) = 0;
    virtual int PutSectForce(int structNo, int elementNo, double xOverL, int code, int number, int limitState,
                             int longTermNo, double forces[6]) = 0;
    virtual int PutSectionRes(int structNo, int elementNo, double xOverL, int code, int number, CSectionRes* res) = 0;
    virtual int PutTrafTrackPosRes(int structNo, int elementNo, double xOverL, int trafLoadNo, int trackNo,
                                   int positionIndex, std::string* text) = 0;
    virtual int PutGovSortComb(int structNo, int elementNo, double xOverL, int lineNo, int values[20]) = 0;
    virtual int PutLoadcaseModeRes(int structNo, int loadcaseNo, int modelNo, CModeRes* res) = 0;
    virtual int PutModelElemRes(int structNo, int modelNo, CModelElemRes* res) = 0;

    // ---- writers: results of `source` copied into this receiver (1 done, 0 failed)
    // Node and element writers answer 0 for a null or empty list (the node writers also for a null
    // source), and 1 without copying when the source holds no result of the structure (but
    // WriteAllSpesSectRes, which copies without that test). The codes are `count` entries.
    int WriteSpesNodeDispl(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                           ObjList<CNode>* nodes, int count, const int codes[]);
    int WriteAllSpesNodeDispl(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CNode>* nodes,
                              int count, const int codes[]);
    int WriteSpesNodeReact(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                           ObjList<CNode>* nodes, int count, const int codes[]);
    int WriteAllSpesNodeReact(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CNode>* nodes,
                              int count, const int codes[]);
    int WriteSpesSectForces(int openFlag, int openSource, CVexaBase* source, int structNo, int number,
                            ObjList<CElement>* elements, int count, const int codes[]);
    int WriteAllSpesSectForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                               ObjList<CElement>* elements, int count, const int codes[]);
    int WriteAllSpesSectRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CElement>* elements,
                            int count, const int codes[]);
    // Codes 11 and 12; 11 and 12; 15 and 16.
    int WriteAllExtFrameDispl(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CNode>* nodes);
    int WriteAllExtFrameForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                               ObjList<CElement>* elements);
    int WriteAllExtDesignForces(int openFlag, int openSource, CVexaBase* source, int structNo,
                                ObjList<CElement>* elements);
    // The load case (into a base), its code-1 results and, for a load case of type 3, its modal
    // results; the first step that fails ends the member with 0.
    int WriteCalcLoadcaseResults(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CNode>* nodes,
                                 ObjList<CElement>* elements, CLoadcase* loadcase);
    int WriteAllCalcLoadcaseResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                    ObjList<CNode>* nodes, ObjList<CElement>* elements, ObjList<CLoadcase>* loadcases);
    // The combinations (into a base), then the 23 codes 2, 3 and 20 to 40.
    int WriteAllCalcLoadcombResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                    ObjList<CNode>* nodes, ObjList<CElement>* elements, ObjList<CLoadcomb>* loadcombs);
    int WriteAllCalcSortCombResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                    ObjList<CNode>* nodes, ObjList<CElement>* elements, ObjList<CSortComb>* sortCombs);
    int WriteAllCalcSortCombLineResults(int openFlag, int openSource, CVexaBase* source, int structNo,
                                        ObjList<CNode>* nodes, ObjList<CElement>* elements,
                                        ObjList<CSortCombLine>* lines);
    // The design sections (into a base), then the section results of every code the source holds
    // but code 1.
    int WriteAllCalcSectionRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                               ObjList<CElement>* elements);
    // Position indexes 1 to 12 of every track at every design section.
    int WriteTrafTrackPosRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CElement>* elements,
                             CTrafLoad* trafLoad);
    int WriteAllTrafTrackPosRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CNode>* nodes,
                                ObjList<CElement>* elements, ObjList<CTrafLoad>* trafLoads);
    int WriteGovSortComb(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CElement>* elements,
                         CSortCombLine* line);
    int WriteAllGovSortComb(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CElement>* elements,
                            ObjList<CSortCombLine>* lines);
    // The mode displacements of each mode, and the mode itself into a base.
    int WriteEigenModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo,
                          CEigenModeList* modes);
    int WriteAllEigenModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CModel>* models);
    int WriteBucklingModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo,
                             CBucklingModeList* modes);
    int WriteAllBucklingModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CModel>* models);
    // Every capacity chart with its lines (a base only; a store answers 1).
    int WriteAllCharts(int openFlag, int openSource, CVexaBase* source, int structNo);
    // Modal results of one load case (every model's); of every load case of type 3.
    int WriteLoadcaseModeRes(int openFlag, int openSource, CVexaBase* source, int structNo, int loadcaseNo);
    int WriteAllLoadcaseModeRes(int openFlag, int openSource, CVexaBase* source, int structNo,
                                ObjList<CLoadcase>* loadcases);
    // Model-element results of one model; of every model, or of model 0 for an empty list.
    int WriteModelElemRes(int openFlag, int openSource, CVexaBase* source, int structNo, int modelNo);
    int WriteAllModelElemRes(int openFlag, int openSource, CVexaBase* source, int structNo, ObjList<CModel>* models);

    // The result codes the combination writer copies, in their order.
    static constexpr int kLoadcombCodeCount = 23;
    static const int kLoadcombCodes[kLoadcombCodeCount];
};

// The project's result store as a receiver. The store takes no model objects and is always open.
class CStoreReceiver : public CResultReceiver {
public:
    explicit CStoreReceiver(CMemResBase& store) : m_Store(store) {}
    CVexaBase* ReceivingBase() override { return nullptr; }
    int OpenReceiver() override { return 1; }
    void CloseReceiver() override {}
    int RefuseCopy(const std::string& why) override;
    const std::string& CopyRefusal() const override { return m_Refusal; }
    void ClearRefusal() { m_Refusal.clear(); }
    std::string WriteErrorText() override { return {}; }

    int PutDisplace(int structNo, int nodeNo, int code, int number, CDisplace* displace) override;
    int PutReaction(int structNo, int nodeNo, int code, int number, double values[6]) override;
    int PutEigenModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) override;
    int PutBucklingModeDispl(int structNo, int modelNo, int modeNo, int nodeNo, CDisplace* displace) override;
    int PutNodeAccel(int structNo, int nodeNo, int code, int number, CNodeAccel* accel) override;
    int PutSectForce(int structNo, int elementNo, double xOverL, int code, int number, int limitState, int longTermNo,
                     double forces[6]) override;
    int PutSectionRes(int structNo, int elementNo, double xOverL, int code, int number, CSectionRes* res) override;
    int PutTrafTrackPosRes(int structNo, int elementNo, double xOverL, int trafLoadNo, int trackNo, int positionIndex,
                           std::string* text) override;
    int PutGovSortComb(int structNo, int elementNo, double xOverL, int lineNo, int values[20]) override;
    int PutLoadcaseModeRes(int structNo, int loadcaseNo, int modelNo, CModeRes* res) override;
    int PutModelElemRes(int structNo, int modelNo, CModelElemRes* res) override;

private:
    CMemResBase& m_Store;
    std::string m_Refusal;
};
