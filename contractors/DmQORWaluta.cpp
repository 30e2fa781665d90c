/*
 * Edits one currency (table Waluta) together with its history of daily rates (KursWaluty), and
 * finds, describes, removes and restores currencies. The currency's fields live in Query; the
 * history lives in QKursy, whose edited days must be reported through ZaznaczZmianeKursu,
 * separately for sales and purchase. Dodaj and Aktualizuj run Sprawdz, write the currency row, let
 * ZapiszKursy carry the marked days over and then log the change. The flags of a currency are bits
 * of Znaczenie, and the one for the home currency overrides the stored rates with 1 and the
 * spreads with 0. The free functions at the end work without an open element.
 */
#include "contractors/DmQORWaluta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/PrzycietyTekst.h"
#include "framework/Liczby.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <QVariantMap>
#include <cmath>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORWaluta_detail
{

// The whole day number, without the time: 45000.75 gives 45000. Marked days and history rows are
// matched by it, so both must pass through here.
int Dzien(TDateTime data)
{
    return int(std::floor(data.Value()));
}

// Null stays null instead of turning into zero, which matters because ZapiszKursy reads a null
// rate as no rate. Other values go as text with four decimals, not as a floating-point number.
QVariant Kwota(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : QVariant(pole.GetAsCurrency().ToString(4));
}

// Keeps null apart from an empty text, so saving does not turn one into the other.
QVariant Tekst(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : QVariant(pole.GetAsString());
}

// Only the flag changes, the row and its rates stay. The update and its log entry, 187 for
// restoring and 186 for removing, are committed together.
void UstawAktywnosc(TQORBazaDanych& baza, int id, bool aktywna)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update Waluta set Aktywny = :Aktywny where WalId = :Id"_s,
                 {{u"Aktywny"_s, aktywna ? 1 : 0}, {u"Id"_s, id}});
    baza.RejestrujZmiane(aktywna ? 187 : 186, QString(), TDmQORWaluta::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

// The first currency whose column equals the text exactly, skipping one id.
bool ZnajdzWgKolumny(TDmQORWDWykazy* wykazy, const QString& kolumna, const QString& szukany, int pominId,
                     int& id, bool& aktywna, QString& nazwa, QString& kod)
{
    // The outputs are reset before the search, so after a miss the caller sees id -1 and empty
    // texts, not values from an earlier call.
    id = -1;
    aktywna = false;
    nazwa.clear();
    kod.clear();
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    // The column name becomes part of the statement itself, so it must be a fixed name from the
    // code, while the searched text goes as a parameter. A negative :Pomin turns the exclusion
    // off, and of several matches the lowest WalId is taken.
    q.SetSQL(u"select WalId, Kod, Nazwa, Aktywny from Waluta where "_s + kolumna +
             u" = :Szukany and (:Pomin < 0 or WalId <> :Pomin) order by WalId"_s);
    q.ParamByName(u"Szukany"_s).SetAsString(szukany);
    q.ParamByName(u"Pomin"_s).SetAsInteger(pominId);
    q.Open();
    if (q.IsEmpty())
        return false;
    id = q.FieldByName(u"WalId"_s).GetAsInteger();
    aktywna = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    kod = q.FieldByName(u"Kod"_s).GetAsString().trimmed();
    return true;
}

// The constructor gives each of these a type by its name, with currency for those it does not
// single out. A new column that is no amount needs its own case there.
const char* const PolaKursow[] = {"WalId",    "Data",      "KursZr",    "Spread",  "Kurs",
                                  "NrTabeli", "KursZakZr", "SpreadZak", "KursZak", "NrTabeliZak"};

// The four values of one side of a history row, as parameters; nulls when the side is not written.
void DodajStrone(QVariantMap& wartosci, TKMQuery* wiersz, bool sprzedaz)
{
    const QStringList pola =
        sprzedaz ? QStringList{u"KursZr"_s, u"Spread"_s, u"Kurs"_s, u"NrTabeli"_s}
                 : QStringList{u"KursZakZr"_s, u"SpreadZak"_s, u"KursZak"_s, u"NrTabeliZak"_s};
    for (int i = 0; i < pola.size(); ++i) {
        QVariant w;
        // The table number is text and stands at index 3 in both lists; the other three are
        // amounts. Changing the order of the lists would break this.
        if (wiersz != nullptr)
            w = i == 3 ? Tekst(wiersz->FieldByName(pola[i])) : Kwota(wiersz->FieldByName(pola[i]));
        wartosci.insert(pola[i], w);
    }
}

} // namespace DmQORWaluta_detail

