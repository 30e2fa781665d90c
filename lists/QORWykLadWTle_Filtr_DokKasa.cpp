/*
 * Limits documents to those linked with one cash register or fiscal printer. KasaNarzucona, when 0
 * or more, wins over the operator's choice in KasaId and disables both buttons. Przygotuj has to
 * run before the choice button works, since it supplies Wybor and sets Przygotowany. UzupelnijOpis
 * re-reads the Kasa row, drops a free choice that no longer fits and fills the text for the panel.
 * PodajWarunekKasyDok turns the id into SQL.
 */
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WyborKas.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "framework/DmQORListaElementow.h"
#include "platform/qordb/QORBazaDanych.h"

TQORWykLadWTle_Filtr_DokKasa::TQORWykLadWTle_Filtr_DokKasa(bool domyslnieWidoczny, int kasaNarzucona,
                                                           bool drukarka)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QString()), Drukarka(drukarka)
{
    UstawKaseNarzucona(kasaNarzucona);
}

TQORWykLadWTle_Filtr_DokKasa::~TQORWykLadWTle_Filtr_DokKasa() = default;

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokKasa::Klonuj() const
{
    // The copy gets the settings only; a freely chosen KasaId passes between filters through
    // PrzejmijWartosc.
    return new TQORWykLadWTle_Filtr_DokKasa(CzyDomyslnieWidoczny(), KasaNarzucona, Drukarka);
}

bool TQORWykLadWTle_Filtr_DokKasa::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    // A fixed register must not give way to the other filter's choice. The cast needs filtr to be
    // of this same class.
    if (!CzyNarzucony())
        KasaId = static_cast<const TQORWykLadWTle_Filtr_DokKasa&>(filtr).KasaId;
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

void TQORWykLadWTle_Filtr_DokKasa::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    // Only a document list can change the fixed register here; under another list the earlier
    // value stays.
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        UstawKaseNarzucona(d->IdKasy);
    if (!Przygotowany) {
        Wybor = lista.PodajWykazy();
        Przygotowany = true;
    }
    UzupelnijOpis(*lista.PodajBazeDanych());
}

void TQORWykLadWTle_Filtr_DokKasa::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    if (auto* d = dynamic_cast<TQORWykLadWTle_Dokumenty*>(&lista))
        UstawKaseNarzucona(d->IdKasy);
    UzupelnijOpis(*lista.PodajBazeDanych());
}

bool TQORWykLadWTle_Filtr_DokKasa::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                   QString& opis, QString& tekst, QString& podpowiedz,
                                                   bool& zamykany, bool& edytowalny) const
{
    const bool wynik = TQORWykLadWTle_FiltrZPrzyciskiem::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst,
                                                                         podpowiedz, zamykany, edytowalny);
    if (n == 0)
        opis = QStringLiteral("Kasa");
    return wynik;
}

bool TQORWykLadWTle_Filtr_DokKasa::CzyPrzyciskAktywny(int przycisk) const
{
    if (przycisk == 0)
        return !CzyNarzucony();
    return przycisk == 1 && !CzyNarzucony() && KasaId >= 0;
}

void TQORWykLadWTle_Filtr_DokKasa::UstawKaseNarzucona(int id)
{
    // A negative id lifts the restriction but leaves KasaId as it was, so the last register
    // remains as a free choice.
    KasaNarzucona = id;
    if (id >= 0)
        KasaId = id;
}

bool TQORWykLadWTle_Filtr_DokKasa::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        if (CzyNarzucony() || KasaId < 0)
            return false;
        KasaId = -1;
        return true;
    }
    if (przycisk != 0 || CzyNarzucony() || !Przygotowany)
        return false;
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    // The chooser works on a copy, so a cancelled choice leaves KasaId unchanged.
    int id = KasaId;
    if (!WyborKas::WybierzKase(ListaKas, Wybor, Drukarka ? 3 : 1, id, Nieaktywna))
        return false;
    KasaId = id;
    if (Wybor)
        UzupelnijOpis(*Wybor->PodajBazeDanych());
    return true;
}

QString TQORWykLadWTle_Filtr_DokKasa::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Wyczyść filtr") : QStringLiteral("Wybór stanowiska");
}

QString TQORWykLadWTle_Filtr_DokKasa::PodajTekstWartosci() const
{
    if (KasaId < 0)
        return QStringLiteral("<nie wybrano>");
    // Numer 3 and Nazwa "Bar" give "3 Bar"; with neither known, id 7 shows as "<id = 7>".
    QString tekst = Numer > 0 ? QString::number(Numer) : QString();
    if (!tekst.isEmpty() && !Nazwa.isEmpty())
        tekst += QLatin1Char(' ');
    tekst += Nazwa;
    return tekst.isEmpty() ? QStringLiteral("<id = ") + QString::number(KasaId) + QLatin1Char('>') : tekst;
}

void TQORWykLadWTle_Filtr_DokKasa::UzupelnijOpis(TQORBazaDanych& baza)
{
    Numer = -1;
    Nazwa.clear();
    Nieaktywna = false;
    // Puts the fixed register back into KasaId in case UstawKasaId has changed it.
    UstawKaseNarzucona(KasaNarzucona);
    if (KasaId < 0)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select Numer, Nazwa, Aktywny, Rodzaj\r\nfrom Kasa\r\nwhere KasaId = ") +
             QString::number(KasaId) + QStringLiteral("\r\n"));
    q.Open();
    // A free choice whose row is gone is reset to -1. A fixed one keeps its id, with Numer -1 and
    // an empty name, so the panel falls back to showing the id.
    if (q.GetEof()) {
        if (!CzyNarzucony())
            KasaId = -1;
        return;
    }
    // Rodzaj must be 3 with the printer flag and 1 without it; a free choice of another kind is
    // dropped, while a fixed one is not checked.
    if (!CzyNarzucony() && q.FieldByName(QStringLiteral("Rodzaj")).GetAsInteger() != (Drukarka ? 3 : 1)) {
        KasaId = -1;
        return;
    }
    Numer = q.FieldByName(QStringLiteral("Numer")).GetAsInteger();
    Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
    Nieaktywna = q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() == 0;
}

bool PodajWarunekKasyDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int kasaNarzucona)
{
    int id = kasaNarzucona;
    // The caller's fixed register comes first and the filter is consulted only when the argument
    // is negative. With kasaNarzucona 7 the condition asks for KasaId = 7 whatever the filter
    // holds.
    if (id < 0) {
        const int n = filtry.ZnajdzRodzaj(10135);
        if (n >= 0)
            id = static_cast<const TQORWykLadWTle_Filtr_DokKasa&>(*filtry.Podaj(n)).PodajKasaId();
    }
    if (id < 0)
        return false;
    // The subquery refers to the document alias D, which the outer query must provide.
    warunek += QStringLiteral("and   exists (select DokId from DokKasa where DokId = D.DokId and KasaId = ") +
               QString::number(id) + QStringLiteral(")\r\n");
    return true;
}
