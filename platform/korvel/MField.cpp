#include "platform/korvel/MField.h"
#include "platform/korvel/TekstDaty.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace MField_detail
{

bool JestKwota(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

// The null value of a missing cell, made before any field is read, so that a read asks no guard of a local
// static.
const QVariant Brak;

const QVariant& Komorka(const QVariant* v)
{
    return v ? *v : Brak;
}

// A number's whole part, which a whole number past 64 bits (or no number) cannot be.
qint64 Calkowita(double v)
{
    const double calosc = std::trunc(v);
    // 2^63 as a double: the first value past the type.
    constexpr double Granica = 9223372036854775808.0;
    if (!(calosc >= -Granica && calosc < Granica))
        TMField::ZglosPozaZakresemCalkowitych();
    return qint64(calosc);
}

} // namespace MField_detail

TMField::TMField(TMCustomDataSet& dataSet, int indeks) : FDataSet(dataSet), FIndeks(indeks) {}

const QVariant& TMField::Brak()
{
    return MField_detail::Brak;
}

int TMField::CalkowitaOgolnie(const QVariant* v)
{
    return DoInt(NaCalkowita(MField_detail::Komorka(v)));
}

void TMField::ZglosPozaZakresemCalkowitych()
{
    throw std::overflow_error("Liczba poza zakresem liczb całkowitych");
}

int TMField::GetAsIntegerWiersza(const QString& tabela, const TMField& klucz) const
{
    try {
        return GetAsInteger();
    } catch (const std::overflow_error& e) {
        // The key's text reads whatever number it holds, so the row is named even by an id past an int.
        throw EMException(
            QStringLiteral("%1: tabela %2, kolumna %3, wiersz %4 = %5")
                .arg(QString::fromUtf8(e.what()), tabela, GetName(), klucz.GetName(), klucz.GetAsString()));
    }
}

double TMField::ZmiennoprzecinkowaOgolnie(const QVariant* v)
{
    return NaZmiennoprzecinkowa(MField_detail::Komorka(v));
}

QString TMField::TekstOgolnie(const QVariant* v)
{
    return NaTekst(MField_detail::Komorka(v));
}

Currency TMField::KwotaOgolnie(const QVariant* v)
{
    return NaKwote(MField_detail::Komorka(v));
}

void TMField::SetName(const QString& name)
{
    FName = name;
    FNazwaPorownania = name.trimmed();
    FDataSet.GetFields().PoZmianieNazwy(*this);
}

void TMField::SetType(TMFieldType type)
{
    if (type == FType)
        return;
    FType = type;
    FDataSet.GetFields().PoZmianieTypu();
}

bool TMField::IsTheSameName(const QString& name) const
{
    return IsTheSameTrimmedName(QStringView(name).trimmed());
}

QString TMField::ValidateName(const QString& name)
{
    const QString wynik = name.trimmed();
    bool poprawna = !wynik.isEmpty();
    for (QChar c : wynik)
        poprawna = poprawna && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    if (!poprawna)
        throw EMException(QStringLiteral("Nieprawidłowa nazwa pola: \"%1\"").arg(name));
    return wynik;
}

QVariant TMField::GetValue() const
{
    return FDataSet.WartoscPola(FIndeks, false);
}

void TMField::SetValue(const QVariant& value)
{
    FDataSet.UstawWartoscPola(FIndeks, FType == ftUnknown ? value : DoTypu(value, FType));
}

// The getters below read the cell in place: a copy of it would only be converted and dropped.
int TMField::GetAsId() const
{
    const QVariant& v = Komorka();
    return CzyNull(v) ? -1 : DoInt(NaCalkowita(v));
}

qint64 TMField::GetAsLargeInt() const
{
    return NaCalkowita(Komorka());
}

TDateTime TMField::GetAsDateTime() const
{
    return NaDateTime(Komorka());
}

QString TMField::GetDisplayText()
{
    // A number no kind of the field holds is shown as such: a text hook would read it in the field's kind.
    if (CzyPozaZakresem(Komorka()))
        return TLiczbaPozaZakresem::Napis();
    QString tekst = GetAsString();
    if (FOnGetText)
        FOnGetText(*this, tekst, true);
    return tekst;
}

// A value of the field's own kind is stored as it is: records set most fields that way, and the general
// conversion would only copy it. Most are set again to the values they hold (an import's update of a stored
// row): such a value is told before a value to write is made, as the data set would tell it.
void TMField::SetAsInteger(int value)
{
    if (FType == ftInteger) {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, false);
        if (v && v->data_ptr().typeInterface() == QMetaType::fromType<qlonglong>().iface() &&
            *static_cast<const qlonglong*>(v->constData()) == value)
            return;
        FDataSet.UstawWartoscPola(FIndeks, qlonglong(value));
    } else {
        SetValue(qlonglong(value));
    }
}

