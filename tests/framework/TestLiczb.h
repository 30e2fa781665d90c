#pragma once

#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"

#include <QLocale>
#include <gtest/gtest.h>

// Helpers of the tests of numbers, VAT rates and price modifiers; the error-code probe serves every
// framework test.
namespace TestLiczb
{

// A value as written: L("12.34").
inline Currency L(const char* tekst)
{
    return *Currency::FromString(QString::fromUtf8(tekst));
}

// The code of the EQORWDError the call raises, 0 when it returns; the error's extra text when asked.
template <class F> int KodBledu(F&& wywolanie, QString* tekstDodatkowy = nullptr)
{
    try {
        wywolanie();
    } catch (const EQORWDError& e) {
        if (tekstDodatkowy != nullptr)
            *tekstDodatkowy = e.PodajTekstDodatkowy();
        return e.MacCode();
    }
    return 0;
}

// The display rules read the workstation's separators; tests of displayed
// texts run under the Polish locale of the operators (decimal comma, no-break
// space between thousands).
class TSeparatoryPolskie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPoprzedni = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void TearDown() override { QLocale::setDefault(FPoprzedni); }

private:
    QLocale FPoprzedni;
};

} // namespace TestLiczb
