#include "contractors/TowaryKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int AkcjaZmianyRol = 305;
constexpr int TabelaKontrahentow = 4;
// Above this many members a set is not written into an "in" list.
constexpr int NajwiecejWLiscie = 255;
constexpr int DostawcyBezListy = 250;

const TQORBazaDanych& Baza(TDmQORWDWykazy* wykazy) { return *wykazy->Baza; }

// The stamps in force on this thread (TStempleKontrahentow::TWZasiegu); nullptr when none.
thread_local TStempleKontrahentow* BiezaceStemple = nullptr;

// A write that stamped the contractor's row.
void ZapamietajStempel(TDmQORWDWykazy* wykazy, int kontrId)
{
    if (BiezaceStemple)
        BiezaceStemple->Zapamietaj(Baza(wykazy).GetPolaczenie(), kontrId);
}

// Every row's id (skipping nulls) goes into the set; returns the set's count. The cells as the cursor gives
// them, no data set built for them: a goods import asks this for every supplier link of its records.
int WczytajIdentyfikatory(TDmQORWDWykazy* wykazy, const QString& sql, const TMSqlParametryWgKolejnosci& parametry,
                          TMacSetOfIntegers& towary)
{
    towary.Clear();
    const auto kursor = Baza(wykazy).GetPolaczenie().Otworz(sql, parametry);
    for (QVariantList wiersz; kursor->Nastepny(wiersz);) {
        const QVariant id = wiersz.value(0);
        if (!TMField::CzyNull(id))
            towary.Add(TMField::NaInt(id));
    }
    return towary.GetCount();
}

// The contractor's role flag (Odbiorca, Dostawca or Producent); nullopt when there is no such contractor.
QString TekstFlagiRoli(const QString& kolumna)
{
    // Named as its column: a run's read buffer then keeps the flag across writes of other contractors and of
    // the contractor's other columns.
    return u"select "_s + kolumna + u" from Kontrahent where KontrId = :KontrId"_s;
}

// The statements of a role flag, made once for its column: a run marks its suppliers and producers one by one.
struct TTekstyRoli {
    QString Kolumna;
    QString Odczyt = TekstFlagiRoli(Kolumna);
    QString Oznaczenie = u"update Kontrahent set "_s + Kolumna + u" = 1, Zmiana = getdate() where KontrId = :KontrId"_s;
};

struct TFlagaRoli {
    int Wartosc = 0;
    // The column as the engine names and types it.
    QString Nazwa;
    TMFieldType Typ = ftUnknown;
    bool operator==(int wartosc) const { return Wartosc == wartosc; }
};

const TTekstyRoli& TekstyProducenta()
{
    static const TTekstyRoli teksty{u"Producent"_s};
    return teksty;
}

const QString& TekstFlagiProducenta() { return TekstyProducenta().Odczyt; }

// `sql` is TekstFlagiRoli of the flag's column, made once by the caller: an import asks it for every
// supplier and producer of its records.
std::optional<TFlagaRoli> FlagaRoli(TDmQORWDWykazy* wykazy, const QString& sql, int kontrId)
{
    // The id bound as a query's parameter binds it (a whole number of 64 bits), so that an answer read ahead
    // for the batch is found.
    const auto kursor = Baza(wykazy).GetPolaczenie().Otworz(
        sql, TMSqlParametryWgKolejnosci{{u"KontrId"_s, qlonglong(kontrId)}});
    QVariantList wiersz;
    if (!kursor->Nastepny(wiersz))
        return std::nullopt;
    return TFlagaRoli{TMField::NaInt(wiersz.value(0)), kursor->GetNazwaKolumny(0),
                      kursor->GetTypKolumny(0)};
}

