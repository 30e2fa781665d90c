#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <exception>

// A fraction by which one price is derived from another (margin, discount,
// mark-up, band of a price change). It relates a lower and a higher price in
// one of two forms: the margin form (difference / higher price) or the
// mark-up form (difference / lower price). The value is held at four decimals
// and inside the kind's bounds whenever it is read or written, so the
// divisions of `PodniesCene` and `ObnizCene` never reach zero.
class TQORModyfikatorBase
{
public:
    static constexpr int FormaMarza = 0;  // "w 100"
    static constexpr int FormaNarzut = 1; // "od 100"

    explicit TQORModyfikatorBase(int formaNarzutu);
    virtual ~TQORModyfikatorBase() = default;

    // The value is shown and typed with the opposite sign.
    virtual bool CzyPokazywacUjemnie() const { return false; }
    virtual Currency PodajMinimum() const;
    virtual Currency PodajMaksimum() const;

    int PodajFormeNarzutu() const { return FormaNarzutu; }
    Currency PodajWartosc() const;
    // False when the value had to be moved into the bounds.
    bool UstawWartosc(Currency ulamek);
    bool OgraniczDoZakresu(Currency& ulamek) const;
    // Converts the value so that it describes the same pair of prices.
    void UstawFormeNarzutu(bool narzut);

    QString FormatujZProcentem() const;
    QString FormatujDwaMiejsca() const;
    QString Formatuj() const;
    QString FormatujZaokraglony(int miejsca, bool pokazZero, bool zProcentem) const;

    // A percent text; EQORWDError 2402 with the allowed range when it is no
    // number or out of bounds, the value then unchanged.
    void UstawZTekstu(const QString& tekst);
    // Whole hundredths of a percent (1250 is 12.5 %); a bad text gives 0.
    void UstawZSetnychProcenta(const QString& tekst);
    [[noreturn]] void ZglosBladZakresu(const std::exception* wewnetrzny) const;

    // The value from two prices, the first the lower one; the result slot, when
    // given, gets it before the bounds. False when a price was below 0.01 or
    // the value had to be bounded.
    bool WyliczZCen(Currency* wynik, Currency pierwsza, Currency druga);
    // Prices are exact at four decimals, or rounded once to `miejsca`.
    Currency PodniesCene(Currency cena, int miejsca = Currency::Miejsca) const;
    Currency ObnizCene(Currency cena, int miejsca = Currency::Miejsca) const;

protected:
    // Bounds the value, stores it and answers whether it was within them.
    bool UstawWyliczona(Currency* wynik, Currency wartosc, bool ok);

    int FormaNarzutu;
    Currency WartoscModyfikatora;
};
