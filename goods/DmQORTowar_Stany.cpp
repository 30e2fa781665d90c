// Stock of a goods item per warehouse, as the record shows and edits it.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

// Opens the warehouse list of a goods item in QStany and answers from it the questions about
// stock, blocked quantity, price and the stock limits. The readers call WczytajStany first and
// then walk the rows; while QStany stays open it is not queried again, so they share one set of
// rows. The list may be narrowed to the user's warehouses, and then totals and the highest price
// cover those alone. The field handlers turn values into text and back under the user's rights.
// PodajStanMinMaxZBazy asks the database directly and needs no record.
void TDmQORTowar::WczytajStany()
{
    if (QStany->GetActive())
        return;
    // The warehouse set is read only when it narrows the list: an export asks for every goods item's stock.
    TMacSetOfIntegers magazyny;
    // The call with nullptr only asks whether there is a restriction. When it says no, the second
    // call is skipped, the set stays empty and the loops over it below do nothing.
    const bool ograniczony =
        Wykazy->PodajMagazynyUzytkownika(nullptr) && Wykazy->PodajMagazynyUzytkownika(&magazyny);
    // Every id left becomes a parameter of its own, so the statement carries at most 255 of them,
    // :M0 to :M254.
    while (magazyny.GetCount() > 255)
        magazyny.Remove(magazyny.GetValues(magazyny.GetCount() - 1));
    QString warunek;
    if (ograniczony) {
        QStringList znaczniki;
        for (int i = 0; i < magazyny.GetCount(); ++i)
            znaczniki << u":M%1"_s.arg(i);
        // A user whose warehouses were all deleted sees none of them, as the warehouse list shows none.
        if (znaczniki.isEmpty())
            znaczniki << u"-1"_s;
        // Three warehouses give "M.MagId in (:M0, :M1, :M2)". The closing line break keeps the
        // order clause, appended later, apart from the condition.
        warunek = u"M.MagId in ("_s + znaczniki.join(u", "_s) + u")\r\n"_s;
    }
    PodajBazeDanych()->PowiazQuery(*QStany);
    QStany->SetOpenEmpty(false);
    QString sql;
    if (CzyNowy()) {
        // A new goods item has no id to join Istw by, so only the warehouses are listed and :TowId
        // does not occur. The binding below depends on the same CzyNowy() test.
        sql = u"select M.MagId, M.Nazwa\r\nfrom Magazyn M\r\n"_s;
        if (!warunek.isEmpty())
            sql += u"where "_s + warunek;
    } else {
        // The goods condition belongs to the join, so a warehouse without a stock row is listed too.
        sql = u"select M.MagId, M.Nazwa, I.StanMag, I.BlokadaMag, I.CenaMag, I.StanMin, I.StanMax\r\n"
              "from Magazyn M left outer join Istw I on (M.MagId = I.MagId and I.TowId = :TowId)\r\n"_s;
        if (!warunek.isEmpty())
            sql += u"where "_s + warunek;
    }
    QStany->SetSQL(sql + u"order by M.Nazwa asc"_s);
    if (!CzyNowy())
        QStany->ParamByName(u"TowId"_s).SetAsInteger(PodajId());
    // The index must run as it did when the placeholders were built, so that :M0 gets value 0 of
    // the set, and so on.
    for (int i = 0; i < magazyny.GetCount(); ++i)
        QStany->ParamByName(u"M%1"_s.arg(i)).SetAsInteger(magazyny.GetValues(i));
    QStany->Open();
}

// A negative id, or a warehouse outside the list, gives zero. With StanMag 10.5 and BlokadaMag
// 2.25 the result is 10.5, or 12.75 when zBlokada is set.
Currency TDmQORTowar::PodajStanMagazynu(int magId, bool zBlokada)
{
    if (magId < 0)
        return Currency();
    WczytajStany();
    TMPrzegladanieDanych przegladanie(*QStany);
    Currency stan;
    for (QStany->First(); !QStany->GetEof(); QStany->Next())
        if (QStany->FieldByName(u"MagId"_s).GetAsId() == magId) {
            stan = PobierzIloscZPola(QStany->FieldByName(u"StanMag"_s), true);
            if (zBlokada)
                stan += PobierzIloscZPola(QStany->FieldByName(u"BlokadaMag"_s), false);
        }
    return stan.Round(3);
}

// Stops at the first row of the warehouse and gives zero when there is none; a zero price
// therefore does not tell the two cases apart.
Currency TDmQORTowar::PodajCeneMag(int magId)
{
    WczytajStany();
    TMPrzegladanieDanych przegladanie(*QStany);
    for (QStany->First(); !QStany->GetEof(); QStany->Next())
        if (QStany->FieldByName(u"MagId"_s).GetAsId() == magId)
            return PobierzCeneZPola(QStany->FieldByName(u"CenaMag"_s));
    return Currency();
}

