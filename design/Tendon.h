#pragma once
// CTendon: a numbered prestressing tendon (or a group of parallel tendons) of the frame model.
// The project root owns the tendons by number. This is the tendon's input: kind, steel and duct,
// group, position rule, geometry rows in the L and N directions of the elements, stressing and
// loss parameters; the element geometry, the forces and losses it computes from them belong to the
// tendon operations.
//
// Units: area mm², duct diameter and group spacings and offsets mm, grout strength MPa, stresses
// and relaxation levels per cent of the steel strength, creep and shrinkage per mille, wedge
// draw-in m.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/TendonGeom.h"

class CTendon {
public:
    CTendon() = default;
    // Type 0 post-tensioned, 1 pre-tensioned; type 2 is an external post-tensioned tendon.
    CTendon(int no, int type) : m_No(no), m_Type(type == 2 ? 0 : type), m_External(type == 2 ? 1 : 0) {}
    CTendon(int no, const std::string& name) : m_No(no), m_Name(name) {}
    // Copies every field and every geometry row; the copies point to the new tendon.
    CTendon(const CTendon& o) { *this = o; }
    CTendon& operator=(const CTendon& o) {
        if (this == &o) return *this;
        m_F = o.m_F;
        m_No = o.m_No;
        m_Name = o.m_Name;
        m_Type = o.m_Type;
        m_External = o.m_External;
        m_L.clear();
        m_N.clear();
        for (const auto& g : o.m_L) AddTendonGeomL(std::make_unique<CTendonGeom>(*g));
        for (const auto& g : o.m_N) AddTendonGeomN(std::make_unique<CTendonGeom>(*g));
        return *this;
    }
    virtual ~CTendon() = default;

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetExternal() const { return m_External; }
    void SetExternal(int external) { m_External = external; }

    // How the geometry rows give their range: 0 elements, 1 stations, 2 axes of a reference line.
    int GetGeomType() const { return m_F.geomType; }
    void SetGeomType(int v) { m_F.geomType = v; }
    int GetRefLineNo() const { return m_F.refLineNo; }
    void SetRefLineNo(int v) { m_F.refLineNo = v; }
    // What the offsets are measured from: 1 element centroid, 2 upper face, 3 lower face,
    // 4 reference line, 5 the section point RelPointNo.
    int GetRelativeType() const { return m_F.relativeType; }
    void SetRelativeType(int v) { m_F.relativeType = v; }
    int GetRelPointNo() const { return m_F.relPointNo; }
    void SetRelPointNo(int v) { m_F.relPointNo = v; }
    int GetMatParNo() const { return m_F.matParNo; }
    void SetMatParNo(int v) { m_F.matParNo = v; }
    int GetDesParNo() const { return m_F.desParNo; }
    void SetDesParNo(int v) { m_F.desParNo = v; }
    double GetArea() const { return m_F.area; }
    void SetArea(double v) { m_F.area = v; }
    double GetDuctDiameter() const { return m_F.ductDiameter; }
    void SetDuctDiameter(double v) { m_F.ductDiameter = v; }
    double GetGroutStrength() const { return m_F.groutStrength; }
    void SetGroutStrength(double v) { m_F.groutStrength = v; }
    int GetNoOfTendons() const { return m_F.noOfTendons; }
    void SetNoOfTendons(int v) { m_F.noOfTendons = v; }
    double GetSpaceLDir() const { return m_F.spaceLDir; }
    void SetSpaceLDir(double v) { m_F.spaceLDir = v; }
    double GetSpaceNDir() const { return m_F.spaceNDir; }
    void SetSpaceNDir(double v) { m_F.spaceNDir = v; }
    // The tendon this one is placed relative to (0 none), with the offsets from it.
    int GetConnectTendon() const { return m_F.connectTendon; }
    void SetConnectTendon(int v) { m_F.connectTendon = v; }
    double GetLOffset() const { return m_F.lOffset; }
    void SetLOffset(double v) { m_F.lOffset = v; }
    double GetNOffset() const { return m_F.nOffset; }
    void SetNOffset(double v) { m_F.nOffset = v; }

    double GetStress1() const { return m_F.stress1; }
    void SetStress1(double v) { m_F.stress1 = v; }
    double GetStress2() const { return m_F.stress2; }
    void SetStress2(double v) { m_F.stress2 = v; }
    // 1 end 1 stressed before end 2, 2 end 2 before end 1.
    int GetStressCode() const { return m_F.stressCode; }
    void SetStressCode(int v) { m_F.stressCode = v; }

    // Friction, wobble, wedge draw-in (both ends), creep, shrinkage, relaxation S0, S1 and T1.
    void SetLossParam(double friction, double wobble, double wedge, double creep, double shrinkage, double s0, double s1,
                      double t1) {
        m_F.friction = friction;
        m_F.wobble = wobble;
        m_F.wedge1 = m_F.wedge2 = wedge;
        m_F.creep = creep;
        m_F.shrinkage = shrinkage;
        m_F.relaxS0 = s0;
        m_F.relaxS1 = s1;
        m_F.relaxT1 = t1;
    }
    std::array<double, 8> GetLossParam() const {
        return {m_F.friction, m_F.wobble, m_F.wedge1, m_F.creep, m_F.shrinkage, m_F.relaxS0, m_F.relaxS1, m_F.relaxT1};
    }

    // Geometry rows in the L and N directions, in the order given; the tendon owns them.
    int AddTendonGeomL(std::unique_ptr<CTendonGeom> g) { return Add(m_L, std::move(g)); }
    int AddTendonGeomN(std::unique_ptr<CTendonGeom> g) { return Add(m_N, std::move(g)); }
    const std::vector<std::unique_ptr<CTendonGeom>>* GetL_GeomList() const { return &m_L; }
    const std::vector<std::unique_ptr<CTendonGeom>>* GetN_GeomList() const { return &m_N; }
    void DeleteAllGeom() {
        m_L.clear();
        m_N.clear();
    }

private:
    int Add(std::vector<std::unique_ptr<CTendonGeom>>& list, std::unique_ptr<CTendonGeom> g) {
        if (!g) return 0;
        g->SetTendonPtr(this);
        list.push_back(std::move(g));
        return 1;
    }

    int m_No = 0;
    std::string m_Name;
    int m_Type = 0;
    int m_External = 0;
    struct Fields {
        int geomType = 0, refLineNo = 0, relativeType = 1, relPointNo = -1;
        int matParNo = 1, desParNo = 1;
        double area = 0.0, ductDiameter = 0.0, groutStrength = 0.0;
        int noOfTendons = 1;
        double spaceLDir = 0.0, spaceNDir = 0.0;
        int connectTendon = 0;
        double lOffset = 0.0, nOffset = 0.0;
        double stress1 = 0.0, stress2 = 0.0;
        int stressCode = 1;
        double friction = 0.2, wobble = 0.002, creep = 0.0, shrinkage = 0.0, wedge1 = 0.006, wedge2 = 0.006;
        double relaxS0 = 0.0, relaxS1 = 0.0, relaxT1 = 0.0;
    } m_F;
    std::vector<std::unique_ptr<CTendonGeom>> m_L, m_N;
};
