#pragma once

#include "framework/DmQORWDBase.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDmQORListaGrupAkcyzowych;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TPostep;
class TQORTowAkcyza;

// The CN code and the excise marking with its composition of the marked goods. After the operator confirmed,
// the locked goods leave the caller's own set; each remaining goods item is then written in one transaction
// of its own: its code, its marking and, when it carries the new marking, exactly the chosen components. No
// change rows, no shop stamps; services and prepaid goods are never changed.
class TQORGrupowaZmianaKodCN
{
public:
    TQORGrupowaZmianaKodCN(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& zaznaczone);
    ~TQORGrupowaZmianaKodCN();

    // The goods list's entry: true when the operator confirmed the change.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& zaznaczone);
    // The dialog of the goods windows; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaKodCN& zmiana)>;
    static void UstawOkno(TOkno okno);

    TDmQORWDWykazy* const Wykazy;
    TMacSetOfIntegers& Zaznaczone;
    int IleZablokowanych = 0;
    int IleZmienionychKodow = 0;
    int IleZmienionychZnacznikow = 0;
    bool ZmianaKodu = false;
    bool ZmianaZnacznika = false;
    QString NowyKodCN;
    // 0 no excise, 1 one item, 2 to 99 a set of that many components.
    int NowyZnacznik = 0;
    bool BezGrupyDozwolone = false;

    TDmQORListaGrupAkcyzowych& PodajGrupyAkcyzowe() { return *GrupyAkcyzowe; }
    int PodajIloscTowarow() const;
    int PodajIloscSkladnikow() const;
    TQORTowAkcyza* PodajSkladnik(int indeks);
    int DodajSkladnik(int grAkcId);
    bool CzyZmianaKoduCN() const;
    // The confirmation text; true when a chosen component lacks a CN code or an excise group.
    bool PodajOpisZmian(QString& opis) const;
    // The analysis and the change behind the progress window, then the report; false when stopped or failed.
    bool Wykonaj();
    void AnalizujBlokady(TPostep& postep);
    void WykonajZmiane(TPostep& postep);
    QString PodajRaport(bool zakonczona) const;

private:
    // The components the marking writes: none for 0, the first for 1, n for a set of n.
    int PodajIloscWybranychSkladnikow() const;
    bool CzySkladnikPelny(int indeks) const;
    void ZmienTowar(int towId, const QString& kod, int znacznik, int typ);

    TDmQORWDBase::TModul<TDmQORListaGrupAkcyzowych> GrupyAkcyzowe;
    std::vector<std::unique_ptr<TQORTowAkcyza>> Skladniki;
    std::unique_ptr<TMacSetOfIntegers> ZPozycjamiAkcyzy;
};