namespace waluta = DmQORWaluta_detail;

// Declares the fields of both queries before any data is read, so that new currencies can be
// filled in and the history's display texts attached.
TDmQORWaluta::TDmQORWaluta(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QKursy(std::make_unique<TKMQuery>())
{
    for (const char* pole : {"WalId", "Znaczenie", "Aktywny", "UkrycNaKasie"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Kod", "Nazwa", "Skrot1", "Skrot100"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    for (const char* pole : {"Spread", "Kurs", "SpreadZak", "KursZak"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftCurrency);
    for (const char* pole : waluta::PolaKursow) {
        const QString nazwa = QString::fromLatin1(pole);
        const TMFieldType typ = nazwa == u"WalId"_s                                   ? ftInteger
                                : nazwa == u"Data"_s                                  ? ftDateTime
                                : nazwa == u"NrTabeli"_s || nazwa == u"NrTabeliZak"_s ? ftString
                                                                                      : ftCurrency;
        QKursy->GetFields().Add(nazwa, typ);
    }
    // The history grid's texts: the day, rates with four decimals, spreads as percentages; empty for null.
    QKursy->FieldByName(u"Data"_s).SetOnGetText([](TMField& f, QString& tekst, bool) {
        tekst = f.GetIsNull() ? QString() : TdtTools::ToString(f.GetAsDateTime(), TdtTools::dtfDate);
    });
    for (const char* pole : {"KursZr", "Kurs", "KursZakZr", "KursZak"})
        QKursy->FieldByName(QString::fromLatin1(pole))
            .SetOnGetText([](TMField& f, QString& tekst, bool wyswietlanie) {
                tekst = f.GetIsNull() ? QString() : FormatujKurs(wyswietlanie, PobierzKursZPola(f));
            });
    for (const char* pole : {"Spread", "SpreadZak"})
        QKursy->FieldByName(QString::fromLatin1(pole)).SetOnGetText([](TMField& f, QString& tekst, bool) {
            tekst = f.GetIsNull() ? QString() : FormatujProcent(2, PobierzProcentZPola(f));
        });
    // Edits of the history stay in QKursy; they reach KursWaluty only through ZapiszKursy.
    QKursy->SetCachedUpdates(true);
}

// The unique_ptr in QKursy needs the full TKMQuery type to delete it, and that type is included
// here.
TDmQORWaluta::~TDmQORWaluta() = default;

QString TDmQORWaluta::PodajKod()
{
    return Query->FieldByName(u"Kod"_s).GetAsString().trimmed();
}

void TDmQORWaluta::UstawKod(const QString& kod)
{
    Query->FieldByName(u"Kod"_s).SetAsString(PrzycietyTekst(kod, 10));
}

QString TDmQORWaluta::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORWaluta::UstawNazwa(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(PrzycietyTekst(nazwa, 40));
}

QString TDmQORWaluta::PodajSkrot1()
{
    return Query->FieldByName(u"Skrot1"_s).GetAsString().trimmed();
}

void TDmQORWaluta::UstawSkrot1(const QString& skrot)
{
    Query->FieldByName(u"Skrot1"_s).SetAsString(PrzycietyTekst(skrot, 10));
}

QString TDmQORWaluta::PodajSkrot100()
{
    return Query->FieldByName(u"Skrot100"_s).GetAsString().trimmed();
}

void TDmQORWaluta::UstawSkrot100(const QString& skrot)
{
    Query->FieldByName(u"Skrot100"_s).SetAsString(PrzycietyTekst(skrot, 10));
}

// For the home currency the Kurs field is not read at all. The flag is asked at each call, so
// switching it changes the answer at once while the field keeps its value.
Currency TDmQORWaluta::PodajKurs()
{
    return CzyDomyslna() ? Currency::FromInt(1) : PobierzKursZPola(Query->FieldByName(u"Kurs"_s));
}

// Writes the field even for the home currency; there the value shows neither in PodajKurs nor in
// the saved row, as both use 1.
void TDmQORWaluta::UstawKurs(Currency kurs)
{
    UstawKursWPolu(Query->FieldByName(u"Kurs"_s), kurs);
}

Currency TDmQORWaluta::PodajKursZak()
{
    return CzyDomyslna() ? Currency::FromInt(1) : PobierzKursZPola(Query->FieldByName(u"KursZak"_s));
}

void TDmQORWaluta::UstawKursZak(Currency kurs)
{
    UstawKursWPolu(Query->FieldByName(u"KursZak"_s), kurs);
}

// The home currency has no spread, whatever the field holds.
Currency TDmQORWaluta::PodajSpread()
{
    return CzyDomyslna() ? Currency() : PobierzProcentZPola(Query->FieldByName(u"Spread"_s));
}

void TDmQORWaluta::UstawSpread(Currency spread)
{
    UstawProcentWPolu(Query->FieldByName(u"Spread"_s), spread);
}

Currency TDmQORWaluta::PodajSpreadZak()
{
    return CzyDomyslna() ? Currency() : PobierzProcentZPola(Query->FieldByName(u"SpreadZak"_s));
}

void TDmQORWaluta::UstawSpreadZak(Currency spread)
{
    UstawProcentWPolu(Query->FieldByName(u"SpreadZak"_s), spread);
}

bool TDmQORWaluta::CzyAktywna()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORWaluta::UstawAktywna(bool aktywna)
{
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(aktywna ? 1 : 0);
}

bool TDmQORWaluta::CzyUkrycNaKasie()
{
    return Query->FieldByName(u"UkrycNaKasie"_s).GetAsInteger() != 0;
}

void TDmQORWaluta::UstawUkrycNaKasie(bool ukryc)
{
    Query->FieldByName(u"UkrycNaKasie"_s).SetAsInteger(ukryc ? 1 : 0);
}

int TDmQORWaluta::PodajZnaczenie()
{
    return Query->FieldByName(u"Znaczenie"_s).GetAsInteger();
}

// Changes one bit and keeps the others. With Znaczenie 5, switching bit 2 on gives 7 and switching
// bit 4 off gives 1.
void TDmQORWaluta::UstawBit(int bit, bool wlaczony)
{
    TMField& pole = Query->FieldByName(u"Znaczenie"_s);
    const int znaczenie = pole.GetAsInteger();
    pole.SetAsInteger(wlaczony ? (znaczenie | bit) : (znaczenie & ~bit));
}

// The overload that takes a number lets ZnajdzWaluteDomyslna test rows of a query without opening
// an element for them.
bool TDmQORWaluta::CzyDomyslna()
{
    return CzyDomyslna(PodajZnaczenie());
}
void TDmQORWaluta::UstawDomyslna(bool domyslna)
{
    UstawBit(znDomyslna, domyslna);
}
bool TDmQORWaluta::CzyReszta()
{
    return CzyReszta(PodajZnaczenie());
}
void TDmQORWaluta::UstawReszta(bool reszta)
{
    UstawBit(znReszta, reszta);
}
bool TDmQORWaluta::CzyDlaSprzedazy()
{
    return CzyDlaSprzedazy(PodajZnaczenie());
}
// The bit says the opposite of the parameter: true clears znNieDlaSprzedazy. A Znaczenie of 0
// therefore carries no ban on sales, nor one on purchases, which work the same way.
void TDmQORWaluta::UstawDlaSprzedazy(bool dla)
{
    UstawBit(znNieDlaSprzedazy, !dla);
}
bool TDmQORWaluta::CzyDlaZakupu()
{
    return CzyDlaZakupu(PodajZnaczenie());
}
void TDmQORWaluta::UstawDlaZakupu(bool dla)
{
    UstawBit(znNieDlaZakupu, !dla);
}
bool TDmQORWaluta::CzyImportKursuSprzedazy()
{
    return CzyImportKursuSprzedazy(PodajZnaczenie());
}
void TDmQORWaluta::UstawImportKursuSprzedazy(bool import)
{
    UstawBit(znImportKursuSprzedazy, import);
}
bool TDmQORWaluta::CzyImportKursuZakupu()
{
    return CzyImportKursuZakupu(PodajZnaczenie());
}
void TDmQORWaluta::UstawImportKursuZakupu(bool import)
{
    UstawBit(znImportKursuZakupu, import);
}

// The history lies outside Query, so its changes are known only by the marked days. An edit in
// QKursy without a call to ZaznaczZmianeKursu is neither noticed here nor saved.
bool TDmQORWaluta::CzySaZmiany()
{
    return TDmQORElement::CzySaZmiany() || ZmienioneDniKursuSp.GetCount() > 0 ||
           ZmienioneDniKursuZak.GetCount() > 0;
}

void TDmQORWaluta::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select WalId, Kod, Nazwa, Spread, Kurs, SpreadZak, KursZak, Znaczenie, Aktywny, Skrot1, "
                  "Skrot100, UkrycNaKasie from Waluta where WalId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// The marks go together with the rows they refer to; left behind, they would apply to the same
// days of the next currency opened.
void TDmQORWaluta::PrzedZamknieciem()
{
    ZmienioneDniKursuSp.Clear();
    ZmienioneDniKursuZak.Clear();
    QKursy->Close();
}

// Prepares QKursy but does not open it. Dodaj and Aktualizuj therefore ask GetActive and leave the
// history alone when nobody opened it.
void TDmQORWaluta::PoOtwarciu(bool nowy, int id)
{
    ZmienioneDniKursuSp.Clear();
    ZmienioneDniKursuZak.Clear();
    QKursy->Close();
    PodajBazeDanych()->PowiazQuery(*QKursy);
    if (nowy) {
        UstawKod(QString());
        UstawNazwa(QString());
        UstawSkrot1(QString());
        UstawSkrot100(QString());
        // Only the sales rate gets a starting value. The purchase rate stays unset until Sprawdz
        // copies the sales rate into it.
        UstawKurs(Currency::FromInt(1));
        // Sets the whole number, not one bit, so a new currency starts with znReszta alone and is
        // not the home currency.
        Query->FieldByName(u"Znaczenie"_s).SetAsInteger(znReszta);
        UstawAktywna(true);
        UstawUkrycNaKasie(false);
        QKursy->SetOpenEmpty(true);
        QKursy->SetSQL(QString());
        return;
    }
    // The same object may have held a new currency before, so the empty mode is switched off
    // again.
    QKursy->SetOpenEmpty(false);
    QKursy->SetSQL(u"select WalId, Data, KursZr, Spread, Kurs, NrTabeli, KursZakZr, SpreadZak, KursZak, "
                   "NrTabeliZak from KursWaluty where WalId = :Id order by WalId, Data"_s);
    QKursy->ParamByName(u"Id"_s).SetAsInteger(id);
}

// Besides checking, this fills in a missing purchase rate, so it must run before Wartosci reads
// the fields. Pass -1 for a new currency; otherwise its own id, or it would find itself as a
// duplicate.
void TDmQORWaluta::Sprawdz(int wlasneId)
{
    if (PodajKod().isEmpty())
        throw EQORWDError(2918);
    int id = -1;
    bool aktywna = false;
    QString nazwa, kod;
    // Inactive currencies count as well, so a removed one still holds its code. The error text
    // gives the other currency's id and status, which tells the operator where to look.
    if (ZnajdzWaluteWgKodu(Wykazy, id, aktywna, nazwa, kod, PodajKod(), wlasneId))
        throw EQORWDError(2919, nullptr, PodajOpisWaluty(id, aktywna, nazwa, kod));
    if (CzyDomyslna()) {
        QString skrot1, skrot100;
        // True comes only for a currency carrying the flag. When one is found merely by the code
        // PLN the answer is false, so it does not stop another from becoming the home currency.
        if (ZnajdzWaluteDomyslna(Wykazy, id, aktywna, nazwa, kod, skrot1, skrot100, wlasneId))
            throw EQORWDError(2920, nullptr, PodajOpisWaluty(id, aktywna, nazwa, kod));
    }
    TMField& kursZak = Query->FieldByName(u"KursZak"_s);
    const TMField& kurs = Query->FieldByName(u"Kurs"_s);
    // Only a null is replaced. A purchase rate of zero is a value and stays.
    if (kursZak.GetIsNull() && !kurs.GetIsNull())
        kursZak.SetValue(kurs.GetValue());
}

// The text for the change log: code, sales rate, purchase rate. EUR at 4.321 and 4.25 gives
// EUR/4.3210/4.2500.
QString TDmQORWaluta::OpisZmiany()
{
    if (CzyDomyslna())
        return PodajKod() + u"/1.0000/1.0000"_s;
    return PodajKod() + u'/' + PodajKurs().ToString(4) + u'/' + PodajKursZak().ToString(4);
}

namespace DmQORWaluta_detail
{

// The values of the insert and the update; the home currency is written as rate 1, spread 0.
QVariantMap Wartosci(TDmQORWaluta& w, TKMQuery& q)
{
    QVariantMap m{{u"Kod"_s, w.PodajKod()},
                  {u"Nazwa"_s, q.FieldByName(u"Nazwa"_s).GetIsNull() ? QVariant() : QVariant(w.PodajNazwa())},
                  {u"Znaczenie"_s, q.FieldByName(u"Znaczenie"_s).GetAsInteger()},
                  {u"Aktywny"_s, w.CzyAktywna() ? 1 : 0},
                  {u"Skrot1"_s, Tekst(q.FieldByName(u"Skrot1"_s))},
                  {u"Skrot100"_s, Tekst(q.FieldByName(u"Skrot100"_s))},
                  {u"UkrycNaKasie"_s, w.CzyUkrycNaKasie() ? 1 : 0}};
    for (const char* pole : {"Kurs", "KursZak", "Spread", "SpreadZak"}) {
        const QString nazwa = QString::fromLatin1(pole);
        // The start of the name picks the constant: Kurs and KursZak become 1.0, Spread and
        // SpreadZak become 0.0. What the fields held before the currency was made the home one is
        // not written.
        m.insert(nazwa, w.CzyDomyslna() ? QVariant(nazwa.startsWith(u"Kurs"_s) ? u"1.0"_s : u"0.0"_s)
                                        : Kwota(q.FieldByName(nazwa)));
    }
    return m;
}

} // namespace DmQORWaluta_detail

int TDmQORWaluta::Dodaj()
{
    Sprawdz(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The lock covers the insert and the reading of its id together; otherwise another thread
        // using the same lock could insert in between and its id would be returned.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Waluta (Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny, "
                     "Skrot1, Skrot100, UkrycNaKasie) values (:Kod, :Nazwa, :Kurs, :KursZak, :Spread, "
                     ":SpreadZak, :Znaczenie, :Aktywny, :Skrot1, :Skrot100, :UkrycNaKasie)"_s,
                     waluta::Wartosci(*this, *Query));
        id = baza.PobierzAutoId();
    }
    // The history needs the new id, so it can only follow the insert. The true argument says that
    // no rates can be stored yet, which spares a query for each day.
    if (QKursy->GetActive())
        ZapiszKursy(id, true);
    baza.RejestrujZmiane(185, OpisZmiany(), TabelaZmian, id, -1, QString());
    // A currency added as inactive gets a second entry, the same as for a removal.
    if (!CzyAktywna())
        baza.RejestrujZmiane(186, QString(), TabelaZmian, id, -1, QString());
    return id;
}

// The stored Aktywny is read before the update, since afterwards the earlier state is gone. If the
// row is missing, the form's own flag stands in for it and no change of state is logged.
void TDmQORWaluta::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    bool byla = CzyAktywna();
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Aktywny from Waluta where WalId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (!q.IsEmpty())
            byla = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
    }
    Sprawdz(id);
    QVariantMap wartosci = waluta::Wartosci(*this, *Query);
    wartosci.insert(u"Id"_s, id);
    // Right 42 without right 1 changes the rates and spreads only.
    QString sql = u"update Waluta set "_s;
    // Without the right, the seven names leave the map as well, so that it holds exactly the
    // parameters the shorter statement uses.
    if (CzyMoznaEdytowacWaluty(Wykazy))
        sql += u"Kod = :Kod, Nazwa = :Nazwa, Znaczenie = :Znaczenie, Aktywny = :Aktywny, Skrot1 = :Skrot1, "
               "Skrot100 = :Skrot100, UkrycNaKasie = :UkrycNaKasie, "_s;
    else
        for (const char* pole :
             {"Kod", "Nazwa", "Znaczenie", "Aktywny", "Skrot1", "Skrot100", "UkrycNaKasie"})
            wartosci.remove(QString::fromLatin1(pole));
    sql += u"Kurs = :Kurs, KursZak = :KursZak, Spread = :Spread, SpreadZak = :SpreadZak where WalId = :Id"_s;
    baza.ExecSQL(sql, wartosci);
    if (QKursy->GetActive())
        ZapiszKursy(id, false);
    baza.RejestrujZmiane(188, OpisZmiany(), TabelaZmian, id, -1, QString());
    if (byla && !CzyAktywna())
        baza.RejestrujZmiane(186, QString(), TabelaZmian, id, -1, QString());
    else if (!byla && CzyAktywna())
        baza.RejestrujZmiane(187, QString(), TabelaZmian, id, -1, QString());
}

