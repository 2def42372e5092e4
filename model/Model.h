#pragma once
// CModel: a numbered, named sub-model of the frame: a set of element numbers, the numbers of the
// models it was composed from, its modifications, and the eigen and buckling modes the analyses found
// for it. Model 0 stands for the whole structure (every positive element and every node).
// CModelModify: one modification of a model's element and node copies (supports, slaves, joints,
// sections, masses, axial forces, wind areas) over a range of node or element numbers.
//
// A model never changes the structure's own elements and nodes: ExpandModel fills a calculation
// frame's lists with copies and modifies only those copies.
//
// The modification list of a model is its inherited part followed by its own part. The inherited part
// holds copies of the modifications of the models it depends on, in the order of its dependency array;
// each copy keeps the model number of the record it was copied from, so an entry whose model number
// differs from the model's own number is inherited. CStructure::ReCalcAllModelDependencies rebuilds
// the inherited part from scratch (one call or ten give the same list); writers that store the list
// and read it back keep that property as long as they keep each entry's model number.
#include <memory>
#include <string>
#include <vector>

#include "model/Node.h"
#include "model/ObjListNumber.h"

class CBucklingMode;
class CDisplace;
class CEigenMode;
class CElement;
class CModel;
class CModelModify;
class CStructure;

using CElementList = std::vector<std::unique_ptr<CElement>>;
using CModelList = std::vector<std::unique_ptr<CModel>>;
using CModelModifyList = std::vector<std::unique_ptr<CModelModify>>;
using CEigenModeList = std::vector<std::unique_ptr<CEigenMode>>;
using CBucklingModeList = std::vector<std::unique_ptr<CBucklingMode>>;

// Modification types.
enum : int {
    MODIFY_SUPPORT = 1,           // node fixity from a six-digit pattern in D1
    MODIFY_SLAVE = 2,             // node slave of master D1 + k * D2
    MODIFY_JOINT = 10,            // element joint codes D1, D2
    MODIFY_SECTION = 11,          // element section D1 + k * D2 of reference line 0
    MODIFY_MASS_ADD = 20,         // append a mass
    MODIFY_MASS_SET = 21,         // replace the masses
    MODIFY_AXIAL_ADD = 30,        // append axial forces by load case
    MODIFY_AXIAL_SET = 31,        // replace the axial forces by load case
    MODIFY_AXIAL_GIVEN = 32,      // replace the axial forces by a given force
    MODIFY_AXIAL_TYPE3 = 33,      // axial records of every element other than type 1 become type 3
    MODIFY_WIND_ADD_BOTH = 40,
    MODIFY_WIND_SET_BOTH = 41,
    MODIFY_WIND_ADD_FIRST = 42,
    MODIFY_WIND_SET_FIRST = 43,
    MODIFY_WIND_ADD_SECOND = 44,
    MODIFY_WIND_SET_SECOND = 45,
};

class CModelModify {
public:
    CModelModify() = default;
    CModelModify(int model, int type) : m_Model(model), m_Type(type) {}
    CModelModify(const CModelModify& other) = default;
    CModelModify& operator=(const CModelModify& other) = default;
    virtual ~CModelModify() = default;

