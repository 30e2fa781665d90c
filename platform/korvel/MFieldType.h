#pragma once

// The kind of value a field holds. Cells keep one canonical form per kind so
// that both database engines hand the same values to the data sets:
// integers and flags as qlonglong, numeric columns as Currency, floating
// columns as double, date-times as QDateTime, texts as QString, binary data
// as QByteArray, SQL null as an invalid QVariant.
enum TMFieldType : int {
    ftUnknown = 0,
    ftInteger,
    ftCurrency,
    ftFloat,
    ftString,
    ftDateTime,
    ftBoolean,
    ftBlob,
};
