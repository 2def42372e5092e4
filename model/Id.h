#pragma once
// CId: the identity of one changed or requested record of a project model, or of a group of
// records: an object-kind code (CID_...), an action (BASE_...) and ten 1-based numbers that locate
// the record (number 1 the model number, number 2 the object number, number 3 a station or x/L).
// The same action values are the operation codes of the model database.
//
// A CId handed to CStructure::AddChange belongs to AddChange from then on; one in the model's
// change list belongs to that list. CId never reaches into the model.
#include <string>

#include "model/ObjListNumber.h"

// Object-kind codes; parameter and type kinds come in pairs, x0 one object and x1 all of the kind.
enum : int {
    CID_CONCR_MAT_PAR = 110, CID_ALL_CONCR_MAT_PAR = 111,
    CID_REINF_MAT_PAR = 120, CID_ALL_REINF_MAT_PAR = 121,
    CID_PREST_MAT_PAR = 130, CID_ALL_PREST_MAT_PAR = 131,
    CID_STEEL_MAT_PAR = 105, CID_ALL_STEEL_MAT_PAR = 106,
    CID_CONCR_DES_PAR = 140, CID_ALL_CONCR_DES_PAR = 141,
    CID_STEEL_DES_PAR = 145, CID_ALL_STEEL_DES_PAR = 146,
    CID_REINF_DES_PAR = 150, CID_ALL_REINF_DES_PAR = 151,
    CID_PREST_DES_PAR = 160, CID_ALL_PREST_DES_PAR = 161,
    CID_SECT_DES_PAR = 170, CID_ALL_SECT_DES_PAR = 171,
    CID_REINF_TYPE = 180, CID_ALL_REINF_TYPE = 181,
    CID_SHEAR_REINF_TYPE = 190, CID_ALL_SHEAR_REINF_TYPE = 191,
    CID_DESIGN_SETUP = 200, CID_ALL_DESIGN_SETUP = 201,
    CID_CHART = 210, CID_ALL_CHART = 211,
    CID_REF_LINE = 301, CID_ALL_REF_LINE = 302, CID_ALL_REF_LINE_GEOM = 303, CID_AXIS = 304,
    CID_ALL_AXIS = 305, CID_KEY_SECTION = 306, CID_ALL_FRAME_KEY_SECTIONS = 307, CID_POLY_LINE = 308,
    CID_SECTION_POINT = 309, CID_REINF_GROUP = 310, CID_PREST_GROUP = 311, CID_SHEAR_REINF = 312,
    CID_SHEAR_AREA = 313, CID_TORSION_AREA = 314, CID_SUB_AREA = 315,
    CID_NODE = 401, CID_ALL_NODES = 402, CID_ELEMENT = 403, CID_ALL_ELEMENTS = 404,
    CID_ALL_POS_ELEMENTS = 405, CID_DESIGN_SECT = 406, CID_ALL_DESIGN_SECT = 407, CID_ALL_TENDONS = 409,
    CID_LOADCASE = 501, CID_ALL_LOADCASES = 502, CID_TRAFLOAD = 503, CID_ALL_TRAFLOADS = 504,
    CID_TRAFLINE = 505, CID_ALL_TRAFLINES = 506, CID_DYNLOAD = 507, CID_ALL_DYNLOADS = 508,
    CID_ALL_CREEP_COMB = 510, CID_ALL_CREEP_LOAD = 512,
    CID_ALL_WIND_SPECTRAS = 520, CID_ALL_EQ_SPECTRAS = 521,
    CID_LOADCOMB = 601, CID_ALL_LOADCOMBS = 602, CID_ALL_ORD_LOADCOMB = 603, CID_SORT_COMB = 604,
    CID_ALL_SORT_COMB = 605, CID_SORT_COMB_LINE = 606, CID_ALL_SORT_COMB_LINE = 607,
    CID_MODELS = 701, CID_ALL_MODELS = 702, CID_CALC_GROUP = 703, CID_ALL_CALC_GROUP = 704,
    CID_ANALYSIS = 705, CID_ALL_ANALYSIS = 706, CID_ANSETUP = 707, CID_ALL_ANSETUP = 708,
    CID_CALC_SECTION_RES = 801, CID_ALL_CALC_SECTION_RES = 802, CID_ALL_EXT_DESIGN_FORCE = 803,
    CID_ALL_EXT_FRAME_DISPL = 804, CID_ALL_EXT_FRAME_FORCE = 805,
    CID_CALC_LOADCASE_RES = 806, CID_ALL_CALC_LOADCASE_RES = 807,
    CID_CALC_LOADCOMB_RES = 808, CID_ALL_CALC_LOADCOMB_RES = 809,
    CID_CALC_SORT_COMB_RES = 810, CID_ALL_CALC_SORT_COMB_RES = 811,
    CID_CALC_SORT_LINE_RES = 812, CID_ALL_CALC_SORT_LINE_RES = 813,
    CID_EIGEN_MODES = 820, CID_ALL_EIGEN_MODES = 821, CID_EIGEN_MODE_RES = 822,
    CID_ALL_EIGEN_MODE_RES = 823, CID_BUCKLING_MODE_RES = 826, CID_ALL_BUCKLING_MODE_RES = 827,
    CID_MODEL_ELEM_RES = 850, CID_ALL_MODEL_ELEM_RES = 851,
    CID_ALL_RESULTS = 899, CID_FRAME_DOC = 901, CID_DESIGN_DOC = 902,
};

