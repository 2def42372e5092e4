// Numbered messages of the interpreter: the text table in two languages, the composition of each
// message code from those texts and its values, and the one operation that reports a message.
//
// A code is not a text id: each code row names its format and where its values come from. Text ids
// of a row may step with the code (texts 1201-1202 for codes 2010-2011). Keep rows in code order.
// Texts are UTF-8; Norwegian texts use æ, ø and å.
#include "command/StructureCmd.h"

#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace {

// One text in both languages. Rows hold finished text, not formats: ComposeMessage appends them as
// they stand, so a percent sign in a text would come out literally and a value can only be placed
// by the format of a CodeRow. A text may span several lines with its own CR LF, as 2200 does.
struct TextRow {
    // The search key of GetString. An id is shared freely between code rows: 1100, "is not
    // defined!", closes the body of many of them. Changing the wording of one id therefore changes
    // each message that names it, and changing an id means following it through the text fields of
    // kCodes, stepped ranges included.
    int id;
    // Chosen when m_language is 2. Whether a text ends in its own exclamation mark depends on the
    // format that uses it: 1213 has none because the row for code 2023 adds it after the number,
    // giving "Replacing existing polyline number 4!" for n = 4.
    const char* english;
    // Chosen when m_language is 1. There is no fallback to the English column: with a null here,
    // as for 1343, GetString returns "Ukjent feil!" and the user does not see what the message was
    // about.
    const char* norwegian;  // null: the Norwegian table lacks the id
};

