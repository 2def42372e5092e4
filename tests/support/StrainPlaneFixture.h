#pragma once
// A project under NS-EN 1992-1-1 (code 105) with its default sets (B35: fcd = 0.85 x 35 / 1.5 =
// 19.8333 MPa in ULS, eps c2 2.0, eps cu2 3.5 per mille, n 2; B500NC class 3 on the inclined
// curve: fyd 434.783, ftd 452.174 MPa, eps yd 2.1739, eps su 30 per mille; prestressing steel
// fp0.1k 1640, ft 1860 MPa, Ep 195000 MPa, gamma 1.15) and one key section made as a user makes
// it: a rectangle (type 11) 300 x 500 mm at station 10 with two groups of 3 bars of 16 mm
// (201.062 mm² each), clear covers 42 mm: group 1 on the bottom face, group 2 on the top face,
// so the bars lie at x -0.1, 0, 0.1 m and y -0.2 (group 1) and +0.2 m (group 2).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "tests/support/CommandFixture.h"

class StrainPlaneFixture : public CommandFixture {
protected:
    static constexpr double kPi = 3.14159265359;
    static constexpr double kBarArea = kPi * 16.0 * 16.0 / 4.0;  // 201.062 mm²
    static constexpr double kFcd = 0.85 * 35000.0 / 1.5;         // kN/m²

    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(105);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 300, 500\r\n"
                         "RETYP, 30, 1, 3, 1, 16\r\n"
                         "RE, 1, 10, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 1, 10, 1, 1, 1, -1, 30, 0\r\n"
                         "RE, 1, 10, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 1, 10, 2, 1, 1, -1, 30, 0\r\n"))
            << m_messages;
    }
    CKeySection& Key() { return *m_model->GetKeySectionPtr(1, 10); }
    // The work section of the key section, updated (bars laid out, properties computed) and with its
    // temporary lists made at angle 0.
    std::unique_ptr<CWorkSection> Work() {
        auto w = std::make_unique<CWorkSection>(m_model.get(), Key(), nullptr);
        w->Update(0);
        w->ClearTempLists();
        w->MakeTempLists();
        return w;
    }
    // Puts the strain plane (eps per mille at the centre, kappa per mille per m, phi rad) into the
    // section's record.
    static void SetPlane(CWorkSection& w, double eps, double kappa, double phi) {
        CSectionRes* r = w.GetSectionRes();
        r->SetEps(eps);
        r->SetKappa(kappa);
        r->SetPhi(phi);
    }
};
