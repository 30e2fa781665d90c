#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>

namespace
{
bool Ustawiona(TDateTime d)
{
    return d.Value() >= 0.1;
}
} // namespace

TQORWykLadWTle_Dokumenty::TQORWykLadWTle_Dokumenty(TDmQORWDWykazy* wykazy,
                                                   const TQORWykLadWTle_DokFiltryStale& stale)
    : TQORWykLadWTle_Abstrakcyjny(wykazy)
{
    FFiltryStale.Kopiuj(stale);
    DataOdniesienia = TDateTime::Today();
    FMagazyny = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Magazyny>();
    FKontrahenci = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Kontrahenci>();
    FKasy = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Kasy>();
    FSklepy = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Sklepy>();
}

TQORWykLadWTle_Dokumenty::~TQORWykLadWTle_Dokumenty()
{
    FNazwyFormPlatnosci.reset();
    FSklepy.reset();
    FKasy.reset();
    FKontrahenci.reset();
    FMagazyny.reset();
}

void TQORWykLadWTle_Dokumenty::PoKonstrukcji()
{
    TQORWykLadWTle_Abstrakcyjny::PoKonstrukcji();
    const int w = FFiltryStale.Wariant;
    if ((w >= 8 && w <= 16) || w == 18)
        UstawZakresDat(TDateTime(), TDateTime());
}

bool TQORWykLadWTle_Dokumenty::UstawZakresDat(TDateTime koniec, TDateTime poczatek)
{
    auto* f = static_cast<TQORWykLadWTle_Filtr_DokZakresDat*>(PodajFiltr(10111, true));
    if (!f)
        return false;
    if (!Ustawiona(poczatek) && Ustawiona(koniec)) {
        poczatek = koniec.Date() - 365;
        const TDateTime poczatek2000 = TDateTime::EncodeDate(2000, 1, 1);
        if (poczatek < poczatek2000)
            poczatek = poczatek2000;
        TDateTime od, do_;
        bool platnosci = false;
        TQORZakresListyDokumentow zakres = f->PodajZakres();
        zakres.PodajOdDo(od, do_, f->CzyPlatnosci(), platnosci);
        if (!platnosci && Ustawiona(od))
            poczatek = od;
        if (poczatek > koniec)
            poczatek = koniec;
    }
    f->UstawOdDo(poczatek, koniec);
    return true;
}

void TQORWykLadWTle_Dokumenty::UstawKase(int kasaId)
{
    KasaNarzucona = kasaId;
    if (auto* f = static_cast<TQORWykLadWTle_Filtr_DokKasa*>(PodajFiltr(10135, kasaId >= 0)))
        f->UstawKaseNarzucona(kasaId);
}

int TQORWykLadWTle_Dokumenty::PodajKontrahenta()
{
    if (KontrahentNarzucony >= 0)
        return KontrahentNarzucony;
    if (auto* f = static_cast<TQORWykLadWTle_Filtr_DokKontrahent*>(PodajFiltr(10121, false)))
        return f->PodajPierwszegoKontrahenta();
    return -1;
}

QString TQORWykLadWTle_Dokumenty::PodajKluczListy()
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    QString klucz = s.ZrodloDokumentow == 1   ? QStringLiteral("ReplikiDokSklepowych")
                    : s.ZrodloDokumentow == 2 ? QStringLiteral("DokWlasneIRepliki")
                                              : QStringLiteral("Dokumenty");
    static const char* const Przyrostki[] = {nullptr,
                                             "_DlaWyciaguBankowego",
                                             "_DlaFakturyDostawcy",
                                             "_DostawyDlaFaktOdb",
                                             nullptr,
                                             "_DlaKartyPrzewozu",
                                             "_DlaRapUzycPromocji",
                                             "_DlaRapObrMag",
                                             "_DlaReklamacji",
                                             "_ZamowieniaDlaDostawy",
                                             "_Zamrozenia",
                                             "_MozliweZaliczki",
                                             "_Dostawy",
                                             "_Wydania",
                                             "_DostawyPrasyDlaRozliczenia",
                                             "_ReplikiZamOdbDlaNwZam",
                                             "_WszystkieMW",
                                             nullptr,
                                             "_WskazaneDokumenty"};
    const int w = s.Wariant;
    if (w == 4) {
        static const char* const Podwarianty[] = {"DlaKorekty", "DlaKorektyObrOpak", "Magazynowe",
                                                  "ProFormy",   "Zaliczki",          "ObrOpak"};
        const int p = s.RodzajFakturyOdb >= 0 && s.RodzajFakturyOdb <= 5 ? s.RodzajFakturyOdb : 2;
        klucz += QStringLiteral("_DlaFakturyOdbiorcy_") + QString::fromLatin1(Podwarianty[p]);
    } else if (w == 17) {
        klucz += s.PodzielonaPlatnosc ? QStringLiteral("_RozliczeniaSP_") : QStringLiteral("_Rozliczenia_");
        klucz += s.Naleznosci ? QStringLiteral("Naleznosci") : QStringLiteral("Zobowiazania");
    } else if (w >= 1 && w <= 18) {
        klucz += QString::fromLatin1(Przyrostki[w]);
    } else {
        klucz += QStringLiteral("_Przeglad_") + QString::number(s.PodajTypDok());
    }
    return klucz;
}

