/*
 * Runs the common course of a group change of goods, while derived classes supply the query, the
 * comparison, the SQL and the texts. PokazIWykonaj analyses the locks, shows the dialog and starts
 * WykonajZmiane, then reports. Zaznaczone keeps the goods as marked; AnalizujBlokady copies them
 * to DoZmiany and takes out the locked ones, and the later steps use DoZmiany alone. A derived
 * class that skips PokazIWykonaj therefore has to call AnalizujBlokady before WykonajZmiane.
 */
#include "goods/QORGrupowaZmianaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

TQORGrupowaZmianaTowarow::TQORGrupowaZmianaTowarow(const TMacSetOfIntegers& zaznaczone,
                                                   TDmQORWDWykazy* wykazy, const QString& tytul)
    : Wykazy(wykazy), Zaznaczone(zaznaczone), DoZmiany(0), Tytul(tytul)
{
}

TQORGrupowaZmianaTowarow::~TQORGrupowaZmianaTowarow() = default;

TQORBazaDanych& TQORGrupowaZmianaTowarow::Baza() const
{
    // The connection belongs to Wykazy, which must be set and must outlive this object.
    return *Wykazy->Baza;
}

// Joins SQL expressions in the form the server understands. The parts a, b give "a || b" for kind
// 3, "CONCAT(a, b)" for kind 5 and "a + b" otherwise. Text literals must come with their own
// quotes.
QString TQORGrupowaZmianaTowarow::PolaczTeksty(const QStringList& czesci) const
{
    switch (Baza().RodzajSerwera()) {
    case 3:
        return czesci.join(u" || "_s);
    case 5:
        return u"CONCAT("_s + czesci.join(u", "_s) + u')';
    default:
        return czesci.join(u" + "_s);
    }
}

QString TQORGrupowaZmianaTowarow::Tekst(const char* sekcja, const char* id, const QString& polski) const
{
    return TMLgTools::GetString(QString::fromLatin1(sekcja), QString::fromLatin1(id), polski);
}

QString TQORGrupowaZmianaTowarow::PodajTekstPustego() const
{
    return u"Nie zaznaczono ani jednego towaru."_s;
}

QString TQORGrupowaZmianaTowarow::PodajTekstAnalizyBlokad() const
{
    return u"Analiza blokad z centrali..."_s;
}

QString TQORGrupowaZmianaTowarow::PodajPoczatekRaportu(bool zakonczona) const
{
    return zakonczona ? u"Operacja zakończona."_s : u"Operacja została przerwana!"_s;
}

bool TQORGrupowaZmianaTowarow::CzyOznaczycSklepy() const
{
    return Wykazy->CzyCentrala(false);
}

// The locks are analysed before the dialog so that its question can state how many goods remain.
// False means nothing was marked or the dialog was refused; a stopped analysis or a selection with
// no goods left throws EQORPrzerwanie. True is returned even when the change itself was
// interrupted, as the result of WykonajZRaportem is not used.
bool TQORGrupowaZmianaTowarow::PokazIWykonaj(const std::function<bool()>& pokaz)
{
    if (Zaznaczone.GetCount() == 0) {
        TxTools::MsgBox(PodajTekstPustego(), PodajTytulPustego(), 48);
        return false;
    }
    if (!WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { AnalizujBlokady(postep); }))
        throw EQORPrzerwanie();
    // Shown even when no goods are left, in which case the message below follows it.
    if (IleZablokowanych > 0) {
        const TTekstyBlokady teksty = PodajTekstyBlokady();
        TxTools::MsgBox(teksty.Linia + u"\r\n"_s + teksty.Linia2 + u"\r\n"_s + teksty.Linia3 + u"\r\n"_s,
                        teksty.Tytul, 48);
    }
    if (DoZmiany.GetCount() == 0) {
        const TTekstyBlokady teksty = PodajTekstyBlokady();
        TxTools::MsgBox(teksty.Wszystkie, teksty.TytulWszystkie.isEmpty() ? Tytul : teksty.TytulWszystkie,
                        48);
        throw EQORPrzerwanie();
    }
    if (!pokaz())
        return false;
    IleZmienionych = 0;
    IlePominietych = 0;
    WykonajZRaportem(
        Wykazy, Tytul, [this](TPostep& postep) { WykonajZmiane(postep); },
        [this](bool zakonczona) { return PodajRaport(zakonczona); }, PodajTytulRaportu());
    return true;
}

