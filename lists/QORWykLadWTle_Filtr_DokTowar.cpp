#include "lists/QORWykLadWTle_Filtr_DokTowar.h"

#include "goods/DmQORListaTowarow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

namespace
{
constexpr int TrybAktywne = 0;
constexpr int TrybUsuniete = 10;
constexpr int TrybWszystkie = 11;
} // namespace

TQORWykLadWTle_Filtr_DokTowar::TQORWykLadWTle_Filtr_DokTowar(bool domyslnieWidoczny, int tryb)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QStringLiteral("Ctrl+F5")), Tryb(tryb)
{
}

TQORWykLadWTle_Filtr_DokTowar::~TQORWykLadWTle_Filtr_DokTowar() = default;

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokTowar::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokTowar(CzyDomyslnieWidoczny(), Tryb);
}

bool TQORWykLadWTle_Filtr_DokTowar::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    TowId = static_cast<const TQORWykLadWTle_Filtr_DokTowar&>(filtr).TowId;
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_DokTowar::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (!Wybor) {
        Wybor = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, lista.PodajWykazy());
        Wybor->Tryb = TrybAktywne;
    }
    UzupelnijOpis(*lista.PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_DokTowar::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_DokTowar::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (TowId < 0)
            return false;
        TowId = -1;
        Nazwa.clear();
        Nieaktywny = false;
        return true;
    }
    if (przycisk != 0 || !Wybor)
        return false;
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    if (TowId >= 0) {
        // An inactive item is visible only among all goods; an active one is not among the deleted.
        if (Nieaktywny && Wybor->PodajTryb() != TrybWszystkie)
            Wybor->Tryb = TrybWszystkie;
        else if (!Nieaktywny && Wybor->PodajTryb() == TrybUsuniete)
            Wybor->Tryb = TrybAktywne;
        Wybor->SzukanyId = TowId;
    }
    bool wszystkie = false;
    int id = -1;
    if (!Wybor->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszystkie towary"), nullptr, &id))
        return false;
    TowId = wszystkie || id < 0 ? -1 : id;
    UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_DokTowar::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór towaru");
}

QString TQORWykLadWTle_Filtr_DokTowar::PodajTekstWartosci() const
{
    if (TowId < 0)
        return QStringLiteral("<nie wybrano>");
    return Nazwa.isEmpty() ? QStringLiteral("<id = ") + QString::number(TowId) + QLatin1Char('>') : Nazwa;
}

void TQORWykLadWTle_Filtr_DokTowar::UzupelnijOpis(TQORBazaDanych& baza)
{
    Nazwa.clear();
    Nieaktywny = false;
    if (TowId < 0)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select Nazwa, Aktywny from Towar\r\nwhere TowId = ") + QString::number(TowId) +
             QStringLiteral("\r\n"));
    q.Open();
    if (q.GetEof()) {
        TowId = -1;
    } else {
        Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
        Nieaktywny = q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() == 0;
    }
    q.Close();
}

bool PodajWarunekTowaruDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow)
{
    const int n = filtry.ZnajdzRodzaj(10131);
    if (n < 0)
        return false;
    const auto& f = static_cast<const TQORWykLadWTle_Filtr_DokTowar&>(*filtry.Podaj(n));
    if (f.PodajTowId() < 0)
        return false;
    const QString i = QString::number(f.PodajTowId());
    const int tryb = f.PodajTryb();
    if (dlaSklepow) {
        if (tryb == 2)
            return true;
        if (tryb == 1)
            warunek += QStringLiteral(
                "and   exists\r\n"
                "(select top 1 SPD.Kolejnosc from SklepZaleznosc SZ, SklepPozDok SPD, SklepTowar ST\r\n"
                " where SZ.PoprzedniSklepId = SD.SklepId and SZ.PoprzedniSklepDokId = SD.SklepDokId\r\n"
                " and   SPD.SklepId = SZ.SklepId and SPD.SklepDokId = SZ.SklepDokId\r\n"
                " and   ST.SklepId = SPD.SklepId and ST.SklepTowId = SPD.SklepTowId\r\n"
                " and   ST.TowId is not null and ST.TowId = ");
        else
            warunek += QStringLiteral("and   exists\r\n"
                                      "(select top 1 SPD.Kolejnosc from SklepPozDok SPD, SklepTowar ST\r\n"
                                      " where SPD.SklepId = SD.SklepId and SPD.SklepDokId = SD.SklepDokId\r\n"
                                      " and   ST.SklepId = SPD.SklepId and ST.SklepTowId = SPD.SklepTowId\r\n"
                                      " and   ST.TowId is not null and ST.TowId = ");
        warunek += i + QStringLiteral(")\r\n");
        return true;
    }
    if (tryb == 2) {
        const QString t = QStringLiteral("(61, 63, 71)");
        warunek += QStringLiteral("and   ((D.TypDok not in ") + t +
                   QStringLiteral(" and exists\r\n"
                                  " (select top 1 PD.Kolejnosc from PozDok PD\r\n"
                                  "  where PD.DokId = D.DokId\r\n"
                                  "  and   PD.TowId = ") +
                   i + QStringLiteral(")) or\r\n       (D.TypDok in ") + t +
                   QStringLiteral(" and exists\r\n"
                                  " (select top 1 PD.Kolejnosc from Zaleznosc Z, PozDok PD\r\n"
                                  "  where Z.PoprzedniDokId = D.DokId\r\n"
                                  "  and   PD.DokId = Z.DokId\r\n"
                                  "  and   PD.TowId = ") +
                   i + QStringLiteral(")))\r\n");
    } else if (tryb == 1) {
        warunek += QStringLiteral("and   exists\r\n"
                                  "(select top 1 PD.Kolejnosc from Zaleznosc Z, PozDok PD\r\n"
                                  " where Z.PoprzedniDokId = D.DokId\r\n"
                                  " and   PD.DokId = Z.DokId\r\n"
                                  " and   PD.TowId = ") +
                   i + QStringLiteral(")\r\n");
    } else {
        warunek += QStringLiteral("and   exists\r\n"
                                  "(select top 1 PD.Kolejnosc from PozDok PD\r\n"
                                  " where PD.DokId = D.DokId\r\n"
                                  " and   PD.TowId = ") +
                   i + QStringLiteral(")\r\n");
    }
    return true;
}
