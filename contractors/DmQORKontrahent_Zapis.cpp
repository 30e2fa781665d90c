// Saving a contractor: the insert and the update that the element base runs inside the save's transaction.
#include "contractors/DmQORKontrahent.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/KluczeZdarzenOsob.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/UslugiKontrahenta.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_Zapis_detail
{

// Columns the insert and the update write from the record, in the order of the row.
const TDmQORKontrahent::TKolumna KolumnyWiersza[] = {
    TDmQORKontrahent::kAkwId,        TDmQORKontrahent::kNazwa,         TDmQORKontrahent::kNaPrzelewie1,
    TDmQORKontrahent::kNaPrzelewie2, TDmQORKontrahent::kSkrot,         TDmQORKontrahent::kUlica,
    TDmQORKontrahent::kNrDomu,       TDmQORKontrahent::kNrLokalu,      TDmQORKontrahent::kKod,
    TDmQORKontrahent::kPoczta,       TDmQORKontrahent::kMiasto,        TDmQORKontrahent::kTelefon,
    TDmQORKontrahent::kFax,          TDmQORKontrahent::kEMail,         TDmQORKontrahent::kBank,
    TDmQORKontrahent::kKonto,        TDmQORKontrahent::kNIP,           TDmQORKontrahent::kStaly,
    TDmQORKontrahent::kDostawca,     TDmQORKontrahent::kRabatDost,     TDmQORKontrahent::kFormaPlatDost,
    TDmQORKontrahent::kTermPlatDost, TDmQORKontrahent::kCzasRealZam,   TDmQORKontrahent::kProducent,
    TDmQORKontrahent::kOdbiorca,     TDmQORKontrahent::kRabatOdb,      TDmQORKontrahent::kFormaPlatOdb,
    TDmQORKontrahent::kTermPlatOdb,  TDmQORKontrahent::kMaxKredyt,     TDmQORKontrahent::kMaxPoTermPlat,
    TDmQORKontrahent::kNrAnalityki,  TDmQORKontrahent::kKodKontr,      TDmQORKontrahent::kZakPracChron,
    TDmQORKontrahent::kAktywny,      TDmQORKontrahent::kRezerwa1,      TDmQORKontrahent::kRezerwa2,
    TDmQORKontrahent::kIndeksCentr,  TDmQORKontrahent::kKontrKrajId,
};

// The names of KolumnyWiersza, in its order, looked up once: every save binds them all.
const std::array<const QString*, std::size(KolumnyWiersza)>& NazwyWiersza()
{
    static const auto nazwy = [] {
        std::array<const QString*, std::size(KolumnyWiersza)> n{};
        for (size_t i = 0; i < std::size(KolumnyWiersza); ++i)
            n[i] = &TDmQORKontrahent::NazwaKolumny(KolumnyWiersza[i]);
        return n;
    }();
    return nazwy;
}

const QString WstawKontrahenta =
    u"insert into Kontrahent (\r\n"
    " AkwId, Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot,\r\n"
    " Ulica, NrDomu, NrLokalu, Kod, Poczta, Miasto, Telefon, Fax, EMail, Bank, Konto,\r\n"
    " NIP, Staly, Osoba, Dostawca, RabatDost, FormaPlatDost, TermPlatDost, CzasRealZam, Producent,\r\n"
    " Odbiorca, RabatOdb, FormaPlatOdb, TermPlatOdb, MaxKredyt, MaxPoTermPlat,\r\n"
    " KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu,\r\n"
    " NrAnalityki, KodKontr, ZakPracChron, Aktywny, Rezerwa1, Rezerwa2, IndeksCentr, KontrKrajId, Zmiana)\r\n"
    "values (\r\n"
    " :AkwId, :Nazwa, :NaPrzelewie1, :NaPrzelewie2, :Skrot,\r\n"
    " :Ulica, :NrDomu, :NrLokalu, :Kod, :Poczta, :Miasto, :Telefon, :Fax, :EMail, :Bank, :Konto,\r\n"
    " :NIP, :Staly, :Osoba, :Dostawca, :RabatDost, :FormaPlatDost, :TermPlatDost, :CzasRealZam, :Producent,\r\n"
    " :Odbiorca, :RabatOdb, :FormaPlatOdb, :TermPlatOdb, :MaxKredyt, :MaxPoTermPlat,\r\n"
    " '', 0, getdate(), 0,\r\n"
    " :NrAnalityki, :KodKontr, :ZakPracChron, :Aktywny, :Rezerwa1, :Rezerwa2, :IndeksCentr, :KontrKrajId,"
    " getdate())"_s;

// The insert with the card columns a caller gives (TDmQORKontrahent::KolumnyKartyDodawanego): named last, as
// the save binds them after the row's values, so that every value is bound at its marker's place.
const QString& WstawKontrahentaZKarta()
{
    static const QString sql = [] {
        QString tekst = WstawKontrahenta;
        tekst.remove(u" KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu,\r\n"_s);
        tekst.remove(u" '', 0, getdate(), 0,\r\n"_s);
        tekst.replace(u"KontrKrajId, Zmiana)"_s,
                      u"KontrKrajId, Zmiana, KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu)"_s);
        tekst.replace(u" getdate())"_s,
                      u" getdate(), :KodKarty, :KartaAktywna, :TermWaznKarty, :PoziomRabatu)"_s);
        return tekst;
    }();
    return sql;
}

constexpr quint64 WszystkieKolumny = (quint64(1) << std::size(KolumnyWiersza)) - 1;
static_assert(std::size(KolumnyWiersza) < 64);

// The update of the columns the record changed (bit i: the i-th of the row), with or without its Osoba line:
// a column another program stored since the record was read keeps what it stored.
QString AktualizujKontrahenta(bool zOsoba, quint64 kolumny)
{
    QString sql = u"update Kontrahent\r\nset "_s;
    for (size_t i = 0; i < std::size(KolumnyWiersza); ++i) {
        const TDmQORKontrahent::TKolumna k = KolumnyWiersza[i];
        if (k == TDmQORKontrahent::kDostawca && zOsoba)
            sql += u"Osoba = :Osoba,\r\n    "_s;
        if (!(kolumny & (quint64(1) << i)))
            continue;
        const QString nazwa = TDmQORKontrahent::NazwaKolumny(k);
        sql += nazwa + u" = :"_s + nazwa + u",\r\n    "_s;
    }
    return sql + u"Zmiana = getdate()\r\nwhere KontrId = :KontrId"_s;
}

// Each text is built once, so each stays one prepared statement of the connection.
const QString& AktualizacjaKontrahenta(bool zOsoba, quint64 kolumny)
{
    static std::mutex blokada;
    static QHash<quint64, QString> teksty;
    const quint64 klucz = kolumny | (zOsoba ? quint64(1) << 63 : 0);
    std::lock_guard<std::mutex> zamek(blokada);
    auto it = teksty.constFind(klucz);
    if (it == teksty.constEnd())
        it = teksty.insert(klucz, AktualizujKontrahenta(zOsoba, kolumny));
    return it.value();
}

const QString WstawOpis = u"insert into KontrOpis (KontrId, Znaczenie, Tekst)\r\nvalues (:KontrId, :Znaczenie, :Tekst)"_s;

// The descriptions of a save go in inserts of many rows each, not one statement a row (a full contractor
// holds some sixty): at most this many a statement, whose markers every engine binds.
constexpr int WierszeWstawieniaOpisow = 100;

// The names of the i-th row's markers (the first row's are WstawOpis's own), made once: each save binds them.
struct TNazwyWierszaOpisu {
    QString Znaczenie;
    QString Tekst;
};
const std::vector<TNazwyWierszaOpisu>& NazwyWierszyOpisow()
{
    static const std::vector<TNazwyWierszaOpisu> nazwy = [] {
        std::vector<TNazwyWierszaOpisu> n{{u"Znaczenie"_s, u"Tekst"_s}};
        for (int i = 1; i < WierszeWstawieniaOpisow; ++i)
            n.push_back({u"Znaczenie%1"_s.arg(i), u"Tekst%1"_s.arg(i)});
        return n;
    }();
    return nazwy;
}

// The insert of `wiersze` descriptions (1 to WierszeWstawieniaOpisow). Each text is built once, so each stays
// one prepared statement of the connection.
const QString& WstawOpisy(int wiersze)
{
    static std::array<std::once_flag, WierszeWstawieniaOpisow + 1> zrobione;
    static std::array<QString, WierszeWstawieniaOpisow + 1> teksty;
    QString& sql = teksty[size_t(wiersze)];
    std::call_once(zrobione[size_t(wiersze)], [&] {
        sql = WstawOpis;
        const auto& nazwy = NazwyWierszyOpisow();
        for (int i = 1; i < wiersze; ++i)
            sql += u",\r\n(:KontrId, :"_s + nazwy[size_t(i)].Znaczenie + u", :"_s + nazwy[size_t(i)].Tekst +
                   u")"_s;
    });
    return sql;
}

// Codes the insert writes from the record's columns, never from its cached descriptions.
bool KodZKolumny(int kod)
{
    return kod == 10 || kod == 140 || kod == 141 || kod == 143 || kod == 145 || kod == 146;
}

QVariant IdLubNull(const TMField& pole)
{
    return pole.GetIsNull() || pole.GetAsInteger() < 0 ? QVariant() : QVariant(pole.GetAsInteger());
}

// The id as it was read, in the form IdLubNull writes it.
QVariant PoprzednieIdLubNull(const TMField& pole)
{
    return pole.GetWasNull() || pole.GetPreviousInteger() < 0 ? QVariant()
                                                              : QVariant(pole.GetPreviousInteger());
}

} // namespace DmQORKontrahent_Zapis_detail

