/*
 * Adapts the shared status list window to consents: it supplies the texts, three columns and the
 * conditions for acting on a row. The constructor hands the base the list's own filter fields and
 * sets up the header. After that the add, delete and restore checks combine the base's answer with
 * the user's right and, for the last two, with the state of the list's current row.
 */
#include "customers/ui/FmQORWykazZgod.h"

#include "config/DmQORWDWykazy.h"
#include "customers/DmQORListaZgod.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazZgod_detail
{

const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyZg_001",
    "Aktywne",
    {"LblFiltrCaption", "Aktywne / usunięte:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"TFmQORWyDostosujCaption", "Zgody"},
    {"TFmQORWyDostosujstr", "Zgody"},
    {"TFmQORWyDostosujstr_00001", "Wybierz zgodę"},
    {"TFmQORWyDostosujstr_00002", "Wybierz zgody"},
    {"TFmQORWyDostosujstr_00003", " / znaleziono: "},
    {"ElemifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć tę zgodę z listy aktywnych?"},
    {"ElemifmrYesTxToolsMsgBox_00001", "Zgody"},
    {"wrocifmrYesTxToolsMsgBox", "Czy na pewno chcesz przywrócić tę zgodę na listę aktywnych?"},
    {"wrocifmrYesTxToolsMsgBox_00001", "Zgody"},
    "ZgodaOsobyFizycznej",
};

constexpr int PrawoZgod = 260;

// The cast is not checked, so the window must be opened with a TDmQORListaZgod; with another list
// class the behaviour is undefined.
TDmQORListaZgod& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaZgod*>(lista);
}

} // namespace FmQORWykazZgod_detail

namespace wykazZgod = FmQORWykazZgod_detail;

TFmQORWykazZgod::TFmQORWykazZgod(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykazZgod::Opis, wykazZgod::Lista(lista).FiltrAktywnych,
                            wykazZgod::Lista(lista).CzyZmianaFiltru)
{
    setObjectName(u"FmQORWykazZgod"_s);
    PanFiltry->setFixedHeight(35);
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"ZgId"_s, Tekst({"HeaderSectionsZgIdTitle", "Id"}), 80, false, true,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSectionsNazwaTitle", "Nazwa"}), 300);
    sekcje.Add(u"Wersja"_s, Tekst({"HeaderSectionsWersjaTitle", "Aktualna wersja tekstu"}), 180);
    PrzetlumaczPrzyciskiWykazu(QString::fromLatin1(wykazZgod::Opis.Sekcja));
    FiltrStatusu.TylkoZSiatki = false;
    FiltrStatusu.PomijanyPrzyAkceptacjiWszystkich = true;
}

TDmQORListaZgod& TFmQORWykazZgod::Zgody() const
{
    return wykazZgod::Lista(PodajListe());
}

bool TFmQORWykazZgod::CzyPrawo()
{
    return PodajWykazy()->Baza->GetUprawnienia().Contains(wykazZgod::PrawoZgod);
}

bool TFmQORWykazZgod::CzyBiezacyAktywny()
{
    // Reads the row the list's query stands on, so the answer changes as the user moves through
    // the grid. A non-zero value counts as active.
    return Zgody().Query->FieldByName(u"Aktywna"_s).GetAsInteger() != 0;
}

bool TFmQORWykazZgod::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazZgod::CzyMoznaUsunac()
{
    // Delete needs an active consent and restore needs a deleted one, so at most one of the two is
    // allowed on a given row.
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && CzyBiezacyAktywny() && CzyPrawo();
}

bool TFmQORWykazZgod::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !CzyBiezacyAktywny() && CzyPrawo();
}

bool TFmQORWykazZgod::CzyKolumnaSzukania(const QString& nazwaPola)
{
    // Spaces around the name and letter case do not matter: " nazwa " matches Nazwa. ZgId is
    // refused.
    const QString pole = nazwaPola.trimmed();
    return pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0 ||
           pole.compare(u"Wersja"_s, Qt::CaseInsensitive) == 0;
}
