// The driver's steps, in order:
//  1. PrepareOldText: the file's bytes as the converter's Windows-1252 text with "\r\n" line ends;
//     a character outside the code page stops here and nothing is converted.
//  2. Every row of kOrder: the cursor at 0 (SetText), then the row's reader, or the refusal of a
//     group whose reader is not built yet (ReadNotAvailableCommands).
//  3. The recalculation after input (RecalcAfterInput), as after a command file.
#include "frame_app/convert/ConvertDriver.h"

#include <iterator>
#include <vector>

#include "command/CommandFile.h"
#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"

namespace vx::convert {

namespace {

// Windows-1252 bytes 0x80 to 0x9F as code points; 0 where the code page has no character.
constexpr unsigned kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code points of a valid UTF-8 text (no overlong form, no surrogate, at most U+10FFFF); false
// when the text is not one.
bool DecodeUtf8(const std::string& bytes, std::vector<unsigned>& points) {
    points.clear();
    points.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        unsigned cp = 0, least = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (extra > 0 && i + extra >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (extra > 0 && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        points.push_back(cp);
        i += extra + 1;
    }
    return true;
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

// Keep this order: a group comes after the groups whose objects its commands name.
const OrderRow kOrder[] = {
    {nullptr, {300, 0}},                       // REFLINE
    {nullptr, {301, 0}},                       // RFLAXIS
    {nullptr, {302, 0}},                       // RFLHORI
    {nullptr, {303, 0}},                       // RFLVERT
    {nullptr, {304, 0}},                       // RFLCOORD
    {nullptr, {305, 0}},                       // RFLCOLUM
    {nullptr, {125, 126, 0}},                  // SECTINS, SECTDEL
    {nullptr, {170, 0}},                       // PROFILE
    {&CFrameConvert::ReadNodeCommands, {0}},   // NODEINS ... NODECOOR
    {&CFrameConvert::ReadBoundCommands, {0}},  // BOUNDINS, BOUNDDEL
    {nullptr, {110, 111, 0}},                  // ELEMINS, ELEMDEL
    {nullptr, {120, 121, 0}},                  // JOINTINS, JOINTDEL
    {nullptr, {130, 131, 0}},                  // ELSPINS, ELSPDEL
    {nullptr, {135, 136, 0}},                  // DESGINS, DESGDEL
    {nullptr, {140, 0}},                       // WINDFACT
    {nullptr, {150, 0}},                       // ELEMMASS
    {nullptr, {160, 0}},                       // BUCKLING
    {nullptr, {180, 0}},                       // PANEL
    {nullptr, {200, 201, 0}},                  // LOADINS, LOADDEL
    {nullptr, {215, 0}},                       // TRAFLINE
    {nullptr, {210, 0}},                       // TRAFLOAD
    {nullptr, {220, 0}},                       // DISPINS
    {nullptr, {225, 0}},                       // FORCINS
    {nullptr, {230, 0}},                       // AXIAL
    {nullptr, {240, 241, 0}},                  // DYNWIND, EARTHQUA
    {nullptr, {250, 0}},                       // CREEPCMB
    {nullptr, {251, 0}},                       // CREEPLC
    {nullptr, {401, 0}},                       // ORDCOMB
    {nullptr, {402, 0}},                       // SORTCOMB
    {nullptr, {403, 0}},                       // SORTLINE
    {nullptr, {500, 0}},                       // CONSEQ
    {nullptr, {501, 0}},                       // MODEL
    {nullptr, {502, 0}},                       // MODMODIF
    {nullptr, {503, 0}},                       // CALCGRP
    {nullptr, {504, 0}},                       // ANALYSIS
    {nullptr, {600, 601, 0}},                  // SELEINS, SELEDEL
    {nullptr, {700, 0}},                       // TENDON
    {nullptr, {702, 0}},                       // TENGEO
    {nullptr, {703, 704, 0}},                  // TENGEOL, TENGEON
    {nullptr, {705, 0}},                       // TENSTRESS
    {nullptr, {706, 0}},                       // TENGROUP
    {nullptr, {707, 0}},                       // TENLOSS
};
static_assert(std::size(kOrder) == 42, "one row per keyword group");

}  // namespace

bool PrepareOldText(const std::string& bytes, std::string& text, int& badLine) {
    text.clear();
    badLine = 0;
    std::vector<unsigned> points;
    std::string source;
    if (DecodeUtf8(bytes, points)) {
        size_t from = !points.empty() && points[0] == 0xFEFF ? 1 : 0;
        int line = 1;
        source.reserve(points.size());
        for (size_t i = from; i < points.size(); ++i) {
            char c = 0;
            if (!ToCp1252(points[i], c)) {
                badLine = line;
                return false;
            }
            if (c == '\n') ++line;
            source += c;
        }
    } else {
        source = bytes;
    }
    text.reserve(source.size() + source.size() / 16);
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\n' && (i == 0 || source[i - 1] != '\r')) text += '\r';
        text += source[i];
    }
    return true;
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        unsigned cp = c;
        if (c >= 0x80 && c < 0xA0) cp = kHighControls[c - 0x80] ? kHighControls[c - 0x80] : 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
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
