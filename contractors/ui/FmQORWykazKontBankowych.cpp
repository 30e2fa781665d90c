/*
 * Sets up the bank account list on top of the general list with a status filter and adds its own
 * rules for deletion. Permissions combine the base class's answer, the current account's status
 * and CzyMoznaZmieniacBanki with the head-office flag read in the constructor. UsunElement asks
 * for confirmation, refuses the default account and warns when contractors use the account, before
 * it hands over to the underlying list.
 */
#include "contractors/ui/FmQORWykazKontBankowych.h"

#include "contractors/BankiZCentrali.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace FmQORWykazKontBankowych_detail
{

// Initialised by position, so entries cannot be reordered freely. UsunElement reads the deletion
// question and its title from here as well.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyKB",
    "Aktywni",
    {"LblFiltrCaption", "Status:"},
    {"CbFiltrAItems", "aktywne\nusunięte\nwszystkie"},
    {"TFmQORWyDostosujCaption", "Konta bankowe"},
    {"TFmQORWyDostosujstr", "Konta bankowe"},
    {"TFmQORWyDostosujstr_00001", "Wybierz konto"},
    {"TFmQORWyDostosujstr_00002", "Wybierz konta"},
    {"TFmQORWyDostosujstr_00003", " / znaleziono: "},
    {"ElemifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć to konto?"},
    {"ElemifmrYesTxToolsMsgBox_00001", "Konta bankowe"},
    {"wrocifmrYesTxToolsMsgBox", "Czy na pewno chcesz przywrócić to konto bankowe?"},
    {"wrocifmrYesTxToolsMsgBox_00001", "Konto bankowe"},
    "KontoBankowe",
};

// Unchecked cast: the window must be given a TDmQORListaKontBankowych.
TDmQORListaKontBankowych& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKontBankowych*>(lista);
}

// For texts that are not part of Opis. Inside the window's methods the unqualified name finds the
// member Tekst, which takes a TTekstWykazu, so this one has to be called with the wykazKont
// prefix.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(QString::fromLatin1(Opis.Sekcja), QString::fromLatin1(id), domyslny);
}

} // namespace FmQORWykazKontBankowych_detail

namespace wykazKont = FmQORWykazKontBankowych_detail;

