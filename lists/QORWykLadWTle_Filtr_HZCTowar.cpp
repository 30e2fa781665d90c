/*
 * Limits schedule entries to those that have a price for one chosen item. TowId holds the choice,
 * with -1 for none, and Nazwa and Nieaktywny only describe it; UzupelnijOpis reads them again from
 * the database. Przygotuj must create the goods chooser before the choosing button can work. The
 * free function finds the filter by identifier 19131 and needs nothing but TowId.
 */
#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"

#include "goods/DmQORListaTowarow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

namespace
{
// Modes of the goods list that the chooser switches between so that the chosen item is visible.
constexpr int TrybAktywne = 0;
constexpr int TrybUsuniete = 10;
constexpr int TrybWszystkie = 11;
} // namespace

TQORWykLadWTle_Filtr_HZCTowar::TQORWykLadWTle_Filtr_HZCTowar(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+F5"))
{
}

TQORWykLadWTle_Filtr_HZCTowar::~TQORWykLadWTle_Filtr_HZCTowar() = default;

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCTowar::Klonuj() const
{
    // The copy starts without a chosen item and without a chooser; PrzejmijWartosc brings the item
    // and Przygotuj the chooser.
    return new TQORWykLadWTle_Filtr_HZCTowar(CzyDomyslnieWidoczny());
}

bool TQORWykLadWTle_Filtr_HZCTowar::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    TowId = static_cast<const TQORWykLadWTle_Filtr_HZCTowar&>(filtr).TowId;
    // Without a chooser there is no database at hand, so only the id is taken over and the name
    // follows in Przygotuj.
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_HZCTowar::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, lista.PodajWykazy());
        Wybor->Tryb = TrybAktywne;
        Wybor->TrybEdytowalny = true;
    }
    UzupelnijOpis(*Wybor->PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_HZCTowar::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_HZCTowar::CzyPrzyciskAktywny(int przycisk) const
{
    return przycisk == 0 || (przycisk == 1 && TowId >= 0);
}

bool TQORWykLadWTle_Filtr_HZCTowar::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (TowId < 0)
            return false;
        TowId = -1;
        Nazwa.clear();
        Nieaktywny = false;
        return true;
    }
    if (przycisk != 0 || !Wybor)
        return false;
    // The item may have been removed or changed its activity since it was chosen, and the mode set
    // below depends on both.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    if (TowId >= 0) {
        // An inactive item needs the mode that shows everything, so mode 10 also becomes 11. An
        // active item is out of sight only in mode 10, which becomes 0; in mode 11 it can be seen
        // already and the mode stays.
        if (Nieaktywny && Wybor->PodajTryb() != TrybWszystkie)
            Wybor->Tryb = TrybWszystkie;
        else if (!Nieaktywny && Wybor->PodajTryb() == TrybUsuniete)
            Wybor->Tryb = TrybAktywne;
        Wybor->SzukanyId = TowId;
    }
    bool wszystkie = false;
    int id = -1;
    if (!Wybor->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszystkie towary"), nullptr, &id))
        return false;
    // The condition covers both tests before the question mark: choosing all goods or getting a
    // negative id gives -1, which is no restriction.
    TowId = wszystkie || id < 0 ? -1 : id;
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_HZCTowar::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór towaru");
}

QString TQORWykLadWTle_Filtr_HZCTowar::PodajTekstWartosci() const
{
    if (TowId < 0)
        return QStringLiteral("<nie wybrano>");
    // An id that has no name is still shown, for example as "<id = 57>", so the filter does not
    // look empty while it restricts the list.
    return Nazwa.isEmpty() ? QStringLiteral("<id = ") + QString::number(TowId) + QLatin1Char('>') : Nazwa;
}

void TQORWykLadWTle_Filtr_HZCTowar::UzupelnijOpis(TQORBazaDanych& baza)
{
    // Reset before the early returns, so that the name and activity of a former item do not stay
    // behind.
    Nazwa.clear();
    Nieaktywny = false;
    if (TowId < 0)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select Nazwa, Aktywny from Towar\r\nwhere TowId = :TowId\r\n"));
    q.ParamByName(QStringLiteral("TowId")).SetValue(TowId);
    q.Open();
    // An item that is not in the table drops the choice itself, and with it the condition, so the
    // list is not limited to something that does not exist.
    if (q.GetEof()) {
        TowId = -1;
        return;
    }
    Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
    Nieaktywny = q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() == 0;
}

bool PodajWarunekTowaruWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    const int i = filtry.ZnajdzRodzaj(19131);
    if (i < 0)
        return false;
    const int towId = static_cast<const TQORWykLadWTle_Filtr_HZCTowar&>(*filtry.Podaj(i)).PodajTowId();
    if (towId < 0)
        return false;
    // Testing with exists keeps an entry as one row even when HarmCeny holds several rows for the
    // item. The alias HW must come from the query that receives the condition.
    warunek +=
        QStringLiteral("and   exists (select HarmId from HarmCeny where HarmId = HW.HarmId and TowId = ") +
        QString::number(towId) + QStringLiteral(")\r\n");
    return true;
}
