#include "app/engine/BuforSlownikow.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"

#include "framework/QORStawkiVat.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace QorAktual_Slowniki_detail
{

// What one name look-up needs of its dictionary.
struct TSlownik {
    TIndeksNazw& Indeks;
    TDmQORElement& Rekord;
    std::function<QString()> PodajNazwe;
    std::function<void(const QString&)> UstawNazwe;
    // Rename on a difference of letter case alone.
    bool Przemianuj;
};

} // namespace QorAktual_Slowniki_detail

using namespace QorAktual_Slowniki_detail;

// A dictionary whose missing entries the import may add.
struct TQorAktual::TOpisSlownika {
    // Loads the list: always, or only when not loaded yet.
    std::function<void(bool zawsze)> Wczytaj;
    std::function<TSlownik()> Slownik;
    QString Opcja;
    QString Brak;
    std::function<bool()> Zapisz;
    int& Licznik;
};

TBuforSlownikow& TQorAktual::Slowniki()
{
    if (!FSlowniki)
        FSlowniki = std::make_unique<TBuforSlownikow>(&Wykazy());
    return *FSlowniki;
}

bool TQorAktual::NieaktualnyIndeks(const TIndeksNazw& indeks) const
{
    // A name missing from a list read in another transaction than the one that would add it may have been
    // added by another program's import since; in the same one, that import waits for the lock this one holds.
    return indeks.Transakcja != TransakcjaOdczytow();
}

void TQorAktual::PoDodaniu(TIndeksNazw& indeks, int id, const QString& nazwa,
                           const std::function<void()>& wczytaj, const QString& klucz) const
{
    if (NieaktualnyIndeks(indeks))
        wczytaj();
    else
        indeks.Dopisz(id, nazwa, klucz);
}

namespace QorAktual_Slowniki_detail
{

// Steps 1 to 3 of a name look-up: the current entry when it bears the name
// (renamed to the file's spelling where asked), else the first of the list.
int ZnajdzWSlowniku(const TSlownik& s, const QString& nazwa, int biezacyId)
{
    // Records mostly name an entry exactly as it is stored, which needs no folding; the name is folded once
    // for both comparisons below.
    std::optional<QString> klucz;
    if (biezacyId > 0) {
        const QString* znana = s.Indeks.ZapamietanaNazwa(biezacyId);
        const bool wczytany = znana == nullptr;
        if (wczytany) {
            s.Rekord.Wczytaj(biezacyId);
            s.Indeks.ZapamietajNazwe(biezacyId, s.PodajNazwe());
            znana = s.Indeks.ZapamietanaNazwa(biezacyId);
        }
        const QString zapisana = *znana;
        if (zapisana == nazwa || TIndeksNazw::Klucz(zapisana) == *(klucz = TIndeksNazw::Klucz(nazwa))) {
            if (s.Przemianuj && zapisana != nazwa) {
                if (!wczytany)
                    s.Rekord.Wczytaj(biezacyId);
                s.UstawNazwe(nazwa);
                s.Rekord.Zapisz();
                s.Indeks.ZapamietajNazwe(biezacyId, s.PodajNazwe());
            }
            return biezacyId;
        }
    }
    return s.Indeks.Id(klucz ? s.Indeks.WierszWgKlucza(*klucz) : s.Indeks.Wiersz(nazwa));
}

} // namespace QorAktual_Slowniki_detail

int TQorAktual::ZnajdzLubDodaj(const TOpisSlownika& s, const QString& nazwa, int biezacyId)
{
    FOdmowaSlownika.clear();
    if (nazwa.isEmpty())
        return -1;
    try {
        s.Wczytaj(false);
        int id = ZnajdzWSlowniku(s.Slownik(), nazwa, biezacyId);
        if (id <= 0 && NieaktualnyIndeks(s.Slownik().Indeks)) {
            s.Wczytaj(true);
            id = ZnajdzWSlowniku(s.Slownik(), nazwa, biezacyId);
        }
        if (id > 0)
            return id;
        const TSlownik slownik = s.Slownik();
        if (!FOpcje.Opcja(s.Opcja, true)) {
            ZapiszPominietyTowar(s.Brak, false);
            return -1;
        }
        TDmQORElement& r = slownik.Rekord;
        r.Nowy();
        slownik.UstawNazwe(nazwa);
        if (!s.Zapisz())
            return -1;
        const int nowy = r.PodajId();
        PoDodaniu(slownik.Indeks, nowy, slownik.PodajNazwe(), [&s] { s.Wczytaj(true); });
        ++s.Licznik;
        return nowy;
    } catch (...) {
        if (FPrzerwanePrzezOperatora)
            throw;
        return -1;
    }
}