// Sets the role flag. Of a contractor whose row `flaga` was read of, the flag is 1 then: a read of it later
// in the transaction finds that without the engine.
void UstawFlageRoli(TDmQORWDWykazy* wykazy, const TTekstyRoli& rola, int kontrId, const TFlagaRoli* flaga)
{
    Baza(wykazy).ExecSQLWKolejce(rola.Oznaczenie, {{u"KontrId"_s, kontrId}});
    ZapamietajStempel(wykazy, kontrId);
    if (flaga && flaga->Typ == ftInteger)
        wykazy->Baza->GetPolaczenie().ZachowajZapisany(rola.Odczyt,
                                                        TMSqlParametryWgKolejnosci{{u"KontrId"_s, qlonglong(kontrId)}},
                                                        {flaga->Nazwa}, {flaga->Typ}, {QVariantList{qlonglong(1)}});
}

void OznaczRole(TDmQORWDWykazy* wykazy, const TTekstyRoli& rola, int kontrId, const QString& tekst,
                const TFlagaRoli& flaga)
{
    UstawFlageRoli(wykazy, rola, kontrId, &flaga);
    Baza(wykazy).RejestrujZmiane(AkcjaZmianyRol, tekst, TabelaKontrahentow, kontrId, -1, QString());
}

void OstemplujKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    if (BiezaceStemple && BiezaceStemple->Ostemplowany(Baza(wykazy).GetPolaczenie(), kontrId))
        return;
    // Parameters named as their columns: a run's read buffer tells from them which rows the write touches.
    Baza(wykazy).ExecSQLWKolejce(u"update Kontrahent set Zmiana = getdate() where KontrId = :KontrId"_s,
                                 {{u"KontrId"_s, kontrId}});
    ZapamietajStempel(wykazy, kontrId);
}

void OstemplujTowar(TDmQORWDWykazy* wykazy, int towId)
{
    Baza(wykazy).ExecSQLWKolejce(u"update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = :TowId"_s,
                                 {{u"TowId"_s, towId}});
}

void OstemplujTowarWSklepach(TDmQORWDWykazy* wykazy, int towId)
{
    Baza(wykazy).ExecSQLWKolejce(u"update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                         "where TowId = :T"_s,
                         {{u"T"_s, towId}});
}

bool CzyCentralaZeSklepami(TDmQORWDWykazy* wykazy)
{
    int liczbaSklepow = 0;
    return wykazy->CzyCentrala(false, liczbaSklepow) && liczbaSklepow > 0;
}

bool CzyBazaSklepu(TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    return wykazy->PodajNumerSklepu(numer, false) && numer > 0;
}

// What the recipient and supplier links have in common: the link table and the contractor's flag share
// its name, and an external head-office system may own the flag.
struct TRolaPowiazania {
    QString Tabela;
    QString TekstRejestracji;
    bool (TKontrolaCentralnaKontrahentow::*ZarzadzanaZCentrali)(TDmQORWDWykazy*);
    // The role's statements, made once: an import's record links its goods item to each of its suppliers.
    TTekstyRoli Flaga{Tabela};
    QString Wszystkie = u"select TowId from "_s + Tabela + u" where KontrId = :K"_s;
    QString Jeden = u"select TowId from "_s + Tabela + u" where KontrId = :K and TowId = :T"_s;
    QString Usun = u"delete from "_s + Tabela + u" where KontrId = :K and TowId = :T"_s;
};

const TRolaPowiazania Odbiorca{u"Odbiorca"_s, u"+O"_s, &TKontrolaCentralnaKontrahentow::CzyZarzadzaOdbiorcami};
const TRolaPowiazania Dostawca{u"Dostawca"_s, u"+D"_s, &TKontrolaCentralnaKontrahentow::CzyZarzadzaDostawcami};

int PobierzPowiazania(TDmQORWDWykazy* wykazy, const TRolaPowiazania& rola, int kontrId, TMacSetOfIntegers& towary)
{
    return WczytajIdentyfikatory(wykazy, rola.Wszystkie, {{u"K"_s, kontrId}}, towary);
}

