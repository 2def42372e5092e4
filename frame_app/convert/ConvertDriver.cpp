// The driver's steps, in order:
//  1. PrepareOldText: the file's bytes as the converter's Windows-1252 text with "\r\n" line ends;
//     a character outside the code page stops here and nothing is converted.
//  2. The text is scanned for its commands once (SetText, then WarnLinesNotRead, which warns of
//     every line that is no command: no group reads it).
//  3. Every reader of kOrder over the commands of that scan: the cursor at 0 (Rewind), then the
//     reader.
//  4. The recalculation after input (RecalcAfterInput), as after a command file.
#include "frame_app/convert/ConvertDriver.h"

#include <iterator>

#include "command/CommandFile.h"
#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"
#include "platform/TextFile.h"

namespace vx::convert {

namespace {

// Windows-1252 bytes 0x80 to 0x9F as code points; 0 where the code page has no character.
constexpr unsigned kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code point at `i` of a valid UTF-8 text, and the index behind it.
unsigned NextCodePoint(const std::string& bytes, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra && i + k < bytes.size(); ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
    i += extra + 1;
    return cp;
}

// The Windows-1252 byte of a code point; false when the code page lacks it.
bool ToCp1252(unsigned cp, char& out) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out = static_cast<char>(cp);
        return true;
    }
    for (unsigned b = 0; b < 32; ++b)
        if (kHighControls[b] != 0 && kHighControls[b] == cp) {
            out = static_cast<char>(0x80 + b);
            return true;
        }
    return false;
}

using Reader = int (CFrameConvert::*)();

// Keep this order: a group comes after the groups whose objects its commands name (reference lines
// before the columns that stand on them and the nodes placed on them). Loads come
// after the elements, creep, dynamic, external and axial data after the loads, and the
// combinations after every group that makes load cases (traffic loads among them); models,
// calculation groups and analyses after every load case; selections and tendons last.
const Reader kOrder[] = {
    &CFrameConvert::ReadRefLineCommands,    // REFLINE
    &CFrameConvert::ReadRflAxisCommands,    // RFLAXIS
    &CFrameConvert::ReadRflHoriCommands,    // RFLHORI
    &CFrameConvert::ReadRflVertCommands,    // RFLVERT
    &CFrameConvert::ReadRflCoordCommands,   // RFLCOORD
    &CFrameConvert::ReadRflColumCommands,   // RFLCOLUM
    &CFrameConvert::ReadSectCommands,       // SECTINS, SECTDEL
    &CFrameConvert::ReadProfileCommands,    // PROFILE
    &CFrameConvert::ReadPanelCommands,      // PANEL
    &CFrameConvert::ReadNodeCommands,       // NODEINS ... NODECOOR
    &CFrameConvert::ReadBoundCommands,      // BOUNDINS, BOUNDDEL
    &CFrameConvert::ReadElemCommands,       // ELEMINS, ELEMDEL
    &CFrameConvert::ReadElspCommands,       // ELSPINS, ELSPDEL
    &CFrameConvert::ReadJointCommands,      // JOINTINS, JOINTDEL
    &CFrameConvert::ReadDesgCommands,       // DESGINS, DESGDEL
    &CFrameConvert::ReadElemMassCommands,   // ELEMMASS
    &CFrameConvert::ReadWindFactCommands,   // WINDFACT
    &CFrameConvert::ReadBucklingCommands,   // BUCKLING
    &CFrameConvert::ReadLoadCommands,       // LOADINS, LOADDEL
    &CFrameConvert::ReadTrafLineCommands,   // TRAFLINE
    &CFrameConvert::ReadTrafLoadCommands,   // TRAFLOAD
    &CFrameConvert::ReadDispCommands,       // DISPINS
    &CFrameConvert::ReadForceCommands,      // FORCINS
    &CFrameConvert::ReadAxialCommands,      // AXIAL
    &CFrameConvert::ReadDynLoadCommands,    // DYNWIND, EARTHQUA
    &CFrameConvert::ReadCreepCombCommands,  // CREEPCMB
    &CFrameConvert::ReadCreepLcCommands,    // CREEPLC
    &CFrameConvert::ReadOrdCombCommands,    // ORDCOMB
    &CFrameConvert::ReadSortCombCommands,   // SORTCOMB
    &CFrameConvert::ReadSortLineCommands,   // SORTLINE
    &CFrameConvert::ReadConSeqCommands,     // CONSEQ
    &CFrameConvert::ReadModelCommands,      // MODEL
    &CFrameConvert::ReadModModifCommands,   // MODMODIF
    &CFrameConvert::ReadCalcGrpCommands,    // CALCGRP
    &CFrameConvert::ReadAnalysisCommands,   // ANALYSIS
    &CFrameConvert::ReadSelectCommands,     // SELEINS, SELEDEL
    &CFrameConvert::ReadTendonCommands,     // TENDON
    &CFrameConvert::ReadTenGeoCommands,     // TENGEO
    &CFrameConvert::ReadTenGeoLNCommands,   // TENGEOL, TENGEON
    &CFrameConvert::ReadTenStressCommands,  // TENSTRESS
    &CFrameConvert::ReadTenGroupCommands,   // TENGROUP
    &CFrameConvert::ReadTenLossCommands,    // TENLOSS
};
static_assert(std::size(kOrder) == 42, "one row per keyword group");

}  // namespace

bool PrepareOldText(const std::string& bytes, std::string& text, int& badLine) {
    text.clear();
    badLine = 0;
    std::string source;
    if (vx::IsValidUtf8(bytes)) {
        source.reserve(bytes.size());
        int line = 1;
        for (size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; i < bytes.size();) {
            char c = 0;
            if (!ToCp1252(NextCodePoint(bytes, i), c)) {
                badLine = line;
                return false;
            }
            if (c == '\n') ++line;
            source += c;
        }
    } else {
        source = bytes;
    }
    text = vx::ToCrLf(source);
    return true;
}

int ConvertOldCommands(CStructure& structure, const std::string& bytes, CFrameConvert& converter, std::string& text) {
    int badLine = 0;
    if (!PrepareOldText(bytes, text, badLine)) {
        text.clear();
        converter.AddError(badLine, Text(kOutsideCodePage));
        return 1;
    }
    converter.SetStructure(&structure);
    converter.SetText(&text);
    int result = converter.WarnLinesNotRead();
    for (const Reader reader : kOrder) {
        converter.Rewind();
        if ((converter.*reader)() != 0) result = 1;
    }
    RecalcAfterInput(structure);
    return result;
}

}  // namespace vx::convert
