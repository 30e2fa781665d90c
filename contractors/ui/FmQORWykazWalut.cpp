#include "contractors/ui/FmQORWykazWalut.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace FmQORWykazWalut_detail
{

const QString Sekcja = u"QorWyDok_FQorWyWa"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

TDmQORListaWalut& Lista(TDmQORListaElementow* lista)
{
    return *static_cast<TDmQORListaWalut*>(lista);
}

} // namespace FmQORWykazWalut_detail

namespace wykazWalut = FmQORWykazWalut_detail;

TFmQORWykazWalut::TFmQORWykazWalut(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb),
      FiltrAktywne(*this, u"Aktywne"_s, wykazWalut::Tekst(u"LblFiltrCaption"_s, u"Aktywne / nieaktywne:"_s),
                   wykazWalut::Tekst(u"CbFiltrAItems"_s, u"aktywne\nusunięte\nwszystkie"_s),
                   wykazWalut::Lista(lista).FiltrAktywne, wykazWalut::Lista(lista).FiltrAktywneDostepny)
{
    setObjectName(u"FmQORWykazWalut"_s);
    PanFiltry->setFixedHeight(33);
    TMSections& sekcje = Header->GetSections();
    const struct {
        const char* Pole;
        const char* Id;
        const char* Tytul;
        int Szerokosc;
        bool Widoczna;
        Qt::Alignment Wyrownanie;
    } kolumny[] = {
        {"WalId", "HeaderSections1Title_00001", "Id", 70, false, Qt::AlignRight},
        {"Kod", "HeaderSections1Title_00002", "Kod", 100, true, Qt::AlignLeft},
        {"Nazwa", "HeaderSections1Title_00003", "Nazwa", 200, true, Qt::AlignLeft},
        {"Kurs", "HeaderSections1Title_00004", "Kurs dla sprzedaży", 130, true, Qt::AlignRight},
        {"KursZak", "HeaderSections1Title_00005", "Kurs dla zakupów", 130, true, Qt::AlignRight},
        {"Aktywny", "HeaderSections1Title_00006", "Aktywna", 90, false, Qt::AlignHCenter},
        {"NrTabeli", "HeaderSections1Title_00007", "Nr tabeli sp.", 100, false, Qt::AlignLeft},
        {"NrTabeliZak", "HeaderSections1Title_00008", "Nr tabeli zak.", 100, false, Qt::AlignLeft},
        {"UkrycNaKasie", "HeaderSectionsUkrycNaKTitle", "Ukryj na Kasix", 150, false, Qt::AlignHCenter},
    };
    for (const auto& k : kolumny)
        sekcje.Add(QString::fromLatin1(k.Pole),
                   wykazWalut::Tekst(QString::fromLatin1(k.Id), QString::fromUtf8(k.Tytul)), k.Szerokosc,
                   k.Widoczna, true, k.Wyrownanie | Qt::AlignVCenter);
    setWindowTitle(wykazWalut::Tekst(u"Caption"_s, u"Waluty"_s));
}

TDmQORListaWalut& TFmQORWykazWalut::Waluty() const
{
    return wykazWalut::Lista(PodajListe());
}

void TFmQORWykazWalut::AkceptujKontrolke(QWidget* kontrolka)
{
    FiltrAktywne.Akceptuj(kontrolka);
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

void TFmQORWykazWalut::DostosujKontrolke(QWidget* kontrolka)
{
    FiltrAktywne.Dostosuj(kontrolka);
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

void TFmQORWykazWalut::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    FiltrAktywne.ModyfikujPrzyciski(bar);
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

bool TFmQORWykazWalut::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    bool obsluzony = false;
    if (FiltrAktywne.ObsluzPrzycisk(przycisk, akcjaDozwolona, obsluzony))
        return obsluzony;
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORWykazWalut::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"Waluta"_s;
    nakladka = Waluty().CzyAktywna() ? QString() : u"ElementUsuniety"_s;
    return true;
}

void TFmQORWykazWalut::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wykazWalut::Tekst(u"Caption"_s, u"Waluty"_s));
        return;
    }
    const int tryb = PodajTryb();
    const QString tytul = tryb == 0                ? wykazWalut::Tekst(u"str"_s, u"Waluty"_s)
                          : tryb == 1 || tryb == 2 ? wykazWalut::Tekst(u"str_00001"_s, u"Wybierz walutę"_s)
                                                   : wykazWalut::Tekst(u"str_00002"_s, u"Wybierz waluty"_s);
    setWindowTitle(tytul + wykazWalut::Tekst(u"str_00003"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

bool TFmQORWykazWalut::CzyPrawo()
{
    return CzyMoznaEdytowacWaluty(PodajWykazy());
}

bool TFmQORWykazWalut::CzyMoznaDodac()
{
    return TFmQORWykazZwykly::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazWalut::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && Waluty().CzyAktywna() && CzyPrawo();
}

bool TFmQORWykazWalut::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && !Waluty().CzyAktywna() && CzyPrawo();
}

bool TFmQORWykazWalut::UsunElement()
{
    if (TxTools::MsgBox(wykazWalut::Tekst(u"ifmrYesTxToolsMsgBox"_s,
                                          u"Czy na pewno usunąć tę walutę z listy aktywnych?"_s),
                        wykazWalut::Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"Waluty"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

bool TFmQORWykazWalut::PrzywrocElement()
{
    if (TxTools::MsgBox(
            wykazWalut::Tekst(u"ifmrYesTxToolsMsgBox_00002"_s, u"Czy na pewno przywrócić tę walutę?"_s),
            wykazWalut::Tekst(u"ifmrYesTxToolsMsgBox_00003"_s, u"Waluty"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}
