// Writes docs/commands.md from the keyword table and the field descriptions.
//
// The reference lists every keyword of the table: the commands in the table's order, each with its
// keywords, its fields (or a plain note that they are not described yet) and one example line,
// then the obsolete keywords. The general sections below are text kept here, next to the writer.
#include "command/CommandReference.h"

#include "command/CommandTable.h"
#include "command/StructureCmd.h"
#include "model/FrameDrawAtt.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

#include <map>

namespace {

const char* const kIntroduction =
    "# Command reference\n"
    "\n"
    "<!-- Written by the command-reference test from command/CommandTable.cpp and\n"
    "     command/CommandFields.cpp; do not edit by hand (docs/maintainers.md, \"Command reference\"). -->\n"
    "\n"
    "A command line is a keyword followed by values separated by commas (or blanks), and at most one\n"
    "quoted text, the name: `NODE, 1, 5, 1, 0, 0, 0, 10`. An empty position (`NODE, 7, , , 1`) takes\n"
    "the default of the field. Whole numbers (object numbers, steps, codes) are truncated toward\n"
    "zero. A range of objects is first, last, step: the walk starts at first and goes on while it has\n"
    "not passed last.\n"
    "\n"
    "Units: lengths and coordinates in m, forces in kN, moments in kNm, masses in t (ton),\n"
    "Young's modulus in MPa, angles in degrees, temperatures in degrees Celsius.\n"
    "\n"
    "## Load types (LOAD, value 5)\n"
    "\n"
    "| type | load | value 1 | value 2 | value 3 | value 4 |\n"
    "|---|---|---|---|---|---|\n"
    "| 1 | dead weight | unit weight gamma (kN/m3) | | | |\n"
    "| 2 | temperature | T (degrees C) | gradient dT/W-L (degrees C/m; positive: warmer towards +L) | gradient dT/W-N (degrees C/m; positive: warmer towards +N, the top) | expansion coefficient alfa (1e-5 per degree C; 0 or below 1e-5: 1.0; off 0.5 to 2.0 warned) |\n"
    "| 3 | distributed | q (kN/m) | offset eL (m) | offset eN (m) | |\n"
    "| 4 | concentrated | P (kN) | position x1 from the element's first node (m, not x/L) | | |\n"
    "| 5 | moment | M (kNm) | position x1 from the element's first node (m) | | |\n"
    "| 7, 11 | prestress | Np (kN) | eccentricity e1 (m) | eccentricity e2 (m) | ncab |\n"
    "| 8 | trapezoidal | q1 (kN/m) | x1 (m) | q2 (kN/m) | x2 (m) |\n"
    "| 10 | static wind | wind speed V10 (m/s) | direction (degrees) | ground level (m) | exponent |\n"
    "| 12 | shrinkage | strain eps (per mille; positive lengthens, so a shrinkage is negative), uniform over the whole section | | | |\n"
    "| 15 | tendon (direction 5) | tendon number | 0 the tendon's whole action, 1 its parasitic (secondary) effects only: the section forces leave out the tendon's own pull within the elements | stressing phase: the key the tendon's computed forces are kept under; it changes no force | loss code of the long-term losses, by digits: units creep, tens shrinkage, hundreds relaxation (111 all, 0 none) |\n"
    "| 20, 21, 22 | gradient along X, Y, Z | q1 (kN/m) | X1, Y1, Z1 (m) | q2 (kN/m) | X2, Y2, Z2 (m) |\n"
    "| 30 | hydrostatic pressure | level Zp0 (m) | density Rw (kg/m3) | | |\n"
    "| 40 | soil pressure | level Zp (m) | density Rs (kg/m3) | ps (m) | coefficient k |\n"
    "| 50 | creep (only in the creep load cases CREEPLC makes: in an ordinary load case it gives nothing, and LOAD warns of it) | partial creep coefficient | age t0 at loading | start t1 | end t2 of the creep period |\n"
    "| 60 | static wind, mean | basic wind speed vb (m/s) | direction (degrees) | terrain category 0 to 5 | ground level (m) |\n"
    "| 61 | static wind, gust | basic wind speed vb (m/s) | direction (degrees) | terrain category 0 to 5 | ground level (m) |\n"
    "\n"
    "Directions (LOAD, value 6): 1 X, 2 Y, 3 Z (global), 4 L, 5 M, 6 N (the element's local axes). The\n"
    "static wind types 10, 60 and 61 do not use the direction: their direction is value 2, and a\n"
    "creep load's value 6 is its creep combination.\n"
    "Temperature, shrinkage and prestress act along the element's own axes whatever the direction\n"
    "given: their direction value is not used. A shrinkage strains the whole section alike (no slab\n"
    "shrinks apart from its girder), and a temperature load gives the section one temperature and two\n"
    "gradients.\n"
    "\n"
    "Static wind (types 10, 60 and 61) pushes on the wind areas of the elements (WINDFACT) alone: an\n"
    "element without one takes no wind, and the static analysis warns of such a load case. At each end\n"
    "of an element the speed V at its height z gives the pressure p = 0.5 rho V2, air density rho\n"
    "1.25 kg/m3, acting in the global X-Y plane in the direction theta of value 2 (p cos theta along X,\n"
    "p sin theta along Y); its components along the local axes L and N times the drag, lift and\n"
    "moment values of the wind areas give the forces per metre, linear along the element. Type 10:\n"
    "V = V10 ((z - ground level) / 10)^exponent, the power law from 10 m above ground, no wind below\n"
    "1 m above ground, an exponent of 0 taken as 0.213. Types 60 (mean) and 61 (gust): the roughness\n"
    "factor of the terrain category (kT, z0 and zmin of categories 0 to 5; a category outside them\n"
    "gives no wind, and LOAD warns of it) times vb, for 61 times sqrt(1 + 7 Iv). LOAD warns of a wind\n"
    "speed above 90 m/s, more than any design code's basic wind speed (a speed in km/h is 3.6 times\n"
    "the speed in m/s).\n"
    "\n"
    "## Mass types (MASS, value 4)\n"
    "\n"
    "| type | mass | value 1 |\n"
    "|---|---|---|\n"
    "| 1 | per volume: times the element's length and section area | t/m3 |\n"
    "| 3 | per metre of element | t/m |\n"
    "| 4 | concentrated | t |\n"
    "| 5 | rotational | t*m2 |\n"
    "\n"
    "Direction 0 (MASS, value 5) is every global direction: a mass of types 1, 3 and 4 acts along X,\n"
    "Y and Z, a rotational mass about X, Y and Z. A concentrated or rotational mass stands at value 7\n"
    "from the element's node 1 and is shared between its nodes; one past the element's end acts at\n"
    "its node 2, and MASS warns of it.\n"
    "\n"
    "## Support codes (BOUNDINS, values 4 to 9)\n"
    "\n"
    "One code per degree of freedom, in the order translation X, Y, Z, rotation X, Y, Z: 0 free,\n"
    "1 fixed. A value 4 of 2 or more makes the nodes slaves of master nodes instead: value 4 is the\n"
    "first master node, value 5 the master-node increment per slave node. Node 1 cannot be a master:\n"
    "value 4 = 1 is the code form (fixed in X), and BOUNDINS warns when a line gives no code after\n"
    "value 5, as a master form typed would. A slave moves rigidly with its master, u = u(master) +\n"
    "rotation(master) x (slave - master), its rotations the master's; a master must be an ordinary\n"
    "node, so a line that would make a chain of slaves (a slave's master a slave itself, or a master of\n"
    "slaves made a slave) is refused, naming both links. The command-text writer writes a slave in the\n"
    "code form with every code -m, m its master (`BOUNDINS, 31, 31, 1, -33, -33, -33, -33, -33, -33`),\n"
    "which reads back as the same link.\n"
    "\n"
    "There is no prescribed displacement: a support is fixed or free. DISPINS gives the displacements\n"
    "of a load case for the design and is no support settlement; model a settlement by a temperature\n"
    "or a length change of a member (LOAD type 2 or 12) that moves the support.\n"
    "\n"
    "## Spring supports (section types 20, 21 and 22)\n"
    "\n"
    "An element whose frame section (ELSPINS) is of type 20, 21 or 22 is a spring to fixed ground at\n"
    "its node 1: node 2 only gives the direction of the local axis M (from node 1 to node 2; L and N as\n"
    "ELSPINS sets them) and carries nothing. Type 20 is a translational spring, its stiffnesses d1, d2\n"
    "and d3 (SECTINS values 5, 6 and 7) along L, M and N in kN/m; type 21 a rotational spring, about L,\n"
    "M and N in kNm/rad; type 22 (XSECT and DIM) a 6 x 6 spring matrix in the local axes, one row a\n"
    "DIM line. Draw a spring from the node it supports (a bearing) towards the ground: one whose\n"
    "node 1 is fixed where it acts holds nothing, and ELSPINS and BOUNDINS warn of it. A spring's\n"
    "force is listed as the reaction of its node 1 (ANRES item 2), so that the reactions of a load\n"
    "case sum to its loads; listing 214 prints its stiffnesses under the heads I-L (d1), I-N (d3) and\n"
    "I-M (d2), in kN/m or kNm/rad, not m**4.\n"
    "\n"
    "## Analysis types and how to run them\n"
    "\n"
    "| type | analysis | SOLVE alias |\n"
    "|---|---|---|\n"
    "| 1 | static | STATIC |\n"
    "| 2 | traffic | TRAFFIC |\n"
    "| 3 | creep | CREEP |\n"
    "| 4 | eigenvalues | EIGEN |\n"
    "| 5 | dynamic wind | DYNWIND |\n"
    "| 6 | earthquake | EQUAKE |\n"
    "| 7 | Euler buckling | BUCKL |\n"
    "| 8 | lateral buckling | LATBUCKL |\n"
    "\n"
    "`SOLVE, type` runs one type (or every type with `SOLVE, ALL`) on the whole model, with no\n"
    "further definitions; for eigenvalues and buckling its value 2 is the number of modes. A\n"
    "buckling analysis writes the starting vectors of its iteration to NAME-start-vectors.txt beside\n"
    "the document (NAME its name without the extension: vector, equation and value per line, values\n"
    "above 0.001 in size); nothing reads it back.\n"
    "`ANSOLVE, first, last, step` runs the analyses defined by ANALYSIS lines, each with its MODEL,\n"
    "its CALCGRP (which gives the type and the load cases or modes) and its ANSETUP.\n"
    "\n"
    "## Traffic loads (TRAFLINE, TRAFLOAD, SOLVE, TRAFFIC)\n"
    "\n"
    "A traffic line (TRAFLINE) is a chain of elements divided into load positions; a traffic load\n"
    "(TRAFLOAD) puts one or more tracks on one line; `SOLVE, TRAFFIC` evaluates every traffic load\n"
    "by influence lines, at every design section and every support.\n"
    "\n"
    "- Load positions. Each element of a line is cut into its number of positions (TRAFLINE value\n"
    "  5), equal parts, and a position stands at the centre of its part: with 10 positions on an\n"
    "  element of 1 m they lie 0.05, 0.15, ... 0.95 m along it. No position falls on a design\n"
    "  section at an element's end or middle, so an axle never stands exactly over the section it\n"
    "  governs: one axle on elements of 1 m with 10 positions gives a midspan moment some 0.46 %\n"
    "  below that of the axle at the section. A smallest distance (value 6) lowers an element's\n"
    "  positions to its length over that distance, one at least. The line runs through its elements\n"
    "  in the order its lines name them, and the positions of each element are numbered along the\n"
    "  line whichever way the element points: a descending range (`TRAFLINE, 1, 85, 1, -1`) is the\n"
    "  same line as the ascending one. Listing 311 gives each element's positions.\n"
    "- The lane load. A road or pedestrian track (types 1 and 6) carries a lane load Q (kN/m) and up\n"
    "  to three axles P1, P2, P3 (kN). For each of the six section forces and each of its two\n"
    "  extremes the lane load is put on every position where it makes that force larger (for the\n"
    "  maximum) or smaller (for the minimum): only on the loaded lengths of the sign sought.\n"
    "- The axles. For each force and extreme P1 is placed at the one position where it counts most,\n"
    "  then P2 at the best position at least A (value 11) from P1, then P3 at the best position at\n"
    "  least B (value 12) from P1 and from P2. A and B are smallest distances, so the axles may stand\n"
    "  further apart where that governs; for type 6 P2 stands between A and B from P1 and P3 next to\n"
    "  one of them, outside the stretch between them. An axle of 0 kN is left out and the others keep\n"
    "  their distances to the axles placed. Of positions that give the same value the first along\n"
    "  the line is taken. Distances are in m: an axle distance longer than the line is warned.\n"
    "- Eccentricities. EccMax and EccMin (values 5 and 6) are the largest and the smallest\n"
    "  eccentricity of the track from the line; the lane and each axle take the one that gives more,\n"
    "  with its torsion. Both default to 1 m: a track on the line's axis needs 0 for both, or every\n"
    "  result carries a torsion from an eccentricity nobody asked for.\n"
    "- Trains. Type 2 is UIC 71 (P1 the axle load, A the axle distance, Q beside the axles where it\n"
    "  counts), 3 SW/0 or SW/2 (Q over two lengths A a gap B apart), 4 the subway train T-2000 (P1\n"
    "  the axle load, A the axle and B the bogie distance, P3 the vehicle length). A train is moved\n"
    "  along the line. Any other type is refused at its TRAFLOAD line.\n"
    "- Results. Traffic load T writes twelve result cases, T to T + 11, which TRAFLOAD names after the\n"
    "  force and the extreme and then the load: T PL-Max, T + 1 PM-Max, T + 2 PN-Max, T + 3 ML-Max,\n"
    "  T + 4 MM-Max, T + 5 MN-Max, T + 6 PL-Min, T + 7 PM-Min, T + 8 PN-Min, T + 9 ML-Min, T + 10\n"
    "  MM-Min, T + 11 MN-Min (\"ML-Max Road\"; the listings call them Max Shear-L, Max Axial, Max\n"
    "  Shear-N, Max Bend-L, Max Torsion, Max Bend-N and their Min). Case T + k holds at every design\n"
    "  section the six forces of the arrangement that governs its force (the governed one and its\n"
    "  companions), at a node that TRAFDISP names the displacements of that arrangement, and at every\n"
    "  support the six reactions of the arrangement that gives the largest (k below 6) or smallest\n"
    "  support force PX, PY, PZ, MX, MY, MZ (k modulo 6): `OUTPUT, ANRES, 2, 3, ...` lists them with\n"
    "  Max-PX to Min-MZ. A sorted combination takes a traffic load with the kind TL, row by row; an\n"
    "  ORDCOMB that names one of the twelve cases adds an envelope as if it were a load (warned).\n"
    "- Governing positions. `OUTPUT, ANRES, 1, 3, ...` with value 9 = 1 lists under each section's\n"
    "  forces the governing positions of each track: one digit per position along the line, 0\n"
    "  unloaded, 1 the lane load at EccMin, 2, 3, 4 the axle P1, P2, P3 at EccMin (with the lane\n"
    "  their sum), and 6 or more the same at EccMax (6 the lane alone); a line longer than 100\n"
    "  characters is cut and ends with ->*. The view settings OrderedPlotType = 5 and TrafPosToPlot\n"
    "  draw one governing position on the frame.\n"
    "- Cost. The evaluation's work grows with the design sections times the positions, and the\n"
    "  positions are cheap: many positions on coarse elements (value 5) give a fine envelope for a\n"
    "  fraction of the time fine elements take. vexa-batch tells the progress of a traffic analysis\n"
    "  that runs longer than a few seconds on stderr.\n"
    "\n"
    "## Sorted combinations and sort lines (SORTCOMB, SORTLINE)\n"
    "\n"
    "A sorted combination (SORTCOMB) takes up to three items with factors per line; further lines of\n"
    "the same number add their items to the same combination. Every item brings twelve rows, the\n"
    "maximum and minimum of each of the six forces (a load case or an ordinary combination the same\n"
    "row twelve times, a traffic load its twelve result cases, a sorted combination its own rows), and\n"
    "the method (value 4) says how each of the combination's twelve rows is made of them:\n"
    "\n"
    "| method | alias | each row of the combination |\n"
    "|---|---|---|\n"
    "| 0 | ADD | the sum of the items' rows, each times its factor |\n"
    "| 1 | WORST | the row of the one item that makes the row's force largest (maximum rows) or smallest (minimum rows) |\n"
    "| 2 | SWORST | per force, the item whose maximum or minimum state is the larger in magnitude, turned positive in the maximum row and negative in the minimum row |\n"
    "| 3 | ADDIF | the sum of the items' rows that move the row's force its way (above 1e-5 in a maximum row, below it in a minimum row) |\n"
    "| 4 | SADDIF | the sum of each item's larger state, signed as in SWORST |\n"
    "| 10 | RMS | the root of the sum of the squares of the items' rows |\n"
    "| 11 | RMSPH | the root of the sum of the squares of each item's larger state |\n"
    "| 13 | SDYNW | the sum of the rows, the first item's sign chosen to make the row's force larger (dynamic wind) |\n"
    "\n"
    "A sort line (SORTLINE) takes the envelope of an interval of sorted combinations over a range of\n"
    "elements; its calculation code (value 9) has one decimal digit per force, from the most\n"
    "significant: PL, PM, PN, ML, MM, MN (100000 PL ... 1 MN). A digit 1 sorts that force: 111111 all\n"
    "six, 100 the bending moment ML alone, 1100 PN and ML.\n"
    "\n"
    "@RESERVED@"
    "A static solution (static, traffic, creep) of a structure that is a mechanism fails: a stiffness\n"
    "pivot that is zero, negative, or zero but for rounding is an error that lists no result of any\n"
    "load case and names the node, the degree of freedom and the likely cause (a missing support, a\n"
    "release, a spring drawn from a fixed node). A degree of freedom that no element reaches at all is\n"
    "held at rest instead. A load case of a static or creep analysis that moves a node further than\n"
    "a tenth of the structure's extent (the largest side of the box of its nodes) is warned of: no\n"
    "linear analysis holds for such a displacement.\n"
    "\n"
    "The wind and earthquake analyses use the modes of the eigenvalue analysis and combine them by\n"
    "the root of the sum of squares; they warn, once per load case, when they combine modes whose\n"
    "frequencies lie within 10 % of each other (the sum may then split a response the modes share,\n"
    "as the mirror-image piers of a symmetric structure do, between them at random: the frame\n"
    "program's List dynamic properties gives the correlated sum, CQC, at a design section), and for\n"
    "each mode they use that the eigenvalue analysis did not converge. A dynamic wind load case\n"
    "(DYNWIND) gives the fluctuating response to the buffeting alone, without the mean wind: add the\n"
    "mean wind as a static wind load case.\n"
    "\n"
    "## Design codes (PROJECT values 2 and 3, vexa-batch --codes)\n"
    "\n"
    "A new project designs by concrete code 101 and steel code 201 unless `--codes C,S` or a PROJECT\n"
    "line says otherwise; the code decides the layout of the material and design parameter lines and\n"
    "the default sets a new project gets. The alias may stand for the number in a command line.\n"
    "\n"
    "| code | design code | alias |\n"
    "|---|---|---|\n"
    "| 101 | concrete: NS 3473, 5th edition | NS3473_5 |\n"
    "| 102 | concrete: NS 3473, 4th edition | NS3473_4 |\n"
    "| 103 | concrete: BBK94 | BBK94 |\n"
    "| 104 | concrete: BS 5400 | BS5400 |\n"
    "| 105 | concrete: NS-EN 1992-1-1:2004+NA:2008 | NS_EN_1992 |\n"
    "| 106 | concrete: AASHTO LRFD, 6th edition 2012 | |\n"
    "| 201 | steel: NS 3472 | NS3472 |\n"
    "| 202 | steel: NS 3472, 3rd edition | NS3472_3 |\n"
    "\n"
    "The design report names either steel code \"NS 3472\" in its project data (block 1.1).\n"
    "\n"
    "The design results' UR columns (OUTPUT, CONRES) are stress ratios, in per cent: the concrete's\n"
    "fc/fcd and the steel's fs/fsd at the strain plane found for the forces, not the share of the\n"
    "section's capacity the forces use (a capacity chart gives that).\n"
    "\n"
    "## Steel member checks (OUTPUT, ANRES, 7 and 9)\n"
    "\n"
    "Steel sections are checked on the spot at the design sections, for each stored set of section\n"
    "forces, by the rules of steel code 201 (NS 3472) or 202 (NS 3472, 3rd edition). The check is\n"
    "elastic, on the gross section: the elastic moduli, Npl = fyd A, fyd = fy / gamma with fy of the\n"
    "thickest plate and gamma the steel design set's factor of the limit state (one factor serves\n"
    "the stresses and the buckling alike). The section class is stored and listed, not used; webs are\n"
    "not checked for shear buckling. The check takes one set of forces on one section: the stresses\n"
    "of construction stages on different sections (the steel alone, then the composite section) are\n"
    "not added; a combination of such stages is the stress sum to make by hand.\n"
    "\n"
    "| column | meaning |\n"
    "|---|---|\n"
    "| URstress | the largest of abs(sigma)/fd, sqrt(3) abs(tau)/fd and the von Mises stress over 1.1 fd (code 201) or fd (code 202), over the section's stress points |\n"
    "| URbuckling | the interaction of the axial force with bending about both axes, with flexural and lateral-torsional buckling |\n"
    "| URmax | the larger of the two |\n"
    "| N/Nkxd | the compression over its flexural buckling resistance about x, the strong axis of an I (buckling length LeX); '-' in tension |\n"
    "| N/Nkyd | the same about y (LeY) |\n"
    "| Mx/Mvd | the moment about x (ML) over its lateral-torsional buckling resistance Mvd = chiLT fyd Wx, with the lateral buckling length LvY and its moment factor |\n"
    "\n"
    "The moment about y (MN) counts inside URstress and URbuckling only. A row whose element has no\n"
    "steel section that can be checked lists '-'. The buckling lengths come from the section design\n"
    "set (DPSECT type 2), the element's BUCKLING data and buckling analyses, the largest of those\n"
    "asked: LeX and LeY for flexural buckling, LvY (with the moment factor of value 12) for bending\n"
    "about x and LvX (value 11) for bending about y. The elastic lateral-torsional moment is\n"
    "c (E / Lv) 1.95 sqrt(Iz It) sqrt(25.662 Iw / (Lv^2 It) + 1) (the classical one with G = E / 2.6),\n"
    "c the moment factor: 1.0 for a uniform moment, more for others; a length with no factor takes\n"
    "1.0, and a check bent about x without LvY checks no lateral-torsional buckling; the listing's\n"
    "line says either once. The curves: 0 (CALC) the section's own row by profile, product type and\n"
    "plates; 1 (CURVEA), 2 (CURVEB), 3 (CURVEC) for flexural buckling; the lateral curve 1 (V15)\n"
    "welded, 2 (V20) rolled (code 201: the exponent n of chiLT = (1 + lambda^2n)^(-1/n), 1.5 or 2.0;\n"
    "code 202: alpha LT 0.49 or 0.21 from lambda 0.4). Product types: 0 the section's own, 1 ROLLED,\n"
    "2 WELDED. A steel section needs a steel section design set: on a concrete one (set 1 of a new\n"
    "project) it checks no buckling at all.\n"
    "\n"
    "## Local axes and the signs of the results\n"
    "\n"
    "![The local axes of an element: M from node 1 to node 2, N up, L = M x N towards the viewer](local-axes.svg)\n"
    "\n"
    "Every element has its local axes L, M, N: M runs along the element from its node 1 to its node 2,\n"
    "N is the section's up axis (set by ELSPINS: by default upwards, in the vertical plane through M),\n"
    "and L = M x N, so that (L, M, N) is right-handed. A horizontal element along X with N up has L\n"
    "along -Y.\n"
    "\n"
    "The section forces of the listings are the forces and moments that the part of the element\n"
    "towards node 2 exerts on the part towards node 1, at the position x/L, as components along and\n"
    "about the local axes (kN, kNm):\n"
    "\n"
    "| column | component | meaning |\n"
    "|---|---|---|\n"
    "| X/L | | the position of the design section along the element: 0 at node 1, 1 at node 2 (DESGINS) |\n"
    "| Axial | PM, along M | the normal force: positive in tension |\n"
    "| Shear L | PL, along L | the shear force across the element in the direction L |\n"
    "| Shear N | PN, along N | the shear force in the direction N; dML/dx = -PN, so with N up it is positive where the moment falls from node 1 to node 2 |\n"
    "| Bending L | ML, about L | the moment of bending in the M-N plane: with N up, positive when the element sags (tension at its underside) |\n"
    "| Bending N | MN, about N | the moment of bending in the L-M plane (sideways) |\n"
    "| Torsion | MM, about M | the torsional moment |\n"
    "\n"
    "Node displacements (Ux, Uy, Uz, Rotx, Roty, Rotz) and support reactions (PX ... MZ) are in\n"
    "the global axes: a reaction is the force the support exerts on the structure, so a support\n"
    "that carries a downward load has a positive PZ.\n"
    "\n"
    "## Listings (OUTPUT)\n"
    "\n"
    "`OUTPUT, MODEL, n, from, to, model, , , , , , APPEND, \"file\"` writes the listing number n of the\n"
    "model; the listings of nodes, reference lines (401 to 406), elements (210, 211, 214, 242 and\n"
    "1001), model element results (503) and tendons keep to the numbers from to to (-1: all). Listing\n"
    "410 asks for its file in an open-file dialog, which vexa-batch answers with the file of its\n"
    "option --dialog-file. A model number above 0 lists that calculation model as its frame holds it\n"
    "(its elements, masses, wind areas and section properties; 503 and 504 need one); 0 lists the\n"
    "whole structure.\n"
    "\n"
    "| listing | what it lists |\n"
    "|---|---|\n"
    "@LISTINGS@"
    "\n"
    "@LATER@"
    "\n"
    "`OUTPUT, ANRES, item, load, from, to, first, last, axes, 0, 0, APPEND, \"file\"` writes a table of\n"
    "frame results: load 1 load cases, 2 combinations, 3 traffic loads, 4 sort lines; nodes or\n"
    "elements from to to and loads first to last (-1: all); axes, an element number, gives\n"
    "displacements in that element's local axes.\n"
    "\n"
    "| item | table | columns |\n"
    "|---|---|---|\n"
    "| 0 | node displacements | Ux, Uy, Uz (mm), Rotx, Roty, Rotz (rad), global axes |\n"
    "| 1 | section forces at the design sections | Axial, Shear L, Shear N (kN), Bending L, Bending N, Torsion (kNm), local axes |\n"
    "| 2 | support reactions: of every node with a fixed degree of freedom, and of the node 1 of every spring element (the spring's force, added to that node's own); a dynamic (wind or earthquake) load case has none, and its line says where its forces are | PX, PY, PZ (kN), MX, MY, MZ (kNm), global axes |\n"
    "| 3 | sums of the applied loads and of the reactions, per load; a dynamic load case has none, and its line says so | the sums of the forces in X, Y and Z (kN) and of the moments about the global axes through the origin (kNm); a static load case's reactions include its spring elements' forces, so its two lines balance |\n"
    "| 4 | eigenmode shapes (from: the model, to: the mode) | the displacements of the mode |\n"
    "| 5 | buckling-mode shapes (from: the model, to: the mode) | the displacements of the mode |\n"
    "| 6 | node accelerations of the dynamic load cases, each load case's group headed by its dynamic load and mode results when loads lead | Ax, Ay, Az (m/s2), ARx, ARy, ARz (rad/s2), global axes |\n"
    "| 7 | steel utilisation at the design sections (a section that is not steel gives 0.00; an element without a steel section that can be checked lists '-'; see \"Steel member checks\") | URmax, URstress, URbuckling, N/Nkxd, N/Nkyd, Mx/Mvd; with sort lines the governing component and its sorted combination |\n"
    "| 8 | elastic concrete stresses on the upper and lower face at the design sections, for sort lines (other loads: the description only) | the largest and smallest stress of each face (MPa) over the line's components, less the forces of the tendons |\n"
    "| 9 | steel panel stresses at the design sections | per panel point x, y (mm), sig, tau, sigj (MPa), t (mm), fd (MPa), profile |\n"
    "| 10 | the stored forces of combinations checked against their load cases | the differences |\n"
    "\n"
    "The combination tracer (the frame program's Combination tracer window, and the sum checks of the\n"
    "frame report) splits one combination at one design section into its load cases: each row is a\n"
    "load case, its factor (fact.) and its factored section forces (fac*PL ... fac*MN, kN and kNm).\n"
    "The percentage at the end of a row is that load case's share of the combination's total in one\n"
    "column, which the head of the percentages names (\"% of PL\"): for a sorted combination or a\n"
    "sorted line the force of the component on its Comp line (Max-ML and Min-ML: fac*ML, Bending L);\n"
    "for an ordinary combination always the first column, fac*PL (Shear L), whichever component the\n"
    "window showed before: read the shares of a moment from its column. For a combination summed as\n"
    "a root of squares (Method: RMS) the shares are of the squared total.\n"
    "Rows of a share below 0.1 % are left out unless all are asked for.\n"
    "\n"
    "`OUTPUT, CONRES, item, comb, presentation, extremes, line, first, last, from, to, APPEND, \"file\"`\n"
    "writes a listing of section design results: comb 2 load combinations, 4 sorted combination\n"
    "lines; presentation 0 utilization ratios, 1 values; extremes 0 none, 1 over all sections, 2 over\n"
    "all combinations, 3 both; line -1 selects the elements first to last, 0 the key sections numbered\n"
    "first to last on reference line 0, a line above 0 its stations first to last (m); from to to the\n"
    "combinations, sorted combination lines or force sets. Each listing opens with its frame: title,\n"
    "design code, selection, the legend of its abbreviations and its column heads.\n"
    "\n"
    "| item | results |\n"
    "|---|---|\n"
    "| 0 | N-M summary (axial force and bending) |\n"
    "| 1 | additional bending moments |\n"
    "| 2 | slenderness |\n"
    "| 3 | concrete |\n"
    "| 4 | ordinary reinforcement |\n"
    "| 5 | tendons |\n"
    "| 6 | shear reinforcement |\n"
    "| 7 | sub areas |\n"
    "| 8 | shear areas |\n"
    "| 9 | torsion areas |\n"
    "| 10 | section forces |\n"
    "| 11 | max-min sorted section forces (the frame alone) |\n"
    "| 12 | V-T summary (shear and torsion) |\n"
    "\n"
    "Items 0 to 10 and 12 list their rows by element or on reference line 0: item 10 the section\n"
    "forces stored at the design sections (SECTFORCE force sets on reference line 0), the others\n"
    "the stored design results of their kind. Item 11, other item codes and the other reference\n"
    "lines list the frame alone.\n"
    "\n"
    "@TENDONS@"
    "\n"
    "## Worked example: a beam over two spans\n"
    "\n"
    "A concrete beam over two spans of 10 m, 0.5 m wide and 1.0 m deep, under 10 kN/m. The\n"
    "closed form gives the support moment -q L2 / 8 = -125 kNm over the middle support, and the\n"
    "reactions 3 q L / 8 = 37.5 kN at the ends and 10 q L / 8 = 125 kN in the middle.\n"
    "\n"
    "```\n"
    "@EXAMPLE@"
    "```\n"
    "\n"
    "Run it with `vexa-batch two-span.inp`; `two-span.lst` then holds, for elements 10 and 11 on\n"
    "either side of the middle support:\n"
    "\n"
    "```\n"
    "   10   1.00    1        0.00        0.00       62.50     -125.00        0.00        0.00\n"
    "   11   0.00    1        0.00        0.00      -62.50     -125.00        0.00        0.00\n"
    "```\n"
    "\n"
    "Bending L is -125 kNm: the beam hogs over the support (tension at the top).\n"
    "\n"
    "Units and signs: lengths of the frame and stations in m, section dimensions, covers and bar\n"
    "diameters in mm, loads in kN and kN/m, moments in kNm, stresses and strengths in MPa, strains\n"
    "in per mille. Loads in global Z are positive upwards: self weight and traffic are negative Z\n"
    "(the LOAD above gives -10). Displacements are listed in mm and rotations in rad, as OUTPUT,\n"
    "ANRES, 0 prints them. A section force N is positive in tension; Mx is positive when it stretches\n"
    "the bottom of the section (y negative), so a sagging beam has Mx > 0 in SECTFORCE.\n"
    "\n"
    "## Worked example: designing a section\n"
    "\n"
    "The midspan section of a simple beam of 12 m, 400 x 800 mm of C35/45, with 4 bars of 25 mm at\n"
    "the bottom and 2 of 12 mm at the top, under its self weight g = 0.4 x 0.8 x 25 = 8 kN/m and an\n"
    "imposed load q = 12 kN/m. The midspan moments by hand: (g + q) L2 / 8 = 360 kNm (SLS) and\n"
    "(1.35 g + 1.5 q) L2 / 8 = 518.4 kNm (ULS). The design path: materials, a key section of type 11\n"
    "(a rectangle: DIM width and height in mm; 12 is a circle or pipe, 13 a general section of\n"
    "points), reinforcement types (RETYP), groups on its faces (RE: face 1 top, 2 bottom, covers in mm\n"
    "to the bars) with their amounts (REAS), the forces (SECTFORCE: N, Mx, My, Vx, Vy, T in kN and\n"
    "kNm), a design setup (DCSETUP by reference line 0 with the alias BYRFL, DCSECT, DCCOMB with ULS,\n"
    "SLS or ALL, DCOPT with CONCR, DCSOLVE), the N-M summary listing and an Mx-My capacity chart\n"
    "(CHART types: 1 N-M, 2 M-K, 3 Mx-My, 4 M-eps; CHARTLN its lines at an axial force).\n"
    "\n"
    "```\n"
    "@DESIGN_EXAMPLE@"
    "```\n"
    "\n"
    "Run it with concrete code 105 (NS-EN 1992-1-1) and steel code 202 (NS 3472, 3rd edition) and the\n"
    "drawings and chart listing of vexa-batch:\n"
    "\n"
    "    vexa-batch --codes 105,202 --draw-section 0,1 section.png --draw-chart 1 chart.png \\\n"
    "               --list-chart 1 chart.lst beam-design.inp\n"
    "    vexa-batch --codes 105,202 --work --draw-section 0,1 work.png beam-design.inp\n"
    "\n"
    "`beam-design.lst` then holds the stresses of the two force sets:\n"
    "\n"
    "```\n"
    "     0         1     1     Value   -14.4   402.7       -       -       -\n"
    "     0         1     2     Value   -12.8   273.0       -    0.34       -\n"
    "```\n"
    "\n"
    "and `chart.lst` the pure-bending point of the chart (Phi 0, N = 0) first:\n"
    "\n"
    "```\n"
    "     1      -0.1     586.6       0.0     586.6       0.0     -3.50     19.87   29.2119\n"
    "```\n"
    "\n"
    "The columns of a capacity table: Pt the point number; N the axial force (kN, negative in\n"
    "compression); Mx and My the moment capacity about the section's x and y axes (kNm); Mphi the\n"
    "moment about the neutral axis of the point's strain plane, Mphi = Mx cos a + My sin a, where a is\n"
    "the angle the section is turned by for the point: an N-M or M-K line keeps its angle (CHARTLN\n"
    "value 2), an Mx-My line steps it evenly from the chart's smallest angle to its largest (CHARTLN\n"
    "values 2 and 3), point 1 at the smallest, an M-eps line keeps the chart's smallest angle; Phi the\n"
    "direction of the moment (Mx, My), atan2(My, Mx) in degrees from the x axis (0 to 360). The\n"
    "listing's legend calls Phi the angle of the neutral axis and Mphi the capacity about the axis at\n"
    "Phi: that holds where the moment stands square to the neutral axis (at a = 0 and 90 degrees on\n"
    "a section symmetric about both axes, where Phi = a and Mphi is the whole moment); in between,\n"
    "a round section aside, Phi and a differ and Mphi = sqrt(Mx2 + My2) cos(Phi - a), less than the\n"
    "moment's size. e1 is the largest compressive and e2 the largest tensile strain (per mille,\n"
    "compression negative); K the curvature (1e-3/m).\n"
    "\n"
    "Checked by hand (d = 800 - 50 - 25 / 2 = 737.5 mm, As = 4 x 491 = 1963 mm2, the top bars\n"
    "2 x 113 = 226 mm2 at 56 mm from the top):\n"
    "\n"
    "- Steel stress in the SLS (fs, force set 2): a cracked section with n = Es / Ecm = 200000 /\n"
    "  34000 = 5.9 has its neutral axis at x = 178 mm and I = 4.38e9 mm4, so fs = n M (d - x) / I =\n"
    "  270 MPa; the listing's 273.0 MPa (1 % more) comes from the concrete's curved stress-strain law.\n"
    "- In the ULS (force set 1) the bars stay below yield: 402.7 MPa < fyd = 500 / 1.15 = 434.8 MPa.\n"
    "- Moment capacity, with a rectangular stress block of 0.8 x at fcd = 0.85 x 35 / 1.5 =\n"
    "  19.83 MPa and eps cu = 3.5 per mille: without the top bars x = As fyd / (0.8 b fcd) = 134.5 mm\n"
    "  and Mx = As fyd (d - 0.4 x) = 853.7 kN x 0.684 m = 583.7 kNm; with them (at 376 MPa) x =\n"
    "  121 mm and Mx = 587.6 kNm. The chart's parabola-rectangle law gives 586.6 kNm (0.2 % less),\n"
    "  with the bottom face at 19.87 per mille (x = 3.5 x 800 / 23.37 = 120 mm). The ULS moment\n"
    "  518.4 kNm uses 88 % of it.\n"
    "- The steel curve: MREINF value 6 chooses it. Curve 2 (above) stays at fyd; with curve 1, an\n"
    "  inclined top branch up to ft (`MREINF, 2, 500, 200000, 25, 2, 1, 540`), the bars at 18 per\n"
    "  mille carry fyd + (ftd - fyd) (eps - eps yd) / (eps uk - eps yd) = 457 MPa and the chart gives\n"
    "  614.8 kNm (by hand 615.6 kNm): 4.8 % more.\n"
    "\n"
    "`section.png` shows the key section with its dimensions and legend, `work.png` the work section\n"
    "with every bar, and `chart.png` the Mx-My curve with the section beside it. Each drawing is an\n"
    "A4 landscape page; `.svg` and `.pdf` give the same page as a vector file.\n"
    "\n"
    "## Worked example: a post-tensioned girder\n"
    "\n"
    "A simple girder of 30 m, 500 x 1500 mm of C45/55, with one tendon of 3000 mm2 along a parabola\n"
    "from the centroid at the supports to 0.6 m below it at mid-span, stressed from both ends to\n"
    "75 % of fsk = 1860 MPa, under its self weight g = 0.5 x 1.5 x 25 = 18.75 kN/m and an imposed\n"
    "q = 10 kN/m; the sections either side of mid-span designed by elements with the tendon's force\n"
    "(examples/post-tensioned-design.inp). The tendon runs by stations of reference line 1, so the\n"
    "design sections of the elements on that line and the chart's key section at station 15 take it.\n"
    "Its load case holds its parasitic effects alone (zero on a simple span), since the design adds\n"
    "the tendon's own force to the section.\n"
    "\n"
    "```\n"
    "@PT_EXAMPLE@"
    "```\n"
    "\n"
    "Run it with the chart's listing and drawing and the design report:\n"
    "\n"
    "    vexa-batch --codes 105,202 --list-chart 1 chart.lst --draw-chart 1 chart.png \\\n"
    "               --rebuild-report --design-report design.pdf post-tensioned-design.inp\n"
    "\n"
    "`post-tensioned-design.lst` then holds the jacking force (listing 1101), the tendon's force at\n"
    "the anchor and at mid-span as the design sees it (1107), the moments of the two combinations at\n"
    "mid-span (ANRES item 1) and the concrete there in the SLS (CONRES item 3):\n"
    "\n"
    "```\n"
    "Tendon stressing end 1:         75.000 [o/o of So2]=  4185.000 [kN]\n"
    "    1 0.000    3000.0    3948.2       0.0       0.0       0.0     315.5\n"
    "    5 1.000    3000.0    4001.3   -2400.8       0.0       0.0       0.0\n"
    "    5   1.00    1       -0.00        0.00        0.00     4535.14        0.00        0.00\n"
    "    5   1.00    2       -0.00        0.00        0.00     3234.37        0.00        0.00\n"
    "     5      1.00     2     Value    -9.0   -0.25   -0.06     0.0   -0.16  0.0001    1500\n"
    "```\n"
    "\n"
    "and `chart.lst` the N-M capacity of the mid-span section, whose points 28 and 29 straddle N = 0:\n"
    "\n"
    "```\n"
    "    28    -367.0    6211.8       0.0    6211.8       0.0     -3.50      6.88    6.9216\n"
    "    29     339.6    5959.0       0.0    5959.0       0.0     -3.50      8.51    8.0055\n"
    "```\n"
    "\n"
    "Checked by hand (A = 0.75 m2, W = 0.5 x 1.5^2 / 6 = 0.1875 m3, e = 0.6 m at mid-span):\n"
    "\n"
    "- Jacking force P0 = 3000 x 1860 x 75 / 100 / 1000 = 4185 kN at each end.\n"
    "- Friction to mid-span: the parabola turns through atan(2 x 0.6 / 15) = 0.0798 rad over a\n"
    "  length of 15.016 m, so P = 4185 e^-(0.19 x 0.0798 + 0.002 x 15.016) = 4000 kN; the listing's\n"
    "  4001.3 kN is 0.03 % more.\n"
    "- Draw-in: the force falls p = (4185 - 4000) / 15 = 12.33 kN/m; 2 mm of draw-in is undone over\n"
    "  l = sqrt(0.002 x 195000 x 3000 / 1000 / 12.33) = 9.74 m, which leaves mid-span alone and the\n"
    "  anchor at P0 - 2 p l = 3945 kN (the listing 3948.2, 0.09 % more). The design's tendon moment\n"
    "  SumMX at mid-span is P e = 4001.3 x 0.6 = 2400.8 kNm.\n"
    "- Moments at mid-span: (1.35 g + 1.5 q) L2 / 8 = 4535.2 kNm (ULS) and (g + q) L2 / 8 =\n"
    "  3234.4 kNm (SLS).\n"
    "- SLS stresses on the gross section: -P / A + P e / W - M / W = -5.34 + 12.80 - 17.25 =\n"
    "  -9.78 MPa at the top and -5.34 - 12.80 + 17.25 = -0.89 MPa at the bottom: compressed\n"
    "  throughout, as the listing says (the smallest strain -0.06 per mille, the compressed height\n"
    "  hc the whole 1500 mm). Its -9.0 MPa is the stress of the concrete's SLS law at the strain it\n"
    "  prints: 0.85 x 45 x (1 - (1 - 0.25 / 2)2) = 8.96 MPa.\n"
    "- ULS capacity in pure bending, with a rectangular stress block of 0.8 x at fcd = 0.85 x 45 /\n"
    "  1.5 = 25.5 MPa, the tendon at fpd = 1860 / 1.15 = 1617 MPa and the bars (4 of 16 mm, 804 mm2,\n"
    "  at 58 mm from either face) at fyd: x = 3000 x 1617 / (0.8 x 500 x 25.5) = 476 mm and\n"
    "  Mx = 6111 kNm. The chart gives 6080 kNm at N = 0 between its points 28 and 29 (0.5 % less):\n"
    "  the ULS moment uses 75 % of it.\n"
    "\n"
    "The design report holds the project data, the concrete, reinforcing and prestressing steel\n"
    "sets, the design parameters, the cross-sections and the chart as Fig.5.1.\n"
    "\n"
    "## Commands\n";

// The tendons of the frame: what their commands mean, the shapes of the geometry rows (a test
// holds the table of offsets against the rows' own curves) and how their force reaches a design.
const char* const kTendonSection =
    "## Tendons\n"
    "\n"
    "A tendon of the frame is built by seven commands, each naming it by its number: TENDON (its\n"
    "type, prestress sets and steel), TENGROUP (how many such tendons lie side by side), TENGEO (how\n"
    "its path is given), TENGEON and TENGEOL (the rows of its path in the N and the L direction),\n"
    "TENLOSS (its losses) and TENSTRESS (its stressing). LOAD type 15 makes a load case of it, and a\n"
    "design of a section it passes takes its force (below).\n"
    "\n"
    "Steel and force: TENDON value 5 is the steel area of one tendon (mm2); a group of n tendons\n"
    "(TENGROUP value 2) carries n times it (listing 1104 sums the steel). The jacking force at a\n"
    "stressed end is P0 = area x fsk x stress / 100 / 1000 per tendon (kN, the area in mm2, fsk in\n"
    "MPa): fsk is MPREST value 2 of the set TENDON value 3 names, and the stress (TENSTRESS\n"
    "values 2 and 3) is in per cent of fsk. Listing 1111 prints it as \"o/o of So2\", So2 being that\n"
    "fsk: 1000 mm2 of 1860 MPa steel at 75 % give 1395 kN. TENSTRESS value 4, the stressing code,\n"
    "gives the order of the ends when both are stressed (1 end 1 first, 2 end 2 first); end 1 is where\n"
    "the path starts (the first element or the lowest station).\n"
    "\n"
    "LOAD type 15: value 7 the tendon; value 8 0 the tendon's whole action on the frame, 1 only its\n"
    "parasitic (secondary) effects; value 9 the stressing phase, a key its computed forces are kept\n"
    "under, which changes no force; value 10 the loss code of the long-term losses, by digits: units\n"
    "creep, tens shrinkage, hundreds relaxation (111 all, 0 friction and draw-in alone). The\n"
    "direction (value 6) is 5. Listing 1106 writes the load case as LOAD lines of type 7.\n"
    "\n"
    "### The path: TENGEO and the geometry rows\n"
    "\n"
    "TENGEO value 2 says what a row's range (TENGEON and TENGEOL values 3 to 5) is: 0 (BYELEM) the\n"
    "elements first, last, step, the path running along their summed length; 1 (BYRFL) the start and\n"
    "end stations (m) of reference line TENGEO value 3; 2 (BYAXIS) two axis numbers (RFLAXIS) of that\n"
    "line. A row's values 6 and 7, A and B (m), are the tendon's offsets at the start and the end of\n"
    "the range, value 8, C, the shape's own value. TENGEON offsets are along the element's local N\n"
    "(up, with the default ELSPINS), TENGEOL offsets along L (sideways; an element along X with N up\n"
    "has L along -Y); a tendon without L rows lies in its elements' M-N plane. TENGEO value 4 says\n"
    "what the offsets are measured from: 1 RELCOG the section's centroid (N positive up), 2 RELUPPER\n"
    "the upper face (N positive downwards, into the section), 3 RELLOWER the lower face (N positive\n"
    "up), 4 RELRFL the reference line, 5 RELPOINT the section point of value 5. The faces, the line\n"
    "and the points are those of the key sections of the element's reference line, so they need\n"
    "elements on a line numbered 1 or more; elsewhere the offsets are from the centroid. An L row\n"
    "must lie within the range of the N rows.\n"
    "\n"
    "Every row type draws a curve between A and B. With x the place along the range, x1 and x2 its\n"
    "start and end, Len = x2 - x1 its length (m), s = (x - x1) / Len and D = B - A:\n"
    "\n"
    "| type | shape | offset y (m) | C |\n"
    "|---|---|---|---|\n"
    "| 1 | from A without curvature to B with a level tangent | A + D (3 s - s3) / 2 | not used |\n"
    "| 2 | level tangents at both ends: an S-shaped cubic, not a parabola | A + D (3 s2 - 2 s3) | not used |\n"
    "| 3 | from A with a level tangent to B without curvature | A + D (3 s2 - s3) / 2 | not used |\n"
    "| 4 | straight | A + D s | not used |\n"
    "| 5 | two parabolas, the first with its vertex at A, the second with its vertex at B, meeting with one tangent at s = 1 - C | for s up to 1 - C: A + D s2 / (1 - C); beyond: B - D (1 - s)2 / C | the share of the range the second parabola takes, 0 to 1: 0 one parabola with its vertex at A, 1 one with its vertex at B |\n"
    "| 6 | from A with the slope C to B with a level tangent | A + C Len s + (3 D - 2 C Len) s2 + (C Len - 2 D) s3 | the slope dy/dx at A (m/m) |\n"
    "| 7 | from A with a level tangent to B with the slope C | A + (3 D - C Len) s2 + (C Len - 2 D) s3 | the slope dy/dx at B (m/m) |\n"
    "| 8 | a straight piece 1 m long at the start, then the type-6 curve to B | for x - x1 up to cos C: A + C (x - x1); beyond: type 6 from A + sin C at x1 + cos C, with the slope C, to B | the angle of the straight piece (rad), also taken as its slope |\n"
    "| 9 | the type-7 curve from A, then a straight piece 1 m long at the end | up to x2 - cos C: type 7 from A to B - sin C, ending with the slope C; beyond: B - sin C + C (x - x2 + cos C) | the angle of the straight piece (rad), also taken as its slope |\n"
    "\n"
    "Types 8 and 9 take C both as the straight piece's angle and as its slope: the piece rises\n"
    "C cos C, not sin C, so the path steps by sin C - C cos C where the piece meets the curve (type 8)\n"
    "or ends that much beside B (type 9): 0.3 mm at 0.1 rad. A range no longer than cos C gives the\n"
    "straight line from A to B. The slope of the path is dy/dx, its curvature |y''| / (1 + y'2)^1.5.\n"
    "\n"
    "What each type draws over a range of 10 m from A = 0 to B = -0.6 m (offsets in m at s = 0,\n"
    "0.25, 0.5, 0.75 and 1, and the slopes at both ends):\n"
    "\n"
    "| type | C | 0 | 0.25 | 0.5 | 0.75 | 1 | slope at A | slope at B |\n"
    "|---|---|---|---|---|---|---|---|---|\n"
    "| 1 | 0 | 0.000 | -0.220 | -0.412 | -0.548 | -0.600 | -0.090 | 0.000 |\n"
    "| 2 | 0 | 0.000 | -0.094 | -0.300 | -0.506 | -0.600 | 0.000 | 0.000 |\n"
    "| 3 | 0 | 0.000 | -0.052 | -0.188 | -0.380 | -0.600 | 0.000 | -0.090 |\n"
    "| 4 | 0 | 0.000 | -0.150 | -0.300 | -0.450 | -0.600 | -0.060 | -0.060 |\n"
    "| 5 | 0 | 0.000 | -0.037 | -0.150 | -0.337 | -0.600 | 0.000 | -0.120 |\n"
    "| 5 | 1 | 0.000 | -0.263 | -0.450 | -0.562 | -0.600 | -0.120 | 0.000 |\n"
    "| 5 | 0.25 | 0.000 | -0.050 | -0.200 | -0.450 | -0.600 | 0.000 | 0.000 |\n"
    "| 6 | -0.1 | 0.000 | -0.234 | -0.425 | -0.553 | -0.600 | -0.100 | 0.000 |\n"
    "| 7 | 0.1 | 0.000 | -0.141 | -0.425 | -0.647 | -0.600 | 0.000 | 0.100 |\n"
    "| 8 | -0.1 | 0.000 | -0.241 | -0.432 | -0.556 | -0.600 | -0.100 | 0.000 |\n"
    "| 9 | 0.1 | 0.000 | -0.182 | -0.531 | -0.752 | -0.600 | 0.000 | 0.100 |\n"
    "\n"
    "The common tendon shapes, as rows of a tendon by stations (BYRFL) on a simple span from\n"
    "station 0 to 30 with the tendon at the centroid over the supports:\n"
    "\n"
    "- A parabola with its vertex at mid-span, 0.55 m below the centroid there: two rows of type 5,\n"
    "  the first with its vertex at its end (C = 1), the second with its vertex at its start (C = 0):\n"
    "  `TENGEON, 1, 5, 0, 15, , 0, -0.55, 1` and `TENGEON, 1, 5, 15, 30, , -0.55, 0, 0`. Its offset\n"
    "  is -0.55 (1 - ((x - 15) / 15)2), and it turns through 4 x 0.55 / 15 = 0.147 rad from end to end.\n"
    "- A parabola between two points with its vertex at one of them: one row of type 5, C = 0 for the\n"
    "  vertex at A, C = 1 for the vertex at B. A parabola whose vertex lies inside the range is two\n"
    "  rows meeting at the vertex, as above.\n"
    "- A reverse curve over an inner support: from the low point of the span (level, A) up to the\n"
    "  high point over the support (level, B), the sagging parabola turning into the hogging one over\n"
    "  the last share C of the row: `TENGEON, 1, 5, 12, 25, , -0.6, 0.5, 0.2` turns at station 22.4;\n"
    "  the next span's row starts at the support with C = 0.8 the other way round (its first share\n"
    "  of 0.2 is then the hogging parabola, since the first parabola has its vertex at A).\n"
    "- A tendon leaving an anchor straight: type 8 (or 9 at the end), or a type-4 row beside the\n"
    "  curved one. Type 2 is no parabola: a row of type 2 from 0 to -0.6 is at -0.3 at its middle.\n"
    "\n"
    "### How the frame's tendons reach the design\n"
    "\n"
    "A section the design program computes (DCSOLVE, a capacity chart) takes one prestress group per\n"
    "tendon of each tendon group that passes it, at the tendon's place there and prestrained by its\n"
    "force after the losses (eps = P / (area x Esk)), beside the groups given by TEND. Which tendons\n"
    "pass a section: a tendon by stations or axes (BYRFL, BYAXIS) reaches the sections of its\n"
    "reference line (TENGEO value 3) at the stations it covers, whether the setup designs by\n"
    "elements or by stations, and the key sections of that line a chart draws; a tendon by elements\n"
    "(BYELEM) reaches only the design sections of its elements in a setup by elements (DCSETUP\n"
    "type 0), and only where the elements' sections lie on the line TENGEO value 3 names (0: the\n"
    "sections of line 0, SECTINS and XSECT on line 0). DCOPT value 14 switches the calculated tendons\n"
    "on (1, the default), value 15 keeps the groups given by TEND, value 16 takes the long-term\n"
    "losses (all of them; 0 friction and draw-in alone). Listing 1107 gives the tendon forces at the\n"
    "design sections as the design sees them, 1113 the place of their resultant.\n"
    "\n"
    "The section design adds the tendons' force to the section itself: design a post-tensioned\n"
    "section for combinations that hold the tendon's load case with its parasitic effects alone\n"
    "(LOAD type 15, value 8 = 1), or the prestress is counted twice. On a statically determinate\n"
    "beam the parasitic effects are zero.\n";

// The points of the outlines DIM makes for key sections of types 11 and 12; a test holds the
// coordinate tables against the outlines the program makes.
const char* const kOutlineSection =
    "\n"
    "## The outlines of key sections of types 11 and 12\n"
    "\n"
    "DIM makes the outline of a key section of type 11 (a rectangle or a box) or 12 (a circle or a\n"
    "pipe). Its section points, which RE, SHREPT, SUBAR, TORAR and RELPOINT name by number, lie in the\n"
    "section's own axes: x to the right, y up, in m, the origin at the middle of the width and the\n"
    "height (on a box of unequal flanges the centroid lies off it). The outside runs counter-clockwise\n"
    "from the bottom left; a box's hollow runs the other way and is reached from point 1 and left\n"
    "back to it. With b and h the width and height, a and c the left and right webs, d the upper and\n"
    "e the lower flange (DIM values 3 to 8, mm; a left web of 0 makes the rectangle):\n"
    "\n"
    "```\n"
    "   10   9              8    7                 4-------------3\n"
    "    +---+--------------+----+                 |             |\n"
    "    |   |      top     |    |                 |             |\n"
    "   11---15------------16----6                 |      +      |  h\n"
    "    |   |              |    |                 |   (0, 0)    |\n"
    "    |   |   +  (0, 0)  |    |                 |             |\n"
    "    |   |              |    |                 |             |\n"
    "   12---14------------17----5                 1-------------2\n"
    "    |   |    bottom    |    |                       b\n"
    "    +---+--------------+----+                 (5 = 1 closes it)\n"
    "    1   2              3    4\n"
    "  (13 = 1, 18 = 14, 19 = 1)\n"
    "```\n"
    "\n"
    "| point | box: x | box: y | the box of the table (mm) | rectangle: x | rectangle: y |\n"
    "|---|---|---|---|---|---|\n"
    "| 1 | -b/2 | -h/2 | -1500, -1000 | -b/2 | -h/2 |\n"
    "| 2 | -b/2 + a | -h/2 | -1100, -1000 | b/2 | -h/2 |\n"
    "| 3 | b/2 - c | -h/2 | 1200, -1000 | b/2 | h/2 |\n"
    "| 4 | b/2 | -h/2 | 1500, -1000 | -b/2 | h/2 |\n"
    "| 5 | b/2 | -h/2 + e | 1500, -800 | -b/2 | -h/2 |\n"
    "| 6 | b/2 | h/2 - d | 1500, 750 |  |  |\n"
    "| 7 | b/2 | h/2 | 1500, 1000 |  |  |\n"
    "| 8 | b/2 - c | h/2 | 1200, 1000 |  |  |\n"
    "| 9 | -b/2 + a | h/2 | -1100, 1000 |  |  |\n"
    "| 10 | -b/2 | h/2 | -1500, 1000 |  |  |\n"
    "| 11 | -b/2 | h/2 - d | -1500, 750 |  |  |\n"
    "| 12 | -b/2 | -h/2 + e | -1500, -800 |  |  |\n"
    "| 13 | -b/2 | -h/2 | -1500, -1000 |  |  |\n"
    "| 14 | -b/2 + a | -h/2 + e | -1100, -800 |  |  |\n"
    "| 15 | -b/2 + a | h/2 - d | -1100, 750 |  |  |\n"
    "| 16 | b/2 - c | h/2 - d | 1200, 750 |  |  |\n"
    "| 17 | b/2 - c | -h/2 + e | 1200, -800 |  |  |\n"
    "| 18 | -b/2 + a | -h/2 + e | -1100, -800 |  |  |\n"
    "| 19 | -b/2 | -h/2 | -1500, -1000 |  |  |\n"
    "\n"
    "| point | the pipe of the table: x, y (mm) |\n"
    "|---|---|\n"
    "| 1 | -600, 0 |\n"
    "| 2 | 0, -600 |\n"
    "| 3 | 600, 0 |\n"
    "| 4 | 0, 600 |\n"
    "| 5 | -600, 0 |\n"
    "| 6 | -500, 0 |\n"
    "| 7 | 0, 500 |\n"
    "| 8 | 500, 0 |\n"
    "| 9 | 0, -500 |\n"
    "| 10 | -500, 0 |\n"
    "| 11 | -600, 0 |\n"
    "\n"
    "A circle of radius R (DIM value 3, mm) has the points 1 (-R, 0), 2 (0, -R), 3 (R, 0), 4 (0, R)\n"
    "and 5 = 1 again, joined by quarter arcs; a pipe of wall t (DIM value 4) adds its bore of radius\n"
    "r = R - t clockwise, 6 (-r, 0), 7 (0, r), 8 (r, 0), 9 (0, -r), 10 = 6, and 11 back at point 1.\n"
    "The table's box is `DIM, 0, 20, 3000, 2000, 400, 300, 250, 200`, its circle with a bore\n"
    "`DIM, 0, 30, 600, 100`: the coordinates in mm.\n";

// The command file of the worked example; a test runs it through vexa-batch and reads the
// support moment from its listing.
const char* const kTwoSpanExample =
    "*** A beam over two spans of 10 m under 10 kN/m\n"
    "! Frame section 1: a rectangle 0.5 m wide and 1.0 m deep, E = 30000 MPa.\n"
    "REFLINE, 0, 1, \"Beam sections\"\n"
    "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
    "! Nodes 1 to 21, 1 m apart along X.\n"
    "NODE,     1, 21, 1, 0, 0, 0, 1.0\n"
    "! Supports at nodes 1, 11 and 21: Y, Z and the twist held; node 1 also holds X.\n"
    "BOUNDINS, 1,  0,  0,  1, 1, 1, 1, 0, 0\n"
    "BOUNDINS, 11, 21, 10, 0, 1, 1, 1, 0, 0\n"
    "! Elements 1 to 20 of section 1, design sections at both ends and mid-element.\n"
    "ELEM,     1, 20, 1, 1, 2, 1\n"
    "ELSPINS,  1, 20, 1, 1, 0, 4\n"
    "DESGINS,  1, 20, 1, 0, 1, 0.5\n"
    "! Load case 1: 10 kN/m downwards (type 3 distributed, direction 3 global Z).\n"
    "LOAD,     1, 1, 20, 1, 3, 3, -10, 0, 0, 0, \"Dead load\"\n"
    "SOLVE, STATIC\n"
    "! Section forces of elements 10 and 11, then the support reactions.\n"
    "OUTPUT, ANRES, 1, 1, 10, 11, 1, 1, 0, 0, 0, 0, \"two-span.lst\"\n"
    "OUTPUT, ANRES, 2, 1, -1, 0, 1, 1, 0, 0, 0, APPEND, \"two-span.lst\"\n";

// The command file of the worked design path; a test runs it through vexa-batch and checks the
// numbers the text gives against it.
const char* const kDesignExample =
    "*** The midspan section of a beam of 400 x 800 mm of C35/45 (run with --codes 105,202)\n"
    "! Concrete set 2: fck 35 MPa, normal weight (0), density 2500 kg/m3. Reinforcing steel set 2:\n"
    "! fsk 500 MPa, Es 200000 MPa, eps uk 25 per mille, class 2, curve 2 (horizontal at fyd), ft 500 MPa.\n"
    "MCONCR, 2, 35, 0, 2500\n"
    "MREINF, 2, 500, 200000, 25, 2, 2, 500\n"
    "! Key section 1 of reference line 0 (the frame section SECTFORCE names): type 11, concrete\n"
    "! set 2 with design sets 1 and 1; DIM gives its width and height in mm.\n"
    "XSECT, 0, 1, 11, CONCR, 2, 1, 1, \"R400x800\"\n"
    "DIM, 0, 1, 400, 800\n"
    "! Types: 4 bundles of 1 bar of 25 mm, 2 bundles of 1 bar of 12 mm.\n"
    "RETYP, 901, 1, 4, 1, 25\n"
    "RETYP, 902, 1, 2, 1, 12\n"
    "! Group 1 on the bottom face (2), group 2 on the top face (1), outer contour (2), covers 50 mm.\n"
    "RE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"\n"
    "REAS, 0, 1, 1, 2, 1, -1, 901, 1\n"
    "RE, 0, 1, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Top\"\n"
    "REAS, 0, 1, 2, 2, 1, -1, 902, 1\n"
    "! Force sets 1 (ULS) and 2 (SLS) of section 1: N, Mx, My, Vx, Vy, T in kN and kNm.\n"
    "SECTFORCE, 1, ULS, 1, , 0, 518.4, 0, 0, 0, 0\n"
    "SECTFORCE, 2, SLS, 1, , 0, 360, 0, 0, 0, 0\n"
    "! Setup 1 designs section 1 of reference line 0 for every force set, the bars kept as given\n"
    "! (no shear, torsion or slenderness), crack widths computed.\n"
    "DCSETUP, 1, BYRFL, 1, , , \"Midspan\"\n"
    "DCSECT, 1, 0, , 1, 1\n"
    "DCCOMB, 1, ALL\n"
    "DCOPT, 1, CONCR, 0, 0, 0, 0, 1, 1, 0, 0, 1\n"
    "DCSOLVE, 1\n"
    "! The N-M summary of section 1 for force sets 1 and 2, in values.\n"
    "OUTPUT, CONRES, 0, 2, 1, 0, 0, 1, 1, 1, 2, 0, \"beam-design.lst\"\n"
    "! Chart 1: Mx against My at N = 0 (ULS); a steel strain limit of 20 per mille lets the\n"
    "! concrete reach -3.5 per mille in pure bending.\n"
    "CHART, 1, 3, 0, 1, 1, 0, -3.5, 20, 10, \"Mx-My\"\n"
    "CHARTLN, 1, 0, 360, 0, 1\n";

// The command file of the worked post-tensioned girder (examples/post-tensioned-design.inp); a
// test writes it from the reference, runs it and checks the numbers the text quotes.
const char* const kPostTensionedExample =
    "*** A simple girder of 30 m with one parabolic tendon, designed at mid-span with the tendon's\n"
    "*** force after friction and draw-in (run with --codes 105,202)\n"
    "! Concrete set 2: fck 45 MPa; reinforcing steel set 2: fsk 500 MPa; prestressing steel set 2:\n"
    "! fsk 1860 MPa, Esk 195000 MPa, ultimate strain 35 per mille, class 2, curve 1, ft 1860 MPa.\n"
    "MCONCR, 2, 45, 0, 2500\n"
    "MREINF, 2, 500, 200000, 25, 2, 2, 500\n"
    "MPREST, 2, 1860, 195000, 35, 2, 1, 1860\n"
    "! Reference line 1, straight and level along X from station 0 to 30.\n"
    "REFLINE, 1, 1, \"Girder\"\n"
    "RFLHORI, 1, 1, 1, 0, 0, 0, 30, 30, 0\n"
    "RFLVERT, 1, 1, 5, 0, 10, 30, 10, 0\n"
    "! Key sections at both ends and at mid-span: a rectangle 500 mm wide and 1500 mm deep, with\n"
    "! 4 bars of 16 mm at the bottom (group 1) and at the top (group 2), covers 50 mm.\n"
    "RETYP, 916, 1, 4, 1, 16\n"
    "DO S, 0, 30, 15\n"
    "XSECT, 1, S, 11, CONCR, 2, 1, 1, \"R500x1500\"\n"
    "DIM, 1, S, 500, 1500\n"
    "RE, 1, S, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"\n"
    "REAS, 1, S, 1, 2, 1, -1, 916, 1\n"
    "RE, 1, S, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Top\"\n"
    "REAS, 1, S, 2, 2, 1, -1, 916, 1\n"
    "ENDDO\n"
    "! Nodes 1 to 11 every 3 m along the line, elements 1 to 10, a pin at node 1 and a roller at 11.\n"
    "RFLNODE, 1, 11, 1, 1, 0, 30\n"
    "ELEM, 1, 10, 1, 1, 2, 1\n"
    "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
    "BOUNDINS, 11, 0, 0, 0, 1, 1, 1, 0, 0\n"
    "DESGINS, 1, 10, 1, 0, 1, 0.5\n"
    "! The tendon: 3000 mm2 of set 2, by stations of line 1 from the centroid, a parabola from the\n"
    "! centroid at the ends to 0.6 m below it at mid-span (vertex there), stressed from both ends to\n"
    "! 75 per cent of fsk; friction 0.19, wobble 0.002 per m, draw-in 2 mm, no long-term losses.\n"
    "TENDON, 1, POST, 2, 1, 3000, 100, 45, \"Cable\"\n"
    "TENGEO, 1, BYRFL, 1, RELCOG, 0\n"
    "TENGEON, 1, 5, 0, 15, , 0, -0.6, 1\n"
    "TENGEON, 1, 5, 15, 30, , -0.6, 0, 0\n"
    "TENLOSS, 1, 0.19, 0.002, 2\n"
    "TENSTRESS, 1, 75, 75, 1\n"
    "! Load cases: 1 self weight 0.5 x 1.5 x 25 = 18.75 kN/m, 2 the tendon's parasitic effects\n"
    "! (value 8 = 1: the design takes the tendon's own force from the tendon), 3 imposed 10 kN/m.\n"
    "LOAD, 1, 1, 10, 1, 3, 3, -18.75, 0, 0, 0, \"Self weight\"\n"
    "LOAD, 2, 1, 10, 1, 15, 5, 1, 1, 0, 0, \"Prestress\"\n"
    "LOAD, 3, 1, 10, 1, 3, 3, -10, 0, 0, 0, \"Imposed\"\n"
    "SOLVE, STATIC\n"
    "ORDCOMB, 1, ULS, LC, 1, 1.35, 2, 1.0, 3, 1.5, \"ULS\"\n"
    "ORDCOMB, 2, SLS, LC, 1, 1.0, 2, 1.0, 3, 1.0, \"SLS\"\n"
    "CALCCOMB, 1\n"
    "! Design the design sections either side of mid-span (element 5 at its end, 6 at its start)\n"
    "! for both combinations with the calculated tendons and the bars as given.\n"
    "DCSETUP, 1, BYELEM, 1, , , \"Mid-span\"\n"
    "DCSECT, 1, 5, 6, 0, 1\n"
    "DCCOMB, 1, ALL\n"
    "DCOPT, 1, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1\n"
    "DCSOLVE, 1\n"
    "! The tendon's forces, the force the design sees at the design sections, the section forces of\n"
    "! the combinations and the concrete and tendon results at mid-span.\n"
    "OUTPUT, MODEL, 1101, -1, 0, \"post-tensioned-design.lst\"\n"
    "OUTPUT, MODEL, 1107, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"post-tensioned-design.lst\"\n"
    "OUTPUT, ANRES, 1, 2, 5, 6, 1, 2, 0, 0, 0, APPEND, \"post-tensioned-design.lst\"\n"
    "OUTPUT, CONRES, 3, 2, 1, 0, -1, 5, 6, 1, 2, APPEND, \"post-tensioned-design.lst\"\n"
    "OUTPUT, CONRES, 5, 2, 1, 0, -1, 5, 6, 1, 2, APPEND, \"post-tensioned-design.lst\"\n"
    "! Chart 1: N against M of the mid-span key section in the ULS, with the tendon's prestrain.\n"
    "CHART, 1, 1, 1, 15, 1, 0, -3.5, 20, 20, \"N-M at mid-span\"\n"
    "CHARTLN, 1, 0, 0, 0, 3\n";

// The listings that OUTPUT, MODEL writes, by number; a number the system has whose name is not
// here is shown by its number.
struct ListingName {
    int number;
    const char* name;
};
const ListingName kListingNames[] = {
    {101, "concrete material sets"},
    {102, "reinforcing steel material sets"},
    {103, "prestressing steel material sets"},
    {104, "structural steel material sets"},
    {111, "concrete design parameter sets"},
    {112, "reinforcement design parameter sets with their crack-width parameters"},
    {113, "prestress design parameter sets with their crack-width parameters"},
    {114, "steel design parameter sets"},
    {121, "section design parameter sets"},
    {201, "nodes"},
    {203, "boundary conditions"},
    {204, "master-slave connections"},
    {210, "elements with their end releases"},
    {211, "elements with their stiffness matrices in local axes"},
    {214, "section properties of the elements; for a spring element (section type 20, 21) its spring stiffnesses stand under the heads I-L, I-N, I-M in kN/m or kNm/rad, not m**4"},
    {230, "element masses"},
    {231, "wind areas and force coefficients of the elements"},
    {241, "buckling lengths of the elements"},
    {242, "the cross-section at each design section of the elements"},
    {301, "load cases with their loads, dynamic loads and creep loads"},
    {310, "traffic lines"},
    {311, "load positions of the traffic lines on each element"},
    {312, "traffic loads with their tracks"},
    {313, "dynamic load cases with their wind or earthquake data"},
    {320, "creep loads"},
    {321, "creep coefficient and section data of each creep load"},
    {322, "creep combinations"},
    {330, "axial-force input of the elements"},
    {401, "reference lines: the geometry definition of each line"},
    {402, "reference line geometry (as 401)"},
    {403, "section geometry: sections, profile data and section properties"},
    {404, "section points of every key section, with their face"},
    {405, "reference line geometry with the calculated positions: every 10 m the station, X, Y and Z (m) and, in the fifth column its head leaves without a name, the direction of the line in plan (degrees from X, counter-clockwise, 0 to 360)"},
    {406, "column reference lines with their column data"},
    {410, "a longitudinal-profile file (*.vyl) chosen in the open-file dialog (vexa-batch --dialog-file)"},
    {420, "section properties of every key section"},
    {421, "section points of every key section (as 404)"},
    {422, "parameter-set numbers of every key section"},
    {423, "how each key section is placed on its line"},
    {501, "all data of every calculation model: supports, elements, mass sums, modifications, element results"},
    {503, "element section properties, axial forces and buckling lengths of a model (position 5)"},
    {504, "modifications of a model (position 5)"},
    {505, "eigenmodes of every model: frequency (Hz), circular frequency (rad/s) and period (s); then Modal MX, MY and MZ, the parts of the mode's generalised mass (sum of m phi2) from the translations along X, Y and Z, and Modal RMX, RMY and RMZ, those from the rotations about them (t m2, headed [ton]), with the mode scaled to a largest displacement of 1; Sum Modal their sum, the generalised mass; Modal K = omega2 x Sum Modal, the generalised stiffness. They are not effective (participating) masses: listing 722 gives each mode's share of the free mass of X, Y and Z, and that share times the free mass is the mode's effective mass"},
    {510, "calculation groups"},
    {511, "analyses and their status"},
    {512, "construction sequences"},
    {601, "ordinary load combinations"},
    {602, "sorted combinations"},
    {603, "sort lines"},
    {701, "coordinate systems"},
    {710, "run statistics of every solution run since the project was opened or its results were deleted, in run order "
          "(SOLVE, ANSOLVE and the solve dialogs alike; a failed run too, said so, with what it reached): per run its "
          "analysis type, model, analysis record (none for SOLVE), status, degrees of freedom, band width, blocks, "
          "degrees of freedom per block and load cases (modes for eigenvalues); a wind or earthquake run assembles no "
          "system and gives its load cases and the eigenvalue run whose modes it reads. The eigenmodes of model 0 "
          "follow. The runs are not saved: a project just opened (or whose results were deleted) lists what its files "
          "keep, the statistics of its last run without an analysis record (after a wind or earthquake run the system "
          "of its modes with its own load cases) and those of each analysis record that has run"},
    {711, "wind and earthquake spectra"},
    {712, "equilibrium check"},
    {720, "members"},
    {722, "participating mass ratios of the eigenmodes of every calculation model: RMX, RMY, RMZ are the shares of the mass at the free degrees of freedom in X, Y and Z (masses at fixed ones left out, so not of the total mass) that each mode moves, L^2 / (M S) with L the mode's participation, M the free mass of the direction and S the mode's generalised mass (rotational masses included); the modes are orthogonal in that mass, so each column sums to at most 1. They are not the modal masses of the rotations that listing 505 heads Modal RMX"},
    {723, "user aliases"},
    {801, "the changes made since the project was opened or last saved, one line each: the action (BASE_WRITE, "
          "BASE_DELETE, ...), the kind of object changed (CID_NODE, CID_KEY_SECTION, CID_CALC_LOADCASE_RES, ...: "
          "every kind has its name), the program (2 the frame program) and the numbers of the model, the object and "
          "a station or x/L; a project just opened from its document or model base lists none"},
    {802, "reserved: an empty listing"},
    {803, "reserved: an empty listing"},
    {804, "reserved: an empty listing"},
    {805, "the text blocks of the project's report with their figures (through OUTPUT it asks nothing and rebuilds "
          "nothing)"},
    {806, "reserved: an empty listing"},
    {1001, "section properties of the elements by reference line as SECTINS lines"},
    {1002, "nodes as NODEINS lines"},
    {1101, "tendon summary: one line per tendon"},
    {1102, "tendon forces and losses at the element starts"},
    {1103, "tendon geometry, forces, curvature and elongations"},
    {1104, "total amount of prestressing steel"},
    {1105, "tendon points beside the element axes"},
    {1106, "tendon prestress as LOAD lines of type 7"},
    {1107, "tendon force sums at the design sections as the section design sees them"},
    {1108, "elastic concrete stresses on the upper and lower face under the serviceability sort lines"},
    {1109, "tendon forces and losses at every point"},
    {1110, "tendon elongations"},
    {1111, "tendon data: type, losses, stressing and geometry input"},
    {1112, "tendon forces of each prestress group at the design sections"},
    {1113, "position of the resultant tendon force at the design sections"},
    {1114, "position of each prestress group at the design sections"},
};

// What a view setting does and the values it takes, for the settings whose name does not say it
// (the switches, size factors and Zoom switches are described by their kind).
struct ViewSettingDoc {
    const char* name;
    const char* meaning;
};
const ViewSettingDoc kViewSettingDocs[] = {
    {"Rect", "the reference window (left, top, right, bottom) the size factors are measured against"},
    {"Rotation", "the view's three turns in degrees, about X, then Y, then Z. 0 0 0 looks along global X "
                 "(Y to the right, Z up), so a deck along X is seen end-on; 0 0 90 shows a deck along X in "
                 "elevation (X to the right, Z up); 90 90 0 shows it in plan (X to the right, Y up)"},
    {"RotationMatrix", "the turned axes, row by row; written by the frame view, made again from Rotation"},
    {"SelectionNo", "the selection drawn (0: the whole structure)"},
    {"HorScroll", "horizontal scroll of the view"},
    {"VertScroll", "vertical scroll of the view"},
    {"ModelNo", "the calculation model drawn (0: the whole structure)"},
    {"Style", "drawing style: 0 the frame; 20 and 21 also draw the road profiles and section polylines (ShowRoadProf, "
              "ShowSectPoly) and the legend"},
    {"MapMode", "drawing units: 3 for 0.01 mm, any other code 0.1 mm"},
    {"Scaling", "view scale (1.0: the structure fits the page)"},
    {"Ratio", "drawing ratio; 0 lets the view find it"},
    {"HidElem", "1 blanks out what lies behind each element"},
    {"GeomSectNum", "1 writes each element's section number (with ShowGeomSect)"},
    {"GeomSectColor", "1 draws each element in the colour of its section (with ShowGeomSect)"},
    {"TendonNumber", "1 writes the tendon numbers"},
    {"LoadNumber", "1 writes the load-case number at its loads"},
    {"DisplPlotFac", "magnification of the drawn displacements"},
    {"DisplSpec", "displacement labels: 1 the largest, 3 every node's value in mm"},
    {"SecForSpec", "section-force curves: 1 the envelope (largest and smallest), 0 one curve per chosen result"},
    {"SecForValSpec", "section-force labels: 1 the extremes in the legend, 3 the values at the design sections"},
    {"DesResURFac", "utilisation ratio from which a design result is marked"},
    {"DesResSpec", "design-result curves: 1 the envelope, 0 one curve per chosen result"},
    {"DesResValSpec", "design-result labels: 1 the extremes in the legend, 3 the values at the design sections"},
    {"OrderedPlotType", "what the numbers of LCombResToPlot are: 0 none (no result is drawn), 1 load cases, "
                        "2 load combinations, 3 traffic loads (each its twelve extremes), 4 sort lines (each its "
                        "twelve rows), 5 traffic positions (TrafPosToPlot), 6 eigenmodes (EigenModeToPlot), 8 "
                        "buckling modes (BucklingModeToPlot), 9 design results (LCDesResToPlot). ShowSecFor and "
                        "ShowDispl draw only with 1 to 4: results chosen under another type are refused, and so "
                        "is a picture of a number the project holds no results of (exit 4)"},
    {"Animate", "1 animates a mode (the picture draws it still)"},
    {"DrawDiagramType", "kept for the frame program's window; the picture does not use it"},
    {"SecForType", "twelve switches; the first six choose the section-force components drawn, PL, PM, PN, ML, "
                   "MM, MN (1 draws: 0 0 0 1 0 0 0 0 0 0 0 0 draws Bending L alone); the picture does not use "
                   "the last six"},
    {"DesResType", "twenty-four switches; the first six choose the design-result components drawn, the "
                   "picture does not use the others"},
    {"WindFactType", "the wind factor drawn"},
    {"MaxLoadTabl", "the largest load values that scale the load symbols (found again from the loads)"},
    {"MaxMassTabl", "the largest masses that scale the mass symbols"},
    {"MaxWindFactTabl", "the largest wind factors that scale their symbols"},
    {"LoadsToPlot", "a load case whose loads are drawn with ShowLoad; one line per load case"},
    {"RefLinesToPlot", "a reference line drawn, with its lowest and highest station (m); one line per line"},
    {"TendonsToPlot", "a tendon drawn with ShowTendon; one line per tendon"},
    {"LCombResToPlot", "a result drawn by ShowSecFor or ShowDispl, as OrderedPlotType says (-1: every load case "
                       "or combination); one line per number"},
    {"LCDesResToPlot", "a design result drawn by ShowDesRes (with OrderedPlotType = 9); one line per number"},
    {"TrafPosToPlot", "a governing traffic position: load, track, element, x/L, component (OrderedPlotType = 5); drawn as its lane and axle loads, which --picture shows as the traffic-position plot does (ShowLoad 1, LoadValueFac 5, the traffic load among LoadsToPlot) when LoadsToPlot names none"},
    {"EigenModeToPlot", "an eigenmode: model, mode, frequency (OrderedPlotType = 6)"},
    {"BucklingModeToPlot", "a buckling mode: model, mode, eigenvalue (OrderedPlotType = 8)"},
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string x = suffix;
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// The meaning of a setting: its own row, else what its name's kind says.
std::string ViewSettingMeaning(const std::string& name, int count, const char* kinds) {
    for (const ViewSettingDoc& d : kViewSettingDocs)
        if (name == d.name) return d.meaning;
    if (StartsWith(name, "GlobOrg")) return "the global origin of the view, " + name.substr(7) + " (m)";
    if (StartsWith(name, "ZoomOrg") || StartsWith(name, "AdjustOr")) return "view origin, set by the frame view";
    if (EndsWith(name, "Fac")) return "size factor (1.0 the normal size)";
    if (StartsWith(name, "Show")) return "1 draws " + name.substr(4) + ", 0 does not";
    if (StartsWith(name, "Zoom")) return "1 lets the " + name.substr(4) + " symbols or texts grow with the view scale";
    if (name == "DrawExt") return "drawing extent, found by the view (0: found again)";
    if (EndsWith(name, "Value")) return "1 writes the values, 0 does not";
    if (EndsWith(name, "Scale")) return "1 sizes the symbols by their value against the largest, 0 one size";
    if (StartsWith(name, "Tendon") || StartsWith(name, "GeomSect")) return "1 on, 0 off";
    return std::string(count == 1 ? "a " : "") + (kinds[0] == 'i' ? "whole number" : "number");
}

// The view settings of vexa-batch --picture, every name with its values and default, from the
// settings' own text form: a setting added there is listed here without a second table.
std::string ViewSettingsSection() {
    std::string out =
        "\n## View settings (vexa-batch --picture, --view)\n"
        "\n"
        "`--view SETTINGS` gives `--picture` a text of `Name = value ...` lines (the frame view writes the\n"
        "same form); `!` starts a comment. A setting not given keeps its default. The run is refused before\n"
        "it starts (exit 4) for a name it does not know (the message names the nearest known ones), a\n"
        "wrong count of values, a value that is not a number or not whole where a whole number is wanted,\n"
        "and for results chosen by LCombResToPlot under an OrderedPlotType that draws none of them.\n"
        "Switches are 1 on, 0 off; size factors are 1.0 for the normal size. A list setting (no default)\n"
        "takes one line per entry.\n"
        "\n"
        "The default view looks along global X: a deck along X appears end-on. `Rotation = 0 0 90` shows it\n"
        "in elevation (X to the right, Z up), `Rotation = 90 90 0` in plan (X to the right, Y up). The\n"
        "section forces of combination 1, Bending L, in elevation:\n"
        "\n"
        "    Rotation = 0 0 90\n"
        "    OrderedPlotType = 2\n"
        "    ShowSecFor = 1\n"
        "    SecForType = 0 0 0 1 0 0 0 0 0 0 0 0\n"
        "    LCombResToPlot = 1\n"
        "\n"
        "| setting | values | default | meaning |\n"
        "|---|---|---|---|\n";
    // The defaults as the text form writes them.
    std::map<std::string, std::string> defaults;
    const std::string written = CFrameDrawAtt().Write();
    for (size_t at = 0; at < written.size();) {
        size_t end = written.find('\n', at);
        if (end == std::string::npos) end = written.size();
        std::string line = written.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos) defaults[line.substr(0, eq)] = line.substr(eq + 3);
        at = end + 1;
    }
    for (const CFrameDrawAtt::TextSetting& t : CFrameDrawAtt::TextSettings()) {
        // "whole number", "3 numbers", or each value's kind when they differ.
        std::string values;
        if (t.kinds[1] != '\0') {
            for (const char* k = t.kinds; *k; ++k)
                values += std::string(values.empty() ? "" : ", ") + (*k == 'i' ? "whole" : "number");
            values = std::to_string(t.count) + " values: " + values;
        } else {
            const bool whole = t.kinds[0] == 'i';
            values = t.count == 1 ? (whole ? "whole number" : "number")
                                  : std::to_string(t.count) + (whole ? " whole numbers" : " numbers");
        }
        const auto d = defaults.find(t.name);
        const std::string def = t.list ? "none" : (d == defaults.end() ? "" : d->second);
        out += std::string("| ") + t.name + " | " + values + " | " + def + " | " +
               ViewSettingMeaning(t.name, t.count, t.kinds) + " |\n";
    }
    return out;
}

// Every listing number from 1 to this bound is looked up.
constexpr int kLastListingNumber = 2000;

std::string ListingRows() {
    std::string out;
    for (int n = 1; n <= kLastListingNumber; ++n) {
        if (CListServer::ListingState(n) != 1) continue;
        const char* name = nullptr;
        for (const ListingName& l : kListingNames)
            if (l.number == n) name = l.name;
        out += "| " + std::to_string(n) + " | " + (name ? name : "listing " + std::to_string(n)) + " |\n";
    }
    return out;
}

// The numbers of the listings of one state (ListingState), "A, B, C".
std::string ListingNumbers(int state) {
    std::string numbers;
    for (int n = 1; n <= kLastListingNumber; ++n)
        if (CListServer::ListingState(n) == state) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
    return numbers;
}

std::string LaterListings() {
    const std::string numbers = ListingNumbers(-1);
    const std::string refused = "is refused as not a listing number of the system.\n";
    if (numbers.empty()) return "A number the table does not hold " + refused;
    return "Listing numbers the system has but does not build yet are refused with \"not available yet\": " + numbers +
           ". Any other number " + refused;
}

// The reserved aliases by name with their values: a user alias of such a name is refused, so that
// NE (not equal) or ULS never turns into a length.
std::string ReservedAliasSection() {
    std::map<std::string, double> byName;
    CStructureCmd::ForEachReservedAlias([&](const char* name, double value) { byName[name] = value; });
    std::string out = "## Reserved aliases\n\n"
                      "These names stand for their numbers in any command line and cannot be given another value (an\n"
                      "alias line that names one is warned and changes nothing): the comparisons of IF (EQ, NE, LT,\n"
                      "...), the limit states, the analysis types, the design codes and the other words below.\n\n"
                      "| alias | value |\n|---|---|\n";
    for (const auto& [name, value] : byName) out += "| " + name + " | " + vx::Format("%g", value) + " |\n";
    return out + "\n";
}

std::string Replace(std::string text, const std::string& mark, const std::string& with) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}

