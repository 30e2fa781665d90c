/*
 * Maps one receipt to its Paragon row and owns two modules made on demand, the receipt's lines and
 * its payment split by currency. Setters change only the query's fields; Dodaj and Aktualizuj
 * gather those through Wartosci, write the row, and then let ZapiszDzieci write the modules that
 * exist under the same id. The receipt's kind steers much of this: it decides whether lines exist,
 * whether the line count comes from the field or the lines, and whether lines are saved. Opening
 * or closing a receipt drops both modules, so the next request loads them afresh. A separate
 * function finds a till's receipt by day and numbers.
 */
#include "pricing/DmQORParagon.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/OknoEdycjiElementu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORParWaluty.h"
#include "pricing/DmQORPozycjePar.h"

#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORParagon_detail
{

// Drives the creation of the amount fields, their zeroing on a new receipt and the values bound in
// Wartosci. The statements in Dodaj and Aktualizuj spell the same names out, so a change here must
// be repeated in both.
const char* const Kwoty[] = {"Brutto", "OpakZwr", "OpakWyd",   "Rabat",   "Gotowka",  "Bony",
                             "Czek",   "Karta",   "InneFPlat", "Przelew", "DodFPlat", "Waluty"};

// Null is passed on as an invalid QVariant, so a column that is not stated stays apart from one
// holding 0 or an empty text.
QVariant Wartosc(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : pole.GetValue();
}

} // namespace DmQORParagon_detail

namespace paragon = DmQORParagon_detail;

TDmQORParagon::TDmQORParagon(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"ParId"_s, ftInteger);
    pola.Add(u"KasaId"_s, ftInteger);
    pola.Add(u"DataCzas"_s, ftDateTime);
    pola.Add(u"TypPar"_s, ftInteger);
    pola.Add(u"Zmiana"_s, ftDateTime);
    for (const char* pole : {"Kasjer", "CechyPar", "KodKarty"})
        pola.Add(QString::fromLatin1(pole), ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"IloscPoz"_s, ftInteger);
    for (const char* pole : paragon::Kwoty)
        pola.Add(QString::fromLatin1(pole), ftCurrency);
    pola.Add(u"NIP"_s, ftString);
    pola.Add(u"GrupyGTU"_s, ftString);
    pola.Add(u"PodmiotPowiazany"_s, ftInteger);
}

// Defined here because the header only declares the two owned module types, while their full
// definitions are included above.
TDmQORParagon::~TDmQORParagon() = default;

std::unique_ptr<TOknoEdycjiElementu> TDmQORParagon::UtworzFormularz()
{
    return nullptr;
}

bool TDmQORParagon::CzyBezPozycji(int typ)
{
    // Kinds 1, 4, 5, 6 and 7 give true; 0, 2, 3 and everything from 8 up give false.
    return typ == 1 || (typ >= 4 && typ <= 7);
}

bool TDmQORParagon::CzyTylkoLiczbaPozycji(int typ)
{
    return typ == 8 || typ == 9;
}

TDmQORPozycjePar* TDmQORParagon::PodajPozycjePar()
{
    // Asked before the module is looked at, as the kind can change later: a receipt switched to
    // kind 1 answers null even if its lines were already loaded.
    if (CzyBezPozycji(PodajTypPar()))
        return nullptr;
    if (!FPozycje) {
        FPozycje = Utworz<TDmQORPozycjePar>(nullptr, *this);
        // A new receipt has nothing stored, so it keeps the empty set that the module's
        // constructor opened.
        if (!CzyNowy())
            FPozycje->Wczytaj();
    }
    return FPozycje.get();
}

TDmQORParWaluty& TDmQORParagon::PodajParWaluty()
{
    if (!FWaluty) {
        FWaluty = Utworz<TDmQORParWaluty>(nullptr, Wykazy);
        // The shop's copy is tested first because its split lies in another table under the shop's
        // own ids. A new receipt that is no copy keeps the empty split.
        if (CzyKopiaSklepu())
            FWaluty->WczytajKopieSklepu(IdSklepu, IdKopii);
        else if (!CzyNowy())
            FWaluty->Wczytaj(PodajId());
    }
    return *FWaluty;
}

TDateTime TDmQORParagon::PodajDataCzas()
{
    const TMField& pole = Query->FieldByName(u"DataCzas"_s);
    // The current time is only returned, not put into the field, so two calls on a null field can
    // give different times.
    return pole.GetIsNull() ? TDateTime::Now() : pole.GetAsDateTime();
}

