#pragma once

#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORDodWartosciWynikuListyTowarow.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class TQORFiltrKontekstowy;

// The request of a goods or article list to the goods buffer. The list fills it completely before each load
// and passes it by address as the query parameter "Warunki"; the buffer reads it and writes back the
// position of the id to locate. Sets given by pointer belong to the list.
struct TQORWarunkiListyTowarow {
    // Reports a text of a long load.
    using TPostep = std::function<void(const QString& tekst)>;

    quint64 KolumnyWyniku = 0; // bit set of the column groups the request wants beyond the fixed columns
    // Only the goods ids in the list's order, for a run that reads each goods item whole itself.
    bool TylkoId = false;
    bool FiltrAsortymentow = false;
    TMacSetOfIntegers Asortymenty{0};
    const TMacSetOfIntegers* Kategorie = nullptr;
    const TMacSetOfIntegers* TylkoTowary = nullptr;
    const TMacSetOfIntegers* TowaryDostawcy = nullptr;
    const TMacSetOfIntegers* TowaryOdbiorcy = nullptr;
    int IdProducenta = -1;
    const TMacSetOfIntegers* ProducenciWybrani = nullptr;
    const TMacSetOfIntegers* BezTowarow = nullptr;
    const TMacSetOfIntegers* TowaryWgParametrow = nullptr;
    // Goods a goods group's parameter values leave out.
    const TMacSetOfIntegers* BezTowarowWgParametrow = nullptr;
    int Tryb = 0;
    bool DlaUrzadzen = false;
    bool TylkoCentralne = false;
    // Kinds shown.
    bool PokazZwykle = false;
    bool PokazPrase = false;
    bool PokazPaliwa = false;
    bool PokazKartony = false;
    bool PokazWinietki = false;
    bool PokazZestawy = false;
    bool PokazReceptury = false;
    // Groups of kinds chosen.
    bool Opakowania = false;
    bool Uslugi = false;
    bool Przedplaty = false;

    // Whether a goods item of this type (TypTowaru) and, for stock goods, this sub-kind (SledzPartii)
    // is shown. Values outside their ranges read as stock goods and as ordinary goods, as the goods
    // record reads them.
    bool PokazujeRodzaj(int typTowaru, int sledzPartii) const
    {
        switch (typTowaru) {
        case 1:
            return Opakowania;
        case 2:
            return Uslugi;
        case 3:
            return Przedplaty;
        default:
            break;
        }
        switch (sledzPartii) {
        case 1:
            return PokazPrase;
        case 2:
            return PokazPaliwa;
        case 3:
            return PokazKartony;
        case 4:
            return PokazWinietki;
        case 5:
            return PokazZestawy;
        case 6:
            return PokazReceptury;
        default:
            return PokazZwykle;
        }
    }
    const std::vector<std::unique_ptr<TQORFiltrKontekstowy>>* FiltryKontekstowe = nullptr;
    bool CenyBrutto = false;
    bool FiltrVat = false;
    int StawkaVat = 0;
    // One row per article (the article list) instead of one per goods item.
    bool WierszNaArtykul = false;
    int FiltrArtykulu = -1;
    double ParametrLiczbowy = 0;
    int FiltrUkrycNaKasie = 0;
    // -1 for all in these four.
    int FiltrStatusuZam = -1;
    int FiltrPodzielonejPlatnosci = -1;
    int FiltrAplikacjiMagazynowej = -1;
    int FiltrCenyOtwartej = -1;
    bool TylkoNowosci = false;
    bool TylkoWysylaneDoSklepu = false;
    int FiltrAktywnychWSklepie = 0;
    bool Uprawnienie282 = false;
    bool Uprawnienie209 = false;
    QString GrupaGTU;
    TQORDodWartosciWynikuListyTowarow DodWartosci;
    int IdDoOdnalezienia = -1;
    // Written by the buffer: the row of IdDoOdnalezienia, -1 when the result lacks it.
    int PozycjaOdnalezionego = -1;
    int KodSortowania = 0;
    bool Rosnaco = true;
    TPostep Postep;
};
