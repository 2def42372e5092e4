#pragma once
// The sections of the command-text writer, one function per section of the written file, bound to
// their commands in the command table (command/CommandTable.h). Each appends the lines of its
// objects, in the value layout of its command, to the writer's text; it only reads the model.
namespace ascii {

struct Writer;

// Writes a parameter-set section so that each set reads back: a set that reads only under another
// concrete code is written between PROJECT lines switching to that code and back.
template <void (*Section)(Writer&)>
void UnderOwnCode(Writer& w);

void Aliases(Writer& w);
void Analysis(Writer& w);
void Ansetup(Writer& w);
void Axial(Writer& w);
void Boundins(Writer& w);
void Buckldes(Writer& w);
void Buckling(Writer& w);
void Calcgrp(Writer& w);
void Chart(Writer& w);
void Chartln(Writer& w);
void Conn(Writer& w);
void Conseq(Writer& w);
void Creepcmb(Writer& w);
void Creeplc(Writer& w);
void Dccomb(Writer& w);
void Dcconv(Writer& w);
void Dcopt(Writer& w);
void Dcsect(Writer& w);
void Dcsetup(Writer& w);
void Desgins(Writer& w);
void Dim(Writer& w);
void Displ(Writer& w);
void Dpconcr(Writer& w);
void Dpreinf(Writer& w);
void Dpsect(Writer& w);
void Dpsteel(Writer& w);
void Dptend(Writer& w);
void Dynwind(Writer& w);
void ElemLines(Writer& w);
void Elspins(Writer& w);
void Eqspec(Writer& w);
void Esel(Writer& w);
void Force(Writer& w);
void Joint(Writer& w);
void Libprof(Writer& w);
void LoadLines(Writer& w);
void Mass(Writer& w);
void Mconcr(Writer& w);
void MemberLines(Writer& w);
void Model(Writer& w);
void Modmodif(Writer& w);
void Mreinf(Writer& w);
void Msteel(Writer& w);
void Mtend(Writer& w);
void NodeLines(Writer& w);
void Ordcomb(Writer& w);
void Panel(Writer& w);
void Project(Writer& w);
void Pt(Writer& w);
void Re(Writer& w);
void Reas(Writer& w);
void Refline(Writer& w);
void Retyp(Writer& w);
void Rflaxis(Writer& w);
void Rflcolum(Writer& w);
void Rflcoord(Writer& w);
void Rflhori(Writer& w);
void Rflprof(Writer& w);
void Rflvert(Writer& w);
void Sectface(Writer& w);
void Sectforce(Writer& w);
void Sectins(Writer& w);
void Shear(Writer& w);
void Shre(Writer& w);
void Shreas(Writer& w);
void Shrept(Writer& w);
void Shretyp(Writer& w);
void Sortcomb(Writer& w);
void Sortline(Writer& w);
void Subar(Writer& w);
void Te(Writer& w);
void Teas(Writer& w);
void Tendon(Writer& w);
void Tengeo(Writer& w);
void Tengeol(Writer& w);
void Tengroup(Writer& w);
void Tenloss(Writer& w);
void Tenstress(Writer& w);
void Torar(Writer& w);
void Torsionad(Writer& w);
void Trafdisp(Writer& w);
void Trafline(Writer& w);
void Trafload(Writer& w);
void Windfact(Writer& w);
void Windspec(Writer& w);
void Xsect(Writer& w);

}  // namespace ascii
