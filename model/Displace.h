#pragma once
// CDisplace: the six displacement components of one node under one load case or combination (or one
// mode shape value), with the displaced position in view coordinates. The unit in which the solver,
// the combinations, the modes and the result store exchange displacements.
// CDisplaceInfo: one largest-displacement entry of the frame view.
// CDrawInfo: one entry of a plot-selection list (a load case, tendon or combination with a result code).
//
// Plain value records; whoever holds them in a list deletes them. Translations in m, rotations in rad.
#include <memory>
#include <vector>

class CDisplace;
class CFrame;
class CFrameDrawAtt;
namespace vx { class CDC; }
using CDisplaceList = std::vector<std::unique_ptr<CDisplace>>;

class CDisplace {
public:
    CDisplace() = default;
    // Load combination, code, node number (in this order), then Ux, Uy, Uz, Rotx, Roty, Rotz.
    CDisplace(int loadComb, int code, int nodeNo, double ux, double uy, double uz, double rotx, double roty,
              double rotz);
    CDisplace(const CDisplace& other) = default;
    CDisplace& operator=(const CDisplace& other) = default;
    virtual ~CDisplace() = default;

    // Node number, code, load combination (in this order, unlike the constructor), then six values
    // Ux..Rotz; the view coordinates stay.
    void SetValues(int nodeNo, int code, int loadComb, const double* values);
    // Copies all twelve fields; null sets every one of them to 0.
    void Copy(const CDisplace* other);
    // 0 Ux, 1 Uy, 2 Uz, 3 Rotx, 4 Roty; every other index gives Rotz.
    double GetDisp(int index) const;
    // Rotates both vectors by the 3x3 matrix (new_i = sum_j m[i][j] old_j).
    void Transform(const double m[3][3]);
    // The displaced position in view coordinates: the node's model position (nodeXYZ, m) plus the
    // translations times the plot factor (of the given settings, else the frame's) and the frame's
    // animation factor, turned into the view and scaled like the node itself. Rotations play no part.
    void CalcViewCoord(CFrame* frame, CFrameDrawAtt* att, const double* nodeXYZ);
    // Writes the label at the displaced position on text row `row` (rows are 1/250 of the drawing
    // extent apart): "LC n: x.x mm" under label mode 3, else "Max n" or, for maxNo 0, "Max" ("Umaks"
    // in styles 20 and 21). Font, alignment and background are the caller's.
    void DrawMe(vx::CDC* dc, CFrameDrawAtt* att, CFrame* frame, int row, int maxNo) const;

    int GetNodeNo() const { return m_NodeNo; }
    void SetNodeNo(int no) { m_NodeNo = no; }
    int GetLoadComb() const { return m_LoadComb; }
    void SetLoadComb(int no) { m_LoadComb = no; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }
    double GetUx() const { return m_U[0]; }
    double GetUy() const { return m_U[1]; }
    double GetUz() const { return m_U[2]; }
    double GetRotx() const { return m_U[3]; }
    double GetRoty() const { return m_U[4]; }
    double GetRotz() const { return m_U[5]; }
    void SetUx(double v) { m_U[0] = v; }
    void SetUy(double v) { m_U[1] = v; }
    void SetUz(double v) { m_U[2] = v; }
    void SetRotx(double v) { m_U[3] = v; }
    void SetRoty(double v) { m_U[4] = v; }
    void SetRotz(double v) { m_U[5] = v; }
    double GetViewX() const { return m_View[0]; }
    double GetViewY() const { return m_View[1]; }
    double GetViewZ() const { return m_View[2]; }
    // Only the view computation writes the view coordinates.
    void SetViewCoord(double x, double y, double z) {
        m_View[0] = x;
        m_View[1] = y;
        m_View[2] = z;
    }

private:
    int m_NodeNo = 0;
    int m_LoadComb = 0;
    int m_Code = 0;
    double m_U[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_View[3] = {0.0, 0.0, 0.0};
};

class CDisplaceInfo {
public:
    CDisplaceInfo() = default;
    CDisplaceInfo(int loadComb, int nodeNo, double maxDispl)
        : m_LoadComb(loadComb), m_NodeNo(nodeNo), m_MaxDispl(maxDispl) {}
    CDisplaceInfo(const CDisplaceInfo& other) = default;
    CDisplaceInfo& operator=(const CDisplaceInfo& other) = default;
    virtual ~CDisplaceInfo() = default;

    int GetLoadComb() const { return m_LoadComb; }
    void SetLoadComb(int no) { m_LoadComb = no; }
    int GetNodeNo() const { return m_NodeNo; }
    void SetNodeNo(int no) { m_NodeNo = no; }
    double GetMaxDispl() const { return m_MaxDispl; }
    void SetMaxDispl(double d) { m_MaxDispl = d; }

private:
    int m_LoadComb = 0;
    int m_NodeNo = 0;
    double m_MaxDispl = 0.0;  // m, length of the translation vector
};

class CDrawInfo {
public:
    CDrawInfo() = default;
    explicit CDrawInfo(int loadcaseNo) : m_No(loadcaseNo) {}
    CDrawInfo(const CDrawInfo& other) = default;
    CDrawInfo& operator=(const CDrawInfo& other) = default;
    virtual ~CDrawInfo() = default;

    // Load-case number and item number are one field.
    int GetLoadcaseNo() const { return m_No; }
    void SetLoadcaseNo(int no) { m_No = no; }
    int GetItemNo() const { return m_No; }
    void SetItemNo(int no) { m_No = no; }
    int GetCode() const { return m_Code; }
    void SetCode(int code) { m_Code = code; }

private:
    int m_No = 0;
    int m_Code = 0;
};