// Keep in id order (looked up by binary search).
const TextRow kTexts[] = {
    {1000, "Unknown command in command line!", "Ukjent kommando i kommandolinjen!"},
    {1001, "Too many values in command line!", "For mange verdier i kommandolinjen!"},
    {1002, "Syntax error in quotation signs for name!", "Syntaks feil i semikolon for navn!"},
    {1003, "No structure connected!", "Mangler kobling til aktuell konstruksjon!"},
    {1004, "One or more of the values in command line are not valid!", "En eller flere av verdiene i kommandolinjen er ikke gyldige!"},
    {1005, "One or more of the objects referred to in command line does not exist!", "En eller flere av objektene det refereres til i kommandolinjen eksisterer ikke!"},
    {1006, "is not a valid value, alias or expression!", "er ikke et gyldig verdi, alias eller uttrykk!"},
    {1007, "command is no longer in use!", "kommandoen er ikke lenger i bruk!"},
    {1008, "is not a valid command!", "er ikke en gyldig kommando!"},
    // Not a message of the finished language: a keyword whose handler is not part of the build yet.
    {1009, "command is not available yet!", "kommandoen er ikke tilgjengelig ennå!"},
    {1010, "Reference line number", "Referanselinje nummer"},
    {1011, "Node number", "Node nummer"},
    {1012, "Master node number", "Master node nummer"},
    {1013, "Element number", "Element nummer"},
    {1014, "Section number", "Tverrsnitt nummer"},
    {1015, "on reference line", "på referanselinje"},
    {1016, "Traffic line number", "Trafikklinje nummer"},
    {1017, "All tracks in one traffic load case must use the same line!", "Alle spor for et trafikk-lasttilfelle må bruke samme trafikklinje"},
    {1018, "Traffic load case is in conflict with existing ordinary load cases!", "Trafikk lasttilfelle er i konflikt med eksisterende lasttilfeller"},
    {1019, "Earthquake spectra number", "Jordskjelvspekter nummer"},
    {1020, "Node number", "Node nummer"},
    {1021, "Specified load case number is in conflict with existing load case!", "Lasttilfelle nummer er i konflikt med eksisterende lasttilfelle!"},
    {1022, "Specified load combination number is in conflict with existing load combination!", "Lastkombinasjon nummer er i konflikt med eksisterende lastkombinasjon!"},
    {1023, "Design section number", "Design snitt nummer"},
    {1024, "for element number", "for element nummer"},
    {1025, "Load case number", "Lasttilfelle nummer"},
    {1026, "Load combination number", "Lastkombinasjon nummer"},
    {1027, "Model number", "Modell nummer"},
    {1028, "Element number", "Element nummer"},
    {1029, "Calculation group number", "Beregningsgruppe nummer"},
    {1030, "Traffic load number", "Trafikklast nummer"},
    {1031, "Sorted load combination number", "Sortert lastkombinasjon nummer"},
    {1032, "Axis number", "Akse nummer"},
    {1033, "Reinforcement type number", "Armeringstype nummer"},
    {1034, "Reinforcement material type number", "Armeringsstål nummer"},
    {1035, "Reinforcement parameter set number", "Parametersett for armering nummer"},
    {1036, "Sub area number", "Sub areal nummer"},
    {1037, "Section point number", "Tverrsnittspunkt nummer"},
    {1038, "on polyline", "på polylinje"},
    {1039, "Reinforcement group number", "Armeringsgruppe nummer"},
    {1040, "Design calculation setup number", "Beregningsoppsett nummer"},
    {1041, "Chart number", "Kapasitetsdiagram nummer"},
    {1042, "Shear reinforcement number", "Skjærarmering nummer"},
    {1043, "Tendon group number", "Spennkabelgruppe nummer"},
    {1044, "Tendon material parameter set number", "Spennkabel materialparameter nummer"},
    {1045, "Tendon design parameter set number", "Spennkabel designparameter nummer"},
    {1046, "Tendon number", "Spennkabel nummer"},
    {1047, "Concrete number", "Betong nummer"},
    {1048, "Concrete designparameter set number", "Betong designparameter sett nummer"},
    {1049, "Section designparameter set number", "Tverrsnitts designparameter sett nummer"},
    {1050, "Reference line number", "Referanselinje nummer"},
    {1051, "Analysis number", "Analyse nummer"},
    {1052, " wrong loadcase type for this type of analysis!, lc no: ", " feil type lastilfelle for denne type analyse, lc nr.: "},
    {1053, "Steel number", "Stål nummer"},
    {1054, "Steel designparameter set number", "Stål designparameter sett nummer"},
    {1055, "Section point number", "Tverrsnittspunkt nummer"},
    {1056, "Creep combination number", "Kryp kombinasjon nummer"},
    {1057, "Dimension values are not valid for section number", "Dimensjonene er ikke gyldige for tverrsnitt"},
    {1058, "Station number", "Profilnummer"},
    {1059, "is outside the defined interval", "er utenfor det definerte intervallet"},
    {1060, "for reference line number", "for referanselinje nummer"},
    {1061, "Element M-direction is defined opposite reference line direction!", "Element M-retning er definert motsatt av referanse linje retning!"},
    {1100, "is not defined!", "er ikke definert!"},
    {1101, "cannot also be a slave!", "kan ikke være slave i tillegg!"},
    {1102, "must be less than actual sort. comb. no.!", "må være lavere enn aktuell sort. comb. no.!"},
    {1151, "Several nodes defined at same location!", "Flere noder definert med samme koordinater!"},
    {1152, "Several elements defined with same node 1 and node 2!", "Flere elementer definert med samme node 1 og node 2!"},
    {1153, "Node 1 og node 2 for element are same node!", "Node 1 og node 2 er samme node!"},
    {1154, "Not valid option for clear command!", "Ikke gyldig opsjon for sletting av data!"},
    {1155, "is not a valid alias!", "er ikke et gyldig alias!"},
    {1156, "is a reserved alias!", "er et reservert navn og kan ikke godtas!"},
    {1157, "Specified reinforcement type is not included in step table!", "Valgte armeringstype er ikke inkludert i armeringstabellen som er satt opp!"},
    {1201, "Replacing existing axis number!", "Erstatter eksisterende akse nummer"},
    {1202, "Replacing existing reference line number!", "Erstatter eksisterende referenselinje nummer"},
    {1203, "Replacing existing load case number!", "Erstatter eksisterende lasttilfelle nummer"},
    {1204, "Replacing existing section forces for element", "Erstatter eksisterende kraftsett for element"},
    {1205, "Replacing existing analysis number", "Erstatter eksisterende analyse nummer"},
    {1206, "Another limit state has already been used for this load combination", "En annen grensetilstand er allerede benyttet for denne lastkombinasjon"},
    {1207, "Another limit state has already been used for this sorted load combination", "En annen grensetilstand er allerede benyttet for denne sorterte lastkombinasjon"},
    {1208, "Replacing existing horisontal segment number", "Erstatter eksisterende horisontalsegment nummer"},
    {1209, "Replacing existing coordinate segment number", "Erstatter eksisterende koordinatsegment nummer"},
    {1210, "Replacing existing sorted combination line number", "Erstatter eksisterende sortert kombinasjonslinje nummer"},
    {1211, "Replacing existing reinforcement type number", "Erstatter eksisterende armeringstype nummer"},
    {1212, "Replacing existing reinforcement group number", "Erstatter eksisterende armeringsgruppe nummer"},
    {1213, "Replacing existing polyline number", "Erstatter eksisterende polylinje nummer"},
    {1214, "Replacing existing shear reinforcement number", "Erstatter eksisterende skjærarmering nummer"},
    {1215, "Replacing existing tendon group number", "Erstatter eksisterende spennkabelgruppe nummer"},
    {1216, "Replacing existing tendon number", "Erstatter eksisterende spennkabel nummer"},
    {1301, "Axis number must be greater than or equal to 0!", "Aksenummer må være større eller lik 0"},
    {1302, "Reference line number must be greater than or equal to 0!", "Referenselinje-nummer må være større eller lik 0"},
    {1303, "Node number must be greater than 0!", "Node nummer må være større enn 0"},
    {1304, "Section number must be greater than 0!", "Tverrsnitts nummer må være større enn 0"},
    {1305, "Young's modulus must be greater than 0!", "E-modul må være større enn 0"},
    {1306, "Poisson's ratio must be between 0 and 1!", "Tverrkontraksjonstall må være mellom 0 og 1"},
    {1307, "Section messures must be greater than 0!", "Tverrsnittsdimensjonene må være større enn 0"},
    {1308, "Element number must be greater than 0!", "Element-nummer må være større enn 0"},
    {1309, "Load case number must be greater than 0!", "Lasttilfelle nummer må være større enn 0"},
    {1310, "Traffic line number must be greater than 0!", "Trafikklinje nummer må være større enn 0"},
    {1311, "Traffic load case number must be greater than 0!", "Trafikk lasttilfelle nummer må være større enn 0!"},
    {1312, "Traffic track number must be greater than 0!", "Spor for trafikk last må være større enn 0!"},
    {1313, "Load combination number must be greater than 0!", "Lastkombinasjons nummer må være større enn 0"},
    {1314, "Creep combination number must be greater than 0!", "Krypkombinasjons nummer må være større enn 0"},
    {1315, "Creep load case must be greater than 0!", "Kryp lasttilfelle må være større enn 0"},
    {1316, "Model number can't be 0!", "Modell nummer kan ikke være 0"},
    {1317, "Analysis number can't be 0!", "Analyse nummer kan ikke være 0"},
    {1318, "Calculation group number can't be 0!", "Beregningsgruppe nummer kan ikke være 0"},
    {1319, "Sorted load combination number must be greater than 0!", "Sortert lastkombinasjons nummer må være større enn 0"},
    {1320, "Segment number can't be 0!", "Segment nummer må være større enn 0"},
    {1321, "Reference line number must be greater than 0!", "Referanselinje nummer må være større enn 0"},
    {1322, "Road reference line number must be greater than 0!", "Referanselinje nummer for veilinjen som søylen er tilknyttet må være større enn 0"},
    {1323, "Coordinate segment number can't be 0!", "Koordinat-segment nummer kan ikke være 0!"},
    {1324, "Sorted combination line number can't be 0!", "Sortert kombinasjonslinje nummer kan ikke være 0!"},
    {1325, "Number of modes for eigen value calculations must be greater than 0!", "Antall moder for egenverdiberegning må være større enn 0!"},
    {1326, "Reinforcement type number must be greater than 0!", "Armeringstype nummer må være større enn 0"},
    {1327, "Reinforcement number must be greater than 0!", "Armeringsgruppe nummer må være større enn 0"},
    {1328, "hcef must be greater than 0!", "Effektiv betongtykkelse 'hcef' må være større enn 0"},
    {1329, "Polyline number must be greater than 0!", "Polylinje nummer må være større enn 0"},
    {1330, "Area number must be greater than 0!", "Areal nummer må være større enn 0"},
    {1331, "Material number must be greater than 0!", "Material nummer må være større enn 0"},
    {1332, "Parameter set number must be greater than 0!", "Parametersett nummer må være større enn 0"},
    {1333, "Design calculation setup number must be greater than 0!", "Nummer for beregningsoppsett må være større enn 0"},
    {1334, "Combination ID must be greater than 0!", "Kombinasjons-ID må være større enn 0!"},
    {1335, "Tendon number must be greater than 0!", "Kabel nummer må være større enn null!"},
    {1336, "Tendon number does not exsist!", "Kabel nummer eksisterer ikke!"},
    {1337, "Not valid values for one or more of the convergence settings!", "Ikke gyldig verdi for en eller flere av konvergens opsjonene!"},
    {1338, "Selected concrete design code is not valid!", "Ikke gyldig valg av prosjekteringsregler for betong!"},
    {1339, "Selected steel design code is not valid!", "Ikke gyldig valg av prosjekteringsregler for stål!"},
    {1340, "Panel number must be greater than 0!", "Panel nummer må være større enn 0"},
    {1341, "Time values for creep factor calculation are not valid!", "Angitte tidspunkter for beregning av kryptall er ikke gyldige"},
    {1342, "Radius is not valid input for straight line segments!", "Radius er ikke gyldig inndata for rette segmenter!"},
    {1343, "Not valid crack calculation option!", nullptr},
    {1344, "Not valid tendon type (must be 0=post-tensioned og 1=pre-tensioned!", nullptr},
    {1345, "Not valid value for strut angle. Must be -1=minimum angle, -2=maximum angle, or between 21.8 and 63.5 degrees!", nullptr},
    {1346, "Section type is not valid for reinforcement input!", nullptr},
    {1347, "Non-valid face assosiation code for reinforcement group!", nullptr},
    {1401, "Type = ", "Type = "},
    {1402, "x/l = ", "x/l = "},
    {1403, "Dir = ", "Dir = "},
    {1404, "Code = ", "Kode = "},
    {1405, "Method = ", "Metode = "},
    {1406, "Antype = ", "Antype = "},
    {1407, "Direction = ", "Retning = "},
    {1408, "Mat = ", "Mat = "},
    {1451, "is not a valid selection for reference lines!", "er ikke et gyldig valg for referanselinjer!"},
    {1452, "is not a valid joint code at node 1!", "er ikke en gyldig kode for ledd ved node 1!"},
    {1453, "is not a valid joint code at node 2!", "er ikke en gyldig kode for ledd ved node 2!"},
    {1454, "is not a valid section type!", "er ikke en gyldig tverrsnittstype!"},
    {1455, "is not a valid local axis code!", "er ikke en gyldig type for lokale akser!"},
    {1456, "Specified node 3 does not exist!", "Node 3 er ikke definert!"},
    {1457, "is not a valid N-dir code!", "er ikke en gyldig N-dir kode!"},
    {1458, "is not a valid value. x/l must be between 0 and 1!", "er ikke en gyldig verdi. x/l må være mellom 0 og 1!"},
    {1459, "is not a valid mass type!", "er ikke en gyldig type for masser!"},
    {1460, "is not a valid direction", "er ikke en gyldig kode fir retning!"},
    {1461, "Negative mass is not allowed!", "Negative masser er ikke tillatt!"},
    {1462, "Selected direction code is not valid this mass type!", "Retningskode er ikke gyldig for denne masse typen!"},
    {1463, "is not a valid load type!", "er ikke en gyldig last type!"},
    {1464, "Not valid interval for gradient loads. Ordinate 2 must be grater than ordinate 1!", "Ikke gyldig interval for gradient laster. Ordinat 2 må være større enn ordinat 1!"},
    {1465, "is not a valid traffic load type!", "er ikke en gyldig type for trafikk laster!"},
    {1466, "is not valid!", "er ikke gyldig!"},
    {1467, "is not a valid type for axial load!", "er ikke en gyldig type for aksial last!"},
    {1468, "is not a valid code for models!", "er ikke en gyldig kode for modeller!"},
    {1469, "is not a valid type for model modifications!", "er ikke en gyldig type for model modifikasjoner!"},
    {1470, "is not a valid analysis type!", "er ikke en gyldig analyse type!"},
    {1471, "is not a valid limit state!", "er ikke en gyldig grensetilstand!"},
    {1472, "is not valid for load combinations!", "er ikke gyldig for lastkombinasjoner!"},
    {1473, "is not valid for sorted load combinations!", "er ikke gyldig for sorterte lastkombinasjoner!"},
    {1474, "is not a valid method for sorted load combinations!", "er ikke en gyldig metode for sorterte lastkombinasjoner!"},
    {1475, "is not a valid column type!", "er ikke en gyldig type for søyler!"},
    {1476, "is not a valid code for force components to compute!", "er ikke en gyldig kode for kraftkomponenter som skal beregnes!"},
    {1477, "is not a valid analysis type!", "er ikke en gyldig analysetype!"},
    {1478, "is not a valid type for calculating loadcombinations results!", "er ikke et gyldig alternativ for lastkombinering!"},
    {1479, "is not a valid reinforcement type!", "er ikke en gyldig armeringstype!"},
    {1480, "is not a valid line code for reinforcement!", "er ikke en gyldig linjekode!"},
    {1481, "is not a valid ajustment code for reinforcement location!", "er ikke en gyldig kode for sideveis justering av armeringen!"},
    {1482, "is not a valid code for closing polyline!", "er ikke en gyldig kode for å lukke en polylinje!"},
    {1483, "is not a valid type for polylines!", "er ikke en gyldig kode for polylinjer!"},
    {1484, "is not a valid direction for shear areas!", "er ikke en gyldig retning for skjærarealer!"},
    {1485, "is not a valid type for torsion areas!", "er ikke en gyldig type for torsjonsarealer!"},
    {1486, "is not a valid type for sub areas!", "er ikke en gyldig type for subarealer!"},
    {1487, "is not a valid value for parameter number", "er ikke en gyldig verdi for parameter nummer"},
    {1488, "is not a valid item type for this delete command!", "er ikke en gyldig objekttype for denne slettekommandoen!"},
    {1489, "is not a valid design code option!", "er ikke et gyldig valg for beregningsregler!"},
    {1490, "is not a valid option for combination type!", "er ikke et gyldig valg for lastkombinasjons type som skal inkluderes i beregningsoppsett!"},
    {1491, "is not a valid option for design section type!", "er ikke et gyldig valg for tverrsnitt som skal inkluderes i beregningsoppsett!"},
    {1492, "is not a valid chart type!", "er ikke en gyldig diagramtype!"},
    {1493, "is not a valid switch value for selecting chart strain limits!", "er ikke et gyldig valg for tøyningsgrenser for diagrammet!"},
    {1494, "is not a valid section type!", "er ikke en gyldig type for tverrsnitt!"},
    {1495, "is not a valid referende line connection type!", "er ikke en gyldig type for tilknytning til referanselinje!"},
    {1496, "is not a valid type for tendon geometry!", "er ikke en gyldig type for kabel geometri!"},
    {1497, "is not a valid type for tendon relative geometry!", "er ikke en gyldig type for kabel og relativ geometri!"},
    {1498, "is not a valid type of geometry (parabolatype)!", "er ikke en gyldig type for geometri (parabeltype)!"},
    {1499, "is not a valid tendon type!", "er ikke en gyldig type for kabel!"},
    {1500, "is not a valid material type!", "er ikke en gyldig materialtype!"},
    {1501, "Specified section type is not valid!", "Den angitte tverrsnittstypen er ikke gyldig!"},
    {1502, "is not a valid connection type to reference line!", "er ikke en gyldig type for tilknytning til referanselinje!"},
    {1503, "CONN is not a valid command for reference line 0!", "CONN er ikke en gyldig kommando for referanselinje 0!"},
    {1504, "Unable to locate, or open specified input file:", "Finner ikke, eller klarer ikke å åpne filen:"},
    {1505, "Tendon L-geom. is outside N-geom. definition or N-geom. is not defined!", "Kabel L-geometri er utenfor N-geometri definisjon eller N-geometri er ikke definert!"},
    {1506, "Negative station number is not allowed!", "Negativt profilnummer er ikke tillatt!"},
    {1507, "Not valid earthquake specter type!", nullptr},
    {1508, "Not valid seismic design code!", nullptr},
    {1509, "Not valid earthquake specter parameter!", nullptr},
    {1510, "Earthquake specter not defined!", nullptr},
    {1511, "Can not specify specter points for predefined earthquake specters!", nullptr},
    {1512, "Not valid earthquake specter direction!", nullptr},
    {1513, "Earthquake specter point number too large (max 20)!", nullptr},
    // INPUT of a file that is already being read, or files read too deep inside one another.
    {1514, "Input file is already being read:", "Inputfilen leses allerede:"},
    {1515, "Too many input files read inside one another (at most 16):", "For mange inputfiler lest inne i hverandre (maks 16):"},
    // Bounds of what one line, one block or one file may do.
    {1516, "IF without matching ENDIF at end of file", "IF mangler korresponderende ENDIF ved slutten av filen"},
    {1517, "DO without matching ENDDO at end of file", "DO mangler korresponderende ENDDO ved slutten av filen"},
    {1518, "Continued line (&) not completed at end of file", "Fortsatt linje (&) ikke avsluttet ved slutten av filen"},
    {1519, "Range covers too many numbers, at most", "Intervallet omfatter for mange nummer, maks"},
    {1520, "DO loop runs too many passes, at most", "DO-løkken har for mange gjennomløp, maks"},
    {1521, "Too many IF blocks inside one another, at most", "For mange IF-blokker inne i hverandre, maks"},
    {1522, "Too many DO loops inside one another, at most", "For mange DO-løkker inne i hverandre, maks"},
    {1523, "Command line too long, characters at most", "Kommandolinjen er for lang, maks antall tegn"},
    {1524, "INPUT reads only ordinary files:", "INPUT leser bare vanlige filer:"},
    {1525, "Not enough memory to carry out the command line!", "Ikke nok minne til å utføre kommandolinjen!"},
    {1526, "Column reference line would stand on itself through its base lines, number", "Søyle-referanselinjen ville stå på seg selv gjennom sine basislinjer, nummer"},
    {1527, "DO loops replay too many command lines, at most", "DO-løkkene gjentar for mange kommandolinjer, maks"},
    {1528, "is a user alias: the loop reads the alias, not the loop variable!", "er et brukeralias: løkken leser aliaset, ikke løkkevariabelen!"},
    {1529, "Unable to write the file", "Klarer ikke å skrive filen"},
    {1530, "Unable to open the command file", "Klarer ikke å åpne kommandofilen"},
    {1531, "Value is not a finite number:", "Verdien er ikke et endelig tall:"},
    {1532, "Name holds a control character!", "Navnet inneholder et kontrolltegn!"},
    {1533, "holds key sections: defining the line anew would drop them!", "har nøkkelsnitt: å definere linjen på nytt ville fjerne dem!"},
    {1534, "A whole number is out of range in position", "Et heltall er utenfor gyldig område i posisjon"},
    {1535, "Not valid prestress group type (must be 1=between section points or 2=between coordinates):", "Ugyldig type for spennarmeringsgruppe (må være 1=mellom tverrsnittspunkter eller 2=mellom koordinater):"},
    {1536, "Not valid prestress amount description (must be 1=by cables or 2=by area):", "Ugyldig beskrivelse av spennarmeringsmengde (må være 1=antall kabler eller 2=areal):"},
    {1537, "Not valid wind spectrum type (must be 0 to 4 or 101):", "Ugyldig type for vindspekter (må være 0 til 4 eller 101):"},
    {1538, "Construction stage number must be greater than 0!", "Byggefase nummer må være større enn 0!"},
    // A line of a stored command text that reaches beyond the model (message 2398).
    {1544, "Stored command text", "Lagret kommandotekst"},
    {1545, "of", "i"},
    {1546, "line", "linje"},
    {1547, "reads, writes or runs a file", "leser, skriver eller kjører en fil"},
    {1548, "runs an analysis, a combination or a design calculation", "kjører en analyse, en kombinasjon eller en dimensjonering"},
    {1549, "empties the model or deletes its objects", "tømmer modellen eller sletter objekter i den"},
    {1550, "a stored text only rebuilds the model, and the line is not run!", "en lagret tekst bygger bare opp modellen, og linjen kjøres ikke!"},
    // What a stored text leaves open or reaches outside of (message 2398 too): a text is a closed
    // unit.
    {1581, "is not closed by its ENDDO before the text ends", "lukkes ikke av sin ENDDO før teksten slutter"},
    {1582, "is not closed by its ENDIF before the text ends", "lukkes ikke av sin ENDIF før teksten slutter"},
    {1583, "is continued ('&') past the end of the text", "fortsettes ('&') forbi slutten av teksten"},
    {1584, "has no block of the text to close or continue", "har ingen blokk i teksten å lukke eller fortsette"},
    {1585, "ends the run", "avslutter kjøringen"},
    {1586, "a stored text is a closed unit, and its loop is not run!", "en lagret tekst er en lukket enhet, og løkken kjøres ikke!"},
    {1587, "a stored text is a closed unit, and the block ends with the text!", "en lagret tekst er en lukket enhet, og blokken slutter med teksten!"},
    {1588, "a stored text is a closed unit, and the line is not run!", "en lagret tekst er en lukket enhet, og linjen kjøres ikke!"},
    {1589, "leaves out a value: a condition needs its two operands and its operator", "mangler en verdi: en betingelse trenger to operander og en operator"},
    {1590, "the block is skipped up to its ENDIF!", "blokken hoppes over til sin ENDIF!"},
    // The bound of a set's value that is refused (message 3462).
    {1591, "it must be", "den må være"},
    {1592, "above", "over"},
    {1593, "at least", "minst"},
    {1594, "at most", "høyst"},
    {1595, "a whole number", "et heltall"},
    {1596, "and", "og"},
    {2000, "Wrong sign for step value!", "Feil fortegn for stepverdi!"},
    {2001, "Step value larger than interval!", "Step verdi større enn interval!"},
    {2002, "Illegal step value!", "Ugyldig step interval!"},
    {2003, "is combined with itself!", "kombineres med seg selv!"},
    {2004, "is already used for an external load combination!", "er allerede benyttet for en ekstern lastkombinasjon!"},
    {2005, "is already included in this load combination!", "er allerede inkludert i denne lastkombinasjon!"},
    {2006, "Can not change combination method for sorted combinations!", "Kan ikke endre kombinasjonsmetode for sorterte lastkombinasjoner!"},
    {2007, "Can not add horisontal geometry to a refline which already contains coordinate segments!", "Kan ikke definere horisontalgeometri for en referanselinje som allerede inneholder koordinat-segmenter!"},
    {2008, "Errors found in segment values!", "Feil i verdier for segmentet!"},
    {2009, "Column reference lines must be of type 2 (vertical projection)!", "Referanselinje for søyler må være av type 2 (vertikal projeksjon)!"},
    {2011, "Can not add column geometry to a refline which already contains horisonal- or vertical-segments!", "Kan ikke definere søylegeometri for en referanselinje som allerede inneholder horisontal- eller vertikalgeometri!"},
    {2012, "Not able to calculate reference line coordinates at station...!", "Klarer ikke å beregne koordinater for referanselinjen ved profilnummer"},
    {2013, "Not able to calculate reference line coordinates at axis...!", "Klarer ikke å beregne koordinater for referanselinjen ved akse nummer"},
    {2014, "Can not add coordinate segments to a refline which already contains horisonal- or vertical-segments!", "Kan ikke definere koordinat-segmenter for en referanselinje som allerede inneholder horisontal- eller vertikalgeometri!"},
    {2015, "Maximum allowed sorted combination line number is 999!", "Største tillatte nummer for sorterte kombinasjonslinjer er 999!"},
    {2016, "Can not delete node already connected to element number", "Kan ikke slette en node som allerede er i bruk av element nummer"},
    {2017, "Calculation group no.: ", "CalcGroup nr.: "},
    {2018, "ENDDO without matching DO", "ENDDO mangler korresponderende DO"},
    {2100, "One or more of the specified values for reinforcement type are not valid!", "En eller flere av verdiene som angir armeringsmengden er ikke gyldige!"},
    {2101, "One or more of the specified corner points are larger than number of points in area!", "En eller flere av de spesifiserte hjørnepunktene er større enn antall punkter i arealet!"},
    {2102, "The panel thickness must be greater than zero!", "Paneltykkelsen må være større enn 0!"},
    {2200, "Frame model is not complete!\r\nAnalysis can not be run!", "Rammemodellen er ikke komplett.\r\nAnalysen kan ikke utføres!"},
    {2300, "Unable to open file with name:", nullptr},
    {2302, "SAVE needs the name of the document!", "SAVE mangler navnet på dokumentet!"},
    {2303, "is not a listing number of the system!", "er ikke et listenummer i systemet!"},
    {2304, "is a column line: RFLCOLUM makes its geometry!", "er en søylelinje: RFLCOLUM lager geometrien!"},
};