using namespace DmQORKontrahent_Zapis_detail;

quint64 TDmQORKontrahent::ZmienioneKolumny() const
{
    quint64 kolumny = 0;
    for (size_t i = 0; i < std::size(KolumnyWiersza); ++i) {
        const TMField& pole = Pole(KolumnyWiersza[i]);
        bool zmiana = false;
        switch (pole.GetType()) {
        case ftString:
            zmiana = pole.GetAsString() != pole.GetPreviousString();
            break;
        case ftCurrency:
            zmiana = pole.GetAsCurrency() != pole.GetPreviousCurrency();
            break;
        default:
            // As written: an id below 0 is null, and a null number is 0.
            zmiana = pole.GetIsNull() != pole.GetWasNull() || pole.GetAsInteger() != pole.GetPreviousInteger();
            if (KolumnyWiersza[i] == kAkwId || KolumnyWiersza[i] == kKontrKrajId)
                zmiana = IdLubNull(pole) != PoprzednieIdLubNull(pole);
        }
        if (zmiana)
            kolumny |= quint64(1) << i;
    }
    return kolumny;
}

void TDmQORKontrahent::WartosciWiersza(bool nowy, const QVariant* osoba, quint64 kolumny,
                                       TMSqlWskazaniaWgKolejnosci& wartosci, QVariantList& zrobione) const
{
    static const QString NazwaOsoby = u"Osoba"_s;
    // Made in place: the values bound point into it.
    zrobione.clear();
    zrobione.resize(qsizetype(std::size(KolumnyWiersza)));
    // In the order the insert and the update name them, Osoba (when written) before Dostawca as there.
    wartosci.Rezerwuj(qsizetype(std::size(KolumnyWiersza)) + 2);
    const auto& nazwy = NazwyWiersza();
    qsizetype i = 0;
    for (const TKolumna k : KolumnyWiersza) {
        const QString& nazwa = *nazwy[size_t(i)];
        if (k == kDostawca && osoba)
            wartosci.Dodaj(NazwaOsoby, *osoba);
        if (!(kolumny & (quint64(1) << i))) {
            ++i;
            continue;
        }
        const TMField& pole = Pole(k);
        QVariant& v = zrobione[i++];
        switch (pole.GetType()) {
        case ftString:
            // A new row's transfer-name lines are never null; the other texts go as the row holds them.
            if ((k == kNaPrzelewie1 || k == kNaPrzelewie2) && nowy && pole.GetIsNull()) {
                v = QString();
                break;
            }
            wartosci.Dodaj(nazwa, pole.Komorka());
            continue;
        case ftCurrency:
            // A copy from a shop may hold nulls here; the row reads them as 0 anyway.
            v = QVariant::fromValue(pole.GetAsCurrency());
            break;
        default:
            v = k == kAkwId || k == kKontrKrajId ? IdLubNull(pole) : QVariant(pole.GetAsInteger());
        }
        wartosci.Dodaj(nazwa, v);
    }
}

