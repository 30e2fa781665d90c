#pragma once

#include "lists/QORWykLadWTle_Filtr.h"

#include <QString>

class TQORWykLadWTle_Abstrakcyjny;

// A filter whose value is picked in a chooser and removed with one click: per field a chooser button (0) and
// a clear button (1). The window's filter buttons and the manager's panels both drive it through this
// protocol.
class TQORWykLadWTle_FiltrZPrzyciskiem : public TQORWykLadWTle_Filtr
{
public:
    TQORWykLadWTle_FiltrZPrzyciskiem(bool domyslnieWidoczny, const QString& skrot);
    ~TQORWykLadWTle_FiltrZPrzyciskiem() override;

    // A value the caller imposed is changed by neither button.
    bool Kliknij(int pole, TQORWykLadWTle_Abstrakcyjny& lista) override;
    bool Wyczysc(int pole) override;
    // Field 0 shows the value text and the chooser's hint; the close mark only while a value restricts the
    // list.
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;

    virtual bool CzyPrzyciskWidoczny(int przycisk) const = 0;
    virtual bool CzyPrzyciskAktywny(int przycisk) const = 0;
    virtual bool KliknijPrzycisk(int przycisk) = 0;
    virtual QString PodajOpisPrzycisku(int przycisk) const = 0;
    virtual QString PodajTekstWartosci() const = 0;
    virtual bool CzyPrzyciskWidoczny2(int /*przycisk*/) const { return false; }
    virtual bool CzyPrzyciskAktywny2(int /*przycisk*/) const { return false; }
    virtual bool KliknijPrzycisk2(int /*przycisk*/) { return false; }
    virtual QString PodajOpisPrzycisku2(int /*przycisk*/) const { return QString(); }
    virtual QString PodajTekstWartosci2() const { return QString(); }

protected:
    // Whether the value of field 0 narrows the list; its close mark shows then.
    virtual bool CzyOgranicza() const { return CzyPrzyciskAktywny(1); }
};
