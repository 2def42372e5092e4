#pragma once
// CNode: one point of the structural model (number, global coordinates in m, six fixity codes,
// optional placement on a reference line) with the displacement results loaded onto it for display.
// CNodeAccel: one acceleration result of a node for one load combination.
//
// The project root owns the nodes of a project; a calculation frame owns its own copies. A node owns
// its displacement records and nothing else. Fixity codes: 0 free, 1 fixed, -m slave of master node m
// (then all six codes hold -m). A node never reaches into the model that owns it.
#include <memory>
#include <vector>

#include "model/ListHook.h"

class CDisplace;
class CFrame;
class CFrameDrawAtt;
class CNode;
namespace vx { class CDC; }

using CNodeList = std::vector<std::unique_ptr<CNode>>;
using CDisplaceList = std::vector<std::unique_ptr<CDisplace>>;

class CNode {
public:
    CNode();
    CNode(int no, double x, double y, double z);
    CNode(const CNode& other);
    CNode& operator=(const CNode&) = delete;
    virtual ~CNode();

    int GetNo() const { return m_No; }
    // A listed node tells its list, so that look-ups by number stay right after a renumbering.
    void SetNo(int no) {
        const int old = m_No;
        m_No = no;
        if (old != no) m_ListHook.Changed(this, old);
    }
    CListHook& ListHook() { return m_ListHook; }
    int GetState() const { return m_State; }
    void SetState(int state) { m_State = state; }
    int GetVisible() const { return m_Visible; }
    void SetVisible(int visible) { m_Visible = visible; }

    // Degree of freedom 0..5: translation X, Y, Z, rotation X, Y, Z.
    int GetFix(int dof) const { return m_Fix[dof]; }
    void SetFix(int dof, int code) { m_Fix[dof] = code; }
    int* GetFixArray() { return m_Fix; }
    void NoBoundCond();

    double GetX() const { return m_XYZ[0]; }
    double GetY() const { return m_XYZ[1]; }
    double GetZ() const { return m_XYZ[2]; }
    void SetX(double x) { m_XYZ[0] = x; }
    void SetY(double y) { m_XYZ[1] = y; }
    void SetZ(double z) { m_XYZ[2] = z; }
    double* GetXYZ() { return m_XYZ; }

    double GetViewX() const { return m_ViewXYZ[0]; }
    double GetViewY() const { return m_ViewXYZ[1]; }
    double GetViewZ() const { return m_ViewXYZ[2]; }
    double* GetViewXYZ() { return m_ViewXYZ; }

    int GetRefLineNo() const { return m_RefLineNo; }
    void SetRefLineNo(int no) { m_RefLineNo = no; }
    double GetDeltaM() const { return m_DeltaM; }
    void SetDeltaM(double d) { m_DeltaM = d; }
    double GetDeltaN() const { return m_DeltaN; }
    void SetDeltaN(double d) { m_DeltaN = d; }
    double GetStationNo() const { return m_StationNo; }
    void SetStationNo(double station) { m_StationNo = station; }
    int GetRefLineConnect() const { return m_RefLineConnect; }
    void SetRefLineConnect(int connect) { m_RefLineConnect = connect; }
    // Offset (m) from the reference-line point at the node's station to the node; three values.
    void GetRefLineOffset(double* offset) const;
    void SetRefLineOffset(const double* offset);
    double GetSortDisplace() const { return m_SortDisplace; }
    void SetSortDisplace(double d) { m_SortDisplace = d; }

    CDisplaceList* GetDisplaceList() { return &m_DisplaceList; }
    // First displacement record of the load case or combination; null when none.
    CDisplace* GetDisplacePtr(int loadComb);
    // Resultant translation of the first matching record; -1.0 when none matches.
    double GetDisplacement(int loadComb);
    void EmptyDisplaceList();

