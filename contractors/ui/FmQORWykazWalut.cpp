/*
 * Sets up the currency list window with its texts, button captions and nine columns, and decides
 * when a currency may be added, deleted or restored. The filter, captions and confirmation
 * questions come from the base window, which is given the texts and the list's filter fields at
 * construction. Each permission method joins the base window's answer with the right to edit
 * currencies. Deleting and restoring also look at whether the current row is active.
 */
#include "contractors/ui/FmQORWykazWalut.h"

#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace FmQORWykazWalut_detail
{

// Must outlive the windows built on it, because the base window holds it by reference. The entries
// are filled by position, so their order has to match the fields of TOpisWykazuZeStatusem.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyWa",
    "Aktywne",
    {"LblFiltrCaption", "Aktywne / nieaktywne:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"Caption", "Waluty"},
    {"str", "Waluty"},
    {"str_00001", "Wybierz walutę"},
    {"str_00002", "Wybierz waluty"},
    {"str_00003", " / znaleziono: "},
    {"ifmrYesTxToolsMsgBox", "Czy na pewno usunąć tę walutę z listy aktywnych?"},
    {"ifmrYesTxToolsMsgBox_00001", "Waluty"},
    {"ifmrYesTxToolsMsgBox_00002", "Czy na pewno przywrócić tę walutę?"},
    {"ifmrYesTxToolsMsgBox_00003", "Waluty"},
    "Waluta",
};

// No check is made on the type, so only a currency list may be passed in.
TDmQORListaWalut& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaWalut*>(lista);
}

} // namespace FmQORWykazWalut_detail

namespace wykazWalut = FmQORWykazWalut_detail;

// The filter fields are passed by reference from the list module, so the filter works with the
// list's own setting.
TFmQORWykazWalut::TFmQORWykazWalut(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykazWalut::Opis, wykazWalut::Lista(lista).FiltrAktywne,
                            wykazWalut::Lista(lista).FiltrAktywneDostepny)
{
    setObjectName(u"FmQORWykazWalut"_s);
    PanFiltry->setFixedHeight(33);
    // Unlike the other plain lists, this one's form names what the context filter searches.
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
    PrzetlumaczPrzyciski(QString::fromLatin1(wykazWalut::Opis.Sekcja),
                         QStringList{u"PrevCtrl"_s, u"NextCtrl"_s, u"CtrlEnter"_s, u"OK"_s, u"Wszystko"_s,
                                     u"Anuluj"_s, u"Drukuj"_s, u"Ins"_s, u"Klonuj"_s, u"Del"_s,
                                     u"Szczegoly"_s, u"Odswiez"_s, u"Kontekst"_s, u"Kolumny"_s});
    // KontekstKol has a translation id of its own, hence the form of the call that names the id.
    PrzetlumaczPrzyciski(QString::fromLatin1(wykazWalut::Opis.Sekcja),
                         {{"KontekstKol", "StatBarButtonsKontekstText"}});
    // One row per column, in the order they are added. Four columns are visible at first: code,
    // name and the two rates. The other five are added hidden. Field names must match those the
    // list module provides.
    const struct {
        const char* Pole;
        TTekstWykazu Tytul;
        int Szerokosc;
        bool Widoczna;
        Qt::Alignment Wyrownanie;
    } kolumny[] = {
        {"WalId", {"HeaderSections1Title_00001", "Id"}, 70, false, Qt::AlignRight},
        {"Kod", {"HeaderSections1Title_00002", "Kod"}, 100, true, Qt::AlignLeft},
        {"Nazwa", {"HeaderSections1Title_00003", "Nazwa"}, 200, true, Qt::AlignLeft},
        {"Kurs", {"HeaderSections1Title_00004", "Kurs dla sprzedaży"}, 130, true, Qt::AlignRight},
        {"KursZak", {"HeaderSections1Title_00005", "Kurs dla zakupów"}, 130, true, Qt::AlignRight},
        {"Aktywny", {"HeaderSections1Title_00006", "Aktywna"}, 90, false, Qt::AlignHCenter},
        {"NrTabeli", {"HeaderSections1Title_00007", "Nr tabeli sp."}, 100, false, Qt::AlignLeft},
        {"NrTabeliZak", {"HeaderSections1Title_00008", "Nr tabeli zak."}, 100, false, Qt::AlignLeft},
        {"UkrycNaKasie", {"HeaderSectionsUkrycNaKTitle", "Ukryj na Kasix"}, 150, false, Qt::AlignHCenter},
    };
    // The table gives only horizontal alignment; vertical centring is added here for each column.
    // Titles are centred whatever the alignment of the values.
    for (const auto& k : kolumny)
        Header->GetSections()
            .Add(QString::fromLatin1(k.Pole), Tekst(k.Tytul), k.Szerokosc, k.Widoczna, true,
                 k.Wyrownanie | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

TDmQORListaWalut& TFmQORWykazWalut::Waluty() const
{
    return wykazWalut::Lista(PodajListe());
}

bool TFmQORWykazWalut::CzyBiezacyAktywny()
{
    return Waluty().CzyAktywna();
}

// The base window's answer comes first, so the right is checked only when adding is otherwise
// possible.
bool TFmQORWykazWalut::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyMoznaEdytowacWaluty(PodajWykazy());
}

// A currency that is already deleted is refused. As restoring requires the opposite state, the two
// actions cannot both be allowed for the same row.
bool TFmQORWykazWalut::CzyMoznaUsunac()
{
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && Waluty().CzyAktywna() &&
           CzyMoznaEdytowacWaluty(PodajWykazy());
}

// Mirrors CzyMoznaUsunac with the row state reversed: an active currency has nothing to restore,
// so it is refused even for a user with the right.
bool TFmQORWykazWalut::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Waluty().CzyAktywna() &&
           CzyMoznaEdytowacWaluty(PodajWykazy());
}