// Recipe for the body of one code or of a run of codes that differ only in one text.
// ComposeMessage reads fmt and args side by side, one letter for each conversion, and fetches the
// texts through GetString. The head (note, warning or error) is not part of the row; it follows
// from the size of the code alone.
struct CodeRow {
    // Both ends are inclusive, and a single code has lo equal to hi. The distance of the code from
    // lo is what a stepping text is moved by, so lowering lo of an existing row shifts the texts
    // of all codes in it unless the text id is lowered by the same amount.
    int lo, hi;        // codes of the row
    // Only conversions ending in d, s or f are understood, with flags, width and precision between
    // the percent sign and that letter. A literal percent sign has no notation here. The closing
    // CR LF belongs to the row and is not added by ComposeMessage: the row for 3383 leaves it out,
    // so there the caller's text decides how the body ends.
    const char* fmt;   // body format
    // The letters must stand in the order of the conversions and match their types: N needs a d
    // conversion and V an f conversion, since the int or double is passed straight to the
    // formatter. The order may differ from row to row: 3302 uses "V1", so x = 5 reads "5 is not a
    // valid joint code at node 1!".
    const char* args;  // one letter per conversion: 1, 2, 3 the row's texts, N the int, V the double, T the text
    // Letter 1 reads text[0], letter 2 text[1] and letter 3 text[2]. Unused places hold 0, which
    // is harmless because no letter of the row asks for them; rows with args "T" use none of the
    // three and show just the caller's text.
    int text[3];       // text ids
    // Only the marked texts move; the others stay the same over the whole range. Each id that the
    // range reaches must exist in kTexts: codes 3507 to 3509 use texts 2007 to 2009, and
    // stretching that row by one code would ask for 2010, which the table lacks, and show the
    // unknown-error text.
    int step;          // bit i set: text i+1 steps with the code
};

