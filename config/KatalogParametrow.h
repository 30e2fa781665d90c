#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

// The sixteen configuration groups of the configuration module, in the order the module holds them.
enum TSkladnikKonfiguracji : quint8 {
    sWykazy,
    sZakupy,
    sSprzedaz,
    sFirma,
    sInne,
    sKsiegowosc,
    sCentrala,
    sTalvoprint,
    sUrzadzenia,
    sReplKth,
    sReplTow,
    sArtPola,
    sPartie,
    sReplDok,
    sProdukcja,
    sNaprStanCenMag,
    LiczbaSkladnikowKonfiguracji
};

// How a parameter without decoding handlers reads its stored text; each kind but rpZwykly brings odd stored
// values into its range. Parameters with handlers (ZdarzeniaParametrow) are plain and keep their range there.
enum TRodzajParametru : quint8 {
    rpZwykly, // the text as stored (drop-list indexes included: the list's display clamps them)
    rpZakres, // a whole number held in the range of its TZakresParametru row
};

// One parameter of the catalogue: every setting exists with these values before anything is read from the
// database.
struct TParametrKatalogu {
    qint16 Numer;
    TSkladnikKonfiguracji Skladnik;
    quint8 StylEdycji; // TMCfgParam::TMEditStyle
    bool EdycjaTekstu;
    quint8 LimitEdycji; // 0: no limit
    TRodzajParametru Rodzaj;
    const char* Nazwa;
    const char* Wartosc; // the title and drop list are in TTekstyParametrow
};

// Range of an rpZakres parameter. A stored text that is no number reads as Domyslna before it is bounded.
struct TZakresParametru {
    qint16 Numer;
    int Min;
    int Max;
    int Domyslna;
    bool Przycinac;      // blanks around the number are allowed
    bool WszystkieFormy; // the text form is bounded too, not only the integer
    int Krok;            // the value is rounded to a multiple of it
};

// One lookup of the catalogue's translation: the translated text of the key replaces the parameter's title,
// drop list or value. A parameter its group lacks is skipped.
struct TBlokTlumaczenia {
    enum TRodzaj : quint8 { btTytul, btLista, btWartosc };
    TSkladnikKonfiguracji Skladnik;
    TRodzaj Rodzaj;
    const char* Nazwa;
    const char* Klucz;
};

class TKatalogParametrow
{
public:
    // Numbers 0 .. LiczbaNumerow - 1 are handed out by PodajParametr.
    static constexpr int LiczbaNumerow = 775;

    static std::span<const TParametrKatalogu> Parametry();
    // nullptr for a number that has no range row.
    static const TZakresParametru* Zakres(int numer);
    // Rows a parameter's drop list shows when it opens, 0 where the editor decides (most of them).
    static int WierszeListy(int numer);

    // Group and name of a number; false for a number the table does not know. The name of 150 is a
    // translated text.
    static bool PodajNazwe(int numer, TSkladnikKonfiguracji& skladnik, QString& nazwa);

    // The translation keys of the catalogue, in the order of lookup: the first key series group by group,
    // then the later one. No parameter has two keys of one kind and no key serves two parameters, so the
    // order changes no result.
    static std::span<const TBlokTlumaczenia> BlokiTlumaczenia();

    // The group name stored in Konfig.ParGrupa.
    static QString NazwaGrupy(TSkladnikKonfiguracji skladnik);
    // The component's own name ("CfgWykazy"), used for translation keys and messages.
    static QString NazwaSkladnika(TSkladnikKonfiguracji skladnik);
};