void TDmQORKontrahent::SprawdzPrzedZapisem(int pomijanySklep)
{
    if (PodajNazwa().trimmed().isEmpty())
        throw EQORWDError(2839);
    if (!CzySklep())
        return;
    int sklepId = -1;
    QString nazwa, nrObcy;
    if (SzukajSklepuONumerze(Wykazy, PodajNrSklepu(), pomijanySklep, false, sklepId, nazwa, nrObcy))
        throw EQORWDError(2860);
}

void TDmQORKontrahent::ZapiszOpisyZPamieci(int id, bool nowy)
{
    static const QString NazwaId = u"KontrId"_s;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const QVariant kontrId(id);
    // Code and text of each row to write, in the rows' order; the values bound point into them. A full
    // contractor's fit in place.
    QVarLengthArray<QVariant, 2 * WierszeWstawieniaOpisow> wartosci;
    for (const TWierszOpisu& w : FOpisy) {
        const int kod = w.Kod;
        QString tekst = w.Tekst.trimmed();
        // A shop copy read as new brings the shop's "no automatic update" among its descriptions and not in
        // the column: written from them then, as one row either way.
        const bool zKolumny = KodZKolumny(kod) && (kod != 143 || !Pole(kAutoAktualizacja).GetIsNull());
        if (kod > MaksZnaczenie || kod == 10 || (nowy && zKolumny) || tekst.isEmpty())
            continue;
        wartosci.append(kod);
        wartosci.append(std::move(tekst));
    }
    const auto& nazwy = NazwyWierszyOpisow();
    for (qsizetype od = 0; od < wartosci.size(); od += 2 * WierszeWstawieniaOpisow) {
        const int wiersze = int(std::min<qsizetype>(WierszeWstawieniaOpisow, (wartosci.size() - od) / 2));
        // Each name once, in the order the statement first names it: the id is one value for every row.
        TMSqlWskazaniaWgKolejnosci wiersz;
        wiersz.Rezerwuj(1 + 2 * wiersze);
        wiersz.Dodaj(NazwaId, kontrId);
        for (int i = 0; i < wiersze; ++i) {
            wiersz.Dodaj(nazwy[size_t(i)].Znaczenie, wartosci[od + 2 * i]);
            wiersz.Dodaj(nazwy[size_t(i)].Tekst, wartosci[od + 2 * i + 1]);
        }
        polaczenie.WykonajWKolejce(WstawOpisy(wiersze), wiersz);
    }
}