// Masks for CodeRow::step: S1 is bit 0 and moves the first text, S2 is bit 1 and moves the second.
// They could be combined with a bitwise or. Example with S2: code 3323 lies in the row starting at
// 3322, so its second text becomes 1472 + 1 = 1473 while the first stays 1401, "Type = ".
constexpr int S1 = 1, S2 = 2;

// Keep in code order.
const CodeRow kCodes[] = {
    {1101, 1102, "%s %d %s\r\n", "1N2", {1025, 2005, 0}, S1},
    {1103, 1103, "%s %d %s\r\n", "1N2", {1025, 1100, 0}, 0},
    {1104, 1104, "'%s' %s\r\n", "T1", {1528, 0, 0}, 0},
    {2000, 2001, "'%s' %s\r\n", "T1", {1007, 0, 0}, S1},
    {2002, 2002, "%s\r\n", "1", {1001, 0, 0}, 0},
    {2003, 2004, "'%s' %s\r\n", "T1", {1155, 0, 0}, S1},
    {2010, 2011, "%s %d!\r\n", "1N", {1201, 0, 0}, S1},
    {2012, 2023, "%s %d!\r\n", "1N", {1202, 0, 0}, S1},
    {2024, 2024, "%s %d\r\n", "1N", {1214, 0, 0}, 0},
    {2025, 2026, "%s %d!\r\n", "1N", {1215, 0, 0}, S1},
    {2027, 2027, "%s %d %s\r\n", "1N2", {1013, 1100, 0}, 0},
    {2028, 2028, "%s %d %s\r\n", "1N2", {1026, 1100, 0}, 0},
    {2029, 2029, "%s %d %s\r\n", "1N2", {1025, 1100, 0}, 0},
    {2030, 2030, "%s %d %s\r\n", "1N2", {1031, 1100, 0}, 0},
    {2031, 2032, "%s %d %s\r\n", "1N2", {1030, 1100, 0}, S1},
    {2100, 2101, "%s\r\n", "1", {1151, 0, 0}, S1},
    {2102, 2102, "%s\r\n", "1", {1154, 0, 0}, 0},
    {2103, 2103, "%s\r\n", "1", {1157, 0, 0}, 0},
    {2104, 2104, "%s %.3lf %s %s %s %d\r\n", "1V2T3N", {1058, 1059, 1060}, 0},
    {2105, 2105, "%s\r\n", "1", {1061, 0, 0}, 0},
    {2200, 2201, "%s\r\n", "1", {2001, 0, 0}, 0},
    {2211, 2212, "%s %d %s\r\n", "1N2", {1011, 1100, 0}, S1},
    {2214, 2214, "%s %d %s %s\r\n", "1N2T", {2017, 1052, 0}, 0},
    {2300, 2300, "%s \"%s\"!\r\n", "1T", {2300, 0, 0}, 0},
    {2390, 2390, "%s\r\n", "T", {0, 0, 0}, 0},  // the warnings of a failed analysis run
    {2391, 2391, "%s\r\n", "T", {0, 0, 0}, 0},  // what SAVE's files could not hold
    {2393, 2393, "%s\r\n", "T", {0, 0, 0}, 0},  // a combination run done with a warning: its text
    {2397, 2397, "%s\r\n", "T", {0, 0, 0}, 0},  // lines a profile library file may not hold
    {2398, 2398, "%s\r\n", "T", {0, 0, 0}, 0},  // a stored text's line that reaches beyond the model
    {2410, 2410, "%s\r\n", "T", {0, 0, 0}, 0},  // a range that meets no existing object
    {2411, 2411, "%s\r\n", "T", {0, 0, 0}, 0},  // a line read otherwise than it was plainly meant
    {2420, 2420, "%s\r\n", "T", {0, 0, 0}, 0},  // a tendon's loss or stress value read otherwise than meant
    {2421, 2421, "%s\r\n", "T", {0, 0, 0}, 0},  // a tendon row over missing elements, or one its path jumps to
    {2422, 2422, "%s\r\n", "T", {0, 0, 0}, 0},  // a tendon point outside its section's outline
    {2430, 2430, "%s\r\n", "T", {0, 0, 0}, 0},  // what a result table met: checks not made as asked, no results
    {2431, 2431, "%s\r\n", "T", {0, 0, 0}, 0},  // a section on a section design set of the other material
    {2432, 2432, "%s\r\n", "T", {0, 0, 0}, 0},  // a value taken otherwise than typed, with what is taken
    {2446, 2446, "%s\r\n", "T", {0, 0, 0}, 0},  // a design calculation that told warnings
    {2480, 2485, "%s\r\n", "T", {0, 0, 0}, 0},  // traffic, element and load slips the line names
    {3000, 3000, "%s\r\n", "1", {1000, 0, 0}, 0},
    {3001, 3001, "'%s' %s\r\n", "T1", {1009, 0, 0}, 0},
    {3002, 3005, "%s\r\n", "1", {1002, 0, 0}, S1},
    {3006, 3006, "'%s' %s\r\n", "T1", {1006, 0, 0}, 0},
    {3010, 3012, "%s %d %s\r\n", "1N2", {1010, 1100, 0}, S1},
    {3014, 3014, "%s\r\n", "1", {1153, 0, 0}, 0},
    {3015, 3015, "%s %.3lf %s %d %s\r\n", "1V2N3", {1014, 1015, 1100}, 0},
    {3016, 3016, "%s %d %s\r\n", "1N2", {1016, 1100, 0}, 0},
    {3017, 3018, "%s\r\n", "1", {1017, 0, 0}, S1},
    {3019, 3020, "%s %d %s\r\n", "1N2", {1019, 1100, 0}, S1},
    {3021, 3022, "%s\r\n", "1", {1021, 0, 0}, S1},
    {3023, 3023, "%s %.0lf %s %d %s\r\n", "1V2N3", {1023, 1024, 1100}, 0},
    {3024, 3035, "%s %d %s\r\n", "1N2", {1025, 1100, 0}, S1},
    {3036, 3036, "%s %.1lf %s %d %s\r\n", "1V2N3", {1037, 1038, 1100}, 0},
    {3037, 3049, "%s %d %s\r\n", "1N2", {1039, 1100, 0}, S1},
    {3050, 3052, "%s %d %s\r\n", "1N2", {1053, 1100, 0}, S1},
    {3053, 3053, "%s %d %s\r\n", "1N2", {1031, 1102, 0}, 0},
    {3054, 3054, "%s %d %s\r\n", "1N2", {1056, 1100, 0}, 0},
    {3055, 3055, "%s %.3lf %s %d\r\n", "1V2N", {1057, 1015, 0}, 0},
    {3056, 3056, "%s %d %s\r\n", "1N2", {1012, 1101, 0}, 0},
    {3057, 3057, "%s\r\n", "T", {0, 0, 0}, 0},  // a sub-area corner that is no point of its outline
    {3058, 3058, "%s\r\n", "T", {0, 0, 0}, 0},  // a chain of slaves (BOUNDINS)
    {3059, 3059, "%s\r\n", "T", {0, 0, 0}, 0},  // a joint code whose digits are not 0 or 1 (JOINT)
    {3100, 3139, "%s\r\n", "1", {1301, 0, 0}, S1},
    {3170, 3176, "%s\r\n", "1", {1341, 0, 0}, S1},
    {3301, 3301, "%s %d %s\r\n", "1N2", {1401, 1451, 0}, 0},
    {3302, 3303, "%.0lf %s\r\n", "V1", {1452, 0, 0}, S1},
    {3304, 3304, "%s %d %s\r\n", "1N2", {1401, 1454, 0}, 0},
    {3305, 3305, "%d %s\r\n", "N1", {1455, 0, 0}, 0},
    {3306, 3306, "%s\r\n", "1", {1456, 0, 0}, 0},
    {3307, 3307, "%d %s\r\n", "N1", {1457, 0, 0}, 0},
    {3308, 3308, "%s %.2lf %s\r\n", "1V2", {1402, 1458, 0}, 0},
    {3309, 3309, "%s %d %s\r\n", "1N2", {1401, 1459, 0}, 0},
    {3310, 3310, "%s %d %s\r\n", "1N2", {1403, 1460, 0}, 0},
    {3311, 3312, "%s\r\n", "1", {1461, 0, 0}, S1},
    {3313, 3313, "%s %d %s\r\n", "1N2", {1401, 1463, 0}, 0},
    {3314, 3314, "%s\r\n", "1", {1464, 0, 0}, 0},
    {3315, 3315, "%s %d %s\r\n", "1N2", {1401, 1465, 0}, 0},
    {3316, 3316, "%s %d %s\r\n", "1N2", {1404, 1466, 0}, 0},
    {3317, 3317, "%s %d %s\r\n", "1N2", {1401, 1467, 0}, 0},
    {3318, 3318, "%s %d %s\r\n", "1N2", {1404, 1468, 0}, 0},
    {3319, 3320, "%s %d %s\r\n", "1N2", {1401, 1469, 0}, S2},
    {3321, 3321, "%d %s\r\n", "N1", {1471, 0, 0}, 0},
    {3322, 3323, "%s %d %s\r\n", "1N2", {1401, 1472, 0}, S2},
    {3324, 3324, "%s %d %s\r\n", "1N2", {1405, 1474, 0}, 0},
    {3325, 3325, "%s %d %s\r\n", "1N2", {1401, 1475, 0}, 0},
    {3326, 3326, "%.0lf %s\r\n", "V1", {1476, 0, 0}, 0},
    {3327, 3327, "%s %d %s\r\n", "1N2", {1406, 1477, 0}, 0},
    {3328, 3329, "%s %d %s\r\n", "1N2", {1401, 1478, 0}, S2},
    {3330, 3331, "%s %d %s\r\n", "1N2", {1404, 1480, 0}, S2},
    {3332, 3332, "%d %s\r\n", "N1", {1482, 0, 0}, 0},
    {3333, 3333, "%s %d %s\r\n", "1N2", {1401, 1483, 0}, 0},
    {3334, 3334, "%s %d %s\r\n", "1N2", {1407, 1484, 0}, 0},
    {3335, 3336, "%s %d %s\r\n", "1N2", {1401, 1485, 0}, S2},
    {3337, 3341, "%lf %s %d\r\n", "V1N", {1487, 0, 0}, S1},
    {3342, 3342, "%s %d %s\r\n", "1N2", {1401, 1492, 0}, 0},
    {3343, 3343, "%d %s\r\n", "N1", {1493, 0, 0}, 0},
    {3344, 3349, "%s %d %s\r\n", "1N2", {1401, 1494, 0}, S2},
    {3350, 3350, "%s %d %s\r\n", "1N2", {1408, 1500, 0}, 0},
    {3351, 3351, "%s\r\n", "1", {1501, 0, 0}, 0},
    {3352, 3352, "%s %d %s\r\n", "1N2", {1401, 1502, 0}, 0},
    {3353, 3356, "%s\r\n", "1", {1503, 0, 0}, S1},
    {3357, 3358, "%s \"%s\"!\r\n", "1T", {1514, 0, 0}, S1},
    {3360, 3362, "%s\r\n", "1", {1507, 0, 0}, S1},
    {3366, 3369, "%s\r\n", "1", {1510, 0, 0}, S1},
    {3370, 3372, "%s: \"%s\"!\r\n", "1T", {1516, 0, 0}, S1},
    {3373, 3377, "%s %d!\r\n", "1N", {1519, 0, 0}, S1},
    {3378, 3378, "%s \"%s\"!\r\n", "1T", {1524, 0, 0}, 0},
    {3379, 3379, "%s\r\n", "1", {1525, 0, 0}, 0},
    {3380, 3381, "%s %d!\r\n", "1N", {1526, 0, 0}, S1},
    {3382, 3382, "%s %s\r\n", "1T", {1529, 0, 0}, 0},
    {3383, 3383, "%s", "T", {0, 0, 0}, 0},  // a listing that would show what is no result
    {3384, 3384, "%s %s!\r\n", "1T", {1531, 0, 0}, 0},
    {3385, 3385, "%s\r\n", "1", {1532, 0, 0}, 0},
    {3386, 3386, "%s %d %s\r\n", "1N2", {1010, 1533, 0}, 0},
    {3387, 3387, "%s %d!\r\n", "1N", {1534, 0, 0}, 0},
    {3388, 3388, "%s %d %s\r\n", "1N2", {1010, 2304, 0}, 0},
    {3389, 3389, "%s\r\n", "T", {0, 0, 0}, 0},  // a tendon row's C or stressing code that means nothing
    {3390, 3390, "%s\r\n", "T", {0, 0, 0}, 0},  // a failed combination run: the run's own reason
    {3391, 3391, "%s\r\n", "T", {0, 0, 0}, 0},  // a failed analysis run: its errors
    {3392, 3392, "%s\r\n", "T", {0, 0, 0}, 0},  // a line that needs model 0
    {3393, 3393, "%s\r\n", "1", {2302, 0, 0}, 0},
    {3394, 3394, "%s\r\n", "T", {0, 0, 0}, 0},           // SAVE could not write its files
    {3395, 3395, "%s\r\n", "T", {0, 0, 0}, 0},           // a traffic load whose load cases meet another's
    {3396, 3396, "'%s' %s\r\n", "T1", {2303, 0, 0}, 0},  // a listing number the system does not have
    {3397, 3397, "%s\r\n", "T", {0, 0, 0}, 0},           // steel dimensions or a profile library line refused
    {3398, 3398, "%s\r\n", "T", {0, 0, 0}, 0},           // a geometry type that would misread a tendon's rows
    {3399, 3399, "%s\r\n", "T", {0, 0, 0}, 0},           // loads for a load case that is not an ordinary one
    {3400, 3400, "%s\r\n", "T", {0, 0, 0}, 0},           // a value outside what its field takes, with the rule
    {3430, 3431, "%s %d!\r\n", "1N", {1535, 0, 0}, S1},
    {3462, 3462, "%s\r\n", "T", {0, 0, 0}, 0},  // a set's value outside its bound, with the bound
    {3432, 3432, "%s %d!\r\n", "1N", {1537, 0, 0}, 0},
    {3433, 3433, "%s\r\n", "1", {1538, 0, 0}, 0},
    {3445, 3445, "%s\r\n", "T", {0, 0, 0}, 0},                // a design calculation that did not finish
    {3446, 3446, "%s\r\n", "T", {0, 0, 0}, 0},                // a design calculation that told errors
    {3473, 3473, "%s %d %s\r\n", "1N2", {1041, 1100, 0}, 0},  // a chart line for a chart not defined
    {3480, 3483, "%s\r\n", "T", {0, 0, 0}, 0},                // a traffic line or track that cannot be evaluated
    {3490, 3490, "%s\r\n", "T", {0, 0, 0}, 0},                // a calculation-group line of another type than its group
    {3500, 3500, "%s\r\n", "1", {2000, 0, 0}, 0},
    {3501, 3501, "%s\r\n", "1", {2002, 0, 0}, 0},
    {3503, 3504, "%s %d %s\r\n", "1N2", {1026, 2003, 0}, S2},
    {3505, 3505, "%s\r\n", "1", {2006, 0, 0}, 0},
    {3506, 3506, "%s %d %s\r\n", "1N2", {1031, 2003, 0}, 0},
    {3507, 3509, "%s\r\n", "1", {2007, 0, 0}, S1},
    {3510, 3510, "%s\r\n", "1", {2011, 0, 0}, 0},
    {3511, 3511, "%s %.3lf\r\n", "1V", {2012, 0, 0}, 0},
    {3512, 3512, "%s %d\r\n", "1N", {2013, 0, 0}, 0},
    {3513, 3514, "%s\r\n", "1", {2014, 0, 0}, S1},
    {3515, 3515, "%s %d!\r\n", "1N", {2016, 0, 0}, 0},
    {3516, 3516, "%s!\r\n", "1", {2018, 0, 0}, 0},
    {3600, 3602, "%s\r\n", "1", {2100, 0, 0}, S1},
    {3700, 3700, "%s\r\n", "1", {2200, 0, 0}, 0},
};

