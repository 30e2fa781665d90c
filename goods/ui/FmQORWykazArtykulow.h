#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>
#include <optional>

class TDmQORListaArtykulow;

// The articles' list window: the columns of the fields an article's goods share (the others removed),
// only the data groups of the shown columns computed, the goods buffer refreshed before every load,
// cloning, and the current article kept through a reload by the position the list notes while loading.
class TFmQORWykazArtykulow : public TFmQORWykazZwykly
{
public:
    TFmQORWykazArtykulow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaArtykulow* PodajListeArtykulow() const;
    // The shop's special locks, read once; a failed read raises again on every call, so it never counts as
    // a shop without locks.
    QString PodajSpecjalneBlokady();
    void UsunKolumne(const QString& pole);
    void UsunZbedneKolumny();

    void WczytajDane(TPostep& postep) override;
    QString PodajKluczWykazu() override { return QStringLiteral("Artykuly"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool PrzygotujKolumnyZapytania() override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyKlonowanieDostepne() override { return true; }
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    void UstawSzukanyElement(int pierwszyKlucz, int id) override;
    int PodajPozycjeSzukanego() override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    const SzukanieWKolumnie::TZnakiPomijane& PodajZnakiPomijane() override;

private:
    std::optional<QString> FSpecjalneBlokady;
};
