#include "contractors/ui/FmQORWykazKrajow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKrajow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazKrajow_detail
{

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

TDmQORListaKrajow& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKrajow*>(lista);
}

} // namespace FmQORWykazKrajow_detail

namespace wykaz = FmQORWykazKrajow_detail;

TFmQORWykazKrajow::TFmQORWykazKrajow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZeStatusem(owner, lista, tryb, wykaz::Opis, wykaz::Lista(lista).FiltrAktywne,
                            wykaz::Lista(lista).FiltrAktywneDostepny),
      Edytowalny(wykaz::Lista(lista).Edytowalny)
{
    setObjectName(u"FmQORWykazKrajow"_s);
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"KrajId"_s, Tekst({"HeaderSections1Title_00001", "Id"}), 90, false, true,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Kod"_s, Tekst({"HeaderSections1Title_00002", "Kod"}), 140);
    sekcje.Add(u"Nazwa"_s, Tekst({"HeaderSections1Title_00003", "Nazwa"}), 240);
}

TDmQORListaKrajow& TFmQORWykazKrajow::Kraje() const
{
    return wykaz::Lista(PodajListe());
}

bool TFmQORWykazKrajow::CzyBiezacyAktywny()
{
    return Kraje().CzyAktywny();
}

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

bool TFmQORWykazKrajow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZeStatusem::CzyMoznaPrzywrocic() && !Kraje().CzyAktywny() && CzyPrawo();
}