// Used for a code that no row covers. Text id 9999 is deliberately absent from kTexts: the lookup
// fails and GetString supplies the unknown-error text in the current language. Adding a text with
// that id would change what unlisted codes show. Step is 0, so the id stays 9999 whatever the code
// is, although lo is 0.
const CodeRow kFallback = {0, 0, "%s\r\n", "1", {9999, 0, 0}, 0};

// Finds the recipe for a code and always returns a usable row, so the caller needs no null check.
// The reference points to constant data that lives as long as the program and may be kept.
const CodeRow& FindCode(int code) {
    // The rows are tried from the top and the first range holding the code wins, so ranges must
    // not overlap: a later row for a code already covered would never be reached. The search
    // itself does not rely on sorted rows, unlike the binary search over kTexts.
    for (const CodeRow& row : kCodes)
        if (code >= row.lo && code <= row.hi) return row;
    // Gaps between rows end here too, not just codes beyond the table. For example 3013 lies
    // between the rows 3010 to 3012 and 3014, and so gets the unknown-error body under an ordinary
    // error head.
    return kFallback;
}

// The three heads are fixed text and do not pass through GetString, so they read the same in both
// languages. Each begins with CR LF, which sets the message off from whatever was written before
// it, and ends with CR LF so that the body starts on a line of its own.
const char* const kNoteHead = "\r\n*** Note ***\r\n";
// Head of codes 2000 to 2999. Message counts these together with the notes in m_noteCount, but
// gives them an icon of their own.
const char* const kWarningHead = "\r\n*** Warning ***\r\n";
// Head of codes 3000 to 3999, the same range that Message counts in m_errCount. The two methods
// test the limits separately, so a new class of codes has to be added in both.
const char* const kErrorHead = "\r\n*** Error ***\r\n";
// Tells the user that no further messages will be shown and points to the error file for the later
// ones. Message appends it to the report that reaches m_messageLimit. It is not looked up by id,
// so m_language has no influence on it. The leading CR LF pairs separate it from the quoted
// command line.
const char* const kClosingNote =
    "\r\n\r\nFlere feilmeldinger vil ikke bli vist!\r\nSe errorfil for etterfølgende feilmeldinger!\r\n";

}  // namespace

