/*
 * Limits documents to those of the chosen contractors or payers. Kontrahenci holds the ids; a
 * KontrahentNarzucony of 0 or more fixes the set to that id and disables the buttons. Przygotuj
 * creates the chooser, without which the choice button does nothing. UzupelnijOpis restores the
 * fixed id and looks up the name, shop number and activity, on refresh as well as before and after
 * a choice. PodajWarunekKontrahentaDok builds the SQL, taking the payer question from the list's
 * fixed settings and not from the filter's own flag.
 */
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "config/ListyLiczb.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

TQORWykLadWTle_Filtr_DokKontrahent::TQORWykLadWTle_Filtr_DokKontrahent(bool domyslnieWidoczny, bool wiele,
                                                                       int kontrahentNarzucony,
                                                                       int rodzajListy, bool platnik)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("F10")), Wiele(wiele),
      Platnik(platnik), RodzajListy(rodzajListy)
{
    UstawKontrahentaNarzuconego(kontrahentNarzucony);
}

TQORWykLadWTle_Filtr_DokKontrahent::~TQORWykLadWTle_Filtr_DokKontrahent() = default;

QString TQORWykLadWTle_Filtr_DokKontrahent::PodajNazwe() const
{
    return Platnik ? QStringLiteral("Płatnik") : QStringLiteral("Kontrahent");
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokKontrahent::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokKontrahent(CzyDomyslnieWidoczny(), Wiele, KontrahentNarzucony,
                                                     RodzajListy, Platnik);
    // A free choice travels with the copy; the constructor alone would bring only a fixed
    // contractor.
    f->Kontrahenci.CopySet(Kontrahenci);
    return f;
}

bool TQORWykLadWTle_Filtr_DokKontrahent::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    // The cast needs filtr to be of this same class. Once the chooser exists, UzupelnijOpis puts a
    // fixed contractor back over the copied set.
    Kontrahenci.CopySet(static_cast<const TQORWykLadWTle_Filtr_DokKontrahent&>(filtr).Kontrahenci);
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_DokKontrahent::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // Only the field is set here; UzupelnijOpis below brings a fixed id into Kontrahenci.
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        KontrahentNarzucony = d->IdKontrahenta;
    // The chooser is created once, so activity mode 0 and the list kind are set only the first
    // time and later calls do not reset them.
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, lista.PodajWykazy());
        Wybor->FiltrAktywnosci = 0;
        Wybor->UstawRodzajListy(RodzajListy);
    }
    UzupelnijOpis(*lista.PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_DokKontrahent::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        KontrahentNarzucony = d->IdKontrahenta;
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_DokKontrahent::CzyPrzyciskAktywny(int przycisk) const
{
    if (przycisk == 0)
        return !CzyNarzucony();
    return przycisk == 1 && !CzyNarzucony() && !Kontrahenci.GetIsEmpty();
}

void TQORWykLadWTle_Filtr_DokKontrahent::UstawKontrahentaNarzuconego(int id)
{
    KontrahentNarzucony = id;
    // An id of 0 or more replaces the whole set. A negative one only lifts the restriction, and
    // the set keeps its contents as a free choice.
    if (id >= 0) {
        Kontrahenci.Clear();
        Kontrahenci.Add(id);
    }
}

bool TQORWykLadWTle_Filtr_DokKontrahent::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (CzyNarzucony() || Kontrahenci.GetIsEmpty())
            return false;
        Kontrahenci.Clear();
        Nazwa.clear();
        return true;
    }
    if (przycisk != 0 || CzyNarzucony() || !Wybor)
        return false;
    // The set and the activity flags may be out of date since the last lookup, and the mode test
    // below depends on them.
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    if (!Kontrahenci.GetIsEmpty()) {
        // Switches the mode to 2 when 0 would leave out a chosen inactive contractor, or 1 a
        // chosen active one, so that the present choice can appear in the list.
        if (SaNieaktywni && Wybor->FiltrAktywnosci == 0)
            Wybor->FiltrAktywnosci = 2;
        else if (SaAktywni && Wybor->FiltrAktywnosci == 1)
            Wybor->FiltrAktywnosci = 2;
        Wybor->SzukanyId = Kontrahenci.GetValues(0);
    }
    if (Wiele) {
        // Editing a copy leaves the filter unchanged when the window is cancelled. The loop ends
        // with 255 marks or fewer; 256 bring the message and then the window again.
        TMacSetOfIntegers wybrane = Kontrahenci;
        for (;;) {
            if (!Wybor->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false))
                return false;
            if (wybrane.GetCount() <= NajwiecejKontrahentow)
                break;
            // The server's in-list takes at most 255 values; the marks stay for the next try.
            TxTools::MsgBox(QStringLiteral("W tym filtrze można wybrać maksymalnie ") +
                                QString::number(NajwiecejKontrahentow) +
                                QStringLiteral(" kontrahentów.\r\n"
                                               "Należy zaznaczyć mniejszą liczbę kontrahentów,\r\n"
                                               "albo usunąć wszystkie zaznaczenia żeby nie filtrować po "
                                               "kontrahentach.\r\n"),
                            QStringLiteral("Zaznaczono zbyt wielu kontrahentów"), 64);
        }
        Kontrahenci.CopySet(wybrane);
    } else {
        // Choosing all contractors is stored as an empty set, which adds no condition.
        bool wszystkie = false;
        int id = -1;
        if (!Wybor->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszyscy kontrahenci"), nullptr,
                                               &id))
            return false;
        Kontrahenci.Clear();
        if (!wszystkie && id >= 0)
            Kontrahenci.Add(id);
    }
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_DokKontrahent::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór kontrahenta");
}

