#pragma once
// CDesignSection: a point along a beam element (x/L and global coordinates) at which design forces and
// section design results are held, each in an owned list ascending by load-combination number.
//
// An element owns its design sections; a design section owns the forces and results in its lists.
// Ordered insertion puts a new object behind every object with the same key; look-ups take the first
// (oldest) match.
#include <memory>
#include <vector>

#include "model/Force.h"
#include "model/OwnedRecord.h"

class CSectionRes;

using CSectionResList = std::vector<COwnedRecord<CSectionRes>>;

// The x/L a design section may stand at, for a command line and a document line alike: 0 to 1,
// with a slack of 1e-5 at both ends that a walk of additions reaches by rounding (20 steps of 0.05
// from 0 end at 1.0000000000000002).
inline bool IsDesignSectionXoverL(double xOverL) { return xOverL >= -0.00001 && xOverL <= 1.00001; }

class CDesignSection {
public:
    CDesignSection() = default;
    explicit CDesignSection(double xOverL) : m_XoverL(xOverL) {}
    CDesignSection(double x, double y, double z, double xOverL) : m_X(x), m_Y(y), m_Z(z), m_XoverL(xOverL) {}
    // Deep copy of both lists, in order.
    CDesignSection(const CDesignSection& other);
    CDesignSection& operator=(const CDesignSection&) = delete;
    virtual ~CDesignSection();

    void SetX(double x) { m_X = x; }
    void SetY(double y) { m_Y = y; }
    void SetZ(double z) { m_Z = z; }
    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    double GetZ() const { return m_Z; }
    void SetXoverL(double x) { m_XoverL = x; }
    double GetXoverL() const { return m_XoverL; }
    void SetIsASteelSection(int flag) { m_IsASteelSection = flag; }
    int GetIsASteelSection() const { return m_IsASteelSection; }
    void SetNodeDisplace(int node) { m_NodeDisplace = node; }
    int GetNodeDisplace() const { return m_NodeDisplace; }

    CForceList* GetForceList() { return &m_ForceList; }
    CSectionResList* GetSectionResList() { return &m_SectionResList; }

    // The first force with that load-combination number; null when none.
    CForce* GetForce(int loadCombNo) const;
    // Copies the six components of the first force with that number; 0 (array untouched) when none.
    int GetSectForces(int loadCombNo, double* forces) const;
    // Makes a force with the number and the six components (other fields 0) and inserts it in order.
    void AddSectForces(int loadCombNo, const double* forces);
    // Inserts a force the caller made; the section owns it from then on.
    void AddSectForceObject(std::unique_ptr<CForce> force);

    // The first result with that load-combination number; null when none.
    template <class R = CSectionRes>
    R* GetSectionRes(int loadCombNo) const {
        for (const auto& res : m_SectionResList) {
            R* r = static_cast<R*>(res.Get());
            if (r && r->GetLoadCombNo() == loadCombNo) return r;
        }
        return nullptr;
    }
    // Inserts a result ordered by its load-combination number; the section owns it from then on.
    template <class R>
    void AddSectionResObject(std::unique_ptr<R> result) {
        if (!result) return;
        const int key = result->GetLoadCombNo();
        const R* last = m_SectionResList.empty() ? nullptr : static_cast<const R*>(m_SectionResList.back().Get());
        if (m_SectionResList.empty() || (last && last->GetLoadCombNo() <= key)) {
            m_SectionResList.push_back(COwnedRecord<CSectionRes>(result.release()));
            return;
        }
        auto it = m_SectionResList.begin();
        for (; it != m_SectionResList.end(); ++it) {
            const R* r = static_cast<const R*>(it->Get());
            if (r && r->GetLoadCombNo() > key) break;
        }
        m_SectionResList.insert(it, COwnedRecord<CSectionRes>(result.release()));
    }

private:
    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Z = 0.0;
    double m_XoverL = 0.0;
    CForceList m_ForceList;
    CSectionResList m_SectionResList;
    int m_IsASteelSection = 0;
    int m_NodeDisplace = 0;
};
