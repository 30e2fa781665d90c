/*
 * Lists the parameters of one Wymagany group and lets the operator reorder them by rewriting their
 * Kolejnosc numbers in the database. The group number enters both the select and the records made
 * by UtworzElement, so a new parameter belongs to the group on show. Column names pass through
 * ZnajdzPole, whose exact spelling the order clause and PrzesunParametr compare against.
 * PrzesunParametr writes to the table only, so the list has to be read again to show the new
 * order.
 */
#include "contractors/DmQORListaKthParam.h"

#include "contractors/DmQORKthParam.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORTransakcja.h"

#include <array>

using namespace Qt::StringLiterals;

namespace DmQORListaKthParam_detail
{

const std::array<QString, 3> PolaSortowania{u"KthParId"_s, u"Nazwa"_s, u"Kolejnosc"_s};

// Gives the list's own spelling of a column, or an empty text for an unknown one; " kolejnosc "
// gives "Kolejnosc".
QString ZnajdzPole(const QString& nazwa)
{
    for (const QString& pole : PolaSortowania)
        if (pole.compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0)
            return pole;
    return {};
}

} // namespace DmQORListaKthParam_detail

using namespace DmQORListaKthParam_detail;

TDmQORListaKthParam::TDmQORListaKthParam(QObject* owner, bool bezBuforowania, int wymagany, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania), Wymagany(wymagany)
{
    Query->GetFields().Add(u"KthParId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Kolejnosc"_s, ftInteger);
}

QString TDmQORListaKthParam::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaKthParam::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    const auto tekst = [](const char16_t* id, const char16_t* domyslny) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiPK"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue_00001", u"Nazwa"), true);
    liczbowe.Dodaj(u"KthParId"_s, tekst(u"zDosAPolaLicDodajDostrue_00002", u"Id"), true);
    liczbowe.Dodaj(u"Kolejnosc"_s, tekst(u"zDosAPolaLicDodajDostrue_00003", u"Kolejność"), true);
}

bool TDmQORListaKthParam::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPole(nazwa).isEmpty();
}

void TDmQORListaKthParam::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPole(nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaKthParam::UtworzZapytanie()
{
    QString sql = u"select KthParId, Nazwa, Kolejnosc from KthParam\r\nwhere Wymagany = %1\r\n"_s.arg(Wymagany);
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    const QString pole = ZnajdzPole(PoleSortowania);
    // KthParId breaks ties in the same direction as the main column, so the descending list is the
    // exact reverse of the ascending one. Any other column name falls back to KthParId.
    if (pole == u"Nazwa"_s || pole == u"Kolejnosc"_s)
        sql += u"order by "_s + pole + kierunek + u", KthParId"_s + kierunek;
    else
        sql += u"order by KthParId"_s + kierunek;
    Query->SetSQL(sql);
}

void TDmQORListaKthParam::PrzepiszElement(TDmQORElement& element)
{
    // Only the name is copied; Kolejnosc in the row stays as it was read.
    Query->FieldByName(u"Nazwa"_s).SetAsString(static_cast<TDmQORKthParam&>(element).PodajNazwa());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKthParam::UtworzElement(TDmQORElement*)
{
    auto parametr = Utworz<TDmQORKthParam>(nullptr, Wykazy);
    parametr->UstawWymagany(Wymagany);
    return parametr;
}

void TDmQORListaKthParam::UsunElement(int id)
{
    TDmQORKthParam::UsunParametr(*PodajBazeDanych(), id);
}

// Renumbers the whole list from 0 with the two rows exchanged, instead of swapping two stored
// numbers, so gaps and duplicates disappear as well. With the stored numbers 0, 5, 5, 7, moving
// row 1 down gives 0, 2, 1, 3.
void TDmQORListaKthParam::PrzesunParametr(int wiersz, bool wDol)
{
    // Row positions stand for Kolejnosc only while the list is sorted by it upwards; in another
    // order the renumbering would store that order instead.
    if (PoleSortowania != u"Kolejnosc"_s || !Rosnaco)
        return;
    const int ile = PodajIlosc();
    // Moving down needs a row below, so the last row is refused; moving up needs one above, so row
    // 0 is refused. With fewer than two rows nothing passes.
    if (wDol ? (wiersz < 0 || wiersz > ile - 2) : (wiersz < 1 || wiersz > ile - 1))
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The updates belong together: half of them would leave two parameters with one number.
    TQORTransakcja transakcja(baza);
    // The loop moves the list's current row, so the position is kept here and put back afterwards.
    const int pozycja = PodajPozycje();
    for (int i = 0; i < ile; ++i) {
        int numer = i;
        if (wDol && i == wiersz)
            numer = wiersz + 1;
        else if (wDol && i == wiersz + 1)
            numer = wiersz;
        else if (!wDol && i == wiersz - 1)
            numer = wiersz;
        else if (!wDol && i == wiersz)
            numer = wiersz - 1;
        UstawPozycje(i);
        // Rows that already have their number are not written.
        if (Query->FieldByName(u"Kolejnosc"_s).GetAsInteger() != numer)
            baza.ExecSQL(u"update KthParam set Kolejnosc = :Numer\r\nwhere KthParId = :Id"_s,
                         {{u"Numer"_s, numer}, {u"Id"_s, PodajId()}});
    }
    if (pozycja >= 0 && pozycja < ile)
        UstawPozycje(pozycja);
    transakcja.Zatwierdz();
}