void TDmQORKontrahent::ZapiszZmienioneOpisy(int id)
{
    const TOpisyWgKodu teraz = OpisyWPamieci();
    const TOpisyWgKodu& wczytane = *OpisyWczytane();
    const auto tekstKodu = [](const TOpisyWgKodu& opisy, int kod) -> const QString* {
        const auto it = std::lower_bound(opisy.cbegin(), opisy.cend(), kod,
                                         [](const auto& opis, int k) { return opis.first < k; });
        return it != opisy.cend() && it->first == kod ? &it->second : nullptr;
    };
    const auto zapisz = [&](int kod, const QString& tekst) {
        PodajBazeDanych()->ExecSQLWKolejce(
            u"delete from KontrOpis where KontrId = :KontrId and Znaczenie = :Znaczenie"_s,
            {{u"KontrId"_s, id}, {u"Znaczenie"_s, kod}});
        if (!tekst.isEmpty())
            ZapiszOpisKolumny(id, kod, tekst);
    };
    for (const auto& [kod, tekst] : teraz)
        if (const QString* w = tekstKodu(wczytane, kod); !w || *w != tekst)
            zapisz(kod, tekst);
    for (const auto& [kod, tekst] : wczytane)
        if (!tekstKodu(teraz, kod))
            zapisz(kod, QString());
}

void TDmQORKontrahent::ZapiszOsobyKontaktowe(int id)
{
    for (const QString& nazwisko : std::as_const(OsobyKontaktowe)) {
        const QString n = nazwisko.trimmed();
        if (!n.isEmpty())
            PodajBazeDanych()->ExecSQLWKolejce(u"insert into Osoba (KontrId, Nazwisko) values (:KontrId, :Nazwisko)"_s,
                                               {{u"KontrId"_s, id}, {u"Nazwisko"_s, n}});
    }
}

void TDmQORKontrahent::ZapiszZmienioneOsobyKontaktowe(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (const QString& nazwisko : std::as_const(OsobyKontaktoweWczytane))
        if (!OsobyKontaktowe.contains(nazwisko))
            baza.ExecSQLWKolejce(u"delete from Osoba where KontrId = :KontrId and Nazwisko = :Nazwisko"_s,
                                 {{u"KontrId"_s, id}, {u"Nazwisko"_s, nazwisko}});
    // A person another program added under the same name meanwhile is the same person.
    for (const QString& nazwisko : std::as_const(OsobyKontaktowe))
        if (!OsobyKontaktoweWczytane.contains(nazwisko) && !nazwisko.trimmed().isEmpty())
            baza.ExecSQLWKolejce(u"insert into Osoba (KontrId, Nazwisko)\r\n"
                                 "select :KontrId, cast(:Nazwisko as varchar(120))\r\n"
                                 "where not exists (select 1 from Osoba where KontrId = :KontrId and Nazwisko = :Nazwisko)"_s,
                                 {{u"KontrId"_s, id}, {u"Nazwisko"_s, nazwisko.trimmed()}});
}

void TDmQORKontrahent::DodajWierszSklepu(int id)
{
    PodajBazeDanych()->ExecSQL(
        u"insert into Sklep (SklepId, NrSklepu, NrSeryjny, WymImport, PelnyImport, MagId, Rola, KrajId)\r\n"
        "values (:SklepId, :NrSklepu, :NrSeryjny, null, 1, :MagId, :Rola, :KrajId)"_s,
        {{u"SklepId"_s, id},
         {u"NrSklepu"_s, PodajNrSklepu()},
         {u"NrSeryjny"_s, Pole(kNrSeryjny).GetValue()},
         {u"MagId"_s, IdLubNull(Pole(kMagId))},
         {u"Rola"_s, IdLubNull(Pole(kRola))},
         {u"KrajId"_s, IdLubNull(Pole(kKrajId))}});
}

void TDmQORKontrahent::ZapiszOpisKolumny(int id, int kod, const QString& tekst)
{
    PodajBazeDanych()->ExecSQLWKolejce(WstawOpis,
                                       {{u"KontrId"_s, id}, {u"Znaczenie"_s, kod}, {u"Tekst"_s, tekst}});
}

void TDmQORKontrahent::ZapiszPowiazania(int id, bool nowy)
{
    TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();
    uslugi.UzytkownicySklepu->ZapiszUzytkownikowSklepu(*this, id);
    if (WartosciParametrow)
        ZapiszWartosciParametrow(id, nowy);
    if (CzyZmienieniUzytkownicy)
        uslugi.UzytkownicySklepu->ZapiszOpiekunow(*this, id);
    const bool zmienionyUzytkownik =
        nowy ? PodajPowiazanyUzId() > 0 : Pole(kPowiazanyUzId).GetPreviousValue() != Pole(kPowiazanyUzId).GetValue();
    if (zmienionyUzytkownik)
        uslugi.UzytkownicySklepu->ZapiszPowiazanegoUzytkownika(*this, id);
}