int TQorAktual::ZnajdzAsortyment(const QString& nazwa, int biezacyId)
{
    TBuforSlownikow& b = Slowniki();
    return ZnajdzLubDodaj({[&](bool zawsze) {
                               if (zawsze || !b.ListaAsortymentow || !b.Asortyment)
                                   b.WczytajAsortymenty();
                           },
                           [&] {
                               TDmQORAsortyment& r = *b.Asortyment;
                               return TSlownik{b.Asortymenty, r, [&r] { return r.PodajNazwe(); },
                                               [&r](const QString& n) { r.UstawNazwe(n); }, true};
                           },
                           u"ParNoweAsortymenty"_s, u"Nie ma takiego asortymentu"_s,
                           [&] { return ZapiszAsortyment(*b.Asortyment); }, FLiczniki.DodaneAsortymenty},
                          nazwa, biezacyId);
}

int TQorAktual::ZnajdzArtykul(const QString& nazwa, int biezacyId)
{
    TBuforSlownikow& b = Slowniki();
    const int dodanePrzed = FLiczniki.DodaneArtykuly;
    const int id = ZnajdzLubDodaj({[&](bool zawsze) {
                                       // A run adds article after article, a batch at a time: the list read
                                       // again for each batch would cost every article stored, its goods
                                       // fields joined.
                                       if (!b.ListaArtykulow || !b.Artykul)
                                           b.WczytajArtykuly();
                                       if (!zawsze)
                                           b.SprawdzArtykul(nazwa);
                                   },
                                   [&] {
                                       TDmQORArtykul& r = *b.Artykul;
                                       return TSlownik{b.Artykuly, r, [&r] { return r.PodajNazwe(); },
                                                       [&r](const QString& n) { r.UstawNazwe(n); }, true};
                                   },
                                   u"ParNoweArtykuly"_s, u"Nie ma takiego artykulu"_s,
                                   [&] {
                                       b.DodajArtykulyPartii(b.Artykul->PodajNazwe());
                                       return ZapiszArtykul(*b.Artykul);
                                   },
                                   FLiczniki.DodaneArtykuly},
                                  nazwa, biezacyId);
    b.ZapamietajArtykul(nazwa, id, id == biezacyId, FLiczniki.DodaneArtykuly != dodanePrzed);
    return id;
}

bool TQorAktual::NotujOdmoweSlownika(bool zapisany)
{
    // The record goes on without the entry: the skipped-records file says which record and why.
    if (!zapisany && !FOdmowaSlownika.isEmpty())
        ZapiszPominietyTowar(FTytulOdmowySlownika + u": "_s + FOdmowaSlownika, false);
    return zapisany;
}

int TQorAktual::ZnajdzKategorie(const QString& nazwa, int biezacyId)
{
    TBuforSlownikow& b = Slowniki();
    return ZnajdzLubDodaj({[&](bool zawsze) {
                               if (zawsze || !b.ListaKategorii || !b.Kategoria)
                                   b.WczytajKategorie();
                           },
                           [&] {
                               TDmQORKategoria& r = *b.Kategoria;
                               return TSlownik{b.Kategorie, r, [&r] { return r.PodajNazwe(); },
                                               [&r](const QString& n) { r.UstawNazwe(n); }, false};
                           },
                           u"ParNoweKategorie"_s, u"Nie ma takiej kategorii"_s,
                           [&] { return NotujOdmoweSlownika(ZapiszKategorie(*b.Kategoria)); },
                           FLiczniki.DodaneKategorie},
                          nazwa, biezacyId);
}

