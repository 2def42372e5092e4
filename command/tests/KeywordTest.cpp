// Keyword look-up (case, obsolete and unknown keywords), the rest of the line after the keyword,
// and the handler table that later handlers plug into.
#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks how a line of command text becomes a command number, and which numbers have a handler.
// Two methods of the interpreter and the free function LineCommandNumber read the keyword;
// CommandType also cuts it off the line it is given. They share one result code: above 0 a command
// number, 0 nothing to run, -1 an unknown keyword, -2 an obsolete one. The tests only look
// keywords up and run no command, and each starts with a new structure and interpreter.
class KeywordTest : public ::testing::Test {
protected:
    CStructure structure{2};
    // Must stay below structure: members are built in the order declared and destroyed in reverse,
    // so the address passed here belongs to a finished object that outlives the interpreter.
    CStructureCmd cmd{&structure, 2};
};

TEST_F(KeywordTest, LookUp) {
    // Near misses matter here: three stars open a heading and give 0, while four give -1; NODEINS
    // is a keyword and NODES is not.
    const std::pair<const char*, int> rows[] = {
        {"NODE, 1, 2\r\n", 2}, {"node 1, 2\r\n", 2}, {"NodeIns 1\r\n", 2}, {"ELEM 1\r\n", 1},
        {"ELEMINS 1\r\n", 1}, {"rfl 1\r\n", 11}, {"ROADPROF\r\n", 17}, {"del 1\r\n", 71},
        {"IF 1, EQ, 1\r\n", 170}, {"elseif\r\n", 171}, {"Else\r\n", 172}, {"ENDIF\r\n", 173},
        {"DO I, 1, 3\r\n", 174}, {"enddo\r\n", 175}, {"TORSIONAD 1\r\n", 176}, {"STOP\r\n", 999},
        {"stop\r\n", 999}, {"DIM 1\r\n", 1001}, {"TE 1\r\n", 1007}, {"SECT 1\r\n", 1004},
        {"  \tNODE 1\r\n", 2}, {"NODE!x\r\n", 2}, {"NODE%x\r\n", 2},
        // Obsolete keywords.
        {"NODEDEL 1\r\n", -2}, {"geomins\r\n", -2}, {"REINTYP 1\r\n", -2},
        // Unknown keywords.
        {"NODES 1\r\n", -1}, {"****\r\n", -1}, {"Q\r\n", -1},
        // Nothing to run.
        {"\r\n", 0}, {"   \r\n", 0}, {"", 0}, {"! comment\r\n", 0}, {"% comment\r\n", 0},
        {"*** heading text\r\n", 0}, {"***\r\n", 0}, {",1\r\n", 0},
    };
    for (auto [line, number] : rows) {
        SCOPED_TRACE(line);
        EXPECT_EQ(cmd.GetCommandType(line), number);
    }
}

TEST_F(KeywordTest, LineReadInPlaceGivesTheNumberOfTheCutKeyword) {
    // The gate reads a line's number in place; the handler's dispatch cuts the keyword off. Both
    // must name the same command, also for form feeds after a keyword and words longer than any.
    const std::string rows[] = {
        "NODE, 1, 2\r\n", "node 1, 2\r\n", "  \tdo I, 1, 3\r\n", "ELEM\f 1\r\n", "elem\v,1\r\n",
        "Stop\r\n", "NODEDEL 1\r\n", "NODES 1\r\n", "***\r\n", "****\r\n", "! note\r\n", "", "\r\n",
        ",1\r\n", "enddo", "A3 = 7 * 2.5\r\n", std::string(40, 'X') + " 1\r\n",
        "ENDIF" + std::string(40, '\f') + "\r\n", std::string("IF\0 1\r\n", 8), "\xC3\xA9LEM 1\r\n",
    };
    // The rows are std::string, not const char*, so that the one with a zero byte inside reaches
    // the readers whole. Its length 8 is seven characters plus the literal's closing zero.
    for (const std::string& line : rows) {
        SCOPED_TRACE(line);
        // CommandType changes the text it is given, so it works on a copy and the other two
        // readers still see the full line.
        std::string cut = line, keyword;
        const int number = cmd.CommandType(cut, keyword);
        EXPECT_EQ(LineCommandNumber(line), number);
        EXPECT_EQ(cmd.GetCommandType(line), number);
    }
    // The loop shows only that the readers agree, which they would also do on a shared wrong
    // number. This fixes the value itself for a long run of form feeds.
    EXPECT_EQ(LineCommandNumber("ENDIF" + std::string(40, '\f') + "\r\n"), CStructureCmd::CMD_ENDIF);
}