int TDmQORKontrahent::Dodaj()
{
    // The save's events of the person follow one another's keys.
    TKluczeJednegoZapisu klucze;
    TQORBazaDanych& baza = *PodajBazeDanych();
    TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();
    if (baza.NumerProgramu() != ProgramCentralny) {
        ZapomnijPrzyZapisie = false;
        SprawdzPrzedZapisem(-1);
    }

    const bool osoba = CzyOsoba();
    const QVariant osobaZapisana = osoba ? QVariant(1) : QVariant();
    TMSqlWskazaniaWgKolejnosci wiersz;
    QVariantList zrobione;
    WartosciWiersza(true, &osobaZapisana, WszystkieKolumny, wiersz, zrobione);
    static const QString NazwaKodu = u"KodKarty"_s, NazwaAktywnej = u"KartaAktywna"_s,
                         NazwaTerminu = u"TermWaznKarty"_s, NazwaPoziomu = u"PoziomRabatu"_s;
    const std::optional<TKolumnyKarty>& karta = KolumnyKartyDodawanego;
    QVariant kodKarty, aktywna, termin, poziom;
    if (karta) {
        kodKarty = karta->Kod;
        aktywna = karta->Aktywna;
        termin = karta->Termin;
        poziom = karta->Poziom;
        wiersz.Dodaj(NazwaKodu, kodKarty);
        wiersz.Dodaj(NazwaAktywnej, aktywna);
        wiersz.Dodaj(NazwaTerminu, termin);
        wiersz.Dodaj(NazwaPoziomu, poziom);
    }
    int id = -1;
    {
        // The new id is the connection's last insert: nothing of another thread may come between.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        // The insert may wait in the queue: any later statement sends it first, and its failure, raised there,
        // still fails the whole save.
        id = int(
            baza.GetPolaczenie().WstawWKolejce(karta ? WstawKontrahentaZKarta() : WstawKontrahenta, wiersz));
    }

    if (FOpisyOtwarte)
        ZapiszOpisyZPamieci(id, true);

    if (osoba) {
        uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 81, -1);
        if (TypyOsob)
            for (int typ : TypyOsob->Values()) {
                baza.ExecSQLWKolejce(u"insert into KthTypOs (KontrId, TypOsId) values (:KontrId, :TypOsId)"_s,
                             {{u"KontrId"_s, id}, {u"TypOsId"_s, typ}});
                uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 84, typ);
            }
        if (ZgodyUdzielone != nullptr && !ZapomnijPrzyZapisie && TypyOsob && TypyOsob->GetCount() > 0)
            uslugi.ZgodyIDaneOsobowe->ZapiszZgody(*this, id, true);
    }

    ZapiszOsobyKontaktowe(id);
    ZapiszObiekty(id);
    uslugi.KontaLojalnosciowe->ZapiszKontaLoj(*this, id);
    if (!karta)
        uslugi.KontaLojalnosciowe->OdswiezKarteKontrahenta(Wykazy, id);
    if (NumeryRej)
        NumeryRej->Zapisz(Wykazy, id, false, true);
    if (CzySklep())
        DodajWierszSklepu(id);
    ZapiszPowiazania(id, true);

    if (CzyPracownik())
        ZapiszOpisKolumny(id, 140, u"1"_s);
    if (CzyPodmiotPowiazany())
        ZapiszOpisKolumny(id, 145, u"1"_s);
    if (PodajRodzajPodmiotu() > 0)
        ZapiszOpisKolumny(id, 146, QString::number(PodajRodzajPodmiotu()));
    if (!Pole(kAutoAktualizacja).GetIsNull())
        ZapiszOpisKolumny(id, 143, Tekst(kAutoAktualizacja));

    uslugi.CennikiIRabaty->ZapiszRabaty(*this, id);
    uslugi.Platnicy->ZapiszKontrahentowPlatnika(*this, id);
    ZapiszKontrahentowPlatnika(id);
    uslugi.BankiKrajeIWaluty->ZapiszKontaBankowe(*this, id);
    if (PodajTypDokOdbiorcy() >= 1)
        ZapiszOpisKolumny(id, 141, QString::number(PodajTypDokOdbiorcy()));

    baza.RejestrujZmiane(301, PodajTekstRol(), TabelaZmian, id, -1, QString());
    if (!CzyAktywny())
        baza.RejestrujZmiane(302, QString(), TabelaZmian, id, -1, QString());
    if (osoba)
        baza.RejestrujZmiane(312, QString(), TabelaZmian, id, -1, QString());

    uslugi.Sprawdzenia->RejestrujSprawdzenia(*this, id);
    if (ZapomnijPrzyZapisie)
        uslugi.ZgodyIDaneOsobowe->ZapomnijOsobe(Wykazy, id);
    // Last, and with the queued writes sent, so that a statement refused after the accounts leaves the list
    // with its edits to save again.
    if (FKontaBankowe) {
        baza.GetPolaczenie().WyslijKolejke();
        FKontaBankowe->PrzyjmijZapis();
    }
    return id;
}