void TQorAktual::UjednolicJednostke(QString& nazwa)
{
    static const std::pair<QStringList, QString> Formy[] = {
        {{u"kg"_s, u"kg."_s}, u"kg"_s},
        {{u"szt"_s, u"szt."_s}, u"szt"_s},
        {{u"m"_s, u"m."_s, u"metr"_s, u"metry"_s}, u"m"_s},
        {{u"m.b."_s, u"m.b"_s, u"mb"_s, u"mb."_s}, u"m.b."_s},
        {{u"l"_s, u"l."_s, u"litr"_s, u"litry"_s}, u"l"_s},
        {{u"kompl"_s, u"kompl."_s, u"komp"_s, u"komp."_s, u"komplet"_s, u"komplety"_s}, u"kpl."_s},
        {{u"opak"_s, u"opak."_s, u"op"_s, u"op."_s, u"opakowanie"_s, u"opakowania"_s}, u"opak"_s},
    };
    const QString male = nazwa.toLower();
    for (const auto& [pisownie, forma] : Formy)
        if (pisownie.contains(male)) {
            nazwa = forma;
            return;
        }
}

int TQorAktual::ZnajdzJednostke(const QString& nazwa, int biezacyId)
{
    FOdmowaSlownika.clear();
    if (nazwa.isEmpty())
        return -1;
    // Unlike its kin this look-up lets every failure reach the import.
    TBuforSlownikow& b = Slowniki();
    if (!b.ListaJednostek || !b.Jednostka)
        b.WczytajJednostki();
    const auto znajdz = [&] {
        TDmQORJednostka& j = *b.Jednostka;
        return ZnajdzWSlowniku(
            {b.Jednostki, j, [&] { return j.PodajNazwe(); }, [&](const QString& n) { j.UstawNazwe(n); }, true},
            nazwa, biezacyId);
    };
    int id = znajdz();
    if (id <= 0 && NieaktualnyIndeks(b.Jednostki)) {
        b.WczytajJednostki();
        id = znajdz();
    }
    if (id > 0)
        return id;
    TDmQORJednostka& r = *b.Jednostka;
    if (!FOpcje.Opcja(u"ParNoweJednostki"_s, true)) {
        ZapiszPominietyTowar(u"Nie ma takiej jednostki"_s, false);
        return -1;
    }
    r.Nowy();
    r.UstawNazwe(nazwa);
    r.UstawPrecyzje(nazwa == u"szt."_s ? 0 : 3);
    // A refusal undoes the unit alone: the record that named it goes with the reason, the batch goes on.
    TPartiaZapisow::ZaPunktemZapisu(Baza(), u"ZapisSlownika"_s, [&r] { r.Zapisz(); });
    const int nowy = r.PodajId();
    PoDodaniu(b.Jednostki, nowy, r.PodajNazwe(), [&b] { b.WczytajJednostki(); });
    ++FLiczniki.DodaneJednostki;
    return nowy;
}

void TQorAktual::PrzygotujMagazyny()
{
    // A goods import and a contractor import beside it may both find none: one adds the first, the other then
    // finds it. The lock comes before the list is read, which the transaction may answer again from memory.
    TPartiaZapisow::Zablokuj(Baza(), TPartiaZapisow::BlokadaMagazynow);
    TBuforSlownikow& b = Slowniki();
    b.WczytajMagazyny();
    if (b.ListaMagazynow->PodajIlosc() > 0)
        return;
    b.Magazyn->Nowy();
    b.Magazyn->UstawNazwe(u"Magazyn nr 1"_s);
    b.Magazyn->Zapisz();
    b.WczytajMagazyny();
}