// Above this many goods asked about, every row of the contractor is read once rather than one look-up each.
constexpr int NajwiecejPojedynczo = 16;

// Those of `towary` the rows of `sql` (:K the contractor, :T one goods item) name, or of `wszystkie` (:K the
// contractor) for many goods: an import's record asks about its one goods item, and the contractor's every
// row would grow with the file.
void WczytajSposrod(TDmQORWDWykazy* wykazy, const QString& sql, const QString& wszystkie, int kontrId,
                    const TMacSetOfIntegers& towary, TMacSetOfIntegers& obecne)
{
    if (towary.GetCount() > NajwiecejPojedynczo) {
        WczytajIdentyfikatory(wykazy, wszystkie, {{u"K"_s, kontrId}}, obecne);
        return;
    }
    obecne.Clear();
    TMacSetOfIntegers jeden;
    for (int i = 0; i < towary.GetCount(); ++i)
        if (WczytajIdentyfikatory(wykazy, sql, {{u"K"_s, kontrId}, {u"T"_s, towary.GetValues(i)}}, jeden) > 0)
            obecne.Add(towary.GetValues(i));
}

// Those of `towary` the contractor is linked to in the role.
void ObecnePowiazania(TDmQORWDWykazy* wykazy, const TRolaPowiazania& rola, int kontrId,
                      const TMacSetOfIntegers& towary, TMacSetOfIntegers& obecne)
{
    WczytajSposrod(wykazy, rola.Jeden, rola.Wszystkie, kontrId, towary, obecne);
}

// What a goods item's save knows of the links it writes: its goods row stamped by its own write, and
// the links of `towary` there are (else they are read).
struct TZnanePowiazania {
    bool TowaryOstemplowane = false;
    const TMacSetOfIntegers* Obecne = nullptr;
};

template <typename Wstaw>
void DodajPowiazania(TDmQORWDWykazy* wykazy, const TRolaPowiazania& rola, int kontrId,
                     const TMacSetOfIntegers& towary, Wstaw wstaw, const TZnanePowiazania& znane = {})
{
    TQORTransakcja transakcja(Baza(wykazy));
    TMacSetOfIntegers czytane;
    if (!znane.Obecne)
        ObecnePowiazania(wykazy, rola, kontrId, towary, czytane);
    const TMacSetOfIntegers& obecne = znane.Obecne ? *znane.Obecne : czytane;
    bool dodano = false;
    for (int i = 0; i < towary.GetCount(); ++i) {
        const int towId = towary.GetValues(i);
        if (obecne.Contains(towId))
            continue;
        wstaw(towId);
        if (!znane.TowaryOstemplowane)
            OstemplujTowar(wykazy, towId);
        dodano = true;
    }
    // The flag follows the goods asked for, not the rows inserted: goods all linked already still make
    // an unmarked contractor a recipient or supplier.
    std::optional<TFlagaRoli> flaga;
    if (towary.GetCount() > 0 && !(TUslugiKontrahenta::Biezace().KontrolaCentralna.get()->*rola.ZarzadzanaZCentrali)(wykazy))
        flaga = FlagaRoli(wykazy, rola.Flaga.Odczyt, kontrId);
    if (flaga && *flaga == 0)
        OznaczRole(wykazy, rola.Flaga, kontrId, rola.TekstRejestracji, *flaga);
    else if (dodano)
        OstemplujKontrahenta(wykazy, kontrId);
    transakcja.Zatwierdz();
}

