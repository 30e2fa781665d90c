/*
 * Changes up to four attributes of the marked goods in one run: unit, pack quantity, kilograms or
 * litres, and shelf life. PokazIWykonaj builds the object and hands it to the installed dialog for
 * the choices, then Wykonaj runs WykonajZmiane and reports through Komunikat. The run first sorts
 * the goods in an analysis step into one set per attribute, then writes batch by batch from those
 * sets and counts after each batch. The four attributes keep the same order in every array, which
 * ties sets, columns, values and counters together.
 */
#include "goods/QORGrupowaZmianaJednostkiMiary.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/PolaReplikowane.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaJednostkiMiary_detail
{

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorGZJm"_s, QString::fromLatin1(id), domyslny);
}

// A static inside the function exists from its first use, so UstawOkno and the registration below
// work whatever the order in which the program's static objects are built.
TQORGrupowaZmianaJednostkiMiary::TOkno& Okno()
{
    static TQORGrupowaZmianaJednostkiMiary::TOkno okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOkno = PunktyRejestracji::Zglos(
    QStringLiteral("TQORGrupowaZmianaJednostkiMiary::UstawOkno"), [] { return bool(Okno()); });

// Blanks around the name and its case don't matter: " KG " is a weight unit, "kilogram" is not.
bool CzyJednostkaWagi(const QString& nazwa)
{
    for (const QString& wagowa : {u"kg"_s, u"gram"_s, u"tona"_s, u"dag"_s})
        if (nazwa.trimmed().compare(wagowa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace QORGrupowaZmianaJednostkiMiary_detail

namespace jm = QORGrupowaZmianaJednostkiMiary_detail;

// The set is kept by reference and must outlive this object; wykazy is used at once and must not
// be null.
TQORGrupowaZmianaJednostkiMiary::TQORGrupowaZmianaJednostkiMiary(TDmQORWDWykazy* wykazy,
                                                                 const TMacSetOfIntegers& zaznaczone)
    : Wykazy(wykazy), Zaznaczone(zaznaczone),
      CzyOznaczacSklepy(wykazy->CzyCentrala(false) || wykazy->CentralaNaModemach)
{
}

void TQORGrupowaZmianaJednostkiMiary::UstawOkno(TOkno okno)
{
    jm::Okno() = std::move(okno);
}

int TQORGrupowaZmianaJednostkiMiary::PodajLiczbeZaznaczonych() const
{
    return Zaznaczone.GetCount();
}

// The result tells of the confirmation alone: what Wykonaj returns is dropped, so this is true
// even where Wykonaj gives false.
bool TQORGrupowaZmianaJednostkiMiary::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                    const TMacSetOfIntegers& zaznaczone)
{
    TQORGrupowaZmianaJednostkiMiary zmiana(wykazy, zaznaczone);
    if (!jm::Okno() || !jm::Okno()(zmiana))
        return false;
    zmiana.Wykonaj();
    return true;
}

bool TQORGrupowaZmianaJednostkiMiary::Wykonaj()
{
    return WykonajZRaportem(
        Wykazy, jm::T("Tytul", u"Grupowa zmiana jednostki miary"_s),
        [this](TPostep& postep) { WykonajZmiane(postep); },
        [this](bool zakonczona) { return Komunikat(zakonczona); });
}

// NowaJmId starts at -1 for no unit chosen, and 0 already counts as a choice.
bool TQORGrupowaZmianaJednostkiMiary::CzyMoznaZatwierdzic() const
{
    return (ZmianaJm || ZmianaIleWZgrzewce || ZmianaIleWCalosci || ZmianaTermWazn) &&
           (!ZmianaJm || NowaJmId >= 0);
}

Currency TQORGrupowaZmianaJednostkiMiary::OdczytajIlosc(const QString& tekst)
{
    const QString t = tekst.trimmed();
    return t.isEmpty() ? Currency() : ZamienTekstNaIlosc(t, 3, false);
}

int TQORGrupowaZmianaJednostkiMiary::OdczytajTermWazn(const QString& tekst)
{
    // No message here: a text that is no whole number gives 0, which the question then shows.
    bool liczba = false;
    // " 30 " gives 30, while "2,5" and "30 dni" give 0.
    const int dni = tekst.trimmed().toInt(&liczba);
    return liczba ? dni : 0;
}

QString TQORGrupowaZmianaJednostkiMiary::PodajPytanie() const
{
    QString p;
    if (ZmianaJm)
        p +=
            jm::T("PytanieJm", u"Czy ustawić teraz jednostkę miary na "_s) + u'"' + NowaJmNazwa + u"\"\r\n"_s;
    if (ZmianaIleWZgrzewce)
        p += jm::T("PytanieIleWZgrzewce", u"Czy ustawić teraz ilość w opak. zbiorczym na "_s) +
             FormatujIlosc(3, true, NowaIleWZgrzewce) + u"\r\n"_s;
    if (ZmianaIleWCalosci)
        p += jm::T("PytanieIleWCalosci", u"Czy ustawić teraz ile kilogramów / litrów na "_s) +
             FormatujIlosc(3, true, NowaIleWCalosci) + u"\r\n"_s;
    if (ZmianaTermWazn)
        p += jm::T("PytanieTermWazn", u"Czy ustawić teraz termin ważności na "_s) +
             QString::number(NowyTermWazn) + u"\r\n"_s;
    const int ile = PodajLiczbeZaznaczonych();
    return p + jm::T("Dla", u"dla "_s) + QString::number(ile) +
           (ile == 1 ? jm::T("Towaru", u" towaru?"_s) : jm::T("Towarow", u" towarów?"_s)) + u"\r\n"_s;
}

void TQORGrupowaZmianaJednostkiMiary::WykonajZmiane(TPostep& postep)
{
    int numer = 0;
    // Head office's locks bind only a shop with a number above 0; elsewhere the lock step below is
    // skipped.
    const bool wSklepie = Wykazy->PodajNumerSklepu(numer, false) && numer > 0;
    IleZmienionychJm = IleZmienionychIleWZgrzewce = IleZmienionychIleWCalosci = IleZmienionychTermWazn = 0;
    IlePominietych = IleZablokowanych = IleZywnosciBezWagi = 0;
    // Per attribute: whether head office locks it always (mode 2) or under the change lock (mode 1).
    const int tryby[4] = {TrybPolaReplikowanego(*Wykazy, 4), TrybPolaReplikowanego(*Wykazy, 5),
                          TrybPolaReplikowanego(*Wykazy, 9), TrybPolaReplikowanego(*Wykazy, 14)};
    const bool bezWagi = ZmianaJm && !jm::CzyJednostkaWagi(NowaJmNazwa);
    // Index 0 is the unit, 1 the pack quantity, 2 the kilograms or litres, 3 the shelf life, here
    // and in each array of four in this method; reordering one alone would write a value into the
    // wrong column.
    TMacSetOfIntegers zbiory[4] = {TMacSetOfIntegers(0), TMacSetOfIntegers(0), TMacSetOfIntegers(0),
                                   TMacSetOfIntegers(0)};
    TMacSetOfIntegers kasy(0);
    TMacSetOfIntegers partia(0);
    TZmianaPartiami zmiana;
    zmiana.Tytul = jm::T("Tytul", u"Grupowa zmiana jednostki miary"_s);
    zmiana.Akcja = 0;
    zmiana.WielkoscPartii = WielkoscPartii;
    zmiana.TekstAnalizy = jm::T("Odczyt", u"Odczyt aktualnych jednostek miar..."_s);
    zmiana.TekstZapisu = jm::T("Aktualizacja", u"Aktualizacja statusów..."_s);
    // The write callback ignores the id text it is handed and works from this copy of the batch,
    // so the copy must be set before that callback runs.
    zmiana.PrzedPartia = [&](const TMacSetOfIntegers& p) { partia = p; };
    int* liczniki[4] = {&IleZmienionychJm, &IleZmienionychIleWZgrzewce, &IleZmienionychIleWCalosci,
                        &IleZmienionychTermWazn};
    // Contains adds 0 or 1, so goods with two changed attributes raise two counters.
    zmiana.PoPartii = [&](const TMacSetOfIntegers& p) {
        for (int id : p.Values())
            for (int a = 0; a < 4; ++a)
                *liczniki[a] += zbiory[a].Contains(id);
    };
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(
            *Wykazy->Baza, Zaznaczone,
            u"select TowId, JMId, IleWZgrzewce, IleWCalosci, TermWazn, CKU, BlokZmian, PoziomCen, Zywnosc, "
            u"Waga "
            "from Towar\r\n"_s,
            false, [&](int towId, const QVariantList& w) {
                const bool zmieniane[4] = {ZmianaJm, ZmianaIleWZgrzewce, ZmianaIleWCalosci, ZmianaTermWazn};
                // A null unit differs from any choice. Stored quantities are rounded first: 1.2504
                // counts as 1.25 and is not written again.
                const bool rozne[4] = {
                    TMField::CzyNull(w[1]) || TMField::NaCalkowita(w[1]) != NowaJmId,
                    PorownajLiczby(3, TMField::NaKwote(w[2]).Round(3), NowaIleWZgrzewce) != 0,
                    PorownajLiczby(3, TMField::NaKwote(w[3]).Round(3), NowaIleWCalosci) != 0,
                    TMField::NaCalkowita(w[4]) != NowyTermWazn};
                bool potrzeba[4];
                bool cokolwiek = false;
                // The |= evaluates its right side each time, so all four entries of potrzeba get a
                // value; a short-circuiting || would leave the later ones unset.
                for (int a = 0; a < 4; ++a)
                    cokolwiek |= (potrzeba[a] = zmieniane[a] && rozne[a]);
                if (!cokolwiek) {
                    ++IlePominietych;
                    return;
                }
                // Goods with a blank CKU aren't held by the locks. For the others each locked
                // attribute is struck out alone: with unit and shelf life due and the unit locked,
                // the shelf life can still be written, and only goods left with nothing count as
                // locked.
                if (wSklepie && !TMField::NaTekst(w[5]).trimmed().isEmpty()) {
                    cokolwiek = false;
                    for (int a = 0; a < 4; ++a) {
                        if (potrzeba[a] && CzyPoleZarzadzaneCentralnie(tryby[a], w[5], w[6]))
                            potrzeba[a] = false;
                        cokolwiek |= potrzeba[a];
                    }
                    if (!cokolwiek) {
                        ++IleZablokowanych;
                        return;
                    }
                }
                // Food without a weight is passed over whole, its other ticked attributes
                // included, when the new unit is no weight unit.
                if (bezWagi && TMField::NaCalkowita(w[8]) != 0 && TMField::NaCalkowita(w[9]) == 0) {
                    ++IleZywnosciBezWagi;
                    return;
                }
                for (int a = 0; a < 4; ++a)
                    if (potrzeba[a])
                        zbiory[a].Add(towId);
                // A change of the pack quantity alone does not concern the tills; PoziomCen must
                // be present and 0 as well.
                if ((potrzeba[0] || potrzeba[2] || potrzeba[3]) && !TMField::CzyNull(w[7]) &&
                    TMField::NaCalkowita(w[7]) == 0)
                    kasy.Add(towId);
                potrzebne.Add(towId);
            });
    };
    TQORBazaDanych& baza = *Wykazy->Baza;
    const char16_t* kolumny[4] = {u"JMId", u"IleWZgrzewce", u"IleWCalosci", u"TermWazn"};
    const QVariant wartosci[4] = {NowaJmId, NowaIleWZgrzewce.ToDouble(), NowaIleWCalosci.ToDouble(),
                                  NowyTermWazn};
    // Gives the ids of the current batch that are also in the given set: batch 1, 2, 3 and set 2,
    // 3, 9 give 2, 3.
    auto czesc = [&](const TMacSetOfIntegers& zbior) {
        TMacSetOfIntegers wynik(0);
        for (int id : partia.Values())
            if (zbior.Contains(id))
                wynik.Add(id);
        return wynik;
    };
    // Each attribute has its own update, so that goods differing in one value keep the others
    // untouched.
    auto zapisz = [&](const QString&) {
        bool doKas = false;
        for (int a = 0; a < 4; ++a) {
            const TMacSetOfIntegers idy = czesc(zbiory[a]);
            // An empty list would give "in ()", which is no valid SQL.
            if (idy.GetCount() == 0)
                continue;
            doKas |= a != 1;
            const QString lista = FormatujListeLiczb(idy, 1, 16, true);
            baza.ExecSQLWKolejce(
                u"update Towar set\r\n "_s + QString::fromUtf16(kolumny[a]) +
                    u" = :W, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n where TowId in ("_s + lista +
                    u")\r\n"_s,
                {{u"W"_s, wartosci[a]}});
            if (CzyOznaczacSklepy)
                baza.ExecSQLWKolejce(
                    u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId in ("_s + lista +
                    u")\r\n"_s);
        }
        const TMacSetOfIntegers doKasIdy = czesc(kasy);
        if (doKas && doKasIdy.GetCount() > 0)
            baza.ExecSQLWKolejce(u"update KasTow set ZmianyInne = 1\r\n where TowId in ("_s +
                                 FormatujListeLiczb(doKasIdy, 1, 16, true) + u")\r\n"_s);
    };
    int zapisane = 0;
    // The callbacks hold references to locals of this method, so they may be used only during this
    // call.
    ZmienTowaryPartiami(baza, postep, zmiana, Zaznaczone.GetCount(), analiza, zapisz, zapisane);
}

// An interrupted run gives only the stop line, without counts.
QString TQORGrupowaZmianaJednostkiMiary::Komunikat(bool zakonczona) const
{
    const QString dlaTylu = jm::T("DlaTylu", u" dla tylu towarów: "_s);
    if (!zakonczona)
        return jm::T("Przerwana", u"Operacja została przerwana!"_s) + u"\r\n"_s;
    QString k = jm::T("Koniec", u"Operacja zakończona."_s) + u"\r\n\r\n"_s;
    if (ZmianaJm)
        k += jm::T("WynikJm", u"Zmieniono jednostkę miary na "_s) + u'"' + NowaJmNazwa + u'"' + dlaTylu +
             QString::number(IleZmienionychJm) + u".\r\n"_s;
    if (ZmianaIleWZgrzewce)
        k += jm::T("WynikIleWZgrzewce", u"Zmieniono ilość w opak. zbiorczym na "_s) +
             FormatujIlosc(3, true, NowaIleWZgrzewce) + dlaTylu +
             QString::number(IleZmienionychIleWZgrzewce) + u".\r\n"_s;
    if (ZmianaIleWCalosci)
        k += jm::T("WynikIleWCalosci", u"Zmieniono ile kilogramów / litrów na "_s) +
             FormatujIlosc(3, true, NowaIleWCalosci) + dlaTylu + QString::number(IleZmienionychIleWCalosci) +
             u".\r\n"_s;
    if (ZmianaTermWazn)
        k += jm::T("WynikTermWazn", u"Zmieniono termin ważności na "_s) + QString::number(NowyTermWazn) +
             dlaTylu + QString::number(IleZmienionychTermWazn) + u".\r\n"_s;
    // A ticked attribute is reported even with a count of 0, but the reasons for skipping appear
    // only above 0.
    if (IlePominietych > 0)
        k += jm::T("Pominieto", u"Tyle towarów pominięto: "_s) + QString::number(IlePominietych) + u".\r\n"_s;
    if (IleZablokowanych > 0)
        k += jm::T("Zablokowane", u"Tyle towarów pominięto ze względu na blokadę centralną: "_s) +
             QString::number(IleZablokowanych) + u".\r\n"_s;
    if (IleZywnosciBezWagi > 0)
        k +=
            u"Tyle towarów pominięto ze względu na to, że towar to \"żywność\" i nie ma ustawionej wagi: "_s +
            QString::number(IleZywnosciBezWagi) + u".\r\n"_s;
    return k;
}
