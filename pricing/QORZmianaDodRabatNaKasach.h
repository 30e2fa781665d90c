#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TPostep;

// The group change of the till settings of marked goods: the extra till discount, the manual-discount range
// and the losses, all packed into Towar.Rezerwa2. The head-office lock analysis decides which goods may take
// each setting; the dialog then fills the choices and values; the update writes every goods item whose packed
// text changes, with its change row (and the shops' stamp at a head office), in one transaction.
class TQORZmianaDodRabatNaKasach
{
public:
    TQORZmianaDodRabatNaKasach(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& zaznaczone);

    // The dialog; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORZmianaDodRabatNaKasach& zmiana)>;
    static void UstawOkno(TOkno okno);

    // Runs under the progress window; a stop ends with the silent stop, a failure raises.
    void AnalizujBlokadyRabatow(TPostep& postep);
    void ZapiszRabatyNaKasach(TPostep& postep);
    // The closing message, given whether the update ran to its end.
    QString PodajKomunikat(bool zakonczona) const;
    // A value as the dialog and the message show it: the percentage with `miejsca` decimals and " %", empty
    // for 0.
    static QString FormatujWartosc(Currency wartosc, int miejsca);

    TDmQORWDWykazy& Wykazy;
    const TMacSetOfIntegers& ZaznaczoneTowary;
    TMacSetOfIntegers TowaryRabatNaKasach;
    TMacSetOfIntegers TowaryRabatZReki;
    TMacSetOfIntegers TowaryUbytki;
    // The dialog's choices; the till discount is chosen at start.
    bool ZmienRabatNaKasach = true;
    bool ZmienRabatZReki = false;
    bool ZmienUbytki = false;
    // Fractions: 0.05 is 5 %.
    Currency NowyRabatNaKasach;
    Currency NowyMinRabatZReki;
    Currency NowyMaxRabatZReki;
    Currency NoweUbytki;
    // The losses are offered only when the database calculates losses at sale (parameter 233).
    const bool UbytkiWlaczone;

    int ZmienionoRabatNaKasach = 0;
    int PominietoRabatNaKasach = 0;
    int ZmienionoRabatZReki = 0;
    int PominietoRabatZReki = 0;
    int ZmienionoUbytki = 0;
    int PominietoUbytki = 0;
    // Set when a failure rolled the update back: then nothing it counted remains.
    bool Wycofano = false;

private:
    void Zeruj();
};

// The goods list's group action: the analysis, the dialog, then the update and its message. True when the
// dialog closed with OK, whatever the update's outcome; a stopped or failed analysis ends with the silent
// stop and shows nothing.
bool PokazZmianeDodRabatNaKasach(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);
