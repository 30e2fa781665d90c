/*
 * Sets up a status-filtered list window for loyalty accounts on top of the shared base class. The
 * constructor passes the base a text descriptor plus the filter and its change permission, both
 * taken from the list object, then adjusts the widgets the base made and adds the columns. Later
 * calls read the current row of the list's query or trim the button bar.
 */
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"

#include "customers/DmQORListaKontLoj.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace FmQORWykazKontLojalnosciowych_detail
{

// Entries are matched by position, so the four blank pairs must stay: dropping one would move
// "Kontrahent" into a text slot.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyKL",
    "Aktywne",
    {"LblFiltrCaption", "Aktywne / usunięte:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"TFmQORWyDostosujCaption", "Konta lojalnościowe"},
    {"TFmQORWyDostosujstr", "Konta lojalnościowe"},
    {"TFmQORWyDostosujstr_00001", "Wybierz konto lojalnościowe"},
    {"TFmQORWyDostosujstr_00002", "Wybierz konta lojalnościowe"},
    {"TFmQORWyDostosujstr_00003", " / znaleziono: "},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    "Kontrahent",
};

// The cast is unchecked: the window must be given a non-null TDmQORListaKontLoj, as any other list
// type would be undefined behaviour.
TDmQORListaKontLoj& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKontLoj*>(lista);
}

} // namespace FmQORWykazKontLojalnosciowych_detail

namespace wykaz = FmQORWykazKontLojalnosciowych_detail;

TFmQORWykazKontLojalnosciowych::TFmQORWykazKontLojalnosciowych(QWidget* owner, TDmQORListaElementow* lista,
                                                               int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykaz::Opis, wykaz::Lista(lista).FiltrAktywnosci,
                            wykaz::Lista(lista).MoznaZmieniacFiltrAktywnosci)
{
    setObjectName(u"FmQORWykazKontLojalnosciowych"_s);
    // This window's labels keep the plural of the older lists while its combo is named after the filter.
    for (const QChar n : {u'1', u'2'})
        if (auto* etykieta = findChild<QLabel*>(u"LblFiltrAktywne"_s + n))
            etykieta->setObjectName(u"LblFiltrAktywni"_s + n);
    // A choice in the combo waits until the window commits the combo (Enter, the arrows, OK): picking an item
    // with the mouse and leaving does not reload the list.
    if (auto* cb = findChild<QComboBox*>(u"CbFiltrAktywne"_s))
        disconnect(cb, &QComboBox::activated, this, nullptr);
    PrzetlumaczPrzyciskiWykazu(QString::fromLatin1(wykaz::Opis.Sekcja));
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"KontoId"_s, Tekst({"HeaderSectionsKontoIdTitle", "Id"}), 50, true, true,
               Qt::AlignRight | Qt::AlignVCenter)
        ->SetMaxSize(200);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSectionsNazwaTitle", "Nazwa"}), 200);
    sekcje.Add(u"Kontrahent"_s, Tekst({"HeaderSectionsKontraheTitle", "Kontrahent"}), 150)->SetMaxSize(300);
}

// Needs the query to stand on the row in question; any nonzero value counts as active.
bool TFmQORWykazKontLojalnosciowych::CzyBiezacyAktywny()
{
    return PodajListe()->Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

void TFmQORWykazKontLojalnosciowych::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base runs first so that its own settings cannot show again what is hidden below. In a
    // marking mode the loop changes nothing and the base's result stands; otherwise each of the
    // three buttons found on the bar is hidden, and a missing one is skipped.
    TFmQORWykazZeStatusem::ModyfikujPrzyciski(bar);
    const bool zaznaczanie = CzyTrybZaznaczania();
    for (const char* nazwa : {"Ins", "Del", "Klonuj"})
        if (TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa)); b != nullptr && !zaznaczanie)
            b->SetVisible(false);
}
