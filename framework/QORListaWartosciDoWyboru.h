#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMacSetOfIntegers;

// A list of values to tick in the multi-choice dialog: a value, a text and a chosen flag each, with the
// dialog's settings key, caption and column title. Its window is registered by the auxiliary dialogs.
class TQORListaWartosciDoWyboru
{
public:
    struct TPozycja {
        int Wartosc;
        QString Tekst;
        bool Wybrana;
    };

    void Wyczysc() { FPozycje.clear(); }
    void Dodaj(int wartosc, const QString& tekst, bool wybrana)
    {
        FPozycje.push_back({wartosc, tekst, wybrana});
    }
    int PodajLiczbe() const { return int(FPozycje.size()); }
    const TPozycja& Podaj(int i) const { return FPozycje.at(i); }
    void UstawWybrana(int i, bool wybrana) { FPozycje.at(i).Wybrana = wybrana; }
    bool CzyWybrana(int wartosc) const;
    void PodajWybrane(TMacSetOfIntegers& wartosci) const;

    QString KluczUstawien;
    QString Tytul;
    QString TytulKolumny;

    // Shows the dialog; on OK the chosen flags hold the user's ticks and the answer is true. Without a
    // registered window nothing is shown and the answer is false.
    bool Wybierz();

    using TOkno = std::function<bool(TQORListaWartosciDoWyboru& lista)>;
    static void ZarejestrujOkno(TOkno okno);

private:
    std::vector<TPozycja> FPozycje;
};