// The role flag stays as it is when the last link goes: the contractor keeps its role.
void UsunPowiazania(TDmQORWDWykazy* wykazy, const TRolaPowiazania& rola, int kontrId, const TMacSetOfIntegers& towary,
                    const TZnanePowiazania& znane = {})
{
    TQORTransakcja transakcja(Baza(wykazy));
    TMacSetOfIntegers czytane;
    if (!znane.Obecne)
        ObecnePowiazania(wykazy, rola, kontrId, towary, czytane);
    const TMacSetOfIntegers& obecne = znane.Obecne ? *znane.Obecne : czytane;
    bool usunieto = false;
    for (int i = 0; i < towary.GetCount(); ++i) {
        const int towId = towary.GetValues(i);
        if (!obecne.Contains(towId))
            continue;
        Baza(wykazy).ExecSQLWKolejce(rola.Usun, {{u"K"_s, kontrId}, {u"T"_s, towId}});
        if (!znane.TowaryOstemplowane)
            OstemplujTowar(wykazy, towId);
        usunieto = true;
    }
    if (usunieto)
        OstemplujKontrahenta(wykazy, kontrId);
    transakcja.Zatwierdz();
}

// Changes the producer of the goods in `zmieniane`, stamping each goods and, at a head office with shops,
// its shop rows; returns whether anything changed.
bool ZmienProducenta(TDmQORWDWykazy* wykazy, const QVariant& producent, const QList<int>& zmieniane,
                     bool centralaZeSklepami)
{
    for (int towId : zmieniane) {
        Baza(wykazy).ExecSQLWKolejce(u"update Towar set Producent = :P, Zmiana = getdate(), ZmianaIstotna = getdate() "
                             "where TowId = :T"_s,
                             {{u"P"_s, producent}, {u"T"_s, towId}});
        if (centralaZeSklepami)
            OstemplujTowarWSklepach(wykazy, towId);
    }
    return !zmieniane.isEmpty();
}

// The goods of `towary` that are (`jegoTowary`) or are not the producer's goods now.
QList<int> TowaryProducenta(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary, bool jegoTowary)
{
    TMacSetOfIntegers obecne;
    if (kontrId >= 0)
        WczytajSposrod(wykazy, u"select TowId from Towar where Producent = :K and TowId = :T"_s,
                       u"select TowId from Towar where Producent = :K"_s, kontrId, towary, obecne);
    QList<int> wybrane;
    for (int towId : towary.Values())
        if (obecne.Contains(towId) == jegoTowary)
            wybrane << towId;
    return wybrane;
}

} // namespace

int PobierzTowaryOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    return PobierzPowiazania(wykazy, Odbiorca, kontrId, towary);
}

void DodajTowarOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    DodajPowiazania(wykazy, Odbiorca, kontrId, towary, [&](int towId) {
        Baza(wykazy).ExecSQLWKolejce(u"insert into Odbiorca (KontrId, TowId, Zamowil)\r\nvalues (:K, :T, 0.0)"_s,
                             {{u"K"_s, kontrId}, {u"T"_s, towId}});
    });
}

void UsunTowarOdbiorcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    UsunPowiazania(wykazy, Odbiorca, kontrId, towary);
}

int PobierzTowaryDostawcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    return PobierzPowiazania(wykazy, Dostawca, kontrId, towary);
}

namespace {

// Both forms made once: an import's record adds its goods item to each of its suppliers.
const auto TekstDostawcy = [](const QString& cena) {
    return u"insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart)\r\n"
           "select :K, :T, "_s + cena + u", 0.0\r\nfrom Towar where TowId = :T"_s;
};

void DodajDostawcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary, int dokId,
                   const TZnanePowiazania& znane)
{
    static const QString zCeny = TekstDostawcy(u"CenaEw"_s);
    static const QString zDokumentu = TekstDostawcy(
        u"(select CenaPoRab from PozDok where DokId = :D and TowId = :T order by Kolejnosc desc limit 1)"_s);
    DodajPowiazania(
        wykazy, Dostawca, kontrId, towary,
        [&](int towId) {
            if (dokId > 0)
                Baza(wykazy).ExecSQLWKolejce(zDokumentu, {{u"K"_s, kontrId}, {u"T"_s, towId}, {u"D"_s, dokId}});
            else
                Baza(wykazy).ExecSQLWKolejce(zCeny, {{u"K"_s, kontrId}, {u"T"_s, towId}});
        },
        znane);
}

