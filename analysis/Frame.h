#pragma once
// CFrame: the calculation frame, the working copy of a model (elements, nodes, load cases) that an
// analysis runs on and that the three-dimensional frame view draws. This header holds its view
// side: its own drawing attributes, the view transform that turns global points into view
// coordinates, the ten drawing colours and the arrow primitive of the frame view.
//
// The frame owns its lists and its own copy of the drawing attributes; it points at the structure
// it was made from and never changes it. Filling the lists from a model (the model expansion) and
// the analyses belong to the analysis side of the frame and are not part of this data model yet.
#include <memory>
#include <string>

#include "analysis/Element.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "platform/DrawDC.h"

class CFrameDrawAtt;
class CMemResBase;
class CStructure;
class CTrafLoad;
namespace vx {
class CStaticText;
}

class CFrame {
public:
    // A frame of the structure; its own attributes are a copy of those given, or defaults.
    CFrame(CStructure* structure, CFrameDrawAtt* att);
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;
    virtual ~CFrame();

    // --- plain fields
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    CStructure* GetStructurePtr() const { return m_Structure; }
    void SetStructurePtr(CStructure* s) { m_Structure = s; }
    int GetModelNo() const { return m_ModelNo; }
    void SetModelNo(int no);
    int GetAnType() const { return m_AnType; }
    void SetAnType(int type) { m_AnType = type; }

    CElementList* GetElementList() { return &m_Elements; }
    CNodeList* GetNodeList() { return &m_Nodes; }
    CLoadcaseList* GetLoadcaseList() { return &m_Loadcases; }
    // Look-ups by number in the frame's own lists; null when missing.
    CNode* GetNodePtr(int no) const;
    CElement* GetElementPtr(int no) const;
    CLoadcase* GetLoadcasePtr(int no) const;
    // Relinks the frame's copies: element node pointers, element lengths, mass and load element
    // pointers (the argument is not used).
    void UpdatePointers(int unused = 0);

    // --- traffic (analysis/TrafEval.cpp)
    // The temporary store of a traffic analysis's unit-load results: made for the system analysis
    // of a traffic frame, read and released by the traffic evaluation; null otherwise.
    CMemResBase* GetTrafResBasePtr() const { return m_TrafResBase.get(); }
    // Makes a new empty store of type 2 for this frame (releasing the one held) and returns it.
    CMemResBase* MakeTrafResBase();
    void DeleteTrafResBase();
    // Evaluates the traffic load at every design section from the unit-load results in the traffic
    // store and writes the results T .. T + 11 to the structure's store; 1 on success, 0 with the
    // reason appended to `errors`. Releases the traffic store on every path.
    int CalcTrafSectForces(CTrafLoad* load, vx::CStaticText* status, std::string* errors = nullptr);
    // x/L of design section `index` (0-based) of the frame's element; 0 when either is missing.
    int GetXoverLBySectIndex(int index, int elementNo, double* xOverL) const;

    // --- own drawing attributes (never null) and the values forwarded to them
    CFrameDrawAtt* GetFrameDrawAtt() const { return m_Att.get(); }
    // Takes ownership and deletes the attributes held so far; null is refused.
    void SetFrameDrawAtt(CFrameDrawAtt* att);
    double GetScaling() const;
    void SetScaling(double s);
    double GetRatio() const;
    void SetRatio(double r);
    double GetDrawExt() const;
    void SetDrawExt(double e);
    double GetDisplPlotFac() const;
    double GetMaxLoad(int loadType) const;
    void SetMaxLoad(int loadType, double value);

    // --- view transform
    // Builds the rotation matrix from the angles of the given attributes (null: the own) and stores
    // it in the own attributes.
    void MakeRotationMatrix(CFrameDrawAtt* att);
    // Local system of the line p1-p2 with p3 giving the second direction; identity when degenerate.
    static void CalcGenRotMatrix(const double p1[3], const double p2[3], const double p3[3], double out[3][3]);
    // Global point to its components along the rotated axes, in place.
    void CalcRotCoord(double p[3]) const;
    // Global point to view coordinates (horizontal, vertical, depth) in logical units, in place.
    void CalcRotViewCoord(double p[3]) const;
    // atan2 of the view direction from p1 to p2 (radians); the inputs are not changed.
    double CalcViewDirection(const double p1[3], const double p2[3]) const;

    // --- drawing
    // The ten drawing colours, colour 1 to 10 in entries 0 to 9.
    static void CreateTenColors(vx::COLORREF colors[10]);
    // Arrow with its head at the tip (first point) and its shaft to the tail, both given in global
    // coordinates and overwritten with the view coordinates drawn (times ratio and scaling).
    // Types: 1 plain, 2 hollow shaft, 3 two heads, 4 and 9 no head, 5 no shaft, 6 neither;
    // 10 added draws a filled dot at the tail. The pen and brush are the caller's.
    void DrawArrow(vx::CDC* dc, CFrameDrawAtt* att, int type, double* tip, double* tail);

private:
    std::string m_Name;
    CStructure* m_Structure = nullptr; // not owned
    int m_ModelNo = 0;
    int m_AnType = 1;
    std::unique_ptr<CFrameDrawAtt> m_Att;
    CElementList m_Elements;
    CNodeList m_Nodes;
    CLoadcaseList m_Loadcases;
    std::unique_ptr<CMemResBase> m_TrafResBase;
};