int TDmQORParagon::PodajTypPar()
{
    const int typ = Query->FieldByName(u"TypPar"_s).GetAsInteger();
    // A stored 14 or -1 reads as 0, but the field keeps its value, and Wartosci writes that raw
    // value back.
    return typ >= 0 && typ <= 13 ? typ : 0;
}

void TDmQORParagon::UstawTypPar(int typ)
{
    Query->FieldByName(u"TypPar"_s).SetAsInteger(typ);
}

void TDmQORParagon::UstawKasjer(const QString& kasjer)
{
    Query->FieldByName(u"Kasjer"_s).SetAsString(kasjer);
}

QString TDmQORParagon::PodajCechyPar()
{
    return Query->FieldByName(u"CechyPar"_s).GetAsString();
}

void TDmQORParagon::UstawCechyPar(const QString& cechy)
{
    Query->FieldByName(u"CechyPar"_s).SetAsString(cechy);
}

QString TDmQORParagon::PodajNIP()
{
    return Query->FieldByName(u"NIP"_s).GetAsString();
}

void TDmQORParagon::UstawNIP(const QString& nip)
{
    Query->FieldByName(u"NIP"_s).SetAsString(nip);
}

void TDmQORParagon::UstawPodmiotPowiazany(int wartosc)
{
    TMField& pole = Query->FieldByName(u"PodmiotPowiazany"_s);
    if (wartosc == 0 || wartosc == 1)
        pole.SetAsInteger(wartosc);
    else
        pole.SetNull();
}

QString TDmQORParagon::PodajKodKarty()
{
    return Query->FieldByName(u"KodKarty"_s).GetAsString();
}

void TDmQORParagon::UstawKodKarty(const QString& kod)
{
    Query->FieldByName(u"KodKarty"_s).SetAsString(kod);
}

