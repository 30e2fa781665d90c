/*
 * Turns one stored text into typed values and back. A typed read asks the bound OnDecode, else
 * parses the text that the virtual DefaultDecode gives; a typed write goes to OnEncode, else its
 * text passes through DefaultEncode into FValue. FValue is the one state these conversions share,
 * so a value written as one kind can be read as another. The overloads that switch on the kind do
 * not call the handlers, which lets a handler fall back on them without calling itself.
 */
#include "platform/korvel/MCfgParam.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace
{
// The outputs of one OnDecode call.
struct TOdczyt {
    // An output the handler leaves alone keeps its starting value here, so a kind it ignores reads
    // as empty text or 0.
    QString Tekst;
    int Calkowita = 0;
    double Zmienna = 0;
    double Rozszerzona = 0;
    TDateTime DataCzas;
};

TOdczyt Odczyt(const TMCfgParam& p, int kind)
{
    TOdczyt w;
    p.OnDecode(p, kind, w.Tekst, w.Calkowita, w.Zmienna, w.Rozszerzona, w.DataCzas);
    return w;
}
} // namespace

TMCfgParam::TMCfgParam(QString name, QString value) : FName(std::move(name)), FValue(std::move(value)) {}

std::unique_ptr<TMCfgParam> TMCfgParam::Clone() const
{
    // Plain new inside a member, because the copy constructor is protected and std::make_unique
    // could not reach it. The copy carries the bound handlers along.
    return std::unique_ptr<TMCfgParam>(new TMCfgParam(*this));
}

bool TMCfgParam::HasName(const QString& name) const
{
    // Case folding maps one code unit to one, so names of different lengths
    // never match; most names of a set are told apart here.
    return FName.size() == name.size() && FName.compare(name, Qt::CaseInsensitive) == 0;
}

QString TMCfgParam::DefaultDecode(QString stored) const
{
    return stored;
}

QString TMCfgParam::DefaultEncode(QString value) const
{
    return value;
}

void TMCfgParam::DefaultDecode(int kind, QString& text, int& integer, double& floating, double& extended,
                               TDateTime& dateTime) const
{
    // Only the asked kind's output is written; the others, and all of them for an unknown kind,
    // stay as the caller set them.
    switch (kind) {
    case mftString:
        text = DefaultDecode(FValue);
        break;
    case mftInteger:
        integer = DefaultInteger();
        break;
    case mftFloat:
        floating = DefaultExtended();
        break;
    case mftExtended:
        extended = DefaultExtended();
        break;
    case mftDateTime:
        dateTime = DefaultDateTime();
        break;
    }
}

void TMCfgParam::DefaultEncode(int kind, const QString& text, int integer, double floating, double extended,
                               TDateTime dateTime)
{
    switch (kind) {
    case mftString:
        FValue = DefaultEncode(text);
        break;
    case mftInteger:
        FValue = DefaultEncode(QString::number(integer));
        break;
    case mftFloat:
    case mftExtended:
        // The C form, with a point, whatever the locale: the stored text must read back on any machine.
        FValue = DefaultEncode(
            QString::number(kind == mftFloat ? floating : extended, 'f', QLocale::FloatingPointShortest));
        break;
    case mftDateTime:
        FValue = DefaultEncode(TdtTools::ToString(dateTime, TdtTools::dtfCompact));
        break;
    }
}

void TMCfgParam::Encode(int kind, const QString& text, int integer, double floating, double extended,
                        TDateTime dateTime)
{
    // A bound handler must store the value itself: nothing is written to FValue after it returns.
    if (OnEncode)
        OnEncode(*this, kind, text, integer, floating, extended, dateTime);
    else
        DefaultEncode(kind, text, integer, floating, extended, dateTime);
}

QString TMCfgParam::GetText(bool display)
{
    if (!OnGetText)
        return GetAsString();
    QString text;
    OnGetText(*this, text, display);
    return text;
}

void TMCfgParam::SetText(const QString& text, int index)
{
    if (OnSetText)
        OnSetText(*this, text, index);
    else
        SetAsString(text);
}

int TMCfgParam::DefaultInteger() const
{
    const QString text = DefaultDecode(FValue).trimmed();
    bool ok = false;
    int v = text.toInt(&ok);
    if (ok)
        return v;
    // An extended value read as an integer gives its whole part.
    auto d = TxfTools::TryFromString(text);
    // Checked before the cast, since converting a double outside int's range is undefined. "12.7"
    // fails toInt and ends as 12, "-12.7" as -12; "5000000000" is too big either way and gives 0.
    if (!d || std::fabs(*d) >= double(std::numeric_limits<int>::max()))
        return 0;
    return int(std::trunc(*d));
}

double TMCfgParam::DefaultExtended() const
{
    // Either separator reads: values typed or kept by older installations may carry a comma.
    return TxfTools::TryFromString(DefaultDecode(FValue)).value_or(0.0);
}

TDateTime TMCfgParam::DefaultDateTime() const
{
    return TdtTools::TryFromString(DefaultDecode(FValue)).value_or(TDateTime());
}

QString TMCfgParam::GetAsString() const
{
    if (!OnDecode)
        return DefaultDecode(FValue);
    return Odczyt(*this, mftString).Tekst;
}

void TMCfgParam::SetAsString(const QString& value)
{
    Encode(mftString, value, 0, 0, 0, TDateTime());
}

int TMCfgParam::GetAsInteger() const
{
    if (!OnDecode)
        return DefaultInteger();
    return Odczyt(*this, mftInteger).Calkowita;
}

void TMCfgParam::SetAsInteger(int value)
{
    Encode(mftInteger, QString(), value, 0, 0, TDateTime());
}

double TMCfgParam::GetAsExtended() const
{
    if (!OnDecode)
        return DefaultExtended();
    return Odczyt(*this, mftExtended).Rozszerzona;
}

void TMCfgParam::SetAsExtended(double value)
{
    // The value fills both floating inputs, so a handler may read either one.
    Encode(mftExtended, QString(), 0, value, value, TDateTime());
}

Currency TMCfgParam::GetAsCurrency() const
{
    // OnDecode has no output for amounts, so with a handler the amount comes through a double;
    // without one the decoded text goes to Currency directly.
    if (OnDecode)
        return Currency::FromDouble(GetAsExtended());
    return Currency::FromString(DefaultDecode(FValue)).value_or(Currency());
}

void TMCfgParam::SetAsCurrency(Currency value)
{
    // The handler is given the kind mftExtended, as amounts have none of their own.
    if (OnEncode)
        SetAsExtended(value.ToDouble());
    else
        FValue = DefaultEncode(value.ToShortString());
}

TDateTime TMCfgParam::GetAsDateTime() const
{
    if (!OnDecode)
        return DefaultDateTime();
    return Odczyt(*this, mftDateTime).DataCzas;
}

void TMCfgParam::SetAsDateTime(TDateTime value)
{
    Encode(mftDateTime, QString(), 0, 0, 0, value);
}