int TQorAktual::ZnajdzMagazyn(const QString& nazwa, int biezacyId)
{
    if (nazwa.isEmpty())
        return -1;
    TBuforSlownikow& b = Slowniki();
    try {
        if (!b.ListaMagazynow || !b.Magazyn)
            b.WczytajMagazyny();
        TDmQORMagazyn& r = *b.Magazyn;
        const int id = ZnajdzWSlowniku(
            {b.Magazyny, r, [&] { return r.PodajNazwe(); }, [&](const QString& n) { r.UstawNazwe(n); }, true},
            nazwa, biezacyId);
        if (id > 0)
            return id;
        ZapiszPominietegoKontrahenta(u"W bazie nie ma takiego magazynu"_s, false);
        return -1;
    } catch (...) {
        return -1;
    }
}

int TQorAktual::ZnajdzKraj(const QString& nazwa, int biezacyId)
{
    if (nazwa.isEmpty())
        return -1;
    TBuforSlownikow& b = Slowniki();
    try {
        if (!b.KrajeWczytane) {
            TKMQuery& q = Zapytanie();
            q.SetSQL(u"select KrajId, Nazwa, Aktywny from Kraj order by KrajId"_s);
            q.Open();
            for (q.First(); !q.GetEof(); q.Next()) {
                const QString klucz = TIndeksNazw::Klucz(q.FieldByName(u"Nazwa"_s).GetAsString().trimmed());
                const int krajId = q.FieldByName(u"KrajId"_s).GetAsInteger();
                b.KluczeKrajow.insert(krajId, klucz);
                // A name is sought among the countries the country list offers, the active ones; the country a
                // contractor already has stays his whatever its state.
                if (q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0 && !b.Kraje.contains(klucz))
                    b.Kraje.insert(klucz, krajId);
            }
            q.Close();
            b.KrajeWczytane = true;
        }
        // The contractor's own country is kept when it bears the name, whatever country comes first.
        const QString klucz = TIndeksNazw::Klucz(nazwa);
        if (biezacyId > 0 && b.KluczeKrajow.value(biezacyId) == klucz)
            return biezacyId;
        const int id = b.Kraje.value(klucz, -1);
        if (id > 0)
            return id;
        ZapiszPominietegoKontrahenta(u"W bazie nie ma takiego kraju"_s, false);
        return -1;
    } catch (...) {
        return -1;
    }
}

int TQorAktual::ZnajdzGrupeAkcyzowa(const QString& nazwa, const QString& kod)
{
    FOdmowaSlownika.clear();
    if (nazwa.isEmpty() || kod.isEmpty())
        return -1;
    TBuforSlownikow& b = Slowniki();
    try {
        if (!b.ListaGrupAkcyzowych || !b.GrupaAkcyzowa)
            b.WczytajGrupyAkcyzowe();
        const TIndeksNazw& indeks = b.GrupyAkcyzowe;
        if (indeks.Wiersz(nazwa) < 0 && indeks.WierszKlucza(kod) < 0 && NieaktualnyIndeks(indeks))
            b.WczytajGrupyAkcyzowe();
        const int poNazwie = indeks.Wiersz(nazwa);
        const int poKodzie = indeks.WierszKlucza(kod);
        if (poNazwie >= 0 || poKodzie >= 0) {
            // The first row that matches either decides, as a walk of the list would.
            if (poNazwie == poKodzie)
                return indeks.Id(poNazwie);
            ZapiszPominietyTowar(u"Para: Nazwa i Kod grupy akcyzowej jest niepoprawna"_s, false);
            return -1;
        }
        TDmQORGrupaAkcyzowa& r = *b.GrupaAkcyzowa;
        r.Nowy();
        r.UstawNazwe(nazwa);
        r.UstawKod(kod);
        if (!NotujOdmoweSlownika(ZapiszGrupeAkcyzowa(r)))
            return -1;
        const int nowy = r.PodajId();
        PoDodaniu(
            b.GrupyAkcyzowe, nowy, r.PodajNazwe(), [&b] { b.WczytajGrupyAkcyzowe(); }, r.PodajKod());
        ++FLiczniki.DodaneGrupyAkcyzowe;
        return nowy;
    } catch (...) {
        if (FPrzerwanePrzezOperatora)
            throw;
        return -1;
    }
}

