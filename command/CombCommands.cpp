// Command handlers and value checks of ordinary load combinations: ORDCOMB and CALCCOMB.
//
// ORDCOMB builds a combination over several lines: the first line that names a number creates it
// (number, name, limit state), later lines add terms, and a term named again has its factors
// summed. The value check runs every test of the line even after a warning, so that a warning
// never lets a refused value (a kind outside 1 and 2, a combination of itself) through.
// CALCCOMB reads and checks its line, then refuses it: combination results come from the frame
// analysis, which is not part of this build, and the results already stored are left untouched.
#include <memory>
#include <string>

#include "platform/NumberRange.h"
#include "command/StructureCmd.h"
#include "model/Loadcomb.h"
#include "model/Id.h"
#include "model/Structure.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;

}  // namespace

int CStructureCmd::OrdcombDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const int no = WholeOrZero(v[0]), limitState = WholeOrZero(v[1]), kind = WholeOrZero(v[2]);
    int result = 0;
    if (limitState < 0 || limitState > 3) {
        Message(3321, showBoxes, limitState, 0.0, nullptr);
        return -2;
    }
    CLoadcomb* comb = m_structure->GetLoadcombPtr(no);
    if (comb && comb->GetLimitState() != limitState) {
        Message(2016, showBoxes, no, 0.0, nullptr);
        result = -1;
    }
    if (kind < 1 || kind > 2) {
        Message(3322, showBoxes, kind, 0.0, nullptr);
        return -2;
    }
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        if (n <= 0)
            continue;
        if (kind == 1 && !m_structure->GetLoadcasePtr(n)) {
            Message(2029, showBoxes, n, 0.0, nullptr);
            result = -1;
        } else if (kind == 2) {
            if (n == no) {
                Message(3503, showBoxes, n, 0.0, nullptr);
                return -2;
            }
            if (!m_structure->GetLoadcombPtr(n)) {
                Message(2028, showBoxes, n, 0.0, nullptr);
                result = -1;
            }
        }
    }
    if (comb && comb->GetExternal()) {
        Message(3504, showBoxes, no, 0.0, nullptr);
        return -2;
    }
    if (m_warnLevel >= 2 && comb) {
        for (int i = 3; i <= 7; i += 2) {
            const int n = WholeOrZero(v[i]);
            if (n > 0 && comb->GetLoadFactPtr(n, kind))
                Message(kind == 1 ? 1101 : 1102, showBoxes, n, 0.0, nullptr);
        }
    }
    return result;
}

int CStructureCmd::CalccombDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1)
        return 0;
    const int what = WholeOrZero(v[0]);
    if (what != -1 && (what < 1 || what > 3)) {
        Message(3328, showBoxes, what, 0.0, nullptr);
        return -2;
    }
    return 0;
}

int CStructureCmd::Ordcomb(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0.0, 0, 0.0, 0, 0.0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r != 0)
        return r;
    r = DataCheck(30, v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int no = WholeOrZero(v[0]), kind = WholeOrZero(v[2]);
    if (!m_structure->GetLoadcombPtr(no))
        m_structure->AddLoadcomb(std::make_unique<CLoadcomb>(no, name.substr(0, kNameLength), WholeOrZero(v[1])));
    CLoadcomb* comb = m_structure->GetLoadcombPtr(no);
    if (!comb)
        return -2;
    for (int i = 3; i <= 7; i += 2) {
        const int n = WholeOrZero(v[i]);
        if (n <= 0)
            continue;
        if (CLoadfact* fact = comb->GetLoadFactPtr(n, kind))
            fact->SetFact(fact->GetFact() + v[i + 1]);
        else
            comb->AddLoadfact(new CLoadfact(n, kind, v[i + 1]));
    }
    AddChange(CID_ALL_ORD_LOADCOMB, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Calccomb(std::string& rest, int showBoxes)
{
    double v[20] = {1};
    std::string name;
    int r = CommandValues(rest, v, 1, name, showBoxes);
    if (r < 0)
        return r;
    r = DataCheck(54, v, showBoxes);
    if (r < -1)
        return r;
    // A valid line, but combination results need the frame analysis: refuse rather than pretend.
    return NotAvailable("CALCCOMB", showBoxes);
}