// The one goods item of a save, with its links to the contractor as the save knows them: none, or this one.
struct TTowarZapisywany {
    TMacSetOfIntegers Towar, Obecne;
    TZnanePowiazania Znane;
    TTowarZapisywany(int towId, bool linkiZnane, bool obecny)
    {
        Towar.Add(towId);
        if (obecny)
            Obecne.Add(towId);
        Znane.TowaryOstemplowane = true;
        if (linkiZnane)
            Znane.Obecne = &Obecne;
    }
    // Znane points at this object's own list: a copy would point at the original's.
    TTowarZapisywany(const TTowarZapisywany&) = delete;
    TTowarZapisywany& operator=(const TTowarZapisywany&) = delete;
};

} // namespace

void DodajTowarDostawcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary, int dokId)
{
    DodajDostawcy(wykazy, kontrId, towary, dokId, {});
}

void UsunTowarDostawcy(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    UsunPowiazania(wykazy, Dostawca, kontrId, towary);
}

void DodajDostawceZapisywanegoTowaru(TDmQORWDWykazy* wykazy, int kontrId, int towId, bool linkiZnane)
{
    const TTowarZapisywany t(towId, linkiZnane, false);
    DodajDostawcy(wykazy, kontrId, t.Towar, -1, t.Znane);
}

void UsunDostawceZapisywanegoTowaru(TDmQORWDWykazy* wykazy, int kontrId, int towId, bool linkiZnane)
{
    const TTowarZapisywany t(towId, linkiZnane, true);
    UsunPowiazania(wykazy, Dostawca, kontrId, t.Towar, t.Znane);
}

TStempleKontrahentow::TWZasiegu::TWZasiegu(TStempleKontrahentow& stemple) : FPoprzednie(BiezaceStemple)
{
    BiezaceStemple = &stemple;
}

TStempleKontrahentow::TWZasiegu::~TWZasiegu()
{
    BiezaceStemple = FPoprzednie;
}

bool TStempleKontrahentow::Aktualne(TMSqlPolaczenie& polaczenie)
{
    // A begin, a commit and every rollback give the connection's transaction another mark.
    const quint64 transakcja = polaczenie.PodajZnakZapisow().Transakcja;
    if (FPolaczenie != &polaczenie || FTransakcja != transakcja) {
        FKontrahenci.clear();
        FPolaczenie = &polaczenie;
        FTransakcja = transakcja;
    }
    return transakcja != 0;
}

bool TStempleKontrahentow::Ostemplowany(TMSqlPolaczenie& polaczenie, int kontrId)
{
    return Aktualne(polaczenie) && FKontrahenci.contains(kontrId);
}

void TStempleKontrahentow::Zapamietaj(TMSqlPolaczenie& polaczenie, int kontrId)
{
    if (Aktualne(polaczenie))
        FKontrahenci.insert(kontrId);
}

bool OznaczKontrahentaJakoProducenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    if (kontrId < 0)
        return false;
    TQORTransakcja transakcja(Baza(wykazy));
    const auto flaga = FlagaRoli(wykazy, TekstFlagiProducenta(), kontrId);
    if (flaga && *flaga == 0)
        OznaczRole(wykazy, TekstyProducenta(), kontrId, u"+P"_s, *flaga);
    transakcja.Zatwierdz();
    return flaga.has_value();
}

void CzytajRoleZawczasu(TDmQORWDWykazy* wykazy, const QVariantList& idy)
{
    static const auto odczyt = [](const QString& kolumna) {
        return TMSqlOdczytZawczasu{TekstFlagiRoli(kolumna),
                                   u"KontrId"_s,
                                   {},
                                   u"select "_s + kolumna +
                                       u", KontrId as Wartosc from Kontrahent where KontrId in (:Lista)"_s};
    };
    static const TMSqlOdczytZawczasu producenci = odczyt(u"Producent"_s), dostawcy = odczyt(Dostawca.Tabela);
    TMSqlPolaczenie& polaczenie = wykazy->Baza->GetPolaczenie();
    producenci.Przeczytaj(polaczenie, idy);
    dostawcy.Przeczytaj(polaczenie, idy);
}