void TQORGrupowaZmianaTowarow::AnalizujBlokady(TPostep& postep)
{
    postep.UstawTekst1(PodajTytulAnalizy());
    postep.UstawTekst2(PodajTekstAnalizyBlokad());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    IleZablokowanych = 0;
    // Starts again from the full selection, so goods taken out by an earlier analysis are judged
    // anew.
    DoZmiany = Zaznaczone;
    int numer = 0;
    // Locks count only in a shop with a number above zero; elsewhere all the marked goods stay in
    // DoZmiany.
    if (!Wykazy->PodajNumerSklepu(numer, false) || numer <= 0 || DoZmiany.GetCount() == 0)
        return;
    IleZablokowanych = PominZablokowaneZCentrali(*Wykazy, DoZmiany, PodajGrupeBlokady(), postep);
}

void TQORGrupowaZmianaTowarow::WykonajZmiane(TPostep& postep)
{
    IleZmienionych = 0;
    IlePominietych = 0;
    TZmianaPartiami zmiana;
    zmiana.Tytul = PodajTytulZmiany();
    zmiana.Akcja = 204;
    zmiana.Sklepy = CzyOznaczycSklepy();
    zmiana.WielkoscPartii = WielkoscPartii;
    zmiana.TekstAnalizy = PodajTekstOdczytu();
    zmiana.TekstZapisu = PodajTekstZapisu();
    // The goods that already have the value count as skipped once the run reaches their rows, so a stopped
    // run reports only those it looked at.
    std::vector<int> pominiete;
    size_t policzone = 0;
    // Needs pominiete in ascending id order. With 4 and 9 skipped, a call with 6 counts the 4, and
    // a later call with 9 or more adds the 9.
    zmiana.Obejrzane = [&](int doTowId) {
        for (; policzone < pominiete.size() && pominiete[policzone] <= doTowId; ++policzone)
            ++IlePominietych;
    };
    // Splits the goods in two: those that already have the value are only remembered for the
    // count, the others go on to be written. The query must use the alias T, because the column
    // name passed here relies on it.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(
            Baza(), DoZmiany, PodajZapytanie(), false,
            [&](int towId, const QVariantList& w) {
                if (CzyMaWartosc(w))
                    pominiete.push_back(towId);
                else
                    potrzebne.Add(towId);
            },
            u"T.TowId"_s);
    };
    ZmienTowaryPartiami(
        Baza(), postep, zmiana, DoZmiany.GetCount(), analiza,
        [this](const QString& lista) { ZapiszPartie(Baza(), lista); }, IleZmienionych);
}

QString TQORGrupowaZmianaTowarow::PodajPytanie() const
{
    // Takes the count after the lock analysis: 1 gives "dla 1 wybranego towaru", 5 gives "dla 5
    // wybranych towarów".
    const int ile = DoZmiany.GetCount();
    return PodajFrazePytania() + u"dla "_s + QString::number(ile) +
           (ile == 1 ? u" wybranego towaru"_s : u" wybranych towarów"_s) + PodajKoniecPytania();
}

// Derived classes normally change only the two parts, the opening and PodajWynik, and keep this
// order.
QString TQORGrupowaZmianaTowarow::PodajRaport(bool zakonczona) const
{
    return PodajPoczatekRaportu(zakonczona) + u"\r\n"_s + PodajWynik();
}
