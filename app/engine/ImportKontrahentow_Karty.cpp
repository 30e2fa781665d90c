#include "app/engine/ImportKontrahentow.h"

#include "app/engine/Karta.h"
#include "app/engine/QorAktual.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "customers/DmQORKontoLoj.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace ImportKontrahentow_Karty_detail
{

constexpr int OpcjaKart = 36;
constexpr int OpcjaKontaMatki = 39;
constexpr int MaksTypKarty = 99;
// The name the field gives the account it uses.
const QString NazwaKonta = u"Konto lojalnościowe"_s;

// A stored contractor's account that field 43 fills, and that account's cards: looked up record by record,
// and read ahead by the same texts for a batch's stored contractors
// (TImportKontrahentow::CzytajKontaZawczasu).
const QString KontoKontrahenta =
    u"select KontoId, Nazwa from KontoLoj where KontrId = :KontrId order by KontoId"_s;
// The parent account of a stored account, looked up where the field names a parent's card.
const QString KontoMatki =
    u"select StareKontoId from PowKontLoj where NoweKontoId = :NoweKontoId and RodzajPow = 0"_s;
const QString KartyKonta =
    u"select KartaId, KodKarty, WaznaOd, WaznaDo, Uniewazniono, TypKarty, Posiadacz, Opis1, "
    "Opis2 from KartaLoj where KontoId = :KontoId order by KartaId"_s;

// A card as stored or as the file gives it; a date without a value is none.
struct TWartosciKarty {
    QString Kod;
    QDateTime WaznaOd;
    QDateTime WaznaDo;
    QDateTime Uniewazniono;
    int Typ = 0;
    QString Posiadacz;
    QString Opis1;
    QString Opis2;
    int KartaId = -1;
};

// A card's date as the contractor's card columns weigh it.
TDateTime KartaKontrahenta(const QDateTime& d)
{
    return d.isValid() ? TDateTime::FromQDateTime(d) : TDateTime();
}

QVariant Data(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

// A card's row written by the statement, its values bound where the call holds them (no map built for each
// card), in the order of its markers: the insert names the account first, the update the card last.
void ZapiszKarte(const TQORBazaDanych& baza, const QString& sql, const QString& nazwaId, int id,
                 const TWartosciKarty& k, bool idNaKoncu)
{
    static const QString nazwy[] = {u"Typ"_s,   u"Kod"_s,       u"Od"_s,    u"Do"_s,
                                    u"Uniew"_s, u"Posiadacz"_s, u"Opis1"_s, u"Opis2"_s};
    const QVariant wartosci[] = {k.Typ,       k.Kod,   Data(k.WaznaOd), Data(k.WaznaDo), Data(k.Uniewazniono),
                                 k.Posiadacz, k.Opis1, k.Opis2};
    const QVariant wartoscId(id);
    TMSqlWskazaniaWgKolejnosci parametry;
    if (!idNaKoncu)
        parametry.Dodaj(nazwaId, wartoscId);
    for (size_t i = 0; i < std::size(nazwy); ++i)
        parametry.Dodaj(nazwy[i], wartosci[i]);
    if (idNaKoncu)
        parametry.Dodaj(nazwaId, wartoscId);
    baza.GetPolaczenie().WykonajWKolejce(sql, parametry);
}

int CzescDaty(const QString& tekst, int od, int dlugosc)
{
    bool ok = false;
    const int n = QStringView(tekst).mid(od, dlugosc).toInt(&ok);
    return ok ? n : -1;
}

// A date cell as a data set's date field reads it; none for an empty cell.
QDateTime DataKomorki(const QVariant& komorka)
{
    return TMField::CzyNull(komorka) ? QDateTime() : TMField::NaDateTime(komorka).ToQDateTime();
}

TDateTime Termin(const QDateTime& d)
{
    return d.isValid() ? TDateTime::FromQDateTime(d) : TDateTime();
}

// The cards of a stored account in the order of their ids, taken off the cursor in the columns' order of
// KartyKonta.
void CzytajKartyKonta(TMSqlPolaczenie& polaczenie, int konto, std::vector<TWartosciKarty>& karty)
{
    static const QString NazwaId = u"KontoId"_s;
    // Bound as a query binds a whole number: the read buffer knows an answer by its values' types too.
    const QVariant id{qlonglong(konto)};
    TMSqlWskazaniaWgKolejnosci parametry;
    parametry.Dodaj(NazwaId, id);
    const auto kursor = polaczenie.Otworz(KartyKonta, parametry);
    for (QVariantList w; kursor->Nastepny(w);)
        if (w.size() >= 9)
            karty.push_back({TMField::NaTekst(w[1]), DataKomorki(w[2]), DataKomorki(w[3]), DataKomorki(w[4]),
                             TMField::NaInt(w[5]), TMField::NaTekst(w[6]), TMField::NaTekst(w[7]),
                             TMField::NaTekst(w[8]), TMField::NaInt(w[0])});
}

// The card as the choice of the account's current card sees it.
TDmQORKontoLoj::TKartaDoWyboru DoWyboru(const TWartosciKarty& k)
{
    return {k.Kod, TDmQORKontoLoj::PodajKoniecWaznosci(Termin(k.Uniewazniono), Termin(k.WaznaDo)), k.KartaId,
            k.Typ};
}

// What is wrong with a field 43, if anything.
enum class TBladPola { Brak, BezSegmentu, Blad };

// A field 43 taken apart: its parent's card code and its cards (none for an empty list).
TBladPola RozbierzPole(const QString& tekst, QString& kodMatki, std::vector<TKarta>& karty)
{
    const qsizetype srednik = tekst.indexOf(u");("_s);
    if (srednik < 0)
        return TBladPola::BezSegmentu;
    const qsizetype nawias = tekst.indexOf(u'(');
    const QString segment = tekst.mid(nawias + 1, srednik - nawias - 1);
    const qsizetype kreska = segment.indexOf(u'|');
    kodMatki = (kreska < 0 ? segment : segment.left(kreska)).trimmed();
    const QString lista = tekst.mid(srednik + 2);
    const int liczba = TQorAktual::PoliczElementyPola(lista);
    if (liczba < 0)
        return TBladPola::Blad;
    if (liczba == 0)
        return TBladPola::Brak;
    return TQorAktual::RozbierzKarty(lista, karty, liczba) == liczba ? TBladPola::Brak : TBladPola::Blad;
}

// Whether a code matches in any letter case only itself: without letters (ASCII alone, whose capitals
// both engines agree on), the check's comparison of capitals is one of the codes as they are, and the
// batch's read can keep its holders by the code's own text.
bool BezLiter(const QString& kod)
{
    return std::all_of(kod.cbegin(), kod.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 && !((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'));
    });
}

// A field 43 taken apart, as RozbierzPole gives it.
struct TRozbiorPola {
    TBladPola Blad = TBladPola::Brak;
    QString KodMatki;
    std::vector<TKarta> Karty;
};

const QString TabelaKart = u"kartaloj"_s;
const QString TabelaKont = u"kontoloj"_s;

} // namespace ImportKontrahentow_Karty_detail

using namespace ImportKontrahentow_Karty_detail;

// The batch's read of the card codes' holders. It stands for the check while the transaction it was read in
// goes on and nothing wrote the cards' or the accounts' tables since but the run's own card steps, which
// take the mark anew after their writes; a code those steps wrote is left to the check itself, so that a
// code two records give, or one a record changes, is asked of the database as it always was. Another
// program's card comes between two batches: each batch reads anew under the import's lock.
struct TImportKontrahentow::TKartyPartii {
    TMSqlPolaczenie::TZnakZapisow Znak;
    // By the code: the account and the contractor of each card that holds it (an active account's, without an
    // end of validity), in the order of the cards.
    QHash<QString, std::vector<std::pair<int, int>>> Posiadacze;
    // The codes read and not written since.
    QSet<QString> Kody;
    // By the exact code of a parent the batch's fields name: the accounts of the cards that hold it, in the
    // order of the cards, with those the batch's steps added.
    QHash<QString, std::vector<int>> KontaKodow;

    bool Dobra(TMSqlPolaczenie& polaczenie) const
    {
        return polaczenie.BezZapisowOd(Znak, {TabelaKart, TabelaKont}, -1);
    }
};

// Taking a field apart depends on its text alone: what the batch's read took apart stands for the batch.
struct TImportKontrahentow::TRozbioryKart {
    QHash<QString, TRozbiorPola> Pola;
};

void TImportKontrahentow::CzytajKontaZawczasu(const QVariantList& idy)
{
    // A write of an account names its contractor, one of a card its account: the others' answers stay.
    TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
    polaczenie.UstawKluczOdczytu(KontoKontrahenta, u"KontrId"_s, u"KontoId"_s, {TabelaKont});
    polaczenie.UstawKluczOdczytu(KartyKonta, u"KontoId"_s, u"KartaId"_s, {TabelaKart});
    static const TMSqlOdczytZawczasu konta{
        KontoKontrahenta,
        u"KontrId"_s,
        {},
        u"select KontoId, Nazwa, KontrId as Wartosc from KontoLoj where KontrId in (:Lista) order by KontoId"_s};
    static const TMSqlOdczytZawczasu karty{
        KartyKonta,
        u"KontoId"_s,
        {},
        u"select KartaId, KodKarty, WaznaOd, WaznaDo, Uniewazniono, TypKarty, Posiadacz, Opis1, Opis2, "
        "KontoId as Wartosc from KartaLoj where KontoId in (:Lista) order by KartaId"_s};
    konta.Przeczytaj(polaczenie, idy);
    // The account each record will take, as its look-up answers now from memory.
    QVariantList kontaIdy;
    for (const QVariant& id : idy)
        if (const QVariantList w = polaczenie.PierwszyWiersz(KontoKontrahenta, {{u"KontrId"_s, id}});
            !w.isEmpty())
            kontaIdy.append(qlonglong(w.value(0).toLongLong()));
    if (kontaIdy.isEmpty())
        return;
    karty.Przeczytaj(polaczenie, kontaIdy);
    polaczenie.UstawKluczOdczytu(KontoMatki, u"NoweKontoId"_s, u"NoweKontoId"_s, {u"powkontloj"_s});
    static const TMSqlOdczytZawczasu matki{
        KontoMatki,
        u"NoweKontoId"_s,
        {},
        u"select StareKontoId, NoweKontoId as Wartosc from PowKontLoj where NoweKontoId in (:Lista) and RodzajPow = 0"_s};
    matki.Przeczytaj(polaczenie, kontaIdy);
}

void TImportKontrahentow::CzytajKartyZawczasu(const QStringList& pola)
{
    FKartyPartii.reset();
    FRozbioryKart.reset();
    if (pola.isEmpty() || !Wybrane(43))
        return;
    TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
    polaczenie.ObserwujZapisy(TabelaKart);
    polaczenie.ObserwujZapisy(TabelaKont);
    auto karty = std::make_shared<TKartyPartii>();
    karty->Znak = polaczenie.PodajZnakZapisow();
    if (karty->Znak.Transakcja == 0)
        return;
    QVariantList kody, matki;
    auto rozbiory = std::make_shared<TRozbioryKart>();
    for (const QString& pole : pola) {
        if (rozbiory->Pola.contains(pole))
            continue;
        TRozbiorPola& r = rozbiory->Pola[pole];
        r.Blad = RozbierzPole(pole, r.KodMatki, r.Karty);
        if (r.Blad != TBladPola::Brak || r.Karty.empty())
            continue;
        const QString& kodMatki = r.KodMatki;
        for (const TKarta& karta : r.Karty)
            if (!karta.KodKarty.isEmpty() && BezLiter(karta.KodKarty) && !karty->Kody.contains(karta.KodKarty)) {
                karty->Kody.insert(karta.KodKarty);
                kody.append(karta.KodKarty);
            }
        if (!kodMatki.isEmpty() && kodMatki != u"-1"_s && !karty->KontaKodow.contains(kodMatki)) {
            karty->KontaKodow.insert(kodMatki, {});
            matki.append(kodMatki);
        }
    }
    if (!matki.isEmpty())
        TMSqlOdczytZawczasu::CzytajListe(
            polaczenie, u"select KodKarty, KontoId from KartaLoj where KodKarty in (:Lista) order by KartaId"_s, matki,
            [&](TMSqlKursor& kursor) {
                QVariantList wiersz;
                while (kursor.Nastepny(wiersz))
                    if (wiersz.size() == 2)
                        if (const auto k = karty->KontaKodow.find(wiersz[0].toString()); k != karty->KontaKodow.end())
                            k->push_back(wiersz[1].toInt());
            });
    if (!kody.isEmpty())
        TMSqlOdczytZawczasu::CzytajListe(
            polaczenie,
            u"select upper(c.KodKarty), a.KontoId, a.KontrId from KartaLoj c join KontoLoj a on a.KontoId = c.KontoId "
            "where upper(c.KodKarty) in (:Lista) and a.Aktywne = 1 and c.WaznaDo is null and c.Uniewazniono is null "
            "order by c.KartaId"_s,
            // By the capitals the check compares, which are the code itself (a column of fixed width pads its own).
            kody, [&](TMSqlKursor& kursor) {
                QVariantList wiersz;
                while (kursor.Nastepny(wiersz))
                    if (wiersz.size() == 3)
                        karty->Posiadacze[wiersz[0].toString()].emplace_back(
                            wiersz[1].toInt(), TMField::CzyNull(wiersz[2]) ? -1 : wiersz[2].toInt());
            });
    FRozbioryKart = std::move(rozbiory);
    if (kody.isEmpty() && matki.isEmpty())
        return;
    // Nothing came between the read and its mark.
    if (karty->Dobra(polaczenie)) {
        karty->Znak = polaczenie.PodajZnakZapisow();
        FKartyPartii = std::move(karty);
    }
}

int TImportKontrahentow::KontoKartyMatki(const QString& kod) const
{
    // Known when the code holds at most one card: of more, the look-up gives whichever the server reads first.
    if (FKartyPartii && FKartyPartii->Dobra(P.Baza().GetPolaczenie()))
        if (const auto k = FKartyPartii->KontaKodow.constFind(kod); k != FKartyPartii->KontaKodow.cend() && k->size() <= 1)
            return k->empty() ? -1 : k->front();
    return P.ZnajdzKontoPoKodzieKarty(kod);
}

bool TImportKontrahentow::PosiadaczeZPartii(const QString& kod, std::vector<std::pair<int, int>>& posiadacze) const
{
    if (!FKartyPartii || !FKartyPartii->Kody.contains(kod) || !FKartyPartii->Dobra(P.Baza().GetPolaczenie()))
        return false;
    if (const auto p = FKartyPartii->Posiadacze.constFind(kod); p != FKartyPartii->Posiadacze.cend())
        posiadacze = *p;
    else
        posiadacze.clear();
    return true;
}

bool TImportKontrahentow::DataKarty(const QString& tekst, QDateTime& data)
{
    data = QDateTime();
    if (tekst.isEmpty() || tekst == u"0"_s)
        return true;
    const bool zKropkami = tekst.contains(u'.');
    const QDate d = zKropkami ? QDate(CzescDaty(tekst, 6, 4), CzescDaty(tekst, 3, 2), CzescDaty(tekst, 0, 2))
                              : QDate(CzescDaty(tekst, 0, 4), CzescDaty(tekst, 4, 2), CzescDaty(tekst, 6, 2));
    if (!d.isValid())
        return false;
    data = d.startOfDay();
    return true;
}

void TImportKontrahentow::PoleKart()
{
    if (!Wybrane(43) || Pole(43).isEmpty())
        return;
    const TRozbiorPola* rozbior = nullptr;
    if (FRozbioryKart)
        if (const auto r = FRozbioryKart->Pola.constFind(Pole(43)); r != FRozbioryKart->Pola.cend())
            rozbior = &*r;
    TRozbiorPola wlasny;
    if (!rozbior) {
        wlasny.Blad = RozbierzPole(Pole(43), wlasny.KodMatki, wlasny.Karty);
        rozbior = &wlasny;
    }
    const QString& kodMatki = rozbior->KodMatki;
    const std::vector<TKarta>& karty = rozbior->Karty;
    switch (rozbior->Blad) {
    case TBladPola::BezSegmentu:
        Notuj(u"Brak segmentu (konto matka)"_s);
        return;
    case TBladPola::Blad:
        Notuj(u"Błąd w polu *Konta lojalnościowe*"_s);
        return;
    case TBladPola::Brak:
        break;
    }
    if (karty.empty())
        return;

    TDmQORKontrahent& k = *FKontrahent;
    TQORBazaDanych& baza = P.Baza();
    // The account's id once it is stored: a new account gets it at the save.
    auto konto = std::make_shared<int>(-1);
    QString nazwaKonta;
    std::vector<TWartosciKarty> zapisane;
    // Read off the cursor, cell by cell, as the batch's read ahead keeps the rows: no data set is built for
    // the account's row and its few cards.
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    if (!FNowy)
        if (const QVariantList w =
                polaczenie.PierwszyWiersz(KontoKontrahenta, {{u"KontrId"_s, qlonglong(k.PodajId())}});
            w.size() >= 2) {
            *konto = TMField::NaInt(w[0]);
            nazwaKonta = TMField::NaTekst(w[1]);
        }
    const bool noweKonto = *konto < 0;
    if (!noweKonto)
        CzytajKartyKonta(polaczenie, *konto, zapisane);
    // The head office's options bind only a shop's stored account: they are asked (and, in a shop, read again)
    // for that one alone, once a record; elsewhere the answer would go unused.
    std::optional<TQORReplPolaKth> opcje;
    auto wolno = [&](int opcja) {
        if (noweKonto || !FSklep)
            return true;
        if (!opcje)
            opcje = PodajOpcjeReplikacjiKontrahentow(&P.Wykazy());
        return !opcje->Zawiera(opcja);
    };
    const size_t b = zapisane.size();
    std::vector<std::function<void(int)>> kroki;
    size_t dodane = 0;
    bool koniec = false;
    // The cards the account holds as the field goes on: the stored ones, then those added.
    std::vector<TWartosciKarty> wKoncie = zapisane;
    QStringList kodyPola;
    for (const TKarta& karta : karty) {
        // Each text to what its column of the cards keeps.
        const auto przyciety = [&](const QString& tekst, const QString& kolumna) {
            return P.PrzytnijDoKolumny(tekst, u"KartaLoj"_s, kolumna, RekordKontrahenta, 43);
        };
        TWartosciKarty w{przyciety(karta.KodKarty, u"KodKarty"_s),
                         {},
                         {},
                         {},
                         0,
                         przyciety(karta.Posiadacz, u"Posiadacz"_s),
                         przyciety(karta.Opis1, u"Opis1"_s),
                         przyciety(karta.Opis2, u"Opis2"_s)};
        if (!DataKarty(karta.WaznaOd, w.WaznaOd)) {
            Notuj(u"Błąd w polu 'waznaOd' karty klienta"_s);
            koniec = true;
        } else if (!DataKarty(karta.WaznaDo, w.WaznaDo)) {
            Notuj(u"Błąd w polu 'waznaDo' karty klienta"_s);
            koniec = true;
        } else if (!DataKarty(karta.Uniewazniono, w.Uniewazniono)) {
            Notuj(u"Błąd w polu 'uniewazniono' karty klienta"_s);
            koniec = true;
        }
        if (koniec)
            break;
        // A code the field gives twice is one card: the second is in conflict with the first, which is not
        // stored yet for the database's check to find.
        if (kodyPola.contains(w.Kod, Qt::CaseInsensitive)) {
            Notuj(u"Karta klienta z kodem %1 jest w konflikcie z inną kartą"_s.arg(w.Kod));
            continue;
        }
        kodyPola << w.Kod;
        // The card check's rule, on the holders of the code as the batch read them or as the database holds
        // them now: open-ended cards of active accounts. The contractor's own are its cards in memory (its
        // accounts' cards the field does not change, and those it changed are cards of this field, above);
        // the others answer the database's half.
        ++FSprawdzeniaKart;
        std::vector<std::pair<int, int>> posiadacze;
        if (!PosiadaczeZPartii(w.Kod, posiadacze)) {
            TKMQuery& q = P.Zapytanie();
            q.SetSQL(u"select a.KontoId, a.KontrId from KartaLoj c join KontoLoj a on a.KontoId = c.KontoId "
                     "where upper(c.KodKarty) = upper(:Kod) and a.Aktywne = 1 "
                     "and c.WaznaDo is null and c.Uniewazniono is null order by c.KartaId"_s);
            q.ParamByName(u"Kod"_s).SetAsString(w.Kod);
            q.Open();
            for (q.First(); !q.GetEof(); q.Next())
                posiadacze.emplace_back(q.FieldByName(u"KontoId"_s).GetAsInteger(),
                                        q.FieldByName(u"KontrId"_s).GetAsId());
            q.Close();
        }
        const int kontrahent = FNowy ? -1 : k.PodajId();
        std::vector<TDmQORKontoLoj::TKartaDoWyboru> wlasne;
        TDmQORKontoLoj::TKodWBazie wBazie;
        for (const auto& [kontoId, kontrId] : posiadacze) {
            if (kontrahent >= 0 && kontrId == kontrahent)
                wlasne.push_back({w.Kod, TDateTime()});
            // Left out as the database's half leaves them: an account without a contractor matches no other.
            else if (wBazie.Wolny && (kontrahent < 0 || kontrId >= 0))
                wBazie = {false, kontrId};
        }
        int inny = -1;
        TDateTime wolnaOd;
        if (!TDmQORKontoLoj::SprawdzKodKarty(&P.Wykazy(), w.Kod, inny, wlasne, kontrahent, wolnaOd, &wBazie)) {
            Notuj(inny >= 1 ? u"Karta klienta z kodem %1 jest w konflikcie z kartą klienta z KontrId=%2"_s
                                  .arg(w.Kod)
                                  .arg(inny)
                            : u"Karta klienta z kodem %1 jest w konflikcie z inną kartą"_s.arg(w.Kod));
            continue;
        }
        // A type is a number of 0 to 99. Without one a new card takes the account's default type, as the
        // account record adds a card, and a card the account holds keeps its own.
        std::optional<int> typ;
        if (!karta.TypKarty.isEmpty()) {
            bool ok = false;
            const int n = karta.TypKarty.toInt(&ok);
            if (ok && n >= 0 && n <= MaksTypKarty)
                typ = n;
            else
                P.NotujPole(RekordKontrahenta, 43,
                            u"typ karty %1 %2 nie jest liczbą od 0 do 99"_s.arg(
                                w.Kod, TxTools::Cytat(karta.TypKarty)));
        }
        size_t m = 0;
        while (m < b && zapisane[m].Kod != w.Kod)
            ++m;
        if (m == b) {
            if (!wolno(OpcjaKart)) {
                Notuj(u"Nie można dodawać nowych kart do istniejącego konta"_s);
                continue;
            }
            ++FZmiany;
            ++dodane;
            if (typ) {
                w.Typ = *typ;
            } else {
                std::vector<TDmQORKontoLoj::TKartaDoWyboru> doWyboru;
                for (const TWartosciKarty& z : wKoncie)
                    doWyboru.push_back(DoWyboru(z));
                w.Typ = TDmQORKontoLoj::DomyslnyTypKarty(doWyboru);
            }
            wKoncie.push_back(w);
            if (FKartyPartii)
                FKartyPartii->Kody.remove(w.Kod);
            kroki.push_back([this, &baza, konto, w](int) {
                ZapiszKarte(
                    baza,
                    u"insert into KartaLoj (KontoId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, "
                    "Posiadacz, Opis1, Opis2) values (:Konto, :Typ, :Kod, :Od, :Do, :Uniew, :Posiadacz, "
                    ":Opis1, :Opis2)"_s,
                    u"Konto"_s, *konto, w, false);
                // A parent code of the batch now has this card too.
                if (FKartyPartii)
                    if (const auto k = FKartyPartii->KontaKodow.find(w.Kod); k != FKartyPartii->KontaKodow.end())
                        k->push_back(*konto);
            });
            continue;
        }
        const TWartosciKarty& z = zapisane[m];
        w.Typ = typ.value_or(z.Typ);
        if (w.Typ == z.Typ && w.WaznaOd == z.WaznaOd && w.WaznaDo == z.WaznaDo &&
            w.Uniewazniono == z.Uniewazniono && w.Posiadacz == z.Posiadacz && w.Opis1 == z.Opis1 &&
            w.Opis2 == z.Opis2)
            continue;
        ++FZmiany;
        w.KartaId = z.KartaId;
        wKoncie[m] = w;
        if (FKartyPartii)
            FKartyPartii->Kody.remove(w.Kod);
        kroki.push_back([&baza, w](int) {
            ZapiszKarte(
                baza,
                u"update KartaLoj set TypKarty = :Typ, KodKarty = :Kod, WaznaOd = :Od, WaznaDo = :Do, "
                "Uniewazniono = :Uniew, Posiadacz = :Posiadacz, Opis1 = :Opis1, Opis2 = :Opis2 "
                "where KartaId = :Id"_s,
                u"Id"_s, w.KartaId, w, true);
        });
    }
    const size_t liczbaKart = b + dodane;
    // An account left without cards is not stored, so no change: a field whose every card is refused leaves
    // the contractor as he was.
    if (liczbaKart == 0)
        return;
    if (noweKonto)
        ++FZmiany;
    FStalyKlient = true;
    bool zmianaKonta = !kroki.empty();
    FKartyZmienione = zmianaKonta;
    // The new account is the contractor's only one, active by default, and the id taken in this transaction
    // has no other cards.
    if (FNowy && noweKonto) {
        FKartyKontrahenta.emplace();
        for (const TWartosciKarty& w : wKoncie)
            FKartyKontrahenta->push_back({w.Kod, w.Typ, KartaKontrahenta(w.WaznaDo),
                                          KartaKontrahenta(w.Uniewazniono), w.Uniewazniono.isValid()});
    }
    // The stored account takes the name back only where it lost it: a file read again writes nothing.
    const bool nazwaInna = nazwaKonta != NazwaKonta;
    kroki.insert(kroki.begin(), [&baza, konto, nazwaInna](int kontrId) {
        if (*konto < 0) {
            {
                // The new id is the connection's last insert: nothing of another thread may come between.
                std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
                *konto = int(baza.GetPolaczenie().WstawWKolejce(
                    u"insert into KontoLoj (KontrId, Nazwa, ZmianaStanu, Zmiana) "
                    "values (:Kontr, :Nazwa, getdate(), getdate())"_s,
                    TMSqlListaWgKolejnosci({{u"Kontr"_s, kontrId}, {u"Nazwa"_s, NazwaKonta}})));
            }
            // The row just written holds this contractor and the column's default type: no need to read it back.
            TDmQORKontoLoj::RejestrujZmianeKonta(baza, TDmQORKontoLoj::ZmianaDodania, *konto, kontrId,
                                                 TDmQORKontoLoj::TypKontaDomyslny);
        } else if (nazwaInna) {
            baza.ExecSQLWKolejce(u"update KontoLoj set Nazwa = :Nazwa where KontoId = :Id"_s,
                                 {{u"Id"_s, *konto}, {u"Nazwa"_s, NazwaKonta}});
        }
    });
    if (!koniec && kodMatki != u"-1"_s) {
        const int znalezione = KontoKartyMatki(kodMatki);
        int matka = -1;
        if (!noweKonto)
            if (const QVariantList w =
                    polaczenie.PierwszyWiersz(KontoMatki, {{u"NoweKontoId"_s, qlonglong(*konto)}});
                !w.isEmpty())
                matka = TMField::NaInt(w[0]);
        if (matka == -1 || (matka >= 1 && matka != znalezione)) {
            if (!wolno(OpcjaKontaMatki)) {
                Notuj(u"Nie można zmieniać pola 'Konto Matka'"_s);
            } else if (znalezione >= 1) {
                ++FZmiany;
                zmianaKonta = true;
                // The parent the field found, not looked up again: between the field and this step the record
                // writes only its own account's cards, none of which is its parent.
                kroki.push_back(
                    [this, konto, znalezione](int) { P.PowiazZKontemMatka(znalezione, *konto); });
            } else {
                FKodKartyMatki = kodMatki;
                FKontoCzekajace = [konto] { return *konto; };
            }
        }
    }
    // A new account is registered once, as added, with its cards and parent.
    if (zmianaKonta && !noweKonto)
        kroki.push_back([&baza, konto](int) {
            baza.ExecSQLWKolejce(u"update KontoLoj set Zmiana = getdate() where KontoId = :Id"_s,
                                 {{u"Id"_s, *konto}});
            TDmQORKontoLoj::RejestrujZmianeKonta(baza, TDmQORKontoLoj::ZmianaKonta, *konto);
        });
    // The field's steps write what the batch's read of the cards knows of: a mark good before a step is
    // taken anew after it.
    for (auto& krok : kroki)
        FDoZapisu.push_back([this, krok = std::move(krok)](int kontrId) {
            TMSqlPolaczenie& polaczenie = P.Baza().GetPolaczenie();
            const bool dobra = FKartyPartii && FKartyPartii->Dobra(polaczenie);
            krok(kontrId);
            if (dobra)
                FKartyPartii->Znak = polaczenie.PodajZnakZapisow();
        });
}

void TImportKontrahentow::PowiazKontaMatki()
{
    for (const auto& [kontoId, kod] : FKontaMatki)
        if (!kod.isEmpty() && kontoId > 0 && P.PowiazKontoLojalnosciowe(kod, kontoId))
            TDmQORKontoLoj::RejestrujZmianeKonta(P.Baza(), TDmQORKontoLoj::ZmianaKonta, kontoId);
    FKontaMatki.clear();
}

void TImportKontrahentow::AnalizujKartyPoPartii()
{
    // The card check above is prepared once a run, and the server keeps the plan it made over its first few
    // records, when the cards' tables looked empty: it read every account stored at each check, so a run of
    // new contractors with cards grew with the square of its size. Counted over the batches that check cards,
    // so that the plan is made again by the index on the capitalised code.
    if (FSprawdzeniaKart == 0)
        return;
    FSprawdzeniaKart = 0;
    FAnalizaKart.PoPartii(P.Baza());
}
