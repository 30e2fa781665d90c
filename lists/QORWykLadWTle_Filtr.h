#pragma once

#include <QString>

class TQORWykLadWTle_Abstrakcyjny;

// The base of every filter of a background list: a kind number, a text key, a name, edit fields with a
// shortcut each, and a value it keeps per user. Its panel in the filter manager and its button in the window
// come from the window library.
class TQORWykLadWTle_Filtr
{
public:
    TQORWykLadWTle_Filtr(bool domyslnieWidoczny, const QString& skrot);
    virtual ~TQORWykLadWTle_Filtr();

    bool CzyDomyslnieWidoczny() const { return FDomyslnieWidoczny; }
    // A text the shortcut conversion does not know gives no shortcut.
    void UstawSkrotTekstem(int pole, const QString& tekst);
    // Whether a field other than `oproczPola` has the shortcut.
    bool CzyMaSkrot(quint16 skrot, int oproczPola) const;

    virtual int PodajLiczbePol() const { return 1; }
    virtual quint16 PodajSkrot(int pole) const { return pole == 0 ? FSkrot : 0; }
    virtual void UstawSkrot(int pole, quint16 skrot)
    {
        if (pole == 0)
            FSkrot = skrot;
    }
    virtual QString PodajKlucz() const = 0;
    virtual int PodajIdentyfikator() const = 0;
    virtual QString PodajNazwe() const = 0;
    virtual bool CzyNarzucony() const { return false; }
    virtual void PodajEtykiete(int pole, QString& tekst) const
    {
        tekst = pole == 0 ? PodajNazwe() + QLatin1Char(':') : QString();
    }
    virtual TQORWykLadWTle_Filtr* Klonuj() const = 0;
    // Whether both are of one kind; descendants then copy the value.
    virtual bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
    {
        return filtr.PodajIdentyfikator() == PodajIdentyfikator();
    }
    // The full settings key of this filter's own values.
    virtual void ZapiszDoRejestru(const QString& /*klucz*/) const {}
    virtual void OdczytajZRejestru(const QString& /*klucz*/) {}
    virtual void Przygotuj(TQORWykLadWTle_Abstrakcyjny& /*lista*/) {}
    // Text filters take typed text and may be active more than once.
    virtual bool CzyTekstowy() const { return false; }
    virtual bool CzyMoznaUsunac() const { return true; }
    virtual void Odswiez(TQORWykLadWTle_Abstrakcyjny& /*lista*/) {}
    virtual bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis,
                                 QString& tekst, QString& podpowiedz, bool& zamykany, bool& edytowalny) const;
    virtual bool UstawTekst(int /*pole*/, const QString& /*tekst*/, bool /*ostateczny*/) { return false; }
    virtual void PodajTekst(int /*pole*/, QString& /*tekst*/) const {}
    virtual bool ZatwierdzTekst(int /*pole*/) { return false; }
    virtual bool PodajPozycje(int /*pole*/, int /*n*/, int& id, QString& opis,
                              TQORWykLadWTle_Abstrakcyjny& /*l*/)
    {
        id = 0;
        opis.clear();
        return false;
    }
    virtual bool UstawWartosc(int /*pole*/, int /*id*/) { return false; }
    virtual bool Kliknij(int /*pole*/, TQORWykLadWTle_Abstrakcyjny& /*lista*/) { return false; }
    virtual bool Wyczysc(int /*pole*/) { return false; }
    virtual bool PodajPoleDlaKlawisza(int& /*pole*/, int /*klawisz*/) { return false; }

    // Shortcut texts both ways, as the window's keys give them ("F5", "Ctrl+F1", "Ctrl+N"); 0 for none.
    static quint16 TekstNaSkrot(const QString& tekst);
    static QString SkrotNaTekst(quint16 skrot);

private:
    bool FDomyslnieWidoczny;
    quint16 FSkrot = 0;
};