// Two sets are kept because a day may change on one side only, and ZapiszKursy must leave the
// other side as stored. Marking a day twice has no further effect.
void TDmQORWaluta::ZaznaczZmianeKursu(bool sprzedaz, TDateTime data)
{
    (sprzedaz ? ZmienioneDniKursuSp : ZmienioneDniKursuZak).Add(waluta::Dzien(data));
}

// Carries the marked days from QKursy to KursWaluty and leaves other days alone. For each day it
// weighs three things: whether the grid has a row, whether the table has one, and which sides were
// marked. From these it inserts, updates, deletes or does nothing.
void TDmQORWaluta::ZapiszKursy(int id, bool nowa)
{
    if (id < 0 || !QKursy->GetActive())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Merges both sets, so a day marked on both sides is handled once, with both sides together.
    std::map<int, int> dni; // day -> row position, -1 for none
    for (int d : ZmienioneDniKursuSp.Values())
        dni[d] = -1;
    for (int d : ZmienioneDniKursuZak.Values())
        dni[d] = -1;
    TMPrzegladanieDanych przegladanie(*QKursy);
    const int pozycja = QKursy->GetPosition();
    // One pass finds the grid row of each marked day. A day left at -1 has no row in the grid any
    // more.
    for (QKursy->First(); !QKursy->GetEof(); QKursy->Next()) {
        const auto it = dni.find(waluta::Dzien(QKursy->FieldByName(u"Data"_s).GetAsDateTime()));
        if (it != dni.end())
            it->second = QKursy->GetPosition();
    }
    for (const auto& [dzien, wiersz] : dni) {
        const bool s = ZmienioneDniKursuSp.Contains(dzien);
        const bool p = ZmienioneDniKursuZak.Contains(dzien);
        const TDateTime data(dzien);
        bool jestZapisany = false, zapisanySp = false, zapisanyZak = false;
        // For a new currency the three flags stay false, which leads to the insert or to nothing.
        if (!nowa) {
            TKMQuery q;
            baza.PowiazQuery(q);
            q.SetSQL(u"select Kurs, KursZak from KursWaluty where WalId = :Id and Data = :Data"_s);
            q.ParamByName(u"Id"_s).SetAsInteger(id);
            q.ParamByName(u"Data"_s).SetAsDateTime(data);
            q.Open();
            jestZapisany = !q.IsEmpty();
            if (jestZapisany) {
                zapisanySp = !q.FieldByName(u"Kurs"_s).GetIsNull();
                zapisanyZak = !q.FieldByName(u"KursZak"_s).GetIsNull();
            }
        }
        // A day number has no time part, so the key matches rows stored with a bare date.
        const QVariantMap klucz{{u"Id"_s, id}, {u"Data"_s, data.ToQDateTime()}};
        // A stored side the dialog did not touch keeps the day.
        const bool zachowanaStrona = (zapisanySp && !s) || (zapisanyZak && !p);
        if (wiersz < 0) {
            // With its grid row gone the stored day is deleted, unless it holds a rate on a side
            // that was not marked. With both rates stored and only sales marked, the day stays.
            if (jestZapisany && !zachowanaStrona)
                baza.ExecSQL(u"delete from KursWaluty where WalId = :Id and Data = :Data"_s, klucz);
            continue;
        }
        QKursy->SetPosition(wiersz);
        // A side has something to write only when it was marked and its rate is not null. A marked
        // side without a rate means that the rate was cleared.
        const bool maSp = s && !QKursy->FieldByName(u"Kurs"_s).GetIsNull();
        const bool maZak = p && !QKursy->FieldByName(u"KursZak"_s).GetIsNull();
        if (nowa || !jestZapisany) {
            // Nothing stored and nothing to store: an empty row would only clutter the history.
            if (!maSp && !maZak)
                continue;
            QVariantMap w = klucz;
            // A null pointer makes DodajStrone supply nulls, so the insert has its full set of
            // parameters even when only one side has a rate.
            waluta::DodajStrone(w, maSp ? QKursy.get() : nullptr, true);
            waluta::DodajStrone(w, maZak ? QKursy.get() : nullptr, false);
            baza.ExecSQL(u"insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli, KursZakZr, "
                         "SpreadZak, KursZak, NrTabeliZak) values (:Id, :Data, :KursZr, :Spread, :Kurs, "
                         ":NrTabeli, :KursZakZr, :SpreadZak, :KursZak, :NrTabeliZak)"_s,
                         w);
            continue;
        }
        // The update would leave the day without a rate on either side, so the row is deleted
        // instead.
        if (!(zachowanaStrona || maSp || maZak)) {
            baza.ExecSQL(u"delete from KursWaluty where WalId = :Id and Data = :Data"_s, klucz);
            continue;
        }
        QVariantMap w = klucz;
        QStringList ustaw;
        // Only marked sides enter the statement. Say both rates are stored and the sales rate was
        // marked and cleared: maSp is false, the purchase side keeps the day, and the update sets
        // the four sales columns to null without naming the purchase ones. The list cannot end up
        // empty, because each day in dni comes from at least one of the two sets.
        if (s) {
            waluta::DodajStrone(w, maSp ? QKursy.get() : nullptr, true);
            ustaw << u"KursZr = :KursZr, Spread = :Spread, Kurs = :Kurs, NrTabeli = :NrTabeli"_s;
        }
        if (p) {
            waluta::DodajStrone(w, maZak ? QKursy.get() : nullptr, false);
            ustaw << u"KursZakZr = :KursZakZr, SpreadZak = :SpreadZak, KursZak = :KursZak, "
                     "NrTabeliZak = :NrTabeliZak"_s;
        }
        baza.ExecSQL(
            u"update KursWaluty set "_s + ustaw.join(u", "_s) + u" where WalId = :Id and Data = :Data"_s, w);
    }
    // Puts the cursor back where the user had it; the search and the writing above both moved it.
    if (pozycja >= 0 && pozycja < QKursy->GetCount())
        QKursy->SetPosition(pozycja);
}

