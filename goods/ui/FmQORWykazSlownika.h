#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TQORUprawnienia;

// What one plain goods dictionary's list window is: its registry key, texts, row picture, columns, who may
// add and delete, and which columns find-as-you-type searches. The windows differ in nothing else.
struct TOpisWykazuSlownika {
    struct TKolumna {
        const char* Pole;
        const char* Tytul;
        int Szerokosc;
        Qt::Alignment Wyrownanie;
        bool Widoczna;
    };

    QString Klucz;
    QString Sekcja;
    QString Obrazek;
    // The caption without count and in browse mode, then choosing one, then choosing many and marking.
    QString Tytul;
    QString TytulWyboru;
    QString TytulWyboruWielu;
    QString Pytanie;
    QList<TKolumna> Kolumny;
    QStringList KolumnySzukania;
    std::function<bool(const TQORUprawnienia&)> Prawa;
    // While the outside head-office system manages the goods, nothing is added or deleted.
    bool BlokadaZarzadzaniaZCentrali = false;
    // The form's own button list, whose buttons it translates, the context filter over the list captioned
    // "Kontekst - nazwa".
    bool WlasnePrzyciski = false;
    // The context filter over the whole list left out of the form's buttons.
    bool BezKontekstu = false;
    // A shop may not delete what its head office imposes (units of measure).
    bool NarzuconeZCentrali = false;
};

// The list window of a plain goods dictionary, made from its description.
class TFmQORWykazSlownika : public TFmQORWykazZwykly
{
public:
    TFmQORWykazSlownika(QWidget* owner, TDmQORListaElementow* lista, int tryb,
                        const TOpisWykazuSlownika& opis);

    QString PodajKluczWykazu() override { return FOpis.Klucz; }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;

    // The head-office command that imposes units of measure on the shops, read once by a shop's window.
    void WczytajPoleceniaCentrali();
    // Whether the current row was defined at head office.
    bool CzyJednostkaZCentrali();
    bool CzyNarzuconeJednostki() const { return FNarzuconeJednostki; }

protected:
    QString Tekst(const QString& id, const QString& domyslny) const;
    const TOpisWykazuSlownika& FOpis;

private:
    bool CzyWolno();

    bool FNarzuconeJednostki = false;
};

// The descriptions of the seven dictionaries.
namespace OpisyWykazowSlownikow
{
const TOpisWykazuSlownika& Asortymenty();
const TOpisWykazuSlownika& GrupyAkcyzowe();
const TOpisWykazuSlownika& Grupy();
const TOpisWykazuSlownika& Jednostki();
const TOpisWykazuSlownika& Kategorie();
const TOpisWykazuSlownika& Magazyny();
const TOpisWykazuSlownika& Parametry();
} // namespace OpisyWykazowSlownikow
