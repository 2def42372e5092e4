// The driver's steps, in order:
//  1. PrepareOldText: the file's bytes as the converter's Windows-1252 text with "\r\n" line ends;
//     a character outside the code page stops here and nothing is converted.
//  2. Every row of kOrder: the cursor at 0 (SetText), then the row's reader, or the refusal of a
//     group whose reader is not built yet (ReadNotAvailableCommands).
//  3. The recalculation after input (RecalcAfterInput), as after a command file.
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

struct OrderRow {
    Reader reader;  // null: the group's reader is not built yet
    int codes[3];   // the group's keyword codes, ended by 0
};

// Keep this order: a group comes after the groups whose objects its commands name (reference lines
// before the columns that stand on them and the nodes placed on them). Loads come
// after the elements, creep, dynamic, external and axial data after the loads, and the
// combinations after every group that makes load cases (traffic loads among them).
const OrderRow kOrder[] = {
    {&CFrameConvert::ReadRefLineCommands, {0}},    // REFLINE
    {&CFrameConvert::ReadRflAxisCommands, {0}},    // RFLAXIS
    {&CFrameConvert::ReadRflHoriCommands, {0}},    // RFLHORI
    {&CFrameConvert::ReadRflVertCommands, {0}},    // RFLVERT
    {&CFrameConvert::ReadRflCoordCommands, {0}},   // RFLCOORD
    {&CFrameConvert::ReadRflColumCommands, {0}},   // RFLCOLUM
    {&CFrameConvert::ReadSectCommands, {0}},       // SECTINS, SECTDEL
    {&CFrameConvert::ReadProfileCommands, {0}},    // PROFILE
    {&CFrameConvert::ReadPanelCommands, {0}},      // PANEL
    {&CFrameConvert::ReadNodeCommands, {0}},       // NODEINS ... NODECOOR
    {&CFrameConvert::ReadBoundCommands, {0}},      // BOUNDINS, BOUNDDEL
    {&CFrameConvert::ReadElemCommands, {0}},       // ELEMINS, ELEMDEL
    {&CFrameConvert::ReadElspCommands, {0}},       // ELSPINS, ELSPDEL
    {&CFrameConvert::ReadJointCommands, {0}},      // JOINTINS, JOINTDEL
    {&CFrameConvert::ReadDesgCommands, {0}},       // DESGINS, DESGDEL
    {&CFrameConvert::ReadElemMassCommands, {0}},   // ELEMMASS
    {&CFrameConvert::ReadWindFactCommands, {0}},   // WINDFACT
    {&CFrameConvert::ReadBucklingCommands, {0}},   // BUCKLING
    {&CFrameConvert::ReadLoadCommands, {0}},       // LOADINS, LOADDEL
    {nullptr, {215, 0}},                           // TRAFLINE
    {nullptr, {210, 0}},                           // TRAFLOAD
    {&CFrameConvert::ReadDispCommands, {0}},       // DISPINS
    {&CFrameConvert::ReadForceCommands, {0}},      // FORCINS
    {&CFrameConvert::ReadAxialCommands, {0}},      // AXIAL
    {&CFrameConvert::ReadDynLoadCommands, {0}},    // DYNWIND, EARTHQUA
    {&CFrameConvert::ReadCreepCombCommands, {0}},  // CREEPCMB
    {&CFrameConvert::ReadCreepLcCommands, {0}},    // CREEPLC
    {&CFrameConvert::ReadOrdCombCommands, {0}},    // ORDCOMB
    {&CFrameConvert::ReadSortCombCommands, {0}},   // SORTCOMB
    {&CFrameConvert::ReadSortLineCommands, {0}},   // SORTLINE
    {nullptr, {500, 0}},                           // CONSEQ
    {nullptr, {501, 0}},                           // MODEL
    {nullptr, {502, 0}},                           // MODMODIF
    {nullptr, {503, 0}},                           // CALCGRP
    {nullptr, {504, 0}},                           // ANALYSIS
    {nullptr, {600, 601, 0}},                      // SELEINS, SELEDEL
    {nullptr, {700, 0}},                           // TENDON
    {nullptr, {702, 0}},                           // TENGEO
    {nullptr, {703, 704, 0}},                      // TENGEOL, TENGEON
    {nullptr, {705, 0}},                           // TENSTRESS
    {nullptr, {706, 0}},                           // TENGROUP
    {nullptr, {707, 0}},                           // TENLOSS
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
    int result = 0;
    for (const OrderRow& row : kOrder) {
        converter.SetText(&text);
        const int pass = row.reader ? (converter.*row.reader)() : converter.ReadNotAvailableCommands(row.codes);
        if (pass != 0) result = 1;
    }
    RecalcAfterInput(structure);
    return result;
}

}  // namespace vx::convert