// Takes the latest stored sales rate from before the day of the given moment. The time is cut off
// and the comparison is strict: for the 15th at 14:00 the rate of the 14th or an earlier one is
// used, not that of the 15th. It reads the table, so unsaved edits in QKursy do not count.
bool TDmQORWaluta::PodajKursPrzedData(Currency& kurs, QString& nrTabeli, TDateTime& dataKursu,
                                      TDateTime moment)
{
    // Only a row with a sales rate answers: a purchase-only day would give the caller a null rate.
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"SELECT TOP 1 NrTabeli, Kurs, Data FROM KursWaluty WHERE Data < :Moment AND WalId = :Id "
             "AND Kurs IS NOT NULL ORDER BY Data Desc"_s);
    q.ParamByName(u"Moment"_s).SetAsDateTime(moment.Date());
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    if (q.IsEmpty()) {
        // With no earlier rate the caller still gets usable values: the currency's current rate,
        // no table number and today's date. The false result tells them from a real history entry.
        kurs = PodajKurs();
        nrTabeli.clear();
        dataKursu = TDateTime::Today();
        return false;
    }
    kurs = PobierzKursZPola(q.FieldByName(u"Kurs"_s));
    nrTabeli = q.FieldByName(u"NrTabeli"_s).GetAsString();
    dataKursu = q.FieldByName(u"Data"_s).GetAsDateTime();
    return true;
}

