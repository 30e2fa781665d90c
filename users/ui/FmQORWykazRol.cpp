/*
 * Sets up the role list window on top of the status-filtered base: the constructor hands the base
 * its texts and the list's two filter settings, then adds the columns. The permission checks take
 * the base's answer and narrow it by the current role's state and by CzyPrawo. Deleting and
 * restoring run their own tests first and pass to a base class only when these let the role
 * through.
 */
#include "users/ui/FmQORWykazRol.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORRola.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazRol_detail
{

// Tekst below looks its ids up in this table's Sekcja, so changing the section here moves those
// texts too.
const TOpisWykazuZeStatusem Opis{
    "QorWyDok_FQorWyRo",
    "Aktywni",
    {"LblFiltrCaption_00001", "Status:"},
    {"CbFiltrAItems_00001", "aktywne\nusunięte\nwszystkie"},
    {"Caption", "Role"},
    {"str", "Role"},
    {"str_00001", "Wybierz rolę"},
    {"str_00002", "Wybierz role"},
    {"str_00003", " / znaleziono: "},
    {"ifmrYesTxToolsMsgBox",
     "Czy na pewno chcesz usunąć tą rolę?\nUżytkownicy mający tą rolę będą mieli ustawioną rolę domyślną."},
    {"ifmrYesTxToolsMsgBox_00001", "Role"},
    {"wrocifmrYesTxToolsMsgBox_00002", "Czy na pewno chcesz przywrócić tą rolę?"},
    {"wrocifmrYesTxToolsMsgBox_00003", "Role"},
    "Asortyment",
};

// The limit is inclusive: UsunElement refuses id 8, while id 9 goes on to the base.
constexpr int OstatniaRolaStandardowa = 8;

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(QString::fromLatin1(Opis.Sekcja), QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}

} // namespace FmQORWykazRol_detail

// The list has to be a TDmQORListaRol: the casts are unchecked and already run in the initializer
// list.
TFmQORWykazRol::TFmQORWykazRol(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, FmQORWykazRol_detail::Opis,
                            static_cast<TDmQORListaRol*>(lista)->FiltrAktywne,
                            static_cast<TDmQORListaRol*>(lista)->MoznaZmieniacFiltrAktywne)
{
    setObjectName(u"FmQORWykazRol"_s);
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"RolaId"_s, Tekst({"HeaderSections1Title", "Id"}), 50, false, true, Qt::AlignCenter);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSections1Title_00001", "Nazwa"}), 300);
    // Wide enough for its title beside the column's picture mark.
    sekcje.Add(u"Domyslna"_s, Tekst({"HeaderSections1Title_00002", "Domyślna"}), 95, true, true,
               Qt::AlignCenter);
    // Runs after the last Add, because a column added later would keep its default title
    // alignment.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        sekcje.GetItem(i)->SetTitleAlignment(Qt::AlignCenter);
}

TDmQORListaRol& TFmQORWykazRol::Role() const
{
    return *static_cast<TDmQORListaRol*>(PodajListe());
}

bool TFmQORWykazRol::CzyBiezacyAktywny()
{
    return Role().CzyAktywna();
}

// Both the user's right and the imposed roles are read on each call, so a changed right takes
// effect at the next check.
bool TFmQORWykazRol::CzyPrawo(int kod)
{
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(kod) && !Role().CzyRoleNarzucone();
}

bool TFmQORWykazRol::CzyMoznaDodac()
{
    // Cashier roles are the four standard ones: none is added here.
    return TFmQORWykazZeStatusem::CzyMoznaDodac() && Role().TypRoli != 1 && CzyPrawo(Uprawnienie::EdycjaRol);
}

bool TFmQORWykazRol::CzyMoznaUsunac()
{
    // Needs an active role, while CzyMoznaPrzywrocic needs an inactive one, so at most one of the
    // two is allowed for a role.
    return TFmQORWykazZeStatusem::CzyMoznaUsunac() && Role().CzyAktywna() && CzyPrawo(Uprawnienie::EdycjaRol);
}

bool TFmQORWykazRol::UsunElement()
{
    if (Role().PodajId() <= FmQORWykazRol_detail::OstatniaRolaStandardowa) {
        TxTools::MsgBox(
            FmQORWykazRol_detail::Tekst("ifmrYesTxToolsMsgBox_00002",
                                        "Dla zgodności z poprzednimi wersjami programu roli o id niższym "
                                        "niż 9 nie można usunąć."),
            FmQORWykazRol_detail::Tekst("ifmrYesTxToolsMsgBox_00003", "Nie można usunąć roli"), 48);
        return false;
    }
    return TFmQORWykazZeStatusem::UsunElement();
}

bool TFmQORWykazRol::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Role().CzyAktywna() &&
           CzyPrawo(Uprawnienie::PrzywracanieRol);
}

bool TFmQORWykazRol::PrzywrocElement()
{
    if (TxTools::MsgBox(FmQORWykazRol_detail::Tekst("wrocifmrYesTxToolsMsgBox_00002",
                                                    "Czy na pewno chcesz przywrócić tą rolę?"),
                        FmQORWykazRol_detail::Tekst("wrocifmrYesTxToolsMsgBox_00003", "Role"), 292) != 6)
        return false;
    // The role's own id goes into the lookup along with its name and type. A result above 0 stops
    // the restore; 0 or less lets it through.
    if (ZnajdzRolePoNazwie(PodajWykazy(), Role().PodajNazwe(), Role().TypRoli, Role().PodajId(), true) > 0) {
        TxTools::MsgBox(
            FmQORWykazRol_detail::Tekst("wrocifmrYesTxToolsMsgBox_00004",
                                        "Nie można przywrócić roli ponieważ jest już aktywna rola o takiej "
                                        "nazwie."),
            FmQORWykazRol_detail::Tekst("wrocifmrYesTxToolsMsgBox_00005", "Rola już istnieje"), 48);
        return false;
    }
    // Names TFmQORWykazZwykly directly and so steps over TFmQORWykazZeStatusem, which is why the
    // question and the name test have to be done above.
    return TFmQORWykazZwykly::PrzywrocElement();
}
