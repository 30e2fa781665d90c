#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>
#include <functional>

class QLabel;
class TMStatusButtonBar;

// The edit form of a goods dictionary entry: the element form with the dictionary's own text section and
// controls placed where the form designs them, each bound to the shared change handler.
class TFmQORFormularzSlownika : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzSlownika(QWidget* owner, TDmQORElement* element, const QString& sekcja,
                            const QString& ikona);

    void PodajIkone(QString& obraz, QString& nakladka) override;

protected:
    QString Tekst(const QString& id, const QString& domyslny) const;
    // The caption of a new entry (text "str") or of a stored one (text "str_00001" with the id and "]").
    void UstawTytul(const QString& nowy, const QString& istniejacy);
    QLabel* Etykieta(const char* nazwa, const QString& tekst, int lewa, int gora);
    // A control of the form at its designed place, its changes bound to `ZmianaKontrolki`.
    template <class T> T* Kontrolka(const char* nazwa, int lewa, int gora, int szerokosc, int wysokosc)
    {
        auto* k = new T(PodajObszar());
        k->setObjectName(QString::fromLatin1(nazwa));
        k->setGeometry(lewa, gora, szerokosc, wysokosc);
        PowiazZmiane(k);
        return k;
    }

    // The buttons under a list the user orders: the add button (left out when `dodaj` is empty), remove, the
    // hint on moving and the hidden moves by Shift and the arrows. A click's error is shown.
    TMStatusButtonBar* PrzyciskiListy(QWidget* rodzic, const QString& dodaj, const QString& usun,
                                      const QString& przesun,
                                      std::function<void(TMStatusButton* przycisk, bool& obsluzony)> obsluga);
    // Their state: `wiersz` whether an entry is current, at `biezacy` among `ile`.
    static void UstawPrzyciskiListy(TMStatusButtonBar* bar, bool wiersz, int biezacy, int ile);

    const QString FSekcja;
    const QString FIkona;
};