// With the texts given here, an active euro with id 3 reads: "Euro" (id: 3, status: aktywna, kod:
// EUR).
QString PodajOpisWaluty(int id, bool aktywna, const QString& nazwa, const QString& kod)
{
    const QString sekcja = u"QorWyDok_DQorWal"_s;
    return u'"' + nazwa + u"\" (id: "_s + QString::number(id) +
           TMLgTools::GetString(sekcja, u"str_00001"_s, u", status: "_s) +
           (aktywna ? TMLgTools::GetString(sekcja, u"str_00002"_s, u"aktywna"_s)
                    : TMLgTools::GetString(sekcja, u"str_00003"_s, u"usunięta"_s)) +
           TMLgTools::GetString(sekcja, u"str_00004"_s, u", kod: "_s) + kod + u')';
}

// Looks for the home currency in three steps: the flag in Znaczenie, then the code PLN, then the
// built-in złoty. The outputs are filled in each case, but only the first step returns true. A
// false with id -1 means that not even PLN is in the table.
bool ZnajdzWaluteDomyslna(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                          QString& skrot1, QString& skrot100, int pominId)
{
    id = -1;
    aktywna = true;
    nazwa = u"Złoty"_s;
    kod = u"PLN"_s;
    skrot1 = u"zł"_s;
    skrot100 = u"gr"_s;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select WalId, Kod, Nazwa, Aktywny, Skrot1, Skrot100, Znaczenie from Waluta "
             "where (:Pomin < 0 or WalId <> :Pomin) order by WalId"_s);
    q.ParamByName(u"Pomin"_s).SetAsInteger(pominId);
    q.Open();
    // Copies the current row into the outputs. Empty abbreviations are replaced by zł and gr only
    // for a row found by its code; a flagged currency may be a foreign one, so its own texts stay,
    // even empty.
    const auto wez = [&](bool domyslne) {
        id = q.FieldByName(u"WalId"_s).GetAsInteger();
        kod = q.FieldByName(u"Kod"_s).GetAsString().trimmed();
        nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
        aktywna = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
        skrot1 = q.FieldByName(u"Skrot1"_s).GetAsString().trimmed();
        skrot100 = q.FieldByName(u"Skrot100"_s).GetAsString().trimmed();
        if (domyslne) {
            if (skrot1.isEmpty())
                skrot1 = u"zł"_s;
            if (skrot100.isEmpty())
                skrot100 = u"gr"_s;
        }
    };
    // The whole table is searched for the flag before the code is considered, so a flagged
    // currency wins over PLN even with a higher id.
    for (q.First(); !q.GetEof(); q.Next())
        if (TDmQORWaluta::CzyDomyslna(q.FieldByName(u"Znaczenie"_s).GetAsInteger())) {
            wez(false);
            return true;
        }
    for (q.First(); !q.GetEof(); q.Next())
        if (q.FieldByName(u"Kod"_s).GetAsString().trimmed().compare(u"PLN"_s, Qt::CaseInsensitive) == 0) {
            wez(true);
            break;
        }
    return false;
}

