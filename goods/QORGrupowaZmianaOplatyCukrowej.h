#pragma once

#include <QString>
#include <array>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TPostep;
class TQORBazaDanych;

// The ten integer parameters of goods behind the sugar fee (0 to 6) and the small-bottle fee (7 to 9), any of
// them set at once on the marked goods. Each chosen item is written only where it differs, and an item of a
// fee only for goods on which that fee is on (or switched on by the same run). Head office's lock is decided
// per goods item in the run. A zero is never stored: the row is deleted instead.
class TQORGrupowaZmianaOplatyCukrowej
{
public:
    TQORGrupowaZmianaOplatyCukrowej(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers* zaznaczone);

    static constexpr int LiczbaZnaczen = 10;
    // One item: its meaning in TowIntParam, the column the run reads it as, and how it is shown.
    struct TPozycja {
        const char* Kolumna;
        // 0 for a flag, else the stored units per shown unit (100 or 1000).
        int Skala;
        int Miejsca;
        // A flag's check-box caption; a number's question and report opening.
        const char16_t* Opis;
        const char16_t* Pytanie;
        const char16_t* Wynik;
    };
    static const TPozycja& Pozycja(int znaczenie);
    static bool CzyFlaga(int znaczenie) { return Pozycja(znaczenie).Skala == 0; }

    // The goods list's entry: true when the operator confirmed the change.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);
    // The dialog of the goods windows; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaOplatyCukrowej& zmiana)>;
    static void UstawOkno(TOkno okno);

    TDmQORWDWykazy* const Wykazy;
    const TMacSetOfIntegers* const Zaznaczone;
    // Per meaning: whether it changes and its new value in the stored unit (flags 0 or 1).
    std::array<bool, LiczbaZnaczen> CzyZmiana{};
    std::array<int, LiczbaZnaczen> NowaWartosc{};
    // Goods whose item was written in committed batches.
    std::array<int, LiczbaZnaczen> IleZmienionych{};
    int IlePominietych = 0;
    int IleZablokowanych = 0;
    int IleBezOplatyCukrowej = 0;
    int IleBezOplatyOdMalpek = 0;
    bool CzyOznaczacSklepy = false;
    int WielkoscPartii = 100;

    int PodajLiczbeZaznaczonych() const;
    bool CzyCosZmieniane() const;
    // The run behind the progress window and its report; true when it finished.
    bool Wykonaj();
    void WykonajZmiane(TPostep& postep);
    // One meaning for a set of goods: their rows deleted and, unless the value is 0, inserted anew.
    void ZapiszZnaczenie(TQORBazaDanych& baza, const QString& listaIdow, int wartosc, int znaczenie);
    QString PodajPytanie() const;
    // The report; a run that did not finish opens with the stop and still counts the committed batches.
    QString Komunikat(bool zakonczona = true) const;

    // A typed number in the item's stored unit: empty is 0; errors 2405 and 2406 as the quantity editors
    // give them, 2406 also for a value that no 32-bit integer holds.
    static int OdczytajWartosc(int znaczenie, const QString& tekst);
    // A stored number as the editor, the question and the report show it.
    static QString FormatujWartosc(int znaczenie, int wartosc);
};