TDmQORElement::TPrzywrocenie TDmQORKontrahent::ZapamietajStanZapisany()
{
    // A caller's rollback takes the descriptions back to what was stored before, as it takes the row.
    std::shared_ptr<TMacSetOfIntegers> typy;
    if (TypyOsobWczytane)
        typy = std::make_shared<TMacSetOfIntegers>(*TypyOsobWczytane);
    std::shared_ptr<const TListaNumerowRej> numery = NumeryRej ? NumeryRej->KopiaWczytanych() : nullptr;
    std::vector<std::pair<TQORKontrahenciPlatnika*, TQORKontrahenciPlatnika::TStanWczytany>> platnicy;
    for (TQORKontrahenciPlatnika* lista : {KontrahenciPlatnikaRodzaj1.get(), KontrahenciPlatnikaRodzaj2.get()})
        if (lista != nullptr)
            platnicy.emplace_back(lista, lista->PodajStanWczytany());
    return [this, wiersz = TDmQORElement::ZapamietajStanZapisany(), opisy = OpisyWczytane(),
            osoby = OsobyKontaktoweWczytane, typy, numery, platnicy = std::move(platnicy),
            opiekunowie = OpiekunowieWczytani, parametry = WartosciParametrowWczytane,
            uzytkownicy = UzytkownicySklepuWczytani] {
        wiersz();
        UzytkownicySklepuWczytani = uzytkownicy;
        OpiekunowieWczytani = opiekunowie;
        WartosciParametrowWczytane = parametry;
        for (const auto& [lista, stan] : platnicy)
            lista->PrzywrocStanWczytany(stan);
        FOpisyWczytane = opisy;
        FOpisyWczytaneWPamieci = false;
        OsobyKontaktoweWczytane = osoby;
        if (typy && TypyOsobWczytane)
            *TypyOsobWczytane = *typy;
        if (numery && NumeryRej)
            NumeryRej->PrzywrocWczytane(*numery);
    };
}

void TDmQORKontrahent::PoZapisie(int)
{
    Query->ApplyUpdates();
    // What was saved is what the next save compares with.
    if (FOpisyOtwarte && !CzyKopiaSklepu())
        FOpisyWczytaneWPamieci = true;
    if (FOsobyDoWczytania < 0)
        OsobyKontaktoweWczytane = OsobyKontaktowe;
    if (TypyOsob && TypyOsobWczytane)
        *TypyOsobWczytane = *TypyOsob;
    if (NumeryRej)
        NumeryRej->PrzyjmijZapis();
    for (TQORKontrahenciPlatnika* lista : {KontrahenciPlatnikaRodzaj1.get(), KontrahenciPlatnikaRodzaj2.get()})
        if (lista != nullptr)
            lista->PrzyjmijZapis();
    OpiekunowieWczytani = Opiekunowie;
    if (UzytkownicySklepuZBazy)
        UzytkownicySklepuWczytani = UzytkownicySklepu;
    if (WartosciParametrow)
        for (const auto& [klucz, zbior] : *WartosciParametrow)
            WartosciParametrowWczytane[klucz] = *zbior;
}