int PobierzTowaryProducenta(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary, bool* jestProducentem)
{
    towary.Clear();
    if (kontrId < 0)
        return 0;
    const int liczba = WczytajIdentyfikatory(wykazy, u"select TowId from Towar where Producent = :K"_s,
                                             {{u"K"_s, kontrId}}, towary);
    if (jestProducentem) {
        const auto flaga = FlagaRoli(wykazy, TekstFlagiProducenta(), kontrId);
        *jestProducentem = flaga && flaga->Wartosc != 0;
    }
    return liczba;
}

void UstawProducentaTowaru(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    const bool centralaZeSklepami = CzyCentralaZeSklepami(wykazy);
    TQORTransakcja transakcja(Baza(wykazy));
    bool zmiana = ZmienProducenta(wykazy, kontrId, TowaryProducenta(wykazy, kontrId, towary, false),
                                  centralaZeSklepami);
    std::optional<TFlagaRoli> flaga;
    if (towary.GetCount() > 0)
        flaga = FlagaRoli(wykazy, TekstFlagiProducenta(), kontrId);
    const bool nieoznaczony = flaga && *flaga == 0;
    zmiana = zmiana || nieoznaczony;
    if (zmiana) {
        UstawFlageRoli(wykazy, TekstyProducenta(), kontrId, flaga ? &*flaga : nullptr);
        if (nieoznaczony)
            Baza(wykazy).RejestrujZmiane(AkcjaZmianyRol, u"+P"_s, TabelaKontrahentow, kontrId, -1, QString());
    }
    transakcja.Zatwierdz();
}

void UsunProducentaTowaru(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    const bool centralaZeSklepami = CzyCentralaZeSklepami(wykazy);
    TQORTransakcja transakcja(Baza(wykazy));
    if (ZmienProducenta(wykazy, QVariant(), TowaryProducenta(wykazy, kontrId, towary, true), centralaZeSklepami))
        OstemplujKontrahenta(wykazy, kontrId);
    transakcja.Zatwierdz();
}

int PobierzTowaryZablokowaneUDostawcy(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    return WczytajIdentyfikatory(wykazy,
                                 u"select SND.TowId from SklepNarzDost SND, SklepFlagi SF\r\n"
                                 "where SND.SklepId = SF.SklepId and SF.SklepId = :S\r\n"
                                 "and   SND.TowId = SF.TowId\r\n"
                                 "and   SF.BlokDostawcow <> 0\r\n"
                                 "and   SND.KontrId = :K"_s,
                                 {{u"S"_s, sklepId}, {u"K"_s, kontrId}}, towary);
}

void NarzucDostawceTowarom(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& towary)
{
    const TQORBazaDanych& baza = Baza(wykazy);
    TQORTransakcja transakcja(baza);
    TMacSetOfIntegers weSklepie;
    WczytajIdentyfikatory(wykazy, u"select TowId from SklepFlagi where SklepId = :S order by SklepId, TowId"_s,
                          {{u"S"_s, sklepId}}, weSklepie);
    TMacSetOfIntegers narzucone;
    PobierzTowaryZablokowaneUDostawcy(sklepId, wykazy, kontrId, narzucone);
    for (int i = 0; i < towary.GetCount(); ++i) {
        const int towId = towary.GetValues(i);
        if (narzucone.Contains(towId))
            continue;
        const QVariantMap st{{u"S"_s, sklepId}, {u"T"_s, towId}};
        if (weSklepie.Contains(towId))
            baza.ExecSQLWKolejce(u"update SklepFlagi set BlokDostawcow = 1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                         "where SklepId = :S and TowId = :T"_s,
                         st);
        else
            baza.ExecSQLWKolejce(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow, BlokCenyZak, BlokCenSp, BlokZmian, "
                         "Zmiana, ZmianaIstotna, ZmianaTylkoCen)\r\n"
                         "values (:S, :T, 1, 0, 0, 0, getdate(), getdate(), getdate())"_s,
                         st);
        baza.ExecSQLWKolejce(u"insert into SklepNarzDost (SklepId, TowId, KontrId)\r\nvalues (:S, :T, :K)"_s,
                     {{u"S"_s, sklepId}, {u"T"_s, towId}, {u"K"_s, kontrId}});
        OstemplujTowar(wykazy, towId);
    }
    transakcja.Zatwierdz();
}