bool TQorAktual::SprawdzStawkeVat(qint16 stawka)
{
    TBuforSlownikow& b = Slowniki();
    if (!b.StawkiVat)
        b.WczytajStawkiVat();
    const auto jest = [&] {
        for (int i = 0; i < b.StawkiVat->PodajLiczbe(); ++i)
            if (qint16(b.StawkiVat->PodajStawke(i)) == stawka)
                return true;
        return false;
    };
    if (jest())
        return false;
    if (b.TransakcjaStawek != TransakcjaOdczytow()) {
        b.WczytajStawkiVat();
        if (jest())
            return false;
    }
    if (!FOpcje.Opcja(u"ParNoweStawki"_s, true)) {
        ZapiszPominietyTowar(u"Nie ma takiej stawki"_s, false);
        return true;
    }
    b.StawkiVat->DodajStawke(stawka);
    try {
        TPartiaZapisow::ZaPunktemZapisu(Baza(), u"ZapisSlownika"_s, [&] { b.StawkiVat->ZapiszDoBazy(Baza()); });
    } catch (...) {
        // The set holds the rate the database refused: as stored again.
        b.WczytajStawkiVat();
        throw;
    }
    // The rates held are those just written, unless the write ended the transaction they were read in.
    if (b.TransakcjaStawek != TransakcjaOdczytow())
        b.WczytajStawkiVat();
    ++FLiczniki.DodaneStawkiVat;
    return false;
}

bool TQorAktual::SprawdzKodWazony(const QString& kod)
{
    try {
        bool ok = false;
        const int prefiks = kod.left(2).toInt(&ok);
        if (!ok || kod.size() < 2 || !kod.at(0).isDigit() || !kod.at(1).isDigit())
            return false;
        const int stala = int(kod.indexOf(u'?')) + 1 - 3;
        TBuforSlownikow& b = Slowniki();
        // Read once a transaction: in the one it was read in no other program adds formats (the import's lock
        // keeps it waiting), and those added here join it.
        if (!b.ListaKodowWazonych || b.TransakcjaKodowWazonych != TransakcjaOdczytow())
            b.WczytajKodyWazone();
        TDmQORListaKodowWazonych& lista = *b.ListaKodowWazonych;
        TDmQORKodWazony& r = *b.KodWazony;
        // The rows hold the prefix and the length as the formats' records give them back: the list's
        // statement takes only the prefixes a record keeps, and a row added here is copied from its record.
        const int ile = lista.PodajIlosc();
        for (int i = 0; i < ile; ++i) {
            lista.UstawPozycje(i);
            if (lista.Query->FieldByName(u"Prefix"_s).GetAsInteger() == prefiks &&
                OdczytajCzescStala(lista.Query->FieldByName(u"CzescStala"_s).GetAsInteger()) == stala)
                return true;
        }
        if (!FOpcje.Opcja(u"ParNoweKodyWazone"_s, true)) {
            ZapiszPominietyTowar(u"Nie ma takiego kodu ważonego"_s, false);
            return false;
        }
        r.Nowy();
        r.UstawNazwe(u"KW typ "_s + QString::number(ile + 1));
        r.UstawPrefix(prefiks);
        r.UstawCzescStala(stala);
        r.UstawWartoscWKodzie(false);
        r.UstawDodatkowaKontrole(false);
        const quint64 przedZapisem = TransakcjaOdczytow();
        try {
            // Behind a savepoint: on a server a refused statement would leave the batch's transaction unable
            // to go on.
            TPartiaZapisow::ZaPunktemZapisu(Baza(), u"ZapisSlownika"_s, [&r] { r.Zapisz(); });
        } catch (const std::exception& e) {
            // The rollback to the savepoint marks the transaction changed, but it undid only the format the
            // list never held: the list still serves the transaction.
            if (b.TransakcjaKodowWazonych == przedZapisem)
                b.TransakcjaKodowWazonych = TransakcjaOdczytow();
            ZapiszPominietyTowar(u"Błąd zapisu formatu kodu ważonego: "_s + PrzyczynaBledu(e), false);
            return false;
        }
        if (b.TransakcjaKodowWazonych == TransakcjaOdczytow())
            lista.DodajWierszElementu(r);
        else
            b.WczytajKodyWazone();
        ++FLiczniki.DodaneFormatyKodowWazonych;
        return true;
    } catch (...) {
        return false;
    }
}