QString TQORWykLadWTle_Filtr_DokKontrahent::PodajTekstWartosci() const
{
    if (Kontrahenci.GetIsEmpty())
        return QStringLiteral("<nie wybrano>");
    // Nazwa belongs to one contractor, so several are shown as a count.
    if (Wiele && Kontrahenci.GetCount() > 1)
        return QStringLiteral("<wybrano ") + QString::number(Kontrahenci.GetCount()) + QLatin1Char('>');
    QString tekst;
    // Shop number 12 with the name "Bar" gives "sklep 12 Bar"; with neither known, id 7 gives "<id
    // = 7>".
    if (NrSklepu > 0)
        tekst = QStringLiteral("sklep ") + QString::number(NrSklepu);
    if (!Nazwa.isEmpty())
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral(" ")) + Nazwa;
    if (tekst.isEmpty())
        tekst = QStringLiteral("<id = ") + QString::number(Kontrahenci.GetValues(0)) + QLatin1Char('>');
    return tekst;
}

void TQORWykLadWTle_Filtr_DokKontrahent::UzupelnijOpis(TQORBazaDanych& baza)
{
    Nazwa.clear();
    SaNieaktywni = SaAktywni = false;
    NrSklepu = -1;
    // Has to come before the test for an empty set: it puts the fixed id back, so a fixed filter
    // does not leave here without a lookup.
    UstawKontrahentaNarzuconego(KontrahentNarzucony);
    if (Kontrahenci.GetIsEmpty())
        return;
    const QString lista = FormatujListeLiczb(Kontrahenci, 1, 16, true);
    bool znaleziony = false;
    // Inactive ones first: a later active row overwrites the name.
    for (bool aktywni : {false, true}) {
        // One row per activity state is enough, since the loop only needs to learn whether such
        // contractors exist and to get one name to show.
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetForwardOnly(true);
        q.SetSQL(
            QStringLiteral(
                "select top 1 KontrId, Nazwa,\r\n"
                " (select top 1 NrSklepu from Sklep where SklepId = Kontrahent.KontrId) as NrSklepu\r\n"
                "from Kontrahent\r\n"
                "where KontrId in (") +
            lista + QStringLiteral(")\r\n") +
            (aktywni ? QStringLiteral("and   Aktywny <> 0\r\n") : QStringLiteral("and   Aktywny = 0\r\n")));
        q.Open();
        if (!q.GetEof()) {
            znaleziony = true;
            (aktywni ? SaAktywni : SaNieaktywni) = true;
            Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
            // A contractor with no row in Sklep gives null here and leaves NrSklepu as it was,
            // which is -1 for a single chosen contractor.
            const TMField& nr = q.FieldByName(QStringLiteral("NrSklepu"));
            if (!nr.GetIsNull())
                NrSklepu = nr.GetAsInteger();
        }
        q.Close();
    }
    // Neither query found a row. A fixed contractor keeps its id and shows "?", while a free
    // choice is dropped, which lifts the filter.
    if (!znaleziony) {
        if (CzyNarzucony())
            Nazwa = QStringLiteral("?");
        else
            Kontrahenci.Clear();
    }
}

bool PodajWarunekKontrahentaDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                                const TQORWykLadWTle_DokFiltryStale& stale, int kontrahentNarzucony)
{
    bool platnik = false;
    bool wielu = false;
    int rodzaj = 0;
    // When this returns false no condition is added, not even for a fixed contractor.
    if (!PodajRodzajKontrahenta(stale, platnik, rodzaj, wielu))
        return false;
    TMacSetOfIntegers idy;
    // The fixed id wins over the filter. Without it the filter gives its whole set in multiple
    // mode, else just its first id.
    if (kontrahentNarzucony >= 0) {
        idy.Add(kontrahentNarzucony);
    } else {
        const int n = filtry.ZnajdzRodzaj(10121);
        if (n >= 0) {
            const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokKontrahent&>(*filtry.Podaj(n));
            if (f.CzyWiele())
                idy.CopySet(f.PodajKontrahentow());
            else if (f.PodajPierwszegoKontrahenta() >= 0)
                idy.Add(f.PodajPierwszegoKontrahenta());
        }
    }
    // An empty set must stop here, because "in ()" is not valid SQL.
    if (idy.GetIsEmpty())
        return false;
    const QString l = FormatujListeLiczb(idy, 1, 16, true);
    // Shop rows carry the shop's own contractor ids, so SklepKontr translates them, together with
    // SklepId, into KontrId. In the payer branch, take a document with contractor 5 and an
    // additional contractor 8 of Znaczenie 1: choosing 8 finds it and choosing 5 does not. Without
    // that additional row, 5 finds it.
    if (dlaSklepow) {
        warunek += QStringLiteral("and   exists (select KontrId from SklepKontr\r\n"
                                  "              where SklepId = SD.SklepId and SklepKontrId = SD.") +
                   (platnik ? QStringLiteral("SklepPlatnikId") : QStringLiteral("SklepKontrId")) +
                   QStringLiteral("\r\n              and   KontrId in (") + l + QStringLiteral("))\r\n");
    } else if (platnik) {
        // The document's contractor counts unless it names an additional contractor of meaning 1.
        warunek += QStringLiteral(
                       "and   ((exists (select DokId from DokKontr where DokId = D.DokId and KontrId in (") +
                   l +
                   QStringLiteral(
                       ")) and\r\n"
                       "        not exists (select DokId from DokDodKth where DokId = D.DokId and "
                       "Znaczenie = 1)) or\r\n"
                       "       exists (select DokId from DokDodKth where DokId = D.DokId and KontrId in (") +
                   l + QStringLiteral(") and Znaczenie = 1))\r\n");
    } else {
        // When the contractor and not the payer is asked for, only DokKontr decides; additional
        // contractors in DokDodKth play no part.
        warunek += QStringLiteral(
                       "and   exists (select DokId from DokKontr where DokId = D.DokId and KontrId in (") +
                   l + QStringLiteral("))\r\n");
    }
    return true;
}
