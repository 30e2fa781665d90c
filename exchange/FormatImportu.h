#pragma once

#include <QString>

// One named import format: which sheet, which rows and which columns (or, in a few fields, which single
// cell) of a spreadsheet hold which values. Every member but `NrFormatu` is stored under a key of its own
// name. The defaults are those of a new format and of a value missing from a stored entry.
struct FormatImportu {
    // The entry number under which the format is stored, 1 to n without gaps.
    int NrFormatu = 0;
    // 1 for the default format of its kind.
    int Domyslny = 0;
    QString Nazwa;
    QString CbArkusz;
    QString ENazwaTow;
    QString EKodEAN;
    QString ESWW;
    QString EPkwiu;
    QString EKodCN;
    QString EGrupaGTU;
    QString ECenaZak;
    QString ECenaSp;
    QString ECenaHurt;
    QString ECenaDod;
    QString ECenaNoc;
    QString EWartosc;
    QString ECenaSpPrzedRab;
    int ChBCenaZakBrutto = 0;
    int ChBCenaSpBrutto = 0;
    int ChBCenaHurtBrutto = 0;
    int ChBCenaDodBrutto = 0;
    int ChBCenaNocBrutto = 0;
    int ChBWartoscBrutto = 0;
    // Item index of the verification (goods) or search (goods list) choice; -1 none.
    int CbWeryfiTow = -1;
    int ChbCenaSpPrzedRabBrutto = 0;
    QString EJm;
    QString ENrPartii;
    QString EIlosc;
    QString EIleWZgrzewce;
    QString EOpis1;
    QString EOpis2;
    QString EOpis3;
    QString EOpis4;
    QString EAsort;
    QString EStanPocz;
    QString EVat;
    QString ERow;
    QString ERowStop;
    QString ECellKontr;
    QString ENIPKontr;
    // "Towar", "Kontr" or "WykTow".
    QString Typ;
    QString EKomentarz1;
    QString EKomentarz2;
    bool CbSzukajTezKodyDod = false;
    QString ENIPPoz;
    QString EDataDod;
    QString EDataPom;
    QString ECenaRetro;
    QString EPromOd;
    QString EPromDo;
    QString ENarzSklepy;
    QString EBlokCen;
    QString ENrSklep;
    QString KatalogImp;
    // Code page of the produced import text (0 "WINDOWS-1250"); -1 not set.
    int KodowanieImp = 0;

    bool operator==(const FormatImportu&) const = default;
};
