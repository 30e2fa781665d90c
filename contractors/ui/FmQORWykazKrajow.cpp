#include "contractors/ui/FmQORWykazKrajow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKrajow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace FmQORWykazKrajow_detail
{

const QString Sekcja = u"QorWyDok_FQorWyKr"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

TDmQORListaKrajow& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaKrajow*>(lista);
}

} // namespace FmQORWykazKrajow_detail

namespace wykaz = FmQORWykazKrajow_detail;

TFmQORWykazKrajow::TFmQORWykazKrajow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb), Edytowalny(wykaz::Lista(lista).Edytowalny),
      FiltrAktywni(*this, u"Aktywni"_s, wykaz::Tekst(u"LblFiltrCaption_00001"_s, u"Status:"_s),
                   wykaz::Tekst(u"CbFiltrAItems_00001"_s, u"aktywne\nusunięte\nwszystkie"_s),
                   wykaz::Lista(lista).FiltrAktywne, wykaz::Lista(lista).FiltrAktywneDostepny)
{
    setObjectName(u"FmQORWykazKrajow"_s);
    TMSections& sekcje = Header->GetSections();
    sekcje.Add(u"KrajId"_s, wykaz::Tekst(u"HeaderSections1Title_00001"_s, u"Id"_s), 90, false, true,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Kod"_s, wykaz::Tekst(u"HeaderSections1Title_00002"_s, u"Kod"_s), 140);
    sekcje.Add(u"Nazwa"_s, wykaz::Tekst(u"HeaderSections1Title_00003"_s, u"Nazwa"_s), 240);
    setWindowTitle(wykaz::Tekst(u"Caption"_s, u"Kraje"_s));
}

TDmQORListaKrajow& TFmQORWykazKrajow::Kraje() const
{
    return wykaz::Lista(PodajListe());
}

void TFmQORWykazKrajow::AkceptujKontrolke(QWidget* kontrolka)
{
    FiltrAktywni.Akceptuj(kontrolka);
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

void TFmQORWykazKrajow::DostosujKontrolke(QWidget* kontrolka)
{
    FiltrAktywni.Dostosuj(kontrolka);
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

void TFmQORWykazKrajow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    FiltrAktywni.ModyfikujPrzyciski(bar);
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

bool TFmQORWykazKrajow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    bool obsluzony = false;
    if (FiltrAktywni.ObsluzPrzycisk(przycisk, akcjaDozwolona, obsluzony))
        return obsluzony;
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORWykazKrajow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"Kontrahent"_s;
    nakladka = Kraje().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
    return true;
}

void TFmQORWykazKrajow::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wykaz::Tekst(u"Caption"_s, u"Kraje"_s));
        return;
    }
    const int tryb = PodajTryb();
    const QString tytul = tryb == 0                ? wykaz::Tekst(u"str"_s, u"Kraje"_s)
                          : tryb == 1 || tryb == 2 ? wykaz::Tekst(u"str_00001"_s, u"Wybierz kraj"_s)
                                                   : wykaz::Tekst(u"str_00002"_s, u"Wybierz kraje"_s);
    setWindowTitle(tytul + wykaz::Tekst(u"str_00003"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

bool TFmQORWykazKrajow::CzyPrawo()
{
    return Edytowalny && PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool TFmQORWykazKrajow::CzyMoznaDodac()
{
    return TFmQORWykazZwykly::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazKrajow::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && CzyPrawo();
}

bool TFmQORWykazKrajow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && !Kraje().CzyAktywny() && CzyPrawo();
}

bool TFmQORWykazKrajow::UsunElement()
{
    if (TxTools::MsgBox(wykaz::Tekst(u"ifmrYesTxToolsMsgBox"_s,
                                     u"Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście)?"_s),
                        wykaz::Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"Kraje"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

bool TFmQORWykazKrajow::PrzywrocElement()
{
    if (TxTools::MsgBox(
            wykaz::Tekst(u"wrocifmrYesTxToolsMsgBox_00002"_s, u"Czy na pewno chcesz przywrócić ten kraj?"_s),
            wykaz::Tekst(u"wrocifmrYesTxToolsMsgBox_00003"_s, u"Kraje"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}
