/*
 * Sets up the country list window: its texts, translated button captions, three columns and the
 * checks on who may change a country. The constructor hands the texts and the list's own filter
 * fields to the base window, which does the filtering, captions and confirmations. Each permission
 * method first asks the base window and then CzyPrawo, so both must agree. Row state is read from
 * the list module through Kraje().
 */
#include "contractors/ui/FmQORWykazKrajow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKrajow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazKrajow_detail
{

// The base window keeps a reference to this object and reads it long after construction, so it
// must stay at namespace scope. Default texts are read as UTF-8, while the section, the ids and
// the picture name are read as Latin-1 and should stay plain ASCII. The filter items form one
// string, with a newline between entries.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyKr",
    "Aktywni",
    {"LblFiltrCaption_00001", "Status:"},
    {"CbFiltrAItems_00001", "aktywne\nusunięte\nwszystkie"},
    {"Caption", "Kraje"},
    {"str", "Kraje"},
    {"str_00001", "Wybierz kraj"},
    {"str_00002", "Wybierz kraje"},
    {"str_00003", " / znaleziono: "},
    {"ifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście)?"},
    {"ifmrYesTxToolsMsgBox_00001", "Kraje"},
    {"wrocifmrYesTxToolsMsgBox_00002", "Czy na pewno chcesz przywrócić ten kraj?"},
    {"wrocifmrYesTxToolsMsgBox_00003", "Kraje"},
    "Kontrahent",
};

// The cast is unchecked, so the window must be created with a country list.
TDmQORListaKrajow& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKrajow*>(lista);
}

} // namespace FmQORWykazKrajow_detail

namespace wykaz = FmQORWykazKrajow_detail;

// Initialisers take the list from the argument, because the base part is still being built at that
// point. Edytowalny is copied once, so a later change of the list's flag does not reach an open
// window.
TFmQORWykazKrajow::TFmQORWykazKrajow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykaz::Opis, wykaz::Lista(lista).FiltrAktywne,
                            wykaz::Lista(lista).FiltrAktywneDostepny),
      Edytowalny(wykaz::Lista(lista).Edytowalny)
{
    setObjectName(u"FmQORWykazKrajow"_s);
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst"_s);
    // Each button's own id with the form's suffix.
    PrzetlumaczPrzyciski(QString::fromLatin1(wykaz::Opis.Sekcja),
                         {{"PrevCtrl", "StatBarButtonsPrevCtrlText_00001"},
                          {"NextCtrl", "StatBarButtonsNextCtrlText_00001"},
                          {"CtrlEnter", "StatBarButtonsCtrlEnteText_00001"},
                          {"OK", "StatBarButtonsOKText_00001"},
                          {"Wszystko", "StatBarButtonsWszystkoText_00001"},
                          {"Anuluj", "StatBarButtonsAnulujText_00001"},
                          {"Drukuj", "StatBarButtonsDrukujText_00001"},
                          {"Ins", "StatBarButtonsInsText_00001"},
                          {"Klonuj", "StatBarButtonsKlonujText_00001"},
                          {"Del", "StatBarButtonsDelText_00001"},
                          {"Szczegoly", "StatBarButtonsSzczegolText_00001"},
                          {"Odswiez", "StatBarButtonsOdswiezText_00001"},
                          {"Kontekst", "StatBarButtonsKontekstText_00001"},
                          {"KontekstKol", "StatBarButtonsKontekstText_00002"},
                          {"Kolumny", "StatBarButtonsKolumnyText_00001"}});
    TMSections& sekcje = Header->GetSections();
    const Qt::Alignment srodek = Qt::AlignHCenter | Qt::AlignVCenter;
    sekcje
        .Add(u"KrajId"_s, Tekst({"HeaderSections1Title_00001", "Id"}), 90, false, true,
             Qt::AlignRight | Qt::AlignVCenter)
        ->SetTitleAlignment(srodek);
    sekcje.Add(u"Kod"_s, Tekst({"HeaderSections1Title_00002", "Kod"}), 140)->SetTitleAlignment(srodek);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSections1Title_00003", "Nazwa"}), 240)->SetTitleAlignment(srodek);
}

TDmQORListaKrajow& TFmQORWykazKrajow::Kraje() const
{
    return wykaz::Lista(PodajListe());
}

bool TFmQORWykazKrajow::CzyBiezacyAktywny()
{
    return Kraje().CzyAktywny();
}

// A list that is not editable refuses at once, without asking for the user's rights.
bool TFmQORWykazKrajow::CzyPrawo()
{
    return Edytowalny && PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool TFmQORWykazKrajow::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazKrajow::CzyMoznaUsunac()
{
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && CzyPrawo();
}

// Restoring is reported as available even on a non-editable list, so the refusal there comes from
// CzyPrawo in this check.
bool TFmQORWykazKrajow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Kraje().CzyAktywny() && CzyPrawo();
}
