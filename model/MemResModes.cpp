// CMemResBase: the results of modes (kinds 4, 5 and 6 of the kind table): the eigen and buckling
// mode shapes of a model, read node by node or a mode at a time; the mode results of dynamic load
// cases; and the model-element results (buckling lengths), kept beside the tree.
#include "model/MemResBase.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "model/Displace.h"
#include "model/ModeRes.h"
#include "platform/MessageBox.h"

#include "model/MemResStore.h"

using namespace memres;

int CMemResBase::SetEigenModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    return Put(kEigenModes, {code, modelNo, modeNo, node}, 0.0, displace);
}
int CMemResBase::GetEigenModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    return Fetch(kEigenModes, {code, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::SetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, const CDisplace* displace) {
    return Put(kBucklingModes, {code, modelNo, modeNo, node}, 0.0, displace);
}
int CMemResBase::GetBucklingModeDisplace(int code, int modelNo, int modeNo, int node, CDisplace* displace) const {
    return Fetch(kBucklingModes, {code, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::ReadModeShape(int content, int modelNo, int modeNo, const std::vector<int>& nodes, double* values,
                               std::vector<char>* found) const {
    if (found) found->assign(nodes.size(), 0);
    if (values) std::fill(values, values + 6 * nodes.size(), 0.0);
    if (content != kEigenModes && content != kBucklingModes) return 0;
    const CMemResNode* codeNode = GetCodeResNode(KindNodeOf(content), RES_CODE_LOADCASE);
    const CMemResNode* modelNode = codeNode ? codeNode->GetChildByID(modelNo) : nullptr;
    const CMemResNode* modeNode = modelNode ? modelNode->GetChildByID(modeNo) : nullptr;
    return ReadNodeRecords(modeNode, nodes, values, found);
}

// A load case keeps one mode record per eigen mode: the record's own mode number is the last key,
// on reading too (a reader names the mode it wants in the record it passes).
int CMemResBase::SetModeRes(int code, int modelNo, int loadcaseNo, const CModeRes* modeRes) {
    return Put(kModeResults, {code, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}
int CMemResBase::GetModeRes(int code, int modelNo, int loadcaseNo, CModeRes* modeRes) const {
    return Fetch(kModeResults, {code, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}

int CMemResBase::EigenModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                      CDisplace* displace) {
    return Access(kEigenModeDisplInBase, action, 0, {0, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::BucklingModeDisplInBase(int, int action, int, int modelNo, int modeNo, int node,
                                         CDisplace* displace) {
    return Access(kBucklingModeDisplInBase, action, 0, {0, modelNo, modeNo, node}, 0.0, displace);
}

int CMemResBase::LoadcaseModeResInBase(int, int action, int, int loadcaseNo, int modelNo, CModeRes* modeRes) {
    return Access(kLoadcaseModeResInBase, action, 0, {0, modelNo, loadcaseNo, ModeKey(modeRes)}, 0.0, modeRes);
}

// Model-element results are kept beside the tree: they carry the buckling lengths of a model's last
// buckling analysis to the listings and to later runs of other types, which keep them.
int CMemResBase::ModelElemResInBase(int, int action, int, int modelNo, CModelElemRes* result) {
    if (IsWrite(action)) {
        if (!result) return 0;
        m_ModelElemRes[{modelNo, result->GetElementNo()}] = std::make_unique<CModelElemRes>(*result);
        return 1;
    }
    if (action == BASE_GET) {
        if (!result) return 0;
        auto it = m_ModelElemRes.find({modelNo, result->GetElementNo()});
        if (it == m_ModelElemRes.end()) return 0;
        *result = *it->second;
        return 1;
    }
    if (action == BASE_DELETE) {
        if (result) {
            m_ModelElemRes.erase({modelNo, result->GetElementNo()});
        } else {
            auto it = m_ModelElemRes.lower_bound({modelNo, INT_MIN});
            while (it != m_ModelElemRes.end() && it->first.first == modelNo) it = m_ModelElemRes.erase(it);
        }
        return 1;
    }
    vx::MessageBox("Unsupported access code for result-handling!", "", vx::MB_OK | vx::MB_ICONERROR);
    return 1;
}

namespace {
int RetrieveModeDispl(const CMemResNode* codeNode, int modelNo, int modeNo,
                      std::vector<std::unique_ptr<CDisplace>>* list, bool setNodeNo) {
    if (!list || !codeNode) return 0;
    const CMemResNode* modelNode = codeNode->GetChildByID(modelNo);
    const CMemResNode* modeNode = modelNode ? modelNode->GetChildByID(modeNo) : nullptr;
    if (!modeNode) return 1;
    for (int i = 0; i < modeNode->GetSize(); ++i) {
        auto held = std::make_unique<CDisplace>();
        if (!modeNode->ReadLeaf(i, held.get())) continue;
        if (setNodeNo) held->SetNodeNo(modeNode->GetSlotID(i));
        list->push_back(std::move(held));
    }
    return 1;
}
}  // namespace

int CMemResBase::RetrieveEigenModeDisplList(int, int, int modelNo, int modeNo,
                                            std::vector<std::unique_ptr<CDisplace>>* list) const {
    return RetrieveModeDispl(GetCodeResNode(RES_ITEM_EIGEN_MODES, 1), modelNo, modeNo, list, true);
}

int CMemResBase::RetrieveBucklingModeDisplList(int, int, int modelNo, int modeNo,
                                               std::vector<std::unique_ptr<CDisplace>>* list) const {
    return RetrieveModeDispl(GetCodeResNode(RES_ITEM_BUCKLING_MODES, 1), modelNo, modeNo, list, false);
}