void UsunNarzuconegoDostawce(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, bool zdejmijBlokade,
                             const TMacSetOfIntegers& towary)
{
    const TQORBazaDanych& baza = Baza(wykazy);
    TQORTransakcja transakcja(baza);
    TMacSetOfIntegers narzucone;
    PobierzTowaryZablokowaneUDostawcy(sklepId, wykazy, kontrId, narzucone);
    for (int i = 0; i < towary.GetCount(); ++i) {
        const int towId = towary.GetValues(i);
        if (!narzucone.Contains(towId))
            continue;
        const QVariantMap st{{u"S"_s, sklepId}, {u"T"_s, towId}};
        baza.ExecSQLWKolejce(u"delete from SklepNarzDost\r\nwhere SklepId = :S\r\nand   TowId = :T\r\nand   KontrId = :K"_s,
                     {{u"S"_s, sklepId}, {u"T"_s, towId}, {u"K"_s, kontrId}});
        if (zdejmijBlokade)
            baza.ExecSQLWKolejce(u"update SklepFlagi set BlokDostawcow = 0\r\n"
                         "where SklepId = :S\r\nand   TowId = :T\r\n"
                         "and   not exists\r\n"
                         "(select KontrId from SklepNarzDost\r\n where SklepId = :S\r\n and   TowId = :T)"_s,
                         st);
        baza.ExecSQLWKolejce(u"update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                     "where SklepId = :S\r\nand TowId = :T"_s,
                     st);
        OstemplujTowar(wykazy, towId);
    }
    transakcja.Zatwierdz();
}

int PobierzTowaryZBlokadaDostawcow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary, const TMacSetOfIntegers* filtr)
{
    towary.Clear();
    if (!CzyBazaSklepu(wykazy))
        return 0;
    TKMQuery q;
    Baza(wykazy).PowiazQuery(q);
    q.SetForwardOnly(true);
    // A code of blanks only is no central code, as a comparison that ignores trailing blanks would have it.
    QString sql = u"-- towary centralne z blokada dostawcow\r\n"
                  "select TowId from Towar\r\n"
                  "where trim(CKU) <> '' and BlokDostawcow <> 0\r\n"_s;
    if (filtr && (filtr->GetCount() == 0))
        q.SetOpenEmpty(true);
    else if (filtr && filtr->GetCount() <= NajwiecejWLiscie)
        sql += u"and   TowId in (\r\n"_s + FormatujListeLiczb(*filtr, 1, 16, true) + u")\r\n"_s;
    q.SetSQL(sql + u"order by TowId"_s);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        if (!filtr || filtr->Contains(towId))
            towary.Add(towId);
    }
    return towary.GetCount();
}

