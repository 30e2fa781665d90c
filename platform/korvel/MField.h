#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MFieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>

// One column of a data set, read and written on the data set's current row.
// Reads convert from whatever the cell holds; a field with a declared kind
// also converts what is written to it into that kind.
class TMField
{
public:
    // Display text hook: (field, text to fill, true for display / false for editing).
    using TOnGetText = std::function<void(TMField& pole, QString& tekst, bool wyswietlanie)>;

    TMField(TMCustomDataSet& dataSet, int indeks);
    TMField(const TMField&) = delete;
    TMField& operator=(const TMField&) = delete;

    const QString& GetName() const { return FName; }
    void SetName(const QString& name);
    TMFieldType GetType() const { return FType; }
    // A change of kind is counted by the fields (TMFields), whose matches of columns hold the kinds.
    void SetType(TMFieldType type);
    int GetIndex() const { return FIndeks; }
    // Names compare without regard to letter case and surrounding blanks.
    bool IsTheSameName(const QString& name) const;
    // The same for a name already trimmed: a lookup trims once for all fields.
    bool IsTheSameTrimmedName(QStringView name) const
    {
        // Letter case folds one unit for one, so names of other lengths
        // differ; a name mostly comes in the case it was declared in.
        return name.size() == FNazwaPorownania.size() &&
               (name == FNazwaPorownania || QStringView(FNazwaPorownania).compare(name, Qt::CaseInsensitive) == 0);
    }
    // The name trimmed; raises when it is empty or holds more than letters,
    // digits and underscores.
    static QString ValidateName(const QString& name);

    // The cell on the current row; an invalid QVariant is SQL null.
    QVariant GetValue() const;
    // The same cell in place, valid until the row or its values change; a null value when there is no row.
    // The getters most read read the cell in place, inline, in the kind it mostly holds, and leave the rest
    // to the general conversions: records read their fields all the time (an update compares each with its
    // value as read), and a call for each read cost more than the read.
    const QVariant& Komorka() const
    {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, false);
        return v ? *v : Brak();
    }
    void SetValue(const QVariant& value);

    bool GetIsNull() const
    {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, false);
        return v == nullptr || CzyNull(*v);
    }
    int GetAsInteger() const // null -> 0
    {
        return Calkowita(FDataSet.KomorkaPola(FIndeks, false));
    }
    // GetAsInteger of a row of `tabela` known by its key column `klucz` (which may be this field): a number
    // past an int raises an error that names the table, the column and the row it cannot read.
    int GetAsIntegerWiersza(const QString& tabela, const TMField& klucz) const;
    int GetAsId() const;          // null -> -1
    qint64 GetAsLargeInt() const; // null -> 0
    QString GetAsString() const   // null -> ""
    {
        return Tekst(FDataSet.KomorkaPola(FIndeks, false));
    }
    double GetAsExtended() const // null -> 0
    {
        return Zmiennoprzecinkowa(FDataSet.KomorkaPola(FIndeks, false));
    }
    Currency GetAsCurrency() const // null -> 0
    {
        return Kwota(FDataSet.KomorkaPola(FIndeks, false));
    }
    TDateTime GetAsDateTime() const; // null -> TDateTime::Null()
    // The cell as an amount, or none when it holds a number no amount holds (see DoTypuOdczytanej): what a
    // list keeps of a cell it copies, so that one such cell leaves the rest of the list readable.
    std::optional<Currency> GetAsKwotaWZakresie() const { return KwotaWZakresie(Komorka()); }
    QString GetDisplayText();

    void SetAsInteger(int value);
    void SetAsString(const QString& value);
    void SetAsExtended(double value);
    void SetAsCurrency(Currency value);
    void SetAsDateTime(TDateTime value);
    void SetNull();

    // The value the row had when it was read (or when changes were last applied).
    QVariant GetPreviousValue() const;
    int GetPreviousInteger() const { return Calkowita(FDataSet.KomorkaPola(FIndeks, true)); }
    QString GetPreviousString() const { return Tekst(FDataSet.KomorkaPola(FIndeks, true)); }
    double GetPreviousExtended() const { return Zmiennoprzecinkowa(FDataSet.KomorkaPola(FIndeks, true)); }
    Currency GetPreviousCurrency() const { return Kwota(FDataSet.KomorkaPola(FIndeks, true)); }
    bool GetWasNull() const
    {
        const QVariant* v = FDataSet.KomorkaPola(FIndeks, true);
        return v == nullptr || CzyNull(*v);
    }

    // The value as an SQL literal; a null field gives "null".
    QString ToStringSQL(int maxLength = -1) const; // quoted, cut to maxLength when 0 or more
    QString ToIntegerSQL() const;                  // a negative id is null too
    QString ToExtendedSQL(int flaga = 1, int miejsca = 10) const;
    QString ToDateTimeSQL(int format = 10) const;

    void SetOnGetText(TOnGetText handler) { FOnGetText = std::move(handler); }

    // Conversions of one cell, shared with whoever holds cells (parameters, rows).
    // As QVariant::isNull, told by the value's flag and type without a call: every cell read or bound asks.
    static bool CzyNull(const QVariant& v)
    {
        const QVariant::Private& d = v.data_ptr();
        if (d.is_null || d.typeInterface() == nullptr)
            return true;
        return (d.typeInterface()->flags & QMetaType::IsPointer) && v.isNull();
    }
    static qint64 NaCalkowita(const QVariant& v);
    // The same as an int: ids and kinds of 32 bits. One past the type raises, never wraps to another row's id.
    static int NaInt(const QVariant& v) { return DoInt(NaCalkowita(v)); }
    static QString NaTekst(const QVariant& v);
    static double NaZmiennoprzecinkowa(const QVariant& v);
    static Currency NaKwote(const QVariant& v);
    // NaKwote, or none for a number past an amount's range; null is 0.
    static std::optional<Currency> KwotaWZakresie(const QVariant& v);
    static TDateTime NaDateTime(const QVariant& v);
    static bool NaLogiczna(const QVariant& v);
    // The cell in the canonical form of a kind (see TMFieldType); null stays null.
    static QVariant DoTypu(const QVariant& v, TMFieldType type);
    // The same for a cell read from a database: a number the kind cannot hold (an amount past the fixed-point
    // range, a whole number past 64 bits, a date's days past the years 1 to 9999) becomes a TLiczbaPozaZakresem
    // of its text, and one stays so, where DoTypu would raise.
    static QVariant DoTypuOdczytanej(const QVariant& v, TMFieldType type);
    static bool CzyPozaZakresem(const QVariant& v)
    {
        return v.data_ptr().typeInterface() == QMetaType::fromType<TLiczbaPozaZakresem>().iface();
    }
    // A whole number read as an int: one past the type raises std::overflow_error, never wraps to another.
    static int DoInt(qint64 v)
    {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) [[unlikely]]
            ZglosPozaZakresemCalkowitych();
        return int(v);
    }
    [[noreturn]] static void ZglosPozaZakresemCalkowitych();
    // Whether a cell is in that form already (not null, and of the kind's own type), so that DoTypu would
    // give it back unchanged.
    static bool WTypie(const QVariant& v, TMFieldType type)
    {
        if (CzyNull(v))
            return false;
        const QtPrivate::QMetaTypeInterface* typ = v.data_ptr().typeInterface();
        switch (type) {
        case ftInteger:
            return typ == QMetaType::fromType<qlonglong>().iface();
        case ftString:
            return typ == QMetaType::fromType<QString>().iface();
        case ftFloat:
            return typ == QMetaType::fromType<double>().iface();
        case ftCurrency:
            return typ == QMetaType::fromType<Currency>().iface();
        default:
            return false;
        }
    }
    // Whether DoTypu would give the cell back as it is: one in its kind's form, an empty one, a date-time, a
    // flag already 0 or 1, bytes for binary data. A read takes such a cell over without a conversion.
    static bool BezZmianyWTypie(const QVariant& v, TMFieldType type)
    {
        const QtPrivate::QMetaTypeInterface* typ = v.data_ptr().typeInterface();
        if (typ == nullptr)
            return true;
        if (WTypie(v, type))
            return true;
        if (CzyNull(v))
            return false;
        switch (type) {
        case ftDateTime:
            return typ == QMetaType::fromType<QDateTime>().iface();
        case ftBoolean:
            return typ == QMetaType::fromType<qlonglong>().iface() &&
                   quint64(*static_cast<const qlonglong*>(v.constData())) <= 1;
        case ftBlob:
            return typ == QMetaType::fromType<QByteArray>().iface();
        default:
            return false;
        }
    }

