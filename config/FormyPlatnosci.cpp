/*
 * Keeps the names of payment forms in a list where the position is the form's code. The first five
 * places are built in, and table rows fill the places from 5 up. Both the class and the free
 * function WczytajNazwyFormPlatnosci read the table through CzytajFormy, which hands rows over in
 * code order. Wczytaj must run before names from the table can be found.
 */
#include "config/FormyPlatnosci.h"

#include "config/DmQORWDWykazy.h"
#include "framework/NazwyKodow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

namespace FormyPlatnosci_detail
{

constexpr int LiczbaWbudowanych = 5;
// The order matters: the readers pad the list only upwards, so a lower code after a higher one
// would land in the wrong place.
const char* const SqlForm = "select * from FormaPlatnosci order by FormaPlat";

QStringList NazwyWbudowane()
{
    return {TekstOpisowDokumentu("FPTekstAsString", "gotówka"),
            TekstOpisowDokumentu("FPTekstAsString_00001", "przelew"),
            TekstOpisowDokumentu("FPTekstAsString_00002", "czek potwierdzony"),
            TekstOpisowDokumentu("FPTekstAsString_00003", "karta płatnicza"),
            TekstOpisowDokumentu("FPTekstAsString_00004", "inna")};
}

// Runs the statement and hands each row's code and name over; the query is closed also on an error.
template <class F> void CzytajFormy(TKMQuery& q, F&& wiersz)
{
    q.Close();
    q.SetSQL(QString::fromLatin1(SqlForm));
    try {
        q.Open();
        TMField& kod = q.FieldByName(QStringLiteral("FormaPlat"));
        TMField& tekst = q.FieldByName(QStringLiteral("Tekst"));
        for (q.First(); !q.GetEof(); q.Next())
            wiersz(kod.GetAsInteger(), tekst.GetAsString());
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
}

} // namespace FormyPlatnosci_detail

using namespace FormyPlatnosci_detail;

TQORFormyPlatnosci::TQORFormyPlatnosci(TDmQORWDWykazy* wykazy) : FWykazy(wykazy), FNazwy(NazwyWbudowane()) {}

void TQORFormyPlatnosci::Wczytaj()
{
    TKMQuery q;
    FWykazy->PodajBazeDanych()->PowiazQuery(q);
    bool pierwszy = true;
    CzytajFormy(q, [&](int kod, const QString& tekst) {
        // Old names go only when the first row arrives, so a statement that fails to open leaves
        // the former list in place.
        if (pierwszy) {
            while (PodajLiczbe() > LiczbaWbudowanych)
                UsunOstatnia();
            pierwszy = false;
        }
        if (kod < LiczbaWbudowanych)
            return;
        // Blank names fill gaps in the codes: with rows 5 and 8, places 6 and 7 stay empty and the
        // second name lands at 8.
        while (PodajLiczbe() < kod)
            FNazwy.append(QString());
        Dodaj(tekst);
    });
    // A table without rows still drops the names loaded before.
    if (pierwszy)
        while (PodajLiczbe() > LiczbaWbudowanych)
            UsunOstatnia();
}

QString TQORFormyPlatnosci::PodajNazwe(int indeks) const
{
    indeks = std::max(indeks, 0);
    return indeks < PodajLiczbe() ? FNazwy[indeks].trimmed() : QString();
}

QString TQORFormyPlatnosci::NazwaFormy(int kod) const
{
    // Negative codes count as 0. Codes 2 and 3 have shorter wording here than in the built-in list
    // that PodajNazwe reads.
    switch (std::max(kod, 0)) {
    case 0:
        return TekstOpisowDokumentu("return_00101", "gotówka");
    case 1:
        return TekstOpisowDokumentu("return_00102", "przelew");
    case 2:
        return TekstOpisowDokumentu("return_00103", "czek");
    case 3:
        return TekstOpisowDokumentu("return_00104", "karta");
    case 4:
        return TekstOpisowDokumentu("return_00105", "inna");
    default:
        return PodajNazwe(kod);
    }
}

void TQORFormyPlatnosci::UstawNazwe(int indeks, const QString& tekst)
{
    if (indeks < LiczbaWbudowanych)
        return;
    while (PodajLiczbe() <= indeks)
        FNazwy.append(QString());
    FNazwy[indeks] = tekst.trimmed();
    // The list never ends in a blank name beyond the built-in ones, so clearing place 8 above
    // blank 6 and 7 removes all three. UsunOstatnia relies on this.
    while (PodajLiczbe() > LiczbaWbudowanych && FNazwy.last().trimmed().isEmpty())
        FNazwy.removeLast();
}

void TQORFormyPlatnosci::Dodaj(const QString& tekst)
{
    UstawNazwe(PodajLiczbe(), tekst);
}

void TQORFormyPlatnosci::UsunOstatnia()
{
    if (PodajLiczbe() > LiczbaWbudowanych)
        UstawNazwe(PodajLiczbe() - 1, QString());
}

void TQORFormyPlatnosci::WypelnijListe(QStringList& lista, const QString& pierwszy) const
{
    lista.clear();
    // A non-blank pierwszy shifts the rows by one, so code 0 then stands at row 1.
    if (!pierwszy.trimmed().isEmpty())
        lista << pierwszy;
    for (int i = 0; i < PodajLiczbe(); ++i)
        lista << NazwaFormy(i);
}

int WczytajNazwyFormPlatnosci(QStringList& lista, TKMQuery& zapytanie)
{
    lista = NazwyWbudowane();
    CzytajFormy(zapytanie, [&](int kod, const QString& tekst) {
        if (kod < LiczbaWbudowanych)
            return;
        while (lista.size() < kod)
            lista << QString();
        lista << tekst;
    });
    return int(lista.size());
}
