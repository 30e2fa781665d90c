#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TQORWykLadWTle_Abstrakcyjny;
class TQORWykLadWTle_DaneWiersza;

// The record through which printing and export read a background list row by row: it stands on a row, keeps
// a copy of the row's details and answers each column's value through the list. A row that cannot be read is
// never answered as blanks: output asks WymagajWiersza, which raises an error naming the row.
class TQORWykLadWTle_RekDlaDrukEksp
{
public:
    // A column binding handed to the print module.
    struct TKolumna {
        int Id;
        TQORWykLadWTle_RekDlaDrukEksp* Rekord;
    };
    static constexpr int CzasOczekiwaniaMs = 30000;

    // `czekanie` runs while the index still loads (the window's poll), so that output waits for the whole
    // index; without it a row asked while loading is not read.
    explicit TQORWykLadWTle_RekDlaDrukEksp(TQORWykLadWTle_Abstrakcyjny& lista,
                                           std::function<void()> czekanie = {});
    ~TQORWykLadWTle_RekDlaDrukEksp();
    TQORWykLadWTle_RekDlaDrukEksp(const TQORWykLadWTle_RekDlaDrukEksp&) = delete;
    TQORWykLadWTle_RekDlaDrukEksp& operator=(const TQORWykLadWTle_RekDlaDrukEksp&) = delete;

    TKolumna* DodajKolumne(int id);
    bool UstawWiersz(int wiersz);
    // As UstawWiersz; raises, naming the row, when it cannot be read.
    void WymagajWiersza(int wiersz);
    QString PodajTekst(int kolumna) const;
    int PodajLiczbe(int kolumna) const;
    double PodajWartosc(int kolumna) const;
    QDateTime PodajDate(int kolumna) const;

private:
    TQORWykLadWTle_Abstrakcyjny& FLista;
    std::function<void()> FCzekanie;
    int FNumerZlecenia = -1;
    int FWiersz = -1;
    int FDrugiKlucz = -1;
    int FId = -1;
    TQORWykLadWTle_DaneWiersza* FDane = nullptr;
    std::vector<std::unique_ptr<TKolumna>> FKolumny;
};