namespace QorAktual_Slowniki_detail
{

// Whether the file gives the parameter as it is kept stored: a save after the file's values would write it
// back unchanged. Any other case takes the parameter's load.
bool JakZapisany(const TBuforSlownikow::TParametrZapisany& zapisany, const TQorAktual::TParametrPliku& plik)
{
    if (zapisany.Zakres != plik.Zakres)
        return false;
    if (plik.Zakres)
        return plik.WartMin == zapisany.WartMin && plik.WartMax == zapisany.WartMax;
    for (const QString& tekst : plik.Wartosci)
        if (std::none_of(zapisany.Wartosci.cbegin(), zapisany.Wartosci.cend(),
                         [&tekst](const std::pair<int, QString>& w) { return w.second == tekst; }))
            return false;
    return true;
}

// The names as the connection keeps them: asked of its watch without a lowered copy.
const QStringList TabeleParametrow{u"parametr"_s, u"parwartosc"_s};

// The parameter as kept stored, while the mark the parameters are kept under still holds. Only where the
// transaction's reads hold (TBuforSlownikow::CzyOdczytyTrwale): elsewhere another program may change a
// parameter's values between two records, and each record loads it.
// Whether the connection wrote no parameters or values since the mark they are kept under.
bool ZnakParametrowTrwa(const TBuforSlownikow& b, TMSqlPolaczenie& polaczenie)
{
    return polaczenie.BezZapisowOd({b.ZnakParametrow.first, b.ZnakParametrow.second}, TabeleParametrow, -1);
}

// The parameter as kept stored where the transaction's reads hold, the mark asked already.
const TBuforSlownikow::TParametrZapisany* ZapisanyPrzyZnaku(const TBuforSlownikow& b, int parId)
{
    const auto z = b.ParametryZapisane.constFind(parId);
    return z == b.ParametryZapisane.cend() || !b.CzyOdczytyTrwale() ? nullptr : &*z;
}

const TBuforSlownikow::TParametrZapisany* ZapisanyParametr(TBuforSlownikow& b, TMSqlPolaczenie& polaczenie,
                                                           int parId)
{
    const auto* z = ZapisanyPrzyZnaku(b, parId);
    return z && ZnakParametrowTrwa(b, polaczenie) ? z : nullptr;
}

} // namespace QorAktual_Slowniki_detail

