// The tendon listings: the tendon-by-tendon listings, which hand each tendon to its own listing
// writer (CTendon::ListTendonData) with a listing kind, and the total amount of prestressing steel.
// The interval selects tendons by number. The listings of what the design sections take from the
// tendons (reports/ListDesignTendons.cpp) are told first of the tendons whose forces are no result
// (TellTendonsWithoutForce).
//
// Tendon by tendon (ListEachTendon), for each tendon in list order that passes the interval:
//  1. a working text is emptied;
//  2. except in the summary, the tendon is recomputed (geometry and losses, all long-term losses);
//  3. a listing of forces leaves out a tendon whose forces are no result (its force fault): the
//     fault takes its place in the text and goes to the server's left-out texts;
//  4. the tendon writes into the working text, which is appended to the caller's text.
#include "design/MatPar.h"
#include "design/Tendon.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

namespace {

// What one tendon-by-tendon listing asks of each tendon.
struct EachTendon {
    int full;             // the full data block, or only the title line
    int kind;             // the listing kind the tendon writer gets
    bool update;          // recompute the tendon first
    const char* trailer;  // appended after each tendon
    bool forces;          // the listing shows the tendon's forces or what they give
};

// 1 when at least one tendon was listed.
int ListEachTendon(const CListServer& server, CStructure* structure, std::string& text, const EachTendon& how,
                   std::string& leftOut) {
    if (!structure || !structure->GetTendonList() || structure->GetTendonList()->IsEmpty()) return 0;
    int listed = 0;
    for (CTendon* t : *structure->GetTendonList()) {
        if (!t || !server.CheckInterval(t->GetNo())) continue;
        // 1.
        std::string one;
        // 2. A tendon that cannot be recomputed still lists what its geometry says about it.
        if (how.update) t->Update(structure, 0, CTendon::kDefaultLossCode);
        // 3.
        if (how.forces && !t->GetForceFault().empty()) {
            const std::string fault = t->GetForceFault() + "\r\n";
            text += "\r\n*** Error ***\r\n" + fault + "\r\n";
            leftOut += fault;
            listed = 1;
            continue;
        }
        // 4.
        t->ListTendonData(&one, how.full, structure, how.kind);
        text += one;
        text += how.trailer;
        listed = 1;
    }
    return listed;
}

}  // namespace

int CListServer::MakeTendonListing(std::string& text) {
    return ListEachTendon(*this, m_Structure, text, {1, 0, false, "\r\n\r\n", false}, m_LeftOut);
}

int CListServer::MakeTendonLossesListing(std::string& text, int code) {
    return ListEachTendon(*this, m_Structure, text, {1, code, true, "", true}, m_LeftOut);
}

int CListServer::MakeTendonGeomListing(std::string& text, int code) {
    // The elongations come with the title line only; 1111 lists the input alone.
    return ListEachTendon(*this, m_Structure, text, {code == 1110 ? 0 : 1, code, true, "", code != 1111}, m_LeftOut);
}

int CListServer::MakeTendonGeomDetailListing(std::string& text) {
    // Axis and tendon points only: no force.
    return ListEachTendon(*this, m_Structure, text, {1, 1105, true, "", false}, m_LeftOut);
}

int CListServer::MakeTendonLoadListing(std::string& text) {
    return ListEachTendon(*this, m_Structure, text, {1, 1106, true, "", true}, m_LeftOut);
}

void CListServer::TellTendonsWithoutForce(std::string& text) {
    if (!m_Structure || !m_Structure->GetTendonList()) return;
    for (CTendon* t : *m_Structure->GetTendonList()) {
        if (!t) continue;
        if (!t->IsUpdate(0, CTendon::kDefaultLossCode)) t->Update(m_Structure, 0, CTendon::kDefaultLossCode);
        if (t->GetForceFault().empty()) continue;
        const std::string fault = t->GetForceFault() + "\r\n";
        text += "\r\n*** Error ***\r\n" + fault + "\r\n";
        m_LeftOut += fault;
    }
}

int CListServer::MakeTendonAmountListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetTendonList() || m_Structure->GetTendonList()->IsEmpty()) return 0;
    int listed = 0;
    int sumN = 0, sumAct = 0, sumPas = 0;
    double sumAmount = 0.0, sumLength = 0.0;
    for (CTendon* t : *m_Structure->GetTendonList()) {
        if (!t || !CheckInterval(t->GetNo())) continue;
        if (!listed)
            text += vx::Format("%5s %-20s %9s %9s %9s %5s %9s %9s %5s %5s\r\n", " No:", "Name:", "Length", "Area",
                               "S02", "n", "[MNm]", " [m] ", " Act.", " Pas.");
        listed = 1;
        const int n = t->GetNoOfTendons();
        const double L = t->CalcTendonLength(), A = t->GetArea();
        // Fsk in kN/m2; a tendon without a prestressing set takes the strength its forces use.
        const double Fsk = t->GetFp(m_Structure) * 1000.0;
        const int active = (t->GetStress1() > 0.0 ? 1 : 0) + (t->GetStress2() > 0.0 ? 1 : 0);
        const int act = n * active, pas = n * (2 - active);
        const double amount = A * Fsk * L * 1e-9 * n;
        text += vx::Format("%5i %-20s %9.3f %9.3f %9.3f %5i %9.3f %9.3f %5i %5i\r\n", t->GetNo(), t->GetName().c_str(),
                           L, n * A, Fsk / 1000.0, n, amount, n * L, act, pas);
        sumN += n;
        sumAmount += amount;
        sumLength += n * L;
        sumAct += act;
        sumPas += pas;
    }
    text += vx::Format("%5s %20s %9s %9s %9s %5i %9.3f %9.3f %5i %5i\r\n", "", "", "", "", "Sum:  ", sumN, sumAmount,
                       sumLength, sumAct, sumPas);
    return listed;
}