void TDmQORParagon::UstawAktywny(bool aktywny)
{
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

int TDmQORParagon::PodajIloscPoz()
{
    const int typ = PodajTypPar();
    // Kinds 8 and 9 rely on the stored count only until the lines are requested; from then on the
    // loaded rows are counted. A stored 5 with two rows loaded thus reads as 2.
    if (CzyBezPozycji(typ) || (CzyTylkoLiczbaPozycji(typ) && !FPozycje))
        return Query->FieldByName(u"IloscPoz"_s).GetAsInteger();
    // Never null here, since the kinds without lines have returned above. The call may create the
    // module and run a query just to count.
    return PodajPozycjePar()->PodajLiczbePozycji();
}

void TDmQORParagon::UstawIloscPoz(int ilosc)
{
    // Negative counts are stored as 0, so -3 becomes 0.
    Query->FieldByName(u"IloscPoz"_s).SetAsInteger(std::max(ilosc, 0));
    const int typ = PodajTypPar();
    // With the module gone, PodajIloscPoz returns the count just set; any unsaved line edits go
    // with it. For the other kinds the lines stay and their number overrides this field.
    if (CzyBezPozycji(typ) || CzyTylkoLiczbaPozycji(typ))
        FPozycje.reset();
}

Currency TDmQORParagon::Kwota(const char* pole)
{
    return PobierzKwoteZPola(Query->FieldByName(QString::fromLatin1(pole)), 2);
}

void TDmQORParagon::UstawKwote(const char* pole, Currency x)
{
    UstawKwoteWPolu(Query->FieldByName(QString::fromLatin1(pole)), x);
}

Currency TDmQORParagon::PodajBrutto()
{
    return Kwota("Brutto");
}
void TDmQORParagon::UstawBrutto(Currency x)
{
    UstawKwote("Brutto", x);
}
void TDmQORParagon::UstawOpakZwr(Currency x)
{
    UstawKwote("OpakZwr", x);
}
void TDmQORParagon::UstawOpakWyd(Currency x)
{
    UstawKwote("OpakWyd", x);
}
void TDmQORParagon::UstawRabat(Currency x)
{
    UstawKwote("Rabat", x);
}
Currency TDmQORParagon::PodajGotowka()
{
    return Kwota("Gotowka");
}
void TDmQORParagon::UstawGotowka(Currency x)
{
    UstawKwote("Gotowka", x);
}
Currency TDmQORParagon::PodajBony()
{
    return Kwota("Bony");
}
void TDmQORParagon::UstawBony(Currency x)
{
    UstawKwote("Bony", x);
}
Currency TDmQORParagon::PodajCzek()
{
    return Kwota("Czek");
}
void TDmQORParagon::UstawCzek(Currency x)
{
    UstawKwote("Czek", x);
}
Currency TDmQORParagon::PodajKarta()
{
    return Kwota("Karta");
}
void TDmQORParagon::UstawKarta(Currency x)
{
    UstawKwote("Karta", x);
}
Currency TDmQORParagon::PodajWaluty()
{
    return Kwota("Waluty");
}
void TDmQORParagon::UstawWaluty(Currency x)
{
    UstawKwote("Waluty", x);
}
void TDmQORParagon::UstawInneFPlat(Currency x)
{
    UstawKwote("InneFPlat", x);
}
void TDmQORParagon::UstawPrzelew(Currency x)
{
    UstawKwote("Przelew", x);
}
void TDmQORParagon::UstawDodFPlat(Currency x)
{
    UstawKwote("DodFPlat", x);
}

bool TDmQORParagon::CzySaZmiany()
{
    // Edited lines sit in their own query, which the base class's check does not cover, so they
    // are asked separately. The test must not create the module just to ask it.
    return (FPozycje && FPozycje->CzySaZmiany()) || TDmQORElement::CzySaZmiany();
}

void TDmQORParagon::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from Paragon where ParId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORParagon::PrzedZamknieciem()
{
    // Both modules hold rows of the receipt open until now. Kept any longer, they would be handed
    // out, and saved, under the next receipt's id.
    FWaluty.reset();
    FPozycje.reset();
}

void TDmQORParagon::PoOtwarciu(bool nowy, int)
{
    // Repeated on opening because a receipt can be opened again on the same object. For a stored
    // one this is all that is done.
    PrzedZamknieciem();
    if (!nowy)
        return;
    UstawTypPar(0);
    UstawKasjer(QString());
    UstawCechyPar(QString());
    UstawKodKarty(QString());
    UstawAktywny(true);
    Query->FieldByName(u"IloscPoz"_s).SetAsInteger(0);
    for (const char* pole : paragon::Kwoty)
        UstawKwote(pole, Currency());
    // Null means not stated, which differs from a stored 0.
    Query->FieldByName(u"PodmiotPowiazany"_s).SetNull();
}

QVariantMap TDmQORParagon::Wartosci()
{
    QVariantMap w;
    for (const char* pole : {"KasaId", "DataCzas", "TypPar", "Kasjer", "CechyPar", "KodKarty", "Aktywny",
                             "NIP", "GrupyGTU", "PodmiotPowiazany"}) {
        const QString n = QString::fromLatin1(pole);
        // The keys match the placeholder names in both statements, so the map can be bound as it
        // is; Aktualizuj adds only Id.
        w.insert(n, paragon::Wartosc(Query->FieldByName(n)));
    }
    for (const char* pole : paragon::Kwoty)
        w.insert(QString::fromLatin1(pole),
                 QVariant::fromValue(Query->FieldByName(QString::fromLatin1(pole)).GetAsCurrency()));
    // Taken from the method and not from the field, so that the stored count follows the lines.
    // This may load them.
    w.insert(u"IloscPoz"_s, PodajIloscPoz());
    return w;
}

void TDmQORParagon::ZapiszDzieci(int id)
{
    // A module nobody requested does not exist, and its stored rows stay untouched. An existing
    // one deletes and rewrites its rows, even when nothing in it changed.
    if (FWaluty)
        FWaluty->Zapisz(id);
    // Lines loaded before the receipt was switched to a kind without lines are not written.
    if (FPozycje && !CzyBezPozycji(PodajTypPar()))
        FPozycje->Zapisz(id);
}

int TDmQORParagon::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Gathering the values can itself query the lines, and that is done before the lock is taken.
    const QVariantMap wartosci = Wartosci();
    int id = -1;
    {
        // The insert and the reading of its id must stay under one lock: another thread's insert
        // on this connection in between could make PobierzAutoId return the wrong receipt's id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into Paragon (KasaId, DataCzas, TypPar, Zmiana,\r\n"
            " Kasjer, CechyPar, KodKarty, Aktywny, IloscPoz, Brutto, OpakZwr, OpakWyd, Rabat,\r\n"
            " Gotowka, Bony, Czek, Karta, InneFPlat, Przelew, DodFPlat, Waluty,\r\n"
            " NIP, GrupyGTU, PodmiotPowiazany)\r\n"
            "values (:KasaId, :DataCzas, :TypPar, getdate(), :Kasjer, :CechyPar, :KodKarty, :Aktywny,"
            " :IloscPoz, :Brutto, :OpakZwr, :OpakWyd, :Rabat, :Gotowka, :Bony, :Czek, :Karta, :InneFPlat,"
            " :Przelew, :DodFPlat, :Waluty, :NIP, :GrupyGTU, :PodmiotPowiazany)"_s,
            wartosci);
        id = baza.PobierzAutoId();
    }
    // The lines and the split need the new id, so they can only follow the insert.
    ZapiszDzieci(id);
    return id;
}

