#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <array>

class TMField;

// Values packed into the goods columns Rezerwa1 and Rezerwa2 as texts of parts separated by ";". Readers
// never raise: unreadable parts take their neutral values.
struct TRezerwa1 {
    // 0 pallets, 1 mix, 2 layers.
    int Skladowanie = 0;
    Currency IleNaPalecie = Currency::FromInt(1);
    QString KodNaZamowieniach;

    bool operator==(const TRezerwa1&) const = default;
};

TRezerwa1 RozbierzRezerwe1(const QString& tekst);
QString ZlozRezerwe1(const TRezerwa1& r);
// The field of any goods query: its current text, or the one it had before the current edit.
TRezerwa1 OdczytajRezerwe1(const TMField& pole, bool poprzednia);
void ZapiszRezerwe1(TMField& pole, const TRezerwa1& r);

// Losses, extra till discount, least and greatest manual discount.
using TRezerwa2 = std::array<Currency, 4>;

TRezerwa2 RozbierzRezerwe2(const QString& tekst);
QString ZlozRezerwe2(const TRezerwa2& r);
TRezerwa2 OdczytajRezerwe2(const TMField& pole, bool poprzednia);
void ZapiszRezerwe2(TMField& pole, const TRezerwa2& r);