// Returns the text of an id in the current language: 1 is Norwegian, 2 is English. It never fails
// visibly to the caller: an id missing from the table, or a text missing in the chosen language,
// comes back as a general unknown-error text, so a wrong id shows up in the message and not as a
// crash.
std::string CStructureCmd::GetString(int id) const {
    // Any other language number gives an empty text, not the unknown-error text. A message
    // composed in that state still has its head, its numbers and the caller's text, but the words
    // around them are gone: code 2002 would be reduced to the warning head and a line end.
    if (m_language != 1 && m_language != 2) return std::string();
    // Finds the first row whose id is not below the key. This needs kTexts sorted by rising id; a
    // row put in the wrong place can make its own id, or neighbouring ones, impossible to find
    // even though they are in the table.
    auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                               [](const TextRow& row, int key) { return row.id < key; });
    // Stays null in two cases that are then treated alike: the id has no row, or its row has no
    // text in the chosen language.
    const char* text = nullptr;
    // The search stops at the next higher id when the key is missing, so equality must be checked:
    // 1062 would land on row 1100 and otherwise show "is not defined!". The test against the end
    // has to come first, because a key above the last id, such as 9999, leaves nothing to read.
    if (it != std::end(kTexts) && it->id == id) text = (m_language == 1) ? it->norwegian : it->english;
    // This must stand before the return below, since building a std::string from a null pointer is
    // undefined. Here the language can only be 1 or 2, the guard at the top having turned away the
    // rest.
    if (!text) return m_language == 1 ? "Ukjent feil!" : "Unknown error!";
    // The text is copied into a std::string, so the caller may append to it or change it without
    // touching the table.
    return text;
}

