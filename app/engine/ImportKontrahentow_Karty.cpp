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
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace ImportKontrahentow_Karty_detail
{

constexpr int OpcjaKart = 36;
constexpr int OpcjaKontaMatki = 39;
constexpr int MaksTypKarty = 99;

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

QVariant Data(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

QVariantMap Wiersz(const TWartosciKarty& k)
{
    return {{u"Kod"_s, k.Kod},          {u"Od"_s, Data(k.WaznaOd)},
            {u"Do"_s, Data(k.WaznaDo)}, {u"Uniew"_s, Data(k.Uniewazniono)},
            {u"Typ"_s, k.Typ},          {u"Posiadacz"_s, k.Posiadacz},
            {u"Opis1"_s, k.Opis1},      {u"Opis2"_s, k.Opis2}};
}

int CzescDaty(const QString& tekst, int od, int dlugosc)
{
    bool ok = false;
    const int n = tekst.mid(od, dlugosc).toInt(&ok);
    return ok ? n : -1;
}

QDateTime DataPola(TMField& pole)
{
    return pole.GetIsNull() ? QDateTime() : pole.GetAsDateTime().ToQDateTime();
}

TDateTime Termin(const QDateTime& d)
{
    return d.isValid() ? TDateTime::FromQDateTime(d) : TDateTime();
}

// The card as the choice of the account's current card sees it.
TDmQORKontoLoj::TKartaDoWyboru DoWyboru(const TWartosciKarty& k)
{
    return {k.Kod, TDmQORKontoLoj::PodajKoniecWaznosci(Termin(k.Uniewazniono), Termin(k.WaznaDo)), k.KartaId,
            k.Typ};
}

} // namespace ImportKontrahentow_Karty_detail

using namespace ImportKontrahentow_Karty_detail;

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
    const QString tekst = Pole(43);
    const qsizetype srednik = tekst.indexOf(u");("_s);
    if (srednik < 0) {
        Notuj(u"Brak segmentu (konto matka)"_s);
        return;
    }
    const qsizetype nawias = tekst.indexOf(u'(');
    const QString segment = tekst.mid(nawias + 1, srednik - nawias - 1);
    const qsizetype kreska = segment.indexOf(u'|');
    const QString kodMatki = (kreska < 0 ? segment : segment.left(kreska)).trimmed();
    const QString lista = tekst.mid(srednik + 2);
    const QString blad = u"Błąd w polu *Konta lojalnościowe*"_s;
    const int liczba = TQorAktual::PoliczElementyPola(lista);
    if (liczba < 0) {
        Notuj(blad);
        return;
    }
    if (liczba == 0)
        return;
    std::vector<TKarta> karty;
    const int rozebrane = TQorAktual::RozbierzKarty(lista, karty, liczba);
    if (rozebrane != liczba) {
        Notuj(blad);
        return;
    }

    TDmQORKontrahent& k = *FKontrahent;
    TQORBazaDanych& baza = P.Baza();
    // The account's id once it is stored: a new account gets it at the save.
    auto konto = std::make_shared<int>(-1);
    std::vector<TWartosciKarty> zapisane;
    if (!FNowy) {
        TKMQuery& q = P.Zapytanie();
        q.SetSQL(u"select KontoId from KontoLoj where KontrId = :Id order by KontoId"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(k.PodajId());
        q.Open();
        if (!q.GetEof())
            *konto = q.FieldByName(u"KontoId"_s).GetAsInteger();
        q.Close();
    }
    const bool noweKonto = *konto < 0;
    if (noweKonto) {
        ++FZmiany;
    } else {
        TKMQuery& q = P.Zapytanie();
        q.SetSQL(
            u"select KartaId, KodKarty, WaznaOd, WaznaDo, Uniewazniono, TypKarty, Posiadacz, Opis1, Opis2 "
            "from KartaLoj where KontoId = :Id order by KartaId"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(*konto);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            auto tekstPola = [&](const QString& n) { return q.FieldByName(n).GetAsString(); };
            zapisane.push_back(
                {tekstPola(u"KodKarty"_s), DataPola(q.FieldByName(u"WaznaOd"_s)),
                 DataPola(q.FieldByName(u"WaznaDo"_s)), DataPola(q.FieldByName(u"Uniewazniono"_s)),
                 q.FieldByName(u"TypKarty"_s).GetAsInteger(), tekstPola(u"Posiadacz"_s),
                 tekstPola(u"Opis1"_s), tekstPola(u"Opis2"_s), q.FieldByName(u"KartaId"_s).GetAsInteger()});
        }
        q.Close();
    }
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
        // A card without an end of validity keeps its code to itself; the account's own card is no other.
        TKMQuery& q = P.Zapytanie();
        q.SetSQL(u"select a.KontrId from KartaLoj c join KontoLoj a on a.KontoId = c.KontoId "
                 "where upper(c.KodKarty) = upper(:Kod) and a.Aktywne = 1 "
                 "and c.WaznaDo is null and c.Uniewazniono is null and a.KontoId <> :Konto"_s);
        q.ParamByName(u"Kod"_s).SetAsString(w.Kod);
        q.ParamByName(u"Konto"_s).SetAsInteger(*konto);
        q.Open();
        ++FSprawdzeniaKart;
        const bool zajety = !q.GetEof();
        const int inny = zajety ? q.FieldByName(u"KontrId"_s).GetAsInteger() : -1;
        q.Close();
        if (zajety) {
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
                            u"typ karty %1 „%2” nie jest liczbą od 0 do 99"_s.arg(w.Kod, karta.TypKarty));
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
            kroki.push_back([&baza, konto, w](int) {
                QVariantMap wiersz = Wiersz(w);
                wiersz.insert(u"Konto"_s, *konto);
                baza.ExecSQLWKolejce(
                    u"insert into KartaLoj (KontoId, TypKarty, KodKarty, WaznaOd, WaznaDo, Uniewazniono, "
                    "Posiadacz, Opis1, Opis2) values (:Konto, :Typ, :Kod, :Od, :Do, :Uniew, :Posiadacz, "
                    ":Opis1, :Opis2)"_s,
                    wiersz);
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
        kroki.push_back([&baza, w](int) {
            QVariantMap wiersz = Wiersz(w);
            wiersz.insert(u"Id"_s, w.KartaId);
            baza.ExecSQLWKolejce(
                u"update KartaLoj set TypKarty = :Typ, KodKarty = :Kod, WaznaOd = :Od, WaznaDo = :Do, "
                "Uniewazniono = :Uniew, Posiadacz = :Posiadacz, Opis1 = :Opis1, Opis2 = :Opis2 "
                "where KartaId = :Id"_s,
                wiersz);
        });
    }
    const size_t liczbaKart = b + dodane;
    // An account left without cards is not stored.
    if (liczbaKart == 0)
        return;
    FStalyKlient = true;
    bool zmianaKonta = !kroki.empty();
    kroki.insert(kroki.begin(), [&baza, konto](int kontrId) {
        if (*konto < 0) {
            {
                // The new id is the connection's last insert: nothing of another thread may come between.
                std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
                *konto = int(baza.GetPolaczenie().WstawWKolejce(
                    u"insert into KontoLoj (KontrId, Nazwa, ZmianaStanu, Zmiana) "
                    "values (:Kontr, :Nazwa, getdate(), getdate())"_s,
                    QVariantMap{{u"Kontr"_s, kontrId}, {u"Nazwa"_s, u"Konto lojalnościowe"_s}}));
            }
            // The row just written holds this contractor and the column's default type: no need to read it back.
            TDmQORKontoLoj::RejestrujZmianeKonta(baza, TDmQORKontoLoj::ZmianaDodania, *konto, kontrId,
                                                 TDmQORKontoLoj::TypKontaDomyslny);
        } else {
            baza.ExecSQLWKolejce(u"update KontoLoj set Nazwa = :Nazwa where KontoId = :Id"_s,
                                 {{u"Id"_s, *konto}, {u"Nazwa"_s, u"Konto lojalnościowe"_s}});
        }
    });
    if (!koniec && kodMatki != u"-1"_s) {
        const int znalezione = P.ZnajdzKontoPoKodzieKarty(kodMatki);
        int matka = -1;
        if (!noweKonto) {
            TKMQuery& q = P.Zapytanie();
            q.SetSQL(u"select StareKontoId from PowKontLoj where NoweKontoId = :Id and RodzajPow = 0"_s);
            q.ParamByName(u"Id"_s).SetAsInteger(*konto);
            q.Open();
            if (!q.GetEof())
                matka = q.FieldByName(u"StareKontoId"_s).GetAsInteger();
            q.Close();
        }
        if (matka == -1 || (matka >= 1 && matka != znalezione)) {
            if (!wolno(OpcjaKontaMatki)) {
                Notuj(u"Nie można zmieniać pola 'Konto Matka'"_s);
            } else if (znalezione >= 1) {
                ++FZmiany;
                zmianaKonta = true;
                kroki.push_back(
                    [this, konto, kodMatki](int) { P.PowiazKontoLojalnosciowe(kodMatki, *konto); });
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
    for (auto& krok : kroki)
        FDoZapisu.push_back(std::move(krok));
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