// The search starts from zero and ends with PodajCeneEw as one more candidate. Prices 4.20 and
// 5.10 against 4.80 there give 5.10; with no rows the answer is 4.80.
Currency TDmQORTowar::PodajMaksCeneMag()
{
    WczytajStany();
    TMPrzegladanieDanych przegladanie(*QStany);
    Currency cena;
    for (QStany->First(); !QStany->GetEof(); QStany->Next())
        cena = std::max(cena, PobierzCeneZPola(QStany->FieldByName(u"CenaMag"_s)));
    return std::max(cena, PodajCeneEw());
}

Currency TDmQORTowar::SumaStanow(const QString& pole)
{
    WczytajStany();
    TMPrzegladanieDanych przegladanie(*QStany);
    // The field is looked up once, before the loop; the reference gives the value of whichever row
    // QStany stands on.
    const TMField& wartosc = QStany->FieldByName(pole);
    // Each row is read as a quantity (to 3 decimals) before it is added; the sum is not rounded again.
    Currency suma;
    for (QStany->First(); !QStany->GetEof(); QStany->Next())
        suma += PobierzIloscZPola(wartosc, true);
    return suma;
}

Currency TDmQORTowar::PodajStanLaczny()
{
    return SumaStanow(u"StanMag"_s);
}

Currency TDmQORTowar::PodajBlokadeLaczna()
{
    return SumaStanow(u"BlokadaMag"_s);
}

void TDmQORTowar::PodajStanMinMax(int magId, Currency& stanMin, Currency& stanMax)
{
    // Cleared before any return, so the caller never keeps old limits when the id is negative or
    // the warehouse is not listed.
    stanMin = stanMax = Currency();
    if (magId < 0)
        return;
    WczytajStany();
    TMPrzegladanieDanych przegladanie(*QStany);
    for (QStany->First(); !QStany->GetEof(); QStany->Next())
        if (QStany->FieldByName(u"MagId"_s).GetAsId() == magId) {
            stanMin = PobierzIloscZPola(QStany->FieldByName(u"StanMin"_s), false);
            stanMax = PobierzIloscZPola(QStany->FieldByName(u"StanMax"_s), false);
        }
}

bool TDmQORTowar::Prawo(int prawo) const
{
    return PodajBazeDanych()->GetUprawnienia().Contains(prawo);
}

void TDmQORTowar::QStanyFieldsIloscGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    const bool blokada = pole.IsTheSameName(u"BlokadaMag"_s);
    // Without right 26 the blocked quantity is still shown, while the other quantities come out as
    // empty text.
    if (!blokada && !Prawo(26)) {
        tekst.clear();
        return;
    }
    const bool ujemna = blokada || pole.IsTheSameName(u"StanMag"_s);
    tekst = FormatujIlosc(PodajPrecyzjeJednostki(), wyswietlanie, PobierzIloscZPola(pole, ujemna));
}

// Without right 26 the typed text is dropped and the field keeps its value. A quantity below zero
// is stored as zero, so -2 becomes 0.
void TDmQORTowar::QStanyFieldsIloscSetText(TMField& pole, const QString& tekst)
{
    if (!Prawo(26))
        return;
    const Currency ilosc = ZamienTekstNaIlosc(tekst, PodajPrecyzjeJednostki(), false);
    UstawIloscWPolu(pole, ilosc < Currency() ? Currency() : ilosc);
}

void TDmQORTowar::QStanyFieldsCenaMagGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    tekst = Prawo(13) ? FormatujCene(wyswietlanie, PobierzCeneZPola(pole)) : QString();
}

void TDmQORTowar::QStanyFieldsCenaMagSetText(TMField& pole, const QString& tekst)
{
    // Who may edit warehouse prices is the window's right to decide, not the right to see them.
    UstawCeneWPolu(pole, ZamienTekstNaCene(tekst));
}

// The result says only whether both ids could be asked about. It is true also when Istw has no row
// for the pair, and both limits are then zero.
bool PodajStanMinMaxZBazy(TDmQORWDWykazy* wykazy, int magId, int towId, Currency& stanMin, Currency& stanMax)
{
    stanMin = stanMax = Currency();
    if (magId < 0 || towId < 0)
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select StanMin, StanMax from Istw\r\nwhere TowId = :TowId and MagId = :MagId"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"MagId"_s).SetAsInteger(magId);
    q.Open();
    if (!q.IsEmpty()) {
        stanMin = PobierzIloscZPola(q.FieldByName(u"StanMin"_s), false);
        stanMax = PobierzIloscZPola(q.FieldByName(u"StanMax"_s), false);
    }
    return true;
}
