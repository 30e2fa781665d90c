/*
 * Sets up a status-filtered list window for types of natural persons and decides when a type may
 * be added, deleted or restored. Each decision starts from the base class's answer and narrows it
 * with one user permission and, for delete and restore, with the current row's active flag.
 */
#include "customers/ui/FmQORWykazTypowOsob.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace FmQORWykazTypowOsob_detail
{

const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyTO_001",
    "Aktywne",
    {"LblFiltrCaption", "Aktywne / usunięte:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"TFmQORWyDostosujCaption", "Typy osób fizycznych"},
    {"TFmQORWyDostosujstr", "Typy osób fizycznych"},
    {"TFmQORWyDostosujstr_00001", "Wybierz typ osoby fizycznej"},
    {"TFmQORWyDostosujstr_00002", "Wybierz typy osób fizycznych"},
    {"TFmQORWyDostosujstr_00003", " / znaleziono: "},
    {"ElemifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć ten typ osoby fizycznej?"},
    {"ElemifmrYesTxToolsMsgBox_00001", "Typy osób fizycznych"},
    {"wrocifmrYesTxToolsMsgBox", "Czy na pewno chcesz przywrócić ten typ osoby fizycznej?"},
    {"wrocifmrYesTxToolsMsgBox_00001", "Typy osób fizycznych"},
    "TypOsobyFizycznej",
};

// Looked up by CzyPrawo alone, so changing it moves adding, deleting and restoring together.
constexpr int PrawoTypow = 260;

// Unchecked cast: the list must be a non-null TDmQORListaTypowOsob. The constructor applies it to
// its parameter, because PodajListe() cannot be called before the base is constructed.
TDmQORListaTypowOsob& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaTypowOsob*>(lista);
}

} // namespace FmQORWykazTypowOsob_detail

namespace wykazTypow = FmQORWykazTypowOsob_detail;

TFmQORWykazTypowOsob::TFmQORWykazTypowOsob(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykazTypow::Opis, wykazTypow::Lista(lista).FiltrAktywnych,
                            wykazTypow::Lista(lista).CzyZmianaFiltru)
{
    setObjectName(u"FmQORWykazTypowOsob"_s);
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"TypOsId"_s, Tekst({"HeaderSectionsTypOsIdTitle", "Id"}), 80, false, true,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSectionsNazwaTitle", "Nazwa"}), 300);
    PrzetlumaczPrzyciskiWykazu(QString::fromLatin1(wykazTypow::Opis.Sekcja));
    // Set after the base constructor has run, so these values replace any it gave.
    FiltrStatusu.TylkoZSiatki = false;
    FiltrStatusu.PomijanyPrzyAkceptacjiWszystkich = true;
}

TDmQORListaTypowOsob& TFmQORWykazTypowOsob::Typy() const
{
    return wykazTypow::Lista(PodajListe());
}

// Asks the database's permission set on each call and keeps no copy.
bool TFmQORWykazTypowOsob::CzyPrawo()
{
    return PodajWykazy()->Baza->GetUprawnienia().Contains(wykazTypow::PrawoTypow);
}

bool TFmQORWykazTypowOsob::CzyBiezacyAktywny()
{
    return Typy().Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

bool TFmQORWykazTypowOsob::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazTypowOsob::CzyMoznaUsunac()
{
    // The base is asked first, so the row is read only if it agrees. With Aktywny at 1 a type can
    // be deleted but not restored; at 0 the reverse holds.
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && CzyBiezacyAktywny() && CzyPrawo();
}

bool TFmQORWykazTypowOsob::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !CzyBiezacyAktywny() && CzyPrawo();
}

// Limits searching to the name column, ignoring case and outer spaces: " nazwa " matches,
// "TypOsId" does not.
bool TFmQORWykazTypowOsob::CzyKolumnaSzukania(const QString& nazwaPola)
{
    return nazwaPola.trimmed().compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}