private:
    // A cell (nullptr for none) in the kind asked for, read in place where it holds that kind's own type.
    static int Calkowita(const QVariant* v)
    {
        if (v != nullptr && v->data_ptr().typeInterface() == QMetaType::fromType<qlonglong>().iface() &&
            !v->data_ptr().is_null)
            return DoInt(*static_cast<const qlonglong*>(v->constData()));
        return CalkowitaOgolnie(v);
    }
    static QString Tekst(const QVariant* v)
    {
        if (v != nullptr && v->data_ptr().typeInterface() == QMetaType::fromType<QString>().iface() &&
            !v->data_ptr().is_null)
            return *static_cast<const QString*>(v->constData());
        return TekstOgolnie(v);
    }
    static Currency Kwota(const QVariant* v)
    {
        if (v != nullptr && v->data_ptr().typeInterface() == QMetaType::fromType<Currency>().iface() &&
            !v->data_ptr().is_null)
            return *static_cast<const Currency*>(v->constData());
        return KwotaOgolnie(v);
    }
    static double Zmiennoprzecinkowa(const QVariant* v)
    {
        if (v != nullptr && !v->data_ptr().is_null) {
            const QtPrivate::QMetaTypeInterface* typ = v->data_ptr().typeInterface();
            if (typ == QMetaType::fromType<double>().iface())
                return *static_cast<const double*>(v->constData());
            if (typ == QMetaType::fromType<Currency>().iface())
                return static_cast<const Currency*>(v->constData())->ToDouble();
        }
        return ZmiennoprzecinkowaOgolnie(v);
    }
    // The same through the general conversions.
    static int CalkowitaOgolnie(const QVariant* v);
    static double ZmiennoprzecinkowaOgolnie(const QVariant* v);
    static QString TekstOgolnie(const QVariant* v);
    static Currency KwotaOgolnie(const QVariant* v);
    // The null value of a missing cell.
    static const QVariant& Brak();

    TMCustomDataSet& FDataSet;
    int FIndeks;
    QString FName;
    QString FNazwaPorownania; // trimmed
    TMFieldType FType = ftUnknown;
    TOnGetText FOnGetText;
};
