/*
 * Sets up the bank list window on top of the general list with a status filter: its texts, button
 * captions, columns and permissions. The base class receives the texts and the filter fields of
 * the bank list at construction and later asks the overrides what is allowed. Adding, deleting and
 * restoring each need the base class's consent as well as CzyMoznaZmieniacBanki, which is given
 * the head-office flag read once in the constructor.
 */
#include "contractors/ui/FmQORWykazBankow.h"

#include "contractors/BankiZCentrali.h"
#include "contractors/DmQORListaBankow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace FmQORWykazBankow_detail
{

// Initialised by position, so the entries must keep the order of the fields in
// TOpisWykazuZeStatusem. Each inner pair holds a translation id and the default wording; the
// filter choices are one string split by line breaks.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyBa",
    "Aktywni",
    {"LblFiltrCaption", "Status:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"TFmQORWyDostosujCaption", "Banki"},
    {"TFmQORWyDostosujstr", "Banki"},
    {"TFmQORWyDostosujstr_00001", "Wybierz bank"},
    {"TFmQORWyDostosujstr_00002", "Wybierz banki"},
    {"TFmQORWyDostosujstr_00003", " / znaleziono: "},
    {"ElemifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć ten bank?"},
    {"ElemifmrYesTxToolsMsgBox_00001", "Banki"},
    {"wrocifmrYesTxToolsMsgBox", "Czy na pewno chcesz przywrócić ten bank?"},
    {"wrocifmrYesTxToolsMsgBox_00001", "Banki"},
    "Bank",
};

// The cast is unchecked: the window must be created with a TDmQORListaBankow, as any other list
// type would give undefined behaviour.
TDmQORListaBankow& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaBankow*>(lista);
}

} // namespace FmQORWykazBankow_detail

namespace wykazBankow = FmQORWykazBankow_detail;

// The initialisers use the lista parameter, because Banki() relies on the base class, which is not
// yet constructed at that point.
TFmQORWykazBankow::TFmQORWykazBankow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykazBankow::Opis, wykazBankow::Lista(lista).FiltrAktywne,
                            wykazBankow::Lista(lista).FiltrAktywneDostepny)
{
    setObjectName(u"FmQORWykazBankow"_s);
    PanFiltry->setFixedHeight(33);
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst"_s);
    // The ids are spelled out because they do not follow from the button names: CtrlEnter, for
    // instance, uses StatBarButtonsCtrlEnteText.
    PrzetlumaczPrzyciski(QString::fromLatin1(wykazBankow::Opis.Sekcja),
                         {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                          {"NextCtrl", "StatBarButtonsNextCtrlText"},
                          {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                          {"OK", "StatBarButtonsOKText"},
                          {"Wszystko", "StatBarButtonsWszystkoText"},
                          {"Anuluj", "StatBarButtonsAnulujText"},
                          {"Drukuj", "StatBarButtonsDrukujText"},
                          {"Ins", "StatBarButtonsInsText"},
                          {"Klonuj", "StatBarButtonsKlonujText"},
                          {"Del", "StatBarButtonsDelText"},
                          {"Szczegoly", "StatBarButtonsSzczegolText"},
                          {"Odswiez", "StatBarButtonsOdswiezText"},
                          {"Kontekst", "StatBarButtonsKontekstText"},
                          {"KontekstKol", "StatBarButtonsKontekstText_00001"},
                          {"Kolumny", "StatBarButtonsKolumnyText"}});
    const struct {
        const char* Pole;
        TTekstWykazu Tytul;
        int Szerokosc;
        Qt::Alignment Wyrownanie;
    } kolumny[] = {
        {"BankId", {"HeaderSectionsBankIdTitle", "Id"}, 50, Qt::AlignRight},
        {"Nazwa", {"HeaderSectionsNazwaTitle", "Nazwa"}, 400, Qt::AlignLeft},
        {"Adres", {"HeaderSectionsAdresTitle", "Adres"}, 400, Qt::AlignLeft},
        {"NrRozliBank", {"", "Nr rozli. banku"}, 100, Qt::AlignLeft},
    };
    // A title with an empty id skips the translation lookup and uses its default directly. The
    // column's own alignment applies to the data, while the title is centred separately.
    for (const auto& k : kolumny)
        Header->GetSections()
            .Add(QString::fromLatin1(k.Pole),
                 *k.Tytul.Id ? Tekst(k.Tytul) : QString::fromUtf8(k.Tytul.Domyslny), k.Szerokosc, true, true,
                 k.Wyrownanie | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    resize(876, height());
    // Read once per window, so a change of the head-office setting shows up here only after the
    // list is opened again.
    NarzuconeZCentrali = CzyBankiNarzuconeZCentrali(PodajWykazy());
}

TDmQORListaBankow& TFmQORWykazBankow::Banki() const
{
    return wykazBankow::Lista(PodajListe());
}

bool TFmQORWykazBankow::CzyBiezacyAktywny()
{
    return Banki().CzyAktywny();
}

bool TFmQORWykazBankow::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

// Unlike restoring, this does not look at the current bank's status.
bool TFmQORWykazBankow::CzyMoznaUsunac()
{
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() &&
           CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

// Restoring also requires the current bank to be inactive.
bool TFmQORWykazBankow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Banki().CzyAktywny() &&
           CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

// Searching is limited to the name column; the comparison ignores case, so "NAZWA" matches too.
bool TFmQORWykazBankow::CzyKolumnaSzukania(const QString& pole)
{
    return pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}