TEST_F(KeywordTest, RestOfLine) {
    // The keyword comes back in capitals, and the separator after it goes with it: blanks and at
    // most one comma, or a single mark such as the exclamation mark. For a bare NODE the carriage
    // return is taken as that separator, so only the line feed is left.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"NODE, 1, 2\r\n", "NODE", "1, 2\r\n"},
        {"node 1, 2\r\n", "NODE", "1, 2\r\n"},
        {"NODE   ,  1\r\n", "NODE", "1\r\n"},
        {"NODE!x\r\n", "NODE", "x\r\n"},
        {"NODE\r\n", "NODE", "\n"},
        {"\tDO I 1 3\r\n", "DO", "I 1 3\r\n"},
    };
    for (auto [line, keyword, rest] : rows) {
        SCOPED_TRACE(line);
        std::string l = line, k;
        cmd.CommandType(l, k);
        EXPECT_EQ(k, keyword);
        EXPECT_EQ(l, rest);
    }
    // A line without a keyword is left as it was.
    std::string l = "  ! note\r\n", k;
    // Result 0 means nothing was cut, so even the leading blanks must still be there.
    EXPECT_EQ(cmd.CommandType(l, k), 0);
    EXPECT_EQ(l, "  ! note\r\n");
}

TEST_F(KeywordTest, TableHoldsEveryKeywordOnce) {
    // 151 keywords in all: 140 for the 122 command numbers (STOP included) and 11 obsolete ones.
    const char* const all[] = {
        "ELEMINS", "ELEM", "NODE", "NODEINS", "BOUNDINS", "POLY", "POLYLINE", "SECTPT", "PTFUNC", "AREAELEM",
        "AELEM", "LINEELEM", "LELEM", "JOINTINS", "JOINT", "SECTINS", "ELSPINS", "ELEMMASS", "MASS", "DESGINS",
        "WINDFACT", "RFLNODE", "AXISNODE", "AXIS2NOD", "NODECOORD", "SECTFACE", "SELE", "SELEINS", "SELEDEL",
        "MEMBER", "ESEL", "TORSIONAD", "REFLINE", "RFL", "RFLHORI", "RFLVERT", "RFLCOLUM", "RFLCOORD", "RFLAXIS",
        "RFLPROF", "ROADPROF", "FORCINS", "FORCE", "DISPINS", "DISPL", "LOADINS", "LOAD", "TRAFLINE", "TRAFLOAD",
        "EARTHQUA", "DYNWIND", "CREEPCMB", "CREEPLC", "AXIAL", "SECTFORCE", "TRAFDISP", "ORDCOMB", "MODEL",
        "MODMODIF", "CALCGRP", "ANALYSIS", "SORTCOMB", "SORTLINE", "CALCCOMB", "SOLVE", "ANSOLVE", "ANSETUP",
        "RETYP", "REINFTYP", "MCONCR", "MSTEEL", "MREINF", "MPREST", "MTEND", "DPSECT", "DPCONCR", "DPSTEEL",
        "DPREINF", "DPPREST", "DPTEND", "RE", "REAS", "SHRE", "SHREAS", "TEND", "TEAS", "TENDAS", "SHEAR", "TORAR",
        "SHRETYP", "DCSETUP", "DCSOLVE", "DCSECT", "DCCOMB", "DCOPT", "CHART", "CHARTLN", "BUCKLING", "PROFILE",
        "PANEL", "BUCKLDES", "DCCONV", "XSECT", "CONN", "LIBPROF", "LIBFILE", "TENDON", "TENGROUP", "TENGEO",
        "TENGEON", "TENGEOL", "TENLOSS", "TENSTRESS", "EQSPEC", "EQSPECPT", "WINDSPEC", "WINDLEN", "WINDTURB",
        "WINDCOH", "WINDVRTX", "DELETE", "DEL", "INPUT", "OUTPUT", "SAVE", "CLEAR", "PROJECT", "IF", "ELSEIF",
        "ELSE", "ENDIF", "DO", "ENDDO", "DIM", "PT", "SECT", "SUBAR", "SHREPT", "TE", "STOP",
    };
    // A set, because several keywords may share a number: NODE and NODEINS both give 2. So 140
    // keywords leave 122 entries.
    std::set<int> numbers;
    int keywords = 0;
    for (const char* k : all) {
        SCOPED_TRACE(k);
        const int n = cmd.GetCommandType(std::string(k) + "\r\n");
        EXPECT_GT(n, 0);
        numbers.insert(n);
        ++keywords;
    }
    // The totals count the lists written in this test, so a new keyword has to be added to its
    // list and the totals raised with it.
    EXPECT_EQ(keywords, 140);
    EXPECT_EQ(numbers.size(), 122u);
    int obsolete = 0;
    for (const char* k : {"NODEDEL", "ELEMDEL", "SECTDEL", "JOINTDEL", "ELSPDEL", "BOUNDDEL", "DESGDEL", "LOADDEL",
                          "REINTYP", "NAMENUM", "GEOMINS"}) {
        EXPECT_EQ(cmd.GetCommandType(k), -2) << k;
        ++obsolete;
    }
    EXPECT_EQ(keywords + obsolete, 151);
}

TEST_F(KeywordTest, BlockHandlersArePluggedByNumber) {
    for (int n : {170, 171, 172, 173, 174, 175}) EXPECT_NE(CStructureCmd::GetHandler(n), nullptr) << n;
    EXPECT_EQ(CStructureCmd::GetHandler(-1), nullptr);
    // 999 is the number of STOP, a valid keyword, yet it has no entry in the handler table.
    // Numbers outside the table, negative or large, must give null as well.
    EXPECT_EQ(CStructureCmd::GetHandler(999), nullptr);
    EXPECT_EQ(CStructureCmd::GetHandler(5000), nullptr);
}

}  // namespace
