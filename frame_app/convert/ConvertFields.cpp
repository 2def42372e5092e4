// The value layouts of the older syntax (ConvertFields.h): data only, one row per keyword in
// keyword-code order. A range of numbers is first, last, step: a last and a step of 0 name the
// first number alone, and a step of 0 otherwise points from the first number to the last.
#include "frame_app/convert/ConvertFields.h"

#include <algorithm>
#include <iterator>

namespace vx::convert {

namespace {

// A whole number and a real that must be there.
constexpr OldValue W(const char* meaning, const char* unit = "") { return {true, meaning, unit}; }
// The leading false is what separates a real from a whole number, and the two kinds fill separate
// arrays counted from 0. In DISPINS the third whole value is m_int[2], and the real right after it
// is m_real[0].
constexpr OldValue R(const char* meaning, const char* unit = "") { return {false, meaning, unit}; }
// A whole number the line may end before, taking `leftOut` then.
constexpr OldValue OptW(const char* meaning, const char* leftOut) { return {true, meaning, "", leftOut}; }
// Values read only when the whole value in slot `when` is `is`.
constexpr OldValue WhenW(int when, int is, const char* meaning, const char* unit = "") {
    // The nullptr only holds the place of the left-out text so that `when` and `is` reach the
    // members after it. Slots count whole values from 0: in ELSPINS the range takes slots 0 to 2,
    // the section and its increment 3 and 4, so the local-axis code is slot 5.
    return {true, meaning, unit, nullptr, when, is};
}
constexpr OldValue WhenR(int when, int is, const char* meaning, const char* unit = "") {
    // The condition still looks at a whole value although the value read is a real. The value in
    // slot `when` must therefore stand earlier in the same table, or there is nothing to compare
    // yet.
    return {false, meaning, unit, nullptr, when, is};
}

// The range values most commands open with.
#define VX_RANGE(what)                                                                                                 \
    W("first " what " number"), W("last " what " number (0 with a step of 0: the first alone)"),                       \
        W("step of the " what " number (0: 1, or -1 when last is below first)")

// NODEINS 11 13 1 0 5 0 10 0 0 makes nodes 11, 12 and 13 at X 0, 10 and 20, all with Y 5 and Z 0.
// The increments must be on the line even when the range is a single node.
constexpr OldValue kNodeIns[] = {VX_RANGE("node"),
                                 R("X of the first node", "m"),
                                 R("Y of the first node", "m"),
                                 R("Z of the first node", "m"),
                                 R("X increment per generated node", "m"),
                                 R("Y increment per generated node", "m"),
                                 R("Z increment per generated node", "m")};
// Shared by NODEDEL and BOUNDDEL, so a value added here changes the reading of both keywords.
constexpr OldValue kNodeRange[] = {VX_RANGE("node")};
constexpr OldValue kRflNode[] = {VX_RANGE("node"), W("reference-line number"), R("station of the first node", "m"),
                                 R("station of the last node", "m")};
// The offsets are added with their sign. With axis 2 at station 40 and axis 3 at station 100, as
// in OldExampleProject, AXISNODE 31 34 1 1 2 3 5 -10 puts node 31 at 45 and node 34 at 90.
constexpr OldValue kAxisNode[] = {VX_RANGE("node"),
                                  W("reference-line number"),
                                  W("number of the axis at the first node"),
                                  W("number of the axis at the last node"),
                                  R("station offset added to the first axis's station", "m"),
                                  R("station offset added to the last axis's station", "m")};
// The last node follows from the other values, so the line says it twice. For AXIS2NOD 41 47 1 1 1
// 3 3 it is 41 + (3 - 1) x 1 x 3 = 47, which agrees with the line and gives no warning.
constexpr OldValue kAxis2Nod[] = {VX_RANGE("node"), W("reference-line number"), W("first axis number"),
                                  W("last axis number"),
                                  W("number of divisions of each axis interval (the last node should be first + "
                                    "(last axis - first axis) x step x divisions; another is warned of)")};
constexpr OldValue kNodeCoor[] = {VX_RANGE("node"), W("reference-line number"),
                                  W("number of the first coordinate point of the line"),
                                  W("step of the coordinate-point number")};
// Four keywords use this layout: ELEMDEL, JOINTDEL, ELSPDEL and DESGDEL. Only the first deletes
// elements, the others clear something the elements carry, so a change here must suit them all.
constexpr OldValue kElemRange[] = {VX_RANGE("element")};
// The first code after the range decides how the second is read. BOUNDINS 5 5 1 0 1 1 0 0 0 leaves
// X free and fixes Y and Z. With 10 and 1 in these two places, nodes 5, 6 and 7 would become
// slaves of 10, 11 and 12. Node 1 cannot be named as a master this way, because 1 already means
// fixed.
constexpr OldValue kBoundIns[] = {
    VX_RANGE("node"),
    W("fixity code of translation X: 0 free, 1 fixed; 2 or more: the first master node (the node becomes its slave)"),
    W("fixity code of translation Y; a slave: the master-node increment per node"),
    W("fixity code of translation Z"),
    W("fixity code of rotation X"),
    W("fixity code of rotation Y"),
    W("fixity code of rotation Z")};
// One increment moves both end nodes. A range 1 to 4 with nodes 1 and 2 and increment 1 gives
// elements 1-2, 2-3, 3-4 and 4-5, a chain in which neighbours share a node.
constexpr OldValue kElemIns[] = {VX_RANGE("element"), W("node 1 of the first element"),
                                 W("node 2 of the first element"), W("node-number increment per generated element")};
// The codes are digit patterns held in a real, so leading zeros may be absent: 100 is the same as
// 000100. JOINTINS 4 4 1 0 100 thus releases nothing at node 1 and a single degree of freedom at
// node 2.
constexpr OldValue kJointIns[] = {
    VX_RANGE("element"),
    R("joint code at node 1: up to six decimal digits, one per degree of freedom PL PM PN ML MM MN (1 released)"),
    R("joint code at node 2, the same form")};
// The four dimensions must all be given whatever the section type, since none of them is
// conditional. What each one measures, and in which unit, depends on the type in the second value.
constexpr OldValue kSectIns[] = {W("section number"),
                                 W("section type (as today's SECTINS)"),
                                 R("Young's modulus", "MPa"),
                                 R("Poisson's ratio"),
                                 R("dimension parameter 1 of the type", "by type"),
                                 R("dimension parameter 2", "by type"),
                                 R("dimension parameter 3", "by type"),
                                 R("dimension parameter 4", "by type")};
// A single number and no range, unlike the other delete commands, so several sections need several
// lines.
constexpr OldValue kSectDel[] = {W("section number (a section an element uses is not deleted)")};
// The line's length depends on the sixth value. ELSPINS 1 4 1 5 0 2 0.0 10.0 gives elements 1 to 4
// section 5 and, by code 2, the angles 0, 10, 20 and 30 degrees. Codes 1 and 2 read two more
// values, code 3 reads one, and code 4 reads none, so its line ends after the code.
constexpr OldValue kElspIns[] = {
    VX_RANGE("element"),
    W("frame-section number of the first element (0: the section is left as it is)"),
    W("section-number increment per element of the range"),
    W("local-axis code: 1 by a third node, 2 by an angle, 3 by an N-direction code, 4 the default axes"),
    WhenW(5, 1, "code 1: node 3 of the first element"),
    WhenW(5, 1, "code 1: node-3 increment per element"),
    WhenR(5, 2, "code 2: the angle of the first element", "degrees"),
    WhenR(5, 2, "code 2: angle increment per element", "degrees"),
    WhenW(5, 3, "code 3: the N-direction code, 1 to 6")};
// The step is a fraction of the element length, not a count. DESGINS 1 4 1 0.0 1.0 0.25 gives each
// of the four elements five design sections, at 0, 0.25, 0.5, 0.75 and 1.
constexpr OldValue kDesgIns[] = {VX_RANGE("element"), R("x/L of the first design section, 0 to 1"),
                                 R("x/L of the last design section, 0 to 1"), R("x/L step between design sections")};
// Three values per axis, all of L before all of N. WINDFACT 1 3 1 1 2 3 4 5 6 gives L the values
// 1, 2, 3 and N the values 4, 5, 6; the moment values have no place on the line and are set to 0.
constexpr OldValue kWindFact[] = {VX_RANGE("element"),
                                  R("along the local L axis: drag value D"),
                                  R("along L: lift value L0"),
                                  R("along L: lift slope L1 (the moment values M0 and M1 are 0)"),
                                  R("along the local N axis: drag value D"),
                                  R("along N: lift value L0"),
                                  R("along N: lift slope L1 (M0 and M1 are 0)")};
// The second real must be on the line for every mass type although only types 4 and 5 have a
// meaning for it. ELEMMASS 1 4 1 1 0 2.5 0 therefore ends with a 0 after the mass of 2.5.
constexpr OldValue kElemMass[] = {VX_RANGE("element"), W("mass type (as today's MASS)"),
                                  W("direction; a rotational mass: the axis it turns about"),
                                  R("value 1: the mass in the unit of the type", "t/m3, t/m, t or t*m2"),
                                  R("value 2: types 4 and 5, the position on the element from its node 1", "m")};
// The unused values stay in the table because the keyword is tested for surplus numbers. Without
// these rows a complete line such as BUCKLING 1 4 1 0 1 1 1 1 1 1 would count as having seven too
// many.
constexpr OldValue kBuckling[] = {VX_RANGE("element"), W("read, not used"), R("read, not used"), R("read, not used"),
                                  R("read, not used"), R("read, not used"), R("read, not used"), R("read, not used")};
constexpr OldValue kProfile[] = {
    W("section type (typically a parametric standard type 1000 to 1005, as value 3 of today's PROFILE), also "
      "the section's station on reference line 0"),
    R("dimension d1, kept as given"),
    R("dimension d2, kept as given"),
    R("dimension d3, kept as given"),
    R("dimension d4, kept as given"),
    R("dimension d5, kept as given"),
    R("dimension d6, kept as given"),
    R("dimension d7, kept as given"),
    R("dimension d8, kept as given")};
// One line is one wall, and a section is built from the run of lines that carry the same name.
// PANEL 0 0 1000 0 12 0 Box is an open wall 1000 mm long and 12 mm thick. A PANEL of another name
// in between ends the run.
constexpr OldValue kPanel[] = {R("X of the panel's first end", "mm"),
                               R("Y of the panel's first end", "mm"),
                               R("X of its second end", "mm"),
                               R("Y of its second end", "mm"),
                               R("wall thickness", "mm"),
                               W("closed flag of the panel's line element: 1 closed, 0 open")};
// The load case comes first, so the element range sits in whole slots 1 to 3 and not 0 to 2.
// LOADINS 4 1 3 1 3 3 -10 0 0 0 puts a load of type 3 in direction 3 with value -10 on elements 1
// to 3 in load case 4; values the type does not need are still written.
constexpr OldValue kLoadIns[] = {W("load-case number"),
                                 VX_RANGE("element"),
                                 W("load type (as today's LOAD; gradient, hydrostatic and soil-pressure loads "
                                   "become trapezoidal loads)"),
                                 W("direction"),
                                 R("value 1 of the load type", "by type"),
                                 R("value 2 of the load type", "by type"),
                                 R("value 3 of the load type", "by type"),
                                 R("value 4 of the load type", "by type")};
// Load case first and range after it, as in LOADINS. LOADDEL 1 4 4 1 takes the loads of load case
// 1 from element 4 alone.
constexpr OldValue kLoadDel[] = {W("load-case number"), VX_RANGE("element")};
// The number reserves a block of twelve load cases: TRAFLOAD 101 takes 101 to 112, so the next
// traffic load cannot start before 113 without sharing numbers. The track type changes the meaning
// of later values, as with P3, which is a length in type 4, but every value is written for every
// type.
constexpr OldValue kTrafLoad[] = {
    W("traffic load number, also the number of the first of its twelve load cases"),
    W("track number"),
    W("traffic line number"),
    W("track type: 1 road, 2 UIC 71, 3 SW/0 or SW/2, 4 subway T-2000, 6 road with a variable load"),
    R("EccMax, the largest eccentricity of the load from the line", "m"),
    R("EccMin, the smallest eccentricity; trains: the eccentricity of the whole train", "m"),
    R("Q, the distributed lane or train load", "kN/m"),
    R("P1, the first concentrated load", "kN"),
    R("P2, the second concentrated load", "kN"),
    R("P3, the third concentrated load; type 4 the vehicle length in m", "kN"),
    R("A, the smallest distance between the axles P1 and P2", "m"),
    R("B, the smallest distance of P3 from P1 and P2", "m")};
// The last two values act together on the load positions. TRAFLINE 2 1 4 1 10 4.0 names ten
// positions for each of the elements 1 to 4 and a smallest distance of 4 m between them.
constexpr OldValue kTrafLine[] = {W("traffic line number"), VX_RANGE("element"),
                                  W("number of load positions per element"),
                                  R("smallest distance between load positions", "m")};
// CheckExternalTarget and ApplyDispCommand take the kind, number and node from m_int[0] to
// m_int[2], and the reals go to the store in the order of these rows, so the rows cannot be
// reordered alone. DISPINS 1 20 5 0 0 -0.01 0 0 0 stores Uz -0.01 m for node 5 of load case 20,
// under code 10 + 1 = 11.
constexpr OldValue kDispIns[] = {W("kind of result: 1 load case, 2 load combination"),
                                 W("load-case or load-combination number"),
                                 W("node number"),
                                 R("displacement Ux in the global axes", "m"),
                                 R("displacement Uy", "m"),
                                 R("displacement Uz", "m"),
                                 R("rotation Rx about the global axes", "rad"),
                                 R("rotation Ry", "rad"),
                                 R("rotation Rz", "rad")};
// The section is counted from 1 here and from 0 in the element, so the converter looks up number -
// 1 and refuses numbers below 1. FORCINS 2 3 3 2 10 0 0 0 0 50 means combination 3, element 3 and
// its section at index 1, with PL 10 and MN 50, stored under code 12.
constexpr OldValue kForcIns[] = {W("kind of result: 1 load case, 2 load combination"),
                                 W("load-case or load-combination number"),
                                 W("element number"),
                                 W("design section of the element, counted from 1"),
                                 R("shear force PL", "kN"),
                                 R("normal force PM, tension positive", "kN"),
                                 R("shear force PN", "kN"),
                                 R("moment ML", "kNm"),
                                 R("moment MM (torsion)", "kNm"),
                                 R("moment MN", "kNm")};
// Slot 3 is the input type. For type 2 these reals are skipped and ReadAxialMore reads the rest
// into m_real[1] onwards. In AXIAL 1 3 1 2 0 4 1.5 the leading 0 goes to m_real[1], load case 4 to
// m_real[2] and factor 1.5 to m_real[3]; three values read is an odd count, so the list is
// accepted.
constexpr OldValue kAxial[] = {VX_RANGE("element"), W("input type: 1 given values, 2 factors on load-case results"),
                               WhenR(3, 1, "type 1: axial force, tension positive", "kN"),
                               WhenR(3, 1, "type 1: moment ML", "kNm"), WhenR(3, 1, "type 1: moment MN", "kNm")};
// Damping is a fraction here but a percentage in EARTHQUA: 0.008 on this line is 0.8 %, which
// EARTHQUA would write as 0.8. The load case must be new, or CheckDynLoadCommand refuses the line,
// and a spectrum number of 0 passes without a lookup.
constexpr OldValue kDynWind[] = {W("load-case number"),
                                 W("first mode"),
                                 W("last mode"),
                                 W("wind spectrum number"),
                                 R("basic wind speed", "m/s"),
                                 R("wind direction in the X-Y plane, from X", "degrees"),
                                 R("terrain roughness, read by the wind spectrum's type"),
                                 R("damping, as a fraction of critical damping")};
// Damping is the first real, m_real[0], while ApplyDynLoadCommand hands it over last, after
// m_real[1] to m_real[4]. In EARTHQUA 11 1 30 0 0.05 2.0 1.0 0.3 0.0 the damping is 0.05, the
// acceleration 2.0 and the scales 1.0, 0.3 and 0.0. Moving this row without the converter would
// shift all five.
constexpr OldValue kEarthqua[] = {W("load-case number"),
                                  W("first mode"),
                                  W("last mode"),
                                  W("earthquake spectrum number; 0 none"),
                                  R("damping, in per cent of critical damping (the last value of today's line)", "%"),
                                  R("ground acceleration"),
                                  R("scale factor in X"),
                                  R("scale factor in Y"),
                                  R("scale factor in Z")};
// The line may stop only before a load case, not between a load case and its factor. CREEPCMB 1 1
// 1.0 is complete with one pair, and CREEPCMB 2 1 1.0 2 0.5 3 0.25 fills all three.
constexpr OldValue kCreepComb[] = {W("creep-combination number"),
                                   W("first load case"),
                                   R("factor of the first load case"),
                                   OptW("second load case", "0 (none)"),
                                   R("factor of the second load case (there when the load case is)"),
                                   OptW("third load case", "0 (none)"),
                                   R("factor of the third load case (there when the load case is)")};
// All three reals are needed in every mode, since none is conditional. CREEPLC 5 1 3 1 1 2 1.5 0 0
// uses mode 2 with a creep factor of 1.5, and its two zeros only fill the places of the times. The
// value numbers in the texts count from 1, unlike the slots of the conditional values.
constexpr OldValue kCreepLc[] = {
    W("creep load-case number"),
    VX_RANGE("element"),
    W("creep-combination number"),
    W("creep-factor mode: 1 values 7 to 9 are times, 0 or 2 value 7 is the creep factor"),
    R("mode 0 or 2: the creep factor phi of the interval; mode 1: the age at loading t0", "mode 1: days"),
    R("mode 1: the start t1 of the creep interval", "days"),
    R("mode 1: the end t2 of the creep interval", "days")};
constexpr OldValue kRefLine[] = {W("reference-line number"),
                                 W("line type: 1 stations along the horizontal projection, 2 along the vertical "
                                   "projection (column lines)")};
constexpr OldValue kRflAxis[] = {W("axis number"), W("number of the reference line that carries the axis"),
                                 R("station of the axis", "m")};
// Stations and coordinates are both given, so they have to agree. In RFLHORI 1 2 1 0 0 10 100 100
// 10 0 0 0 the straight runs from (0, 10) to (100, 10), 100 m for stations 0 to 100. A straight
// still needs its two radii and the clothoid parameter, written as 0.
constexpr OldValue kRflHori[] = {W("segment number"),
                                 W("reference-line number"),
                                 W("segment type: 1 straight, 2 circular arc, 3 clothoid (as today's RFLHORI)"),
                                 R("start station", "m"),
                                 R("start X", "m"),
                                 R("start Y", "m"),
                                 R("end station", "m"),
                                 R("end X", "m"),
                                 R("end Y", "m"),
                                 R("start radius: positive turns left, negative right, 0 straight", "m"),
                                 R("end radius, the same signs", "m"),
                                 R("clothoid parameter A (its sign is not used)", "m")};
// Points are station and Z pairs, without X or Y. RFLVERT 1 2 1 0 5 100 5 0 is level at Z 5 from
// station 0 to 100; an end Z of 10 would make it a grade of 5 in 100. The radius is written for a
// straight grade too.
constexpr OldValue kRflVert[] = {W("segment number"),
                                 W("reference-line number"),
                                 W("segment type: 1 straight grade, 2 circular vertical curve, 5 straight leg of "
                                   "a polygon (as today's RFLVERT)"),
                                 R("start station", "m"),
                                 R("start Z", "m"),
                                 R("end station", "m"),
                                 R("end Z", "m"),
                                 R("radius: type 2 positive in a sag, negative on a crest; type 5 the curve at the "
                                   "leg's end vertex",
                                   "m")};
// For any type but 1 the station builds on the point before, so the order of the points matters
// and a line's first point needs type 1 to have a station to start from. In RFLCOORD 3 4 2 30 0
// 6.5 0 the last 0 only fills its place.
constexpr OldValue kRflCoord[] = {
    W("point number"),
    W("reference-line number"),
    W("point type: 1 the point carries its own station (value 7); any other type is reached in a straight "
      "line from the point before, its station by the distance"),
    R("X", "m"),
    R("Y", "m"),
    R("Z", "m"),
    R("station", "m")};
constexpr OldValue kRflColum[] = {
    W("column line: number of the reference line that becomes the column"),
    W("carrying line: number of the reference line the column stands on"),
    W("column type: 1 at a station, 2 at an axis, top at the carrying line; 3 at a station, 4 at an axis, top at "
      "value 7"),
    R("types 1 and 3: station on the carrying line; 2 and 4: number of an axis of it", "m"),
    R("offset from the carrying line, square to it in plan, positive to the right", "m"),
    R("skew angle of the offset", "degrees"),
    R("upper elevation, the column's top (types 3 and 4)", "m"),
    R("lower elevation", "m")};
// One kind applies to all the numbers, so load cases and combinations cannot be mixed on a line.
// ORDCOMB 2 1 1 1 1.35 2 1.5 3 0.9 is 1.35 x case 1 + 1.5 x case 2 + 0.9 x case 3; the line may
// end after any complete pair.
constexpr OldValue kOrdComb[] = {W("combination number"),
                                 W("limit state"),
                                 W("what the numbers name: 1 load cases, 2 load combinations"),
                                 W("first number"),
                                 R("factor of the first number"),
                                 OptW("second number", "0 (none)"),
                                 R("factor of the second number (there when the number is)"),
                                 OptW("third number", "0 (none)"),
                                 R("factor of the third number (there when the number is)")};
// The kind codes are not those of ORDCOMB beyond 1 and 2: here 3 is a traffic load and 4 another
// sort combination. SORTCOMB 2 1 1 1 1 1.0 2 1.0 3 1.0 takes load cases 1 to 3, each with factor
// 1, by method WORST for ULS.
constexpr OldValue kSortComb[] = {
    W("sort combination number"),
    W("limit state: 0 none, 1 ULS, 2 PLS, 3 SLS"),
    W("kind of the combined items: 1 load case, 2 ordinary combination, 3 traffic load, 4 sort combination"),
    W("combination method: 0 ADD, 1 WORST, 2 SWORST, 3 ADDIF, 4 SADDIF, 10 RMS, 11 RMSPH, 13 SDYNW"),
    W("first item number"),
    R("factor of the first item"),
    OptW("second item number", "0 (none)"),
    R("factor of the second item (there when the number is)"),
    OptW("third item number", "0 (none)"),
    R("factor of the third item (there when the number is)")};
// Two ranges stand on one line, elements first and sort combinations second. In SORTLINE 2 1 1 3 1
// 1 1 1 111000 they are elements 1 to 3 and combination 1 alone, and the code sorts PL, PM and PN
// but no moment. As the code is a whole number, 000111 and 111 are the same value.
constexpr OldValue kSortLine[] = {W("sort-combination line number"),
                                  W("limit state (as for SORTCOMB)"),
                                  VX_RANGE("element"),
                                  W("first sort combination of the interval"),
                                  W("last sort combination of the interval"),
                                  W("step of the sort-combination number"),
                                  W("calculation code: six decimal digits, one per force PL, PM, PN, ML, MM, MN; "
                                    "a digit 1 sorts that force")};
// Birth and termination count only when the line makes the stage, yet they must be written each
// time. CONSEQ 1 1 4 1 7 28 gives a new stage 1 the elements 1 to 4 from day 7 to day 28; a second
// line for stage 1 can add elements but not move the days.
constexpr OldValue kConSeq[] = {W("stage number"),
                                W("first element number (first and last 0: a stage without elements)"),
                                W("last element number"),
                                W("step of the element number (0: pointing from first to last)"),
                                R("birth of the stage (a new stage only)", "days"),
                                R("termination of the stage (a new stage only; 0 not given)", "days")};
// The sign of the code chooses between adding and removing, its size between models and elements.
// MODEL 2 -1 3 1 4 1 adds elements 1 to 4 to model 2. Base -1 names no model to copy there, so a
// new model 2 starts without one.
constexpr OldValue kModel[] = {
    W("model number"),
    W("base model: a new model starts as a copy of it when it exists"),
    W("code: 1 add models, -1 remove models, 3 add elements, -3 remove elements; 0, 2 and -2 nothing more "
      "(another code is refused)"),
    W("first model or element number"),
    W("last model or element number"),
    W("step (0: pointing from first to last)")};
// Only the fixed start of the line is laid out here, because the rest depends on the type. In
// MODMODIF 1 10 1 2 1 1.5 2.5 the type 10 row of kModifyTypes asks for an element range, 1 to 2
// step 1, and then two reals.
constexpr OldValue kModModif[] = {W("model number"), W("modification type (see the table of types below)")};
// The third value changes its sense with the analysis type. CALCGRP 2 1 1 2 1 collects load cases
// 1 and 2 for a static analysis, while with type 4 the same place holds a count of modes and not
// the start of a range.
constexpr OldValue kCalcGrp[] = {
    W("calculation-group number"),
    W("analysis type: 1 static, 2 traffic, 3 creep, 4 eigenvalue, 5 dynamic wind, 6 earthquake"),
    W("first load-case or traffic-load number; type 4: the number of modes"),
    W("last number (0 with a step of 0: the first alone)"), W("step (0: 1, or -1 when last is below first)")};
constexpr OldValue kAnalysis[] = {W("analysis number"), W("model number"), W("calculation-group number"),
                                  W("analysis-setup number"), R("read, not used")};
// The range is spelled out and not taken from VX_RANGE because the item code decides what it
// counts: SELEINS 2 1 4 1 shows elements 1 to 4, SELEDEL 1 1 5 1 hides nodes 1 to 5.
constexpr OldValue kSelect[] = {W("item code: 1 nodes, 2 elements"), W("first number"),
                                W("last number (0 with a step of 0: the first alone)"),
                                W("step (0: 1, or -1 when last is below first)")};
// The new line has one value more, a type after the number, so the later values move by one.
// TENDON 2 1 1 2800.0 ... becomes TENDON 2 with type 0, then the sets 1 and 1 and the area 2800.
constexpr OldValue kTendon[] = {W("tendon number (the older syntax has no type: every tendon is post-tensioned)"),
                                W("prestress material parameter set number"),
                                W("prestress design parameter set number"),
                                R("steel area of one tendon of the group", "mm2"),
                                R("duct diameter", "mm"),
                                R("grout strength", "MPa")};
// The geometry type given here also decides how the rows of TENGEOL and TENGEON are read, as
// element numbers for 0 and as stations otherwise, so a row cannot be understood without its
// tendon's TENGEO.
constexpr OldValue kTenGeo[] = {W("tendon number"), W("geometry type: 0 by elements, 1 by reference line, 2 by axes"),
                                W("reference-line number"),
                                W("relative type: 1 centroid, 2 upper face, 3 lower face, 4 reference line, 5 point "
                                  "(today's relative point is -1)")};
// The range is in reals, and VX_RANGE cannot serve, because the same places hold stations for the
// other geometry types. With geometry type 0, TENGEOL 1 1 1 4 1 0.1 0.2 0.3 covers elements 1 to
// 4, starts at offset 0.1 m, ends at 0.2 m and has shape value 0.3. TENGEOL and TENGEON share the
// layout.
constexpr OldValue kTenGeoRow[] = {
    W("tendon number"),
    W("row type: the shape of the curve from A to B (see \"Tendons\" in commands.md)"),
    R("geometry type 0: first element number; other types: start station", "other types: m"),
    R("geometry type 0: last element number; other types: end station", "other types: m"),
    R("geometry type 0: element number step; other types: not used"),
    R("A: the offset at the start of the range", "m"),
    R("B: the offset at the end of the range", "m"),
    R("C: the shape's value (by row type)")};
// A stress of 0 is a choice and not a missing value. TENSTRESS 1 75 70 1 jacks end 1 to 75 % and
// then end 2 to 70 %; the order is read as a real and cut to its whole part.
constexpr OldValue kTenStress[] = {W("tendon number"),
                                   R("jacking stress at end 1; 0: end 1 is not stressed", "% of fsk"),
                                   R("jacking stress at end 2; 0: end 2 is not stressed", "% of fsk"),
                                   R("stressing code: 1 end 1 before end 2, 2 end 2 before end 1 (whole part)")};
// Counts and tendon numbers are reals here and lose their fraction. TENGROUP 1 4 300 200 0 0 100
// is a group of four, spaced 300 mm along L and 200 mm along N, with connected tendon 0 and an N
// offset of 100 mm.
constexpr OldValue kTenGroup[] = {W("tendon number"),
                                  R("number of tendons in the group (whole part)"),
                                  R("spacing in the L direction", "mm"),
                                  R("spacing in the N direction", "mm"),
                                  R("connected tendon (whole part)"),
                                  R("L offset from the connected tendon", "mm"),
                                  R("N offset from the connected tendon", "mm")};
constexpr OldValue kTenLoss[] = {W("tendon number"),
                                 R("friction coefficient mu", "1/rad"),
                                 R("wobble coefficient k", "1/m"),
                                 R("wedge draw-in at each stressed end", "mm"),
                                 R("creep strain of the concrete at the tendon, shortening negative", "per mille"),
                                 R("shrinkage strain of the concrete at the tendon, shortening negative", "per mille"),
                                 R("relaxation S0", "% of fsk"),
                                 R("relaxation S1", "% of fsk"),
                                 R("relaxation T1, the loss at S1", "% of the force")};

#undef VX_RANGE

// Used where the numbered objects themselves go: NODEDEL, ELEMDEL, SECTDEL and LOADDEL. The
// deletes that only reset a property of nodes or elements have their own texts in the table.
const char* const kDeleted = "nothing: the objects are deleted";
// Shared by the four keywords that place nodes on a reference line. They name the place by
// station, axis, divided axis interval or coordinate point, and all of them end up as a station
// per node.
const char* const kOnLine = "RFLNODE, one line per node at its station";

// code, becomes, example, values, name, surplus test, more
constexpr OldKeyword kKeywords[] = {
    {101, "NODE", "NODEINS 11 13 1 0 5 0 10 0 0", kNodeIns, nullptr, true},
    {102, kDeleted, "NODEDEL 7 7 1", kNodeRange, nullptr, true},
    {104, kOnLine, "RFLNODE 21 25 1 1 0 100", kRflNode, nullptr, true},
    {105, kOnLine, "AXISNODE 31 34 1 1 2 3 5 -10", kAxisNode, nullptr, true},
    {106, kOnLine, "AXIS2NOD 41 47 1 1 1 3 3", kAxis2Nod, nullptr, false},
    {107, kOnLine, "NODECOOR 51 52 1 4 1 1", kNodeCoor, nullptr, false},
    {110, "ELEM", "ELEMINS 11 11 1 5 6 1", kElemIns, nullptr, true},
    {111, kDeleted, "ELEMDEL 5 5 1", kElemRange, nullptr, true},
    {115, "BOUNDINS", "BOUNDINS 5 5 1 0 1 1 0 0 0", kBoundIns, nullptr, true},
    {116, "nothing: the six codes of the nodes are set to 0 (free), and a free node has no BOUNDINS line",
     "BOUNDDEL 1 1 1", kNodeRange, nullptr, true},
    {120, "JOINT", "JOINTINS 4 4 1 0 100 Hinge", kJointIns, "read, not used", true},
    {121, "nothing: both joint codes of the elements are set to 0, and such an element has no JOINT line",
     "JOINTDEL 3 3 1", kElemRange, nullptr, true},
    {125, "SECTINS", "SECTINS 6 1 30000 0.2 1.0 0.5 0.1 0.2 Second girder", kSectIns, "section name", true},
    {126, kDeleted, "SECTDEL 7", kSectDel, nullptr, true},
    {130, "ELSPINS", "ELSPINS 1 4 1 5 0 2 0.0 10.0", kElspIns, nullptr, true},
    {131, "ELSPINS with section 0 and local-axis code 0: the elements' section and local axes are cleared",
     "ELSPDEL 4 4 1", kElemRange, nullptr, true},
    {135, "DESGINS", "DESGINS 1 4 1 0.0 1.0 0.25", kDesgIns, nullptr, true},
    {136, "nothing: the elements' design sections are removed", "DESGDEL 4 4 1", kElemRange, nullptr, true},
    {140, "WINDFACT, with the moment values M0 and M1 of both axes 0", "WINDFACT 1 3 1 1 2 3 4 5 6", kWindFact, nullptr,
     true},
    {150, "MASS", "ELEMMASS 1 4 1 1 0 2.5 0", kElemMass, nullptr, true},
    {160, "nothing: checked against the elements and not kept", "BUCKLING 1 4 1 0 1 1 1 1 1 1", kBuckling, nullptr,
     true},
    {170, "no line: a key section of reference line 0 that the document and the model base keep",
     "PROFILE 3 500 300 20 12 0 0 0 0 Beam", kProfile, "section name", false},
    {180, "no line: a general section of thin-walled panels (consecutive PANELs of one name, numbered from 2001)",
     "PANEL 0 0 1000 0 12 0 Box", kPanel, "section name: consecutive PANELs of one name make one section", false},
    {200, "LOAD", "LOADINS 4 1 3 1 3 3 -10 0 0 0 Deck", kLoadIns,
     "name of the load case, when the line makes it (another name for an existing load case is warned of and ignored)",
     true},
    {201, kDeleted, "LOADDEL 1 4 4 1", kLoadDel, nullptr, true},
    {210, "TRAFLOAD", "TRAFLOAD 101 1 1 1 0 0 9 300 300 0 1.2 0 Road", kTrafLoad, "name of the traffic load", true},
    {215, "TRAFLINE", "TRAFLINE 2 1 4 1 10 4.0 Lane", kTrafLine, "name of the traffic line, when the line makes it",
     true},
    {220, "DISPL", "DISPINS 1 20 5 0 0 -0.01 0 0 0 Settlement", kDispIns,
     "name of the load case or combination the results are given for, when the line makes it", true},
    {225, "FORCE", "FORCINS 2 3 3 2 10 0 0 0 0 50 External", kForcIns,
     "name of the load case or combination the results are given for, when the line makes it", true},
    {230, "AXIAL", "AXIAL 1 3 1 1 -1500 20 -20", kAxial, nullptr, true,
     "Input type 2 reads reals after value 4: a first value that is read and not used, then up to two pairs "
     "(load-case number, factor), to the first value that cannot be read; a list that ends without the first "
     "value or on a load case without its factor refuses the line. Today's AXIAL takes the pairs as its values "
     "5 to 10."},
    {240, "DYNWIND", "DYNWIND 10 1 20 0 25.0 90.0 0.05 0.008 Wind", kDynWind, "name of the load case", true},
    {241, "EARTHQUA, the damping moved to its last value", "EARTHQUA 11 1 30 0 0.05 2.0 1.0 0.3 0.0 Quake", kEarthqua,
     "name of the load case", true},
    {250, "CREEPCMB", "CREEPCMB 2 1 1.0 2 0.5 3 0.25 Long term", kCreepComb, "name of the creep combination", true},
    {251, "CREEPLC", "CREEPLC 5 1 3 1 1 2 1.5 0 0 Creep", kCreepLc, "name of the creep load case", true},
    {300, "REFLINE", "REFLINE 1 1 Line", kRefLine, "name of the reference line", false},
    {301, "RFLAXIS", "RFLAXIS 4 1 60.0 A4", kRflAxis, "name of the axis", true},
    {302, "RFLHORI", "RFLHORI 1 2 1 0 0 10 100 100 10 0 0 0", kRflHori, nullptr, true},
    {303, "RFLVERT", "RFLVERT 1 2 1 0 5 100 5 0", kRflVert, nullptr, true},
    {304, "RFLCOORD", "RFLCOORD 3 4 2 30 0 6.5 0", kRflCoord, nullptr, true},
    {305, "RFLCOLUM", "RFLCOLUM 3 1 3 50 2 0 12 2.5", kRflColum, nullptr, true},
    {401, "ORDCOMB", "ORDCOMB 2 1 1 1 1.35 2 1.5 3 0.9 ULS", kOrdComb,
     "name of the combination (another name for an existing combination is warned of and ignored)", true},
    {402, "SORTCOMB", "SORTCOMB 2 1 1 1 1 1.0 2 1.0 3 1.0 Worst", kSortComb, "name of the sorted combination", true},
    {403, "SORTLINE", "SORTLINE 2 1 1 3 1 1 1 1 111000 Girder", kSortLine, "name of the sort line", true},
    {500, "CONSEQ", "CONSEQ 1 1 4 1 7 28 Deck", kConSeq, "name of the stage (a new stage only)", true},
    {501, "MODEL", "MODEL 2 -1 3 1 4 1 All", kModel, "name of the model", true},
    {502, "MODMODIF", "MODMODIF 1 10 1 2 1 1.5 2.5", kModModif, nullptr, true,
     "Every type but 33 then reads its range of whole numbers (first, last, step of the nodes or elements it "
     "changes; type 33 changes every element and reads none), and then the reals of its type (the table of "
     "types below); a value of them missing refuses the line."},
    {503, "CALCGRP", "CALCGRP 2 1 1 2 1 Static", kCalcGrp, "name of the calculation group", true},
    {504, "ANALYSIS", "ANALYSIS 2 1 1 0 0.0 Static", kAnalysis, "name of the analysis", true},
    {600, "no line: the nodes or elements are shown", "SELEINS 2 1 4 1", kSelect, nullptr, true},
    {601, "no line: the nodes or elements are hidden", "SELEDEL 1 1 5 1", kSelect, nullptr, true},
    {700, "TENDON (type 0, post-tensioned)", "TENDON 2 1 1 2800.0 90.0 35.0 T2", kTendon, "name of the tendon", true},
    {702, "TENGEO, with the relative point -1", "TENGEO 1 0 1 1", kTenGeo, nullptr, true},
    {703, "TENGEOL", "TENGEOL 1 1 1 4 1 0.1 0.2 0.3", kTenGeoRow, nullptr, true},
    {704, "TENGEON", "TENGEON 1 1 1 4 1 0 0 0", kTenGeoRow, nullptr, true},
    {705, "TENSTRESS", "TENSTRESS 1 75 70 1", kTenStress, nullptr, true},
    {706, "TENGROUP", "TENGROUP 1 4 300 200 0 0 100", kTenGroup, nullptr, true},
    {707, "TENLOSS, with the creep and shrinkage strains in today's order (shrinkage first)",
     "TENLOSS 1 0.19 0.002 6 -0.2 -0.3 55 70 2.5 Losses", kTenLoss, "read, not used", true},
};

// Each row holds the type, how many reals follow and what the range counts. Type 10 takes an
// element range and 2 reals, type 1 a node range and 1 real. Type 33 has kNothing and 0, so
// nothing follows it on the line. A wrong count makes the reader refuse good lines or leave values
// unread.
constexpr ModifyType kModifyTypes[] = {
    {1, 1, ModifyType::kNodes},     {2, 2, ModifyType::kNodes},     {10, 2, ModifyType::kElements},
    {11, 2, ModifyType::kElements}, {20, 4, ModifyType::kElements}, {21, 4, ModifyType::kElements},
    {30, 6, ModifyType::kElements}, {31, 6, ModifyType::kElements}, {32, 1, ModifyType::kElements},
    {33, 0, ModifyType::kNothing},  {40, 6, ModifyType::kElements}, {41, 6, ModifyType::kElements},
};

}  // namespace

// A small project in today's syntax with the objects the examples in kKeywords refer to, so
// numbers must be changed in both places. Section 7 and node 7 are used by no element and can be
// deleted by SECTDEL 7 and NODEDEL 7 7 1, and load cases 10 and 11 are absent because DYNWIND and
// EARTHQUA need new ones. The pieces join into one literal, so each needs its own line end, and
// the caller must not free it.
const char* OldExampleProject() {
    return "REFLINE, 1, 1, \"Line\"\n"
           "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
           "RFLVERT, 1, 1, 5, 0, 5, 100, 10, 0\n"
           "RFLAXIS, 1, 1, 0, \"A1\"\n"
           "RFLAXIS, 2, 1, 40, \"A2\"\n"
           "RFLAXIS, 3, 1, 100, \"A3\"\n"
           "REFLINE, 2, 1, \"Second\"\n"
           "REFLINE, 3, 2, \"Pier\"\n"
           "REFLINE, 4, 1, \"Points\"\n"
           "RFLCOORD, 1, 4, 1, 10, 0, 5.5, 10\n"
           "RFLCOORD, 2, 4, 2, 20, 0, 6, 0\n"
           "NODE, 1, 4, 1, 0, 0, 0, 10, 0, 0\n"
           "NODE, 5, 5, 1, 33, 0, 0\n"
           "NODE, 6, 7, 1, 50, 0, 0, 10, 0, 0\n"
           "BOUNDINS, 1, 1, 1, 1, 1, 1, 0, 0, 0\n"
           "SECTINS, 5, 1, 30000, 0.2, 1.0, 0.5, 0.1, 0.2, \"Main girder\"\n"
           "SECTINS, 7, 1, 30000, 0.2, 0.5, 0.5, 0.1, 0.1, \"Spare\"\n"
           "ELEM, 1, 4, 1, 1, 2, 1\n"
           "ELEM, 5, 5, 1, 5, 6, 1\n"
           "JOINT, 3, 3, 1, 0, 100\n"
           "ELSPINS, 1, 4, 1, 5, 0, 4\n"
           "DESGINS, 1, 4, 1, 0.0, 1.0, 0.5\n"
           "LOAD, 1, 1, 4, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\n"
           "LOAD, 2, 1, 4, 1, 3, 3, -5, 0, 0, 0, \"Surfacing\"\n"
           "LOAD, 3, 1, 4, 1, 3, 3, -2, 0, 0, 0, \"Equipment\"\n"
           "ORDCOMB, 1, 1, 1, 1, 1.35\n"
           "SORTCOMB, 1, 1, 2, 1, 1, 1.0\n"
           "CREEPCMB, 1, 1, 1.0\n"
           "TRAFLINE, 1, 1, 4, 1, 10, 4.0, \"Lane\"\n"
           "MODEL, 1, -1, 3, 1, 4, 1, \"All\"\n"
           "CALCGRP, 1, 1, 1, 1, 1, \"Static\"\n"
           "TENDON, 1, 0, 1, 1, 2800, 90, 35, \"T1\"\n";
}

// The span looks into a constant table that lives as long as the program, so callers may keep it
// or pointers into it.
std::span<const OldKeyword> OldKeywords() { return kKeywords; }

// Returns the row itself and not a copy, or null for a code without a row, which the caller has to
// test for. Code 220 gives the DISPINS row, 221 gives null.
const OldKeyword* OldKeywordOf(int code) {
    // A plain search from the start, which does not rely on the code order. If two rows had the
    // same code, the later one would never be found.
    const auto* row =
        std::find_if(std::begin(kKeywords), std::end(kKeywords), [&](const OldKeyword& k) { return k.code == code; });
    // A failed search yields the position past the last row, which must not be read, so it is
    // turned into null here.
    return row == std::end(kKeywords) ? nullptr : row;
}

// A type that is not in this list has no known number of values, so a reader of MODMODIF cannot
// tell where such a line should end.
std::span<const ModifyType> ModifyTypes() { return kModifyTypes; }

}  // namespace vx::convert
