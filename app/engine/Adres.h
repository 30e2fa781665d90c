#pragma once

#include <QString>

// One extra address of a contractor record.
struct TAdres {
    QString Nazwa;
    QString Ulica;
    QString Poczta;
    QString KodPocztowy;
    QString Miasto;
    QString Wojewodztwo;
    QString Powiat;
    QString Gmina;
    QString NrDomu;
    QString NrLokalu;
    QString Fax;
    QString Telefon;
    QString Email;
    QString Komentarz;
};