QString TQORWykLadWTle_Dokumenty::PodajNaglowek(bool indeksKompletny, int liczbaWierszy)
{
    return QStringLiteral("Dokumenty") +
           (indeksKompletny ? QStringLiteral(": ") + QString::number(liczbaWierszy) : QString());
}

void TQORWykLadWTle_Dokumenty::DefiniujKolumny(TQORWykLadWTle_Ustawienia& u)
{
    if (FFiltryStale.ZrodloDokumentow != 0)
        u.DodajKolumne(QStringLiteral("SklepTejRepliki"), 1, QStringLiteral("Sklep"), 120, 0, 8);
    u.DodajKolumne(QStringLiteral("NrDok"), 11, QStringLiteral("Numer"), 120, 0, 8);
    u.DodajKolumne(QStringLiteral("Data"), 12, QStringLiteral("Data"), 90, 0, 8);
    u.DodajKolumne(QStringLiteral("NazwaKontrahenta"), 401, QStringLiteral("Kontrahent"), 180, 0, 8);
    u.DodajKolumne(QStringLiteral("KontrId"), 400, QStringLiteral("Id kontrahenta"), 60, 1, 0);
    u.DodajKolumne(QStringLiteral("IdMagazynu"), 341, QStringLiteral("Id magazynu"), 60, 1, 0);
    u.DodajKolumne(QStringLiteral("NazwaMagazynu"), 342, QStringLiteral("Magazyn"), 120, 0, 8);
    u.DodajKolumne(QStringLiteral("IdKasy"), 350, QStringLiteral("Id kasy"), 60, 1, 0);
    u.DodajKolumne(QStringLiteral("NazwaKasy"), 351, QStringLiteral("Kasa"), 120, 0, 0);
    u.DodajKolumne(QStringLiteral("Netto"), 101, QStringLiteral("Netto"), 90, 1, 0x0C);
    u.DodajKolumne(QStringLiteral("Brutto"), 102, QStringLiteral("Brutto"), 90, 1, 0x0C);
    u.DodajKolumne(QStringLiteral("Zaplacono"), 172, QStringLiteral("Zapłacono"), 90, 1, 0x04);
    u.DodajKolumne(QStringLiteral("Pozostalo"), 173, QStringLiteral("Pozostało"), 90, 1, 0x04);
}

void TQORWykLadWTle_Dokumenty::UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry)
{
    TQORWykLadWTle_Abstrakcyjny::UtworzFiltry(filtry);
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const int typ = s.PodajTypDok();
    filtry.Dodaj(new TQORWykLadWTle_Filtr_DokZakresDat(true, PodajKluczListy(), 0));
    if (s.ZrodloDokumentow != 0)
        filtry.Dodaj(new TQORWykLadWTle_Filtr_DokSklepy(true, SklepNarzucony, s.WieleSklepow));
    filtry.Dodaj(new TQORWykLadWTle_Filtr_DokTowar(false, 0));
    bool platnik = false;
    bool wielu = false;
    int rodzaj = 0;
    if (PodajRodzajKontrahenta(s, platnik, rodzaj, wielu))
        filtry.Dodaj(
            new TQORWykLadWTle_Filtr_DokKontrahent(true, wielu, KontrahentNarzucony, rodzaj, platnik));
    // Shown at once only on lists of fiscal-device documents; elsewhere a caller's register brings it in.
    filtry.Dodaj(new TQORWykLadWTle_Filtr_DokKasa(s.Wariant == 0 && (typ == 21 || typ == 53), KasaNarzucona,
                                                  typ == 53));
    filtry.Dodaj(new TQORWykLadWTle_Filtr_DokKontaBankowe(false));
    bool domyslny = false;
    if (CzyFiltrTypowDok(s, domyslny)) {
        // One stored choice per database: the connection's name, Polish letters as their plain ones, with
        // only letters, digits and "_" kept.
        QString baza = PodajBazeDanych() ? PodajBazeDanych()->GetNazwaBazy() : QString();
        const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        const QString zwykle = QStringLiteral("acelnoszzACELNOSZZ");
        for (qsizetype i = 0; i < polskie.size(); ++i)
            baza.replace(polskie[i], zwykle[i]);
        baza.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
        auto* typy = new TQORWykLadWTle_Filtr_DokTypy(domyslny, PodajKluczRejestru() +
                                                                    QStringLiteral("\\TypyDok\\") + baza);
        typy->UstawDlaFiltrowStalych(s);
        filtry.Dodaj(typy);
    }
    if (s.Wariant == 0 && (typ == 21 || typ == 53))
        filtry.Dodaj(new TQORWykLadWTle_Filtr_DokFormyPlatDF(false, typ));
    static const int TypyForm[] = {15, 31, 32, 33, 34, 36, 37, 43, 51};
    bool formy = s.Wariant == 11 || s.Wariant == 17;
    for (int t : TypyForm)
        formy = formy || (s.Wariant == 0 && typ == t);
    if (formy)
        filtry.Dodaj(new TQORWykLadWTle_Filtr_DokFormyPlatnosci(false));
}