bool ZnajdzWaluteWgKodu(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                        const QString& szukanyKod, int pominId)
{
    return waluta::ZnajdzWgKolumny(wykazy, u"Kod"_s, szukanyKod, pominId, id, aktywna, nazwa, kod);
}

// The name is compared as passed, without trimming, while the name and code given back are
// trimmed.
bool ZnajdzWaluteWgNazwy(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                         const QString& szukanaNazwa, int pominId)
{
    return waluta::ZnajdzWgKolumny(wykazy, u"Nazwa"_s, szukanaNazwa, pominId, id, aktywna, nazwa, kod);
}

// Right 1 covers the whole currency. Aktualizuj asks here to decide whether it may write more than
// rates and spreads.
bool CzyMoznaEdytowacWaluty(TDmQORWDWykazy* wykazy)
{
    return wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool CzyMoznaZmieniacKursyWalut(TDmQORWDWykazy* wykazy)
{
    return wykazy->PodajBazeDanych()->GetUprawnienia().Contains(42);
}

// Needs only the id and opens its own transaction; the currency's rates stay, so PrzywrocWalute
// has just the flag to set back.
void UsunWalute(TQORBazaDanych& baza, int id)
{
    waluta::UstawAktywnosc(baza, id, false);
}

void PrzywrocWalute(TQORBazaDanych& baza, int id)
{
    waluta::UstawAktywnosc(baza, id, true);
}