// The list is taken from the parameter here, since Konta() cannot be used before the base class is
// constructed.
TFmQORWykazKontBankowych::TFmQORWykazKontBankowych(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykazKont::Opis, wykazKont::Lista(lista).FiltrAktywne,
                            wykazKont::Lista(lista).FiltrAktywneDostepny)
{
    setObjectName(u"FmQORWykazKontBankowych"_s);
    PanFiltry->setFixedHeight(33);
    PrzetlumaczPrzyciskiWykazu(QString::fromLatin1(wykazKont::Opis.Sekcja));
    const struct {
        const char* Pole;
        TTekstWykazu Tytul;
        int Szerokosc;
        Qt::Alignment Wyrownanie;
    } kolumny[] = {
        {"KBId", {"HeaderSectionsKBIdTitle", "Id"}, 50, Qt::AlignRight},
        {"Numer", {"HeaderSectionsNumerTitle", "Nr konta"}, 300, Qt::AlignLeft},
        {"Nazwa", {"HeaderSectionsNazwaTitle", "Opis"}, 200, Qt::AlignLeft},
        {"Typ", {"HeaderSectionsTypTitle", "Typ"}, 80, Qt::AlignLeft},
        {"Domyslne", {"HeaderSectionsDomyslneTitle", "Domyślne"}, 70, Qt::AlignHCenter},
        {"Sufix", {"HeaderSectionsSufixTitle", "Sufix"}, 60, Qt::AlignLeft},
        {"KodWaluty", {"HeaderSectionsKodWalutTitle", "Waluta"}, 50, Qt::AlignLeft},
        {"NazwaBanku", {"HeaderSectionsNazwaBanTitle", "Bank"}, 100, Qt::AlignLeft},
    };
    // The column's alignment applies to its data, with vertical centring added; titles are centred
    // whatever that alignment is.
    for (const auto& k : kolumny)
        Header->GetSections()
            .Add(QString::fromLatin1(k.Pole), Tekst(k.Tytul), k.Szerokosc, true, true,
                 k.Wyrownanie | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    resize(847, height());
    // Kept for the life of the window and passed to the permission checks below.
    NarzuconeZCentrali = CzyBankiNarzuconeZCentrali(PodajWykazy());
}

TDmQORListaKontBankowych& TFmQORWykazKontBankowych::Konta() const
{
    return wykazKont::Lista(PodajListe());
}

bool TFmQORWykazKontBankowych::CzyBiezacyAktywny()
{
    return Konta().CzyAktywne();
}

bool TFmQORWykazKontBankowych::CzyMoznaDodac()
{
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

// Deletion requires an active account and restoring an inactive one, so for a given row at most
// one of the two is allowed.
bool TFmQORWykazKontBankowych::CzyMoznaUsunac()
{
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && Konta().CzyAktywne() &&
           CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

bool TFmQORWykazKontBankowych::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Konta().CzyAktywne() &&
           CzyMoznaZmieniacBanki(PodajWykazy(), NarzuconeZCentrali);
}

// Accepts only the Nazwa column, which is shown under the title "Opis"; the account number is not
// a search column.
bool TFmQORWykazKontBankowych::CzyKolumnaSzukania(const QString& pole)
{
    return pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}

// Returns false as soon as the operator declines or a rule forbids deletion, so nothing has been
// changed by then.
bool TFmQORWykazKontBankowych::UsunElement()
{
    if (TxTools::MsgBox(Tekst(wykazKont::Opis.Usun), Tekst(wykazKont::Opis.UsunTytul), 292) != 6)
        return false;
    // The default account is refused outright, with no option to continue: another one has to be
    // made the default first.
    if (Konta().CzyDomyslne()) {
        TxTools::MsgBox(
            wykazKont::Tekst("TFmQORWyUsunElemstr",
                             u"Nie można usunąć konta ponieważ jest ustawione jako domyślne.\n"_s) +
                wykazKont::Tekst("TFmQORWyUsunElemstr_00001",
                                 u"Aby usunąć to konto należy ustawić inne jako domyślne."_s),
            wykazKont::Tekst("UsunElemTxToolsMsgBoxstr", u"Konto domyślne"_s), 48);
        return false;
    }
    // The element's description serves as the account number in the search for contractors, so
    // PodajOpisElementu must keep yielding the number for this list.
    QString numer;
    PodajListe()->PodajOpisElementu(numer);
    // The second question appears only when the account is in use: with 0 contractors the
    // condition stops at the count and deletion goes on, with 3 the operator must answer 6 to
    // continue.
    if (TDmQORKontoBankowe::PodajLiczbeKontrahentow(PodajWykazy(), numer) > 0 &&
        TxTools::MsgBox(
            wykazKont::Tekst("TFmQORWyUsunElemstr_00002",
                             u"Usuwane konto jest ustawione jako \"nasze konto\" w kontrahentach.\n"_s) +
                wykazKont::Tekst(
                    "TFmQORWyUsunElemstr_00003",
                    u"Usunięcia tego konta spowoduje przypisanie takim kontrahentom domyślnego konta.\n"_s) +
                wykazKont::Tekst("TFmQORWyUsunElemstr_00004", u"Kontynuować usuwanie?"_s),
            wykazKont::Tekst("mifmrYesTxToolsMsgBoxstr", u"Konto ustawione jako \"nasze konto\""_s),
            308) != 6)
        return false;
    // Names TFmQORWykazZwykly explicitly and so passes over the direct base TFmQORWykazZeStatusem;
    // the confirmation has already been asked above.
    return TFmQORWykazZwykly::UsunElement();
}