    int GetModel() const { return m_Model; }
    void SetModel(int model) { m_Model = model; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    void SetInterval(int from, int to, int step);
    void GetInterval(int* from, int* to, int* step) const;
    void SetValues(double d1, double d2, double d3, double d4, double d5, double d6);
    void GetValues(double* d1, double* d2, double* d3, double* d4, double* d5, double* d6) const;
    double GetData1() const { return m_D[0]; }
    double GetData2() const { return m_D[1]; }
    double GetData3() const { return m_D[2]; }
    double GetData4() const { return m_D[3]; }
    double GetData5() const { return m_D[4]; }
    double GetData6() const { return m_D[5]; }


private:
    int m_Model = -1;
    int m_Type = -1;
    int m_From = 0;
    int m_To = 0;
    int m_Step = 0;
    double m_D[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

class CModel {
public:
    CModel();
    // Only model 0 records the numbers of the listed elements.
    CModel(int no, const std::string& name, const CElementList* elements);
    // A model composed from a base: its element numbers, its number as the only dependency and copies of
    // its modifications; no modes.
    CModel(int no, const std::string& name, const CModel& base);
    CModel(const CModel& other);
    CModel& operator=(const CModel&) = delete;
    virtual ~CModel();

    int GetModelNo() const { return m_No; }
    // Renumbers the model's own modifications with it.
    void SetModelNo(int no);
    std::string GetModelName() const { return m_Name; }
    void SetModelName(const std::string& name) { m_Name = name; }
    int GetNoOfModes() const { return m_NoOfModes; }
    void SetNoOfModes(int n) { m_NoOfModes = n; }
    int GetNoOfBucklingModes() const { return m_NoOfBucklingModes; }
    void SetNoOfBucklingModes(int n) { m_NoOfBucklingModes = n; }

    std::vector<int>* GetElementNoArray() { return &m_ElementNos; }
    void SetElementNoArray(const std::vector<int>& numbers) { m_ElementNos = numbers; }
    std::vector<int>* GetDepModelNoArray() { return &m_DepModelNos; }
    void SetDepModelNoArray(const std::vector<int>& numbers) { m_DepModelNos = numbers; }
    CModelModifyList* GetModelModifyList() { return &m_ModifyList; }
    // Takes the entries of the given list (the model owns what it is given); its old entries are deleted.
    void SetModelModifyList(CModelModifyList&& list);
    // 1 when the entry was copied from another model (its model number is not this model's).
    int IsInheritedModify(const CModelModify* modify) const { return modify && modify->GetModel() != m_No ? 1 : 0; }
    CEigenModeList* GetEigenModeList() { return &m_EigenModes; }
    CBucklingModeList* GetBucklingModeList() { return &m_BucklingModes; }

    // Appends unless present; 1.
    int AddElementNo(int no);
    // Appends the number of every listed element with a positive number (no duplicate test).
    void AddElementByList(const CElementList* elements);
    // Removes every entry equal to the number; 1.
    int DeleteElementNo(int no);
    int AddDepModelNo(int no);
    int DeleteDepModelNo(int no);
    int AddModel(CModel* other);
    int DeleteModel(CModel* other);

    // Fills the element and node lists with modified copies. Model >= 1: 1 only when every step succeeds.
    // Model 0: copies of every positive element and every node; the result is 0. Negative model: 0.
    int ExpandModel(CStructure* structure, CElementList* elements, CNodeList* nodes);
    int ExpandElementList(CStructure* structure, CElementList* elements);
    int ExpandNodeList(CStructure* structure, CElementList* elements, CNodeList* nodes);
    int ImplementModelModify(CStructure* structure, CElementList* elements, CNodeList* nodes);

    // Insert in ascending number order; a copy with a number already in the list is deleted instead.
    static void AddNodeSortedInList(CNodeList* list, std::unique_ptr<CNode> node);
    static void AddElementSortedInList(CElementList* list, std::unique_ptr<CElement> element);
    static CNode* GetNodePtr(int no, CNodeList* list);
    static CElement* GetElementPtr(int no, CElementList* list);
    // reverse 0: a <= b; otherwise a >= b.
    static int LE(int reverse, int a, int b) { return reverse == 0 ? (a <= b ? 1 : 0) : (a >= b ? 1 : 0); }

    void DeleteAllModelModify();
    void DeleteAllEigenModes();
    void DeleteAllBucklingModes();
    // Take ownership; ascending mode number, equal numbers in arrival order.
    void AddEigenMode(std::unique_ptr<CEigenMode> mode);
    void AddBucklingMode(std::unique_ptr<CBucklingMode> mode);
    CEigenMode* GetEigenModePtr(int modeNo);
    CBucklingMode* GetBucklingModePtr(int modeNo);
    // Mean of the mode's displacement records of the two nodes, into out; 0 when any is missing.
    int CalcModeMidValue(int modeNo, int node1, int node2, CDisplace* out);

private:
    int m_No = -1;
    std::string m_Name;
    int m_NoOfModes = 0;
    int m_NoOfBucklingModes = 0;
    std::vector<int> m_ElementNos;
    std::vector<int> m_DepModelNos;
    CModelModifyList m_ModifyList;
    CEigenModeList m_EigenModes;
    CBucklingModeList m_BucklingModes;
};
VX_OBJLIST_NUMBER(CModel, GetModelNo);