void TMField::SetAsString(const QString& value)
{
    if (FType == ftString) {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, false);
        if (v && v->data_ptr().typeInterface() == QMetaType::fromType<QString>().iface() &&
            *static_cast<const QString*>(v->constData()) == value)
            return;
        FDataSet.UstawWartoscPola(FIndeks, value);
    } else {
        SetValue(value);
    }
}

void TMField::SetAsExtended(double value)
{
    SetValue(value);
}

void TMField::SetAsCurrency(Currency value)
{
    if (FType == ftCurrency) {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, false);
        if (v && v->data_ptr().typeInterface() == QMetaType::fromType<Currency>().iface() &&
            *static_cast<const Currency*>(v->constData()) == value)
            return;
        FDataSet.UstawWartoscPola(FIndeks, QVariant::fromValue(value));
    } else {
        SetValue(QVariant::fromValue(value));
    }
}

void TMField::SetAsDateTime(TDateTime value)
{
    SetValue(value.ToQDateTime());
}

void TMField::SetNull()
{
    FDataSet.UstawWartoscPola(FIndeks, QVariant());
}

QVariant TMField::GetPreviousValue() const
{
    return FDataSet.WartoscPola(FIndeks, true);
}

QString TMField::ToStringSQL(int maxLength) const
{
    const QVariant& v = Komorka();
    return CzyNull(v) ? QStringLiteral("null") : TxTools::ToDBField(NaTekst(v), maxLength);
}

QString TMField::ToIntegerSQL() const
{
    const QVariant& v = Komorka();
    const qint64 liczba = NaCalkowita(v);
    return CzyNull(v) || liczba < 0 ? QStringLiteral("null") : QString::number(liczba);
}

QString TMField::ToExtendedSQL(int /*flaga*/, int miejsca) const
{
    const QVariant& v = Komorka();
    if (CzyNull(v))
        return QStringLiteral("null");
    // A number past the amounts' range is written as its own text, not as a floating approximation of it.
    if (MField_detail::JestKwota(v) || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::QString ||
        CzyPozaZakresem(v))
        return NaKwote(v).ToShortString();
    // Up to miejsca decimals, trailing zeros dropped.
    return TxfTools::ToString(NaZmiennoprzecinkowa(v), 0, std::clamp(miejsca, 0, 15));
}

QString TMField::ToDateTimeSQL(int format) const
{
    const QVariant& v = Komorka();
    return CzyNull(v) ? QStringLiteral("null") : TdtTools::ToDBField(NaDateTime(v), format);
}

qint64 TMField::NaCalkowita(const QVariant& v)
{
    if (CzyNull(v))
        return 0;
    if (MField_detail::JestKwota(v))
        return v.value<Currency>().Trunc();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return v.toLongLong();
    case QMetaType::Double:
        return MField_detail::Calkowita(v.toDouble());
    case QMetaType::QDateTime:
        return MField_detail::Calkowita(NaDateTime(v).Value());
    default:
        break;
    }
    if (CzyPozaZakresem(v))
        ZglosPozaZakresemCalkowitych();
    const QString tekst = v.toString().trimmed();
    bool ok = false;
    const qint64 liczba = tekst.toLongLong(&ok);
    if (ok)
        return liczba;
    if (const auto kwota = Currency::FromString(tekst))
        return kwota->Trunc();
    // A number no whole type holds is no 0.
    if (const auto liczbaTekstu = TxfTools::TryFromString(tekst))
        return MField_detail::Calkowita(*liczbaTekstu);
    return 0;
}

QString TMField::NaTekst(const QVariant& v)
{
    if (CzyNull(v))
        return {};
    if (MField_detail::JestKwota(v))
        return v.value<Currency>().ToShortString();
    if (CzyPozaZakresem(v))
        return static_cast<const TLiczbaPozaZakresem*>(v.constData())->Tekst;
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return TekstDatyCzasu(dt, dt.time().msec() != 0);
    }
    case QMetaType::QByteArray:
        return TxTools::TekstZUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

