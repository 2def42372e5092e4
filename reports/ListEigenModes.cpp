// Listing of the calculated eigenmodes of every model (505): per model a frequency table
// (frequency, circular frequency, period) and a mass table (the six modal masses, their sum and the
// modal stiffness). A failed mode is named in the frequency table and left out of the mass table.
#include "model/EigenMode.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "reports/ListServer.h"

int CListServer::MakeModelEigenModeListing(std::string& text) {
    text.clear();
    text += "\r\n";
    text += "CALCULATED EIGENMODES:\r\n";
    if (!m_Structure || !m_Structure->GetModelList()) return 1;
    for (CModel* model : *m_Structure->GetModelList()) {
        if (!model) continue;
        std::string freq, mass;
        CEigenModeList* modes = model->GetEigenModeList();
        if (!modes->empty()) {
            freq += vx::Format("\r\n%-12s%-4d%3s%8s\r\n", "Model no.:", model->GetModelNo(), "",
                               model->GetModelName().c_str());
            freq += vx::Format("%s\r\n", "--------------------------------");
            freq += vx::Format("%-6s %8s %8s %8s \r\n", "Mode:", "Freq.", "Omega", "Period");
            freq += vx::Format("%-6s %8s %8s %8s\r\n", "", "[Hz]", "[rad/s]", "[sec.]");
            const char* massFmt = "%-6s %12s %12s %12s %12s %12s %12s %12s %12s\r\n";
            mass += vx::Format(massFmt, "Mode:", "Modal MX", "Modal MY", "Modal MZ", "Modal RMX", "Modal RMY",
                               "Modal RMZ", "Sum Modal", "Modal K");
            mass += vx::Format(massFmt, "", "[ton]", "[ton]", "[ton]", "[ton]", "[ton]", "[ton]", "[ton]", "[kN/m]");
        }
        for (const auto& mode : *modes) {
            if (!mode) continue;
            if (mode->GetCalcStatus() == -1) {
                freq += vx::Format("%8i %s\r\n", mode->GetEigenModeNo(), " Failed!");
                continue;
            }
            const double f = mode->GetEigenFreq();
            double m[6] = {};
            mode->GetModalMass(m);
            const double sum = m[0] + m[1] + m[2] + m[3] + m[4] + m[5];
            // A frequency of 0 has no period.
            if (f != 0.0)
                freq += vx::Format("%6i %8.3f %8.3f %8.3f\r\n", mode->GetEigenModeNo(), f, (f + f) * vx::kPi, 1.0 / f);
            else
                freq += vx::Format("%6i %8.3f %8.3f %8s\r\n", mode->GetEigenModeNo(), f, 0.0, "-");
            mass +=
                vx::Format("%6i %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f\r\n", mode->GetEigenModeNo(),
                           m[0], m[1], m[2], m[3], m[4], m[5], sum, (vx::kTwoPi * f) * (vx::kTwoPi * f) * sum);
        }
        text += freq;
        text += "\r\n";
        text += mass;
        text += "\r\n";
    }
    return 1;
}