// "A, B" from the keywords of one number.
std::string JoinKeywords(const std::vector<const char*>& words) {
    std::string out;
    for (const char* w : words) {
        if (!out.empty()) out += ", ";
        out += w;
    }
    return out;
}

const CommandDoc* FindDoc(int number) {
    for (const CommandDoc& doc : CommandDocs())
        if (doc.number == number) return &doc;
    return nullptr;
}

void WriteCommand(std::string& out, int number, const std::vector<const char*>& words) {
    out += "\n### " + JoinKeywords(words) + "\n\n";
    out += "Command number " + std::to_string(number) + ".";
    if (number != CStructureCmd::CMD_STOP && !CStructureCmd::GetHandler(number))
        out += " Recognised but not available yet: a line of it is refused with a message.";
    if (const CommandRow* row = FindCommandRow(number); row && row->reach != CommandReach::kModel)
        out += " A stored command text (a document's, a model base's, a page's text applied again) only rebuilds the "
               "model: a line of it there is not run, and a warning names the text and the line.";
    out += "\n\n";
    const CommandDoc* doc = FindDoc(number);
    if (!doc) {
        out += "Its fields are not described yet.\n";
        return;
    }
    out += std::string(doc->summary) + "\n\n";
    out += "| value | meaning | unit | default | accepted |\n|---|---|---|---|---|\n";
    for (const CommandFieldDoc& f : doc->fields) {
        if (!f.position) break;
        // The listing numbers OUTPUT takes are those of the listing table, never a copy of them.
        out += std::string("| ") + f.position + " | " + f.meaning + " | " + f.unit + " | " + f.defaultValue + " | " +
               Replace(f.range, "@LISTING_NUMBERS@", ListingNumbers(1)) + " |\n";
    }
    out += std::string("\nExample:\n\n    ") + doc->example + "\n";
}

}  // namespace