int TQorAktual::ZnajdzParametr(const TParametrPliku& plik)
{
    if (plik.Nazwa.isEmpty())
        return -1;
    TBuforSlownikow& b = Slowniki();
    // Inside a transaction that sees only its own writes, the list read in it holds what reading it again
    // would give until the connection writes to the parameters or their values otherwise than this look-up
    // does: what the look-up adds goes into the list's index, and its other writes rename nothing. The
    // parameters kept as loaded hold as long.
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    if (!b.ListaParametrow || !b.Parametr || !ZnakParametrowTrwa(b, polaczenie))
        b.WczytajParametry();
    TDmQORParametr& r = *b.Parametr;
    const int id = b.Parametry.Id(b.Parametry.Wiersz(plik.Nazwa));
    if (id > 0) {
        // The list's mark, asked above, holds for the parameters kept as stored as well.
        const auto z = b.ParametryZapisane.constFind(id);
        const bool trwale = b.CzyOdczytyTrwale();
        if (z != b.ParametryZapisane.cend() && trwale && JakZapisany(*z, plik))
            return id;
        r.Wczytaj(id);
        // A load that a save would write back unchanged is kept for the records after this one.
        if (trwale && r.CzyJakWczytany()) {
            TBuforSlownikow::TParametrZapisany& zapisany = b.ParametryZapisane[id];
            zapisany = {r.CzyZakres(), r.PodajWartMin(), r.PodajWartMax(), {}};
            for (int i = 0; i < r.PodajLiczbeWartosci(); ++i)
                zapisany.Wartosci.append({r.PodajWartosc(i), r.PodajTekstWartosci(i)});
        }
        if (r.CzyZakres() != plik.Zakres) {
            ZapiszPominietyTowar(u"Istniejący parametr ma inny typ"_s, false);
            return -1;
        }
    } else {
        if (!FOpcje.Opcja(u"ParNoweParametry"_s, true)) {
            ZapiszPominietyTowar(u"Nie ma takiego parametru"_s, false);
            return -1;
        }
        r.Nowy();
        r.UstawNazwe(plik.Nazwa);
        r.UstawZakres(plik.Zakres);
    }
    if (plik.Zakres) {
        r.UstawWartMin(plik.WartMin);
        r.UstawWartMax(plik.WartMax);
    } else {
        // Goods hold values by their numbers: a stored value keeps its number
        // and stays even when the file no longer lists it; a new text is
        // appended with a number of its own.
        for (const QString& tekst : plik.Wartosci) {
            bool jest = false;
            for (int i = 0; i < r.PodajLiczbeWartosci() && !jest; ++i)
                jest = r.PodajTekstWartosci(i) == tekst;
            if (!jest)
                r.DodajWartosc(tekst);
        }
    }
    // A file that gives the parameter as it is stored has nothing to rewrite: no save, so no stamp, and the
    // list as read above still holds.
    if (id > 0 && r.CzyJakWczytany())
        return id;
    b.ParametryZapisane.remove(id);
    r.Zapisz();
    const int wynik = r.PodajId();
    if (id <= 0) {
        PoDodaniu(b.Parametry, wynik, r.PodajNazwe(), [&b] { b.WczytajParametry(); });
        ++FLiczniki.DodaneParametry;
    }
    b.ZapamietajZnakParametrow();
    return wynik;
}

std::optional<int> TQorAktual::ParametrZapisany(const TParametrPliku& plik)
{
    // ZnajdzParametr's first steps, where they go without a read: the list as it holds, and the parameter
    // kept as stored and as the file gives it.
    TBuforSlownikow& b = Slowniki();
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    if (plik.Nazwa.isEmpty() || !b.ListaParametrow || !b.Parametr || !ZnakParametrowTrwa(b, polaczenie))
        return std::nullopt;
    const int id = b.Parametry.Id(b.Parametry.Wiersz(plik.Nazwa));
    if (id <= 0)
        return std::nullopt;
    // The mark, asked above, holds for the parameters kept as stored as well.
    const auto* z = ZapisanyPrzyZnaku(b, id);
    if (z == nullptr || !JakZapisany(*z, plik))
        return std::nullopt;
    return id;
}

int TQorAktual::PodajNumerWartosci(int parId, const QString& tekst)
{
    TBuforSlownikow& b = Slowniki();
    if (!b.Parametr)
        b.WczytajParametry();
    // A parameter kept as stored answers as its load would.
    if (const auto* z = ZapisanyParametr(b, Baza().GetPolaczenie(), parId)) {
        for (const auto& [numer, t] : z->Wartosci)
            if (t == tekst)
                return numer;
        return -1;
    }
    TDmQORParametr& r = *b.Parametr;
    if (r.PodajId() != parId)
        r.Wczytaj(parId);
    for (int i = 0; i < r.PodajLiczbeWartosci(); ++i)
        if (r.PodajTekstWartosci(i) == tekst)
            return r.PodajWartosc(i);
    return -1;
}

int TQorAktual::PodajPierwszaWartosc(int parId)
{
    TBuforSlownikow& b = Slowniki();
    if (!b.Parametr)
        b.WczytajParametry();
    if (const auto* z = ZapisanyParametr(b, Baza().GetPolaczenie(), parId))
        return z->Wartosci.isEmpty() ? 0 : z->Wartosci.front().first;
    TDmQORParametr& r = *b.Parametr;
    if (r.PodajId() != parId)
        r.Wczytaj(parId);
    return r.PodajLiczbeWartosci() > 0 ? r.PodajWartosc(0) : 0;
}