// Actions; the operation codes of the model database.
enum : int {
    BASE_GET = 0, BASE_FIRST = 1, BASE_NEXT = 2, BASE_PREV = 3, BASE_LAST = 4,
    BASE_WRITE = 5, BASE_WRITE_FIRST = 5, BASE_UPDATE = 6, BASE_UPDATE_FIRST = 6,
    BASE_CUT = 7, BASE_COPY = 8, BASE_PASTE = 9, BASE_FIRST_NO_INDEX = 10, BASE_NEXT_NO_INDEX = 11,
    BASE_GET_ELEMENT = 20, BASE_WRITE_ELEMENT = 25, BASE_DEL_NO_INDEX = 98, BASE_DELETE = 99,
};

class CId {
public:
    static constexpr int kNumbers = 10;

    CId() = default;
    // Puts `no` into number 2; number 1 stays 0.0.
    CId(int no, int code, int action);
    // Copies numbers, code and action; the program id is not copied.
    CId(const CId& other);
    CId& operator=(const CId&) = delete;
    virtual ~CId() = default;

    // Number i, 1-based (1 to 10); an index outside that range reads 0.0 and writes nothing.
    void SetNo(int i, double value);
    double GetNo(int i) const;
    void SetCode(int code) { m_Code = code; }
    int GetCode() const { return m_Code; }
    void SetAction(int action) { m_Action = action; }
    int GetAction() const { return m_Action; }
    void SetActiveApp(int app) { m_ActiveApp = app; }
    int GetActiveApp() const { return m_ActiveApp; }

    int IsModified() const { return m_Action == 1 ? 1 : 0; }
    int IsRemoved() const { return m_Action == 2 ? 1 : 0; }
    // Same code and every number within 1e-5 (strictly); actions are not compared.
    int IsEqual(const CId* other) const;
    // 1 when `other` (a write) rewrites every object of the kind this identity names.
    int IsWriteAllOfSameCode(const CId* other) const;
    // One listing line: action and code names, program id and numbers 1 to 3.
    int GetIdString(std::string* out) const;

    // Names of codes and actions ("" when a value has none).
    static const char* CodeName(int code);
    static const char* ActionName(int action);

private:
    double m_No[kNumbers] = {};
    int m_Code = 0;
    int m_Action = 0;
    int m_ActiveApp = 0;  // no constructor sets it; 0 until SetActiveApp
};
// A change is filed under its object number (number 2), as the project's change list files it.
template <>
struct ObjListNumber<CId> {
    static int Of(const CId& o) { return static_cast<int>(o.GetNo(2)); }
};