std::string WriteCommandReference() {
    // The numbers in the table's order, each with its keywords.
    std::vector<int> order;
    std::map<int, std::vector<const char*>> words;
    for (const CommandKeyword& k : CommandKeywords()) {
        if (!words.count(k.number)) order.push_back(k.number);
        words[k.number].push_back(k.keyword);
    }

    std::string out = kIntroduction;
    out = Replace(out, "@LISTINGS@", ListingRows());
    out = Replace(out, "@LATER@", LaterListings());
    out = Replace(out, "@TENDONS@", std::string(kTendonSection) + kOutlineSection);
    out = Replace(out, "@EXAMPLE@", kTwoSpanExample);
    out = Replace(out, "@DESIGN_EXAMPLE@", kDesignExample);
    out = Replace(out, "@PT_EXAMPLE@", kPostTensionedExample);
    out = Replace(out, "@RESERVED@", ReservedAliasSection());
    for (int number : order)
        if (number != CStructureCmd::CMD_OBSOLETE) WriteCommand(out, number, words[number]);

    out += "\n## Obsolete keywords\n\n"
           "Recognised so that an old command file gets a clear warning; the line does nothing: " +
           JoinKeywords(words[CStructureCmd::CMD_OBSOLETE]) + ".\n";
    out += ViewSettingsSection();
    return out;
}

const char* TwoSpanExample() { return kTwoSpanExample; }
