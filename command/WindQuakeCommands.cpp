// Command handlers and value checks of dynamic loads and their spectra: DYNWIND, EARTHQUA,
// WINDSPEC, WINDLEN, WINDTURB, WINDCOH, WINDVRTX, EQSPEC and EQSPECPT.
//
// DYNWIND and EARTHQUA each create a dynamic load case (the load case owns its CDynLoad); the
// spectrum commands create spectra or set values of the first spectrum of a number. A spectrum
// point the spectrum cannot hold (a direction other than 1 or 2, an index outside 0 to 19) is
// refused with a message at every warning level: a point that silently went nowhere would change
// the earthquake load without the engineer knowing.
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;
// The most damping a structure's vibration in wind has, as a fraction of critical damping: a
// larger DYNWIND value is most often a per cent typed as the fraction.
constexpr double kMostDampingFraction = 0.2;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Value checks

int CStructureCmd::EarthquaDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const int no = WholeOrZero(v[0]), spectrum = WholeOrZero(v[3]);
    if (no <= 0) return Refuse(3108, showBoxes);
    if (spectrum != 0 && !m_structure->GetEarthquakeSpectraPtr(spectrum)) return Refuse(3019, showBoxes, spectrum);
    // A load case of external results (DISPL, FORCE) cannot also be an earthquake: the other
    // order is refused by their check, and the written model must read back in either.
    const CLoadcase* existing = m_structure->GetLoadcasePtr(no);
    if (existing && existing->GetExternal()) return Refuse(3021, showBoxes);
    if (m_warnLevel >= 2 && m_structure->GetLoadcasePtr(no)) {
        Message(2013, showBoxes, no, 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::EqspecptDataCheck(double* v, int showBoxes)
{
    if (m_warnLevel < 1 || !m_structure)
        return 0;
    const CEarthquakeSpectra* spectrum = m_structure->GetEarthquakeSpectraPtr(WholeOrZero(v[0]));
    if (!spectrum) return Refuse(3366, showBoxes);
    if (spectrum->GetType() == 0) return Refuse(3367, showBoxes);
    const int direction = WholeOrZero(v[1]), index = WholeOrZero(v[2]);
    if (direction != 1 && direction != 2) return Refuse(3368, showBoxes);
    if (index < 0 || index >= CEarthquakeSpectra::kPointCount) return Refuse(3369, showBoxes);
    return 0;
}

// A spectrum type the model does not know is refused at every warning level: the spectrum would be
// saved and then not open again.
int CStructureCmd::WindspecDataCheck(double* v, int showBoxes)
{
    const int type = WholeOrZero(v[1]);
    if (!vx::num::FitsWhole(v[1]) || !CWindSpectra::IsKnownType(type)) return Refuse(3432, showBoxes, type);
    return 0;
}

int CStructureCmd::EqspecDataCheck(double* v, int showBoxes)
{
    if (!vx::num::FitsWhole(v[1]) || !CEarthquakeSpectra::IsKnownType(WholeOrZero(v[1])))
        return Refuse(3360, showBoxes);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Handlers

int CStructureCmd::Dynwind(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0)
        return r;
    if (!m_structure)
        return -2;
    // Load cases are numbered from 1, as the other load-case commands and a document's reader hold
    // them: a dynamic load case 0 would be saved in a document that does not open.
    if (WholeOrZero(v[0]) <= 0) return Refuse(3108, showBoxes);
    WarnWindSpeed(v[4], "DYNWIND", 5, showBoxes);
    // DYNWIND takes the damping as a fraction of critical, EARTHQUA as a per cent of it.
    if (m_warnLevel >= 1 && v[7] > kMostDampingFraction) {
        const std::string text = InLanguage(
            vx::Format("DYNWIND: the damping %g (value 8) is a fraction of critical damping, %g %%, far above a "
                       "structure's: DYNWIND takes a fraction (0.005 for 0.5 %%), EARTHQUA a per cent.",
                       v[7], 100.0 * v[7]),
            vx::Format("DYNWIND: dempingen %g (verdi 8) er en andel av kritisk demping, %g %%, langt over en "
                       "konstruksjons: DYNWIND tar en andel (0,005 for 0,5 %%), EARTHQUA en prosent.",
                       v[7], 100.0 * v[7]));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    // A spectrum of type 1 reads the roughness as a terrain category of its table.
    if (const CWindSpectra* spectrum = m_structure->GetWindSpectraPtr(WholeOrZero(v[3]));
        m_warnLevel >= 1 && spectrum && spectrum->GetType() == 1 &&
        (vx::num::WholeClamped(v[6]) < 0 || vx::num::WholeClamped(v[6]) > 4)) {
        const std::string text = InLanguage(
            vx::Format("DYNWIND: wind spectrum %d of type 1 reads the terrain roughness %g (value 7) as a terrain "
                       "category, 0 to 4: %g is none of them, so the spectrum has no roughness for it. Give a "
                       "category from 0 to 4.",
                       spectrum->GetNo(), v[6], v[6]),
            vx::Format("DYNWIND: vindspekter %d av type 1 leser terrengruheten %g (verdi 7) som en terrengkategori, "
                       "0 til 4: %g er ingen av dem, s\u00e5 spekteret har ingen ruhet for den. Gi en kategori fra 0 "
                       "til 4.",
                       spectrum->GetNo(), v[6], v[6]));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    auto dyn = std::make_unique<CDynLoad>(WholeOrZero(v[1]), WholeOrZero(v[2]), v[4], v[5], v[6], v[7]);
    dyn->SetWindSpectraNo(WholeOrZero(v[3]));
    auto lc = std::make_unique<CLoadcase>(WholeOrZero(v[0]), vx::FirstBytes(name, kNameLength), 1);
    lc->SetDynamic();
    lc->SetDynLoadPtr(std::move(dyn));
    m_structure->AddLoadcase(std::move(lc));
    AddChange(CID_ALL_DYNLOADS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Earthqua(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    auto dyn = std::make_unique<CDynLoad>(WholeOrZero(v[1]), WholeOrZero(v[2]), v[4], v[5], v[6], v[7], v[8]);
    dyn->SetEarthquakeSpectraNo(WholeOrZero(v[3]));
    auto lc = std::make_unique<CLoadcase>(WholeOrZero(v[0]), vx::FirstBytes(name, kNameLength), 1);
    lc->SetDynamic();
    lc->SetDynLoadPtr(std::move(dyn));
    m_structure->AddLoadcase(std::move(lc));  // a load case of the same number stays, this one follows
    AddChange(CID_ALL_DYNLOADS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Windspec(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 0, 1};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    // Number 0 is the default spectrum a project starts with, and the command text a project is
    // written back as leaves out every spectrum numbered 0 or less: one typed so would be kept in
    // the document but lost from the written text without a word.
    if (const int no = WholeOrZero(v[0]); no <= 0 && m_warnLevel >= 1) {
        const std::string text = InLanguage(
            vx::Format("WINDSPEC: spectrum number %d (value 1) is 0 or less; 0 is the default spectrum's, and the "
                       "command text the project is written back as (--write, the document's backup) leaves every "
                       "spectrum numbered 0 or less out. Give a number from 1.",
                       no),
            vx::Format("WINDSPEC: spekternummer %d (verdi 1) er 0 eller mindre; 0 er standardspekterets, og "
                       "kommandoteksten prosjektet skrives tilbake som (--write, dokumentets sikkerhetskopi) utelater "
                       "alle spektre med nummer 0 eller mindre. Gi et nummer fra 1.",
                       no));
        Message(2411, showBoxes, 0, 0.0, &text);
    }
    auto spectrum = std::make_unique<CWindSpectra>(WholeOrZero(v[0]), WholeOrZero(v[1]), name);
    spectrum->SetRefHeight(v[2]);
    spectrum->SetAeroInclude(WholeOrZero(v[3]));
    m_structure->AddWindSpectra(std::move(spectrum));
    AddChange(CID_ALL_WIND_SPECTRAS, nullptr, BASE_WRITE);
    return 0;
}

// WINDLEN, WINDTURB, WINDCOH and WINDVRTX: values of the first wind spectrum of a number; a number
// naming no spectrum changes nothing (the change is still reported).
int CStructureCmd::WindValues(int command, std::string& rest, int showBoxes)
{
    double v[20] = {1, 0, 0, 0};
    std::string name;
    const int count = command == 128 ? 3 : 4;
    int r = CommandValues(rest, v, count, name, showBoxes);
    if (r < 0)
        return r;
    if (!m_structure)
        return -2;
    if (CWindSpectra* spectrum = m_structure->GetWindSpectraPtr(WholeOrZero(v[0]))) {
        if (command == 126)
            spectrum->SetLengthScales(v[1], v[2], v[3]);
        else if (command == 127)
            spectrum->SetTurbIntensity(v[1], v[2], v[3]);
        else if (command == 128) {
            spectrum->SetHorCoherence(v[1]);
            spectrum->SetVerCoherence(v[2]);
        }
    }
    AddChange(CID_ALL_WIND_SPECTRAS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Windlen(std::string& rest, int showBoxes) { return WindValues(126, rest, showBoxes); }
int CStructureCmd::Windturb(std::string& rest, int showBoxes) { return WindValues(127, rest, showBoxes); }
int CStructureCmd::Windcoh(std::string& rest, int showBoxes) { return WindValues(128, rest, showBoxes); }
int CStructureCmd::Windvrtx(std::string& rest, int showBoxes) { return WindValues(129, rest, showBoxes); }

int CStructureCmd::Eqspec(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, 5, 0};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    const int type = WholeOrZero(v[1]);
    auto spectrum = std::make_unique<CEarthquakeSpectra>(WholeOrZero(v[0]), type, name);
    if (type == 0) {
        // The predefined spectrum of the earthquake code: three code values, the rest fixed.
        spectrum->SetCodeData(0, v[2]);
        spectrum->SetCodeData(1, v[3]);
        spectrum->SetCodeData(2, v[4]);
        spectrum->SetCodeData(3, 0.0);
        spectrum->SetNormalization(1.0);
        spectrum->SetDampening(5.0);
        spectrum->SetDampCorrMethod(0);
    } else {
        spectrum->SetNormalization(v[2]);
        spectrum->SetDampening(v[3]);
        spectrum->SetDampCorrMethod(WholeOrZero(v[4]));
    }
    m_structure->AddEarthquakeSpectra(std::move(spectrum), 1);
    AddChange(CID_ALL_EQ_SPECTRAS, nullptr, BASE_WRITE);
    return 0;
}

int CStructureCmd::Eqspecpt(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 1, -1, -1};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure)
        return -2;
    if (CEarthquakeSpectra* spectrum = m_structure->GetEarthquakeSpectraPtr(WholeOrZero(v[0]))) {
        const int direction = WholeOrZero(v[1]);
        if (!spectrum->SetPoint(direction, WholeOrZero(v[2]), v[3], v[4])) {
            Message(direction == 1 || direction == 2 ? 3369 : 3368, showBoxes, 0, 0.0, nullptr);
            return -2;
        }
    }
    AddChange(CID_ALL_EQ_SPECTRAS, nullptr, BASE_WRITE);
    return 0;
}