TQORWykLadWTle_DaneWiersza* TQORWykLadWTle_Dokumenty::UtworzDaneWiersza()
{
    return new TQORWykLadWTle_DaneDokumentu;
}

void TQORWykLadWTle_Dokumenty::UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane)
{
    delete dane;
}

void TQORWykLadWTle_Dokumenty::KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                                                 const TQORWykLadWTle_DaneWiersza* zrodlo)
{
    static_cast<TQORWykLadWTle_DaneDokumentu*>(cel)->Kopiuj(
        *static_cast<const TQORWykLadWTle_DaneDokumentu*>(zrodlo));
}

void TQORWykLadWTle_Dokumenty::PrzygotujSzczegoly(int numerZlecenia)
{
    TQORWykLadWTle_Abstrakcyjny::PrzygotujSzczegoly(numerZlecenia);
    FMagazyny->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FKontrahenci->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FKasy->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FSklepy->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FNazwyFormPlatnosci.reset();
}

void TQORWykLadWTle_Dokumenty::PrzygotujFiltrWierszy()
{
    WierszeDoPominiecia.Wyczysc();
}

bool TQORWykLadWTle_Dokumenty::CzyPominacWiersz(int drugiKlucz, int id)
{
    return WierszeDoPominiecia.CzyZawiera(drugiKlucz, id);
}

QString TQORWykLadWTle_Dokumenty::PodajTekstKomorki(int kolumna, int /*wiersz*/, int drugiKlucz, int /*id*/,
                                                    TQORWykLadWTle_DaneWiersza* dane)
{
    if (!dane)
        return {};
    const auto& d = *static_cast<const TQORWykLadWTle_DaneDokumentu*>(dane);
    QString tekst;
    if (FKontrahenci->PodajTekstKolumny(tekst, -1, kolumna, d) ||
        FMagazyny->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d) ||
        FKasy->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d) ||
        FSklepy->PodajTekstKolumny(tekst, drugiKlucz, kolumna, d))
        return tekst;
    switch (kolumna) {
    case 11:
        return d.NrDok;
    case 12:
        return TdtTools::ToString(d.Data, TdtTools::dtfDate);
    default:
        break;
    }
    if (kolumna > 1000 && kolumna < 1255) {
        bool pusty = true;
        d.PodajTekst(kolumna - 1000, tekst, pusty);
        return tekst;
    }
    return {};
}

std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TQORWykLadWTle_Dokumenty::UtworzPodsumowania(TQORWykLadWTle_Ustawienia& /*ustawienia*/,
                                             const TMacSetOfIntegers& kolumny, int numerZlecenia,
                                             const TMacSetOfCoords* zaznaczone)
{
    CzesciSzczegolow czesci;
    TMacSetOfIntegers znaczenia;
    UstalCzesciSzczegolow(czesci, znaczenia, kolumny, FFiltryStale);
    if (czesci.CzyPusty())
        return nullptr;
    return std::make_unique<TQORWykLadWTle_Podsumowania_Dokumenty>(kolumny, czesci, zaznaczone,
                                                                   numerZlecenia);
}

QString TQORWykLadWTle_Dokumenty::FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                                                       int kolumna)
{
    return static_cast<TQORWykLadWTle_Podsumowania_Dokumenty&>(p).Formatuj(
        kolumna, CzyKwotyPomniejszoneOSzczegoly(FFiltryStale));
}