int PobierzTowaryDostepneDlaDostawcy(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    towary.Clear();
    const bool bazaSklepu = CzyBazaSklepu(wykazy);
    TKMQuery q;
    Baza(wykazy).PowiazQuery(q);
    q.SetSQL(u"select TowId, CKU, BlokDostawcow,\r\n"
             " (select KontrId from Dostawca where TowId = Towar.TowId and KontrId = :K) as JestTowaremDostawcy\r\n"
             "from Towar\r\n"
             "order by TowId"_s);
    q.ParamByName(u"K"_s).SetAsInteger(kontrId);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        // A central goods with a supplier block is offered to a supplier only when it is its goods already.
        const bool zablokowany = bazaSklepu && !q.FieldByName(u"CKU"_s).GetAsString().trimmed().isEmpty()
            && q.FieldByName(u"BlokDostawcow"_s).GetAsInteger() != 0
            && q.FieldByName(u"JestTowaremDostawcy"_s).GetIsNull();
        if (!zablokowany)
            towary.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
    }
    return towary.GetCount();
}

int PobierzTowaryDostawcow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& dostawcy, TMacSetOfIntegers& towary)
{
    towary.Clear();
    if ((dostawcy.GetCount() == 0))
        return 0;
    if (dostawcy.GetCount() < DostawcyBezListy)
        return WczytajIdentyfikatory(wykazy,
                                     u"select distinct(TowId) from Dostawca \r\n where KontrId in ("_s
                                         + FormatujListeLiczb(dostawcy, 1, 16, true) + u")"_s,
                                     {}, towary);
    TKMQuery q;
    Baza(wykazy).PowiazQuery(q);
    q.SetSQL(u"select TowId, KontrId from Dostawca"_s);
    q.Open();
    for (; !q.GetEof(); q.Next())
        if (dostawcy.Contains(q.FieldByName(u"KontrId"_s).GetAsInteger()))
            towary.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
    return towary.GetCount();
}

int PobierzTowaryDostawcyZeSklepu(int sklepId, TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    return WczytajIdentyfikatory(wykazy,
                                 u"select ST.TowId from SklepTowar ST, SklepDost SD, SklepKontr SK\r\n"
                                 "where ST.SklepId = :S\r\n"
                                 "and   SD.SklepId = :S\r\n"
                                 "and   SK.SklepId = :S\r\n"
                                 "and   ST.SklepTowId = SD.SklepTowId\r\n"
                                 "and   SD.SklepKontrId = SK.SklepKontrId\r\n"
                                 "and   SK.KontrId = :K"_s,
                                 {{u"S"_s, sklepId}, {u"K"_s, kontrId}}, towary);
}

int PobierzTowaryDostawcyZeSklepow(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary)
{
    return WczytajIdentyfikatory(wykazy,
                                 u"select ST.TowId from SklepTowar ST, SklepDost SD, SklepKontr SK\r\n"
                                 "where ST.SklepId = SD.SklepId and ST.SklepTowId = SD.SklepTowId\r\n"
                                 "and   SD.SklepId = SK.SklepId and SD.SklepKontrId = SK.SklepKontrId\r\n"
                                 "and   SK.KontrId = :K"_s,
                                 {{u"K"_s, kontrId}}, towary);
}

int PobierzTowaryZKontraktowKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, TMacSetOfIntegers& towary,
                                        TDateTime data)
{
    towary.Clear();
    TKMQuery q;
    Baza(wykazy).PowiazQuery(q);
    q.SetSQL(u"select distinct(PD.TowId) as TowId from PozDok PD, Dok D, DokKontr DK \r\n"
             "where PD.DokId = D.DokId and D.DokId = DK.DokId \r\n"
             "and   D.Aktywny <> 0 and D.TypDok in (87, 86) \r\n"
             "and   DK.KontrId = :K\r\n"
             "and   D.DataDod <= :Data\r\n"
             "and   D.DataPom >= :Data\r\n"_s);
    q.ParamByName(u"K"_s).SetAsInteger(kontrId);
    q.ParamByName(u"Data"_s).SetAsDateTime(data);
    q.Open();
    for (; !q.GetEof(); q.Next())
        if (!q.FieldByName(u"TowId"_s).GetIsNull())
            towary.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
    return towary.GetCount();
}