// Builds head and body of a message without reporting it: no counter moves, nothing is shown or
// stored, and the command line is not quoted. Message does all that around this call. Of n, x and
// text only those named by the row's letters N, V and T are read; callers pass 0, 0.0 and a null
// pointer for the rest.
std::string CStructureCmd::ComposeMessage(int code, int n, double x, const std::string* text) const {
    // A code of 4000 or more matches none of the ranges below and keeps an empty head, so its
    // message starts directly with the body.
    std::string out;
    // The head depends on the number alone and not on whether a row exists. An unlisted 2500 is
    // still presented as a warning, followed by the unknown-error text. Choosing a number for a
    // new message therefore also chooses its severity.
    if (code < 2000) out = kNoteHead;
    else if (code < 3000) out = kWarningHead;
    else if (code < 4000) out = kErrorHead;

    // For a material command refused because value 2 would overflow, the caller sends 3384 with
    // the text "value 2". The row has the format "%s %s!" and the letters "1T", so text 1531 and
    // the caller's text give "Value is not a finite number: value 2!" in English.
    const CodeRow& row = FindCode(code);
    // A moving pointer into the row's letters. It advances once for each conversion and
    // independently of the format pointer, which is why a letter too many or too few shifts or
    // empties the values that come after it.
    const char* args = row.args;
    // Walk the format: literal text is copied, each conversion takes the next argument.
    for (const char* p = row.fmt; *p;) {
        // Everything outside a conversion, such as quotation marks, spaces and the closing CR LF,
        // is taken over byte by byte.
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // Looks for the letter that ends the conversion. In "%.3lf" the scan passes the point, the
        // 3 and the l and stops at f. Any other conversion letter would be run over, and the scan
        // would swallow the following text up to the next d, s or f.
        const char* q = p + 1;
        while (*q && !(*q == 'd' || *q == 's' || *q == 'f')) ++q;
        // A percent sign without a closing d, s or f ends the walk: the rest of the format, from
        // that sign on, is dropped. The test also keeps q + 1 below from passing the terminating
        // zero.
        if (!*q) break;
        // Cuts out a single conversion, for instance "%.3lf", so that the formatter can be called
        // with exactly one value. The row as a whole could not be formatted in one call, because
        // the number, order and types of its values differ from row to row.
        const std::string spec(p, q + 1);
        // The format pointer moves on before the letter is looked at, so the loop advances even
        // when that letter yields nothing.
        p = q + 1;
        // When the letters run out, a zero is used and the pointer stays on the terminator; the
        // remaining conversions then add nothing instead of reading past the string.
        const char a = *args ? *args++ : '\0';
        // The letter, not the conversion, decides where the value comes from. The conversion
        // matters only to N and V. For texts it merely marks the place, so a width or precision on
        // %s would have no effect.
        switch (a) {
        // Formats n. A row that needs two numbers has to carry the other one in x, as only one int
        // is handed over. Code 3023 does this: with x = 3 and n = 12 it reads "Design section
        // number 3 for element number 12 is not defined!".
        case 'N': out += vx::Format(spec.c_str(), n); break;
        // Formats x with the precision the row asks for. Rows that carry a whole number in x use
        // "%.0lf" so that no decimals appear; stations and positions keep one to three decimals.
        case 'V': out += vx::Format(spec.c_str(), x); break;
        // The caller's text goes in directly and never through the formatter. It often holds a
        // piece of the user's command line, and a percent sign in it must stay an ordinary
        // character. A null pointer counts as an empty text.
        case 'T': out += text ? *text : std::string(); break;
        // The digits name the texts of the row, so a format can place them before, between or
        // after the values.
        case '1': case '2': case '3': {
            // Turns the digit into an index: '1' gives 0 and '3' gives 2. The same index selects
            // the place in text and the bit in step.
            const int k = a - '1';
            // A text whose step bit is set moves with the code; the others add 0. Code 3025 in the
            // row starting at 3024 gives 1025 + 1 = 1026, "Load combination number", while its
            // second text stays 1100.
            const int id = row.text[k] + (((row.step >> k) & 1) ? code - row.lo : 0);
            // The id is looked up at the time of composing, so the language in force at that
            // moment applies. A missing id puts the unknown-error text in this place and leaves
            // the other parts of the message intact.
            out += GetString(id);
            break;
        }
        // Reached when the letters have run out or a letter is unknown. The place stays empty and
        // the rest of the row is still composed.
        default: break;
        }
    }
    // For rows whose format ends in CR LF the result ends a line, which lets Message put the
    // quoted command line straight after it.
    return out;
}