void TDmQORKontrahent::Aktualizuj(int id)
{
    // The save's events of the person follow one another's keys.
    TKluczeJednegoZapisu klucze;
    TQORBazaDanych& baza = *PodajBazeDanych();
    TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();

    // A: a shop's database leaves alone what the head office manages; B: the head office's own program in a
    // shop's database changes only that.
    bool a = false, b = false;
    if (baza.NumerProgramu() != ProgramCentralny) {
        SprawdzPrzedZapisem(id);
        a = CzyBazaSklepu();
    } else {
        b = CzyBazaSklepu();
    }

    // Values others may have changed since the record was read win over the record's.
    int o = 0;
    QString zapisanaNazwa;
    {
        // One row by its id, read record after record: its cells as they come, no data set built for them.
        // In the order the text names them: Osoba, Nazwa, Rezerwa2. The id is bound as a query's parameter
        // binds it (a whole number of 64 bits), so that an answer read ahead for the batch is found.
        const QVariantList stan =
            baza.GetPolaczenie().PierwszyWiersz(TekstStanu(), {{u"KontrId"_s, qlonglong(id)}});
        if (!stan.isEmpty()) {
            o = stan.value(0).toInt();
            zapisanaNazwa = stan.value(1).toString().trimmed();
            if (!ZmianaLicznikaArtykulow) {
                bool blokadaZapisana = false, blokada = false;
                int licznikZapisany = 0, licznik = 0;
                OdczytajTekstRezerwy2(stan.value(2).toString().trimmed(), blokadaZapisana, licznikZapisany);
                OdczytajRezerwe2(blokada, licznik);
                if (licznik != licznikZapisany)
                    UstawRezerwe2(blokada, licznikZapisany);
            }
        }
    }

    if (o < 0) {
        ZapomnijPrzyZapisie = true;
        if (uslugi.ZgodyIDaneOsobowe->CzyNazwaZapomniana(Wykazy, zapisanaNazwa))
            UstawTekst(kNazwa, zapisanaNazwa);
    }

    // 1, -1 or null as written; nothing when the Osoba line is left out.
    std::optional<QVariant> osobaZapisana;
    // Only a change of the record's own: the flag as it was read is no change, and another program's since
    // then stands (it decides the protection of a natural person's data).
    const bool osobaZmieniona = ZapomnijPrzyZapisie || (Pole(kOsoba).GetPreviousInteger() != 0) != CzyOsoba();
    if (o >= 0 && !a && osobaZmieniona)
        osobaZapisana = ZapomnijPrzyZapisie ? QVariant(-1) : CzyOsoba() ? QVariant(1) : QVariant();
    static const QString NazwaId = u"KontrId"_s;
    const QVariant kontrId(id);
    TMSqlWskazaniaWgKolejnosci wiersz;
    QVariantList zrobione;
    const quint64 kolumny = ZmienioneKolumny();
    WartosciWiersza(false, osobaZapisana ? &*osobaZapisana : nullptr, kolumny, wiersz, zrobione);
    wiersz.Dodaj(NazwaId, kontrId);
    baza.GetPolaczenie().WykonajWPartii(AktualizacjaKontrahenta(osobaZapisana.has_value(), kolumny), wiersz);

    if (FOpisyOtwarte && OpisyWczytane()) {
        ZapiszZmienioneOpisy(id);
    } else if (FOpisyOtwarte) {
        baza.ExecSQLWKolejce(u"delete from KontrOpis\r\n"
                             "where KontrId = :KontrId\r\n"
                             "and   Znaczenie <= 9999\r\n"
                             "and   Znaczenie <> 10\r\n"_s,
                             {{u"KontrId"_s, id}});
        ZapiszOpisyZPamieci(id, false);
    }

    if (o >= 0) {
        // The person's kind changes only where its Osoba line was written.
        if (osobaZapisana && o == 0 && CzyOsoba())
            uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 82, -1);
        else if (osobaZapisana && o != 0 && !CzyOsoba())
            uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 83, -1);
        if (TypyOsob) {
            TMacSetOfIntegers zapisane, zCentrali;
            PobierzTypyOsobKontrahenta(Wykazy, zapisane, id, -1);
            if (a || b)
                uslugi.ListyIDialogi->PobierzTypyOsobZCentrali(Wykazy, zCentrali, 2);
            const auto pominiety = [&](int typ) {
                return (a && zCentrali.Contains(typ)) || (b && !zCentrali.Contains(typ));
            };
            // What the record changed of the types as it read them: a type another program added or took away
            // since then stays so.
            const TMacSetOfIntegers* wczytane = TypyOsobWczytane.get();
            for (int typ : zapisane.Values())
                if (!pominiety(typ) && !TypyOsob->Contains(typ) && (!wczytane || wczytane->Contains(typ))) {
                    baza.ExecSQLWKolejce(u"delete from KthTypOs\r\nwhere KontrId = :KontrId\r\nand   TypOsId = :TypOsId\r\n"_s,
                                 {{u"KontrId"_s, id}, {u"TypOsId"_s, typ}});
                    uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 85, typ);
                }
            for (int typ : TypyOsob->Values())
                if (!pominiety(typ) && !zapisane.Contains(typ) && (!wczytane || !wczytane->Contains(typ))) {
                    baza.ExecSQLWKolejce(u"insert into KthTypOs (KontrId, TypOsId)\r\nvalues (:KontrId, :TypOsId)"_s,
                                 {{u"KontrId"_s, id}, {u"TypOsId"_s, typ}});
                    uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, id, 84, typ);
                }
        }
        if (!ZapomnijPrzyZapisie && ZgodyUdzielone != nullptr)
            uslugi.ZgodyIDaneOsobowe->ZapiszZgody(*this, id, false);
    }

    // Only what the record changed of the persons it read: those another program added or took away since
    // then stay so.
    if (FOsobyDoWczytania < 0 && OsobyKontaktowe != OsobyKontaktoweWczytane)
        ZapiszZmienioneOsobyKontaktowe(id);
    ZapiszObiekty(id);
    uslugi.KontaLojalnosciowe->ZapiszKontaLoj(*this, id);
    uslugi.KontaLojalnosciowe->OdswiezKarteKontrahenta(Wykazy, id);
    if (NumeryRej && NumeryRej->CzySaZmiany())
        NumeryRej->Zapisz(Wykazy, id, false);

    AktualizujWierszSklepu(id);
    if (ZmianaRoliSklepuPotwierdzona && CzySklep()) {
        OznaczZmianeRoliSklepu(id);
        ZmianaRoliSklepuPotwierdzona = false;
    }

    ZapiszPowiazania(id, false);
    struct TKolumnaOpisu {
        TKolumna Kolumna;
        int Kod;
    };
    for (const TKolumnaOpisu& ko : {TKolumnaOpisu{kPracownik, 140}, TKolumnaOpisu{kPodmiotPowiazany, 145},
                                    TKolumnaOpisu{kRodzajPodmiotu, 146}, TKolumnaOpisu{kTypDokOdbiorcy, 141},
                                    TKolumnaOpisu{kAutoAktualizacja, 143}}) {
        const TMField& pole = Pole(ko.Kolumna);
        if (pole.GetAsString() == pole.GetPreviousString())
            continue;
        baza.ExecSQLWKolejce(u"delete from KontrOpis where KontrId = :KontrId and Znaczenie = :Znaczenie"_s,
                             {{u"KontrId"_s, id}, {u"Znaczenie"_s, ko.Kod}});
        QString tekst;
        switch (ko.Kod) {
        case 140:
        case 145:
            tekst = pole.GetAsString() == u"1"_s ? u"1"_s : QString();
            break;
        case 146:
            tekst = PodajRodzajPodmiotu() != 0 ? QString::number(PodajRodzajPodmiotu()) : QString();
            break;
        case 141:
            tekst = PodajTypDokOdbiorcy() >= 1 ? pole.GetAsString() : QString();
            break;
        default:
            tekst = pole.GetAsString();
        }
        if (!tekst.isEmpty())
            ZapiszOpisKolumny(id, ko.Kod, tekst);
    }

    uslugi.Platnicy->ZapiszKontrahentowPlatnika(*this, id);
    ZapiszKontrahentowPlatnika(id);
    uslugi.BankiKrajeIWaluty->ZapiszKontaBankowe(*this, id);
    uslugi.CennikiIRabaty->ZapiszRabaty(*this, id);

    baza.RejestrujZmiane(304, QString(), TabelaZmian, id, -1, QString());
    if (Pole(kAktywny).GetPreviousInteger() != Pole(kAktywny).GetAsInteger())
        baza.RejestrujZmiane(CzyAktywny() ? 303 : 302, QString(), TabelaZmian, id, -1, QString());
    if (CzyZmienioneRole())
        baza.RejestrujZmiane(305, PodajTekstRol(), TabelaZmian, id, -1, QString());
    // The shops learn the person flag from every update but a shop's own, as the row holds it after the
    // save: the flag written, or the stored one where the record left it alone.
    if (osobaZapisana)
        baza.RejestrujZmiane(osobaZapisana->isNull() ? 313 : osobaZapisana->toInt() < 0 ? 314 : 312, QString(),
                             TabelaZmian, id, -1, QString());
    else if (o >= 0 && !a)
        baza.RejestrujZmiane(o > 0 ? 312 : 313, QString(), TabelaZmian, id, -1, QString());
    if (Pole(kNazwa).GetPreviousString().trimmed() != PodajNazwa().trimmed())
        baza.RejestrujZmiane(306, QString(), TabelaZmian, id, -1, QString());
    if (Pole(kNIP).GetPreviousString().trimmed() != PodajNIP().trimmed())
        baza.RejestrujZmiane(307, QString(), TabelaZmian, id, -1, QString());
    if (Pole(kAutoAktualizacja).GetPreviousValue() != Pole(kAutoAktualizacja).GetValue())
        baza.RejestrujZmiane(316, QString(), TabelaZmian, id, -1, QString());

    uslugi.Sprawdzenia->RejestrujSprawdzenia(*this, id);
    if (ZapomnijPrzyZapisie)
        uslugi.ZgodyIDaneOsobowe->ZapomnijOsobe(Wykazy, id);
    // Last, and with the queued writes sent, so that a statement refused after the accounts leaves the list
    // with its edits to save again.
    if (FKontaBankowe) {
        baza.GetPolaczenie().WyslijKolejke();
        FKontaBankowe->PrzyjmijZapis();
    }
}

