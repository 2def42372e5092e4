// The command-text writer's design setups: setups, options, sections and combinations, section
// forces and the design conversion.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace ascii {

bool SameSetup(const CDesignSetup& a, const CDesignSetup& b) {
    return a.GetNo() == b.GetNo() && a.GetName() == b.GetName() && a.GetType() == b.GetType() && a.GetCombCode() == b.GetCombCode() &&
           *a.GetSectionArrayPtr() == *b.GetSectionArrayPtr() && *a.GetULSArrayPtr() == *b.GetULSArrayPtr() &&
           *a.GetPLSArrayPtr() == *b.GetPLSArrayPtr() && *a.GetSLSArrayPtr() == *b.GetSLSArrayPtr() &&
           a.GetSlender() == b.GetSlender() && a.GetShear() == b.GetShear() && a.GetLockTypes() == b.GetLockTypes() &&
           a.GetLockShearTypes() == b.GetLockShearTypes() && a.GetTorsion() == b.GetTorsion() &&
           a.GetSortMaxMin() == b.GetSortMaxMin() && a.GetShearOrd() == b.GetShearOrd() &&
           a.GetTorsionOrd() == b.GetTorsionOrd() && a.GetOrdSpacing() == b.GetOrdSpacing() &&
           a.GetShearSpacing() == b.GetShearSpacing() && a.GetCrack() == b.GetCrack() && a.GetStepCompr() == b.GetStepCompr() &&
           a.GetOrdFirstType() == b.GetOrdFirstType() && a.GetShearFirstType() == b.GetShearFirstType() &&
           a.GetCalcTendons() == b.GetCalcTendons() && a.GetGivenTendons() == b.GetGivenTendons() &&
           a.GetLongLosses() == b.GetLongLosses();
}

// The design setups that make lines: every setup but one equal to the default setup of its number
// (in either language), which a new project already holds, so that an empty project stays the
// frame, PROJECT and DCCONV lines.
std::vector<const CDesignSetup*> UserSetups(Writer& w) {
    std::vector<const CDesignSetup*> user;
    if (w.s.GetDesignSetupList()->IsEmpty()) return user;
    auto english = Defaults(w.s, 2), norwegian = Defaults(w.s, 1);
    for (const CDesignSetup* setup : *w.s.GetDesignSetupList()) {
        const CDesignSetup* e = english->GetDesignSetupPtr(setup->GetNo());
        const CDesignSetup* n = norwegian->GetDesignSetupPtr(setup->GetNo());
        if ((e && SameSetup(*setup, *e)) || (n && SameSetup(*setup, *n))) continue;
        user.push_back(setup);
    }
    return user;
}

// A setup whose section rows were all deleted has type -1 ("no kind yet"), which DCSETUP does not
// take; with no rows it selects nothing under either type, so it is written as type 0.
void Dcsetup(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        const int code = d->GetCombCode();
        const int type = d->GetType() == -1 ? 0 : d->GetType();
        if (code == 2 || code == 4)
            w.Linef("DCSETUP, %d, %d, %d, %s\r\n", d->GetNo(), type, code == 2 ? 1 : 2, Quote(d->GetName()).c_str());
        else
            w.NotYet("DCSETUP");  // no line makes a setup of another combination code
    }
}

// ShearOrd, TorsionOrd and OrdSpacing take positions 17 to 19 only when one of them is set, so
// that the lines of setups without them stay as they were.
void Dcopt(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        std::string line = vx::Format("DCOPT, %d, CONCR, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d", d->GetNo(),
                                      d->GetShear(), d->GetTorsion(), d->GetSortMaxMin(), d->GetSlender(), d->GetLockTypes(),
                                      d->GetCrack(), d->GetStepCompr(), d->GetOrdFirstType(), d->GetLockShearTypes(),
                                      d->GetShearSpacing(), d->GetShearFirstType(), d->GetCalcTendons(), d->GetGivenTendons(),
                                      d->GetLongLosses());
        if (d->GetShearOrd() != 0 || d->GetTorsionOrd() != 0 || d->GetOrdSpacing() != 0)
            line += vx::Format(", %d, %d, %d", d->GetShearOrd(), d->GetTorsionOrd(), d->GetOrdSpacing());
        w.Line(line + "\r\n");
    }
}

// A range whose end lies below its start is turned around by the reader's check (the end becomes
// the start), so such a row would not read back: it is written and named.
void Dcsect(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w))
        for (const CDesignSetup::SectionRow& r : *d->GetSectionArrayPtr()) {
            w.Linef("DCSECT, %d, %s, %s, %s, %s\r\n", d->GetNo(), Num("%.0lf", r[0]).c_str(), Num("%.0lf", r[1]).c_str(),
                    Num("%.3lf", r[2]).c_str(), Num("%.3lf", r[3]).c_str());
            if ((std::trunc(r[0]) > 0 && r[1] < r[0]) || (std::trunc(r[2]) >= 1 && r[3] < r[2])) w.NotYet("DCSECT");
        }
}

void Dccomb(Writer& w) {
    for (const CDesignSetup* d : UserSetups(w)) {
        const std::pair<const char*, const std::vector<CDesignSetup::CombRow>*> runs[] = {
            {"ULS", d->GetULSArrayPtr()}, {"PLS", d->GetPLSArrayPtr()}, {"SLS", d->GetSLSArrayPtr()}};
        for (const auto& [word, rows] : runs)
            for (const CDesignSetup::CombRow& r : *rows) {
                w.Linef("DCCOMB, %d, %s, %d, %d\r\n", d->GetNo(), word, r[0], r[1]);
                if (r[0] > 0 && r[1] < r[0]) w.NotYet("DCCOMB");  // turned around on reading, as DCSECT
            }
    }
}

// External design forces: every section force of the result store filed under the design code on
// an element numbered below 0 (a design section of reference line 0).
void Sectforce(Writer& w) {
    constexpr int kDesignForceCode = 16;
    const CMemResBase* store = w.s.GetMemResBasePtr();
    if (!store) return;
    const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_SECT_FORCE, kDesignForceCode);
    if (!codeNode) return;
    std::set<int> elements;
    for (int n = 0; n < codeNode->GetSize(); ++n)
        if (const CMemResNode* numberNode = codeNode->GetChild(n))
            for (int e = 0; e < numberNode->GetSize(); ++e)
                if (const CMemResNode* el = numberNode->GetChild(e); el && el->GetID() < 0) elements.insert(-el->GetID());
    for (int positive : elements) {
        std::vector<std::unique_ptr<CForce>> list;
        store->RetrieveSectionForceList(0, w.s.GetNo(), -positive, 0.0, kDesignForceCode, &list);
        for (const auto& f : list) {
            const int ls = f->GetLimitState();
            std::string text = vx::Format("SECTFORCE, %d, %s, %d, %d", f->GetLoadCombNo(), WordOrNumber(LimitStateWord(ls), ls).c_str(),
                                          -f->GetElementNo(), f->GetLongTermCombNo());
            for (int i : {1, 3, 5, 0, 2, 4}) text += ", " + Num("%.2lf", f->GetForce(i));
            w.Line(text + "\r\n");
        }
    }
}


void Dcconv(Writer& w) {
    double o[6];
    w.s.GetConvOptions(o);
    w.Linef("DCCONV, %d, %s, %s, %s, %d\r\n", static_cast<int>(o[0]), Num("%lf", o[1]).c_str(), Num("%lf", o[2]).c_str(),
                      Num("%lf", o[3]).c_str(), static_cast<int>(o[4]));
}

}  // namespace ascii
