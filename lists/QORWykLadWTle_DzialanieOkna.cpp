/*
 * Puts a list window into one of three modes and keeps the extra actions offered with it. The
 * three public Ustaw methods write the mode, the button rules and the captions in full, so nothing
 * of an earlier mode is left in those fields, and then notify the list. CzyMoznaZatwierdzic later
 * applies the button rules to the number of marked rows. Actions live apart from the modes and
 * survive a change of mode.
 */
#include "lists/QORWykLadWTle_DzialanieOkna.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"

namespace
{
// Blank text counts as not given: "   " yields the default, while " Wybierz " yields "Wybierz".
QString LubDomyslny(const QString& tekst, const QString& domyslny)
{
    const QString t = tekst.trimmed();
    return t.isEmpty() ? domyslny : t;
}
} // namespace

TQORWykLadWTle_DzialanieOkna::TQORWykLadWTle_DzialanieOkna(TQORWykLadWTle_Abstrakcyjny& lista) : FLista(lista)
{
}

TQORWykLadWTle_DzialanieOkna::~TQORWykLadWTle_DzialanieOkna()
{
    UsunWszystkieAkcje();
}

void TQORWykLadWTle_DzialanieOkna::UstawPrzyciskiWielu(bool mozeZaznaczac, bool mozeBycPusty,
                                                       bool mozeWiecejNizJeden, bool pokazOK)
{
    MozeZaznaczac = mozeZaznaczac;
    MozeNicNieZaznaczyc = mozeBycPusty;
    MozeWiecejNizJeden = mozeWiecejNizJeden;
    PokazOK = pokazOK;
}

void TQORWykLadWTle_DzialanieOkna::UstawPrzegladanie(const QString& opisPowrotu)
{
    Tryb = Przegladanie;
    MozeBycPusty = false;
    OpisBezWyboru = QStringLiteral("Bez wyboru");
    UstawPrzyciskiWielu(true, true, true, true);
    OpisOK = QStringLiteral("OK");
    OpisAnuluj = QStringLiteral("Anuluj");
    OpisPowrotu = LubDomyslny(opisPowrotu, QStringLiteral("Powrót"));
    // The call stays last in all three setup methods, so that the list is notified when the
    // settings are complete.
    FLista.UwzglednijDzialanieOkna();
}

void TQORWykLadWTle_DzialanieOkna::UstawWyborJednego(bool mozeBycPusty, const QString& opisBezWyboru,
                                                     const QString& opisOK, const QString& opisAnuluj)
{
    Tryb = WyborJednego;
    MozeBycPusty = mozeBycPusty;
    OpisBezWyboru = LubDomyslny(opisBezWyboru, QStringLiteral("Bez wyboru"));
    UstawPrzyciskiWielu(true, true, true, true);
    OpisOK = LubDomyslny(opisOK, QStringLiteral("OK"));
    OpisAnuluj = LubDomyslny(opisAnuluj, QStringLiteral("Anuluj"));
    OpisPowrotu = QStringLiteral("Powrót");
    FLista.UwzglednijDzialanieOkna();
}

void TQORWykLadWTle_DzialanieOkna::UstawWyborWielu(bool mozeZaznaczac, bool mozeBycPusty,
                                                   bool mozeWiecejNizJeden, const QString& opisOK,
                                                   const QString& opisAnuluj, bool pokazOK)
{
    Tryb = WyborWielu;
    MozeBycPusty = false;
    OpisBezWyboru = QStringLiteral("Bez wyboru");
    UstawPrzyciskiWielu(mozeZaznaczac, mozeBycPusty, mozeWiecejNizJeden, pokazOK);
    OpisOK = LubDomyslny(opisOK, QStringLiteral("OK"));
    OpisAnuluj = LubDomyslny(opisAnuluj, QStringLiteral("Anuluj"));
    OpisPowrotu = QStringLiteral("Powrót");
    FLista.UwzglednijDzialanieOkna();
}

bool TQORWykLadWTle_DzialanieOkna::CzyMoznaZatwierdzic(int zaznaczonych) const
{
    // No marks need MozeNicNieZaznaczyc, two or more need MozeWiecejNizJeden, and exactly one
    // needs neither. With marking switched off or the OK button hidden no count is accepted.
    return MozeZaznaczac && PokazOK && (zaznaczonych >= 1 || MozeNicNieZaznaczyc) &&
           (zaznaczonych <= 1 || MozeWiecejNizJeden);
}

TQORWykLadWTle_AkcjaWykazu&
TQORWykLadWTle_DzialanieOkna::DodajAkcje(const QString& nazwa, const QString& opis, quint16 skrot,
                                         TQORWykLadWTle_AkcjaWykazu::TObsluga obsluga)
{
    if (!FAkcje)
        FAkcje = std::make_unique<std::vector<std::unique_ptr<TQORWykLadWTle_AkcjaWykazu>>>();
    auto akcja = std::make_unique<TQORWykLadWTle_AkcjaWykazu>();
    akcja->Nazwa = nazwa;
    akcja->Opis = opis;
    akcja->Skrot = skrot;
    akcja->Obsluga = std::move(obsluga);
    FAkcje->push_back(std::move(akcja));
    // The reference stays valid while further actions are added, because the vector moves the
    // pointers and not the actions. It dies when this action is removed.
    return *FAkcje->back();
}

TQORWykLadWTle_AkcjaWykazu* TQORWykLadWTle_DzialanieOkna::PodajAkcje(int pozycja) const
{
    // The count is 0 while there is no vector, so the range test also guards FAkcje against being
    // dereferenced when null.
    return pozycja >= 0 && pozycja < PodajLiczbeAkcji() ? (*FAkcje)[pozycja].get() : nullptr;
}

void TQORWykLadWTle_DzialanieOkna::UsunAkcje(int pozycja)
{
    // Later actions move down by one: after removing position 1 of three, the former position 2 is
    // found at 1. Positions remembered by a caller must be adjusted.
    if (pozycja >= 0 && pozycja < PodajLiczbeAkcji())
        FAkcje->erase(FAkcje->begin() + pozycja);
}

void TQORWykLadWTle_DzialanieOkna::UsunWszystkieAkcje()
{
    // Actions are destroyed from the last to the first; then the vector itself goes, and
    // DodajAkcje makes a new one when needed.
    while (PodajLiczbeAkcji() > 0)
        FAkcje->pop_back();
    FAkcje.reset();
}
