#pragma once

#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "platform/korvel/Currency.h"

#include <QString>

class QSettings;
class TDmQORHarmWpis;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORModyfikatorBase;

// The ways in which the schedule entry's price dialogs set the planned prices of many goods at once, with
// their values and the way last used. The sale side has five ways over four prices and the margin tables;
// the purchase side three over the one purchase price, never rounded. Only the entry's lines change.
class TQORGrupoweCenyHZC
{
public:
    enum TSposob { sBrak = -1, sMarza = 0, sRabat, sNarzut, sCeny, sCenyProc };

    TQORGrupoweCenyHZC(TDmQORHarmWpis& wpis, bool zakupu);

    // Every modifier in the form its kind has in the configuration.
    void UstawFormy();
    // The modifier of the percentage way's present direction.
    TQORModyfikatorBase& ModyfikatorProcentu();
    // A percentage below -0.009 is a decrease, anything else (unreadable text too) an increase;
    // EQORWDError 2402 "Dopuszczalny zakres:" outside the direction's range.
    void UstawProcentZTekstu(const QString& tekst);
    TQORModyfikatorBase& ModyfikatorHurtowy();
    TQORModyfikatorBase& ModyfikatorNocny();

    // Gives every goods of the set a line and writes the way's prices into it. A purchase entry never saved
    // counts as none.
    void Zastosuj(TSposob sposob, const TMacSetOfIntegers& towary, TDmQORHarmWpis* wpisZakupu = nullptr);

    // The stored way and values under klucz + "/OstatnieUstawienia"; with no stored way the margin way, on the
    // purchase side the equal price.
    TSposob WczytajUstawienia(QSettings& rejestr, const QString& klucz);
    void ZapiszUstawienia(QSettings& rejestr, const QString& klucz, TSposob sposob);

    TDmQORHarmWpis& Wpis;
    const bool Zakupu;
    bool CenyBrutto = false;
    // Sale prices counted from purchase prices: the margin way has three margins.
    bool OsobneMarze = false;
    bool FormaMarzyNarzut = false;
    bool FormaRabatuNarzut = false;
    bool FormaNarzutuNarzut = false;

    TQORMarza Marza;
    TQORMarza MarzaHurtowa;
    TQORMarza MarzaNocna;
    TQORRabatHurtowy RabatHurtowy;
    TQORNarzutNocny NarzutNocny;
    TQORRabatHurtowy Rabat;
    TQORRabatHurtowy Zmniejszenie;
    TQORNarzutNocny Narzut;
    TQORNarzutNocny Zwiekszenie;
    bool Zmniejszanie = false;
    // The equal prices; the purchase side keeps its one price in CenaDet.
    Currency CenaDet;
    Currency CenaHurt;
    Currency CenaDod;
    Currency CenaNoc;

private:
    TDmQORWDWykazy* Wykazy() const;
};