double TMField::NaZmiennoprzecinkowa(const QVariant& v)
{
    if (CzyNull(v))
        return 0.0;
    if (MField_detail::JestKwota(v))
        return v.value<Currency>().ToDouble();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QDateTime:
        return NaDateTime(v).Value();
    default:
        break;
    }
    if (CzyPozaZakresem(v))
        return static_cast<const TLiczbaPozaZakresem*>(v.constData())->Tekst.toDouble();
    const auto kwota = Currency::FromString(v.toString());
    if (kwota)
        return kwota->ToDouble();
    bool ok = false;
    const double liczba = v.toString().trimmed().toDouble(&ok);
    return ok ? liczba : 0.0;
}

Currency TMField::NaKwote(const QVariant& v)
{
    if (CzyNull(v))
        return {};
    if (MField_detail::JestKwota(v))
        return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return Currency::FromInt(v.toLongLong());
    case QMetaType::Double:
        return Currency::FromDouble(v.toDouble());
    default:
        break;
    }
    if (CzyPozaZakresem(v))
        throw std::overflow_error(Currency::PozaZakresem);
    const QString tekst = v.toString();
    if (const auto kwota = Currency::FromString(tekst))
        return *kwota;
    // A number past the range raises as one computed past it does; a text that is no number reads 0.
    if (TxfTools::TryFromString(tekst))
        throw std::overflow_error(Currency::PozaZakresem);
    return {};
}

std::optional<Currency> TMField::KwotaWZakresie(const QVariant& v)
{
    if (CzyPozaZakresem(v))
        return std::nullopt;
    try {
        return NaKwote(v);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

TDateTime TMField::NaDateTime(const QVariant& v)
{
    if (CzyNull(v))
        return TDateTime::Null();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return TDateTime::FromQDateTime(v.toDateTime());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: {
        // Days from 0001-01-01 to 9999-12-31: another program's number past them is no date of the program's.
        const double dni = v.toDouble();
        if (!(dni >= -693593.0 && dni < 2958466.0))
            throw std::overflow_error("Data poza zakresem");
        return TDateTime(dni);
    }
    default:
        break;
    }
    if (CzyPozaZakresem(v))
        throw std::overflow_error("Data poza zakresem");
    // The date tools read the ISO forms both engines give back
    // ("2024-01-31 13:05:09.123456" and shorter) and the system's own forms.
    const QString tekst = NaTekst(v).trimmed();
    return tekst.isEmpty() ? TDateTime::Null() : TdtTools::FromString(tekst);
}

bool TMField::NaLogiczna(const QVariant& v)
{
    if (CzyNull(v))
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("t") || t == QLatin1String("true"))
            return true;
    }
    return NaZmiennoprzecinkowa(v) != 0.0;
}

QVariant TMField::DoTypuOdczytanej(const QVariant& v, TMFieldType type)
{
    if (type != ftCurrency && type != ftInteger && type != ftDateTime)
        return DoTypu(v, type);
    if (CzyPozaZakresem(v))
        return v;
    try {
        return DoTypu(v, type);
    } catch (const std::overflow_error&) {
        return QVariant::fromValue(TLiczbaPozaZakresem{NaTekst(v)});
    }
}

QVariant TMField::DoTypu(const QVariant& v, TMFieldType type)
{
    if (CzyNull(v))
        return {};
    // Every value read passes here, mostly in its kind already.
    if (WTypie(v, type))
        return v;
    switch (type) {
    case ftInteger:
        return qlonglong(NaCalkowita(v));
    case ftBoolean:
        return qlonglong(NaLogiczna(v) ? 1 : 0);
    case ftCurrency:
        return QVariant::fromValue(NaKwote(v));
    case ftFloat:
        return NaZmiennoprzecinkowa(v);
    case ftString:
        return NaTekst(v);
    case ftDateTime: {
        if (v.typeId() == QMetaType::QDateTime)
            return v;
        if (v.typeId() == QMetaType::QString) {
            // A text that is no date stays as it is rather than failing the whole read.
            try {
                return NaDateTime(v).ToQDateTime();
            } catch (const EMException&) {
                return v;
            }
        }
        return NaDateTime(v).ToQDateTime();
    }
    case ftBlob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(NaTekst(v).toUtf8());
    case ftUnknown:
        break;
    }
    return v;
}