// Reports one message: counts it, composes it, hands it to the listeners, shows a box if wanted,
// and stores it with the structure. It does not stop the command; the caller returns its own
// negative value after an error. With showBoxes 0 only the box and the closing note are left out,
// while counting, listeners and storing go on as usual.
void CStructureCmd::Message(int code, int showBoxes, int n, double x, const std::string* text) {
    // Counts each call whatever the code, including codes of 4000 and above, which neither of the
    // two counters below takes in.
    ++m_messagesSent;
    // Notes and warnings share one counter. The counters must be raised before the limit is tested
    // further down, since the test is meant to include the present message.
    if (code < 3000) ++m_noteCount;
    else if (code < 4000) ++m_errCount;
    // Kept apart from the command line, because the two texts made from it below quote that line
    // differently.
    const std::string message = ComposeMessage(code, n, x, text);

    // The line is quoted up to its first CR; a line without one (or starting with one) shows empty.
    const size_t cr = m_currentLine.find('\r');
    // The test against npos matters: without it a line lacking a CR would be quoted whole. With
    // "MSTEEL 1 225" followed by CR LF, only "MSTEEL 1 225" is quoted, so the line end does not
    // get inside the quotation marks of the report.
    const std::string linePart = (cr != std::string::npos && cr > 0) ? m_currentLine.substr(0, cr) : std::string();

    // The form for the program that runs the commands: message, bare command line, line end. It
    // has no quotation marks and never carries the closing note, so it does not depend on
    // showBoxes or on the limit.
    const std::string callerText = message + linePart + "\r\n";
    // Text is added at the end, so the messages of several lines gather in the order they were
    // sent. The string belongs to whoever set the pointer; null means nobody collects.
    if (m_messages) *m_messages += callerText;
    // The watcher is told the code as well and can sort messages without reading their text. It is
    // called before the box is shown, and also for messages that get no box.
    if (m_watcher) m_watcher(code, callerText);
    // The form for the box and for the structure's list: the command line stands in single quotes
    // and a blank line follows. When no line could be quoted, an empty pair of quotes remains.
    std::string report = message + "'" + linePart + "'" + "\r\n\r\n";
    // The number of messages so far, this one included. Notes, warnings and errors all use up the
    // same limit, and so do messages sent with showBoxes 0, although they showed no box.
    const int counted = m_noteCount + m_errCount;
    // With a limit of 20, the report that brings the count to 20 gets the closing note, and the
    // one that brings it to 21 has neither note nor box. Equality is tested so that the note lands
    // on the last box and not on each one before it. The note becomes part of report and is
    // therefore stored with the structure as well.
    if (showBoxes && counted == m_messageLimit) report += kClosingNote;
    // The limit only silences the boxes, so that a long input with many faults does not have to be
    // clicked through. With a limit of 0 the first counted message is already above it and no box
    // appears.
    if (showBoxes && counted <= m_messageLimit) {
        // The starting value holds for 3000 and above, so codes beyond the error range also show
        // the error icon.
        unsigned icon = vx::MB_ICONERROR;
        // The same limits as for the heads in ComposeMessage; icon and head agree as long as both
        // places are changed together.
        if (code < 2000) icon = vx::MB_ICONINFORMATION;
        else if (code < 3000) icon = vx::MB_ICONWARNING;
        // The box gets the report form, including the quoted command line and, at the limit, the
        // closing note. Storing with the structure comes after this call.
        vx::MessageBox(report, "", vx::MB_OK | icon);
    }
    // Stored regardless of showBoxes and of the limit, which is how messages past the last box can
    // still be read later. The test is needed because messages are also sent when there is no
    // structure: code 3003 exists to say just that, through text 1003, "No structure connected!".
    if (m_structure) m_structure->AddErrMessage(report);
}
