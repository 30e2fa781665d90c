/*
 * Limits documents to those that name one of the chosen bank accounts. Konta holds the chosen ids,
 * and an empty set adds no condition. Przygotuj creates the chooser Wybor once, and the choice
 * button does nothing until then. UzupelnijOpis checks Konta against the KontoBankowe table and
 * sets the fields behind the displayed text and the chooser's activity mode, so KliknijPrzycisk
 * runs it both before opening the chooser and after taking the new set.
 */
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"

#include "contractors/DmQORListaKontBankowych.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Warunki.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

TQORWykLadWTle_Filtr_DokKontaBankowe::TQORWykLadWTle_Filtr_DokKontaBankowe(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+F3"))
{
}

TQORWykLadWTle_Filtr_DokKontaBankowe::~TQORWykLadWTle_Filtr_DokKontaBankowe() = default;

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokKontaBankowe::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokKontaBankowe(CzyDomyslnieWidoczny());
}

bool TQORWykLadWTle_Filtr_DokKontaBankowe::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    Konta.CopySet(static_cast<const TQORWykLadWTle_Filtr_DokKontaBankowe&>(filtr).Konta);
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_DokKontaBankowe::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // The chooser is kept between calls, so its activity mode is set to 0 only on creation and
    // later calls do not reset it.
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, lista.PodajWykazy(), false);
        Wybor->FiltrAktywne = 0;
        Wybor->FiltrAktywneDostepny = true;
    }
    UzupelnijOpis(*lista.PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_DokKontaBankowe::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_DokKontaBankowe::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (Konta.GetIsEmpty())
            return false;
        Konta.Clear();
        WyczyscOpis();
        return true;
    }
    if (przycisk != 0 || !Wybor)
        return false;
    // Brings SaAktywne, SaNieaktywne and KBId in line with the table first, because the mode test
    // below relies on them.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    if (!Konta.GetIsEmpty()) {
        const int aktywnosc = Wybor->FiltrAktywne;
        // Widens the mode to 2 when the current one would leave out a chosen account: inactive
        // ones under 0, active ones under 1. A choice holding both kinds needs 2 in either case.
        if ((SaAktywne && SaNieaktywne) || (SaNieaktywne && aktywnosc == 0) || (SaAktywne && aktywnosc == 1))
            Wybor->FiltrAktywne = 2;
        Wybor->SzukanyId = KBId;
    }
    // The marks are edited in a copy, so a cancelled window leaves Konta unchanged.
    TMacSetOfIntegers wybrane = Konta;
    if (!Wybor->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false))
        return false;
    Konta.CopySet(wybrane);
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_DokKontaBankowe::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór kont bankowych");
}

QString TQORWykLadWTle_Filtr_DokKontaBankowe::PodajTekstWartosci() const
{
    if (Konta.GetIsEmpty())
        return QStringLiteral("<wszystkie>");
    // Nazwa and Numer describe just one account, so a larger choice is shown as a count: three
    // accounts give "<wybrano 3>".
    if (Konta.GetCount() == 1)
        return Nazwa + QLatin1Char(' ') + Numer;
    return QStringLiteral("<wybrano ") + QString::number(Konta.GetCount()) + QLatin1Char('>');
}

void TQORWykLadWTle_Filtr_DokKontaBankowe::WyczyscOpis()
{
    KBId = -1;
    Nazwa.clear();
    Numer.clear();
    SaAktywne = SaNieaktywne = false;
}

void TQORWykLadWTle_Filtr_DokKontaBankowe::UzupelnijOpis(TQORBazaDanych& baza)
{
    WyczyscOpis();
    if (Konta.GetIsEmpty())
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    // Reads the whole table and not just the chosen ids, because a row outside Konta is what shows
    // that the choice restricts something.
    q.SetSQL(QStringLiteral("select KBId, Nazwa, Numer, Aktywne\r\nfrom KontoBankowe\r\norder by KBId\r\n"));
    q.Open();
    TMacSetOfIntegers znalezione;
    bool wszystkie = true;
    for (; !q.GetEof(); q.Next()) {
        const int id = q.FieldByName(QStringLiteral("KBId")).GetAsInteger();
        if (!Konta.Contains(id)) {
            wszystkie = false;
            continue;
        }
        znalezione.Add(id);
        (q.FieldByName(QStringLiteral("Aktywne")).GetAsInteger() != 0 ? SaAktywne : SaNieaktywne) = true;
        const QString nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
        const QString numer = q.FieldByName(QStringLiteral("Numer")).GetAsString().trimmed();
        // The first match is taken as it is; a later one replaces it only if it has a number and
        // its name sorts earlier.
        if (KBId < 0 || (!numer.isEmpty() && TxTools::Compare(nazwa, Nazwa, true) < 0)) {
            KBId = id;
            Nazwa = nazwa;
            Numer = numer;
        }
    }
    q.Close();
    // When no account lies outside the choice, the filter is emptied. With accounts 1, 2 and 3 in
    // the table, {1, 2, 3} becomes empty, while {1, 2, 9} loses only 9.
    if (wszystkie) {
        Konta.Clear();
    } else {
        // Going backwards keeps the indexes still to be visited valid after Delete(i).
        for (int i = Konta.GetCount() - 1; i >= 0; --i)
            if (!znalezione.Contains(Konta.GetValues(i)))
                Konta.Delete(i);
    }
    if (Konta.GetIsEmpty())
        WyczyscOpis();
}

bool PodajWarunekKontBankowychDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow)
{
    const int n = filtry.ZnajdzRodzaj(10141);
    if (n < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokKontaBankowe&>(*filtry.Podaj(n));
    if (f.PodajKonta().GetIsEmpty())
        return false;
    warunek += QStringLiteral("and   exists\r\n");
    // A shop document carries the shop's own account id, so SklepId and SklepKBId lead to the
    // replica and its Numer to the firm's account with the chosen KBId. Other documents have their
    // links in DokKontoBankowe.
    if (dlaSklepow)
        warunek += QStringLiteral("(select top 1 KB.KBId from KontoBankowe KB, SklepKontoBankowe SKB\r\n"
                                  " where SKB.SklepId = SD.SklepId and SKB.SklepKBId = SD.SklepKBId\r\n"
                                  " and   SKB.Numer = KB.Numer\r\n"
                                  " and   ") +
                   FormatujWarunekIn(QStringLiteral("KB.KBId"), f.PodajKonta(), 7, 255, 255, 16);
    else
        warunek += QStringLiteral("(select top 1 KBId from DokKontoBankowe\r\n"
                                  " where DokId = D.DokId\r\n"
                                  " and   ") +
                   FormatujWarunekIn(QStringLiteral("KBId"), f.PodajKonta(), 7, 255, 255, 16);
    warunek += QStringLiteral(")\r\n");
    return true;
}