    // View coordinates for drawing, then those of every displacement record; the scale comes from
    // the given settings or the frame's own.
    void CalcViewCoord(CFrame* frame, CFrameDrawAtt* att);
    // Draws the node into the frame view: its supports, a filled dot and its number (settings may be
    // null: the frame's own are used). Drawing never changes the node.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame);
    // The support symbol of one fixed degree of freedom (0..2 translations, 3..5 rotations).
    void DrawBoundCond(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int dof);

private:
    int m_No = 0;
    CListHook m_ListHook;  // set by the list that holds the node
    int m_State = 1;
    int m_Visible = 1;
    int m_Fix[6] = {0, 0, 0, 0, 0, 0};
    double m_XYZ[3] = {0.0, 0.0, 0.0};
    double m_ViewXYZ[3] = {0.0, 0.0, 0.0};
    int m_RefLineNo = 0;
    double m_DeltaM = 0.0;
    double m_DeltaN = 0.0;
    double m_StationNo = 0.0;
    int m_RefLineConnect = 0;
    double m_RefLineOffset[3] = {0.0, 0.0, 0.0};
    double m_SortDisplace = 0.0;
    CDisplaceList m_DisplaceList;
};

class CNodeAccel {
public:
    CNodeAccel() = default;
    // Note the order of the integers: load combination, code, node number.
    CNodeAccel(int loadComb, int code, int nodeNo, double ux, double uy, double uz, double rotx, double roty,
               double rotz);
    CNodeAccel(const CNodeAccel& other) = default;
    CNodeAccel& operator=(const CNodeAccel& other) = default;
    virtual ~CNodeAccel() = default;

    int GetNodeNo() const { return m_NodeNo; }
    void SetNodeNo(int no) { m_NodeNo = no; }
    int GetLoadComb() const { return m_LoadComb; }
    void SetLoadComb(int no) { m_LoadComb = no; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }

    double GetAccUx() const { return m_Acc[0]; }
    double GetAccUy() const { return m_Acc[1]; }
    double GetAccUz() const { return m_Acc[2]; }
    double GetAccRotx() const { return m_Acc[3]; }
    double GetAccRoty() const { return m_Acc[4]; }
    double GetAccRotz() const { return m_Acc[5]; }
    void SetAccUx(double v) { m_Acc[0] = v; }
    void SetAccUy(double v) { m_Acc[1] = v; }
    void SetAccUz(double v) { m_Acc[2] = v; }
    void SetAccRotx(double v) { m_Acc[3] = v; }
    void SetAccRoty(double v) { m_Acc[4] = v; }
    void SetAccRotz(double v) { m_Acc[5] = v; }

    double GetViewX() const { return m_ViewXYZ[0]; }
    double GetViewY() const { return m_ViewXYZ[1]; }
    double GetViewZ() const { return m_ViewXYZ[2]; }
    // For a copy kept apart (the result store); otherwise only the view computation writes them.
    void SetViewCoord(double x, double y, double z) {
        m_ViewXYZ[0] = x;
        m_ViewXYZ[1] = y;
        m_ViewXYZ[2] = z;
    }

    // Here the node number comes first; values: Ux, Uy, Uz, Rotx, Roty, Rotz.
    void SetAccValues(int nodeNo, int code, int loadComb, const double* values);
    // 0 Ux, 1 Uy, 2 Uz, 3 Rotx, 4 Roty, any other index Rotz.
    double GetDisp(int index) const;
    // Copies every field of the source; a null source clears every field.
    void Copy(const CNodeAccel* source);

    // nodeXYZ: the node's X, Y, Z. The view scale is the fixed 10000, not the map-mode scaling.
    void CalcViewCoord(CFrame* frame, CFrameDrawAtt* att, const double* nodeXYZ);
    // Writes the acceleration label at the view point, on text row `row`; maxNo numbers a maximum.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int row, int maxNo);

private:
    int m_NodeNo = 0;
    int m_LoadComb = 0;
    int m_Code = 0;
    double m_Acc[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_ViewXYZ[3] = {0.0, 0.0, 0.0};
};
