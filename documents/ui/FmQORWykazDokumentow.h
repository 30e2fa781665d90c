#pragma once

#include "documents/ui/FmQORWykazDokumentowBase.h"

#include <QString>

class TDmQORListaDokumentow;

// The window of the documents of one type: per-type columns, caption, settings key and stored ranges.
class TFmQORWykazDokumentow : public TFmQORWykazDokumentowBase
{
public:
    TFmQORWykazDokumentow(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaDokumentow& PodajListeTypu() const;

    void DopasujDoTypu() override;
    QString PodajKluczWykazu() override;
    void UstawTytulOkna(bool wczytano) override;
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    QString PodajNazweZakresu() override;
    QString PodajNazweZakresuDod() override;
    QString PodajNazweZakresuPom() override;
    bool CzyFiltrBlokad() override;
};