void TDmQORKontrahent::AktualizujWierszSklepu(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const bool jestWiersz =
        !baza.GetPolaczenie().PierwszyWiersz(TekstSklepu(), {{u"SklepId"_s, qlonglong(id)}}).isEmpty();
    if (CzySklep() && !jestWiersz) {
        DodajWierszSklepu(id);
    } else if (CzySklep()) {
        // The columns the record changed since it read the shop row: another program's change of the others
        // stays. A row the record did not read (added since) takes all of them.
        const bool wczytany = !Pole(kSklepId).GetWasNull();
        QVariantMap wartosci;
        const auto zmieniona = [&](const QString& kolumna, const QVariant& teraz, const QVariant& wczytana) {
            if (!wczytany || teraz != wczytana)
                wartosci.insert(kolumna, teraz);
        };
        for (const auto& [kolumna, pole] :
             {std::pair{u"MagId"_s, kMagId}, {u"Rola"_s, kRola}, {u"KrajId"_s, kKrajId}})
            zmieniona(kolumna, IdLubNull(Pole(pole)), PoprzednieIdLubNull(Pole(pole)));
        zmieniona(u"NrSklepu"_s, PodajNrSklepu(), Pole(kNrSklepu).GetPreviousInteger());
        zmieniona(u"NrSeryjny"_s, Pole(kNrSeryjny).GetValue(), Pole(kNrSeryjny).GetPreviousValue());
        zmieniona(u"WymImport"_s, Pole(kWymImport).GetValue(), Pole(kWymImport).GetPreviousValue());
        zmieniona(u"PelnyImport"_s, Pole(kPelnyImport).GetAsInteger(),
                  Pole(kPelnyImport).GetPreviousInteger());
        if (!wartosci.isEmpty()) {
            QStringList ustaw;
            for (const QString& kolumna : wartosci.keys())
                ustaw << kolumna + u" = :"_s + kolumna;
            wartosci.insert(u"SklepId"_s, id);
            baza.ExecSQL(u"update Sklep set "_s + ustaw.join(u", "_s) + u" where SklepId = :SklepId"_s,
                         wartosci);
        }
    } else if (jestWiersz) {
        try {
            baza.ExecSQL(u"delete from Sklep where SklepId = :Id"_s, {{u"Id"_s, id}});
        } catch (const std::exception& blad) {
            throw EQORWDError(2882, &blad);
        }
    }
}