void TDmQORParagon::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap wartosci = Wartosci();
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(
        u"update Paragon set KasaId = :KasaId, DataCzas = :DataCzas, TypPar = :TypPar,"
        " Zmiana = getdate(), Kasjer = :Kasjer, CechyPar = :CechyPar, KodKarty = :KodKarty,"
        " Aktywny = :Aktywny, IloscPoz = :IloscPoz, Brutto = :Brutto, OpakZwr = :OpakZwr,"
        " OpakWyd = :OpakWyd, Rabat = :Rabat, Gotowka = :Gotowka, Bony = :Bony, Czek = :Czek,"
        " Karta = :Karta, InneFPlat = :InneFPlat, Przelew = :Przelew, DodFPlat = :DodFPlat,"
        " Waluty = :Waluty, NIP = :NIP, GrupyGTU = :GrupyGTU, PodmiotPowiazany = :PodmiotPowiazany\r\n"
        "where ParId = :Id"_s,
        wartosci);
    const TMField& nip = Query->FieldByName(u"NIP"_s);
    // Only the step from a blank tax id to a filled one is registered. Spaces count as blank;
    // replacing one number with another, or clearing it, registers nothing.
    if (nip.GetPreviousString().trimmed().isEmpty() && !nip.GetAsString().trimmed().isEmpty())
        baza.RejestrujZmiane(440, nip.GetAsString(), TabelaZmian, id, -1, QString());
    ZapiszDzieci(id);
}

int ZnajdzParagonKasy(TDmQORWDWykazy* wykazy, int kasaId, int numerT, TDateTime data, int numerZ, int numerP)
{
    // Without any number the conditions below would accept the till's first receipt of the day,
    // whichever it was.
    if (numerT < 0 && numerZ < 0 && numerP < 0)
        return -1;
    // The day is a half-open range: for 14 March 15:30 it runs from 14 March 00:00 up to, but not
    // including, 15 March 00:00.
    const TDateTime d0 = data.Date();
    QString sql = u"select ParId from Paragon\r\n"
                  "where KasaId = :KasaId\r\n"
                  "and   Aktywny <> 0\r\n"
                  "and   DataCzas >= :D0\r\n"
                  "and   DataCzas < :D1\r\n"
                  "and   TypPar in (0, 3)\r\n"_s;
    QVariantMap parametry{
        {u"KasaId"_s, kasaId}, {u"D0"_s, d0.ToQDateTime()}, {u"D1"_s, (d0 + 1.0).Date().ToQDateTime()}};
    const std::pair<QChar, int> numery[] = {{u'T', numerT}, {u'Z', numerZ}, {u'P', numerP}};
    // Each number of 0 or more adds one condition, and all added ones must hold. For numerT 123
    // the parameter T is bound to "%T:000000123%"; the padding to nine digits keeps 123 from
    // matching 1234.
    for (const auto& [znacznik, numer] : numery)
        if (numer >= 0) {
            // The marker's pattern is a bound value: the number is the till's, the statement stays fixed.
            sql += u"and   CechyPar like :"_s + znacznik + u"\r\n"_s;
            parametry.insert(QString(znacznik), u"%"_s + znacznik + u':' +
                                                    TxTools::PadLeft(QString::number(numer), 9, u'0') + u'%');
        }
    // Makes the row read below the earliest match when several receipts fit.
    sql += u"order by DataCzas"_s;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"ParId"_s).GetAsInteger();
}
